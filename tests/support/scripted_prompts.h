// A stand-in for the window's dialogs, shared by every suite: answers come from a script,
// every message is recorded, and a dialog the test did not script is answered as cancelled and
// reported instead of blocking the test. Reporting belongs to the suite's test framework:
// each test program defines ReportScriptFault once (GoogleTest suites fail the running test,
// see gtest_script_faults.cpp; the window suite reads `unscripted` itself).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/prompts.h"

namespace vertan::testing {

using MaybePath = std::optional<std::string>;

// Defined once by each test program.
void ReportScriptFault(const std::string& fault);

class ScriptedPrompts : public Prompts {
  public:
    // ---- The script: answers are taken in the order given. ----
    void AnswerSaveQuestion(SaveAnswer answer) { saveAnswers.push_back(answer); }
    void AnswerSaveQuestion(bool yes) {
        AnswerSaveQuestion(yes ? SaveAnswer::Yes : SaveAnswer::No);
    }
    void AnswerReplaceQuestion(bool replace) { replaceAnswers.push_back(replace); }
    void AnswerChangedFileQuestion(bool overwrite) { changedFileAnswers.push_back(overwrite); }
    void AnswerOpenDialog(MaybePath path) { openAnswers_.push_back(std::move(path)); }
    void AnswerSaveDialog(MaybePath path) { saveDialogAnswers_.push_back(std::move(path)); }
    void AnswerReportDialog(MaybePath path) { reportAnswers_.push_back(std::move(path)); }
    void AnswerPictureDialog(MaybePath path) { pictureAnswers_.push_back(std::move(path)); }
    void AnswerPdfDialog(MaybePath path) { pdfAnswers_.push_back(std::move(path)); }
    void AnswerOdtDialog(MaybePath path) { odtAnswers_.push_back(std::move(path)); }

    std::deque<SaveAnswer> saveAnswers;
    std::deque<bool> replaceAnswers;
    std::deque<bool> changedFileAnswers;
    // Answers for whichever file dialog comes next, once that dialog's own answers are used.
    std::deque<MaybePath> files;

    // ---- What was shown; Take… hands the record over and empties it. ----
    std::vector<std::string> errors, runMessages;
    int saveQuestions = 0;
    std::vector<FileDialogStart> dialogStarts;  // where the file dialogs started, in order
    std::vector<std::string> unscripted;        // the dialogs the script had no answer for

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeRunMessages() { return std::exchange(runMessages, {}); }
    int saveQuestionsAsked() const { return saveQuestions; }
    // The files the replace question named, in order.
    std::vector<std::string> TakeReplaceQuestions() { return std::exchange(replaceQuestions_, {}); }
    std::vector<FileDialogStart> TakeDialogStarts() { return std::exchange(dialogStarts, {}); }

    // Every scripted answer used, every message taken by the test.
    void ExpectSettled() const {
        if (!errors.empty()) ReportScriptFault("unexpected error: " + errors.front());
        if (!runMessages.empty())
            ReportScriptFault("unexpected run message: " + runMessages.front());
        if (!saveAnswers.empty()) ReportScriptFault("the save question was not asked");
        if (!replaceAnswers.empty()) ReportScriptFault("the replace question was not asked");
        if (!changedFileAnswers.empty())
            ReportScriptFault("the changed-file question was not asked");
        if (!replaceQuestions_.empty()) ReportScriptFault("replace question not taken");
        if (!openAnswers_.empty()) ReportScriptFault("the open dialog was not shown");
        if (!saveDialogAnswers_.empty()) ReportScriptFault("the save dialog was not shown");
        if (!reportAnswers_.empty()) ReportScriptFault("the report save dialog was not shown");
        if (!pictureAnswers_.empty()) ReportScriptFault("the picture save dialog was not shown");
        if (!pdfAnswers_.empty()) ReportScriptFault("the PDF save dialog was not shown");
        if (!odtAnswers_.empty()) ReportScriptFault("the ODT save dialog was not shown");
    }

    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowRunMessage(const std::string& text) override { runMessages.push_back(text); }

    SaveAnswer AskSaveProject() override {
        ++saveQuestions;
        return Next(saveAnswers, SaveAnswer::Cancel, "the save question");
    }
    bool AskReplaceFile(const std::string& path) override {
        replaceQuestions_.push_back(path);
        return Next(replaceAnswers, false, "the replace question for " + path);
    }
    bool AskOverwriteChangedFile(const std::string& path) override {
        return Next(changedFileAnswers, false, "the changed-file question for " + path);
    }
    MaybePath ChooseProjectToOpen(const FileDialogStart& start) override {
        return NextFile(openAnswers_, start, "the open dialog");
    }
    MaybePath ChooseProjectToSave(const FileDialogStart& start) override {
        return NextFile(saveDialogAnswers_, start, "the save dialog");
    }
    MaybePath ChooseReportToSave(const FileDialogStart& start) override {
        return NextFile(reportAnswers_, start, "the report save dialog");
    }
    MaybePath ChoosePictureToSave(const FileDialogStart& start) override {
        return NextFile(pictureAnswers_, start, "the picture save dialog");
    }
    MaybePath ChooseReportPdfToSave(const FileDialogStart& start) override {
        return NextFile(pdfAnswers_, start, "the PDF save dialog");
    }
    MaybePath ChooseReportOdtToSave(const FileDialogStart& start) override {
        return NextFile(odtAnswers_, start, "the ODT save dialog");
    }

  private:
    template <typename T>
    T Next(std::deque<T>& answers, T fallback, const std::string& dialog) {
        if (answers.empty()) {
            unscripted.push_back(dialog);
            ReportScriptFault("unexpected dialog: " + dialog);
            return fallback;
        }
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
    MaybePath NextFile(std::deque<MaybePath>& own, const FileDialogStart& start,
                       const char* dialog) {
        dialogStarts.push_back(start);
        return Next(own.empty() ? files : own, MaybePath(), dialog);
    }

    std::vector<std::string> replaceQuestions_;
    std::deque<MaybePath> openAnswers_, saveDialogAnswers_, reportAnswers_, pictureAnswers_,
        pdfAnswers_, odtAnswers_;
};

}  // namespace vertan::testing
