#pragma once
// A page laid out: where the score's elements stand, as data, and the drawing
// of it as an ordered list of paint items. Each item is one call on a drawing
// target with every attribute it is made with, or one of the platform events
// the layout gives among the drawing (a beep, a message box, the window
// asked to follow the caret). LayOut fills it without a target or a
// platform; Paint reads it and draws.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawTarget.h"
#include "platform/Platform.h"
#include "render/Layout.h"

namespace ulvo {

// The drawing attributes a call is made with.
struct PaintAttributes {
  Colour foreColor = Black;
  Colour fillColor = Black;
  float fontSize = 9;
  float currentX = 0;
  float currentY = 0;
  int16_t fillStyle = 1;
  int16_t drawWidth = 1;
  int16_t drawMode = DrawModeCopy;
  bool fontTransparent = false;

  static PaintAttributes Of(const DrawTarget& t) {
    return {t.ForeColor, t.FillColor, t.FontSize, t.CurrentX, t.CurrentY,
            t.FillStyle, t.DrawWidth, t.DrawMode,  t.FontTransparent};
  }
  void ApplyTo(DrawTarget& t) const;
};

struct PaintItem {
  enum class Kind : uint8_t { Clear, SetPage, Line, Box, Circle, Arc, Text, Beep, Message, FollowCaret };
  Kind kind = Kind::Clear;
  bool hasColour = false;  // the call gives its own colour (else ForeColor)
  // Drawing: Unnoted while its ink is not noted yet (NoteInk), then the
  // index of its system in PageLayout::systems; -1: no system's ink.
  int16_t system = -1;
  static constexpr int16_t Unnoted = -2;
  Colour colour = Black;
  PaintAttributes attributes;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners; circle and arc centre in x1, y1
  float radius = 0;
  double start = 0, end = 0, aspect = 1;  // arcs
  int page = 1;      // SetPage: the page; drawing: the page it goes on
  int text = -1;     // Text: index into PageLayout::texts; Message: into messages
  int measured = -1; // Text: set right of CurrentX by the target's width of this text
  float caretY = 0;  // FollowCaret: the caret's y from the top of the first page
  float baseLine = 0;  // drawing on a system: the base line of the system it is drawn on

  std::optional<Colour> CallColour() const { return hasColour ? std::optional<Colour>(colour) : std::nullopt; }
  bool Draws() const { return kind >= Kind::Line && kind <= Kind::Text; }
};

// One staff system and the extent of the ink drawn on it (screen-only red
// marks and the caret are no ink): the highest and lowest y any of it
// reaches, on the system's page. Nothing noted yet: top above bottom.
struct SystemInk {
  int page = 1;
  float baseLine = 0;
  float inkTop = std::numeric_limits<float>::max();
  float inkBottom = std::numeric_limits<float>::lowest();
};

// A slur's or triplet's arc as drawn: its group's "(" and ")" or "3" in the
// text, the system it stands on, and the circle of its first stroke in
// twips (angles in radians, counterclockwise from the right). A slur the
// measure layout breaks over systems gives one for each part.
struct ArcPlace {
  int open = 0;
  int close = 0;
  int page = 1;
  float baseLine = 0;
  float centreX = 0, centreY = 0, radius = 0;
  double start = 0, end = 0;
  bool above = true;
  bool tuplet = false;
};

// A beamed group as drawn: the pitch letters of its first and last note,
// its system, its stems' way and its outermost beam from the first stem to
// the last, in twips on its page.
struct BeamPlace {
  int first = 0, last = 0;
  int page = 1;
  float baseLine = 0;
  int16_t direction = 1;  // +1 stems up, beams above; -1 stems down
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A bar line as drawn: its symbol at text position `at`, its slot's pen x
// (a single bar's line stands at x + 60, two lines at x and x + 60), its
// system.
struct BarPlace {
  int at = 0;
  char16_t symbol = 0;
  float x = 0;
  int page = 1;
  float baseLine = 0;
};

// A text the layout sets and the box of its ink on its page (a section's
// name with its frame, a tempo with its note), where it finally stands.
struct TextPlace {
  enum class Kind : uint8_t {
    BracketText, Section, Jump, Usul, Tempo,  // above the staff; Usul and Tempo also in the title block
    Title, Form, Makam, Composer, Lyricist,   // the title block
    Syllable, PageNumber, BarNumber,
  };
  Kind kind = Kind::BracketText;
  int at = 0;  // the text position it belongs to ("[", a syllable's pitch letter); 0: none
  int page = 1;
  float left = 0, top = 0, right = 0, bottom = 0;
  uint32_t from = 0, to = 0;  // its calls: items[from, to)
};

struct PageLayout {
  std::vector<PaintItem> items;
  std::vector<std::u16string> texts;
  std::vector<std::string> messages;  // UTF-8

  // Stems per text position, every note head, the caret place of every
  // cursor position and PageFull, as the walk left them.
  WalkState walk;
  Pen pen;                     // where the walk left the pen
  std::optional<Caret> caret;  // where the caret stands; none when the cursor is off the text
  char16_t duration = u'4';    // the duration in force at the end: the next typed note's
  int pages = 1;               // the pages the score takes
  // Every system with ink, in the order begun. Their extents hold the ink of
  // items[0, inkNoted): a layout notes it only where it needs it (lyrics,
  // texts above the staff); InkOfSystems gives all of it.
  std::vector<SystemInk> systems;
  std::size_t inkNoted = 0;
  // In the order they were drawn: every beamed group, bar line, text and arc.
  std::vector<BeamPlace> beams;
  std::vector<BarPlace> bars;
  std::vector<TextPlace> textBoxes;

  std::vector<ArcPlace> arcs;  // every arc drawn, in the order drawn

  bool PageFull() const { return walk.PageFull; }
};

// Draws the page onto target, each call with the attributes it was laid out
// with (restored afterwards, so that nothing set for one element is left for
// the next), and hands the events to the platform in their place among the
// calls.
void Paint(const PageLayout& page, Platform& platform, DrawTarget& target);

// Top and bottom of what an item puts on the page.
struct InkExtent {
  float top = 0, bottom = 0;
};
InkExtent ExtentOf(const PaintItem& item);
// Left and right of what an item puts on the page; texts: the page's texts.
struct InkAcross {
  float left = 0, right = 0;
};
InkAcross AcrossOf(const PaintItem& item, const std::vector<std::u16string>& texts);
// Whether the item is ink: drawn, and neither a screen-only red mark, the
// caret nor a white box.
inline bool IsInk(const PaintItem& item) {
  if (!item.Draws() || item.attributes.drawMode == DrawModeNotXor) return false;
  const Colour colour = item.kind == PaintItem::Kind::Text || !item.hasColour ? item.attributes.foreColor : item.colour;
  return colour != ScreenRed && !(item.kind == PaintItem::Kind::Box && colour == White);
}

// The box of the ink of items[from, to) on the page of the first of them
// that is ink; none when none is.
struct InkBox {
  int page = 1;
  float left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<InkBox> InkBoxOf(const PageLayout& page, std::size_t from, std::size_t to);

// Notes the ink of the items laid out since it was last noted in their
// systems' extents.
void NoteInk(PageLayout& page);
// Every system with the extent of all its ink.
std::vector<SystemInk> InkOfSystems(const PageLayout& page);

}  // namespace ulvo
