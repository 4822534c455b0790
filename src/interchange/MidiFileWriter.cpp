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

bool TakesOneDataByte(uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0; }

}  // namespace

std::string MidiFileBytes(const Performance& performance) {
  std::string track;
  // Tempo: microseconds a quarter in three bytes, whatever the division. A
  // slower quarter than they hold (a short beat at a slow tempo) is written
  // as a quarter `stretch` times shorter with every tick `stretch` times
  // longer, so that the file lasts exactly as the performance does.
  const long long wanted = std::max(1, performance.microsecondsPerQuarter);
  const long long stretch = (wanted + MaxTempo - 1) / MaxTempo;
  const auto us = static_cast<uint32_t>((wanted + stretch / 2) / stretch);
  const auto at = [stretch](int tick) { return static_cast<long long>(std::max(0, tick)) * stretch; };
  track += std::string("\x00\xFF\x51\x03", 4);
  track += static_cast<char>((us >> 16) & 0xFF);
  track += static_cast<char>((us >> 8) & 0xFF);
  track += static_cast<char>(us & 0xFF);
  const int unitPower = PowerOfTwo(performance.time.BeatUnit);
  if (unitPower >= 0 && performance.time.Beats >= 1 && performance.time.Beats <= 255) {
    // Time signature: numerator, log2 of the denominator, 24 clocks a click, 8 32nds a quarter.
    track += std::string("\x00\xFF\x58\x04", 4);
    track += static_cast<char>(performance.time.Beats);
    track += static_cast<char>(unitPower);
    track += static_cast<char>(24);
    track += static_cast<char>(8);
  }
  long long now = 0;
  for (const MidiMessage& m : performance.messages) {
    PutVarLen(track, static_cast<uint32_t>(std::max(0LL, at(m.tick) - now)));
    now = std::max(now, at(m.tick));
    track += static_cast<char>(m.status);
    track += static_cast<char>(m.data1);
    if (!TakesOneDataByte(m.status)) track += static_cast<char>(m.data2);
  }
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
