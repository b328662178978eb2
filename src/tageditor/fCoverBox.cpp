/*
 * Shows a tag's cover in the editor and records what the person does to it. showCover takes the
 * file's cover and any change kept from an earlier showing. Set Cover, Remove Cover and Save Cover
 * As go through setCoverFromFile, removeCover and saveCoverToFile, and each redraw goes through
 * showPicture. A pending change always wins over the file's cover, and the dialog reads that
 * change through change().
 */
#include "tageditor/fCoverBox.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FileSystem.h"
#include "tageditor/CoverPicture.h"

namespace {

// Preview side: the picture is scaled to fit a square of this many pixels.
constexpr int kSide = 176;
constexpr int kWidth = 188;
const QString kCaption = QStringLiteral("ID3 Tag Editor");

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }
std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QPushButton* MakeButton(const char* name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);  // Enter in a field of the dialog closes nothing
  return button;
}

}  // namespace

TCoverBox::TCoverBox(QWidget* parent) : QGroupBox(QStringLiteral(" Cover "), parent) {
  setObjectName(QStringLiteral("grbCover"));
  setFixedWidth(kWidth);
  imgCover = new QLabel;
  imgCover->setObjectName(QStringLiteral("imgCover"));
  imgCover->setFixedSize(kSide, kSide);
  imgCover->setAlignment(Qt::AlignCenter);
  imgCover->setFrameShape(QFrame::StyledPanel);
  lblCoverSize = new QLabel;
  lblCoverSize->setObjectName(QStringLiteral("lblCoverSize"));
  lblCoverSize->setWordWrap(true);
  btnSetCover = MakeButton("btnSetCover", QStringLiteral("Set Cover..."));
  btnRemoveCover = MakeButton("btnRemoveCover", QStringLiteral("Remove Cover"));
  btnSaveCover = MakeButton("btnSaveCover", QStringLiteral("Save Cover As..."));
  connect(btnSetCover, &QPushButton::clicked, this, &TCoverBox::askForCover);
  connect(btnRemoveCover, &QPushButton::clicked, this, &TCoverBox::removeCover);
  connect(btnSaveCover, &QPushButton::clicked, this, &TCoverBox::askWhereToSaveCover);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(imgCover, 0, Qt::AlignHCenter);
  layout->addWidget(lblCoverSize);
  layout->addWidget(btnSetCover);
  layout->addWidget(btnRemoveCover);
  layout->addWidget(btnSaveCover);
  showPicture(std::nullopt);
}

void TCoverBox::showCover(const std::optional<ID3v2Picture>& fileCover,
                          const std::optional<CoverEdit>& change, bool differs) {
  fileCover_ = fileCover;
  change_ = change;
  differs_ = differs;
  // A change from an earlier showing is shown instead of the file's cover; a removal shows "No
  // cover".
  showPicture(change_ ? change_->picture : fileCover_);
}

void TCoverBox::showPicture(const std::optional<ID3v2Picture>& picture) {
  QPixmap pixmap;
  if (picture) {
    // Data that Qt cannot decode leaves the pixmap null.
    pixmap.loadFromData(reinterpret_cast<const uchar*>(picture->data.data()),
                        static_cast<uint>(picture->data.size()));
  }
  imgCover->setPixmap(pixmap.isNull() ? QPixmap()
                                      : pixmap.scaled(kSide, kSide, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
  // A cover that cannot be decoded still counts: it has no preview, but its size is shown and it
  // may be saved or removed.
  imgCover->setText(picture && pixmap.isNull() ? QStringLiteral("(no preview)") : QString());
  // "(different)" applies only until this showing records its own change.
  const bool different = differs_ && !change_;
  lblCoverSize->setText(picture     ? FromUtf8(CoverSizeText(*picture))
                        : different ? QStringLiteral("(different)")
                                    : QStringLiteral("No cover"));
  // Remove stays enabled for differing covers so that all of them can be removed at once; Save
  // needs one picture to write.
  btnRemoveCover->setEnabled(picture.has_value() || different);
  btnSaveCover->setEnabled(picture.has_value());
}

QString TCoverBox::setCoverFromFile(const QString& path) {
  CoverLoad load = LoadCoverPicture(platform::localFileSystem(), ToUtf8(path));
  // A refused file leaves the current cover and change as they were.
  if (!load.picture) return FromUtf8(load.error);
  change_ = CoverEdit{std::move(load.picture)};
  showPicture(change_->picture);
  return {};
}

QString TCoverBox::saveCoverToFile(const QString& path) {
  const std::optional<ID3v2Picture> shown = change_ ? change_->picture : fileCover_;
  // With nothing shown, nothing is written and no message is returned.
  if (!shown) return {};
  return FromUtf8(SaveCoverPicture(platform::localFileSystem(), *shown, ToUtf8(path)));
}

void TCoverBox::removeCover() {
  // Removing a cover only set here brings back nothing: the file's own cover goes too.
  change_ = CoverEdit{};
  showPicture(std::nullopt);
}

void TCoverBox::askForCover() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Set Cover"), QString(),
      QStringLiteral("Pictures (*.jpg *.jpeg *.png);;All files (*)"));
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  const QString error = setCoverFromFile(path);
  if (!error.isEmpty()) QMessageBox::warning(this, kCaption, error);
}

void TCoverBox::askWhereToSaveCover() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Cover As"));
  if (path.isEmpty()) return;
  const QString error = saveCoverToFile(path);
  if (!error.isEmpty()) QMessageBox::warning(this, kCaption, error);
}
