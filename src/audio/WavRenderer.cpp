#include "audio/WavRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/FluidLibrary.h"
#include "document/OutputFile.h"

namespace ulvo::audio {

namespace {

constexpr int Channels = 2;
constexpr int BlockFrames = 4096;
// Progress is told about every this many frames.
constexpr long long ProgressFrames = 16 * BlockFrames;

void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

std::string WavHeader(uint32_t dataBytes, int sampleRate) {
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

// Renders the frames of the file one block after another, telling progress.
class Blocks {
 public:
  Blocks(const SynthEngine& engine, std::ostream& out, long long total, const std::function<bool(double)>& progress)
      : engine_(engine), out_(out), total_(total), progress_(progress) {}

  // Renders up to frame `to`; false when writing failed or progress said stop.
  bool RenderTo(long long to) {
    while (done_ < to) {
      const int n = static_cast<int>(std::min<long long>(to - done_, BlockFrames));
      engine_.lib().fluid_synth_write_s16(engine_.synth(), n, block_.data(), 0, Channels, block_.data(), 1, Channels);
      for (int k = 0; k < n * Channels; ++k) {
        const auto v = static_cast<uint16_t>(block_[static_cast<std::size_t>(k)]);
        bytes_[static_cast<std::size_t>(2 * k)] = static_cast<char>(v & 0xFF);
        bytes_[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>(v >> 8);
      }
      out_.write(bytes_.data(), static_cast<std::streamsize>(n) * Channels * 2);
      if (!out_) return false;
      done_ += n;
      if (progress_ && done_ >= told_ + ProgressFrames) {
        told_ = done_;
        if (!progress_(static_cast<double>(done_) / static_cast<double>(total_))) {
          cancelled_ = true;
          return false;
        }
      }
    }
    return true;
  }
  long long done() const { return done_; }
  bool cancelled() const { return cancelled_; }

 private:
  const SynthEngine& engine_;
  std::ostream& out_;
  long long total_;
  const std::function<bool(double)>& progress_;
  std::vector<int16_t> block_ = std::vector<int16_t>(static_cast<std::size_t>(BlockFrames * Channels));
  std::vector<char> bytes_ = std::vector<char>(static_cast<std::size_t>(BlockFrames * Channels * 2));
  long long done_ = 0;
  long long told_ = 0;
  bool cancelled_ = false;
};

}  // namespace

long long FrameAt(const interchange::Performance& performance, int tick, double sampleRate) {
  const double seconds = interchange::MicrosecondsAt(performance, tick) / 1e6;
  return std::llround(seconds * sampleRate);
}

bool RenderWav(const interchange::Performance& performance, const RenderSetup& setup, std::ostream& out,
               std::string& error, const std::function<bool(double)>& progress) {
  const double rate = setup.engine.sampleRate;
  const long long total = FrameAt(performance, performance.endTick, rate) + std::llround(setup.tailSeconds * rate);
  const long long dataBytes = total * Channels * 2;
  if (total > std::llround(MaxWavSeconds * rate) || dataBytes > 0xFFFFFFFFLL - 36) {
    const long long minutes = std::llround(static_cast<double>(total) / rate / 60);
    error = "Ses " + std::to_string(minutes / 60) + " saat " + std::to_string(minutes % 60) +
            " dakika sürüyor; WAV dosyası en çok " + std::to_string(static_cast<int>(MaxWavSeconds / 3600)) +
            " saatlik ses için yazılır.";
    return false;
  }
  const std::unique_ptr<FluidLibrary> lib = FluidLibrary::Open(error);
  if (!lib) return false;
  const std::unique_ptr<SynthEngine> engine = SynthEngine::Create(*lib, setup.engine, error);
  if (!engine) return false;
  const std::string header = WavHeader(static_cast<uint32_t>(dataBytes), static_cast<int>(std::lround(rate)));
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  Blocks blocks(*engine, out, std::max(total, 1LL), progress);
  bool ok = static_cast<bool>(out);
  for (const interchange::MidiMessage& m : performance.messages) {
    if (!ok) break;
    ok = blocks.RenderTo(std::min(FrameAt(performance, m.tick, rate), total));
    engine->Send(m);
  }
  if (ok) ok = blocks.RenderTo(total);
  const bool cancelled = blocks.cancelled() || (ok && progress && !progress(1.0));
  if (cancelled) {
    error = "Ses dosyasının yazımı iptal edildi.";
    return false;
  }
  if (!ok) error = "Ses dosyası yazılamadı.";
  return ok;
}

bool RenderWavFile(const interchange::Performance& performance, const RenderSetup& setup, const std::string& path,
                   std::string& error, const std::function<bool(double)>& progress) {
  OutputFile file(path);
  if (!file.Open(error)) return false;
  if (RenderWav(performance, setup, file.Stream(), error, progress)) return file.Commit(error);
  // A failed write says what failed: the commit refuses a file whose write
  // failed and names why. Any other failure leaves no file either.
  if (!file.Stream()) static_cast<void>(file.Commit(error));
  return false;
}

}  // namespace ulvo::audio
