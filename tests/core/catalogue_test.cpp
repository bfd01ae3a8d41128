// The built-in I-beam catalogue: every row looks up to its own texts and properties.
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/number_text.h"

namespace vertan {
namespace {

// Splits at any run of blanks, so columns padded for alignment give no empty fields.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string s; in >> s;) f.push_back(s);
    return f;
}

TEST(Catalogue, HasSixSeriesOfTheRightSizesInStoredOrder) {
    // The sizes add up to 302 profiles; the 308 lines checked below are these and one heading for
    // each of the six series.
    const size_t sizes[] = {50, 66, 89, 14, 55, 28};
    for (int s = 0; s < kSeriesCount; ++s) EXPECT_EQ(SeriesNames(s).size(), sizes[s]);
    EXPECT_EQ(CatalogueLines().size(), 308u);
    EXPECT_EQ(CatalogueLines().front(), "ДВУТАВР НОРМАЛЬНЫЙ БАЛОЧНЫЙ");
    EXPECT_EQ(SeriesNames(kSeriesK).at(75), "40К6");
    EXPECT_EQ(SeriesNames(kSeriesB).at(25), "40Б1");
}

// Every row of the data file, looked up by its name, gives back its own fields.
TEST(Catalogue, EveryRowRoundTripsThroughLookupProfile) {
    std::ifstream file(VERTAN_SOURCE_DIR "/data/i-beams-gost-r-57837-2017.txt");
    ASSERT_TRUE(file);
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        // Profile names start with a digit, so this passes over headings and other text.
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        const std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), 8u) << line;
        SCOPED_TRACE(f[0]);
        // New objects for each row, so that values left by the previous lookup cannot pass for
        // this one's.
        ColumnInput in;
        SteelSection st;
        LookupProfile(f[0], in, st);
        // The lookup leaves a blank after each size, and the comparison includes it.
        EXPECT_EQ(in.ED_bst, f[1] + " ");
        EXPECT_EQ(in.ED_sst, f[2] + " ");
        EXPECT_EQ(in.ED_tst, f[3] + " ");
        EXPECT_EQ(in.ED_hwst, f[4] + " ");
        // The same conversion from cm⁴ to mm⁴ is done here, so the results can be compared
        // exactly.
        EXPECT_EQ(st.Iy, NumberFromText(f[5]) * 10000);
        EXPECT_EQ(st.Iz, NumberFromText(f[6]) * 10000);
        EXPECT_EQ(st.Fst, NumberFromText(f[7]) * 100);
        ++rows;
    }
    // Without this count the test would also pass if no row had been recognised.
    EXPECT_EQ(rows, 302);
}

// 35К1 is the beginning of 35К1,5, so a search by prefix alone could return the wrong row.
TEST(Catalogue, ShorterNamesAreNotConfusedWithLongerOnes) {
    ColumnInput in;
    SteelSection st;
    LookupProfile("25К1", in, st);
    EXPECT_EQ(in.ED_bst, "249,0 ");
    LookupProfile("35К1", in, st);
    // Copied because the next lookup overwrites the field.
    const std::string k1 = in.ED_bst;
    LookupProfile("35К1,5", in, st);
    EXPECT_EQ(in.ED_bst, "349,0 ");
    EXPECT_NE(k1, in.ED_bst);
}

TEST(Catalogue, FortyK6GivesItsPlatesAndProperties) {
    ColumnInput in;
    SteelSection st;
    LookupProfile("40К6", in, st);
    EXPECT_EQ(in.ED_bst, "370,0 ");
    EXPECT_EQ(in.ED_sst, "25,0 ");
    EXPECT_EQ(in.ED_tst, "40,0 ");
    EXPECT_EQ(in.ED_hwst, "358,0 ");
    // The catalogue's cm⁴ and cm² values times 10000 and 100 (not exact in binary).
    EXPECT_DOUBLE_EQ(st.Iy, 1284323500);
    EXPECT_DOUBLE_EQ(st.Iz, 338285900);
    EXPECT_DOUBLE_EQ(st.Fst, 38965);
}

TEST(Catalogue, SeriesSwitchShowsOneListAndLooksUpItsCurrentName) {
    ColumnInput in;
    ApplyNewDefaults(in);
    SteelSection st;
    in.ComboBox_type_dvutavr = kSeriesB;
    // No lookup is called here: ShowSeries itself must fill in the sizes of the profile selected
    // in the new list.
    ShowSeries(in, st);
    for (int s = 0; s < kSeriesCount; ++s) EXPECT_EQ(in.series[s].visible, s == kSeriesB);
    EXPECT_EQ(in.ED_bst, "199,0 ");
    EXPECT_EQ(in.ED_tst, "11,0 ");
    EXPECT_EQ(in.ED_hwst, "374,0 ");
    EXPECT_EQ(in.ED_sst, "7,0 ");
    EXPECT_EQ(in.series[kSeriesK].position, 75);  // the К list keeps its selection
}

TEST(Catalogue, AMissingNameIsAClearErrorAndChangesNothing) {
    ColumnInput in;
    SteelSection st;
    // A known value, to show that a failed lookup writes nothing.
    in.ED_bst = "1,0";
    EXPECT_THROW(LookupProfile("99Х1", in, st), std::exception);
    // Tested separately because an empty text is a prefix of every line.
    EXPECT_THROW(LookupProfile("", in, st), std::exception);
    EXPECT_EQ(in.ED_bst, "1,0");
}

}  // namespace
}  // namespace vertan
