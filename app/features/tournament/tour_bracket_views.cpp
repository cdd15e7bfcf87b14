#include "app/features/tournament/tour_bracket_views.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/text/unicode.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

namespace {

FitText* label(const QString& source, double size, quint32 color, int weight, int lines = 1)
{
    auto* t = kitText(source, AppText::body(size, {.color = color, .weight = weight}), lines);
    t->setMinFontSize(7);
    return t;
}

// The connector lines behind the cards.
class Connectors : public QGraphicsWidget {
public:
    explicit Connectors(std::vector<TourConnector> lines)
        : m_lines(std::move(lines))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        for (const TourConnector& c : m_lines) {
            p->setPen(QPen(QColor::fromRgba(c.ink ? ink : faded), 2.0));
            p->drawPolyline(c.points.data(), int(c.points.size()));
        }
    }

private:
    std::vector<TourConnector> m_lines;
};

QGraphicsWidget* frameFor(QGraphicsWidget* content, TourMatchStatus status, bool faint, quint32 border,
                          double radius, std::function<void()> onTap)
{
    if (status == TourMatchStatus::ready)
        return new DashedBox(content, radius, 2.5, cream);
    if (status == TourMatchStatus::live) {
        auto* card = new PaperCard(content, std::move(onTap));
        card->setRadius(radius);
        card->setBorderWidth(2.5);
        card->setInkColor(red);
        card->setShadowOffset({0, 3});
        card->setColor(0xFFFFFFFF);
        card->setPadding(0);
        return card;
    }
    auto* box = new DecoratedBox(content);
    BoxStyle style;
    QColor white(255, 255, 255);
    if (faint)
        white.setAlphaF(0.6);
    style.fill = white;
    style.borderColor = QColor::fromRgba(faint ? faded : border);
    style.borderWidth = 2.0;
    style.radius = radius;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    return box;
}

// A live card with its badge centred 10 above the top edge and 8 from the right, outside the
// card's rows, so it never covers the first player's name or score.
class LiveCardHolder : public Stack {
public:
    LiveCardHolder(QGraphicsWidget* card, QGraphicsWidget* badge)
        : m_badge(badge)
    {
        add(card);
        badge->setParentItem(this);
    }

protected:
    void arrange(const QRectF& content) override
    {
        Stack::arrange(content);
        const QSizeF size = measure(m_badge);
        m_badge->setGeometry(QRectF(QPointF(content.right() - 8 - size.width(), content.top() - 10 - size.height() / 2), size));
    }

private:
    QGraphicsWidget* m_badge;
};

QGraphicsWidget* duelCard(const Tournament& t, const TourMatch& m, const std::optional<QString>& userId,
                          const TourLiveSnap* snap, const TourOpenMatch& onOpen)
{
    auto* rows = new Column;
    rows->setCrossAlign(CrossAlign::Stretch);
    const int n = std::max<int>(2, int(m.players.size()));
    bool allEmpty = true;
    for (int i = 0; i < n; ++i) {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(4);
        const bool has = i < int(m.players.size()) && m.players[i];
        if (!has) {
            row->addFlex(label(m.status == TourMatchStatus::bye ? QStringLiteral("—") : tourPlaceholder(t, m, i),
                               11.5, muted, 700));
        } else {
            allEmpty = false;
            const TourPlayer& p = *m.players[i];
            const bool winner = m.winnerId && p.id == *m.winnerId;
            const bool loser = m.finished() && m.winnerId && !winner;
            const bool strong = winner || m.status == TourMatchStatus::live || m.status == TourMatchStatus::ready
                                || m.status == TourMatchStatus::pending;
            row->addFlex(label(tourNameOf(p, userId), 12, loser ? muted : ink, loser ? 600 : strong ? 800 : 600));
            std::optional<int> liveScore;
            if (snap)
                if (const auto sp = snap->playerOf(p.id))
                    liveScore = sp->score;
            const TourSlotTag tag = tourSlotTag(m, p, liveScore);
            if (tag.text == QLatin1String("clock")) {
                // A fixed box on the shared tick: each second repaints only this clock.
                auto* clock = new TourTickText([at = m.deadline] { return tourClockText(TourClock::until(at)); },
                                               AppText::body(10, {.color = muted, .weight = 800}), Qt::AlignRight,
                                               TourTickText::clockWidth);
                clock->setObjectName(QStringLiteral("tour-match-clock-%1").arg(m.idx));
                row->add(clock);
            }
            else if (!tag.text.isEmpty())
                row->add(label(tag.text, tag.score ? 12 : 10, AppColors::readable(tag.color), 800));
        }
        auto* padded = new DecoratedBox(row);
        padded->setPadding(QMarginsF(8, 0, 8, 0));
        rows->addFlex(padded);
    }
    std::function<void()> tap;
    if (tourCardTappable(m))
        tap = [onOpen, m] {
            if (onOpen)
                onOpen(m);
        };
    auto* frame = frameFor(rows, m.status, m.status == TourMatchStatus::pending && allEmpty, ink, 12, tap);
    frame->setObjectName(QStringLiteral("tour-match-%1").arg(m.idx));
    if (m.status != TourMatchStatus::live)
        return frame;
    setSemantics(frame, {.label = zirvel::tr(QStringLiteral("Тоглолтыг шууд үзэх")),
                         .role = SemanticsRole::Button,
                         .mergeDescendants = true});
    auto* badge = makeTourLiveBadge(QStringLiteral("LIVE · ҮЗЭХ"), 9);
    badge->setAcceptedMouseButtons(Qt::NoButton);
    badge->setObjectName(QStringLiteral("tour-match-badge-%1").arg(m.idx));
    return new LiveCardHolder(frame, badge);
}

}  // namespace

QGraphicsWidget* makeDuelBracketView(const Tournament& t, const std::optional<QString>& userId,
                                     const QMap<int, TourLiveSnap>& live, double offeredHeight,
                                     TourOpenMatch onOpen)
{
    // The bracket keeps 8 of room above and below its rounds, so they are laid out in the offered
    // height less those 16: a bracket that fits its room fills it without scrolling.
    const double inside = offeredHeight >= 0 && std::isfinite(offeredHeight) ? std::max(0.0, offeredHeight - 16)
                                                                             : offeredHeight;
    const TourBracketLayout l = TourBracketLayout::of(t, inside);
    auto* canvas = new QGraphicsWidget;
    canvas->setObjectName(QStringLiteral("tour-bracket"));
    const QSizeF size = l.size();
    canvas->setMinimumSize(size + QSizeF(size.isEmpty() ? 0 : 16, size.isEmpty() ? 0 : 16));
    canvas->setPreferredSize(canvas->minimumSize());
    if (l.rounds == 0)
        return canvas;
    auto* lines = new Connectors(tourConnectors(t, l));
    lines->setParentItem(canvas);
    lines->setGeometry(QRectF(0, 8 + 22, size.width(), l.bodyHeight));
    for (int r = 0; r < l.rounds; ++r) {
        auto* head = label(toUpperText(zirvel::tr(t.roundLabel(r))), 11, muted, 800);
        head->setObjectName(QStringLiteral("tour-round-%1").arg(r));
        head->setParentItem(canvas);
        head->setGeometry(QRectF(l.xOf(r), 8, l.columnWidth, 20));
        for (const TourMatch& m : t.matchesOf(r)) {
            const auto found = live.constFind(m.idx);
            auto* card = duelCard(t, m, userId, found != live.constEnd() ? &found.value() : nullptr, onOpen);
            card->setParentItem(canvas);
            card->setGeometry(QRectF(l.xOf(r), 8 + 22 + l.yOf(r, m.pos) - l.cardHeight / 2, l.columnWidth, l.cardHeight));
        }
    }
    return canvas;
}

QGraphicsWidget* makeRaceBracketView(const Tournament& t, const std::optional<QString>& userId,
                                     double offeredWidth, TourOpenMatch onOpen)
{
    auto* col = new Column;
    col->setObjectName(QStringLiteral("tour-race-bracket"));
    col->setCrossAlign(CrossAlign::Stretch);
    col->setSpacing(6);
    const int rounds = t.roundCount();
    const double cardW = tourRaceCardWidth(offeredWidth);
    const auto strong = [](const QString& text, int lines = 1) { return label(text, 13, ink, 900, lines); };
    for (int r = 0; r < rounds; ++r) {
        const std::vector<TourMatch> matches = t.matchesOf(r);
        const QString round = toUpperText(zirvel::tr(t.roundLabel(r)));
        if (r == rounds - 1) {
            if (matches.empty())
                continue;
            const TourMatch& final = matches.front();
            col->add(label(zirvel::trCount(QStringLiteral("{0} · {1} ХҮН НЭГ LOBBY"), qint64(final.players.size()), {round, QString::number(final.players.size())}),
                           11, muted, 800));
            auto* slots = new Row;
            slots->setSpacing(6);
            std::optional<TourPlayer> winner;
            for (int i = 0; i < int(final.players.size()); ++i) {
                const auto& p = final.players[i];
                QGraphicsWidget* slot;
                if (p) {
                    if (final.winnerId && p->id == *final.winnerId)
                        winner = *p;
                    auto* box = new DecoratedBox(label(tourNameOf(*p, userId), 12, ink, 900));
                    BoxStyle bs;
                    bs.fill = Qt::white;
                    bs.borderColor = QColor::fromRgba(userId && p->id == *userId ? orange : ink);
                    bs.borderWidth = 2;
                    bs.radius = 12;
                    box->setBoxStyle(bs);
                    box->setPadsBorder(true);
                    box->setPadding(QMarginsF(8, 10, 8, 10));
                    slot = box;
                } else {
                    auto* text = label(tourFinalSlotText(t, final, i), 12, body, 800);
                    text->setTextAlign(Qt::AlignHCenter);
                    slot = new DashedBox(text, 12, 2);
                }
                slots->addFlex(new SizedBox(QSizeF(-1, 40), slot));
            }
            auto* inner = new Column;
            inner->setSpacing(6);
            inner->setCrossAlign(CrossAlign::Stretch);
            inner->add(slots);
            if (winner)
                inner->add(label(zirvel::trArgs(QStringLiteral("Аварга: {0}"), {tourNameOf(*winner, userId)}), 13, ink, 900));
            else if (final.status == TourMatchStatus::live)
                inner->add(label(QStringLiteral("LIVE · ҮЗЭХ"), 12, red, 900));
            std::function<void()> tap;
            if (final.status == TourMatchStatus::live)
                tap = [onOpen, final] {
                    if (onOpen)
                        onOpen(final);
                };
            QGraphicsWidget* card = nullptr;
            if (tap) {
                auto* live = new PaperCard(inner, tap);
                live->setColor(yellow);
                live->setRadius(16);
                live->setInkColor(red);
                live->setShadowOffset({0, 4});
                live->setPadding(8);
                card = live;
            } else {
                auto* box = new DecoratedBox(inner);
                BoxStyle style;
                style.fill = QColor::fromRgba(yellow);
                style.borderColor = QColor::fromRgba(ink);
                style.borderWidth = 2.5;
                style.radius = 16;
                style.shadows = AppShadows::sticker(ink, {0, 4});
                box->setBoxStyle(style);
                box->setPadsBorder(true);
                box->setPadding(8);
                card = box;
            }
            card->setObjectName(QStringLiteral("tour-match-%1").arg(final.idx));
            col->add(card);
        } else {
            col->add(label(zirvel::trCount(QStringLiteral("{0} · {1} БҮЛЭГ · БҮЛЭГ БҮРЭЭС 1 ЯЛАГЧ"), qint64(matches.size()),
                                  {round, QString::number(matches.size())}),
                           11, muted, 800));
            auto* flow = new Flow;
            flow->setSpacing(8);
            flow->setRunSpacing(8);
            for (const TourMatch& m : matches) {
                auto* inner = new Column;
                inner->setCrossAlign(CrossAlign::Stretch);
                inner->setSpacing(2);
                inner->add(label(zirvel::trArgs(QStringLiteral("{0} · {1}"), {toUpperText(m.label), zirvel::tr(tourGroupStatus(m.status))}),
                                 11, m.status == TourMatchStatus::live ? red : muted, 800));
                const int known = int(m.realPlayers().size());
                const int slotsN = int(m.players.size());
                QString second;
                QGraphicsWidget* ticking = nullptr;
                switch (m.status) {
                case TourMatchStatus::pending:
                    second = known > 0 ? zirvel::trArgs(QStringLiteral("{0}/{1} тодорсон"), {QString::number(known), QString::number(slotsN)})
                                       : zirvel::tr(QStringLiteral("Хүлээгдэж байна"));
                    break;
                case TourMatchStatus::ready: {
                    int joined = 0;
                    for (const TourPlayer& p : m.realPlayers())
                        joined += p.joined;
                    // Counts down every second in a box of its own line.
                    auto* line = new TourTickText(
                        [joined = QString::number(joined), slots = QString::number(slotsN), at = m.deadline] {
                            return zirvel::trArgs(QStringLiteral("{0}/{1} ирсэн · {2}"),
                                                  {joined, slots, tourClockText(TourClock::until(at))});
                        },
                        AppText::body(13, {.color = ink, .weight = 900}), Qt::AlignLeft, TourTickText::layoutWidth);
                    line->setObjectName(QStringLiteral("tour-group-line-%1").arg(m.idx));
                    ticking = line;
                    break;
                }
                case TourMatchStatus::live:
                    second = zirvel::trCount(QStringLiteral("{0} тоглогч · үзэх"), known);
                    break;
                case TourMatchStatus::voided: second = zirvel::tr(QStringLiteral("Хэн ч ирээгүй")); break;
                default: {
                    std::optional<TourPlayer> w = m.winnerId ? m.playerOf(*m.winnerId) : std::nullopt;
                    second = w ? zirvel::trArgs(QStringLiteral("Ялагч: {0}"), {tourNameOf(*w, userId)}) : QStringLiteral("—");
                }
                }
                inner->add(ticking ? ticking : strong(second, 2));
                const bool mine = userId && m.hasPlayer(userId);
                if (mine)
                    inner->add(label(QStringLiteral("Та энэ бүлэгт"), 10.5, AppColors::readable(green), 800));
                auto* padded = new DecoratedBox(inner);
                padded->setPadding(QMarginsF(9, 6, 9, 6));
                std::function<void()> tap;
                if (m.status == TourMatchStatus::live)
                    tap = [onOpen, m] {
                        if (onOpen)
                            onOpen(m);
                    };
                auto* frame = frameFor(padded, m.status, false, mine ? orange : ink, 14, tap);
                frame->setObjectName(QStringLiteral("tour-match-%1").arg(m.idx));
                if (m.status == TourMatchStatus::live)
                    setSemantics(frame, {.label = zirvel::trArgs(QStringLiteral("{0}-ийг шууд үзэх"),
                                                                 {m.label}),
                                         .role = SemanticsRole::Button,
                                         .mergeDescendants = true});
                flow->add(new SizedBox(QSizeF(cardW, -1), frame));
            }
            col->add(flow);
        }
        col->addSpacing(10);
    }
    auto* footer = label(tourRaceBracketFooter(t), 11, muted, 700, 3);
    col->add(footer);
    return col;
}

}  // namespace zirvel
