#include "ui/box_looks.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace vertan::ui {
namespace {

struct Tint {
    QColor background;
    QColor text;
};

// Tints that keep dark text readable; the words beside the box tell the same without colour.
Tint TintOf(VerdictKind kind) {
    if (kind == VerdictKind::Ensured) return {QColor(0xc6, 0xef, 0xce), QColor(0x00, 0x61, 0x00)};
    return {QColor(0xff, 0xc7, 0xce), QColor(0x9c, 0x00, 0x06)};
}

QPalette ReadOnlyPalette(const QWidget* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    return palette;
}

}  // namespace

void LookReadOnly(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setPalette(ReadOnlyPalette(box));
}

void ShowVerdict(const Verdict& verdict, QLineEdit* kmax, QLabel* label) {
    QPalette boxPalette = ReadOnlyPalette(kmax);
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

}  // namespace vertan::ui
