// Where everything of the main window sits: three columns under the row of commands, low
// enough for a 1366 x 768 screen with a title bar and a panel (the client area and the menu bar
// within 700 pixels). Left the concrete, the steel profile and the length; in the middle the
// picture, the spacing grids and the calculation's buttons beside Kmax (the load cases' verdict
// under the left column, on Kmax's line); right the results, the
// loads and the bars. Inside the groups every row is a label on the left and its control on
// the right, 21 pixels high, 24 pixels apart (23 among the read-only results).
#include "ui/main_window_layout.h"

#include "session/session.h"

namespace vertan::ui {
namespace {

using K = ControlKind;

// The last value of a row in kPlaces is a plain int whose meaning depends on the row's kind; T, L,
// R, C and G make it from the enumeration that belongs to the kind. Each takes its own type, so a
// ListBox handed to T does not compile, and they are constexpr because the table is built at
// compile time. T serves the Input and Plate rows. ED_kmax and ED_kndm have kinds of their own and
// carry -1 instead.
constexpr int T(TextBox b) {
    return static_cast<int>(b);
}
// Lists that lie on top of each other still need numbers of their own: the six CB_dvutavr_ lists
// all stand at 287, 90 and the two steel grade lists at 287, 210, so place alone does not tell
// them apart. A wider list keeps the right edge of its neighbours by starting further left:
// CB_vlazhnost runs from 262 for 90 pixels and ends at 352, as a usual one does with 287 + 65.
constexpr int L(ListBox l) {
    return static_cast<int>(l);
}
// R numbers the group as a whole; the Radio rows inside it carry their position in the group as a
// bare 0 or 1. Result rows have bare numbers as well, 0 to 9, and these do not follow the order on
// screen: Edit_As_tot at 110 has 5, while Edit_Ast below it at 133 has 4. A result row that is
// moved must therefore keep its number.
constexpr int R(RadioGroup g) {
    return static_cast<int>(g);
}
// Rows that stand for no numbered item, such as labels, groups and buttons, hold -1. Zero would
// not do for that, because it is a real number elsewhere: Edit_Hcompress and the first button of
// each radio group have it.
constexpr int C(CheckBox c) {
    return static_cast<int>(c);
}
// An axis is used twice, by the grid of spacings and by the Note row under it: StringGrid_matrixY
// and Label_Y both carry G(GridAxis::Y). The kind tells the two apart, so a number in this column
// means something only together with the kind of its row.
constexpr int G(GridAxis a) {
    return static_cast<int>(a);
}

// Each tip is entered in the row of a label and again in the row of its control, so one constant
// keeps the two texts equal. The rows hold pointers to these literals, which live as long as the
// program.
constexpr const char* kTipClass = "СП 63.13330.2018, таблица 6.7";
// The edition's year is part of every reference, and clause or table numbers belong to that
// edition: change the year only together with a check of the number after it.
constexpr const char* kTipGammaB = "СП 63.13330.2018, п. 6.1.11";
// The references are worded differently ("п.", "пункт", "табл.", "таблица"), so a search for one
// of these words misses some; the number of the code of rules finds them all.
constexpr const char* kTipGammaBi = "СП 63.13330.2018, пункт 6.1.12";
constexpr const char* kTipHumidity = "СП 63.13330.2018, табл. 6.12";
// This tip and the next cite the steel code, not the concrete one, because their rows belong to
// the steel profile's group, GB_dvutavr.
constexpr const char* kTipGammaM = "СП 16.13330.2017, табл. 3";
constexpr const char* kTipGammaC = "СП 16.13330.2017, табл. 1";
constexpr const char* kTipBarClass = "СП 63.13330.2018, таблица 6.10";
// Shared by four rows, the labels and inputs of both corner distances, a1 and a2; a change of
// wording here reaches all of them.
constexpr const char* kTipCorner = "Размер до центра тяжести стержня";

// clang-format off
constexpr ControlPlace kPlaces[] = {
    // Client area (below the menu bar). The row of the tool buttons also holds the buttons that
    // open the other windows; the calculation's own buttons stand under the picture, beside Kmax.
    {"ToolBar", "", K::ToolBar, 0, 0, 120, kToolBarHeight, "", "", -1},
    {"GB_beton", "", K::Group, 8, 30, 360, 168, "Характеристики бетона", "", -1},
    {"Label_Message", "", K::Message, 30, 200, 329, 52, "", "", -1},
    {"GB_dvutavr", "", K::Group, 8, 254, 360, 288, "Характеристики жёсткой арматуры", "", -1},
    {"GroupBox1", "", K::Group, 8, 548, 360, 96, "Длина колонны", "", -1},
    {"Image1", "", K::Picture, 375, 30, 458, 417, "", "", -1},
    {"GroupBox_matrix", "", K::Group, 375, 452, 458, 186, " Расстояния между рядами арматуры  ", "", -1},
    {"GroupBox_GeomParam", "", K::Group, 839, 30, 420, 254, "Геометрические характеристики сечения ", "", -1},
    {"GroupBox2", "", K::Group, 839, 290, 420, 140, "Нагрузки", "", -1},
    {"GB_armatura", "", K::Group, 839, 436, 420, 233, "Характеристики гибкой арматуры", "", -1},
    {"Label_verdict", "", K::Verdict, 375, 648, 172, 17, "", "", -1},
    {"Label26", "", K::Label, 553, 648, 40, 17, "Kmax =", "", -1},
    {"ED_kmax", "", K::Kmax, 596, 646, 75, 21, "", "", -1},
    {"Button_Calculate", "", K::Button, 677, 644, 75, 25, "Рассчитать", "Рассчитать (F9)", -1},
    {"Button3", "", K::Button, 758, 644, 75, 25, "Отчёт", "", -1},
    // The verdict of the load cases reads on into the main window's own, on the same line.
    {"Label_governing", "", K::Governing, 8, 648, 360, 17, "", "", -1},
    {"Button4", "", K::Button, 130, 1, 198, 23, "Изменить хар-ки материалов", "", -1},
    {"Button_Selection", "", K::Button, 334, 1, 150, 23, "Подбор сечения...", "", -1},
    // The deformation model's factor and whether the report shows its section, at the free end
    // of the top row.
    {"Label_kndm", "", K::Label, 845, 4, 62, 17, "k (НДМ) =", "", -1},
    {"ED_kndm", "", K::Ndm, 908, 2, 82, 21, "", "", -1},
    {"CheckBox_ndm", "", K::Check, 995, 4, 271, 17, "Проверка по деформационной модели в отчёте", "", C(CheckBox::CheckBox_ndm)},
    {"Button_Cases", "", K::Button, 490, 1, 150, 23, "Сочетания нагрузок...",
     "Таблица сочетаний нагрузок: проверка каждого и определяющее сочетание", -1},
    {"Button_Diagrams", "", K::Button, 646, 1, 190, 23, "Диаграммы взаимодействия...",
     "Диаграммы взаимодействия: где нагрузки лежат относительно несущей способности", -1},

    // Concrete.
    {"Label_class_betona", "GB_beton", K::Label, 8, 18, 275, 21, "Класс бетона по прочности на сжатие", kTipClass, -1},
    {"CB_class_betona", "GB_beton", K::List, 287, 18, 65, 21, "", kTipClass, L(ListBox::CB_class_betona)},
    {"Label_gamma_b", "GB_beton", K::Label, 8, 42, 275, 21, "Коэффициент надёжности по бетону при сжатии γb", kTipGammaB, -1},
    {"CB_gamma_b", "GB_beton", K::List, 287, 42, 65, 21, "", kTipGammaB, L(ListBox::CB_gamma_b)},
    {"Label_gamma_bi", "GB_beton", K::Label, 8, 66, 275, 21, "Коэффициент условия работы γbi", kTipGammaBi, -1},
    {"ED_gamma_bi", "GB_beton", K::Input, 287, 66, 65, 21, "", kTipGammaBi, T(TextBox::ED_gamma_bi)},
    {"Label_vlazhnost", "GB_beton", K::Label, 8, 90, 250, 21, "Относительная влажность воздуха, %", kTipHumidity, -1},
    {"CB_vlazhnost", "GB_beton", K::List, 262, 90, 90, 21, "", kTipHumidity, L(ListBox::CB_vlazhnost)},
    {"Label_H", "GB_beton", K::Label, 8, 114, 275, 21, "Высота поперечного сечения, мм", "", -1},
    {"ED_H", "GB_beton", K::Input, 287, 114, 65, 21, "", "", T(TextBox::ED_H)},
    {"Label_B", "GB_beton", K::Label, 8, 138, 275, 21, "Ширина поперечного сечения, мм", "", -1},
    {"ED_B", "GB_beton", K::Input, 287, 138, 65, 21, "", "", T(TextBox::ED_B)},

    // Encased steel profile. The six series lists share one place, and so do the two grade
    // lists; only one of each is visible.
    {"RG_type_dvutavr", "GB_dvutavr", K::RadioGroup, 8, 16, 344, 44, "Тип сечения", "", R(RadioGroup::RG_type_dvutavr)},
    {"RB_type_dvutavr_0", "RG_type_dvutavr", K::Radio, 10, 20, 320, 17, "по ГОСТ Р 57837-2017", "", 0},
    {"Label_type_dvutavr", "GB_dvutavr", K::Label, 8, 66, 136, 21, "Тип двутавра", "", -1},
    {"ComboBox_type_dvutavr", "GB_dvutavr", K::List, 150, 66, 202, 21, "", "", L(ListBox::ComboBox_type_dvutavr)},
    {"Label_dvutavr", "GB_dvutavr", K::Label, 8, 90, 275, 21, "Сечение горячекатаного двутавра", "", -1},
    {"CB_dvutavr_B", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_B)},
    {"CB_dvutavr_SH", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_SH)},
    {"CB_dvutavr_K", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_K)},
    {"CB_dvutavr_S", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_S)},
    {"CB_dvutavr_DB", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_DB)},
    {"CB_dvutavr_DK", "GB_dvutavr", K::List, 287, 90, 65, 21, "", "", L(ListBox::CB_dvutavr_DK)},
    {"Label_bst", "GB_dvutavr", K::Label, 8, 114, 275, 21, "Ширина полки двутавра, мм", "", -1},
    {"ED_bst", "GB_dvutavr", K::Plate, 287, 114, 65, 21, "", "", T(TextBox::ED_bst)},
    {"Label_tst", "GB_dvutavr", K::Label, 8, 138, 275, 21, "Толщина полки двутавра, мм", "", -1},
    {"ED_tst", "GB_dvutavr", K::Plate, 287, 138, 65, 21, "", "", T(TextBox::ED_tst)},
    {"Label_hwst", "GB_dvutavr", K::Label, 8, 162, 275, 21, "Высота стенки двутавра, мм", "", -1},
    {"ED_hwst", "GB_dvutavr", K::Plate, 287, 162, 65, 21, "", "", T(TextBox::ED_hwst)},
    {"Label_sst", "GB_dvutavr", K::Label, 8, 186, 275, 21, "Толщина стенки двутавра, мм", "", -1},
    {"ED_sst", "GB_dvutavr", K::Plate, 287, 186, 65, 21, "", "", T(TextBox::ED_sst)},
    {"Label_steel", "GB_dvutavr", K::Label, 8, 210, 52, 21, "Сталь", "", -1},
    {"CB_steel_norm", "GB_dvutavr", K::List, 64, 210, 217, 21, "", "", L(ListBox::CB_steel_norm)},
    {"CB_steel_GOST", "GB_dvutavr", K::List, 287, 210, 68, 21, "", "", L(ListBox::CB_steel_GOST)},
    {"CB_steel_SP", "GB_dvutavr", K::List, 287, 210, 68, 21, "", "", L(ListBox::CB_steel_SP)},
    {"Label_gamma_m_st", "GB_dvutavr", K::Label, 8, 234, 275, 21, "Коэффициент надёжности по материалу γm", kTipGammaM, -1},
    {"CB_gamma_m_st", "GB_dvutavr", K::List, 287, 234, 65, 21, "", kTipGammaM, L(ListBox::CB_gamma_m_st)},
    {"Label_gamma_c", "GB_dvutavr", K::Label, 8, 258, 275, 21, "Коэффициент условия работы γс ", kTipGammaC, -1},
    {"ED_gamma_c", "GB_dvutavr", K::Input, 287, 258, 65, 21, "", kTipGammaC, T(TextBox::ED_gamma_c)},

    // Column length.
    {"Label_L", "GroupBox1", K::Label, 8, 18, 275, 21, "Геометрическая длина колонны, мм", "", -1},
    {"ED_L", "GroupBox1", K::Input, 287, 18, 65, 21, "", "", T(TextBox::ED_L)},
    {"Label_L0_Y", "GroupBox1", K::Label, 8, 42, 275, 21, "Расчётная длина относительно оси Y", "", -1},
    {"CB_L0_Y", "GroupBox1", K::List, 287, 42, 65, 21, "", "", L(ListBox::CB_L0_Y)},
    {"Label_L0_Z", "GroupBox1", K::Label, 8, 66, 275, 21, "Расчётная длина относительно оси Z", "", -1},
    {"CB_L0_Z", "GroupBox1", K::List, 287, 66, 65, 21, "", "", L(ListBox::CB_L0_Z)},

    // Results of the last calculation.
    {"Label_Hcompress", "GroupBox_GeomParam", K::Label, 8, 18, 335, 21, "Высота сжатой зоны, мм", "", -1},
    {"Edit_Hcompress", "GroupBox_GeomParam", K::Result, 347, 18, 65, 21, "", "", 0},
    {"Label_exc_Y", "GroupBox_GeomParam", K::Label, 8, 41, 335, 21, "Экцентриситет приложения нагрузки по Y, мм", "", -1},
    {"Edit_exc_Y", "GroupBox_GeomParam", K::Result, 347, 41, 65, 21, "", "", 1},
    {"Label_exc_Z", "GroupBox_GeomParam", K::Label, 8, 64, 335, 21, "Экцентриситет приложения нагрузки по Z, мм", "", -1},
    {"Edit_exc_Z", "GroupBox_GeomParam", K::Result, 347, 64, 65, 21, "", "", 2},
    {"Label_Ab", "GroupBox_GeomParam", K::Label, 8, 87, 335, 21, "Площадь бетона, см2", "", -1},
    {"Edit_Ab", "GroupBox_GeomParam", K::Result, 347, 87, 65, 21, "", "", 3},
    {"Label_As_tot", "GroupBox_GeomParam", K::Label, 8, 110, 335, 21, "Площадь гибкой арматуры, см2", "", -1},
    {"Edit_As_tot", "GroupBox_GeomParam", K::Result, 347, 110, 65, 21, "", "", 5},
    {"Label_Ast", "GroupBox_GeomParam", K::Label, 8, 133, 335, 21, "Площадь жёсткой арматуры, см2", "", -1},
    {"Edit_Ast", "GroupBox_GeomParam", K::Result, 347, 133, 65, 21, "", "", 4},
    {"Label_Ared", "GroupBox_GeomParam", K::Label, 8, 156, 335, 21, "Площадь приведённого сечения, см2", "", -1},
    {"Edit_Ared", "GroupBox_GeomParam", K::Result, 347, 156, 65, 21, "", "", 6},
    {"Label_Iyred", "GroupBox_GeomParam", K::Label, 8, 179, 335, 21, "Момент инерции приведенного сечения относительно оси Y, см4", "", -1},
    {"Edit_Iyred", "GroupBox_GeomParam", K::Result, 347, 179, 65, 21, "", "", 7},
    {"Label_Izred", "GroupBox_GeomParam", K::Label, 8, 202, 335, 21, "Момент инерции приведенного сечения относительно оси Z, см4", "", -1},
    {"Edit_Izred", "GroupBox_GeomParam", K::Result, 347, 202, 65, 21, "", "", 8},
    {"Label_Procent", "GroupBox_GeomParam", K::Label, 8, 225, 335, 21, "Процент армирования", "", -1},
    {"Edit_Procent", "GroupBox_GeomParam", K::Result, 347, 225, 65, 21, "", "", 9},

    // Loads.
    {"Label_Nx", "GroupBox2", K::Label, 8, 18, 335, 21, "Продольная сила, кН:", "", -1},
    {"ED_Nx", "GroupBox2", K::Input, 347, 18, 65, 21, "", "", T(TextBox::ED_Nx)},
    {"Label_My", "GroupBox2", K::Label, 8, 42, 335, 21, "Изгибающий момент относительно оси Y, кН*м", "", -1},
    {"ED_My", "GroupBox2", K::Input, 347, 42, 65, 21, "", "", T(TextBox::ED_My)},
    {"Label_Mz", "GroupBox2", K::Label, 8, 66, 335, 21, "Изгибающий момент относительно оси Z, кН*м", "", -1},
    {"ED_Mz", "GroupBox2", K::Input, 347, 66, 65, 21, "", "", T(TextBox::ED_Mz)},
    {"RG_time_nagruzki", "GroupBox2", K::RadioGroup, 8, 90, 404, 42, "Продолжительность нагрузок", "", R(RadioGroup::RG_time_nagruzki)},
    {"RB_time_nagruzki_0", "RG_time_nagruzki", K::Radio, 10, 20, 170, 17, "Продолжительные нагрузки", "", 0},
    {"RB_time_nagruzki_1", "RG_time_nagruzki", K::Radio, 190, 20, 200, 17, "Непродолжительные нагрузки", "", 1},

    // Reinforcing bars.
    {"Label_class_armatura", "GB_armatura", K::Label, 8, 18, 335, 21, "Класс арматуры", kTipBarClass, -1},
    {"CB_class_armatura", "GB_armatura", K::List, 347, 18, 65, 21, "", kTipBarClass, L(ListBox::CB_class_armatura)},
    {"Label_n_row", "GB_armatura", K::Label, 8, 42, 335, 21, "Количество рядов арматурных стержней", "", -1},
    {"CB_n_row", "GB_armatura", K::List, 347, 42, 65, 21, "", "", L(ListBox::CB_n_row)},
    {"Label_n_col", "GB_armatura", K::Label, 8, 66, 335, 21, "Количество стержней во внешнем ряду", "", -1},
    {"CB_n_col", "GB_armatura", K::List, 347, 66, 65, 21, "", "", L(ListBox::CB_n_col)},
    {"Label_da", "GB_armatura", K::Label, 8, 90, 335, 21, "Номинальный диаметр арматуры, мм", "", -1},
    {"ED_da", "GB_armatura", K::Input, 347, 90, 65, 21, "", "", T(TextBox::ED_da)},
    {"RG_armatura", "GB_armatura", K::RadioGroup, 8, 114, 404, 42, "Привязки угловых стержней к граням колонны", "", R(RadioGroup::RG_armatura)},
    {"RB_armatura_0", "RG_armatura", K::Radio, 10, 20, 130, 17, "до центра стержня", "", 0},
    {"RB_armatura_1", "RG_armatura", K::Radio, 150, 20, 250, 17, "до грани стержня (защитный слой бетона)", "", 1},
    {"Label_a1", "GB_armatura", K::Label, 8, 160, 335, 21, "Горизонтальная привязка углового стержня, мм", kTipCorner, -1},
    {"ED_a1", "GB_armatura", K::Input, 347, 160, 65, 21, "", kTipCorner, T(TextBox::ED_a1)},
    {"Label_a2", "GB_armatura", K::Label, 8, 184, 335, 21, "Вертикальная привязка углового стержня, мм", kTipCorner, -1},
    {"ED_a2", "GB_armatura", K::Input, 347, 184, 65, 21, "", kTipCorner, T(TextBox::ED_a2)},
    {"CheckBox_ext", "GB_armatura", K::Check, 8, 210, 206, 17, "Стержни только по краям сечения ", "", C(CheckBox::CheckBox_ext)},
    {"CheckBox_step", "GB_armatura", K::Check, 222, 210, 182, 17, "Шаг стержней постоянный", "", C(CheckBox::CheckBox_step)},

    // Bar row spacings.
    {"StringGrid_matrixY", "GroupBox_matrix", K::Grid, 8, 18, 398, 60, "", "", G(GridAxis::Y)},
    {"Label_Y", "GroupBox_matrix", K::Note, 8, 80, 398, 16, "", "", G(GridAxis::Y)},
    {"StringGrid_matrixZ", "GroupBox_matrix", K::Grid, 8, 100, 398, 60, "", "", G(GridAxis::Z)},
    {"Label_Z", "GroupBox_matrix", K::Note, 8, 162, 398, 16, "", "", G(GridAxis::Z)},
};
// clang-format on

}  // namespace

// Whoever walks the rows in order meets each parent before its children: the groups come first,
// and each radio group stands ahead of its buttons. A new row has to keep this, and its second
// value must repeat the parent's name exactly, or be empty for the client area. Left and top count
// from the parent. RB_type_dvutavr_0 at 10, 20 lies in RG_type_dvutavr at 8, 16, which lies in
// GB_dvutavr at 8, 254, so in the client area it stands at 26, 290.
std::span<const ControlPlace> MainWindowPlaces() {
    // The span takes its length from the array, so an added row needs no count changed, and it
    // stays valid for the whole run because the array is static. Moving a row by hand means
    // checking its neighbours, as the columns fit closely: the left one ends at 8 + 360 = 368 and
    // the middle one starts at 375, ends at 833 and is followed by the right one at 839. The line
    // of Kmax fills the middle column exactly, from Label_verdict at 375 to the end of Button3 at
    // 758 + 75 = 833. The lowest edge is 669, reached by GB_armatura and by the buttons beside
    // Kmax.
    return kPlaces;
}

}  // namespace vertan::ui
