// The test process's QApplication. The platform is chosen before Qt starts, so the tests
// neither need nor open a display.
#include "offscreen_app.h"

#include <QApplication>

#include "ui/dijalozi.h"

namespace marvok::test {

QApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "marvok_ui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a QApplication torn down among the static objects at exit would outlive
    // parts of Qt that it still uses.
    static QApplication* const app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        QApplication::setApplicationName(NaslovAplikacije);
        return created;
    }();
    return *app;
}

} // namespace marvok::test
