#include "app/features/tournament/tour_live_mini_card.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

QString tourMiniScore(const TourMatch& match, const TourLiveSnap* snap)
{
    if (!snap)
        return {};
    const std::vector<TourPlayer> players = match.realPlayers();
    if (players.size() < 2)
        return {};
    const TourSnapPlayer* a = snap->playerOf(players[0].id);
    const TourSnapPlayer* b = snap->playerOf(players[1].id);
    if (!a || !b)
        return {};
    return QStringLiteral("%1 : %2").arg(a->score).arg(b->score);
}

QGraphicsWidget* makeTourLiveMiniCard(const TourMatch& match, std::optional<TourLiveSnap> snap,
                                      std::function<void()> onTap, quint32 color, bool large,
                                      double height)
{
    const std::vector<TourPlayer> players = match.realPlayers();
    const auto nameOf = [&](size_t i) { return i < players.size() ? players[i].name : QStringLiteral("?"); };

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setMainAlign(MainAlign::Center);
    column->setSpacing(2);

    auto* top = new Row;
    top->setSpacing(6);
    top->setCrossAlign(CrossAlign::Center);
    top->add(makeTourLiveBadge(QStringLiteral("LIVE"), 9));
    auto* label = kitText(match.label, AppText::body(11, {.color = muted, .weight = 600}));
    label->setMinFontSize(6);
    top->addFlex(label);
    if (snap && snap->endsAt) {
        auto* left = new TourTickText([at = snap->endsAt] { return tourClockText(TourClock::until(at)); },
                                      AppText::body(11, {.color = muted, .weight = 700}), Qt::AlignRight, 48);
        left->setObjectName(QStringLiteral("tour-live-mini-left-%1").arg(match.idx));
        top->add(left);
    }
    column->add(top);

    const double nameSize = large ? 16 : 14;
    const double scoreSize = large ? 18 : 16;
    auto* names = new Row;
    names->setSpacing(8);
    names->setCrossAlign(CrossAlign::Center);
    // Player names are shown as they were written.
    auto* first = verbatimText(nameOf(0), AppText::display(nameSize, {.weight = 800}), 1);
    first->setObjectName(QStringLiteral("tour-live-mini-a-%1").arg(match.idx));
    names->addFlex(first);
    const QString score = tourMiniScore(match, snap ? &*snap : nullptr);
    if (!score.isEmpty()) {
        auto* s = kitText(score, AppText::display(scoreSize, {.weight = 900}));
        s->setObjectName(QStringLiteral("tour-live-mini-score-%1").arg(match.idx));
        names->add(s);
    }
    auto* second = verbatimText(nameOf(1), AppText::display(nameSize, {.weight = 800}), 1, Qt::AlignRight);
    second->setObjectName(QStringLiteral("tour-live-mini-b-%1").arg(match.idx));
    names->addFlex(second);
    column->add(names);

    auto* sized = new SizedBox(QSizeF(-1, height - 10), column);
    QGraphicsWidget* card = nullptr;
    if (onTap) {
        auto* b = new StickerButton(sized, std::move(onTap));
        b->setBackground(color);
        b->setRadius(14);
        b->setBorderWidth(large ? 2 : 2.5);
        b->setDepth(large ? 0 : 3);
        b->setFullWidth(true);
        b->setPadding(QMarginsF(10, 5, 10, 5));
        card = b;
    } else {
        auto* box = new DecoratedBox(sized);
        BoxStyle style;
        style.fill = QColor::fromRgba(color);
        style.borderColor = QColor::fromRgba(ink);
        style.borderWidth = large ? 2 : 2.5;
        style.radius = 14;
        if (!large)
            style.shadows = AppShadows::sticker(ink, {0, 3});
        box->setBoxStyle(style);
        box->setPadsBorder(true);
        box->setPadding(QMarginsF(10, 5, 10, 5));
        card = box;
    }
    card->setObjectName(QStringLiteral("tour-live-mini-%1").arg(match.idx));
    return card;
}

}  // namespace zirvel
