// vertan-report's surroundings with Qt: the system locale, the section drawing, the report
// document and the diagrams' pictures.
#include <QApplication>
#include <QLocale>
#include <memory>

#include "cli/tool_environment.h"
#include "printing/odt_output.h"
#include "printing/pdf_output.h"
#include "project/text_file.h"
#include "qtcanvas/diagram_chart.h"
#include "qtcanvas/picture_files.h"
#include "qtcanvas/program_fonts.h"
#include "qtcanvas/qimage_canvas.h"
#include "session/section_picture.h"
#include "session/session.h"
#include "util/decimal_separator.h"
#include "util/utf8_path.h"

namespace vertan {

namespace {

char LocaleSeparator() {
    return DecimalSeparatorFor(QLocale::system().decimalPoint().toStdString());
}

// The drawings and the document need fonts, hence an application (no display; the diagrams'
// charts are widgets' graphics items, so a widgets application). It is made on first use and
// ended with the environment, before main returns: ended later, among the program's static
// objects, it would outlive parts of Qt it still uses.
struct Toolkit {
    int& argc;
    char** argv;
    std::unique_ptr<QApplication> app;

    void Start() {
        if (app) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        LoadProgramFonts();
    }
};

// The file is replaced safely; a failed write names the file and the reason.
std::optional<std::string> WriteBytes(const std::string& path, const std::string& bytes) {
    try {
        WriteFileBytes(PathFromUtf8(path), bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

std::optional<std::string> WriteSectionImage(Toolkit& toolkit, Session& session,
                                             const std::string& path) {
    toolkit.Start();
    QImageCanvas canvas;
    ProjectState copy = session.project();
    try {
        UpdateSectionAndPicture(copy, &canvas);
    } catch (const std::exception& e) {
        return std::string("рисунок сечения не построен: ") + e.what();
    }
    return WriteBytes(path, PngBytes(canvas.image()));
}

}  // namespace

ToolEnvironment MakeToolEnvironment(int& argc, char** argv) {
    ToolEnvironment environment;
    environment.localeSeparator = LocaleSeparator();
    auto toolkit = std::make_shared<Toolkit>(Toolkit{argc, argv, nullptr});
    environment.writeImage = [toolkit](Session& s, const std::string& path) {
        return WriteSectionImage(*toolkit, s, path);
    };
    environment.writePdf = [toolkit](const ReportSnapshot& snapshot, const std::string& path) {
        toolkit->Start();
        printing::WriteReportPdf(snapshot, path);
    };
    environment.writeOdt = [toolkit](const ReportSnapshot& snapshot, const std::string& path) {
        toolkit->Start();
        printing::WriteReportOdt(snapshot, path);
    };
    environment.writeDiagram = [toolkit](const DiagramPlot& plot, const std::string& path) {
        toolkit->Start();
        return WriteBytes(path, DiagramSvgBytes(plot));
    };
    return environment;
}

}  // namespace vertan
