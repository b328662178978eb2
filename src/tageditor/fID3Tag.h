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
class TCoverBox;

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
  TCoverBox* grbCover;  // with the cover's buttons below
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
  void setTabOrders();
};
