// Playback and MIDI: a full page read as music and written as a Standard
// MIDI File, and the time from "Çal" to the first audio buffer FluidSynth
// renders, with the TimGM6mb soundfont, through FluidSynth's file driver (so
// that it runs without a sound card; the file driver renders in real time as
// a device would).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "BenchScores.h"
#include "audio/LivePlayer.h"
#include "interchange/MidiFileWriter.h"
#include "music/PlaybackOrder.h"
#include "music/ReadMusic.h"

namespace ulvo::bench {
namespace {

const char* const TimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

interchange::Performance PerformanceOf(const Document& doc) {
  const music::Tempo tempo{music::DefaultBeatsPerMinute, doc.TimeSignature.BeatUnit};
  const music::Music m = music::ReadMusic(doc.ScoreText, doc.KeySignature, {}, tempo);
  interchange::PlaySettings settings;
  settings.tempo = tempo;
  settings.time = doc.TimeSignature;
  return interchange::Perform(m, music::PlaybackOrder(m), settings);
}

// The score text to the bytes of its .mid file.
void MidiOfPage(benchmark::State& state, const char* score) {
  const Document doc = LoadScore(score);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string midi = interchange::MidiFileBytes(PerformanceOf(doc));
    bytes = midi.size();
    benchmark::DoNotOptimize(midi.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(MidiOfPage, dense, "dense")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MidiOfPage, quarters, "quarters")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MidiOfPage, brackets, "brackets")->Unit(benchmark::kMicrosecond);

// From Play (the page read as music included) to the first buffer rendered.
// Cold: a new player each time, which loads the soundfont into a new
// synthesizer, as the first "Çal" of a session does. Warm: the same player
// again, as every later "Çal".
void PlayToFirstBuffer(benchmark::State& state, bool cold) {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const Document doc = LoadScore("dense");
  audio::PlayerSetup setup;
  setup.engine.soundfont = TimGM6mb;
  setup.drivers = {"file"};
  setup.fileName = folder.filePath(QStringLiteral("play.wav")).toStdString();
  std::atomic<bool> started{false};
  auto listener = [&started](const audio::PlayerNews& news) {
    if (news.kind == audio::PlayerNews::Kind::Started) started = true;
  };
  auto warm = std::make_unique<audio::LivePlayer>(setup, listener);
  for (auto _ : state) {
    std::unique_ptr<audio::LivePlayer> fresh;
    if (cold) fresh = std::make_unique<audio::LivePlayer>(setup, listener);
    audio::LivePlayer& player = cold ? *fresh : *warm;
    started = false;
    const auto t0 = std::chrono::steady_clock::now();
    player.Play(PerformanceOf(doc));
    while (!started && player.State() != audio::PlayerState::Failed) std::this_thread::yield();
    const auto t1 = std::chrono::steady_clock::now();
    if (player.State() == audio::PlayerState::Failed) {
      state.SkipWithError(player.Error().c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    player.Stop();
    player.WaitUntilDone(std::chrono::seconds(10));
  }
}

BENCHMARK_CAPTURE(PlayToFirstBuffer, cold, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayToFirstBuffer, warm, false)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvo::bench
