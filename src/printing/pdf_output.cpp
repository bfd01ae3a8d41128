/*
 * Renders a laid-out document to PDF bytes in memory and writes them to disk only once rendering
 * has succeeded, with an empty byte array standing for failure.
 */
#include "printing/pdf_output.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <string_view>

#include "printing/render_pages.h"
#include "printing/report_document.h"
#include "project/text_file.h"
#include "util/errors.h"
#include "util/utf8_path.h"

namespace vertan::printing {

QByteArray PdfBytes(const PagedDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before bytes is returned, while the buffer it writes
        // to still exists.
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(kDotsPerInch));
        // Zero margins put the painter's origin at the paper's corner, where page coordinates
        // start; the margins are already part of those coordinates.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        if (!RenderPages(document, writer)) return {};
    }
    return bytes;
}

void WritePdf(const PagedDocument& document, const std::string& path) {
    const QByteArray bytes = PdfBytes(document);
    if (bytes.isEmpty())
        throw FileError("Не удалось сохранить файл «" + path + "»: документ PDF не построен");
    WriteFileBytes(PathFromUtf8(path),
                   std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void WriteReportPdf(const ReportSnapshot& snapshot, const std::string& path) {
    WritePdf(ReportDocument(snapshot).LayOut(), path);
}

}  // namespace vertan::printing
