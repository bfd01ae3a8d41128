/*
 * Turns list positions into item texts and resets a column's input to its starting values. The
 * fixed lists and the bar-count lists both give an empty text for a position outside their range,
 * so a caller can test for "nothing selected" without a separate check. The reset writes
 * positions, not texts, so its numbers hold only while the item lists keep their order.
 */
#include "model/column_input.h"

#include "model/catalogue.h"

namespace vertan {

// Items are computed, not stored: numbering starts at "2", so position 1 gives "3", and with 29
// items the last position, 28, gives "30".
std::string CountList::ItemText() const {
    if (position < 0 || position >= itemCount) return "";
    return std::to_string(position + 2);
}

// The checked at() throws std::out_of_range for a position outside 0..5, -1 included, so callers
// need a valid series selection first.
SeriesList& ColumnInput::SelectedSeriesList() {
    return series.at(ComboBox_type_dvutavr);
}

void ApplyNewDefaults(ColumnInput& in) {
    in.CB_class_betona = 4;
    in.CB_gamma_b = 0;
    in.ED_gamma_bi = "0,9";
    in.CB_vlazhnost = 1;
    in.ED_H = "700,0";
    in.ED_B = "700,0";
    in.RG_type_dvutavr = 0;
    in.ComboBox_type_dvutavr = kSeriesK;
    in.ComboBox_type_dvutavr_enabled = true;
    // Indexed by the Series enum. The third number, 75 for kSeriesK, must match the index looked
    // up at the end of this function, or the plate boxes would show another profile than the list.
    const ListPosition newPositions[kSeriesCount] = {25, 28, 75, 11, 26, 24};
    for (int s = 0; s < kSeriesCount; ++s) {
        in.series[s].position = newPositions[s];
        in.series[s].enabled = true;
        in.series[s].visible = (s == kSeriesK);
    }
    in.ED_bst_enabled = in.ED_tst_enabled = in.ED_hwst_enabled = in.ED_sst_enabled = true;
    in.CB_steel_norm = 2;
    in.CB_steel_GOST = 2;
    in.CB_steel_GOST_visible = true;
    in.CB_steel_SP = 2;
    in.CB_steel_SP_visible = false;
    in.CB_gamma_m_st = 0;
    in.ED_gamma_c = "1,0";
    in.CB_class_armatura = 2;
    in.CB_n_row.position = 1;
    in.ED_da = "40,0";
    in.RG_armatura = 0;
    in.ED_a1 = "60,0";
    in.ED_a2 = "60,0";
    in.CheckBox_ext = true;
    in.CheckBox_step = true;
    in.ED_L = "3000,0";
    in.CB_L0_Y = 1;
    in.CB_L0_Z = 1;
    in.ED_Nx = "7700,0";
    in.ED_My = "490,5";
    in.ED_Mz = "196,2";
    in.RG_time_nagruzki = 0;
    // The plate boxes follow the profile New selects.
    SteelSection unused;
    // Fills the four plate texts, which nothing above sets; the section values it also returns are
    // dropped.
    LookupProfile(SeriesNames(kSeriesK).at(75), in, unused);
}

namespace items {
const std::vector<std::string> kConcreteClass = {"B10", "B15", "B20", "B25", "B30", "B35",
                                                 "B40", "B45", "B50", "B55", "B60"};
const std::vector<std::string> kGammaB = {"1,3", "1,5"};
const std::vector<std::string> kHumidity = {"Выше 75%", "40-75%", "Ниже 40%"};
const std::vector<std::string> kSectionType = {"по ГОСТ Р 57837-2017"};
// Same order as the Series enum, since the selected position also indexes ColumnInput::series.
const std::vector<std::string> kSeries = {
    "Б (балочный нормальный)", "Ш (широкополочный)", "К (колонный)", "С (свайный)",
    "ДБ (доп. балочный)",      "ДК (доп. колонный)"};
const std::vector<std::string> kSteelNorm = {"ГОСТ Р 57837-2017 (Таблица 7)",
                                             "СП 16.13330.2017 (Таблица В.4)",
                                             "ГОСТ 27772-2015 (Таблица 5)"};
const std::vector<std::string> kSteelGost = {"С245", "С255",   "С345", "С345К",
                                             "С355", "С355-1", "С390"};
const std::vector<std::string> kSteelSp = {"С255Б", "С255Б-1", "С345Б", "С345Б-1",
                                           "С355Б", "С355Б-1", "С390Б", "С440Б"};
const std::vector<std::string> kGammaM = {"1,025", "1,05", "1,1"};
const std::vector<std::string> kBarClass = {"А240", "А400", "А500", "А600", "А800", "А1000"};
const std::vector<std::string> kBarBinding = {"до центра стержня",
                                              "до грани стержня (защитный слой бетона)"};
// Position 1, the choice after a reset for both axes, is "0,7L".
const std::vector<std::string> kLengthFactor = {"0,5L", "0,7L", "0,8L", "0,9L",
                                                "1,0L", "1,2L", "1,5L", "2,0L"};
const std::vector<std::string> kLoadDuration = {"Продолжительные нагрузки",
                                                "Непродолжительные нагрузки"};
}  // namespace items

std::string ItemText(const std::vector<std::string>& list, ListPosition position) {
    if (position < 0 || position >= static_cast<int>(list.size())) return "";
    return list[position];
}

}  // namespace vertan
