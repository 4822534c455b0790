#pragma once
// A length as an exact fraction (of a whole note), kept in lowest terms.
// Sums and products are worked out in 128 bits; one whose lowest terms do
// not fit 64 bits (only lengths from hostile files come near) is rounded to
// the nearest multiple of a fine unit, so no operation overflows.
#include <cstdint>
#include <numeric>

namespace ulvo::interchange {

struct Fraction {
  int64_t num = 0;
  int64_t den = 1;

  constexpr Fraction() = default;
  constexpr Fraction(int64_t n, int64_t d = 1) { Set(n, d); }

  friend constexpr Fraction operator+(Fraction a, Fraction b) {
    return Of(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
  }
  friend constexpr Fraction operator-(Fraction a, Fraction b) {
    return Of(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
  }
  friend constexpr Fraction operator*(Fraction a, Fraction b) {
    return Of(Wide(a.num) * b.num, Wide(a.den) * b.den);
  }
  friend constexpr bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }
  friend constexpr bool operator<(Fraction a, Fraction b) { return Wide(a.num) * b.den < Wide(b.num) * a.den; }
  friend constexpr bool operator<=(Fraction a, Fraction b) { return !(b < a); }
  constexpr bool Positive() const { return num > 0; }

 private:
  __extension__ typedef __int128 Wide;
  // The unit a fraction too fine for 64 bits is rounded to: 3 · 2^40 keeps
  // every dotted value and triplet exact.
  static constexpr int64_t Fine = int64_t{3} << 40;
  static constexpr Wide Limit = Wide{1} << 62;

  static constexpr Wide Abs(Wide v) { return v < 0 ? -v : v; }
  static constexpr Wide Gcd(Wide a, Wide b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
      const Wide r = a % b;
      a = b;
      b = r;
    }
    return a;
  }

  static constexpr Fraction Of(Wide n, Wide d) {
    Fraction f;
    if (d < 0) {
      n = -n;
      d = -d;
    }
    if (d == 0) return f;
    if (const Wide g = Gcd(n, d); g > 1) {
      n /= g;
      d /= g;
    }
    if (Abs(n) >= Limit || d >= Limit) {
      // Rounded to the nearest multiple of 1/Fine, kept within the limit.
      const long double value = static_cast<long double>(Abs(n)) / static_cast<long double>(d) * Fine + 0.5L;
      const Wide scaled = value >= static_cast<long double>(Limit) ? Limit - 1 : static_cast<Wide>(value);
      n = n < 0 ? -scaled : scaled;
      d = Fine;
      if (const Wide g = Gcd(n, d); g > 1) {
        n /= g;
        d /= g;
      }
    }
    f.num = static_cast<int64_t>(n);
    f.den = static_cast<int64_t>(d);
    return f;
  }

  constexpr void Set(int64_t n, int64_t d) { *this = Of(n, d); }
};

}  // namespace ulvo::interchange
