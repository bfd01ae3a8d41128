// Where each control of the main window keeps its value in ColumnInput, and the items of the
// drop-down lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/column_input.h"
#include "session/session.h"

namespace vertan {

// How a text box takes up what the user types. An empty reset means the action does nothing;
// otherwise the box commits: that reset, then the refresh step.
struct TextRule {
    TextBox box;
    std::string ColumnInput::*text;
    std::optional<GapReset> onEnter;
    std::optional<GapReset> onLeaveAfterTyping;  // the pointer leaves after the user typed
    bool refreshOnEveryChange;
};

const TextRule& TextRuleOf(TextBox box);

std::string& TextOf(ColumnInput& input, TextBox box);
const std::string& TextOf(const ColumnInput& input, TextBox box);

ListPosition& PositionOf(ColumnInput& input, ListBox list);
ListPosition PositionOf(const ColumnInput& input, ListBox list);

ListPosition& PositionOf(ColumnInput& input, RadioGroup group);

// The series a list offers (kSeriesB … kSeriesDK), or -1 for the other lists.
int SeriesOf(ListBox list);

// The items a list shows now: fixed texts, a series' names, or "2" … for the count lists.
std::vector<std::string> ItemsOf(const ColumnInput& input, ListBox list);

}  // namespace vertan
