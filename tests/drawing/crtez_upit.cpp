// Queries over a display list for the drawing tests (see crtez_upit.h).
#include "crtez_upit.h"

#include <gtest/gtest.h>

#include "calc/calculate.h"

namespace marvok::test {

std::vector<TPrim> Elementi(const TCrtez& crtez, std::uint8_t kind, int layer) {
    std::vector<TPrim> out;
    for (const TPrim& p : crtez.Prims)
        if (p.Kind == kind && (layer < 0 || p.Layer == layer)) out.push_back(p);
    return out;
}

std::vector<TPrim> Tekstovi(const TCrtez& crtez, std::string_view text) {
    std::vector<TPrim> out;
    for (const TPrim& p : Elementi(crtez, KindText))
        if (p.Text == text) out.push_back(p);
    return out;
}

TPrim Tekst(const TCrtez& crtez, std::string_view text) {
    const std::vector<TPrim> found = Tekstovi(crtez, text);
    if (found.size() != 1) {
        ADD_FAILURE() << "text \"" << text << "\" found " << found.size() << " times";
        return {};
    }
    return found[0];
}

std::vector<TPrim> TekstoviOd(const TCrtez& crtez, std::string_view prefix) {
    std::vector<TPrim> out;
    for (const TPrim& p : Elementi(crtez, KindText))
        if (p.Text.starts_with(prefix)) out.push_back(p);
    return out;
}

std::vector<TPt> Tocke(const TCrtez& crtez, const TPrim& prim) {
    const auto points = PrimPoints(crtez, prim);
    return {points.begin(), points.end()};
}

namespace {

std::vector<TPrim> Linije(const TCrtez& crtez, int layer, bool okomite) {
    std::vector<TPrim> out;
    for (const TPrim& p : Elementi(crtez, KindPolyline, layer)) {
        if (p.NumPts != 2 || p.Closed) continue;
        const std::vector<TPt> t = Tocke(crtez, p);
        if (okomite ? t[0].X == t[1].X : t[0].Y == t[1].Y) out.push_back(p);
    }
    return out;
}

} // namespace

std::vector<TPrim> OkomiteLinije(const TCrtez& crtez, int layer) {
    return Linije(crtez, layer, true);
}

std::vector<TPrim> VodoravneLinije(const TCrtez& crtez, int layer) {
    return Linije(crtez, layer, false);
}

TProracun Izracunaj(const TUlaz& ulaz) {
    TProracun p;
    p.Ulaz = ulaz;
    Calculate(p.Ulaz, p.Rez);
    EXPECT_GT(p.Rez.BrProv, 0) << "the calculation found no reinforcement";
    GradiModelArm(p.Ulaz, p.Rez, p.Arm);
    return p;
}

const TProracun& Primjer() {
    static const TProracun primjer = [] {
        TUlaz u;
        FillExample(u);
        return Izracunaj(u);
    }();
    return primjer;
}

} // namespace marvok::test
