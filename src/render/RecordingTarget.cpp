#include "render/RecordingTarget.h"

#include <algorithm>

#include "render/TraceFormat.h"

namespace ulvo {

void RecordingTarget::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                           bool box) {
  DrawCall& c = NewCall();  // built in place: no copy per call
  c.kind = box ? DrawCall::Kind::Box : DrawCall::Kind::Line;
  c.x1 = x1; c.y1 = y1; c.x2 = x2; c.y2 = y2;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.filled = box && FillStyle == FillSolid;
  c.fillColour = FillColor;
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  DrawCall& c = NewCall();
  c.kind = DrawCall::Kind::Circle;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.filled = FillStyle == FillSolid;
  c.fillColour = FillColor;
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Arc(float x, float y, float radius, std::optional<Colour> colour,
                          double start, double end, double aspect) {
  DrawCall& c = NewCall();
  c.kind = DrawCall::Kind::Arc;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.start = start; c.end = end; c.aspect = aspect;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Print(std::u16string_view text) {
  DrawCall& c = NewCall();
  c.kind = DrawCall::Kind::Text;
  c.x1 = CurrentX; c.y1 = CurrentY;
  c.fontSize = FontSize;
  c.colour = ForeColor;
  c.text.assign(text);
}

// A fixed advance of 0.55 em per character keeps traces independent of fonts.
float RecordingTarget::TextWidth(std::u16string_view text) {
  return static_cast<float>(text.size()) * FontSize * 20.0f * 0.55f;
}

void RecordingTarget::Clear() { NewCall(); }

DrawCall& RecordingTarget::NewCall() {
  DrawCall& c = calls.emplace_back();
  c.page = page_;
  return c;
}

void RecordingTarget::RecordBeep() {
  DrawCall& c = NewCall();
  c.kind = DrawCall::Kind::Beep;
}

void RecordingTarget::RecordMessage(std::u16string_view text) {
  DrawCall& c = NewCall();
  c.kind = DrawCall::Kind::Message;
  c.text.assign(text);
}

std::string TraceNumber(double value) {
  std::string s;
  AppendTraceNumber(s, value);
  return s;
}

std::string JsonString(std::u16string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

std::string TraceLine(const DrawCall& c) {
  std::string s;
  AppendTraceLine(s, c);
  return s;
}

std::string CaretTraceLine(float x, float y, int page) {
  std::string s = "caret " + TraceNumber(x) + " " + TraceNumber(y);
  if (page > 1) s += " page " + std::to_string(page);
  return s;
}

int RecordingTarget::LastPage() const {
  int last = 1;
  for (const DrawCall& c : calls) last = std::max(last, c.page);
  return last;
}

std::vector<DrawCall> RecordingTarget::CallsOfPage(int page) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.page == page) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingTarget::TraceLines() const {
  std::vector<std::string> lines;
  lines.reserve(calls.size());
  const int last = LastPage();
  for (int page = 1; page <= last; ++page) {
    if (page > 1) lines.push_back("page " + std::to_string(page));
    for (const DrawCall& c : calls)
      if (c.page == page) lines.push_back(TraceLine(c));
  }
  return lines;
}

std::string RecordingTarget::Trace() const {
  std::string out;
  out.reserve(calls.size() * 40);
  const int last = LastPage();
  for (int page = 1; page <= last; ++page) {
    if (page > 1) out += "page " + std::to_string(page) + "\n";
    for (const DrawCall& c : calls) {
      if (c.page != page) continue;
      AppendTraceLine(out, c);
      out += '\n';
    }
  }
  return out;
}

namespace {

void ReplayCall(const DrawCall& c, DrawTarget& t) {
  t.DrawWidth = c.width;
  t.DrawMode = c.notXor ? DrawModeNotXor : DrawModeCopy;
  switch (c.kind) {
    case DrawCall::Kind::Clear: t.Clear(); break;
    case DrawCall::Kind::Line: t.Line(c.x1, c.y1, c.x2, c.y2, c.colour); break;
    case DrawCall::Kind::Box:
      t.FillStyle = c.filled ? FillSolid : FillTransparent;
      t.FillColor = c.fillColour;
      t.Line(c.x1, c.y1, c.x2, c.y2, c.colour, true);
      break;
    case DrawCall::Kind::Circle:
      t.FillStyle = c.filled ? FillSolid : FillTransparent;
      t.FillColor = c.fillColour;
      t.Circle(c.x1, c.y1, c.radius, c.colour);
      break;
    case DrawCall::Kind::Arc: t.Arc(c.x1, c.y1, c.radius, c.colour, c.start, c.end, c.aspect); break;
    case DrawCall::Kind::Text:
      t.ForeColor = c.colour;
      t.FontSize = c.fontSize;
      t.CurrentX = c.x1;
      t.CurrentY = c.y1;
      t.Print(c.text);
      t.ForeColor = Black;
      break;
    case DrawCall::Kind::Beep:
    case DrawCall::Kind::Message: break;
  }
}

}  // namespace

void Replay(const std::vector<DrawCall>& calls, DrawTarget& t) {
  for (const DrawCall& c : calls) ReplayCall(c, t);
  t.DrawMode = DrawModeCopy;
}

void Replay(const std::vector<DrawCall>& calls, int page, DrawTarget& t) {
  for (const DrawCall& c : calls)
    if (c.page == page) ReplayCall(c, t);
  t.DrawMode = DrawModeCopy;
}

}  // namespace ulvo
