/*
 * Lays out a text as a single line on first request and answers later requests for the same text
 * and font key from a map, without looking at the font or device again.
 */
#include "qtdraw/TextCache.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <functional>

namespace ulvo {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
  return std::hash<std::u16string>()(key.text) ^ (std::hash<float>()(key.fontKey) * 31);
}

const TextCache::Laid& TextCache::Get(std::u16string_view text, float fontKey, const QFont& font,
                                      const QPaintDevice* device) {
  Key key{std::u16string(text), fontKey};
  const auto found = laid_.find(key);
  if (found != laid_.end()) return found->second;

  // Clearing ends every reference handed out earlier, so a caller must not hold a result across
  // another call. Mere insertion leaves them valid.
  if (laid_.size() >= MaxTexts) laid_.clear();
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  Laid laid;
  const QFont onDevice(font, device);
  laid.width = QFontMetricsF(onDevice).horizontalAdvance(s);
  QTextLayout layout(s, onDevice);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) laid.glyphs = layout.glyphRuns();
  return laid_.emplace(std::move(key), std::move(laid)).first->second;
}

}  // namespace ulvo
