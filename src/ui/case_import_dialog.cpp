#include "ui/case_import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vertan::ui {
namespace {

constexpr int kPreviewRows = 30;
constexpr char kSeparators[] = {0, ';', '\t', ','};  // 0: found in the file
const char* const kSeparatorNames[] = {"определить по файлу", "точка с запятой «;»", "табуляция",
                                       "запятая «,»"};
const char* const kFieldNames[kCaseColumnCount] = {
    "Название:", "N, кН:", "My, кН·м:", "Mz, кН·м:", "Длительность:"};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

int& FieldOf(CaseColumns& c, CaseColumn field) {
    switch (field) {
        case CaseColumn::Name:
            return c.name;
        case CaseColumn::Nx:
            return c.Nx;
        case CaseColumn::My:
            return c.My;
        case CaseColumn::Mz:
            return c.Mz;
        case CaseColumn::Duration:
            break;
    }
    return c.duration;
}

QString EncodingName(TextEncoding e) {
    switch (e) {
        case TextEncoding::Utf8WithBom:
            return QStringLiteral("UTF-8 с меткой порядка байтов");
        case TextEncoding::Utf8:
            return QStringLiteral("UTF-8");
        case TextEncoding::Cp1251:
            break;
    }
    return QStringLiteral("Windows-1251");
}

}  // namespace

CaseImportDialog::CaseImportDialog(std::string bytes, int defaultDuration, QWidget* parent)
    : QDialog(parent), bytes_(std::move(bytes)), defaultDuration_(defaultDuration) {
    setObjectName(QStringLiteral("CaseImportDialog"));
    setWindowTitle(QStringLiteral("Импорт сочетаний нагрузок"));
    resize(720, 560);

    separator_ = new QComboBox;
    separator_->setObjectName(QStringLiteral("ImportSeparator"));
    for (const char* name : kSeparatorNames) separator_->addItem(QString::fromUtf8(name));
    auto* choices = new QFormLayout;
    // The list of separators keeps its own width; only the row of columns spans the dialog.
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    choices->addRow(QStringLiteral("Разделитель:"), separator_);
    auto* columnsRow = new QHBoxLayout;
    for (int f = 0; f < kCaseColumnCount; ++f) {
        columns_[f] = new QComboBox;
        columns_[f]->setObjectName(QStringLiteral("ImportColumn%1").arg(f));
        columnsRow->addWidget(new QLabel(QString::fromUtf8(kFieldNames[f])));
        columnsRow->addWidget(columns_[f], 1);
    }
    choices->addRow(QStringLiteral("Столбцы:"), columnsRow);

    preview_ = new QTableWidget;
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 6);
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    problems_ = new QPlainTextEdit;
    problems_->setReadOnly(true);
    problems_->setMaximumHeight(110);
    append_ = new QRadioButton(QStringLiteral("Добавить к таблице"));
    replace_ = new QRadioButton(QStringLiteral("Заменить таблицу"));
    append_->setChecked(true);
    auto* how = new QHBoxLayout;
    how->addWidget(append_);
    how->addWidget(replace_);
    how->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("Импортировать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(new QLabel(QStringLiteral("Первые строки файла:")));
    layout->addWidget(preview_, 1);
    layout->addWidget(summary_);
    layout->addWidget(problems_);
    layout->addLayout(how);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(separator_, &QComboBox::currentIndexChanged, this, &CaseImportDialog::Reread);
    for (QComboBox* box : columns_)
        connect(box, &QComboBox::currentIndexChanged, this, &CaseImportDialog::Reimport);
    Reread();
}

bool CaseImportDialog::replace() const {
    return replace_->isChecked();
}

void CaseImportDialog::ChooseColumn(CaseColumn field, int column) {
    columns_[static_cast<int>(field)]->setCurrentIndex(column + 1);
}

void CaseImportDialog::ChooseSeparator(char separator) {
    for (int i = 0; i < static_cast<int>(std::size(kSeparators)); ++i)
        if (kSeparators[i] == separator) separator_->setCurrentIndex(i);
}

// The file cut again; the column lists follow the widest row, keeping the choices they can.
void CaseImportDialog::Reread() {
    const char chosen = kSeparators[std::max(0, separator_->currentIndex())];
    text_ = chosen ? SplitDelimitedText(bytes_, chosen) : SplitDelimitedText(bytes_);
    std::size_t width = 0;
    for (const auto& row : text_.rows) width = std::max(width, row.size());
    CaseColumns defaults;
    for (int f = 0; f < kCaseColumnCount; ++f) {
        QComboBox* box = columns_[f];
        const QSignalBlocker blocker(box);
        const int previous =
            box->count() > 0 ? box->currentIndex() - 1 : FieldOf(defaults, CaseColumn(f));
        box->clear();
        box->addItem(QStringLiteral("нет"));
        for (std::size_t c = 0; c < width; ++c) {
            QString caption = QStringLiteral("столбец %1").arg(c + 1);
            if (!text_.rows.empty() && c < text_.rows[0].size() && !text_.rows[0][c].empty() &&
                !IsNumberText(text_.rows[0][c]))
                caption += QStringLiteral(" «%1»").arg(Q(text_.rows[0][c]).left(20));
            box->addItem(caption);
        }
        box->setCurrentIndex(previous >= 0 && previous < static_cast<int>(width) ? previous + 1
                                                                                 : 0);
    }
    const int rows = static_cast<int>(std::min<std::size_t>(text_.rows.size(), kPreviewRows));
    preview_->clear();
    preview_->setRowCount(rows);
    preview_->setColumnCount(static_cast<int>(width));
    QStringList headers;
    for (std::size_t c = 0; c < width; ++c) headers << QString::number(c + 1);
    preview_->setHorizontalHeaderLabels(headers);
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        lines << QString::number(text_.lineNumbers[r]);
        for (std::size_t c = 0; c < text_.rows[r].size(); ++c)
            preview_->setItem(r, static_cast<int>(c), new QTableWidgetItem(Q(text_.rows[r][c])));
    }
    preview_->setVerticalHeaderLabels(lines);
    Reimport();
}

void CaseImportDialog::Reimport() {
    CaseColumns chosen;
    for (int f = 0; f < kCaseColumnCount; ++f)
        FieldOf(chosen, CaseColumn(f)) = columns_[f]->currentIndex() - 1;
    import_ = CasesFromText(text_, chosen, defaultDuration_);
    QString summary = QStringLiteral("Кодировка: %1. Будет прочитано сочетаний: %2.")
                          .arg(EncodingName(text_.encoding))
                          .arg(import_.rows.size());
    if (import_.headerSkipped) summary += QStringLiteral(" Первая строка — заголовок.");
    const std::vector<std::string>& problems = import_.problems;
    if (import_.unreadRows > 0)
        summary += QStringLiteral(" Не могут быть прочитаны (строк: %1):").arg(import_.unreadRows);
    summary_->setText(summary);
    QString listed;
    for (const std::string& p : problems) listed += Q(p) + '\n';
    problems_->setPlainText(listed);
    problems_->setVisible(!problems.empty());
    ok_->setEnabled(!import_.rows.empty());
}

}  // namespace vertan::ui
