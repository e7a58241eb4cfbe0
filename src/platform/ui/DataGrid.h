#pragma once

#include "platform/db/Table.h"

#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>
#include <optional>

class QScrollBar;
class QWindow;

namespace db {
class DataSource;
}

namespace ui {

class GridModel;
struct GridRow;

struct GridColumn
{
    QString fieldName;
    QString title;             // empty: the field's name
    int width = 0;             // pixels (widthFor a number of characters); 0: from the field's size
    bool readOnly = false;
    Qt::Alignment alignment;   // none given: numbers right, text left
    // A number shown in this display pattern ("#,##0.#", "0.000": see
    // sys::german::formatFloat); empty: the field's display text.
    QString format = {};
};

// What an owner-drawn cell shows.
struct GridCell
{
    int row = 0;               // among the visible rows
    int column = 0;
    const GridColumn *gridColumn = nullptr;
    QString text;              // the field's display text
    QVariant value;
    bool current = false;      // the dataset's current record
    QVariantList rowFields;    // the values of the grid's row fields, in their order
};

// The data grid of every list: rows of the data source's dataset in its
// order, the current record highlighted. It never reads more than the rows
// it shows, however large the table, and reads them without moving the
// dataset for anybody else (see QuietCursor).
//
// The keys, the mouse and the wheel move the dataset: one record per wheel
// notch (towards the user: next), Up and Down, Page Up and Page Down,
// Ctrl+Home and Ctrl+End, a click on a row. The mouse moves it to the
// record the row shows, found by its key (where keys move, as the store's
// row it was), never by a count of rows from the current one: a new row
// the move drops, or another workstation's insert or delete meanwhile,
// shifts the rows between. The highlighted row is the
// dataset's record whatever made the view point at another row (its row
// marker, a press slipping onto it, a drag, a letter the view searched
// for in a read-only grid; in a grid typed into, a key on a cell that takes
// no text searches nothing): the record moves with it, or, where the move
// is refused, the highlight goes back onto the record. Enter and a double click are
// passed on as enterPressed() and recordDoubleClicked(). A cell that
// becomes current (by a key, a click, the editor moving on) or gets its
// editor is scrolled into sight sideways, and the grid is painted whole
// after it scrolled sideways. In an editable grid Tab and Shift+Tab move
// through the current record's cells that can be typed into, with the
// editor open or not; past the last (before the first) they leave the
// grid, or in a grid of lines go on to the next (previous) line
// (setTabThroughLines).
//
// A cell opened by the keyboard (Tab, Shift+Tab) shows its text selected,
// as one opened by a click is replaced by the key that opens it: the first
// key typed replaces the text. Any first key acts so in the current cell
// however it was entered: a letter an input method composed (a dead key's),
// Backspace, Delete and a paste open it and act in it. An open cell keeps
// what the clerk typed while another window (a message box, another
// program) has the focus, and while the rows are read anew (a refill, the
// grid resized, the write of the cell left before it) or the columns laid
// out anew (their titles, the font, the dataset's order or range); one not
// typed into keeps its selection, or shows its field's new text selected. It stays on the row of the record it
// was opened for (its key and, where keys move, the store's row), wherever
// that row comes to stand. Where the list comes to stand on another record
// meanwhile (a line renumbered under it too), what was typed goes into no
// record: the cell closes and the clerk is told once what was not taken. A
// mouse press anywhere in the grid's window that would leave the open cell
// (it takes the focus from it, or shows another tab page over it), and a
// wheel turn or a title's mnemonic on the tabs of a page holding the grid,
// first try the cell's text: refused, the clerk is told once and the event
// does nothing else, the clerk still in the cell with the text. A valid
// text is written once however the cell is left. Where keys move, a record
// another workstation changed meanwhile refuses the text as it is written;
// still standing under its key as the store's row it was, it is shown as
// stored now and the clerk told once, the text kept in the cell for the
// next write onto it; another record under its key, or none, takes nothing.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    void setDataSource(db::DataSource *source);
    db::DataSource *dataSource() const;

    // The grid of that form that lists the source, so that a dialog showing
    // the same rows (a search) shows them with the form's columns; nullptr
    // when it has none.
    static DataGrid *gridShowing(const QWidget *form, const db::DataSource *source);

    // No columns: every field of the dataset, titled with its name.
    void setColumns(const QList<GridColumn> &columns);
    void addColumn(const GridColumn &column);
    QList<GridColumn> columns() const;
    void setColumnTitle(int column, const QString &title);
    // Wide enough for all its columns, however small its form is laid out,
    // up to atMost: beyond that it scrolls sideways.
    void setWidthFollowsColumns(bool follows, int atMost = QWIDGETSIZE_MAX);
    // At least that many rows stay in sight however small its form is laid out.
    void setMinimumVisibleRows(int rows);
    // The width of a column that shows that many characters of a field.
    int widthFor(int characters) const;

    // Read-only (the default) or editable: then the current record's cells
    // can be typed into, and the change goes into its fields.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // Writes what the open cell editor holds into its field, the editor
    // staying open; false when the field refuses it (the user is told).
    // Text the field holds already writes nothing: the record stays in
    // browse, without a lock.
    bool commitOpenEditor();
    // An action leaves the open cell (leaveFocusedControl) as it leaves a
    // box: what the editor holds goes into its field and the editor closes,
    // so that nothing writes the cell again (Tab, the form hidden) after the
    // action stored the record. Refused: false, nothing said, the editor
    // open with its text; whoever stores next says why (commitOpenEditor).
    bool leaveOpenCell();
    // Closes the open editor without taking its text (a form closing
    // despite a cell it refused).
    void dropOpenEditor();
    // A close that stores lets the open cell go whose record another
    // workstation deleted meanwhile, once the clerk was told so: true. A
    // cancel (refusedText) drops a text the cell's field refuses too, that
    // text alone, nothing said. A text its field takes is left as an action
    // leaves it (leaveOpenCell). Where the store refuses the write of its
    // record otherwise (held by another workstation, or changed meanwhile:
    // shown as stored now), the text stays in the cell and the close's
    // store says why (commitOpenEditor); the next close stores it onto that
    // record.
    bool dropRefusedCell(bool refusedText);
    bool editorOpen() const { return state() == EditingState; }
    void setTitlesVisible(bool visible);
    // The narrow column left of the rows that marks the current record.
    void setRowIndicator(bool visible);
    // Whole rows are selected instead of single cells.
    void setRowSelect(bool rowSelect);

    // A grid of a document's lines, typed into line after line: Tab from a
    // line's last cell that can be typed into goes on to the next line's
    // first, Shift+Tab back to the line before's last; from the last line
    // Tab goes to a line addLine adds (true: added and current), else out
    // of the grid, as it does from the first line back.
    void setTabThroughLines(bool through);
    std::function<bool()> addLine;
    // A line was added after the last one (addLine, or the form's own
    // button), the dataset inserting it (db::Table::holdUntilChanged): it is
    // shown below the last line, its cell current in the column the clerk
    // was in, or the first he may type into, and the grid takes the
    // keyboard, wherever it was. Left with nothing typed into it (another
    // line chosen, the focus gone from the grid and its cell), it goes.
    // Empty or typed into, it is the last line: nothing moves onwards from
    // it (the record scroll bar's end is the line), and a move back counts
    // from it as the lines are shown.
    void lineAdded();
    // The form closes: a line added and left with nothing typed into it
    // goes, as it goes when the clerk leaves it.
    void dropLineLeftEmpty();

    // Fields read with every row without being shown, so that owner drawing
    // can colour a row by them (GridCell::rowFields).
    void setRowFields(const QStringList &fields);

    // How a cell reads where its column gives no pattern: a truth value in
    // these words (an empty one as the second), a Number field with at least
    // that many decimals and thousands separators ("1.255,00", "0,0125");
    // unset: the field's display text.
    void setTruthTexts(const QString &yes, const QString &no);
    void setMinimumDecimals(int decimals);
    // Fields no column shows, whichever columns are set (case ignored).
    void setHiddenFields(const QStringList &fields);

    // Owner drawing: return true when the cell has been painted.
    std::function<bool(QPainter &painter, const QStyleOptionViewItem &option, const GridCell &cell)> onDrawCell;

    // Reads the visible rows now (they are read after each change of the
    // dataset anyway, once the event loop runs).
    void refresh();
    int visibleRowCount() const;
    int rowCount() const;
    // The row of the current record among the visible rows; -1: none.
    int currentRecordRow() const;
    QString cellText(int row, int column) const;
    // 1-based position of the current record and the number of records, as
    // the scroll bar shows them: exact near either end, estimated in the
    // middle of a large table (Table::recordExtent); 0 for a list a filter
    // routine picks (its scroll bar shows start, middle, end).
    int recordPosition() const { return position_; }
    int recordTotal() const { return count_; }

signals:
    void enterPressed();
    void recordDoubleClicked();
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridModel;
    friend class GridDelegate;

    db::Table *table() const;
    bool active() const;
    void scheduleFill();
    void watchDataset();
    void fill();
    void fillFromFields();
    void recordMoved();
    // Moves the dataset as the user asked; newRow is where the current record
    // should be shown afterwards; direction: 1 onwards, -1 back, 0 a jump.
    // False where nothing moved (nothing to move to, or refused).
    bool navigate(const std::function<void(db::Table &)> &move, int newRow, int direction);
    // The view made another row current (its row marker, a press slipping
    // onto it, a drag, a letter searched for, Tab): the record follows, or
    // the highlight goes back onto the record.
    void followHighlight(const QModelIndex &current);
    // The list is empty, or stands at the end the move goes towards.
    bool movesNothing(int direction);
    // Tab past the rows' cells: on to the next (previous) line or a line
    // added, its cell current and opened where `open`; false where Tab
    // goes out of the grid.
    bool tabToLine(bool next, bool open);
    // The first (last) cell of that row the clerk may type into.
    QModelIndex typableCell(int row, bool first) const;
    bool onEmptyAddedLine() const;
    // The record being inserted is a line added below the last one, shown
    // so, typed into or not.
    bool onLineBelow() const;
    void scrollBarAction(int action);
    void scrollBarReleased();
    void updateScrollBar();
    bool countable() const;
    void applyColumnLayout();
    void fitRowsToFont();
    QList<GridColumn> effectiveColumns() const;
    QString columnText(db::Field *field, const GridColumn &column) const;
    GridRow readRow(db::Table &table, const QList<GridColumn> &columns) const;
    bool setCellText(int row, int column, const QString &text);
    // A key or an input method's text that acts in the current cell while
    // none is open: the cell opened and the event handed on to it.
    bool openCellFor(QEvent *event);
    // The input method's text goes to the current cell where it can be
    // typed into (the view decides it only as a cell becomes current).
    void takeInputMethodInCurrentCell();
    QWidget *openEditor() const;
    // The row of the open cell, for the rows read anew to keep it on; -1
    // where none is open, or where the list stands on another record than
    // the one it was opened for: then it is closed, and what was typed
    // into it is said not taken.
    int openCellRow();
    // A press in the grid's window: true when it would leave the open cell
    // and the cell refuses its text (said); the press is then dropped.
    bool pressRefused(QEvent *event);
    bool pressLeavesCell(const QWidget *editor, const QPoint &at) const;
    // The open cell tried before a press or a page change leaves it: true
    // when it refuses its text (said). One whose record is gone, the clerk
    // told so before, lets its text go instead.
    bool refusesLeaving();
    // A wheel turn or a title's mnemonic on a tab bar whose pages hold the
    // grid would show another page over the open cell: true when the cell
    // refuses its text (said); the event is then dropped.
    bool pageChangeRefused(QObject *watched, QEvent *event);
    // The focus is in the open cell's editor.
    bool typingInCell(const QWidget *editor) const;
    // The record the list stands on is the one the open cell was opened for.
    bool onOpenedRecord() const;
    void noteOpenedFor(db::Table &table);
    // Typed for another record than the list stands on: said not taken.
    void sayTypedForAnotherRecord(const QString &typed, const QString &caption);
    // The columns laid out anew, or the rows taken away, close the view's
    // editors: the open cell is held as it is, to open again as it was on
    // its record once the rows are read (reopenHeldCell). A cell whose
    // column goes is left as an action leaves it.
    void holdOpenCell(const QList<GridColumn> &columns);
    void reopenHeldCell();
    struct HeldCell
    {
        QPointer<db::Table> table;
        QString fieldName;
        QString caption;
        QString text;
        bool modified = false;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        std::optional<QString> began;
    };
    std::optional<HeldCell> heldCell_;
    // Rows taken from the model leave the view thinking no cell is open:
    // the open cell's editor is still there.
    void keepEditing();
    // The record the open cell was opened for: its key (empty: a new one)
    // and, where keys move, the store's row, so that a line renumbered
    // under the cell does not pass for it.
    db::Bookmark openedFor_;
    QVariant openedRow_;
    // The open cell's editor and its field's text as the clerk began on it:
    // the cell opens on the record read anew (a key that opened it acted
    // on the text shown), and its write finding another text stored there
    // now waits until he was told (storeHoldsAnother, storedNowNote).
    void noteBeginning(const QModelIndex &index, EditTrigger trigger);
    bool storeHoldsAnother(db::Field &field, const QWidget *editor, const QString &text);
    QString storedNowNote(db::Field &field, const GridColumn &column, const QWidget *editor, const QString &text);
    std::pair<QPointer<QWidget>, QString> began_;
    // A held cell opens again on the text it began from.
    bool reopening_ = false;
    // The editor that wrote last, its text and what the field made of it:
    // leaving the cell after a press took it writes it no second time.
    QPointer<QWidget> writtenBy_;
    std::pair<QString, QString> written_;
    // The window whose presses are tried against the open cell.
    QPointer<QWindow> pressesOf_;
    // The rest of a dropped press: its release.
    bool pressDropped_ = false;
    // The text setCellText wrote last was refused.
    bool cellRefused_ = false;
    // ... and the user told why: the field does not take it, or the store
    // does not take the record's write: another workstation holds it, it
    // is gone (deleted, or another record under its key), or it was changed
    // meanwhile and is shown as stored now.
    enum class Refusal { None, Text, Held, Gone, Changed };
    Refusal refusal_ = Refusal::None;
    // The editor the clerk was told in that its record is gone.
    QPointer<QWidget> goneToldIn_;
    // The editor whose record was found changed meanwhile: it writes
    // nothing until the clerk was told (changedTold_) and the action that
    // told him is over.
    QPointer<QWidget> changedIn_;
    bool changedTold_ = false;
    // A refusal is not said (an action's leave).
    bool quietRefusal_ = false;
    // While the open editor is being left for another control: that control
    // (where the focus went, whatever a message box did with it since).
    std::optional<QPointer<QWidget>> editorLeftFor_;

    QPointer<db::DataSource> source_;
    QPointer<db::Table> watched_;
    db::Subscription insertWatch_;
    db::Subscription postWatch_;
    GridModel *model_ = nullptr;
    QScrollBar *scrollBar_ = nullptr;
    QList<GridColumn> columns_;
    QStringList rowFields_;
    QStringList hiddenFields_;
    QString yesText_;
    QString noText_;
    int minimumDecimals_ = -1;
    bool readOnly_ = true;
    bool rowIndicator_ = true;
    int currentRow_ = 0;
    int currentColumn_ = 0;   // the view's, last time it had one
    int wheelRest_ = 0;
    int position_ = 0;
    int count_ = 0;
    bool atStart_ = false;
    bool atEnd_ = false;
    bool fillPending_ = false;
    bool countStale_ = true;
    bool extentEstimated_ = false;   // count_ and position_ estimated, not counted
    bool filling_ = false;
    // The grid itself puts the view's current cell on the record's row.
    bool placingHighlight_ = false;
    bool tabThroughLines_ = false;
    // The record being inserted is a line added after the last one.
    bool newLineBelow_ = false;
    int minimumVisibleRows_ = 0;
    bool widthFollowsColumns_ = false;
    int followedWidthAtMost_ = QWIDGETSIZE_MAX;
};

} // namespace ui
