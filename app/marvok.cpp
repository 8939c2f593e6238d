// marvok: the program with its main window. It starts on the worked example and stores nothing
// on exit.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/dijalozi.h"
#include "ui/form_vrel.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(marvok::NaslovAplikacije);
    // The toolkit's own texts (dialog buttons, the question before a file is replaced) in
    // Croatian, where Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_hr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    marvok::TFormVrel window;
    window.show();
    return QApplication::exec();
}
