#include "app/features/simulators/sims/acid_base_test/view/quick_pills.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/layout/flow.h"

namespace zirvel::abt {

namespace ui = platform::ui;

QGraphicsWidget* quickPillRow(const QString& key, const QString& label, const QStringList& texts,
                              int selected, std::function<void(int)> onSelect)
{
    auto* flow = new ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(8);
    flow->setRunAlign(ui::MainAlign::Center);
    flow->setCrossAlign(ui::CrossAlign::Center);
    if (!label.isEmpty())
        flow->add(simText(label, AppText::body(13, {.color = AppColors::muted, .weight = 800})));
    for (int i = 0; i < texts.size(); ++i) {
        auto* text = simText(texts[i], AppText::body(14, {.color = AppColors::ink, .weight = 800}));
        auto* button = new StickerButton(text, [onSelect, i] { onSelect(i); });
        button->setPadding(QMarginsF(14, 8, 14, 8));
        button->setRadius(999);
        button->setBackground(i == selected ? 0xFFFFD166 : AppColors::white);
        button->setDepth(i == selected ? 5 : 3);
        button->setObjectName(QStringLiteral("%1-%2").arg(key).arg(i));
        flow->add(button);
    }
    return flow;
}

}  // namespace zirvel::abt
