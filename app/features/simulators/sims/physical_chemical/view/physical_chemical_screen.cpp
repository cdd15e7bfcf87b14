#include "app/features/simulators/sims/physical_chemical/view/physical_chemical_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::pc {

namespace ui = platform::ui;

namespace {

const ParticleSide kChanges[] = {
    {"pch-physical", "❄️", "Мөс хайлах (физик)", "Физик өөрчлөлт",
     "Бөөмс зөвхөн байрлалаа өөрчилнө — шинэ бодис үүсэхгүй."},
    {"pch-chemical", "🔥", "Мод шатах (химийн)", "Химийн өөрчлөлт",
     "Бөөмс нийлж ШИНЭ бодис (ногоон) үүсэв."},
};

}  // namespace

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
    const ParticleSideButtons sides =
        particleSideButtons(kChanges, 0, [this](size_t i) { set(i == 1); }, 900);
    m_buttons = sides.buttons;
    setParticleBody(QStringLiteral("pch-stage"), 1.7, sides.row);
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
    return particleSideTexts(kChanges[m_box.chemical() ? 1 : 0]);
}

std::shared_ptr<ui::Painter> PhysicalChemicalSimulator::framePainter() const
{
    return std::make_shared<ChangePainter>(m_box);
}

}  // namespace zirvel::pc
