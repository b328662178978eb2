/*
 * Builds the modal tag editor dialog, fills it from a TagEditorView and reads back what the person
 * left in it. The constructor lays out the file information, the six tag texts, the number and
 * name fields and the cover box, then chains the tab order and fills the genre list. showView sets
 * every field for a showing, and input() collects the texts, the further fields and the cover
 * change. Fields of several files that differ carry "(different)" through the number edits'
 * placeholders, so a number left empty keeps each file's own value.
 */
#include "tageditor/fID3Tag.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "tageditor/GenreList.h"
#include "tageditor/SeveralTags.h"
#include "tageditor/fCoverBox.h"

namespace {

// The written fields keep their width at the left; the cover stands beside them and the fields
// added below them make the dialog taller.
constexpr int kFieldsWidth = 480;
constexpr int kCoverWidth = 200;  // the cover box and the gap before it
// 480 + 200 gives 680 pixels of width; the dialog's size is fixed, so the layouts must fit within
// 680 by 470.
constexpr int kClientWidth = kFieldsWidth + kCoverWidth;
constexpr int kClientHeight = 470;
constexpr int kYearWidth = 60;
constexpr int kNumberWidth = 48;


QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }
std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QLineEdit* MakeEdit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A labelled edit: its caption on the left, as the fields' captions are stored.
void AddLabelled(QGridLayout* layout, int row, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  layout->addWidget(label, row, 0);
  layout->addWidget(field, row, 1);
}

// Up to four digits: a track or disc number, or its total.
QLineEdit* MakeNumberEdit(const char* name, QWidget* parent) {
  auto* edit = MakeEdit(name);
  edit->setFixedWidth(kNumberWidth);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), parent));
  return edit;
}

// A number field of several files that differ shows "(different)" as its placeholder, since its
// digits-only text cannot hold it; left empty, it stays "(different)".
void ShowNumber(QLineEdit* edit, const std::string& text) {
  // For example, a view text of "(different)" gives no text and the placeholder "(different)",
  // while "7" gives the text "7" and no placeholder, so a reused edit drops an old placeholder.
  const bool different = text == kDifferentText;
  edit->setPlaceholderText(different ? QString::fromLatin1(kDifferentText) : QString());
  edit->setText(different ? QString() : FromUtf8(text));
}

std::string NumberText(const QLineEdit* edit) {
  // An empty edit with a placeholder is an untouched differing field and returns kDifferentText;
  // any typed digits are returned as they stand.
  if (edit->text().isEmpty() && !edit->placeholderText().isEmpty()) return kDifferentText;
  return ToUtf8(edit->text());
}

// "5" "of" "12" in one row.
QHBoxLayout* NumberAndTotal(QLineEdit* number, QLineEdit* total) {
  auto* row = new QHBoxLayout;
  row->addWidget(number);
  auto* of = new QLabel(QStringLiteral("of"));
  of->setBuddy(total);
  row->addWidget(of);
  row->addWidget(total);
  row->addStretch(1);
  return row;
}

QPushButton* MakeButton(const char* name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  // Neither button is the default: Enter in a field closes nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TfrmID3Tag::TfrmID3Tag(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmID3Tag"));
  setWindowTitle(QStringLiteral("ID3 Tag Editor"));
  setFixedSize(kClientWidth, kClientHeight);

  grb = new QGroupBox;
  grb->setObjectName(QStringLiteral("grb"));
  auto* groups = new QVBoxLayout;
  groups->addWidget(buildInfoGroup());
  groups->addWidget(buildTagGroup(), 1);
  groups->addWidget(buildMoreGroup());
  auto* columns = new QHBoxLayout(grb);
  columns->addLayout(groups, 1);
  grbCover = new TCoverBox;
  // The cover box's buttons are also kept as dialog members, so setTabOrders can place them after
  // the fields.
  btnSetCover = grbCover->btnSetCover;
  btnRemoveCover = grbCover->btnRemoveCover;
  btnSaveCover = grbCover->btnSaveCover;
  columns->addWidget(grbCover, 0, Qt::AlignTop);

  btnUpdate = MakeButton("btnUpdate", QStringLiteral("Update"));
  btnCancel = MakeButton("btnCancel", QStringLiteral("Cancel"));
  connect(btnUpdate, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnUpdate);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grb, 1);
  layout->addLayout(buttons);
  // setTabOrders needs every field and button built, and FormCreate needs lstGenre, so both come
  // last.
  setTabOrders();
  FormCreate();
}

// The written fields first, as they always were; then those below them, the cover's buttons and
// the dialog's buttons.
void TfrmID3Tag::setTabOrders() {
  QWidget* const order[] = {edtTitle,  edtArtist,     edtAlbum,          edtYear,        lstGenre,
                            edtComment, edtTrack,     edtTrackTotal,     edtDisc,        edtDiscTotal,
                            edtAlbumArtist, edtComposer, btnSetCover,    btnRemoveCover, btnSaveCover,
                            btnUpdate, btnCancel};
  // Each widget is chained to the one before it: 17 widgets give 16 links.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

QGroupBox* TfrmID3Tag::buildInfoGroup() {
  grbMP3Info = new QGroupBox(QStringLiteral(" MP3 Info "));
  grbMP3Info->setObjectName(QStringLiteral("grbMP3Info"));
  edtFile = MakeEdit("edtFile");
  edtFile->setReadOnly(true);
  edtFile->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  QPalette face = edtFile->palette();
  // The read-only path takes the button face colour as its background, so it looks apart from the
  // editable fields.
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  edtFile->setPalette(face);
  lblSize = new QLabel(QStringLiteral("Size:"));
  lblDuration = new QLabel(QStringLiteral("Duration:"));
  lblBitrate = new QLabel(QStringLiteral("Bitrate:"));
  lblSize->setObjectName(QStringLiteral("lblSize"));
  lblDuration->setObjectName(QStringLiteral("lblDuration"));
  lblBitrate->setObjectName(QStringLiteral("lblBitrate"));
  auto* layout = new QGridLayout(grbMP3Info);
  // The path spans all three columns; the size, duration and bitrate labels share the row below
  // it.
  layout->addWidget(edtFile, 0, 0, 1, 3);
  layout->addWidget(lblSize, 1, 0);
  layout->addWidget(lblDuration, 1, 1);
  layout->addWidget(lblBitrate, 1, 2);
  return grbMP3Info;
}

QGroupBox* TfrmID3Tag::buildTagGroup() {
  grbID3 = new QGroupBox(QStringLiteral(" ID3 Info "));
  grbID3->setObjectName(QStringLiteral("grbID3"));
  edtTitle = MakeEdit("edtTitle");
  edtArtist = MakeEdit("edtArtist");
  edtAlbum = MakeEdit("edtAlbum");
  edtYear = MakeEdit("edtYear");
  edtYear->setFixedWidth(kYearWidth);
  edtComment = MakeEdit("edtComment");
  lstGenre = new QComboBox;
  lstGenre->setObjectName(QStringLiteral("lstGenre"));
  lstGenre->setEditable(true);
  // Any text may be typed, and what is typed stays out of the list and keeps its letter case.
  // The list's names are offered below the box, never completed into it: "Electro" stays
  // "Electro" unless a name is picked.
  lstGenre->setInsertPolicy(QComboBox::NoInsert);
  lstGenre->completer()->setCaseSensitivity(Qt::CaseSensitive);
  lstGenre->completer()->setCompletionMode(QCompleter::PopupCompletion);
  // showView replaces this edit text with the file's genre; FormCreate keeps whatever text stands
  // here.
  lstGenre->setEditText(QStringLiteral("lstGenre"));
  lblGenre = new QLabel(QStringLiteral("Genre:"));
  lblGenre->setObjectName(QStringLiteral("lblGenre"));
  lblGenre->setBuddy(lstGenre);

  auto* layout = new QGridLayout(grbID3);
  AddLabelled(layout, 0, QStringLiteral("Title:              "), edtTitle);
  AddLabelled(layout, 1, QStringLiteral("Artist:             "), edtArtist);
  AddLabelled(layout, 2, QStringLiteral("Album:           "), edtAlbum);
  auto* yearAndGenre = new QHBoxLayout;
  yearAndGenre->addWidget(edtYear);
  yearAndGenre->addSpacing(12);
  yearAndGenre->addWidget(lblGenre);
  yearAndGenre->addWidget(lstGenre, 1);
  auto* yearLabel = new QLabel(QStringLiteral("Year:             "));
  yearLabel->setBuddy(edtYear);
  layout->addWidget(yearLabel, 3, 0);
  layout->addLayout(yearAndGenre, 3, 1);
  AddLabelled(layout, 4, QStringLiteral("Comment:       "), edtComment);
  // The empty row 5 takes the spare height, so the fields stay at the top.
  layout->setRowStretch(5, 1);
  return grbID3;
}

QGroupBox* TfrmID3Tag::buildMoreGroup() {
  grbMore = new QGroupBox(QStringLiteral(" More Info "));
  grbMore->setObjectName(QStringLiteral("grbMore"));
  edtTrack = MakeNumberEdit("edtTrack", this);
  edtTrackTotal = MakeNumberEdit("edtTrackTotal", this);
  edtDisc = MakeNumberEdit("edtDisc", this);
  edtDiscTotal = MakeNumberEdit("edtDiscTotal", this);
  edtAlbumArtist = MakeEdit("edtAlbumArtist");
  edtComposer = MakeEdit("edtComposer");
  auto* layout = new QGridLayout(grbMore);
  auto* trackLabel = new QLabel(QStringLiteral("Track:"));
  trackLabel->setBuddy(edtTrack);
  layout->addWidget(trackLabel, 0, 0);
  layout->addLayout(NumberAndTotal(edtTrack, edtTrackTotal), 0, 1);
  auto* discLabel = new QLabel(QStringLiteral("Disc:"));
  discLabel->setBuddy(edtDisc);
  layout->addWidget(discLabel, 0, 2);
  layout->addLayout(NumberAndTotal(edtDisc, edtDiscTotal), 0, 3);
  auto* albumArtistLabel = new QLabel(QStringLiteral("Album artist:"));
  albumArtistLabel->setBuddy(edtAlbumArtist);
  layout->addWidget(albumArtistLabel, 1, 0);
  // Columns 0 to 3 hold the track caption, the track numbers, the disc caption and the disc
  // numbers; the two name fields span columns 1 to 3 below them.
  layout->addWidget(edtAlbumArtist, 1, 1, 1, 3);
  auto* composerLabel = new QLabel(QStringLiteral("Composer:"));
  composerLabel->setBuddy(edtComposer);
  layout->addWidget(composerLabel, 2, 0);
  layout->addWidget(edtComposer, 2, 1, 1, 3);
  return grbMore;
}

void TfrmID3Tag::FormCreate() {
  const QString typed = lstGenre->currentText();
  // On an editable combo box, adding the first item makes it current and puts its name in the edit
  // text, so the text is saved before the items are added and restored after.
  for (const std::string& genre : TagEditorGenres()) lstGenre->addItem(FromUtf8(genre));
  lstGenre->setEditText(typed);
}

void TfrmID3Tag::showView(const TagEditorView& view) {
  edtFile->setText(FromUtf8(view.edtFile));
  lblSize->setText(FromUtf8(view.lblSize));
  lblDuration->setText(FromUtf8(view.lblDuration));
  lblBitrate->setText(FromUtf8(view.lblBitrate));
  edtTitle->setText(FromUtf8(view.texts.title));
  edtArtist->setText(FromUtf8(view.texts.artist));
  edtAlbum->setText(FromUtf8(view.texts.album));
  edtYear->setText(FromUtf8(view.texts.year));
  // setEditText keeps a genre that is not in the list as it was typed, without selecting an item.
  lstGenre->setEditText(FromUtf8(view.texts.genre));
  edtComment->setText(FromUtf8(view.texts.comment));
  ShowNumber(edtTrack, view.more.track);
  ShowNumber(edtTrackTotal, view.more.trackTotal);
  ShowNumber(edtDisc, view.more.disc);
  ShowNumber(edtDiscTotal, view.more.discTotal);
  edtAlbumArtist->setText(FromUtf8(view.more.albumArtist));
  edtComposer->setText(FromUtf8(view.more.composer));
  // The cover box gets the file's cover, a change kept from a failed write and the several-files
  // flag together, because showPicture needs all three.
  grbCover->showCover(view.cover, view.coverChange, view.coverDiffers);
}

TagTexts TfrmID3Tag::texts() const {
  // The brace order must follow TagTexts' members. The genre is the combo box's edit text, so a
  // typed name outside the list is kept.
  return {ToUtf8(edtTitle->text()), ToUtf8(edtArtist->text()),       ToUtf8(edtAlbum->text()),
          ToUtf8(edtYear->text()),  ToUtf8(lstGenre->currentText()), ToUtf8(edtComment->text())};
}

TagEditorInput TfrmID3Tag::input() const {
  // In MoreTagFields' member order; the four number fields go through NumberText, so untouched
  // differing ones stay kDifferentText.
  const MoreTagFields more{NumberText(edtTrack),          NumberText(edtTrackTotal),
                           NumberText(edtDisc),           NumberText(edtDiscTotal),
                           ToUtf8(edtAlbumArtist->text()), ToUtf8(edtComposer->text())};
  // The cover is the box's change: nothing when it was left alone, so the file's cover stays.
  return {texts(), more, grbCover->change()};
}

void TfrmID3Tag::keyPressEvent(QKeyEvent* event) {
  // Esc closes nothing here: typed texts are left only through Cancel or the close box.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
