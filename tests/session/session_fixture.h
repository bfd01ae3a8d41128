// A started session with scripted dialogs, a temporary folder, and the user's gestures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace vertan::testing {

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
