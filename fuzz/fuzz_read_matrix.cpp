// ReadMatrix on any cell texts, spans and counts, then what follows it in the window: the
// section update with the drawing, saving the project and reading it back, and on request
// the calculation. ReadMatrix either ends in ConversionError or gives finite, symmetric gaps
// that fill the span; a project with those gaps saves to a file that opens again.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/section_layout.h"
#include "fuzz_support.h"
#include "model/row_spacing.h"
#include "project/project_file.h"
#include "project/text_file.h"
#include "session/calculate_command.h"
#include "session/section_picture.h"

namespace {

using namespace vertan;
using fuzz::Fail;

struct NoMessages : RunMessages {
    void ShowRunMessage(const std::string&) override {}
};

void CheckGaps(const std::array<double, 30>& gap, int n, double span) {
    if (n <= 3) return;
    double sum = 0, scale = std::fabs(span);
    for (int k = 0; k <= n - 2; ++k) {
        if (!std::isfinite(gap[k])) Fail("gap not finite");
        if (gap[k] != gap[n - 2 - k]) Fail("gaps not symmetric");
        sum += gap[k];
        scale += std::fabs(gap[k]);
    }
    if (std::fabs(sum - span) > 1e-9 * scale) Fail("gaps do not fill the span");
}

// Saving the project and opening the file again gives back the inputs and the gaps.
void CheckRoundTrip(const ProjectState& p) {
    std::vector<std::string> lines;
    try {
        lines = WriteProjectLines(p);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
        return;  // refused with a message: nothing is written
    }
    const std::filesystem::path file = fuzz::ScratchFile();
    WriteTextFileLines(file, lines);
    ProjectState q;
    q.decimalSeparator = p.decimalSeparator;
    // Any error here means a saved project that cannot be opened again.
    ReadProjectLines(q, ReadTextFileLines(file), file.string());
    for (auto text : {&ColumnInput::ED_B, &ColumnInput::ED_H, &ColumnInput::ED_a1,
                      &ColumnInput::ED_a2, &ColumnInput::ED_da})
        if (fuzz::PlainAscii(p.input.*text) && q.input.*text != p.input.*text)
            Fail("text changed on the way through the file", p.input.*text);
    // The file holds the gaps between the bars the list shows: position + 2 bars.
    for (int k = 0; k <= p.input.CB_n_col.position && k < 30; ++k) {
        const double a = p.spacing.gapY[k], b = q.spacing.gapY[k];
        if (std::fabs(a - b) > 1e-13 * std::fabs(a) + 1e-300)  // subnormals may read as 0
            Fail("gap changed on the way through the file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 4096) return 0;
    ProjectState p;
    ApplyNewDefaults(p.input);
    p.input.CheckBox_step = false;
    p.input.RG_armatura = data[2] & 1;
    p.input.CheckBox_ext = (data[2] & 2) != 0;
    const bool calculate = (data[2] & 4) != 0;
    p.decimalSeparator = (data[2] & 8) ? '.' : ',';
    // The counts of the last section update; the inputs may have changed since.
    BarLayout& L = p.layout;
    L.n_col = 2 + data[0] % 29;
    L.n_row = 2 + data[1] % 29;
    p.input.CB_n_col.position = p.input.CB_n_col.remembered = L.n_col - 2;
    p.input.CB_n_row.position = p.input.CB_n_row.remembered = L.n_row - 2;

    fuzz::Fields f(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3));
    p.input.ED_B = f.Next();
    p.input.ED_H = f.Next();
    p.input.ED_a1 = f.Next();
    p.input.ED_a2 = f.Next();
    p.input.ED_da = f.Next();
    // On the heap: clang 14 crashes evaluating the destruction of a local GridState.
    const auto grids = std::make_unique<std::array<GridState, 2>>();
    GridState& gridY = (*grids)[0];
    GridState& gridZ = (*grids)[1];
    Fill_matrix(p.spacing, L.n_col, L.n_row, 100, 100, gridY, gridZ, p.decimalSeparator);
    for (int i = 1; i <= 14; ++i) gridY.SetCell(i, 1, f.Next());
    for (int i = 1; i <= 14; ++i) gridZ.SetCell(i, 1, f.Next());

    try {
        ReadMatrix(p.spacing, L.n_col, L.n_row, p.input, gridY, gridZ);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
        return 0;
    }
    if (!p.spacing.customY || !p.spacing.customZ) Fail("flags not set");
    const Spans spans = SpansFromInput(p.input);
    CheckGaps(p.spacing.gapY, L.n_col, spans.alongY);
    CheckGaps(p.spacing.gapZ, L.n_row, spans.alongZ);

    fuzz::CheckingCanvas canvas;
    try {
        p.Recompute();
        UpdateSectionAndPicture(p, &canvas);
        Fill_matrix(p.spacing, L.n_col, L.n_row, L.step1, L.step2, gridY, gridZ,
                    p.decimalSeparator);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
    }
    CheckRoundTrip(p);
    if (calculate) {
        ReportText report;
        ResultsDisplay display;
        NoMessages messages;
        try {
            PressCalculate(p, report, display, messages, &canvas);
        } catch (const std::exception& e) {
            if (!fuzz::KnownError(e)) throw;
        }
    }
    return 0;
}
