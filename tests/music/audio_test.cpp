// Audio through FluidSynth with the TimGM6mb soundfont: a WAV rendered
// offline (a bent note against the same note unbent), and the live player
// through FluidSynth's file driver, which needs no sound card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "MusicFixtures.h"
#include "audio/Instruments.h"
#include "audio/LivePlayer.h"
#include "audio/WavRenderer.h"
#include "interchange/Performance.h"

namespace ulvo::audio {
namespace {

using namespace music::testing;

const char* const TimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

interchange::Performance PerformanceOf(std::u16string_view text, int ahenk, int beatsPerMinute, int program) {
  const music::Music m = Read(text, {}, {}, beatsPerMinute);
  interchange::PlaySettings settings;
  settings.ahenk = ahenk;
  settings.tempo = {beatsPerMinute, 4};
  settings.program = program;
  return interchange::Perform(m, music::PlaybackOrder(m), settings);
}

struct Wav {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
};

Wav ParseWav(const std::string& bytes) {
  auto number = [&](std::size_t at, int size) {
    uint32_t v = 0;
    for (int k = size - 1; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(k)]);
    return v;
  };
  Wav wav;
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(number(4, 4), bytes.size() - 8);
  wav.channels = static_cast<int>(number(22, 2));
  wav.sampleRate = static_cast<int>(number(24, 4));
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(number(40, 4), bytes.size() - 44);
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    wav.samples.push_back(static_cast<int16_t>(number(at, 2)));
  return wav;
}

Wav Render(const interchange::Performance& performance) {
  RenderSetup setup;
  setup.engine.soundfont = TimGM6mb;
  std::ostringstream out;
  std::string error;
  EXPECT_TRUE(RenderWav(performance, setup, out, error)) << error;
  return ParseWav(out.str());
}

// The fundamental frequency of the left channel from `start` seconds on,
// from the autocorrelation at ten periods near `expected` Hz.
double Fundamental(const Wav& wav, double start, double expected) {
  const std::size_t first = static_cast<std::size_t>(start * wav.sampleRate);
  const int window = 8192;
  auto correlation = [&](int lag) {
    double sum = 0;
    for (int k = 0; k < window; ++k) {
      const std::size_t a = (first + static_cast<std::size_t>(k)) * 2;
      sum += static_cast<double>(wav.samples[a]) * wav.samples[a + static_cast<std::size_t>(lag) * 2];
    }
    return sum;
  };
  const int periods = 10;
  const double guess = periods * wav.sampleRate / expected;
  int best = static_cast<int>(guess);
  for (int lag = static_cast<int>(guess * 0.97); lag <= static_cast<int>(guess * 1.03); ++lag)
    if (correlation(lag) > correlation(best)) best = lag;
  const double l = correlation(best - 1), c = correlation(best), r = correlation(best + 1);
  const double peak = best + 0.5 * (l - r) / (l - 2 * c + r);
  return periods * wav.sampleRate / peak;
}

TEST(AudioWav, ABentNoteSoundsItsKomasAboveTheSameNoteUnbent) {
  ASSERT_TRUE(std::filesystem::exists(TimGM6mb)) << "timgm6mb-soundfont is not installed";
  const int ney = FindInstrument("ney")->program;
  // A4 natural, then moved one koma up and one down: the same key 69, bent.
  const Wav plain = Render(PerformanceOf(u"1L", 0, 80, ney));
  ASSERT_EQ(plain.sampleRate, 44100);
  ASSERT_EQ(plain.channels, 2);
  // A whole note at 80 quarters a minute is 3 s; one second of tail.
  EXPECT_EQ(plain.samples.size(), 2u * 4 * 44100);
  const double unbent = Fundamental(plain, 1.0, 440);
  for (const int ahenk : {1, -1, 2}) {
    const double bent = Fundamental(Render(PerformanceOf(u"1L", ahenk, 80, ney)), 1.0, 440);
    const double cents = 1200 * std::log2(bent / unbent);
    // FluidSynth tunes a voice in whole cents (the fraction is dropped), so
    // each of the two lies up to a cent under its pitch.
    EXPECT_NEAR(cents, ahenk * 1200.0 / 53, 1.5) << "ahenk " << ahenk;
  }
}

TEST(AudioWav, NoSoundfontIsAMessage) {
  RenderSetup setup;
  setup.engine.soundfont = "/nonexistent/none.sf2";
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(RenderWav(PerformanceOf(u"4L", 0, 80, 0), setup, out, error));
  EXPECT_NE(error.find("Ses bankası bulunamadı"), std::string::npos) << error;
}

// A WAV file is written as it is rendered: progress rises to the whole, and
// a cancel leaves neither the file nor a temporary (an old file stays).
// Audio past six hours is refused before anything is rendered.
TEST(AudioWav, WrittenToItsFileWithProgressOrCancelledLeavingNothing) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("ulvo_wav_test_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  RenderSetup setup;
  setup.engine.soundfont = TimGM6mb;
  const interchange::Performance performance = PerformanceOf(u"1L1S1T", 0, 80, 0);  // 9 s and the tail
  std::vector<double> shares;
  std::string error;
  const fs::path wav = folder / "piece.wav";
  ASSERT_TRUE(RenderWavFile(performance, setup, wav.string(), error, [&](double share) {
    shares.push_back(share);
    return true;
  })) << error;
  EXPECT_EQ(fs::file_size(wav), 44u + 10u * 44100 * 4);
  ASSERT_GE(shares.size(), 3u);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_GT(shares.front(), 0.0);
  EXPECT_EQ(shares.back(), 1.0);

  for (const bool oldFile : {false, true}) {
    const fs::path cancelled = folder / "cancelled.wav";
    if (oldFile) std::ofstream(cancelled) << "old";
    int calls = 0;
    EXPECT_FALSE(RenderWavFile(performance, setup, cancelled.string(), error, [&](double) { return ++calls < 2; }));
    EXPECT_NE(error.find("iptal"), std::string::npos) << error;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(fs::exists(cancelled), oldFile);
    EXPECT_EQ(oldFile ? fs::file_size(cancelled) : 3u, 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), oldFile ? 2 : 1);
  }

  interchange::Performance tooLong = performance;
  tooLong.endTick = 29000 * music::TicksPerQuarter;  // 6 h 2 min at 80 quarters a minute
  std::ostringstream out;
  EXPECT_FALSE(RenderWav(tooLong, setup, out, error));
  EXPECT_NE(error.find("en çok 6 saat"), std::string::npos) << error;
  EXPECT_TRUE(out.str().empty());
  fs::remove_all(folder);
}

// What the listener heard, in order.
struct Heard {
  std::mutex mutex;
  std::vector<PlayerNews> news;
  std::atomic<bool> started{false};
  LivePlayer::Listener Listener() {
    return [this](const PlayerNews& n) {
      std::lock_guard<std::mutex> lock(mutex);
      news.push_back(n);
      if (n.kind == PlayerNews::Kind::Started) started = true;
    };
  }
};

PlayerSetup FileDriver(const std::string& fileName) {
  PlayerSetup setup;
  setup.engine.soundfont = TimGM6mb;
  setup.drivers = {"file"};
  setup.fileName = fileName;
  setup.tailSeconds = 0.1;
  return setup;
}

// Bounds that only catch a hang: a loaded machine (the sanitizer suite runs
// beside other tests) may take seconds to load the soundfont.
const auto Long = std::chrono::seconds(30);
// Well within the 48 seconds the piece of the stop test plays.
const auto Soon = std::chrono::seconds(10);

TEST(AudioPlayer, PlaysToTheEndTellingWhichNoteSounds) {
  const std::string file = (std::filesystem::temp_directory_path() / "ulvo-player-test.wav").string();
  Heard heard;
  LivePlayer player(FileDriver(file), heard.Listener());
  EXPECT_EQ(player.State(), PlayerState::Idle);
  // 1234567890123
  // (8S8L8T3/8?8d: at 240 quarters a minute, half a second.
  player.Play(PerformanceOf(u"(8S8L8T3/8?8d", 0, 240, 0));
  ASSERT_TRUE(player.WaitUntilDone(Long));
  EXPECT_EQ(player.State(), PlayerState::Finished) << player.Error();
  EXPECT_EQ(player.SoundingPosition(), 0);
  std::vector<int> positions;
  std::string kinds;
  for (const PlayerNews& n : heard.news) {
    kinds += "SoFtF"[static_cast<int>(n.kind)];
    if (n.kind == PlayerNews::Kind::Sounding) positions.push_back(n.position);
  }
  EXPECT_EQ(kinds, "SoooooF");
  EXPECT_EQ(positions, (std::vector<int>{2, 4, 6, 10, 12}));
  EXPECT_GT(std::filesystem::file_size(file), 44u);
  std::filesystem::remove(file);
}

TEST(AudioPlayer, StopsAtOnce) {
  const std::string file = (std::filesystem::temp_directory_path() / "ulvo-player-stop.wav").string();
  Heard heard;
  LivePlayer player(FileDriver(file), heard.Listener());
  player.Play(PerformanceOf(u"1L1L1L1L1L1L1L1L", 0, 40, 0));  // 48 seconds
  for (int k = 0; k < 3000 && !heard.started; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(heard.started);
  EXPECT_EQ(player.State(), PlayerState::Playing);
  EXPECT_EQ(player.SoundingPosition(), 1);
  player.Stop();
  ASSERT_TRUE(player.WaitUntilDone(Soon));
  EXPECT_EQ(player.State(), PlayerState::Stopped);
  EXPECT_EQ(player.SoundingPosition(), 0);
  // And plays again after it.
  player.Play(PerformanceOf(u"8S", 0, 240, 0));
  ASSERT_TRUE(player.WaitUntilDone(Long));
  EXPECT_EQ(player.State(), PlayerState::Finished);
  std::filesystem::remove(file);
}

TEST(AudioPlayer, FailuresAreMessagesNeverHangs) {
  struct Case {
    PlayerSetup setup;
    std::string says;
  };
  PlayerSetup noSoundfont = FileDriver("/nonexistent/x.wav");
  noSoundfont.engine.soundfont = "/nonexistent/none.sf2";
  const std::vector<Case> cases = {
      {noSoundfont, "Ses bankası bulunamadı"},
      {FileDriver("/nonexistent/x.wav"), "Ses aygıtı açılamadı"},  // a device that cannot be opened
  };
  for (const Case& c : cases) {
    Heard heard;
    LivePlayer player(c.setup, heard.Listener());
    player.Play(PerformanceOf(u"4L", 0, 80, 0));
    ASSERT_TRUE(player.WaitUntilDone(Long));
    EXPECT_EQ(player.State(), PlayerState::Failed);
    EXPECT_NE(player.Error().find(c.says), std::string::npos) << player.Error();
    ASSERT_FALSE(heard.news.empty());
    EXPECT_EQ(heard.news.back().kind, PlayerNews::Kind::Failed);
  }
}

TEST(AudioInstruments, NamedInAnyCase) {
  EXPECT_EQ(Instruments().size(), 7u);
  for (const Instrument& i : Instruments()) EXPECT_EQ(FindInstrument(i.name), &i);
  // The two without a General MIDI program of their own: fiddle and sitar.
  EXPECT_EQ(FindInstrument("KEMENCE")->program, 110);
  EXPECT_EQ(FindInstrument("Tanbur")->program, 104);
  EXPECT_EQ(FindInstrument("PIYANO"), FindInstrument("piyano"));
  EXPECT_EQ(FindInstrument("saz"), nullptr);
}

}  // namespace
}  // namespace ulvo::audio
