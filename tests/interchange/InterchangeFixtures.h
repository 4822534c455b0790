#pragma once
// Helpers for the interchange tests: a document from a text, a key and a
// block; a MusicXML export parsed back; an import of bytes; the pitches a
// score sounds, decoded from its MIDI file.
#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/ScoreFiles.h"
#include "interchange/MidiFileReader.h"
#include "music/MusicFixtures.h"
#include "music/Pitch.h"
#include "score/Alphabets.h"

namespace ulvo::interchange::testing {

using music::testing::Key;

inline Document Doc(std::u16string text, KeySignature key = {}, ExtensionBlock block = {}, TimeSignature time = {}) {
  Document doc;
  doc.ScoreText = std::move(text);
  doc.KeySignature = key;
  doc.TimeSignature = time;
  doc.Extension = std::move(block);
  doc.UpdateLineSlots();
  return doc;
}

inline pugi::xml_document Parse(const std::string& bytes) {
  pugi::xml_document xml;
  EXPECT_TRUE(xml.load_buffer(bytes.data(), bytes.size()));
  return xml;
}

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ULVO_SOURCE_DIR) + "/tests/interchange/fixtures/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline ScoreReading Import(const std::string& bytes, ScoreFormat format) {
  ScoreReading read = ReadScore(bytes, format);
  EXPECT_TRUE(read.ok) << read.error;
  return read;
}

// The pitch in komas above C4 of every note the score's MIDI file sounds,
// in order: its key and bend read back (Ahenk 0).
inline std::vector<int> SoundedKomas(const Document& doc) {
  const EncodedScore midi = EncodeScore(doc, ScoreFormat::Midi);
  std::vector<int> komas;
  for (const SoundedNote& n : SoundedNotes(ReadMidiFile(midi.bytes)))
    komas.push_back(static_cast<int>(std::lround((n.Semitones() - 69.0) * music::KomasPerOctave / 12.0)) +
                    music::A4Koma);
  return komas;
}

}  // namespace ulvo::interchange::testing
