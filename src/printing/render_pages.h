// Renders a laid-out document to a paged device (the PDF writer, a printer). The device's
// painter must start at the paper's corner: a PDF writer with zero margins, a printer in
// full-page mode.
#pragma once

#include "printing/paged_document.h"

class QPagedPaintDevice;
class QPainter;

namespace vertan::printing {

// Paints one page; the painter's coordinates must be dots from the paper's corner.
void PaintPage(QPainter& painter, const Page& page);

// Opens a painter on `device`, scales dots to its resolution and paints every page, starting
// a new device page for each after the first. Returns false when the painter cannot start.
bool RenderPages(const PagedDocument& document, QPagedPaintDevice& device);

}  // namespace vertan::printing
