/*
 * Converts both offsets to numbers and adds the bar radius for face binding: 60 with a 40 mm bar
 * becomes 80.
 */
#include "model/corner_offsets.h"

#include "model/number_text.h"

namespace vertan {

CornerOffsets CornerOffsetsFrom(const ColumnInput& in, std::optional<double> da) {
    CornerOffsets o{NumberFromText(in.ED_a1), NumberFromText(in.ED_a2)};
    if (in.RG_armatura == 1) {
        const double r = (da ? *da : NumberFromText(in.ED_da)) / 2;
        o.a1 = o.a1 + r;
        o.a2 = o.a2 + r;
    }
    return o;
}

}  // namespace vertan
