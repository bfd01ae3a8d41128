/*
 * Moves bar spacings between the gap arrays and the two-row grids. Fill_matrix shows only the gaps
 * of one half, and ReadMatrix takes them back, mirrors them and gives the middle whatever is left
 * of the span. Both sides must agree on which columns hold editable gaps, n / 2 - 1 of them from
 * column 1 on.
 */
#include "model/row_spacing.h"

#include "model/corner_offsets.h"
#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

void GridState::SetCell(int column, int row, const std::string& text) {
    if (column >= 0 && column < static_cast<int>(cells.size()) && (row == 0 || row == 1))
        cells[column][row] = text;
}

std::string GridState::Cell(int column, int row) const {
    if (column >= 0 && column < static_cast<int>(cells.size()) && (row == 0 || row == 1))
        return cells[column][row];
    // An empty text is no number, so reading a value from outside the grid ends in a
    // ConversionError, not a zero gap.
    return "";
}

namespace {

void FillOne(SpacingGrid& grid, const char* caption, int n, const GapArray& gap, double step,
             bool custom, char sep) {
    grid.SetCell(0, 1, caption);
    int m = 0;
    if (n >= 4) {
        grid.SetNote("Расстояние между остальными рядами определяется из условий симметрии");
        grid.SetColumnCount(n / 2);
        grid.SetEditable(true);
        // The middle gap gets no column, since it follows from the span: six positions show 1-2
        // and 2-3, five show only 1-2.
        m = n / 2 - 1;
    } else {
        grid.SetNote("Расстояние между рядами не может быть изменено");
        grid.SetColumnCount(n / 2 + 1);
        grid.SetEditable(false);
        m = n / 2;
    }
    for (int i = 0; i < m && i < limits::kMaxBarsPerSide; ++i) {
        grid.SetCell(i + 1, 0, "Ряд " + std::to_string(i + 1) + "-" + std::to_string(i + 2));
        grid.SetCell(i + 1, 1, FormatFixed(custom ? gap[i] : step, 1, sep));
    }
}

void ReadOne(GapArray& gap, int n, double span, const SpacingGrid& grid) {
    if (n <= 3 || n > 31) return;
    const int m = n / 2 - 1;
    double sum = 0;
    for (int i = 0; i < m; ++i) {
        gap[i] = NumberFromText(grid.Cell(i + 1, 1));
        // For n = 6 the cells fill gaps 0 and 1, mirrored into 4 and 3, which leaves gap 2 for the
        // remainder.
        gap[n - 2 - i] = gap[i];
        // Gaps near the largest double overflow the sum; an infinite middle gap would be saved
        // as a text no file can be opened with.
        sum = Finite(sum + 2 * gap[i]);
    }
    if (n % 2 == 0) {
        gap[m] = Finite(span - sum);
    } else {
        // An odd count has two equal middle gaps: with n = 5, span 400 and an edge gap of 80, each
        // is (400 - 160) / 2 = 120.
        gap[m] = Finite((span - sum) / 2);
        gap[m + 1] = gap[m];
    }
}

}  // namespace

void Fill_matrix(const RowSpacing& sp, int nCol, int nRow, double step1, double step2,
                 SpacingGrid& gridY, SpacingGrid& gridZ, char sep) {
    FillOne(gridY, "По оси Y", nCol, sp.gapY, step1, sp.customY, sep);
    FillOne(gridZ, "По оси Z", nRow, sp.gapZ, step2, sp.customZ, sep);
}

Spans SpansFromInput(const ColumnInput& in) {
    const CornerOffsets offsets = CornerOffsetsFrom(in);
    return {NumberFromText(in.ED_B) - 2 * offsets.a1, NumberFromText(in.ED_H) - 2 * offsets.a2};
}

void ReadMatrix(RowSpacing& sp, int nCol, int nRow, const ColumnInput& in, const SpacingGrid& gridY,
                const SpacingGrid& gridZ) {
    const Spans spans = SpansFromInput(in);
    ReadOne(sp.gapY, nCol, spans.alongY, gridY);
    ReadOne(sp.gapZ, nRow, spans.alongZ, gridZ);
    sp.customY = true;
    sp.customZ = true;
}

}  // namespace vertan
