// The image canvas's pixel conventions: exclusive corners, settings that persist between
// calls, text on a brush-coloured cell, thin lines that stop short of their end point.
#include "qtcanvas/qimage_canvas.h"

#include <QtTest>

#include "qtcanvas/program_fonts.h"

using vertan::QImageCanvas;
namespace colours = vertan::colours;

class QImageCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        vertan::LoadProgramFonts();
        vertan::LoadProgramFonts();  // a second call changes nothing
    }

    void startsWhiteAtThePictureSize() {
        const QImageCanvas c;
        QCOMPARE(c.Width(), 458);
        QCOMPARE(c.Height(), 417);
        QCOMPARE(c.image().pixel(200, 200), qRgb(255, 255, 255));
    }

    void rectangleOutlineEndsOnePixelBeforeTheSecondCorner() {
        QImageCanvas c(20, 20);
        c.SetBrushColor(colours::kSilver);
        c.Rectangle(2, 3, 8, 9);
        const QImage& im = c.image();
        QCOMPARE(im.pixel(2, 3), qRgb(0, 0, 0));
        QCOMPARE(im.pixel(7, 8), qRgb(0, 0, 0));
        QCOMPARE(im.pixel(8, 8), qRgb(255, 255, 255));
        QCOMPARE(im.pixel(7, 9), qRgb(255, 255, 255));
        QCOMPARE(im.pixel(5, 6), qRgb(192, 192, 192));
    }

    void ellipseFitsTheSameBoxTheOtherWayRound() {
        QImageCanvas c(20, 20);
        c.SetBrushColor(colours::kGrey);
        c.Ellipse(12, 12, 2, 2);  // corners swapped: still the box 2..11
        const QImage& im = c.image();
        QCOMPARE(im.pixel(2, 7), qRgb(0, 0, 0));
        QCOMPARE(im.pixel(11, 7), qRgb(0, 0, 0));
        QCOMPARE(im.pixel(12, 7), qRgb(255, 255, 255));
        QCOMPARE(im.pixel(7, 7), qRgb(128, 128, 128));
    }

    void penAndBrushStayAsSetAcrossCalls() {
        QImageCanvas c(20, 20);
        c.SetPenColor(colours::kRed);
        c.SetBrushColor(colours::kGrey);
        c.MoveTo(0, 0);
        c.LineTo(5, 0);
        c.Rectangle(2, 2, 10, 10);
        QCOMPARE(c.image().pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(c.image().pixel(5, 5), qRgb(128, 128, 128));
    }

    void thinLineStopsShortOfItsEndPoint() {
        QImageCanvas c(20, 20);
        c.MoveTo(2, 5);
        c.LineTo(10, 5);
        QCOMPARE(c.image().pixel(2, 5), qRgb(0, 0, 0));
        QCOMPARE(c.image().pixel(9, 5), qRgb(0, 0, 0));
        QCOMPARE(c.image().pixel(10, 5), qRgb(255, 255, 255));
    }

    void textSitsOnABrushColouredCellFromItsTopLeftCorner() {
        QImageCanvas c(60, 30);
        c.SetBrushColor(colours::kSilver);
        c.FillRect(0, 0, 60, 30);
        c.SetBrushColor(colours::kWhite);
        c.SetFontColor(colours::kRed);
        c.SetFontSize(10);
        c.TextOut(10, 5, "Z");
        const QImage& im = c.image();
        QCOMPARE(im.pixel(10, 5), qRgb(255, 255, 255));  // the cell starts at the point
        QCOMPARE(im.pixel(9, 5), qRgb(192, 192, 192));
        QCOMPARE(im.pixel(10, 4), qRgb(192, 192, 192));
        int red = 0, below = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                if (im.pixel(x, y) == qRgb(255, 0, 0)) {
                    ++red;
                    if (y > 5 + 13) ++below;
                }
        QVERIFY(red > 5);    // a letter, drawn without antialiasing in the font colour
        QCOMPARE(below, 0);  // 10 pt is 13 px: the letter stays within its line
    }
};

QTEST_MAIN(QImageCanvasTest)
#include "qimage_canvas_test.moc"
