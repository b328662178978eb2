#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the logo, the product name and its version on white, and OK, the default button,
// which closes it. It opens in the middle of the screen.
class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  QLabel* imgLogo;
  QLabel* lblProduct;
  QLabel* lblVersion;
  QPushButton* btnOK;

 protected:
  void showEvent(QShowEvent* event) override;
};
