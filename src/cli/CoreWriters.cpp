#include "cli/CoreWriters.h"

#include "audio/WavRenderer.h"
#include "commands/PrintScore.h"
#include "commands/ScoreFiles.h"
#include "document/FileFormat.h"
#include "document/OutputFile.h"
#include "interchange/MidiFileWriter.h"
#include "interchange/ScorePerformance.h"
#include "render/RecordingTarget.h"
#include "render/SvgTarget.h"
#include "walk/DrawScore.h"

namespace ulvo::cli {

void DrawPrinted(const ScoreJob& job, DrawTarget& page) {
  RecordingTarget unusedScreen;
  Layout L(job.doc, unusedScreen, job.platform);
  L.options.BeamSlopeFixed = job.fixedSlope;
  DrawOnPrinter(L, page);
  if (job.printed != nullptr) {
    Paint(LayOutAlong(job.doc, L.options, *job.printed), job.platform, page);
    return;
  }
  DrawScore(L);
}

RecordingTarget RecordPrinted(const ScoreJob& job) {
  RecordingTarget paper;
  DrawPrinted(job, paper);
  return paper;
}

bool WriteSvgPage(const ScoreJob& job, std::string& error) {
  if (job.pages == 1) {
    SvgTarget page;
    DrawPrinted(job, page);
    return WriteOutputFile(job.out, page.Document(), error);
  }
  const RecordingTarget paper = RecordPrinted(job);
  for (int n : PagesToWrite(job)) {
    SvgTarget page;
    page.FontTransparent = true;
    page.FillStyle = FillTransparent;
    Replay(paper.calls, n, page);
    if (!WriteOutputFile(PageFileName(job, n), page.Document(), error)) return false;
  }
  return true;
}

bool WriteMidiFile(const ScoreJob& job, std::string& error) {
  const music::Music music = interchange::MusicOf(job.doc);
  const interchange::Performance performance = interchange::PerformDocument(job.doc, music, 0, 0, job.usul);
  return WriteOutputFile(job.out, interchange::MidiFileBytes(performance), error);
}

bool WriteWavFile(const ScoreJob& job, std::string& error) {
  const music::Music music = interchange::MusicOf(job.doc);
  const interchange::Performance performance = interchange::PerformDocument(job.doc, music, 0, 0, job.usul);
  return audio::RenderWavFile(performance, {}, job.out, error);
}

bool WriteUlvFile(const ScoreJob& job, std::string& error) { return WriteDocumentFile(job.doc, job.out, error); }

bool WriteInterchangeFile(const ScoreJob& job, std::string& error) {
  interchange::ExportOptions options;
  options.musicXml.exactAlters = job.exactAlters;
  std::vector<std::string> report;
  const bool written = interchange::WriteScoreFile(job.doc, job.out, options, error, &report);
  for (const std::string& line : report) job.platform.Message(line);
  return written;
}

bool ReadImportedFile(const std::string& path, const CommonOptions&, Document& doc, ReadLayout& laid,
                      Platform& platform, std::string& error) {
  const interchange::ScoreReading read = interchange::ReadScoreFile(path);
  if (!read.ok) {
    error = read.error;
    return false;
  }
  for (const std::string& line : read.report) platform.Message(path + ": " + line);
  for (const std::string& line : read.bars) platform.Message(path + ": " + line);
  doc = interchange::DocumentOf(read.file);
  laid = {read.pagesWhenGrowing, read.printed};
  return true;
}

bool ReadUlvFile(const std::string& path, const CommonOptions& options, Document& doc, ReadLayout&, Platform&,
                 std::string& error) {
  CommonOptions one = options;
  one.file = path;
  one.text.reset();
  try {
    SetUpDocument(one, doc);
    return true;
  } catch (const UsageError& e) {
    error = e.what();
    return false;
  }
}

}  // namespace ulvo::cli
