#pragma once

#include <QGroupBox>
#include <optional>

#include "metadata/ID3v2Picture.h"

class QLabel;
class QPushButton;

// The tag editor's " Cover " group: the cover scaled, its size, and Set Cover..., Remove Cover
// and Save Cover As.... A cover set or removed here is kept as a change, written on Update.
class TCoverBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit TCoverBox(QWidget* parent = nullptr);

  // The file's own cover, and a change made in an earlier showing; differs: the covers of
  // several files differ, and none is shown.
  void showCover(const std::optional<ID3v2Picture>& fileCover,
                 const std::optional<CoverEdit>& change, bool differs = false);
  const std::optional<CoverEdit>& change() const { return change_; }

  // The picture file becomes the cover shown; the message that says why it is refused, else
  // empty. "Set Cover..." asks for the file and shows the message.
  QString setCoverFromFile(const QString& path);
  // Writes the cover shown to the file; the message on failure, else empty.
  QString saveCoverToFile(const QString& path);
  void removeCover();

  QLabel* imgCover;
  QLabel* lblCoverSize;
  QPushButton* btnSetCover;
  QPushButton* btnRemoveCover;
  QPushButton* btnSaveCover;

 private:
  void askForCover();
  void askWhereToSaveCover();
  // Shows the picture (scaled), its size, and which buttons apply.
  void showPicture(const std::optional<ID3v2Picture>& picture);

  std::optional<ID3v2Picture> fileCover_;
  std::optional<CoverEdit> change_;
  bool differs_ = false;
};
