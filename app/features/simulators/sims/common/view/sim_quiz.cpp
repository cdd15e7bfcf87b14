#include "app/features/simulators/sims/common/view/sim_quiz.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

QGraphicsWidget* simIconPill(const SimPillDef& def)
{
    const quint32 text = def.active ? 0xFFFFFFFF : AppColors::ink;
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    const double iconSize = def.iconSize.value_or(std::min(20.0, def.height - 12));
    if (!def.icon.isEmpty())
        row->add(new EmojiIcon(def.icon, iconSize));
    auto* label = simText(def.label, AppText::display(def.textSize, {.color = text, .weight = 900}),
                          1, std::max(8.0, def.textSize - 4));
    row->addFlex(label, 1, ui::FlexFit::Loose);
    const QColor fill = def.active ? QColor::fromRgba(kSimQuizAccent) : ui::withAlpha(Qt::white, 0.8);
    auto* card = simCard(row, simBox(fill, QColor::fromRgba(AppColors::ink), def.active ? def.activeBorderWidth : 2,
                                     def.height / 2),
                         QMarginsF(12, 0, 14, 0));
    auto* area = new ui::GestureArea;
    area->setObjectName(def.key);
    area->setContent(new ui::SizedBox(QSizeF(-1, def.height), card));
    ui::setSemantics(area, {.label = tr(def.label),
                            .role = ui::SemanticsRole::Button,
                            .selected = def.active});
    if (def.onTap)
        area->setOnTap(def.onTap);
    return area;
}

SimChoiceState simChoiceState(bool answered, bool isTarget, bool isPicked)
{
    if (!answered)
        return SimChoiceState::open;
    if (isTarget)
        return SimChoiceState::right;
    return isPicked ? SimChoiceState::wrong : SimChoiceState::faded;
}

ChoicePill::Look simChoiceLook(SimChoiceState state)
{
    switch (state) {
    case SimChoiceState::open:
        return {.fill = Qt::white, .borderWidth = 1.5};
    case SimChoiceState::right:
        return {.fill = QColor::fromRgba(kSimQuizRight), .borderWidth = 3, .text = 0xFFFFFFFF};
    case SimChoiceState::wrong:
        return {.fill = QColor::fromRgba(kSimQuizWrong), .borderWidth = 3, .text = 0xFFFFFFFF};
    case SimChoiceState::faded:
        return {.fill = ui::withAlpha(Qt::white, 0.4),
                .border = ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.3),
                .borderWidth = 1.5,
                .text = kSimQuizMuted};
    }
    return {};
}

QString simQuizVerdict(int score, int total)
{
    const int of = std::max(1, total);
    if (score * 10 >= 9 * of)
        return QStringLiteral("Гарамгай!");
    if (score * 10 >= 7 * of)
        return QStringLiteral("Маш сайн!");
    if (score * 10 >= 5 * of)
        return QStringLiteral("Сайн байна!");
    return QStringLiteral("Дахин оролдоод үз!");
}

QGraphicsWidget* simQuizResultCard(const SimQuizResultDef& def)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->setSpacing(6);
    auto centred = [](FitText* text) {
        text->setTextAlign(Qt::AlignHCenter);
        return text;
    };
    if (!def.picture.isEmpty())
        column->add(new EmojiIcon(def.picture, 40));
    column->add(centred(simText(def.title,
                                AppText::display(18, {.color = AppColors::ink, .weight = 900}), 2, 11.0)),
                ui::CrossAlign::Stretch);
    auto* score =
        centred(simText(def.scoreLine, AppText::display(34, {.color = 0xFFE05A24, .weight = 900}), 1, 16.0));
    score->setObjectName(QStringLiteral("sim-quiz-score"));
    column->add(score, ui::CrossAlign::Stretch);
    if (!def.verdict.isEmpty()) {
        auto* verdict = centred(simText(def.verdict,
                                        AppText::display(17, {.color = AppColors::ink, .weight = 800}), 2, 11.0));
        verdict->setObjectName(QStringLiteral("sim-quiz-verdict"));
        column->add(verdict, ui::CrossAlign::Stretch);
    }
    column->addSpacing(6);
    auto* buttons = new ui::Row;
    buttons->setSpacing(10);
    buttons->add(simIconPill(def.again));
    if (def.back)
        buttons->add(simIconPill(*def.back));
    column->add(buttons);
    auto* card = whiteCard(column, 16, 20);
    card->setObjectName(QStringLiteral("sim-quiz-result"));
    return card;
}

}  // namespace zirvel
