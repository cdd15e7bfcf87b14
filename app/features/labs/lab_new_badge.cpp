#include "app/features/labs/lab_new_badge.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/text_block.h"

namespace zirvel {

namespace {
constexpr quint32 kTeal = 0xFF0D9D88;

QGraphicsWidget* pill()
{
    auto* text = new platform::ui::TextBlock(tr(QStringLiteral("шинэ")));
    text->setFont(AppText::body(8.5, {.weight = 900}).font());
    text->setColor(QColor::fromRgba(kTeal));
    text->setLineHeight(1.2);
    text->setMaxLines(1);
    auto* box = new DecoratedBox(text);
    platform::ui::BoxStyle style;
    style.borderColor = QColor::fromRgba(kTeal);
    style.borderWidth = 1.2;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(4, 0, 4, 0));
    return box;
}
}  // namespace

LabNewBadge::LabNewBadge(QGraphicsItem* parent)
    : Padding(QMarginsF(3, 0, 0, 0), pill(), parent)
{
    setObjectName(QStringLiteral("lab-new-badge"));
}

}  // namespace zirvel
