#include "app/features/race/race_lobby_screen.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/race/race_board_view.h"
#include "app/features/race/race_parts.h"
#include "app/features/race/race_rules.h"
#include "app/state/auth_controller.h"
#include "app/state/race/race_controller.h"
#include "app/state/social/friends_controller.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

constexpr quint32 kTeal = AppColors::teal;

FitText* text(const QString& source, double size, quint32 color = AppColors::ink, int weight = 700,
              int lines = 1)
{
    return kitText(source, AppText::body(size, {.color = color, .weight = weight}), lines);
}

FitText* heading(const QString& source, double size)
{
    return kitText(source, AppText::display(size, {.weight = 900}), 2);
}

DecoratedBox* tape(const QString& source)
{
    auto* t = kitText(source, AppText::body(12, {.letterSpacing = 1.2, .weight = 900}));
    auto* box = new DecoratedBox(t);
    BoxStyle style;
    style.fill = QColor::fromRgba(AppColors::yellow);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 4;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(QMarginsF(10, 4, 10, 4));
    return box;
}

QColor tint(quint32 color, double alpha)
{
    const QColor c = QColor::fromRgba(color);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

class ThemeCard : public QGraphicsWidget {
public:
    ThemeCard(RaceTheme theme, bool selected, std::function<void()> onTap)
        : m_theme(theme)
        , m_selected(selected)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("race-theme-") + theme.wire());
        setMinimumSize(80, 90);
        setPreferredSize(150, 170);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double bw = m_selected ? 3.5 : 2.5;
        const QRectF r = rect().adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2 - 4);
        QPainterPath shape;
        shape.addRoundedRect(r, 18, 18);
        p->fillPath(shape.translated(0, 4), QColor::fromRgba(AppColors::ink));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, m_theme.top());
        g.setColorAt(1, m_theme.bottom());
        p->fillPath(shape, g);
        const double strip = std::min(34.0, r.height() * 0.3);
        const QRectF stripRect(r.left(), r.bottom() - strip, r.width(), strip);
        p->save();
        p->setClipPath(shape);
        p->fillRect(stripRect, m_selected ? tint(AppColors::orange, 0.18) : QColor(Qt::white));
        p->restore();
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p->drawLine(stripRect.topLeft(), stripRect.topRight());
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), bw));
        p->setBrush(Qt::NoBrush);
        p->drawPath(shape);
        const TextBox emoji(zirvel::tr(m_theme.emoji()), AppText::body(std::min(44.0, r.height() * 0.3)).toUi());
        emoji.paint(p, QPointF(r.center().x() - emoji.size().width() / 2,
                               r.top() + (r.height() - strip) / 2 - emoji.size().height() / 2),
                    Qt::black);
        const TextBox title(zirvel::tr(m_theme.title()), AppText::body(13, {.weight = 900}).toUi(),
                            {.maxWidth = r.width() - 8, .maxLines = 1});
        title.paint(p, QPointF(r.center().x() - title.size().width() / 2,
                               stripRect.center().y() - title.size().height() / 2),
                    QColor::fromRgba(AppColors::ink));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    RaceTheme m_theme;
    bool m_selected;
    std::function<void()> m_onTap;
};

class RaceLobbyScreen : public QGraphicsWidget {
public:
    RaceLobbyScreen(state::ProviderContainer& container, platform::router::Router& router)
        : m_container(container)
        , m_router(&router)
    {
        setObjectName(QStringLiteral("race-lobby"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        // Two soft blobs behind the page: orange out of the top right, purple out of the bottom left.
        m_blobTop = new Blob(280, AppColors::tangerine, 0.27, 0.16, this);
        m_blobTop->setObjectName(QStringLiteral("race-lobby-blob-top"));
        m_blobBottom = new Blob(300, AppColors::purple, 0.64, 0.16, this);
        m_blobBottom->setObjectName(QStringLiteral("race-lobby-blob-bottom"));
        m_controller = container.notifier(raceControllerProvider);
        m_phase = m_controller->state().phase;
        m_stateSub = container.listen(raceControllerProvider, [this](const RaceState& next) {
            onState(next);
        });
        m_backHandler = router.addBackHandler([this] { return onBack(); }, this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~RaceLobbyScreen() override
    {
        *m_alive = false;
        if (m_router)
            m_router->removeBackHandler(m_backHandler);
        m_stateSub = {};
        m_consumer.reset();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    bool onTop() const { return m_router && m_router->holdsOnTop(this); }

    void onState(const RaceState& next)
    {
        const RacePhase before = m_phase;
        m_phase = next.phase;
        if (next.notice && !next.notice->isEmpty() && onTop())
            showSnack(this, zirvel::tr(*next.notice));
        if (raceLobbyStartPushes(before, next.phase) && m_router) {
            // An open sheet or dialog closes first, so the play screen opens on top.
            m_router->closeDialogs();
            (void)m_router->push(QStringLiteral("/race/play"));
        }
    }

    bool onBack()
    {
        back();
        return true;
    }

    void back()
    {
        if (m_controller->state().phase == RacePhase::lobby) {
            m_controller->leaveRoom();
            return;
        }
        if (m_router)
            m_router->popOrGo(QStringLiteral("/"));
    }

    QGraphicsWidget* backButton()
    {
        auto* b = makeStickerIconButton(QStringLiteral("←"), [this] { back(); }, AppColors::white,
                                        AppColors::ink, 40);
        b->setObjectName(QStringLiteral("race-back"));
        return b;
    }

    template <class F> void act(F&& call)
    {
        const std::weak_ptr<RaceController> weak = m_controller;
        launch([weak, call]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                co_await call(*c);
        });
    }

    void build(state::Consumer& c)
    {
        const RaceState s = c.watch(raceControllerProvider);
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> myId = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        // The rebuild may come from a tap on the old page's own chip: it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        m_page = nullptr;
        QGraphicsWidget* view = nullptr;
        switch (raceLobbyViewOf(s.phase)) {
        case RaceLobbyView::setup: view = setupView(); break;
        case RaceLobbyView::room: view = roomView(s, myId); break;
        case RaceLobbyView::rejoin: view = rejoinView(s); break;
        }
        m_page = view;
        m_page->setParentItem(this);
        layoutPage();
    }

    void layoutPage()
    {
        const QRectF box = rect();
        m_background->setGeometry(box);
        m_blobTop->setPos(box.right() + 80 - 280, box.top() - 110);
        m_blobBottom->setPos(box.left() - 90, box.bottom() + 120 - 300);
        if (!m_page)
            return;
        const double w = std::min(1100.0, box.width() - 56);
        const double h = std::min(480.0, box.height() - 32);
        m_page->setGeometry(QRectF((box.width() - w) / 2, (box.height() - h) / 2, w, h));
    }

    Row* columns(QGraphicsWidget* left, QGraphicsWidget* right)
    {
        auto* row = new Row;
        row->setSpacing(24);
        row->setCrossAlign(CrossAlign::Stretch);
        row->addFlex(left, 8);
        row->addFlex(right, 11);
        return row;
    }

    QGraphicsWidget* setupView()
    {
        auto* left = new Column;
        left->setSpacing(10);
        left->setCrossAlign(CrossAlign::Start);
        left->add(backButton());
        left->add(tape(QStringLiteral("ШОО УРАЛДААН")));
        left->add(heading(QStringLiteral("Уралдаан 🎲"), 30));
        left->add(text(QStringLiteral("5 хүртэлх найзтайгаа шоо хаяж уралд!\nХимийн онцгой нүднүүд "
                                      "замд чинь бий — яг бариан дээр буусан нь хожно."),
                       14, AppColors::inkSoft, 600, 5));
        left->addStretch();
        left->add(new AtomBuddy(AtomBuddySize::md, true));

        auto* right = new Column;
        right->setSpacing(10);
        right->setCrossAlign(CrossAlign::Stretch);
        right->add(text(QStringLiteral("ХЭР ХОЛ УРАЛДАХ ВЭ?"), 12, AppColors::muted, 900));
        auto* goals = new Row;
        goals->setSpacing(10);
        for (int goal : {25, 50, 100}) {
            auto* col = new Column;
            col->setCrossAlign(CrossAlign::Center);
            col->add(kitText(QString::number(goal), AppText::display(24, {.weight = 900})));
            col->add(text(QStringLiteral("нүд"), 12, AppColors::muted, 700));
            const bool selected = goal == m_goal;
            auto* chip = new PaperCard(col, [this, goal] {
                m_goal = goal;
                m_consumer->rebuild();
            });
            chip->setObjectName(QStringLiteral("race-goal-%1").arg(goal));
            chip->setRadius(16);
            chip->setBorderWidth(selected ? 3.5 : 2.5);
            chip->setShadowOffset({0, 4});
            if (selected)
                chip->setColor(tint(AppColors::orange, 0.2).rgba());
            chip->setPadding(QMarginsF(8, 6, 8, 6));
            goals->addFlex(chip);
        }
        right->add(goals);
        right->add(text(QStringLiteral("ЗАМАА СОНГО"), 12, AppColors::muted, 900));
        auto* themes = new Row;
        themes->setSpacing(10);
        themes->setCrossAlign(CrossAlign::Stretch);
        for (RaceTheme::Value t : {RaceTheme::lab, RaceTheme::volcano, RaceTheme::space})
            themes->addFlex(new ThemeCard(t, t == m_theme, [this, t] {
                m_theme = t;
                m_consumer->rebuild();
            }));
        right->addFlex(themes);
        right->add(raceButton(QStringLiteral("race-create"), QStringLiteral("ӨРӨӨ ҮҮСГЭХ 🎲"),
                              AppColors::orange, AppColors::white, 50, [this] {
                                  const int goal = m_goal;
                                  const RaceTheme theme = m_theme;
                                  act([goal, theme](RaceController& c) { return c.createRoom(goal, theme); });
                              }));
        return columns(left, right);
    }

    QGraphicsWidget* playerRow(const RacePlayer& p, int index, bool host, const std::optional<QString>& hostId)
    {
        auto* row = new Row;
        row->setSpacing(8);
        row->setCrossAlign(CrossAlign::Center);
        if (p.isBot) {
            auto* bot = new DecoratedBox(text(QString::fromUtf8("🤖"), 16));
            BoxStyle style;
            style.fill = tint(kTeal, 0.18);
            style.radius = 17;
            bot->setBoxStyle(style);
            bot->setPadding(4);
            row->add(bot);
        } else {
            row->add(new UserAvatar(p.avatarUrl, p.name, 34));
        }
        auto* name = kitText(p.name, AppText::body(14, {.weight = 800}));
        row->addFlex(name);
        if (p.isBot)
            row->add(racePill(QString::fromUtf8("🤖 бот"), tint(kTeal, 0.2).rgba(), AppColors::ink, 11));
        if (p.isBot && host) {
            const QString id = p.id;
            auto* close = makeStickerIconButton(QString::fromUtf8("✕"), [this, id] {
                act([id](RaceController& c) { return c.removeBot(id); });
            }, AppColors::white, AppColors::ink, 26);
            close->setObjectName(QStringLiteral("race-remove-bot-") + p.id);
            row->add(close);
        }
        if (hostId && p.id == *hostId)
            row->add(racePill(QString::fromUtf8("👑 хост"), AppColors::yellow, AppColors::ink, 11));
        auto* dot = new DecoratedBox(new SizedBox(QSizeF(10, 10)));
        BoxStyle ds;
        ds.fill = racePlayerColor(index);
        ds.borderColor = QColor::fromRgba(AppColors::ink);
        ds.borderWidth = 2;
        ds.radius = 7;
        dot->setBoxStyle(ds);
        dot->setPadsBorder(true);
        row->add(dot);
        auto* card = racePaperCard(row, AppColors::white, 2, 14, 8);
        card->setObjectName(QStringLiteral("race-player-") + p.id);
        return card;
    }

    QGraphicsWidget* roomView(const RaceState& s, const std::optional<QString>& myId)
    {
        const bool host = myId && s.hostId == myId;
        const RaceRoomControls controls = raceRoomControls(int(s.players.size()), host);
        auto* left = new Column;
        left->setSpacing(10);
        left->setCrossAlign(CrossAlign::Start);
        left->add(backButton());
        left->add(tape(QStringLiteral("ӨРӨӨ")));
        left->add(kitText(s.theme.emoji() + QLatin1Char(' ') + zirvel::tr(s.theme.title()),
                          AppText::display(28, {.weight = 900}), 2));
        left->add(kitText(zirvel::trArgs(QStringLiteral("{0} нүдтэй зам · 2–5 тоглогч"), {QString::number(s.goal)}),
                          AppText::body(14, {.color = AppColors::inkSoft, .weight = 700})));
        left->add(text(host ? QStringLiteral("Найзуудаа урьж цуглуулаад ЭХЛҮҮЛЭХ дараарай!")
                            : QStringLiteral("Хост эхлүүлэхийг хүлээж байна…"),
                       13, AppColors::muted, 700, 3));
        left->addStretch();
        left->add(new AtomBuddy(AtomBuddySize::md, true));

        auto* right = new Column;
        right->setSpacing(8);
        right->setCrossAlign(CrossAlign::Stretch);
        right->add(kitText(zirvel::trArgs(QStringLiteral("ТОГЛОГЧИД ({0}/5)"), {QString::number(s.players.size())}),
                           AppText::body(12, {.color = AppColors::muted, .weight = 900})));
        auto* list = new Column;
        list->setSpacing(8);
        list->setCrossAlign(CrossAlign::Stretch);
        for (int i = 0; i < s.players.size(); ++i)
            list->add(playerRow(s.players[i], i, host, s.hostId));
        if (controls.invite) {
            auto* invite = raceButton(QStringLiteral("race-invite"), QStringLiteral("+ Найз урих"),
                                      AppColors::white, AppColors::orange, 40, [this] { openInvite(); });
            list->add(invite);
        }
        if (controls.addBot)
            list->add(raceButton(QStringLiteral("race-add-bot"), QStringLiteral("🤖 Бот нэмэх"),
                                 AppColors::white, kTeal, 40,
                                 [this] { act([](RaceController& c) { return c.addBot(); }); }));
        auto* scroll = new ScrollView(Qt::Vertical);
        scroll->setContent(list);
        right->addFlex(scroll);
        if (controls.startButton) {
            std::function<void()> start;
            if (controls.startEnabled)
                start = [this] { act([](RaceController& c) { return c.requestStart(); }); };
            right->add(raceButton(QStringLiteral("race-start"), controls.startText,
                                  controls.startEnabled ? AppColors::green : AppColors::muted,
                                  AppColors::white, 50, start));
        } else {
            auto* pill = racePill(controls.startText, AppColors::cream, AppColors::inkSoft, 14);
            pill->setObjectName(QStringLiteral("race-wait-host"));
            right->add(pill);
        }
        return columns(left, right);
    }

    QGraphicsWidget* rejoinView(const RaceState& s)
    {
        auto* col = new Column;
        col->setSpacing(10);
        col->setCrossAlign(CrossAlign::Center);
        col->add(text(QString::fromUtf8("🎲"), 48));
        col->add(heading(QStringLiteral("Уралдаан үргэлжилж байна!"), 24));
        col->add(kitText(zirvel::trCount(QStringLiteral("{0} {1} · {2} нүд"), s.goal,
                                {s.theme.emoji(), zirvel::tr(s.theme.title()), QString::number(s.goal)}),
                         AppText::body(14, {.color = AppColors::inkSoft, .weight = 700})));
        auto* buttons = new Row;
        buttons->setSpacing(12);
        buttons->addFlex(raceButton(QStringLiteral("race-rejoin-leave"), QStringLiteral("ГАРАХ"),
                                    AppColors::white, AppColors::red, 46,
                                    [this] { m_controller->leaveRoom(); }));
        buttons->addFlex(raceButton(QStringLiteral("race-rejoin"), QStringLiteral("БУЦАЖ ОРОХ 🏁"),
                                    AppColors::green, AppColors::white, 46, [this] {
                                        if (m_router)
                                            (void)m_router->push(QStringLiteral("/race/play"));
                                    }));
        col->add(buttons, CrossAlign::Stretch);
        auto* card = racePaperCard(col, AppColors::white, 2.5, 22, 22);
        card->setObjectName(QStringLiteral("race-rejoin-card"));
        auto* sized = new SizedBox(QSizeF(420, -1), card);
        return new Align(Qt::AlignCenter, sized);
    }

    void openInvite()
    {
        const std::weak_ptr<bool> alive = m_alive;
        launch([this, alive]() -> QCoro::Task<void> {
            auto friends = m_container.notifier(friendsControllerProvider);
            if (!friends->state().hasValue())
                co_await friends->load();
            if (alive.expired())
                co_return;
            const auto* snap = friends->state().valueOrNull();
            const std::vector<Friend> candidates =
                snap ? raceInviteCandidates(snap->friends, m_controller->state().players) : std::vector<Friend>{};
            if (candidates.empty()) {
                showSnack(this, zirvel::tr(QStringLiteral("Урих найз алга. Эхлээд найз нэмээрэй! 🤝")));
                co_return;
            }
            showInviteSheet(candidates);
        });
    }

    void showInviteSheet(const std::vector<Friend>& candidates)
    {
        const QPointer<platform::router::Router> router = m_router;
        const std::weak_ptr<bool> alive = m_alive;
        (void)router->showDialog([this, router, alive, candidates](const platform::router::RouteMatch&) {
            auto* col = new Column;
            col->setSpacing(8);
            col->setCrossAlign(CrossAlign::Stretch);
            col->add(heading(QStringLiteral("Хэнийг урих вэ?"), 20));
            for (const Friend& f : candidates) {
                auto* row = new Row;
                row->setSpacing(10);
                row->setCrossAlign(CrossAlign::Center);
                auto* dot = new DecoratedBox(new SizedBox(QSizeF(10, 10)));
                BoxStyle ds;
                ds.fill = QColor::fromRgba(f.online ? AppColors::green : AppColors::muted);
                ds.radius = 5;
                dot->setBoxStyle(ds);
                row->add(dot);
                auto* name = kitText(f.name, AppText::body(15, {.weight = 800}));
                        row->addFlex(name);
                row->add(text(f.online ? QStringLiteral("Урих") : QStringLiteral("Офлайн"), 14,
                              f.online ? AppColors::orange : AppColors::muted, 900));
                std::function<void()> tap;
                if (f.online) {
                    const QString id = f.id;
                    tap = [this, router, alive, id] {
                        if (router)
                            router->pop();
                        if (alive.expired())
                            return;
                        act([id](RaceController& c) { return c.inviteFriend(id); });
                    };
                }
                auto* card = new PaperCard(row, tap);
                card->setRadius(14);
                card->setPadding(QMarginsF(12, 8, 12, 8));
                card->setObjectName(QStringLiteral("race-invite-") + f.id);
                if (!f.online)
                    card->setOpacity(0.45);
                col->add(card);
            }
            auto* scroll = new ScrollView(Qt::Vertical);
            scroll->setContent(col);
            auto* sheet = new DecoratedBox(scroll);
            BoxStyle style = sheetBoxStyle();
            style.fill = QColor::fromRgba(AppColors::paper);
            sheet->setBoxStyle(style);
            sheet->setPadsBorder(true);
            sheet->setPadding(18);
            auto* sized = new SizedBox(QSizeF(520, -1), sheet);
            auto* align = new Align(Qt::AlignBottom | Qt::AlignHCenter, sized);
            align->setObjectName(QStringLiteral("race-invite-sheet"));
            return align;
        });
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::shared_ptr<RaceController> m_controller;
    std::unique_ptr<state::Consumer> m_consumer;
    platform::state::Subscription m_stateSub;
    int m_backHandler = -1;
    RacePhase m_phase = RacePhase::idle;
    int m_goal = 50;
    RaceTheme m_theme = RaceTheme::lab;
    QGraphicsWidget* m_background = nullptr;
    Blob* m_blobTop = nullptr;
    Blob* m_blobBottom = nullptr;
    QGraphicsWidget* m_page = nullptr;
    platform::ui::RetiredParts m_retired;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

QGraphicsWidget* makeRaceLobbyScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router& router)
{
    return new RaceLobbyScreen(container, router);
}

}  // namespace zirvel
