#include "score/UndoHistory.h"

#include <algorithm>

namespace ulvo {

void UndoHistory::Record(std::u16string_view beforeText, Mark before, std::u16string_view afterText,
                         Mark after) {
  if (beforeText == afterText) return;
  // The common start and end of the two texts stay out of the step.
  const std::size_t shorter = std::min(beforeText.size(), afterText.size());
  std::size_t head = 0;
  while (head < shorter && beforeText[head] == afterText[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head &&
         beforeText[beforeText.size() - 1 - tail] == afterText[afterText.size() - 1 - tail])
    ++tail;
  Step step;
  step.at = head;
  step.removed = beforeText.substr(head, beforeText.size() - head - tail);
  step.inserted = afterText.substr(head, afterText.size() - head - tail);
  step.before = before;
  step.after = after;
  done_.push_back(std::move(step));
  undone_.clear();
}

UndoHistory::Mark UndoHistory::Undo(std::u16string& text) { return Move(done_, undone_, text, false); }
UndoHistory::Mark UndoHistory::Redo(std::u16string& text) { return Move(undone_, done_, text, true); }

UndoHistory::Mark UndoHistory::Move(std::vector<Step>& from, std::vector<Step>& to, std::u16string& text,
                                    bool forward) {
  Step step = std::move(from.back());
  from.pop_back();
  const std::u16string& out = forward ? step.removed : step.inserted;
  const std::u16string& in = forward ? step.inserted : step.removed;
  text.replace(step.at, out.size(), in);
  const Mark mark = forward ? step.after : step.before;
  to.push_back(std::move(step));
  return mark;
}

void UndoHistory::Clear() {
  done_.clear();
  undone_.clear();
}

}  // namespace ulvo
