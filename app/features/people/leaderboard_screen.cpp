#include "app/features/people/leaderboard_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/load_failed.h"
#include "app/core/widgets/pill_menu.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/people/leaderboard_rules.h"
#include "app/state/duel/duel_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/container.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/lists/pull_to_refresh.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kGrey = 0xFF7A6B63;

// "⭐13  ⚔️2  🎲1": the stars, duel wins and race wins beside the points, which the server counts
// apart (a learner of 13 stars may have 0 points).
QString statsLine(int stars, int duelWins, int raceWins)
{
    return QString::fromUtf8("⭐%1  ⚔️%2  🎲%3").arg(stars).arg(duelWins).arg(raceWins);
}

QGraphicsWidget* rowContent(const LeaderboardEntry& entry)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    const std::optional<QString> medal = rankMedal(entry.rank);
    row->add(verbatimText(medal ? *medal : QStringLiteral("#") + QString::number(entry.rank),
                          AppText::display(18, {.weight = 900}), 1));
    row->add(new UserAvatar(entry.avatarUrl, entry.name, 36));
    auto* who = new Column;
    who->setCrossAlign(CrossAlign::Stretch);
    who->add(verbatimText(leaderboardRowName(entry),
                          AppText::body(15, {.weight = entry.isMe ? 900 : 700}), 1));
    auto* stats = who->add(verbatimText(statsLine(entry.stars, entry.duelWins, entry.raceWins),
                                        AppText::body(12, {.color = kGrey, .weight = 700}), 1));
    stats->setObjectName(QStringLiteral("board-stats"));
    row->addFlex(who);
    row->add(verbatimText(trCount(QStringLiteral("{0} оноо"), entry.xp),
                          AppText::body(14, {.color = kGrey, .weight = 800}), 1));
    return new Padding(QMarginsF(14, 8, 14, 8), row);
}
}  // namespace

LeaderboardScreen::LeaderboardScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, QGraphicsItem* parent)
    : AccountPaperPage(0xFF3D84C6, 0xFFE95A8F, parent)
    , m_container(container)
    , m_router(router)
{
    setObjectName(QStringLiteral("leaderboard"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(12);
    auto* top = column->add(new Row);
    top->setCrossAlign(CrossAlign::Center);
    top->setSpacing(12);
    auto* back = top->add(makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/friends"));
    }));
    back->setObjectName(QStringLiteral("board-back"));
    m_header = new Column;
    top->addFlex(m_header);
    m_scopes = column->add(new Row);
    m_scopes->setSpacing(8);
    // The open scope menu hangs over the board below.
    m_scopes->setZValue(2);
    m_body = new Column;
    m_body->setCrossAlign(CrossAlign::Stretch);
    m_body->setSpacing(8);
    auto* scroll = new ScrollView;
    scroll->setContent(m_body);
    // Pulling the board down asks for the same scope again; the ranking shown stays until the
    // new one comes.
    auto* pull = new PullToRefresh(scroll);
    pull->setObjectName(QStringLiteral("board-refresh"));
    pull->setColor(AppColors::color(AppColors::orange));
    pull->setOnRefresh([self = QPointer<LeaderboardScreen>(this)]() { return refetch(self); });
    column->addFlex(pull);
    setContent(new BoundedPanel(760, new Padding(QMarginsF(24, 14, 24, 14), column)));

    m_consumer = std::make_unique<platform::state::Consumer>(
        m_container, [this](platform::state::Consumer& c) { rebuild(c); });
    m_consumer->rebuild();
}

LeaderboardScreen::~LeaderboardScreen() = default;

QCoro::Task<void> LeaderboardScreen::refetch(QPointer<LeaderboardScreen> self)
{
    if (!self)
        co_return;
    platform::state::ProviderContainer* container = &self->m_container;
    const auto provider = leaderboardProvider(watchedScopeKey(self->m_chosen));
    container->invalidate(provider);
    try {
        co_await container->future(provider);
    } catch (...) {
        // The board shows the failure itself.
    }
}

void LeaderboardScreen::choose(const QString& scopeKey)
{
    if (m_chosen == scopeKey)
        return;
    m_chosen = scopeKey;
    m_consumer->rebuild();
}

void LeaderboardScreen::rebuild(platform::state::Consumer& consumer)
{
    const auto board = consumer.watch(leaderboardProvider(watchedScopeKey(m_chosen)));
    const LeaderboardSnapshot* snapshot = board.valueOrNull();
    // The class list of the latest board stays while a newly chosen scope loads.
    if (snapshot)
        m_knownClasses = snapshot->classes;
    const std::vector<LeaderboardClass>& classes = m_knownClasses;
    const QString current = currentScopeKey(m_chosen, snapshot, classes);

    m_header->clear();
    auto* title = verbatimText(leaderboardHeaderLine(classes, current),
                               AppText::display(22, {.weight = 900}), 1);
    title->setObjectName(QStringLiteral("board-title"));
    m_header->add(title);

    m_scopes->clear();
    if (!classes.empty()) {
        // With classes: one menu of the classes, the friends and everyone.
        const auto icon = [](const char* glyph) {
            return [glyph](double size, quint32) {
                return verbatimText(QString::fromUtf8(glyph), AppText::body(size * 0.8), 1);
            };
        };
        std::vector<PillMenuOption> options;
        for (const LeaderboardClass& k : classes)
            options.push_back({k.scopeKey(), trArgs(QStringLiteral("{0} анги"), {k.name}), icon("🏫")});
        options.push_back({QStringLiteral("friends"), zirvel::tr(QStringLiteral("Найзууд")), icon("👥")});
        options.push_back(
            {QStringLiteral("global"), zirvel::tr(QStringLiteral("Бүх хэрэглэгчид")), icon("🌐")});
        const bool known = std::any_of(options.begin(), options.end(),
                                       [&](const PillMenuOption& o) { return o.value == current; });
        auto* menu = new PillMenu(
            std::move(options), known ? std::optional<QString>(current) : std::nullopt,
            [this](const QString& key) { choose(key); }, QStringLiteral("lb-scope-menu"),
            QStringLiteral("lb-scope-"),
            PillMenuOption{QString(), zirvel::tr(QStringLiteral("Анги")), icon("🏫")});
        m_scopes->add(menu);
    } else {
        // Without classes: two chips, the current one orange.
        auto chip = [&](const QString& key, const QString& source) {
            const bool on = key == current;
            auto* button = new StickerButton(
                kitText(source, AppText::body(13, {.color = on ? AppColors::white : AppColors::ink,
                                                   .weight = 800}),
                        1),
                [this, key] { choose(key); });
            button->setObjectName(QStringLiteral("board-scope-") + key);
            button->setBackground(on ? AppColors::orange : AppColors::white);
            button->setForeground(on ? AppColors::white : AppColors::ink);
            m_scopes->add(button);
        };
        chip(QStringLiteral("friends"), QStringLiteral("Найзууд"));
        chip(QStringLiteral("global"), QStringLiteral("Бүх хэрэглэгчид"));
    }

    m_body->clear();
    if (!snapshot) {
        if (board.hasError()) {
            const QString watched = watchedScopeKey(m_chosen);
            m_body->add(new Padding(QMarginsF(0, 30, 0, 0),
                                    loadFailedNotice(QStringLiteral("board-error"), [this, watched] {
                                        m_container.invalidate(leaderboardProvider(watched));
                                    })));
        } else {
            m_body->add(new Align(Qt::AlignHCenter,
                                  new Spinner(AppColors::color(AppColors::orange), 28)));
        }
        return;
    }
    if (leaderboardShowsMeStrip(snapshot->me)) {
        auto* strip = new Row;
        strip->setSpacing(12);
        strip->add(kitText(QString::fromUtf8("Та"),
                           AppText::body(15, {.color = AppColors::white, .weight = 900}), 1));
        strip->addFlex(verbatimText(QStringLiteral("#") + QString::number(snapshot->me.rank),
                                    AppText::display(18, {.color = AppColors::white,
                                                          .weight = 900}),
                                    1));
        const LeaderboardMe& me = snapshot->me;
        auto* stats = strip->add(verbatimText(statsLine(me.stars, me.duelWins, me.raceWins),
                                              AppText::body(13, {.color = AppColors::white,
                                                                 .weight = 800}),
                                              1));
        stats->setObjectName(QStringLiteral("board-me-stats"));
        strip->add(verbatimText(
            trCount(QStringLiteral("{0} оноо"), snapshot->me.xp),
            AppText::body(14, {.color = AppColors::white, .weight = 800}), 1));
        auto* card = new StickerButton(new Padding(QMarginsF(14, 8, 14, 8), strip));
        card->setObjectName(QStringLiteral("board-me"));
        card->setBackground(AppColors::orange);
        card->setForeground(AppColors::white);
        m_body->add(card);
    }
    // A friends board of the learner alone (the server lists them among their friends) is as
    // empty as one of no one: it says so under the learner's own row.
    const bool alone = snapshot->scope == QLatin1String("friends")
                       && std::all_of(snapshot->items.begin(), snapshot->items.end(),
                                      [](const LeaderboardEntry& e) { return e.isMe; });
    const auto sayEmpty = [&] {
        auto* empty = verbatimText(leaderboardEmptyText(snapshot->scope, !classes.empty()),
                                   AppText::body(14, {.color = kGrey}), 2);
        empty->setObjectName(QStringLiteral("board-empty"));
        m_body->add(new Padding(QMarginsF(0, 30, 0, 0), new Align(Qt::AlignHCenter, empty)));
    };
    if (snapshot->items.empty()) {
        sayEmpty();
        return;
    }
    int index = 0;
    for (const LeaderboardEntry& entry : snapshot->items) {
        QGraphicsWidget* row = nullptr;
        if (leaderboardRowTappable(entry)) {
            auto* button = new StickerButton(rowContent(entry), [router = m_router, id = entry.id] {
                if (router)
                    (void)router->push(QStringLiteral("/user/") + platform::router::encodeSegment(id));
            });
            button->setBackground(AppColors::white);
            row = button;
        } else {
            row = new PaperCard(rowContent(entry));
        }
        row->setObjectName(QStringLiteral("board-row-") + QString::number(index++));
        m_body->add(row);
    }
    if (alone)
        sayEmpty();
}

QGraphicsWidget* makeLeaderboardScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router)
{
    return new LeaderboardScreen(container, router);
}

}  // namespace zirvel
