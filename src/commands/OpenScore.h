#pragma once
// The editor's Aç for every format a score is read in: a .ulv file opens as
// before; an imported one opens untitled and modified (Sakla asks for a name,
// so the source is never written over), and what it could not hold is said
// in one message.
#include <string>

#include "render/Layout.h"

namespace ulvo::interchange {

// Opens the file at path (after the open dialog; the caller has asked to
// save). False when it could not be read (the message shown).
bool OpenScoreAt(Layout& L, const std::string& path, const std::string& title);
// The Aç command: asks to save, shows the open dialog (Ulvo, MusicXML and
// event files), opens the file chosen. False when nothing was opened.
bool OpenScore(Layout& L);

}  // namespace ulvo::interchange
