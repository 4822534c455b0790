#pragma once
// A drawing target that keeps every call in order with its arguments and the
// attributes in force, for tests and for `ulvo-cli trace`. It can also note
// the beeps and message boxes that happen while it is being drawn on.
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawTarget.h"

namespace ulvo {

struct DrawCall {
  enum class Kind { Clear, Line, Box, Circle, Arc, Text, Beep, Message };
  Kind kind = Kind::Clear;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners; circle centre in x1, y1
  float radius = 0;
  double start = 0, end = 0, aspect = 1;  // arcs
  int16_t width = 0;                      // DrawWidth in force
  Colour colour = 0;                      // the call's colour or ForeColor
  bool filled = false;                    // circles and boxes: drawn with FillSolid
  Colour fillColour = 0;
  bool notXor = false;                    // drawn in DrawMode 10
  float fontSize = 0;
  std::u16string text;                    // text output and messages
  int page = 1;                           // the page it was drawn on
  bool operator==(const DrawCall&) const = default;
};

class RecordingTarget : public DrawTarget {
 public:
  std::vector<DrawCall> calls;

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  float TextWidth(std::u16string_view text) override;
  void Clear() override;
  void SetPage(int page) override { page_ = page; }

  void RecordBeep();
  void RecordMessage(std::u16string_view text);

  // One line per call in the trace format, page by page: the calls of page 1,
  // then for every later page a line "page N" and its calls, each page's in
  // the order they were made.
  std::vector<std::string> TraceLines() const;
  std::string Trace() const;  // the lines, each ended by a newline
  // The calls of one page in the order they were made.
  std::vector<DrawCall> CallsOfPage(int page) const;
  int LastPage() const;  // the highest page drawn on, at least 1

 private:
  DrawCall& NewCall();
  int page_ = 1;
};

// Draws the calls again onto target, each with the attributes it was made
// with: a page laid out once and then sent to a printer page by page.
void Replay(const std::vector<DrawCall>& calls, DrawTarget& target);
// The same for the calls drawn on page alone, as Replay(CallsOfPage(page))
// draws them, without copying them.
void Replay(const std::vector<DrawCall>& calls, int page, DrawTarget& target);

// Numbers as the trace writes them: plain decimal, at most 4 digits after the
// point, trailing zeros and point dropped, -0 written 0.
std::string TraceNumber(double value);
// A JSON string literal (UTF-8) for text.
std::string JsonString(std::u16string_view text);
std::string TraceLine(const DrawCall& call);
// The trace's last line about the caret: "caret X Y", with " page N" after
// it when the caret stands on a later page.
std::string CaretTraceLine(float x, float y, int page);

}  // namespace ulvo
