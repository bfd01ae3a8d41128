/*
 * Lets the user set the bounds of a search for a column section, runs it through the session and
 * lists the candidates found. Start gathers the choices into a SelectionSpace and starts the
 * search, a timer keeps the progress bar moving, and Poll takes the answer and passes it to
 * ShowResult. Rows of the table and entries of rows_ share their indices, which is how ApplyRow
 * finds the candidate to hand to the session. A change of project number discards the answer
 * shown.
 */
#include "ui/selection_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "calc/minimum_reinforcement.h"
#include "model/column_input.h"
#include "session/selection_commands.h"
#include "util/number_format.h"

namespace vertan::ui {
namespace {

// The cells built in ShowResult follow this order. Column 6 is also addressed by number: Start
// renames it and ShowResult reads it back as the name of the factor.
const QStringList kColumns = {"Двутавр",     "ds, мм", "Рядов", "Стержней в ряду",
                              "Сталь, кг/м", "μ, %",   "kmax",  "Определяющая нагрузка"};

QSpinBox* CountBox(int value) {
    auto* box = new QSpinBox;
    box->setRange(2, 30);
    box->setValue(value);
    return box;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// How often the progress bar follows the search, and how soon a take that met a command under
// way is tried again, in milliseconds.
constexpr int kProgressInterval = 50;
constexpr int kRetry = 50;

}  // namespace

TSelectionForm::TSelectionForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window), link_(link) {
    setObjectName(QStringLiteral("TSelectionForm"));
    setWindowTitle(QStringLiteral("Подбор сечения"));
    resize(760, 560);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildSpace());
    layout->addLayout(BuildRunRow());
    BuildAnswer();
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    // Built before its turn in the layout, because this call creates rejected_, which is placed
    // above the row it returns.
    QHBoxLayout* bottom = BuildBottomRow();
    layout->addWidget(rejected_);
    layout->addLayout(bottom);

    connect(&link_, &SessionLink::changed, this, &TSelectionForm::ForgetAnswerOfAnotherProject);
    progressPoll_ = new QTimer(this);
    progressPoll_->setInterval(kProgressInterval);
    connect(progressPoll_, &QTimer::timeout, this, &TSelectionForm::ShowProgress);
    projectNumber_ = link_.session().projectNumber();
    // Last, since it touches widgets made by BuildSpace, BuildRunRow, BuildAnswer and
    // BuildBottomRow.
    UpdateButtons();
}

// «Что подбирать»: the series, the diameters, the counts, the loads and the check of a variant.
QGroupBox* TSelectionForm::BuildSpace() {
    auto* vary = new QGroupBox(QStringLiteral("Что подбирать"));
    auto* varyLayout = new QGridLayout(vary);
    allSeries_ =
        new QCheckBox(QStringLiteral("Двутавры всех шести серий (иначе — выбранной серии)"));
    varyDiameter_ =
        new QCheckBox(QStringLiteral("Диаметр стержней из ряда 12, 14, 16, 18, 20, 22, "
                                     "25, 28, 32, 36, 40 мм (иначе — как задан)"));
    varyCounts_ = new QCheckBox(QStringLiteral("Количество стержней (иначе — как задано):"));
    rowsMin_ = CountBox(2);
    rowsMax_ = CountBox(6);
    colsMin_ = CountBox(2);
    colsMax_ = CountBox(6);
    varyLayout->addWidget(new QLabel(QStringLiteral("Двутавр подбирается всегда.")), 0, 0, 1, 5);
    varyLayout->addWidget(allSeries_, 1, 0, 1, 5);
    varyLayout->addWidget(varyDiameter_, 2, 0, 1, 5);
    varyLayout->addWidget(varyCounts_, 3, 0, 1, 5);
    varyLayout->addWidget(new QLabel(QStringLiteral("рядов от")), 4, 0);
    varyLayout->addWidget(rowsMin_, 4, 1);
    varyLayout->addWidget(new QLabel(QStringLiteral("до")), 4, 2);
    varyLayout->addWidget(rowsMax_, 4, 3);
    varyLayout->addWidget(new QLabel(QStringLiteral("стержней во внешнем ряду от")), 5, 0);
    varyLayout->addWidget(colsMin_, 5, 1);
    varyLayout->addWidget(new QLabel(QStringLiteral("до")), 5, 2);
    varyLayout->addWidget(colsMax_, 5, 3);
    varyLayout->setColumnStretch(4, 1);
    byCases_ = new QCheckBox(
        QStringLiteral("Проверять по всем сочетаниям таблицы нагрузок (иначе — по нагрузкам "
                       "главного окна)"));
    byCases_->setChecked(true);
    varyLayout->addWidget(byCases_, 6, 0, 1, 5);
    criterion_ = new QComboBox;
    criterion_->setObjectName(QStringLiteral("SelectionCriterion"));
    // The order must match the values of SelectionCriterion, because Space() casts the item's
    // index straight to it.
    criterion_->addItems({QStringLiteral("по предельным усилиям (kmax)"),
                          QStringLiteral("по деформационной модели (kНДМ)"),
                          QStringLiteral("по обоим методам")});
    auto* criterionRow = new QHBoxLayout;
    criterionRow->addWidget(new QLabel(QStringLiteral("Проверка вариантов:")));
    criterionRow->addWidget(criterion_);
    criterionRow->addStretch(1);
    varyLayout->addLayout(criterionRow, 7, 0, 1, 5);
    // varyCounts_ starts unticked and toggled is emitted only on a change, so the initial state is
    // set by hand.
    for (QSpinBox* box : {rowsMin_, rowsMax_, colsMin_, colsMax_}) box->setEnabled(false);
    connect(varyCounts_, &QCheckBox::toggled, this, [this](bool on) {
        for (QSpinBox* box : {rowsMin_, rowsMax_, colsMin_, colsMax_}) box->setEnabled(on);
    });
    return vary;
}

// «Подобрать», «Прервать» and the progress of the search.
QHBoxLayout* TSelectionForm::BuildRunRow() {
    start_ = new QPushButton(QStringLiteral("Подобрать"));
    cancel_ = new QPushButton(QStringLiteral("Прервать"));
    progress_ = new QProgressBar;
    progress_->setTextVisible(true);
    auto* run = new QHBoxLayout;
    run->addWidget(start_);
    run->addWidget(cancel_);
    run->addWidget(progress_, 1);

    connect(start_, &QPushButton::clicked, this, &TSelectionForm::Start);
    connect(cancel_, &QPushButton::clicked, this, &TSelectionForm::Cancel);
    return run;
}

// The answer: its status line and the table of candidates.
void TSelectionForm::BuildAnswer() {
    status_ = new QLabel;
    status_->setWordWrap(true);
    table_ = new QTableWidget(0, kColumns.size());
    table_->setHorizontalHeaderLabels(kColumns);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { ApplyRow(row); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &TSelectionForm::UpdateButtons);
}

// Why the lighter ones failed (shown on demand) and «Применить».
QHBoxLayout* TSelectionForm::BuildBottomRow() {
    auto* rejectedCaption = new QCheckBox(QStringLiteral("Почему не прошли более лёгкие варианты"));
    rejected_ = new QPlainTextEdit;
    rejected_->setReadOnly(true);
    rejected_->setVisible(false);
    rejected_->setMaximumHeight(110);

    apply_ = new QPushButton(QStringLiteral("Применить"));
    apply_->setObjectName(QStringLiteral("SelectionApply"));
    apply_->setToolTip(QStringLiteral("Перенести выбранный вариант в главное окно"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(rejectedCaption);
    bottom->addStretch(1);
    bottom->addWidget(apply_);

    connect(apply_, &QPushButton::clicked, this, [this] { ApplyRow(table_->currentRow()); });
    connect(rejectedCaption, &QCheckBox::toggled, rejected_, &QWidget::setVisible);
    return bottom;
}

// Reads the controls into a search space. The two ends of a range may be entered in either order:
// rows from 6 to 3 give rowsMin = 3 and rowsMax = 6. The ranges are filled even when varyCounts is
// off.
SelectionSpace TSelectionForm::Space() const {
    SelectionSpace s;
    s.allSeries = allSeries_->isChecked();
    s.varyDiameter = varyDiameter_->isChecked();
    s.varyCounts = varyCounts_->isChecked();
    s.rowsMin = std::min(rowsMin_->value(), rowsMax_->value());
    s.rowsMax = std::max(rowsMin_->value(), rowsMax_->value());
    s.colsMin = std::min(colsMin_->value(), colsMax_->value());
    s.colsMax = std::max(colsMin_->value(), colsMax_->value());
    s.criterion = static_cast<SelectionCriterion>(criterion_->currentIndex());
    return s;
}

// Starts a search unless one is running, and resets the window only once the search is under way.
// A refusal therefore leaves the earlier table in place and changes only the status line.
void TSelectionForm::Start() {
    if (searching()) return;
    const SelectionSpace space = Space();
    const LoadCaseTable& cases = link_.session().cases();
    // An empty load table means the main window's loads, even if the box is still ticked:
    // UpdateButtons disables it without clearing the tick.
    const bool byCases = byCases_->isChecked() && !cases.rows.empty();
    std::string problem;
    link_.Call([&](Session& s) { problem = s.StartSelection(space, byCases); });
    if (!problem.empty()) {
        status_->setText(QStringLiteral("Подбор невозможен: ") + Q(problem));
        return;
    }
    // An empty problem text is not enough to go on: without a running search the timer would have
    // nothing to follow and the old table would be lost.
    if (!searching()) return;
    // With the deformation model alone the factor shown is kНДМ.
    table_->horizontalHeaderItem(6)->setText(space.criterion == SelectionCriterion::DeformationModel
                                                 ? QStringLiteral("kНДМ")
                                                 : QStringLiteral("kmax"));
    // Names are gathered at the start of the search so that ShowResult can look them up by the
    // governing index, which counts from 0 while the labels count from 1: index 2 reads №3. For a
    // case with no name, trimmed() drops the trailing space.
    loadNames_.clear();
    if (byCases) {
        for (size_t i = 0; i < cases.rows.size(); ++i)
            loadNames_.push_back(
                QStringLiteral("№%1 %2").arg(i + 1).arg(Q(cases.rows[i].name)).trimmed());
    } else {
        loadNames_.push_back(QStringLiteral("нагрузки главного окна"));
    }
    projectNumber_ = link_.session().projectNumber();
    table_->setRowCount(0);
    rejected_->clear();
    // Minimum and maximum both 0 make the bar a busy indicator until the number of candidates is
    // known.
    progress_->setRange(0, 0);
    status_->setText(QStringLiteral("Идёт подбор…"));
    progressPoll_->start();
    UpdateButtons();
}

void TSelectionForm::Cancel() {
    link_.Call([](Session& s) { s.CancelSelection(); });
}

// Takes a finished answer from the session, if there is one. PollSelection reports whether it took
// one, and only then is the table rebuilt, so a call that comes too early changes nothing shown.
void TSelectionForm::Poll() {
    // A command under way (its message box open) takes the answer once it has ended.
    if (link_.busy()) {
        QTimer::singleShot(kRetry, this, &TSelectionForm::Poll);
        return;
    }
    bool answered = false;
    link_.Call([&answered](Session& s) { answered = s.PollSelection(); });
    if (answered) ShowResult();
}

// Called by the timer every 50 ms. It stops the timer itself once computing ends but leaves the
// result alone, which Poll brings in.
void TSelectionForm::ShowProgress() {
    const RunProgress progress = link_.session().selection().progress();
    if (!progress.computing) {
        progressPoll_->stop();
        return;
    }
    if (progress.total == 0) return;  // the candidates are still being laid out
    progress_->setRange(0, static_cast<int>(progress.total));
    progress_->setValue(static_cast<int>(progress.done));
}

// Empties result_, rows_ and the table together, since a row without its entry in rows_ could not
// be applied. The range 0 to 1 at value 0 gives an empty bar rather than the busy indicator.
void TSelectionForm::Clear(const QString& status) {
    result_ = {};
    rows_.clear();
    table_->setRowCount(0);
    rejected_->clear();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->setText(status);
    UpdateButtons();
}

// The session has dropped the search and the answer of the project before.
void TSelectionForm::ForgetAnswerOfAnotherProject() {
    if (link_.session().projectNumber() == projectNumber_) return;
    projectNumber_ = link_.session().projectNumber();
    progressPoll_->stop();
    Clear(QString());
}

void TSelectionForm::ShowResult() {
    progressPoll_->stop();
    result_ = link_.session().selection().result();
    // With nothing passing the nearest candidate stands in the table, to be looked at or applied.
    rows_ = result_.passing;
    if (rows_.empty() && result_.nearest) rows_.push_back(*result_.nearest);
    const char sep = link_.session().separator();
    // At least 1, because a range of 0 to 0 would bring back the busy indicator when there were no
    // candidates. With 400 candidates and a search cancelled after 100 the bar stops at a quarter;
    // one that ended by itself fills it.
    progress_->setRange(0, std::max(1, result_.candidates));
    // A search ends as soon as the lightest passing ones are certain: the rest needs no check.
    progress_->setValue(result_.cancelled ? result_.checked : progress_->maximum());
    // Taken from the header and not from the combo box, whose choice may have changed since the
    // search began.
    const QString factor = table_->horizontalHeaderItem(6)->text();  // kmax or kНДМ
    // Each arg() call fills the lowest place markers still left, so the first two texts take %1
    // and %2, the counts %3 and %4, and the last call %5 to %7.
    const auto describe = [sep, factor](const RankedCandidate& x) {
        const Candidate& c = x.candidate;
        return QStringLiteral("%1, ds = %2 мм, %3 × %4, %5 кг/м, %6 = %7")
            .arg(Q(c.profile), Q(FormatGeneral(c.da, sep)))
            .arg(c.n_row)
            .arg(c.n_col)
            .arg(Q(FormatFixed(c.steelKgPerM, 1, sep)), factor, Q(x.outcome.kmaxText));
    };
    QString status;
    // Cancellation is tested first: an empty list may then mean only that the search did not get
    // far enough, not that nothing passes.
    if (result_.cancelled) {
        status = QStringLiteral("Подбор прерван.");
    } else if (result_.passing.empty()) {
        status = QStringLiteral("Ни один вариант не проходит проверку (вариантов: %1).")
                     .arg(result_.candidates);
        if (result_.nearest)
            status += QStringLiteral(" Ближайший (наименьший %1) — в таблице: ").arg(factor) +
                      describe(*result_.nearest) + QLatin1Char('.');
    } else {
        status = QStringLiteral("Самые лёгкие проходящие варианты (вариантов: %1, проверено: %2).")
                     .arg(result_.candidates)
                     .arg(result_.checked);
    }
    // Added to whichever sentence came before. This text has its own markers, filled before it is
    // appended, and a percent sign followed by a space is not a marker.
    if (result_.belowMinimum > 0)
        status += QStringLiteral(
                      " Не рассматривались варианты, армирование стержнями которых ниже "
                      "минимального для сжатых элементов (СП 63.13330.2018, п. 8.3.4: %1 % "
                      "площади сечения при гибкости l0/i ≤ 17, %2 % при l0/i ≥ 87, между "
                      "ними — по интерполяции; i — радиус инерции бетонного сечения): %3.")
                      .arg(Q(FormatGeneral(kLeastBarPercentStocky, sep)),
                           Q(FormatGeneral(kLeastBarPercentSlender, sep)))
                      .arg(result_.belowMinimum);
    status_->setText(status);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const RankedCandidate& x = rows_[row];
        const Candidate& c = x.candidate;
        // The governing index refers to the names gathered by Start. A negative or too large one
        // leaves the cell empty instead of reading outside loadNames_.
        const QStringList cells = {
            Q(c.profile),
            Q(FormatGeneral(c.da, sep)),
            QString::number(c.n_row),
            QString::number(c.n_col),
            Q(FormatFixed(c.steelKgPerM, 1, sep)),
            Q(FormatFixed(c.percentage, 2, sep)),
            Q(x.outcome.kmaxText),
            x.outcome.governing >= 0 && x.outcome.governing < loadNames_.size()
                ? loadNames_[x.outcome.governing]
                : QString()};
        for (int col = 0; col < cells.size(); ++col)
            table_->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    QString why;
    for (const RankedCandidate& x : result_.rejected) {
        const Candidate& c = x.candidate;
        why += QStringLiteral("%1, ds = %2 мм, %3 × %4, %5 кг/м: %6\n")
                   .arg(Q(c.profile), Q(FormatGeneral(c.da, sep)))
                   .arg(c.n_row)
                   .arg(c.n_col)
                   .arg(Q(FormatFixed(c.steelKgPerM, 1, sep)), Q(x.outcome.reason));
    }
    rejected_->setPlainText(
        why.isEmpty() ? QStringLiteral("Более лёгких отклонённых вариантов нет.") : why);
    // The first row is selected so that it can be applied at once. UpdateButtons follows
    // explicitly because with an empty table nothing gets selected here.
    if (table_->rowCount() > 0) table_->selectRow(0);
    UpdateButtons();
    emit finished();
}

// Serves both the double click and the button. The current row is -1 when nothing is selected, and
// such a call does nothing.
void TSelectionForm::ApplyRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // Copied, so that clearing rows_ during the call cannot pull the candidate away from under it.
    const Candidate c = rows_[row].candidate;
    link_.Call([&c](Session& s) { PickCandidate(s, c); });
}

// The table of cases may have gained or lost its rows while the window was hidden.
void TSelectionForm::showEvent(QShowEvent* event) {
    UpdateButtons();
    QWidget::showEvent(event);
}

// Derives the state of the controls afresh from the session and the table, so it can be called at
// any moment after construction. Applying needs no search under way and a current row that has an
// entry in rows_.
void TSelectionForm::UpdateButtons() {
    const bool searching = this->searching();
    byCases_->setEnabled(!searching && !link_.session().cases().rows.empty());
    start_->setEnabled(!searching);
    cancel_->setEnabled(searching);
    apply_->setEnabled(!searching && table_->currentRow() >= 0 &&
                       table_->currentRow() < static_cast<int>(rows_.size()));
}

}  // namespace vertan::ui
