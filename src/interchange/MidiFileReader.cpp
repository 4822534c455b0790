#include "interchange/MidiFileReader.h"

#include <algorithm>
#include <array>

namespace ulvo::interchange {

namespace {

class Bytes {
 public:
  explicit Bytes(std::string_view s) : s_(s) {}
  bool AtEnd() const { return pos_ >= s_.size(); }
  bool Has(std::size_t n) const { return s_.size() - pos_ >= n; }
  uint8_t Next() { return static_cast<uint8_t>(s_[pos_++]); }
  uint32_t Number(int bytes) {
    uint32_t v = 0;
    for (int k = 0; k < bytes; ++k) v = (v << 8) | Next();
    return v;
  }
  // A variable-length quantity of at most four bytes; false when cut short.
  bool VarLen(uint32_t& v) {
    v = 0;
    for (int k = 0; k < 4; ++k) {
      if (AtEnd()) return false;
      const uint8_t b = Next();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  std::string_view Take(std::size_t n) {
    const std::string_view out = s_.substr(pos_, n);
    pos_ += n;
    return out;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

int DataBytes(uint8_t status) {
  const int kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

bool ReadTrack(std::string_view chunk, int track, std::vector<MidiFileEvent>& out, std::string& error) {
  Bytes in(chunk);
  int tick = 0;
  uint8_t running = 0;
  while (!in.AtEnd()) {
    uint32_t delta = 0;
    if (!in.VarLen(delta)) return error = "bir olayın zamanı eksik", false;
    tick += static_cast<int>(delta);
    if (in.AtEnd()) return error = "olay eksik", false;
    MidiFileEvent e;
    e.tick = tick;
    e.track = track;
    uint8_t first = in.Next();
    if (first == 0xFF) {
      uint32_t length = 0;
      if (!in.Has(1)) return error = "meta olayı eksik", false;
      e.status = 0xFF;
      e.data1 = in.Next();
      if (!in.VarLen(length) || !in.Has(length)) return error = "meta olayı eksik", false;
      e.data = std::string(in.Take(length));
      out.push_back(std::move(e));
      if (out.back().data1 == 0x2F) return true;  // end of track
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      uint32_t length = 0;
      if (!in.VarLen(length) || !in.Has(length)) return error = "sysex olayı eksik", false;
      e.status = first;
      e.data = std::string(in.Take(length));
      out.push_back(std::move(e));
      continue;
    }
    if (first & 0x80) {
      running = first;
      if (!in.Has(1)) return error = "kanal olayı eksik", false;
      first = in.Next();
    } else if (running == 0) {
      return error = "durum baytı olmayan bir olay", false;
    }
    e.status = running;
    e.data1 = first;
    if (DataBytes(running) == 2) {
      if (!in.Has(1)) return error = "kanal olayı eksik", false;
      e.data2 = in.Next();
    }
    out.push_back(std::move(e));
  }
  return true;
}

}  // namespace

MidiFile ReadMidiFile(std::string_view bytes) {
  MidiFile file;
  Bytes in(bytes);
  if (!in.Has(14) || in.Take(4) != "MThd") return file.error = "MIDI dosyası değil", file;
  const uint32_t headerLength = in.Number(4);
  if (headerLength < 6 || !in.Has(headerLength)) return file.error = "başlık eksik", file;
  file.format = static_cast<int>(in.Number(2));
  file.tracks = static_cast<int>(in.Number(2));
  file.division = static_cast<int>(in.Number(2));
  in.Take(headerLength - 6);
  if (file.division & 0x8000) return file.error = "SMPTE zamanlı dosya", file;
  for (int t = 0; t < file.tracks; ++t) {
    if (!in.Has(8)) return file.error = "iz eksik", file;
    const std::string_view id = in.Take(4);
    const uint32_t length = in.Number(4);
    if (!in.Has(length)) return file.error = "iz eksik", file;
    const std::string_view chunk = in.Take(length);
    if (id != "MTrk") {
      --t;  // an unknown chunk is passed over
      continue;
    }
    if (!ReadTrack(chunk, t, file.events, file.error)) return file;
  }
  std::stable_sort(file.events.begin(), file.events.end(),
                   [](const MidiFileEvent& a, const MidiFileEvent& b) { return a.tick < b.tick; });
  file.ok = true;
  return file;
}

int FirstTempo(const MidiFile& file) {
  for (const MidiFileEvent& e : file.events)
    if (e.status == 0xFF && e.data1 == 0x51 && e.data.size() == 3)
      return (static_cast<uint8_t>(e.data[0]) << 16) | (static_cast<uint8_t>(e.data[1]) << 8) |
             static_cast<uint8_t>(e.data[2]);
  return 500000;
}

double SoundedNote::Semitones() const {
  return key + static_cast<double>(bend - 8192) / 8192.0 * bendRangeCents / 100.0;
}

std::vector<SoundedNote> SoundedNotes(const MidiFile& file) {
  struct Channel {
    int program = 0;
    int bend = 8192;
    int rangeCents = 200;
    bool rangeSet = false;
    int rpnMsb = 127, rpnLsb = 127;  // the RPN selected; 127/127 none
    std::vector<std::size_t> sounding;  // indices into the result
  };
  std::array<Channel, 16> channels;
  std::vector<SoundedNote> notes;
  for (const MidiFileEvent& e : file.events) {
    if (e.status < 0x80 || e.status >= 0xF0) continue;
    Channel& c = channels[e.status & 0x0F];
    const int kind = e.status & 0xF0;
    const bool noteOn = kind == 0x90 && e.data2 > 0;
    if (kind == 0x80 || (kind == 0x90 && e.data2 == 0)) {
      // The earliest sounding note of that key ends.
      for (auto it = c.sounding.begin(); it != c.sounding.end(); ++it)
        if (notes[*it].key == e.data1) {
          notes[*it].endTick = e.tick;
          c.sounding.erase(it);
          break;
        }
    } else if (noteOn) {
      SoundedNote n;
      n.tick = e.tick;
      n.channel = e.status & 0x0F;
      n.key = e.data1;
      n.velocity = e.data2;
      n.program = c.program;
      n.bend = c.bend;
      n.bendRangeCents = c.rangeCents;
      n.bendRangeSet = c.rangeSet;
      c.sounding.push_back(notes.size());
      notes.push_back(n);
    } else if (kind == 0xE0) {
      c.bend = e.data1 | (e.data2 << 7);
      for (std::size_t k : c.sounding) notes[k].bentWhileSounding = true;
    } else if (kind == 0xC0) {
      c.program = e.data1;
    } else if (kind == 0xB0) {
      if (e.data1 == 101) c.rpnMsb = e.data2;
      if (e.data1 == 100) c.rpnLsb = e.data2;
      const bool bendRange = c.rpnMsb == 0 && c.rpnLsb == 0;
      if (bendRange && e.data1 == 6) {
        c.rangeCents = e.data2 * 100 + c.rangeCents % 100;
        c.rangeSet = true;
      }
      if (bendRange && e.data1 == 38) c.rangeCents = (c.rangeCents / 100) * 100 + e.data2;
    }
  }
  return notes;
}

}  // namespace ulvo::interchange
