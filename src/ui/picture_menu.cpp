#include "ui/picture_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <optional>
#include <string>

#include "qtcanvas/qimage_canvas.h"
#include "session/prompts.h"
#include "ui/session_link.h"

namespace vertan::ui {

void AddPictureMenu(QLabel* picture, const QImageCanvas& canvas, SessionLink& link,
                    Prompts& prompts) {
    picture->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* copy = new QAction(QStringLiteral("Копировать рисунок"), picture);
    copy->setObjectName(QStringLiteral("CopyPicture"));
    QObject::connect(copy, &QAction::triggered, picture,
                     [&canvas] { QGuiApplication::clipboard()->setImage(canvas.image()); });
    picture->addAction(copy);

    auto* save = new QAction(QStringLiteral("Сохранить рисунок..."), picture);
    save->setObjectName(QStringLiteral("SavePicture"));
    QObject::connect(save, &QAction::triggered, picture, [&canvas, &link, &prompts] {
        std::optional<std::string> path;
        link.Call([&path](Session& s) { path = s.SavePictureClick(); });
        if (path && !canvas.image().save(QString::fromStdString(*path), "PNG"))
            prompts.ShowError("Не удалось записать файл «" + *path + "»");
    });
    picture->addAction(save);
}

}  // namespace vertan::ui
