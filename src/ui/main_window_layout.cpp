// Where everything of the main window sits. The group boxes, the picture, the message, Kmax
// and the three buttons keep the window's design places; inside the groups every row is a
// label on the left and its control on the right, 21 pixels high.
#include "ui/main_window_layout.h"

#include "session/session.h"

namespace vertan::ui {
namespace {

using K = ControlKind;

constexpr int T(TextBox b) {
    return static_cast<int>(b);
}
constexpr int L(ListBox l) {
    return static_cast<int>(l);
}
constexpr int R(RadioGroup g) {
    return static_cast<int>(g);
}
constexpr int C(CheckBox c) {
    return static_cast<int>(c);
}
constexpr int G(GridAxis a) {
    return static_cast<int>(a);
}

constexpr const char* kTipClass = "СП 63.13330.2018, таблица 6.7";
constexpr const char* kTipGammaB = "СП 63.13330.2018, п. 6.1.11";
constexpr const char* kTipGammaBi = "СП 63.13330.2018, пункт 6.1.12";
constexpr const char* kTipHumidity = "СП 63.13330.2018, табл. 6.12";
constexpr const char* kTipGammaM = "СП 16.13330.2017, табл. 3";
constexpr const char* kTipGammaC = "СП 16.13330.2017, табл. 1";
constexpr const char* kTipBarClass = "СП 63.13330.2018, таблица 6.10";
constexpr const char* kTipCorner = "Размер до центра тяжести стержня";

// clang-format off
constexpr ControlPlace kPlaces[] = {
    // Client area (below the menu bar).
    {"ToolBar", "", K::ToolBar, 0, 0, kClientWidth, kToolBarHeight, "", "", -1},
    {"GB_beton", "", K::Group, 8, 30, 360, 189, "Характеристики бетона", "", -1},
    {"Label_Message", "", K::Message, 30, 225, 329, 52, "", "", -1},
    {"GB_dvutavr", "", K::Group, 8, 279, 360, 309, "Характеристики жёсткой арматуры", "", -1},
    {"GroupBox1", "", K::Group, 8, 594, 360, 108, "Длина колонны", "", -1},
    {"Image1", "", K::Picture, 375, 52, 458, 417, "", "", -1},
    {"GB_armatura", "", K::Group, 375, 475, 330, 276, "Характеристики гибкой арматуры", "", -1},
    {"GroupBox_GeomParam", "", K::Group, 839, 30, 284, 291, "Геометрические характеристики сечения ", "", -1},
    {"GroupBox2", "", K::Group, 839, 327, 284, 187, "Нагрузки", "", -1},
    {"GroupBox_matrix", "", K::Group, 711, 512, 414, 188, " Расстояния между рядами арматуры  ", "", -1},
    {"Label26", "", K::Label, 1007, 705, 40, 17, "Kmax =", "", -1},
    {"ED_kmax", "", K::Kmax, 1050, 702, 75, 21, "", "", -1},
    {"Label_verdict", "", K::Verdict, 895, 705, 108, 17, "", "", -1},
    {"Button4", "", K::Button, 765, 729, 198, 25, "Изменить хар-ки материалов", "", -1},
    {"Button_Calculate", "", K::Button, 969, 729, 75, 25, "Рассчитать", "", -1},
    {"Button3", "", K::Button, 1050, 730, 75, 25, "Отчёт", "", -1},
    {"Button_Selection", "", K::Button, 8, 729, 150, 25, "Подбор сечения...", "", -1},
    // The deformation model's factor and whether the report shows its section, in the strip
    // above the picture.
    {"CheckBox_ndm", "", K::Check, 375, 31, 300, 17, "Проверка по деформационной модели в отчёте", "", C(CheckBox::CheckBox_ndm)},
    {"Label_kndm", "", K::Label, 686, 32, 62, 17, "k (НДМ) =", "", -1},
    {"ED_kndm", "", K::Ndm, 751, 29, 82, 21, "", "", -1},
    {"Label_governing", "", K::Governing, 711, 705, 180, 17, "", "", -1},
    {"Button_Cases", "", K::Button, 165, 729, 150, 25, "Сочетания нагрузок...",
     "Таблица сочетаний нагрузок: проверка каждого и определяющее сочетание", -1},
    {"Button_Diagrams", "", K::Button, 8, 704, 190, 22, "Диаграммы взаимодействия...",
     "Диаграммы взаимодействия: где нагрузки лежат относительно несущей способности", -1},

    // Concrete.
    {"Label_class_betona", "GB_beton", K::Label, 8, 20, 275, 21, "Класс бетона по прочности на сжатие", kTipClass, -1},
    {"CB_class_betona", "GB_beton", K::List, 287, 20, 65, 21, "", kTipClass, L(ListBox::CB_class_betona)},
    {"Label_gamma_b", "GB_beton", K::Label, 8, 47, 275, 21, "Коэффициент надёжности по бетону при сжатии γb", kTipGammaB, -1},
    {"CB_gamma_b", "GB_beton", K::List, 287, 47, 65, 21, "", kTipGammaB, L(ListBox::CB_gamma_b)},
    {"Label_gamma_bi", "GB_beton", K::Label, 8, 74, 275, 21, "Коэффициент условия работы γbi", kTipGammaBi, -1},
    {"ED_gamma_bi", "GB_beton", K::Input, 287, 74, 65, 21, "", kTipGammaBi, T(TextBox::ED_gamma_bi)},
    {"Label_vlazhnost", "GB_beton", K::Label, 8, 101, 250, 21, "Относительная влажность воздуха, %", kTipHumidity, -1},
    {"CB_vlazhnost", "GB_beton", K::List, 262, 101, 90, 21, "", kTipHumidity, L(ListBox::CB_vlazhnost)},
    {"Label_H", "GB_beton", K::Label, 8, 128, 275, 21, "Высота поперечного сечения, мм", "", -1},
    {"ED_H", "GB_beton", K::Input, 287, 128, 65, 21, "", "", T(TextBox::ED_H)},
    {"Label_B", "GB_beton", K::Label, 8, 155, 275, 21, "Ширина поперечного сечения, мм", "", -1},
    {"ED_B", "GB_beton", K::Input, 287, 155, 65, 21, "", "", T(TextBox::ED_B)},

    // Encased steel profile. The six series lists share one place, and so do the two grade
    // lists; only one of each is visible.
    {"RG_type_dvutavr", "GB_dvutavr", K::RadioGroup, 8, 16, 344, 52, "Тип сечения", "", R(RadioGroup::RG_type_dvutavr)},
    {"RB_type_dvutavr_0", "RG_type_dvutavr", K::Radio, 10, 22, 320, 17, "по ГОСТ Р 57837-2017", "", 0},
    {"Label_type_dvutavr", "GB_dvutavr", K::Label, 8, 80, 136, 21, "Тип двутавра", "", -1},
    {"ComboBox_type_dvutavr", "GB_dvutavr", K::List, 150, 80, 202, 21, "", "", L(ListBox::ComboBox_type_dvutavr)},
    {"Label_dvutavr", "GB_dvutavr", K::Label, 8, 107, 275, 21, "Сечение горячекатаного двутавра", "", -1},
    {"CB_dvutavr_B", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_B)},
    {"CB_dvutavr_SH", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_SH)},
    {"CB_dvutavr_K", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_K)},
    {"CB_dvutavr_S", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_S)},
    {"CB_dvutavr_DB", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_DB)},
    {"CB_dvutavr_DK", "GB_dvutavr", K::List, 287, 107, 65, 21, "", "", L(ListBox::CB_dvutavr_DK)},
    {"Label_bst", "GB_dvutavr", K::Label, 8, 131, 275, 21, "Ширина полки двутавра, мм", "", -1},
    {"ED_bst", "GB_dvutavr", K::Plate, 287, 131, 65, 21, "", "", T(TextBox::ED_bst)},
    {"Label_tst", "GB_dvutavr", K::Label, 8, 155, 275, 21, "Толщина полки двутавра, мм", "", -1},
    {"ED_tst", "GB_dvutavr", K::Plate, 287, 155, 65, 21, "", "", T(TextBox::ED_tst)},
    {"Label_hwst", "GB_dvutavr", K::Label, 8, 179, 275, 21, "Высота стенки двутавра, мм", "", -1},
    {"ED_hwst", "GB_dvutavr", K::Plate, 287, 179, 65, 21, "", "", T(TextBox::ED_hwst)},
    {"Label_sst", "GB_dvutavr", K::Label, 8, 203, 275, 21, "Толщина стенки двутавра, мм", "", -1},
    {"ED_sst", "GB_dvutavr", K::Plate, 287, 203, 65, 21, "", "", T(TextBox::ED_sst)},
    {"Label_steel", "GB_dvutavr", K::Label, 8, 228, 52, 21, "Сталь", "", -1},
    {"CB_steel_norm", "GB_dvutavr", K::List, 64, 228, 217, 21, "", "", L(ListBox::CB_steel_norm)},
    {"CB_steel_GOST", "GB_dvutavr", K::List, 287, 228, 68, 21, "", "", L(ListBox::CB_steel_GOST)},
    {"CB_steel_SP", "GB_dvutavr", K::List, 287, 228, 68, 21, "", "", L(ListBox::CB_steel_SP)},
    {"Label_gamma_m_st", "GB_dvutavr", K::Label, 8, 255, 275, 21, "Коэффициент надёжности по материалу γm", kTipGammaM, -1},
    {"CB_gamma_m_st", "GB_dvutavr", K::List, 287, 255, 65, 21, "", kTipGammaM, L(ListBox::CB_gamma_m_st)},
    {"Label_gamma_c", "GB_dvutavr", K::Label, 8, 281, 275, 21, "Коэффициент условия работы γс ", kTipGammaC, -1},
    {"ED_gamma_c", "GB_dvutavr", K::Input, 287, 281, 65, 21, "", kTipGammaC, T(TextBox::ED_gamma_c)},

    // Column length.
    {"Label_L", "GroupBox1", K::Label, 8, 20, 275, 21, "Геометрическая длина колонны, мм", "", -1},
    {"ED_L", "GroupBox1", K::Input, 287, 20, 65, 21, "", "", T(TextBox::ED_L)},
    {"Label_L0_Y", "GroupBox1", K::Label, 8, 47, 275, 21, "Расчётная длина относительно оси Y", "", -1},
    {"CB_L0_Y", "GroupBox1", K::List, 287, 47, 65, 21, "", "", L(ListBox::CB_L0_Y)},
    {"Label_L0_Z", "GroupBox1", K::Label, 8, 74, 275, 21, "Расчётная длина относительно оси Z", "", -1},
    {"CB_L0_Z", "GroupBox1", K::List, 287, 74, 65, 21, "", "", L(ListBox::CB_L0_Z)},

    // Reinforcing bars.
    {"Label_class_armatura", "GB_armatura", K::Label, 8, 18, 246, 21, "Класс арматуры", kTipBarClass, -1},
    {"CB_class_armatura", "GB_armatura", K::List, 257, 18, 65, 21, "", kTipBarClass, L(ListBox::CB_class_armatura)},
    {"Label_n_row", "GB_armatura", K::Label, 8, 42, 246, 21, "Количество рядов арматурных стержней", "", -1},
    {"CB_n_row", "GB_armatura", K::List, 257, 42, 65, 21, "", "", L(ListBox::CB_n_row)},
    {"Label_n_col", "GB_armatura", K::Label, 8, 66, 246, 21, "Количество стержней во внешнем ряду", "", -1},
    {"CB_n_col", "GB_armatura", K::List, 257, 66, 65, 21, "", "", L(ListBox::CB_n_col)},
    {"Label_da", "GB_armatura", K::Label, 8, 90, 246, 21, "Номинальный диаметр арматуры, мм", "", -1},
    {"ED_da", "GB_armatura", K::Input, 257, 90, 65, 21, "", "", T(TextBox::ED_da)},
    {"RG_armatura", "GB_armatura", K::RadioGroup, 8, 115, 314, 58, "Привязки угловых стержней к граням колонны", "", R(RadioGroup::RG_armatura)},
    {"RB_armatura_0", "RG_armatura", K::Radio, 10, 18, 296, 17, "до центра стержня", "", 0},
    {"RB_armatura_1", "RG_armatura", K::Radio, 10, 36, 296, 17, "до грани стержня (защитный слой бетона)", "", 1},
    {"Label_a1", "GB_armatura", K::Label, 8, 177, 246, 21, "Горизонтальная привязка углового стержня, мм", kTipCorner, -1},
    {"ED_a1", "GB_armatura", K::Input, 257, 177, 65, 21, "", kTipCorner, T(TextBox::ED_a1)},
    {"Label_a2", "GB_armatura", K::Label, 8, 201, 246, 21, "Вертикальная привязка углового стержня, мм", kTipCorner, -1},
    {"ED_a2", "GB_armatura", K::Input, 257, 201, 65, 21, "", kTipCorner, T(TextBox::ED_a2)},
    {"CheckBox_ext", "GB_armatura", K::Check, 8, 228, 314, 17, "Стержни только по краям сечения ", "", C(CheckBox::CheckBox_ext)},
    {"CheckBox_step", "GB_armatura", K::Check, 8, 249, 314, 17, "Шаг стержней постоянный", "", C(CheckBox::CheckBox_step)},

    // Results of the last calculation.
    {"Label_Hcompress", "GroupBox_GeomParam", K::WrapLabel, 8, 16, 200, 26, "Высота сжатой зоны, мм", "", -1},
    {"Edit_Hcompress", "GroupBox_GeomParam", K::Result, 214, 19, 62, 21, "", "", 0},
    {"Label_exc_Y", "GroupBox_GeomParam", K::WrapLabel, 8, 43, 200, 26, "Экцентриситет приложения нагрузки по Y, мм", "", -1},
    {"Edit_exc_Y", "GroupBox_GeomParam", K::Result, 214, 46, 62, 21, "", "", 1},
    {"Label_exc_Z", "GroupBox_GeomParam", K::WrapLabel, 8, 70, 200, 26, "Экцентриситет приложения нагрузки по Z, мм", "", -1},
    {"Edit_exc_Z", "GroupBox_GeomParam", K::Result, 214, 73, 62, 21, "", "", 2},
    {"Label_Ab", "GroupBox_GeomParam", K::WrapLabel, 8, 97, 200, 26, "Площадь бетона, см2", "", -1},
    {"Edit_Ab", "GroupBox_GeomParam", K::Result, 214, 100, 62, 21, "", "", 3},
    {"Label_As_tot", "GroupBox_GeomParam", K::WrapLabel, 8, 124, 200, 26, "Площадь гибкой арматуры, см2", "", -1},
    {"Edit_As_tot", "GroupBox_GeomParam", K::Result, 214, 127, 62, 21, "", "", 5},
    {"Label_Ast", "GroupBox_GeomParam", K::WrapLabel, 8, 151, 200, 26, "Площадь жёсткой арматуры, см2", "", -1},
    {"Edit_Ast", "GroupBox_GeomParam", K::Result, 214, 154, 62, 21, "", "", 4},
    {"Label_Ared", "GroupBox_GeomParam", K::WrapLabel, 8, 178, 200, 26, "Площадь приведённого сечения, см2", "", -1},
    {"Edit_Ared", "GroupBox_GeomParam", K::Result, 214, 181, 62, 21, "", "", 6},
    {"Label_Iyred", "GroupBox_GeomParam", K::WrapLabel, 8, 205, 200, 26, "Момент инерции приведенного сечения относительно оси Y, см4", "", -1},
    {"Edit_Iyred", "GroupBox_GeomParam", K::Result, 214, 208, 62, 21, "", "", 7},
    {"Label_Izred", "GroupBox_GeomParam", K::WrapLabel, 8, 232, 200, 26, "Момент инерции приведенного сечения относительно оси Z, см4", "", -1},
    {"Edit_Izred", "GroupBox_GeomParam", K::Result, 214, 235, 62, 21, "", "", 8},
    {"Label_Procent", "GroupBox_GeomParam", K::WrapLabel, 8, 259, 200, 26, "Процент армирования", "", -1},
    {"Edit_Procent", "GroupBox_GeomParam", K::Result, 214, 262, 62, 21, "", "", 9},

    // Loads.
    {"Label_Nx", "GroupBox2", K::Label, 8, 18, 200, 21, "Продольная сила, кН:", "", -1},
    {"ED_Nx", "GroupBox2", K::Input, 214, 18, 62, 21, "", "", T(TextBox::ED_Nx)},
    {"Label_My", "GroupBox2", K::WrapLabel, 8, 43, 200, 26, "Изгибающий момент относительно оси Y, кН*м", "", -1},
    {"ED_My", "GroupBox2", K::Input, 214, 46, 62, 21, "", "", T(TextBox::ED_My)},
    {"Label_Mz", "GroupBox2", K::WrapLabel, 8, 73, 200, 26, "Изгибающий момент относительно оси Z, кН*м", "", -1},
    {"ED_Mz", "GroupBox2", K::Input, 214, 76, 62, 21, "", "", T(TextBox::ED_Mz)},
    {"RG_time_nagruzki", "GroupBox2", K::RadioGroup, 8, 106, 268, 60, "Продолжительность нагрузок", "", R(RadioGroup::RG_time_nagruzki)},
    {"RB_time_nagruzki_0", "RG_time_nagruzki", K::Radio, 10, 18, 250, 17, "Продолжительные нагрузки", "", 0},
    {"RB_time_nagruzki_1", "RG_time_nagruzki", K::Radio, 10, 37, 250, 17, "Непродолжительные нагрузки", "", 1},

    // Bar row spacings.
    {"StringGrid_matrixY", "GroupBox_matrix", K::Grid, 8, 18, 398, 60, "", "", G(GridAxis::Y)},
    {"Label_Y", "GroupBox_matrix", K::Note, 8, 80, 398, 16, "", "", G(GridAxis::Y)},
    {"StringGrid_matrixZ", "GroupBox_matrix", K::Grid, 8, 100, 398, 60, "", "", G(GridAxis::Z)},
    {"Label_Z", "GroupBox_matrix", K::Note, 8, 162, 398, 16, "", "", G(GridAxis::Z)},
};
// clang-format on

}  // namespace

std::span<const ControlPlace> MainWindowPlaces() {
    return kPlaces;
}

}  // namespace vertan::ui
