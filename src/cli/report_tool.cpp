/*
 * Runs project files from the command line: parses the arguments, takes each file through a
 * session of its own and prints the outcome as text or JSON. RunReportTool refuses bad arguments
 * and outputs this build cannot write before it opens a file, then calls ProcessProjectFile for
 * each project. That function drives the session in a fixed order and gathers results and errors
 * in a FileOutcome, so printing needs no session. The exit status is 0 for success, 1 for a file
 * without a valid result and 2 for bad arguments, unreadable input or a document not written.
 */
#include "cli/report_tool.h"

#include <ostream>

#include "cli/json_text.h"
#include "model/number_text.h"
#include "project/case_text.h"
#include "project/file_access.h"
#include "project/force_table.h"
#include "project/text_file.h"
#include "session/deformation_display.h"
#include "session/invalid_run_report.h"
#include "session/one_file_prompts.h"
#include "session/selection_commands.h"
#include "session/session.h"
#include "util/errors.h"
#include "util/number_format.h"
#include "util/utf8_path.h"

namespace vertan {

namespace {

constexpr const char* kUsage =
    "Использование: vertan-report [--decimal-separator ЗНАК] [--override ИМЯ=ТЕКСТ]… [--json] "
    "[--ndm]\n"
    "                     [--section-image ФАЙЛ.png] [--section-dxf ФАЙЛ.dxf]\n"
    "                     [--pdf ФАЙЛ.pdf [--pdf-frame]] [--odt ФАЙЛ.odt] [--select ЧТО "
    "[--all-series]\n"
    "                     [--select-by kmax|ndm|both]]\n"
    "                     [--diagrams ФАЙЛ.json] [--diagrams-svg НАЧАЛО] [--cases ФАЙЛ]\n"
    "                     [--case-signs 0|1|2] [--case-units СИЛА,МОМЕНТ] [--case-preset 0|1|2]\n"
    "                     ФАЙЛ.Vertan…\n"
    "ЧТО: profile, profile+da, profile+da+counts.\n"
    "--select-by: kmax — по предельным усилиям (по умолчанию), ndm — по деформационной модели,\n"
    "             both — по обоим методам.\n"
    "СИЛА,МОМЕНТ: единицы файла --cases: кН,кН·м, т,т·м или МН,МН·м (без параметра —\n"
    "              единицы заголовка файла, иначе кН,кН·м или единицы шаблона).\n"
    "--case-preset: 0 — общая таблица, 1 — таблица усилий в колоннах (международный формат),\n"
    "               2 — таблица усилий в элементах / РСУ / РСН (т, т·м).\n"
    "ИМЯ: Ry, Est, Rb, epsilon_b2, Eb, Eb1, Rs, Rsc, Es.";

struct OverrideName {
    const char* name;
    Override which;
};
// Names are compared exactly, case included. The last line of kUsage lists the same names by hand,
// so a new entry has to be added in both places.
constexpr OverrideName kOverrideNames[] = {
    {"Ry", Override::Ry}, {"Est", Override::Est},
    {"Rb", Override::Rb}, {"epsilon_b2", Override::epsilon_b2},
    {"Eb", Override::Eb}, {"Eb1", Override::Eb1},
    {"Rs", Override::Rs}, {"Rsc", Override::Rsc},
    {"Es", Override::Es}};

// Splits at the first equals sign, so Ry=1=2 gives the name Ry and the text 1=2. The text is not
// judged here, because the decimal separator may come later on the command line; RunReportTool
// checks it once the separator is known.
std::optional<std::string> ParseOverride(const std::string& argument, ToolOptions& o) {
    const size_t eq = argument.find('=');
    if (eq == std::string::npos) return "--override ожидает ИМЯ=ТЕКСТ: «" + argument + "»";
    const std::string name = argument.substr(0, eq);
    for (const OverrideName& n : kOverrideNames) {
        if (name == n.name) {
            o.overrides.emplace_back(n.which, argument.substr(eq + 1));
            return std::nullopt;
        }
    }
    return "неизвестная характеристика в --override: «" + name + "»";
}

}  // namespace

// Returns nullopt when the options can be used, an empty text when help was asked for and
// otherwise the complaint to print. After a refusal the options may be half filled and must not be
// used.
std::optional<std::string> ParseToolArguments(const std::vector<std::string>& args,
                                              ToolOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            o.json = true;
        } else if (a == "--ndm") {
            o.ndm = true;
        } else if (a == "--pdf-frame") {
            o.pdfFrame = true;
        } else if (a == "--all-series") {
            o.allSeries = true;
        } else if (a == "--decimal-separator" || a == "--override" || a == "--section-image" ||
                   a == "--select" || a == "--diagrams" || a == "--diagrams-svg" || a == "--pdf" ||
                   a == "--cases" || a == "--case-signs" || a == "--case-units" ||
                   a == "--case-preset" || a == "--section-dxf" || a == "--odt" ||
                   a == "--select-by") {
            // The next argument is taken as the value even when it begins with a dash. Stepping i
            // past it keeps the loop from reading it again as an option or a project file.
            if (!hasValue) return "после " + a + " нужно значение";
            const std::string& v = args[++i];
            if (a == "--cases") {
                o.casesFile = v;
            } else if (a == "--case-preset") {
                // The length is tested first, so an empty value is refused before v[0] is read.
                // The upper bound follows the size of kForcePresets, while the message names the
                // allowed digits by hand.
                if (v.size() != 1 || v[0] < '0' ||
                    v[0] >= '0' + static_cast<int>(kForcePresets.size()))
                    return "--case-preset ожидает 0, 1 или 2: «" + v + "»";
                o.casePreset = static_cast<std::size_t>(v[0] - '0');
            } else if (a == "--case-units") {
                o.caseUnits = CaseUnitsFromText(v);
                if (!o.caseUnits)
                    return "--case-units ожидает единицы силы и момента через запятую, "
                           "например «т,т*м»: «" +
                           v + "»";
            } else if (a == "--case-signs") {
                if (v != "0" && v != "1" && v != "2")
                    return "--case-signs ожидает 0, 1 или 2: «" + v + "»";
                // The digit becomes the enumerator's value directly, so CaseSigns has to keep the
                // numbering that the usage text promises.
                o.caseSigns = static_cast<CaseSigns>(v[0] - '0');
            } else if (a == "--decimal-separator") {
                // The length is counted in bytes, so a separator outside ASCII takes two or more
                // in UTF-8 and is refused.
                if (v.size() != 1) return "--decimal-separator ожидает один символ: «" + v + "»";
                o.separator = v[0];
            } else if (a == "--override") {
                if (auto e = ParseOverride(v, o)) return e;
            } else if (a == "--select") {
                // The value is only tried here and kept as text: --all-series may still follow,
                // and RunSelection reads the text again with that flag.
                if (!SelectionSpaceFromArgument(v, false))
                    return "--select ожидает profile, profile+da или profile+da+counts: «" + v +
                           "»";
                o.select = v;
            } else if (a == "--select-by") {
                if (!SelectionCriterionFromArgument(v))
                    return "--select-by ожидает kmax, ndm или both: «" + v + "»";
                o.selectBy = v;
            } else if (a == "--diagrams") {
                o.diagramsJson = v;
            } else if (a == "--diagrams-svg") {
                o.diagramsSvg = v;
            } else if (a == "--pdf") {
                o.pdf = v;
            } else if (a == "--odt") {
                o.odt = v;
            } else if (a == "--section-dxf") {
                o.sectionDxf = v;
            } else {
                o.sectionImage = v;
            }
        } else if (a == "--help" || a == "-h") {
            // Help ends the parsing at once, so later arguments are not looked at, but a mistake
            // before it is still reported as one.
            return std::string();
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            // A lone dash and an empty argument do not come here; they are taken as file names.
            return "неизвестный параметр «" + a + "»";
        } else {
            o.files.push_back(a);
        }
    }
    // Rules that join several options wait for the end of the loop, so the order of the options on
    // the command line does not matter.
    if (o.files.empty()) return "не указан файл проекта";
    if (o.allSeries && o.select.empty()) return "--all-series действует только с --select";
    if (!o.selectBy.empty() && o.select.empty()) return "--select-by действует только с --select";
    // An option that names a single output takes a single project, since a second one would write
    // over the first one's file.
    if (!o.sectionImage.empty() && o.files.size() != 1)
        return "--section-image работает с одним файлом проекта";
    if (!o.sectionDxf.empty() && o.files.size() != 1)
        return "--section-dxf работает с одним файлом проекта";
    if ((!o.diagramsJson.empty() || !o.diagramsSvg.empty()) && o.files.size() != 1)
        return "--diagrams и --diagrams-svg работают с одним файлом проекта";
    if (!o.pdf.empty() && o.files.size() != 1) return "--pdf работает с одним файлом проекта";
    if (o.pdfFrame && o.pdf.empty()) return "--pdf-frame действует только с --pdf";
    if (!o.odt.empty() && o.files.size() != 1) return "--odt работает с одним файлом проекта";
    return std::nullopt;
}

namespace {

// The project's own deformation check, when the box shows a value.
std::optional<DeformationCheck> DeformationOf(const ProjectState& p) {
    // A disabled calculation and a check that throws both give nullopt, so the deformation result
    // can be missing without failing the file.
    if (!p.status.calculateEnabled) return std::nullopt;
    try {
        return RunDeformationCheck(CheckInputsFrom(p));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Fills in only what the check established. Without a result the factor is shown as ***; after a
// loss of stability lambda and the strains stay empty and appear as null in the JSON.
NdmOutcome NdmOutcomeOf(const std::string& text, const std::optional<DeformationCheck>& r) {
    NdmOutcome o;
    o.k = r ? text : "***";
    if (!r) return o;
    o.ensured = r->ensured();
    o.stabilityLost = r->stabilityLost;
    if (r->stabilityLost) return o;
    o.lambda = r->lambda;
    // Which strain state is read depends on lambda: 1.3 reads the one at the design loads if it
    // was found, 0.8 reads the one at the limit, and 0 or less reads none, which leaves both
    // strains empty.
    const PlaneReading* plane = r->lambda >= 1  ? (r->designPlaneFound ? &r->atDesign : nullptr)
                                : r->lambda > 0 ? &r->atLimit
                                                : nullptr;
    if (plane) {
        o.strainConcrete = plane->concreteStrain;
        o.strainTension = plane->tensionStrain;
    }
    return o;
}

// The diagrams of the opened project into the files asked for; false when one could not be
// made or a file not written (the reason then goes to `error`).
bool WriteDiagrams(const ProjectState& project, const ToolOptions& options,
                   const DiagramSvgWriter& writeDiagram, std::optional<std::string>& error) {
    const InteractionDiagrams d = ProjectDiagrams(project);
    // The deformation check's boundaries go beside the limit-force ones where the project asks
    // for that check (its box ticked, or --ndm).
    std::optional<DeformationDiagrams> nd;
    // The project's flag alone decides, because ProcessProjectFile has ticked the box for --ndm
    // before it calls this.
    if (project.deformationInReport && d.error.empty()) nd = ProjectDeformationDiagrams(project);
    const DeformationDiagrams* deformation = nd ? &*nd : nullptr;
    // A missing diagram does not stop the writing: the files still come out with what could be
    // made, and the function returns false at the end.
    bool ok = AllDiagramsMade(d, deformation);
    if (!options.diagramsJson.empty()) {
        try {
            ReplaceFileContent(PathFromUtf8(options.diagramsJson),
                               DiagramsJson(d, deformation) + "\n");
        } catch (const std::exception& e) {
            // The first failure keeps the message. Later ones only hold ok at false, so the
            // pictures are still tried after the JSON could not be written.
            if (!error) error = e.what();
            ok = false;
        }
    }
    if (!options.diagramsSvg.empty()) {
        std::array<DiagramPlot, 3> plots = DiagramPlots(d, project);
        if (nd) AddDeformationBoundaries(plots, *nd, project);
        for (const DiagramPlot& plot : plots) {
            // The option gives the beginning of the name, so plots/a with the suffix x becomes
            // plots/a-x.svg.
            const std::string file = options.diagramsSvg + "-" + plot.fileSuffix + ".svg";
            // The writer is called without a test because RunReportTool refuses --diagrams-svg
            // when it has none; another caller has to keep to that as well.
            if (auto e = writeDiagram(plot, file)) {
                if (!error) error = *e;
                ok = false;
            }
        }
    }
    if (ok) return true;
    // No file failed to be written, so the reason is sought in the diagrams: first the error of
    // the whole set, then the first empty plane, and only after those the deformation boundaries.
    // A write error, when there is one, takes precedence over all of them.
    if (!error) {
        std::string why = d.error;
        for (const PlaneDiagram* c : {&d.nMy, &d.nMz, &d.myMz})
            if (why.empty() && c->empty()) why = c->error;
        if (why.empty() && nd) {
            why = nd->error;
            for (const PlaneDiagram* c : {&nd->nMy, &nd->nMz, &nd->myMz})
                if (why.empty() && c->empty()) why = c->error;
            why = "граница по деформационной модели: " + why;
        }
        error = "диаграммы взаимодействия не построены: " + why;
    }
    return false;
}

}  // namespace

namespace {

// The project file and the case file must both be readable before anything is run; false (with
// the outcome told) when one is not.
bool ReadInputs(const std::string& path, const ToolOptions& options, std::string& caseBytes,
                FileOutcome& out) {
    try {
        // The lines are dropped: this call only proves that the file can be read, and the session
        // reads the project itself later. The bytes of the case file, in contrast, are kept and
        // parsed in ReadCaseFile, so that file is read once.
        ReadTextFileLines(path);
        if (!options.casesFile.empty())
            caseBytes = ReadFileBytes(PathFromUtf8(options.casesFile), kMaxCaseFileSize);
    } catch (const FileError& e) {
        out.unreadable = true;
        out.error = e.what();
        return false;
    }
    return true;
}

// The rows of the case file, as the import reads them; false (with the outcome told) when the
// file cannot be read as a table of forces at all.
bool ReadCaseFile(const Session& session, const ToolOptions& options, const std::string& caseBytes,
                  LoadCaseTable& table, std::size_t& unread, FileOutcome& out) {
    ForceImportSettings settings;
    settings.preset = options.casePreset;
    settings.units = options.caseUnits;
    // The sign rule is needed while the rows are being read, before ApplyCaseOptions stores it in
    // the table. The option wins over the rule saved with the project.
    settings.tableSigns = options.caseSigns.value_or(table.signs);
    settings.separator = session.separator();
    ForceTable forces = ReadForceTable(SplitForceText(caseBytes), settings);
    // Only a table that cannot be read as a whole ends here. Trouble in single rows goes to
    // caseProblems and the remaining rows are still used.
    if (forces.stop) {
        out.unreadable = true;
        out.error = options.casesFile + ": " + *forces.stop;
        return false;
    }
    const CaseImport read =
        CasesFromForceTable(forces, session.input().RG_time_nagruzki == 1 ? 1 : 0);
    // Only the rows are replaced; the rest of the table passed in stays as the project had it.
    table.rows = read.rows;
    unread = read.unreadRows;
    for (const std::string& p : read.problems)
        out.caseProblems.push_back(options.casesFile + ": " + p);
    // Rows the file marks as tension while signs do not count: left out, and said so.
    for (const ForceRow& r : forces.rows)
        if (r.skipped == kCaseTensionText)
            out.caseProblems.push_back(options.casesFile + ": строка " + std::to_string(r.line) +
                                       ": " + r.skipped);
    return true;
}

// The case table of the file, replaced by the rows of the case file and the signs asked for;
// false when the case file cannot be read.
bool ApplyCaseOptions(Session& session, const ToolOptions& options, const std::string& caseBytes,
                      FileOutcome& out) {
    // Without either option the project's table is left alone. With --case-signs only, its rows
    // stay and just the sign rule changes.
    if (options.casesFile.empty() && !options.caseSigns) return true;
    LoadCaseTable table = session.cases();
    // This count goes through the session into the FileOutcome, where anything above zero makes
    // the exit status at least 1. For the project's own rows under new signs it stays zero.
    std::size_t unread = 0;
    if (!options.casesFile.empty() &&
        !ReadCaseFile(session, options, caseBytes, table, unread, out))
        return false;
    if (options.caseSigns) table.signs = *options.caseSigns;
    session.ReplaceCaseTable(std::move(table), unread);
    return true;
}

// «Рассчитать», when the constructive checks allow it, and what the window then shows.
void Calculate(Session& session, const OneFilePrompts& prompts, bool opened, FileOutcome& out) {
    bool completed = false;
    if (opened && session.project().status.calculateEnabled) {
        session.Button_CalculateClick();
        // An error prompt spoils the run even if the session reports it as completed, so neither
        // runValid nor the result boxes are filled from it.
        completed = session.lastRunCompleted() && prompts.errors.empty();
        // The report is taken whether or not the run completed; the flags set below tell how far
        // it may be relied on.
        out.report = session.report();
    }
    out.runMessages = prompts.runMessages;
    if (!prompts.errors.empty()) out.error = prompts.errors.front();
    out.kmax = session.results().kmaxText;
    out.runValid = completed && session.results().lastRunValid;
    // Three states follow: completed and valid, completed with failed checks, and not completed.
    // In the last one both runValid and invalidRun are false, so a caller must not take one as the
    // opposite of the other.
    out.invalidRun = completed && !out.runValid;
    out.checkMessage = session.project().status.message;
    out.calculateEnabled = session.project().status.calculateEnabled;
    if (completed) out.results = session.results().boxes;
}

// The selection against every case of the table when it has rows, else the main window's loads.
void RunSelection(const Session& session, const ToolOptions& options, FileOutcome& out) {
    try {
        SelectionReport selection;
        selection.governingIsCase = !session.cases().rows.empty();
        const std::vector<SelectionLoad> loads = selection.governingIsCase
                                                     ? CaseTableLoads(session.cases())
                                                     : MainWindowLoads(session.project());
        // Dereferenced without a test because ParseToolArguments has accepted the same text;
        // options filled in another way need that check first. The same goes for the criterion
        // below.
        SelectionSpace space = *SelectionSpaceFromArgument(options.select, options.allSeries);
        if (!options.selectBy.empty())
            space.criterion = *SelectionCriterionFromArgument(options.selectBy);
        selection.criterion = space.criterion;
        selection.result = SelectSections(session.project(), loads, space);
        out.selection = std::move(selection);
    } catch (const std::exception& e) {
        // An error left by the calculation is kept, as it came first.
        if (!out.error) out.error = std::string("подбор сечения невозможен: ") + e.what();
    }
}

// The report document into `path` by `write`, when both are given; `error` tells why not.
void WriteDocument(const Session& session, const FileOutcome& out, const std::string& path,
                   const ReportDocumentWriter& write, bool framed,
                   std::optional<std::string>& error) {
    // Nothing asked for is not an error, so this returns silently. A writer missing for a
    // requested document has already been refused by RunReportTool.
    if (path.empty() || !write) return;
    // The report is empty when the project did not open or the calculation was not allowed, and
    // the caller learns that through the document's own error.
    if (out.report.empty()) {
        error = "отчёта нет, документ «" + path + "» не записан";
        return;
    }
    try {
        ReportSnapshot snapshot = session.reportSnapshot();
        snapshot.framed = framed;
        // The document of a run whose checks failed ends as its text does.
        if (out.invalidRun) snapshot.report = InvalidRunReport(snapshot.report, out.runMessages);
        write(snapshot, path);
    } catch (const std::exception& e) {
        error = e.what();
    }
}

// The table's rows with their results; a row without one was not checked.
void CollectCases(const Session& session, const ToolOptions& options, FileOutcome& out) {
    out.cases = session.cases();
    out.unreadCaseRows = session.unreadCaseRows();
    out.gammaBi = session.input().ED_gamma_bi;
    // A case option makes the list appear even when no row was read, so the JSON then holds an
    // empty cases array and not a missing member.
    out.showCases = !out.cases.rows.empty() || !options.casesFile.empty() || options.caseSigns;
    const CaseCheckState& checks = session.caseChecks();
    for (std::size_t i = 0; i < out.cases.rows.size(); ++i) {
        // Results belong to rows by position, but the list may be shorter or have gaps. Each gap
        // gets a NotCheckable result, so caseResults ends up with exactly one entry per row.
        if (i < checks.results.size() && checks.results[i]) {
            out.caseResults.push_back(*checks.results[i]);
        } else {
            CaseResult blocked;
            blocked.outcome = CaseOutcome::NotCheckable;
            if (!checks.blocked.empty()) blocked.messages.push_back(checks.blocked);
            out.caseResults.push_back(blocked);
        }
    }
    out.governing = checks.governing;
    // As the table checks them: a case with a long-term part by its worse part.
    for (const CaseResult& r : out.caseResults) {
        // An empty entry keeps caseNdm in step with the rows; skipping it would move later
        // deformation results to the wrong case.
        if (!r.deformation) {
            out.caseNdm.push_back(std::nullopt);
            continue;
        }
        const CaseDeformation& d = *r.deformation;
        NdmOutcome n;
        n.k = d.kText;
        n.ensured = d.ensured;
        n.stabilityLost = d.stabilityLost;
        // Lambda has no meaning after a loss of stability and is left empty, as NdmOutcomeOf does
        // for the main check.
        if (!d.stabilityLost) n.lambda = d.lambda;
        n.strainConcrete = d.strainConcrete;
        n.strainTension = d.strainTension;
        out.caseNdm.push_back(n);
    }
    out.governingNdm = checks.governingDeformation;
}

}  // namespace

// Never reports failure by its return value: the caller has to look at unreadable first, since
// then only the error text counts and the other members keep their defaults or are incomplete.
FileOutcome ProcessProjectFile(const std::string& path, const ToolOptions& options, char sep,
                               const SectionImageWriter& writeImage,
                               const DiagramSvgWriter& writeDiagram,
                               const ReportDocumentWriter& writePdf,
                               const SectionImageWriter& writeDxf,
                               const ReportDocumentWriter& writeOdt) {
    FileOutcome out;
    std::string caseBytes;
    if (!ReadInputs(path, options, caseBytes, out)) return out;
    OneFilePrompts prompts(path);
    Session session(prompts, nullptr, sep);
    session.Startup();
    // What Startup reported does not belong to this project. An error left in the list would also
    // make opened false below and stop the calculation.
    prompts.runMessages.clear();
    prompts.errors.clear();

    session.NOpenClick();
    // Overrides go in before the pictures, the cases and the calculation, so all of them see the
    // changed values. Each one is switched on before its text is set.
    for (const auto& [which, text] : options.overrides) {
        session.OverrideClicked(which, true);
        session.OverrideTextEdited(which, text);
    }
    if (!options.sectionImage.empty() && writeImage) {
        // A picture that could not be written counts among the prompt errors, so opened becomes
        // false and the calculation, diagrams and selection are skipped.
        if (auto e = writeImage(session, options.sectionImage)) prompts.errors.push_back(*e);
    }
    if (!options.sectionDxf.empty() && writeDxf) {
        if (auto e = writeDxf(session, options.sectionDxf)) prompts.errors.push_back(*e);
    }
    if (!ApplyCaseOptions(session, options, caseBytes, out)) return out;
    session.WaitForCaseChecks();
    // Ticked before Calculate and WriteDiagrams, as both work from the project's state and do not
    // look at the option.
    if (options.ndm) session.CheckClicked(CheckBox::CheckBox_ndm, true);
    const bool opened = prompts.errors.empty();
    Calculate(session, prompts, opened, out);
    if (opened && (!options.diagramsJson.empty() || !options.diagramsSvg.empty())) {
        std::optional<std::string> error;
        out.diagramsFailed = !WriteDiagrams(session.project(), options, writeDiagram, error);
        // An earlier error keeps its place in the output; diagramsFailed still records that the
        // diagrams went wrong.
        if (!out.error) out.error = error;
    }
    if (opened && !options.select.empty()) RunSelection(session, options, out);
    // Called even when the project did not open, so that a requested document never goes missing
    // without a message. Its error is kept apart from out.error because it leads to status 2 and
    // not 1.
    WriteDocument(session, out, options.pdf, writePdf, options.pdfFrame, out.pdfError);
    WriteDocument(session, out, options.odt, writeOdt, false, out.odtError);
    CollectCases(session, options, out);
    out.ndm = NdmOutcomeOf(session.deformation().text, DeformationOf(session.project()));
    return out;
}

namespace {

// The fields of a case are text, so they are parsed and written again with a decimal point. Text
// that is no number becomes null, which keeps the JSON well formed.
std::string JsonNumber(const std::string& text) {
    try {
        return FormatGeneral(NumberFromText(text), '.');
    } catch (const ConversionError&) {
        return "null";
    }
}

std::string Number(const std::optional<double>& v) {
    return v ? FormatGeneral(*v, '.') : "null";
}

std::string NdmToJson(const std::optional<NdmOutcome>& n) {
    if (!n) return "null";
    // The factor stays a string because it can be ***, while lambda and the strains are numbers or
    // null.
    return "{\"k\": " + JsonString(n->k) + ", \"ensured\": " + (n->ensured ? "true" : "false") +
           ", \"lambda\": " + Number(n->lambda) +
           ", \"strain_concrete\": " + Number(n->strainConcrete) +
           ", \"strain_tension\": " + Number(n->strainTension) +
           ", \"stability_lost\": " + (n->stabilityLost ? "true" : "false") + "}";
}

// A case checked twice: its long-term part, both checks and the one that governs.
std::string CasePartsToJson(const LoadCase& c, const CaseResult& r, const std::string& gammaBi) {
    std::string j = ", \"long_term\": {\"Nx\": " + JsonNumber(c.Nl) +
                    ", \"My\": " + JsonNumber(c.Myl) + ", \"Mz\": " + JsonNumber(c.Mzl) +
                    "}, \"parts\": [";
    // The order is fixed: part 0 is the whole load and part 1 its long-term share. The duration,
    // gamma_bi and governed_by values below are all chosen by this index.
    const char* names[2] = {"whole", "long_term"};
    for (std::size_t i = 0; i < r.parts.size() && i < 2; ++i) {
        const CaseResult& part = r.parts[i];
        // The whole load is written with duration 1 and gamma_bi 1, the long-term part with
        // duration 0 and the project's own gamma_bi.
        j += std::string(i ? ", " : "") + "{\"load\": \"" + names[i] +
             "\", \"duration\": " + (i == 0 ? "1" : "0") +
             ", \"gamma_bi\": " + (i == 0 ? "1" : JsonNumber(gammaBi)) +
             ", \"kmax\": " + JsonString(part.kmaxText) + ", \"run_valid\": " +
             (part.outcome == CaseOutcome::Completed && part.runValid ? "true" : "false") +
             ", \"ensured\": " + (part.ensured() ? "true" : "false") + ", \"messages\": [";
        for (std::size_t m = 0; m < part.messages.size(); ++m)
            j += (m ? ", " : "") + JsonString(part.messages[m]);
        j += "]}";
    }
    j += std::string("], \"governed_by\": \"") + names[r.governingPart == 1 ? 1 : 0] + "\"";
    return j;
}

std::string CasesToJson(const FileOutcome& o) {
    std::string j = ", \"cases\": [";
    for (std::size_t i = 0; i < o.cases.rows.size(); ++i) {
        const LoadCase& c = o.cases.rows[i];
        // Indexing by row relies on CollectCases having filled one result for each row; a
        // FileOutcome built elsewhere must do the same.
        const CaseResult& r = o.caseResults[i];
        j += i ? ", " : "";
        // Here run_valid also asks for a Completed outcome, so a row that was never checked shows
        // false whatever its runValid holds.
        j += "{\"name\": " + JsonString(c.name) + ", \"Nx\": " + JsonNumber(c.Nx) +
             ", \"My\": " + JsonNumber(c.My) + ", \"Mz\": " + JsonNumber(c.Mz) +
             ", \"duration\": " + std::to_string(c.duration) +
             ", \"kmax\": " + JsonString(r.kmaxText) + ", \"run_valid\": " +
             (r.outcome == CaseOutcome::Completed && r.runValid ? "true" : "false") +
             ", \"ensured\": " + (r.ensured() ? "true" : "false") + ", \"messages\": [";
        for (std::size_t m = 0; m < r.messages.size(); ++m)
            j += (m ? ", " : "") + JsonString(r.messages[m]);
        j += "]";
        if (!r.parts.empty()) j += CasePartsToJson(c, r, o.gammaBi);
        j += ", \"ndm\": " + NdmToJson(i < o.caseNdm.size() ? o.caseNdm[i] : std::nullopt) + "}";
    }
    j += "], \"governing\": ";
    j += o.governing ? std::to_string(*o.governing) : "null";
    j += ", \"governing_ndm\": ";
    j += o.governingNdm ? std::to_string(*o.governingNdm) : "null";
    return j;
}

}  // namespace

// Builds one object without a line break at its end; several projects give several objects, one
// after another, and not an array.
std::string OutcomeToJson(const FileOutcome& o) {
    std::string j = "{\"report\": [";
    for (size_t i = 0; i < o.report.size(); ++i) j += (i ? ", " : "") + JsonString(o.report[i]);
    j += "], \"run_valid\": ";
    j += o.runValid ? "true" : "false";
    j += ", \"kmax\": " + JsonString(o.kmax);
    j += ", \"check_message\": " + JsonString(o.checkMessage);
    j += ", \"calculate_enabled\": ";
    j += o.calculateEnabled ? "true" : "false";
    j += ", \"run_messages\": [";
    for (size_t i = 0; i < o.runMessages.size(); ++i)
        j += (i ? ", " : "") + JsonString(o.runMessages[i]);
    j += "], \"results\": {";
    // The ten must match both kResultBoxNames and results. Without a completed run the boxes keep
    // their initial content, yet all the keys are still written.
    for (int i = 0; i < 10; ++i)
        j += std::string(i ? ", " : "") + JsonString(kResultBoxNames[i]) + ": " +
             JsonString(o.results[i]);
    j += "}, \"error\": ";
    j += o.error ? JsonString(*o.error) : "null";
    j += ", \"ndm\": " + NdmToJson(o.ndm);
    // The selection brings ready members and not an object of its own, so only the comma is added
    // here.
    if (o.selection) j += ", " + SelectionJsonMembers(*o.selection);
    if (o.showCases) j += CasesToJson(o);
    j += "}";
    return j;
}

int RunReportTool(const std::vector<std::string>& args, char localeSeparator,
                  const SectionImageWriter& writeImage, std::ostream& out, std::ostream& err,
                  const DiagramSvgWriter& writeDiagram, const ReportDocumentWriter& writePdf,
                  const SectionImageWriter& writeDxf, const ReportDocumentWriter& writeOdt) {
    ToolOptions options;
    // Help and mistakes both print the usage to err, which leaves out for results alone; help ends
    // with 0 and a mistake with 2.
    if (auto usage = ParseToolArguments(args, options)) {
        if (!usage->empty()) err << "vertan-report: " << *usage << "\n";
        err << kUsage << "\n";
        return usage->empty() ? 0 : 2;
    }
    // Each requested output is matched with its writer before any project is opened, so a build
    // that lacks one stops at once and leaves no partial output behind.
    if (!options.sectionImage.empty() && !writeImage) {
        err << "vertan-report: --section-image недоступен: эта сборка vertan-report без Qt, "
               "она не рисует\n";
        return 2;
    }
    if (!options.odt.empty() && !writeOdt) {
        err << "vertan-report: --odt недоступен: эта сборка vertan-report без Qt, "
               "она не пишет документ ODT\n";
        return 2;
    }
    if (!options.sectionDxf.empty() && !writeDxf) {
        err << "vertan-report: --section-dxf недоступен: эта сборка vertan-report без "
               "библиотеки DXF\n";
        return 2;
    }
    if (!options.diagramsSvg.empty() && !writeDiagram) {
        err << "vertan-report: --diagrams-svg недоступен: эта сборка vertan-report без Qt, "
               "она не рисует диаграммы, их точки записывает --diagrams ФАЙЛ.json\n";
        return 2;
    }
    if (!options.pdf.empty() && !writePdf) {
        err << "vertan-report: --pdf недоступен: эта сборка vertan-report без Qt, "
               "она не пишет документ PDF\n";
        return 2;
    }
    const char sep = options.separator.value_or(localeSeparator);
    // The overrides are the same for every project, so they are checked once, with the separator
    // that the sessions will use. A single refused value stops the whole run.
    for (const auto& [which, text] : options.overrides) {
        const std::string refused = OverrideRangeProblem(which, text, sep);
        if (refused.empty()) continue;
        err << "vertan-report: " << refused << "\n";
        return 2;
    }
    // The status only rises from file to file: 1 followed by 2 ends as 2, and 2 followed by 1
    // stays 2.
    int status = 0;
    for (const std::string& file : options.files) {
        const FileOutcome o = ProcessProjectFile(file, options, sep, writeImage, writeDiagram,
                                                 writePdf, writeDxf, writeOdt);
        // Wherever unreadable is set, the error is set with it, so it can be dereferenced. The
        // file gets no JSON object, but the files after it are still processed.
        if (o.unreadable) {
            err << "vertan-report: " << *o.error << "\n";
            status = 2;
            continue;
        }
        for (const std::string& p : o.caseProblems) err << p << "\n";
        // A run whose checks failed, or none at all, proves nothing: not a success.
        const bool abandoned = o.error.has_value() || o.diagramsFailed || o.invalidRun ||
                               !o.calculateEnabled || o.report.empty() || o.unreadCaseRows > 0;
        // A 2 from an earlier file must not be lowered, hence the test for zero.
        if (abandoned && status == 0) status = 1;
        for (const auto& documentError : {o.pdfError, o.odtError}) {
            if (!documentError) continue;
            err << "vertan-report: " << *documentError << "\n";
            status = 2;
        }
        // In JSON the run messages and the error are part of the object. Problems of the case file
        // and of the documents have gone to err above, so they show in both modes.
        if (options.json) {
            out << OutcomeToJson(o) << "\n";
            continue;
        }
        // In text mode the selection takes the place of the report, while the JSON carries both.
        if (o.selection) {
            for (const std::string& line : SelectionText(*o.selection, sep)) out << line << "\n";
        } else {
            for (const std::string& line :
                 o.invalidRun ? InvalidRunReport(o.report, o.runMessages) : o.report)
                out << line << "\n";
        }
        for (const std::string& m : o.runMessages) err << m << "\n";
        if (!o.calculateEnabled) err << file << ": расчёт недоступен: " << o.checkMessage << "\n";
        if (o.error) err << file << ": " << *o.error << "\n";
    }
    return status;
}

}  // namespace vertan
