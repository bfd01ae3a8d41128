#include "ui/box_looks.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vertan::ui {
namespace {

struct Tint {
    QColor background;
    QColor text;
};

// Tints that keep dark text readable; the words beside the box tell the same without colour.
Tint TintOf(VerdictKind kind) {
    // Every kind other than Ensured gets the red pair, so callers must rule out None first.
    if (kind == VerdictKind::Ensured) return {QColor(0xc6, 0xef, 0xce), QColor(0x00, 0x61, 0x00)};
    return {QColor(0xff, 0xc7, 0xce), QColor(0x9c, 0x00, 0x06)};
}

// The room the box's style gives its text: the contents rectangle less the text margins and
// the two pixels the box keeps free on either side.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int kSideGap = 2;
    // With contents 80 pixels wide and no text margins, 80 - 2 * 2 leaves 76 for the text.
    return contents.width() - margins.left() - margins.right() - 2 * kSideGap;
}

QPalette ReadOnlyPalette(const QWidget* box) {
    QPalette palette = box->palette();
    // Base is the role a line edit fills its background with; Window is the colour of the
    // surrounding form.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    return palette;
}

}  // namespace

void LookReadOnly(QLineEdit* box) {
    box->setReadOnly(true);
    // A click can still focus the box to select and copy its text, while Tab passes it by.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setPalette(ReadOnlyPalette(box));
}

// Both start from the window's own colours, never from the last verdict's tint.
void ShowVerdict(const Verdict& verdict, QLineEdit* kmax, QLabel* label) {
    QPalette boxPalette = ReadOnlyPalette(kmax->parentWidget());
    QPalette labelPalette = label->parentWidget()->palette();
    if (verdict.kind != VerdictKind::None) {
        const Tint tint = TintOf(verdict.kind);
        boxPalette.setColor(QPalette::Base, tint.background);
        boxPalette.setColor(QPalette::Text, tint.text);
        labelPalette.setColor(QPalette::WindowText, tint.text);
    }
    kmax->setPalette(boxPalette);
    label->setPalette(labelPalette);
    label->setText(QString::fromStdString(verdict.text));
    label->setToolTip(QString::fromStdString(verdict.tip));
}

void TipResult(QLineEdit* box, const QString& note) {
    // The comparison is strict: with room for 76 pixels, a text of 76 fits and one of 77 counts as
    // cut.
    const bool cut = box->fontMetrics().horizontalAdvance(box->text()) > TextRoom(box);
    QStringList lines;
    if (!note.isEmpty()) lines << note;
    if (cut) lines << box->text();
    // With no note and nothing cut the joined text is empty, which removes an earlier tool tip.
    box->setToolTip(lines.join(QLatin1Char('\n')));
}

void ShowCaseSummary(const CaseSummary& summary, QLabel* label) {
    QPalette palette = label->parentWidget()->palette();
    if (summary.kind != VerdictKind::None)
        palette.setColor(QPalette::WindowText, TintOf(summary.kind).text);
    label->setPalette(palette);
    label->setText(QString::fromStdString(summary.shortLine));
    label->setToolTip(QString::fromStdString(summary.tip));
}

}  // namespace vertan::ui
