#pragma once
// A performance rendered offline through FluidSynth into a WAV file: 16-bit
// stereo PCM, as fast as the machine computes it; no audio device is used.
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

// The frame (sample of every channel) at which `tick` falls.
long long FrameAt(const interchange::Performance& performance, int tick, double sampleRate);

// Writes the whole WAV file to `out`; false with a Turkish message in
// `error` when FluidSynth or the soundfont cannot be loaded or writing fails.
// (Write to a temporary file and rename it to keep an old file whole.)
// progress, when given, hears the share done (0 to 1) between rendered
// blocks; answering false stops the rendering, which then fails.
bool RenderWav(const interchange::Performance& performance, const RenderSetup& setup, std::ostream& out,
               std::string& error, const std::function<bool(double)>& progress = {});

}  // namespace ulvo::audio
