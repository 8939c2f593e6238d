// Queries over a display list for the drawing tests (see crtez_upit.h).
#include "crtez_upit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/labels.h"

namespace marvok::test {

// The returned elements are copies whose FirstPt still refers to the pool of this drawing, so pass
// the same drawing to Tocke when reading their vertices.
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
    // ADD_FAILURE does not stop the test, so an empty element is returned and the caller carries
    // on; found[0] would be invalid when nothing matched. Duplicates fail too, since it would be
    // unclear which one is meant.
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
        // Two points are required before both ends are read below.
        if (p.NumPts != 2 || p.Closed) continue;
        const std::vector<TPt> t = Tocke(crtez, p);
        // The comparison is exact: a slightly slanted line belongs to neither direction, and a
        // line of zero length to both.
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

std::vector<TOkvir> OkviriListova(const TCrtez& crtez) {
    std::vector<TOkvir> okviri;
    for (const TPrim& p : Elementi(crtez, KindPolyline, LayerOkvir)) {
        const std::vector<TPt> t = Tocke(crtez, p);
        if (!p.Closed || t.size() != 4) continue;
        // Vertices 0 and 2 are opposite corners in the order AddRect writes them. The differences
        // below are signed, so a frame counts only if it starts at its lower left corner: (20, 10)
        // must lead to (410, 287).
        const TOkvir o{t[0].X, t[0].Y, t[2].X, t[2].Y};
        if (std::abs(o.X2 - o.X1 - 390) < 1e-6 && std::abs(o.Y2 - o.Y1 - 277) < 1e-6)
            okviri.push_back(o);
    }
    return okviri;
}

namespace {

TOkvir OkvirTekstaPo(const TPrim& t, TMjera mjera) {
    return mjera == TMjera::Popis ? OkvirTeksta(t) : OkvirTeksta(t, SirinaUCadu(t.Text, t.TextH));
}

// The box of any element.
TOkvir OkvirElementa(const TCrtez& crtez, const TPrim& p, TMjera mjera) {
    if (p.Kind == KindText) return OkvirTekstaPo(p, mjera);
    if (p.Kind == KindCircle) return {p.X - p.R, p.Y - p.R, p.X + p.R, p.Y + p.R};
    // The box starts inside out, so the first vertex replaces all four sides.
    TOkvir o{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const TPt& t : Tocke(crtez, p))
        o = {std::min(o.X1, t.X), std::min(o.Y1, t.Y), std::max(o.X2, t.X), std::max(o.Y2, t.Y)};
    return o;
}

// Touching the border counts as inside, which lets a sheet frame lie within itself and not be
// reported.
bool Unutar(const TOkvir& o, const TOkvir& okvir) {
    constexpr double Tol = 1e-6;
    return o.X1 >= okvir.X1 - Tol && o.X2 <= okvir.X2 + Tol && o.Y1 >= okvir.Y1 - Tol &&
           o.Y2 <= okvir.Y2 + Tol;
}

std::string Opis(const TPrim& p, const TOkvir& o) {
    // The names are indexed by the element kind, so their order must follow the kind values; a
    // value of 4 or more is shown as "?".
    const char* vrste[] = {"?", "polyline", "circle", "text"};
    return std::string(vrste[p.Kind < 4 ? p.Kind : 0]) + " \"" + p.Text + "\" layer " +
           std::to_string(p.Layer) + " at (" + std::to_string(o.X1) + ", " + std::to_string(o.Y1) +
           ")-(" + std::to_string(o.X2) + ", " + std::to_string(o.Y2) + ")";
}

// The outlines of bar marks: circles and ovals on layer TEKST.
bool ObrisOznake(const TPrim& p) {
    // More than four points separates ovals from closed rectangles on the same layer.
    return p.Layer == LayerTekst && !p.Filled &&
           (p.Kind == KindCircle || (p.Kind == KindPolyline && p.Closed && p.NumPts > 4));
}

} // namespace

std::vector<std::string> IzvanOkvira(const TCrtez& crtez, TMjera mjera) {
    const std::vector<TOkvir> okviri = OkviriListova(crtez);
    std::vector<std::string> izvan;
    for (const TPrim& p : crtez.Prims) {
        const TOkvir o = OkvirElementa(crtez, p, mjera);
        // One frame must hold the whole box, so an element reaching across two sheets is reported.
        // Without a single frame in the drawing, every element is.
        if (std::none_of(okviri.begin(), okviri.end(),
                         [&](const TOkvir& okvir) { return Unutar(o, okvir); }))
            izvan.push_back(Opis(p, o));
    }
    return izvan;
}

// Texts and mark outlines are collected first, because a text must be compared with outlines drawn
// before and after it.
std::vector<std::string> PreklopljeniTekstovi(const TCrtez& crtez, TMjera mjera) {
    std::vector<std::pair<TPrim, TOkvir>> tekstovi, obrisi;
    for (const TPrim& p : crtez.Prims) {
        if (p.Kind == KindText) tekstovi.emplace_back(p, OkvirTekstaPo(p, mjera));
        if (ObrisOznake(p)) obrisi.emplace_back(p, OkvirElementa(crtez, p, mjera));
    }
    std::vector<std::string> preklopi;
    for (size_t i = 0; i < tekstovi.size(); ++i) {
        // Starting at i + 1 reports each pair once and never compares a text with itself.
        for (size_t j = i + 1; j < tekstovi.size(); ++j)
            if (Preklapaju(tekstovi[i].second, tekstovi[j].second))
                preklopi.push_back(Opis(tekstovi[i].first, tekstovi[i].second) + " and " +
                                   Opis(tekstovi[j].first, tekstovi[j].second));
        const TPrim& t = tekstovi[i].first;
        for (const auto& [obris, o] : obrisi) {
            // A text belongs to a mark when its anchor point, not its whole box, lies strictly
            // within the outline's box: for an outline from (10, 10) to (16, 16), a number
            // anchored at (13, 12) is its own and is skipped, while a text anchored at (9, 12)
            // that runs into it is reported.
            const bool svoj = t.X > o.X1 && t.X < o.X2 && t.Y > o.Y1 && t.Y < o.Y2;
            if (!svoj && Preklapaju(tekstovi[i].second, o))
                preklopi.push_back(Opis(t, tekstovi[i].second) + " and mark " + Opis(obris, o));
        }
    }
    return preklopi;
}

TProracun Izracunaj(const TUlaz& ulaz) {
    TProracun p = IzracunajZid(ulaz);
    // A failed expectation is recorded but the result is still returned, so the calling test goes
    // on with it.
    EXPECT_TRUE(p.Izracunato) << "the calculation found no reinforcement";
    return p;
}

// All callers share this one record; a test that needs other values changes its own copy.
const TProracun& Primjer() {
    return IzracunanPrimjer();
}

} // namespace marvok::test
