#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in Turkish, from the translations the system's Qt ships.
#include <QCoreApplication>
#include <QTranslator>

namespace ulvo {

// Installs the Turkish translations of Qt's own texts into app (which owns
// them) and makes Turkish the default locale; null when the system has none.
QTranslator* InstallTurkishTranslations(QCoreApplication& app);

}  // namespace ulvo
