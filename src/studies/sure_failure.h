// A verdict that comes before the check for callers that run many checks only to learn which
// ones ensure the column (the selection of a section): most of a check's time goes into the
// accepted-height scans, and a column far from ensured is told without them.
#pragma once

#include "calc/check_inputs.h"

namespace vertan {

// True only when the check of `in` surely does not ensure the column: a run check fails, the
// column loses its stability, or kmax is surely above 1 — the stages before the two axis
// passes as the check computes them, each pass's compressed zone exactly where method 1 holds
// and within bounds where method 2 takes over, the limit moment bounded through its growth
// with the compressed zone. False when that cannot be shown; the check then settles it.
bool SurelyNotEnsured(const CheckInputs& in);

}  // namespace vertan
