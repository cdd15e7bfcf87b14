#include "app/features/simulators/sims/pure_vs_mixture/view/pure_vs_mixture_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::pm {

namespace ui = platform::ui;

std::vector<BoxDisc> mixtureDiscs(const MixtureBox& box, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double r = 0.034 * std::min(w, h);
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
    m_buttons = {simStateButton(QStringLiteral("pm-pure"), QStringLiteral("🔵"),
                                QStringLiteral("Цэвэр"), true, [this] { setPure(true); }),
                 simStateButton(QStringLiteral("pm-mixture"), QStringLiteral("🫧"),
                                QStringLiteral("Холимог"), false, [this] { setPure(false); })};
    setParticleBody(QStringLiteral("pm-stage"), 1.7, simButtonRow({m_buttons[0], m_buttons[1]}), 8);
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
    if (m_box.pure())
        return {QStringLiteral("Цэвэр бодис"), QStringLiteral("Нэг төрлийн бөөмс, тогтмол хайлах цэгтэй.")};
    return {QStringLiteral("Холимог бодис"),
            QStringLiteral("Хэд хэдэн төрлийн бөөмс холилдсон, тогтмол хайлах цэггүй.")};
}

std::shared_ptr<ui::Painter> PureVsMixtureSimulator::framePainter() const
{
    return std::make_shared<MixturePainter>(m_box);
}

}  // namespace zirvel::pm
