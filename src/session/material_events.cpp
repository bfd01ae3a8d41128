// The material dialog's events: the nine "Редактировать" boxes and their values.
#include "model/number_text.h"
#include "session/guarded.h"
#include "session/session.h"
#include "util/errors.h"

namespace vertan {

// A recomputation that fails has shown its error; the refresh would only repeat it.
void Session::RecomputeThenInvalidate() {
    if (Guarded(prompts_, [&] { p_.Recompute(); }))
        InvalidateResults();
    else
        ScheduleCaseChecks();
}

void Session::OverrideClicked(Override which, bool checked) {
    p_.overrides[which].set = checked;
    RecomputeThenInvalidate();
}

// A typed Eb feeds the computed Eb1, and a typed Rs the computed Rsc, so those two follow every
// keystroke; the other values wait for the next recomputation.
// A text being typed may be unfinished (an emptied box, a lone minus): while any edited value
// is not a number the recomputation waits, and the dialog marks the box instead of a message.
void Session::OverrideTextEdited(Override which, const std::string& text) {
    p_.overrides[which].text = text;
    overrideTypedSinceSaid_[static_cast<int>(which)] = true;
    if (FirstUnreadableOverride()) {
        ScheduleCaseChecks();  // the rows say what cannot be read, as «Рассчитать» would
        return;
    }
    const bool feedsEb1 = which == Override::Eb && !p_.overrides.IsSet(Override::Eb1);
    const bool feedsRsc = which == Override::Rs && !p_.overrides.IsSet(Override::Rsc);
    if (feedsEb1 || feedsRsc)
        RecomputeThenInvalidate();
    else
        ScheduleCaseChecks();  // a case check recomputes, as «Рассчитать» does
}

// "Принять" is an input change: the last result no longer belongs to the values, even when
// one of them cannot be read.
bool Session::MaterialApplyClick() {
    for (bool& typed : overrideTypedSinceSaid_) typed = false;  // a failure here says it
    MarkResultsStale();
    if (!Guarded(prompts_, [&] { p_.Recompute(); })) {
        ScheduleCaseChecks();
        return false;
    }
    InvalidateResults();
    return true;
}

// Only the ticked rows' texts are the user's; the others show computed values.
static bool SameOverrides(const MaterialOverrides& a, const MaterialOverrides& b) {
    for (int row = 0; row < kOverrideCount; ++row)
        if (a.rows[row].set != b.rows[row].set ||
            (a.rows[row].set && a.rows[row].text != b.rows[row].text))
            return false;
    return true;
}

void Session::MaterialCancelClick() {
    for (bool& typed : overrideTypedSinceSaid_) typed = false;
    if (SameOverrides(p_.overrides, overridesAtOpen_)) return;
    p_.overrides = overridesAtOpen_;
    RecomputeThenInvalidate();
}

std::optional<Override> Session::FirstUnreadableOverride() const {
    for (int row = 0; row < kOverrideCount; ++row)
        if (!overrideProblem(Override(row)).empty()) return Override(row);
    return std::nullopt;
}

// Walking through the boxes, or a message box taking the focus, does not say it again.
void Session::OverrideFocusLeft(Override which) {
    bool& typed = overrideTypedSinceSaid_[static_cast<int>(which)];
    if (!typed) return;
    typed = false;
    const std::string problem = overrideProblem(which);
    if (!problem.empty()) prompts_.ShowError(problem);
}

std::string Session::overrideProblem(Override which) const {
    const OverrideRow& row = p_.overrides[which];
    if (!row.set) return "";
    try {
        NumberFromText(row.text);
    } catch (const ConversionError& error) {
        return NotANumberMessage(OverrideCaption(which), error);
    }
    return OverrideRangeProblem(which, row.text, p_.decimalSeparator);
}

}  // namespace vertan
