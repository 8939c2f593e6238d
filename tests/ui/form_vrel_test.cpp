#include "ui/form_vrel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/numbers.h"
#include "core/project_file.h"
#include "core/validation.h"
#include "offscreen_app.h"
#include "report/summary.h"
#include "test_support.h"
#include "ui/opisi_polja.h"
#include "ui/postavke.h"
#include "ui/prozor_zgrade.h"

namespace marvok {
namespace {

const std::string NajprijeProracun = "Najprije pokrenite proračun.";
const std::string Zastarjelo = "Rezultati ne odgovaraju unesenim podacima – pokrenite PRORAČUN.";

// Dialogs answered by the test: the file dialogs return `Odabir`, "Spremiti promjene?" gets
// `Odgovor`, the print dialog prints to the PDF file `IspisU` (or is cancelled without one);
// every call is written down.
struct TLazniDijalozi final : TDijalozi {
    void Poruka(const std::string& text) override {
        Poruke.push_back(text);
        KursorUzPoruku.push_back(QApplication::overrideCursor() != nullptr);
    }
    TOdgovor SpremitiPromjene() override {
        ++Pitanja;
        if (UzPitanje) UzPitanje();
        return Odgovor;
    }
    std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter,
                                                   const std::string& mapa) override {
        Filtri.push_back(filter);
        Mape.push_back(mapa);
        return Odabir;
    }
    std::vector<std::string> DatotekeZaOtvaranje(const std::string& filter,
                                                 const std::string& mapa) override {
        Filtri.push_back(filter);
        Mape.push_back(mapa);
        return Zgrada;
    }
    std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                   const std::string& sufiks,
                                                   const std::string& mapa,
                                                   const std::string& predlozeno) override {
        Filtri.push_back(filter);
        Sufiksi.push_back(sufiks);
        Mape.push_back(mapa);
        Predlozeni.push_back(predlozeno);
        return Odabir;
    }
    bool Ispis(QPrinter& printer) override {
        PisacA3 = printer.pageLayout().pageSize().id() == QPageSize::A3 &&
                  printer.pageLayout().orientation() == QPageLayout::Landscape;
        if (IspisU.empty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(IspisU));
        return true;
    }
    void OProgramu(const std::string& text) override { Poruke.push_back(text); }
    void OtvoriDokument(const std::string& path) override { Otvoreni.push_back(path); }

    std::optional<std::string> Odabir;
    std::vector<std::string> Zgrada; // the files chosen for "Proračun zgrade…"
    TOdgovor Odgovor = TOdgovor::Odbaci;
    std::function<void()> UzPitanje; // what the user does while the question is open
    std::string IspisU;
    int Pitanja = 0;
    bool PisacA3 = false;
    std::vector<std::string> Poruke;
    std::vector<bool> KursorUzPoruku;
    std::vector<std::string> Filtri;
    std::vector<std::string> Sufiksi;
    std::vector<std::string> Mape;
    std::vector<std::string> Predlozeni;
    std::vector<std::string> Otvoreni;
};

// The window with the worked example, driven through its controls.
class FormVrel : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearSettings();
        OpenWindow();
    }

    // A new window with the worked example, as after start-up (the settings stay).
    void OpenWindow() {
        test::OffscreenApp();
        auto dijalozi = std::make_unique<TLazniDijalozi>();
        Dijalozi = dijalozi.get();
        Form = std::make_unique<TFormVrel>(std::move(dijalozi));
        // The tests of the commands see each step on its own; the live mode has its own test.
        Form->PostaviProracunUzivo(false);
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
    // Opens the cell's editor and types `text` over its content; the editor stays open.
    QLineEdit* TypeInCell(int row, int column, const char* text) {
        Table()->setCurrentCell(row, column);
        Table()->editItem(Table()->currentItem());
        auto* editor = Table()->findChild<QLineEdit*>();
        if (editor) {
            editor->selectAll();
            QTest::keyClicks(editor, text);
        }
        return editor;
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
    QAction* Action(const char* name) const { return Form->findChild<QAction*>(name); }
    QWidget* Preview() const { return Form->findChild<QWidget*>("NacrtArmature"); }
    // Pixels of the preview in the colour of the reinforcement layer.
    int ReinforcementPixels() const {
        const QImage image = Preview()->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(200, 0, 0)) ++red;
        return red;
    }
    bool Marked(QLineEdit* edit) const { return edit->property("neispravno").toBool(); }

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
    // 1040 x 700 where the screen has room, less where it has not, with room for the title bar.
    const QRect screen = Form->screen()->availableGeometry();
    const QSize room =
        screen.size() - QSize(16, 16 + Form->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    EXPECT_EQ(Form->size(), QSize(1040, 700).boundedTo(room))
        << screen.width() << "x" << screen.height();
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
    // From the last column that applies (the manual forces do not with the lateral force
    // method) to the first value of the next storey, past its number.
    Table()->setCurrentCell(0, Column("W [kN]"));
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_EQ(Table()->currentRow(), 1);
    EXPECT_EQ(Table()->currentColumn(), 1);
    List("MetodaPotres")->setCurrentText("Ručni unos V, M, N");
    Table()->setCurrentCell(1, Table()->columnCount() - 1);
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_EQ(Table()->currentRow(), 2);
    EXPECT_EQ(Table()->currentColumn(), 1);
}

TEST_F(FormVrel, TypedCellIsReadWhenEditingEnds) {
    QLineEdit* editor = TypeInCell(1, Column("G [kN/m]"), "42,5");
    ASSERT_NE(editor, nullptr);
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
    EXPECT_EQ(Form->Ulaz.KlasaC, TRazredCelika::B500C);
    EXPECT_EQ(Form->Ulaz.MetodaPotres, TMetodaPotresa::Rucno);
    EXPECT_FALSE(Form->Ulaz.Dukt);
    EXPECT_EQ(Form->Ulaz.Tlo, TTlo::E);
    EXPECT_EQ(Form->Ulaz.TipSp, TTipSpektra::Tip2);
    EXPECT_EQ(Form->Ulaz.TMetoda, TMetodaPerioda::Rucno);
    EXPECT_FALSE(Form->Ulaz.RegVis);
}

TEST_F(FormVrel, CodesOutsideTheirListsStayInside) {
    Form->Ulaz.Tlo = TTlo{7};
    Form->Ulaz.TMetoda = TMetodaPerioda{-2};
    Form->UlazUKontrole();
    Form->KontroleUUlaz();
    EXPECT_EQ(Form->Ulaz.Tlo, TTlo::E);
    EXPECT_EQ(Form->Ulaz.TMetoda, TMetodaPerioda::Ct);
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
    for (const std::string& line : ResultSummary(Form->Ulaz, Form->Rez, Form->Arm, true))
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
    // The exports name the reason: no reinforcement, not a missing calculation.
    Click("IFC model");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{PorukaBezArmature});
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());
    // The drawing page says why it is empty ("Nema nacrta: armatura nije pronađena.").
    Preview()->resize(800, 560);
    const QImage image = Preview()->grab().toImage();
    int text = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++text;
    EXPECT_GT(text, 50);
    EXPECT_EQ(ReinforcementPixels(), 0);
}

// The message names the field, its storey and its page; the page comes to the front with the
// field in focus, and the results of the last calculation stay, marked stale.
TEST_F(FormVrel, RefusedInputShowsTheFirstRefusal) {
    const struct {
        const char* Field; // an edit box, or "" for the height of storey 3
        const char* Text;
        const char* Message;
        const char* Page;
    } cases[] = {
        {"Lw", "0,99", "Duljina zida lw: 0,990 m nije u granicama 1,000 – 20,000 m.",
         "Zid i materijali"},
        {"Bw", "1,01", "Debljina zida bw: 1,010 m nije u granicama 0,150 – 0,600 m.",
         "Zid i materijali"},
        {"", "0,50", "Etaža 3, h: 0,50 m nije u granicama 2,00 – 8,00 m.", "Reakcije po etažama"},
        {"KotTheta", "2,51", "cot θ (1,0 - 2,5): 2,51 nije u granicama 1,00 – 2,50.",
         "Zid i materijali"},
        {"KotTheta", "0,99", "cot θ (1,0 - 2,5): 0,99 nije u granicama 1,00 – 2,50.",
         "Zid i materijali"},
        {"Hf", "0", "Sidrenje u temelj: 0,00 m nije u granicama 0,30 – 5,00 m.",
         "Zid i materijali"},
        {"AgR", "0,6", "agR (karta potresnih područja): 0,600 g nije u granicama 0,020 – 0,500 g.",
         "Potres"},
        {"Lw", "0,5 m", "Duljina zida lw [m]: „0,5 m“ nije broj.", "Zid i materijali"},
        {"Bw", "", "Debljina zida bw [m]: polje je prazno.", "Zid i materijali"},
        {"", "abc", "Etaža 3, h [m]: „abc“ nije broj.", "Reakcije po etažama"},
    };
    for (const auto& c : cases) {
        OpenWindow();
        Form->show();
        Click("PRORAČUN");
        const QString summary = Summary();
        const TRez rez = Form->Rez;
        Form->findChild<QTabWidget*>("Stranice")->setCurrentIndex(4);
        if (*c.Field)
            Type(Edit(c.Field), c.Text);
        else
            SetCell(2, Column("h [m]"), c.Text);
        Click("PRORAČUN");
        ASSERT_EQ(Dijalozi->Poruke.size(), 1u) << c.Text;
        EXPECT_EQ(Dijalozi->Poruke[0], std::string(c.Message) + "\nStranica: „" + c.Page + "“.");
        EXPECT_FALSE(Dijalozi->KursorUzPoruku[0]);
        EXPECT_EQ(CurrentTab(), c.Page);
        if (*c.Field) {
            EXPECT_EQ(Form->focusWidget(), Edit(c.Field)) << c.Field;
        } else {
            EXPECT_EQ(Form->focusWidget(), Table());
            EXPECT_EQ(Table()->currentRow(), 2);
            EXPECT_EQ(Table()->currentColumn(), Column("h [m]"));
        }
        EXPECT_TRUE(Form->Izracunato);
        EXPECT_TRUE(Form->Crtez);
        EXPECT_EQ(Summary(), QString::fromStdString(Zastarjelo) + "\n\n" + summary);
        EXPECT_EQ(Form->Rez.T1, rez.T1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// What the calculation would refuse is marked as it is typed: a red frame, the reason in the
// tooltip over the field's meaning; a cell gets a red background and the reason.
TEST_F(FormVrel, RefusedInputIsMarkedAtOnce) {
    QLineEdit* lw = Edit("Lw");
    EXPECT_FALSE(Marked(lw));
    for (const char* text : {"0,5 m", "abc", "25", ""}) {
        Type(lw, text);
        EXPECT_TRUE(Marked(lw)) << text;
        EXPECT_FALSE(lw->styleSheet().isEmpty());
        EXPECT_TRUE(lw->toolTip().startsWith("<b>Duljina zida lw")) << lw->toolTip().toStdString();
    }
    Type(lw, "4,5");
    EXPECT_FALSE(Marked(lw));
    EXPECT_TRUE(lw->styleSheet().isEmpty());
    EXPECT_FALSE(lw->toolTip().contains("<b>"));

    SetCell(1, Column("Q [kN/m]"), "puno");
    const QTableWidgetItem* cell = Table()->item(1, Column("Q [kN/m]"));
    EXPECT_EQ(cell->toolTip(), "Etaža 2, Q [kN/m]: „puno“ nije broj.");
    EXPECT_EQ(cell->background().color(), QColor(255, 205, 205));
    SetCell(1, Column("Q [kN/m]"), "12");
    EXPECT_TRUE(cell->toolTip().isEmpty());
    EXPECT_EQ(cell->background().style(), Qt::NoBrush);

    // A field that does not apply is not held against the input.
    Type(Edit("T1Rucno"), "x");
    EXPECT_FALSE(Marked(Edit("T1Rucno")));
    List("TMetoda")->setCurrentText("Ručno");
    EXPECT_TRUE(Marked(Edit("T1Rucno")));

    Type(Edit("BrojEtaza"), "41");
    EXPECT_TRUE(Marked(Edit("BrojEtaza")));
    EXPECT_TRUE(Edit("BrojEtaza")->toolTip().contains("Broj etaža mora biti od 1 do 40."));
}

// Spremi refuses a refused text as PRORAČUN does, and writes nothing.
TEST_F(FormVrel, SaveRefusesRefusedInput) {
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Type(Edit("Lw"), "abc");
    Click("Spremi...");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{"Duljina zida lw [m]: „abc“ nije broj."
                                                         "\nStranica: „Zid i materijali“."});
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());
    EXPECT_TRUE(test::ReadBytes(dir.Path("zid.vrel")).empty());
    // Proportions are the calculation's concern: a project in progress may be saved.
    Type(Edit("Lw"), "1,0");
    Type(Edit("Bw"), "0,3");
    Click("Spremi...");
    EXPECT_EQ(Dijalozi->Poruke.size(), 1u);
    EXPECT_FALSE(test::ReadBytes(dir.Path("zid.vrel")).empty());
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

// Opening a project clears the results of the previous one: summary, drawing and exports.
TEST_F(FormVrel, OpeningAProjectClearsTheResults) {
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    Click("PRORAČUN");
    ASSERT_GT(ReinforcementPixels(), 0);
    Click("Otvori...");
    EXPECT_FALSE(Form->Izracunato);
    EXPECT_FALSE(Form->Crtez);
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_EQ(ReinforcementPixels(), 0);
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

// Any edit after a calculation makes its results stale: the summary says so in its first line,
// the drawing is greyed, and the exports and the print refuse.
TEST_F(FormVrel, EditMakesTheResultsStale) {
    test::TempDir dir;
    Click("PRORAČUN");
    const QString summary = Summary();
    ASSERT_GT(ReinforcementPixels(), 1000);
    Type(Edit("Oznaka"), "Z9");
    EXPECT_TRUE(Form->RezultatiZastarjeli());
    EXPECT_FALSE(Form->RezultatiVrijede());
    EXPECT_EQ(Summary(), QString::fromStdString(Zastarjelo) + "\n\n" + summary);
    EXPECT_EQ(ReinforcementPixels(), 0);
    Dijalozi->Odabir = dir.Path("zid.ifc");
    Dijalozi->IspisU = dir.Path("nacrt.pdf");
    for (const char* caption : {"Word izvještaj", "DXF nacrt", "IFC model"}) Click(caption);
    Action("IspisNacrta")->trigger();
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>(4, Zastarjelo));
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());

    Click("PRORAČUN");
    EXPECT_FALSE(Form->RezultatiZastarjeli());
    EXPECT_EQ(Summary(), summary);
    EXPECT_GT(ReinforcementPixels(), 1000);
    Click("IFC model");
    EXPECT_EQ(Dijalozi->Predlozeni.back(), "Z9.ifc");
}

// Every kind of input makes the results stale: a list, the check box, a cell, the storey count.
TEST_F(FormVrel, EveryInputMakesTheResultsStale) {
    const std::function<void()> edits[] = {
        [&] { List("Tlo")->setCurrentIndex(1); },
        [&] { Form->findChild<QCheckBox*>("RegVis")->setChecked(false); },
        [&] { SetCell(0, Column("W [kN]"), "15"); },
        [&] { ApplyStoreys("6"); },
    };
    for (const auto& edit : edits) {
        OpenWindow();
        Click("PRORAČUN");
        ASSERT_FALSE(Form->RezultatiZastarjeli());
        edit();
        EXPECT_TRUE(Form->RezultatiZastarjeli());
        EXPECT_TRUE(Summary().startsWith(QString::fromStdString(Zastarjelo)));
    }
}

// The wall length and the largest bar coordinate along the wall in an IFC file.
struct TIfcZid {
    double Lw = 0;
    double NajveciX = 0;
};
TIfcZid IfcZid(const std::string& ifc) {
    TIfcZid z;
    const std::string profile = "IFCRECTANGLEPROFILEDEF(.AREA.,$,#";
    const size_t p = ifc.find(profile);
    if (p != std::string::npos) z.Lw = std::stod(ifc.substr(ifc.find(',', p + profile.size()) + 1));
    const std::string point = "IFCCARTESIANPOINT((";
    for (size_t q = ifc.find(point); q != std::string::npos; q = ifc.find(point, q + 1)) {
        const std::string coords =
            ifc.substr(q + point.size(), ifc.find(')', q) - q - point.size());
        if (std::count(coords.begin(), coords.end(), ',') == 2)
            z.NajveciX = std::max(z.NajveciX, std::stod(coords));
    }
    return z;
}

// The exports write the input of the last calculation: an edit saved afterwards is refused
// until it is calculated, and then wall and bars agree.
TEST_F(FormVrel, ExportsWriteTheCalculatedInputNeverALaterSave) {
    test::TempDir dir;
    Click("PRORAČUN");
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    Dijalozi->Odabir = dir.Path("a.ifc");
    Click("IFC model");
    const TIfcZid four = IfcZid(test::ReadBytes(dir.Path("a.ifc")));
    EXPECT_EQ(four.Lw, 4.0);
    EXPECT_GT(four.NajveciX, 3.9);
    EXPECT_LT(four.NajveciX, 4.0);

    Type(Edit("Lw"), "6");
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    EXPECT_NE(test::ReadBytes(dir.Path("zid.vrel")).find("Lw=6.000000"), std::string::npos);
    Dijalozi->Odabir = dir.Path("b.ifc");
    Click("IFC model");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{Zastarjelo});
    EXPECT_TRUE(test::ReadBytes(dir.Path("b.ifc")).empty());

    Click("PRORAČUN");
    Click("IFC model");
    const TIfcZid six = IfcZid(test::ReadBytes(dir.Path("b.ifc")));
    EXPECT_EQ(six.Lw, 6.0);
    EXPECT_GT(six.NajveciX, 5.9);
    EXPECT_LT(six.NajveciX, 6.0);
    EXPECT_EQ(Form->UlazProracuna.Lw, 6.0);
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
    Preview()->resize(800, 560);
    EXPECT_EQ(ReinforcementPixels(), 0);
    Click("PRORAČUN");
    EXPECT_GT(ReinforcementPixels(), 1000);
}

// Closing a modified project asks "Spremiti promjene?": Odustani keeps the window, Odbaci closes
// it without saving, Spremi saves (through the dialog for a project without a file) and closes
// only when the save succeeds. An unmodified project closes without a question.
TEST_F(FormVrel, CloseAsksAboutUnsavedChanges) {
    test::TempDir dir;
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Dijalozi->Pitanja, 0);

    const struct {
        TOdgovor Odgovor;
        std::optional<std::string> Odabir;
        bool Closes;
        bool Saves;
    } cases[] = {
        {TOdgovor::Odustani, dir.Path("zid.vrel"), false, false},
        {TOdgovor::Odbaci, dir.Path("zid.vrel"), true, false},
        {TOdgovor::Spremi, std::nullopt, false, false}, // the save dialog cancelled
        {TOdgovor::Spremi, dir.Path("zid.vrel"), true, true},
    };
    for (const auto& c : cases) {
        OpenWindow();
        Form->show();
        Type(Edit("Lw"), "5");
        EXPECT_TRUE(Form->Izmijenjen());
        Dijalozi->Odgovor = c.Odgovor;
        Dijalozi->Odabir = c.Odabir;
        EXPECT_EQ(Form->close(), c.Closes);
        EXPECT_EQ(Dijalozi->Pitanja, 1);
        EXPECT_EQ(Form->isVisible(), !c.Closes);
        const std::string saved = test::ReadBytes(dir.Path("zid.vrel"));
        EXPECT_EQ(saved.find("Lw=5.000000") != std::string::npos, c.Saves);
        std::remove(dir.Path("zid.vrel").c_str());
    }
}

// A project with a file is saved into it by Spremi without a dialog.
TEST_F(FormVrel, SaveWritesTheProjectFile) {
    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Click("Spremi...");
    Type(Edit("Lw"), "7");
    Dijalozi->Odabir.reset();
    Dijalozi->Odgovor = TOdgovor::Spremi;
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Dijalozi->Predlozeni.size(), 1u);
    EXPECT_NE(test::ReadBytes(dir.Path("zid.vrel")).find("Lw=7.000000"), std::string::npos);
}

// Otvori and Novi primjer ask before a modified project goes; Odustani keeps it.
TEST_F(FormVrel, OpenAndNewExampleAskAboutUnsavedChanges) {
    test::TempDir dir;
    Type(Edit("Lw"), "5");
    Dijalozi->Odgovor = TOdgovor::Odustani;
    Click("Otvori...");
    Action("NoviPrimjer")->trigger();
    EXPECT_EQ(Dijalozi->Pitanja, 2);
    EXPECT_TRUE(Dijalozi->Filtri.empty()); // no open dialog
    EXPECT_EQ(Edit("Lw")->text(), "5");

    Dijalozi->Odgovor = TOdgovor::Odbaci;
    Action("NoviPrimjer")->trigger();
    EXPECT_EQ(Edit("Lw")->text(), "4,000");
    EXPECT_FALSE(Form->Izmijenjen());
    Action("NoviPrimjer")->trigger(); // nothing to lose: no question
    EXPECT_EQ(Dijalozi->Pitanja, 3);
}

// The title names the project file and carries "*" while the project is modified.
TEST_F(FormVrel, TitleShowsTheFileAndTheModifiedMark) {
    test::TempDir dir;
    EXPECT_EQ(Form->windowTitle(), "Marvok - proračun armiranobetonskog zida");
    Type(Edit("Projekt"), "Zgrada B");
    EXPECT_EQ(Form->windowTitle(), "Marvok - proračun armiranobetonskog zida*");
    Dijalozi->Odabir = dir.Path("zgrada b.vrel");
    Click("Spremi...");
    EXPECT_EQ(Form->windowTitle(), "Marvok – zgrada b.vrel");
    EXPECT_EQ(Form->Datoteka(), dir.Path("zgrada b.vrel"));
    SetCell(0, Column("G [kN/m]"), "40");
    EXPECT_EQ(Form->windowTitle(), "Marvok – zgrada b.vrel*");
    Click("PRORAČUN"); // a calculation changes no input
    EXPECT_EQ(Form->windowTitle(), "Marvok – zgrada b.vrel*");
    Action("Spremi")->trigger();
    EXPECT_EQ(Form->windowTitle(), "Marvok – zgrada b.vrel");
}

// The recent projects, the latest first, survive a restart and open from the menu; the file
// dialogs start in the folder of the last file.
TEST_F(FormVrel, RecentProjectsRoundTrip) {
    test::TempDir dir;
    for (const char* name : {"a.vrel", "b.vrel", "a.vrel"}) {
        Dijalozi->Odabir = dir.Path(name);
        Click("Spremi...");
    }
    EXPECT_EQ(NedavniProjekti(),
              (std::vector<std::string>{dir.Path("a.vrel"), dir.Path("b.vrel")}));

    OpenWindow(); // as after a restart
    const QList<QAction*> recent = Form->findChild<QMenu*>("NedavniProjekti")->actions();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0]->text(), "&1 a.vrel");
    EXPECT_EQ(recent[1]->text(), "&2 b.vrel");
    recent[1]->trigger();
    EXPECT_EQ(Form->Datoteka(), dir.Path("b.vrel"));
    EXPECT_EQ(NedavniProjekti().front(), dir.Path("b.vrel"));
    Click("Otvori...");
    EXPECT_EQ(Dijalozi->Mape, std::vector<std::string>{dir.path});

    // A recent project that is gone is named in the message and leaves the list.
    std::remove(dir.Path("a.vrel").c_str());
    Form->findChild<QMenu*>("NedavniProjekti")->actions()[1]->trigger();
    ASSERT_EQ(Dijalozi->Poruke.size(), 1u);
    EXPECT_NE(Dijalozi->Poruke[0].find(dir.Path("a.vrel")), std::string::npos);
    EXPECT_EQ(NedavniProjekti(), std::vector<std::string>{dir.Path("b.vrel")});
    EXPECT_EQ(Form->findChild<QMenu*>("NedavniProjekti")->actions().size(), 1);
}

TEST_F(FormVrel, RecentProjectsKeepTheLastEight) {
    test::TempDir dir;
    for (int k = 1; k <= 10; ++k) {
        Dijalozi->Odabir = dir.Path(QString("z%1.vrel").arg(k).toStdString());
        Click("Spremi...");
    }
    const std::vector<std::string> recent = NedavniProjekti();
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), dir.Path("z10.vrel"));
    EXPECT_EQ(recent.back(), dir.Path("z3.vrel"));
}

TEST_F(FormVrel, StoreyCountAppliesOnEnter) {
    Type(Edit("BrojEtaza"), "7");
    QTest::keyClick(Edit("BrojEtaza"), Qt::Key_Return);
    EXPECT_EQ(Form->Ulaz.N, 7);
    EXPECT_EQ(Table()->rowCount(), 7);
    EXPECT_TRUE(Dijalozi->Poruke.empty());
}

// A count typed but not applied is applied by PRORAČUN and Spremi, or refused with the
// storey-count message and the focus in the box.
TEST_F(FormVrel, TypedStoreyCountIsNotIgnored) {
    Form->show();
    Type(Edit("BrojEtaza"), "6");
    Click("PRORAČUN");
    EXPECT_EQ(Form->Ulaz.N, 6);
    EXPECT_EQ(Form->UlazProracuna.N, 6);
    EXPECT_EQ(Table()->rowCount(), 6);

    test::TempDir dir;
    Dijalozi->Odabir = dir.Path("zid.vrel");
    Type(Edit("BrojEtaza"), "3");
    Click("Spremi...");
    EXPECT_NE(test::ReadBytes(dir.Path("zid.vrel")).find("\r\nN=3.000000\r\n"), std::string::npos);

    Type(Edit("BrojEtaza"), "0");
    Form->findChild<QTabWidget*>("Stranice")->setCurrentIndex(0);
    Click("PRORAČUN");
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{"Broj etaža mora biti od 1 do 40."
                                                         "\nStranica: „Reakcije po etažama“."});
    EXPECT_EQ(CurrentTab(), "Reakcije po etažama");
    EXPECT_EQ(Form->focusWidget(), Edit("BrojEtaza"));
    EXPECT_EQ(Form->Ulaz.N, 3);
}

// Rows that stay when the count changes keep what they show, a refused text included.
TEST_F(FormVrel, ApplyingACountKeepsTypedCells) {
    SetCell(1, Column("G [kN/m]"), "abc");
    ApplyStoreys("7");
    EXPECT_EQ(Cell(1, Column("G [kN/m]")), "abc");
    EXPECT_FALSE(Table()->item(1, Column("G [kN/m]"))->toolTip().isEmpty());
}

// A cell being edited when PRORAČUN is pressed is calculated with what was typed.
TEST_F(FormVrel, CellBeingEditedIsCalculated) {
    ASSERT_NE(TypeInCell(0, Column("W [kN]"), "33"), nullptr);
    Action("Proracunaj")->trigger();
    EXPECT_EQ(Form->UlazProracuna.Etaze[1].W, 33.0);
}

TEST_F(FormVrel, FieldsThatDoNotApplyAreDisabled) {
    const auto manual = [&] { return Table()->item(0, Column("VE ručno [kN]"))->flags(); };
    EXPECT_FALSE(Edit("T1Rucno")->isEnabled());
    EXPECT_TRUE(List("TMetoda")->isEnabled());
    EXPECT_EQ(manual(), Qt::NoItemFlags);
    EXPECT_TRUE(Table()->item(0, Column("W [kN]"))->flags() & Qt::ItemIsEditable);

    List("TMetoda")->setCurrentText("Ručno");
    EXPECT_TRUE(Edit("T1Rucno")->isEnabled());
    List("MetodaPotres")->setCurrentText("Ručni unos V, M, N");
    EXPECT_TRUE(manual() & Qt::ItemIsEditable);
    EXPECT_TRUE(Table()->item(4, Column("NE ručno [kN]"))->flags() & Qt::ItemIsEditable);
    ApplyStoreys("7"); // new rows follow the method
    EXPECT_TRUE(Table()->item(6, Column("ME ručno [kNm]"))->flags() & Qt::ItemIsEditable);

    List("MetodaPotres")->setCurrentText("Modalna analiza spektrom odziva");
    EXPECT_FALSE(List("TMetoda")->isEnabled());
    EXPECT_FALSE(Edit("T1Rucno")->isEnabled());
    EXPECT_EQ(manual(), Qt::NoItemFlags);
}

// Each field shows its description from the table of descriptions, and every description of a
// design value names the clause of the standard it comes from (the wall's label and length and
// its place in the building's plan are the engineer's own).
TEST_F(FormVrel, FieldsShowTheirDescriptionsWithTheirClauses) {
    const std::regex clause("HRN EN 199[028](-1){0,2}, (tablica |prilog )?[A-Z0-9]");
    int described = 0;
    for (const TRedakUnosa& row : RedciUnosa) {
        const char* opis = OpisPolja(row.Field);
        if (row.Kind != TKontrola::Text) {
            EXPECT_NE(opis, nullptr) << row.Field;
        }
        if (!opis) continue;
        ++described;
        EXPECT_EQ(Form->findChild<QWidget*>(row.Field)->toolTip(), QString::fromUtf8(opis))
            << row.Field;
        const std::string_view field = row.Field;
        const bool own = field == "Oznaka" || field == "Lw" || field == "PolozajX" ||
                         field == "PolozajY" || field == "Kut";
        if (!own) {
            EXPECT_TRUE(std::regex_search(opis, clause)) << row.Field << ": " << opis;
        }
    }
    EXPECT_GT(described, 25);
    EXPECT_EQ(Form->findChild<QCheckBox*>("RegVis")->toolTip(),
              QString::fromUtf8(OpisPolja("RegVis")));
}

TEST_F(FormVrel, ProposedFileNamesAreSafe) {
    const struct {
        const char* Oznaka;
        const char* Name;
    } cases[] = {{"", "zid.vrel"}, {"Z1/2", "Z1_2.vrel"}, {"..", "zid.vrel"}, {" Z3 ", "Z3.vrel"}};
    for (const auto& c : cases) {
        Type(Edit("Oznaka"), c.Oznaka);
        Click("Spremi...");
        EXPECT_EQ(Dijalozi->Predlozeni.back(), c.Name) << c.Oznaka;
    }
    Click("PRORAČUN");
    Click("DXF nacrt");
    EXPECT_EQ(Dijalozi->Predlozeni.back(), "Z3.dxf");
}

TEST_F(FormVrel, MenusHaveTheCommandsAndShortcuts) {
    QStringList menus;
    for (QAction* a : Form->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Datoteka", "&Proračun", "Po&moć"}));
    const struct {
        const char* Name;
        const char* Shortcut;
    } cases[] = {
        {"NoviPrimjer", "Ctrl+N"}, {"Otvori", "Ctrl+O"},
        {"Spremi", "Ctrl+S"},      {"SpremiKao", "Ctrl+Shift+S"},
        {"IspisNacrta", "Ctrl+P"}, {"Izlaz", "Ctrl+Q"},
        {"Proracunaj", "F5"},      {"IzvjestajWord", ""},
        {"NacrtDxf", ""},          {"ModelIfc", ""},
        {"OProgramu", ""},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Action(c.Name), nullptr) << c.Name;
        EXPECT_EQ(Action(c.Name)->shortcut(), QKeySequence(c.Shortcut)) << c.Name;
    }
    Action("OProgramu")->trigger();
    ASSERT_EQ(Dijalozi->Poruke.size(), 1u);
    EXPECT_EQ(Dijalozi->Poruke[0].rfind("Marvok 1.0", 0), 0u);
}

TEST_F(FormVrel, F5Calculates) {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Edit("Lw"), Qt::Key_F5);
    EXPECT_TRUE(Form->Izracunato);
}

TEST_F(FormVrel, StatusBarConfirmsEachExport) {
    test::TempDir dir;
    Click("PRORAČUN");
    for (const char* name : {"Z1.dxf", "Z1.ifc"}) {
        Dijalozi->Odabir = dir.Path(name);
        Click(std::string(name).ends_with("dxf") ? "DXF nacrt" : "IFC model");
        EXPECT_EQ(Form->statusBar()->currentMessage(),
                  QString::fromStdString("Zapisano: " + dir.Path(name)));
    }
}

// The sheet printed on the A3 landscape page it is set up for.
TEST_F(FormVrel, PrintsTheSheetOnA3) {
    test::TempDir dir;
    Dijalozi->IspisU = dir.Path("nacrt.pdf");
    Action("IspisNacrta")->trigger();
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>{NajprijeProracun});
    Click("PRORAČUN");
    Action("IspisNacrta")->trigger();
    EXPECT_TRUE(Dijalozi->PisacA3);
    const std::string pdf = test::ReadBytes(dir.Path("nacrt.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // A3 landscape, 420 x 297 mm, in whole points as Qt writes it.
    EXPECT_NE(pdf.find("/MediaBox [0 0 1191.000000 842.000000]"), std::string::npos);
    EXPECT_EQ(Form->statusBar()->currentMessage(),
              QString::fromStdString("Zapisano: " + dir.Path("nacrt.pdf")));
}

// The storey numbers stay in view when the table scrolls sideways.
TEST_F(FormVrel, StoreyNumbersStayWhenTheTableScrolls) {
    Form->resize(600, 500);
    Form->show();
    Form->findChild<QTabWidget*>("Stranice")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* fixed = Table()->findChild<QTableView*>("ZamrznutiStupac");
    ASSERT_NE(fixed, nullptr);
    Table()->horizontalScrollBar()->setValue(Table()->horizontalScrollBar()->maximum());
    ASSERT_GT(Table()->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->geometry().left(), Table()->frameWidth());
    EXPECT_EQ(fixed->columnWidth(0), Table()->columnWidth(0));
    EXPECT_EQ(fixed->columnViewportPosition(0), 0);
    EXPECT_EQ(fixed->model()->data(fixed->model()->index(4, 0)).toString(), "5");
    Table()->verticalScrollBar()->setValue(Table()->verticalScrollBar()->maximum());
    EXPECT_EQ(fixed->verticalScrollBar()->value(), Table()->verticalScrollBar()->value());
}

// "Proračun tijekom unosa": edits come faster than a (slowed) calculation; whenever the summary
// is shown as current it belongs to the input on the page, a refused input leaves the results
// stale, and once the edits stop the results follow the last input without PRORAČUN.
TEST_F(FormVrel, LiveResultsFollowTheInput) {
    // With the live results on (the settings keep it), a new window calculates its input at once.
    QSettings().setValue("ProracunTijekomUnosa", true);
    auto dijalozi = std::make_unique<TLazniDijalozi>();
    Dijalozi = dijalozi.get();
    Form = std::make_unique<TFormVrel>(std::move(dijalozi));
    EXPECT_TRUE(Form->ProracunUzivo());
    QTRY_VERIFY_WITH_TIMEOUT(Form->RezultatiVrijede(), 5000);
    EXPECT_EQ(Form->UlazProracuna.Lw, 4.0);

    Form->PostaviRacunanje([](const TUlaz& u) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return IzracunajZid(u);
    });
    auto shownIsCurrent = [&] {
        if (Form->RezultatiZastarjeli() || Summary().isEmpty()) return true;
        return Form->UlazProracuna.Lw == ParseNumber(Edit("Lw")->text().toStdString(), -1);
    };
    for (int k = 0; k < 12; ++k) {
        Type(Edit("Lw"), QString("4,%1").arg(k % 10) + (k >= 10 ? "5" : "0"));
        for (int t = 0; t < 4; ++t) {
            QTest::qWait(10 * (k % 3 + 1)); // 10 to 30 ms between edits: faster than the 60 ms
            EXPECT_TRUE(shownIsCurrent()) << k;
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Form->RezultatiZastarjeli() && Form->RezultatiVrijede(), 10000);
    EXPECT_EQ(Form->UlazProracuna.Lw, 4.15);
    EXPECT_EQ(Edit("Lw")->text(), "4,15");
    EXPECT_TRUE(Summary().startsWith("REZULTAT: "));
    EXPECT_TRUE(Dijalozi->Poruke.empty());
    EXPECT_EQ(CurrentTab(), "Zid i materijali"); // the live results never take the page away

    Type(Edit("Lw"), "abc");
    QTest::qWait(400);
    EXPECT_TRUE(Form->RezultatiZastarjeli());
    EXPECT_EQ(Form->UlazProracuna.Lw, 4.15);

    Form->PostaviProracunUzivo(false);
    Type(Edit("Lw"), "5");
    QTest::qWait(400);
    EXPECT_TRUE(Form->RezultatiZastarjeli());
}

// Edits still being typed make the results stale at once, and the exports and the print refuse
// them: a storey count without Enter, a cell whose editor is open.
TEST_F(FormVrel, PendingEditsMakeTheResultsStaleAtOnce) {
    Click("PRORAČUN");
    ASSERT_TRUE(Form->RezultatiVrijede());
    Type(Edit("BrojEtaza"), "7"); // no Enter
    EXPECT_TRUE(Form->RezultatiZastarjeli());
    Dijalozi->Odabir = "/nonexistent/z.rtf";
    for (const char* action :
         {"IzvjestajWord", "IzvjestajPdf", "NacrtDxf", "ModelIfc", "IspisNacrta"})
        Action(action)->trigger();
    EXPECT_EQ(Dijalozi->Poruke, std::vector<std::string>(5, Zastarjelo));
    EXPECT_TRUE(Dijalozi->Predlozeni.empty());

    Click("PRORAČUN"); // applies the count
    EXPECT_EQ(Form->UlazProracuna.N, 7);
    ASSERT_TRUE(Form->RezultatiVrijede());
    ASSERT_NE(TypeInCell(0, Column("G [kN/m]"), "4"), nullptr);
    EXPECT_TRUE(Form->RezultatiZastarjeli()); // before the editor closes
}

// With the live results on, a storey count typed without Enter is not calculated behind the
// user's back: the results stay stale until it is applied.
TEST_F(FormVrel, LiveResultsWaitForATypedStoreyCount) {
    Form->PostaviProracunUzivo(true);
    QTRY_VERIFY_WITH_TIMEOUT(Form->RezultatiVrijede(), 5000);
    Type(Edit("BrojEtaza"), "6");
    EXPECT_TRUE(Form->RezultatiZastarjeli());
    QTest::qWait(500);
    EXPECT_TRUE(Form->RezultatiZastarjeli());
    EXPECT_EQ(Form->UlazProracuna.N, 5);
    QTest::keyClick(Edit("BrojEtaza"), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(Form->RezultatiVrijede(), 5000);
    EXPECT_EQ(Form->UlazProracuna.N, 6);
}

// Closing the window while "Spremiti promjene?" of Ctrl+Q is open does not close it: the open
// question decides. (The close button behind a question that the close button itself asked is
// held back by the question's application modality.)
TEST_F(FormVrel, CloseWhileTheQuestionIsOpenDoesNotExit) {
    Form->show();
    Type(Edit("Oznaka"), "Z2");
    bool closedBehind = true;
    Dijalozi->UzPitanje = [&] { closedBehind = Form->close(); };
    Dijalozi->Odgovor = TOdgovor::Odustani;
    Action("Izlaz")->trigger(); // Ctrl+Q, then the window's close button behind the question
    EXPECT_FALSE(closedBehind);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Dijalozi->Pitanja, 1);
}

// The rule lw/bw >= 4 marks both fields with its reason, which gives the fields' ranges.
TEST_F(FormVrel, WallProportionsMarkBothFields) {
    Type(Edit("Lw"), "2,0");
    Type(Edit("Bw"), "0,55");
    const QString reason = "Zid mora imati lw/bw >= 4 (lw od 1,000 do 20,000 m, bw od 0,150 do "
                           "0,600 m); sada je lw/bw = 3,64.";
    for (const char* field : {"Lw", "Bw"}) {
        EXPECT_TRUE(Marked(Edit(field))) << field;
        EXPECT_TRUE(Edit(field)->toolTip().contains(reason.toHtmlEscaped())) << field;
    }
    Type(Edit("Bw"), "0,50");
    EXPECT_FALSE(Marked(Edit("Lw")));
    EXPECT_FALSE(Marked(Edit("Bw")));
}

// Every list is wide enough for its longest item, texts take at most 200 characters, and the
// labels write the symbols as the report does.
TEST_F(FormVrel, ListsShowTheirLongestItemAndLabelsTheirSymbols) {
    Form->show();
    for (QComboBox* list : Form->findChildren<QComboBox*>())
        for (int k = 0; k < list->count(); ++k)
            EXPECT_GE(list->width(), list->fontMetrics().horizontalAdvance(list->itemText(k)) + 20)
                << list->itemText(k).toStdString();
    for (const char* text : {"Projekt", "Gradjevina", "Oznaka", "Projektant"})
        EXPECT_EQ(Edit(text)->maxLength(), 200) << text;
    QStringList labels;
    for (QLabel* label : Form->findChildren<QLabel*>()) labels << label->text();
    for (const char* symbol :
         {"ψ0 korisno", "ψ2 korisno", "φ za masu", "γI", "Faktor redukcije ν", "cot θ", "αu/α1"})
        EXPECT_FALSE(labels.filter(symbol).isEmpty()) << symbol;
}

// The project gets its identity at the first save and keeps it through "Spremi kao"; the
// wall's plan position is saved from the group "Položaj u tlocrtu".
TEST_F(FormVrel, SaveGivesTheProjectOneIdentity) {
    test::TempDir dir;
    Type(Edit("PolozajX"), "12,5");
    Type(Edit("Kut"), "90");
    Dijalozi->Odabir = dir.Path("a.vrel");
    Click("Spremi...");
    const std::string a = test::ReadBytes(dir.Path("a.vrel"));
    const size_t at = a.find("\r\nId=");
    ASSERT_NE(at, std::string::npos);
    const std::string id = a.substr(at + 5, 36);
    EXPECT_NE(a.find("\r\nPolozajX=12.500000\r\n"), std::string::npos);
    EXPECT_NE(a.find("\r\nKut=90.000000\r\n"), std::string::npos);
    Dijalozi->Odabir = dir.Path("b.vrel");
    Action("SpremiKao")->trigger();
    Action("Spremi")->trigger();
    EXPECT_NE(test::ReadBytes(dir.Path("b.vrel")).find("\r\nId=" + id + "\r\n"), std::string::npos);
    // A direction beyond a full turn is refused with the field named.
    Type(Edit("Kut"), "400");
    EXPECT_EQ(ValidateForCalculation(Form->Ulaz), "");
    Form->KontroleUUlaz();
    EXPECT_EQ(ValidateForCalculation(Form->Ulaz),
              "Kut smjera zida: 400,0 ° nije u granicama 0,0 – 360,0 °.");
}

// "Proračun zgrade…": the walls of the chosen files in a sortable table, the failed one red,
// and "Otvori" opens the wall of its row, whatever the order the table is sorted in.
TEST_F(FormVrel, BuildingWindowListsTheWallsAndOpensOne) {
    test::TempDir dir;
    TUlaz u;
    FillExample(u);
    u.Oznaka = "Z7";
    WriteProject(u, dir.Path("z7.vrel"));
    u.Oznaka = "Z8";
    u.N = 10;
    u.TipSp = TTipSpektra::Tip2;
    u.TMetoda = TMetodaPerioda::Rayleigh; // fails the lateral force method's limit on T1
    WriteProject(u, dir.Path("z8.vrel"));
    Dijalozi->Zgrada = {dir.Path("z7.vrel"), dir.Path("z8.vrel")};
    Action("ProracunZgrade")->trigger();
    auto* prozor = Form->findChild<TProzorZgrade*>("ProzorZgrade");
    ASSERT_NE(prozor, nullptr);
    QTableWidget* t = prozor->Tablica();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(0, 1)->text(), "Z7");
    EXPECT_EQ(t->item(1, 10)->text(), "ne zadovoljava");
    EXPECT_EQ(t->item(1, 1)->foreground().color(), QColor(200, 0, 0));
    EXPECT_NE(t->item(0, 1)->foreground().color(), QColor(200, 0, 0));
    t->sortItems(4, Qt::DescendingOrder); // by storeys: Z8 first
    EXPECT_EQ(t->item(0, 1)->text(), "Z8");
    auto* otvori = qobject_cast<QPushButton*>(t->cellWidget(0, t->columnCount() - 1));
    ASSERT_NE(otvori, nullptr);
    otvori->click();
    EXPECT_EQ(Edit("Oznaka")->text(), "Z8");
    EXPECT_EQ(Edit("BrojEtaza")->text(), "10");
    prozor->close();
}

} // namespace
} // namespace marvok
