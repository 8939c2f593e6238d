// marvok [PROJEKT.vrel]: the program with its main window. It starts on the worked example, or
// on the project named on the command line (as a file manager opens it).
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

#include "ui/dijalozi.h"
#include "ui/form_vrel.h"
#include "ui/qt_tekst.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The names under which the recent projects and the last folder are kept.
    QApplication::setApplicationName(marvok::NaslovAplikacije);
    QApplication::setOrganizationName(marvok::NaslovAplikacije);
    QApplication::setApplicationVersion(marvok::VerzijaPrograma());
    QGuiApplication::setDesktopFileName("marvok");
    // The toolkit's own texts (dialog buttons, the question before a file is replaced) in
    // Croatian, where Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_hr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription("Proračun armiranobetonskog zida.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("projekt", "Projekt zida (.vrel) koji se otvara.", "[projekt]");
    parser.process(app);
    const QStringList projekti = parser.positionalArguments();
    if (projekti.size() > 1) {
        std::fputs("upotreba: marvok [projekt.vrel]\n", stderr);
        return 2;
    }

    marvok::TFormVrel window;
    window.show();
    if (!projekti.isEmpty()) window.OtvoriProjekt(marvok::LokalnaPutanja(projekti.front()));
    return QApplication::exec();
}
