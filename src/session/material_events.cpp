// The material dialog's events: the nine "Редактировать" boxes and their values.
#include "model/number_text.h"
#include "session/guarded.h"
#include "session/session.h"
#include "util/errors.h"

namespace vertan {

// A recomputation that fails has shown its error; the refresh would only repeat it.
void Session::RecomputeThenInvalidate() {
    if (Guarded(prompts_, [&] { p_.Recompute(); })) InvalidateResults();
}

void Session::OverrideClicked(Override which, bool checked) {
    p_.overrides[which].set = checked;
    RecomputeThenInvalidate();
}

// A typed Eb feeds the computed Eb1, and a typed Rs the computed Rsc, so those two follow every
// keystroke; the other values wait for the next recomputation.
void Session::OverrideTextEdited(Override which, const std::string& text) {
    p_.overrides[which].text = text;
    const bool feedsEb1 = which == Override::Eb && !p_.overrides.IsSet(Override::Eb1);
    const bool feedsRsc = which == Override::Rs && !p_.overrides.IsSet(Override::Rsc);
    if (feedsEb1 || feedsRsc) RecomputeThenInvalidate();
}

// "Принять" is an input change: the last result no longer belongs to the values, even when
// one of them cannot be read.
bool Session::MaterialApplyClick() {
    MarkResultsStale();
    if (!Guarded(prompts_, [&] { p_.Recompute(); })) return false;
    InvalidateResults();
    return true;
}

std::optional<Override> Session::FirstUnreadableOverride() const {
    for (int row = 0; row < kOverrideCount; ++row) {
        const OverrideRow& o = p_.overrides.rows[row];
        if (!o.set) continue;
        try {
            NumberFromText(o.text);
        } catch (const ConversionError&) {
            return static_cast<Override>(row);
        }
    }
    return std::nullopt;
}

}  // namespace vertan
