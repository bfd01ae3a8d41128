// The report window's document commands besides the PDF: «Экспорт в ODT...», the choice of
// the sheet frame for the PDF and the print, and «Основная надпись…», the frame's fields.
#pragma once

class QCheckBox;
class QPushButton;
class QWidget;

namespace vertan::ui {

class SessionLink;

QPushButton* MakeOdtButton(QWidget* parent, SessionLink& link);

// «Рамка и основная надпись»: the PDF and the print on framed sheets when ticked.
QCheckBox* MakeFrameChoice(QWidget* parent);

// Opens the dialog with the project's fields; confirmed, they go to the project and the
// organisation and surnames become the defaults of new projects.
QPushButton* MakeTitleBlockButton(QWidget* parent, SessionLink& link);

}  // namespace vertan::ui
