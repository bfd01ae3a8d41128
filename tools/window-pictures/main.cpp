// vertan-window-pictures FOLDER: pictures of the real windows with the default project —
// the main window after start-up, the material dialog and the report window — written as PNGs
// for the user manual and the package's description, so they always show the current windows.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "qtcanvas/program_fonts.h"
#include "session/prompts.h"
#include "ui/material_param_form.h"
#include "ui/program_font.h"
#include "ui/report_form.h"
#include "ui/vertan_form.h"

namespace {

// The default project shows no dialog; should one come, the pictures would be wrong.
class NoDialogs : public vertan::Prompts {
  public:
    void ShowRunMessage(const std::string& text) override { Unexpected(text); }
    void ShowError(const std::string& text) override { Unexpected(text); }
    vertan::SaveAnswer AskSaveProject() override {
        return Unexpected("save question"), vertan::SaveAnswer::Cancel;
    }
    bool AskReplaceFile(const std::string&) override {
        return Unexpected("replace question"), false;
    }
    std::optional<std::string> ChooseProjectToOpen(const vertan::FileDialogStart&) override {
        return Nothing("open");
    }
    std::optional<std::string> ChooseProjectToSave(const vertan::FileDialogStart&) override {
        return Nothing("save");
    }
    std::optional<std::string> ChooseReportToSave(const vertan::FileDialogStart&) override {
        return Nothing("report");
    }
    bool failed = false;

  private:
    void Unexpected(const std::string& what) {
        std::fprintf(stderr, "vertan-window-pictures: unexpected dialog: %s\n", what.c_str());
        failed = true;
    }
    std::optional<std::string> Nothing(const char* what) {
        Unexpected(what);
        return std::nullopt;
    }
};

bool Save(QWidget* window, const QDir& folder, const char* name) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (window->grab().save(path, "PNG")) return true;
    std::fprintf(stderr, "vertan-window-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vertan-window-pictures FOLDER\n");
        return 2;
    }
    // The builder's own recent projects must not appear in the pictures.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    vertan::LoadProgramFonts();
    QApplication::setFont(vertan::ui::ProgramFont());
    const QDir folder(args[1]);
    if (!folder.mkpath(QStringLiteral("."))) return 1;

    NoDialogs prompts;
    vertan::ui::TVertanForm window(&prompts, ',');
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (!QTest::qWaitFor([&] { return window.startedUp(); }, 10000)) return 1;
    // The offscreen screen is 800 x 600; the pictures show the window as on a large screen.
    window.FitToArea(QRect(0, 0, 1280, 1024));
    const bool saved = Save(&window, folder, "main-window.png") &&
                       Save(window.materialForm(), folder, "material-dialog.png") &&
                       Save(window.reportForm(), folder, "report-window.png");
    return saved && !prompts.failed ? 0 : 1;
}
