#include "ui/report_form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/program_font.h"

namespace vertan::ui {
namespace {
constexpr QSize kDesignSize(775, 650);
}  // namespace

TReportForm::TReportForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("TReportForm"));
    setWindowTitle(QStringLiteral("Отчёт"));
    setFont(ProgramFont());
    // Resizable, never smaller than the design size; the text grows with the window.
    setMinimumSize(kDesignSize);
    resize(kDesignSize);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setFont(ReportFont());
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    save_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
    save_->setObjectName(QStringLiteral("Button1"));
    connect(save_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.SaveReportClick(); }); });
    connect(&link_, &SessionLink::changed, this, &TReportForm::Refresh);
    PlaceChildren();
    Refresh();
}

void TReportForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceChildren();
}

// At the design size: the text at 8, 8, 758 x 601 and the button at 656, 617; the text takes
// up whatever the window grows by, the button keeps to the bottom right corner.
void TReportForm::PlaceChildren() {
    const int w = width(), h = height();
    memo_->setGeometry(8, 8, w - 17, h - 49);
    save_->setGeometry(w - 119, h - 33, 111, 25);
}

void TReportForm::Refresh() {
    const ReportText& report = link_.session().report();
    if (report == shown_) return;
    shown_ = report;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(report.size()));
    for (const std::string& line : report) lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace vertan::ui
