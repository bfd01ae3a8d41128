/*
 * Adds two actions to a label's right-click menu, both using the canvas and one the session link
 * by reference. Copying reads the canvas image at the moment of the click, while saving goes
 * through SessionLink::Call into SavePictureClick, which receives a callback that turns a chosen
 * format into file bytes. Canvas and link must outlive the label, since the actions belong to it.
 */
#include "ui/picture_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <string>

#include "drawing/stored_drawing.h"
#include "dxf/section_dxf.h"
#include "qtcanvas/picture_files.h"
#include "qtcanvas/qimage_canvas.h"
#include "session/section_picture.h"
#include "ui/session_link.h"

namespace vertan::ui {

void AddPictureMenu(QLabel* picture, const QImageCanvas& canvas, SessionLink& link) {
    picture->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* copy = new QAction(QStringLiteral("Копировать рисунок"), picture);
    copy->setObjectName(QStringLiteral("CopyPicture"));
    QObject::connect(copy, &QAction::triggered, picture,
                     [&canvas] { QGuiApplication::clipboard()->setImage(canvas.image()); });
    picture->addAction(copy);

    auto* save = new QAction(QStringLiteral("Сохранить рисунок..."), picture);
    save->setObjectName(QStringLiteral("SavePicture"));
    QObject::connect(save, &QAction::triggered, picture, [&canvas, &link] {
        link.Call([&canvas](Session& s) {
            s.SavePictureClick([&canvas, &s](PictureFormat format) {
                // PNG takes the pixels already on the canvas and DXF is built from the project's
                // section figure; whatever format remains is treated as SVG.
                if (format == PictureFormat::Png) return PngBytes(canvas.image());
                if (format == PictureFormat::Dxf)
                    return SectionDxf(SectionFigureOfProject(s.project()));
                // The SVG is drawn anew through the same drawing calls as the bitmap.
                StoredDrawing drawing(canvas.Width(), canvas.Height());
                DrawSectionOf(s.project(), drawing);
                return SvgBytes(drawing);
            });
        });
    });
    picture->addAction(save);
}

}  // namespace vertan::ui
