/*
 * Links the section selection to the main window in both directions. Loads come out as
 * SelectionLoad values parsed from the box texts or the case-table rows, and a chosen candidate
 * goes back in through the Session's own input events rather than by writing its fields.
 */
#include "session/selection_commands.h"

#include <stdexcept>
#include <string>

#include "model/number_text.h"
#include "session/session.h"
#include "studies/case_check.h"
#include "util/errors.h"

namespace vertan {

void PickCandidate(Session& session, const Candidate& c) {
    if (session.input().ComboBox_type_dvutavr != c.series)
        session.ListPicked(ListBox::ComboBox_type_dvutavr, c.series);
    // The per-series lists follow CB_dvutavr_B in ListBox in series order, so series 2 addresses
    // CB_dvutavr_K; reordering that enum would send the pick to another list.
    session.ListPicked(static_cast<ListBox>(static_cast<int>(ListBox::CB_dvutavr_B) + c.series),
                       c.profilePosition);
    if (session.input().ED_da != c.daText) {
        session.TextEdited(TextBox::ED_da, c.daText);
        session.TextEnterPressed(TextBox::ED_da);
    }
    // Position 0 stands for 2 rows or columns, so a count of 4 picks position 2.
    session.ListPicked(ListBox::CB_n_row, c.n_row - 2);
    session.ListPicked(ListBox::CB_n_col, c.n_col - 2);
}

std::vector<SelectionLoad> MainWindowLoads(const ProjectState& p) {
    SelectionLoad load;
    load.Nx = NumberFromText(p.input.ED_Nx);
    load.My = NumberFromText(p.input.ED_My);
    load.Mz = NumberFromText(p.input.ED_Mz);
    load.duration = LoadDurationOf(p.input.RG_time_nagruzki);
    return {load};
}

std::vector<SelectionLoad> CaseTableLoads(const LoadCaseTable& table) {
    std::vector<SelectionLoad> loads;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const LoadCase& row = table.rows[i];
        SelectionLoad load;
        load.name =
            "сочетание " + std::to_string(i + 1) + (row.name.empty() ? "" : " «" + row.name + "»");
        load.duration = LoadDurationOf(row.duration == 1 ? 1 : 0);
        // A flagged row is still parsed and appended, keeping load i at table row i.
        load.unchecked = CaseInTension(row.Nx, table.signs);
        // The table checks such a case twice, with its own γbi for the whole load; a selection
        // that checked one load of it could pass a section the table fails.
        if (row.hasLongTermPart())
            throw std::runtime_error(load.name +
                                     ": подбор по сочетаниям с длительной частью нагрузок не "
                                     "выполняется — проверьте варианты в таблице сочетаний");
        try {
            load.Nx = NumberFromText(row.Nx);
            load.My = NumberFromText(row.My);
            load.Mz = NumberFromText(row.Mz);
        } catch (const ConversionError& e) {
            // Rethrown to add the row's name, with the offending text kept.
            throw ConversionError(e.text(), load.name + ": «" + e.text() + "» — не число");
        }
        loads.push_back(std::move(load));
    }
    return loads;
}

}  // namespace vertan
