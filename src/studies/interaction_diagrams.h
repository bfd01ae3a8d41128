// Interaction diagrams of the column: the boundary of the loads the check ensures in the planes
// N–My (Mz held at the project's Mz), N–Mz (My held at the project's My) and My–Mz (N held at
// the project's N). Loads are magnitudes, as the check takes them; every other input, the load
// duration among them, is the project's. A point inside a curve is a load the check ensures.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "calc/check_inputs.h"

namespace vertan {

// (N, M) in N and N·mm on an N–M curve, (My, Mz) in N·mm on the My–Mz curve.
struct DiagramPoint {
    double a = 0, b = 0;
};

struct PlaneDiagram {
    double held = 0;  // the load held: Mz or My in N·mm, or N in N
    // The boundary, in order along the curve (N–M: from the smallest N up; My–Mz: from the My
    // axis to the Mz axis), split where no moment at all is ensured.
    std::vector<std::vector<DiagramPoint>> pieces;
    std::string error;  // why there is no curve

    bool empty() const { return pieces.empty(); }
};

struct InteractionDiagrams {
    PlaneDiagram nMy, nMz, myMz;
    std::string error;  // why no diagram at all can be made: the run is not valid
    bool cancelled = false;
    int forceChecks = 0;  // whole checks run, one for each axial force tried
};

struct DiagramControl {
    std::stop_token stop;
    int threads = 2;
};

// How finely the curves follow the boundary.
struct DiagramAccuracy {
    // The forces of the N–M curves' first round, over (0, firstRange · N_ult]: the curves' tops
    // lie at a third of N_ult or so, and where the last force is ensured or near it, the forces
    // go on above.
    int firstForces = 8;
    double firstRange = 0.5;
    double vertex = 1e-5;     // bisection of a vertex, relative to its moment or radius
    double chord = 0.0025;    // a midpoint off its chord by more than this share of the curve's
                              // largest moment (or radius) splits the interval
    double bracket = 0.0009;  // an interval narrower than this share of the N range (or of the
                              // quarter turn) is not split again: steps and gap edges end there
};

InteractionDiagrams ComputeInteractionDiagrams(const CheckInputs& in,
                                               const DiagramControl& control = {},
                                               const DiagramAccuracy& accuracy = {});

}  // namespace vertan
