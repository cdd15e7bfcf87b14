#include "app/features/tournament/tour_big_view.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_live_mini_card.h"
#include "app/features/tournament/tour_page_rules.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

namespace {

FitText* cell(const QString& source, const TextStyle& style, Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(source, style);
    t->setMinFontSize(6);
    t->setTextAlign(align);
    return t;
}

// Green for finished, orange for live, the rest empty.
class StageBar : public QGraphicsWidget {
public:
    explicit StageBar(const TourRoundStats& s)
        : m_stats(s)
    {
        setMinimumHeight(8);
        setMaximumHeight(8);
        setPreferredSize(60, 8);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QPainterPath pill;
        pill.addRoundedRect(r, 4, 4);
        p->fillPath(pill, QColor::fromRgba(0xFFF3E8D8));
        const double total = std::max(m_stats.total, 1);
        const double done = r.width() * m_stats.finished / total;
        const double live = r.width() * m_stats.live / total;
        p->save();
        p->setClipPath(pill);
        p->fillRect(QRectF(r.left(), r.top(), done, r.height()), QColor::fromRgba(green));
        p->fillRect(QRectF(r.left() + done, r.top(), live, r.height()), QColor::fromRgba(orange));
        p->restore();
    }

private:
    TourRoundStats m_stats;
};

// The count beside the bar is 70 wide; below a bar of this width the bar goes above the count.
constexpr double kCountWidth = 70;
constexpr double kBarBesideMin = 40;

double stageScale(double width)
{
    return std::clamp(width / 440, 0.7, 1.25);
}

// What the progress column has left of the table: the card's padding and border, the line's
// inner padding, three gaps of 6 and the three fixed columns.
double stageProgressWidth(double width)
{
    return width - 2 * (8 + 2.5 + 4) - 3 * 6 - (96 + 98 + 62) * stageScale(width);
}

// The narrowest table whose progress column still holds the count.
double stageTableMinWidth()
{
    double w = 200;
    while (stageProgressWidth(w) < kCountWidth)
        w += 1;
    return w;
}

QGraphicsWidget* stageTable(const Tournament& t, const std::optional<QString>& myId, QSizeF offered,
                            const std::function<void(int)>& onRound)
{
    const double k = stageScale(offered.width());
    // A narrow table (the chat beside it on a small window) puts the count under the bar, so
    // neither runs into the user's column.
    const bool stacked = stageProgressWidth(offered.width()) < kCountWidth + 6 + kBarBesideMin;
    const TextStyle head = AppText::body(10.5, {.color = muted, .letterSpacing = 0.8, .weight = 900});
    const auto columns = [&](QGraphicsWidget* a, QGraphicsWidget* b, QGraphicsWidget* c, QGraphicsWidget* d) {
        auto* row = new Row;
        row->setSpacing(6);
        row->setCrossAlign(CrossAlign::Center);
        row->add(new SizedBox(QSizeF(96 * k, -1), a));
        row->add(new SizedBox(QSizeF(98 * k, -1), b));
        row->addFlex(c);
        row->add(new SizedBox(QSizeF(62 * k, -1), d));
        return row;
    };
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(new SizedBox(QSizeF(-1, 18), columns(cell(QStringLiteral("ШАТ"), head), cell(QStringLiteral("ТОГЛООМ"), head),
                                                     cell(QStringLiteral("ЯВЦ"), head),
                                                     cell(QStringLiteral("ТА"), head, Qt::AlignRight))));
    const int rounds = t.roundCount();
    const double lineHeight = rounds > 0 ? std::clamp(std::max(0.0, offered.height() - 18 - 12) / rounds, 22.0, 34.0) : 28;
    const std::optional<int> current = t.currentRound();
    auto* list = new Column;
    list->setObjectName(QStringLiteral("tour-stage-list"));
    list->setCrossAlign(CrossAlign::Stretch);
    for (int r = 0; r < rounds; ++r) {
        const TourRoundStats stats = t.roundStats(r);
        auto* bar = new StageBar(stats);
        bar->setObjectName(QStringLiteral("tour-stage-bar-%1").arg(r));
        auto* count = cell(tourStageProgressText(stats), AppText::body(stacked ? 10 : 11, {.color = body, .weight = 600}));
        count->setObjectName(QStringLiteral("tour-stage-count-%1").arg(r));
        LinearBox* progress = nullptr;
        if (stacked) {
            progress = new Column;
            progress->setSpacing(2);
            progress->setCrossAlign(CrossAlign::Stretch);
            progress->setMainAlign(MainAlign::Center);
            progress->add(bar);
            progress->add(count);
        } else {
            progress = new Row;
            progress->setSpacing(6);
            progress->setCrossAlign(CrossAlign::Center);
            progress->addFlex(bar);
            progress->add(new SizedBox(QSizeF(kCountWidth, -1), count));
        }
        const TourStageMe me = tourStageMe(t, r, myId);
        auto* you = cell(me.text, AppText::display(11, {.color = me.color, .weight = 900}), Qt::AlignRight);
        you->setObjectName(QStringLiteral("tour-stage-me-%1").arg(r));
        auto* line = columns(cell(tr(t.roundLabel(r)), AppText::display(13, {.weight = 800})),
                             cell(t.gameLabelOf(t.roundModeWire(r)), AppText::body(12, {.weight = 600})), progress, you);
        auto* button = new StickerButton(new SizedBox(QSizeF(-1, lineHeight - 2), line), [onRound, r] {
            if (onRound)
                onRound(r);
        });
        button->setObjectName(QStringLiteral("tour-stage-%1").arg(r));
        button->setBackground(current == r ? cream : 0x00FFFFFF);
        button->setBorderWidth(0);
        button->setDepth(0);
        button->setRadius(8);
        button->setFullWidth(true);
        button->setPadding(QMarginsF(4, 1, 4, 1));
        button->setProperty("current", current == r);
        list->add(button);
    }
    column->add(list);
    auto* card = new DecoratedBox(column);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 2.5;
    style.radius = 16;
    style.shadows = AppShadows::sticker(ink, {0, 3});
    card->setBoxStyle(style);
    card->setPadsBorder(true);
    card->setPadding(QMarginsF(8, 6, 8, 6));
    card->setObjectName(QStringLiteral("tour-stage-table"));
    return card;
}

QGraphicsWidget* featured(const Tournament& t, const QMap<int, TourLiveSnap>& live, double height,
                          const std::function<void(const TourMatch&)>& onOpen)
{
    const std::vector<TourMatch> all = tourFeaturedLive(t, live);
    auto* column = new Column;
    column->setObjectName(QStringLiteral("tour-featured-live"));
    column->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setSpacing(8);
    head->setCrossAlign(CrossAlign::Center);
    head->add(cell(QStringLiteral("ОНЦЛОХ LIVE"), AppText::body(11, {.color = muted, .letterSpacing = 1.2, .weight = 900})));
    if (!all.empty()) {
        auto* count = cell(trCount(QStringLiteral("{0} тоглолт явагдаж байна"), qint64(all.size())),
                           AppText::body(11, {.color = muted, .weight = 600}), Qt::AlignRight);
        count->setObjectName(QStringLiteral("tour-featured-count"));
        head->addFlex(count);
    }
    column->add(new SizedBox(QSizeF(-1, 22), head));
    if (all.empty()) {
        auto* none = kitText(QStringLiteral("Одоо явагдаж буй тоглолт алга."), AppText::body(13, {.color = muted, .weight = 600}), 2);
        none->setTextAlign(Qt::AlignHCenter);
        column->addFlex(new Align(Qt::AlignCenter, none));
        return column;
    }
    const int room = std::min<int>(tourFeaturedRoom(height), int(all.size()));
    for (int i = 0; i < room; ++i) {
        const TourMatch m = all[i];
        const auto found = live.constFind(m.idx);
        std::optional<TourLiveSnap> snap;
        if (found != live.constEnd())
            snap = found.value();
        column->add(makeTourLiveMiniCard(m, snap, [onOpen, m] {
            if (onOpen)
                onOpen(m);
        }, 0xFFFFFFFF, false, 58));
        column->addSpacing(6);
    }
    column->addStretch();
    return column;
}

}  // namespace

QGraphicsWidget* makeTourBigRunningView(const Tournament& t, const std::optional<QString>& myId,
                                        const QMap<int, TourLiveSnap>& live, QSizeF offered,
                                        std::function<void(const TourMatch&)> onOpen, std::function<void(int)> onRound)
{
    const bool narrow = offered.width() < 560;
    const double tableShare = narrow ? 100 : 155;
    const double gap = narrow ? 8 : 12;
    double tableWidth = (offered.width() - gap) * tableShare / (tableShare + 100);
    auto* row = new Row;
    row->setSpacing(gap);
    row->setCrossAlign(CrossAlign::Start);
    const double least = stageTableMinWidth();
    if (tableWidth < least && offered.width() - gap - least < 180) {
        // No room for both: the stage table takes the row (closing the chat brings the cards back).
        row->addFlex(stageTable(t, myId, offered, onRound));
        row->setObjectName(QStringLiteral("tour-big-view"));
        return row;
    }
    if (tableWidth < least) {
        // The featured cards give up width before the stage table loses its progress column.
        tableWidth = least;
        row->add(new SizedBox(QSizeF(tableWidth, -1), stageTable(t, myId, QSizeF(tableWidth, offered.height()), onRound)));
    } else {
        row->addFlex(stageTable(t, myId, QSizeF(tableWidth, offered.height()), onRound), tableShare);
    }
    row->addFlex(featured(t, live, offered.height(), onOpen), 100, FlexFit::Tight, CrossAlign::Stretch);
    row->setObjectName(QStringLiteral("tour-big-view"));
    return row;
}

}  // namespace zirvel
