// «Диаграммы взаимодействия»: the three diagrams of the main window's inputs, which the session
// recomputes in the background after every change, with hover values, zoom and PNG/SVG export.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "session/picture_file.h"
#include "studies/diagram_plots.h"

class QChartView;
class QComboBox;
class QLabel;
class QTimer;

namespace vertan::ui {

class SessionLink;

class TDiagramsForm : public QWidget {
    Q_OBJECT

  public:
    TDiagramsForm(SessionLink& link, QWidget* parent);

    const std::array<DiagramPlot, 3>& plots() const { return plots_; }
    bool computing() const;
    QString status() const;
    // Asks for a file and writes diagram `index` (0 N–My, 1 N–Mz, 2 My–Mz) into it, as PNG or
    // SVG by the chosen file's extension; `proposed` is the extension proposed.
    void Export(int index, PictureFormat proposed);
    // Diagrams may be ready: takes them from the session (called on this window's thread).
    void Poll();

  signals:
    void updated();  // new diagrams (or the reason there are none) are shown

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Follow();  // the inputs may have changed: recompute when shown
    void Start();
    void Show();  // the session's plots, with the load cases' marks as they stand
    void Draw(std::array<DiagramPlot, 3> shown);
    void Hovered(int index, const QPointF& point, bool state);

    SessionLink& link_;
    std::array<QChartView*, 3> views_{};
    QLabel* status_ = nullptr;
    QLabel* hover_ = nullptr;
    QComboBox* exportChoice_ = nullptr;
    QComboBox* boundaries_ = nullptr;  // which boundaries are drawn (the session's choice)
    QTimer* delay_ = nullptr;
    std::array<DiagramPlot, 3> plots_;  // as shown
    bool drawn_ = false;
    std::string key_;                // the inputs of the shown or coming plots (DiagramInputsKey)
    std::uint64_t shownNumber_ = 0;  // the session's diagrams last shown (diagramsNumber)
};

}  // namespace vertan::ui
