#pragma once
// A document as it sounds: its text read as music with the piece's own
// tuning (the Koma table), transposition (Ahenk) and tempo, repeats unrolled,
// as MIDI messages. Playback in the editor, the MIDI file and the WAV file
// all start from here.
#include "interchange/DocumentMusic.h"
#include "interchange/Performance.h"
#include "score/Document.h"

namespace ulvo::interchange {

// The performance of the music from event index `from` on (0: the start),
// on General MIDI program `program`; `usul` adds the usul's percussion. Each
// mark says which lyric line its note sings.
Performance PerformDocument(const Document& doc, const music::Music& music, int from = 0, int program = 0,
                            bool usul = false);

}  // namespace ulvo::interchange
