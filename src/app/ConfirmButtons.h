#pragma once
// The two buttons of a dialog that checks its fields: "&Tamam", the default
// button (Enter), and "&Vazgeç" under it, which closes the dialog storing
// nothing. What Tamam does is the dialog's own.
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

namespace ulvo {

struct ConfirmButtons {
  QPushButton* tamam = nullptr;
  QPushButton* vazgec = nullptr;
};

// Puts both at the top of column in grid; pixelsPerTwip sizes Tamam.
ConfirmButtons AddConfirmButtons(QDialog& dialog, QGridLayout& grid, int column, double pixelsPerTwip);

}  // namespace ulvo
