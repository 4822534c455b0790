#pragma once
// The text of the trace, appended to a buffer: numbers, JSON strings and one
// line per drawing call. A page of a few thousand calls is written without a
// formatted print per number.
#include <string>
#include <string_view>

#include "render/RecordingTarget.h"

namespace ulvo {

// Plain decimal, at most 4 digits after the point, trailing zeros and point
// dropped, -0 written 0.
void AppendTraceNumber(std::string& out, double value);
// A JSON string literal (UTF-8) for text.
void AppendJsonString(std::string& out, std::u16string_view text);
// One call in the trace format, without a line end.
void AppendTraceLine(std::string& out, const DrawCall& call);

}  // namespace ulvo
