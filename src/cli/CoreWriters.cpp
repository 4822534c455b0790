#include "cli/CoreWriters.h"

#include "document/FileFormat.h"
#include "document/OutputFile.h"
#include "document/PrintScore.h"
#include "walk/DrawScore.h"
#include "render/RecordingTarget.h"
#include "render/SvgTarget.h"

namespace ulvo::cli {

void DrawPrinted(const ScoreJob& job, DrawTarget& page) {
  RecordingTarget unusedScreen;
  Layout L(job.doc, unusedScreen, job.platform);
  L.options.BeamSlopeFixed = job.fixedSlope;
  DrawOnPrinter(L, page);
  DrawScore(L);
}

bool WriteSvgPage(const ScoreJob& job, std::string& error) {
  SvgTarget page;
  DrawPrinted(job, page);
  return WriteOutputFile(job.out, page.Document(), error);
}

bool WriteUlvFile(const ScoreJob& job, std::string& error) { return WriteDocumentFile(job.doc, job.out, error); }

bool ReadUlvFile(const std::string& path, const CommonOptions& options, Document& doc, std::string& error) {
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
