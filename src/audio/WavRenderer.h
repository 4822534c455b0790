#pragma once
// A performance rendered offline through FluidSynth into a WAV file: 16-bit
// stereo PCM, as fast as the machine computes it; no audio device is used.
// The samples are written as they are made, a block at a time: a long piece
// never lies in memory whole.
#include <functional>
#include <ostream>
#include <string>

#include "audio/SynthEngine.h"
#include "interchange/Performance.h"

namespace ulvo::audio {

struct RenderSetup {
  EngineSetup engine;         // soundfont, sample rate, gain
  double tailSeconds = 1.0;   // after the last note ends, for its release and the reverb
};

// The longest audio written: six hours, which keeps the file's sizes within
// WAV's 32 bits at any usual sample rate.
inline constexpr double MaxWavSeconds = 6 * 3600;

// The frame (sample of every channel) at which `tick` falls.
long long FrameAt(const interchange::Performance& performance, int tick, double sampleRate);

// Writes the whole WAV file to `out`; false with a Turkish message in
// `error` when FluidSynth or the soundfont cannot be loaded, the audio would
// last longer than MaxWavSeconds (refused before anything is written), or
// writing fails. progress, when given, is called now and then with the share
// done (0..1); when it returns false the rendering stops and fails as
// cancelled. (Write to a temporary file and rename it to keep an old file
// whole: RenderWavFile does.)
[[nodiscard]] bool RenderWav(const interchange::Performance& performance, const RenderSetup& setup, std::ostream& out,
               std::string& error, const std::function<bool(double)>& progress = {});

// RenderWav into the file at path through the program's output file: written
// whole or not at all, nothing left behind on failure or cancel.
[[nodiscard]] bool RenderWavFile(const interchange::Performance& performance, const RenderSetup& setup, const std::string& path,
                   std::string& error, const std::function<bool(double)>& progress = {});

}  // namespace ulvo::audio
