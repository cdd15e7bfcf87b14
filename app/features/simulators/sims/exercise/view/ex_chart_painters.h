#pragma once
// The two charts of the exercise lab. The run chart: heart rate and breathing on one 0..200
// scale with the resting heart rate dashed, a band over the exercise, the lactic acid as an area
// and the energy shares as stacked columns, over a minute axis. The recovery chart: the counted
// pulse of A and B at rest and in minutes 0 to 8 after their run.
#include "app/features/simulators/sims/exercise/model/ex_run.h"
#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/text/text_box.h"

#include <QColor>
#include <map>
#include <optional>
#include <vector>

namespace zirvel::exercise {

class ExChartPainter final : public platform::ui::Painter {
public:
    std::vector<ExSample> samples;
    double span = 360;
    std::optional<double> exStart;
    std::optional<double> exEnd;
    double restHr = 70;
    platform::ui::TextStyle style;
    QColor textColour = QColor(0x2A, 0x1F, 0x1D);

    // The three plots at that size, with the room the labels measure.
    ExChartAreas areas(QSizeF size) const;
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
};

// The catalogue card's still picture: a jogger beside the chart of an untrained 30 s sprint and
// its recovery up to 4 minutes, worked out once per process. The chart shows no labels.
class ExPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
    static const ExChartPainter& chart();
};

struct ExRecoverySeries {
    std::optional<int> restBpm;
    std::map<int, int> minutes;  // minute 0..8 → bpm
    QRgb colour = 0xFF3D84C6;
};

class ExRecoveryPainter final : public platform::ui::Painter {
public:
    std::vector<ExRecoverySeries> series;
    platform::ui::TextStyle style;
    QColor textColour = QColor(0x2A, 0x1F, 0x1D);

    // The frame and columns at that size, with the room the labels measure.
    ExRecoveryFrame frame(QSizeF size) const;
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
};

// The energy-now bar along the foot of the runner's scene: where the muscles' energy comes from
// this second, one rounded segment per source in proportion to its share.
class ExEnergyNowPainter final : public platform::ui::Painter {
public:
    std::vector<ExEnergySegment> segments;

    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
};

}  // namespace zirvel::exercise
