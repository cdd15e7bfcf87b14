#include "app/features/simulators/sims/physical_chemical/view/physical_chemical_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::pc {

namespace ui = platform::ui;

std::vector<BoxDisc> changeDiscs(const ChangeBox& box, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double r = 0.036 * std::min(w, h);
    std::vector<BoxDisc> discs;
    if (!box.chemical()) {
        for (const QPointF& p : box.wanderers())
            discs.push_back({QPointF(p.x() * w, p.y() * h), r, QColor::fromRgba(kBlue)});
        return discs;
    }
    const double g = pairHalfGap(box.progress()) * w;
    for (const QPointF& c : box.centres()) {
        const QPointF at(c.x() * w, c.y() * h);
        if (box.merged()) {
            discs.push_back({at, 1.25 * r, QColor::fromRgba(kGreen)});
        } else {
            discs.push_back({at - QPointF(g, 0), r, QColor::fromRgba(kBlue)});
            discs.push_back({at + QPointF(g, 0), r, QColor::fromRgba(kOrange)});
        }
    }
    return discs;
}

void ChangePainter::paint(QPainter& painter, QSizeF size) const
{
    paintDiscBox(painter, size, ui::withAlpha(Qt::white, 0.5), changeDiscs(m_box, size));
}

PhysicalChemicalSimulator::PhysicalChemicalSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 14)
{
    setObjectName(QStringLiteral("physical-chemical"));
    m_physical = simStateButton(QStringLiteral("pch-physical"), QStringLiteral("❄️"),
                                QStringLiteral("Мөс хайлах (физик)"), true, [this] { set(false); },
                                12, 900);
    m_chemical = simStateButton(QStringLiteral("pch-chemical"), QStringLiteral("🔥"),
                                QStringLiteral("Мод шатах (химийн)"), false, [this] { set(true); },
                                12, 900);
    const ParticleScreenBody parts = particleScreenBody(QStringLiteral("pch-stage"), 1.7,
                                                        simButtonRow({m_physical, m_chemical}));
    m_title = parts.title;
    m_caption = parts.caption;
    m_stage = parts.stage;
    setBody(parts.body);
    showTexts();
    showFrame();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

PhysicalChemicalSimulator::~PhysicalChemicalSimulator() = default;

void PhysicalChemicalSimulator::set(bool chemical)
{
    m_box.set(chemical);
    setStateButtonChosen(m_physical, !chemical);
    setStateButtonChosen(m_chemical, chemical);
    showTexts();
    showFrame();
}

void PhysicalChemicalSimulator::tick(platform::time::Micros elapsed)
{
    if (m_box.tick(elapsed) > 0)
        showFrame();
}

void PhysicalChemicalSimulator::showTexts()
{
    const bool chemical = m_box.chemical();
    m_title->setText(chemical ? QStringLiteral("Химийн өөрчлөлт") : QStringLiteral("Физик өөрчлөлт"));
    m_caption->setText(chemical ? QStringLiteral("Бөөмс нийлж ШИНЭ бодис (ногоон) үүсэв.")
                                : QStringLiteral("Бөөмс зөвхөн байрлалаа өөрчилнө — шинэ бодис "
                                                 "үүсэхгүй."));
}

void PhysicalChemicalSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<ChangePainter>(m_box));
}

}  // namespace zirvel::pc
