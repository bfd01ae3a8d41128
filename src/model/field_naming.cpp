#include "model/field_naming.h"

#include <iterator>

namespace vertan {
namespace {

// The labels of the main window's text boxes, in TextBox order, without a trailing colon.
constexpr const char* kTextBoxCaptions[] = {
    "Коэффициент условия работы γbi",
    "Высота поперечного сечения, мм",
    "Ширина поперечного сечения, мм",
    "Ширина полки двутавра, мм",
    "Толщина полки двутавра, мм",
    "Высота стенки двутавра, мм",
    "Толщина стенки двутавра, мм",
    "Коэффициент условия работы γс",
    "Номинальный диаметр арматуры, мм",
    "Горизонтальная привязка углового стержня, мм",
    "Вертикальная привязка углового стержня, мм",
    "Геометрическая длина колонны, мм",
    "Продольная сила, кН",
    "Изгибающий момент относительно оси Y, кН*м",
    "Изгибающий момент относительно оси Z, кН*м",
};

// Where ColumnInput keeps the text of each of those boxes, in the same order.
constexpr std::string ColumnInput::*kTextBoxTexts[] = {
    &ColumnInput::ED_gamma_bi, &ColumnInput::ED_H,       &ColumnInput::ED_B,
    &ColumnInput::ED_bst,      &ColumnInput::ED_tst,     &ColumnInput::ED_hwst,
    &ColumnInput::ED_sst,      &ColumnInput::ED_gamma_c, &ColumnInput::ED_da,
    &ColumnInput::ED_a1,       &ColumnInput::ED_a2,      &ColumnInput::ED_L,
    &ColumnInput::ED_Nx,       &ColumnInput::ED_My,      &ColumnInput::ED_Mz,
};
static_assert(std::size(kTextBoxTexts) == std::size(kTextBoxCaptions),
              "every captioned text box needs its text");

// The labels of the material dialog's rows, in Override order, without a trailing colon.
constexpr const char* kOverrideCaptions[kOverrideCount] = {
    "Расчётное сопротивление стали Ry, МПа",
    "Модуль упругости стали Est, МПа",
    "Расчётное сопротивления бетона сжатию Rb, МПа",
    "Относительная деформация бетона εb2",
    "Модуль упругости бетона при сжатии Eb, МПа",
    "Модуль деформации бетона Eb1, МПа",
    "Расчётное сопротивление стали растяжению Rs, МПа",
    "Расчётное сопротивление стали сжатию Rsc, МПа",
    "Модуль упругости стали Es, МПа",
};

bool GridHolds(const GridState& grid, const std::string& text) {
    for (int column = 1; column < grid.columns; ++column)
        if (grid.Cell(column, 1) == text) return true;
    return false;
}

}  // namespace

std::string CaptionOfFieldHolding(const ProjectState& p, const GridState& gridY,
                                  const GridState& gridZ, const std::string& text) {
    for (std::size_t box = 0; box < std::size(kTextBoxCaptions); ++box)
        if (p.input.*kTextBoxTexts[box] == text) return kTextBoxCaptions[box];
    if (GridHolds(gridY, text)) return "Расстояния между рядами арматуры вдоль оси Y";
    if (GridHolds(gridZ, text)) return "Расстояния между рядами арматуры вдоль оси Z";
    for (int row = 0; row < kOverrideCount; ++row)
        if (p.overrides.rows[row].set && p.overrides.rows[row].text == text)
            return kOverrideCaptions[row];
    return "";
}

// The lists whose item is read as a number, in reading order, with their labels.
std::string CaptionOfListWithoutValue(const ProjectState& p) {
    const ColumnInput& in = p.input;
    const struct {
        bool empty;
        const char* caption;
    } lists[] = {
        {ItemText(items::kGammaB, in.CB_gamma_b).empty(),
         "Коэффициент надёжности по бетону при сжатии γb"},
        {ItemText(items::kGammaM, in.CB_gamma_m_st).empty(),
         "Коэффициент надёжности по материалу γm"},
        {ItemText(items::kLengthFactor, in.CB_L0_Y).empty(), "Расчётная длина относительно оси Y"},
        {ItemText(items::kLengthFactor, in.CB_L0_Z).empty(), "Расчётная длина относительно оси Z"},
        {in.CB_n_row.ItemText().empty(), "Количество рядов арматурных стержней"},
        {in.CB_n_col.ItemText().empty(), "Количество стержней во внешнем ряду"},
    };
    for (const auto& list : lists)
        if (list.empty) return list.caption;
    return "";
}

std::string OverrideCaption(Override which) {
    return kOverrideCaptions[static_cast<int>(which)];
}

std::string NotANumberMessage(const std::string& caption, const ConversionError& error) {
    // Only the plain "not a number" error is reworded; one with a message of its own keeps it.
    if (caption.empty() || ConversionError(error.text()).what() != std::string(error.what()))
        return error.what();
    return caption + ": «" + error.text() + "» не является числом";
}

}  // namespace vertan
