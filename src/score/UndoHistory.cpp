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

UndoHistory::Mark UndoHistory::Undo(std::u16string& text) {
  Step step = std::move(done_.back());
  done_.pop_back();
  text.replace(step.at, step.inserted.size(), step.removed);
  const Mark mark = step.before;
  undone_.push_back(std::move(step));
  return mark;
}

UndoHistory::Mark UndoHistory::Redo(std::u16string& text) {
  Step step = std::move(undone_.back());
  undone_.pop_back();
  text.replace(step.at, step.removed.size(), step.inserted);
  const Mark mark = step.after;
  done_.push_back(std::move(step));
  return mark;
}

void UndoHistory::Clear() {
  done_.clear();
  undone_.clear();
}

}  // namespace ulvo
