// The elevation of the wall on the reinforcement sheets: the largest scale at which it fits its
// column, and, when even 1:500 does not fit one sheet, the parts of whole storeys that continue
// it on further sheets.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/rez.h"
#include "core/ulaz.h"
#include "detailing/model_arm.h"
#include "drawing/crtez.h"

namespace marvok {

// One part of the elevation: storeys Od .. Do, drawn on a sheet of its own.
struct TDioPogleda {
    int Od = 1;
    int Do = 0;
};

// The scale 1:M of the elevation and its parts, first to last (one part when it fits a sheet).
struct TPogledZida {
    int M = 0;
    std::vector<TDioPogleda> Dijelovi;
};

// The largest scale of 1:20 .. 1:500 at which the wall with its foundation, levels,
// dimensions and bar labels fits the elevation column of one sheet; at 1:500 the parts into
// which the storeys split so that each fits a sheet.
TPogledZida PogledZida(const TUlaz& ulaz, const TRez& rez, const TModelArm& arm);

// Part `dio` of the elevation with its title, drawn on a sheet whose origin is its lower-left
// corner: wall (foundation on the first part), levels, dimensions, bars, bar labels, critical
// region, zone boundary and the notes where it continues.
void CrtajPogled(TCrtez& crtez, const TUlaz& ulaz, const TRez& rez, const TModelArm& arm,
                 const TPogledZida& pogled, int dio);

// The marks of the bars of storey i of one of the shapes and diameter fi [mm], ascending, each
// once: a horizontal row lapped of pieces has the marks of its pieces (OblikC, OblikKuka).
std::vector<int> PozicijeEtaze(const TModelArm& arm, int i, std::initializer_list<int> oblici,
                               double fi);
// The marks of the horizontal web bars of storey i.
std::vector<int> PozicijeHorizontalnih(const TModelArm& arm, int i, double fi);

// A level text: "+" and the level z [m] with 2 decimals.
std::string TekstKote(double z);

// The four bar label lines of storey i: boundary bars, web bars, horizontal bars, hoops, each
// "P" + mark + count or spacing.
std::vector<std::string> OznakeEtaze(const TRez& rez, const TModelArm& arm, int i);

// A dashed line on layer KOTE from x1 to x2 at height y [sheet mm], as the zone boundary is drawn.
void CrtkanaLinija(TCrtez& crtez, double x1, double x2, double y);

} // namespace marvok
