// Tooltips of the input fields: what each one means and the clause of the standard it comes
// from, in Croatian (Qt rich text, so that symbols get their subscripts).
#pragma once

#include <string_view>

namespace marvok {

// The tooltip of the field with project-file key `field` (a page row or the check box
// "RegVis"), null for a field without one.
const char* OpisPolja(std::string_view field);

// The tooltip of the storey-table column with header `header`, null for none.
const char* OpisStupca(std::string_view header);

} // namespace marvok
