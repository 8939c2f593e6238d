// What the window says about a text typed into an input box: whether it reads as a number, and
// the message for a value the calculation would refuse; and the file name proposed for a wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/input_pages.h"

namespace marvok {

// The number a box holds (comma or point), nothing when its text does not read as one.
std::optional<double> ProcitajBroj(std::string_view text);

// The reason the text of the number box of `row` is refused (not a number, or a value outside
// the field's range), empty when it is accepted.
std::string PorukaPolja(const TRedakUnosa& row, const std::string& text);

// The same for the storey-table cell of storey `etaza` (1..N) in `column`; the text is in the
// unit the table shows (centimetres for the eccentricity).
std::string PorukaCelije(int etaza, const TStupacEtaza& column, const std::string& text);

// The storey count that the text of the count box asks for, nothing when it does not read as a
// number; rounded to the nearest whole number, halves to even.
std::optional<int> TrazeniBrojEtaza(std::string_view text);
// "Broj etaža mora biti od 1 do 40." when the count box asks for no storey count within 1..40,
// empty otherwise.
std::string PorukaBrojaEtaza(std::string_view text);

// `oznaka` + "." + `ekstenzija` as a file name: characters that file systems refuse (control
// characters, / \ : * ? " < > |) become "_", leading and trailing blanks and dots go (a leading
// dot would hide the file), and an empty label becomes "zid".
std::string PredlozenoIme(const std::string& oznaka, const std::string& ekstenzija);

} // namespace marvok
