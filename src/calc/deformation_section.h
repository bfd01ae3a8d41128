// The section as the deformation model sees it: the net concrete rectangle, the steel section
// as its three plates (web and two flanges, no fillets) and each bar as a point of area Fs, with
// the material diagrams, and the stress resultants of a plane of strains over it.
//
// Coordinates are taken from the centre of the rectangle: Y = y − B/2 across the width, Z = z − H/2
// down the height. A plane of strains is ε = e0 + ky·Z + kz·Y, shortening positive. The moments
// are positive when they shorten the face z = 0 (My) and the face y = 0 (Mz).
//
// The stress of every diagram is piecewise linear in the strain and the strain is linear over
// the section, so each rectangle is cut into polygons by the lines where the diagram bends and
// the stress is integrated over each polygon in closed form: the resultants are exact.
#pragma once

#include <array>
#include <vector>

namespace vertan {

// The tensile strain a bar or a steel fibre may reach.
inline constexpr double kSteelStrainLimit = 0.025;

// Two-linear concrete diagram without tension: Rb·ε/eb1red up to eb1red, then Rb.
struct ConcreteDiagram {
    double Rb = 0;
    double eb1red = 0;  // strain where the plateau starts
    double eb0 = 0;     // limit under uniform shortening
    double eb2 = 0;     // limit where part of the section is in tension
};

// Elastic–perfectly plastic steel: E·ε between −Rt and Rc.
struct SteelDiagram {
    double E = 0;
    double Rt = 0;  // tension
    double Rc = 0;  // compression
};

struct SectionRect {
    double y0 = 0, y1 = 0, z0 = 0, z1 = 0;  // centred coordinates, y0 < y1, z0 < z1
};

struct SectionPoint {
    double y = 0, z = 0;  // centred coordinates
};

struct StrainPlane {
    double e0 = 0, ky = 0, kz = 0;
    double At(double y, double z) const { return e0 + ky * z + kz * y; }
};

struct SectionForces {
    double N = 0, My = 0, Mz = 0;
};

// d(N, My, Mz) / d(e0, ky, kz): the tangent stiffness of the section at a plane.
using SectionTangent = std::array<std::array<double, 3>, 3>;

struct DeformationSection {
    double H = 0, B = 0;
    ConcreteDiagram concrete;
    SteelDiagram barSteel;
    SteelDiagram profileSteel;
    std::vector<SectionRect> plates;  // web and flanges with an area
    std::vector<SectionPoint> bars;
    double Fs = 0;

    double PlateArea() const;
    double BarArea() const { return Fs * static_cast<double>(bars.size()); }
    double ConcreteArea() const { return B * H - PlateArea() - BarArea(); }
    bool HasSteel() const { return !plates.empty() || !bars.empty(); }
};

// The stress resultants of a plane, and its tangent stiffness when asked for.
SectionForces Resultant(const DeformationSection& s, const StrainPlane& p,
                        SectionTangent* tangent = nullptr);

// What a plane does to the limits: the corner strains of the rectangle, the largest tension of
// any bar or steel fibre, and the concrete limit that applies.
struct PlaneStrains {
    double cornerMax = 0, cornerMin = 0;
    double steelTension = 0;  // largest tensile strain (positive), 0 when no steel is stretched
    double concreteLimit = 0;
    double ConcreteRatio() const { return cornerMax / concreteLimit; }
    double TensionRatio() const { return steelTension / kSteelStrainLimit; }
    // The larger ratio: 1 where the plane touches a limit.
    double Utilisation() const;
};

PlaneStrains StrainsOf(const DeformationSection& s, const StrainPlane& p);

}  // namespace vertan
