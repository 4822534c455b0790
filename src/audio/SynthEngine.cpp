#include "audio/SynthEngine.h"

#include "audio/Soundfonts.h"

namespace ulvo::audio {

std::unique_ptr<SynthEngine> SynthEngine::Create(const FluidLibrary& lib, const EngineSetup& setup,
                                                 std::string& error) {
  const std::string path = setup.soundfont.empty() ? FindSoundfont() : FindSoundfont({setup.soundfont});
  if (path.empty()) {
    error = setup.soundfont.empty()
                ? "Çalmak için bir General MIDI ses bankası (.sf2) gerekiyor, bulunamadı; Debian'da "
                  "timgm6mb-soundfont paketini kurun."
                : "Ses bankası bulunamadı: " + setup.soundfont + ".";
    return nullptr;
  }
  std::unique_ptr<SynthEngine> engine(new SynthEngine(lib));
  engine->soundfont_ = path;
  engine->settings_ = lib.new_fluid_settings();
  if (engine->settings_ != nullptr) {
    lib.fluid_settings_setnum(engine->settings_, "synth.sample-rate", setup.sampleRate);
    lib.fluid_settings_setnum(engine->settings_, "synth.gain", setup.gain);

    engine->synth_ = lib.new_fluid_synth(engine->settings_);
  }
  if (engine->synth_ == nullptr) {
    error = "FluidSynth başlatılamadı.";
    return nullptr;
  }
  if (lib.fluid_synth_sfload(engine->synth_, path.c_str(), 1) == FLUID_FAILED) {
    error = "Ses bankası yüklenemedi: " + path + ".";
    return nullptr;
  }
  return engine;
}

SynthEngine::~SynthEngine() {
  if (synth_ != nullptr) lib_.delete_fluid_synth(synth_);
  if (settings_ != nullptr) lib_.delete_fluid_settings(settings_);
}

void SynthEngine::Send(const interchange::MidiMessage& m) const {
  const int channel = m.status & 0x0F;
  switch (m.status & 0xF0) {
    case 0x80: lib_.fluid_synth_noteoff(synth_, channel, m.data1); break;
    case 0x90: lib_.fluid_synth_noteon(synth_, channel, m.data1, m.data2); break;
    case 0xB0: lib_.fluid_synth_cc(synth_, channel, m.data1, m.data2); break;
    case 0xC0: lib_.fluid_synth_program_change(synth_, channel, m.data1); break;
    case 0xE0: lib_.fluid_synth_pitch_bend(synth_, channel, m.data1 | (m.data2 << 7)); break;
    default: break;
  }
}

void SynthEngine::Reset() const {
  lib_.fluid_synth_all_sounds_off(synth_, -1);
  lib_.fluid_synth_system_reset(synth_);
}

}  // namespace ulvo::audio
