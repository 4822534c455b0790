// The character handler: every typed character edits the score text at the
// cursor or is refused with the beep.
#include "score/Codepage.h"
#include "score/NoteDuration.h"
#include "walk/DrawScore.h"
#include "edit/CodeText.h"
#include "edit/Editor.h"
#include "edit/Refusals.h"

namespace ulvo {

namespace {

// The letters that complete a pending sign, in the order of SignSymbols.
constexpr std::u16string_view SignLetters = u"sox";

}  // namespace

void Editor::OnCharacter(uint16_t code) {
  if (code < 16) return;  // Enter, Tab, Backspace: nothing here
  DropSelection();
  const auto c = static_cast<char16_t>(code);
  Document& d = L.doc;
  const Before before = Remember();

  // A pending sign takes its letter, or beeps and stays.
  if (d.CursorPos > 0 && d.At(d.CursorPos) == PendingSign) {
    const std::size_t sign = SignLetters.find(c);
    if (sign == std::u16string_view::npos) {
      Beep(refusal::SignLetter);
      DrawScore(L);
      return;
    }
    d.ScoreText[static_cast<std::size_t>(d.CursorPos - 1)] = SignSymbols[sign];
    d.Modified = true;
    DrawScore(L);
    RecordChange(before);
    return;
  }

  refusal_ = refusal::UnknownCharacter;
  if (!EditForCharacter(c)) {
    Beep(refusal_);
    return;
  }
  L.walk.PageFull = false;
  DrawScore(L);
  if (L.walk.PageFull) {
    // The page cannot hold the result: the keystroke is taken back whole.
    Restore(before);
    d.Modified = true;
    DrawScore(L);
    L.walk.PageFull = false;
    L.platform.ExplainRefusal(refusal::PageFull);
    return;
  }
  RecordChange(before);
}

bool Editor::EditForCharacter(char16_t c) {
  Document& d = L.doc;
  if (d.BracketTextEntry && c != BracketTextEnd) return EditBracketText(c);

  const int cursor = d.CursorPos;
  const char16_t before = d.At(cursor);  // the character before the cursor
  const auto offset = [](int position) { return static_cast<std::size_t>(position - 1); };

  if (IsDurationDigit(c)) {
    // A digit gives the note or rest before the cursor a new value.
    if (!(IsPitchLetter(before) || before == RestSign) || !IsDurationDigit(d.At(cursor - 1)))
      return Refuse(refusal::DigitPlace);
    d.ScoreText[offset(cursor - 1)] = c;
    if (c != u'0') d.CurrentDuration = c;
    d.Modified = true;
    return true;
  }
  if (IsPitchLetter(c)) {
    const char16_t duration = d.CurrentDuration;
    if (cursor > 0) ZamanSapta();
    const char16_t note[] = {d.CurrentDuration, c};
    if (!Insert(cursor, {note, 2})) {
      d.CurrentDuration = duration;  // a refused key changes nothing
      return false;
    }
    d.CursorPos += 2;
    d.Modified = true;
    return true;
  }
  if (IsBarSymbol(c) || IsAccidental(c) || c == u' ' || c == PendingSign) {
    const char16_t one = (c == u' ') ? BlankSlot : c;
    if (!Insert(cursor, {&one, 1})) return false;
    d.CursorPos += 1;
    d.Modified = true;
    return true;
  }
  if (c == RestSign) {
    // The rest takes the value the last redraw left, whatever stands before it.
    const char16_t rest[] = {d.CurrentDuration, RestSign};
    if (!Insert(cursor, {rest, 2})) return false;
    d.CursorPos += 2;
    d.Modified = true;
    return true;
  }
  if (c == DotSign) {
    if (!IsPitchLetter(before)) return Refuse(refusal::DotPlace);
    if (!Insert(cursor, u".")) return false;
    d.CursorPos += 1;
    d.Modified = true;
    return true;
  }
  if (c == u',') return InsertBeamBreak();
  if (c == BracketOpen) {
    if (!Insert(cursor, u"[\"")) return false;
    d.CursorPos += 1;  // between the "[" and its closing quote
    d.BracketTextEntry = true;
    d.Modified = true;
    return true;
  }
  if (c == BracketTextEnd) {
    // Only ends a bracket text; elsewhere the cursor has nowhere sensible to go.
    if (!d.BracketTextEntry) return Refuse(refusal::QuotePlace);
    d.BracketTextEntry = false;
    d.CursorPos += 1;  // over the closing quote
    d.Modified = true;
    return true;
  }
  if (c == TripletClose) {
    if (before != SlurClose) return Refuse(refusal::TripletPlace);
    d.ScoreText[offset(cursor)] = TripletClose;
    d.Modified = true;
    return true;
  }
  if (c == BracketClose || c == GroupOpen || c == SlurClose) return InsertGroupMark(c);
  return Refuse(refusal::UnknownCharacter);
}

bool Editor::EditBracketText(char16_t c) {
  Document& d = L.doc;
  if (!FitsBracketText(c)) return Refuse(refusal::BracketCharacter);
  if (!Insert(d.CursorPos, {&c, 1})) return false;
  d.CursorPos += 1;
  d.Modified = true;
  return true;
}

bool Editor::InsertBeamBreak() {
  Document& d = L.doc;
  if (d.CursorPos == 0) return Refuse(refusal::BeamBreakPlace);
  if (d.At(d.CursorPos) == GroupOpen) {
    // Before the "(" just typed over; the cursor stays after the "(".
    if (!Insert(d.CursorPos - 1, u"'")) return false;
  } else {
    // Over a ")" that follows, so that the break comes after it.
    const int at = d.CursorPos + (d.At(d.CursorPos + 1) == SlurClose ? 1 : 0);
    if (!Insert(at, u"'")) return false;
    d.CursorPos = at;
  }
  d.CursorPos += 1;
  d.Modified = true;
  return true;
}

bool Editor::InsertGroupMark(char16_t c) {
  Document& d = L.doc;
  int p = d.CursorPos;
  int cursor = d.CursorPos;
  // A "(" goes after a ")" and an apostrophe that follow the cursor, a ")"
  // before a "(" and an apostrophe that precede it: ")", "'", "(".
  if (c == GroupOpen && p < d.Length()) {
    if (d.At(p + 1) == SlurClose) cursor = ++p;
    if (d.At(p + 1) == BeamBreak) cursor = ++p;
  }
  if (c == SlurClose && p > 0) {
    if (d.At(p) == GroupOpen) --p;
    if (d.At(p) == BeamBreak) --p;
  }
  if (!Insert(p, {&c, 1})) return false;
  d.CursorPos = cursor + 1;
  d.Modified = true;
  return true;
}

bool Editor::Insert(int at, std::u16string_view s) {
  Document& d = L.doc;
  if (d.Length() + static_cast<int>(s.size()) > MaxScoreLength) return Refuse(refusal::TextTooLong);
  d.ScoreText.insert(static_cast<std::size_t>(at), s);
  return true;
}

void Editor::ZamanSapta() { L.doc.CurrentDuration = NoteDurationAtCursor(L.doc); }

}  // namespace ulvo
