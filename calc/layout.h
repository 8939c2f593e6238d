// The geometry of a zone's sections: where the bars lie, the confined core of the boundary
// elements and the strip out of the wall plane. One rule for the reinforcement search, the
// checks, the bar model, the drawings and the report. Lengths in metres, bar diameters in mm.
#pragma once

#include "calc/rez.h"
#include "calc/section.h"
#include "core/ulaz.h"

namespace marvok {

// Diameter [mm] of the horizontal web bars that the search assumes outside the vertical ones
// before the shear design has chosen them.
inline constexpr double AssumedHorizontalBar = 12;

// Concrete cover [m] of bars that lie inside bars (or hoops) of diameter `outside` [mm].
double BarCover(double cnom, double outside);
// Depth [m] of the axis of a bar of diameter `fi` [mm] below the concrete face, inside bars (or
// hoops) of diameter `outside` [mm].
double AxisDepth(double cnom, double outside, double fi);
// Depth [m] of the axis of the outermost bars or hoops, of diameter `fi` [mm].
double HoopAxisDepth(double cnom, double fi);
// The same two axes counted from the other side: the coordinate [m] of the axis below a face
// that lies at the coordinate `face` [m] (for example bw/2 from the mid-plane).
double AxisFrom(double face, double cnom, double outside, double fi);
double HoopAxisFrom(double face, double cnom, double fi);

// Centre distance [m] of neighbouring bar rows of a boundary element whose hoops have the
// diameter dw [mm]; 0 with a single row.
double BoundaryRowSpacing(const TUlaz& ulaz, const TZona& zona, double dw);
// Position [m] of boundary bar row j from the wall end.
double BoundaryRowPosition(const TUlaz& ulaz, const TZona& zona, int j);
// Number of web bar positions between the boundary elements at the spacing Sv (at least one).
int WebBarCount(const TUlaz& ulaz, const TZona& zona);
// Position [m] of web bar position k from the wall end: the web bars are centred between the
// boundary elements.
double WebBarPosition(const TUlaz& ulaz, const TZona& zona, int k);

// Fills the in-plane section of a zone (B = Bw, H = Lw): boundary rows and their mirrors,
// then the web positions.
void InPlaneSection(const TUlaz& ulaz, const TZona& zona, TPresjek& section);

// Section of a 1 m strip of wall out of its plane: depth Bw, a layer of `as` [m2/m] at d1 from
// each face.
void OutOfPlaneStrip(const TUlaz& ulaz, double as, double d1, TPresjek& strip);

// The confined core of a boundary element to the centre lines of hoops of diameter dw [mm]
// (EN 1998-1, 5.4.3.4.2(8)).
struct TJezgra {
    double B0 = 0;     // core width [m]
    double H0 = 0;     // core length [m]
    double Bi = 0;     // distance of restrained bars along a long face [m]
    double SumBi2 = 0; // sum of bi^2 around the core, (5.16a): NbRed - 1 gaps on each long face
                       // and one gap b0 on each short side [m2]
};
TJezgra ConfinedCore(const TUlaz& ulaz, const TZona& zona, double dw);

// Steel volume [m3 per m of core height and per m of hoop spacing, i.e. m2] of one set of
// hoops of diameter dw [mm]: one closed hoop around the core and a cross-tie at every row
// between the corner rows.
double HoopSetVolume(const TJezgra& core, int nbRed, double dw);
// Volumetric ratio of hoop sets at spacing s [mm] in the core.
double HoopRatio(const TJezgra& core, double volume, double s);

} // namespace marvok
