// The dialogs, message boxes and shell call of the window's commands, behind a small interface
// so that tests can answer them without a screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace marvok {

// The application title: task bar, message boxes.
inline constexpr const char* NaslovAplikacije = "Marvok";

class TDijalozi {
public:
    virtual ~TDijalozi() = default;
    // A message box titled NaslovAplikacije with one OK button.
    virtual void Poruka(const std::string& text) = 0;
    // An open dialog for an existing file; the chosen path, nothing when cancelled. `filter` is
    // in Qt's form, "Projekt zida (*.vrel)".
    virtual std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter) = 0;
    // A save dialog that proposes the name `predlozeno`, adds `sufiks` to a name typed without
    // an extension and asks before an existing file is replaced.
    virtual std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                           const std::string& sufiks,
                                                           const std::string& predlozeno) = 0;
    // Opens a written file with the program the desktop associates with its type, without
    // waiting for it and ignoring whether it started.
    virtual void OtvoriDokument(const std::string& path) = 0;
};

// The real dialogs of Qt, modal to `parent`.
std::unique_ptr<TDijalozi> QtDijalozi(QWidget* parent);

} // namespace marvok
