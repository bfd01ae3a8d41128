// The walk's rarer steps: the sorted bar edges, and the steps at which some zone may change.
#include "calc/scan/zoning_walk.h"

#include <algorithm>
#include <cmath>

namespace vertan {

namespace {

enum class BarEdge { kNear, kFar };

// Edges no comparison can pass (NaN) are left out: those bars keep their zone at every depth.
std::vector<double> SortedEdges(const AxisSection& a, BarEdge which) {
    std::vector<double> edges;
    edges.reserve(a.barDepths.size());
    for (double ti : a.barDepths) {
        const double edge = which == BarEdge::kNear ? ti - a.da / 2 : ti + a.da / 2;
        if (!std::isnan(edge)) edges.push_back(edge);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

}  // namespace

ZoningWalk::ZoningWalk(const AxisSection& a)
    : a_(a), nearEdges_(SortedEdges(a, BarEdge::kNear)), farEdges_(SortedEdges(a, BarEdge::kFar)) {}

const Zoning& ZoningWalk::Advance(double t) {
    const bool barsChanged = BarsChangeZone(t) || !started_;
    started_ = true;
    if (barsChanged) AddBars(t);
    const bool platesChanged = PlatesChangeZone(t);
    sumsChanged_ = barsChanged || platesChanged;
    if (sumsChanged_)
        zoning_ = zoning::CompleteZoning(a_, t, bars_);
    else
        zoning::AddConcrete(a_, t, zoning_);
    FindNextZoneChange();
    return zoning_;
}

void ZoningWalk::AddBars(double t) {
    bars_ = Zoning{};
    for (double ti : a_.barDepths) zoning::AddBar(a_, ti, t, bars_);
}

}  // namespace vertan
