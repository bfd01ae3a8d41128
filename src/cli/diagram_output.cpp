/*
 * Turns computed interaction diagrams into one JSON object by string concatenation and tells
 * whether all of them exist. DiagramsJson pairs each plane with its deformation boundary, if there
 * is one, and OneDiagramJson writes both through BoundaryJson, so they share keys and axis scales.
 * Scaling happens only here, while the text is formed; the diagrams keep their own units.
 */
#include "cli/diagram_output.h"

#include "cli/json_text.h"
#include "util/number_format.h"

namespace vertan {

namespace {

std::string Number(double value) {
    return FormatFixed(value, 3, '.');
}

// "points": […], "pieces": […], "error": … of one boundary.
std::string BoundaryJson(const PlaneDiagram& c, double aScale) {
    // The points of all pieces go into one flat list, and the sizes after it let a reader cut it
    // again: pieces of 3 and 2 points give five points and [3, 2].
    std::string j = "\"points\": [";
    bool first = true;
    for (const auto& piece : c.pieces)
        for (const DiagramPoint& p : piece) {
            j += (first ? "[" : ", [") + Number(p.a / aScale) + ", " + Number(p.b / 1e6) + "]";
            first = false;
        }
    j += "], \"pieces\": [";
    for (size_t i = 0; i < c.pieces.size(); ++i)
        j += (i ? ", " : "") + std::to_string(c.pieces[i].size());
    j += "], \"error\": ";
    // An empty boundary without a reason of its own gets a general one, so a missing curve never
    // shows a null error.
    j += c.empty() ? JsonString(c.error.empty() ? "диаграмма не построена" : c.error) : "null";
    return j;
}

std::string OneDiagramJson(const PlaneDiagram& c, const char* heldName, double heldScale,
                           double aScale, const PlaneDiagram* deformation) {
    std::string j = "{" + JsonString(heldName) + ": " + Number(c.held / heldScale) + ", ";
    j += BoundaryJson(c, aScale);
    if (deformation) j += ", \"ndm\": {" + BoundaryJson(*deformation, aScale) + "}";
    return j + "}";
}

}  // namespace

bool AllDiagramsMade(const InteractionDiagrams& d, const DeformationDiagrams* deformation) {
    const bool made =
        d.error.empty() && !d.cancelled && !d.nMy.empty() && !d.nMz.empty() && !d.myMz.empty();
    if (!deformation) return made;
    const DeformationDiagrams& n = *deformation;
    return made && n.error.empty() && !n.cancelled && !n.nMy.empty() && !n.nMz.empty() &&
           !n.myMz.empty();
}

std::string DiagramsJson(const InteractionDiagrams& d, const DeformationDiagrams* deformation) {
    std::string error = d.error;
    for (const PlaneDiagram* c : {&d.nMy, &d.nMz, &d.myMz})
        if (error.empty() && c->empty()) error = c->error;
    // Only a failure of the whole set drops the planes; one empty plane just fills the top-level
    // error and the others are still written.
    if (!d.error.empty()) return "{\"error\": " + JsonString(error) + "}";
    // A deformation boundary that cannot be made says why in its own "error"; the model's
    // section not formed at all is the same reason for each.
    DeformationDiagrams failed;
    if (deformation && !deformation->error.empty()) {
        // The copy is declared outside this block because deformation points to it until the JSON
        // is finished.
        failed = *deformation;
        for (PlaneDiagram* c : {&failed.nMy, &failed.nMz, &failed.myMz}) c->error = failed.error;
        deformation = &failed;
    }
    const auto of = [&](const PlaneDiagram DeformationDiagrams::*curve) {
        return deformation ? &(deformation->*curve) : nullptr;
    };
    // Forces are divided by 1000 and moments by 1e6, so My_Mz swaps the two scales: its held N of
    // 250000 becomes 250.
    std::string j =
        "{\"N_My\": " + OneDiagramJson(d.nMy, "Mz", 1e6, 1000, of(&DeformationDiagrams::nMy));
    j += ", \"N_Mz\": " + OneDiagramJson(d.nMz, "My", 1e6, 1000, of(&DeformationDiagrams::nMz));
    j += ", \"My_Mz\": " + OneDiagramJson(d.myMz, "N", 1000, 1e6, of(&DeformationDiagrams::myMz));
    j += ", \"error\": " + (error.empty() ? std::string("null") : JsonString(error));
    return j + "}";
}

}  // namespace vertan
