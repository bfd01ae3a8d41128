// Text-to-number conversion and the number patterns the program prints.
#include "model/number_text.h"

#include <gtest/gtest.h>

#include "util/errors.h"
#include "util/number_format.h"
#include "util/round_decimals.h"

namespace vertan {
namespace {

TEST(NumberFromText, ReadsPointAndCommaAlikeAndIgnoresSurroundingBlanks) {
    // The last row underflows and is accepted as zero, whereas the overflowing "1e400" is rejected
    // in the next test.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.9", 0.9},     {"0,9", 0.9},  {"  0,9 ", 0.9},  {"-490,5", -490.5},
                 {"+12", 12},      {"1e3", 1000}, {"2,5E-1", 0.25}, {"370,0 ", 370.0},
                 {"7700", 7700.0}, {"5.", 5.0},   {".5", 0.5},      {"1e-400", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFromText(c.text), c.value);
    }
}

TEST(NumberFromText, RejectsTextsThatAreNotNumbersNamingTheText) {
    // Point and comma are both decimal separators and never group thousands, so a text with both
    // is refused. Blanks are ignored around a number but not inside it, as "7 700" shows.
    for (const char* text : {"", " ", "abc", "1,000.5", "1.000,5", "7 700", "inf", "nan", "1e",
                             "1e400", "--1", ",", "0x10", "12мм"}) {
        SCOPED_TRACE(text);
        try {
            NumberFromText(text);
            // Reached when nothing was thrown; without it an accepted text would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // The error carries the text as given, blanks included. For the empty text the search
            // below succeeds trivially, since an empty string is found at position 0.
            EXPECT_EQ(e.text(), text);
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos);
        }
    }
}

TEST(LocaleNumberFromText, AcceptsOnlyTheLocaleSeparator) {
    EXPECT_EQ(LocaleNumberFromText("162,5", ','), 162.5);
    EXPECT_EQ(LocaleNumberFromText("150", ','), 150.0);
    EXPECT_THROW(LocaleNumberFromText("162.5", ','), ConversionError);
    EXPECT_EQ(LocaleNumberFromText("162.5", '.'), 162.5);
}

TEST(IntFromText, ReadsPlainIntegersOnly) {
    EXPECT_EQ(IntFromText("12"), 12);
    EXPECT_EQ(IntFromText("-1"), -1);
    // The last text does not fit a 32-bit int and must be an error, not a wrapped value.
    for (const char* text : {"", "1,5", "x", "99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(IntFromText(text), ConversionError);
    }
}

// Halves go towards plus infinity, so -2.5 gives -2, unlike FormatFixed, which prints -0.5 as
// "-1".
TEST(RoundDecimals, ExactHalvesGoUpNegativesToo) {
    EXPECT_EQ(RoundDecimals(-2.5, 0), -2.0);
    EXPECT_EQ(RoundDecimals(2.5, 0), 3.0);
    EXPECT_EQ(RoundDecimals(2.2476, 0), 2.0);
    EXPECT_EQ(RoundDecimals(-2.6, 0), -3.0);
}

TEST(FormatFixed, RoundsToThePatternWithTheGivenSeparator) {
    EXPECT_EQ(FormatFixed(7700.0, 1, ','), "7700,0");
    EXPECT_EQ(FormatFixed(15.2307, 1, ','), "15,2");
    EXPECT_EQ(FormatFixed(0.0048, 4, ','), "0,0048");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.001, 2, ','), "0,00");
    EXPECT_EQ(FormatFixed(-1.5, 2, '.'), "-1.50");
    EXPECT_EQ(FormatFixed(12.6, 0, ','), "13");
}

TEST(FormatFixed, ExactHalvesGoAwayFromZeroOthersToTheNearest) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{292.5, 0, "293"},  {-292.5, 0, "-293"}, {0.125, 2, "0,13"}, {9.95, 1, "9,9"},
                 {99.5, 0, "100"},   {-0.5, 0, "-1"},     {16.25, 1, "16,3"}, {2.675, 2, "2,67"},
                 {0.05, 1, "0,1"},   {1e15 + 0.5, 0, "1000000000000001"}, {-0.04, 1, "0,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatFixed(c.value, c.decimals, ','), c.text);
    }
}

TEST(FormatGeneral, ShortestFormUpToFifteenDigits) {
    EXPECT_EQ(FormatGeneral(40, ','), "40");
    EXPECT_EQ(FormatGeneral(2.5, ','), "2,5");
    EXPECT_EQ(FormatGeneral(162.5, ','), "162,5");
    // The sum is stored as 0.30000000000000004; fifteen significant digits drop the tail.
    EXPECT_EQ(FormatGeneral(0.1 + 0.2, ','), "0,3");
    EXPECT_EQ(FormatGeneral(-10, ','), "-10");
}

}  // namespace
}  // namespace vertan
