#include "app/features/social/teacher_badge.h"

#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"

namespace zirvel {

QGraphicsWidget* teacherBadge(double size)
{
    auto* text = kitText(QStringLiteral("БАГШ"),
                         AppText::body(size, {.color = AppColors::white, .letterSpacing = 1.2,
                                              .weight = 900}));
    auto* box = new DecoratedBox(text);
    platform::ui::BoxStyle style;
    style.fill = AppColors::color(AppColors::purple);
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(6, 2, 6, 2));
    box->setObjectName(QStringLiteral("teacher-badge"));
    return box;
}

}  // namespace zirvel
