#pragma once
// The two outline tables a glyph routine fills before it calls DrawOutline:
// six numbers per arc record (X, Y, Radius, Aspect, StartDeg, EndDeg) and four
// per line record (X1, Y1, X2, Y2), in outline units of 60 twips, x to the
// right of the pen and y upwards from the system's base line. The tables live
// with the glyph being drawn: room for the largest glyph, no allocation.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace ulvo {

// A table of numbers with a fixed room and a current size.
template <std::size_t Room>
class OutlineTable {
 public:
  OutlineTable() = default;
  OutlineTable(std::initializer_list<double> values) { assign(values); }
  OutlineTable& operator=(std::initializer_list<double> values) {
    assign(values);
    return *this;
  }
  void assign(std::initializer_list<double> values) {
    size_ = 0;
    for (double v : values)
      if (size_ < Room) values_[size_++] = v;
  }
  // Grows or shrinks to n numbers (at most the room); new numbers are 0.
  void resize(std::size_t n) {
    n = n < Room ? n : Room;
    for (std::size_t k = size_; k < n; ++k) values_[k] = 0;
    size_ = n;
  }
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  double* data() { return values_.data(); }
  const double* data() const { return values_.data(); }
  double& operator[](std::size_t k) { return values_[k]; }
  const double& operator[](std::size_t k) const { return values_[k]; }
  static constexpr std::size_t room() { return Room; }

 private:
  std::array<double, Room> values_{};
  std::size_t size_ = 0;
};

inline constexpr std::size_t MaxOutlineArcs = 8;   // records a glyph may have, each list
inline constexpr std::size_t MaxOutlineLines = 8;

struct OutlineTables {
  OutlineTable<6 * MaxOutlineArcs> OutlineArcs;
  OutlineTable<4 * MaxOutlineLines> OutlineLines;
};

}  // namespace ulvo
