// The section picture's context menu: «Копировать рисунок» puts the picture on the clipboard,
// «Сохранить рисунок...» writes it as a PNG or SVG file where the session's dialog says.
#pragma once

class QLabel;

namespace vertan {
class QImageCanvas;
}  // namespace vertan

namespace vertan::ui {

class SessionLink;

void AddPictureMenu(QLabel* picture, const QImageCanvas& canvas, SessionLink& link);

}  // namespace vertan::ui
