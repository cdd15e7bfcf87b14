#include "app/features/activities/content/kit/game_card.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/linear_box.h"

namespace zirvel::biokit {

using namespace platform::ui;

QGraphicsWidget* buildGameCard(QGraphicsWidget* content, const QString& intro, int introLines,
                               bool wide)
{
    QGraphicsWidget* inner = content;
    if (!intro.trimmed().isEmpty()) {
        auto* column = new LinearBox(Qt::Vertical);
        auto* text = new FitText(intro.trimmed(), AppText::body(wide ? 14 : 12.5,
                                                                {.color = AppColors::ink, .weight = 700}));
        text->setObjectName(QStringLiteral("graph-intro"));
        text->setMaxLines(introLines);
        text->setMinFontSize(9.5);
        text->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        column->add(text, CrossAlign::Stretch);
        column->addSpacing(4);
        column->addFlex(content, 1, FlexFit::Tight, CrossAlign::Stretch);
        inner = column;
    }
    auto* card = new DecoratedBox(inner);
    card->setBoxStyle(sheetBoxStyle(2.5, 18, 4));
    card->setPadding(6);
    return card;
}

QGraphicsWidget* buildPickReadout(const QString& text, bool wide)
{
    auto* label = new FitText(zirvel::tr(QStringLiteral("Таны сонголт:")) + u' ' + text,
                              AppText::body(wide ? 15 : 13, {.color = AppColors::ink, .weight = 800}));
    label->setMaxLines(1);
    label->setMinFontSize(9);
    label->setTextAlign(Qt::AlignCenter);
    auto* pill = new DecoratedBox(label);
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFFFFF1DD);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 20;
    pill->setBoxStyle(style);
    pill->setPadding(QMarginsF(14, 6, 14, 6));
    pill->setObjectName(QStringLiteral("pick-readout"));
    return pill;
}

}  // namespace zirvel::biokit
