/*
 * Maps each window control to the ColumnInput member that stores its value, so event code can work
 * with enum values alone. Text boxes go through one rule table indexed by TextBox. Lists are
 * resolved in three steps: series lists by their offset in the enum, bar-count lists by name, and
 * the rest by a search in a table of fixed items. The accessors return references into the
 * caller's ColumnInput, so writing through them changes the project.
 */
#include "session/input_tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "model/catalogue.h"

namespace vertan {

namespace {

// An empty optional and one holding GapReset::None differ: Enter in ED_Nx finds no value and
// commits nothing, while Enter in ED_L commits, which invalidates the results but leaves the
// custom gaps alone.
constexpr std::optional<GapReset> kIgnored = std::nullopt;
constexpr std::optional<GapReset> kKeepGaps = GapReset::None;
constexpr std::optional<GapReset> kResetY = GapReset::AlongY;
constexpr std::optional<GapReset> kResetZ = GapReset::AlongZ;

// H and B set the spans of the custom gaps, so committing them returns their direction to the
// uniform step. The corner offsets do so only on Enter: moving the pointer away after editing
// a1 keeps the gaps, and a2 refreshes at every keystroke without touching them. The loads
// refresh at every change and have no commit of their own.
constexpr std::array<TextRule, kTextBoxCount> kTextRules{{
    {TextBox::ED_gamma_bi, &ColumnInput::ED_gamma_bi, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_H, &ColumnInput::ED_H, kResetZ, kResetZ, false},
    {TextBox::ED_B, &ColumnInput::ED_B, kResetY, kResetY, false},
    {TextBox::ED_bst, &ColumnInput::ED_bst, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_tst, &ColumnInput::ED_tst, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_hwst, &ColumnInput::ED_hwst, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_sst, &ColumnInput::ED_sst, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_gamma_c, &ColumnInput::ED_gamma_c, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_da, &ColumnInput::ED_da, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_a1, &ColumnInput::ED_a1, kResetY, kKeepGaps, false},
    {TextBox::ED_a2, &ColumnInput::ED_a2, kResetZ, kIgnored, true},
    {TextBox::ED_L, &ColumnInput::ED_L, kKeepGaps, kKeepGaps, false},
    {TextBox::ED_Nx, &ColumnInput::ED_Nx, kIgnored, kIgnored, true},
    {TextBox::ED_My, &ColumnInput::ED_My, kIgnored, kIgnored, true},
    {TextBox::ED_Mz, &ColumnInput::ED_Mz, kIgnored, kIgnored, true},
}};

// Checked at compile time because TextRuleOf indexes by enum value: two swapped rows would
// silently give a box the text and commit rule of another.
constexpr bool RowsFollowTheEnum() {
    for (int i = 0; i < kTextBoxCount; ++i)
        if (static_cast<int>(kTextRules[i].box) != i) return false;
    return true;
}
static_assert(RowsFollowTheEnum(), "kTextRules must list the boxes in TextBox order");

// Points at the item texts without owning them, so the vector must outlive the table.
struct FixedList {
    ListBox list;
    ListPosition ColumnInput::*position;
    const std::vector<std::string>* items;
};

// Built on the first call and shared afterwards. Rows are found by their list value, so their
// order is free, unlike that of kTextRules.
const std::array<FixedList, 11>& FixedLists() {
    static const std::array<FixedList, 11> lists{{
        {ListBox::CB_class_betona, &ColumnInput::CB_class_betona, &items::kConcreteClass},
        {ListBox::CB_gamma_b, &ColumnInput::CB_gamma_b, &items::kGammaB},
        {ListBox::CB_vlazhnost, &ColumnInput::CB_vlazhnost, &items::kHumidity},
        {ListBox::ComboBox_type_dvutavr, &ColumnInput::ComboBox_type_dvutavr, &items::kSeries},
        {ListBox::CB_steel_norm, &ColumnInput::CB_steel_norm, &items::kSteelNorm},
        {ListBox::CB_steel_GOST, &ColumnInput::CB_steel_GOST, &items::kSteelGost},
        {ListBox::CB_steel_SP, &ColumnInput::CB_steel_SP, &items::kSteelSp},
        {ListBox::CB_gamma_m_st, &ColumnInput::CB_gamma_m_st, &items::kGammaM},
        {ListBox::CB_class_armatura, &ColumnInput::CB_class_armatura, &items::kBarClass},
        {ListBox::CB_L0_Y, &ColumnInput::CB_L0_Y, &items::kLengthFactor},
        {ListBox::CB_L0_Z, &ColumnInput::CB_L0_Z, &items::kLengthFactor},
    }};
    return lists;
}

// Series and bar-count lists have no row here and end in the exception, so callers must rule them
// out first.
const FixedList& FixedListOf(ListBox list) {
    const auto& lists = FixedLists();
    const auto it = std::find_if(lists.begin(), lists.end(),
                                 [list](const FixedList& f) { return f.list == list; });
    if (it == lists.end()) throw std::logic_error("not a list of fixed items");
    return *it;
}

// The bar-count lists, whose items the section update rebuilds; null for the other lists.
template <typename Input>  // ColumnInput or const ColumnInput
auto* CountListOf(Input& in, ListBox list) {
    // The decltype makes this a pointer to const when the input is const, so one body serves both
    // reading and writing.
    decltype(&in.CB_n_row) counts = nullptr;
    if (list == ListBox::CB_n_row) counts = &in.CB_n_row;
    if (list == ListBox::CB_n_col) counts = &in.CB_n_col;
    return counts;
}

// One body for both PositionOf overloads; auto& keeps the constness of the input. The fixed table
// must come last, as it throws for the other two kinds.
template <typename Input>
auto& PositionIn(Input& in, ListBox list) {
    if (const int s = SeriesOf(list); s >= 0) return in.series[s].position;
    if (auto* counts = CountListOf(in, list)) return counts->position;
    return in.*FixedListOf(list).position;
}

}  // namespace

const TextRule& TextRuleOf(TextBox box) {
    // at() throws std::out_of_range for a value outside the table instead of reading past it.
    return kTextRules.at(static_cast<int>(box));
}

std::string& TextOf(ColumnInput& input, TextBox box) {
    return input.*TextRuleOf(box).text;
}

const std::string& TextOf(const ColumnInput& input, TextBox box) {
    return input.*TextRuleOf(box).text;
}

// Relies on the series lists standing together in ListBox, in series order from CB_dvutavr_B. That
// list gives 0, the next 1; a list before it gives a negative offset and one past the last series
// gives kSeriesCount or more, both turned into -1.
int SeriesOf(ListBox list) {
    const int s = static_cast<int>(list) - static_cast<int>(ListBox::CB_dvutavr_B);
    return (s >= 0 && s < kSeriesCount) ? s : -1;
}

ListPosition& PositionOf(ColumnInput& input, ListBox list) {
    return PositionIn(input, list);
}

ListPosition PositionOf(const ColumnInput& input, ListBox list) {
    return PositionIn(input, list);
}

ListPosition& PositionOf(ColumnInput& in, RadioGroup group) {
    switch (group) {
        case RadioGroup::RG_type_dvutavr:
            return in.RG_type_dvutavr;
        case RadioGroup::RG_armatura:
            return in.RG_armatura;
        // Leaves the switch for the final return, so every path yields a valid reference.
        case RadioGroup::RG_time_nagruzki:
            break;
    }
    return in.RG_time_nagruzki;
}

std::vector<std::string> ItemsOf(const ColumnInput& input, ListBox list) {
    if (const int s = SeriesOf(list); s >= 0) return SeriesNames(s);
    if (const CountList* counts = CountListOf(input, list)) {
        std::vector<std::string> items;
        // The item at position i reads i + 2: an itemCount of 3 gives "2", "3", "4", and zero
        // gives an empty list.
        for (int i = 0; i < counts->itemCount; ++i) items.push_back(std::to_string(i + 2));
        return items;
    }
    return *FixedListOf(list).items;
}

}  // namespace vertan
