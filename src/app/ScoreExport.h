#pragma once
// Dosya → "Dışa aktar…": the current score written to a file of the kind its
// extension names: the printed pages as PDF (one file), SVG or PNG (a file a
// page, NAME-N.EXT when there are several), the performance as a Standard
// MIDI File or a WAV rendered through FluidSynth. Files are written whole or
// not at all.
#include <functional>
#include <string>
#include <string_view>

#include "render/Layout.h"
#include "score/Document.h"

namespace ulvo {

// The kinds of file, as the save dialog offers them: "PDF (*.pdf)" ...
inline constexpr std::string_view ExportFilters =
    "PDF belgesi (*.pdf);;SVG resmi (*.svg);;PNG resmi (*.png);;MIDI dosyası (*.mid *.midi);;WAV sesi (*.wav);;"
    "MusicXML (*.musicxml);;Sıkıştırılmış MusicXML (*.mxl)";

// Writes doc to path by its extension (any case), the pages laid out with
// options and the music played on General MIDI program `program`. False
// with a Turkish description on failure or for an extension of no kind.
// exactAlters: MusicXML alters exact everywhere (else as MuseScore 3 reads them).
// progress, when given, hears the share done (0 to 1) of a WAV or of pages;
// answering false stops the export, which then leaves no file of its own.
[[nodiscard]] bool ExportScore(const Document& doc, const LayoutOptions& options, int program, const std::string& path,
                 std::string& error, bool exactAlters = false, const std::function<bool(double)>& progress = {});

}  // namespace ulvo
