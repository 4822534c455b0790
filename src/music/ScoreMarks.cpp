#include "music/ScoreMarks.h"

#include <array>

#include "music/JumpRepeats.h"

namespace ulvo::music {

namespace {

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// A whole number of 1..digits digits, or -1.
int WholeNumber(std::u16string_view s, std::size_t digits) {
  if (s.empty() || s.size() > digits) return -1;
  int v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

bool ReadMeter(std::u16string_view text, ScoreMark& mark) {
  const std::size_t blank = text.find(u' ');
  const std::u16string_view sig = text.substr(0, blank);
  const std::size_t slash = sig.find(u'/');
  if (slash == std::u16string_view::npos) return false;
  const int n = WholeNumber(sig.substr(0, slash), 2);
  const int d = WholeNumber(sig.substr(slash + 1), 2);
  if (n <= 0 || d <= 0) return false;
  std::u16string_view rest = blank == std::u16string_view::npos ? std::u16string_view{} : Trim(text.substr(blank));
  int tempo = 0;
  const std::size_t lastBlank = rest.rfind(u' ');
  const std::u16string_view lastWord = lastBlank == std::u16string_view::npos ? rest : rest.substr(lastBlank + 1);
  if (!lastWord.empty() && lastWord.front() == u'=') {
    tempo = WholeNumber(lastWord.substr(1), 3);
    if (tempo < MinMarkTempo || tempo > MaxMarkTempo) return false;
    rest = lastBlank == std::u16string_view::npos ? std::u16string_view{} : Trim(rest.substr(0, lastBlank));
  }
  mark.kind = MarkKind::Meter;
  mark.time = {static_cast<int16_t>(n), static_cast<int16_t>(d)};
  mark.usul = std::u16string(rest);
  mark.tempo = tempo;
  return true;
}

struct Jump {
  std::u16string_view words;
  JumpWord jump;
};
constexpr std::array Jumps = {
    Jump{u"D.C.", JumpWord::DaCapo},          Jump{u"D.C. al Fine", JumpWord::DaCapoAlFine},
    Jump{u"D.C. al Coda", JumpWord::DaCapoAlCoda}, Jump{u"D.S.", JumpWord::DalSegno},
    Jump{u"D.S. al Fine", JumpWord::DalSegnoAlFine}, Jump{u"D.S. al Coda", JumpWord::DalSegnoAlCoda},
    Jump{u"Fine", JumpWord::Fine},            Jump{u"Coda", JumpWord::Coda},
    Jump{u"To Coda", JumpWord::ToCoda},
};

}  // namespace

ScoreMark ParseMark(std::u16string_view bracketText) {
  ScoreMark mark;
  if (bracketText.empty() || bracketText.front() != MarkSign) return mark;
  mark.text = std::u16string(bracketText.substr(1));
  const std::u16string_view body = Trim(bracketText.substr(1));
  if (ReadMeter(body, mark)) return mark;
  // "D.C." or "D.S." that takes the repeats again: "D.S. al Coda tekrarlarla".
  std::u16string_view words = body;
  if (words.ends_with(JumpWithRepeats) && words.size() > JumpWithRepeats.size()) {
    words.remove_suffix(JumpWithRepeats.size());
    if (!words.starts_with(u"D.C.") && !words.starts_with(u"D.S.")) words = body;
  }
  for (const Jump& j : Jumps) {
    if (words == j.words) {
      mark.kind = MarkKind::Jump;
      mark.jump = j.jump;
      return mark;
    }
  }
  mark.kind = MarkKind::Section;
  return mark;
}

std::u16string MeterMarkText(const TimeSignature& time, std::u16string_view usul, int tempo) {
  auto number = [](int v) {
    std::u16string s;
    for (char c : std::to_string(v)) s += static_cast<char16_t>(c);
    return s;
  };
  std::u16string out(1, MarkSign);
  out += number(time.Beats) + u"/" + number(time.BeatUnit);
  if (!Trim(usul).empty()) out += u" " + std::u16string(Trim(usul));
  if (tempo > 0) out += u" =" + number(tempo);
  return out;
}

std::u16string MarkBracket(std::u16string_view markText) {
  return u"[" + std::u16string(markText) + u"\"]";
}

}  // namespace ulvo::music
