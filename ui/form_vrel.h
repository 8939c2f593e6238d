// The main window: the input pages with the storey table, the result summary, the drawing
// preview and the commands of the button bar.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/input_pages.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "ui/dijalozi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;

namespace marvok {

// The window owns the one input record, the results, the bar model and the drawing sheet of
// the program's run. The buttons run the commands below; an exception thrown by a command ends
// it and its text is shown in a message box, and the window goes on.
class TFormVrel : public QMainWindow {
    Q_OBJECT

public:
    // `dijalozi`: the message boxes and file dialogs the commands use; null for Qt's own.
    explicit TFormVrel(std::unique_ptr<TDijalozi> dijalozi = nullptr);
    ~TFormVrel() override;

    // Copying between Ulaz and the controls of the three input pages.
    void UlazUKontrole();
    void EtazeUTablicu();
    void KontroleUUlaz();
    void TablicaUEtaze();

    // The button "Primijeni" of the storey page.
    void PrimijeniEtaze();
    // "PRORAČUN": reads and validates the pages, calculates, builds the bar model and the
    // sheet, shows the summary and the drawing.
    void Proracunaj();
    void PrikaziRezultat();
    // "Otvori...", "Spremi..." and the three exports.
    void Otvori();
    void Spremi();
    void IzvjestajWord();
    void NacrtDxf();
    void ModelIfc();
    // A save dialog for `filter` ("Projekt zida (*.vrel)|*.vrel") proposing Oznaka + "." +
    // `extension`; the chosen path, nothing when cancelled.
    std::optional<std::string> DijalogSpremi(const std::string& filter,
                                             const std::string& extension);

    TUlaz Ulaz;
    TRez Rez;
    TModelArm Arm;
    std::optional<TCrtez> Crtez; // the sheet of the last calculation with a check list
    bool Izracunato = false;     // that calculation holds, and no project was opened since

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One row of "Zid i materijali" or "Potres" and its control.
    struct TUnos {
        const TRedakUnosa* Row;
        QLineEdit* Edit; // text and number rows
        QComboBox* List; // list rows
    };

    QWidget* GradiTraku();
    QWidget* GradiStranicuUnosa(TStranica page);
    QWidget* GradiStranicuEtaza();
    QWidget* GradiStranicuRezultata();
    void Izvrsi(void (TFormVrel::*naredba)());
    // The shared steps of the exports: refused before a calculation, then the save dialog,
    // then `write` with the chosen path.
    void Izvoz(const std::string& filter, const std::string& extension,
               const std::function<void(const std::string& path)>& write);

    std::unique_ptr<TDijalozi> Dijalozi;
    std::vector<TUnos> Unosi;
    QCheckBox* RegVis = nullptr;
    QLineEdit* BrojEtaza = nullptr;
    QTableWidget* Tablica = nullptr;
    QPlainTextEdit* Rezultati = nullptr;
    QWidget* Pregled = nullptr;
    QTabWidget* Stranice = nullptr;
};

} // namespace marvok
