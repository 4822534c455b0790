/*
 * Each text is first kept as a range of drawing calls, closed when its TextCalls is destroyed;
 * BoxTexts later gives it the bounds of its ink.
 */
#include "walk/TextPlaces.h"

#include <optional>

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

void BoxTexts(PageLayout& page) {
  std::size_t kept = 0;
  for (TextPlace& text : page.textBoxes) {
    const std::optional<InkBox> box = InkBoxOf(page, text.from, text.to);
    if (!box) continue;  // no ink: no text to box
    text.page = box->page;
    text.left = box->left;
    text.top = box->top;
    text.right = box->right;
    text.bottom = box->bottom;
    // Kept never passes the entry being read, so packing in place overwrites no unread text.
    page.textBoxes[kept++] = text;
  }
  page.textBoxes.resize(kept);
}

}  // namespace ulvo
