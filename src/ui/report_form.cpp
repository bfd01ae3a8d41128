#include "ui/report_form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/program_font.h"

namespace vertan::ui {

TReportForm::TReportForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("TReportForm"));
    setWindowTitle(QStringLiteral("Отчёт"));
    setFont(ProgramFont());
    setFixedSize(775, 650);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(8, 8, 758, 601);
    memo_->setReadOnly(true);
    memo_->setFont(ReportFont());
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* save = new QPushButton(QStringLiteral("Сохранить как..."), this);
    save->setObjectName(QStringLiteral("Button1"));
    save->setGeometry(656, 617, 111, 25);
    connect(save, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.SaveReportClick(); }); });
    connect(&link_, &SessionLink::changed, this, &TReportForm::Refresh);
    Refresh();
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
