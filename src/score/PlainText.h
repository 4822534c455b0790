#pragma once
// Numbers and names in files, read and written the same under every locale:
// a decimal point whatever the user's language, letters folded in ASCII only
// (a Turkish locale's 'I' stays an 'i'). And long names shortened for
// messages.
#include <optional>
#include <string>
#include <string_view>

namespace ulvo {

std::string AsciiLower(std::string_view text);

// A decimal number as files write it ("-0.2264", "+1", " 96 "): blanks
// around it allowed, nothing else; none when it is not one or not finite.
std::optional<double> ParseDecimal(std::string_view text);
// A whole number in the same form; none when it is not one or does not fit.
std::optional<long long> ParseWhole(std::string_view text);

// The value with `places` decimals after a point, as "%.Nf" prints it in
// the C locale.
std::string FixedDecimal(double value, int places);

// The text as a message shows it: at most about maxBytes bytes of UTF-8,
// a longer one keeps its start and its end with "…" between.
std::string Shortened(std::string_view text, std::size_t maxBytes = 80);

// A count with a point between thousands, as Turkish writes it ("24.990").
std::string GroupedCount(std::size_t count);

}  // namespace ulvo
