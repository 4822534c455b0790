#pragma once
// What the layout walk draws and says, kept in a PageLayout: a drawing
// target that appends each call as a paint item with the attributes in
// force, and a platform that appends the beeps, messages and caret follows
// in their place among them.
#include "render/PageLayout.h"

namespace ulvo {

class PaintRecorder : public DrawTarget {
 public:
  explicit PaintRecorder(PageLayout& page) : page_(page) {}
  // What is drawn from now on belongs to the system the pen stands on: its
  // ink extends that system's in PageLayout::systems once noted (NoteInk).
  void Follow(const Pen& pen) { pen_ = &pen; }
  // What is drawn from now on belongs to no system (the page numbers).
  void FollowNone() { pen_ = nullptr; }
  // Keeps only the ink of each system, not the calls: for a layout that
  // measures its systems to lay the page out again where they then stand.
  void KeepInkOnly() { inkOnly_ = true; }

  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {},
            bool box = false) override;
  void Circle(float x, float y, float radius, std::optional<Colour> colour = {}) override;
  void Arc(float x, float y, float radius, std::optional<Colour> colour, double start, double end,
           double aspect = 1) override;
  void Print(std::u16string_view text) override;
  // Text placed after another is placed in Paint, where the target measures
  // it: here the width is 0 and the next Print is moved by it there.
  float TextWidth(std::u16string_view text) override;
  void Clear() override;
  void SetPage(int page) override;

 private:
  [[gnu::always_inline]] PaintItem& NewItem(PaintItem::Kind kind, std::optional<Colour> colour = {});
  void NoteInkOnlyKept(PaintItem& item);
  PageLayout& page_;
  const Pen* pen_ = nullptr;
  int current_ = 1;
  int measured_ = -1;  // the text whose width the next Print is moved by
  bool inkOnly_ = false;
  PaintItem scratch_;  // the call being measured when only ink is kept
};

class EventRecorder : public Platform {
 public:
  explicit EventRecorder(PageLayout& page) : page_(page) {}
  void Beep() override;
  void Message(std::string_view text) override;
  void FollowCaret(float caretY) override;

 private:
  PageLayout& page_;
};

}  // namespace ulvo
