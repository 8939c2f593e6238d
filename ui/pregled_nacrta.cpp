// The preview draws the sheet with the display list's painter into an area Mjerilo times the
// page, shifted by Pomicanje: zoom and pan are a larger canvas seen through the page.
#include "ui/pregled_nacrta.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drawing/paint.h"
#include "ui/qt_canvas.h"

namespace marvok {

namespace {

constexpr double NajvecePovecanje = 64;
constexpr double KorakKotacica = 1.2; // scale per notch of the mouse wheel
constexpr double MmPoInchu = 25.4;
constexpr double SirinaLinijeIspisa = 0.25; // [mm]

// Scale and offsets with which PaintCrtez fits a sheet into w x h pixels.
struct TSmjestaj {
    double S = 0;
    double Ox = 0;
    double Oy = 0;
};
TSmjestaj Smjestaj(const TCrtez& crtez, QSize area) {
    TSmjestaj m;
    m.S = std::min(area.width() / crtez.Width, area.height() / crtez.Height);
    m.Ox = (area.width() - crtez.Width * m.S) / 2;
    m.Oy = (area.height() - crtez.Height * m.S) / 2;
    return m;
}

void Oboji(QPainter& painter, QSize area, const TCrtez& crtez, int sirinaPera) {
    TQtPlatno canvas(painter, sirinaPera);
    PaintCrtez(canvas, area.width(), area.height(), &crtez);
}

} // namespace

TPregledNacrta::TPregledNacrta(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Arial's proportions are the ones the sheet estimates its text widths with.
    QFont arial("Arial");
    arial.setStyleHint(QFont::SansSerif);
    setFont(arial);
    setToolTip("Kotačić miša: povećanje oko pokazivača; povlačenje: pomak; dvoklik: cijeli list");
}

void TPregledNacrta::PrikaziNacrt(const TCrtez* crtez, const QString& bezNacrta) {
    // A new sheet in place of one shown keeps the view, so a detail stays in sight.
    const bool zadrzi = Crtez && crtez;
    Crtez = crtez;
    BezNacrta = bezNacrta;
    setCursor(Crtez ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (zadrzi)
        update();
    else
        PrikaziCijeliList();
}

void TPregledNacrta::PostaviZastarjelo(const QString& razlog) {
    Zastarjelo = razlog;
    update();
}

void TPregledNacrta::PrikaziCijeliList() {
    Mjerilo = 1;
    Pomicanje = {};
    update();
}

void TPregledNacrta::Povecaj(double faktor, QPointF oko) {
    const double novo = std::clamp(Mjerilo * faktor, 1.0, NajvecePovecanje);
    if (novo <= 1) {
        PrikaziCijeliList();
        return;
    }
    // The point under `oko` sits at Pomicanje + Mjerilo * u for a point u of the fitted sheet.
    Pomicanje = oko - (oko - Pomicanje) * (novo / Mjerilo);
    Mjerilo = novo;
    update();
}

void TPregledNacrta::Povecaj(double faktor) {
    Povecaj(faktor, QPointF(width() / 2.0, height() / 2.0));
}

QSize TPregledNacrta::Podrucje() const {
    return {static_cast<int>(std::lround(width() * Mjerilo)),
            static_cast<int>(std::lround(height() * Mjerilo))};
}

QPoint TPregledNacrta::Pomaknuto() const {
    return Pomicanje.toPoint();
}

QPointF TPregledNacrta::TockaLista(QPointF piksel) const {
    if (!Crtez) return {};
    const TSmjestaj m = Smjestaj(*Crtez, Podrucje());
    const QPointF p = piksel - QPointF(Pomaknuto());
    return {(p.x() - m.Ox) / m.S, Crtez->Height - (p.y() - m.Oy) / m.S};
}

void TPregledNacrta::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!Crtez) {
        PisiUSredinu(painter, BezNacrta, false);
        return;
    }
    painter.save();
    painter.translate(Pomaknuto());
    Oboji(painter, Podrucje(), *Crtez, 1);
    painter.restore();
    if (!Zastarjelo.isEmpty()) {
        painter.fillRect(rect(), QColor(160, 160, 160, 170));
        PisiUSredinu(painter, Zastarjelo, true);
    }
}

void TPregledNacrta::PisiUSredinu(QPainter& painter, const QString& text, bool okvir) {
    if (text.isEmpty()) return;
    QFont font = QWidget::font();
    font.setPointSize(12);
    font.setBold(okvir);
    painter.setFont(font);
    const QRect box = painter.boundingRect(rect(), Qt::AlignCenter | Qt::TextWordWrap, text)
                          .adjusted(-16, -10, 16, 10);
    if (okvir) {
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(QColor(255, 250, 220));
        painter.drawRect(box);
    }
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void TPregledNacrta::wheelEvent(QWheelEvent* event) {
    if (!Crtez) return;
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) Povecaj(std::pow(KorakKotacica, notches), event->position());
    event->accept();
}

void TPregledNacrta::mousePressEvent(QMouseEvent* event) {
    if (!Crtez || !(event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton))
        return;
    Vucem = true;
    Hvat = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void TPregledNacrta::mouseMoveEvent(QMouseEvent* event) {
    if (!Vucem) return;
    Pomicanje += event->position() - Hvat;
    Hvat = event->position();
    update();
}

void TPregledNacrta::mouseReleaseEvent(QMouseEvent*) {
    if (!Vucem) return;
    Vucem = false;
    setCursor(Qt::OpenHandCursor);
}

void TPregledNacrta::mouseDoubleClickEvent(QMouseEvent*) {
    PrikaziCijeliList();
}

QRect PodrucjeIspisa(const QPrinter& printer, const TCrtez& crtez) {
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const double s = printer.resolution() / MmPoInchu; // device pixels per mm at 1:1
    const QSize sheet(static_cast<int>(std::lround(crtez.Width * s)),
                      static_cast<int>(std::lround(crtez.Height * s)));
    // One pixel of rounding either way still counts as the sheet's own paper size.
    if (sheet.width() <= paper.width() + 1 && sheet.height() <= paper.height() + 1) {
        QRect r(QPoint(0, 0), sheet);
        r.moveCenter(QRect(QPoint(0, 0), paper.size()).center());
        return r;
    }
    return printer.pageRect(QPrinter::DevicePixel).toRect();
}

void IspisiNacrt(QPrinter& printer, const std::vector<TCrtez>& listovi, const QFont& font) {
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Ispis nije započeo: pisač nije spreman.");
    painter.setFont(font);
    const int pen = std::max(
        1, static_cast<int>(std::lround(SirinaLinijeIspisa * printer.resolution() / MmPoInchu)));
    for (size_t p = 0; p < listovi.size(); ++p) {
        if (p > 0) printer.newPage();
        const QRect area = PodrucjeIspisa(printer, listovi[p]);
        painter.save();
        painter.translate(area.topLeft());
        Oboji(painter, area.size(), listovi[p], pen);
        painter.restore();
    }
    painter.end();
}

} // namespace marvok
