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

void MixturePainter::paint(QPainter& painter, QSizeF size) const
{
    paintDiscBox(painter, size, ui::withAlpha(Qt::white, 0.5), mixtureDiscs(m_box, size));
}

PureVsMixtureSimulator::PureVsMixtureSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 16)
{
    setObjectName(QStringLiteral("pure-vs-mixture"));
    m_pure = simStateButton(QStringLiteral("pm-pure"), QStringLiteral("🔵"),
                            QStringLiteral("Цэвэр"), true, [this] { setPure(true); });
    m_mixture = simStateButton(QStringLiteral("pm-mixture"), QStringLiteral("🫧"),
                               QStringLiteral("Холимог"), false, [this] { setPure(false); });
    const ParticleScreenBody parts = particleScreenBody(QStringLiteral("pm-stage"), 1.7,
                                                        simButtonRow({m_pure, m_mixture}), 8);
    m_title = parts.title;
    m_caption = parts.caption;
    m_stage = parts.stage;
    setBody(parts.body);
    showTexts();
    showFrame();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

PureVsMixtureSimulator::~PureVsMixtureSimulator() = default;

void PureVsMixtureSimulator::setPure(bool pure)
{
    if (pure == m_box.pure())
        return;
    m_box.setPure(pure);
    setStateButtonChosen(m_pure, pure);
    setStateButtonChosen(m_mixture, !pure);
    showTexts();
    showFrame();
}

void PureVsMixtureSimulator::tick(platform::time::Micros elapsed)
{
    if (m_box.tick(elapsed) > 0)
        showFrame();
}

void PureVsMixtureSimulator::showTexts()
{
    const bool pure = m_box.pure();
    m_title->setText(pure ? QStringLiteral("Цэвэр бодис") : QStringLiteral("Холимог бодис"));
    m_caption->setText(pure ? QStringLiteral("Нэг төрлийн бөөмс, тогтмол хайлах цэгтэй.")
                            : QStringLiteral("Хэд хэдэн төрлийн бөөмс холилдсон, тогтмол хайлах "
                                             "цэггүй."));
}

void PureVsMixtureSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<MixturePainter>(m_box));
}

}  // namespace zirvel::pm
