// Everything the user states about one column, held as the window shows it: texts, list
// positions and check states. Consumers convert texts to numbers at the moment of use.
//
// The fields carry the window's control names; the prefix tells the control (ED_ a text box,
// CB_ and ComboBox_ a drop-down list, RG_ a radio group, CheckBox_ a check box) and some names
// are Russian words in Latin letters:
//   betona        "of concrete" (CB_class_betona: the concrete class)
//   vlazhnost     "humidity" of the air (CB_vlazhnost)
//   dvutavr       "I-beam" (RG_type_dvutavr: the standard; ComboBox_type_dvutavr: the series)
//   armatura      "reinforcement": the bars (CB_class_armatura; RG_armatura: the corner offsets
//                 measured to the bar centre or to the concrete face)
//   time_nagruzki "load duration" (RG_time_nagruzki: long-term or short-term)
//   GOST, SP      the two families of Russian steel standards (CB_steel_GOST, CB_steel_SP)
//   ext           bars on the section edges only (CheckBox_ext); step: constant bar spacing
//                 (CheckBox_step), else the spacing grids hold each distance
//   n_row, n_col  rows of bars across H and bars in a row across B; da the bar diameter;
//                 a1, a2 the corner offsets; bst, tst, hwst, sst the flange width, flange
//                 thickness, web height and web thickness of the I-beam
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vertan {

// A fixed drop-down list: the selected position (0-based, -1 when nothing is selected).
using ListPosition = int;

// One of the six series lists of rolled I-beams.
struct SeriesList {
    ListPosition position = 0;
    bool enabled = true;
    bool visible = false;
};

// A bar-count list ("2", "3", … up to a bound that the section size sets). Its items are
// rebuilt by every section update; `remembered` is the position the user (or a project file)
// last chose, re-selected (capped) after every rebuild.
struct CountList {
    ListPosition position = 1;
    int itemCount = 29;  // items "2" … "30" until the first section update
    ListPosition remembered = 1;

    // The selected item text, "" when nothing is selected.
    std::string ItemText() const;
};

enum Series { kSeriesB, kSeriesSH, kSeriesK, kSeriesS, kSeriesDB, kSeriesDK, kSeriesCount };

struct ColumnInput {
    // Concrete ("Характеристики бетона").
    ListPosition CB_class_betona = 4;
    ListPosition CB_gamma_b = 0;
    std::string ED_gamma_bi = "0,9";
    ListPosition CB_vlazhnost = 1;
    std::string ED_H = "1000,0";
    std::string ED_B = "1000,0";

    // Encased steel profile ("Характеристики жёсткой арматуры").
    ListPosition RG_type_dvutavr = 0;
    ListPosition ComboBox_type_dvutavr = kSeriesK;
    bool ComboBox_type_dvutavr_enabled = true;
    std::array<SeriesList, kSeriesCount> series{
        SeriesList{25, true, false}, SeriesList{28, true, false}, SeriesList{1, true, true},
        SeriesList{11, true, false}, SeriesList{26, true, false}, SeriesList{24, true, false}};
    std::string ED_bst = "370,0";
    bool ED_bst_enabled = true;
    std::string ED_tst = "0";
    bool ED_tst_enabled = true;
    std::string ED_hwst = "358,0";
    bool ED_hwst_enabled = true;
    std::string ED_sst = "25,0";
    bool ED_sst_enabled = true;
    ListPosition CB_steel_norm = 2;
    ListPosition CB_steel_GOST = 2;
    bool CB_steel_GOST_visible = true;
    ListPosition CB_steel_SP = 2;
    bool CB_steel_SP_visible = false;
    ListPosition CB_gamma_m_st = 0;
    std::string ED_gamma_c = "1,0";

    // Reinforcing bars ("Характеристики гибкой арматуры").
    ListPosition CB_class_armatura = 2;
    CountList CB_n_row;
    CountList CB_n_col;
    std::string ED_da = "40,0";
    ListPosition RG_armatura = 0;
    std::string ED_a1 = "60,0";
    std::string ED_a2 = "60,0";
    bool CheckBox_ext = true;
    bool CheckBox_step = true;

    // Column length ("Длина колонны").
    std::string ED_L = "3000,0";
    ListPosition CB_L0_Y = 1;
    ListPosition CB_L0_Z = 1;

    // Loads ("Нагрузки").
    std::string ED_Nx = "7700,0";
    std::string ED_My = "490,5";
    std::string ED_Mz = "196,2";
    ListPosition RG_time_nagruzki = 0;

    SeriesList& SelectedSeriesList();
};

// Puts every field to its value after the New command. CB_n_col and the remembered positions
// are left alone; CB_n_row goes to position 1 (the next section update re-selects the
// remembered one).
void ApplyNewDefaults(ColumnInput& input);

// The fixed items of the drop-down lists and radio groups, in order.
namespace items {
extern const std::vector<std::string> kConcreteClass;  // CB_class_betona
extern const std::vector<std::string> kGammaB;         // CB_gamma_b
extern const std::vector<std::string> kHumidity;       // CB_vlazhnost
extern const std::vector<std::string> kSectionType;    // RG_type_dvutavr
extern const std::vector<std::string> kSeries;         // ComboBox_type_dvutavr
extern const std::vector<std::string> kSteelNorm;      // CB_steel_norm
extern const std::vector<std::string> kSteelGost;      // CB_steel_GOST
extern const std::vector<std::string> kSteelSp;        // CB_steel_SP
extern const std::vector<std::string> kGammaM;         // CB_gamma_m_st
extern const std::vector<std::string> kBarClass;       // CB_class_armatura
extern const std::vector<std::string> kBarBinding;     // RG_armatura
extern const std::vector<std::string> kLengthFactor;   // CB_L0_Y, CB_L0_Z
extern const std::vector<std::string> kLoadDuration;   // RG_time_nagruzki
}  // namespace items

// The item text at `position`, or "" when nothing (or nothing valid) is selected.
std::string ItemText(const std::vector<std::string>& list, ListPosition position);

}  // namespace vertan
