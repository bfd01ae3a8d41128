// Where the corner bars' centres lie, from the entered offsets and their binding.
#pragma once

#include <optional>

#include "model/column_input.h"

namespace vertan {

// Corner-bar offsets to the bar centre: a1 across B, a2 down H.
struct CornerOffsets {
    double a1 = 0, a2 = 0;
};

// Reads a1 and a2 from the inputs; bound to the face (RG_armatura 1), each is the entered value
// plus da/2. `da` is the bar diameter the caller has already read; without it ED_da is read
// here, after a1 and a2 and only for face binding, so a diameter that is not a number stops
// only a face-bound layout, and a bad a1 is named before it.
CornerOffsets CornerOffsetsFrom(const ColumnInput& input, std::optional<double> da = std::nullopt);

}  // namespace vertan
