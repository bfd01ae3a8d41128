// vertan-report: for each project file, what a user does in the window — start the program,
// open the file, press «Рассчитать» — printed as text or JSON. Toolkit-free; main() supplies
// the locale's decimal separator and, for --section-image, a way to write the drawing.
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/diagram_output.h"
#include "cli/selection_output.h"
#include "model/load_cases.h"
#include "model/materials.h"
#include "project/force_units.h"
#include "session/report_snapshot.h"
#include "studies/case_check.h"

namespace vertan {

class Session;

struct ToolOptions {
    std::optional<char> separator;
    std::vector<std::pair<Override, std::string>> overrides;
    bool json = false;
    bool ndm = false;          // --ndm: the report shows the deformation model's section
    std::string sectionImage;  // PNG path, empty when not asked for
    std::string sectionDxf;    // DXF path, empty when not asked for
    std::string select;        // what --select varies, empty when not asked for
    bool allSeries = false;
    // --select-by: what a selected section must pass; empty when not given (limit forces).
    std::string selectBy;
    std::string diagramsJson;  // --diagrams FILE.json, empty when not asked for
    std::string diagramsSvg;   // --diagrams-svg PREFIX, empty when not asked for
    std::string pdf;           // path of the report document, empty when not asked for
    bool pdfFrame = false;     // --pdf-frame: the PDF's sheets in the frame with the title block
    std::string odt;           // the same document as OpenDocument Text, empty when not asked for
    std::string casesFile;     // a case file replacing the project's table, empty when none
    std::optional<CaseSigns> caseSigns;
    // The units of the case file's forces and moments; nothing: the header's, else kN and kN·m.
    std::optional<CaseUnits> caseUnits;
    std::size_t casePreset = 0;  // the table of forces the case file is (kForcePresets)
    std::vector<std::string> files;
};

// Returns the usage error, or nothing when the arguments are good.
std::optional<std::string> ParseToolArguments(const std::vector<std::string>& args,
                                              ToolOptions& options);

// The deformation model's check as the JSON gives it.
struct NdmOutcome {
    std::string k;  // as the box «k (НДМ)» shows it
    bool ensured = false;
    std::optional<double> lambda;
    // At the design forces where λ ≥ 1, else at the limit plane; nothing when not found.
    std::optional<double> strainConcrete, strainTension;
    bool stabilityLost = false;
};

struct FileOutcome {
    std::vector<std::string> report;
    bool runValid = false;
    bool invalidRun = false;  // the run completed and a run check failed
    std::string kmax;
    std::string checkMessage;
    bool calculateEnabled = false;
    std::vector<std::string> runMessages;
    std::array<std::string, 10> results;  // empty when no run completed
    std::optional<std::string> error;
    bool unreadable = false;
    std::optional<SelectionReport> selection;
    bool diagramsFailed = false;          // asked for, and a diagram could not be made or written
    std::optional<std::string> pdfError;  // the report document could not be written
    std::optional<std::string> odtError;  // nor its OpenDocument Text
    // The load cases, when the project has some or they were asked for.
    bool showCases = false;
    LoadCaseTable cases;
    std::vector<CaseResult> caseResults;  // one per row; not checked rows have no kmax
    std::string gammaBi;                  // the window's γbi: the long-term parts' checks use it
    std::optional<std::size_t> governing;
    std::optional<std::size_t> governingNdm;  // by the deformation model
    std::vector<std::string> caseProblems;    // rows of the case file that could not be read
    NdmOutcome ndm;
    std::vector<std::optional<NdmOutcome>> caseNdm;  // one per row; nothing when not checked
    std::size_t unreadCaseRows = 0;  // rows of the case file not read: exit status 1 when any
};

// Writes the section drawing of the session's project (after its section update) to a file;
// returns an error text on failure.
using SectionImageWriter =
    std::function<std::optional<std::string>(Session& session, const std::string& path)>;

FileOutcome ProcessProjectFile(const std::string& path, const ToolOptions& options, char separator,
                               const SectionImageWriter& writeImage,
                               const DiagramSvgWriter& writeDiagram = {},
                               const ReportDocumentWriter& writePdf = nullptr,
                               const SectionImageWriter& writeDxf = {},
                               const ReportDocumentWriter& writeOdt = nullptr);

std::string OutcomeToJson(const FileOutcome& outcome);

// The whole tool: returns the exit status (0 every run completed, 1 one was abandoned,
// 2 usage error, an unreadable file or a report document that could not be written).
int RunReportTool(const std::vector<std::string>& args, char localeSeparator,
                  const SectionImageWriter& writeImage, std::ostream& out, std::ostream& err,
                  const DiagramSvgWriter& writeDiagram = {},
                  const ReportDocumentWriter& writePdf = nullptr,
                  const SectionImageWriter& writeDxf = {},
                  const ReportDocumentWriter& writeOdt = nullptr);

}  // namespace vertan
