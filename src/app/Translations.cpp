#include "app/Translations.h"

#include <QLibraryInfo>
#include <QLocale>

namespace ulvo {

namespace {

// The kinds of file Qt's file dialog names in its type column, which the
// Turkish catalogue of Qt 6 lacks (they moved to a context of their own).
class FileKindTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileSystemModel") != 0) return {};
    const struct {
      const char* english;
      const char* turkish;
    } kinds[] = {
        {"Folder", "Klasör"},    {"File Folder", "Klasör"}, {"Drive", "Sürücü"},
        {"File", "Dosya"},       {"%1 File", "%1 dosyası"}, {"Shortcut", "Kısayol"},
        {"Alias", "Kısayol"},
    };
    for (const auto& kind : kinds)
      if (qstrcmp(source, kind.english) == 0) return QString::fromUtf8(kind.turkish);
    return {};
  }
};

}  // namespace

QTranslator* InstallTurkishTranslations(QCoreApplication& app) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  QLocale::setDefault(turkish);
  auto* kinds = new FileKindTexts(&app);
  kinds->setObjectName(QStringLiteral("fileKinds"));
  QCoreApplication::installTranslator(kinds);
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
