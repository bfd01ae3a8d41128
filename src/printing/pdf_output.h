// The document as a PDF file: A4, fonts embedded, real text, title and creator set. The file
// is made in memory and then saved safely (a temporary file beside the target, renamed over
// it), so a failed save leaves an existing file as it was.
#pragma once

#include <QByteArray>
#include <string>

#include "printing/paged_document.h"
#include "session/report_snapshot.h"

namespace vertan::printing {

QByteArray PdfBytes(const PagedDocument& document);

// Throws FileError naming the file and the reason.
void WritePdf(const PagedDocument& document, const std::string& path);

// The report document of a snapshot, laid out and saved: the writer the session's
// "PDF..." command and vertan-report use.
void WriteReportPdf(const ReportSnapshot& snapshot, const std::string& path);

}  // namespace vertan::printing
