// What the input pages of the window show and read back: the rows of the pages "Zid i
// materijali" and "Potres", the storey table, and the conversions between them and the input
// record. The window builds its controls from these tables; the batch tool uses the same
// conversions so that both hand the calculation the same record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ulaz.h"

namespace marvok {

enum class TStranica { ZidIMaterijali, Potres };
enum class TKontrola { Text, Number, List };

// One drop-down list: its items and how the selected index maps to the record.
struct TPopis {
    std::vector<const char*> Items;
    int (*Selected)(const TUlaz&);    // the item shown for the record
    void (*Apply)(TUlaz&, int index); // the record after choosing item `index`
};

// One input row: label at the left of its control.
struct TRedakUnosa {
    TStranica Page;
    int Column; // 0 = left, 1 = right
    int Row;    // 0, 1, ... from the top
    const char* Label;
    TKontrola Kind;
    const char* Field; // record field (the project-file key)
    int Decimals;      // for numbers
    const TPopis* List;
};

extern const std::vector<TRedakUnosa> RedciUnosa;

// The steel strength of both classes of the list "Armatura" (B500B, B500C) [MPa].
inline constexpr double FykArmature = 500;

// The title of a group of rows, on a row of its own above them.
struct TSkupinaUnosa {
    TStranica Page;
    int Column;
    int Row;
    const char* Title;
};
extern const std::vector<TSkupinaUnosa> SkupineUnosa;

// Check box of the page "Potres".
inline constexpr const char* RegVisLabel = "Konstrukcija pravilna po visini";

// One column of the storey table (column 0 is the storey number).
struct TStupacEtaza {
    const char* Header;
    double TEtaza::*Field;
    double Scale; // shown value = stored value x Scale (the eccentricity is shown in cm)
    int Decimals;
    double Fallback; // stored value when the cell does not read as a number
};
extern const std::array<TStupacEtaza, 9> StupciEtaza;
inline constexpr const char* EtazaHeader = "Etaža";

// Text of an edit box for a number field.
std::string ShowField(const TUlaz& ulaz, const TRedakUnosa& row);
// The value of any input row as its page shows it: the text, the number with the row's
// decimals, or the selected item of a list.
std::string ShownValue(const TUlaz& ulaz, const TRedakUnosa& row);
// Reads an edit box into its field; an unreadable text leaves the field as it was.
void ReadField(TUlaz& ulaz, const TRedakUnosa& row, const std::string& text);

// Text of a storey-table cell, and a cell read back (with the column's fixed fallback).
std::string ShowCell(const TEtaza& etaza, const TStupacEtaza& column);
void ReadCell(TEtaza& etaza, const TStupacEtaza& column, const std::string& text);

// The record as the window hands it to the calculation after showing it on the pages and
// reading them back: every number rounded to its shown decimals, Fck snapped to a list
// strength (or C30/37), Fyk = 500 MPa, codes brought into their lists.
void RoundTripInputPages(TUlaz& ulaz);

} // namespace marvok
