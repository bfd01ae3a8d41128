// vertan-report: the calculation of project files without a display.
#include <QGuiApplication>
#include <QLocale>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "calc/section_layout.h"
#include "cli/report_tool.h"
#include "qtcanvas/program_fonts.h"
#include "qtcanvas/qimage_canvas.h"
#include "session/session.h"

namespace {

char LocaleSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 128) return static_cast<char>(point[0].unicode());
    return ',';
}

std::optional<std::string> WriteSectionImage(int& argc, char** argv, vertan::Session& session,
                                             const std::string& path) {
    // The drawing needs fonts, hence an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app;
    if (!app) app = std::make_unique<QGuiApplication>(argc, argv);
    vertan::LoadProgramFonts();
    vertan::QImageCanvas canvas;
    vertan::ProjectState copy = session.project();
    try {
        vertan::UpdateSection(copy, &canvas);
    } catch (const std::exception& e) {
        return std::string("рисунок сечения не построен: ") + e.what();
    }
    if (!canvas.image().save(QString::fromStdString(path), "PNG"))
        return "не удалось записать рисунок сечения в «" + path + "»";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const vertan::SectionImageWriter writer = [&](vertan::Session& s, const std::string& path) {
        return WriteSectionImage(argc, argv, s, path);
    };
    return vertan::RunReportTool(args, LocaleSeparator(), writer, std::cout, std::cerr);
}
