/*
 * Builds the report window's ODT button, frame tick box and title block button, each owned by the
 * given parent. The ODT button passes its writer function to the session, the tick box only holds
 * a state to be read later, and the title block button edits a copy of the project's fields before
 * handing it back through SessionLink::Call.
 */
#include "ui/report_export.h"

#include <QCheckBox>
#include <QPushButton>

#include "printing/odt_output.h"
#include "ui/session_link.h"
#include "ui/title_block_dialog.h"

namespace vertan::ui {

QPushButton* MakeOdtButton(QWidget* parent, SessionLink& link) {
    auto* button = new QPushButton(QStringLiteral("Экспорт в ODT..."), parent);
    button->setObjectName(QStringLiteral("ButtonOdt"));
    QObject::connect(button, &QPushButton::clicked, parent, [&link] {
        link.Call([](Session& s) { s.SaveReportOdtClick(printing::WriteReportOdt); });
    });
    return button;
}

QCheckBox* MakeFrameChoice(QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("Рамка и основная надпись"), parent);
    box->setObjectName(QStringLiteral("CheckFrame"));
    box->setToolTip(QStringLiteral(
        "PDF и печать на листах A4 с рамкой и основной надписью текстовых документов"));
    return box;
}

QPushButton* MakeTitleBlockButton(QWidget* parent, SessionLink& link) {
    auto* button = new QPushButton(QStringLiteral("Основная надпись…"), parent);
    button->setObjectName(QStringLiteral("ButtonTitleBlock"));
    QObject::connect(button, &QPushButton::clicked, parent, [parent, &link] {
        if (link.busy()) return;
        // A copy, so leaving the dialog unconfirmed changes nothing in the project.
        TitleBlock fields = link.session().project().titleBlock;
        if (!EditTitleBlock(parent, fields)) return;
        // Stored before the call, because TitleBlockDefaults() inside it reads the defaults for
        // new projects.
        RememberTitleBlockDefaults(fields);
        link.Call([&fields](Session& s) {
            s.TitleBlockEdited(fields);
            s.SetNewTitleBlock(TitleBlockDefaults());
        });
    });
    return button;
}

}  // namespace vertan::ui
