#include "app/features/tournament/tournament_round_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/search_field.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/state/auth_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"

#include <QGraphicsSceneResizeEvent>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;
namespace state = platform::state;

namespace {

FitText* txt(const QString& source, double size, quint32 color, int weight, Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(source, AppText::display(size, {.color = color, .weight = weight}));
    t->setTextAlign(align);
    t->setMinFontSize(7);
    return t;
}

QString slotName(const Tournament& t, const TourMatch& m, int slot, const std::optional<QString>& myId)
{
    if (slot < int(m.players.size()) && m.players[slot])
        return tourNameOf(*m.players[slot], myId);
    return tourPlaceholder(t, m, slot);
}

quint32 slotColor(const TourMatch& m, int slot)
{
    if (slot >= int(m.players.size()) || !m.players[slot])
        return muted;
    if (!m.winnerId)
        return ink;
    if (m.finished())
        return m.players[slot]->id == *m.winnerId ? green : 0xFF9A8B82;
    return ink;
}

QString scoreText(const TourMatch& m, const TourLiveSnap* snap)
{
    const auto idOf = [&](int slot) -> std::optional<QString> {
        if (slot < int(m.players.size()) && m.players[slot])
            return m.players[slot]->id;
        return std::nullopt;
    };
    if (m.status == TourMatchStatus::live) {
        if (!snap || !idOf(0) || !idOf(1))
            return {};
        const auto a = snap->playerOf(*idOf(0));
        const auto b = snap->playerOf(*idOf(1));
        if (!a || !b)
            return {};
        return QStringLiteral("%1 : %2").arg(a->score).arg(b->score);
    }
    if (m.status == TourMatchStatus::done) {
        const auto score = [&](int slot) {
            if (slot < int(m.players.size()) && m.players[slot] && m.players[slot]->score)
                return QString::number(*m.players[slot]->score);
            return QStringLiteral("—");
        };
        return score(0) + QStringLiteral(" : ") + score(1);
    }
    return QStringLiteral("— : —");
}

class TournamentRoundScreen : public QGraphicsWidget {
public:
    TournamentRoundScreen(state::ProviderContainer& container, platform::router::Router& router, QString id,
                          int round)
        : m_router(&router)
        , m_id(std::move(id))
        , m_round(round)
    {
        setObjectName(QStringLiteral("tour-round-screen"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        m_slot = new Slot(this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~TournamentRoundScreen() override { m_consumer.reset(); }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    void back()
    {
        if (m_router)
            m_router->popOrGo(platform::router::Location::fromSegments({QStringLiteral("tournament"), m_id}).format());
    }

    void build(state::Consumer& c)
    {
        const TourViewState view = c.watch(tournamentViewProvider(m_id));
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> myId = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        const QRectF box = rect();
        m_background->setGeometry(box);
        const bool shortPage = box.height() < 320;
        auto* page = new Column;
        page->setSpacing(shortPage ? 6 : 8);
        page->setCrossAlign(CrossAlign::Stretch);
        if (!view.tournament) {
            page->add(makeTourHeader(QStringLiteral("Тэмцээн"), {}, [this] { back(); }, {}, 20));
            QString message = view.notFound ? zirvel::tr(QStringLiteral("Тэмцээн олдсонгүй."))
                                            : view.error.value_or(zirvel::tr(QStringLiteral("Ачаалж чадсангүй")));
            auto* shown = view.loading ? kitText(QStringLiteral("…"), AppText::display(28, {.color = orange, .weight = 900}))
                                      : kitText(message, AppText::body(15, {.color = body, .weight = 700}), 3);
            shown->setObjectName(QStringLiteral("tour-round-loading"));
            page->addFlex(new Align(Qt::AlignCenter, shown));
        } else {
            buildBody(page, *view.tournament, myId, view, box.width());
        }
        const double v = shortPage ? 6 : 12;
        m_slot->setGeometry(box.adjusted(20, v, -18, -v));
        // The slot lets the old page go after this event and hands the field's focus and cursor
        // to the new one, so typing goes on in the page built for each key.
        m_slot->setChild(page);
    }

    // The name search: a field of its own in every page built, holding what was typed.
    QGraphicsWidget* searchField(double width)
    {
        auto* field = new SearchField(QStringLiteral("tour-round-search"), zirvel::tr(QStringLiteral("Нэрээр хайх")));
        field->input()->setText(m_query);
        QObject::connect(field->input(), &LineInput::textChanged, field, [this](const QString& text) {
            if (text == m_query)
                return;
            m_query = text;
            if (m_consumer)
                m_consumer->rebuild();
        });
        const double w = width >= 600 ? 230 : 170;
        field->setMinimumWidth(w);
        field->setMaximumWidth(w);
        return field;
    }

    void buildBody(Column* page, const Tournament& t, const std::optional<QString>& myId, const TourViewState& view,
                   double width)
    {
        const TourRoundStats stats = t.roundStats(m_round);
        const QString title = zirvel::trArgs(QStringLiteral("{0} · {1}"), {zirvel::tr(t.roundLabel(m_round)), t.gameLabelOf(t.roundModeWire(m_round))});
        page->add(makeTourHeader(title, tourRoundLine(stats), [this] { back(); }, {searchField(width)}, 20));

        auto* chips = new Row;
        chips->setSpacing(8);
        for (const TourRoundChip& chip : tourRoundChips(t, m_round)) {
            const bool chosen = chip.filter == m_filter;
            auto* label = kitText(chip.text, AppText::display(13, {.color = chosen ? 0xFFFFFFFF : ink, .weight = 900}));
            const TourRoundFilter f = chip.filter;
            auto* b = new StickerButton(label, [this, f] {
                m_filter = f;
                m_consumer->rebuild();
            });
            b->setObjectName(QStringLiteral("tour-round-chip-") + tourRoundFilterName(chip.filter));
            b->setBackground(chosen ? ink : 0xFFFFFFFF);
            b->setBorderWidth(2.5);
            b->setDepth(0);
            b->setPadding(QMarginsF(14, 6, 14, 6));
            chips->add(b);
        }
        page->add(chips);

        const std::vector<TourMatch> rows = tourRoundRows(t, m_round, m_filter, m_query, myId);
        if (rows.empty()) {
            auto* empty = kitText(QStringLiteral("Тоглолт олдсонгүй."), AppText::body(14, {.color = muted, .weight = 600}));
            empty->setObjectName(QStringLiteral("tour-round-empty"));
            page->addFlex(new Align(Qt::AlignCenter, empty));
            return;
        }
        const int columns = width >= 700 ? 2 : 1;
        auto* grid = new Column;
        grid->setSpacing(8);
        grid->setCrossAlign(CrossAlign::Stretch);
        for (size_t i = 0; i < rows.size(); i += columns) {
            auto* line = new Row;
            line->setSpacing(12);
            line->setCrossAlign(CrossAlign::Stretch);
            for (int k = 0; k < columns; ++k) {
                if (i + k < rows.size())
                    line->addFlex(matchRow(t, rows[i + k], myId, view));
                else
                    line->addFlex(new SizedBox(QSizeF(0, 40)));
            }
            grid->add(line);
        }
        auto* scroll = new ScrollView(Qt::Vertical);
        scroll->setObjectName(QStringLiteral("tour-round-grid"));
        scroll->setContent(grid);
        page->addFlex(scroll);
    }

    QGraphicsWidget* matchRow(const Tournament& t, const TourMatch& m, const std::optional<QString>& myId,
                              const TourViewState& view)
    {
        const auto found = view.live.constFind(m.idx);
        const TourLiveSnap* snap = found != view.live.constEnd() ? &found.value() : nullptr;
        auto* row = new Row;
        row->setSpacing(6);
        row->setCrossAlign(CrossAlign::Center);
        row->add(new SizedBox(QSizeF(26, -1), txt(QString::number(m.pos + 1), 12, muted, 900)));
        row->addFlex(txt(slotName(t, m, 0, myId), 14, slotColor(m, 0), 800));
        row->add(txt(scoreText(m, snap), 14, ink, 900));
        row->addFlex(txt(slotName(t, m, 1, myId), 14, slotColor(m, 1), 800, Qt::AlignRight));
        const TourBadge badge = tourRoundBadge(m, snap ? snap->endsAt : std::nullopt);
        auto* b = new DecoratedBox(txt(badge.text, 10, badge.textColor, 900, Qt::AlignHCenter));
        BoxStyle bs;
        bs.fill = QColor::fromRgba(badge.box);
        bs.radius = 7;
        b->setBoxStyle(bs);
        b->setPadding(QMarginsF(6, 3, 6, 3));
        row->add(new SizedBox(QSizeF(80, -1), b));
        const bool mine = myId && m.hasPlayer(myId);
        const QString target = tourRoundOpenTarget(t, m, myId);
        const QPointer<platform::router::Router> router = m_router;
        auto* card = new StickerButton(row, [router, target] {
            if (router)
                (void)router->push(target);
        });
        card->setObjectName(QStringLiteral("tour-round-match-%1").arg(m.idx));
        card->setRadius(12);
        card->setBorderWidth(2.5);
        card->setDepth(2);
        card->setBackground(mine ? cream : 0xFFFFFFFF);
        card->setFullWidth(true);
        card->setPadding(QMarginsF(10, 6, 10, 6));
        return card;
    }

    QPointer<platform::router::Router> m_router;
    QString m_id;
    int m_round = 0;
    TourRoundFilter m_filter = TourRoundFilter::all;
    std::unique_ptr<state::Consumer> m_consumer;
    QString m_query;
    QGraphicsWidget* m_background = nullptr;
    Slot* m_slot = nullptr;
};

}  // namespace

QGraphicsWidget* makeTournamentRoundScreen(platform::state::ProviderContainer& container,
                                           platform::router::Router& router, QString id, int round)
{
    return new TournamentRoundScreen(container, router, std::move(id), round);
}

}  // namespace zirvel
