// What the diagram tests read off a curve: the projects of their tables, the moment of an N–M
// curve at a force and the radius of the My–Mz curve at an angle (straight between vertices),
// and the largest of each.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "project_fixture.h"
#include "studies/interaction_diagrams.h"

namespace vertan::testing {

struct DiagramProject {
    const char* name;
    std::function<void(ProjectState&)> change;
};

inline ProjectState Project(const DiagramProject& c) {
    ProjectState p = DefaultProject();
    c.change(p);
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
    return p;
}

// The curve's moment at N, linear between its vertices; empty outside its pieces.
inline std::optional<double> MomentAt(const PlaneDiagram& c, double N) {
    for (const auto& piece : c.pieces)
        for (size_t i = 0; i + 1 < piece.size(); ++i)
            if (piece[i].a <= N && N <= piece[i + 1].a && piece[i].a < piece[i + 1].a) {
                const double u = (N - piece[i].a) / (piece[i + 1].a - piece[i].a);
                return piece[i].b + u * (piece[i + 1].b - piece[i].b);
            }
    return std::nullopt;
}

// Where the ray at the angle leaves the My–Mz polyline.
inline double RadiusAt(const PlaneDiagram& c, double angle) {
    const auto& p = c.pieces.front();
    const double dx = std::cos(angle), dy = std::sin(angle);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double a0 = std::atan2(p[i].b, p[i].a), a1 = std::atan2(p[i + 1].b, p[i + 1].a);
        if (angle < a0 || angle > a1) continue;
        const double ex = p[i + 1].a - p[i].a, ey = p[i + 1].b - p[i].b;
        return (p[i].a * ey - p[i].b * ex) / (dx * ey - dy * ex);
    }
    return 0;
}

inline double Largest(const PlaneDiagram& c) {
    double m = 0;
    for (const auto& piece : c.pieces)
        for (const DiagramPoint& p : piece) m = std::max(m, p.b);
    return m;
}

inline double LargestRadius(const PlaneDiagram& c) {
    double m = 0;
    for (const DiagramPoint& p : c.pieces.front()) m = std::max(m, std::hypot(p.a, p.b));
    return m;
}

}  // namespace vertan::testing
