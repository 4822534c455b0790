#pragma once
// What the desktop program sets up in its process before its first window.

namespace ulvo {

// Past a file size limit (ulimit -f) a write then fails and the save says so,
// instead of the signal ending the program with the edits in it.
void IgnoreFileSizeSignal();

}  // namespace ulvo
