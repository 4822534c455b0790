#include "document/DocumentCommands.h"

namespace ulvo {

bool AskToSave(Layout&) { return true; }
bool NewDocument(Layout&) { return false; }
bool OpenDocument(Layout&) { return false; }
bool OpenDocumentAt(Layout&, const std::string&, const std::string&) { return false; }
void SaveDocument(Layout&) {}
void SaveUnderName(Layout&) {}

}  // namespace ulvo
