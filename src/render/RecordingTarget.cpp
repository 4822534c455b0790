#include "render/RecordingTarget.h"

#include "render/TraceFormat.h"

namespace ulvo {

void RecordingTarget::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                           bool box) {
  DrawCall& c = calls.emplace_back();  // built in place: no copy per call
  c.kind = box ? DrawCall::Kind::Box : DrawCall::Kind::Line;
  c.x1 = x1; c.y1 = y1; c.x2 = x2; c.y2 = y2;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.filled = box && FillStyle == 0;
  c.fillColour = FillColor;
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Circle(float x, float y, float radius, std::optional<Colour> colour) {
  DrawCall& c = calls.emplace_back();
  c.kind = DrawCall::Kind::Circle;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.filled = FillStyle == 0;
  c.fillColour = FillColor;
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Arc(float x, float y, float radius, std::optional<Colour> colour,
                          double start, double end, double aspect) {
  DrawCall& c = calls.emplace_back();
  c.kind = DrawCall::Kind::Arc;
  c.x1 = x; c.y1 = y; c.radius = radius;
  c.start = start; c.end = end; c.aspect = aspect;
  c.width = DrawWidth;
  c.colour = colour.value_or(ForeColor);
  c.notXor = DrawMode == DrawModeNotXor;
}

void RecordingTarget::Print(std::u16string_view text) {
  DrawCall& c = calls.emplace_back();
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

void RecordingTarget::Clear() { calls.emplace_back(); }

void RecordingTarget::RecordBeep() {
  DrawCall& c = calls.emplace_back();
  c.kind = DrawCall::Kind::Beep;
}

void RecordingTarget::RecordMessage(std::u16string_view text) {
  DrawCall& c = calls.emplace_back();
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

std::vector<std::string> RecordingTarget::TraceLines() const {
  std::vector<std::string> lines;
  lines.reserve(calls.size());
  for (const DrawCall& c : calls) lines.push_back(TraceLine(c));
  return lines;
}

std::string RecordingTarget::Trace() const {
  std::string out;
  out.reserve(calls.size() * 40);
  for (const DrawCall& c : calls) {
    AppendTraceLine(out, c);
    out += '\n';
  }
  return out;
}

}  // namespace ulvo
