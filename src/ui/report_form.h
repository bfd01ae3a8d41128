// TReportForm, "Отчёт": the report of the latest calculation, read-only, and the command that
// saves it as a text file. Modeless; closing only hides it.
#pragma once

#include <QWidget>

#include "report/report_text.h"
#include "ui/session_link.h"

class QPlainTextEdit;

namespace vertan::ui {

class TReportForm : public QWidget {
    Q_OBJECT

  public:
    TReportForm(SessionLink& link, QWidget* parent);

    void Refresh();

  private:
    SessionLink& link_;
    QPlainTextEdit* memo_ = nullptr;
    ReportText shown_;
};

}  // namespace vertan::ui
