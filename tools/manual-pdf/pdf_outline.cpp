/*
 * Reads the object numbers and page list it needs out of the finished PDF's text, then builds a
 * tree of outline items in memory and appends it behind the existing bytes. All checks that can
 * throw NotAsWritten run before the first append, so such a failure leaves the PDF untouched. The
 * order then matters: items are numbered and linked first, objects are written while their offsets
 * are collected, and the cross-reference table and trailer come last because they depend on those
 * offsets.
 */
#include "pdf_outline.h"

#include <QRegularExpression>
#include <stdexcept>
#include <vector>

namespace vertan::manual {
namespace {

[[noreturn]] void NotAsWritten(const char* what) {
    throw std::runtime_error(std::string("the PDF has no ") + what + " where expected");
}

// Searches from the end, because the trailer that counts is the last one in the file.
int LastNumberAfter(const QByteArray& pdf, const QByteArray& key) {
    const qsizetype at = pdf.lastIndexOf(key);
    if (at < 0) NotAsWritten(key.constData());
    bool ok = false;
    const int value = pdf.mid(at + key.size(), 24).trimmed().split(' ').front().toInt(&ok);
    if (!ok) NotAsWritten(key.constData());
    return value;
}

// A text string as UTF-16 with its byte order mark, the form every viewer reads.
QByteArray PdfText(const QString& text) {
    // Each UTF-16 unit becomes four hex digits, so "A" gives <FEFF0041> and a surrogate pair gives
    // two groups.
    QByteArray hex = "<FEFF";
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return hex.toUpper() + ">";
}

// Links are object numbers, with 0 meaning none; entry points into the caller's list.
struct Item {
    const OutlineEntry* entry;
    int number;
    int parent;
    int prev = 0, next = 0, first = 0, last = 0, count = 0;
};

}  // namespace

void AppendOutline(QByteArray& pdf, const QList<OutlineEntry>& entries) {
    if (entries.isEmpty()) return;
    const int size = LastNumberAfter(pdf, "/Size");
    const int root = LastNumberAfter(pdf, "/Root");
    const int previousXref = LastNumberAfter(pdf, "startxref");
    const QByteArray trailerInfo = "/Info " + QByteArray::number(LastNumberAfter(pdf, "/Info"));

    // Latin-1 maps each byte to one character, so binary streams survive the search and the
    // captured catalog converts back unchanged.
    const QRegularExpression catalogAt(
        QStringLiteral("\\n%1 0 obj\\n<<\\n(/Type /Catalog\\n[^>]*)>>").arg(root));
    const auto catalog = catalogAt.match(QString::fromLatin1(pdf));
    if (!catalog.hasMatch()) NotAsWritten("catalog");
    const QRegularExpression kidsAt(
        QStringLiteral("/Type /Pages\\n/Kids \\n\\[\\n([0-9 R\\n]*)\\]"));
    const auto kids = kidsAt.match(QString::fromLatin1(pdf));
    if (!kids.hasMatch()) NotAsWritten("page tree");
    std::vector<int> pages;
    for (const QString& ref : kids.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        pages.push_back(ref.section(QLatin1Char(' '), 0, 0).toInt());

    // The outline's own object first, then one per entry in order.
    const int outline = size;
    std::vector<Item> items;
    int lastChapter = 0, lastInChapter[2] = {0, 0};
    for (const OutlineEntry& entry : entries) {
        const int number = outline + 1 + static_cast<int>(items.size());
        // A section with no chapter before it is placed at the top level and then acts as the
        // chapter for sections that follow.
        const bool section = entry.level == 2 && lastChapter != 0;
        Item item{&entry, number, section ? lastChapter : outline};
        const int level = section ? 1 : 0;
        // A new chapter starts a fresh sibling chain, so its first section gets no /Prev into the
        // chapter before.
        if (!section) lastInChapter[1] = 0;
        if (const int before = lastInChapter[level]) {
            item.prev = before;
            items[before - outline - 1].next = number;
        }
        lastInChapter[level] = number;
        items.push_back(item);
        if (!section) lastChapter = number;
    }
    auto itemOf = [&](int number) -> Item& { return items[number - outline - 1]; };
    int outlineFirst = 0, outlineLast = 0, outlineCount = 0;
    // With outline 40 and entries chapter, section, section, chapter, the items are 41 to 44: 41
    // gets first 42, last 43 and count 2, while the outline gets first 41, last 44 and count 2.
    for (const Item& item : items) {
        if (item.parent == outline) {
            if (!outlineFirst) outlineFirst = item.number;
            outlineLast = item.number;
            ++outlineCount;
        } else {
            Item& parent = itemOf(item.parent);
            if (!parent.first) parent.first = item.number;
            parent.last = item.number;
            ++parent.count;
        }
    }

    std::vector<std::pair<int, qsizetype>> offsets;
    auto add = [&](int number, const QByteArray& body) {
        // The offset must be taken before the object is appended, as the table points at its first
        // byte.
        offsets.emplace_back(number, pdf.size());
        pdf += QByteArray::number(number) + " 0 obj\n<<\n" + body + ">>\nendobj\n";
    };
    auto ref = [](int number) { return QByteArray::number(number) + " 0 R"; };
    if (!pdf.endsWith('\n')) pdf += '\n';
    add(outline, "/Type /Outlines\n/First " + ref(outlineFirst) + "\n/Last " + ref(outlineLast) +
                     "\n/Count " + QByteArray::number(outlineCount) + "\n");
    for (const Item& item : items) {
        // Page numbers out of range lead to the first or last page.
        const int page = std::clamp(item.entry->page, 1, static_cast<int>(pages.size()));
        QByteArray body = "/Title " + PdfText(item.entry->title) + "\n/Parent " + ref(item.parent) +
                          "\n/Dest [" + ref(pages[page - 1]) + " /XYZ null null null]\n";
        if (item.prev) body += "/Prev " + ref(item.prev) + "\n";
        if (item.next) body += "/Next " + ref(item.next) + "\n";
        if (item.first)
            body += "/First " + ref(item.first) + "\n/Last " + ref(item.last) + "\n/Count -" +
                    QByteArray::number(item.count) + "\n";  // closed until opened
        add(item.number, body);
    }
    // Reusing the catalog's number makes this copy replace the old one. It must be added last,
    // since the table below takes its offset from the back of the list.
    add(root, catalog.captured(1).toLatin1() + "/Outlines " + ref(outline) +
                  "\n/PageMode /UseOutlines\n");

    const qsizetype xref = pdf.size();
    pdf += "xref\n";
    auto entryLine = [](qsizetype offset) {
        // Table entries must be exactly 20 bytes, hence the padding and the space before the
        // newline.
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    pdf += QByteArray::number(root) + " 1\n" + entryLine(offsets.back().second);
    // The new objects are numbered without gaps in the order they were added, so one subsection
    // covers them; the catalog's lower number needs its own.
    pdf += QByteArray::number(outline) + " " + QByteArray::number(offsets.size() - 1) + "\n";
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) pdf += entryLine(offsets[i].second);
    // /Prev leads readers to the earlier table for all objects not rewritten here.
    pdf += "trailer\n<<\n/Size " +
           QByteArray::number(outline + 1 + static_cast<int>(items.size())) + "\n" + trailerInfo +
           " 0 R\n/Root " + ref(root) + "\n/Prev " + QByteArray::number(previousXref) +
           "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

}  // namespace vertan::manual
