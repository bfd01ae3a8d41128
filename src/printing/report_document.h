// The report of a run as a document: a title block (program, project, time of the run), the
// section drawing as vector graphics, every report line as the window shows it (with the
// load-case table of its last section when the project has cases), and the interaction
// diagrams of the run's project. Parts
// that exist only for some projects are added by one call each and always take their fixed
// place after the report, whatever order they are added in.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/title_block.h"
#include "printing/page_flow.h"
#include "session/report_snapshot.h"

namespace vertan {
class StoredDrawing;
}

namespace vertan::printing {

// The drawing's pixel grid: the window's picture enlarged by half, so that the dimension
// texts of a dense row of bars keep more room between them on paper.
inline constexpr int kPrintedDrawingWidth = 687, kPrintedDrawingHeight = 626;
inline constexpr double kPrintedDrawingMm = 150.0;

// The document's parts in their order, for a writer that lays them out itself (the ODT).
struct DocumentParts {
    QString heading;
    std::vector<std::pair<QString, QString>> titleRows;
    std::optional<FigureContent> section;  // none when the section could not be drawn
    QString sectionError;                  // then says why
    QStringList report;
    std::optional<TableContent> loadCases;
    std::vector<FigureContent> diagrams;
    QString title, creator;
    TitleBlock titleBlock;  // the project's fields, for a writer that shows them itself
};

class ReportDocument {
  public:
    explicit ReportDocument(const ReportSnapshot& snapshot);
    ~ReportDocument();

    // The table of load cases with their kmax and verdict and the governing case.
    void AddLoadCases(TableContent table);
    // The interaction diagrams with the design points, after the load cases.
    void AddDiagrams(std::vector<FigureContent> diagrams);

    PagedDocument LayOut() const;
    DocumentParts Parts() const;

  private:
    QString heading_;
    std::vector<std::pair<QString, QString>> titleRows_;
    std::shared_ptr<const StoredDrawing> drawing_;
    QString drawingError_;
    QStringList report_;
    std::optional<TableContent> loadCases_;
    std::vector<FigureContent> diagrams_;
    QString pdfTitle_;
    bool framed_ = false;
    TitleBlock titleBlock_;
};

}  // namespace vertan::printing
