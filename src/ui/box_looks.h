// How the main window's boxes look beyond their text: read-only boxes on the platform's
// read-only background, out of the Tab chain but selectable; ED_kmax and the verdict label
// tinted by the verdict of the last valid run.
#pragma once

#include "session/verdict.h"

class QLabel;
class QLineEdit;

namespace vertan::ui {

void LookReadOnly(QLineEdit* box);
void ShowVerdict(const Verdict& verdict, QLineEdit* kmax, QLabel* label);

}  // namespace vertan::ui
