/*
 * Sets up a printer for an already laid-out document and shows it in a modal preview, which asks
 * for the pages through a signal.
 */
#include "ui/report_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "printing/render_pages.h"

namespace vertan::ui {

void PrepareReportPrinter(QPrinter& printer, const printing::PagedDocument& document) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(document.title);
    printer.setCreator(document.creator);
}

void PreviewAndPrint(QWidget* parent, const printing::PagedDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer, document);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Печать отчёта"));
    // The signal can come repeatedly, for instance after a page setup change. Capturing `document`
    // by reference holds because exec() blocks until the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { printing::RenderPages(document, *target); });
    preview.exec();
}

}  // namespace vertan::ui
