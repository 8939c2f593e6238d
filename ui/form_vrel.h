// The main window: the input pages with the storey table, the result summary, the drawing
// preview, the menu bar and the commands of the button bar.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/rez.h"
#include "core/input_pages.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "pipeline/proracun.h"
#include "report/report.h"
#include "ui/dijalozi.h"

class QAction;
class QCheckBox;
class QTimer;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace marvok {

class TPregledNacrta;
class TTablicaEtaza;

// The message that stands over results whose input has since been changed.
inline constexpr const char* PorukaZastarjelo =
    "Rezultati ne odgovaraju unesenim podacima – pokrenite PRORAČUN.";
// The drawing page after a calculation that found no reinforcement.
inline constexpr const char* PorukaBezNacrta = "Nema nacrta: armatura nije pronađena.";
// An export before any usable calculation.
inline constexpr const char* PorukaBezProracuna = "Najprije pokrenite proračun.";
// An export after a calculation that found no reinforcement.
inline constexpr const char* PorukaBezArmature =
    "Armatura nije pronađena, pa nema nacrta, izvještaja ni modela za zapis. Razlog je na "
    "stranici „Rezultati“.";

// The version shown under "O programu".
const char* VerzijaPrograma();

// The window owns the one input record, the results, the bar model and the drawing sheet of
// the program's run. Results belong to the input they were calculated from: any change of an
// input marks them stale, and the exports refuse stale results. The menu commands and the
// buttons run the commands below; an exception thrown by a command ends it and its text is
// shown in a message box, and the window goes on.
class TFormVrel : public QMainWindow {
    Q_OBJECT

public:
    // `dijalozi`: the message boxes and dialogs the commands use; null for Qt's own.
    explicit TFormVrel(std::unique_ptr<TDijalozi> dijalozi = nullptr);
    ~TFormVrel() override;

    // Copying between Ulaz and the controls of the three input pages.
    void UlazUKontrole();
    void EtazeUTablicu();
    void KontroleUUlaz();
    void TablicaUEtaze();

    // The button "Primijeni" of the storey page, and Enter in the storey-count box.
    void PrimijeniEtaze();
    // "PRORAČUN": reads and checks the pages, calculates, builds the bar model and the sheet,
    // shows the summary and the drawing.
    void Proracunaj();
    void PrikaziRezultat();
    // "Novi primjer": the worked example as a new project, after asking about unsaved changes.
    void NoviPrimjer();
    // "Otvori...": asks about unsaved changes, then opens a project chosen in the dialog.
    void Otvori();
    // "Proračun zgrade…": calculates the project files chosen in the dialog and shows the
    // building's summary in a window of its own, whose "Otvori" opens a wall here.
    void ProracunZgrade();
    // Opens the project `path` without asking (the command line, a recent project).
    void OtvoriProjekt(const std::string& path);
    // "Spremi": into the project's file, or as "Spremi kao" when it has none. "Spremi kao" (and
    // the button "Spremi..."): into a file chosen in the dialog. Both true when saved.
    bool Spremi();
    bool SpremiKao();
    // The exports of the last calculation, and its sheet on the printer.
    void IzvjestajWord();
    void IzvjestajPdf();
    void NacrtDxf();
    void ModelIfc();
    void IspisNacrta();
    void OProgramu();
    // A save dialog for `filter` ("Projekt zida (*.vrel)|*.vrel") in the last folder, proposing
    // the wall label `oznaka` as a file name with `extension`; the chosen path, nothing when
    // cancelled.
    std::optional<std::string> DijalogSpremi(const std::string& filter,
                                             const std::string& extension,
                                             const std::string& oznaka);

    // "Proračun tijekom unosa": the results follow the input, recalculated away from the
    // user-interface thread 150 ms after the last edit that leaves every input valid. Kept in
    // the settings; on unless the user turned it off.
    void PostaviProracunUzivo(bool ukljuceno);
    bool ProracunUzivo() const;
    // The calculation the window runs (IzracunajZid); tests put a slower one in its place.
    using TRacunanje = std::function<TProracun(const TUlaz&)>;
    void PostaviRacunanje(TRacunanje racunanje);

    // Empty when the input pages may be calculated, otherwise the message of the first input
    // the calculation would refuse.
    std::string PorukaUnosa() const;
    // True when the results are those of the input on the pages and have a check list: the
    // exports may run.
    bool RezultatiVrijede() const { return Izracunato && !Zastarjelo; }
    // The input changed after the last calculation.
    bool RezultatiZastarjeli() const { return Zastarjelo; }
    // The input differs from the project file (or from the example of a new project).
    bool Izmijenjen() const { return Izmijenjeno; }
    // The project file, empty for a project never saved.
    const std::string& Datoteka() const { return Putanja; }

    TUlaz Ulaz;
    TRez Rez;
    TModelArm Arm;
    std::optional<TCrtez> Crtez; // the sheet of the last calculation with a check list
    bool Izracunato = false;     // that calculation holds, and no project was opened since
    TUlaz UlazProracuna;         // the input of that calculation: the exports write it

signals:
    // An input was changed by the user (after PromjenaUnosa has done its part).
    void UnosPromijenjen();

public slots:
    // Every edit of an input comes here: the project is modified, results become stale, the
    // controls are checked again and fields that do not apply are disabled.
    void PromjenaUnosa();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One row of "Zid i materijali" or "Potres" and its control.
    struct TUnos {
        const TRedakUnosa* Row;
        QLineEdit* Edit; // text and number rows
        QComboBox* List; // list rows
    };
    // An input that is refused, where it is: a control, or a cell of the storey table.
    struct TNeispravno {
        std::string Poruka;
        QWidget* Kontrola = nullptr;
        int Redak = -1; // table row and column of a cell
        int Stupac = -1;
    };

    void GradiAkcije();
    void GradiIzbornik();
    QWidget* GradiTraku();
    QWidget* GradiStranicuUnosa(TStranica page);
    QWidget* GradiStranicuEtaza();
    QWidget* GradiStranicuRezultata();
    QWidget* GradiStranicuNacrta();
    QAction* Akcija(const char* text, const char* name, const QKeySequence& shortcut,
                    const std::function<void()>& naredba);

    // The pages read into a copy of Ulaz, which stays as it is.
    TUlaz StanjeStranica() const;
    void KontroleU(TUlaz& ulaz) const;
    void TablicaU(TUlaz& ulaz) const;
    void PrikaziRedke(int prvi);
    bool StupacVrijedi(const TUlaz& stanje, int stupac) const;
    std::string PorukaKontrole(const TUnos& unos, const TUlaz& stanje) const;
    std::string PorukaCelije(int redak, int stupac, const TUlaz& stanje) const;
    std::optional<TNeispravno> PrvaNeispravnaKontrola() const;
    std::optional<TNeispravno> PrvaNeispravna() const;
    void OznaciKontrole();
    void PostaviPrimjenjivost();
    // Shows the message of a refused input with the page it is on, and moves the focus there.
    void Odbij(const TNeispravno& neispravno);
    // Applies a storey count typed but not applied; false (with the message) when it is refused.
    bool PrimijeniUpisaneEtaze();
    // The shared steps of PRORAČUN and Spremi: the pages read into Ulaz, or false with the
    // message of the first refused input.
    bool ProcitajStranice(bool provjeriProracun);

    // The results of a calculation take the place of the old ones and are shown.
    void PrikaziProracun(TProracun proracun);
    // The live calculation: the wait after an edit starts again; when it ends, the pages'
    // input is calculated in the worker, unless it is refused or a calculation still runs;
    // a finished calculation is shown only when no edit came after the input it was given.
    void ZakaziUzivo();
    void PokreniUzivo();
    void ZavrsiUzivo(std::shared_ptr<TProracun> proracun, std::uint64_t narastaj);
    // An edit not yet in the pages' state: a cell being edited, a storey count not applied.
    bool UnosNaCekanju() const;
    // The results shown no longer belong to the input: marked so at once.
    void OznaciZastarjelo();
    void ObrisiRezultate();
    void OsvjeziNaslov();
    void OsvjeziNedavne();
    void ZapisiProjekt(const std::string& path);
    // The project now is the file `path`, just opened or saved, as `potvrda` + path says in
    // the status bar.
    void PostaviDatoteku(const std::string& path, const char* potvrda);
    // Asks "Spremiti promjene?" when the project is modified; true when its work may go.
    bool SmijeOdbaciti();
    // Refuses an export without usable results; true when the results may be written. A
    // report (`izvjestaj`) may also be written of a calculation that found no reinforcement.
    bool ProvjeriRezultate(bool izvjestaj = false);
    // The shared steps of the exports: the save dialog, then `write` with the chosen path,
    // then the path in the status bar.
    void Izvoz(const std::string& filter, const std::string& extension,
               const std::function<void(const std::string& path)>& write, bool izvjestaj = false);
    // Runs a command; an exception ends it with its text in a message box. True when it ran
    // to the end.
    bool Izvrsi(const std::function<void()>& naredba);

    std::unique_ptr<TDijalozi> Dijalozi;
    std::vector<TUnos> Unosi;
    QCheckBox* RegVis = nullptr;
    QLineEdit* BrojEtaza = nullptr;
    TTablicaEtaza* Tablica = nullptr;
    QPlainTextEdit* Rezultati = nullptr;
    TPregledNacrta* Pregled = nullptr;
    QTabWidget* Stranice = nullptr;
    QMenu* Nedavni = nullptr;
    QAction* AkcijaIspisa = nullptr;

    std::string Putanja;
    bool Izmijenjeno = false;
    bool ImaRezultata = false;       // a summary is shown
    bool Zastarjelo = false;         // the input changed since that summary was calculated
    bool Punjenje = false;           // the window itself is filling the controls
    bool Pita = false;               // "Spremiti promjene?" is open
    bool ZatvaranjeOdobreno = false; // "Izlaz" has asked already

    QAction* AkcijaUzivo = nullptr;
    QTimer* OdgodaUzivo = nullptr;
    // The sheet shown, exported and printed carries the day of the calculation.
    TRacunanje Racunanje = [](const TUlaz& ulaz) { return IzracunajZid(ulaz, ReportDate()); };
    std::uint64_t Narastaj = 0; // counts the input's changes; a result keeps the count it had
    bool RadnikRacuna = false;  // a live calculation runs in the worker
    std::jthread Radnik;        // declared last: joined before anything it may report to goes
};

} // namespace marvok
