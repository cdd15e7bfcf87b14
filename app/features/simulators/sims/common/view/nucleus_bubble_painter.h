#pragma once
// A nucleus drawn as shaded proton and neutron balls packed on a golden-angle spiral over a soft
// bluish halo. Its counts and geometry (model/nucleus_bubble.h) are what other screens rely on.
#include "platform/ui/paint/painter_view.h"

namespace zirvel {

class NucleusBubblePainter final : public platform::ui::Painter {
public:
    NucleusBubblePainter(int protons, int neutrons) : m_protons(protons), m_neutrons(neutrons) {}
    int protons() const { return m_protons; }
    int neutrons() const { return m_neutrons; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    int m_protons, m_neutrons;
};

}  // namespace zirvel
