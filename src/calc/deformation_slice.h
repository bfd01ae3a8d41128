// The ultimate surface of the deformation model cut at one axial force: for each direction of
// the neutral line, the limit plane whose resultant carries exactly that force, and its moments.
// Points of the cut follow one another as the direction turns, so each search starts from the
// chain position the last one found.
#pragma once

#include "calc/deformation_section.h"

namespace vertan {

class UltimateSlice {
  public:
    // N in N, shortening positive; tHint: a chain position near the ones to be found (from a
    // slice at a force close by), −1 when none is known.
    UltimateSlice(const DeformationSection& s, double N, double tHint = -1)
        : s_(s), N_(N), lastT_(tHint), slope_(-s.concrete.Rb * s.B * s.H) {}

    // The resultant of the limit plane of direction φ (calc/deformation_chain.h) whose axial
    // force is N. False where no plane of that chain carries N (N above what the section carries
    // in uniform shortening, or below uniform stretching).
    bool At(double phi, SectionForces& forces);

    // Whether the cut holds the moments (My, Mz) (N·mm, both positive): the direction whose
    // point of the cut points as they do is found, and its distance compared.
    bool Holds(double My, double Mz);

    double N() const { return N_; }
    double lastT() const { return lastT_; }
    const DeformationSection& section() const { return s_; }
    // Resultants computed so far, for the benchmarks' counters.
    int resultants() const { return resultants_; }

  private:
    const DeformationSection& s_;
    double N_;
    double lastT_;
    double slope_;  // dN/dt found last, for the first secant step
    int resultants_ = 0;
};

// Whether the bars lie symmetric about both axes (the steel section always does): the cut of
// the ultimate surface is then symmetric too, and a point inside it with smaller moments is
// inside as well.
bool SymmetricSection(const DeformationSection& s);

}  // namespace vertan
