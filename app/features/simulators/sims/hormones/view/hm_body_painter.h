#pragma once
// The hormones lab's human body: the figure with its glands and organs and, by mode, a released
// hormone travelling through the blood to its target organs (glows, rings, badges and up to 40
// dots), or a nerve-versus-hormone run (the nerve to the left arm, the adrenaline effects and an
// eye inset). The figure and the front organs are recorded once per canvas size and mode and
// replayed from the kit's picture cache; only what moves is drawn every frame.
#include "app/features/simulators/sims/hormones/model/hm_model.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::hormones {

class HmBodyPainter : public platform::ui::Painter {
public:
    HmBodyPainter(HmMode mode, std::optional<HmGland> gland, std::optional<HmRelease> release,
                  std::optional<HmSignalRun> run, double phase)
        : m_mode(mode)
        , m_gland(gland)
        , m_release(release)
        , m_run(run)
        , m_phase(phase)
    {
    }
    // The catalogue card's picture: the pituitary chosen and TSH spreading 2.2 s after its
    // release, at animation time 0.25 s.
    static HmBodyPainter preview()
    {
        return HmBodyPainter(HmMode::targets, HmGland::pituitary, HmRelease{HmHormone::tsh, std::nullopt, 2.2},
                             std::nullopt, 0.25);
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // The heart's size at this phase: it shrinks by up to 6 % once a beat, 1.1 beats a second, or
    // 2.2 while adrenaline has reached it.
    static double heartScale(double phase, bool fast);
    // A line width in body units that is never thinner than `px` canvas pixels at this scale.
    static double widthAtLeast(double px, double scale);

private:
    void drawRelease(QPainter& p, double inv) const;
    void drawSignal(QPainter& p, double inv) const;
    void drawRings(QPainter& p, double inv) const;

    HmMode m_mode;
    std::optional<HmGland> m_gland;
    std::optional<HmRelease> m_release;
    std::optional<HmSignalRun> m_run;
    double m_phase;
};

}  // namespace zirvel::hormones
