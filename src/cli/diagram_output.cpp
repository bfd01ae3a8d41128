#include "cli/diagram_output.h"

#include "cli/json_text.h"
#include "util/number_format.h"

namespace vertan {

namespace {

std::string Number(double value) {
    return FormatFixed(value, 3, '.');
}

std::string OneDiagramJson(const DiagramCurve& c, const char* heldName, double heldScale,
                           double aScale) {
    std::string j = "{" + JsonString(heldName) + ": " + Number(c.held / heldScale);
    j += ", \"points\": [";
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
    j += c.empty() ? JsonString(c.error.empty() ? "диаграмма не построена" : c.error) : "null";
    return j + "}";
}

}  // namespace

bool AllDiagramsMade(const InteractionDiagrams& d) {
    return d.error.empty() && !d.cancelled && !d.nMy.empty() && !d.nMz.empty() && !d.myMz.empty();
}

std::string DiagramsJson(const InteractionDiagrams& d) {
    std::string error = d.error;
    for (const DiagramCurve* c : {&d.nMy, &d.nMz, &d.myMz})
        if (error.empty() && c->empty()) error = c->error;
    if (!d.error.empty()) return "{\"error\": " + JsonString(error) + "}";
    std::string j = "{\"N_My\": " + OneDiagramJson(d.nMy, "Mz", 1e6, 1000);
    j += ", \"N_Mz\": " + OneDiagramJson(d.nMz, "My", 1e6, 1000);
    j += ", \"My_Mz\": " + OneDiagramJson(d.myMz, "N", 1000, 1e6);
    j += ", \"error\": " + (error.empty() ? std::string("null") : JsonString(error));
    return j + "}";
}

}  // namespace vertan
