#include "interchange/MidiFileWriter.h"

#include <algorithm>

namespace ulvo::interchange {

namespace {

void Put16(std::string& out, int v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// A variable-length quantity: seven bits a byte, the high bit set on all but the last.
void PutVarLen(std::string& out, uint32_t v) {
  char bytes[5];
  int n = 0;
  do {
    bytes[n++] = static_cast<char>(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n > 1) out += static_cast<char>(bytes[--n] | 0x80);
  out += bytes[0];
}

// log2 of a power of two from 1 to 64, or -1.
int PowerOfTwo(int v) {
  for (int k = 0; k <= 6; ++k)
    if (v == (1 << k)) return k;
  return -1;
}

// The most microseconds a quarter the tempo event holds.
constexpr long long MaxTempo = 0xFFFFFF;

// The tempo meta event: microseconds a quarter, three bytes.
void PutTempo(std::string& track, long long microsecondsPerQuarter) {
  const auto us = static_cast<uint32_t>(std::clamp(microsecondsPerQuarter, 1LL, MaxTempo));
  track += std::string("\xFF\x51\x03", 3);
  track += static_cast<char>((us >> 16) & 0xFF);
  track += static_cast<char>((us >> 8) & 0xFF);
  track += static_cast<char>(us & 0xFF);
}

// The time-signature meta event (numerator, log2 of the denominator, 24
// clocks a click, 8 32nds a quarter); false when MIDI cannot write it.
bool PutTimeSignature(std::string& track, const TimeSignature& time) {
  const int unitPower = PowerOfTwo(time.BeatUnit);
  if (unitPower < 0 || time.Beats < 1 || time.Beats > 255) return false;
  track += std::string("\xFF\x58\x04", 3);
  track += static_cast<char>(time.Beats);
  track += static_cast<char>(unitPower);
  track += static_cast<char>(24);
  track += static_cast<char>(8);
  return true;
}

bool TakesOneDataByte(uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0; }

}  // namespace

std::string MidiFileBytes(const Performance& performance) {
  std::string track;
  // Tempo: microseconds a quarter in three bytes, whatever the division. A
  // slower quarter than they hold (a short beat at a slow tempo) is written
  // as a quarter `stretch` times shorter with every tick `stretch` times
  // longer, so that the file lasts exactly as the performance does; one
  // stretch for the whole file, from its slowest tempo.
  long long slowest = std::max(1, performance.microsecondsPerQuarter);
  for (const MeterChange& c : performance.changes)
    if (c.newTempo) slowest = std::max<long long>(slowest, c.microsecondsPerQuarter);
  const long long stretch = (slowest + MaxTempo - 1) / MaxTempo;
  const auto tempo = [stretch](long long us) { return (std::max(1LL, us) + stretch / 2) / stretch; };
  const auto at = [stretch](int tick) { return static_cast<long long>(std::max(0, tick)) * stretch; };
  track += '\0';
  PutTempo(track, tempo(performance.microsecondsPerQuarter));
  std::string time;
  if (PutTimeSignature(time, performance.time)) track += '\0' + time;
  long long now = 0;
  std::size_t change = 0;
  // Meter changes at a tick go before the notes that start there.
  auto putChangesUpTo = [&](int tick) {
    for (; change < performance.changes.size() && performance.changes[change].tick <= tick; ++change) {
      const MeterChange& c = performance.changes[change];
      std::string meta;
      if (c.newTime && PutTimeSignature(meta, c.time)) {
        PutVarLen(track, static_cast<uint32_t>(std::max(0LL, at(c.tick) - now)));
        now = std::max(now, at(c.tick));
        track += meta;
      }
      if (c.newTempo) {
        PutVarLen(track, static_cast<uint32_t>(std::max(0LL, at(c.tick) - now)));
        now = std::max(now, at(c.tick));
        PutTempo(track, tempo(c.microsecondsPerQuarter));
      }
    }
  };
  for (const MidiMessage& m : performance.messages) {
    putChangesUpTo(m.tick);
    PutVarLen(track, static_cast<uint32_t>(std::max(0LL, at(m.tick) - now)));
    now = std::max(now, at(m.tick));
    track += static_cast<char>(m.status);
    track += static_cast<char>(m.data1);
    if (!TakesOneDataByte(m.status)) track += static_cast<char>(m.data2);
  }
  putChangesUpTo(performance.endTick);
  PutVarLen(track, static_cast<uint32_t>(std::max(0LL, at(performance.endTick) - now)));
  track += std::string("\xFF\x2F\x00", 3);

  std::string out = "MThd";
  Put32(out, 6);
  Put16(out, 0);  // format 0
  Put16(out, 1);  // one track
  Put16(out, music::TicksPerQuarter);
  out += "MTrk";
  Put32(out, static_cast<uint32_t>(track.size()));
  out += track;
  return out;
}

}  // namespace ulvo::interchange
