// The storey table: a table whose first column (the storey number) stays in place while the
// other columns scroll sideways.
#pragma once

#include <QTableWidget>

class QTableView;

namespace marvok {

// A second view of the same model lies over the first column and shows only that column, with
// its rows kept level with the table's.
class TTablicaEtaza final : public QTableWidget {
    Q_OBJECT

public:
    TTablicaEtaza(int columns, QWidget* parent);

    // Ends an edit in progress, keeping what was typed, so that the table can be read.
    void ZavrsiUredjivanje();
    // The view that shows the fixed first column.
    QTableView* ZamrznutiStupac() const { return Zamrznuti; }
    // True while a cell is being edited: what is typed is not yet in the table.
    bool Uredjuje() const { return state() == EditingState; }

signals:
    // A key changed the text of the cell being edited, before the edit ends.
    void Upisano();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void PostaviZamrznuti();

    QTableView* Zamrznuti = nullptr;
};

} // namespace marvok
