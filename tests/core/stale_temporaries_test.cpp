// A save killed half way leaves its hidden temporary file; the next save into that folder
// removes the program's own temporary files once they are a day old, and nothing else.
#include "project/stale_temporaries.h"

#include <gtest/gtest.h>

#include <fstream>

#include "project/text_file.h"
#include "support/temp_folder.h"

namespace vertan::testing {
namespace {

namespace fs = std::filesystem;

// The whole name has to fit: ".vertan-", a run of digits, "-", another run of digits, ".tmp". The
// rejected names each break one part: no leading dot, something after ".tmp", an empty first or
// second number, a letter among the digits, capital letters in the ending, or only one number.
TEST(StaleTemporaries, TheProgramsNamesAreKnownByTheirWholePattern) {
    struct Case {
        const char* name;
        bool ours;
    } const cases[] = {
        {".vertan-4242-0.tmp", true}, {".vertan-1-17.tmp", true},
        {"vertan-4242-0.tmp", false}, {".vertan-4242-0.tmp.bak", false},
        {".vertan--0.tmp", false},    {".vertan-42-.tmp", false},
        {".vertan-4a-0.tmp", false},  {".vertan-42-0.TMP", false},
        {"Колонна.Vertan", false},    {".vertan-42.tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTemporaryFileName(c.name), c.ours);
    }
}

TEST(StaleTemporaries, TheNextSaveRemovesTheDayOldOnesAndKeepsTheRest) {
    TempFolder folder;
    // The stream is a temporary that closes at the end of its own statement, so the write is
    // finished before the file time is set back and cannot renew it.
    const auto touch = [&](const std::string& name, std::chrono::hours age) {
        const fs::path path = folder.path() / name;
        std::ofstream(path) << "x";
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
        return path;
    };
    // 25 hours lies just past the one-day limit and 1 hour well under it. The two 48-hour files
    // are old enough but have other names, so age alone must not remove them.
    const fs::path killedSave = touch(".vertan-4242-0.tmp", std::chrono::hours(25));
    const fs::path saveUnderWay = touch(".vertan-4243-0.tmp", std::chrono::hours(1));
    const fs::path someoneElses = touch(".other-4242-0.tmp", std::chrono::hours(48));
    const fs::path oldProject = touch("old.Vertan", std::chrono::hours(48));
    ASSERT_TRUE(fs::exists(killedSave));

    WriteTextFileLines(folder.path() / "project.Vertan", {"700,0"});
    EXPECT_FALSE(fs::exists(killedSave));
    EXPECT_TRUE(fs::exists(saveUnderWay));
    EXPECT_TRUE(fs::exists(someoneElses));
    EXPECT_TRUE(fs::exists(oldProject));
}

}  // namespace
}  // namespace vertan::testing
