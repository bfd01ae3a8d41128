// TReportForm, "Отчёт": the report of the latest calculation, read-only, and the command that
// saves it as a text file; a line above the text while the inputs have changed since the
// calculation. Modeless; closing only hides it.
#pragma once

#include <QWidget>

#include "report/report_text.h"
#include "ui/session_link.h"

class QLabel;
class QPushButton;

namespace vertan::ui {

class ReportMemo;

class TReportForm : public QWidget {
    Q_OBJECT

  public:
    TReportForm(SessionLink& link, QWidget* parent);

    void Refresh();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceChildren();

    SessionLink& link_;
    ReportMemo* memo_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* staleLine_ = nullptr;
    ReportText shown_;
};

}  // namespace vertan::ui
