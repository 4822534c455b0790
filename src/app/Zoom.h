#pragma once
// The zoom of the page on the screen, in percent: fixed steps from 50 to 300
// for Ctrl++ and Ctrl+-, and the zoom at which the page fills a width.
namespace ulvo::zoom {

inline constexpr int Smallest = 50;
inline constexpr int Largest = 300;
inline constexpr int Actual = 100;

// The next step above or below percent (which need not be a step itself),
// never past either end.
int Larger(int percent);
int Smaller(int percent);
// The zoom at which a page pagePixels wide at 100 % fills width pixels,
// rounded down, within the range.
int FittingWidth(double width, double pagePixels);

}  // namespace ulvo::zoom
