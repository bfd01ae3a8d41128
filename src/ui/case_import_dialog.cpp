/*
 * Lets the user set how a text file of forces is read and shows at once which load cases would
 * come of it. Data runs one way: the bytes are cut into text_, ReadForceTable turns that into
 * forces_ under settings_, CasesFromForceTable turns those into import_, and ShowPreview displays
 * the outcome. A change of separator starts the chain at the cutting (Reread), while the other
 * reading choices start it at Reimport. The Choose methods set the same widgets a user would, so
 * the widgets stay the source from which TakeChoices rebuilds the settings.
 */
#include "ui/case_import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "session/force_import_text.h"

namespace vertan::ui {
namespace {

// The most rows the preview lists; a table holds no more cases than this.
constexpr std::size_t kPreviewRows = kMaxLoadCases;
// Element names listed beside the filter box; with 31 in the file the first 30 are shown, then an
// ellipsis.
constexpr int kShownElements = 30;
constexpr int kFittedRows = 500;
// Runs parallel to kSeparatorNames: the index in the separator list picks the character here, so
// both must change together.
constexpr char kSeparators[] = {0, ';', '\t', ',', ' '};  // 0: found in the file
const char* const kSeparatorNames[] = {"определить по файлу", "точка с запятой «;»", "табуляция",
                                       "запятая «,»", "пробелы (выровненная таблица)"};
// In the order of the cells array in ShowPreview, which must have as many entries.
const char* const kPreviewHeads[] = {"Строка",    "Элемент",   "Название",        "N, кН",
                                     "My, кН·м",  "Mz, кН·м",  "Длительность",    "Nl, кН",
                                     "Myl, кН·м", "Mzl, кН·м", "Не импортируется"};
// The unit lists carry one extra entry in front, which leaves the unit to the file or preset, so
// entry i + 1 stands for element i here. ChooseUnits walks both unit arrays with one index up to
// 3, so they must keep equal length.
constexpr ForceUnit kForceUnits[] = {ForceUnit::Kilonewton, ForceUnit::Tonne,
                                     ForceUnit::Meganewton};
constexpr MomentUnit kMomentUnits[] = {MomentUnit::KilonewtonMetre, MomentUnit::TonneMetre,
                                       MomentUnit::MeganewtonMetre};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Duration leaves the switch and takes the last return, which gives the function a value on every
// path without a default label that would hide a newly added column from compiler warnings.
ForceField FieldOf(CaseColumn column) {
    switch (column) {
        case CaseColumn::Name:
            return ForceField::Name;
        case CaseColumn::Nx:
            return ForceField::Nx;
        case CaseColumn::My:
            return ForceField::My;
        case CaseColumn::Mz:
            return ForceField::Mz;
        case CaseColumn::Duration:
            break;
    }
    return ForceField::Duration;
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

// Made without a parent; the box gets one when the layout holding it is installed on the dialog.
QComboBox* Combo(const char* objectName) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromUtf8(objectName));
    return box;
}

}  // namespace

// Fills the lists first and connects the signals last, so that filling them does not start an
// import on a half-built dialog. The bytes are kept because each change of separator cuts the file
// anew.
CaseImportDialog::CaseImportDialog(std::string bytes, int defaultDuration, QWidget* parent,
                                   CaseSigns signs, char separator)
    : QDialog(parent), bytes_(std::move(bytes)), defaultDuration_(defaultDuration) {
    setObjectName(QStringLiteral("CaseImportDialog"));
    setWindowTitle(QStringLiteral("Импорт сочетаний нагрузок"));
    resize(900, 640);
    settings_.tableSigns = signs;
    settings_.separator = separator;

    separator_ = Combo("ImportSeparator");
    for (const char* name : kSeparatorNames) separator_->addItem(QString::fromUtf8(name));
    preset_ = Combo("ImportPreset");
    for (const ForcePreset& p : kForcePresets) preset_->addItem(QString::fromUtf8(p.name));
    forceUnit_ = Combo("ImportForceUnit");
    momentUnit_ = Combo("ImportMomentUnit");
    forceUnit_->addItem(QStringLiteral("по файлу или шаблону"));
    momentUnit_->addItem(QStringLiteral("по файлу или шаблону"));
    for (ForceUnit u : kForceUnits) forceUnit_->addItem(Q(UnitName(u)));
    for (MomentUnit u : kMomentUnits) momentUnit_->addItem(Q(UnitName(u)));
    fileSigns_ = Combo("ImportFileSigns");
    fileSigns_->addItem(QStringLiteral("по шаблону"));
    for (const char* text : kFileSignsTexts) fileSigns_->addItem(QString::fromUtf8(text));
    tableSigns_ = Combo("ImportTableSigns");
    for (const std::string& text : kCaseSignsTexts) tableSigns_->addItem(Q(text));
    // Rests on kCaseSignsTexts following the order of CaseSigns; TakeChoices casts the index back
    // the same way.
    tableSigns_->setCurrentIndex(static_cast<int>(signs));
    elements_ = new QLineEdit;
    elements_->setObjectName(QStringLiteral("ImportElements"));
    elements_->setPlaceholderText(QStringLiteral("все элементы; или через запятую: 12, 14"));
    elementList_ = new QLabel;
    elementList_->setWordWrap(true);

    auto* choices = new QGridLayout;
    int line = 0;
    // Puts a label and its widget side by side in the current row. It captures line by reference,
    // so each ++line between the calls moves the following pairs down a row.
    auto pair = [&](const QString& label, QWidget* w, int column) {
        choices->addWidget(new QLabel(label), line, column);
        choices->addWidget(w, line, column + 1);
    };
    pair(QStringLiteral("Шаблон:"), preset_, 0);
    pair(QStringLiteral("Разделитель:"), separator_, 2);
    ++line;
    pair(QStringLiteral("Единицы сил:"), forceUnit_, 0);
    pair(QStringLiteral("Единицы моментов:"), momentUnit_, 2);
    ++line;
    pair(QStringLiteral("Знаки N в файле:"), fileSigns_, 0);
    pair(QStringLiteral("Правило знаков таблицы:"), tableSigns_, 2);
    ++line;
    pair(QStringLiteral("Элементы:"), elements_, 0);
    choices->addWidget(elementList_, line, 2, 1, 2);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);

    auto* columnsGrid = new QGridLayout;
    // Four fields to a row, each taking a label column and a list column: field 5 gets row 1, its
    // label in grid column 2 and its list in column 3. The index f is also the ForceField value by
    // which ChooseField finds the list.
    for (int f = 0; f < kForceFieldCount; ++f) {
        columns_[f] = new QComboBox;
        columns_[f]->setObjectName(QStringLiteral("ImportColumn%1").arg(f));
        columnsGrid->addWidget(new QLabel(QString::fromUtf8(kForceFieldNames[f]) + ':'), f / 4,
                               2 * (f % 4));
        columnsGrid->addWidget(columns_[f], f / 4, 2 * (f % 4) + 1);
        columnsGrid->setColumnStretch(2 * (f % 4) + 1, 1);
    }

    preview_ = new QTableWidget;
    preview_->setObjectName(QStringLiteral("ImportPreview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    preview_->verticalHeader()->setVisible(false);
    preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 6);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("ImportSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stop_ = new QLabel;
    stop_->setObjectName(QStringLiteral("ImportStop"));
    stop_->setWordWrap(true);
    stop_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    append_ = new QRadioButton(QStringLiteral("Добавить к таблице"));
    replace_ = new QRadioButton(QStringLiteral("Заменить таблицу"));
    // The two radio buttons exclude each other because they share a parent once laid out;
    // replace() therefore needs to read only one of them.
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
    layout->addWidget(new QLabel(QStringLiteral("Столбцы файла:")));
    layout->addLayout(columnsGrid);
    layout->addWidget(new QLabel(QStringLiteral("Строки так, как они будут проверены:")));
    layout->addWidget(preview_, 1);
    layout->addWidget(summary_);
    layout->addWidget(stop_);
    layout->addLayout(how);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the separator changes how the file is cut, so it alone goes through Reread, which ends
    // in Reimport itself.
    connect(separator_, &QComboBox::currentIndexChanged, this, &CaseImportDialog::Reread);
    for (QComboBox* box : {preset_, forceUnit_, momentUnit_, fileSigns_, tableSigns_})
        connect(box, &QComboBox::currentIndexChanged, this, &CaseImportDialog::Reimport);
    for (QComboBox* box : columns_)
        connect(box, &QComboBox::currentIndexChanged, this, &CaseImportDialog::Reimport);
    connect(elements_, &QLineEdit::textChanged, this, &CaseImportDialog::Reimport);
    // The first run fills the column lists and the results, so the preview and the state of the
    // import button are right before the dialog is shown.
    Reread();
}

bool CaseImportDialog::replace() const {
    return replace_->isChecked();
}

// The column counts from 0 and a negative one means the field has none. The list starts with "from
// the file" and "none", hence the shift by two: column 0 is entry 2, and -1 becomes entry 1.
void CaseImportDialog::ChooseField(ForceField field, int column) {
    columns_[static_cast<int>(field)]->setCurrentIndex(column < 0 ? 1 : column + 2);
}

void CaseImportDialog::ChooseColumn(CaseColumn field, int column) {
    ChooseField(FieldOf(field), column);
}

// A character not in kSeparators leaves the choice as it was. Choosing the entry already current
// sends no signal, so the file is not cut again.
void CaseImportDialog::ChooseSeparator(char separator) {
    for (int i = 0; i < static_cast<int>(std::size(kSeparators)); ++i)
        if (kSeparators[i] == separator) separator_->setCurrentIndex(i);
}

void CaseImportDialog::ChoosePreset(std::size_t preset) {
    preset_->setCurrentIndex(static_cast<int>(preset));
}

void CaseImportDialog::ChooseUnits(std::optional<CaseUnits> units) {
    {
        // Blocked so that the resets and the new choices do not each start an import; the single
        // Reimport after the block covers them. The blockers must end with this scope.
        const QSignalBlocker force(forceUnit_), moment(momentUnit_);
        forceUnit_->setCurrentIndex(0);
        momentUnit_->setCurrentIndex(0);
        // Without units the loop does not run, and both lists stay at entry 0, left to the file or
        // preset.
        for (int i = 0; units && i < 3; ++i) {
            if (kForceUnits[i] == units->force) forceUnit_->setCurrentIndex(i + 1);
            if (kMomentUnits[i] == units->moment) momentUnit_->setCurrentIndex(i + 1);
        }
    }
    Reimport();
}

void CaseImportDialog::ChooseElements(const QString& elements) {
    elements_->setText(elements);
}

// The file cut again; the column lists follow the widest row, keeping the choices they can.
void CaseImportDialog::Reread() {
    // The max keeps an index of -1, a list with nothing selected, from reading before the array.
    // The character 0 selects the overload that finds the separator itself.
    const char chosen = kSeparators[std::max(0, separator_->currentIndex())];
    text_ = chosen ? SplitForceText(bytes_, chosen) : SplitForceText(bytes_);
    std::size_t width = 0;
    for (const auto& row : text_.rows) width = std::max(width, row.size());
    for (QComboBox* box : columns_) {
        // Clearing and refilling a list changes its current index, which would otherwise run
        // Reimport while the lists are only partly rebuilt.
        const QSignalBlocker blocker(box);
        const int previous = box->count() > 0 ? box->currentIndex() : 0;
        box->clear();
        box->addItem(QStringLiteral("по файлу"));
        box->addItem(QStringLiteral("нет"));
        for (std::size_t c = 0; c < width; ++c)
            box->addItem(QStringLiteral("столбец %1").arg(c + 1));
        // A choice survives when its entry still exists. With 3 columns the list has 5 entries:
        // entry 4 (column 3) is kept, while entry 6 (column 5) falls back to 0, "from the file".
        box->setCurrentIndex(previous < box->count() ? previous : 0);
    }
    Reimport();
}

// Rebuilds the settings from the widgets, turning list positions into values; entry 0 of the unit,
// file sign and column lists means no choice of one's own and becomes an empty optional or
// kColumnFromFile.
void CaseImportDialog::TakeChoices() {
    settings_.preset = static_cast<std::size_t>(std::max(0, preset_->currentIndex()));
    const int force = forceUnit_->currentIndex(), moment = momentUnit_->currentIndex();
    // Cleared before settings_ is copied for the trial read below; otherwise the copy would carry
    // the units of the previous choice instead of asking the file for them.
    settings_.units.reset();
    if (force > 0 || moment > 0) {
        // A unit left to the file keeps what the file (or the preset) gives.
        ForceImportSettings fromFile = settings_;
        const CaseUnits found = ReadForceTable(text_, fromFile).units;
        // CaseUnits holds both units, so choosing one means the other must be supplied too. Force
        // entry 2 with moment entry 0 gives kForceUnits[1], the tonne, together with the moment
        // unit found by the trial read.
        settings_.units = CaseUnits{force > 0 ? kForceUnits[force - 1] : found.force,
                                    moment > 0 ? kMomentUnits[moment - 1] : found.moment};
    }
    const int fileSigns = fileSigns_->currentIndex();
    settings_.fileSigns.reset();
    if (fileSigns > 0) settings_.fileSigns = static_cast<FileSigns>(fileSigns - 1);
    settings_.tableSigns = static_cast<CaseSigns>(std::max(0, tableSigns_->currentIndex()));
    for (int f = 0; f < kForceFieldCount; ++f) {
        const int index = columns_[f]->currentIndex();
        // The reverse of ChooseField: entry 5, labelled as column 4, gives the zero-based index 3.
        // An index of -1 counts as "from the file".
        settings_.columns[f] = index <= 0 ? kColumnFromFile : index == 1 ? kNoColumn : index - 2;
    }
    // Blank parts are dropped and the rest trimmed, so "12, , 14" gives 12 and 14.
    settings_.elements.clear();
    for (const QString& e : elements_->text().split(',', Qt::SkipEmptyParts))
        if (!e.trimmed().isEmpty()) settings_.elements.push_back(e.trimmed().toStdString());
}

// Runs the chain from the choices to the display; each step reads what the one before it stored,
// so the order must stay. The file is not cut again here: text_ has to be current already.
void CaseImportDialog::Reimport() {
    TakeChoices();
    forces_ = ReadForceTable(text_, settings_);
    import_ = CasesFromForceTable(forces_, defaultDuration_);
    ShowPreview();
}

void CaseImportDialog::ShowPreview() {
    // Points into text_.rows, so it holds only until text_ is next replaced. It stays null when
    // headerLine is 0, and the column lists then keep their plain numbers.
    const std::vector<std::string>* header = nullptr;
    for (std::size_t i = 0; i < text_.rows.size(); ++i)
        if (forces_.headerLine != 0 && text_.lineNumbers[i] == forces_.headerLine)
            header = &text_.rows[i];
    // The column lists name the header's cells.
    for (QComboBox* box : columns_)
        for (int c = 0; header && c + 2 < box->count(); ++c)
            if (c < static_cast<int>(header->size()) && !(*header)[c].empty())
                box->setItemText(
                    c + 2,
                    QStringLiteral("столбец %1 «%2»").arg(c + 1).arg(Q((*header)[c]).left(20)));

    const int rows = static_cast<int>(std::min(forces_.rows.size(), kPreviewRows));
    // Clearing a QTableWidget also removes its header items, so the headings are set again on each
    // run, after the column count they depend on.
    preview_->clear();
    preview_->setColumnCount(static_cast<int>(std::size(kPreviewHeads)));
    QStringList heads;
    for (const char* h : kPreviewHeads) heads << QString::fromUtf8(h);
    preview_->setHorizontalHeaderLabels(heads);
    preview_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const ForceRow& row = forces_.rows[static_cast<std::size_t>(r)];
        const LoadCase& c = row.converted;
        // A stop concerns the whole file, so it greys every row, even those with no reason of
        // their own for being skipped.
        const bool taken = row.skipped.empty() && !forces_.stop;
        // Follows the order of kPreviewHeads. A row that is taken shows the duration as it was
        // understood, while one left out shows the file's own cell, where the user can see what
        // stood there.
        const std::string cells[] = {std::to_string(row.line),
                                     row.element,
                                     c.name,
                                     c.Nx,
                                     c.My,
                                     c.Mz,
                                     taken ? ForceRowDurationText(row) : row.durationCell,
                                     c.Nl,
                                     c.Myl,
                                     c.Mzl,
                                     row.skipped};
        for (int k = 0; k < static_cast<int>(std::size(cells)); ++k) {
            // The table takes ownership of the item in setItem and deletes it at the next clear.
            auto* item = new QTableWidgetItem(Q(cells[k]));
            if (!taken) item->setForeground(QBrush(QColor(0x80, 0x80, 0x80)));
            preview_->setItem(r, k, item);
        }
    }

    // Fitting the columns reads every cell: for a long file the default widths stay.
    if (rows <= kFittedRows) preview_->resizeColumnsToContents();

    // Gathers the encoding, the import's description and the lines that could not be read. While
    // there is a stop, description lines opening with the words of the stop message are left out,
    // as the stop_ label already says them.
    QString summary = QStringLiteral("Кодировка: %1.").arg(EncodingName(text_.encoding));
    for (const std::string& line : ForceImportDescription(forces_, settings_, import_, header))
        if (!forces_.stop || line.rfind("Импорт невозможен", 0) != 0) summary += ' ' + Q(line);
    // Lines that could not even be cut into cells are no rows of the preview.
    for (const std::string& problem : import_.problems) {
        const bool shown =
            std::any_of(forces_.rows.begin(), forces_.rows.end(), [&](const ForceRow& r) {
                return problem.rfind("строка " + std::to_string(r.line) + ": ", 0) == 0;
            });
        if (!shown) summary += QStringLiteral(" Не прочитана %1.").arg(Q(problem));
    }
    if (forces_.rows.size() > kPreviewRows)
        summary += QStringLiteral(" Показаны первые %1 строк из %2.")
                       .arg(kPreviewRows)
                       .arg(forces_.rows.size());
    summary_->setText(summary);
    QStringList elements;
    for (int i = 0; i < static_cast<int>(forces_.elements.size()) && i < kShownElements; ++i)
        elements << Q(forces_.elements[static_cast<std::size_t>(i)]);
    if (static_cast<int>(forces_.elements.size()) > kShownElements) elements << QStringLiteral("…");
    elementList_->setText(elements.isEmpty() ? QString()
                                             : QStringLiteral("В файле: ") + elements.join(", "));
    // Set on each run, with an empty text when there is no stop, so a message from earlier
    // settings does not linger.
    stop_->setText(forces_.stop ? QStringLiteral("Импорт невозможен: ") + Q(*forces_.stop)
                                : QString());
    stop_->setVisible(forces_.stop.has_value());
    // Importing needs both: no stop and at least one case to take. A file whose rows were left out
    // entirely therefore cannot be accepted with this button, which matters most when the table is
    // to be replaced.
    ok_->setEnabled(!forces_.stop && !import_.rows.empty());
}

}  // namespace vertan::ui
