#include "app/RecentFiles.h"

namespace ulvo {

namespace {
const QString Key = QStringLiteral("sonAcilanlar");
}

QStringList RecentFiles::Paths() const { return settings_.value(Key).toStringList(); }

void RecentFiles::Add(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(path);
  paths.prepend(path);
  while (paths.size() > Kept) paths.removeLast();
  Store(paths);
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(path);
  Store(paths);
}

void RecentFiles::Store(const QStringList& paths) {
  settings_.setValue(Key, paths);
  settings_.sync();
}

}  // namespace ulvo
