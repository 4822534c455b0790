#pragma once
// The names of the files a save makes beside the one it saves: a temporary
// file for the new content and a copy of the old content. Both are hidden,
// unpredictable and fit the folder's limit on names, however long the saved
// file's name is. Temporaries left by a save that was killed are removed at
// the next save of the same file.
#include <string>

namespace ulvo {

// Letters and digits from the system's random source, for names no one can
// guess.
std::string RandomLetters();
// "dir/name" -> "dir", "name"; "name" -> ".", "name".
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// A fresh name for the new content of the file called name in folder.
std::string TemporaryName(const std::string& folder, const std::string& name);
// A fresh name for a copy of the old content; withinFolder: hidden, to stand
// beside the file, otherwise for the cache folder.
std::string OldContentName(const std::string& folder, const std::string& name, bool withinFolder);
// Whether entry, a name in folder, is a temporary of a save of name (also in
// the older form "name.~PID-N").
bool IsTemporaryOf(const std::string& folder, const std::string& entry, const std::string& name);
// Removes the temporaries of name in folder that no running save holds.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name);

}  // namespace ulvo
