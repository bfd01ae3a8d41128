// How the main window's boxes look beyond their text: read-only boxes on the platform's
// read-only background, out of the Tab chain but selectable; ED_kmax and the verdict label
// tinted by the verdict of the last valid run; the governing load case in its verdict's colour.
#pragma once

#include "session/case_summary.h"
#include "session/verdict.h"

class QLabel;
class QLineEdit;
class QString;

namespace vertan::ui {

void LookReadOnly(QLineEdit* box);
void ShowVerdict(const Verdict& verdict, QLineEdit* kmax, QLabel* label);
// The box «k (НДМ)» in its verdict's colour (plain while it shows "***").
void ShowDeformationVerdict(VerdictKind kind, QLineEdit* box);
// The tool tip of a result box: `note` (may be empty), then the whole text when the box is too
// narrow to show all of it.
void TipResult(QLineEdit* box, const QString& note);
// The governing load case near ED_kmax, in the colour of its verdict.
void ShowCaseSummary(const CaseSummary& summary, QLabel* label);

}  // namespace vertan::ui
