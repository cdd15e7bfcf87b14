#include "app/features/simulators/sims/molecule_shapes/view/vsepr_stepper.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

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

ui::Column* vseprShapeCardColumn(const QString& name, const QString& key, int nameLines)
{
    auto* card = new ui::Column;
    card->setSpacing(3);
    card->add(simText(QStringLiteral("МОЛЕКУЛЫН ХЭЛБЭР"),
                      AppText::display(11, {.color = 0xFF7A6B63, .weight = 900}), 1, 8.0),
              ui::CrossAlign::Stretch);
    auto* text = simText(name, AppText::display(20, {.color = AppColors::ink, .weight = 900}),
                         nameLines, 12.0);
    text->setObjectName(key);
    card->add(text, ui::CrossAlign::Stretch);
    return card;
}

QGraphicsWidget* vseprShapeCard(ui::Column* column, double width)
{
    return new ui::SizedBox(QSizeF(width, -1), simCard(column, simBox(Qt::white, ink(), 2, 14, 3),
                                                       QMarginsF(12, 10, 12, 10)));
}

VseprBody vseprBody(const QString& stageKey)
{
    VseprBody body;
    body.stage = new ui::PainterView;
    body.stage->setObjectName(stageKey);
    body.card = new ui::Slot;
    body.stageArea = new ui::Stack;
    body.stageArea->add(body.stage);
    body.stageArea->add(new ui::Padding(10, body.card), Qt::AlignLeft | Qt::AlignTop);
    body.controls = new ui::Slot;
    auto* bottom = new ui::SizedBox;
    bottom->setMaxSize(QSizeF(980, -1));
    bottom->setChild(body.controls);
    body.controlsArea = new ui::Align(Qt::AlignHCenter | Qt::AlignTop, bottom);
    return body;
}

}  // namespace zirvel::ms
