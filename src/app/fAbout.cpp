/*
 * Builds the modal About box: a white background, the logo at 96, the product name, and the
 * version string beside it, with a centred OK button that accepts the dialog. The dialog gets a
 * fixed size from its size hint, widened to at least 300. Each time it is shown, it moves to the
 * middle of its screen's available area and gives OK the focus.
 */
#include "app/fAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Logo.h"
#include "dialogs/ProgramVersion.h"
#include "widgets/Fonts.h"

namespace {

QLabel* TextLabel(const QString& text, const QFont& font) {
  auto* label = new QLabel(text);
  label->setFont(font);
  QPalette palette = label->palette();
  // Black text is set explicitly so it stays readable on the white background whatever the palette
  // gives.
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  // Without auto-fill, the white Window colour would not be painted behind the children.
  setAutoFillBackground(true);

  imgLogo = new QLabel;
  imgLogo->setPixmap(QPixmap::fromImage(SongloomLogo(96)));
  lblProduct = TextLabel(QStringLiteral("Songloom"), SansSerifFont(14, true));
  lblVersion = TextLabel(QStringLiteral("Version ") + QString::fromLatin1(kProgramShortVersion),
                         SansSerifFont(8));
  btnOK = new QPushButton(QStringLiteral("OK"));
  btnOK->setDefault(true);
  btnOK->setAutoDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* texts = new QVBoxLayout;
  texts->addStretch(1);
  texts->addWidget(lblProduct);
  texts->addWidget(lblVersion);
  texts->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(imgLogo);
  top->addSpacing(16);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 14);
  column->addLayout(top);
  column->addSpacing(12);
  column->addLayout(buttons);
  // Only the width gets a minimum. A size hint of 260×150 becomes 300×150.
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void TfrmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* shown = screen()) {
    // frameGeometry includes the window frame, so the whole window is centred, not just its
    // contents. With no screen, the dialog stays where it is.
    QRect frame = frameGeometry();
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
  }
  // Focus on OK makes a key press act on it at once.
  btnOK->setFocus();
}
