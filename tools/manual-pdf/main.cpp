// vertan-manual-pdf INPUT.html OUTPUT.pdf: writes the user manual as an A4 PDF, without a display.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "manual_book.h"

namespace {

// One of the two families is enough; with neither, the run only warns and goes on. QFontDatabase
// needs a QGuiApplication, so main calls this after creating one.
void warnWithoutFonts() {
    const QStringList families = QFontDatabase::families();
    for (const char* wanted : {"DejaVu Serif", "Liberation Serif"})
        if (families.contains(QString::fromLatin1(wanted))) return;
    std::fprintf(stderr,
                 "vertan-manual-pdf: neither DejaVu Serif nor Liberation Serif is installed; "
                 "the manual falls back to another font\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Runs at build time, where there may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    // The program's name counts as the first argument, so two operands make three.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vertan-manual-pdf INPUT.html OUTPUT.pdf\n");
        return 2;
    }
    QFile input(args[1]);
    // The input is opened before the output is touched, so an unreadable source leaves an earlier
    // PDF as it was.
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vertan-manual-pdf: cannot read %s: %s\n", qPrintable(args[1]),
                     qPrintable(input.errorString()));
        return 1;
    }
    warnWithoutFonts();

    const vertan::manual::BookText text{QString::fromUtf8(input.readAll()),
                                        QStringLiteral("Вертан v.2.1. Руководство пользователя")};
    // writeBook throws when the file cannot be written and also when the page numbers of the
    // contents do not settle; both end in a message and exit code 1, while wrong usage gives 2.
    try {
        const int pages = vertan::manual::writeBook(text, args[2]);
        std::printf("vertan-manual-pdf: %d pages written to %s\n", pages, qPrintable(args[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vertan-manual-pdf: %s\n", error.what());
        return 1;
    }
    return 0;
}
