/*
 * Drives the Qt dialogs behind TDijalozi without a user. Each dialog call blocks in its own event
 * loop, so a test first queues its reaction with Answer and only then makes the call. The reaction
 * runs inside that loop, records what the dialog shows and closes it, which lets the call return.
 * What was recorded by reference is checked afterwards, along with the returned value.
 */
#include "ui/dijalozi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "offscreen_app.h"
#include "test_support.h"

namespace marvok {
namespace {

// Runs `answer` on the modal dialog as soon as its event loop runs; the answer must close it.
void Answer(const std::function<void(QWidget* modal)>& answer) {
    // A zero-delay timer fires only once events are processed, which is inside the dialog's loop,
    // when the modal widget exists. The function is copied into the timer, but whatever it
    // captured by reference must outlive the blocking call.
    QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

// Accepts a file dialog after moving it to `folder` and typing `name`.
std::function<void(QWidget*)> TypeName(const QString& folder, const QString& name) {
    return [folder, name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The folder is set first because `name` is relative and is resolved against the dialog's
        // current folder.
        dialog->setDirectory(folder);
        dialog->selectFile(name);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own accept still runs, with its suffix and overwrite handling.
        static_cast<QDialog*>(dialog)->accept(); // the file dialog hides it, the base does not
    };
}

class QtDijalozi : public ::testing::Test {
protected:
    // Declared before Dijalozi because members are initialised in this order and Qt widgets need
    // an existing QApplication.
    QApplication& App = test::OffscreenApp();
    // The namespace is spelled out because inside the fixture the plain name means the fixture
    // class itself.
    std::unique_ptr<TDijalozi> Dijalozi = marvok::QtDijalozi(nullptr);
};

TEST_F(QtDijalozi, MessageBoxCarriesTheApplicationTitle) {
    QString title, text;
    Answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    Dijalozi->Poruka("Najprije pokrenite proračun.");
    EXPECT_EQ(title, "Marvok");
    EXPECT_EQ(text, "Najprije pokrenite proračun.");
}

TEST_F(QtDijalozi, SaveDialogProposesTheNameWithFilterAndSuffix) {
    QString selected;
    QStringList filters;
    QString suffix;
    bool confirms = false;
    Answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // value(0) gives an empty string when nothing is selected, so the comparison below fails
        // cleanly instead of indexing an empty list.
        selected = dialog->selectedFiles().value(0);
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        // Qt asks before replacing a file only in save mode and with DontConfirmOverwrite unset,
        // so both are checked.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                   dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->reject();
    });
    test::TempDir dir;
    EXPECT_EQ(Dijalozi->DatotekaZaSpremanje("Projekt zida (*.vrel)", "vrel", dir.path, "Z1.vrel"),
              std::nullopt);
    EXPECT_EQ(selected, QString::fromStdString(dir.Path("Z1.vrel")));
    EXPECT_EQ(filters, QStringList{"Projekt zida (*.vrel)"});
    EXPECT_EQ(suffix, "vrel");
    EXPECT_TRUE(confirms);
}

TEST_F(QtDijalozi, NameWithoutExtensionGetsTheSuffix) {
    test::TempDir dir;
    Answer(TypeName(QString::fromStdString(dir.path), "zid"));
    // The proposed Z1.dxf is replaced by the typed "zid", and the suffix "dxf" completes it to
    // zid.dxf in the folder the answer moved to.
    EXPECT_EQ(Dijalozi->DatotekaZaSpremanje("AutoCAD DXF (*.dxf)", "dxf", "", "Z1.dxf"),
              dir.Path("zid.dxf"));
}

TEST_F(QtDijalozi, ExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    test::TempDir dir;
    // The file has to exist beforehand, or accepting its name would raise no question.
    test::WriteBytes(dir.Path("Z1.ifc"), "staro");
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        bool asked = false;
        // With No, three answers run in turn: the first accepts the name, the second clicks No in
        // the question, and the third rejects the file dialog that is still open, giving nullopt.
        // With Yes, the second click lets accept() finish and the path is returned.
        Answer([&](QWidget* modal) {
            // The question opens inside accept(), so its answer is queued first.
            Answer([&](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(box, nullptr);
                asked = true;
                box->button(button)->click();
                // After "No" the file dialog stays open.
                if (button == QMessageBox::No)
                    Answer([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
            });
            TypeName(QString::fromStdString(dir.path), "Z1.ifc")(modal);
        });
        const auto chosen =
            Dijalozi->DatotekaZaSpremanje("IFC model (*.ifc)", "ifc", dir.path, "Z1.ifc");
        EXPECT_TRUE(asked);
        if (button == QMessageBox::Yes)
            EXPECT_EQ(chosen, dir.Path("Z1.ifc"));
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

TEST_F(QtDijalozi, OpenDialogStartsInTheFolderAndReturnsTheChosenFile) {
    test::TempDir dir;
    test::WriteBytes(dir.Path("zid.vrel"), "N=3\r\n");
    QStringList filters;
    QString folder;
    Answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        // The answer never changes the folder, so the bare name resolves only if the dialog
        // already started in `dir`.
        dialog->selectFile("zid.vrel");
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(Dijalozi->DatotekaZaOtvaranje("Projekt zida (*.vrel)", dir.path),
              dir.Path("zid.vrel"));
    EXPECT_EQ(filters, QStringList{"Projekt zida (*.vrel)"});
    EXPECT_EQ(folder, QString::fromStdString(dir.path));
}

// "Spremiti promjene?" with Spremi, Odbaci and Odustani; Escape is Odustani.
TEST_F(QtDijalozi, UnsavedChangesQuestionHasThreeAnswers) {
    const struct {
        const char* Button; // null: Escape
        TOdgovor Odgovor;
    } cases[] = {{"Spremi", TOdgovor::Spremi},
                 {"Odbaci", TOdgovor::Odbaci},
                 {"Odustani", TOdgovor::Odustani},
                 {nullptr, TOdgovor::Odustani}};
    for (const auto& c : cases) {
        QStringList buttons;
        QString text;
        Answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            text = box->text();
            // The captions are collected in a loop of their own, before any click closes the box,
            // so the list is complete in every case.
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            for (QAbstractButton* b : box->buttons())
                if (c.Button && b->text() == c.Button) b->click();
            // QMessageBox reacts to Escape only if it has an escape button, so this case also
            // shows that one is set.
            if (!c.Button) QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(Dijalozi->SpremitiPromjene(), c.Odgovor) << (c.Button ? c.Button : "Esc");
        EXPECT_EQ(text, "Spremiti promjene?");
        // The order of the buttons depends on the platform's style, so the captions are sorted
        // before comparing.
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Odbaci", "Odustani", "Spremi"}));
    }
}

TEST_F(QtDijalozi, PrintDialogWorksOnTheGivenPrinter) {
    QPrinter printer;
    QString title;
    QPrinter* shown = nullptr;
    Answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // The address is kept, not the settings: the dialog must work on the caller's own printer,
        // so that choices made in it reach the caller.
        shown = dialog->printer();
        dialog->reject();
    });
    EXPECT_FALSE(Dijalozi->Ispis(printer));
    EXPECT_EQ(title, "Ispis nacrta");
    EXPECT_EQ(shown, &printer);
}

TEST_F(QtDijalozi, AboutBoxIsTitledOProgramu) {
    QString title;
    Answer([&](QWidget* modal) {
        title = modal->windowTitle();
        // Only QDialog is assumed here, so the test holds for whatever dialog class shows the
        // text.
        qobject_cast<QDialog*>(modal)->accept();
    });
    Dijalozi->OProgramu("Marvok 1.0");
    EXPECT_EQ(title, "O programu");
}

} // namespace
} // namespace marvok
