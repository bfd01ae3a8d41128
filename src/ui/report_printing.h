// «Печать...» of the report window: the report document in the print preview, from which the
// platform's print dialog prints it.
#pragma once

#include "printing/paged_document.h"

class QPrinter;
class QWidget;

namespace vertan::ui {

// A4 portrait, full page (the document keeps its own margins), named after the document.
void PrepareReportPrinter(QPrinter& printer, const printing::PagedDocument& document);

// Shows the preview of `document` and prints it when the user asks; blocks until closed.
void PreviewAndPrint(QWidget* parent, const printing::PagedDocument& document);

}  // namespace vertan::ui
