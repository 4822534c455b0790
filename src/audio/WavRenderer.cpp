#include "audio/WavRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/FluidLibrary.h"

namespace ulvo::audio {

namespace {

constexpr int Channels = 2;
constexpr int BlockFrames = 4096;

void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

std::string WavHeader(long long frames, int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(frames * Channels * 2);
  std::string h = "RIFF";
  PutLE(h, 36 + dataBytes, 4);
  h += "WAVEfmt ";
  PutLE(h, 16, 4);
  PutLE(h, 1, 2);  // PCM
  PutLE(h, Channels, 2);
  PutLE(h, static_cast<uint32_t>(sampleRate), 4);
  PutLE(h, static_cast<uint32_t>(sampleRate * Channels * 2), 4);
  PutLE(h, Channels * 2, 2);
  PutLE(h, 16, 2);
  h += "data";
  PutLE(h, dataBytes, 4);
  return h;
}

// Renders `frames` frames and writes them as little-endian 16-bit samples.
bool Render(const SynthEngine& engine, long long frames, std::vector<int16_t>& block, std::ostream& out) {
  std::string bytes;
  while (frames > 0) {
    const int n = static_cast<int>(std::min<long long>(frames, BlockFrames));
    engine.lib().fluid_synth_write_s16(engine.synth(), n, block.data(), 0, Channels, block.data(), 1, Channels);
    bytes.clear();
    for (int k = 0; k < n * Channels; ++k) PutLE(bytes, static_cast<uint16_t>(block[static_cast<std::size_t>(k)]), 2);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
    frames -= n;
  }
  return true;
}

}  // namespace

long long FrameAt(const interchange::Performance& performance, int tick, double sampleRate) {
  const double seconds = interchange::MicrosecondsAt(performance, tick) / 1e6;
  return std::llround(seconds * sampleRate);
}

bool RenderWav(const interchange::Performance& performance, const RenderSetup& setup, std::ostream& out,
               std::string& error) {
  const std::unique_ptr<FluidLibrary> lib = FluidLibrary::Open(error);
  if (!lib) return false;
  const std::unique_ptr<SynthEngine> engine = SynthEngine::Create(*lib, setup.engine, error);
  if (!engine) return false;
  const double rate = setup.engine.sampleRate;
  const long long total = FrameAt(performance, performance.endTick, rate) + std::llround(setup.tailSeconds * rate);
  const std::string header = WavHeader(total, static_cast<int>(std::lround(rate)));
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  std::vector<int16_t> block(static_cast<std::size_t>(BlockFrames * Channels));
  long long done = 0;
  bool ok = static_cast<bool>(out);
  for (const interchange::MidiMessage& m : performance.messages) {
    const long long at = std::min(FrameAt(performance, m.tick, rate), total);
    if (ok && at > done) {
      ok = Render(*engine, at - done, block, out);
      done = at;
    }
    engine->Send(m);
  }
  if (ok && total > done) ok = Render(*engine, total - done, block, out);
  if (!ok) error = "Ses dosyası yazılamadı.";
  return ok;
}

}  // namespace ulvo::audio
