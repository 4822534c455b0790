#include "render/TraceFormat.h"

#include <charconv>
#include <cmath>

#include "score/PlainText.h"
#include "score/Utf.h"

namespace ulvo {

namespace {

// Numbers whose ten-thousandths do not fit an exact integer (and NaN and the
// infinities) go through the formatted print; every coordinate on a page is
// far below this.
constexpr double ExactLimit = 1e15;

void AppendRarelyNeeded(std::string& out, double value) {
  double rounded = std::round(value * 10000.0) / 10000.0;
  if (rounded == 0) rounded = 0;  // no -0
  std::string s = FixedDecimal(rounded, 4);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  out += s;
}

void AppendUnsigned(std::string& out, unsigned long long v) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  out.append(buffer, end);
}

}  // namespace

void AppendTraceNumber(std::string& out, double value) {
  // The value is rounded to ten-thousandths as an integer count k: the
  // decimal digits of k are exactly what "%.4f" prints for k / 10000.
  const double scaled = std::round(value * 10000.0);
  if (!(std::fabs(scaled) < ExactLimit)) {
    AppendRarelyNeeded(out, value);
    return;
  }
  const long long k = static_cast<long long>(scaled);
  if (k == 0) {
    out += '0';
    return;
  }
  if (k < 0) out += '-';
  const unsigned long long magnitude = static_cast<unsigned long long>(k < 0 ? -k : k);
  AppendUnsigned(out, magnitude / 10000);
  unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction == 0) return;
  char digits[5] = {'.', 0, 0, 0, 0};
  for (int d = 4; d >= 1; --d, fraction /= 10) digits[d] = static_cast<char>('0' + fraction % 10);
  int length = 5;
  while (digits[length - 1] == '0') --length;
  out.append(digits, static_cast<std::size_t>(length));
}

void AppendJsonString(std::string& out, std::u16string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (unsigned char ch : U16ToUtf8(text)) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ch < 0x20) {
          const char escape[] = {'\\', 'u', '0', '0', Hex[ch >> 4], Hex[ch & 15]};
          out.append(escape, sizeof escape);
        } else {
          out.push_back(static_cast<char>(ch));
        }
    }
  }
  out += '"';
}

void AppendTraceLine(std::string& out, const DrawCall& c) {
  const auto n = [&out](double v) {
    out += ' ';
    AppendTraceNumber(out, v);
  };
  const auto colour = [&out](Colour v) {
    out += ' ';
    AppendUnsigned(out, v);
  };
  switch (c.kind) {
    case DrawCall::Kind::Clear: out += "clear"; return;
    case DrawCall::Kind::Beep: out += "beep"; return;
    case DrawCall::Kind::Message:
      out += "message ";
      AppendJsonString(out, c.text);
      return;
    case DrawCall::Kind::Line:
    case DrawCall::Kind::Box:
      out += c.kind == DrawCall::Kind::Line ? "line" : "box";
      n(c.x1); n(c.y1); n(c.x2); n(c.y2); n(c.width); colour(c.colour);
      break;
    case DrawCall::Kind::Circle:
      out += "circle";
      n(c.x1); n(c.y1); n(c.radius); n(c.width); colour(c.colour);
      if (c.filled) colour(c.fillColour);
      else out += " -";
      break;
    case DrawCall::Kind::Arc:
      out += "arc";
      n(c.x1); n(c.y1); n(c.radius); n(c.start); n(c.end); n(c.aspect); n(c.width); colour(c.colour);
      break;
    case DrawCall::Kind::Text:
      out += "text";
      n(c.x1); n(c.y1); n(c.fontSize);
      out += ' ';
      AppendJsonString(out, c.text);
      return;
  }
  if (c.notXor) out += " notxor";
}

}  // namespace ulvo
