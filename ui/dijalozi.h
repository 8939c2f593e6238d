// The dialogs, message boxes and shell call of the window's commands, behind a small interface
// so that tests can answer them without a screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace marvok {

// The application title: task bar, message boxes.
inline constexpr const char* NaslovAplikacije = "Marvok";

// The answers to "Spremiti promjene?".
enum class TOdgovor { Spremi, Odbaci, Odustani };

class TDijalozi {
public:
    virtual ~TDijalozi() = default;
    // A message box titled NaslovAplikacije with one OK button.
    virtual void Poruka(const std::string& text) = 0;
    // "Spremiti promjene?" with the buttons Spremi, Odbaci and Odustani, asked before unsaved
    // changes would be lost; closing the box is Odustani.
    virtual TOdgovor SpremitiPromjene() = 0;
    // An open dialog for an existing file, starting in `mapa` (empty: the dialog's own choice);
    // the chosen path, nothing when cancelled. `filter` is in Qt's form, "Projekt zida (*.vrel)".
    virtual std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter,
                                                           const std::string& mapa) = 0;
    // An open dialog for one or more existing files; none when cancelled.
    virtual std::vector<std::string> DatotekeZaOtvaranje(const std::string& filter,
                                                         const std::string& mapa) = 0;
    // A save dialog in `mapa` that proposes the name `predlozeno`, adds `sufiks` to a name typed
    // without an extension and asks before an existing file is replaced.
    virtual std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                           const std::string& sufiks,
                                                           const std::string& mapa,
                                                           const std::string& predlozeno) = 0;
    // The print dialog for `printer`, which arrives set up for the drawing; true when the user
    // prints.
    virtual bool Ispis(QPrinter& printer) = 0;
    // The box "O programu" with `text`.
    virtual void OProgramu(const std::string& text) = 0;
    // Opens a written file with the program the desktop associates with its type, without
    // waiting for it and ignoring whether it started.
    virtual void OtvoriDokument(const std::string& path) = 0;
};

// The real dialogs of Qt, modal to `parent`.
std::unique_ptr<TDijalozi> QtDijalozi(QWidget* parent);

} // namespace marvok
