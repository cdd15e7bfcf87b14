#pragma once
// The tree trunk of the moth mode: its bark (clean with lichens or sooty), the moths resting on
// it, the learner's catches of a running hunt as orange crosses, and the moths the last
// generation lost fading out under red rings.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "platform/ui/paint/painter_view.h"

#include <QSizeF>

namespace zirvel::selection {

// The drawn length of one moth in a trunk of `size` holding `n` moths: 0.62 × √(area / n),
// 18 to 44 pixels. A tap finds its moth with the same length.
double slMothSpan(QSizeF size, int n);

// One moth as a kit figure (±56 × −33 … 27 kit units), at an opacity (1 opaque).
bio::BioKitFigure slPaintMoth(bool dark, double opacity);

// The bark texture filling (0, 0, size); the same bark and size always look the same.
void slPaintBark(QPainter& p, const bio::BioKitLook& look, QSizeF size, SlBark bark);

// Reads the population when it paints, so a repaint on the frame counter shows the moths where
// they are now; the population must outlive the painter's view. `fade` (0 … 1) is how far the
// last catches still show.
class SlTrunkPainter final : public platform::ui::Painter {
public:
    SlTrunkPainter(const SlMothPop& pop, SlBark bark, double fade);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const SlMothPop& pop() const { return m_pop; }
    SlBark bark() const { return m_bark; }
    double fade() const { return m_fade; }

private:
    const SlMothPop& m_pop;
    SlBark m_bark;
    double m_fade;
};

}  // namespace zirvel::selection
