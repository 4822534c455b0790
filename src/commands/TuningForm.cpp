#include "commands/TuningForm.h"

#include "music/GlyphsInUse.h"
#include "music/Pitch.h"
#include "music/ReadMusic.h"
#include "music/Tuning.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

// The table as written; an unreadable one counts as none.
std::vector<music::KomaEntry> KomaEntries(const Document& doc) {
  music::KomaTableReading reading = music::ParseKomaTable(doc.Extension.Koma);
  return reading.ok ? std::move(reading.entries) : std::vector<music::KomaEntry>{};
}

bool SamePair(const music::KomaEntry& entry, const TuningForm::Row& row) {
  return entry.glyph == row.glyph && music::NoteNameOf(entry.letter) == music::NoteNameOf(row.letter);
}

}  // namespace

TuningForm::TuningForm(Document& doc, Platform& platform) : doc_(doc), platform_(platform) {}

void TuningForm::Open() {
  confirmed = false;
  const music::Tuning tuning{KomaEntries(doc_), doc_.Extension.Ahenk};
  const music::Music music =
      music::ReadMusic(doc_.ScoreText, doc_.KeySignature, tuning, {doc_.Extension.Tempo, doc_.TimeSignature.BeatUnit});
  rows.clear();
  for (const music::GlyphUse& use : music::GlyphsInUse(music, doc_.KeySignature, tuning)) {
    Row row;
    row.glyph = use.glyph;
    row.letter = use.letter;
    row.label = std::string(1, static_cast<char>(use.glyph)) + " " + std::string(music::TurkishNoteName(use.noteName));
    row.tableValue = music::TableValue(use.glyph);
    row.value = use.value;
    rows.push_back(std::move(row));
  }
  ahenk = doc_.Extension.Ahenk;
}

bool TuningForm::Confirm() {
  for (const Row& row : rows) {
    if (row.value < music::MinKomaValue || row.value > music::MaxKomaValue) {
      platform_.Message(row.label + ": koma değeri " + std::to_string(music::MinKomaValue) + " ile +" +
                        std::to_string(music::MaxKomaValue) + " arasında olmalı.");
      return false;
    }
  }
  if (ahenk < -AhenkLimit || ahenk > AhenkLimit) {
    platform_.Message("Ahenk -" + std::to_string(AhenkLimit) + " ile +" + std::to_string(AhenkLimit) +
                      " koma arasında olmalı.");
    return false;
  }
  // Entries of pairs the score does not use stay as they were, in their
  // order; then the listed pairs that differ from the table.
  std::vector<music::KomaEntry> entries;
  for (const music::KomaEntry& entry : KomaEntries(doc_)) {
    bool listed = false;
    for (const Row& row : rows) listed = listed || SamePair(entry, row);
    if (!listed) entries.push_back(entry);
  }
  for (const Row& row : rows)
    if (row.value != row.tableValue) entries.push_back({row.glyph, row.letter, row.value});
  // A table written another way but with the same entries stays as written;
  // an unreadable one stays until a value is set.
  const music::KomaTableReading before = music::ParseKomaTable(doc_.Extension.Koma);
  if (before.ok ? before.entries != entries : !entries.empty()) {
    doc_.Extension.Koma = music::FormatKomaTable(entries);
    doc_.Modified = true;
  }
  if (ahenk != doc_.Extension.Ahenk) {
    doc_.Extension.Ahenk = ahenk;
    doc_.Modified = true;
  }
  confirmed = true;
  return true;
}

void ChooseTuning(Layout& L) {
  TuningForm form(L.doc, L.platform);
  form.Open();
  L.platform.ShowTuningDialog(form);
  DrawScore(L);
}

}  // namespace ulvo
