// The real dialogs: QMessageBox, Qt's own file dialog, QPrintDialog and QDesktopServices.
#include "ui/dijalozi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

#include "ui/qt_tekst.h"

namespace marvok {

namespace {

// Qt's own dialog rather than the desktop's: it applies the default suffix before it asks
// about replacing a file, which the desktop dialogs do not all do.
std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An accepted dialog without a selected file counts as cancelled, so front() below has an
    // element to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return LokalnaPutanja(dialog.selectedFiles().front());
}

class TQtDijalozi final : public TDijalozi {
public:
    // The window passes itself here while it is still being constructed, so the pointer is stored
    // and not used yet. It is not owned.
    explicit TQtDijalozi(QWidget* parent) : Parent(parent) {}

    void Poruka(const std::string& text) override {
        QMessageBox::warning(Parent, NaslovAplikacije, QtTekst(text));
    }

    TOdgovor SpremitiPromjene() override {
        QMessageBox box(QMessageBox::Question, NaslovAplikacije, "Spremiti promjene?",
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Parent);
        box.setInformativeText("Projekt ima promjene koje nisu spremljene.");
        // The texts are set here so that the question reads the same with or without Qt's
        // translations.
        box.button(QMessageBox::Save)->setText("Spremi");
        box.button(QMessageBox::Discard)->setText("Odbaci");
        box.button(QMessageBox::Cancel)->setText("Odustani");
        // Enter saves, while Escape or closing the box cancels, so a stray key does not discard
        // the changes.
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        // Nothing else of the program answers while the question is open.
        box.setWindowModality(Qt::ApplicationModal);
        const int answer = box.exec();
        // Just the two explicit answers are matched. Whatever else exec() returns falls through to
        // Odustani, which leaves the project as it is.
        if (answer == QMessageBox::Save) return TOdgovor::Spremi;
        if (answer == QMessageBox::Discard) return TOdgovor::Odbaci;
        return TOdgovor::Odustani;
    }

    std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter,
                                                   const std::string& mapa) override {
        QFileDialog dialog(Parent, "Otvori", QtPutanja(mapa), QtTekst(filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return ChosenFile(dialog);
    }

    std::vector<std::string> DatotekeZaOtvaranje(const std::string& filter,
                                                 const std::string& mapa) override {
        QFileDialog dialog(Parent, "Proračun zgrade", QtPutanja(mapa), QtTekst(filter));
        // Set here as well because ChosenFile, which sets it for the other file dialogs, returns a
        // single path. Cancelling leaves the list empty.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        std::vector<std::string> files;
        if (dialog.exec() == QDialog::Accepted)
            for (const QString& f : dialog.selectedFiles()) files.push_back(LokalnaPutanja(f));
        return files;
    }

    std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                   const std::string& sufiks,
                                                   const std::string& mapa,
                                                   const std::string& predlozeno) override {
        QFileDialog dialog(Parent, "Spremi kao", QtPutanja(mapa), QtTekst(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile admits a name that does not exist yet. The question about replacing a file comes
        // from QFileDialog itself, so callers do not ask again.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QtTekst(sufiks));
        dialog.selectFile(QtTekst(predlozeno));
        return ChosenFile(dialog);
    }

    bool Ispis(QPrinter& printer) override {
        // The dialog writes the user's choices into the caller's printer: after true, the paper or
        // orientation may differ from what the caller had set.
        QPrintDialog dialog(&printer, Parent);
        dialog.setWindowTitle("Ispis nacrta");
        return dialog.exec() == QDialog::Accepted;
    }

    void OProgramu(const std::string& text) override {
        QMessageBox::about(Parent, "O programu", QtTekst(text));
    }

    void OtvoriDokument(const std::string& path) override {
        // fromLocalFile turns the path into a file URL; parsed as a bare URL, a "#" in a folder
        // name would start a fragment and a drive letter would look like a scheme.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QtPutanja(path)));
    }

private:
    QWidget* Parent;
};

} // namespace

// The caller owns the result, and `parent` has to outlive it because the dialogs keep a plain
// pointer to it.
std::unique_ptr<TDijalozi> QtDijalozi(QWidget* parent) {
    return std::make_unique<TQtDijalozi>(parent);
}

} // namespace marvok
