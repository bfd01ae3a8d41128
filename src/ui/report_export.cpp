#include "ui/report_export.h"

#include <QPushButton>

#include "printing/odt_output.h"
#include "ui/session_link.h"

namespace vertan::ui {

QPushButton* MakeOdtButton(QWidget* parent, SessionLink& link) {
    auto* button = new QPushButton(QStringLiteral("Экспорт в ODT..."), parent);
    button->setObjectName(QStringLiteral("ButtonOdt"));
    QObject::connect(button, &QPushButton::clicked, parent, [&link] {
        link.Call([](Session& s) { s.SaveReportOdtClick(printing::WriteReportOdt); });
    });
    return button;
}

}  // namespace vertan::ui
