#pragma once
// A FluidSynth synthesizer with one General MIDI soundfont loaded, played by
// the MIDI messages of a performance.
#include <memory>
#include <string>

#include "audio/FluidLibrary.h"
#include "interchange/Performance.h"

namespace ulvo::audio {

struct EngineSetup {
  std::string soundfont;  // a .sf2 file; empty: the first of DefaultSoundfonts() found
  double sampleRate = 44100;
  double gain = 0.5;  // FluidSynth's master gain
};

class SynthEngine {
 public:
  // Loads the soundfont into a new synthesizer; nullptr with a Turkish
  // message in `error` when there is no soundfont or it does not load.
  static std::unique_ptr<SynthEngine> Create(const FluidLibrary& lib, const EngineSetup& setup, std::string& error);
  ~SynthEngine();
  SynthEngine(const SynthEngine&) = delete;
  SynthEngine& operator=(const SynthEngine&) = delete;

  const FluidLibrary& lib() const { return lib_; }
  fluid_settings_t* settings() const { return settings_; }
  fluid_synth_t* synth() const { return synth_; }
  const std::string& soundfont() const { return soundfont_; }

  // Sends one channel message to the synthesizer.
  void Send(const interchange::MidiMessage& m) const;
  // Every voice off at once and every channel back to its start.
  void Reset() const;

 private:
  explicit SynthEngine(const FluidLibrary& lib) : lib_(lib) {}
  const FluidLibrary& lib_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::string soundfont_;
};

}  // namespace ulvo::audio
