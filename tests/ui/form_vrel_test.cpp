#include "ui/form_vrel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "offscreen_app.h"
#include "report/summary.h"
#include "test_support.h"

namespace marvok {
namespace {

const std::string NajprijeProracun = "Najprije pokrenite proračun.";

// Dialogs answered by the test: the file dialogs return `Odabir`, every call is written down.
struct TLazniDijalozi final : TDijalozi {
    void Poruka(const std::string& text) override {
        Poruke.push_back(text);
        KursorUzPoruku.push_back(QApplication::overrideCursor() != nullptr);
    }
    std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter) override {
        Filtri.push_back(filter);
        return Odabir;
    }
    std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                   const std::string& sufiks,
                                                   const std::string& predlozeno) override {
        Filtri.push_back(filter);
        Sufiksi.push_back(sufiks);
        Predlozeni.push_back(predlozeno);
        return Odabir;
    }
    void OtvoriDokument(const std::string& path) override { Otvoreni.push_back(path); }

    std::optional<std::string> Odabir;
    std::vector<std::string> Poruke;
    std::vector<bool> KursorUzPoruku;
    std::vector<std::string> Filtri;
    std::vector<std::string> Sufiksi;
    std::vector<std::string> Predlozeni;
    std::vector<std::string> Otvoreni;
};

// The window with the worked example, driven through its controls.
class FormVrel : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(); }

    // A new window with the worked example, as after start-up.
    void OpenWindow() {
        test::OffscreenApp();
        auto dijalozi = std::make_unique<TLazniDijalozi>();
        Dijalozi = dijalozi.get();
        Form = std::make_unique<TFormVrel>(std::move(dijalozi));
    }

    QLineEdit* Edit(const char* field) const { return Form->findChild<QLineEdit*>(field); }
    QComboBox* List(const char* field) const { return Form->findChild<QComboBox*>(field); }
    QTableWidget* Table() const { return Form->findChild<QTableWidget*>("Etaze"); }
    QString Summary() const { return Form->findChild<QPlainTextEdit*>("Rezultati")->toPlainText(); }
    QString CurrentTab() const {
        const auto* tabs = Form->findChild<QTabWidget*>("Stranice");
        return tabs->tabText(tabs->currentIndex());
    }
    std::vector<QPushButton*> Buttons() const {
        std::vector<QPushButton*> buttons;
        for (QPushButton* b : Form->findChildren<QPushButton*>()) buttons.push_back(b);
        return buttons;
    }

    // Replaces the text of an edit box key by key, as a user types it.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->clear();
        // Key by key with the typed character as the event's text, so that letters such as
        // Đ arrive as a Croatian keyboard sends them.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QString Cell(int row, int column) const { return Table()->item(row, column)->text(); }
    void SetCell(int row, int column, const QString& text) {
        Table()->item(row, column)->setText(text);
    }
    void Click(const QString& caption) {
        for (QPushButton* b : Buttons())
            if (b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        FAIL() << "no button " << caption.toStdString();
    }
    void ApplyStoreys(const QString& count) {
        Type(Edit("BrojEtaza"), count);
        Click("Primijeni");
    }

    std::unique_ptr<TFormVrel> Form;
    TLazniDijalozi* Dijalozi = nullptr;
};

// Column of the storey table that shows a storey field.
int Column(const char* header) {
    for (size_t c = 0; c < StupciEtaza.size(); ++c)
        if (std::string(StupciEtaza[c].Header) == header) return static_cast<int>(c) + 1;
    return -1;
}

TEST_F(FormVrel, WindowHasItsCaptionButtonsAndPages) {
    EXPECT_EQ(Form->windowTitle(), "Marvok - proračun armiranobetonskog zida");
    EXPECT_EQ(Form->size(), QSize(1040, 700));
    Form->show(); // lays the window out
    QStringList captions;
    QList<QRect> places;
    for (QPushButton* b : Buttons())
        if (b->text() != "Primijeni") {
            captions << b->text();
            places << b->geometry();
        }
    EXPECT_EQ(captions, QStringList({"Otvori...", "Spremi...", "PRORAČUN", "Word izvještaj",
                                     "DXF nacrt", "IFC model"}));
    EXPECT_EQ(places, QList<QRect>({{8, 6, 104, 28},
                                    {116, 6, 104, 28},
                                    {240, 6, 104, 28},
                                    {364, 6, 104, 28},
                                    {472, 6, 104, 28},
                                    {580, 6, 104, 28}}));
    const auto* tabs = Form->findChild<QTabWidget*>("Stranice");
    QStringList pages;
    for (int k = 0; k < tabs->count(); ++k) pages << tabs->tabText(k);
    EXPECT_EQ(pages, QStringList({"Zid i materijali", "Reakcije po etažama", "Potres", "Rezultati",
                                  "Nacrt armature"}));
    QStringList headers;
    for (int c = 0; c < Table()->columnCount(); ++c)
        headers << Table()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers,
              QStringList({"Etaža", "h [m]", "G [kN/m]", "Q [kN/m]", "e [cm]", "Dod. masa [t]",
                           "W [kN]", "VE ručno [kN]", "ME ručno [kNm]", "NE ručno [kN]"}));
}

TEST_F(FormVrel, StartsWithTheWorkedExample) {
    EXPECT_EQ(Edit("Projekt")->text(), "Stambena zgrada");
    EXPECT_EQ(Edit("Oznaka")->text(), "Z1");
    EXPECT_EQ(Edit("Lw")->text(), "4,000");
    EXPECT_EQ(Edit("Bw")->text(), "0,250");
    EXPECT_EQ(Edit("Hf")->text(), "0,60");
    EXPECT_EQ(Edit("Dg")->text(), "16");
    EXPECT_EQ(Edit("DriftLim")->text(), "0,0050");
    EXPECT_EQ(List("Fck")->currentText(), "C30/37");
    EXPECT_EQ(List("KlasaC")->currentText(), "B500B");
    EXPECT_EQ(List("Dukt")->currentText(), "DCM");
    EXPECT_EQ(List("Tlo")->currentText(), "C");
    EXPECT_EQ(List("TipSp")->currentText(), "1");
    EXPECT_EQ(List("TMetoda")->currentText(), "Ct = 0,05");
    EXPECT_TRUE(Form->findChild<QCheckBox*>("RegVis")->isChecked());
    EXPECT_EQ(Edit("BrojEtaza")->text(), "5");
    ASSERT_EQ(Table()->rowCount(), 5);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(4, 0), "5");
    EXPECT_EQ(Cell(0, Column("h [m]")), "3,00");
    EXPECT_EQ(Cell(0, Column("e [cm]")), "5,0");
    EXPECT_EQ(Cell(4, Column("W [kN]")), "12,0");
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_FALSE(Form->Izracunato);
    EXPECT_FALSE(Form->Crtez);
}

TEST_F(FormVrel, StoreyNumbersAreNotEditable) {
    EXPECT_FALSE(Table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Table()->item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(FormVrel, TabMovesFromCellToCell) {
    Table()->setCurrentCell(0, 1);
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_EQ(Table()->currentRow(), 0);
    EXPECT_EQ(Table()->currentColumn(), 2);
    // From the last column to the first value of the next storey, past its number.
    Table()->setCurrentCell(0, Table()->columnCount() - 1);
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_EQ(Table()->currentRow(), 1);
    EXPECT_EQ(Table()->currentColumn(), 1);
}

TEST_F(FormVrel, TypedCellIsReadWhenEditingEnds) {
    Table()->setCurrentCell(1, Column("G [kN/m]"));
    Table()->editItem(Table()->currentItem());
    auto* editor = Table()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "42,5");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Table()->currentColumn(), Column("G [kN/m]") + 1);
    Form->TablicaUEtaze();
    EXPECT_EQ(Form->Ulaz.Etaze[2].G, 42.5);
}

TEST_F(FormVrel, ThicknessReadsPointOrComma) {
    for (const char* text : {"0.3", "0,25", "0.25"}) {
        Type(Edit("Bw"), text);
        Form->KontroleUUlaz();
        EXPECT_EQ(Form->Ulaz.Bw, ParseNumber(text, 0)) << text;
    }
}

TEST_F(FormVrel, LettersKeepTheValue) {
    Type(Edit("Bw"), "0,3");
    Form->KontroleUUlaz();
    Type(Edit("Bw"), "debelo");
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.Bw, 0.3);
    EXPECT_EQ(Edit("Bw")->text(), "debelo");
}

TEST_F(FormVrel, CellsFallBackAndEccentricityIsInCentimetres) {
    SetCell(0, Column("e [cm]"), "7");
    SetCell(1, Column("h [m]"), "");
    SetCell(2, Column("G [kN/m]"), "puno");
    Form->KontroleUUlaz();
    EXPECT_DOUBLE_EQ(Form->Ulaz.Etaze[1].Ekc, 0.07);
    EXPECT_EQ(Form->Ulaz.Etaze[2].H, 3.0);
    EXPECT_EQ(Form->Ulaz.Etaze[3].G, 0.0);
    SetCell(0, Column("e [cm]"), "5");
    Form->KontroleUUlaz();
    EXPECT_DOUBLE_EQ(Form->Ulaz.Etaze[1].Ekc, 0.05);
}

TEST_F(FormVrel, AppliedCountShowsTheExampleStoreys) {
    ApplyStoreys("8");
    EXPECT_EQ(Form->Ulaz.N, 8);
    ASSERT_EQ(Table()->rowCount(), 8);
    for (int row = 5; row < 8; ++row) {
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(Cell(row, Column("G [kN/m]")), "35,00");
        EXPECT_EQ(Cell(row, Column("Dod. masa [t]")), "25,0");
    }
    EXPECT_TRUE(Dijalozi->Poruke.empty());
}

TEST_F(FormVrel, CountOutOfRangeIsRefusedAndTypedCellsKept) {
    for (const char* count : {"0", "41", "-3"}) {
        SetCell(1, Column("G [kN/m]"), "40");
        ApplyStoreys(count);
        ASSERT_EQ(Dijalozi->Poruke.size(), 1u) << count;
        EXPECT_EQ(Dijalozi->Poruke[0], "Broj etaža mora biti od 1 do 40.");
        EXPECT_EQ(Form->Ulaz.N, 5);
        EXPECT_EQ(Table()->rowCount(), 5);
        EXPECT_EQ(Cell(1, Column("G [kN/m]")), "40");
        EXPECT_EQ(Form->Ulaz.Etaze[2].G, 40.0);
        Dijalozi->Poruke.clear();
    }
}

TEST_F(FormVrel, CountRoundsHalfToEven) {
    const struct {
        const char* Text;
        int N;
    } cases[] = {{"2,6", 3}, {"2.5", 2}, {"3,5", 4}, {"40", 40}, {"pet", 4}};
    for (const auto& c : cases) {
        ApplyStoreys(c.Text);
        EXPECT_EQ(Form->Ulaz.N, c.N) << c.Text;
        EXPECT_EQ(Table()->rowCount(), c.N) << c.Text;
        EXPECT_EQ(Edit("BrojEtaza")->text(), QString::number(c.N)) << c.Text;
        ApplyStoreys("4"); // the fallback of an unreadable count is the current one
    }
}

TEST_F(FormVrel, FewerAndMoreStoreysKeepTheHiddenOnes) {
    SetCell(3, Column("G [kN/m]"), "41,5");
    SetCell(4, Column("W [kN]"), "20");
    ApplyStoreys("3");
    EXPECT_EQ(Table()->rowCount(), 3);
    ApplyStoreys("5");
    EXPECT_EQ(Cell(3, Column("G [kN/m]")), "41,50");
    EXPECT_EQ(Cell(4, Column("W [kN]")), "20,0");
}

TEST_F(FormVrel, ConcreteListSnapsToAClass) {
    Form->Ulaz.Fck = 32;
    Form->UlazUKontrole();
    EXPECT_EQ(List("Fck")->currentText(), "C30/37");
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.Fck, 30);
    List("Fck")->setCurrentText("C45/55");
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.Fck, 45);
    EXPECT_EQ(Form->Ulaz.Fyk, 500);
}

TEST_F(FormVrel, ListsSetTheirCodes) {
    List("KlasaC")->setCurrentText("B500C");
    List("MetodaPotres")->setCurrentText("Ručni unos V, M, N");
    List("Dukt")->setCurrentText("DCL");
    List("Tlo")->setCurrentText("E");
    List("TipSp")->setCurrentText("2");
    List("TMetoda")->setCurrentText("Ručno");
    Form->findChild<QCheckBox*>("RegVis")->setChecked(false);
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.KlasaC, 1);
    EXPECT_EQ(Form->Ulaz.MetodaPotres, 1);
    EXPECT_FALSE(Form->Ulaz.Dukt);
    EXPECT_EQ(Form->Ulaz.Tlo, 4);
    EXPECT_EQ(Form->Ulaz.TipSp, 2);
    EXPECT_EQ(Form->Ulaz.TMetoda, 2);
    EXPECT_FALSE(Form->Ulaz.RegVis);
}

TEST_F(FormVrel, CodesOutsideTheirListsStayInside) {
    Form->Ulaz.Tlo = 7;
    Form->Ulaz.TMetoda = -2;
    Form->UlazUKontrole();
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.Tlo, 4);
    EXPECT_EQ(Form->Ulaz.TMetoda, 0);
}

TEST_F(FormVrel, PassingCalculationShowsSummaryAndDrawing) {
    Click("PRORAČUN");
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_TRUE(Form->Izracunato);
    ASSERT_TRUE(Form->Crtez);
    EXPECT_EQ(CurrentTab(), "Rezultati");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QStringList lines = Summary().split('\n');
    EXPECT_EQ(lines[0], "REZULTAT: sve provjere zadovoljavaju");
    EXPECT_TRUE(lines[2].startsWith("T1 = 0,"));
    EXPECT_TRUE(lines.contains("Provjere:"));
    EXPECT_EQ(lines.filter(QRegularExpression("^  OK  ")).size(), Form->Rez.BrProv);
    QStringList expected;
    for (const std::string& line : ResultSummary(Form->Rez, Form->Arm, true))
        expected << QString::fromStdString(line);
    EXPECT_EQ(lines, expected);
}

TEST_F(FormVrel, FailingChecksAreMarkedAndStillExportable) {
    List("TMetoda")->setCurrentIndex(2); // T1 by hand, beyond the lateral force method's 2 s
    Type(Edit("T1Rucno"), "2,5");
    Click("PRORAČUN");
    EXPECT_TRUE(Form->Izracunato);
    const QStringList lines = Summary().split('\n');
    EXPECT_EQ(lines[0], "REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU");
    EXPECT_FALSE(lines.filter(QRegularExpression("^ !!!  Primjenjivost metode")).isEmpty());
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("Z1.dxf");
    Click("DXF nacrt");
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_FALSE(test::ReadBytes(dir.Path("Z1.dxf")).empty());
}

TEST_F(FormVrel, NoReinforcementGivesNoDrawingAndNoExports) {
    Click("PRORAČUN");
    ASSERT_TRUE(Form->Izracunato);
    Type(Edit("Lw"), "1,0"); // a 1 m wall of 15 m cannot carry the worked example's loads
    Click("PRORAČUN");
    EXPECT_FALSE(Form->Izracunato);
    EXPECT_FALSE(Form->Crtez);
    const QStringList lines = Summary().split('\n');
    EXPECT_EQ(lines[0], "REZULTAT: NEKE PROVJERE NE ZADOVOLJAVAJU");
    EXPECT_EQ(lines.filter(QRegularExpression("^Zona ")).size(), 0);
    EXPECT_FALSE(lines.filter(QRegularExpression("^Napomena: Nije pronađena armatura")).isEmpty());
    Click("IFC model");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{NajprijeProracun});
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());
}

TEST_F(FormVrel, RefusedInputShowsTheFirstRefusal) {
    const struct {
        const char* Field; // an edit box, or "" for the height of storey 3
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Lw", "0,99", "Duljina zida lw: 0,990 m nije u granicama 1,000 – 20,000 m."},
        {"Bw", "1,01", "Debljina zida bw: 1,010 m nije u granicama 0,150 – 0,600 m."},
        {"", "0,50", "Etaža 3, h: 0,50 m nije u granicama 2,00 – 8,00 m."},
        {"KotTheta", "2,51", "cot theta (1,0 - 2,5): 2,51 nije u granicama 1,00 – 2,50."},
        {"KotTheta", "0,99", "cot theta (1,0 - 2,5): 0,99 nije u granicama 1,00 – 2,50."},
        {"Hf", "0", "Sidrenje u temelj: 0,00 m nije u granicama 0,30 – 5,00 m."},
    };
    for (const auto& c : cases) {
        OpenWindow();
        Click("PRORAČUN");
        const QString summary = Summary();
        const TRez rez = Form->Rez;
        Form->findChild<QTabWidget*>("Stranice")->setCurrentIndex(0);
        if (*c.Field)
            Type(Edit(c.Field), c.Text);
        else
            SetCell(2, Column("h [m]"), c.Text);
        Click("PRORAČUN");
        ASSERT_EQ(Dijalozi->Poruke.size(), 1u) << c.Text;
        EXPECT_EQ(Dijalozi->Poruke[0], c.Message);
        EXPECT_FALSE(Dijalozi->KursorUzPoruku[0]);
        EXPECT_TRUE(Form->Izracunato);
        EXPECT_TRUE(Form->Crtez);
        EXPECT_EQ(Summary(), summary);
        EXPECT_EQ(Form->Rez.T1, rez.T1);
        EXPECT_EQ(CurrentTab(), "Zid i materijali");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(FormVrel, LimitsOfTheRulesPass) {
    Type(Edit("Lw"), "2,0");
    Type(Edit("Bw"), "0,50");
    Type(Edit("KotTheta"), "2,5");
    SetCell(0, Column("h [m]"), "2,00");
    Form->KontroleUUlaz();
    EXPECT_EQ(ValidateForCalculation(Form->Ulaz), "");
}

TEST_F(FormVrel, ExportsAreRefusedBeforeACalculation) {
    for (const char* caption : {"Word izvještaj", "DXF nacrt", "IFC model"}) Click(caption);
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>(3, NajprijeProracun));
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());
}

TEST_F(FormVrel, ExportsAreRefusedAfterOpeningAProject) {
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    Click("PRORAČUN");
    const QString summary = Summary();
    Click("Otvori...");
    EXPECT_FALSE(Form->Izracunato);
    EXPECT_TRUE(Form->Crtez); // the preview keeps the last drawing
    EXPECT_EQ(Summary(), summary);
    Click("Word izvještaj");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{NajprijeProracun});
}

TEST_F(FormVrel, SaveProposesTheWallLabel) {
    Click("Spremi...");
    EXPECT_EQ(Dijalozi->Predlozeni, std::vector<std::string>{"Z1.vrel"});
    EXPECT_EQ(Dijalozi->Filtri, std::vector<std::string>{"Projekt zida (*.vrel)"});
    EXPECT_EQ(Dijalozi->Sufiksi, std::vector<std::string>{"vrel"});
    Type(Edit("Oznaka"), "Z7");
    Click("Spremi...");
    EXPECT_EQ(Dijalozi->Predlozeni.back(), "Z7.vrel");
    EXPECT_TRUE(Dijalozi->Poruke.empty());
}

TEST_F(FormVrel, SavedProjectOpensAgain) {
    test::TempDir dir;
    Type(Edit("Projekt"), "Poslovna zgrada Đakovo");
    Type(Edit("Lw"), "5,5");
    List("Fck")->setCurrentText("C35/45");
    SetCell(1, Column("e [cm]"), "2,5");
    ApplyStoreys("6");
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    EXPECT_NE(test::ReadBytes(dir.Path("zid.vrel")).find("Lw=5.500000\r\n"), std::string::npos);

    Type(Edit("Projekt"), "drugi");
    Type(Edit("Lw"), "3");
    ApplyStoreys("2");
    Dijalozi->Filtri.clear();
    Click("Otvori...");
    EXPECT_EQ(Dijalozi->Filtri, std::vector<std::string>{"Projekt zida (*.vrel)"});
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_EQ(Edit("Projekt")->text(), "Poslovna zgrada Đakovo");
    EXPECT_EQ(Edit("Lw")->text(), "5,500");
    EXPECT_EQ(List("Fck")->currentText(), "C35/45");
    EXPECT_EQ(Table()->rowCount(), 6);
    EXPECT_EQ(Cell(1, Column("e [cm]")), "2,5");
    EXPECT_EQ(Edit("BrojEtaza")->text(), "6");
}

// A damaged project opens with one box naming what it lacked; bytes that are no project are
// refused and the pages keep what they showed.
TEST_F(FormVrel, DamagedProjectsAreReported) {
    test::TempDir dir;
    TUlaz u;
    FillExample(u);
    u.Lw = 6;
    const std::string whole = ProjectFileBytes(u);
    test::WriteBytes(dir.Path("cut.vrel"), whole.substr(0, whole.find("E2.H=")));
    test::WriteBytes(dir.Path("binary.vrel"), std::string("Lw=5\0\0", 6));

    Dijalozi->Odabir = dir.Path("cut.vrel");
    Click("Otvori...");
    ASSERT_EQ(Dijalozi->Poruke.size(), 1u);
    EXPECT_NE(Dijalozi->Poruke[0].find("nije potpuna"), std::string::npos);
    EXPECT_NE(Dijalozi->Poruke[0].find("• Etaža 2: nedostaju ključevi E2.H,"), std::string::npos);
    EXPECT_NE(Dijalozi->Poruke[0].find("• Etaža 5:"), std::string::npos);
    EXPECT_EQ(Edit("Lw")->text(), "6,000");

    Dijalozi->Odabir = dir.Path("binary.vrel");
    Click("Otvori...");
    ASSERT_EQ(Dijalozi->Poruke.size(), 2u);
    EXPECT_NE(Dijalozi->Poruke[1].find("nije Marvok projekt"), std::string::npos);
    EXPECT_EQ(Edit("Lw")->text(), "6,000");
}

TEST_F(FormVrel, CancelledDialogsChangeNothing) {
    Click("Otvori...");
    Click("Spremi...");
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_EQ(Edit("Lw")->text(), "4,000");
}

TEST_F(FormVrel, ExportsWriteTheirFiles) {
    test::TempDir dir;
    Click("PRORAČUN");
    const struct {
        const char* Caption;
        const char* Name;
        const char* Filter;
        const char* Start;
    } cases[] = {
        {"DXF nacrt", "Z1.dxf", "AutoCAD DXF (*.dxf)", "0\r\nSECTION\r\n"},
        {"IFC model", "Z1.ifc", "IFC model (*.ifc)", "ISO-10303-21;\r\n"},
        {"Word izvještaj", "Z1.rtf", "Word izvještaj (*.rtf)", "{\\rtf1"},
    };
    for (const auto& c : cases) {
        Dijalozi->Odabir = dir.Path(c.Name);
        Click(c.Caption);
        EXPECT_EQ(Dijalozi->Predlozeni.back(), c.Name);
        EXPECT_EQ(Dijalozi->Filtri.back(), c.Filter);
        EXPECT_EQ(test::ReadBytes(dir.Path(c.Name)).rfind(c.Start, 0), 0u) << c.Name;
    }
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_EQ(Dijalozi->Otvoreni, std::vector<std::string>{dir.Path("Z1.rtf")});
}

TEST_F(FormVrel, ExportsUseTheRecordOfTheLastCalculation) {
    test::TempDir dir;
    Click("PRORAČUN");
    Type(Edit("Oznaka"), "Z9"); // not read until the next calculate or save
    Dijalozi->Odabir = dir.Path("zid.ifc");
    Click("IFC model");
    EXPECT_EQ(Dijalozi->Predlozeni.back(), "Z1.ifc");
}

TEST_F(FormVrel, CommandErrorIsShownAndTheWindowGoesOn) {
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("nema/zid.vrel");
    Click("Spremi...");
    ASSERT_EQ(Dijalozi->Poruke.size(), 1u);
    EXPECT_NE(Dijalozi->Poruke[0].find(dir.Path("nema/zid.vrel")), std::string::npos);

    Type(Edit("Lw"), "6");
    Click("Otvori...");
    ASSERT_EQ(Dijalozi->Poruke.size(), 2u);
    EXPECT_EQ(Edit("Lw")->text(), "6"); // the failed open touched neither pages nor record
    EXPECT_EQ(Form->Ulaz.Lw, 4.0);

    Click("PRORAČUN");
    EXPECT_EQ(Dijalozi->Poruke.size(), 2u);
    EXPECT_EQ(Form->Ulaz.Lw, 6.0);
    EXPECT_TRUE(Form->Izracunato);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormVrel, PreviewShowsTheSheetAfterACalculation) {
    Form->resize(1040, 700);
    auto* preview = Form->findChild<QWidget*>("NacrtArmature");
    preview->resize(800, 560);
    const auto reinforcementPixels = [&] {
        const QImage image = preview->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(200, 0, 0)) ++red;
        return red;
    };
    EXPECT_EQ(reinforcementPixels(), 0);
    Click("PRORAČUN");
    EXPECT_GT(reinforcementPixels(), 1000);
}

} // namespace
} // namespace marvok
