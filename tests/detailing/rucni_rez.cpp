// Hand-built result records of the worked example (see rucni_rez.h).
#include "rucni_rez.h"

#include "core/materials.h"

namespace marvok::test {

// Leaves everything but the materials and levels as a new record has it.
TRez RezRazina(const TUlaz& ulaz) {
    TRez rez;
    rez.Mat = MaterialValues(ulaz);
    // Levels are running sums with storeys counted from 1: three storeys of 3 m raise Z by 3, 6
    // and 9 m above Z[0].
    for (int i = 1; i <= ulaz.N; ++i)
        rez.Z[static_cast<size_t>(i)] =
            rez.Z[static_cast<size_t>(i - 1)] + ulaz.Etaze[static_cast<size_t>(i)].H;
    rez.Hw = rez.Z[static_cast<size_t>(ulaz.N)];
    return rez;
}

TZona ZonaPrimjera(int etOd, int etDo, double sw) {
    TZona z;
    z.EtOd = etOd;
    z.EtDo = etDo;
    z.Kriticna = etOd == 1;
    z.Dv = 8;
    z.Sv = 200;
    z.Dh = 8;
    z.Sh = 200;
    z.Db = 14;
    z.Dw = 8;
    z.Sw = sw;
    z.Nb = 10;
    z.Lc = 0.60;
    z.NbRed = 5;
    z.Nv = 14;
    z.L0 = 0.80;
    return z;
}

TRez RezPrimjera(const TUlaz& ulaz) {
    TRez rez = RezRazina(ulaz);
    rez.BrZona = 2;
    rez.Zona[1] = ZonaPrimjera(1, 1, 90);
    // With N = 1 this zone would run from storey 2 to 1.
    rez.Zona[2] = ZonaPrimjera(2, ulaz.N, 250);
    return rez;
}

} // namespace marvok::test
