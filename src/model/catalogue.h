// The built-in catalogue of hot-rolled I-beams (six series, 302 profiles) and the lookups
// that copy a profile into the plate boxes and the steel section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/column_input.h"
#include "model/steel_section.h"

namespace vertan {

// The catalogue as stored: six heading lines, each followed by the rows of its series.
const std::vector<std::string>& CatalogueLines();

// The row names of one series in stored order (the items of its list).
const std::vector<std::string>& SeriesNames(int series);

// The current item text of a series list ("" without a valid selection).
std::string SeriesItemText(const ColumnInput& input, int series);

// Fills ED_bst, ED_sst, ED_tst, ED_hwst with the catalogue texts (trailing blank included) and
// sets Iy, Iz, Fst. The first line that begins with the name is taken, so shorter names that
// are prefixes of longer ones must come first in the stored order ("25К1" before "25К10").
// A name that no line begins with throws ConversionError.
void LookupProfile(std::string_view name, ColumnInput& input, SteelSection& steel);

// Looks up the current name of the series that ComboBox_type_dvutavr selects; a position
// outside 0..5 does nothing.
void UpdateSteelSection(ColumnInput& input, SteelSection& steel);

// Makes the selected series' list the only visible one, then looks its current name up.
void ShowSeries(ColumnInput& input, SteelSection& steel);

}  // namespace vertan
