// TReportForm, "Отчёт": the report of the latest calculation, read-only, and the commands that
// save it as a text file, save it as a PDF document, export it as OpenDocument Text and print
// it; a line above the text while the inputs have changed since the calculation. Modeless;
// closing only hides it.
#pragma once

#include <QWidget>

#include "report/report_text.h"
#include "ui/session_link.h"

class QCheckBox;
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
    void PrintClicked();

    SessionLink& link_;
    ReportMemo* memo_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* staleLine_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* odt_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QPushButton* titleBlock_ = nullptr;
    ReportText shown_;
};

}  // namespace vertan::ui
