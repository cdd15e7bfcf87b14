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

PhysicalChemicalSimulator::PhysicalChemicalSimulator(QGraphicsItem* parent)
    : ParticleBoxScreen(parent, 14)
{
    setObjectName(QStringLiteral("physical-chemical"));
    m_buttons = {simStateButton(QStringLiteral("pch-physical"), QStringLiteral("❄️"),
                                QStringLiteral("Мөс хайлах (физик)"), true, [this] { set(false); },
                                12, 900),
                 simStateButton(QStringLiteral("pch-chemical"), QStringLiteral("🔥"),
                                QStringLiteral("Мод шатах (химийн)"), false, [this] { set(true); },
                                12, 900)};
    setParticleBody(QStringLiteral("pch-stage"), 1.7, simButtonRow({m_buttons[0], m_buttons[1]}));
}

PhysicalChemicalSimulator::~PhysicalChemicalSimulator() = default;

void PhysicalChemicalSimulator::set(bool chemical)
{
    m_box.set(chemical);
    chooseStateButton(m_buttons, chemical ? 1 : 0);
    showAll();
}

std::pair<QString, QString> PhysicalChemicalSimulator::texts() const
{
    if (m_box.chemical())
        return {QStringLiteral("Химийн өөрчлөлт"), QStringLiteral("Бөөмс нийлж ШИНЭ бодис (ногоон) үүсэв.")};
    return {QStringLiteral("Физик өөрчлөлт"),
            QStringLiteral("Бөөмс зөвхөн байрлалаа өөрчилнө — шинэ бодис үүсэхгүй.")};
}

std::shared_ptr<ui::Painter> PhysicalChemicalSimulator::framePainter() const
{
    return std::make_shared<ChangePainter>(m_box);
}

}  // namespace zirvel::pc
