// The report window's «Экспорт в ODT...»: the report document as OpenDocument Text.
#pragma once

class QPushButton;
class QWidget;

namespace vertan::ui {

class SessionLink;

QPushButton* MakeOdtButton(QWidget* parent, SessionLink& link);

}  // namespace vertan::ui
