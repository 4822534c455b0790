#include "walk/Lyrics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "music/Lyrics.h"
#include "music/ReadMusic.h"
#include "render/FontMetrics.h"
#include "render/PageGeometry.h"

namespace ulvo {

namespace {

constexpr float LyricFontSize = 8;
constexpr float LyricTopAbove = 230;  // the text's top above the base line
constexpr float HeadCentreDX = 60;    // the head's centre right of the pen
constexpr float LyricLineDistance = 200;  // from one line of lyrics to the next below it

// The syllable that starts on the note whose pitch letter is at each text
// position (none where the verse gives none).
std::vector<const music::LyricSlot*> SyllablesByLetter(const Document& doc, const music::Music& m,
                                                       const std::vector<music::LyricSlot>& slots) {
  std::vector<const music::LyricSlot*> byLetter(static_cast<std::size_t>(doc.Length()) + 2, nullptr);
  for (const music::Event& e : m.events) {
    if (e.kind != music::EventKind::Note || e.syllable < 0) continue;
    if (e.syllable >= static_cast<int>(slots.size())) break;
    const music::LyricSlot& slot = slots[static_cast<std::size_t>(e.syllable)];
    if (slot.kind != music::LyricSlot::Kind::Syllable) continue;
    for (int k = e.first; k <= e.last; ++k)
      if (doc.At(k) == e.letter) {
        byLetter[static_cast<std::size_t>(k)] = &slot;
        break;
      }
  }
  return byLetter;
}

// One line of lyrics, its text's top `above` the base line of each system.
void DrawLyricLine(Layout& L, const std::vector<const music::LyricSlot*>& byLetter, float above) {
  DrawTarget& t = L.target();
  const float gap = font::TextWidth(u" ", LyricFontSize);
  const float hyphenWidth = font::TextWidth(u"-", LyricFontSize);
  // The syllable before, on the same system: where it ends, and whether a
  // hyphen joins it to the next.
  struct Before {
    float right = 0;
    float y = -1;
    int page = 0;
    bool joins = false;
  } before;
  for (const HeadPlace& head : L.walk.Heads) {
    const music::LyricSlot* slot = byLetter[static_cast<std::size_t>(head.Index)];
    if (slot == nullptr) continue;
    const float width = font::TextWidth(slot->text, LyricFontSize);
    const bool sameSystem = before.y == head.Y && before.page == head.Page;
    float x = head.X + HeadCentreDX - width / 2;
    if (sameSystem) {
      // Clear of the one before, as far as the staff's end allows.
      const float clear = before.right + gap;
      if (x < clear) x = std::max(std::min(clear, page::StaffRight - width), x);
    }
    const float top = head.Y - above;
    L.pen = {head.X, head.Y, head.Page};  // the syllable belongs to its note's system
    t.SetPage(head.Page);
    if (sameSystem && before.joins && x - before.right > hyphenWidth + gap) {
      t.CurrentX = (before.right + x - hyphenWidth) / 2;
      t.CurrentY = top;
      t.Print(u"-");
    }
    t.CurrentX = x;
    t.CurrentY = top;
    t.Print(slot->text);
    before = {x + width, head.Y, head.Page,
              slot->syllabic == music::Syllabic::Begin || slot->syllabic == music::Syllabic::Middle};
  }
}

}  // namespace

void DrawLyrics(Layout& L) {
  const int lines = L.doc.Extension.LyricLinesUsed();
  if (lines == 0) return;
  const music::Music m = music::ReadMusic(L.doc.ScoreText, L.doc.KeySignature, {}, {});

  DrawTarget& t = L.target();
  const Pen pen = L.pen;
  const bool wasTransparent = t.FontTransparent;
  t.FontTransparent = true;  // stems and beams below the staff stay whole
  t.ForeColor = Black;
  t.FontSize = LyricFontSize;
  for (int line = 1; line <= lines; ++line) {
    const std::u16string& verse = L.doc.Extension.LyricLine(line);
    if (verse.empty()) continue;  // an empty verse keeps its row free
    const std::vector<music::LyricSlot> slots = music::SplitLyrics(verse);
    DrawLyricLine(L, SyllablesByLetter(L.doc, m, slots), LyricTopAbove - LyricLineDistance * static_cast<float>(line - 1));
  }
  L.pen = pen;
  t.SetPage(L.pen.Page);
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
