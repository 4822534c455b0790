#pragma once
// Texts laid out once for a font: the glyphs to draw and the width, so that
// the texts drawn on every redraw (time signature, bracket texts, triplet
// numbers) are not shaped again each time.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;

namespace ulvo {

class TextCache {
 public:
  struct Laid {
    QList<QGlyphRun> glyphs;  // positions from the text's top-left corner
    double width = 0;         // the advance of the whole text, in pixels
  };

  // The text laid out in font on device; font is told apart from others by
  // fontKey (the same key always with the same font).
  const Laid& Get(std::u16string_view text, float fontKey, const QFont& font, const QPaintDevice* device);
  void Forget() { laid_.clear(); }

  // Beyond this many texts the layouts are dropped and made afresh.
  static constexpr std::size_t MaxTexts = 512;

 private:
  struct Key {
    std::u16string text;
    float fontKey;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  std::unordered_map<Key, Laid, KeyHash> laid_;
};

}  // namespace ulvo
