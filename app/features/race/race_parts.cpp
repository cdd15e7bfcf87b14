#include "app/features/race/race_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/sized_box.h"

namespace zirvel {

using namespace platform::ui;

DecoratedBox* racePaperCard(QGraphicsWidget* child, quint32 fill, double border, double radius,
                            double padding)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = border;
    style.radius = radius;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(padding);
    return box;
}

DecoratedBox* racePill(const QString& source, quint32 fill, quint32 textColor, double size,
                       double border)
{
    auto* text = kitText(source, AppText::body(size, {.color = textColor, .weight = 800}));
    text->setTextAlign(Qt::AlignHCenter);
    auto* box = new DecoratedBox(text);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = border;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(QMarginsF(size * 0.8, size * 0.3, size * 0.8, size * 0.3));
    return box;
}

StickerButton* raceButton(const QString& key, const QString& source, quint32 fill, quint32 textColor,
                          double height, std::function<void()> onTap)
{
    auto* text = kitText(source, AppText::display(16, {.color = textColor, .weight = 900}));
    text->setTextAlign(Qt::AlignHCenter);
    auto* button = new StickerButton(new FitBox(FitBox::Fit::ScaleDown, text), std::move(onTap));
    button->setObjectName(key);
    button->setBackground(fill);
    button->setForeground(textColor);
    button->setFullWidth(true);
    button->setPadding(QMarginsF(14, (height - 22) / 2, 14, (height - 22) / 2));
    return button;
}

}  // namespace zirvel
