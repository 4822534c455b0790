#pragma once
// Plays a performance through the machine's audio device while the program
// goes on: FluidSynth renders on the audio driver's thread, driven by a
// sequencer that sends every message at its time and tells which note (or
// rest) sounds. Loading FluidSynth and the soundfont happens on the player's
// own thread at the first Play, never before; after that they stay loaded
// for the player's life. Nothing here blocks the caller for long: Play and
// Stop return at once, and failures (no FluidSynth, no soundfont, no audio
// device) end in the Failed state with a Turkish message.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/SynthEngine.h"
#include "interchange/Performance.h"

namespace ulvo::audio {

enum class PlayerState : uint8_t {
  Idle,      // nothing played yet
  Loading,   // FluidSynth, the soundfont or the audio device is being opened
  Playing,   // the audio device runs
  Finished,  // played to the end
  Stopped,   // stopped by Stop
  Failed,    // see Error()
};

struct PlayerSetup {
  EngineSetup engine;
  // FluidSynth's audio drivers, tried in order. "file" writes to fileName
  // in real time instead of a device (for machines without sound).
  std::vector<std::string> drivers = {"alsa", "pulseaudio"};
  std::string fileName;
  double tailSeconds = 0.5;  // after the last note ends, before Finished
};

// What the player tells its listener, on the audio thread (Started,
// Sounding, Finished) or on the player's thread (Stopped, Failed).
struct PlayerNews {
  enum class Kind : uint8_t {
    Started,   // the first buffer of the performance is being rendered
    Sounding,  // another note or rest sounds: see mark
    Finished,
    Stopped,
    Failed,
  };
  Kind kind = Kind::Started;
  int mark = -1;      // Sounding: index into the performance's marks
  int position = 0;   // Sounding: the text position of its first character
};

class LivePlayer {
 public:
  using Listener = std::function<void(const PlayerNews&)>;

  explicit LivePlayer(PlayerSetup setup = {}, Listener listener = {});
  // Stops and waits for the player's thread.
  ~LivePlayer();
  LivePlayer(const LivePlayer&) = delete;
  LivePlayer& operator=(const LivePlayer&) = delete;

  // Starts playing from the performance's first message (a performance built
  // from PlaybackOrder(music, from) starts at event `from`). Stops what is
  // playing first.
  void Play(interchange::Performance performance);
  // Silence at once; returns without waiting for the player's thread.
  void Stop();

  PlayerState State() const { return state_.load(); }
  // The mark of the note or rest that sounds, -1 when none.
  int SoundingMark() const { return mark_.load(); }
  // Its first text position (1-based), 0 when none.
  int SoundingPosition() const { return position_.load(); }
  // The message of the Failed state: a Turkish sentence, then on a line of
  // its own FluidSynth's words where it gave any.
  std::string Error() const;
  // Waits until the state is neither Loading nor Playing (and the listener
  // has heard so), at most `timeout`; true when it is not.
  bool WaitUntilDone(std::chrono::milliseconds timeout) const;

 private:
  // Messages at one tick and the mark that begins there.
  struct Step {
    int tick = 0;
    std::size_t begin = 0, end = 0;  // into performance_.messages
    int mark = -1;
    bool first = false;  // the performance's first step: its buffer is the first rendered
    bool last = false;   // the end, after the tail
  };

  void Run();
  void BuildSteps();
  fluid_audio_driver_t* OpenDriver(std::string& error) const;
  void Finish(PlayerState state, const std::string& error = {});
  void Tell(const PlayerNews& news) const;
  static void OnTimer(unsigned int time, fluid_event_t* event, fluid_sequencer_t* seq, void* data);

  const PlayerSetup setup_;
  const Listener listener_;
  std::unique_ptr<FluidLibrary> lib_;    // loaded by the first Play
  std::unique_ptr<SynthEngine> engine_;  // likewise
  interchange::Performance performance_;
  std::vector<Step> steps_;
  std::thread thread_;

  mutable std::mutex mutex_;
  mutable std::condition_variable wake_;  // the player's thread: stop, or the end reached
  mutable std::condition_variable done_;  // the caller: the state left Loading and Playing
  bool stopRequested_ = false;
  bool endReached_ = false;
  bool settled_ = true;  // not Loading nor Playing, and the listener told so
  std::string error_;

  std::atomic<PlayerState> state_{PlayerState::Idle};
  std::atomic<int> mark_{-1};
  std::atomic<int> position_{0};
};

}  // namespace ulvo::audio
