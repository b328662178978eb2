#pragma once

#include <QDialog>

#include <optional>

#include "tageditor/TagEditorDialog.h"
#include "tageditor/TagEditorView.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "ID3 Tag Editor": one file's path and stream information, its six tag texts to edit, below them
// the track and disc numbers, album artist and composer, and beside them the cover.
// Update closes it with the OK result, Cancel and the close box with the Cancel result; neither
// Enter nor Esc closes it. Built afresh for each showing.
class TfrmID3Tag : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmID3Tag(QWidget* parent = nullptr);

  // Fills the fields from the core's view of the file.
  void showView(const TagEditorView& view);
  // The six texts as they stand in the fields.
  TagTexts texts() const;
  // Everything as it stands: the texts, the fields below them and any cover set or removed.
  TagEditorInput input() const;
  // The picture file becomes the cover shown (written on Update); the message that says why it
  // is refused, else empty. "Set Cover..." asks for the file and shows the message.
  QString setCoverFromFile(const QString& path);
  // Writes the cover shown to the file; the message on failure, else empty.
  QString saveCoverToFile(const QString& path);
  void removeCover();

  QGroupBox* grb;
  QGroupBox* grbMP3Info;
  QLineEdit* edtFile;
  QLabel* lblSize;
  QLabel* lblDuration;
  QLabel* lblBitrate;
  QGroupBox* grbID3;
  QLineEdit* edtTitle;
  QLineEdit* edtArtist;
  QLineEdit* edtAlbum;
  QLineEdit* edtYear;
  QLabel* lblGenre;
  QComboBox* lstGenre;
  QLineEdit* edtComment;
  QGroupBox* grbMore;
  QLineEdit* edtTrack;
  QLineEdit* edtTrackTotal;
  QLineEdit* edtDisc;
  QLineEdit* edtDiscTotal;
  QLineEdit* edtAlbumArtist;
  QLineEdit* edtComposer;
  QGroupBox* grbCover;
  QLabel* imgCover;
  QLabel* lblCoverSize;
  QPushButton* btnSetCover;
  QPushButton* btnRemoveCover;
  QPushButton* btnSaveCover;
  QPushButton* btnUpdate;
  QPushButton* btnCancel;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  QGroupBox* buildInfoGroup();
  QGroupBox* buildTagGroup();
  QGroupBox* buildMoreGroup();
  QGroupBox* buildCoverGroup();
  void setTabOrders();
  void askForCover();
  void askWhereToSaveCover();
  // Shows the picture (scaled), its size, and which cover buttons apply.
  void showCover(const std::optional<ID3v2Picture>& picture);

  std::optional<ID3v2Picture> fileCover_;  // the file's own
  std::optional<CoverEdit> coverChange_;   // set or removed here, written on Update
};
