#pragma once
// The outputs and inputs ulvo-cli handles itself, without Qt.
#include "cli/RenderFormats.h"
#include "platform/DrawTarget.h"
#include "render/RecordingTarget.h"

namespace ulvo::cli {

// Draws the job's score onto page as a print run does: the printer widths,
// transparent text, none of the screen's marks.
void DrawPrinted(const ScoreJob& job, DrawTarget& page);

// The print run recorded once, every page of it.
RecordingTarget RecordPrinted(const ScoreJob& job);
// The printed page or pages as SVG, drawn by the core's SVG target.
[[nodiscard]] bool WriteSvgPage(const ScoreJob& job, std::string& error);
// The score as it sounds, koma-exact: a Standard MIDI File, or audio
// rendered offline through FluidSynth.
[[nodiscard]] bool WriteMidiFile(const ScoreJob& job, std::string& error);
[[nodiscard]] bool WriteWavFile(const ScoreJob& job, std::string& error);
// The score as a .ulv file (the full form), as the editor saves it.
[[nodiscard]] bool WriteUlvFile(const ScoreJob& job, std::string& error);
// MusicXML (.musicxml, .mxl) with the makam accidentals.
[[nodiscard]] bool WriteInterchangeFile(const ScoreJob& job, std::string& error);
// A MusicXML or .mu2 file brought in; what it could not hold goes to
// platform, a line each, named by the file.
[[nodiscard]] bool ReadImportedFile(const std::string& path, const CommonOptions& options, Document& doc,
                                    ReadLayout& laid, Platform& platform, std::string& error);
// A .ulv file, as the editor opens it.
[[nodiscard]] bool ReadUlvFile(const std::string& path, const CommonOptions& options, Document& doc, ReadLayout& laid,
                               Platform& platform, std::string& error);

}  // namespace ulvo::cli
