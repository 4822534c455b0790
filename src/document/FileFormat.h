#pragma once
// The .ulv file: the key signature, the time signature and the score text,
// one value per line, CR LF, text in Windows-1254, then the extension block
// when the score has one. A file of one line holds only the score text (the
// short form).
#include <string>
#include <string_view>

#include "score/Document.h"

namespace ulvo {

struct ScoreFile {
  ulvo::KeySignature KeySignature;
  ulvo::TimeSignature TimeSignature;
  std::u16string ScoreText;
  ExtensionBlock Extension;  // the lines after the score text
  bool ShortForm = false;  // only the score text: the signatures must be asked for
};

struct ReadOutcome {
  bool ok = false;
  ScoreFile file;
  std::string error;  // a clear description when not ok
};

ReadOutcome ParseDocument(std::string_view bytes);
ReadOutcome ReadDocumentFile(const std::string& path);
// The full form of the document's signatures and text.
std::string EncodeDocument(const Document& doc);
// Writes the document to path safely (a complete new file replaces the old
// one, or the old one stays untouched); false with a description on failure.
[[nodiscard]] bool WriteDocumentFile(const Document& doc, const std::string& path, std::string& error);

}  // namespace ulvo
