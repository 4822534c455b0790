#include "app/Translations.h"

#include <QLibraryInfo>
#include <QLocale>

namespace ulvo {

QTranslator* InstallTurkishTranslations(QCoreApplication& app) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  QLocale::setDefault(turkish);
  auto* translator = new QTranslator(&app);
  if (!translator->load(turkish, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace ulvo
