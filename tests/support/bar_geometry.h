// The bars of a model as a coordinator's clash check reads the IFC solids: each axis bent on
// its mandrel (arcs as short chords), swept by the bar's radius; every pair of bars measured
// segment by segment, a grid over the segments keeping it fast.
#pragma once

#include <string>
#include <vector>

#include "core/ulaz.h"
#include "detailing/model_arm.h"

namespace marvok::test {

// One pair of bars that overlap by more than `dopusteno` [m]: indices and depth [m].
struct TSudar {
    int A = 0, B = 0;
    double Dubina = 0;
};
std::vector<TSudar> Sudari(const TModelArm& model, double dopusteno);

// The least cover [m] of any bar to the wall's ends, faces and top (the foundation below
// Z = 0 excluded), with a description of the bar that has it.
struct TPokrov {
    double Najmanji = 1e9;
    std::string Gdje;
};
TPokrov NajmanjiPokrov(const TUlaz& ulaz, double hw, const TModelArm& model);

// As gtest expectations labelled with `label`: no two bars overlap by more than 1 mm; every
// bar keeps the cover less 1 mm; no hoop row leaves a gap wider than the spacing verified, and
// no bar is longer than the stock length; no horizontal row leaves a gap wider than the spacing
// verified (floors, the foot and the top of the wall included); all of them together.
void ExpectNoClashes(const TModelArm& model, const std::string& label);
void ExpectCover(const TUlaz& ulaz, const TRez& rez, const TModelArm& model,
                 const std::string& label);
void ExpectHoopRowsAndStock(const TRez& rez, const TModelArm& model, const std::string& label);
void ExpectHorizontalRows(const TRez& rez, const TModelArm& model, const std::string& label);
void ExpectBuildable(const TUlaz& ulaz, const TRez& rez, const TModelArm& model,
                     const std::string& label);

} // namespace marvok::test
