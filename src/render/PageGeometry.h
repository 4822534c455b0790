#pragma once
// The page in twips (1/1440 inch) and the engraving constants drawn on it.
// Pitch position p lies 60p above a system's base line; the five staff lines
// are the positions 7, 9, 11, 13, 15.
#include <cstdint>


namespace ulvo::page {

inline constexpr float StaffLeft = 720;       // left end of the staff lines
inline constexpr float StaffRight = 11040;    // right end of the staff lines
inline constexpr float FirstSystemY = 2400;   // base line of the first system
inline constexpr float SystemPitch = 1200;    // from one system to the next
inline constexpr float LastBreakY = 14400;    // a new system may start up to here
inline constexpr float LastSystemY = 15600;   // the twelfth system
inline constexpr float StepWidth = 240;       // one slot
inline constexpr float BreakX = 10800;        // an advance from here begins a new system
inline constexpr float SystemStartX = 720;    // pen at the start of a system
inline constexpr float ClefX = 720;
inline constexpr float KeySignatureX = 960;   // pen after the clef
inline constexpr float PitchStep = 60;        // half a staff space
inline constexpr int StaffLines[5] = {7, 9, 11, 13, 15};
inline constexpr float BracketLineAbove = 1260;   // bracket line above the base line
inline constexpr float BracketHookAbove = 960;    // its hooks reach down to here
inline constexpr float GroupMarkTop = 1080;       // red group marks on the screen
inline constexpr float GroupMarkBottom = 960;
inline constexpr float CaretTop = 1320;           // caret from CaretY - 1320 to CaretY
inline constexpr float BracketTextDX = 120;       // bracket text at bracket X + 120,
inline constexpr float BracketTextAbove = 1200;   //   Y - 1200, FontSize 9
inline constexpr float BracketFontSize = 9;
inline constexpr float TimeUpperAbove = 900;      // top of the upper number
inline constexpr float TimeLowerAbove = 660;      // top of the lower number
inline constexpr float TimeFontSize = 11;

// Engraving: where stems turn, how long they are, how paper thickens a
// stroke, and the turn angles of hooks and arcs (pi written as 3.14159).
inline constexpr int16_t MiddleLine = 11;           // the staff's middle line
inline constexpr int HighestPitchStemUp = 10;       // notes below the middle line: stem up
inline constexpr int HighestPitchGraceDown = 11;    // grace notes up to the middle line: stem down
inline constexpr float StemLength = 420;            // a stem; 120 more for each further flag
inline constexpr float PrinterDoubling = 30;        // the second stroke of a beam or flag on paper
inline constexpr double QuarterTurn = 1.570795;
inline constexpr double HalfTurn = 3.14159;
inline constexpr double TwelfthTurn = 0.5235983333333333;
inline constexpr double SixthTurn = 1.0471966666666666;
inline constexpr double ThirdTurn = 2.094393333333333;
inline constexpr double SevenTwelfthsTurn = 3.665188333333333;
inline constexpr double TwoThirdsTurn = 4.188786666666666;
inline constexpr double FiveSixthsTurn = 5.2359833333333325;

// The screen canvas as the main window makes it: the window is 12000 twips
// wide; less its frame and the scroll bar that is the page's width, and the
// page is 1.414 times as tall as it is wide.
inline constexpr double WindowWidth = 12000;
inline constexpr double WindowFrame = 120;  // both side borders
inline constexpr double ScrollBarWidth = 255;
inline constexpr double PageAspect = 1.414;
inline constexpr double CanvasWidth = WindowWidth - WindowFrame - ScrollBarWidth;
inline constexpr double CanvasHeight = CanvasWidth * PageAspect;
// Pages after the first stand under it on the screen, this far apart.
inline constexpr double PageGap = 360;
// y on the screen canvas of the top of page (1, 2, ...).
inline constexpr float PageTop(int page) {
  return static_cast<float>((page - 1) * (CanvasHeight + PageGap));
}

// x of the first slot of every system with n key-signature entries.
inline constexpr float FirstSlotX(int keyEntries) { return 1440 + 240.0f * static_cast<float>(keyEntries); }
// x of the end of the signature block (the time signature's slot).
inline constexpr float SignatureEndX(int keyEntries) { return 1200 + 240.0f * static_cast<float>(keyEntries); }

}  // namespace ulvo::page
