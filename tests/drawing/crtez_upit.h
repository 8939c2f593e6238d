// Queries over a display list for the tests of the sheet, the schedule and the diagrams: the
// elements of a kind and layer, texts by content, and the worked example calculated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"
#include "pipeline.h"

namespace marvok::test {

// The elements of that kind (and layer, unless layer is negative), in drawing order.
std::vector<TPrim> Elementi(const TCrtez& crtez, std::uint8_t kind, int layer = -1);

// The texts equal to `text`, in drawing order.
std::vector<TPrim> Tekstovi(const TCrtez& crtez, std::string_view text);

// The only text equal to `text`; a test failure and an empty element when there is not
// exactly one.
TPrim Tekst(const TCrtez& crtez, std::string_view text);

// The texts that start with `prefix`.
std::vector<TPrim> TekstoviOd(const TCrtez& crtez, std::string_view prefix);

// The vertices of a polyline element.
std::vector<TPt> Tocke(const TCrtez& crtez, const TPrim& prim);

// Open two-point polylines on `layer` whose ends share their X (vertical) or Y (horizontal).
std::vector<TPrim> OkomiteLinije(const TCrtez& crtez, int layer);
std::vector<TPrim> VodoravneLinije(const TCrtez& crtez, int layer);

// The sheet frames of a drawing: its closed four-cornered polylines on layer OKVIR of
// 390 x 277 mm, one on each sheet.
std::vector<TOkvir> OkviriListova(const TCrtez& crtez);

// How texts are measured: by the display list's own estimate (TextWidth), or as a CAD
// program draws them (SirinaUCadu, longer).
enum class TMjera { Popis, Cad };

// A description of every element that does not lie inside one of the sheet frames; texts by
// their box (OkvirTeksta) under that measure.
std::vector<std::string> IzvanOkvira(const TCrtez& crtez, TMjera mjera);

// A description of every pair of texts whose boxes overlap, and of every text that overlaps the
// circle or oval of a bar mark other than its own (a mark's number lies inside its outline).
std::vector<std::string> PreklopljeniTekstovi(const TCrtez& crtez, TMjera mjera);

// Calculates `ulaz` through the pipeline; the calculation must give a check list.
TProracun Izracunaj(const TUlaz& ulaz);

// The worked example, calculated once for the whole test run.
const TProracun& Primjer();

} // namespace marvok::test
