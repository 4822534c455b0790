#pragma once
// Recovery copies: while a score has changes that are not saved, the editor
// keeps a copy of it in the user's data folder, so that a crash, a kill or a
// power cut loses nothing typed. Each running editor holds a lock beside its
// copy; a copy whose lock nobody holds belongs to a run that ended without
// removing it, and the next start offers to restore it or throw it away.
#include <ctime>
#include <string>
#include <vector>

#include "document/FileFormat.h"
#include "score/Document.h"

namespace ulvo {

// $XDG_DATA_HOME/ulvo/kurtarma, or ~/.local/share/ulvo/kurtarma.
std::string RecoveryFolder(const char* xdgDataHome, const char* home);

// A copy left by an earlier run.
struct LeftCopy {
  std::string copyPath;      // the copy's own file
  std::string documentPath;  // the file the score belongs to; empty when it had no name
  std::time_t time = 0;      // when the copy was written
  ScoreFile score;           // its signatures and text
};

// The copies in folder that no running editor holds, newest first. Files that
// cannot be read as copies are passed over.
std::vector<LeftCopy> FindLeftCopies(const std::string& folder);
// Removes a left copy (after it was restored, or to throw it away).
void DiscardLeftCopy(const LeftCopy& copy);

// This run's own copy.
class RecoveryCopy {
 public:
  // Takes a lock in folder (made if missing); without one no copy is kept.
  explicit RecoveryCopy(std::string folder);
  // Removes the copy and the lock: the run ends normally.
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes the document (its path, signatures and text) atomically, unless
  // the copy already holds just that. False with a description on failure.
  [[nodiscard]] bool Keep(const Document& doc, std::string& error);
  // Removes the copy (the score was saved, or its changes given up).
  void Remove();
  bool Kept() const { return !kept_.empty(); }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string stem_;  // folder/NAME without ".ulv" or ".lock"; empty without a lock
  int lockFd_ = -1;
  std::string kept_;  // the bytes last written; empty when there is no copy
};

}  // namespace ulvo
