#include "app/features/simulators/sims/ion_test/view/ion_lab_parts.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::ion {

namespace ui = platform::ui;

QGraphicsWidget* ionPill(const QString& icon, const QString& label, bool active,
                         std::function<void()> onTap, const QString& key)
{
    return simIconPill({.key = key,
                        .icon = icon,
                        .label = label,
                        .active = active,
                        .onTap = std::move(onTap),
                        .height = 34,
                        .iconSize = 16,
                        .activeBorderWidth = 2.8});
}

QGraphicsWidget* ionPanelTitle(const QString& text, bool compact)
{
    TextStyle style = AppText::display(11, {.color = AppColors::muted, .weight = 900});
    style.letterSpacing = 0.8;
    return simText(text, style, compact ? 2 : 1, 8.0);
}

QGraphicsWidget* ionObsRow(const IonObs& obs)
{
    auto* column = new ui::Column;
    column->setSpacing(2);
    auto* head = new ui::Row;
    head->setSpacing(6);
    head->setCrossAlign(ui::CrossAlign::Center);
    if (obs.dot)
        head->add(simCard(new ui::SizedBox(QSizeF(11, 11)),
                          simBox(QColor::fromRgba(*obs.dot), QColor::fromRgba(AppColors::ink), 1.2, 5.5),
                          QMarginsF()));
    head->addFlex(simText(obs.title, AppText::display(12, {.color = AppColors::ink, .weight = 900}), 2, 8.0), 1);
    column->add(head, ui::CrossAlign::Stretch);
    column->add(simText(obs.text, AppText::body(11.5, {.color = AppColors::ink, .weight = 600}), 4, 8.0),
                ui::CrossAlign::Stretch);
    if (obs.equation) {
        auto* eq = simCard(simText(*obs.equation, AppText::body(11, {.color = 0xFF4B2E83, .weight = 800}), 2, 8.0),
                           simBox(QColor::fromRgba(kIonLilac), Qt::transparent, 0, 8), QMarginsF(6, 2, 6, 2));
        column->add(eq, ui::CrossAlign::Start);
    }
    auto* card = simCard(column, simBox(ui::withAlpha(Qt::white, 0.8), QColor::fromRgba(0x332A1F1D), 1, 10),
                         QMarginsF(8, 6, 8, 6));
    card->setObjectName(QStringLiteral("ion-log-row"));
    return card;
}

QGraphicsWidget* ionSideChip(const QString& icon, const QString& label)
{
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(icon, 14));
    row->add(simText(label, AppText::display(11, {.color = AppColors::ink, .weight = 900}), 1, 8.0));
    return simCard(row, simBox(Qt::white, QColor::fromRgba(AppColors::ink), 1.5, 11), QMarginsF(7, 3, 8, 3));
}

QGraphicsWidget* ionCard(QGraphicsWidget* child, double padding)
{
    return simCard(child, simBox(ui::withAlpha(Qt::white, 0.55), QColor::fromRgba(AppColors::ink), 2.5, 16),
                   QMarginsF(padding, padding, padding, padding));
}

}  // namespace zirvel::ion
