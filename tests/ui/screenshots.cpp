// marvok_ui_screenshots <folder>: shows the window with the worked example, calculates it and
// saves every page as <folder>/<n>.png, and the preview's painting of the sheet at 2400 pixels
// wide as <folder>/nacrt.png, for a person to look at.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include <iostream>

#include "ui/dijalozi.h"
#include "ui/form_vrel.h"
#include "ui/qt_canvas.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(marvok::NaslovAplikacije);
    if (argc != 2) {
        std::cerr << "upotreba: marvok_ui_screenshots MAPA\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    marvok::TFormVrel window;
    window.show();
    window.Proracunaj();
    auto* tabs = window.findChild<QTabWidget*>("Stranice");
    for (int k = 0; k < tabs->count(); ++k) {
        tabs->setCurrentIndex(k);
        QApplication::processEvents();
        const QString path = folder.filePath(QString::number(k + 1) + ".png");
        if (!window.grab().save(path)) {
            std::cerr << "nije spremljeno: " << path.toStdString() << "\n";
            return 1;
        }
    }
    QImage sheet(2400, 1700, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.setFont(window.findChild<QWidget*>("NacrtArmature")->font());
    marvok::TQtPlatno canvas(painter);
    marvok::PaintCrtez(canvas, sheet.width(), sheet.height(),
                       window.Crtez ? &*window.Crtez : nullptr);
    painter.end();
    return sheet.save(folder.filePath("nacrt.png")) ? 0 : 1;
}
