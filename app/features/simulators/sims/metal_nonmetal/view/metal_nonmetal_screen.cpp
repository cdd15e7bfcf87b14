#include "app/features/simulators/sims/metal_nonmetal/view/metal_nonmetal_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "app/features/simulators/sims/metal_nonmetal/model/materials.h"
#include "app/features/simulators/sims/metal_nonmetal/view/circuit_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"

#include <algorithm>

namespace zirvel::mnm {

namespace ui = platform::ui;

QString circuitHeadline(int material)
{
    const Material& m = materials()[size_t(material)];
    return trArgs(m.metal ? QStringLiteral("💡 Асав! {0} — металл")
                          : QStringLiteral("Асахгүй. {0} — металл бус"),
                  {zirvel::tr(m.name)});
}

MetalNonmetalSimulator::MetalNonmetalSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("metal-nonmetal"));
    m_body = new ui::Slot;
    setBody(m_body);
    rebuild();
}

MetalNonmetalSimulator::~MetalNonmetalSimulator() = default;

void MetalNonmetalSimulator::select(int index)
{
    m_selected = std::clamp(index, 0, int(materials().size()) - 1);
    rebuild();
}

void MetalNonmetalSimulator::rebuild()
{
    const Material& chosen = materials()[size_t(m_selected)];
    auto* stage = new CircuitStage;
    stage->show(chosen);
    ui::Column* column = simPictureColumn(
        {.heading = circuitHeadline(m_selected),
         .headingKey = QStringLiteral("mnm-headline"),
         .line = chosen.metal ? QStringLiteral("Металл цахилгаан гүйдэл дамжуулна.")
                              : QStringLiteral("Металл бус цахилгаан дамжуулдаггүй."),
         .picture = stage,
         .aspect = 1.3,
         .maxWidth = 560});
    column->addSpacing(10);
    auto* buttons = new ui::Flow;
    buttons->setSpacing(8);
    buttons->setRunSpacing(8);
    buttons->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(materials().size()); ++i) {
        const Material& m = materials()[size_t(i)];
        buttons->add(simStateButton(
            QStringLiteral("mnm-material-%1").arg(i), m.emoji, m.name, i == m_selected,
            [this, i] { select(i); }, 12, 900));
    }
    column->add(buttons, ui::CrossAlign::Stretch);
    m_body->setChild(column);
}

}  // namespace zirvel::mnm
