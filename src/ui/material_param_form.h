// TMaterialParamForm, "Характеристики материалов": nine computed material values, each of
// which the user may replace by a value of their own. Modeless; closing only hides it, «Отмена»
// and Esc also undo what was changed since it was opened.
#pragma once

#include <QWidget>
#include <array>

#include "ui/session_link.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vertan::ui {

class TMaterialParamForm : public QWidget {
    Q_OBJECT

  public:
    TMaterialParamForm(SessionLink& link, QWidget* parent);

    void Refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildRow(int row, QWidget* group, int y);
    void Accept();
    // «Отмена» and Esc: back to the overrides the dialog was opened with.
    void Cancel();

    SessionLink& link_;
    std::array<QLineEdit*, kOverrideCount> boxes_{};
    std::array<QCheckBox*, kOverrideCount> checks_{};
    QPushButton* accept_ = nullptr;
};

}  // namespace vertan::ui
