/*
 * Forms the section and the loads once, then traces the three curves as separate tasks that share
 * them by const reference, and gathers their errors, counts and cancellation into one result.
 */
#include "studies/deformation_diagrams.h"

#include <exception>
#include <optional>

#include "calc/deformation_check.h"
#include "calc/deformation_loads.h"
#include "studies/deformation_curves.h"
#include "util/worker_crew.h"

namespace vertan {

DeformationDiagrams ComputeDeformationDiagrams(const CheckInputs& in, const DiagramControl& control,
                                               const DiagramAccuracy& accuracy) {
    DeformationDiagrams d;
    // Set before the section is formed, so the early return on an error carries the held loads
    // too.
    d.nMy.held = in.loads.Mz;
    d.nMz.held = in.loads.My;
    d.myMz.held = in.loads.Nx;
    std::optional<DeformationSection> section;
    std::optional<DeformationLoads> loads;
    try {
        section = DeformationSectionFrom(in);
        loads.emplace(in);
    } catch (const std::exception& e) {
        d.error = e.what();
        return d;
    }
    PlaneDiagram* curves[3] = {&d.nMy, &d.nMz, &d.myMz};
    long resultants[3] = {0, 0, 0};
    bool cancelled[3] = {false, false, false};
    WorkerCrew crew(control.threads);
    crew.ForEach(3, [&](std::size_t k) {
        // The tracers change the context's count and cancelled flag without a lock, so each curve
        // gets its own.
        CurveContext c{*section, *loads, accuracy, control.stop};
        try {
            if (k == 0) *curves[0] = TraceForceCurve(c, Axis::Z, in.loads.Mz);
            if (k == 1) *curves[1] = TraceForceCurve(c, Axis::Y, in.loads.My);
            if (k == 2) *curves[2] = TraceMomentCurve(c, in.loads.Nx);
        } catch (const std::exception& e) {
            *curves[k] = PlaneDiagram{};
            // A failure costs only this curve; the other two are kept.
            curves[k]->error = e.what();
        }
        resultants[k] = c.resultants;
        cancelled[k] = c.cancelled;
    });
    // A curve reset after an exception has lost its held load.
    d.nMy.held = in.loads.Mz;
    d.nMz.held = in.loads.My;
    d.myMz.held = in.loads.Nx;
    d.resultants = resultants[0] + resultants[1] + resultants[2];
    d.cancelled = cancelled[0] || cancelled[1] || cancelled[2] || control.stop.stop_requested();
    // Finished curves go too, held loads included; the resultants count stays.
    if (d.cancelled) d.nMy = d.nMz = d.myMz = PlaneDiagram{};
    return d;
}

}  // namespace vertan
