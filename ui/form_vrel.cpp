// The main window. The input pages are built from the row tables of core/input_pages.h, so the
// window and the batch tool read a page into the same record.
#include "ui/form_vrel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "calc/calculate.h"
#include "core/numbers.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "drawing/dxf.h"
#include "drawing/paint.h"
#include "drawing/sheet.h"
#include "ifc/ifc_model.h"
#include "report/report.h"
#include "report/summary.h"
#include "ui/qt_canvas.h"

namespace marvok {

namespace {

const char* const FilterProjekta = "Projekt zida (*.vrel)|*.vrel";

// Sizes of the window and its controls [logical pixels].
constexpr int SirinaProzora = 1040;
constexpr int VisinaProzora = 700;
constexpr int VisinaTrake = 42;
constexpr int SirinaGumba = 104;
constexpr int VisinaGumba = 28;
constexpr int SirinaKontrole = 150;
constexpr int SirinaOpisa = 218;  // label room left of a control, 230 with the spacing
constexpr int RazmakStupaca = 28; // from the end of a left control to the right column
constexpr int RazmakRedaka = 30;  // from row to row
constexpr int SirinaStupcaEtaza = 96;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ToStd(const QString& text) {
    return text.toStdString();
}

// "Projekt zida (*.vrel)|*.vrel" -> "Projekt zida (*.vrel)": the descriptions of the pairs
// already name their patterns in parentheses, the form Qt's filters take.
std::string QtFilter(const std::string& filter) {
    std::string qt;
    size_t start = 0;
    for (bool description = true; start <= filter.size(); description = !description) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        if (description) qt += (qt.empty() ? "" : ";;") + filter.substr(start, bar - start);
        start = bar + 1;
    }
    return qt;
}

// A bar button 104 x 28, larger only where a big system font needs the room.
QPushButton* Gumb(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setMinimumSize(SirinaGumba, VisinaGumba);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// One message box for what a project file lacked or could not say; a long list is cut so that
// the box stays on the screen.
std::string PorukaUpozorenja(const std::string& path, const std::vector<std::string>& upozorenja) {
    constexpr size_t Najvise = 12;
    std::string text = "Projekt " + path + " je otvoren, ali datoteka nije potpuna ili ima "
                       "nečitljive vrijednosti:\n";
    for (size_t k = 0; k < upozorenja.size() && k < Najvise; ++k) text += "\n• " + upozorenja[k];
    if (upozorenja.size() > Najvise)
        text += "\n… i još " + std::to_string(upozorenja.size() - Najvise) + ".";
    return text + "\n\nProvjerite podatke prije proračuna.";
}

} // namespace

TFormVrel::TFormVrel(std::unique_ptr<TDijalozi> dijalozi)
    : Dijalozi(dijalozi ? std::move(dijalozi) : QtDijalozi(this)) {
    setWindowTitle("Marvok - proračun armiranobetonskog zida");
    resize(SirinaProzora, VisinaProzora);
    if (const QScreen* zaslon = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        zaslon->availableGeometry()));
    FillExample(Ulaz);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(GradiTraku());
    Stranice = new QTabWidget(central);
    Stranice->setObjectName("Stranice");
    Stranice->addTab(GradiStranicuUnosa(TStranica::ZidIMaterijali), "Zid i materijali");
    Stranice->addTab(GradiStranicuEtaza(), "Reakcije po etažama");
    Stranice->addTab(GradiStranicuUnosa(TStranica::Potres), "Potres");
    Stranice->addTab(GradiStranicuRezultata(), "Rezultati");
    Pregled = new QWidget;
    Pregled->setObjectName("NacrtArmature");
    Pregled->setAttribute(Qt::WA_OpaquePaintEvent);
    // Arial's proportions are the ones the sheet estimates its text widths with.
    QFont arial("Arial");
    arial.setStyleHint(QFont::SansSerif);
    Pregled->setFont(arial);
    Pregled->installEventFilter(this);
    Stranice->addTab(Pregled, "Nacrt armature");
    column->addWidget(Stranice);
    setCentralWidget(central);

    UlazUKontrole();
}

TFormVrel::~TFormVrel() = default;

QWidget* TFormVrel::GradiTraku() {
    auto* bar = new QWidget;
    bar->setMinimumHeight(VisinaTrake);
    auto* row = new QHBoxLayout(bar);
    // Six buttons 6 from the top in three groups: the file commands, the calculation and the
    // exports.
    row->setContentsMargins(8, 6, 8, VisinaTrake - 6 - VisinaGumba);
    row->setSpacing(0);
    struct TGumb {
        const char* Caption;
        void (TFormVrel::*Naredba)();
        int Razmak; // from the previous button
    };
    const TGumb gumbi[] = {
        {"Otvori...", &TFormVrel::Otvori, 0},              // left 8
        {"Spremi...", &TFormVrel::Spremi, 4},              // 116
        {"PRORAČUN", &TFormVrel::Proracunaj, 20},          // 240
        {"Word izvještaj", &TFormVrel::IzvjestajWord, 20}, // 364
        {"DXF nacrt", &TFormVrel::NacrtDxf, 4},            // 472
        {"IFC model", &TFormVrel::ModelIfc, 4},            // 580
    };
    for (const TGumb& g : gumbi) {
        row->addSpacing(g.Razmak);
        QPushButton* button = Gumb(g.Caption, bar);
        connect(button, &QPushButton::clicked, this, [this, g] { Izvrsi(g.Naredba); });
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

QWidget* TFormVrel::GradiStranicuUnosa(TStranica page) {
    auto* stranica = new QWidget;
    auto* grid = new QGridLayout(stranica);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->setColumnMinimumWidth(0, SirinaOpisa);
    grid->setColumnMinimumWidth(2, RazmakStupaca - 2 * 12);
    grid->setColumnMinimumWidth(3, SirinaOpisa);
    int rows = 0;
    // Controls are made in table order, left column first: that is also the tab order.
    for (const TRedakUnosa& row : RedciUnosa) {
        if (row.Page != page) continue;
        TUnos unos = {&row, nullptr, nullptr};
        QWidget* control = nullptr;
        if (row.Kind == TKontrola::List) {
            unos.List = new QComboBox(stranica);
            for (const char* item : row.List->Items) unos.List->addItem(item);
            control = unos.List;
        } else {
            unos.Edit = new QLineEdit(stranica);
            control = unos.Edit;
        }
        control->setObjectName(row.Field);
        control->setFixedWidth(SirinaKontrole);
        auto* label = new QLabel(row.Label, stranica);
        label->setBuddy(control);
        grid->addWidget(label, row.Row, 3 * row.Column);
        grid->addWidget(control, row.Row, 3 * row.Column + 1);
        grid->setRowMinimumHeight(row.Row, RazmakRedaka - grid->verticalSpacing());
        rows = std::max(rows, row.Row + 1);
        Unosi.push_back(unos);
    }
    if (page == TStranica::Potres) {
        RegVis = new QCheckBox(RegVisLabel, stranica);
        RegVis->setObjectName("RegVis");
        grid->addWidget(RegVis, rows++, 0, 1, 2);
    }
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(rows, 1);
    return stranica;
}

QWidget* TFormVrel::GradiStranicuEtaza() {
    auto* stranica = new QWidget;
    auto* column = new QVBoxLayout(stranica);
    column->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 0, 0, 0);
    top->addWidget(new QLabel("Broj etaža:", stranica));
    BrojEtaza = new QLineEdit(stranica);
    BrojEtaza->setObjectName("BrojEtaza");
    BrojEtaza->setFixedWidth(50);
    top->addWidget(BrojEtaza);
    auto* primijeni = new QPushButton("Primijeni", stranica);
    primijeni->setFixedWidth(90);
    connect(primijeni, &QPushButton::clicked, this, [this] { Izvrsi(&TFormVrel::PrimijeniEtaze); });
    top->addSpacing(10);
    top->addWidget(primijeni);
    top->addSpacing(20);
    top->addWidget(new QLabel("Etaža 1 je najniža. G, Q su reakcije ploče na vrhu etaže; ručni "
                              "potres (V, M, N) je na dnu etaže.",
                              stranica));
    top->addStretch();
    column->addLayout(top);

    Tablica = new QTableWidget(0, 1 + static_cast<int>(StupciEtaza.size()), stranica);
    Tablica->setObjectName("Etaze");
    QStringList headers = {EtazaHeader};
    for (const TStupacEtaza& c : StupciEtaza) headers << c.Header;
    Tablica->setHorizontalHeaderLabels(headers);
    QHeaderView* header = Tablica->horizontalHeader();
    header->setDefaultSectionSize(SirinaStupcaEtaza);
    // A header wider than the default column ("ME ručno [kNm]") widens its column.
    for (int c = 0; c < Tablica->columnCount(); ++c)
        header->resizeSection(c, std::max(SirinaStupcaEtaza, header->sectionSizeHint(c)));
    header->setSectionsClickable(false);
    Tablica->verticalHeader()->hide();
    Tablica->setTabKeyNavigation(true);
    Tablica->setSelectionMode(QAbstractItemView::SingleSelection);
    Tablica->setEditTriggers(QAbstractItemView::AllEditTriggers);
    column->addWidget(Tablica);
    return stranica;
}

QWidget* TFormVrel::GradiStranicuRezultata() {
    Rezultati = new QPlainTextEdit;
    Rezultati->setObjectName("Rezultati");
    Rezultati->setReadOnly(true);
    Rezultati->setLineWrapMode(QPlainTextEdit::NoWrap);
    Rezultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Rezultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Where "Courier New" is missing, the hint makes the font system pick a monospaced face.
    QFont courier("Courier New", 10);
    courier.setStyleHint(QFont::Monospace);
    Rezultati->setFont(courier);
    return Rezultati;
}

void TFormVrel::UlazUKontrole() {
    for (const TUnos& unos : Unosi) {
        if (unos.List)
            unos.List->setCurrentIndex(unos.Row->List->Selected(Ulaz));
        else
            unos.Edit->setText(ToQt(ShowField(Ulaz, *unos.Row)));
    }
    RegVis->setChecked(Ulaz.RegVis);
    EtazeUTablicu();
}

void TFormVrel::EtazeUTablicu() {
    BrojEtaza->setText(QString::number(Ulaz.N));
    Tablica->setRowCount(Ulaz.N);
    for (int i = 1; i <= Ulaz.N; ++i) {
        auto* broj = new QTableWidgetItem(QString::number(i));
        // The storey number is the table's fixed column: shown like a header, never edited,
        // and passed over by the tab key (Qt's cursor skips cells that are not enabled).
        broj->setFlags(Qt::NoItemFlags);
        broj->setTextAlignment(Qt::AlignCenter);
        broj->setBackground(Tablica->palette().button());
        broj->setForeground(Tablica->palette().buttonText());
        Tablica->setItem(i - 1, 0, broj);
        for (size_t c = 0; c < StupciEtaza.size(); ++c) {
            auto* cell = new QTableWidgetItem(ToQt(ShowCell(Ulaz.Etaze[i], StupciEtaza[c])));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tablica->setItem(i - 1, static_cast<int>(c) + 1, cell);
        }
    }
}

void TFormVrel::KontroleUUlaz() {
    for (const TUnos& unos : Unosi) {
        if (unos.List)
            unos.Row->List->Apply(Ulaz, unos.List->currentIndex());
        else
            ReadField(Ulaz, *unos.Row, ToStd(unos.Edit->text()));
    }
    Ulaz.Fyk = 500; // both steel classes are B500
    Ulaz.RegVis = RegVis->isChecked();
    TablicaUEtaze();
}

void TFormVrel::TablicaUEtaze() {
    for (int r = 0; r < Tablica->rowCount() && r < MaxEtaza; ++r) {
        for (size_t c = 0; c < StupciEtaza.size(); ++c) {
            const QTableWidgetItem* cell = Tablica->item(r, static_cast<int>(c) + 1);
            ReadCell(Ulaz.Etaze[r + 1], StupciEtaza[c], cell ? ToStd(cell->text()) : std::string());
        }
    }
}

void TFormVrel::PrimijeniEtaze() {
    TablicaUEtaze();
    const int n = RoundToInt(ParseNumber(ToStd(BrojEtaza->text()), Ulaz.N));
    if (n < 1 || n > MaxEtaza) {
        Dijalozi->Poruka("Broj etaža mora biti od 1 do " + std::to_string(MaxEtaza) + ".");
        return;
    }
    Ulaz.N = n;
    EtazeUTablicu();
}

void TFormVrel::Proracunaj() {
    KontroleUUlaz();
    const std::string odbijeno = ValidateForCalculation(Ulaz);
    if (!odbijeno.empty()) {
        Dijalozi->Poruka(odbijeno);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Until the new results are complete none of the old ones may be exported.
        Izracunato = false;
        Crtez.reset();
        Calculate(Ulaz, Rez);
        if (Rez.BrProv > 0) {
            GradiModelArm(Ulaz, Rez, Arm);
            Crtez = NacrtArmature(Ulaz, Rez, Arm);
            Izracunato = true;
        }
        PrikaziRezultat();
        Stranice->setCurrentWidget(Rezultati);
        Pregled->update();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TFormVrel::PrikaziRezultat() {
    QStringList lines;
    for (const std::string& line : ResultSummary(Rez, Arm, Izracunato)) lines << ToQt(line);
    Rezultati->setPlainText(lines.join('\n'));
}

bool TFormVrel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Pregled || event->type() != QEvent::Paint)
        return QMainWindow::eventFilter(watched, event);
    QPainter painter(Pregled);
    TQtPlatno canvas(painter);
    PaintCrtez(canvas, Pregled->width(), Pregled->height(), Crtez ? &*Crtez : nullptr);
    return true;
}

void TFormVrel::Otvori() {
    const std::optional<std::string> path = Dijalozi->DatotekaZaOtvaranje(QtFilter(FilterProjekta));
    if (!path) return;
    const std::vector<std::string> upozorenja = UcitajProjekt(Ulaz, *path);
    UlazUKontrole();
    Izracunato = false;
    if (!upozorenja.empty()) Dijalozi->Poruka(PorukaUpozorenja(*path, upozorenja));
}

void TFormVrel::Spremi() {
    KontroleUUlaz();
    if (const std::optional<std::string> path = DijalogSpremi(FilterProjekta, "vrel"))
        SpremiProjekt(Ulaz, *path);
}

void TFormVrel::IzvjestajWord() {
    Izvoz("Word izvještaj (*.rtf)|*.rtf", "rtf", [this](const std::string& path) {
        WriteReport(Ulaz, Rez, Arm, path);
        Dijalozi->OtvoriDokument(path);
    });
}

void TFormVrel::NacrtDxf() {
    Izvoz("AutoCAD DXF (*.dxf)|*.dxf", "dxf",
          [this](const std::string& path) { SpremiDxf(*Crtez, path); });
}

void TFormVrel::ModelIfc() {
    Izvoz("IFC model (*.ifc)|*.ifc", "ifc",
          [this](const std::string& path) { IzveziIfc(Ulaz, Rez, Arm, path); });
}

// The exports use Ulaz as the last calculate or save command read it, not the pages.
void TFormVrel::Izvoz(const std::string& filter, const std::string& extension,
                      const std::function<void(const std::string& path)>& write) {
    if (!Izracunato || !Crtez) {
        Dijalozi->Poruka("Najprije pokrenite proračun.");
        return;
    }
    if (const std::optional<std::string> path = DijalogSpremi(filter, extension)) write(*path);
}

std::optional<std::string> TFormVrel::DijalogSpremi(const std::string& filter,
                                                    const std::string& extension) {
    return Dijalozi->DatotekaZaSpremanje(QtFilter(filter), extension,
                                         Ulaz.Oznaka + "." + extension);
}

void TFormVrel::Izvrsi(void (TFormVrel::*naredba)()) {
    try {
        (this->*naredba)();
    } catch (const std::exception& e) {
        Dijalozi->Poruka(e.what());
    }
}

} // namespace marvok
