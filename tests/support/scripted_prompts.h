// A stand-in for the window's dialogs: answers come from a script, every message is recorded,
// and a dialog the test did not script fails the test instead of blocking it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/prompts.h"

namespace vertan::testing {

using MaybePath = std::optional<std::string>;

class ScriptedPrompts : public Prompts {
  public:
    // ---- The script: answers are taken in the order given. ----
    void AnswerSaveQuestion(SaveAnswer answer) { questionAnswers_.push_back(answer); }
    void AnswerSaveQuestion(bool yes) {
        AnswerSaveQuestion(yes ? SaveAnswer::Yes : SaveAnswer::No);
    }
    void AnswerReplaceQuestion(bool replace) { replaceAnswers_.push_back(replace); }
    void AnswerOpenDialog(MaybePath path) { openAnswers_.push_back(std::move(path)); }
    void AnswerSaveDialog(MaybePath path) { saveDialogAnswers_.push_back(std::move(path)); }
    void AnswerReportDialog(MaybePath path) { reportAnswers_.push_back(std::move(path)); }
    void AnswerPictureDialog(MaybePath path) { pictureAnswers_.push_back(std::move(path)); }
    void AnswerPdfDialog(MaybePath path) { pdfAnswers_.push_back(std::move(path)); }

    // ---- What was shown; Take… hands the record over and empties it. ----
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeRunMessages() { return std::exchange(runMessages_, {}); }
    int saveQuestionsAsked() const { return saveQuestions_; }
    // The files the replace question named, in order.
    std::vector<std::string> TakeReplaceQuestions() { return std::exchange(replaceQuestions_, {}); }

    // Every scripted answer used, every message taken by the test.
    void ExpectSettled() const {
        EXPECT_TRUE(errors_.empty()) << "unexpected error: " << errors_.front();
        EXPECT_TRUE(runMessages_.empty()) << "unexpected run message: " << runMessages_.front();
        EXPECT_TRUE(questionAnswers_.empty()) << "the save question was not asked";
        EXPECT_TRUE(replaceAnswers_.empty()) << "the replace question was not asked";
        EXPECT_TRUE(replaceQuestions_.empty()) << "replace question not taken";
        EXPECT_TRUE(openAnswers_.empty()) << "the open dialog was not shown";
        EXPECT_TRUE(saveDialogAnswers_.empty()) << "the save dialog was not shown";
        EXPECT_TRUE(reportAnswers_.empty()) << "the report save dialog was not shown";
        EXPECT_TRUE(pictureAnswers_.empty()) << "the picture save dialog was not shown";
        EXPECT_TRUE(pdfAnswers_.empty()) << "the PDF save dialog was not shown";
    }

    void ShowError(const std::string& text) override { errors_.push_back(text); }
    void ShowRunMessage(const std::string& text) override { runMessages_.push_back(text); }

    SaveAnswer AskSaveProject() override {
        ++saveQuestions_;
        return Next(questionAnswers_, SaveAnswer::Cancel, "the save question");
    }
    bool AskReplaceFile(const std::string& path) override {
        replaceQuestions_.push_back(path);
        return Next(replaceAnswers_, false, "the replace question");
    }
    MaybePath ChooseProjectToOpen(const FileDialogStart& start) override {
        dialogStarts_.push_back(start);
        return Next(openAnswers_, MaybePath(), "the open dialog");
    }
    MaybePath ChooseProjectToSave(const FileDialogStart& start) override {
        dialogStarts_.push_back(start);
        return Next(saveDialogAnswers_, MaybePath(), "the save dialog");
    }
    MaybePath ChooseReportToSave(const FileDialogStart& start) override {
        dialogStarts_.push_back(start);
        return Next(reportAnswers_, MaybePath(), "the report save dialog");
    }
    MaybePath ChoosePictureToSave(const FileDialogStart& start) override {
        dialogStarts_.push_back(start);
        return Next(pictureAnswers_, MaybePath(), "the picture save dialog");
    }
    MaybePath ChooseReportPdfToSave(const FileDialogStart& start) override {
        dialogStarts_.push_back(start);
        return Next(pdfAnswers_, MaybePath(), "the PDF save dialog");
    }
    // Where the file dialogs shown since the last call started.
    std::vector<FileDialogStart> TakeDialogStarts() { return std::exchange(dialogStarts_, {}); }

  private:
    template <typename T>
    static T Next(std::deque<T>& answers, T fallback, const char* dialog) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog;
            return fallback;
        }
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    std::deque<SaveAnswer> questionAnswers_;
    std::deque<bool> replaceAnswers_;
    std::vector<std::string> replaceQuestions_;
    std::vector<FileDialogStart> dialogStarts_;
    std::deque<MaybePath> openAnswers_, saveDialogAnswers_, reportAnswers_, pictureAnswers_,
        pdfAnswers_;
    std::vector<std::string> errors_, runMessages_;
    int saveQuestions_ = 0;
};

}  // namespace vertan::testing
