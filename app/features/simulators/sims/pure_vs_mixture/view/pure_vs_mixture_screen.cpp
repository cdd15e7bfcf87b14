#include "app/features/simulators/sims/pure_vs_mixture/view/pure_vs_mixture_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::pm {

namespace ui = platform::ui;

namespace {

const ParticleSide kViews[] = {
    {"pm-pure", "🔵", "Цэвэр", "Цэвэр бодис", "Нэг төрлийн бөөмс, тогтмол хайлах цэгтэй."},
    {"pm-mixture", "🫧", "Холимог", "Холимог бодис",
     "Хэд хэдэн төрлийн бөөмс холилдсон, тогтмол хайлах цэггүй."},
};

}  // namespace

std::vector<BoxDisc> mixtureDiscs(const MixtureBox& box, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double r = kMixDrawn.radius * std::min(w, h);
    std::vector<BoxDisc> discs;
    discs.reserve(box.particles().size());
    for (const MixParticle& p : box.particles())
        discs.push_back({QPointF(p.x * w, p.y * h), r, QColor::fromRgba(mixColour(p, box.pure()))});
    return discs;
}

PureVsMixtureSimulator::PureVsMixtureSimulator(QGraphicsItem* parent)
    : ParticleBoxScreen(parent, 16)
{
    setObjectName(QStringLiteral("pure-vs-mixture"));
    const ParticleSideButtons sides =
        particleSideButtons(kViews, 0, [this](size_t i) { setPure(i == 0); });
    m_buttons = sides.buttons;
    setParticleBody(QStringLiteral("pm-stage"), kMixDrawn.aspect, sides.row, 8);
}

PureVsMixtureSimulator::~PureVsMixtureSimulator() = default;

void PureVsMixtureSimulator::setPure(bool pure)
{
    if (pure == m_box.pure())
        return;
    m_box.setPure(pure);
    chooseStateButton(m_buttons, pure ? 0 : 1);
    showAll();
}

std::pair<QString, QString> PureVsMixtureSimulator::texts() const
{
    return particleSideTexts(kViews[m_box.pure() ? 0 : 1]);
}

std::shared_ptr<ui::Painter> PureVsMixtureSimulator::framePainter() const
{
    return std::make_shared<MixturePainter>(m_box);
}

}  // namespace zirvel::pm
