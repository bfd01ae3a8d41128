// Distances between bar positions of a row (along y) and between rows (along z), with the
// two-row grids that show and edit them.
#pragma once

#include <array>
#include <string>

#include "model/column_input.h"
#include "model/design_limits.h"

namespace vertan {

// The distances of one direction; only the first count − 1 are in use.
using GapArray = std::array<double, limits::kMaxBarsPerSide>;

struct RowSpacing {
    GapArray gapY{};       // gapY[k]: positions k+1 and k+2 of every row
    GapArray gapZ{};       // gapZ[k]: rows k+1 and k+2
    bool customY = false;  // true: gapY holds the user's distances
    bool customZ = false;
};

// A grid of two rows: row 0 the header, row 1 the values; column 0 holds the axis caption.
class SpacingGrid {
  public:
    virtual ~SpacingGrid() = default;
    virtual void SetColumnCount(int columns) = 0;
    virtual void SetEditable(bool editable) = 0;
    virtual void SetCell(int column, int row, const std::string& text) = 0;
    virtual std::string Cell(int column, int row) const = 0;
    virtual void SetNote(const std::string& text) = 0;  // the label under the grid
};

// The plain state of one grid, for the session and the tests.
struct GridState : SpacingGrid {
    int columns = 2;
    bool editable = false;
    std::array<std::array<std::string, 2>, 16> cells{};
    std::string note;

    void SetColumnCount(int c) override { columns = c; }
    void SetEditable(bool e) override { editable = e; }
    void SetCell(int column, int row, const std::string& text) override;
    std::string Cell(int column, int row) const override;
    void SetNote(const std::string& text) override { note = text; }
};

// Shows the spacings in both grids: the user's gaps where the flag is set, else the uniform
// step in every value column.
void Fill_matrix(const RowSpacing& spacing, int nCol, int nRow, double step1, double step2,
                 SpacingGrid& gridY, SpacingGrid& gridZ, char separator);

// Spans between the centres of the corner bars, read at the moment of the call.
struct Spans {
    double alongY;  // B − 2·a1
    double alongZ;  // H − 2·a2
};
// Reads a1 and a2 (converted to the bar centre as the layout does), then B and H.
Spans SpansFromInput(const ColumnInput& input);

// Reads the editable cells of both grids, completes them by symmetry and sets both flags.
// A cell that is not a number throws ConversionError, gaps whose sum or middle gap is not a
// finite number ArithmeticError; gaps read before either keep their values.
void ReadMatrix(RowSpacing& spacing, int nCol, int nRow, const ColumnInput& input,
                const SpacingGrid& gridY, const SpacingGrid& gridZ);

}  // namespace vertan
