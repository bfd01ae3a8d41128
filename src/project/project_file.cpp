#include "project/project_file.h"

#include <algorithm>
#include <variant>

#include "model/catalogue.h"
#include "model/number_text.h"
#include "project/project_blocks.h"
#include "util/errors.h"
#include "util/number_format.h"

namespace vertan {

namespace {

// ---- The 58 fixed lines: one row per line, in file order, drives reading and writing. ----

template <typename T>
using Field = T& (*)(ColumnInput&);

// A list or radio position: one of its items. A position outside them (a list left without a
// selection, a radio group read as its last item) would be taken for another value, so the
// line is damaged.
struct PositionLine {
    Field<ListPosition> field;
    const std::vector<std::string>* items;
};
struct FlagLine {
    Field<bool> field;
};
struct TextLine {
    Field<std::string> field;
};
// A bar-count list: its items depend on the section, so the position is taken as it stands.
struct CountLine {
    Field<CountList> field;
};
using Line = std::variant<PositionLine, FlagLine, TextLine, CountLine>;

Line List(Field<ListPosition> f, const std::vector<std::string>& items) {
    return PositionLine{f, &items};
}
Line Radio(Field<ListPosition> f, const std::vector<std::string>& items) {
    return PositionLine{f, &items};
}
Line Flag(Field<bool> f) {
    return FlagLine{f};
}
Line Text(Field<std::string> f) {
    return TextLine{f};
}
Line Count(Field<CountList> f) {
    return CountLine{f};
}

// clang-format off
#define FIELD(member) [](ColumnInput& in) -> auto& { return in.member; }
// clang-format on

// Note lines 44–45 (Z before Y) and 51–53 (Nx, Mz, My): files in use have this order.
const std::vector<Line>& FixedLines() {
    static const std::vector<Line> table = {
        List(FIELD(CB_class_betona), items::kConcreteClass),  // line 1
        List(FIELD(CB_gamma_b), items::kGammaB),
        Text(FIELD(ED_gamma_bi)),
        List(FIELD(CB_vlazhnost), items::kHumidity),
        Text(FIELD(ED_H)),
        Text(FIELD(ED_B)),
        Radio(FIELD(RG_type_dvutavr), items::kSectionType),
        List(FIELD(ComboBox_type_dvutavr), items::kSeries),
        Flag(FIELD(ComboBox_type_dvutavr_enabled)),
        List(FIELD(series[kSeriesB].position), SeriesNames(kSeriesB)),  // line 10
        Flag(FIELD(series[kSeriesB].enabled)),
        Flag(FIELD(series[kSeriesB].visible)),
        List(FIELD(series[kSeriesSH].position), SeriesNames(kSeriesSH)),
        Flag(FIELD(series[kSeriesSH].enabled)),
        Flag(FIELD(series[kSeriesSH].visible)),
        List(FIELD(series[kSeriesK].position), SeriesNames(kSeriesK)),
        Flag(FIELD(series[kSeriesK].enabled)),
        Flag(FIELD(series[kSeriesK].visible)),
        List(FIELD(series[kSeriesS].position), SeriesNames(kSeriesS)),
        Flag(FIELD(series[kSeriesS].enabled)),  // line 20
        Flag(FIELD(series[kSeriesS].visible)),
        List(FIELD(series[kSeriesDB].position), SeriesNames(kSeriesDB)),
        Flag(FIELD(series[kSeriesDB].enabled)),
        Flag(FIELD(series[kSeriesDB].visible)),
        List(FIELD(series[kSeriesDK].position), SeriesNames(kSeriesDK)),
        Flag(FIELD(series[kSeriesDK].enabled)),
        Flag(FIELD(series[kSeriesDK].visible)),
        Text(FIELD(ED_bst)),
        Flag(FIELD(ED_bst_enabled)),
        Text(FIELD(ED_tst)),  // line 30
        Flag(FIELD(ED_tst_enabled)),
        Text(FIELD(ED_hwst)),
        Flag(FIELD(ED_hwst_enabled)),
        Text(FIELD(ED_sst)),
        Flag(FIELD(ED_sst_enabled)),
        List(FIELD(CB_steel_norm), items::kSteelNorm),
        List(FIELD(CB_steel_GOST), items::kSteelGost),
        Flag(FIELD(CB_steel_GOST_visible)),
        List(FIELD(CB_steel_SP), items::kSteelSp),
        Flag(FIELD(CB_steel_SP_visible)),  // line 40
        List(FIELD(CB_gamma_m_st), items::kGammaM),
        Text(FIELD(ED_gamma_c)),
        Text(FIELD(ED_L)),
        List(FIELD(CB_L0_Z), items::kLengthFactor),
        List(FIELD(CB_L0_Y), items::kLengthFactor),
        Count(FIELD(CB_n_row)),
        List(FIELD(CB_class_armatura), items::kBarClass),
        Text(FIELD(ED_da)),
        Text(FIELD(ED_a1)),
        Text(FIELD(ED_a2)),  // line 50
        Text(FIELD(ED_Nx)),
        Text(FIELD(ED_Mz)),
        Text(FIELD(ED_My)),
        Radio(FIELD(RG_time_nagruzki), items::kLoadDuration),
        Radio(FIELD(RG_armatura), items::kBarBinding),
        Count(FIELD(CB_n_col)),
        Flag(FIELD(CheckBox_ext)),
        Flag(FIELD(CheckBox_step)),  // line 58
    };
    return table;
}

#undef FIELD

// ---- Writing ----

struct LineWriter {
    ColumnInput& in;
    std::string operator()(const PositionLine& l) const { return std::to_string(l.field(in)); }
    std::string operator()(const FlagLine& l) const { return l.field(in) ? "1" : "0"; }
    std::string operator()(const TextLine& l) const { return StorableText(l.field(in)); }
    std::string operator()(const CountLine& l) const {
        return std::to_string(l.field(in).position);
    }
};

using Gaps = decltype(RowSpacing::gapY);

// The count a count line stands for: position p shows p + 2 bars, no selection none.
int CountOf(const CountList& list) {
    return list.position < 0 ? 0 : list.position + 2;
}

// A count of n bar positions has n − 1 gaps between them.
int UsedGaps(int count) {
    return std::clamp(count - 1, 0, static_cast<int>(Gaps().size()));
}

void AppendGaps(std::vector<std::string>& lines, const Gaps& gaps, int count, char separator) {
    for (int k = 0; k < UsedGaps(count); ++k) lines.push_back(FormatGeneral(gaps[k], separator));
}

// ---- Reading ----

// The count lists offer at most 30 bars, and the spacings hold the 29 gaps between them.
constexpr int kMaxCountPosition = 30 - 2;

// Hands out the lines one by one and words every failure with the file and the line number.
class LineCursor {
  public:
    LineCursor(const std::vector<std::string>& lines, const std::string& fileName)
        : lines_(lines), fileName_(fileName) {}

    const std::string& Text() {
        ++number_;
        if (number_ > static_cast<int>(lines_.size()))
            Fail("строки нет, файл заканчивается раньше");
        return lines_[number_ - 1];
    }

    int Integer() {
        const std::string& text = Text();
        try {
            return IntFromText(text);
        } catch (const ConversionError&) {
            Fail("«" + text + "» не является целым числом");
        }
    }

    // Either decimal mark: a project saved where the other one is the locale's still opens.
    double Number() {
        const std::string& text = Text();
        try {
            return NumberFromText(text);
        } catch (const ConversionError&) {
            Fail("«" + text + "» не является числом");
        }
    }

    // How many lines have been handed out.
    std::size_t Used() const { return static_cast<std::size_t>(number_); }

    [[noreturn]] void Fail(const std::string& what) const {
        throw FileError("Файл «" + fileName_ + "»: строка " + std::to_string(number_) + ": " +
                        what);
    }

  private:
    const std::vector<std::string>& lines_;
    const std::string& fileName_;
    int number_ = 0;  // 1-based number of the line last handed out
};

struct LineReader {
    ColumnInput& in;
    LineCursor& cursor;

    void operator()(const PositionLine& l) const {
        const int stored = cursor.Integer();
        const int last = static_cast<int>(l.items->size()) - 1;
        if (stored < 0 || stored > last)
            cursor.Fail("позиции " + std::to_string(stored) + " в списке нет (позиции от 0 до " +
                        std::to_string(last) + ")");
        l.field(in) = stored;
    }
    // Any other number would be read as one of the two.
    void operator()(const FlagLine& l) const {
        const int stored = cursor.Integer();
        if (stored != 0 && stored != 1)
            cursor.Fail("«" + std::to_string(stored) + "»: ожидается признак 0 или 1");
        l.field(in) = stored == 1;
    }
    void operator()(const TextLine& l) const { l.field(in) = cursor.Text(); }
    // The list is rebuilt for the section after reading; until then the position stands for
    // the count position + 2 whether or not the current items reach it.
    void operator()(const CountLine& l) const {
        const int stored = cursor.Integer();
        if (stored > kMaxCountPosition)
            cursor.Fail("количество " + std::to_string(stored + 2) + " больше 30");
        CountList& list = l.field(in);
        list.position = list.remembered = stored < 0 ? -1 : stored;
    }
};

void ReadGaps(Gaps& gaps, int count, LineCursor& cursor) {
    for (int k = 0; k < UsedGaps(count); ++k) gaps[k] = cursor.Number();
}

}  // namespace

std::vector<std::string> WriteProjectLines(const ProjectState& p) {
    ColumnInput in = p.input;  // the table hands out references; a copy keeps `p` untouched
    std::vector<std::string> lines;
    for (const Line& line : FixedLines()) lines.push_back(std::visit(LineWriter{in}, line));
    // As many spacing lines as the count lines say, which is what reading expects; after a
    // section update that failed, the layout may still hold the counts of an earlier one.
    AppendGaps(lines, p.spacing.gapY, CountOf(p.input.CB_n_col), p.decimalSeparator);
    AppendGaps(lines, p.spacing.gapZ, CountOf(p.input.CB_n_row), p.decimalSeparator);
    AppendProjectBlocks(p, lines);
    return lines;
}

void ReadProjectLines(ProjectState& p, const std::vector<std::string>& lines,
                      const std::string& fileName) {
    // The whole file is read into a copy first: a damaged line anywhere leaves `p` untouched.
    ProjectState read = p;
    LineCursor cursor(lines, fileName);
    for (const Line& line : FixedLines()) std::visit(LineReader{read.input, cursor}, line);
    ReadGaps(read.spacing.gapY, CountOf(read.input.CB_n_col), cursor);
    ReadGaps(read.spacing.gapZ, CountOf(read.input.CB_n_row), cursor);
    ReadProjectBlocks(read, lines, cursor.Used(), fileName);
    // A checked CheckBox_step means uniform steps: the stored gaps are read but not used.
    read.spacing.customY = read.spacing.customZ = !read.input.CheckBox_step;
    p = std::move(read);
}

}  // namespace vertan
