#pragma once
// The mixture lab's bench, in a 370 × 303 frame scaled to the stage and standing on its bottom
// edge: the jars of the picks, the beaker being mixed and stirred, and after each accepted step
// the apparatus of its method over the 1400 ms run (eased) and the 2 s loop. The picture is a
// pure function of the inputs; grain scatters are drawn again from their seeds every frame.
#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>

namespace zirvel::mx {

struct MxGrain {
    double x, y, floatY, angle;  // frame units; angle in degrees
};

// The grains of one scatter, the same for the same seed.
std::vector<MxGrain> mxGrains(MxSub sub, int count, int seed, double spread);
// A grain's side: 7 for a crystal (salt, sugar), 5 for iron, 6 otherwise.
double mxGrainSize(MxSub sub);
// An open vessel outline: down the left, round the two bottom corners, up the right.
QPainterPath mxBeakerPath(double x, double y, double w, double h, double r);
// The jar centres for this many picks.
std::vector<double> mxJarCentres(int picks);

class MxStagePainter final : public platform::ui::Painter {
public:
    MxStagePainter(MxStageData data, double run, double loop);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const MxStageData& data() const { return m_data; }

private:
    double t() const;
    void jars(QPainter& p) const;
    void beaker(QPainter& p) const;
    void contents(QPainter& p, const MxMix& mix) const;
    void drawGrain(QPainter& p, MxSub sub, double x, double y, double angle, double opacity) const;
    void stirRod(QPainter& p) const;
    void filter(QPainter& p) const;
    void magnet(QPainter& p) const;
    void jug(QPainter& p) const;
    void evaporation(QPainter& p) const;
    void distillation(QPainter& p) const;
    void separatingFunnel(QPainter& p) const;

    MxStageData m_data;
    double m_run;
    double m_loop;
};

// The method's line icon in a 24 × 24 design, scaled by the width alone; outlines only.
class MxMethodIconPainter final : public platform::ui::Painter {
public:
    MxMethodIconPainter(MxMethod method, QColor color)
        : m_method(method)
        , m_color(color)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    static QPainterPath iconPath(MxMethod method);

private:
    MxMethod m_method;
    QColor m_color;
};

// The catalogue card's still picture: oil over water with sand in a beaker, a filter funnel
// with sand on its paper, and a horseshoe magnet holding iron filings.
class MxPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

}  // namespace zirvel::mx
