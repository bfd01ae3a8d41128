#include "session/field_naming.h"

#include "session/input_tables.h"

namespace vertan {
namespace {

// The labels of the main window's text boxes, in TextBox order, without a trailing colon.
constexpr const char* kTextBoxCaptions[kTextBoxCount] = {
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

// The lists whose item is read as a number, in reading order, with their labels.
struct NumberList {
    ListBox list;
    const char* caption;
};
constexpr NumberList kNumberLists[] = {
    {ListBox::CB_gamma_b, "Коэффициент надёжности по бетону при сжатии γb"},
    {ListBox::CB_gamma_m_st, "Коэффициент надёжности по материалу γm"},
    {ListBox::CB_L0_Y, "Расчётная длина относительно оси Y"},
    {ListBox::CB_L0_Z, "Расчётная длина относительно оси Z"},
    {ListBox::CB_n_row, "Количество рядов арматурных стержней"},
    {ListBox::CB_n_col, "Количество стержней во внешнем ряду"},
};

// Looks in row 1 from column 1 on; column 0 is skipped, so a grid with one column or none holds
// nothing.
bool GridHolds(const GridState& grid, const std::string& text) {
    for (int column = 1; column < grid.columns; ++column)
        if (grid.Cell(column, 1) == text) return true;
    return false;
}

}  // namespace

// If two fields hold the same text, say "7o0" in both height and width, the first in search order
// is named.
std::string CaptionOfFieldHolding(const ProjectState& p, const GridState& gridY,
                                  const GridState& gridZ, const std::string& text) {
    for (int box = 0; box < kTextBoxCount; ++box)
        if (TextOf(p.input, TextBox(box)) == text) return kTextBoxCaptions[box];
    if (GridHolds(gridY, text)) return "Расстояния между рядами арматуры вдоль оси Y";
    if (GridHolds(gridZ, text)) return "Расстояния между рядами арматуры вдоль оси Z";
    // A row whose value is not switched on is passed over, even if its text matches.
    for (int row = 0; row < kOverrideCount; ++row)
        if (p.overrides.rows[row].set && p.overrides.rows[row].text == text)
            return kOverrideCaptions[row];
    return "";
}

std::string CaptionOfListWithoutValue(const ProjectState& p) {
    for (const NumberList& n : kNumberLists)
        if (PositionOf(p.input, n.list) < 0) return n.caption;
    return "";
}

std::string OverrideCaption(Override which) {
    return kOverrideCaptions[static_cast<int>(which)];
}

// An error built from the text alone has the default wording; a differing what() therefore marks a
// message of its own.
std::string NotANumberMessage(const std::string& caption, const ConversionError& error) {
    // Only the plain "not a number" error is reworded; one with a message of its own keeps it.
    if (caption.empty() || ConversionError(error.text()).what() != std::string(error.what()))
        return error.what();
    return caption + ": «" + error.text() + "» не является числом";
}

// An empty text no box holds is the item of a list without a selection (a position the file
// held that the list does not have).
void FieldNamingPrompts::ShowConversionError(const ConversionError& error) {
    const std::string caption = CaptionOfFieldHolding(p_, gridY_, gridZ_, error.text());
    const bool plain = ConversionError(error.text()).what() == std::string(error.what());
    if (caption.empty() && plain && error.text().empty()) {
        const std::string list = CaptionOfListWithoutValue(p_);
        if (!list.empty()) {
            inner_.ShowError(list + ": в списке не выбрано значение");
            return;
        }
    }
    inner_.ShowError(NotANumberMessage(caption, error));
}

}  // namespace vertan
