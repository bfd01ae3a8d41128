// Lays the HTML user manual out on A4 pages and writes it as a PDF with a table of contents
// and numbered pages.
#pragma once

#include <QString>

namespace vertan::manual {

// Where the table of contents goes in the manual's HTML source; without it there is none.
inline constexpr char kContentsMarker[] = "<!-- contents -->";

struct BookText {
    QString html;         // the manual, UTF-8 decoded
    QString footerTitle;  // left part of every page footer except the title page's
};

// Writes the manual to pdfPath (replaced only when the whole PDF was written) and returns the
// number of pages. Throws std::runtime_error naming the file when it cannot be written.
int writeBook(const BookText& text, const QString& pdfPath);

}  // namespace vertan::manual
