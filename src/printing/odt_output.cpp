/*
 * Builds the report as an editable ODT document in memory and then saves it. One cursor moves down
 * a QTextDocument while Paragraph, Figure and Table add their content at its position, so the
 * order of calls in OdtBytes is the order on the page. That order is the heading, the title rows,
 * the section picture or its error, the report lines, the load cases and the diagrams.
 * WriteReportOdt hands over the parts of a snapshot and writes the file once the bytes exist.
 */
#include "printing/odt_output.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <string_view>

#include "project/text_file.h"
#include "util/errors.h"
#include "util/utf8_path.h"

namespace vertan::printing {

namespace {

// The report's size: its longest lines, some ninety characters, fit the text width of an A4
// page with ordinary margins.
constexpr double kReportPoints = 8, kBodyPoints = 10, kHeadingPoints = 14;
// Tables span the text width of an A4 page with 20 mm margins; the writer takes the width in
// points whatever its kind.
constexpr double kTextWidthPoints = 170 / 25.4 * 72;

// The writer names one face; word processors without it take their metric twin (Liberation).
const QString kSansFace = QStringLiteral("Arial"), kMonoFace = QStringLiteral("Courier New");

// The writer reads the single family property, which only the deprecated setter sets.
void SetFace(QTextCharFormat& f, const QString& face) {
    f.setFontFamilies(QStringList{face});
    f.setProperty(QTextFormat::FontFamily, face);
}

QTextCharFormat Sans(double points, bool bold) {
    QTextCharFormat f;
    SetFace(f, kSansFace);
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

QTextCharFormat Monospaced() {
    QTextCharFormat f;
    SetFace(f, kMonoFace);
    f.setFontFixedPitch(true);
    f.setFontPointSize(kReportPoints);
    return f;
}

// The writer gives a picture's size in pixels of the default resolution and turns them into
// points itself.
double WriterPixels(double points) {
    // Without a screen 96 dots per inch are assumed. At that resolution 72 points come to 96
    // pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return points * dpi / 72.0;
}

void Paragraph(QTextCursor& c, const QString& text, const QTextCharFormat& format,
               Qt::Alignment align = Qt::AlignLeft, double spaceAfter = 0) {
    // A fresh block format keeps the margins and alignment of the preceding block from carrying
    // over.
    QTextBlockFormat b;
    b.setAlignment(align);
    b.setTopMargin(0);
    b.setBottomMargin(spaceAfter);
    c.insertBlock(b, format);
    c.insertText(text, format);
}

void Figure(QTextDocument& doc, QTextCursor& c, const FigureContent& figure, const QString& name) {
    // Width is given in dots and aspect is width over height. A figure 110 mm wide with an aspect
    // of 4:3 comes to 311.8 by 233.9 points.
    const double widthPoints = figure.width / kDotsPerInch * 72.0;
    const double heightPoints = widthPoints / figure.aspect;
    // The picture's resolution decides how sharp it is, not how large it appears; the size on the
    // page is set separately in the image format below.
    const QSize pixels(qRound(widthPoints / 72.0 * kOdtPictureDpi),
                       qRound(heightPoints / 72.0 * kOdtPictureDpi));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Set before the painter opens, so that text sized in points is drawn to the picture's
    // resolution. An inch is 0.0254 m.
    image.setDotsPerMeterX(qRound(kOdtPictureDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kOdtPictureDpi / 0.0254));
    {
        // The inner block closes the painter, so the drawing is finished before the image goes to
        // the document.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        figure.paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // The name is the sole link between the stored image and its place in the text, so each figure
    // of a document needs its own.
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    b.setTopMargin(6);
    c.insertBlock(b);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(WriterPixels(widthPoints));
    f.setHeight(WriterPixels(heightPoints));
    c.insertImage(f);
    Paragraph(c, figure.caption, Sans(kBodyPoints, false), Qt::AlignHCenter, 6);
}

void Table(QTextCursor& c, const QStringList& header, const std::vector<QStringList>& rows,
           const QTextCharFormat& headerFormat, const QTextCharFormat& cellFormat) {
    // Without a header the first row sets the column count. Longer rows are cut to it, and shorter
    // ones leave their last cells blank.
    const int columns =
        static_cast<int>(header.isEmpty() ? (rows.empty() ? 1 : rows[0].size()) : header.size());
    const int rowCount = static_cast<int>(rows.size()) + (header.isEmpty() ? 0 : 1);
    // Nothing to show means no table at all, and the cursor stays where it was.
    if (rowCount == 0 || columns == 0) return;
    QTextTableFormat tf;
    tf.setBorder(0.5);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    tf.setHeaderRowCount(header.isEmpty() ? 0 : 1);
    tf.setWidth(QTextLength(QTextLength::FixedLength, kTextWidthPoints));
    QTextTable* table = c.insertTable(rowCount, columns, tf);
    int r = 0;
    auto fill = [&](const QStringList& cells, const QTextCharFormat& format) {
        for (int col = 0; col < columns && col < cells.size(); ++col) {
            QTextCursor cell = table->cellAt(r, col).firstCursorPosition();
            cell.insertText(cells[col], format);
        }
        // The row counter is shared between calls, so the header has to be filled before the rows.
        ++r;
    };
    if (!header.isEmpty()) fill(header, headerFormat);
    for (const QStringList& row : rows) fill(row, cellFormat);
    // insertTable leaves the cursor in the first cell. Without this move the following content
    // would land inside the table. The end of the document is the right place because the content
    // is always appended.
    c.movePosition(QTextCursor::End);
}

}  // namespace

QByteArray OdtBytes(const DocumentParts& parts) {
    QTextDocument doc;
    doc.setDefaultFont(QFont(kSansFace));
    doc.setMetaInformation(QTextDocument::DocumentTitle, parts.title);
    QTextCursor c(&doc);
    // The first block exists already: it takes the heading.
    QTextBlockFormat first;
    first.setBottomMargin(6);
    c.setBlockFormat(first);
    c.insertText(parts.heading, Sans(kHeadingPoints, true));
    c.insertBlock();

    std::vector<QStringList> rows;
    for (const auto& [label, value] : parts.titleRows) rows.push_back({label, value});
    // The title block's fields that are filled in, under the names of its cells: an editable
    // document has no sheet frame, the word processor's own template gives it one.
    const TitleBlock& t = parts.titleBlock;
    // An empty field adds no row, so a title block left blank leaves no trace in the table.
    const auto field = [&rows](const QString& label, const std::string& value) {
        if (!value.empty()) rows.push_back({label, QString::fromStdString(value)});
    };
    field(QStringLiteral("Организация"), t.organisation);
    field(QStringLiteral("Шифр"), t.code);
    field(QStringLiteral("Объект"), t.object);
    field(QStringLiteral("Наименование документа"), t.documentName);
    field(QStringLiteral("Стадия"), t.stage);
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i) {
        const Signature& s = t.signatures[i];
        // Two spaces part the surname and the date when both are given. One alone stands without
        // them, and with neither the text is empty and field drops it.
        const std::string both =
            s.surname + (s.surname.empty() || s.date.empty() ? "" : "  ") + s.date;
        field(QString::fromUtf8(kSignatureRoles[i]), both);
    }
    Table(c, {}, rows, Sans(kBodyPoints, true), Sans(kBodyPoints, false));

    // When there is no section picture, the reason takes its place and the rest of the document is
    // still built.
    if (parts.section)
        Figure(doc, c, *parts.section, QStringLiteral("section.png"));
    else
        Paragraph(c, parts.sectionError, Monospaced());

    // An empty block with a margin sets the report apart from what stands above it.
    QTextBlockFormat gap;
    gap.setTopMargin(6);
    c.insertBlock(gap);
    const QTextCharFormat report = Monospaced();
    // Each line is a paragraph with no space around it, so the lines stay close together, and the
    // fixed-pitch face keeps their columns aligned.
    for (const QString& line : parts.report) Paragraph(c, line, report);

    if (parts.loadCases) {
        Paragraph(c, parts.loadCases->caption, Sans(kBodyPoints, true), Qt::AlignLeft, 3);
        // Gives the table a block of its own below the caption.
        c.insertBlock();
        Table(c, parts.loadCases->header, parts.loadCases->rows, Sans(kBodyPoints - 1, true),
              Sans(kBodyPoints - 1, false));
        for (const QString& note : parts.loadCases->notes)
            Paragraph(c, note, Sans(kBodyPoints - 1, false));
    }
    int n = 0;
    // Counting starts at 1, so the names run diagram-1.png, diagram-2.png and so on, and never
    // meet section.png.
    for (const FigureContent& diagram : parts.diagrams)
        Figure(doc, c, diagram, QStringLiteral("diagram-%1.png").arg(++n));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    // A failed write gives an empty array, dropping anything already in the buffer; WriteReportOdt
    // takes that as the sign of failure.
    if (!writer.write(&doc)) return {};
    return bytes;
}

void WriteReportOdt(const ReportSnapshot& snapshot, const std::string& path) {
    const QByteArray bytes = OdtBytes(ReportDocument(snapshot).Parts());
    // Thrown before the path is opened, so a file already there is left as it was.
    if (bytes.isEmpty())
        throw FileError("Не удалось сохранить файл «" + path + "»: документ ODT не построен");
    // The length is passed along because an ODT file is a zip archive and may hold zero bytes. The
    // view borrows from bytes, which outlives the call.
    WriteFileBytes(PathFromUtf8(path),
                   std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace vertan::printing
