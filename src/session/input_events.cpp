// The main window's input events: text boxes with their commit rule, lists, radio groups,
// check boxes and the spacing grids.
#include <utility>

#include "model/catalogue.h"
#include "session/guarded.h"
#include "session/input_tables.h"
#include "session/session.h"

namespace vertan {

void Session::Commit(GapReset reset) {
    if (reset == GapReset::AlongY || reset == GapReset::Both) p_.spacing.customY = false;
    if (reset == GapReset::AlongZ || reset == GapReset::Both) p_.spacing.customZ = false;
    InvalidateResults();
}

void Session::TextEdited(TextBox box, const std::string& text) {
    textRef(box) = text;
    typedSinceLeave_[static_cast<int>(box)] = true;
    typedSinceCommit_[static_cast<int>(box)] = true;
    if (TextRuleOf(box).refreshOnEveryChange) Commit(GapReset::None);
}

void Session::TextEnterPressed(TextBox box) {
    typedSinceCommit_[static_cast<int>(box)] = false;
    if (const auto reset = TextRuleOf(box).onEnter) Commit(*reset);
}

void Session::LoadEnterPressed(TextBox box) {
    TextEnterPressed(box);
    if (p_.status.calculateEnabled) Button_CalculateClick();
}

// Only what was typed since the pointer last left commits, and only once.
void Session::TextPointerLeft(TextBox box) {
    if (!std::exchange(typedSinceLeave_[static_cast<int>(box)], false)) return;
    if (const auto reset = TextRuleOf(box).onLeaveAfterTyping) {
        typedSinceCommit_[static_cast<int>(box)] = false;
        Commit(*reset);
    }
}

// Walking through the boxes with Tab commits nothing; only a typed text commits, once. The flag
// is cleared before the commit so that a message box taking the focus cannot commit again.
void Session::TextFocusLeft(TextBox box) {
    if (!std::exchange(typedSinceCommit_[static_cast<int>(box)], false)) return;
    if (const auto reset = TextRuleOf(box).onEnter) Commit(*reset);
}

void Session::ListPicked(ListBox list, int position) {
    PositionOf(p_.input, list) = position;
    if (!Guarded(prompts_, [&] { AfterListPick(list, position); })) return;
    GapReset reset = GapReset::None;
    if (list == ListBox::CB_n_row) reset = GapReset::AlongZ;
    if (list == ListBox::CB_n_col) reset = GapReset::AlongY;
    Commit(reset);
}

// What a pick does before the refresh step.
void Session::AfterListPick(ListBox list, int position) {
    ColumnInput& in = p_.input;
    if (const int series = SeriesOf(list); series >= 0) {
        LookupProfile(ItemText(SeriesNames(series), position), in, p_.steel);
    } else if (list == ListBox::ComboBox_type_dvutavr) {
        ShowSeries(in, p_.steel);
    } else if (list == ListBox::CB_steel_norm && position >= 0 && position <= 2) {
        // The two Б-grade standards share one grade list, the С-grade standard has its own.
        in.CB_steel_SP_visible = position != 2;
        in.CB_steel_GOST_visible = position == 2;
    } else if (list == ListBox::CB_n_row) {
        in.CB_n_row.remembered = position;
    } else if (list == ListBox::CB_n_col) {
        in.CB_n_col.remembered = position;
    }
}

void Session::RadioClicked(RadioGroup group, int position) {
    PositionOf(p_.input, group) = position;
    // The section type has a single item and nothing that depends on it.
    if (group != RadioGroup::RG_type_dvutavr) Commit(GapReset::None);
}

void Session::CheckClicked(CheckBox box, bool checked) {
    if (box == CheckBox::CheckBox_ndm) {
        // What the report holds, not what the check finds: the results stay valid.
        p_.deformationInReport = checked;
        doc_.modified = true;
        UpdateCaseSection();
        return;
    }
    if (box == CheckBox::CheckBox_ext) {
        p_.input.CheckBox_ext = checked;
        Commit(GapReset::None);
        return;
    }
    p_.input.CheckBox_step = checked;
    if (checked) {
        Commit(GapReset::Both);
        return;
    }
    if (Guarded(prompts_, [&] { FillGrids(); })) Commit(GapReset::None);
}

void Session::GridCellEdited(GridAxis axis, int column, const std::string& text) {
    (axis == GridAxis::Y ? gridY_ : gridZ_).SetCell(column, 1, text);
}

void Session::GridEnterPressed(GridAxis) {
    ReadGrids();
}

// Leaving either grid reads both, edited or not.
void Session::GridPointerLeft(GridAxis) {
    ReadGrids();
}

void Session::ReadGrids() {
    const bool read = Guarded(prompts_, [&] {
        ReadMatrix(p_.spacing, p_.layout.n_col, p_.layout.n_row, p_.input, gridY_, gridZ_);
    });
    if (read) InvalidateResults();
}

}  // namespace vertan
