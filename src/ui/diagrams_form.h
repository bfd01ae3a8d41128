// «Диаграммы взаимодействия»: the three diagrams of the main window's inputs, recomputed off the
// user-interface thread after every change, with hover values, zoom and PNG/SVG export.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <stop_token>
#include <thread>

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
    ~TDiagramsForm() override;

    const std::array<DiagramPlot, 3>& plots() const { return plots_; }
    bool computing() const { return worker_ != nullptr; }
    QString status() const;
    // Asks for a file and writes diagram `index` (0 N–My, 1 N–Mz, 2 My–Mz) into it, as PNG or
    // SVG by the chosen file's extension; `proposed` is the extension proposed.
    void Export(int index, PictureFormat proposed);

  signals:
    void updated();  // new diagrams (or the reason there are none) are shown

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Follow();  // the inputs may have changed: recompute when shown
    void Start();
    void Show(std::array<DiagramPlot, 3> plots, unsigned generation);
    void Redraw();  // the computed plots with the load cases' marks as they stand
    void Hovered(int index, const QPointF& point, bool state);

    SessionLink& link_;
    std::array<QChartView*, 3> views_{};
    QLabel* status_ = nullptr;
    QLabel* hover_ = nullptr;
    QComboBox* exportChoice_ = nullptr;
    QTimer* delay_ = nullptr;
    std::array<DiagramPlot, 3> computed_;  // the last computed plots, without the cases
    std::array<DiagramPlot, 3> plots_;     // as shown
    bool drawn_ = false;
    std::string key_;  // the inputs of the shown or coming plots (DiagramInputsKey)
    std::unique_ptr<std::jthread> worker_;
    unsigned generation_ = 0;
    bool pending_ = false;  // a change arrived while a computation ran
};

}  // namespace vertan::ui
