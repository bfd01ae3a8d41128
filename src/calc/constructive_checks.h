// The constructive checks of the section, made after each section update: which fails first,
// by how much, and the text Label_Message shows for it.
#pragma once

#include <span>
#include <string>

#include "model/constructive_check.h"
#include "model/project_state.h"

namespace vertan {

// How the value of a failed check is written in its message.
enum class MessageValue { kNotShown, kShortest, kOneDecimal };

struct ConstructiveRule {
    ConstructiveCheck check;
    const char* before;  // the message up to the value (all of it when the value is not shown)
    MessageValue value;
    const char* after;
};

// Every check, in the order they are made.
std::span<const ConstructiveRule> ConstructiveRules();

struct ConstructiveFinding {
    ConstructiveCheck check = ConstructiveCheck::kNone;
    double value = 0;  // what the message shows: the shortfall, the percentage, the slenderness
};

// The first check that fails, or kNone. On the way it brings the steel section and the
// materials up to date, as the checks past the bar spacing need them.
ConstructiveFinding CheckConstruction(ProjectState& p);

// The text of Label_Message: " " when every check passes.
std::string ConstructiveMessage(const ConstructiveFinding& finding, char separator);

}  // namespace vertan
