// A verdict that comes before the check for callers that run many checks only to learn which
// ones ensure the column (the selection of a section): most of a check's time goes into the
// accepted-height scans, and a column far from ensured is told without them.
#pragma once

#include <optional>

#include "calc/check_inputs.h"

namespace vertan {

// What is known of a check before it is made.
struct SureFailure {
    bool sure = false;        // the check surely does not ensure the column (SurelyNotEnsured)
    bool runInvalid = false;  // a run check on the inputs alone fails: the run is not valid
    // The check's kmax is at least this, when its stages could be bounded (its run may still
    // turn out invalid); nothing when they could not (among them a lost stability).
    std::optional<double> leastKmax;
};

// SurelyNotEnsured with what it found on the way.
SureFailure JudgeBeforeCheck(const CheckInputs& in);

// True only when the check of `in` surely does not ensure the column: a run check fails, the
// column loses its stability, or kmax is surely above 1 — the stages before the two axis
// passes as the check computes them, each pass's compressed zone exactly where method 1 holds
// and within bounds where method 2 takes over, the limit moment bounded through its growth
// with the compressed zone. False when that cannot be shown; the check then settles it.
bool SurelyNotEnsured(const CheckInputs& in);

}  // namespace vertan
