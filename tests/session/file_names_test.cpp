// File names as people give them: a Cyrillic folder and a name with spaces, held by the session
// as UTF-8 text, opened and saved twice (the second save replacing the first).
#include <filesystem>

#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

TEST_F(SessionTest, AProjectInACyrillicFolderOpensAndIsSavedTwice) {
    std::filesystem::create_directory(PathFromUtf8(folder.File("Проекты колонн")));
    const std::string path = folder.File("Проекты колонн/Колонна К-1 (вариант 2).Vertan");
    WriteBytes(path, Bytes(VERTAN_SOURCE_DIR "/examples/default.Vertan"));
    Open(path);
    EXPECT_EQ(session.document().title, "Вертан v2.1 - [" + path + "]");
    EXPECT_EQ(session.text(TextBox::ED_L), "3000,0");

    for (const char* length : {"2500,0", "2600,0"}) {
        SCOPED_TRACE(length);
        TypeAndEnter(TextBox::ED_L, length);
        session.NSaveClick();
        EXPECT_EQ(ReadTextFileLines(path)[42], length);
    }
    const std::string bytes = Bytes(path);
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    int entries = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(PathFromUtf8(folder.File("Проекты колонн")))) {
        EXPECT_EQ(PathToUtf8(entry.path().filename()), "Колонна К-1 (вариант 2).Vertan");
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    session.NNewClick();  // saved: nothing to ask
    Open(path);
    EXPECT_EQ(session.text(TextBox::ED_L), "2600,0");

    // From the list of recent projects the same name is found, not taken for a file gone.
    session.NNewClick();
    session.OpenRecentClick(path);
    EXPECT_EQ(session.text(TextBox::ED_L), "2600,0");
    EXPECT_EQ(session.document().fileName, path);
}

}  // namespace
}  // namespace vertan::testing
