// The drawing page's preview of the reinforcement sheet: fitted to the page, zoomed with the
// mouse wheel about the cursor, panned by dragging, fitted again by a double click; greyed with
// a note when the sheet no longer belongs to the input. And the sheet printed on paper.
#pragma once

#include <vector>

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include "drawing/crtez.h"

class QFont;
class QPrinter;

namespace marvok {

class TPregledNacrta final : public QWidget {
    Q_OBJECT

public:
    explicit TPregledNacrta(QWidget* parent = nullptr);

    // Shows `crtez` (owned by the caller, who keeps it while it is shown): fitted to the page, or
    // with the view as it was when it replaces a sheet; with none the page is white with
    // `bezNacrta` in its middle.
    void PrikaziNacrt(const TCrtez* crtez, const QString& bezNacrta = {});
    // Greys the sheet and writes `razlog` over it; an empty text shows the sheet as it is.
    void PostaviZastarjelo(const QString& razlog);

    // The whole sheet fitted to the page.
    void PrikaziCijeliList();
    // Scales the view by `faktor` about the page point `oko`, which keeps showing the same
    // point of the sheet; the scale stays between the fitted sheet and 64 times that.
    void Povecaj(double faktor, QPointF oko);
    // The same about the middle of the page.
    void Povecaj(double faktor);

    // The scale relative to the fitted sheet, and the shift of the view [pixels].
    double Povecanje() const { return Mjerilo; }
    QPointF Pomak() const { return Pomicanje; }
    // The sheet point [mm, Y up] under the page point `piksel`.
    QPointF TockaLista(QPointF piksel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The area the painter fits the sheet into: the page scaled by Mjerilo.
    QSize Podrucje() const;
    QPoint Pomaknuto() const;
    void PisiUSredinu(QPainter& painter, const QString& text, bool okvir);

    const TCrtez* Crtez = nullptr;
    QString BezNacrta;
    QString Zastarjelo;
    double Mjerilo = 1;
    QPointF Pomicanje;
    QPointF Hvat; // where a drag last was
    bool Vucem = false;
};

// The rectangle [device pixels of `printer`, full page] that the sheet is painted into: the
// sheet at full size (1:1) in the middle of paper that holds it, otherwise the printable area,
// into which the sheet is scaled to fit.
QRect PodrucjeIspisa(const QPrinter& printer, const TCrtez& crtez);

// Prints the sheets one to a page of `printer` (set to full-page mode) with texts in `font`'s
// face; lines are 0,25 mm wide. Throws std::runtime_error when the printer cannot start.
void IspisiNacrt(QPrinter& printer, const std::vector<TCrtez>& listovi, const QFont& font);

} // namespace marvok
