// The report document as OpenDocument Text, written by Qt's own ODF writer, so that a word
// processor opens it and it can be pasted into an explanatory note: the title rows as a table,
// the section drawing and the diagrams as high-resolution pictures, every report line as one
// paragraph in a monospaced face, exactly as the report has it.
#pragma once

#include <QByteArray>
#include <string>

#include "printing/report_document.h"
#include "session/report_snapshot.h"

namespace vertan::printing {

// Pictures are drawn at this resolution.
inline constexpr int kOdtPictureDpi = 300;

// Empty when the writer fails.
QByteArray OdtBytes(const DocumentParts& parts);

// Throws FileError naming the file and the reason; the save is safe, as for the PDF.
void WriteReportOdt(const ReportSnapshot& snapshot, const std::string& path);

}  // namespace vertan::printing
