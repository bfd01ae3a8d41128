#include "ui/report_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "printing/pdf_output.h"
#include "printing/report_document.h"
#include "ui/program_font.h"
#include "ui/report_export.h"
#include "ui/report_printing.h"

namespace vertan::ui {
namespace {
constexpr QSize kDesignSize(775, 650);
}  // namespace

constexpr int kStaleLineHeight = 22;

// The report text with room above it for the stale line.
class ReportMemo : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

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

    memo_ = new ReportMemo(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setFont(ReportFont());
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Inside the text box's frame, above the text, so the box keeps its place.
    staleLine_ = new QLabel(
        QStringLiteral("Исходные данные изменены после расчёта — нажмите «Рассчитать»"), memo_);
    staleLine_->setObjectName(QStringLiteral("Label_Stale"));
    staleLine_->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff3c4; color: #8a1c00; border-bottom: 1px solid #d9a400; "
        "font-weight: bold; padding-left: 6px; }"));
    staleLine_->hide();

    save_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
    save_->setObjectName(QStringLiteral("Button1"));
    connect(save_, &QPushButton::clicked, this,
            [this] { link_.Call([](Session& s) { s.SaveReportClick(); }); });
    pdf_ = new QPushButton(QStringLiteral("PDF..."), this);
    pdf_->setObjectName(QStringLiteral("ButtonPdf"));
    connect(pdf_, &QPushButton::clicked, this, [this] {
        const bool framed = frame_->isChecked();
        link_.Call([framed](Session& s) {
            s.SaveReportPdfClick([framed](const ReportSnapshot& snapshot, const std::string& path) {
                ReportSnapshot document = snapshot;
                document.framed = framed;
                printing::WriteReportPdf(document, path);
            });
        });
    });

    odt_ = MakeOdtButton(this, link_);
    frame_ = MakeFrameChoice(this);
    titleBlock_ = MakeTitleBlockButton(this, link_);

    print_ = new QPushButton(QStringLiteral("Печать..."), this);
    print_->setObjectName(QStringLiteral("ButtonPrint"));
    connect(print_, &QPushButton::clicked, this, &TReportForm::PrintClicked);

    connect(&link_, &SessionLink::changed, this, &TReportForm::Refresh);
    PlaceChildren();
    Refresh();
}

void TReportForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceChildren();
}

// At the design size: the text at 8, 8, 758 x 601 and the buttons at 422, 539 and 656, 617;
// the text takes up whatever the window grows by, the buttons keep to the bottom right corner.
void TReportForm::PlaceChildren() {
    const int w = width(), h = height();
    memo_->setGeometry(8, 8, w - 17, h - 49);
    save_->setGeometry(w - 119, h - 33, 111, 25);
    pdf_->setGeometry(w - 236, h - 33, 111, 25);
    print_->setGeometry(w - 353, h - 33, 111, 25);
    odt_->setGeometry(w - 480, h - 33, 121, 25);
    frame_->setGeometry(8, h - 33, 160, 25);
    titleBlock_->setGeometry(w - 607, h - 33, 121, 25);
    const int frame = memo_->frameWidth();
    staleLine_->setGeometry(frame, frame, memo_->width() - 2 * frame, kStaleLineHeight);
}

// While the report belongs to earlier inputs, the line above the text says so.
void TReportForm::Refresh() {
    const bool stale = link_.session().resultsStale() && !link_.session().report().empty();
    if (stale == staleLine_->isHidden()) {
        staleLine_->setVisible(stale);
        memo_->setViewportMargins(0, stale ? kStaleLineHeight : 0, 0, 0);
    }
    const ReportText& report = link_.session().report();
    pdf_->setEnabled(!report.empty());
    print_->setEnabled(!report.empty());
    odt_->setEnabled(!report.empty());
    if (report == shown_) return;
    shown_ = report;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(report.size()));
    for (const std::string& line : report) lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

// The document is laid out once, here, and the preview renders it as often as it needs.
void TReportForm::PrintClicked() {
    if (link_.busy()) return;
    ReportSnapshot snapshot = link_.session().reportSnapshot();
    snapshot.framed = frame_->isChecked();
    PreviewAndPrint(this, printing::ReportDocument(snapshot).LayOut());
}

}  // namespace vertan::ui
