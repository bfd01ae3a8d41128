/*
 * Gathers a run's snapshot into the parts of its report and lays them out as pages. The
 * constructor converts the texts and draws the section, Parts() copies the results into one
 * structure, and LayOut() feeds that to a PageFlow in a fixed order. A section that fails to draw
 * with a standard exception does not stop the report: the error text takes the picture's place.
 * Load cases and diagrams must be set before Parts() or LayOut() is called.
 */
#include "printing/report_document.h"

#include <QDateTime>
#include <QFileInfo>
#include <exception>

#include "drawing/stored_drawing.h"
#include "printing/diagram_figures.h"
#include "printing/sheet_frame.h"
#include "qtcanvas/scaled_painter_canvas.h"
#include "session/section_picture.h"

namespace vertan::printing {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Zero stands for no recorded time and gives a dash, not a date in 1970.
QString RunTime(std::int64_t secondsSinceEpoch) {
    if (secondsSinceEpoch == 0) return QStringLiteral("—");
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch)
        .toLocalTime()
        .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The drawing is made once, here, so that a section that cannot be drawn is known before any
// page is painted.
std::shared_ptr<const StoredDrawing> DrawOnce(const ProjectState& project, QString& error) {
    // On failure the result is null and `error` holds the reason; on success `error` is left
    // untouched. Parts() relies on this pairing.
    auto drawing = std::make_shared<StoredDrawing>(kPrintedDrawingWidth, kPrintedDrawingHeight);
    try {
        DrawSectionOf(project, *drawing);
    } catch (const std::exception& e) {
        error = QStringLiteral("Рисунок сечения не построен: ") + QString::fromUtf8(e.what());
        return nullptr;
    }
    return drawing;
}

}  // namespace

ReportDocument::ReportDocument(const ReportSnapshot& snapshot)
    : heading_(QStringLiteral("Отчёт о расчёте сталежелезобетонной колонны")) {
    const QString project = FromUtf8(snapshot.projectName);
    titleRows_ = {{QStringLiteral("Программа"), FromUtf8(kProgramNameAndVersion)},
                  {QStringLiteral("Проект"), project},
                  {QStringLiteral("Расчёт выполнен"), RunTime(snapshot.calculatedAt)}};
    drawing_ = DrawOnce(snapshot.project, drawingError_);
    for (const std::string& line : snapshot.report) report_ << FromUtf8(line);
    // Only the file name goes into the title, without the directories of the project's path.
    pdfTitle_ = heading_ + QStringLiteral(" — ") + QFileInfo(project).fileName();
    framed_ = snapshot.framed;
    titleBlock_ = snapshot.project.titleBlock;
    // An empty report gets no diagrams, though the section is still drawn.
    if (!snapshot.report.empty()) AddDiagrams(DiagramFigures(snapshot.project));
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::AddLoadCases(TableContent table) {
    loadCases_ = std::move(table);
}

// Replaces the earlier set, including the one made by the constructor, and does not append to it.
void ReportDocument::AddDiagrams(std::vector<FigureContent> diagrams) {
    diagrams_ = std::move(diagrams);
}

DocumentParts ReportDocument::Parts() const {
    DocumentParts parts;
    parts.heading = heading_;
    parts.titleRows = titleRows_;
    if (drawing_) {
        // The paint function runs after this call, perhaps after this object is gone, so it
        // captures its own share of the drawing and not `this`.
        std::shared_ptr<const StoredDrawing> drawing = drawing_;
        parts.section = FigureContent{
            QStringLiteral("Сечение колонны"), double(kPrintedDrawingWidth) / kPrintedDrawingHeight,
            Mm(kPrintedDrawingMm), [drawing](QPainter& painter, const QRectF& box) {
                ScaledPainterCanvas canvas(painter, box, drawing->Width(), drawing->Height());
                drawing->PlayOnto(canvas);
            }};
    }
    parts.sectionError = drawingError_;
    parts.report = report_;
    parts.loadCases = loadCases_;
    parts.diagrams = diagrams_;
    parts.title = pdfTitle_;
    parts.creator = FromUtf8(kProgramNameAndVersion);
    parts.titleBlock = titleBlock_;
    return parts;
}

PagedDocument ReportDocument::LayOut() const {
    const DocumentParts parts = Parts();
    PageFlow flow(framed_ ? FramedArea() : PageArea{});
    flow.AddHeading(parts.heading);
    flow.AddSpace(Mm(2));
    flow.AddFramedRows(parts.titleRows);
    if (parts.section) {
        flow.AddFigure(*parts.section);
    } else {
        flow.AddSpace(Mm(4));
        flow.AddMonospacedLines({parts.sectionError});
    }
    flow.AddSpace(Mm(6));
    flow.AddMonospacedLines(parts.report);
    if (parts.loadCases) flow.AddTable(*parts.loadCases);
    for (const FigureContent& diagram : parts.diagrams) flow.AddFigure(diagram);
    PagedDocument document = flow.Finish(parts.title, parts.creator);
    // The frames need the finished pages, so they come after Finish; FramedArea() above has
    // already kept the content inside them.
    if (framed_) AddSheetFrames(document, titleBlock_);
    return document;
}

}  // namespace vertan::printing
