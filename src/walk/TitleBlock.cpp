#include "walk/TitleBlock.h"

#include "render/FontMetrics.h"
#include "render/PageGeometry.h"
#include "walk/TempoMark.h"
#include "walk/TextPlaces.h"

namespace ulvo {

namespace {

constexpr float TitleFontSize = 16;
constexpr float TitleTop = 240;      // top of the title's text box
constexpr float DetailFontSize = 9;  // makam, usul and composer
constexpr float FirstDetailTop = 660;
constexpr float DetailLineHeight = 200;
constexpr float TempoGap = 240;  // from the usul's name to the tempo mark


}  // namespace

void DrawTitleBlock(Layout& L) {
  const ExtensionBlock& e = L.doc.Extension;
  // The tempo is shown once it is stored: the block keeps no default.
  const bool tempo = e.Tempo != TempoDefault;
  if (e.Title.empty() && e.Makam.empty() && e.Usul.empty() && e.Composer.empty() && e.Lyricist.empty() && e.Form.empty() &&
      !tempo)
    return;
  DrawTarget& t = L.target();
  const bool wasTransparent = t.FontTransparent;
  t.FontTransparent = true;
  t.ForeColor = Black;
  const auto print = [&](TextPlace::Kind kind, float x, float y, float size, std::u16string_view text) {
    const TextCalls placed(L.walk, kind);
    PrintAt(t, x, y, size, text);
  };
  const float centre = (page::StaffLeft + page::StaffRight) / 2;
  if (!e.Title.empty()) {
    print(TextPlace::Kind::Title, centre - font::TextWidth(e.Title, TitleFontSize) / 2, TitleTop, TitleFontSize,
          e.Title);
  }
  if (!e.Form.empty())
    print(TextPlace::Kind::Form, centre - font::TextWidth(e.Form, DetailFontSize) / 2, FirstDetailTop,
          DetailFontSize, e.Form);
  float top = FirstDetailTop;
  for (const std::u16string* line : {&e.Makam, &e.Usul}) {
    if (line->empty()) continue;
    print(line == &e.Makam ? TextPlace::Kind::Makam : TextPlace::Kind::Usul, page::StaffLeft, top, DetailFontSize,
          *line);
    top += DetailLineHeight;
  }
  // The tempo goes with the usul, after it on its line; alone on the next
  // line of the column otherwise.
  if (tempo) {
    const TextCalls placed(L.walk, TextPlace::Kind::Tempo);
    const int unit = L.doc.TimeSignature.BeatUnit;
    if (e.Usul.empty()) DrawTempoMark(L, page::StaffLeft, top, unit, e.Tempo, DetailFontSize);
    else DrawTempoMark(L, page::StaffLeft + font::TextWidth(e.Usul, DetailFontSize) + TempoGap, top - DetailLineHeight,
                       unit, e.Tempo, DetailFontSize);
  }
  if (!e.Composer.empty())
    print(TextPlace::Kind::Composer, page::StaffRight - font::TextWidth(e.Composer, DetailFontSize), FirstDetailTop,
          DetailFontSize, e.Composer);
  // Who wrote the words, under the composer, named as a songbook names them.
  if (!e.Lyricist.empty()) {
    const std::u16string words = u"Güfte: " + e.Lyricist;
    print(TextPlace::Kind::Lyricist, page::StaffRight - font::TextWidth(words, DetailFontSize),
          e.Composer.empty() ? FirstDetailTop : FirstDetailTop + DetailLineHeight, DetailFontSize, words);
  }
  t.FontTransparent = wasTransparent;
}

}  // namespace ulvo
