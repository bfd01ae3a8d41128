// A started session with scripted dialogs, a temporary folder, and the user's gestures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "scripted_prompts.h"
#include "session/session.h"
#include "util/utf8_path.h"

namespace vertan::testing {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("vertan-session-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The name in UTF-8, as the program holds file names; `name` may hold a subfolder.
    std::string File(const std::string& name) const {
        return PathToUtf8(path_ / PathFromUtf8(name));
    }

  private:
    std::filesystem::path path_;
};

inline std::string Bytes(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(PathFromUtf8(path), std::ios::binary) << bytes;
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override { session.Startup(); }
    void TearDown() override { prompts.ExpectSettled(); }

    // Keystrokes into a box, then Enter or the pointer leaving it.
    void Type(TextBox box, const std::string& text) { session.TextEdited(box, text); }
    void TypeAndEnter(TextBox box, const std::string& text) {
        Type(box, text);
        session.TextEnterPressed(box);
    }
    void TypeAndLeave(TextBox box, const std::string& text) {
        Type(box, text);
        session.TextPointerLeft(box);
    }

    // Saves the project through Save As to `path`.
    void SaveAs(const std::string& path) {
        prompts.AnswerSaveDialog(path);
        session.NSaveAsClick();
    }
    // Opens `path`, answering No should the save question come.
    void Open(const std::string& path) {
        if (session.document().modified) prompts.AnswerSaveQuestion(false);
        prompts.AnswerOpenDialog(path);
        session.NOpenClick();
    }

    bool ResultsCurrent() const {
        return session.results().kmaxText != "***" && session.results().reportCommandsEnabled;
    }

    ScriptedPrompts prompts;
    Session session{prompts, nullptr, ','};
    TempFolder folder;
};

inline const std::string kNewTitle = "Вертан v2.1 - [Новый проект]";

}  // namespace vertan::testing
