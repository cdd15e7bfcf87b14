#include "app/features/simulators/sims/molecule_shapes/view/vsepr_stepper.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

namespace zirvel::ms {

namespace ui = platform::ui;

QGraphicsWidget* vseprStepper(const VseprStepperDef& def)
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(12, 12), simParticleBall(def.dot, 12, 0)));
    auto* text = simText(tr(def.label) + QStringLiteral(": ") + QString::number(def.value),
                         AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1, 10.0);
    text->setObjectName(def.key + QStringLiteral("-count"));
    row->addFlex(text, 1, ui::FlexFit::Loose);
    const SimCounterButtons buttons = simCounterButtons({.key = def.key,
                                                         .look = SimCounterLook::round,
                                                         .value = def.value,
                                                         .min = def.min,
                                                         .max = def.max,
                                                         .onStep = def.onStep});
    row->add(buttons.minus);
    row->add(buttons.plus);
    return row;
}

}  // namespace zirvel::ms
