/*
 * Puts a TrackGrid on screen through a TrackGridModel, with Qt's own selection, edit triggers and
 * drag start switched off, so the grid's state is the one that counts. Model signals call the sync
 * methods, which copy the column layout, colours, sort indicator, editor state and current row
 * into the view. Input flows the other way. Mouse presses go to GridGestures and navigation keys
 * step the grid, and each result is announced by a signal for the window. A row drag carries only
 * a MIME kind, and a drop emits its target grid row. syncingColumns_ keeps widths that are being
 * copied into the header from being written back to the grid.
 */
#include "widgets/TrackGridView.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

#include "tracks/FillColumnWidth.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"

namespace {

// The fixed row height in pixels; keyPressEvent also uses it to size a page step.
constexpr int kRowHeight = 17;

QFont GridFont() { return TahomaFont(8); }

// Ctrl wins when Ctrl and Shift are both held.
GridGestures::Modifier GestureModifier(Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ControlModifier) return GridGestures::Modifier::Ctrl;
  if (modifiers & Qt::ShiftModifier) return GridGestures::Modifier::Shift;
  return GridGestures::Modifier::None;
}

// Null mime data counts as carrying no track rows.
bool CarriesTrackRows(const QMimeData* mime) {
  return mime && mime->hasFormat(QString::fromLatin1(kTrackRowsMimeType));
}

}  // namespace

TrackGridView::TrackGridView(TrackGrid& grid, QWidget* parent)
    : QTableView(parent), model_(new TrackGridModel(grid, this)) {
  setModel(model_);
  // The delegate stores each editor it creates in editor_ and catches Enter and Escape inside it.
  setItemDelegate(new TrackingDelegate(this));
  // The core keeps the selection; the view only paints it (see the model's colours).
  setSelectionMode(QAbstractItemView::NoSelection);
  // Editors open only from syncEditor, when the grid's edit state asks for one.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFont(GridFont());
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setFrameShape(QFrame::NoFrame);
  setDragEnabled(false);  // drags start from our own mouse handling

  verticalHeader()->hide();
  // Fixed-height rows keep per-item scrolling and the page step in line with kRowHeight.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);

  QHeaderView* header = horizontalHeader();
  header->setFixedHeight(kRowHeight + 1);
  header->setMinimumSectionSize(8);
  header->setHighlightSections(false);
  header->setSectionsClickable(true);
  header->setSectionsMovable(false);
  header->setStretchLastSection(false);
  header->setFont(GridFont());
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The filter reports presses on the header through the same pressed signal the rows use.
  header->viewport()->installEventFilter(this);
  connect(header, &QHeaderView::sectionClicked, this, &TrackGridView::headerClicked);
  connect(header, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    // Widths that syncColumns pushes into the header are ignored here, so only the user's drags
    // reach the grid.
    if (!syncingColumns_) model_->grid().columns().setWidth(col, width);
  });

  // Selection and colour changes only repaint the viewport, leaving the data and any open editor
  // untouched.
  connect(model_, &TrackGridModel::repaintNeeded, viewport(), qOverload<>(&QWidget::update));
  connect(model_, &TrackGridModel::columnsRearranged, this, &TrackGridView::syncColumns);
  connect(model_, &QAbstractItemModel::modelReset, this, &TrackGridView::syncColumns);
  connect(model_, &TrackGridModel::gridAppearanceChanged, this, &TrackGridView::syncAppearance);
  connect(model_, &TrackGridModel::gridSortIndicatorChanged, this,
          &TrackGridView::syncSortIndicator);
  connect(model_, &TrackGridModel::gridEditStateChanged, this, &TrackGridView::syncEditor);
  // A move of the current row by the grid also scrolls that row into view.
  connect(model_, &TrackGridModel::gridCurrentChanged, this, &TrackGridView::scrollToCurrent);
  // Rows coming and going move the grid's current row without a word of their own.
  connect(model_, &QAbstractItemModel::rowsInserted, this, &TrackGridView::syncCurrent);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &TrackGridView::syncCurrent);
  connect(model_, &QAbstractItemModel::rowsMoved, this, &TrackGridView::syncCurrent);
  connect(model_, &QAbstractItemModel::modelReset, this, &TrackGridView::syncCurrent);
  connect(model_, &QAbstractItemModel::layoutChanged, this, &TrackGridView::syncCurrent);
  // These first syncs copy the grid's state in before any change signal has arrived.
  syncColumns();
  syncAppearance();
}

void TrackGridView::syncColumns() {
  // The flag stays set for the whole loop, so the sectionResized handler and fitFillColumn leave
  // the grid alone.
  syncingColumns_ = true;
  TrackGrid& g = model_->grid();
  QHeaderView* header = horizontalHeader();
  for (int col = 0; col < g.columnCount(); ++col) {
    setColumnHidden(col, g.columns().isHidden(col));
    header->resizeSection(col, g.columns().width(col));
  }
  // Visual slots are filled left to right, and moving the wanted section in never disturbs the
  // slots already set. Example: with grid order [2,0,1] and header [0,1,2], logical 2 moves from
  // slot 2 to slot 0, and then 0 and 1 already sit in place.
  for (int visual = 0; visual < g.columnCount(); ++visual) {
    const int logical = g.columns().logicalIndex(visual);
    const int current = header->visualIndex(logical);
    if (current != visual) header->moveSection(current, visual);
  }
  syncingColumns_ = false;
  // Runs after the flag is cleared, so fitFillColumn can write its width back to the grid.
  syncSortIndicator();
  fitFillColumn();
}

int TrackGridView::cellWidthFor(const QString& text) {
  // The style lays a cell's text out within its margin on either side; the grid line takes the
  // cell's last pixel.
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  // Example: text 50 px wide with a margin metric of 2 gives 50 + 2 × 3 + 1 = 57.
  return QFontMetrics(GridFont()).horizontalAdvance(text) + 2 * margin + 1;
}

void TrackGridView::setFillColumn(int col, int minimumWidth) {
  fillColumn_ = col;
  fillMinimum_ = minimumWidth;
  horizontalHeader()->setSectionResizeMode(col, QHeaderView::Fixed);
  fitFillColumn();
}

void TrackGridView::fitFillColumn() {
  TrackGrid& g = model_->grid();
  // Does nothing when no fill column is set, while syncColumns is copying widths, or while the
  // fill column is hidden.
  if (fillColumn_ < 0 || syncingColumns_ || g.columns().isHidden(fillColumn_)) return;
  // Setting the width comes back through syncColumns, which then finds it fitting.
  g.columns().setWidth(fillColumn_,
                       FillColumnWidth(g, fillColumn_, viewport()->width(), fillMinimum_));
}

bool TrackGridView::viewportEvent(QEvent* event) {
  // The viewport narrows when a scroll bar appears, not only when the view does.
  if (event->type() == QEvent::Resize) fitFillColumn();
  return QTableView::viewportEvent(event);
}

void TrackGridView::syncAppearance() {
  TrackGrid& g = model_->grid();
  const QColor background = StoredColour(g.appearance().background());
  const QColor headerColour = StoredColour(g.appearance().headerColour());
  // kNoColour means no line colour was chosen, so the lines are drawn in the background lightened
  // by 25%.
  const QColor lines = g.appearance().gridLineColour() == kNoColour
                           ? background.lighter(125)
                           : StoredColour(g.appearance().gridLineColour());
  // One style sheet carries all three colours: %1 is the background, %2 the grid and header lines,
  // and %3 the header. Each call replaces the sheet set before.
  setStyleSheet(QStringLiteral(
                    "QTableView { background-color: %1; color: white; gridline-color: %2; }"
                    "QHeaderView { background-color: %3; }"
                    "QHeaderView::section { background-color: %3; color: white; border: none;"
                    " border-right: 1px solid %2; border-bottom: 1px solid %2; padding-left: 3px; }")
                    .arg(background.name(), lines.name(), headerColour.name()));
}

void TrackGridView::syncSortIndicator() {
  TrackGrid& g = model_->grid();
  QHeaderView* header = horizontalHeader();
  // The indicator is hidden when the grid turns it off or has no sort column.
  const bool shown = g.sortState().sortIndicatorShown() &&
                     g.sortState().sortColumn() != GridSortState::kNoSortColumn;
  header->setSortIndicatorShown(shown);
  if (shown)
    header->setSortIndicator(g.sortState().sortColumn(),
                             g.sortState().sortDirection() == SortDirection::Ascending
                                 ? Qt::AscendingOrder
                                 : Qt::DescendingOrder);
}

void TrackGridView::syncEditor() {
  TrackGrid& g = model_->grid();
  // EditingState means an editor is already open, so the grid and the view are compared both ways.
  const bool editing = state() == QAbstractItemView::EditingState;
  if (g.editState().editorOpen() && !editing) {
    const QModelIndex index =
        model_->index(g.editState().editorRow() - 1, g.editState().editorColumn());
    // Without the editable flag, no editor opens and the view does not scroll.
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return;
    scrollTo(index);
    // AllEditTriggers lets edit() open the editor even though the view's own triggers are off.
    edit(index, QAbstractItemView::AllEditTriggers, nullptr);
  } else if (!g.editState().editorOpen() && editing && editor_) {
    // The core ended the editing; the text was committed when Enter was pressed.
    QTableView::closeEditor(editor_, QAbstractItemDelegate::NoHint);
    // Focus goes back to the table so the arrow keys act on the grid again.
    setFocus();
  }
}

void TrackGridView::commitEditor() {
  // editor_ is a QPointer, so an editor that has been destroyed reads as null and nothing is
  // committed.
  if (state() == QAbstractItemView::EditingState && editor_) commitData(editor_);
}

bool TrackGridView::TrackingDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  // QStyledItemDelegate installs itself as a filter on each editor, so keys typed in the editor
  // pass through here first.
  if (editor && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The typed text goes into the cell before the window ends the editing.
      emit commitData(editor);
      emit view_->enterPressed();
      // Returning true keeps the key from both the editor and the base filter, which would
      // otherwise close the editor itself.
      return true;
    }
    if (key == Qt::Key_Escape) {
      // Escape is only announced; the editor stays open until the grid closes it.
      emit view_->escapePressed();
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

QWidget* TrackGridView::TrackingDelegate::createEditor(QWidget* parent,
                                                       const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // The method is const, but view_ is a plain pointer, so the view's editor_ can still be set.
  view_->editor_ = editor;
  return editor;
}

void TrackGridView::syncCurrent() {
  const int row = model_->grid().selection().currentRow();
  const QModelIndex current = currentIndex();
  // A current row of 0 or past the last data row leaves the view's current cell as it is.
  if (row < 1 || row > model_->rowCount()) return;
  // When the view is already on that row, its column is kept and nothing changes.
  if (current.isValid() && current.row() == row - 1) return;
  // The cell at the left edge of the view, in the column the view shows first.
  const int column = current.isValid() ? current.column() : std::max(0, columnAt(0));
  // NoUpdate moves the focus frame without touching Qt's selection, which NoSelection keeps empty.
  selectionModel()->setCurrentIndex(model_->index(row - 1, column), QItemSelectionModel::NoUpdate);
}

void TrackGridView::scrollToCurrent() {
  // The current index is synced first so that the scroll and the focus frame agree.
  syncCurrent();
  const int row = model_->grid().selection().currentRow();
  // columnAt(0) is -1 when no column sits at the left edge; max then falls back to column 0.
  if (row >= 1) scrollTo(model_->index(row - 1, std::max(0, columnAt(0))));
}

int TrackGridView::gridRowAt(const QPoint& viewportPos) const {
  const int row = rowAt(viewportPos.y());
  // rowAt gives -1 below the last row; any other model row becomes a grid row by adding one.
  return row < 0 ? -1 : row + 1;
}

int TrackGridView::dropRowAt(const QPoint& viewportPos) const {
  const int row = gridRowAt(viewportPos);
  return row >= 1 ? row : model_->grid().rowCount();
}

void TrackGridView::setDropTarget(bool on) {
  // The view and its viewport must both accept drops, since the drag events arrive at the
  // viewport.
  setAcceptDrops(on);
  viewport()->setAcceptDrops(on);
  setDropIndicatorShown(on);
}

bool TrackGridView::eventFilter(QObject* watched, QEvent* event) {
  // Presses are only reported here; the event still goes on to the header, so section clicks keep
  // working.
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    emit pressed(mouse->button(), mouse->modifiers(), mouse->globalPosition().toPoint(),
                 mouse->position().toPoint().y());
  }
  return QTableView::eventFilter(watched, event);
}

void TrackGridView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // The y is mapped from viewport to view coordinates, which count the header above the rows.
  emit pressed(event->button(), event->modifiers(), event->globalPosition().toPoint(),
               viewport()->mapTo(this, pos).y());
  // QTableView's own press handling is never called, so focus is taken here by hand.
  setFocus(Qt::MouseFocusReason);
  // A drag may start only from a left press on a row that is selected once the gesture has run;
  // every other press rules a drag out.
  dragPossible_ = false;
  if (event->button() != Qt::LeftButton) return;
  const int row = gridRowAt(pos);
  // Presses below the last row, or while the grid does not allow row selection, stop here.
  if (row < 1 || !model_->grid().editState().rowSelect()) return;
  gestures_.press(model_->grid(), row, GestureModifier(event->modifiers()));
  emit rowPressed(row, event->modifiers() & Qt::ControlModifier);
  pressPos_ = pos;
  // Checked after the gesture changed the selection, so a press that has just selected a row can
  // drag it.
  dragPossible_ = model_->grid().selection().isSelected(row);
}

void TrackGridView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragPossible_ || !(event->buttons() & Qt::LeftButton)) return;
  // A move shorter than Qt's start distance still counts as part of a click.
  if ((event->position().toPoint() - pressPos_).manhattanLength() <
      QApplication::startDragDistance())
    return;
  // Cleared first so that one press starts at most one drag; exec blocks until the drag ends.
  dragPossible_ = false;
  startRowDrag();
}

void TrackGridView::mouseReleaseEvent(QMouseEvent* event) {
  // release runs only after a press that could have dragged and did not, and it reports whether
  // the selection narrowed to the clicked row.
  const bool narrowed = event->button() == Qt::LeftButton && dragPossible_ &&
                        gestures_.release(model_->grid(), gridRowAt(event->position().toPoint()));
  dragPossible_ = false;
  if (narrowed) emit selectionChangedByGesture();
}

void TrackGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = gridRowAt(event->position().toPoint());
  // Double clicks below the last row or with other buttons are ignored. The base handler never
  // runs, so no editor opens.
  if (event->button() == Qt::LeftButton && row >= 1) emit doubleClickedRow(row);
}

void TrackGridView::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  // A page is the number of whole rows the viewport shows, at least one. Example: a 170 px
  // viewport gives 10 rows.
  const int page = std::max(1, viewport()->height() / kRowHeight);
  TrackGrid& g = model_->grid();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit enterPressed();
      return;
    case Qt::Key_Escape:
      emit escapePressed();
      return;
    case Qt::Key_Up:
      gestures_.step(g, -1, shift);
      emit selectionChangedByGesture();
      return;
    case Qt::Key_Down:
      gestures_.step(g, 1, shift);
      emit selectionChangedByGesture();
      return;
    case Qt::Key_PageUp:
      gestures_.step(g, -page, shift);
      emit selectionChangedByGesture();
      return;
    case Qt::Key_PageDown:
      gestures_.step(g, page, shift);
      emit selectionChangedByGesture();
      return;
    case Qt::Key_Home:
      // Home and End step by the full row count, which spans the grid from any row.
      gestures_.step(g, -g.rowCount(), shift);
      emit selectionChangedByGesture();
      return;
    case Qt::Key_End:
      gestures_.step(g, g.rowCount(), shift);
      emit selectionChangedByGesture();
      return;
    default:
      // All other keys keep QTableView's handling.
      QTableView::keyPressEvent(event);
  }
}

void TrackGridView::startRowDrag() {
  auto* drag = new QDrag(this);
  // The payload only names the kind, so the model needs no indexes.
  drag->setMimeData(model_->mimeData({}));
  // Copy is the default action when the modifiers do not choose another. The QDrag is parented to
  // the view.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void TrackGridView::dragEnterEvent(QDragEnterEvent* event) {
  if (CarriesTrackRows(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TrackGridView::dragMoveEvent(QDragMoveEvent* event) {
  // The whole viewport takes drops, the space below the last row included; the header is no
  // part of it, so drops there are refused.
  if (CarriesTrackRows(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TrackGridView::dropEvent(QDropEvent* event) {
  // Only our grids make this kind of drag; what moves is the active grid's selection.
  if (!CarriesTrackRows(event->mimeData())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit rowsDropped(dropRowAt(event->position().toPoint()));
}

void TrackGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Emitted after the base close, so listeners find the view out of EditingState.
  QTableView::closeEditor(editor, hint);
  emit editorClosed();
}
