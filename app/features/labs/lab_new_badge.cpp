#include "app/features/labs/lab_new_badge.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/text_block.h"

namespace zirvel {

LabNewBadge::LabNewBadge(QGraphicsItem* parent)
    : Padding(QMarginsF(3, 0, 0, 0), nullptr, parent)
{
    setObjectName(QStringLiteral("lab-new-badge"));
    const QString text = zirvel::tr(QStringLiteral("шинэ"));
    const TextStyle style =
        AppText::body(8.5, {.color = AppColors::teal, .height = 1.2, .weight = 900});
    auto* label = new platform::ui::TextBlock(text);
    label->setFont(style.font());
    label->setColor(AppColors::color(AppColors::teal));
    label->setLineHeight(1.2);
    label->setMaxLines(1);
    auto* pill = new DecoratedBox(label);
    pill->setPadding(QMarginsF(4, 0, 4, 0));
    // A radius past half of any height keeps the ends round.
    pill->setBoxStyle({.borderColor = AppColors::color(AppColors::teal),
                       .borderWidth = 1.2,
                       .radius = 99,
                       .shadows = {}});
    add(pill);
    platform::ui::setSemantics(this, {.label = text});
}

}  // namespace zirvel
