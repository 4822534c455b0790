#pragma once
// The about box "Ulvo 1.0": title, what the program is, a word about its
// maker, and "Tamam".
#include <QDialog>
#include <QPushButton>

namespace ulvo {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  QPushButton* cmdTamam = nullptr;
};

}  // namespace ulvo
