// The window "Proračun zgrade": the walls of several project files calculated together and
// shown as the summary table of the building, sortable by any column, failed walls in red,
// with "Otvori" on each row to open that wall in the main window.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "report/zgrada.h"

class QTableWidget;

namespace marvok {

class TProzorZgrade : public QDialog {
    Q_OBJECT

public:
    // Calculates the walls of `datoteke` on every core; `otvori` opens a wall's project file.
    TProzorZgrade(const std::vector<std::string>& datoteke,
                  std::function<void(const std::string&)> otvori, QWidget* parent = nullptr);

    // The rows as calculated, in the order of the files.
    const std::vector<TRedakZgrade>& Redci() const { return Zidovi; }
    QTableWidget* Tablica() const { return Tabela; }

private:
    void Popuni();

    std::vector<TRedakZgrade> Zidovi;
    std::function<void(const std::string&)> Otvori;
    QTableWidget* Tabela = nullptr;
};

// The rows of the walls of `datoteke` as the building's summary gives them, calculated on
// `poslova` threads.
std::vector<TRedakZgrade> RedciZgrade(const std::vector<std::string>& datoteke, int poslova);

} // namespace marvok
