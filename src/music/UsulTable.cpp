#include "music/UsulTable.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "music/Events.h"

namespace ulvo::music {

namespace {

// The strokes are the main strokes (without velvele) as the usul tables of
// the conservatory books give them; where `strokes` is empty the usul is
// played as the skeleton of its groups: a düm at the head of each group and
// teks on its other beats.
constexpr std::array Table = {
    UsulEntry{u"Aksak", 9, 8, "2+2+2+3", "D2 T1 K1 D2 T2 T1", ""},
    UsulEntry{u"Sofyan", 4, 4, "1+1+1+1", "D2 T1 K1", ""},
    UsulEntry{u"Düyek", 8, 8, "2+2+2+2", "D1 T2 T1 D2 T2", ""},
    UsulEntry{u"Aksaksemai", 10, 8, "3+2+2+3", "D2 T1 T2 D1 D1 T2 T1", ""},
    UsulEntry{u"Curcuna", 10, 8, "3+2+2+3", "D2 T1 K2 D2 T2 T1", ""},
    UsulEntry{u"Ağıraksak", 9, 4, "2+2+2+3", "D2 T1 K1 D2 T2 T1", ""},
    UsulEntry{u"Semai", 3, 4, "1+1+1", "D1 T1 T1", ""},
    UsulEntry{u"Nimsofyan", 2, 4, "1+1", "D1 T1", ""},
    UsulEntry{u"Senginsemai", 6, 4, "3+3", "D1 T1 T1 D1 T2", ""},
    UsulEntry{u"Türkaksağı", 5, 8, "2+3", "D2 T2 T1", ""},
    UsulEntry{u"Yürüksemai", 6, 8, "3+3", "D1 T1 T1 D1 T2", ""},
    UsulEntry{u"Devrihindi", 7, 4, "3+2+2", "D1 T1 T1 D2 T2", ""},
    UsulEntry{u"Kapalı Curcuna", 10, 8, "2+3+2+3", "D2 T3 D2 T2 T1", ""},
    UsulEntry{u"Müsemmen", 8, 8, "3+2+3", "D1 T1 T1 D2 T2 T1", ""},
    UsulEntry{u"Devrikebir", 28, 4, "4+3+4+3+4+3+4+3", "", ""},
    UsulEntry{u"Devrirevanıhindi", 14, 8, "3+2+2+3+2+2", "D1 T1 T1 D2 T2 D1 T1 T1 D2 T2", ""},
    UsulEntry{u"Muhammes", 32, 4, "4+4+4+4+4+4+4+4", "", ""},
    UsulEntry{u"Evfer", 9, 8, "2+2+3+2", "D2 T1 K1 D2 T1 T2", ""},
    UsulEntry{u"Hafif", 32, 4, "4+4+4+4+4+4+4+4", "", ""},
    UsulEntry{u"Ağırdüyek", 8, 4, "2+2+2+2", "D1 T2 T1 D2 T2", ""},
    UsulEntry{u"Çiftesofyan", 9, 8, "2+2+2+3", "D2 T1 K1 D2 T1 K1 T1", ""},
    UsulEntry{u"Ağırevfer", 9, 4, "2+2+3+2", "D2 T1 K1 D2 T1 T2", ""},
    UsulEntry{u"Ağıraksaksemai", 10, 4, "3+2+2+3", "D2 T1 T2 D1 D1 T2 T1", ""},
    UsulEntry{u"Raksaksağı", 9, 8, "2+3+2+2", "D2 T3 D2 T2", ""},
    UsulEntry{u"Oynak", 9, 8, "3+2+2+2", "D1 T1 T1 D2 T2 T2", ""},
    UsulEntry{u"Devrituran", 7, 8, "2+2+3", "D2 T2 T3", ""},
    UsulEntry{u"Fahte", 20, 4, "4+3+3+4+3+3", "", ""},
    UsulEntry{u"Aydın", 9, 8, "2+2+2+3", "D2 T2 D2 T1 T2", ""},
    UsulEntry{u"Çenber", 24, 4, "4+4+4+3+3+3+3", "", ""},
    UsulEntry{u"Zencir", 120, 4, "16+20+24+28+32", "", "16/4 20/4 24/4 28/4 32/4"},
    UsulEntry{u"Ağırçenber", 24, 2, "4+4+4+3+3+3+3", "", ""},
    UsulEntry{u"Çifteduyek", 16, 4, "2+2+2+2+2+2+2+2", "D1 T2 T1 D2 T2 D1 T2 T1 D2 T2", ""},
    UsulEntry{u"Azeri Yürüksemai", 6, 8, "3+3", "D2 T1 D1 T2", ""},
    UsulEntry{u"Şarkı Devrirevanı", 13, 4, "3+4+4+2", "", ""},
    UsulEntry{u"Evsat", 26, 8, "3+2+2+3+2+2+3+2+2+3+2", "", ""},
    UsulEntry{u"Darbıfetih", 88, 4, "22+22+22+22", "", "22/4 22/4 22/4 22/4"},
    UsulEntry{u"Darb", 6, 4, "3+3", "D1 T1 T1 D1 T2", ""},
    UsulEntry{u"Lenkfahte", 10, 4, "2+3+2+3", "", ""},
    UsulEntry{u"İkizaksak", 12, 8, "3+2+2+2+3", "", ""},
    UsulEntry{u"Durakevferi", 21, 4, "4+3+4+3+4+3", "", ""},
    UsulEntry{u"Devrirevan", 14, 8, "2+2+3+2+2+3", "D2 T2 T1 K2 D2 T2 T1 T2", ""},
    UsulEntry{u"Berefşan", 32, 8, "4+4+4+4+4+4+4+4", "", ""},
    UsulEntry{u"Ağırsenginsemai", 6, 2, "3+3", "D1 T1 T1 D1 T2", ""},
    UsulEntry{u"Serbest", 0, 0, "", "", ""},
    UsulEntry{u"Sakil", 48, 4, "4+4+4+4+4+4+4+4+4+4+4+4", "", ""},
    UsulEntry{u"Remel", 28, 2, "4+3+4+3+4+3+4+3", "", ""},
    UsulEntry{u"Raksan", 15, 8, "3+2+2+3+2+3", "", ""},
    UsulEntry{u"Nimhafif", 16, 4, "4+4+4+4", "", ""},
    UsulEntry{u"Nimevsat", 13, 8, "3+2+2+3+3", "", ""},
    UsulEntry{u"Nimdevir", 18, 4, "3+3+4+4+4", "", ""},
    UsulEntry{u"Mürekkepsofyan", 12, 8, "2+2+2+2+2+2", "", ""},
    UsulEntry{u"Mevlevievferi", 9, 4, "2+2+3+2", "D2 T1 K1 D2 T1 T2", ""},
    UsulEntry{u"İkibir", 12, 8, "2+2+2+3+3", "", ""},
    UsulEntry{u"Havi", 64, 4, "4+4+4+4+4+4+4+4+4+4+4+4+4+4+4+4", "", ""},
    UsulEntry{u"Frenkçin", 12, 4, "4+4+4", "", ""},
    UsulEntry{u"Dolap", 12, 8, "3+3+3+3", "", ""},
    UsulEntry{u"Bektaşidevrirevanı", 13, 8, "3+2+2+2+2+2", "", ""},
    UsulEntry{u"Aksaksemaievferi", 10, 8, "3+2+2+3", "D2 T1 T2 D1 D1 T2 T1", ""},
    UsulEntry{u"Yürüksofyan", 2, 4, "1+1", "D1 T1", ""},
    UsulEntry{u"Türkmen", 18, 8, "3+3+2+2+3+3+2", "", ""},
    UsulEntry{u"Türkdarbı", 14, 4, "3+4+3+4", "", ""},
    UsulEntry{u"Tekvuruş", 11, 8, "3+2+2+2+2", "", ""},
    UsulEntry{u"Nimsakil", 24, 4, "4+4+4+4+4+4", "", ""},
    UsulEntry{u"Nimberefşan", 16, 8, "4+4+4+4", "", ""},
    UsulEntry{u"Muaşşer", 10, 4, "2+3+2+3", "", ""},
    UsulEntry{u"Katikofti", 8, 8, "3+3+2", "", ""},
    UsulEntry{u"Iraksak", 9, 8, "2+2+2+3", "D2 T1 K1 D2 T2 T1", ""},
    UsulEntry{u"Fer", 16, 4, "4+4+4+4", "", ""},
    UsulEntry{u"Devrisüreyya", 10, 8, "3+2+2+3", "", ""},
    UsulEntry{u"Devriaryan", 7, 8, "3+2+2", "D1 T1 T1 D2 T2", ""},
    UsulEntry{u"Darbeyn", 28, 4, "4+4+4+4+3+3+3+3", "", ""},
    UsulEntry{u"Firengifer", 28, 4, "4+3+4+3+4+3+4+3", "", ""},
    UsulEntry{u"Bulgardarbı", 8, 8, "3+2+3", "", ""},
};

// Lower case without Turkish letters, circumflexes, blanks or marks: the
// form two spellings of one usul share. A letter's folded form, 0 for a
// character the form leaves out.
char16_t Folded(char16_t c) {
  switch (c) {
    case u'â': case u'Â': case u'a': case u'A': return u'a';
    case u'î': case u'Î': case u'ı': case u'I': case u'İ': case u'i': return u'i';
    case u'û': case u'Û': case u'ü': case u'Ü': case u'u': case u'U': return u'u';
    case u'ğ': case u'Ğ': return u'g';
    case u'ş': case u'Ş': return u's';
    case u'ç': case u'Ç': return u'c';
    case u'ö': case u'Ö': return u'o';
    default: break;
  }
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return c;
  return 0;
}

std::u16string Fold(std::u16string_view name) {
  std::u16string out;
  for (char16_t c : name)
    if (const char16_t f = Folded(c)) out += f;
  return out;
}

// Whether name folds to key, read only as far as they agree.
bool FoldsTo(std::u16string_view name, std::u16string_view key) {
  std::size_t k = 0;
  for (char16_t c : name) {
    const char16_t f = Folded(c);
    if (f == 0) continue;
    if (k == key.size() || key[k] != f) return false;
    ++k;
  }
  return k == key.size();
}

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// The name without "(N/D)", "[...]" or a trailing " II".
std::u16string_view BareName(std::u16string_view name) {
  name = Trim(name);
  if (const std::size_t paren = name.find(u'('); paren != std::u16string_view::npos) name = Trim(name.substr(0, paren));
  if (!name.empty() && name.front() == u'[' && name.back() == u']') name = Trim(name.substr(1, name.size() - 2));
  if (name.size() > 3 && name.substr(name.size() - 3) == u" II") name = Trim(name.substr(0, name.size() - 3));
  return name;
}

std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> out;
  std::size_t k = 0;
  while (k < text.size()) {
    std::size_t end = text.find(separator, k);
    if (end == std::string_view::npos) end = text.size();
    int v = 0;
    std::from_chars(text.data() + k, text.data() + end, v);
    out.push_back(v);
    k = end + 1;
  }
  return out;
}

int UnitTicks(const UsulEntry& usul, int unit) {
  const int u = unit > 0 ? unit : usul.unit;
  return u > 0 ? 4 * TicksPerQuarter / u : 0;
}

}  // namespace

std::span<const UsulEntry> UsulTable() { return Table; }

const UsulEntry* FindUsul(std::u16string_view name) {
  const std::u16string key = Fold(BareName(name));
  if (key.empty()) return nullptr;
  if (key == u"kcurcuna") return &Table[12];
  for (const UsulEntry& u : Table)
    if (FoldsTo(u.name, key)) return &u;
  return nullptr;
}

std::optional<TimeSignature> UsulSignature(std::u16string_view name) {
  const std::size_t open = name.find(u'(');
  const std::size_t slash = name.find(u'/', open == std::u16string_view::npos ? 0 : open);
  const std::size_t close = name.find(u')', open == std::u16string_view::npos ? 0 : open);
  if (open != std::u16string_view::npos && slash != std::u16string_view::npos && close != std::u16string_view::npos &&
      open < slash && slash < close) {
    auto number = [&](std::size_t from, std::size_t to) {
      int v = 0;
      for (std::size_t k = from; k < to; ++k) {
        if (name[k] < u'0' || name[k] > u'9') return 0;
        v = v * 10 + (name[k] - u'0');
        if (v > 99) return 0;
      }
      return v;
    };
    const int n = number(open + 1, slash);
    const int d = number(slash + 1, close);
    if (n > 0 && d > 0) return TimeSignature{static_cast<int16_t>(n), static_cast<int16_t>(d)};
  }
  const UsulEntry* usul = FindUsul(name);
  if (usul == nullptr || usul->beats == 0) return std::nullopt;
  return UsulBars(*usul).front();
}

std::vector<TimeSignature> UsulBars(const UsulEntry& usul) {
  if (usul.beats == 0) return {};
  if (usul.bars.empty()) return {TimeSignature{static_cast<int16_t>(usul.beats), static_cast<int16_t>(usul.unit)}};
  std::vector<TimeSignature> out;
  std::size_t k = 0;
  while (k < usul.bars.size()) {
    std::size_t end = usul.bars.find(' ', k);
    if (end == std::string_view::npos) end = usul.bars.size();
    const std::vector<int> nd = Numbers(usul.bars.substr(k, end - k), '/');
    out.push_back({static_cast<int16_t>(nd[0]), static_cast<int16_t>(nd[1])});
    k = end + 1;
  }
  return out;
}

std::vector<int> UsulGrouping(const UsulEntry& usul) { return Numbers(usul.grouping, '+'); }

int UsulCycleTicks(const UsulEntry& usul, int unit) { return usul.beats * UnitTicks(usul, unit); }

std::vector<UsulStroke> UsulStrokes(const UsulEntry& usul, int unit) {
  std::vector<UsulStroke> out;
  const int tick = UnitTicks(usul, unit);
  if (usul.beats == 0) return out;
  int at = 0;
  if (usul.strokes.empty()) {
    for (int group : UsulGrouping(usul)) {
      for (int beat = 0; beat < group; ++beat)
        out.push_back({(at + beat) * tick, beat == 0 ? StrokeKind::Dum : StrokeKind::Tek});
      at += group;
    }
    return out;
  }
  std::size_t k = 0;
  const std::string_view s = usul.strokes;
  while (k < s.size()) {
    std::size_t end = s.find(' ', k);
    if (end == std::string_view::npos) end = s.size();
    const char kind = s[k];
    int units = 0;
    std::from_chars(s.data() + k + 1, s.data() + end, units);
    out.push_back({at * tick, kind == 'D' ? StrokeKind::Dum : kind == 'T' ? StrokeKind::Tek : StrokeKind::Ka});
    at += units;
    k = end + 1;
  }
  return out;
}

}  // namespace ulvo::music
