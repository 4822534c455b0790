/*
 * Takes the document from one state to the next: emptied, replaced by a file, or written back. New
 * and the open dialog first pass AskToSave and stop when it returns false. Opening reads the file
 * before it touches the document, then TakeDocument installs the score and redraws. Saving ends in
 * WriteDocument, which clears Modified once the write succeeds. Modified and DocumentPath, kept in
 * the shared document, decide whether the user is asked and whether a save needs a name.
 */
#include "commands/DocumentCommands.h"

#include "commands/PageLimit.h"
#include "commands/SignatureForm.h"
#include "document/FileFormat.h"
#include "render/Caret.h"
#include "render/GlyphSlots.h"
#include "render/Staff.h"
#include "walk/DrawScore.h"

namespace ulvo {
namespace {

constexpr std::string_view UnnamedCaption = "Ulvo 7 - isimsiz -";
constexpr std::string_view CaptionPrefix = "Ulvo 7 - ";
constexpr std::string_view SaveQuestion = "Degisiklikleri saklamak istiyor musunuz?";

void ShowTitle(Layout& L, const std::string& title) { L.platform.SetCaption(std::string(CaptionPrefix) + title); }

// The file's name without its folder.
std::string TitleOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool AskToSave(Layout& L) {
  if (!L.doc.Modified) return true;
  switch (L.platform.Ask(SaveQuestion)) {
    case Answer::Cancel:
      return false;
    case Answer::No:
      return true;
    case Answer::Yes:
      break;
  }
  // For a document without a path this opens the save dialog, which the user can still cancel.
  SaveDocument(L);
  // A save dialog cancelled or a write that failed keeps the changes: the
  // command that asked must not throw them away.
  return !L.doc.Modified;
}

bool NewDocument(Layout& L, bool byMeasure) {
  Document& doc = L.doc;
  // Set ahead of the question, so it stays set even when the user cancels.
  doc.StartupDone = true;
  if (!AskToSave(L)) return false;
  ClearCanvas(L);
  doc.Modified = false;
  L.platform.ScrollToTop();
  // With no path, the next SaveDocument asks for a name.
  doc.DocumentPath.clear();
  L.platform.SetCaption(UnnamedCaption);
  doc.ScoreText.clear();
  doc.Extension = {};
  // Must follow the reset above, which would put the layout choice back to its default.
  doc.Extension.MeasureLayout = byMeasure;
  L.pen = Pen{};
  doc.CurrentDuration = u'4';
  doc.BracketTextEntry = false;
  // The dialog proposes the signatures in force.
  EnterSignatures(doc, L.platform);
  doc.UpdateLineSlots();
  // Only the empty first system: staff, clef with key, time, caret.
  DrawStaff(L);
  DrawClef(L);
  DrawTimeSignature(L);
  // The caret takes the place the pen has reached, so this copy has to come after the clef and
  // time are drawn.
  L.caret = {L.pen.PenX, L.pen.PenY, L.pen.Page};
  DrawCaret(L);
  doc.CursorPos = 0;
  return true;
}

bool OpenDocument(Layout& L) { return OpenChosenFile(L, &OpenDocumentAt); }

bool OpenChosenFile(Layout& L, bool (*open)(Layout&, const std::string&, const std::string&)) {
  if (!AskToSave(L)) return false;
  const FileChoice choice = L.platform.ChooseFileToOpen();
  if (choice.outcome == DialogOutcome::Cancelled) return false;
  if (choice.outcome == DialogOutcome::Failed) {
    L.platform.Message(choice.error);
    return false;
  }
  return open(L, choice.path, choice.title);
}

bool OpenDocumentAt(Layout& L, const std::string& path, const std::string& title) {
  ReadOutcome read = ReadDocumentFile(path);
  if (!read.ok) {
    L.platform.Message(read.error);
    return false;
  }
  if (read.file.ShortForm) {
    // The file holds no signatures: the user enters them.
    EnterSignatures(L.doc, L.platform);
    // TakeDocument overwrites the document's signatures with the file's, so the ones just entered
    // are copied over or they would be lost.
    read.file.KeySignature = L.doc.KeySignature;
    read.file.TimeSignature = L.doc.TimeSignature;
  }
  TakeDocument(L, std::move(read.file), path, title.empty() ? TitleOf(path) : title);
  // Comes last, so a freshly opened file counts as unchanged whatever the steps before did to the
  // flag.
  L.doc.Modified = false;
  return true;
}

void TakeDocument(Layout& L, ScoreFile file, const std::string& path, const std::string& title) {
  Document& doc = L.doc;
  doc.KeySignature = file.KeySignature;
  doc.TimeSignature = file.TimeSignature;
  doc.ScoreText = std::move(file.ScoreText);
  doc.Extension = std::move(file.Extension);
  doc.DocumentPath = path;
  doc.UpdateLineSlots();
  // Needs the new text and extension in place, and runs before DrawScore so that the drawing sees
  // the settled page limit.
  LiftPageLimitForLyrics(doc, L.platform, L.options);
  L.platform.ScrollToTop();
  if (path.empty()) L.platform.SetCaption(UnnamedCaption);
  else ShowTitle(L, title);
  ClearCanvas(L);
  doc.CursorPos = 0;
  doc.BracketTextEntry = false;
  DrawScore(L);
}

bool WriteDocument(Document& doc, Platform& platform) {
  std::string error;
  // A failed write leaves Modified set, which AskToSave takes as not saved.
  if (!WriteDocumentFile(doc, doc.DocumentPath, error)) {
    platform.Message(error);
    return false;
  }
  doc.Modified = false;
  return true;
}

// A named document without changes is not written again; an unnamed one gets the dialog even when
// unchanged.
void SaveDocument(Layout& L) {
  if (L.doc.DocumentPath.empty()) {
    SaveUnderName(L);
  } else if (L.doc.Modified) {
    WriteDocument(L.doc, L.platform);
  }
}

void SaveUnderName(Layout& L) {
  const FileChoice choice = L.platform.ChooseFileToSave(L.doc.DocumentPath);
  if (choice.outcome == DialogOutcome::Cancelled) return;
  if (choice.outcome == DialogOutcome::Failed) {
    L.platform.Message(choice.error);
    return;
  }
  L.doc.DocumentPath = choice.path;
  if (!WriteDocument(L.doc, L.platform)) return;
  ShowTitle(L, choice.title.empty() ? TitleOf(choice.path) : choice.title);
}

}  // namespace ulvo
