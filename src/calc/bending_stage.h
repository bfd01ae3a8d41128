// What the moments change once the axial force is fixed: the eccentricity e0, and above the
// slenderness limit the stiffness factor kb, the stiffness D, the critical force and the
// deflection factor η of each axis (section 2), the eccentricities e₁ (section 3) and, from the
// passes' limit moments, the limit forces (sections 5 and 6). The column check runs these
// steps with its report; the fixed-force check of the interaction diagrams runs the same steps
// for every pair of moments at one force, without a report, so both agree to the last bit. What
// follows (Ncr, kmax, the verdict) is in verdict.h.
#pragma once

#include "calc/axis_pass.h"
#include "calc/check_inputs.h"
#include "calc/reduced_section.h"
#include "calc/stage_output.h"

namespace vertan {

// The stored value of π² (the square of 3.14159), of the critical forces.
inline constexpr double kPiSquared = 9.869587728099999;

// The stiffness factor ks of the bars and the I-beam.
inline constexpr double kSteelStiffnessFactor = 0.7;

// One axis of section 2. Above the stiffness threshold the stiffness and the critical force
// are computed; below it they stay zero and the deflection factor is 1.
struct AxisDeflection {
    double slenderness = 0;
    double kb = 0, D = 0, Ncr = 0;
    double eta = 1;
    // The axial force exceeds the critical force: the column has lost its stability about
    // this axis, whatever the section strength says.
    bool stabilityLost = false;
};

// What one axis of the stage reads of the section, whatever the loads: about Y the side B,
// the effective length Ly, the corner offset a1 and e0_y from Mz; about Z H, Lz, a2 and e0_z
// from My.
struct BendingAxis {
    float L0 = 0;               // the effective length, single precision
    double side = 0;            // B about Y, H about Z
    double I_red = 0;           // of the reduced section
    double steelStiffness = 0;  // ks · (Es · I_s + Est · I_steel)
    double accidental = 0;      // the least e0: max(L/600, side/30, 10)
    double lever = 0;           // half the distance between the tensioned bars: e₁ without e0
};

BendingAxis MakeBendingAxis(const CheckInputs& c, const ReducedSection& red, Axis axis);

// L0 / i_red, with i_red the radius of inertia of the reduced section about the axis.
double Slenderness(const BendingAxis& a, float i_red);

// e0 = max(accidental, M / Nx).
double FirstOrderEccentricity(const BendingAxis& a, double M, double Nx);

// Section 2 of one axis at e0: its lines, and its run message when the stability is lost.
// Throws ArithmeticError where the deflection factor cannot be formed.
AxisDeflection DeflectionAbout(StageOutput& w, Axis axis, const BendingAxis& a, double slenderness,
                               double Eb1, double Nx, double e0);

// e₁ = lever + e0 · η, with η of the other axis (the XOY-plane eccentricity grows with the
// factor about Z, the XOZ-plane one with the factor about Y).
double EccentricityE1(const BendingAxis& a, double e0, double etaOfTheOtherAxis);

// The limit axial force of a pass from its limit moment and its eccentricity e₁.
double LimitForce(double M_max, double e1);

// The line (and run message) of a lost stability about Y or Z.
const char* LostStabilityText(bool aboutY);

// The slenderness above which the deflection counts. Tests move it to see every study follow
// the one stage; the program never does.
double StiffSlenderness();
void SetStiffSlendernessForTests(double limit);

}  // namespace vertan
