#pragma once
// The two pictures of the heating curves: the temperature-time chart of the substances shown
// (grid, axes, the melting band, each curve with its glow over the melting stretch, its moving
// dot and, once melting is over, a badge naming a flat or a sloped stretch), and a strip of
// particles that leave their lattice one by one for the liquid pool as the substance melts.
#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <vector>

namespace zirvel::pc {

// The chart draws nothing below this size, the strip nothing below its own.
inline constexpr double kPcChartMinWidth = 132;
inline constexpr double kPcChartMinHeight = 96;
inline constexpr double kPcStripMinWidth = 24;
inline constexpr double kPcStripMinHeight = 16;

// Where the badge of each shown substance stands once melting is over (empty before): the first
// above its melting stretch, the second below, both kept inside the plot.
std::vector<QRectF> pcBadgeRects(const PcAxis& axis, const std::vector<const PcSub*>& shown, QSizeF size);
// The badge's text, translated: "0°C · ХАВТГАЙ" or "−6…−2°C · НАЛУУ".
QString pcBadgeText(const PcSub& sub);

// Sets up the view the chart is painted in. The chart's still parts (the grid with its labels,
// the dashed melting levels, the badges) come from kept images, so the view keeps no still face
// of its own (it would only copy them); its curves and glows are middling smooth shapes and it
// touches nothing bound to the GUI thread, so it paints on the fill thread.
void pcChartViewSetUp(platform::ui::PainterView* view);

class PcChartPainter final : public platform::ui::Painter {
public:
    // `progress` is the run's progress 0..1, read as 0 while no run has started.
    PcChartPainter(const PcAxis& axis, double progress, bool started, std::vector<const PcSub*> shown);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    double progress() const { return m_v; }

private:
    PcAxis m_axis;
    double m_v;
    bool m_started;
    std::vector<const PcSub*> m_shown;
};

class PcStripPainter final : public platform::ui::Painter {
public:
    // `wobble` is the 2.4 s repeating jiggle 0..1.
    PcStripPainter(const PcSub& sub, double progress, bool started, double wobble);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    const PcSub* m_sub;
    double m_v;
    bool m_started;
    double m_wobble;
};

}  // namespace zirvel::pc
