#include "app/features/simulators/sims/common/view/sim_picker.h"

#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/colour.h"

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;

}  // namespace

void SimPicker::choose(int chosen, const QColor& accent) const
{
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->setBoxStyle(int(i) == chosen ? simBox(ui::overWhite(accent, 0.22), ink(), 2.4, 11)
                                               : simBox(Qt::white, ink(0.35), 1.4, 11));
}

SimPicker simPicker(const SimPickerDef& def)
{
    SimPicker picker;
    auto* list = new ui::Column;
    list->setSpacing(5);
    for (const SimPickerItem& item : def.items) {
        if (item.caption)
            list->add(item.caption, ui::CrossAlign::Stretch);
        auto* tile = simCard(item.content, {}, def.tilePadding);
        picker.tiles.push_back(tile);
        auto* tap = new ui::GestureArea;
        tap->setContent(tile);
        tap->setOnTap(item.onTap);
        tap->setObjectName(item.key);
        list->add(tap, ui::CrossAlign::Stretch);
    }
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    // The bar stays while there is more to see: a learner who has not scrolled knows of it.
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(list);
    // The title is narrow in long languages: it takes a second line before cutting.
    auto* title =
        simText(def.title,
                AppText::body(10, {.color = kMuted, .letterSpacing = 1.5, .weight = 900}), 2, 8.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(def.titleKey);
    auto* column = new ui::Column;
    column->add(title, ui::CrossAlign::Stretch);
    column->addSpacing(6);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    picker.panel = simCard(column, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.25), 1.6, 24),
                           QMarginsF(8, 8, 8, 8));
    picker.choose(-1, def.accent);
    return picker;
}

}  // namespace zirvel
