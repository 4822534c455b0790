#include "render/SvgTarget.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "render/FontMetrics.h"

namespace ulvo {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double Pi = TwoPi / 2;
constexpr double PrinterDpi = 600;  // the printer whose dots DrawWidth counts
// A colour key for a shape painted in two colours (an outline around a fill
// of another colour): no shape may be moved across it.
constexpr Colour TwoColours = 0xFFFFFFFFu;

// Coordinates are kept in tenths of a twip: finer than any printer dot
// (a 600 DPI dot is 24 tenths), and the differences between rounded points
// are exact, so relative path data never drifts.
int64_t Tenths(double twips) {
  if (!std::isfinite(twips)) return 0;
  return static_cast<int64_t>(std::llround(std::clamp(twips, -1e12, 1e12) * 10));
}

// A number in tenths as the shortest SVG number ("12", "12.5", ".5", "-.5")
// written at out, which has room for 24 characters; returns its end.
char* FormatNumber(char* out, int64_t tenths) {
  if (tenths < 0) *out++ = '-';
  const uint64_t magnitude = tenths < 0 ? static_cast<uint64_t>(-tenths) : static_cast<uint64_t>(tenths);
  const uint64_t whole = magnitude / 10;
  const auto tenth = static_cast<char>('0' + magnitude % 10);
  if (whole != 0 || tenth == '0') out = std::to_chars(out, out + 21, whole).ptr;
  if (tenth != '0') {
    *out++ = '.';
    *out++ = tenth;
  }
  return out;
}

void AppendNumber(std::string& out, int64_t tenths) {
  char buffer[24];
  out.append(buffer, FormatNumber(buffer, tenths));
}

// Numbers in path data, written after `last`, the character before them: a
// blank between two numbers unless the second begins with its minus sign.
// Returns the end of what was written at out (room for 25 characters each).
char* PathNumber(char* out, char last, int64_t tenths) {
  const bool letter = (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z');
  if (!letter && tenths >= 0) *out++ = ' ';
  return FormatNumber(out, tenths);
}

void PathNumber(std::string& out, int64_t tenths) {
  char buffer[26];
  out.append(buffer, PathNumber(buffer, out.empty() ? 'M' : out.back(), tenths));
}

// A command letter and its numbers, written at out; returns the end.
char* PathCommand(char* out, char command, std::initializer_list<int64_t> numbers) {
  *out++ = command;
  for (int64_t n : numbers) out = PathNumber(out, out[-1], n);
  return out;
}

// attribute="number"
void Attribute(std::string& out, const char* name, int64_t tenths) {
  out.push_back(' ');
  out += name;
  out += "=\"";
  AppendNumber(out, tenths);
  out.push_back('"');
}

// attribute="#rgb" or "#rrggbb" for a colour 0x00BBGGRR.
void ColourAttribute(std::string& out, const char* name, Colour c) {
  const unsigned rgb[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
  constexpr char Hex[] = "0123456789abcdef";
  out.push_back(' ');
  out += name;
  out += "=\"#";
  const bool shortForm = std::all_of(rgb, rgb + 3, [](unsigned v) { return v >> 4 == (v & 15); });
  for (unsigned v : rgb) {
    out.push_back(Hex[v >> 4]);
    if (!shortForm) out.push_back(Hex[v & 15]);
  }
  out.push_back('"');
}

// Text as XML character data in UTF-8. Characters XML cannot hold (control
// characters, unpaired surrogates) become U+FFFD.
void AppendText(std::string& out, std::u16string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    uint32_t c = text[k];
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[k + 1] - 0xDC00u);
      ++k;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
      c = 0xFFFD;
    }
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      default: break;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | c >> 18));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

}  // namespace

SvgTarget::SvgTarget(Paper paper) : paper_(paper) {
  FontTransparent = true;
  BackColor = White;
}

double SvgTarget::StrokeTwips(int16_t drawWidth) {
  return std::max<int16_t>(1, drawWidth) * 1440.0 / PrinterDpi;
}

SvgTarget::Group& SvgTarget::GroupFor(const Style& style, Colour colour) {
  if (!groups_.empty() && (colour != inkColour_ || colour == TwoColours)) Flush();
  inkColour_ = colour;
  if (last_ < groups_.size() && groups_[last_].style == style) return groups_[last_];
  for (std::size_t k = 0; k < groups_.size(); ++k) {
    if (groups_[k].style == style) {
      last_ = k;
      return groups_[k];
    }
  }
  last_ = groups_.size();
  Group& g = groups_.emplace_back();
  g.style = style;
  g.body.reserve(4096);
  return g;
}

void SvgTarget::MoveTo(Group& g, int64_t x, int64_t y) {
  if (g.pen && x == g.penX && y == g.penY) return;
  // Whichever is shorter: the point itself or the step from the pen.
  char absolute[64], relative[64];
  char* absoluteEnd = PathCommand(absolute, 'M', {x, y});
  if (g.pen) {
    char* relativeEnd = PathCommand(relative, 'm', {x - g.penX, y - g.penY});
    if (relativeEnd - relative < absoluteEnd - absolute) {
      g.body.append(relative, relativeEnd);
      absoluteEnd = nullptr;
    }
  }
  if (absoluteEnd) g.body.append(absolute, absoluteEnd);
  g.penX = x;
  g.penY = y;
  g.pen = true;
}

void SvgTarget::LineTo(Group& g, int64_t x, int64_t y) {
  const int64_t dx = x - g.penX, dy = y - g.penY;
  char buffer[64];
  char* end = dy == 0   ? PathCommand(buffer, 'h', {dx})
                    : dx == 0 ? PathCommand(buffer, 'v', {dy})
                              : PathCommand(buffer, 'l', {dx, dy});
  g.body.append(buffer, end);
  g.penX = x;
  g.penY = y;
}

// An elliptical arc counter-clockwise as seen on the page (sweep flag 0:
// SVG's positive direction runs clockwise on a page with y downwards).
void SvgTarget::ArcTo(Group& g, double a, double b, bool large, int64_t x, int64_t y) {
  char buffer[160];
  char* end = PathCommand(buffer, 'a', {Tenths(a), Tenths(b)});
  for (const char c : {' ', '0', ' ', large ? '1' : '0', ' ', '0'}) *end++ = c;
  end = PathNumber(end, '0', x - g.penX);
  end = PathNumber(end, '0', y - g.penY);
  g.body.append(buffer, end);
  g.penX = x;
  g.penY = y;
}

void SvgTarget::Rectangle(Group& g, float x1, float y1, float x2, float y2) {
  const int64_t left = Tenths(std::min(x1, x2)), top = Tenths(std::min(y1, y2));
  const int64_t right = Tenths(std::max(x1, x2)), bottom = Tenths(std::max(y1, y2));
  MoveTo(g, left, top);
  LineTo(g, right, top);
  LineTo(g, right, bottom);
  LineTo(g, left, bottom);
  g.body.push_back('z');  // back to the corner it started from
  g.penX = left;
  g.penY = top;
}

void SvgTarget::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, bool box) {
  const Colour stroke = colour.value_or(ForeColor);
  Style style;
  style.stroke = stroke;
  style.width = std::max<int16_t>(1, DrawWidth);
  if (box) {
    style.filled = FillStyle == FillSolid;
    style.fill = style.filled ? FillColor : 0;
    Rectangle(GroupFor(style, !style.filled || FillColor == stroke ? stroke : TwoColours), x1, y1, x2, y2);
    return;
  }
  Group& g = GroupFor(style, stroke);
  MoveTo(g, Tenths(x1), Tenths(y1));
  LineTo(g, Tenths(x2), Tenths(y2));
}

void SvgTarget::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  const Colour stroke = colour.value_or(ForeColor);
  if (FillStyle != FillSolid) {
    Arc(x, y, radius, stroke, 0, 0, 1);
    return;
  }
  Style style;
  style.kind = Style::Kind::Circles;
  style.stroke = stroke;
  style.width = std::max<int16_t>(1, DrawWidth);
  style.filled = true;
  style.fill = FillColor;
  Group& g = GroupFor(style, FillColor == stroke ? stroke : TwoColours);
  g.body += "<circle";
  Attribute(g.body, "cx", Tenths(x));
  Attribute(g.body, "cy", Tenths(y));
  Attribute(g.body, "r", Tenths(std::fabs(radius)));
  g.body += "/>";
}

void SvgTarget::Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
                    double aspect) {
  const Colour stroke = colour.value_or(ForeColor);
  Style style;
  style.stroke = stroke;
  style.width = std::max<int16_t>(1, DrawWidth);
  Group& g = GroupFor(style, stroke);
  const SemiAxes axes = EllipseAxes(std::fabs(radius), aspect);
  if (!std::isfinite(start) || !std::isfinite(end)) start = end = 0;
  const double span = ArcSpan(start, end);
  auto point = [&](double t, int64_t& px, int64_t& py) {
    px = Tenths(x + axes.a * std::cos(t));
    py = Tenths(y - axes.b * std::sin(t));
  };
  int64_t px, py;
  point(start, px, py);
  MoveTo(g, px, py);
  // An arc whose ends meet is no arc in SVG: more than half a turn is drawn
  // as two pieces of at most half a turn each.
  const int pieces = span > Pi ? 2 : 1;
  for (int k = 1; k <= pieces; ++k) {
    point(start + span * k / pieces, px, py);
    ArcTo(g, axes.a, axes.b, false, px, py);
  }
}

void SvgTarget::Print(std::u16string_view text) {
  if (text.empty()) return;
  const font::TextExtent extent = font::MeasureText(text, FontSize);
  if (!FontTransparent) {
    // The background box of opaque text, as a screen canvas draws it.
    Style box;
    box.width = -1;
    box.filled = true;
    box.fill = BackColor;
    Rectangle(GroupFor(box, BackColor), CurrentX, CurrentY, CurrentX + extent.width,
              CurrentY + extent.ascent + extent.descent);
  }
  Style style;
  style.kind = Style::Kind::Text;
  style.width = -1;
  style.fill = ForeColor;
  style.fontSize = FontSize;
  Group& g = GroupFor(style, ForeColor);
  g.body += "<text";
  Attribute(g.body, "x", Tenths(CurrentX));
  Attribute(g.body, "y", Tenths(CurrentY + extent.ascent));  // SVG places text by its base line
  g.body.push_back('>');
  AppendText(g.body, text);
  g.body += "</text>";
}

float SvgTarget::TextWidth(std::u16string_view text) { return font::TextWidth(text, FontSize); }

void SvgTarget::Clear() {
  groups_.clear();
  written_.clear();
  last_ = 0;
}

void SvgTarget::Flush() {
  for (const Group& g : groups_) {
    const Style& s = g.style;
    std::string& out = written_;
    out += s.kind == Style::Kind::Path ? "<path" : "<g";
    if (s.width < 0) {
      out += " stroke=\"none\"";
    } else {
      if (s.stroke != Black) ColourAttribute(out, "stroke", s.stroke);
      Attribute(out, "stroke-width", Tenths(StrokeTwips(s.width)));
    }
    if (s.filled || s.kind == Style::Kind::Text) ColourAttribute(out, "fill", s.fill);
    if (s.kind == Style::Kind::Text) Attribute(out, "font-size", Tenths(s.fontSize * 20.0));
    if (s.kind == Style::Kind::Path) {
      out += " d=\"";
      out += g.body;
      out += "\"/>\n";
    } else {
      out.push_back('>');
      out += g.body;
      out += "</g>\n";
    }
  }
  groups_.clear();
  last_ = 0;
}

std::string SvgTarget::Document() {
  Flush();
  std::string out;
  out.reserve(written_.size() + 512);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  const int64_t width = Tenths(paper_.width), height = Tenths(paper_.height);
  out += " width=\"";
  AppendNumber(out, Tenths(paper_.width / 20));
  out += "pt\" height=\"";
  AppendNumber(out, Tenths(paper_.height / 20));
  out += "pt\" viewBox=\"0 0";
  PathNumber(out, width);
  PathNumber(out, height);
  out += "\" fill=\"none\" stroke=\"#000\" stroke-linecap=\"round\" stroke-linejoin=\"round\""
         " font-family=\"DejaVu Sans,sans-serif\" xml:space=\"preserve\">\n<rect";
  Attribute(out, "width", width);
  Attribute(out, "height", height);
  out += " fill=\"#fff\" stroke=\"none\"/>\n";
  out += written_;
  out += "</svg>\n";
  return out;
}

}  // namespace ulvo
