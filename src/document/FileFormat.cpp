#include "document/FileFormat.h"

namespace ulvo {

ReadOutcome ParseDocument(std::string_view) { return {false, {}, "not yet"}; }
ReadOutcome ReadDocumentFile(const std::string&) { return {false, {}, "not yet"}; }
std::string EncodeDocument(const Document&) { return {}; }
bool WriteDocumentFile(const Document&, const std::string&, std::string& error) {
  error = "not yet";
  return false;
}
bool WriteDocument(Document&, Platform&) { return false; }

}  // namespace ulvo
