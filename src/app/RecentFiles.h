#pragma once
// "Son açılanlar": the last files opened or saved, newest first, kept between
// runs in the user's settings (under XDG_CONFIG_HOME).
#include <QSettings>
#include <QString>
#include <QStringList>

namespace ulvo {

class RecentFiles {
 public:
  static constexpr int Kept = 8;

  // The list as the settings hold it.
  QStringList Paths() const;
  // path to the front (once), the oldest dropped past Kept.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Store(const QStringList& paths);
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ulvo"), QStringLiteral("ulvo")};
};

}  // namespace ulvo
