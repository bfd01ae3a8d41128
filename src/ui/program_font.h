// The program's fonts, chosen in one place: Tahoma 8 pt for the windows, bold for the check
// message, Courier New 8 pt for the report. Each falls back to a look-alike when missing.
#pragma once

#include <QFont>

namespace vertan::ui {

QFont ProgramFont();
QFont MessageFont();
QFont ReportFont();

}  // namespace vertan::ui
