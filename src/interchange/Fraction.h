#pragma once
// A length as an exact fraction (of a whole note), kept in lowest terms.
#include <cstdint>
#include <numeric>

namespace ulvo::interchange {

struct Fraction {
  int64_t num = 0;
  int64_t den = 1;

  constexpr Fraction() = default;
  constexpr Fraction(int64_t n, int64_t d = 1) : num(n), den(d) {
    if (den < 0) {
      num = -num;
      den = -den;
    }
    if (den == 0) {
      num = 0;
      den = 1;
    }
    const int64_t g = std::gcd(num < 0 ? -num : num, den);
    if (g > 1) {
      num /= g;
      den /= g;
    }
  }
  friend constexpr Fraction operator+(Fraction a, Fraction b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
  friend constexpr Fraction operator-(Fraction a, Fraction b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
  friend constexpr Fraction operator*(Fraction a, Fraction b) { return {a.num * b.num, a.den * b.den}; }
  friend constexpr bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }
  friend constexpr bool operator<(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }
  friend constexpr bool operator<=(Fraction a, Fraction b) { return !(b < a); }
  constexpr bool Positive() const { return num > 0; }
};

}  // namespace ulvo::interchange
