#pragma once
// A long piece of work (an export of a WAV or of many pages) on a thread of
// its own while the window stays alive: a progress dialog shows the share
// done and its "Vazgeç" button stops the work. The dialog comes up only when
// the work lasts longer than a moment.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace ulvo {

// The work: reports its share done (0 to 1) through progress, which answers
// false once the user has given up; false with a description on failure.
using ProgressWork = std::function<bool(const std::function<bool(double)>& progress, std::string& error)>;

enum class WorkOutcome { Done, Failed, Cancelled };

// Runs work off the window's thread, the window's events going on meanwhile
// (the dialog is modal: the score is not edited under the work's feet).
WorkOutcome RunWithProgress(QWidget* owner, const QString& label, const ProgressWork& work, std::string& error);

}  // namespace ulvo
