#pragma once
// New, open, save and save as, and the question about unsaved changes.
#include <string>

#include "document/FileFormat.h"
#include "render/Layout.h"

namespace ulvo {

// False when the user cancelled (or answered Yes and the document was not saved).
bool AskToSave(Layout& L);
// Each returns true when the document was replaced (the caller forgets the
// undo history then).
bool NewDocument(Layout& L, bool byMeasure = false);
bool OpenDocument(Layout& L);
// The Aç command with the opener of the caller's choice: asks to save, shows
// the open dialog, then opens the file chosen with `open`.
bool OpenChosenFile(Layout& L, bool (*open)(Layout&, const std::string&, const std::string&));
// Opens the file at path as the Open command does after its dialog.
bool OpenDocumentAt(Layout& L, const std::string& path, const std::string& title);
// Shows a score read from a file (with its signatures) as the document at
// path, titled title ("" for an unnamed score); the caller sets Modified.
void TakeDocument(Layout& L, ScoreFile file, const std::string& path, const std::string& title);
// Writes to DocumentPath; on failure shows the description and returns false;
// on success clears Modified.
bool WriteDocument(Document& doc, Platform& platform);
void SaveDocument(Layout& L);
void SaveUnderName(Layout& L);

}  // namespace ulvo
