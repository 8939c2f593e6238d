// The fixed first column of the storey table: an overlay view sharing the table's model and
// selection, kept to the width of column 0 and scrolled vertically with the table.
#include "ui/tablica_etaza.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace marvok {

// Sets up the overlay as a child of the table, on the same model, and ties its column width, row
// heights and vertical scrolling to the table's through signals. PostaviZamrznuti places it, here
// and again after each resize of the table or of column 0.
TTablicaEtaza::TTablicaEtaza(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    Zamrznuti = new QTableView(this);
    Zamrznuti->setObjectName("ZamrznutiStupac");
    Zamrznuti->setModel(model());
    // Must follow setModel, which gives the view a selection model of its own. Sharing the table's
    // keeps the selection and the current cell the same in both views.
    Zamrznuti->setSelectionModel(selectionModel());
    Zamrznuti->setFocusPolicy(Qt::NoFocus);
    Zamrznuti->setFrameShape(QFrame::NoFrame);
    Zamrznuti->verticalHeader()->hide();
    Zamrznuti->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Zamrznuti->horizontalHeader()->setSectionsClickable(false);
    Zamrznuti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Zamrznuti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 1; c < columns; ++c) Zamrznuti->setColumnHidden(c, true);
    // The viewport goes below the overlay; otherwise the scrolled columns would be painted over
    // the fixed one.
    viewport()->stackUnder(Zamrznuti);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column == 0) {
                    Zamrznuti->setColumnWidth(0, size);
                    PostaviZamrznuti();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { Zamrznuti->setRowHeight(row, size); });
    // The two scroll bars drive each other. This does not loop, since valueChanged is emitted only
    // when the value really changes. The overlay's bar is hidden but still carries the position.
    connect(Zamrznuti->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, Zamrznuti->verticalScrollBar(),
            &QAbstractSlider::setValue);
    PostaviZamrznuti();
}

// Does nothing unless a cell is being edited. The commit comes before the close, because closing
// alone would drop the typed text; NoHint keeps the edit from moving on to another cell.
void TTablicaEtaza::ZavrsiUredjivanje() {
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TTablicaEtaza::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The base call comes first because the editor exists only after it. An editor that is not a
    // QLineEdit is left without the signal.
    const bool editing = QTableWidget::edit(index, trigger, event);
    auto* editor = editing ? qobject_cast<QLineEdit*>(indexWidget(index)) : nullptr;
    if (!editor) return editing;
    // The unique connection keeps Upisano from being emitted twice per key if edit() is called
    // again for an editor that is already open.
    connect(editor, &QLineEdit::textEdited, this, &TTablicaEtaza::Upisano, Qt::UniqueConnection);
    // The key that opened the editor has typed into it already.
    if (editor->text() != index.data().toString()) emit Upisano();
    return editing;
}

void TTablicaEtaza::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    PostaviZamrznuti();
}

// Moving left onto a cell hidden under the fixed column scrolls the table so the cell shows.
QModelIndex TTablicaEtaza::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableWidget::moveCursor(cursorAction, modifiers);
    const int fixed = Zamrznuti->columnWidth(0);
    // visualRect is in viewport coordinates, so a left edge smaller than the fixed width means the
    // overlay covers at least part of the cell. Column 0 is exempt, as the overlay itself shows
    // it.
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < fixed) {
        const int value =
            horizontalScrollBar()->value() + visualRect(current).topLeft().x() - fixed;
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void TTablicaEtaza::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Requests for column 0 are dropped: it is in view at any sideways position, and scrolling to
    // it would move the other columns back to the start.
    if (index.column() > 0) QTableWidget::scrollTo(index, hint);
}

void TTablicaEtaza::PostaviZamrznuti() {
    Zamrznuti->setColumnWidth(0, columnWidth(0));
    const int left = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    // The overlay starts inside the frame, past the row header if that is shown, and covers the
    // column header too: a viewport 300 high under a header of 25 gives 325.
    Zamrznuti->setGeometry(left + frameWidth(), frameWidth(), columnWidth(0),
                           viewport()->height() + horizontalHeader()->height());
}

} // namespace marvok
