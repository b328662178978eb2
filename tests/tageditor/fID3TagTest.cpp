/*
 * Drives the Qt tag editor TfrmID3Tag: after showView fills it from a TagEditorView, the tests
 * check captions, size, tab order, keys, the genre box, the extra fields and the cover box. They
 * also check that texts() and input() return what the widgets hold. The modal path runs through
 * QtUserDialogs::showTagEditor, which blocks until the dialog closes. WhenTheEditorShows therefore
 * polls for the active modal widget and acts from inside that loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "app/QtUserDialogs.h"
#include "app/WaitUntil.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "tageditor/CoverPicture.h"
#include "tageditor/GenreList.h"
#include "tageditor/SeveralTags.h"
#include "tageditor/fCoverBox.h"
#include "tageditor/fID3Tag.h"

namespace {

// "Not In The List" is no entry of TagEditorGenres, so the genre box must show it as text while
// its item count stays that of the list.
TagEditorView SampleView() {
  return {"/music/a.mp3",
          "Size:          3.50 MB",
          "Duration:    03:45",
          "Bitrate:       128 kbps",
          {"Title", "Artist", "Album", "1999", "Not In The List", "Comment"}};
}

// The caption of a labelled edit: the label whose buddy it is.
QString CaptionOf(QWidget* field) {
  // Searches every label in the window; a field with no label as buddy yields an empty string and
  // fails the comparison.
  for (QLabel* label : field->window()->findChildren<QLabel*>())
    if (label->buddy() == field) return label->text();
  return {};
}

// Runs act on the modal tag editor once it is up, from inside its own event loop.
void WhenTheEditorShows(const std::function<void(TfrmID3Tag&)>& act) {
  // The timer is heap-allocated and cleans itself up: on the first tick that finds a visible
  // TfrmID3Tag it stops and schedules its own deletion, so act runs once.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* form = qobject_cast<TfrmID3Tag*>(QApplication::activeModalWidget());
    // Ticks before the form is up, or while some other modal widget is active, do nothing and
    // polling goes on.
    if (!form || !form->isVisible()) return;
    // Stopped before act runs, so a tick arriving while act closes the form cannot call it a
    // second time.
    poll->stop();
    poll->deleteLater();
    act(*form);
  });
  poll->start();
}

TEST(TfrmID3TagTest, ItsFieldsReadAsStoredAndShowTheView) {
  TfrmID3Tag form;
  form.showView(SampleView());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ID3 Tag Editor"));
  // Size and the padded captions below must match exactly, spaces included.
  EXPECT_EQ(form.size(), QSize(680, 470));
  EXPECT_EQ(form.grbMP3Info->title(), QStringLiteral(" MP3 Info "));
  EXPECT_EQ(form.grbID3->title(), QStringLiteral(" ID3 Info "));
  EXPECT_EQ(form.edtFile->text(), QStringLiteral("/music/a.mp3"));
  EXPECT_TRUE(form.edtFile->isReadOnly());
  // The path can't be edited and is left out of the Tab chain.
  EXPECT_FALSE(form.edtFile->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(form.lblSize->text(), QStringLiteral("Size:          3.50 MB"));
  EXPECT_EQ(form.lblDuration->text(), QStringLiteral("Duration:    03:45"));
  EXPECT_EQ(form.lblBitrate->text(), QStringLiteral("Bitrate:       128 kbps"));
  const std::vector<std::pair<QWidget*, QString>> captions = {
      {form.edtTitle, QStringLiteral("Title:              ")},
      {form.edtArtist, QStringLiteral("Artist:             ")},
      {form.edtAlbum, QStringLiteral("Album:           ")},
      {form.edtYear, QStringLiteral("Year:             ")},
      {form.lstGenre, QStringLiteral("Genre:")},
      {form.edtComment, QStringLiteral("Comment:       ")},
  };
  for (const auto& [field, caption] : captions) EXPECT_EQ(CaptionOf(field), caption);
  EXPECT_EQ(form.btnUpdate->text(), QStringLiteral("Update"));
  EXPECT_EQ(form.btnCancel->text(), QStringLiteral("Cancel"));
  // Neither button is default or auto-default, so Enter in a field clicks nothing.
  for (QPushButton* button : {form.btnUpdate, form.btnCancel}) {
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
  // The genre list, and a genre that is none of its entries shown as it is.
  const std::vector<std::string> genres = TagEditorGenres();
  ASSERT_EQ(form.lstGenre->count(), static_cast<int>(genres.size()));
  for (int i = 0; i < form.lstGenre->count(); ++i)
    EXPECT_EQ(form.lstGenre->itemText(i).toStdString(), genres[static_cast<std::size_t>(i)]);
  EXPECT_EQ(form.texts(), SampleView().texts);
}

TEST(TfrmID3TagTest, TheTabKeyWalksTheFieldsInOrder) {
  TfrmID3Tag form;
  form.showView(SampleView());
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Each Tab must land on the next widget or on a child of it, which covers the editable genre
  // box, whose focus may sit in its line edit.
  form.edtTitle->setFocus();
  // The written fields first, then those below them and the cover's buttons (those that apply).
  const std::vector<QWidget*> order = {
      form.edtArtist, form.edtAlbum,      form.edtYear,     form.lstGenre,
      form.edtComment, form.edtTrack,     form.edtTrackTotal, form.edtDisc,
      form.edtDiscTotal, form.edtAlbumArtist, form.edtComposer, form.btnSetCover,
      form.btnUpdate};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == next || next->isAncestorOf(focus)) << next->objectName().toStdString();
  }
}

// Enter and Esc close nothing, and a genre typed and entered stays out of the list.
TEST(TfrmID3TagTest, EnterAndEscCloseNothing) {
  TfrmID3Tag form;
  form.showView(SampleView());
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Kept so it can be checked that entering a typed genre adds no item to the box.
  const int entries = form.lstGenre->count();
  form.lstGenre->setFocus();
  form.lstGenre->lineEdit()->clear();
  QTest::keyClicks(form.lstGenre->lineEdit(), QStringLiteral("rock polka"));
  // Each key is pressed in the genre's line edit and in a plain edit, and the form must still be
  // visible after every press.
  for (QWidget* field :
       {static_cast<QWidget*>(form.lstGenre->lineEdit()), static_cast<QWidget*>(form.edtTitle)}) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      field->setFocus();
      QTest::keyClick(field, key);
      EXPECT_TRUE(form.isVisible()) << key;
    }
  }
  EXPECT_EQ(form.lstGenre->count(), entries);
  EXPECT_EQ(form.texts().genre, "rock polka");
}

TEST(TfrmID3TagTest, UpdateGivesTheTypedTextsCancelAndTheCloseBoxGiveNothing) {
  struct Case {
    const char* name;
    std::function<void(TfrmID3Tag&)> leave;
    std::optional<TagEditorInput> result;
  };
  // Only the title and genre change; the title mixes scripts to check the UTF-8 round trip into
  // std::string.
  TagTexts typed = SampleView().texts;
  typed.title = "Ærø 東京";
  typed.genre = "Rock";
  const std::vector<Case> cases = {
      {"Update",
       [](TfrmID3Tag& form) {
         form.edtTitle->setText(QStringLiteral("Ærø 東京"));
         form.lstGenre->setCurrentIndex(form.lstGenre->findText(QStringLiteral("Rock")));
         form.btnUpdate->click();
       },
       TagEditorInput{.texts = typed}},
      {"Cancel",
       [](TfrmID3Tag& form) {
         form.edtTitle->setText(QStringLiteral("lost"));
         form.btnCancel->click();
       },
       std::nullopt},
      {"the close box", [](TfrmID3Tag& form) { form.close(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtUserDialogs dialogs;
    bool shown = false;
    // Set up before showTagEditor blocks; shown records that the form already held the view's
    // title when the callback ran.
    WhenTheEditorShows([&](TfrmID3Tag& form) {
      shown = form.edtTitle->text() == QStringLiteral("Title");
      c.leave(form);
    });
    // Update returns the typed texts; Cancel drops the typed title and, like the close box, gives
    // nullopt.
    EXPECT_EQ(dialogs.showTagEditor(SampleView()), c.result);
    EXPECT_TRUE(shown);
  }
}

// A real 30 by 20 PNG encoded by Qt, so the cover box can decode it to a non-null pixmap.
std::string TinyPng() {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST(TfrmID3TagTest, TheFieldsBelowAndTheCoverShowAndComeBack) {
  TempDir dir;
  TagEditorView view = SampleView();
  view.more = {"5", "12", "1", "2", "Various", "Bach"};
  view.cover = ID3v2Picture{"image/png", 3, "", TinyPng()};
  TfrmID3Tag form;
  form.showView(view);
  EXPECT_EQ(form.grbMore->title(), QStringLiteral(" More Info "));
  EXPECT_EQ(form.edtTrackTotal->text(), QStringLiteral("12"));
  EXPECT_EQ(form.edtComposer->text(), QStringLiteral("Bach"));
  EXPECT_EQ(form.grbCover->lblCoverSize->text().toStdString(), CoverSizeText(*view.cover));
  EXPECT_FALSE(form.grbCover->imgCover->pixmap().isNull());
  // A cover that is only shown and not changed gives no cover edit, so input's cover is nullopt.
  EXPECT_EQ(form.input(), (TagEditorInput{view.texts, view.more, std::nullopt}));

  // Numbers take digits only.
  form.edtDisc->clear();
  // The letters are refused as typed, leaving only the digit 3.
  QTest::keyClicks(form.edtDisc, QStringLiteral("a3x"));
  EXPECT_EQ(form.edtDisc->text(), QStringLiteral("3"));

  // Saved, the cover is its bytes; a picture that is none is refused and changes nothing.
  const std::string saved = dir.file("saved.png");
  // An empty QString means success, and the saved file holds the cover's stored bytes unchanged.
  EXPECT_EQ(form.grbCover->saveCoverToFile(QString::fromStdString(saved)), QString());
  EXPECT_EQ(ReadFileBytes(saved), view.cover->data);
  const std::string gif = dir.write("c.gif", "GIF89a");
  // A GIF is refused with a message quoting its path, and input still carries no cover edit.
  EXPECT_EQ(form.grbCover->setCoverFromFile(QString::fromStdString(gif)).toStdString(),
            "The file \"" + gif + "\" is neither a JPEG nor a PNG picture.");
  EXPECT_FALSE(form.input().cover);

  // Set, then removed.
  const std::string other = dir.write("d.png", TinyPng() + "more");
  EXPECT_EQ(form.grbCover->setCoverFromFile(QString::fromStdString(other)), QString());
  ASSERT_TRUE(form.input().cover);
  EXPECT_EQ(form.input().cover->picture->data, TinyPng() + "more");
  form.grbCover->removeCover();
  // Removing leaves a default CoverEdit in input's cover, which differs from the nullopt of no
  // change, and disables saving.
  EXPECT_EQ(form.input().cover, CoverEdit{});
  EXPECT_EQ(form.grbCover->lblCoverSize->text(), QStringLiteral("No cover"));
  EXPECT_FALSE(form.btnSaveCover->isEnabled());
}

}  // namespace

namespace {

// The genre box suggests the list's names but never completes what is typed: "Electro" stays
// "Electro", not "Electronic".
TEST(TfrmID3TagTest, ATypedGenreIsWhatIsTyped) {
  // A fresh form for each word; selectAll replaces the sample genre so the text holds only what
  // was typed, and the lowercase of "rock" must survive as well.
  for (const char* typed : {"Electro", "Heavy", "rock"}) {
    SCOPED_TRACE(typed);
    TfrmID3Tag form;
    form.showView(SampleView());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.lstGenre->setFocus();
    form.lstGenre->lineEdit()->selectAll();
    QTest::keyClicks(form.lstGenre->lineEdit(), QString::fromUtf8(typed));
    EXPECT_EQ(form.texts().genre, typed);
  }
}

// Several files: a field that differs shows "(different)", a number field as its placeholder.
TEST(TfrmID3TagTest, FieldsOfSeveralFilesThatDifferSayIt) {
  TagEditorView view = SampleView();
  // The title shows the marker as its text, while the track edit stays empty and shows it as
  // placeholder, leaving the digits-only field free of letters.
  view.texts.title = kDifferentText;
  view.more = {.track = kDifferentText, .trackTotal = "12"};
  view.coverDiffers = true;
  TfrmID3Tag form;
  form.showView(view);
  EXPECT_EQ(form.edtTitle->text(), QStringLiteral("(different)"));
  EXPECT_EQ(form.edtTrack->text(), QString());
  EXPECT_EQ(form.edtTrack->placeholderText(), QStringLiteral("(different)"));
  EXPECT_EQ(form.grbCover->lblCoverSize->text(), QStringLiteral("(different)"));
  // The empty track edit still reports kDifferentText, so an untouched field keeps that marker,
  // and typing 7 replaces it.
  EXPECT_EQ(form.input().more, view.more);
  QTest::keyClicks(form.edtTrack, QStringLiteral("7"));
  EXPECT_EQ(form.input().more.track, "7");
}

}  // namespace
