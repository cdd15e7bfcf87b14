#include "app/features/simulators/sims/metallic_sea/view/metallic_sea_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/metallic_sea/model/metallic_sea.h"
#include "app/features/simulators/sims/metallic_sea/view/sea_painter.h"

namespace zirvel::sea {

MetallicSeaSimulator::MetallicSeaSimulator(QGraphicsItem* parent)
    : ParticleBoxScreen(parent)
    , m_drift(kSeaElectrons, kSeaDriftWalls, m_rng)
    , m_ions(seaIons())
{
    setObjectName(QStringLiteral("metallic-sea"));
    auto* why = simText(QStringLiteral("⚡ Тийм учраас металл цахилгаан дамжуулж, давтагддаг."),
                        AppText::body(12, {.color = AppColors::muted, .weight = 800}), 2, 9.0);
    why->setTextAlign(Qt::AlignCenter);
    why->setObjectName(QStringLiteral("sea-why"));
    setParticleBody(QStringLiteral("sea-stage"), 1.5, why, 8);
}

MetallicSeaSimulator::~MetallicSeaSimulator() = default;

int MetallicSeaSimulator::stepBox(platform::time::Micros elapsed)
{
    return m_drift.tick(elapsed);
}

std::pair<QString, QString> MetallicSeaSimulator::texts() const
{
    return {QStringLiteral("Металлын холбоо — электрон далай"),
            QStringLiteral("Эерэг ионууд тогтмол, чөлөөт электронууд («далай») хооронд нь "
                           "хөдөлнө.")};
}

std::shared_ptr<platform::ui::Painter> MetallicSeaSimulator::framePainter() const
{
    return std::make_shared<SeaPainter>(m_ions, m_drift.positions());
}

}  // namespace zirvel::sea
