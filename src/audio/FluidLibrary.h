#pragma once
// FluidSynth, opened with dlopen when first needed: a program that links the
// audio library starts without loading it (nor its many dependencies), and a
// machine without it gets a message instead of a program that will not start.
// Only FluidSynth's headers are needed to build.
#include <fluidsynth.h>

#include <memory>
#include <string>

namespace ulvo::audio {

// The FluidSynth functions the audio library calls.
#define ULVO_FLUID_FUNCTIONS(X)                                                                                \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setstr) X(fluid_settings_setnum)            \
  X(fluid_settings_setint) X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload)                     \
  X(fluid_synth_noteon) X(fluid_synth_noteoff) X(fluid_synth_cc) X(fluid_synth_pitch_bend)                    \
  X(fluid_synth_program_change) X(fluid_synth_all_sounds_off) X(fluid_synth_system_reset)                     \
  X(fluid_synth_write_s16) X(new_fluid_audio_driver) X(delete_fluid_audio_driver) X(new_fluid_sequencer2)     \
  X(delete_fluid_sequencer) X(fluid_sequencer_register_fluidsynth) X(fluid_sequencer_register_client)         \
  X(fluid_sequencer_get_tick) X(fluid_sequencer_send_at) X(new_fluid_event) X(delete_fluid_event)             \
  X(fluid_event_set_source) X(fluid_event_set_dest) X(fluid_event_timer) X(fluid_event_get_data)              \
  X(fluid_event_get_type) X(fluid_set_log_function)

class FluidLibrary {
 public:
  // Opens the shared library and finds every function; nullptr with a
  // Turkish message in `error` when it cannot. The library stays loaded
  // until the program ends (it starts threads that must not lose their code).
  static std::unique_ptr<FluidLibrary> Open(std::string& error);

#define ULVO_FLUID_POINTER(name) decltype(&::name) name = nullptr;
  ULVO_FLUID_FUNCTIONS(ULVO_FLUID_POINTER)
#undef ULVO_FLUID_POINTER

  // FluidSynth's last error message on the calling thread (its log goes
  // there instead of to stderr), and clearing it.
  static std::string TakeLastError();
};

}  // namespace ulvo::audio
