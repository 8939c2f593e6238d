/*
 * Pins what the input checks return for typed text: numbers, messages, storey counts and proposed
 * file names. Messages are compared in full, so a changed word, unit or number of decimals fails
 * here. Two lookups fetch rows from the program's own input tables, which means the limits tested
 * are the ones the window applies.
 */
#include "ui/provjera_unosa.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_pages.h"

namespace marvok {
namespace {

// Throws on an unknown name, so a renamed field stops the test instead of checking some other row.
const TRedakUnosa& Row(const std::string& field) {
    for (const TRedakUnosa& row : RedciUnosa)
        if (row.Field == field) return row;
    throw std::logic_error("no row " + field);
}

const TStupacEtaza& Column(const std::string& header) {
    for (const TStupacEtaza& c : StupciEtaza)
        if (c.Header == header) return c;
    throw std::logic_error("no column " + header);
}

// Blanks around a number are dropped and both comma and point mark decimals. 1e400 exceeds the
// range of a double and must give no value rather than infinity.
TEST(ProvjeraUnosa, ReadsNumbersAndNothingElse) {
    const struct {
        const char* Text;
        std::optional<double> Value;
    } cases[] = {{"4", 4.0},
                 {" 0,25 ", 0.25},
                 {"1.0", 1.0},
                 {"2", 2.0},
                 {"-3,5", -3.5},
                 {"0,5 m", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {"1e400", std::nullopt},
                 {"4,0,0", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ProcitajBroj(c.Text), c.Value) << c.Text;
}

// An empty message means accepted. The upper limit belongs to the range, so 20 passes. The long
// text is quoted as 23 characters and an ellipsis.
TEST(ProvjeraUnosa, FieldMessages) {
    const struct {
        const char* Field;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Lw", "4,0", ""},
        {"Lw", "20", ""},
        {"Lw", "0,5 m", "Duljina zida lw [m]: „0,5 m“ nije broj."},
        {"Lw", "  ", "Duljina zida lw [m]: polje je prazno."},
        {"Lw", "25", "Duljina zida lw: 25,000 m nije u granicama 1,000 – 20,000 m."},
        {"AuA1", "1,6", "αu/α1: 1,60 nije u granicama 1,00 – 1,50."},
        {"Lw", "vrlo dugačak tekst koji nije broj",
         "Duljina zida lw [m]: „vrlo dugačak tekst koji…“ "
         "nije broj."},
        {"Projekt", "bilo što", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PorukaPolja(Row(c.Field), c.Text), c.Message) << c.Text;
}

TEST(ProvjeraUnosa, CellMessagesNameTheStorey) {
    EXPECT_EQ(PorukaCelije(3, Column("h [m]"), "3,0"), "");
    EXPECT_EQ(PorukaCelije(3, Column("h [m]"), "0,4"),
              "Etaža 3, h: 0,40 m nije u granicama 2,00 – 8,00 m.");
    EXPECT_EQ(PorukaCelije(7, Column("G [kN/m]"), "x"), "Etaža 7, G [kN/m]: „x“ nije broj.");
    // The eccentricity is typed in centimetres and limited to 30 cm.
    EXPECT_EQ(PorukaCelije(1, Column("e [cm]"), "25"), "");
    EXPECT_EQ(PorukaCelije(1, Column("e [cm]"), "31"),
              "Etaža 1, e: 31,0 cm nije u granicama -30,0 – 30,0 cm.");
    EXPECT_EQ(PorukaCelije(2, Column("VE ručno [kN]"), "-1e5"), "");
}

// The tie 2,5 goes down to 2 while 2,6 gives 3.
TEST(ProvjeraUnosa, StoreyCount) {
    EXPECT_EQ(TrazeniBrojEtaza("2,6"), 3);
    EXPECT_EQ(TrazeniBrojEtaza("2,5"), 2);
    EXPECT_EQ(TrazeniBrojEtaza("pet"), std::nullopt);
    for (const char* ok : {"1", "40", "7"}) EXPECT_EQ(PorukaBrojaEtaza(ok), "") << ok;
    for (const char* bad : {"0", "41", "pet", "", "-2"})
        EXPECT_EQ(PorukaBrojaEtaza(bad), "Broj etaža mora biti od 1 do 40.") << bad;
}

// Each forbidden character, tabs and line breaks included, becomes one underscore; when nothing
// usable is left, the name is "zid".
TEST(ProvjeraUnosa, ProposedNamesAreFileNames) {
    const struct {
        const char* Oznaka;
        const char* Name;
    } cases[] = {
        {"Z1", "Z1.vrel"},           {"", "zid.vrel"},
        {"   ", "zid.vrel"},         {".", "zid.vrel"},
        {"..", "zid.vrel"},          {".skriven", "skriven.vrel"},
        {"Z1/2", "Z1_2.vrel"},       {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.vrel"},
        {"Z1.", "Z1.vrel"},          {" Zid A ", "Zid A.vrel"},
        {"Zid\tA\n", "Zid_A_.vrel"}, {"Đurđevac Ž1", "Đurđevac Ž1.vrel"},
    };
    for (const auto& c : cases) EXPECT_EQ(PredlozenoIme(c.Oznaka, "vrel"), c.Name) << c.Oznaka;
    // A long label is cut within the limits of a file name, never inside a character.
    std::string longLabel;
    // "Ž" takes two bytes in UTF-8: 150 of them make 300 bytes, and the cut at 200 falls after the
    // 100th letter.
    for (int k = 0; k < 150; ++k) longLabel += "Ž";
    const std::string name = PredlozenoIme(longLabel, "ifc");
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(name, std::string(longLabel, 0, 200) + ".ifc");
}

} // namespace
} // namespace marvok
