/*
 * The main window's Qt side builds the browser and playlist panels in a splitter above the player
 * bar, connects every widget signal, action and timer to a call on MainWindowCore, and draws the
 * core's state back onto the widgets. Core calls go through run or runAction, which follow each
 * call with refreshLabels, so captions, check states, visible grids and the listing timer are
 * re-read after every command; runAction first closes an open track-name editor. The constructor's
 * order matters: actions exist before connectPlayer looks them up by name. The destructor removes
 * the drain and child widgets before the core goes.
 */
#include "app/fSongloomMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/CompilationBar.h"
#include "app/FolderTreeModel.h"
#include "tracks/TrackSort.h"
#include "widgets/Fonts.h"
#include "app/GradientPanel.h"
#include "app/MainActions.h"
#include "app/PlayerBar.h"
#include "app/PlaylistPanel.h"
#include "widgets/TrackGridView.h"
#include "app/VetoSplitter.h"
#include "tracks/ColumnWidthScale.h"
#include "window/SplitterRules.h"

namespace {

// Passes the explicit size, so the whole UTF-8 byte string is converted rather than stopping at a
// terminator.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

TfrmSongloomMain::TfrmSongloomMain(const std::string& autosavePath, WindowStandIns standIns,
                                   const std::string& libraryFoldersFile,
                                   const std::string& settingsFile,
                                   const std::string& libraryStoreFile)
    : qtDialogs_(this),
      qtDesktop_(this),
      core_(std::make_unique<MainWindowCore>(
          ShellServices{standIns.dialogs ? *standIns.dialogs : qtDialogs_,
                        standIns.playlistItems ? *standIns.playlistItems : qtDialogs_,
                        standIns.playback ? *standIns.playback : qtPlayback_,
                        standIns.tagEditor ? *standIns.tagEditor : qtDialogs_,
                        standIns.libraryFolders ? standIns.libraryFolders : &qtDialogs_,
                        standIns.desktop ? standIns.desktop : &qtDesktop_,
                        standIns.columns ? standIns.columns : &qtDialogs_},
          autosavePath, platform::localFileSystem(),
          standIns.mounts ? *standIns.mounts : platform::localMountTable())),
      settingsFile_(QString::fromStdString(settingsFile)) {
  setObjectName(QStringLiteral("frmSongloomMain"));
  setWindowTitle(QStringLiteral("Songloom"));
  setFont(SansSerifFont(8));
  resize(811, 516);
  setMinimumSize(797, 500);
  // The written column widths grow for the font the grids are drawn with.
  core_->tables().setColumnWidthScale(ColumnWidthScale::ForSizeCell(TrackGridView::cellWidthFor(
      QString::fromLatin1(kWidestSizeText.data(), kWidestSizeText.size()))));
  core_->FormCreate();
  buildLayout();
  createActions();
  connectPanels();
  connectFolderBrowser();
  connectLibrary();
  core_->library().useFoldersFile(libraryFoldersFile);
  // An empty path gives the library no store, so it is kept for this run only.
  if (!libraryStoreFile.empty()) core_->library().useLibraryStore(libraryStoreFile);
  // Parented to the window but deleted explicitly in the destructor, ahead of the core whose queue
  // it reads.
  drain_ = new QtWorkDrain(core_->workQueue(), this);
  connectPlayer();
  connectCompilationBar();
  createMenus();
  createNavigationKeys();
  restoreSettings();
  // After restoreSettings, so the first drawing already shows the remembered state.
  refreshLabels();
}

TfrmSongloomMain::~TfrmSongloomMain() {
  // It wakes up from the core's queue, which goes with the core.
  delete drain_;
  // The views observe the core's grids: they go before the core does.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// The splitter takes stretch 1 in the column, so all extra height goes to it and the player bar
// keeps its own height.
void TfrmSongloomMain::buildLayout() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  spl2_ = new VetoSplitter;
  spl2_->setObjectName(QStringLiteral("spl2"));
  browser_ = new BrowserPanel(core_->tables());
  playlist_ = new PlaylistPanel(core_->tables());
  spl2_->addWidget(browser_);
  spl2_->addWidget(playlist_);
  // Extra width goes to the playlist; the 499/300 start sizes are replaced when the window is
  // first shown.
  spl2_->setStretchFactor(1, 1);
  spl2_->setSizes({499, 300});
  column->addWidget(spl2_, 1);
  player_ = new PlayerBar;
  column->addWidget(player_);

  // Only CellAlignment::Right gives right alignment; every other value is drawn left-aligned.
  for (GridId id : {GridId::Browser, GridId::Library, GridId::Search, GridId::Playlist}) {
    TrackGridView* view = gridView(id);
    view->gridModel()->setAlignmentFn([this, view](int row, int col) -> Qt::Alignment {
      const CellAlignment a = grdBrowserGetAlignment(core_->tables(), view->grid(), row, col);
      return a == CellAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
    });
  }

  // The lambdas read the widths at the moment of each drag, not when the layout is built, so the
  // rules always see the current panel and window sizes.
  spl2_->setCanResize([this](int w) {
    return spl2CanResize(w, browser_->pnlFolders->width(), width());
  });
  browser_->spl1->setCanResize([this](int w) {
    return spl1CanResize(w, browser_->pgcMain->width());
  });
}

// Returns null only for a GridId outside the four listed values.
TrackGridView* TfrmSongloomMain::gridView(GridId id) {
  switch (id) {
    case GridId::Browser: return browser_->grdBrowser;
    case GridId::Library: return browser_->grdLibrary;
    case GridId::Search: return browser_->grdSearch;
    case GridId::Playlist: return playlist_->grdPlaylist;
  }
  return nullptr;
}

// Searches all descendants by object name and returns null when none matches.
QAction* TfrmSongloomMain::action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void TfrmSongloomMain::createActions() {
  auto* actions = new MainActions(this);
  // Each entry of MainActionList becomes a QAction; the command is captured by value, so each
  // trigger runs Execute with its own command through runAction.
  for (const MainAction& entry : MainActionList()) {
    const MainCommand command = entry.command;
    QAction* added =
        actions->add(entry.name, QString::fromUtf8(entry.caption), entry.shortcut,
                     [this, command] { runAction([this, command] { core_->Execute(command); }); });
    // The alternate key is added after the primary shortcut, so both trigger the action.
    if (entry.alternate != kNoShortcut)
      added->setShortcuts(added->shortcuts() + KeySequencesOfStored(entry.alternate));
  }
  // Goes through runAction like the menu actions, so an open name editor is closed first.
  connect(player_->btnCreateMP3Comp, &QToolButton::clicked, this,
          [this] { runAction([this] { core_->Execute(MainCommand::CreateMP3Comp); }); });
}

// playlistSide decides which half of the core each gesture is sent to; the three browser-side
// grids share one handling.
void TfrmSongloomMain::connectGrid(TrackGridView* view, bool playlistSide) {
  connect(view, &TrackGridView::pressed, this,
          [this, playlistSide](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint, int) {
            // Middle and other buttons do not change the active side.
            if (button == Qt::LeftButton || button == Qt::RightButton)
              run([&] { core_->ActivatePanel(playlistSide); });
          });
  connect(view, &TrackGridView::rowPressed, this,
          [this, playlistSide](int, bool ctrl) {
            if (playlistSide)
              playlistRowPressed(ctrl);
            else
              browserRowPressed(ctrl);
          });
  connect(view, &TrackGridView::selectionChangedByGesture, this, [this, playlistSide] {
    if (playlistSide)
      run([this] { core_->editor().grdPlaylistSelectionChanged(); });
    else
      run([this] { core_->browser().grdBrowserSelectionChanged(); });
  });
  // Acts on whichever grid the core holds active, not necessarily on this view's grid.
  connect(view, &TrackGridView::doubleClickedRow, this, [this](int row) {
    run([&] { core_->browser().grdBrowserDblClick(core_->grids().activeGrid(), row); });
  });
  // Sorts this view's own grid by the clicked column.
  connect(view, &TrackGridView::headerClicked, this, [this, view](int col) {
    run([&] { core_->SortByHeaderClick(view->grid(), col); });
  });
  connect(view, &TrackGridView::enterPressed, this,
          [this, playlistSide] { gridEnter(playlistSide); });
  connect(view, &TrackGridView::escapePressed, this, &TfrmSongloomMain::gridEscape);
}

void TfrmSongloomMain::connectPanels() {
  connectGrid(browser_->grdBrowser, false);
  connectGrid(browser_->grdLibrary, false);
  connectGrid(browser_->grdSearch, false);
  connectGrid(playlist_->grdPlaylist, true);
  TrackGridView* grdPlaylist = playlist_->grdPlaylist;
  connect(grdPlaylist, &TrackGridView::rowsDropped, this, &TfrmSongloomMain::dropOnPlaylist);
  // Forwarded only while the core still has an edit open, so a close after the core has already
  // ended it does nothing.
  connect(grdPlaylist, &TrackGridView::editorClosed, this, [this] {
    if (core_->editor().editingTrackName()) run([this] { core_->editor().EndTrackNameEditing(); });
  });

  auto activateBrowser = [this] { run([this] { core_->ActivatePanel(false); }); };
  auto activatePlaylist = [this] { run([this] { core_->ActivatePanel(true); }); };
  connect(browser_->pnlBrowserCaption, &CaptionPanel::pressed, this, activateBrowser);
  connect(browser_->pnlFCaption, &CaptionPanel::pressed, this, activateBrowser);
  connect(playlist_->pnlPlaylistCaption, &CaptionPanel::pressed, this, activatePlaylist);
  connect(playlist_->pnlPlaylistCaption, &CaptionPanel::doubleClicked, this,
          [this] { run([this] { core_->document().pnlPlaylistCaptionDblClick(); }); });
  // Presses on these make their side active without doing anything else.
  for (QObject* o : {static_cast<QObject*>(browser_->lstFolders->viewport()),
                     static_cast<QObject*>(browser_->pnlBrInfo),
                     static_cast<QObject*>(browser_->pnlSearch),
                     static_cast<QObject*>(playlist_->pnlPListInfo),
                     static_cast<QObject*>(playlist_->pnlCompile)})
    o->installEventFilter(this);
}

// Presses on the two page selectors are consumed and act as clicks; presses on the other watched
// objects only activate a side and then reach the widget as usual.
bool TfrmSongloomMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == browser_->pnlFolder) {
    run([this] { core_->browser().pnlFolderClick(); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == browser_->pnlLibrary) {
    run([this] { core_->pnlLibraryClick(); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    // Only pnlPListInfo and pnlCompile belong to the playlist side; the folder list, pnlBrInfo and
    // pnlSearch activate the browser side.
    const bool playlistSide =
        watched == playlist_->pnlPListInfo || watched == playlist_->pnlCompile;
    run([&] { core_->ActivatePanel(playlistSide); });
  }
  return QWidget::eventFilter(watched, event);
}

// Ctrl+press adds or removes one row (disjunct selection); a plain press replaces the selection.
void TfrmSongloomMain::playlistRowPressed(bool ctrl) {
  PlaylistEditor& ed = core_->editor();
  if (ctrl)
    run([&] { ed.grdPlaylistRowDisjunctSelected(); });
  else
    run([&] { ed.grdPlaylistSelectionChanged(); });
}

void TfrmSongloomMain::browserRowPressed(bool ctrl) {
  FolderBrowser& browser = core_->browser();
  if (ctrl)
    run([&] { browser.grdBrowserRowDisjunctSelected(); });
  else
    run([&] { browser.grdBrowserSelectionChanged(); });
}

// On the playlist with an edit open, Enter ends the edit; in every other case it opens the active
// grid's current row, which plays a track, shows playlist items or selects a folder.
void TfrmSongloomMain::gridEnter(bool playlistSide) {
  PlaylistEditor& ed = core_->editor();
  if (playlistSide && ed.editingTrackName())
    run([&] { ed.EndTrackNameEditing(); });
  else
    run([this] { core_->browser().OpenCurrentRow(core_->grids().activeGrid()); });
}

// The chain is: the tree's current folder changes, lstFoldersChange asks for the timer, run's
// refresh starts it through syncListingTimer, and 5 ms later listingTick lists the folder.
void TfrmSongloomMain::connectFolderBrowser() {
  FolderBrowser& browser = core_->browser();
  tmr_ = new QTimer(this);
  tmr_->setInterval(5);
  connect(tmr_, &QTimer::timeout, this, &TfrmSongloomMain::listingTick);

  QTreeView* tree = browser_->lstFolders;
  FolderTreeModel* folders = browser_->folderModel;
  connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, folders](const QModelIndex& current) {
            const std::string path = folders->filePath(current).toStdString();
            run([&] { core_->browser().lstFoldersChange(path); });
          });
  // Paths the model has no index for are ignored; when setCurrentIndex changes the current item,
  // the currentChanged connection above lists that folder.
  browser.hooks.SelectFolderInTree = [tree, folders](const std::string& path) {
    const QModelIndex index = folders->indexForPath(QString::fromStdString(path));
    if (!index.isValid()) return;
    tree->setCurrentIndex(index);
    tree->scrollTo(index);
    tree->setFocus();
  };

  // Indexed by static_cast<int>(icon), so the three icons must sit at the integer values of
  // RowIcon's Folder, Mp3 and Other.
  const QIcon icons[] = {style()->standardIcon(QStyle::SP_DirIcon),
                         style()->standardIcon(QStyle::SP_MediaVolume),
                         style()->standardIcon(QStyle::SP_FileDialogDetailedView)};
  browser_->grdBrowser->gridModel()->setIconFn(
      [this, icons](int row, int col) -> QVariant {
        // Icons appear in column 0 only; rows rowIcon rejects (header, out of range, empty grid)
        // get none.
        if (col != 0) return {};
        const RowIcon icon = core_->browser().rowIcon(row);
        if (icon == RowIcon::None) return {};
        return icons[static_cast<int>(icon)];
      });

  connect(browser_->rbtFolder, &QRadioButton::clicked, this, [this] {
    run([this] { core_->browser().rbtFolderClick(); });
  });
  connect(browser_->rbtLibrary, &QRadioButton::clicked, this,
          [this] { run([this] { core_->rbtLibraryClick(); }); });
  browser_->pnlFolder->installEventFilter(this);
  browser_->pnlLibrary->installEventFilter(this);
}

void TfrmSongloomMain::connectPlayer() {
  PlaybackController& player = core_->player();
  // Builds a slot per command that runs Execute through runAction, so the player buttons close an
  // open name editor just as the menu actions do.
  const auto command = [this](MainCommand c) { return [this, c] { runAction([this, c] {
                                                  core_->Execute(c);
                                                }); }; };
  connect(player_->btnPlay, &QToolButton::clicked, this, command(MainCommand::Play));
  connect(player_->btnStop, &QToolButton::clicked, this, command(MainCommand::Stop));
  connect(player_->btnNext, &QToolButton::clicked, this, command(MainCommand::Next));
  connect(player_->btnPrev, &QToolButton::clicked, this, command(MainCommand::Previous));
  connect(player_->btnMute, &QToolButton::clicked, this, command(MainCommand::Mute));
  connect(player_->btnR, &QToolButton::clicked, this, command(MainCommand::Repeat));
  connect(player_->btnS, &QToolButton::clicked, this, command(MainCommand::Shuffle));
  connect(player_->barPlayer, &QSlider::sliderPressed, this,
          [this, &player] { run([&] { player.barPlayerMouseDown(); }); });
  // Not wrapped in run: dragging the position slider calls the core on each move without a full
  // refresh.
  connect(player_->barPlayer, &QSlider::sliderMoved, this,
          [&player](int value) { player.barPlayerChange(value); });
  connect(player_->barPlayer, &QSlider::sliderReleased, this,
          [this, &player] { run([&] { player.barPlayerMouseUp(); }); });
  connect(player_->barVolume, &QSlider::valueChanged, this,
          [this, &player](int value) { run([&] { player.barVolumeChange(value); }); });
  // The 500 ms tick polls the player through run, so position and labels follow playback without
  // any gesture.
  tmrPlayer_ = new QTimer(this);
  tmrPlayer_->setInterval(500);
  connect(tmrPlayer_, &QTimer::timeout, this,
          [this, &player] { run([&] { player.tmrPlayerTimer(); }); });
  tmrPlayer_->start();
  connect(&qtPlayback_, &QtPlaybackService::eventsDelivered, this,
          &TfrmSongloomMain::refreshLabels);
  // Made checkable so that refreshLabels can mirror the player's mute, repeat and shuffle states
  // on them.
  for (const char* name : {"actMute", "actRepeat", "actShuffle"}) action(name)->setCheckable(true);
  connect(player_, &PlayerBar::trackNameDoubleClicked, this,
          [this] { runAction([this] { core_->lblTrNameDblClick(); }); });
}

// Does nothing until the timer exists. It starts or stops only on a change, because start() on a
// running QTimer restarts it and repeated refreshes would keep pushing the tick back.
void TfrmSongloomMain::syncListingTimer() {
  if (!tmr_) return;
  const bool wanted = core_->browser().timerEnabled();
  if (wanted && !tmr_->isActive()) tmr_->start();
  if (!wanted && tmr_->isActive()) tmr_->stop();
}

void TfrmSongloomMain::listingTick() {
  // Stopped while the tick runs: a selection made during a listing starts the
  // timer afresh, and its ticks then reach the running listing to cancel it.
  tmr_->stop();
  run([this] { core_->browser().tmrTimer(); });
}

void TfrmSongloomMain::showBrowserPage() {
  // Page 1 is the library view, page 0 the folder tree; the radio buttons follow the same flag.
  browser_->pgcMain->setCurrentIndex(core_->libraryViewShown() ? 1 : 0);
  browser_->rbtFolder->setChecked(!core_->libraryViewShown());
  browser_->rbtLibrary->setChecked(core_->libraryViewShown());
}

void TfrmSongloomMain::connectLibrary() {
  LibraryView& library = core_->library();
  QLineEdit* search = browser_->edtSearch;
  // textEdited fires only for typing, not for setText, so showLibraryGrids writing the text back
  // does not echo into the core.
  connect(search, &QLineEdit::textEdited, this,
          [&library](const QString& text) { library.setEdtSearch(text.toStdString()); });
  // Enter (either key) starts the search; the line edit inserts nothing and does not beep.
  connect(search, &QLineEdit::returnPressed, this,
          [this, &library] { run([&] { library.edtSearchEnter(); }); });
  connect(browser_->btnSearch, &QPushButton::clicked, this,
          [this, &library] { run([&] { library.btnSearchClick(); }); });
  connect(browser_->btnClear, &QPushButton::clicked, this,
          [this, &library] { run([&] { library.btnClearClick(); }); });
  connect(browser_->btnFolders, &QPushButton::clicked, this,
          [this] { run([this] { core_->btnLibraryFoldersClick(); }); });
  // A refresh's batches arrive between events, outside any command.
  library.hooks.Changed = [this] { refreshLabels(); };
  // So do the results of "Measure Loudness".
  core_->loudness().OnChange = [this] { refreshLabels(); };
}

void TfrmSongloomMain::showLibraryGrids() {
  // grdSearch covers grdLibrary while it holds a search result.
  const bool searchShown = core_->searchShown();
  browser_->grdSearch->setVisible(searchShown);
  browser_->grdLibrary->setVisible(!searchShown);
  const QString text = FromUtf8(core_->library().edtSearch());
  // Set only when different, since setText moves the cursor and would disturb typing.
  if (browser_->edtSearch->text() != text) browser_->edtSearch->setText(text);
}

void TfrmSongloomMain::endTrackNameEditing() {
  PlaylistEditor& ed = core_->editor();
  if (!ed.editingTrackName()) return;
  // Committed before the core ends editing, so the typed name reaches the grid's model first.
  playlist_->grdPlaylist->commitEditor();
  run([&] { ed.EndTrackNameEditing(); });
}

// Escape only finishes a name edit; with none open it does nothing here.
void TfrmSongloomMain::gridEscape() {
  PlaylistEditor& ed = core_->editor();
  if (ed.editingTrackName()) run([&] { ed.EndTrackNameEditing(); });
}

void TfrmSongloomMain::dropOnPlaylist(int row) {
  // After the drag has ended: adding opens its own dialog, which must not run
  // inside the platform's drop handling.
  QTimer::singleShot(0, this, [this, row] {
    run([&] { core_->adder().grdPlaylistOleDrop(core_->grids().activeGrid(), row); });
  });
}

void TfrmSongloomMain::refreshLabels() {
  const PlaylistDocument& doc = core_->document();
  PlaylistEditor& ed = core_->editor();
  playlist_->pnlPlaylistCaption->setText(FromUtf8(doc.pnlPlaylistCaption()));
  // With a progress line "P" and info "I", the label reads "P | I"; without measuring it reads
  // just "I".
  const std::string measuring = core_->loudness().progressLine();
  playlist_->lblInfo2->setText(
      FromUtf8(measuring.empty() ? ed.lblInfo2() : measuring + " | " + ed.lblInfo2()));
  playlist_->pnlCompile->showChoice(core_->compilationChoice());
  playlist_->pnlHelp->setVisible(core_->tables().pnlHelpVisible());
  browser_->pnlBrowserCaption->setTextColour(core_->browserCaptionColour());
  playlist_->pnlPlaylistCaption->setTextColour(core_->playlistCaptionColour());
  // Re-read on each refresh, because the editor decides the remove-selection shortcut.
  if (QAction* removeSel = action("actRemoveSel"))
    removeSel->setShortcuts(KeySequencesOfStored(ed.removeSelectedShortcut()));
  browser_->lblInfo->setText(FromUtf8(core_->browser().lblInfo()));
  // Esc stops a measure of the playlist, or a refresh from the library's side, and only then
  // takes the key (the playlist's track-name editor keeps it).
  if (QAction* cancel = action("actCancelRescan"))
    cancel->setEnabled(
        (core_->loudness().running() && !ed.editingTrackName()) ||
        (core_->library().kept().refreshing() && core_->libraryViewShown() &&
         !core_->playlistSideActive()));
  const PlaybackController& player = core_->player();
  player_->showState(player);
  // These three lookups assume the actions exist, which createActions and connectPlayer ensure
  // before any refresh.
  action("actMute")->setChecked(player.mute());
  action("actRepeat")->setChecked(player.repeat());
  action("actShuffle")->setChecked(player.shuffle());
  showBrowserPage();
  showLibraryGrids();
  syncListingTimer();
}

// Only the first show sets the splitter from the screen width and opens the remembered folder;
// later shows just call the base handler.
void TfrmSongloomMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  if (const QScreen* screen = this->screen()) {
    const int browserWidth = FirstBrowserWidth(screen->size().width());
    // The playlist gets the rest but at least 1 pixel, e.g. a browser width of 900 in an 811-wide
    // window leaves the playlist 1.
    spl2_->setSizes({browserWidth, std::max(1, width() - browserWidth)});
  }
  // After the screen-based sizes, so remembered splitter positions take precedence when restored.
  restoreSplitters();
  run([this] { core_->FormShow(); });
  const std::string& folder = remembered_.treeFolder;
  // Opened only if the remembered folder still exists on the file system.
  if (!folder.empty() && core_->tables().fileSystem().directoryExists(folder))
    run([&] { core_->OpenStartPath(folder); });
}

void TfrmSongloomMain::closeEvent(QCloseEvent* event) {
  // Settings are written and the close accepted whatever FormClose does.
  core_->FormClose();  // a failure was shown; the window closes all the same
  writeSettings();
  event->accept();
}

void TfrmSongloomMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  playlist_->centreHelp();
  // A result of 0 or less leaves the splitter as the person set it; a positive one sets the
  // browser to that width and the playlist to the remainder.
  const int browserWidth = BrowserWidthAfterResize(core_->activatedOnce(), width(),
                                                   playlist_->grdPlaylist->width());
  if (browserWidth > 0) spl2_->setSizes({browserWidth, width() - browserWidth});
}

void TfrmSongloomMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only when the window gains activation, not when it loses it; FormActivate runs outside run, so
  // no refresh follows.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) core_->FormActivate();
}
