// The main window. The input pages are built from the row tables of core/input_pages.h, so the
// window and the batch tool read a page into the same record.
#include "ui/form_vrel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/numbers.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "ifc/ifc_model.h"
#include "pipeline/proracun.h"
#include "report/report.h"
#include "report/report_pdf.h"
#include "report/summary.h"
#include "ui/opisi_polja.h"
#include "ui/postavke.h"
#include "ui/pregled_nacrta.h"
#include "ui/provjera_unosa.h"
#include "ui/prozor_zgrade.h"
#include "ui/qt_tekst.h"
#include "ui/tablica_etaza.h"

namespace marvok {

namespace {

// Description and pattern, separated by "|". QtFilter keeps the description part for the dialogs.
const char* const FilterProjekta = "Projekt zida (*.vrel)|*.vrel";

// The settings key of "Proračun tijekom unosa", and the wait after the last edit [ms]: long
// enough that typing a number starts one calculation, short enough to feel immediate.
constexpr const char* KljucUzivo = "ProracunTijekomUnosa";
constexpr int OdgodaProracuna = 150;
const char* const NaslovBezDatoteke = "Marvok - proračun armiranobetonskog zida";
const char* const OpisBrojaEtaza =
    "Broj etaža, 1 do 40; primjenjuje se tipkom Enter ili gumbom Primijeni";

// Sizes of the window and its controls [logical pixels].
constexpr int SirinaProzora = 1040;
constexpr int VisinaProzora = 700;
// GradiTraku places the buttons 6 from the top and leaves the rest below them: 42 - 6 - 28 = 8.
constexpr int VisinaTrake = 42;
constexpr int SirinaGumba = 104;
constexpr int VisinaGumba = 28;
constexpr int SirinaKontrole = 150;
constexpr int SirinaOpisa = 218;  // label room left of a control, 230 with the spacing
constexpr int RazmakStupaca = 28; // from the end of a left control to the right column
constexpr int RazmakRedaka = 30;  // from row to row
constexpr int SirinaStupcaEtaza = 96;
constexpr int TrajanjePoruke = 10000; // how long the status bar keeps a confirmation [ms]

// A refused input: a red frame and a pale red background.
const char* const StilNeispravnog =
    "QLineEdit { border: 2px solid rgb(200, 0, 0); background: rgb(255, 232, 232); }";
const QColor BojaNeispravneCelije(255, 205, 205);
// Whether a control or cell is marked as refused, kept with it.
const char* const SvojstvoNeispravno = "neispravno";
constexpr int UlogaNeispravno = Qt::UserRole;

// "Projekt zida (*.vrel)|*.vrel" -> "Projekt zida (*.vrel)": the descriptions of the pairs
// already name their patterns in parentheses, the form Qt's filters take.
std::string QtFilter(const std::string& filter) {
    // Takes every second part, beginning with the first: "A (*.a)|*.a|B (*.b)|*.b" becomes "A
    // (*.a);;B (*.b)", where ";;" is Qt's separator between filters.
    std::string qt;
    size_t start = 0;
    // The last part has no bar after it, so its end is taken as the size of the string; start then
    // becomes size + 1 and the loop ends.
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
    std::string text = "Projekt " + path +
                       " je otvoren, ali datoteka nije potpuna ili nije sve uzeto kako je "
                       "zapisano:\n";
    // With 15 warnings the first 12 are listed and the closing line speaks of 3 more.
    for (size_t k = 0; k < upozorenja.size() && k < Najvise; ++k) text += "\n• " + upozorenja[k];
    if (upozorenja.size() > Najvise)
        text += "\n… i još " + std::to_string(upozorenja.size() - Najvise) + ".";
    return text + "\n\nProvjerite podatke prije proračuna.";
}

// A tooltip of the reason a value is refused over the field's meaning.
QString Opis(const std::string& poruka, const char* opis) {
    // `opis` may be null. The message can quote what the user typed, and the tooltip is rich text
    // once it holds tags, so the message is escaped before it is put between them.
    QString tip = opis ? QString(opis) : QString();
    if (poruka.empty()) return tip;
    const QString razlog = "<b>" + QtTekst(poruka).toHtmlEscaped() + "</b>";
    return tip.isEmpty() ? razlog : razlog + "<br>" + tip;
}

// Runs for every edit field after each change. The property remembers the last state, so that the
// style sheet, which makes Qt restyle the widget, is set just when the state flips. The tooltip is
// renewed each time because the reason can change while the field stays refused.
void OznaciPolje(QLineEdit* edit, const std::string& poruka, const char* opis) {
    const bool neispravno = !poruka.empty();
    if (edit->property(SvojstvoNeispravno).toBool() != neispravno) {
        edit->setProperty(SvojstvoNeispravno, neispravno);
        edit->setStyleSheet(neispravno ? StilNeispravnog : "");
    }
    edit->setToolTip(Opis(poruka, opis));
}

// Changing an item makes the table emit itemChanged, so a cell that already shows this state is
// left alone. For the others the caller has to hold Punjenje, or the marking would count as an
// edit. An empty brush gives the cell the table's own background back.
void OznaciCeliju(QTableWidgetItem* cell, const std::string& poruka) {
    const bool neispravno = !poruka.empty();
    if (cell->data(UlogaNeispravno).toBool() == neispravno && cell->toolTip() == QtTekst(poruka))
        return;
    cell->setData(UlogaNeispravno, neispravno);
    cell->setBackground(neispravno ? QBrush(BojaNeispravneCelije) : QBrush());
    cell->setToolTip(QtTekst(poruka));
}

} // namespace

const char* VerzijaPrograma() {
    return MARVOK_VERSION;
}

// The order of building matters: the menu comes first because the button bar looks up its actions
// and the drawing page puts the print action into its toolbar, and every page has to exist before
// UlazUKontrole fills it. Without dialogs from the caller, Qt's own are used.
TFormVrel::TFormVrel(std::unique_ptr<TDijalozi> dijalozi)
    : Dijalozi(dijalozi ? std::move(dijalozi) : QtDijalozi(this)) {
    Punjenje = true; // no control reports an edit while the window is being built
    resize(SirinaProzora, VisinaProzora);
    if (const QScreen* zaslon = screen()) {
        // The frame with its title bar is not part of the geometry: room is left for it, so
        // that the whole window is on a small screen (1280 x 720) as well.
        const int naslov = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        const QRect mjesto = zaslon->availableGeometry().adjusted(8, naslov, -8, -8);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        size().boundedTo(mjesto.size()), mjesto));
    }
    FillExample(Ulaz);

    GradiIzbornik();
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
    Stranice->addTab(GradiStranicuNacrta(), "Nacrt armature");
    column->addWidget(Stranice);
    setCentralWidget(central);
    statusBar();

    OdgodaUzivo = new QTimer(this);
    // Single shot, so one wait leads to one attempt; the next edit has to start the timer again.
    OdgodaUzivo->setSingleShot(true);
    OdgodaUzivo->setInterval(OdgodaProracuna);
    connect(OdgodaUzivo, &QTimer::timeout, this, [this] { PokreniUzivo(); });

    // From here on the methods that fill controls raise the flag themselves and put back its
    // former value.
    Punjenje = false;
    UlazUKontrole();
    OsvjeziNedavne();
    OsvjeziNaslov();
    ZakaziUzivo(); // with the live results on, the worked example is calculated at once
}

TFormVrel::~TFormVrel() = default;

// Goes through the action, so a changed value is also stored in the settings and, when switched
// on, schedules a calculation. Setting the value it already has emits no signal and does nothing.
void TFormVrel::PostaviProracunUzivo(bool ukljuceno) {
    AkcijaUzivo->setChecked(ukljuceno);
}

bool TFormVrel::ProracunUzivo() const {
    return AkcijaUzivo->isChecked();
}

// Replaces the calculation of the live results. A worker under way keeps the copy it was started
// with, and Proracunaj does not use this function at all.
void TFormVrel::PostaviRacunanje(TRacunanje racunanje) {
    Racunanje = std::move(racunanje);
}

// Starting a timer that is already running restarts its wait, so a burst of edits leads to one
// attempt 150 ms after the last of them.
void TFormVrel::ZakaziUzivo() {
    if (ProracunUzivo()) OdgodaUzivo->start();
}

// Gives up without a message, since the user may be in the middle of typing: an open cell, a
// storey count not applied yet or a refused value ends the attempt. RadnikRacuna keeps it to one
// worker at a time; ZavrsiUzivo clears it on the window's thread.
void TFormVrel::PokreniUzivo() {
    if (!ProracunUzivo() || RadnikRacuna || UnosNaCekanju() || !PorukaUnosa().empty()) return;
    // A copy of what the pages show. Ulaz itself is left alone, because the user has not given a
    // command that would read the pages into it.
    const TUlaz ulaz = StanjeStranica();
    if (!ValidateForCalculation(ulaz).empty()) return;
    if (ImaRezultata && !Zastarjelo) return; // the results shown are those of this input
    RadnikRacuna = true;
    // The former worker has already posted its result, or RadnikRacuna would still be set, so this
    // waits for no more than its last steps.
    if (Radnik.joinable()) Radnik.join();
    // Input, calculation and Narastaj are captured by value, so edits made in the meantime do not
    // reach the thread. An exception that left the thread function would end the program, which is
    // why everything is caught inside.
    Radnik = std::jthread([this, ulaz, narastaj = Narastaj, racunanje = Racunanje] {
        std::shared_ptr<TProracun> proracun;
        try {
            proracun = std::make_shared<TProracun>(racunanje(ulaz));
        } catch (...) {
            // No results: those shown stay marked stale until PRORAČUN says why.
        }
        // The queued call runs ZavrsiUzivo on the window's thread, the one on which widgets may be
        // touched. After a failed calculation the pointer it carries is null.
        QMetaObject::invokeMethod(
            this, [this, proracun, narastaj] { ZavrsiUzivo(proracun, narastaj); },
            Qt::QueuedConnection);
    });
}

void TFormVrel::ZavrsiUzivo(std::shared_ptr<TProracun> proracun, std::uint64_t narastaj) {
    RadnikRacuna = false;
    // Narastaj counts the changes of the input. If the worker started at 7 and one character was
    // typed since, 7 is compared with 8 and the result is dropped rather than shown beside input
    // it does not belong to.
    if (proracun && narastaj == Narastaj) {
        PrikaziProracun(std::move(*proracun));
        return;
    }
    // The input changed while the worker calculated: its newest state, once the wait is over.
    if (!OdgodaUzivo->isActive()) PokreniUzivo();
}

// Commands made here run inside Izvrsi, so an exception turns into a message box instead of
// passing through Qt's signal code. The object name is more than a label: the button bar finds its
// actions by it.
QAction* TFormVrel::Akcija(const char* text, const char* name, const QKeySequence& shortcut,
                           const std::function<void()>& naredba) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, naredba] { Izvrsi(naredba); });
    return action;
}

void TFormVrel::GradiIzbornik() {
    QMenu* datoteka = menuBar()->addMenu("&Datoteka");
    datoteka->addAction(
        Akcija("&Novi primjer", "NoviPrimjer", QKeySequence("Ctrl+N"), [this] { NoviPrimjer(); }));
    datoteka->addAction(Akcija("&Otvori…", "Otvori", QKeySequence("Ctrl+O"), [this] { Otvori(); }));
    Nedavni = datoteka->addMenu("Nedavni &projekti");
    Nedavni->setObjectName("NedavniProjekti");
    datoteka->addSeparator();
    datoteka->addAction(Akcija("&Spremi", "Spremi", QKeySequence("Ctrl+S"), [this] { Spremi(); }));
    datoteka->addAction(
        Akcija("Spremi &kao…", "SpremiKao", QKeySequence("Ctrl+Shift+S"), [this] { SpremiKao(); }));
    datoteka->addSeparator();
    datoteka->addAction(
        Akcija("Proračun &zgrade…", "ProracunZgrade", {}, [this] { ProracunZgrade(); }));
    QMenu* izvoz = datoteka->addMenu("&Izvoz");
    izvoz->addAction(Akcija("&Word izvještaj…", "IzvjestajWord", {}, [this] { IzvjestajWord(); }));
    izvoz->addAction(Akcija("Izvještaj (&PDF)…", "IzvjestajPdf", {}, [this] { IzvjestajPdf(); }));
    izvoz->addAction(Akcija("&DXF nacrt…", "NacrtDxf", {}, [this] { NacrtDxf(); }));
    izvoz->addAction(Akcija("&IFC model…", "ModelIfc", {}, [this] { ModelIfc(); }));
    // Kept in a member because the toolbar above the drawing shows the same action.
    AkcijaIspisa =
        Akcija("Ispis &nacrta…", "IspisNacrta", QKeySequence("Ctrl+P"), [this] { IspisNacrta(); });
    datoteka->addAction(AkcijaIspisa);
    datoteka->addSeparator();
    // The question comes before the window starts to close: a close requested by the program
    // while the question is open would otherwise let the window's own close button through.
    datoteka->addAction(Akcija("I&zlaz", "Izlaz", QKeySequence("Ctrl+Q"), [this] {
        if (!SmijeOdbaciti()) return;
        // close() leads to closeEvent, which would ask a second time. The flag lets this one close
        // through and is reset as soon as close() returns.
        const QScopedValueRollback odobreno(ZatvaranjeOdobreno, true);
        close();
    }));

    QMenu* proracun = menuBar()->addMenu("&Proračun");
    proracun->addAction(
        Akcija("&PRORAČUN", "Proracunaj", QKeySequence(Qt::Key_F5), [this] { Proracunaj(); }));
    AkcijaUzivo = new QAction("Proračun tijekom &unosa", this);
    AkcijaUzivo->setObjectName("ProracunUzivo");
    AkcijaUzivo->setCheckable(true);
    // Set before the handler is connected: toggled would otherwise write the setting back and
    // start OdgodaUzivo, a timer that the constructor makes later.
    AkcijaUzivo->setChecked(QSettings().value(KljucUzivo, true).toBool());
    connect(AkcijaUzivo, &QAction::toggled, this, [this](bool ukljuceno) {
        QSettings().setValue(KljucUzivo, ukljuceno);
        if (ukljuceno) ZakaziUzivo();
    });
    proracun->addAction(AkcijaUzivo);

    QMenu* pomoc = menuBar()->addMenu("Po&moć");
    pomoc->addAction(Akcija("&O programu", "OProgramu", {}, [this] { OProgramu(); }));
}

QWidget* TFormVrel::GradiTraku() {
    auto* bar = new QWidget;
    bar->setMinimumHeight(VisinaTrake);
    auto* row = new QHBoxLayout(bar);
    // Six buttons 6 from the top in three groups: the file commands, the calculation and the
    // exports. Each runs the menu command of the same name.
    row->setContentsMargins(8, 6, 8, VisinaTrake - 6 - VisinaGumba);
    row->setSpacing(0);
    struct TGumb {
        const char* Caption;
        const char* Akcija;
        int Razmak; // from the previous button
    };
    const TGumb gumbi[] = {
        {"Otvori...", "Otvori", 0},              // left 8
        {"Spremi...", "SpremiKao", 4},           // 116
        {"PRORAČUN", "Proracunaj", 20},          // 240
        {"Word izvještaj", "IzvjestajWord", 20}, // 364
        {"DXF nacrt", "NacrtDxf", 4},            // 472
        {"IFC model", "ModelIfc", 4},            // 580
    };
    for (const TGumb& g : gumbi) {
        // With buttons at their normal width of 104, the second one starts at 8 + 104 + 4 = 116
        // and the third at 116 + 104 + 20 = 240.
        row->addSpacing(g.Razmak);
        QPushButton* button = Gumb(g.Caption, bar);
        // Finds the action by its object name, so the names in the table above have to match those
        // given in GradiIzbornik.
        QAction* action = findChild<QAction*>(g.Akcija);
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty()) button->setToolTip(shortcut);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

// Builds one page from the table rows that belong to it and appends its controls to Unosi. Each
// table column takes three grid columns: label, control and gap. A row in column 1 thus has its
// label in grid column 3 and its control in 4, and grid column 5 takes the spare width.
QWidget* TFormVrel::GradiStranicuUnosa(TStranica page) {
    auto* stranica = new QWidget;
    auto* grid = new QGridLayout(stranica);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->setColumnMinimumWidth(0, SirinaOpisa);
    // The empty column between the halves has a spacing of 12 on either side, so 28 - 24 = 4 is
    // left for the column itself.
    grid->setColumnMinimumWidth(2, RazmakStupaca - 2 * 12);
    grid->setColumnMinimumWidth(3, SirinaOpisa);
    int rows = 0;
    // Controls are made in table order, left column first: that is also the tab order.
    for (const TRedakUnosa& row : RedciUnosa) {
        if (row.Page != page) continue;
        // Keeps the address of the table row, by which PrvaNeispravna later finds the control of a
        // refusal. One of the two control pointers is set below and the other stays null; the rest
        // of the class tells lists from edits by that.
        TUnos unos = {&row, nullptr, nullptr};
        QWidget* control = nullptr;
        if (row.Kind == TKontrola::List) {
            unos.List = new QComboBox(stranica);
            for (const char* item : row.List->Items) unos.List->addItem(item);
            connect(unos.List, &QComboBox::currentIndexChanged, this, &TFormVrel::PromjenaUnosa);
            control = unos.List;
        } else {
            unos.Edit = new QLineEdit(stranica);
            if (row.Kind == TKontrola::Text)
                unos.Edit->setMaxLength(static_cast<int>(MaxDuljinaTeksta));
            // Reports each keystroke, so marks and stale results follow the typing. The signal
            // also comes when the program sets the text, which is why the filling methods hold
            // Punjenje.
            connect(unos.Edit, &QLineEdit::textChanged, this, &TFormVrel::PromjenaUnosa);
            control = unos.Edit;
        }
        control->setObjectName(row.Field);
        // A list is as wide as its longest item needs.
        control->setFixedWidth(
            std::max(SirinaKontrole, unos.List ? control->sizeHint().width() : 0));
        auto* label = new QLabel(row.Label, stranica);
        label->setBuddy(control);
        if (const char* opis = OpisPolja(row.Field)) {
            label->setToolTip(opis);
            control->setToolTip(opis);
        }
        grid->addWidget(label, row.Row, 3 * row.Column);
        grid->addWidget(control, row.Row, 3 * row.Column + 1);
        // The grid adds its spacing between rows, so it is subtracted here to make the rows repeat
        // every 30 pixels.
        grid->setRowMinimumHeight(row.Row, RazmakRedaka - grid->verticalSpacing());
        rows = std::max(rows, row.Row + 1);
        Unosi.push_back(unos);
    }
    for (const TSkupinaUnosa& skupina : SkupineUnosa) {
        if (skupina.Page != page) continue;
        auto* naslov = new QLabel(skupina.Title, stranica);
        QFont font = naslov->font();
        font.setBold(true);
        naslov->setFont(font);
        grid->addWidget(naslov, skupina.Row, 3 * skupina.Column, 1, 2);
        grid->setRowMinimumHeight(skupina.Row, RazmakRedaka - grid->verticalSpacing());
        rows = std::max(rows, skupina.Row + 1);
    }
    if (page == TStranica::Potres) {
        // This check box has no row in RedciUnosa, so UlazUKontrole and KontroleU each handle it
        // separately from the loop over Unosi.
        RegVis = new QCheckBox(RegVisLabel, stranica);
        RegVis->setObjectName("RegVis");
        RegVis->setToolTip(OpisPolja("RegVis"));
        connect(RegVis, &QCheckBox::toggled, this, &TFormVrel::PromjenaUnosa);
        // `rows` is one past the lowest row used in either half, which puts the check box under
        // the controls and the stretch under everything.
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
    BrojEtaza->setToolTip(OpisBrojaEtaza);
    connect(BrojEtaza, &QLineEdit::textChanged, this, &TFormVrel::PromjenaUnosa);
    connect(BrojEtaza, &QLineEdit::returnPressed, this,
            [this] { Izvrsi([this] { PrimijeniEtaze(); }); });
    top->addWidget(BrojEtaza);
    auto* primijeni = new QPushButton("Primijeni", stranica);
    primijeni->setFixedWidth(90);
    connect(primijeni, &QPushButton::clicked, this,
            [this] { Izvrsi([this] { PrimijeniEtaze(); }); });
    top->addSpacing(10);
    top->addWidget(primijeni);
    top->addSpacing(20);
    top->addWidget(new QLabel("Etaža 1 je najniža. G, Q su reakcije ploče na vrhu etaže; ručni "
                              "potres (V, M, N) je na dnu etaže.",
                              stranica));
    top->addStretch();
    column->addLayout(top);

    // Column 0 shows the storey number, so StupciEtaza[c] is found in table column c + 1
    // throughout this class.
    Tablica = new TTablicaEtaza(1 + static_cast<int>(StupciEtaza.size()), stranica);
    Tablica->setObjectName("Etaze");
    QStringList headers = {EtazaHeader};
    for (const TStupacEtaza& c : StupciEtaza) headers << c.Header;
    Tablica->setHorizontalHeaderLabels(headers);
    for (size_t c = 0; c < StupciEtaza.size(); ++c)
        if (const char* opis = OpisStupca(StupciEtaza[c].Header))
            Tablica->horizontalHeaderItem(static_cast<int>(c) + 1)->setToolTip(opis);
    QHeaderView* header = Tablica->horizontalHeader();
    header->setDefaultSectionSize(SirinaStupcaEtaza);
    // A header wider than the default column ("ME ručno [kNm]") widens its column.
    for (int c = 0; c < Tablica->columnCount(); ++c)
        header->resizeSection(c, std::max(SirinaStupcaEtaza, header->sectionSizeHint(c)));
    header->setSectionsClickable(false);
    Tablica->verticalHeader()->hide();
    Tablica->setTabKeyNavigation(true);
    Tablica->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells open for editing very readily, so the newest text may still be in an editor and not in
    // its item. Commands that depend on the table therefore call ZavrsiUredjivanje before they
    // look at it.
    Tablica->setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(Tablica, &QTableWidget::itemChanged, this, &TFormVrel::PromjenaUnosa);
    // Does less than PromjenaUnosa: the project counts as changed and the results as stale, but
    // the controls are not checked again and no calculation is scheduled.
    connect(Tablica, &TTablicaEtaza::Upisano, this, [this] {
        Izmijenjeno = true;
        OznaciZastarjelo();
        OsvjeziNaslov();
        ++Narastaj; // a live calculation under way belongs to the input before
    });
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
    // The text box is itself the page, which is why Proracunaj can hand it to setCurrentWidget.
    return Rezultati;
}

QWidget* TFormVrel::GradiStranicuNacrta() {
    auto* stranica = new QWidget;
    auto* column = new QVBoxLayout(stranica);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* alati = new QToolBar(stranica);
    alati->setObjectName("AlatiNacrta");
    Pregled = new TPregledNacrta(stranica);
    Pregled->setObjectName("NacrtArmature");
    // The zoom factors are reciprocal, 1.25 * 0.8 = 1, so one step in and one step out end at the
    // same scale.
    const struct {
        const char* Text;
        const char* Name;
        QKeySequence Shortcut;
        std::function<void()> Naredba;
    } alat[] = {
        {"Cijeli list", "CijeliList", QKeySequence("Ctrl+0"),
         [this] { Pregled->PrikaziCijeliList(); }},
        {"Povećaj", "Povecaj", QKeySequence::ZoomIn, [this] { Pregled->Povecaj(1.25); }},
        {"Smanji", "Smanji", QKeySequence::ZoomOut, [this] { Pregled->Povecaj(0.8); }},
    };
    for (const auto& a : alat) {
        QAction* action = alati->addAction(a.Text);
        action->setObjectName(a.Name);
        action->setShortcut(a.Shortcut);
        action->setToolTip(QString(a.Text) + " (" + a.Shortcut.toString(QKeySequence::NativeText) +
                           ")");
        connect(action, &QAction::triggered, this, a.Naredba);
        addAction(action); // the shortcut works wherever the focus is
    }
    alati->addSeparator();
    alati->addAction(AkcijaIspisa);
    column->addWidget(alati);
    column->addWidget(Pregled, 1);
    return stranica;
}

void TFormVrel::UlazUKontrole() {
    {
        // Without the flag the first setText would run PromjenaUnosa, which reads all the pages
        // while most of them still show the previous project, and would mark the project as
        // changed.
        const QScopedValueRollback punjenje(Punjenje, true);
        for (const TUnos& unos : Unosi) {
            if (unos.List)
                unos.List->setCurrentIndex(unos.Row->List->Selected(Ulaz));
            else
                unos.Edit->setText(QtTekst(ShowField(Ulaz, *unos.Row)));
        }
        RegVis->setChecked(Ulaz.RegVis);
    }
    EtazeUTablicu();
}

void TFormVrel::EtazeUTablicu() {
    {
        const QScopedValueRollback punjenje(Punjenje, true);
        BrojEtaza->setText(QString::number(Ulaz.N));
        // Comes before PrikaziRedke because an item can be placed just in a row that exists.
        Tablica->setRowCount(Ulaz.N);
        PrikaziRedke(0);
    }
    PostaviPrimjenjivost();
    OznaciKontrole();
}

// Fills the table rows from `prvi` (0-based) to N - 1 from Ulaz.
void TFormVrel::PrikaziRedke(int prvi) {
    // `i` is the storey number and index into Ulaz.Etaze, one more than the table row. With prvi =
    // 3 and N = 5, storeys 4 and 5 are written. The table owns the items and deletes the ones they
    // replace.
    for (int i = prvi + 1; i <= Ulaz.N; ++i) {
        auto* broj = new QTableWidgetItem(QString::number(i));
        // The storey number is the table's fixed column: shown like a header, never edited,
        // and passed over by the tab key (Qt's cursor skips cells that are not enabled).
        broj->setFlags(Qt::NoItemFlags);
        broj->setTextAlignment(Qt::AlignCenter);
        broj->setBackground(Tablica->palette().button());
        broj->setForeground(Tablica->palette().buttonText());
        Tablica->setItem(i - 1, 0, broj);
        for (size_t c = 0; c < StupciEtaza.size(); ++c) {
            auto* cell = new QTableWidgetItem(QtTekst(ShowCell(Ulaz.Etaze[i], StupciEtaza[c])));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tablica->setItem(i - 1, static_cast<int>(c) + 1, cell);
        }
    }
}

void TFormVrel::KontroleUUlaz() {
    KontroleU(Ulaz);
}

void TFormVrel::TablicaUEtaze() {
    TablicaU(Ulaz);
}

// Writes into the record it is given, which lets StanjeStranica try out the pages without touching
// the project. The storey count is not read here: a typed count enters the input through
// PrimijeniEtaze.
void TFormVrel::KontroleU(TUlaz& u) const {
    for (const TUnos& unos : Unosi) {
        if (unos.List)
            unos.Row->List->Apply(u, unos.List->currentIndex());
        else
            ReadField(u, *unos.Row, StdTekst(unos.Edit->text()));
    }
    // Set to the constant at every reading, so another value in the record does not survive it.
    u.Fyk = FykArmature;
    u.RegVis = RegVis->isChecked();
    TablicaU(u);
}

void TFormVrel::TablicaU(TUlaz& u) const {
    // Storeys beyond the last table row keep what `u` already holds. The second limit keeps r + 1
    // within the storeys the program allows, and a missing cell is read as an empty text.
    for (int r = 0; r < Tablica->rowCount() && r < MaxEtaza; ++r) {
        for (size_t c = 0; c < StupciEtaza.size(); ++c) {
            const QTableWidgetItem* cell = Tablica->item(r, static_cast<int>(c) + 1);
            ReadCell(u.Etaze[r + 1], StupciEtaza[c], cell ? StdTekst(cell->text()) : std::string());
        }
    }
}

// Starts from Ulaz so that values the pages do not show, such as N and the storeys above it, are
// carried along. Checks and live calculations work on this copy.
TUlaz TFormVrel::StanjeStranica() const {
    TUlaz u = Ulaz;
    KontroleU(u);
    return u;
}

void TFormVrel::PrimijeniEtaze() {
    Tablica->ZavrsiUredjivanje();
    // Stores the rows before the count changes, because a smaller table deletes its last items.
    // Going from 5 storeys to 3 and back to 5 shows storeys 4 and 5 with their former values.
    TablicaUEtaze();
    const int n = RoundToInt(ParseNumber(StdTekst(BrojEtaza->text()), Ulaz.N));
    if (n < 1 || n > MaxEtaza) {
        Dijalozi->Poruka("Broj etaža mora biti od 1 do " + std::to_string(MaxEtaza) + ".");
        return;
    }
    // Rows that stay keep what they show, refused texts included; new rows show Ulaz.
    const int shown = Tablica->rowCount();
    {
        const QScopedValueRollback punjenje(Punjenje, true);
        Ulaz.N = n;
        BrojEtaza->setText(QString::number(n));
        Tablica->setRowCount(n);
        // From 3 to 5 rows this starts at 3 and fills storeys 4 and 5; from 5 to 3 it also starts
        // at 3, where nothing is left to fill.
        PrikaziRedke(std::min(shown, n));
    }
    // A new count is an edit like any other, reported once the table has its new rows. With the
    // same count nothing has changed, but the count's text may have been rewritten while Punjenje
    // was set, so the marks are renewed.
    if (n != shown) {
        PromjenaUnosa();
    } else {
        PostaviPrimjenjivost();
        OznaciKontrole();
    }
}

// True while the screen holds something not taken over yet. The count is compared as text, so
// "3,0" is pending even when N is 3.
bool TFormVrel::UnosNaCekanju() const {
    return Tablica->Uredjuje() || BrojEtaza->text() != QString::number(Ulaz.N);
}

void TFormVrel::OznaciZastarjelo() {
    // The first edit after a calculation does the work. Later ones return here, so the result text
    // is not rebuilt at every keystroke.
    if (!ImaRezultata || Zastarjelo) return;
    Zastarjelo = true;
    PrikaziRezultat();
    Pregled->PostaviZastarjelo(PorukaZastarjelo);
}

// Edits from fields, lists, check box and table cells all arrive here. One value can switch other
// fields on or off, so applicability and marks are worked out anew for all controls. Raising
// Narastaj makes the result of a worker still running outdated before the next attempt is
// scheduled.
void TFormVrel::PromjenaUnosa() {
    if (Punjenje) return;
    Izmijenjeno = true;
    OznaciZastarjelo();
    PostaviPrimjenjivost();
    OznaciKontrole();
    OsvjeziNaslov();
    ++Narastaj;
    ZakaziUzivo();
    emit UnosPromijenjen();
}

// `stupac` counts in StupciEtaza from 0, not in the table, so callers holding a table column
// subtract 1.
bool TFormVrel::StupacVrijedi(const TUlaz& stanje, int stupac) const {
    return ColumnApplies(stanje, StupciEtaza[static_cast<size_t>(stupac)]);
}

void TFormVrel::PostaviPrimjenjivost() {
    const TUlaz stanje = StanjeStranica();
    // setFlags makes the table emit itemChanged. Without the flag that would run PromjenaUnosa,
    // which calls this method again.
    const QScopedValueRollback punjenje(Punjenje, true);
    for (const TUnos& unos : Unosi) {
        QWidget* control = unos.Edit ? static_cast<QWidget*>(unos.Edit) : unos.List;
        control->setEnabled(FieldApplies(stanje, *unos.Row));
    }
    for (int c = 0; c < static_cast<int>(StupciEtaza.size()); ++c) {
        const Qt::ItemFlags flags =
            StupacVrijedi(stanje, c) ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                                     : Qt::NoItemFlags;
        for (int r = 0; r < Tablica->rowCount(); ++r) {
            QTableWidgetItem* cell = Tablica->item(r, c + 1);
            if (cell && cell->flags() != flags) cell->setFlags(flags);
        }
    }
}

std::string TFormVrel::PorukaKontrole(const TUnos& unos, const TUlaz& stanje) const {
    // A list cannot hold a refused text, and a field that does not apply is passed over, so
    // whatever was left in a disabled field neither gets marked nor blocks a calculation.
    if (!unos.Edit || !FieldApplies(stanje, *unos.Row)) return {};
    return PorukaPolja(*unos.Row, StdTekst(unos.Edit->text()));
}

std::string TFormVrel::PorukaCelije(int redak, int stupac, const TUlaz& stanje) const {
    const QTableWidgetItem* cell = Tablica->item(redak, stupac);
    // Takes table positions: row 2, column 1 is storey 3 and StupciEtaza[0]. `stupac` has to be at
    // least 1, as column 0 has no entry there.
    if (!cell || !StupacVrijedi(stanje, stupac - 1)) return {};
    // The qualifier is needed because this method hides the free function of the same name.
    return marvok::PorukaCelije(redak + 1, StupciEtaza[static_cast<size_t>(stupac - 1)],
                                StdTekst(cell->text()));
}

void TFormVrel::OznaciKontrole() {
    const TUlaz stanje = StanjeStranica();
    const QScopedValueRollback punjenje(Punjenje, true);
    // The proportions lw/bw are a rule of both fields, and both show it.
    const std::string omjer = ProportionMessage(stanje);
    for (const TUnos& unos : Unosi) {
        if (!unos.Edit) continue;
        std::string poruka = PorukaKontrole(unos, stanje);
        const std::string_view field = unos.Row->Field;
        // A field's own message goes first; the proportions are shown when the number itself is
        // acceptable.
        if (poruka.empty() && (field == "Lw" || field == "Bw")) poruka = omjer;
        OznaciPolje(unos.Edit, poruka, OpisPolja(unos.Row->Field));
    }
    OznaciPolje(BrojEtaza, PorukaBrojaEtaza(StdTekst(BrojEtaza->text())), OpisBrojaEtaza);
    for (int r = 0; r < Tablica->rowCount(); ++r)
        for (int c = 1; c < Tablica->columnCount(); ++c)
            if (QTableWidgetItem* cell = Tablica->item(r, c))
                OznaciCeliju(cell, PorukaCelije(r, c, stanje));
}

// In the order of the tabs: "Zid i materijali", the storey count and the table row by row,
// "Potres".
std::optional<TFormVrel::TNeispravno> TFormVrel::PrvaNeispravnaKontrola() const {
    // Stops at the first refusal and returns it with the place to put the cursor: the control, and
    // for a table cell its row and column too. Saving relies on this check alone, so it covers
    // what a single control can show.
    const TUlaz stanje = StanjeStranica();
    const auto naStranici = [&](TStranica page) -> std::optional<TNeispravno> {
        for (const TUnos& unos : Unosi) {
            if (unos.Row->Page != page) continue;
            std::string poruka = PorukaKontrole(unos, stanje);
            if (!poruka.empty()) return TNeispravno{std::move(poruka), unos.Edit};
        }
        return std::nullopt;
    };
    if (auto n = naStranici(TStranica::ZidIMaterijali)) return n;
    if (std::string poruka = PorukaBrojaEtaza(StdTekst(BrojEtaza->text())); !poruka.empty())
        return TNeispravno{std::move(poruka), BrojEtaza};
    for (int r = 0; r < Tablica->rowCount(); ++r)
        for (int c = 1; c < Tablica->columnCount(); ++c)
            if (std::string poruka = PorukaCelije(r, c, stanje); !poruka.empty())
                return TNeispravno{std::move(poruka), Tablica, r, c};
    return naStranici(TStranica::Potres);
}

std::optional<TFormVrel::TNeispravno> TFormVrel::PrvaNeispravna() const {
    if (auto n = PrvaNeispravnaKontrola()) return n;
    // Reached when every control is acceptable by itself: FirstRefusal then judges the input as a
    // whole. It names a table row or a storey and column, translated below into the widget to
    // focus. If it names neither, the message goes out without a control.
    const TOdbijeno o = FirstRefusal(StanjeStranica());
    if (o.Poruka.empty()) return std::nullopt;
    TNeispravno n{o.Poruka};
    for (const TUnos& unos : Unosi)
        if (unos.Row == o.Redak)
            n.Kontrola = unos.Edit ? static_cast<QWidget*>(unos.Edit) : unos.List;
    if (o.Etaza > 0 && o.Stupac) {
        n.Kontrola = Tablica;
        n.Redak = o.Etaza - 1;
        // o.Stupac points into StupciEtaza, so the difference is its index and 1 is added for the
        // number column: the first entry gives 0 + 1 = 1.
        n.Stupac = static_cast<int>(o.Stupac - StupciEtaza.data()) + 1;
    }
    return n;
}

std::string TFormVrel::PorukaUnosa() const {
    const std::optional<TNeispravno> n = PrvaNeispravna();
    return n ? n->Poruka : std::string();
}

void TFormVrel::Odbij(const TNeispravno& n) {
    std::string poruka = n.Poruka;
    // The page is found by asking each tab whether it contains the control. It is brought to the
    // front before the message box opens, so the user sees the place the message speaks of.
    if (n.Kontrola) {
        for (int k = 0; k < Stranice->count(); ++k)
            if (Stranice->widget(k)->isAncestorOf(n.Kontrola)) {
                Stranice->setCurrentIndex(k);
                poruka += "\nStranica: „" + StdTekst(Stranice->tabText(k)) + "“.";
            }
    }
    Dijalozi->Poruka(poruka);
    // A row of 0 or more means a table cell. The cursor is placed after the box is answered, and a
    // field's text is selected so that typing replaces it.
    if (n.Redak >= 0) {
        Tablica->setCurrentCell(n.Redak, n.Stupac);
        Tablica->scrollToItem(Tablica->item(n.Redak, n.Stupac));
        Tablica->setFocus();
    } else if (n.Kontrola) {
        n.Kontrola->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(n.Kontrola)) edit->selectAll();
    }
}

// Takes over a count that was typed without Enter or the button, so that a command works on the
// storeys the user asked for. If the count rounds to the present N, the table is left as it is.
// False means that the refusal has already been shown.
bool TFormVrel::PrimijeniUpisaneEtaze() {
    const std::string text = StdTekst(BrojEtaza->text());
    const std::optional<int> n = TrazeniBrojEtaza(text);
    if (n && *n == Ulaz.N) return true;
    if (std::string poruka = PorukaBrojaEtaza(text); !poruka.empty()) {
        Odbij({std::move(poruka), BrojEtaza});
        return false;
    }
    PrimijeniEtaze();
    return true;
}

// The open cell is closed first and the count applied second, because both change what the checks
// see. The pages are copied into Ulaz after the checks pass. With `provjeriProracun` false, as for
// saving, a project that cannot be calculated yet is accepted if each control is.
bool TFormVrel::ProcitajStranice(bool provjeriProracun) {
    Tablica->ZavrsiUredjivanje();
    if (!PrimijeniUpisaneEtaze()) return false;
    if (const auto n = provjeriProracun ? PrvaNeispravna() : PrvaNeispravnaKontrola()) {
        Odbij(*n);
        return false;
    }
    KontroleUUlaz();
    return true;
}

// Calculates on the window's thread, unlike PokreniUzivo, so the window does not respond until it
// is done. Refused input leaves the former results in place.
void TFormVrel::Proracunaj() {
    if (!ProcitajStranice(true)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        PrikaziProracun(IzracunajZid(Ulaz, ReportDate()));
    } catch (...) {
        // Results that were not completed are no results: none of the old ones may remain.
        ObrisiRezultate();
        // Restored before the exception goes on to Izvrsi, or its message box would appear under
        // the wait cursor.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    Stranice->setCurrentWidget(Rezultati);
}

// The command and the live calculation both end here. The flags are set before PrikaziRezultat,
// which reads them, and Crtez is replaced before the preview is given its address.
void TFormVrel::PrikaziProracun(TProracun proracun) {
    UlazProracuna = std::move(proracun.Ulaz);
    Rez = std::move(proracun.Rez);
    Arm = std::move(proracun.Arm);
    Crtez = std::move(proracun.Crtez);
    Izracunato = proracun.Izracunato;
    ImaRezultata = true;
    Zastarjelo = false;
    PrikaziRezultat();
    Pregled->PrikaziNacrt(Crtez ? &*Crtez : nullptr, PorukaBezNacrta);
    Pregled->PostaviZastarjelo({});
}

void TFormVrel::PrikaziRezultat() {
    QStringList lines;
    if (ImaRezultata) {
        if (Zastarjelo) lines << PorukaZastarjelo << "";
        for (const std::string& line : ResultSummary(Ulaz, Rez, Arm, Izracunato))
            lines << QtTekst(line);
    }
    Rezultati->setPlainText(lines.join('\n'));
    if (!Zastarjelo) return;
    // Zastarjelo is set just while there are results, so the first block is the notice added
    // above. It is formatted after setPlainText because that call replaces the document's text
    // along with its formats.
    QTextCursor first(Rezultati->document()->firstBlock());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(QColor(200, 0, 0));
    format.setFontWeight(QFont::Bold);
    first.mergeCharFormat(format);
}

void TFormVrel::ObrisiRezultate() {
    ++Narastaj; // a calculation still running belongs to the input before
    // The timer fires from the event loop, so the attempt finds everything below already cleared
    // and does not take the old results for current ones.
    ZakaziUzivo();
    // The preview was given the address of Crtez, so it is told to show nothing before the drawing
    // is destroyed.
    Pregled->PrikaziNacrt(nullptr);
    Pregled->PostaviZastarjelo({});
    Rez = TRez{};
    Arm = TModelArm{};
    Crtez.reset();
    Izracunato = false;
    ImaRezultata = false;
    Zastarjelo = false;
    PrikaziRezultat();
}

void TFormVrel::OsvjeziNaslov() {
    // A project that was saved and then edited reads "Marvok – zid.vrel*".
    QString title = Putanja.empty() ? QString(NaslovBezDatoteke)
                                    : "Marvok – " + QFileInfo(QtPutanja(Putanja)).fileName();
    if (Izmijenjeno) title += "*";
    setWindowTitle(title);
}

void TFormVrel::OsvjeziNedavne() {
    // The old entries go later: the one that was chosen may be running this.
    for (QAction* old : Nedavni->actions()) {
        Nedavni->removeAction(old);
        old->deleteLater();
    }
    const std::vector<std::string> paths = NedavniProjekti();
    int k = 0;
    for (const std::string& path : paths) {
        const QString shown = QtPutanja(path);
        // The "&" makes the number a key for the entry, as in "&1 zid.vrel". The file name is
        // inserted last, so a "%1" within it is not taken for a placeholder.
        QAction* action =
            Nedavni->addAction(QString("&%1 %2").arg(++k).arg(QFileInfo(shown).fileName()));
        action->setToolTip(shown);
        action->setStatusTip(shown);
        action->setData(shown);
        // The path is captured by value because the list it comes from is gone when the entry is
        // chosen. The copy lives as long as the connection, which is why the running entry must
        // outlast the refresh of this menu.
        connect(action, &QAction::triggered, this, [this, path] {
            Izvrsi([this, &path] {
                if (SmijeOdbaciti()) OtvoriProjekt(path);
            });
        });
    }
    Nedavni->setEnabled(!paths.empty());
}

// True means that the project on the pages may be replaced or closed: it has no changes, they were
// saved just now, or the user gave them up.
bool TFormVrel::SmijeOdbaciti() {
    if (!Izmijenjeno) return true;
    // A second question while the first is open (the window's close button pressed behind
    // it) is answered "not now": the open one decides.
    if (Pita) return false;
    TOdgovor odgovor;
    {
        const QScopedValueRollback pita(Pita, true);
        odgovor = Dijalozi->SpremitiPromjene();
    }
    switch (odgovor) {
    case TOdgovor::Spremi: {
        // Stays false when the input is refused, the file dialog is cancelled or writing throws.
        // Izvrsi has then shown the error, and the caller does not go on to lose the changes.
        bool saved = false;
        Izvrsi([this, &saved] { saved = Spremi(); });
        return saved;
    }
    case TOdgovor::Odbaci:
        return true;
    case TOdgovor::Odustani:
        break;
    }
    return false;
}

void TFormVrel::closeEvent(QCloseEvent* event) {
    if (ZatvaranjeOdobreno || SmijeOdbaciti())
        event->accept();
    else
        event->ignore();
}

void TFormVrel::NoviPrimjer() {
    if (!SmijeOdbaciti()) return;
    FillExample(Ulaz);
    UlazUKontrole();
    ObrisiRezultate();
    // With no path, the next Spremi asks for a name instead of writing the example over the
    // project opened before.
    Putanja.clear();
    Izmijenjeno = false;
    OsvjeziNaslov();
    Stranice->setCurrentIndex(0);
}

void TFormVrel::Otvori() {
    if (!SmijeOdbaciti()) return;
    const std::optional<std::string> path =
        Dijalozi->DatotekaZaOtvaranje(QtFilter(FilterProjekta), ZadnjaMapa());
    if (path) OtvoriProjekt(*path);
}

void TFormVrel::ProracunZgrade() {
    const std::vector<std::string> files =
        Dijalozi->DatotekeZaOtvaranje(QtFilter(FilterProjekta), ZadnjaMapa());
    if (files.empty()) return;
    // The window deletes itself when it is closed, so no pointer to it is kept. show() does not
    // wait, so the callback can run long after this method has returned; as a child, the window
    // does not outlive the form it calls.
    auto* prozor = new TProzorZgrade(
        files,
        [this](const std::string& path) {
            if (SmijeOdbaciti()) OtvoriProjekt(path);
        },
        this);
    prozor->setAttribute(Qt::WA_DeleteOnClose);
    prozor->show();
}

void TFormVrel::OtvoriProjekt(const std::string& path) {
    // Has its own Izvrsi because the building window calls this from outside a menu command, where
    // no other handler would turn an exception into a message.
    Izvrsi([this, &path] {
        std::vector<std::string> upozorenja;
        try {
            upozorenja = ReadProject(Ulaz, path);
        } catch (...) {
            // A recent project that is gone leaves the list.
            if (!QFileInfo::exists(QtPutanja(path))) {
                ZaboraviProjekt(path);
                OsvjeziNedavne();
            }
            // Passed on so that the Izvrsi around this block shows the reason, after the list of
            // recent projects has been put right.
            throw;
        }
        UlazUKontrole();
        ObrisiRezultate();
        PostaviDatoteku(path, "Otvoren projekt: ");
        // Comes last, so that the box stands over the project it speaks of, with the title and
        // pages already changed.
        if (!upozorenja.empty()) Dijalozi->Poruka(PorukaUpozorenja(path, upozorenja));
    });
}

// False means that nothing was written because the input was refused or the dialog cancelled. A
// failed write is thrown instead.
bool TFormVrel::Spremi() {
    if (Putanja.empty()) return SpremiKao();
    if (!ProcitajStranice(false)) return false;
    ZapisiProjekt(Putanja);
    return true;
}

bool TFormVrel::SpremiKao() {
    // Read before the dialog opens, because the proposed file name is made from Ulaz.Oznaka and
    // should follow the label now on the page.
    if (!ProcitajStranice(false)) return false;
    const std::optional<std::string> path = DijalogSpremi(FilterProjekta, "vrel", Ulaz.Oznaka);
    if (!path) return false;
    ZapisiProjekt(*path);
    return true;
}

void TFormVrel::ZapisiProjekt(const std::string& path) {
    DodijeliId(Ulaz); // made at the first save, kept by every later one ("Spremi kao" too)
    WriteProject(Ulaz, path);
    // Reached when the write has succeeded. An exception before it leaves the old path in place
    // and the project still marked as changed.
    PostaviDatoteku(path, "Projekt spremljen: ");
}

void TFormVrel::PostaviDatoteku(const std::string& path, const char* potvrda) {
    Putanja = path;
    Izmijenjeno = false;
    OsvjeziNaslov();
    // Stored before the menu is refreshed, since OsvjeziNedavne reads the list again.
    ZapamtiProjekt(path);
    OsvjeziNedavne();
    statusBar()->showMessage(potvrda + QtPutanja(path), TrajanjePoruke);
}

// The last argument marks the export as a report, which ProvjeriRezultate may let through without
// reinforcement. The document is opened after WriteReport has returned, so a failed write opens
// nothing.
void TFormVrel::IzvjestajWord() {
    Izvoz(
        "Word izvještaj (*.rtf)|*.rtf", "rtf",
        [this](const std::string& path) {
            WriteReport(UlazProracuna, Rez, Arm, path);
            Dijalozi->OtvoriDokument(path);
        },
        true);
}

void TFormVrel::IzvjestajPdf() {
    Izvoz(
        "Izvještaj PDF (*.pdf)|*.pdf", "pdf",
        [this](const std::string& path) {
            WriteReportPdf(UlazProracuna, Rez, Arm, path);
            Dijalozi->OtvoriDokument(path);
        },
        true);
}

void TFormVrel::NacrtDxf() {
    // The drawing is dereferenced without a test of its own; ProvjeriRezultate turns down an
    // export that is not a report while Crtez is empty.
    Izvoz("AutoCAD DXF (*.dxf)|*.dxf", "dxf",
          [this](const std::string& path) { WriteDxf(*Crtez, path); });
}

void TFormVrel::ModelIfc() {
    Izvoz("IFC model (*.ifc)|*.ifc", "ifc",
          [this](const std::string& path) { WriteIfc(UlazProracuna, Rez, Arm, path); });
}

bool TFormVrel::ProvjeriRezultate(bool izvjestaj) {
    Tablica->ZavrsiUredjivanje(); // a cell being typed in is an edit like any other
    // A calculation that found no reinforcement still has a report: what governed.
    const bool bezArmature = ImaRezultata && !Zastarjelo && !Izracunato;
    if (bezArmature && !izvjestaj) {
        Dijalozi->Poruka(PorukaBezArmature);
        return false;
    }
    // A report without reinforcement passes just when ZonaBezArmature is above 0; otherwise both a
    // completed calculation and a drawing are needed. If the input was edited after a calculation
    // without reinforcement, bezArmature is false and this message appears rather than the one
    // about stale results.
    if ((!Izracunato || !Crtez) && !(bezArmature && Rez.ZonaBezArmature > 0)) {
        Dijalozi->Poruka(PorukaBezProracuna);
        return false;
    }
    // Text that has not been taken over yet counts like stale results: the file would not match
    // what the pages show.
    if (Zastarjelo || UnosNaCekanju()) {
        Dijalozi->Poruka(PorukaZastarjelo);
        return false;
    }
    return true;
}

// The exports write the input of the last calculation with its results, never the pages.
void TFormVrel::Izvoz(const std::string& filter, const std::string& extension,
                      const std::function<void(const std::string& path)>& write, bool izvjestaj) {
    if (!ProvjeriRezultate(izvjestaj)) return;
    const std::optional<std::string> path = DijalogSpremi(filter, extension, UlazProracuna.Oznaka);
    if (!path) return;
    // If writing throws, the folder is not remembered and no confirmation appears; the Izvrsi of
    // the menu command shows the error.
    write(*path);
    ZapamtiMapu(*path);
    statusBar()->showMessage("Zapisano: " + QtPutanja(*path), TrajanjePoruke);
}

void TFormVrel::IspisNacrta() {
    if (!ProvjeriRezultate()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setPageOrientation(QPageLayout::Landscape);
    // Measures from the edge of the paper instead of the printable area. These settings are what
    // the dialog starts with, and the user can still change them there.
    printer.setFullPage(true);
    printer.setDocName(QtTekst(UlazProracuna.Oznaka + " – nacrt armature"));
    if (!Dijalozi->Ispis(printer)) return;
    // The sheets are made anew from the calculated input and its results, not from the pages or
    // from Crtez.
    IspisiNacrt(printer, ListoviNacrta(UlazProracuna, Rez, Arm, ReportDate()), Pregled->font());
    // A file name is set when the user prints to a file; for a real printer it is empty.
    statusBar()->showMessage(printer.outputFileName().isEmpty()
                                 ? QString("Nacrt je poslan na ispis.")
                                 : "Zapisano: " + printer.outputFileName(),
                             TrajanjePoruke);
}

void TFormVrel::OProgramu() {
    Dijalozi->OProgramu(std::string("Marvok ") + VerzijaPrograma() +
                        "\n\nProračun i provjera armiranobetonskog zida kroz sve etaže prema "
                        "HRN EN 1990, HRN EN 1992-1-1 i HRN EN 1998-1.\n\nRezultate uvijek "
                        "provjerava odgovorni projektant.");
}

std::optional<std::string> TFormVrel::DijalogSpremi(const std::string& filter,
                                                    const std::string& extension,
                                                    const std::string& oznaka) {
    // The extension is used twice, as the suffix for a name typed without one and in the proposal:
    // label "Z1" with "vrel" proposes "Z1.vrel".
    return Dijalozi->DatotekaZaSpremanje(QtFilter(filter), extension, ZadnjaMapa(),
                                         PredlozenoIme(oznaka, extension));
}

// True says that the command ended without an exception, not that it did its work: a cancelled
// dialog returns true as well. A caller that needs the outcome captures it, as SmijeOdbaciti does
// with `saved`. Exceptions not derived from std::exception pass through.
bool TFormVrel::Izvrsi(const std::function<void()>& naredba) {
    try {
        naredba();
        return true;
    } catch (const std::exception& e) {
        Dijalozi->Poruka(e.what());
        return false;
    }
}

} // namespace marvok
