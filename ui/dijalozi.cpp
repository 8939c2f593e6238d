// The real dialogs: QMessageBox, Qt's own file dialog and QDesktopServices.
#include "ui/dijalozi.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace marvok {

namespace {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Qt's own dialog rather than the desktop's: it applies the default suffix before it asks
// about replacing a file, which the desktop dialogs do not all do.
std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return LocalPath(dialog.selectedFiles().front());
}

class TQtDijalozi final : public TDijalozi {
public:
    explicit TQtDijalozi(QWidget* parent) : Parent(parent) {}

    void Poruka(const std::string& text) override {
        QMessageBox::warning(Parent, NaslovAplikacije, QString::fromStdString(text));
    }

    std::optional<std::string> DatotekaZaOtvaranje(const std::string& filter) override {
        QFileDialog dialog(Parent, "Otvori", QString(), QString::fromStdString(filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return ChosenFile(dialog);
    }

    std::optional<std::string> DatotekaZaSpremanje(const std::string& filter,
                                                   const std::string& sufiks,
                                                   const std::string& predlozeno) override {
        QFileDialog dialog(Parent, "Spremi kao", QString(), QString::fromStdString(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromStdString(sufiks));
        dialog.selectFile(QString::fromStdString(predlozeno));
        return ChosenFile(dialog);
    }

    void OtvoriDokument(const std::string& path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
    }

private:
    QWidget* Parent;
};

} // namespace

std::unique_ptr<TDijalozi> QtDijalozi(QWidget* parent) {
    return std::make_unique<TQtDijalozi>(parent);
}

} // namespace marvok
