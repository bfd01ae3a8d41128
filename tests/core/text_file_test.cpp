// The Windows-1251 codec and text files on disk: line ends, damaged files, and saves that
// fail without harming the file they were to replace.
#include "project/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/temp_folder.h"
#include "util/cp1251.h"
#include "util/errors.h"
#include "util/utf8_path.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace vertan {
namespace {

namespace fs = std::filesystem;

// ---- Codec ----

TEST(Cp1251, EveryCyrillicLetterWithYoAndNumeroSignMapsToItsByteAndBack) {
    // The letters stand in the order of their codes: А to Я are 0xC0 to 0xDF and а to я are 0xE0
    // to 0xFF, so the loop below yields the same 64 letters. Ё, ё and № lie outside that run and
    // are appended as 0xA8, 0xB8 and 0xB9.
    const std::string utf8 = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё№";
    std::string bytes;
    for (int b = 0xC0; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    bytes += "\xA8\xB8\xB9";
    EXPECT_EQ(Utf8ToCp1251(utf8), bytes);
    EXPECT_EQ(Cp1251ToUtf8(bytes), utf8);
}

TEST(Cp1251, PunctuationOfTheUpperHalfMapsToItsByte) {
    // Each pair is checked in both directions. The last one mixes the halves: "7700,0 " keeps its
    // ASCII bytes while "кН" becomes 0xEA 0xCD.
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {{"€", "\x88"},      {"«»", "\xAB\xBB"}, {"—–", "\x97\x96"},
                 {"\u00A0", "\xA0"}, {"…", "\x85"},      {"Ђђ", "\x80\x90"},
                 {"Ґґ", "\xA5\xB4"}, {"°±", "\xB0\xB1"}, {"7700,0 кН", "7700,0 \xEA\xCD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8);
    }
}

TEST(Cp1251, EveryByteSurvivesTheRoundTripExceptTheUnassignedOne) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        // Built by count and character, because byte 0 passed as a C string would give an empty
        // string and not be tested.
        const std::string byte(1, static_cast<char>(b));
        const std::string back = Utf8ToCp1251(Cp1251ToUtf8(byte));
        // 0x98 decodes to U+FFFD, which has no code of its own in Windows-1251, so encoding it
        // again gives "?" and not the byte.
        EXPECT_EQ(back, b == 0x98 ? "?" : byte);
    }
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\uFFFD");
}

TEST(Cp1251, CharactersWithoutACodeAndBrokenUtf8BecomeQuestionMarks) {
    // A valid character without a code costs one mark, however many bytes it has: the four-byte
    // emoji gives "?". In broken text each byte that cannot be decoded costs one, so the overlong
    // pair 0xC0 0xAF gives two and the encoded surrogate 0xED 0xA0 0x80 gives three. A lead byte
    // without its continuation must not swallow the letter after it. Some literals are split
    // because "\xFFa" would be read as one longer hex escape.
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {{"γb", "?b"},
                 {"😀", "?"},
                 {"\xFF"
                  "a",
                  "?a"},
                 {"\xD0", "?"},
                 {"\xD0"
                  "a",
                  "?a"},
                 {"\xC0\xAF", "??"},
                 {"\xED\xA0\x80", "???"},
                 {"\uFFFD", "?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
    }
}

// ---- Files ----

using testing::Bytes;
using testing::WriteBytes;

class TextFileTest : public ::testing::Test {
  protected:
    // Sorted, since the order of directory iteration is unspecified. Hidden names are listed too,
    // so a temporary file left by a save shows up in the comparison.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(PathToUtf8(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before dir_, which is initialised from it; members are initialised in the
    // order of declaration.
    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(TextFileTest, WritesWindows1251WithCrLfAfterEveryLineAndNoBom) {
    const fs::path path = dir_ / "a.Vertan";
    WriteTextFileLines(path, {"7700,0", "Ёлка", "", "370,0 "});
    // The empty line becomes a bare CR LF and the blank after "370,0" is kept.
    EXPECT_EQ(Bytes(path), "7700,0\r\n\xA8\xEB\xEA\xE0\r\n\r\n370,0 \r\n");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"a.Vertan"});
}

TEST_F(TextFileTest, ReadsCrLfLoneLfAndLoneCrAsLineEnds) {
    // CR LF counts as one end, so "4\r\n\r\n\n0\r\n" is 4, two empty lines and 0. A line end at
    // the close of the file starts no further line, and an empty file has no lines at all.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "4\r\n0\r\n", {"4", "0"}},
        {"lf", "4\n0\n", {"4", "0"}},
        {"cr", "4\r0", {"4", "0"}},
        {"no end on the last line", "4\r\n0", {"4", "0"}},
        {"empty lines kept", "4\r\n\r\n\n0\r\n", {"4", "", "", "0"}},
        {"blanks kept", " 370,0 \r\n", {" 370,0 "}},
        {"empty file", "", {}},
        {"cyrillic", "\xC0\xB9\r\n", {"А№"}},
        {"ctrl-z is a character, not the end", "4\x1Az\r\n6", {"4\x1Az", "6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir_ / "in.Vertan", c.bytes);
        EXPECT_EQ(ReadTextFileLines(dir_ / "in.Vertan"), c.lines);
    }
}

TEST_F(TextFileTest, CyrillicNamesWithSpacesWork) {
    const fs::path folder = dir_ / u8"Проекты колонн";
    fs::create_directory(folder);
    const fs::path path = folder / u8"Колонна К-1 (вариант 2).Vertan";
    const std::vector<std::string> lines = {"Продольная сила", "7700,0"};
    WriteTextFileLines(path, lines);
    EXPECT_EQ(ReadTextFileLines(path), lines);
    // The program holds file names as UTF-8 text; the second save replaces the first.
    const std::string utf8Name = PathToUtf8(path);
    EXPECT_NE(utf8Name.find("Проекты колонн"), std::string::npos) << utf8Name;
    WriteTextFileLines(utf8Name, {"второй раз"});
    EXPECT_EQ(ReadTextFileLines(utf8Name), std::vector<std::string>{"второй раз"});
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Колонна К-1 (вариант 2).Vertan"});
}

TEST_F(TextFileTest, FilesThatCannotBeReadNameTheFile) {
    // The length is given because the text holds a zero byte; without it the string would stop
    // after "4\r\n" and the file would be an ordinary text file.
    WriteBytes(dir_ / "zero-bytes.Vertan", std::string("4\r\n\0\r\n", 6));
    WriteBytes(dir_ / "big.Vertan", std::string(kMaxTextFileSize + 1, 'x'));
    fs::create_directory(dir_ / "folder.Vertan");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"missing.Vertan", "нет такого файла"},
                 {"folder.Vertan", "это папка"},
                 {"zero-bytes.Vertan", "не текстовый файл"},
                 {"big.Vertan", "больше 16 МиБ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadTextFileLines(dir_ / c.name);
            // Reached only when no exception came; without it a successful read would let the case
            // pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("«" + PathToUtf8(dir_ / c.name) + "»"), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(TextFileTest, AFileOfExactlyTheLimitIsRead) {
    WriteBytes(dir_ / "limit.txt", std::string(kMaxTextFileSize, 'x'));
    // The file has no line end, so its whole content is one line.
    EXPECT_EQ(ReadTextFileLines(dir_ / "limit.txt").size(), 1u);
}

// A device opens like a file but is none: reading it could hang, and saving would replace it.
TEST_F(TextFileTest, ADeviceIsNeitherReadNorReplaced) {
#ifdef _WIN32
    const fs::path device = "nul";
#else
    const fs::path device = "/dev/null";
#endif
    for (const auto& action : std::vector<std::function<void()>>{
             [&] { ReadTextFileLines(device); }, [&] { WriteTextFileLines(device, {"x"}); }}) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("это не обычный файл"), std::string::npos)
                << e.what();
        }
    }
#ifndef _WIN32
    // Matters when the tests run as root, who could rename a regular file over the device node.
    EXPECT_TRUE(fs::is_character_file(device));
#endif
}

#ifndef _WIN32
TEST_F(TextFileTest, ReplacingAFileKeepsItsPermissions) {
    const fs::path path = dir_ / "p.Vertan";
    WriteBytes(path, "old\r\n");
    // Owner read and write plus group read, mode 0640. A save that puts a new file in the old
    // one's place has to carry this mode over, or the file would end up with the mode it was
    // created with.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteTextFileLines(path, {"new"});
    EXPECT_EQ(Bytes(path), "new\r\n");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

TEST_F(TextFileTest, SavingThroughASymbolicLinkReplacesTheFileItPointsTo) {
    WriteBytes(dir_ / "real.Vertan", "old\r\n");
    std::error_code ec;
    // The link's target is relative, so it is resolved from the folder that holds the link, not
    // from the current directory.
    fs::create_symlink("real.Vertan", dir_ / "link.Vertan", ec);
    if (ec) GTEST_SKIP() << "this system lets no symbolic link be made here: " << ec.message();
    WriteTextFileLines(dir_ / "link.Vertan", {"new"});
    // A rename onto the link's own name would turn it into a regular file and leave real.Vertan
    // with the old text; the two checks together rule that out.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.Vertan"));
    EXPECT_EQ(Bytes(dir_ / "real.Vertan"), "new\r\n");
}

// A save that fails must throw a FileError naming the file and the reason, leave the previous
// content byte for byte and leave no temporary file behind.
class FailedSaveTest : public TextFileTest {
  protected:
    // Runs the save between two listings of the folder, so both a leftover temporary file and a
    // vanished entry are noticed. The bytes are compared only if the target is a regular file; a
    // missing target or a folder is covered by the listing alone. Only FileError is caught here,
    // so an exception of another type fails the test.
    void ExpectFailureLeavesFolderAsItWas(const fs::path& target, const fs::path& folder,
                                          const std::string& reason,
                                          const std::function<void()>& save) {
        const std::vector<std::string> before = Entries(folder);
        const std::string oldBytes = fs::is_regular_file(target) ? Bytes(target) : "";
        try {
            save();
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("«" + PathToUtf8(target) + "»"), std::string::npos) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
        EXPECT_EQ(Entries(folder), before);
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(Bytes(target), oldBytes);
        }
    }

    const std::vector<std::string> lines_ = {"4", "0", "0,9", "Ёё"};
};

TEST_F(FailedSaveTest, OntoAFolder) {
    const fs::path target = dir_ / "folder.Vertan";
    fs::create_directory(target);
    WriteBytes(target / "inside.txt", "keep");
    ExpectFailureLeavesFolderAsItWas(target, dir_, "это папка",
                                     [&] { WriteTextFileLines(target, lines_); });
    EXPECT_TRUE(fs::is_directory(target));
    // The helper's listing does not go into subfolders, so the content of the target folder is
    // checked here.
    EXPECT_EQ(Bytes(target / "inside.txt"), "keep");
}

TEST_F(FailedSaveTest, IntoAFolderThatDoesNotExist) {
    const fs::path target = dir_ / u8"нет такой папки" / "a.Vertan";
    // The listing is taken of dir_, because the target's own folder does not exist and iterating
    // over it would throw.
    ExpectFailureLeavesFolderAsItWas(target, dir_, "папка не существует",
                                     [&] { WriteTextFileLines(target, lines_); });
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

// The disk filling up halfway through the save, simulated with the file size limit, which
// holds for root as well.
TEST_F(FailedSaveTest, WhenTheDiskFillsUpHalfway) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit to simulate a full disk with";
#else
    const fs::path target = dir_ / "full.Vertan";
    WriteBytes(target, "4\r\n0\r\nold\r\n");
    // 200 lines of 10 characters and a CR LF make 2400 bytes, far over the limit of 100 set below,
    // so the write has to fail partway.
    const std::vector<std::string> many(200, "1234567890");
    ExpectFailureLeavesFolderAsItWas(target, dir_, "превышен допустимый размер файла", [&] {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process. While it is ignored, a write past the limit fails
        // with an error code that the save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again without privileges.
        small.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The save is expected to throw, so the limit and the handler are put back by a destructor
        // during unwinding. Otherwise later tests in this process would also be held to 100 bytes
        // per file.
        struct Restore {
            rlimit limit;
            void (*handler)(int);
            ~Restore() {
                ::setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, handler);
            }
        } restore{old, oldHandler};
        WriteTextFileLines(target, many);
    });
#endif
}

#ifndef _WIN32
// What a save that throws FileError says, tried in a child process that has given up root for
// the unprivileged user "nobody" (root may write into any folder; nobody may not). Empty when
// the save succeeded, "?" for any other ending.
std::string FileErrorAsNobody(const std::function<void()>& save) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "?";
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights. The exception cannot cross the process border either; its text comes back through
    // the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        constexpr uid_t kNobody = 65534;
        // The group goes first: once the user id is no longer root, the process may not change its
        // group. The child leaves through _exit, so it runs no exit handlers and does not flush
        // output buffers copied from the parent.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
        std::string said;
        try {
            save();
        } catch (const FileError& e) {
            said = e.what();
        } catch (...) {
            said = "?";
        }
        const bool written =
            ::write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // With the parent's write end closed, the read loop ends as soon as the child exits; an open
    // copy here would keep it waiting forever. The pipe is drained before waitpid, so the child
    // cannot block on a full pipe while the parent waits for it.
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that could not change its user or write its whole message exits with 1 and is
    // reported as "?", which matches none of the expected texts.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "?";
}

// A folder without the write permission. Root is not stopped by permissions, so as root the
// save is made by "nobody", for whom the folder is as read-only as for any user.
TEST_F(FailedSaveTest, IntoAReadOnlyFolder) {
    const fs::path folder = dir_ / "read-only";
    fs::create_directory(folder);
    const fs::path target = folder / "a.Vertan";
    WriteBytes(target, "old\r\n");
    const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    // "nobody" must be able to pass through dir_ to reach the folder inside it. These rights are
    // added to the existing ones, while the next call replaces the folder's rights and so takes
    // write permission away from everyone.
    fs::permissions(dir_, readAndEnter, fs::perm_options::add);
    fs::permissions(folder, readAndEnter);
    const std::function<void()> save = [&] { WriteTextFileLines(target, lines_); };
    if (::geteuid() != 0) {
        ExpectFailureLeavesFolderAsItWas(target, folder, "нет доступа", save);
    } else {
        // The helper above needs the exception in this process, so for root the same checks are
        // repeated on the text returned by the child.
        const std::vector<std::string> before = Entries(folder);
        const std::string said = FileErrorAsNobody(save);
        EXPECT_NE(said.find("«" + PathToUtf8(target) + "»"), std::string::npos) << said;
        EXPECT_NE(said.find("нет доступа"), std::string::npos) << said;
        EXPECT_EQ(Entries(folder), before);
        EXPECT_EQ(Bytes(target), "old\r\n");
    }
    // Write permission is given back because the entries of a folder cannot be deleted without it,
    // and the temporary folder has to be cleared away.
    fs::permissions(folder, fs::perms::owner_all);
}
#endif

// A file without write permission (on Windows: marked read-only) is not replaced on any
// system, though its folder would allow the rename.
TEST_F(FailedSaveTest, OntoAReadOnlyFile) {
    const fs::path target = dir_ / "a.Vertan";
    WriteBytes(target, "old\r\n");
    fs::permissions(target,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ExpectFailureLeavesFolderAsItWas(target, dir_, "нет доступа: файл только для чтения",
                                     [&] { WriteTextFileLines(target, lines_); });
    // With the owner's write permission restored the same save succeeds, which shows that the
    // permission alone caused the refusal.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NO_THROW(WriteTextFileLines(target, lines_));
}

}  // namespace
}  // namespace vertan
