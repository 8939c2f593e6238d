// The building's summary table in a window of its own.
#include "ui/prozor_zgrade.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <thread>

#include "core/numbers.h"
#include "pipeline/proracun_zgrade.h"
#include "ui/qt_tekst.h"

namespace marvok {

namespace {

// Column of the "Otvori" buttons, after the summary's own columns.
int StupacOtvori() {
    // The buttons take the index right after the last heading, so the table needs one column more
    // than NasloviZgrade() gives, and Popuni sizes it that way.
    return static_cast<int>(NasloviZgrade().size());
}

// A cell that sorts by number when both cells hold one (decimal comma), else by text.
class TCelija : public QTableWidgetItem {
public:
    // Sorting compares cells many times, so the text is parsed once here, from a copy with commas
    // turned into points; the shown text stays as given.
    explicit TCelija(const std::string& text) : QTableWidgetItem(QtTekst(text)) {
        std::string broj = text;
        for (char& c : broj)
            if (c == ',') c = '.';
        char* kraj = nullptr;
        Vrijednost = std::strtod(broj.c_str(), &kraj);
        // A number must use up the whole text: "12 kN" stops the parse at the blank and stays
        // text, and so does an empty cell.
        Broj = !text.empty() && kraj != broj.c_str() && *kraj == '\0';
    }
    // The table's sort calls this. By value 9 comes before 10, whereas by text "10" would come
    // before "9".
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* o = dynamic_cast<const TCelija*>(&other);
        if (o != nullptr && Broj && o->Broj) return Vrijednost < o->Vrijednost;
        return QTableWidgetItem::operator<(other);
    }

private:
    double Vrijednost = 0;
    bool Broj = false;
};

} // namespace

// Reads every file first, then calculates them together. Rows are appended without a lock in the
// order of the callbacks, so this relies on ProracunajZidove calling back one wall at a time, in
// file order.
std::vector<TRedakZgrade> RedciZgrade(const std::vector<std::string>& datoteke, int poslova) {
    std::vector<TUcitaniZid> zidovi;
    for (const std::string& d : datoteke) zidovi.push_back(UcitajZid(d));
    std::vector<TRedakZgrade> redci;
    // The summary rows need no sheet, so no date for its title block.
    ProracunajZidove(zidovi, poslova, "", [&](size_t k, const TProracun* r) {
        const TUcitaniZid& z = zidovi[k];
        // A file error is reported ahead of refused input, and `r` is dereferenced only when both
        // messages are empty.
        if (!z.Greska.empty())
            redci.push_back(
                RedakBezProracuna(z.Datoteka, z.Ulaz, TIshodZida::GreskaDatoteke, z.Greska));
        else if (!z.Odbijeno.empty())
            redci.push_back(
                RedakBezProracuna(z.Datoteka, z.Ulaz, TIshodZida::OdbijenUlaz, z.Odbijeno));
        else
            redci.push_back(RedakZgrade(z.Datoteka, r->Ulaz, r->Rez, r->Arm, r->Izracunato));
    });
    return redci;
}

// The calculation runs inside the constructor and blocks until it ends, hence the wait cursor.
// Zidovi has to be filled before Popuni, which reads it.
TProzorZgrade::TProzorZgrade(const std::vector<std::string>& datoteke,
                             std::function<void(const std::string&)> otvori, QWidget* parent)
    : QDialog(parent), Otvori(std::move(otvori)) {
    setWindowTitle("Proračun zgrade");
    setObjectName("ProzorZgrade");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // hardware_concurrency() may return 0 when the count is unknown; at least one thread is asked
    // for.
    Zidovi =
        RedciZgrade(datoteke, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    QApplication::restoreOverrideCursor();
    TUkupnoZgrade ukupno;
    for (const TRedakZgrade& r : Zidovi) Dodaj(ukupno, r);

    auto* layout = new QVBoxLayout(this);
    Tabela = new QTableWidget(this);
    Tabela->setObjectName("TablicaZgrade");
    layout->addWidget(Tabela);
    Popuni();
    std::string ukupnoTekst = "Ukupno:";
    const std::vector<std::string> celije = CelijeUkupno(ukupno);
    const std::vector<std::string>& naslovi = NasloviZgrade();
    // Cell `c` is paired with heading `c`, so both lists must keep the same column order. The
    // first column is left out, and so are columns with an empty total.
    for (size_t c = 1; c < celije.size(); ++c)
        if (!celije[c].empty()) ukupnoTekst += "  " + naslovi[c] + " " + celije[c] + ";";
    auto* dno = new QLabel(QtTekst(ukupnoTekst), this);
    dno->setObjectName("UkupnoZgrade");
    dno->setWordWrap(true);
    layout->addWidget(dno);
    resize(1200, 600);
}

void TProzorZgrade::Popuni() {
    const std::vector<std::string>& naslovi = NasloviZgrade();
    Tabela->setColumnCount(StupacOtvori() + 1);
    Tabela->setRowCount(static_cast<int>(Zidovi.size()));
    QStringList zaglavlje;
    for (const std::string& n : naslovi) zaglavlje << QtTekst(n);
    zaglavlje << "";
    Tabela->setHorizontalHeaderLabels(zaglavlje);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < static_cast<int>(Zidovi.size()); ++r) {
        const TRedakZgrade& zid = Zidovi[static_cast<size_t>(r)];
        const std::vector<std::string> celije = CelijeZgrade(zid);
        // Any outcome other than Zadovoljava turns the row red, including unreadable files and
        // refused input.
        const bool dobar = zid.Ishod == TIshodZida::Zadovoljava;
        for (int c = 0; c < static_cast<int>(celije.size()); ++c) {
            auto* item = new TCelija(celije[static_cast<size_t>(c)]);
            if (!dobar) item->setForeground(QColor(200, 0, 0));
            Tabela->setItem(r, c, item);
        }
        // A cell's widget moves with its row when the table is sorted, so the button keeps
        // the file of its wall.
        auto* gumb = new QPushButton("Otvori", Tabela);
        // The path is captured by value, so the button depends neither on the row number nor on
        // the loop's variables. An empty Otvori is skipped because calling it would throw.
        connect(gumb, &QPushButton::clicked, this, [this, datoteka = zid.Datoteka] {
            if (Otvori) Otvori(datoteka);
        });
        Tabela->setCellWidget(r, StupacOtvori(), gumb);
    }
    // Sorting goes on only after the filling: with it on, setItem could move the row being written
    // and the next cells would land in another wall's row. From here on a table row number need
    // not match the index in Zidovi.
    Tabela->setSortingEnabled(true);
    Tabela->resizeColumnsToContents();
}

} // namespace marvok
