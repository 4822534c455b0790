/*
 * Notes which paint calls make up each text, then turns those ranges into boxes. A TextCalls
 * object takes the call count when built and again when destroyed, and stores the range with its
 * end left out. BoxTexts later uses the same numbers as indexes into the page's items, so the two
 * must still agree by then.
 */
#include "walk/TextPlaces.h"

#include <algorithm>

namespace ulvo {

TextCalls::~TextCalls() {
  const std::size_t to = walk_.CallsSoFar();
  if (walk_.Laid == nullptr || to <= from_) return;
  TextPlace text;
  text.kind = kind_;
  text.at = at_;
  text.from = static_cast<uint32_t>(from_);
  text.to = static_cast<uint32_t>(to);
  walk_.Laid->textBoxes.push_back(text);
}

namespace {

// The box of a text's ink; false when none of its calls is ink.
bool Boxed(const PageLayout& page, TextPlace& text) {
  bool ink = false;
  for (std::size_t i = text.from; i < text.to && i < page.items.size(); ++i) {
    const PaintItem& item = page.items[i];
    if (!IsInk(item)) continue;
    const InkExtent e = ExtentOf(item);
    const InkAcross x = AcrossOf(item, page.texts);
    if (!ink) {
      text.page = item.page;
      text.left = x.left;
      text.right = x.right;
      text.top = e.top;
      text.bottom = e.bottom;
      ink = true;
      continue;
    }
    text.left = std::min(text.left, x.left);
    text.right = std::max(text.right, x.right);
    text.top = std::min(text.top, e.top);
    text.bottom = std::max(text.bottom, e.bottom);
  }
  return ink;
}

}  // namespace

void BoxTexts(PageLayout& page) {
  std::size_t kept = 0;
  // Kept texts move forward over dropped ones in place; kept never passes the text being read, so
  // no unread one is overwritten.
  for (TextPlace& text : page.textBoxes)
    if (Boxed(page, text)) page.textBoxes[kept++] = text;
  page.textBoxes.resize(kept);
}

}  // namespace ulvo
