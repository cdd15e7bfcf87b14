#include "app/features/simulators/sims/eco_common/view/eco_screen_parts.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::eco {

namespace ui = platform::ui;

QGraphicsWidget* ecoPill(const QString& text, const QColor& fill, const QColor& textColour,
                         const QString& key, double size)
{
    auto* label = simText(text, AppText::body(size, {.color = textColour.rgba(), .weight = 900}), 1, 7.0);
    label->setObjectName(key + QStringLiteral("-text"));
    auto* pill = simCard(label, simBox(fill, QColor::fromRgba(kEcoInk), 2, 999), QMarginsF(10, 4, 10, 4));
    pill->setObjectName(key);
    return pill;
}

QGraphicsWidget* ecoStepsPill(int steps, bool done, const QColor& restFill, const QString& key)
{
    const QString text = trArgs(QStringLiteral("{0}/8 алхам"), {QString::number(steps)});
    return done ? ecoPill(text, QColor::fromRgba(kEcoGreen), Qt::white, key)
                : ecoPill(text, restFill, QColor::fromRgba(0xFF4F3E38), key);
}

QGraphicsWidget* ecoNoteBar(const QString& emoji, const QString& shownNote, bool done,
                            const EcoNoteBarLook& look, QGraphicsWidget* trailing)
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(emoji, 16, 13.0));
    auto* note = simReadableText(
        shownNote, AppText::body(look.textSize, {.color = 0xFF4F3E38, .height = 1.15, .weight = 800}),
        {.maxLines = 2, .minFontSize = 8, .tapKey = look.key + QStringLiteral("-text")});
    row->addFlex(note, 1);
    if (trailing) {
        row->addSpacing(2);
        row->add(trailing);
    }
    auto* bar = simCard(row,
                        simBox(ui::withAlpha(Qt::white, look.fillAlpha),
                               QColor::fromRgba(done ? kEcoGreen : kEcoInk), done ? 2.5 : 2, 12),
                        QMarginsF(10, 6, 10, 6));
    bar->setObjectName(look.key);
    return bar;
}

bool EcoScreen::compactRight() const
{
    return simCompactWidth(this);
}

void EcoScreen::arrange(const QRectF& content)
{
    const double right = compactRight() ? 20 : 76;
    if (body())
        place(body(), content.adjusted(76, 12, -right, -10));
    if (backButton())
        place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
}

}  // namespace zirvel::eco
