#include "app/core/widgets/load_failed.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"

namespace zirvel {

using namespace platform::ui;

QGraphicsWidget* loadFailedNotice(const QString& key, std::function<void()> retry)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->setSpacing(12);
    auto* text = kitText(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                         AppText::body(14, {.color = AppColors::muted, .weight = 700}), 3);
    text->setTextAlign(Qt::AlignCenter);
    text->setObjectName(key);
    column->add(text, CrossAlign::Stretch);
    auto* label = kitText(QStringLiteral("Дахин оролдох"),
                          AppText::body(14, {.color = AppColors::white, .weight = 800}), 1);
    auto* button = new StickerButton(label, std::move(retry));
    button->setObjectName(key + QStringLiteral("-retry"));
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setPadding(QMarginsF(20, 8, 20, 8));
    column->add(button);
    return column;
}

}  // namespace zirvel
