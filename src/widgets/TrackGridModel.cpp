/*
 * Adapts a TrackGrid to Qt's table model without caching anything. Each read converts grid bytes
 * to a QString on the spot. The grid's observer callbacks arrive here and are passed on in one of
 * two ways. Row and cell changes become begin/end row, dataChanged, header or reset notifications.
 * Selection, appearance, editing and sorting changes become this class's own signals. The
 * constructor registers with the grid and five of its parts, and the destructor unregisters in
 * reverse order, so the grid must outlive the model.
 */
#include "widgets/TrackGridModel.h"

#include <QMimeData>

#include "metadata/LegacyText.h"
#include "tracks/CellPaint.h"
#include "widgets/Colours.h"

TrackGridModel::TrackGridModel(TrackGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
  grid_.addObserver(this);
  grid_.columns().addObserver(this);
  grid_.selection().addObserver(this);
  grid_.appearance().addObserver(this);
  grid_.editState().addObserver(this);
  grid_.sortState().addObserver(this);
}

TrackGridModel::~TrackGridModel() {
  grid_.sortState().removeObserver(this);
  grid_.editState().removeObserver(this);
  grid_.appearance().removeObserver(this);
  grid_.selection().removeObserver(this);
  grid_.columns().removeObserver(this);
  grid_.removeObserver(this);
}

int TrackGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.dataRowCount();
}

int TrackGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant TrackGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const std::string_view text = grid_.cellView(row, col);
      // A path keeps the bytes that open its file; it is shown as its names read.
      if (!IsUtf8(text)) return QString::fromStdString(PathAsUtf8(text));
      // The size is passed explicitly because a string_view need not end in a NUL.
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::ForegroundRole:
      // PaintOfCell is worked out again for each role, so foreground and background each compute
      // it once per cell.
      return StoredColour(PaintOfCell(grid_, row, col).text);
    case Qt::BackgroundRole:
      return StoredColour(PaintOfCell(grid_, row, col).background);
    case Qt::TextAlignmentRole:
      // The callback gives only the horizontal part; vertical centring is always added. Without a
      // callback, text sits left.
      return QVariant::fromValue(alignment_ ? alignment_(row, col) | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DecorationRole:
      // Without an icon callback, cells carry no decoration.
      return icon_ ? icon_(row, col) : QVariant();
    default:
      return {};
  }
}

QVariant TrackGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only column headers have data; row headers get an empty QVariant.
  if (orientation != Qt::Horizontal) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const std::string_view text = grid_.header(section);
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole:
      // Header alignment asks the callback for grid row 0, the grid's header row.
      return QVariant::fromValue(alignment_ ? alignment_(0, section) | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

Qt::ItemFlags TrackGridModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the space outside any item. Making it drop-enabled lets drops
  // land below the last row.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                    Qt::ItemIsDropEnabled;
  // Only the one cell named by the grid's edit state is editable, and only while editing is
  // allowed. Example: editorRow 3 and editorColumn 2 make model index (2, 2) editable.
  if (grid_.editState().editingAllowed() && grid_.editState().editorRow() == index.row() + 1 &&
      grid_.editState().editorColumn() == index.column())
    f |= Qt::ItemIsEditable;
  return f;
}

bool TrackGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // The QString is stored as UTF-8 bytes. Returning true tells the view the edit was taken.
  grid_.setCell(index.row() + 1, index.column(), value.toString().toStdString());
  return true;
}

Qt::DropActions TrackGridModel::supportedDropActions() const {
  return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions TrackGridModel::supportedDragActions() const {
  return Qt::CopyAction | Qt::MoveAction;
}

QStringList TrackGridModel::mimeTypes() const { return {QString::fromLatin1(kTrackRowsMimeType)}; }

QMimeData* TrackGridModel::mimeData(const QModelIndexList&) const {
  // The dragged rows are the source grid's selection; the drop target asks the
  // drag's source view for it, so the payload only names the kind.
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kTrackRowsMimeType), QByteArray());
  return mime;
}

void TrackGridModel::rowsAboutToBeInserted(int first, int count) {
  // Grid rows are 1-based and Qt's range is inclusive. Example: inserting 2 rows at grid row 5
  // announces model rows 4 to 5.
  beginInsertRows({}, first - 1, first + count - 2);
}
// Each end call closes the begin call made just before it, so the grid must report before and
// after in that order.
void TrackGridModel::rowsInserted(int, int) { endInsertRows(); }
void TrackGridModel::rowsAboutToBeRemoved(int first, int count) {
  beginRemoveRows({}, first - 1, first + count - 2);
}
void TrackGridModel::rowsRemoved(int, int) { endRemoveRows(); }

void TrackGridModel::rowsAboutToBeMoved(int from, int count, int to) {
  // Qt takes the destination as a pre-move row before which the block lands, so a downward move
  // adds count to `to`. Example: from 2, count 2, to 5 gives destination 7, and model rows 1–2 go
  // before model row 6.
  const int destination = to > from ? to + count : to;
  beginMoveRows({}, from - 1, from + count - 2, {}, destination - 1);
}
void TrackGridModel::rowsMoved(int, int, int) { endMoveRows(); }

void TrackGridModel::cellChanged(int row, int col) {
  // Turns grid coordinates back into model ones: the row drops by one and the column stays the
  // same.
  const QModelIndex i = index(row - 1, col);
  emit dataChanged(i, i);
}

void TrackGridModel::rowChanged(int row) {
  // Covers every column of the row, so a row colour change repaints the whole line.
  emit dataChanged(index(row - 1, 0), index(row - 1, grid_.columnCount() - 1));
}

void TrackGridModel::rowColourChanged(int row) { rowChanged(row); }

void TrackGridModel::headerChanged(int col) { emit headerDataChanged(Qt::Horizontal, col, col); }

// The names must be qualified: these observer callbacks share their names with
// QAbstractItemModel's signals, and an unqualified emit would call the override itself.
void TrackGridModel::layoutAboutToBeChanged() { emit QAbstractItemModel::layoutAboutToBeChanged(); }
void TrackGridModel::layoutChanged() { emit QAbstractItemModel::layoutChanged(); }
// Resets go through begin/endResetModel so that views drop every index they hold.
void TrackGridModel::modelAboutToBeReset() { beginResetModel(); }
void TrackGridModel::modelReset() { endResetModel(); }
void TrackGridModel::columnsChanged() { emit columnsRearranged(); }

void TrackGridModel::selectionChanged() {
  // A repaint, not dataChanged: that would also reset an open cell editor's text.
  emit repaintNeeded();
}

// A move of the current row is only passed on; the view decides how to follow it.
void TrackGridModel::currentChanged(int, int) { emit gridCurrentChanged(); }
void TrackGridModel::sortIndicatorChanged() { emit gridSortIndicatorChanged(); }

void TrackGridModel::appearanceChanged() {
  // Appearance and edit-state changes also repaint every visible cell, then let the view restyle
  // itself or open or close its editor.
  selectionChanged();
  emit gridAppearanceChanged();
}

void TrackGridModel::editStateChanged() {
  selectionChanged();
  emit gridEditStateChanged();
}
