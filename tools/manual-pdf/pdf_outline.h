// The PDF's outline (the bookmarks a viewer lists beside the pages): chapters with their
// sections, each opening its page. Added to a finished PDF as an incremental update, since the
// PDF writer of the toolkit writes none.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vertan::manual {

struct OutlineEntry {
    int level = 1;  // 1 a chapter, 2 a section of the chapter before it
    QString title;
    int page = 1;  // from 1
};

// Appends the outline to `pdf` and makes the document open with it shown. Throws
// std::runtime_error when `pdf` is not laid out as the toolkit writes it.
void AppendOutline(QByteArray& pdf, const QList<OutlineEntry>& entries);

}  // namespace vertan::manual
