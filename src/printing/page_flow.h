// Lays content out from the top of the first page down, starting a new page when the next
// piece does not fit: monospaced lines (wrapped when too long, the continuation indented),
// framed label/value blocks, pictures with captions, and tables whose header repeats on every
// page they run onto. Finish() adds «Стр. N из M» to every page.
#pragma once

#include <utility>
#include <vector>

#include "printing/paged_document.h"

namespace vertan::printing {

// Splits a line into pieces that fit `width` with `style`'s font, every piece after the first
// to be drawn `indent` further right. Breaks after the last space that fits, or inside a word
// that alone is too long; the pieces joined give the line back unchanged.
QStringList WrapLine(const QString& line, TextStyle style, double width, double indent);

// The indent of a wrapped line's continuation: four characters of the report's font.
double ContinuationIndent();

struct TableContent {
    QString caption;
    QStringList header;
    std::vector<QStringList> rows;
    QStringList notes;  // lines under the table
};

struct FigureContent {
    QString caption;
    double aspect = 1.0;  // width / height
    double width = kBodyWidth;
    PaintPicture paint;
};

// Where the content goes on a page: the plain layout's body, or the inside of a sheet frame
// above its title block (taller on the first sheet).
struct PageArea {
    double left = kMarginLeft, width = kBodyWidth, top = kBodyTop;
    double bottomFirst = kBodyBottom, bottomOthers = kBodyBottom;
    bool pageNumbers = true;  // «Стр. N из M» at the foot of every page
};

class PageFlow {
  public:
    explicit PageFlow(PageArea area = {});

    void AddHeading(const QString& text);
    // Label and value rows in a frame; a long value wraps inside its column.
    void AddFramedRows(const std::vector<std::pair<QString, QString>>& rows);
    void AddMonospacedLines(const QStringList& lines);
    // The picture and its caption stay on one page; a picture taller than a page is shrunk.
    void AddFigure(const FigureContent& figure);
    void AddTable(const TableContent& table);
    void AddSpace(double height);

    PagedDocument Finish(const QString& title, const QString& creator);

  private:
    Page& page() { return pages_.back(); }
    double Bottom() const { return pages_.size() <= 1 ? area_.bottomFirst : area_.bottomOthers; }
    void NewPage();
    // Starts a new page unless `height` still fits below the current position.
    void Reserve(double height);
    void PlaceText(double x, TextStyle style, const QString& text, double lineHeight);
    void AddTableHeader(const TableContent& table, const std::vector<double>& columns);
    static double TableRowHeight(const QStringList& cells, const std::vector<double>& columns,
                                 TextStyle style);
    void AddTableRow(const QStringList& cells, const std::vector<double>& columns, TextStyle style);

    PageArea area_;
    std::vector<Page> pages_;
    double y_ = kBodyTop;
};

}  // namespace vertan::printing
