// The test process's QApplication. The platform is chosen before Qt starts, so the tests
// neither need nor open a display.
#include "offscreen_app.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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
        // Before any settings are read: every settings location points into the test's folder.
        QStandardPaths::setTestModeEnabled(true);
        static QTemporaryDir settings;
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(QSettings::NativeFormat, scope, settings.path());
        auto* created = new QApplication(argc, argv);
        QApplication::setApplicationName(NaslovAplikacije);
        QApplication::setOrganizationName(NaslovAplikacije);
        // Tests close windows without an event loop to end.
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    return *app;
}

void ClearSettings() {
    OffscreenApp();
    QSettings().clear();
}

} // namespace marvok::test
