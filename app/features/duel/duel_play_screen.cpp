#include "app/features/duel/duel_play_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/decorations/decorations.h"
#include "app/features/duel/duel_frame_views.h"
#include "app/features/duel/duel_play_area.h"
#include "app/features/duel/duel_play_navigation.h"
#include "app/features/duel/areas/eesh_duel_area.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/state/auth_controller.h"
#include "app/state/duel/duel_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/services.h"
#include "platform/media/reduce_motion.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

// Over a match while the connection is lost: the words that say so in a band of their own at the
// top, which the screen lays the match out below, so they never lie over the question; the match
// under it dimmed and out of reach of taps.
class Veil : public LayoutBox {
public:
    static constexpr double kBandPad = 10;
    static constexpr double kSidePad = 16;

    Veil()
    {
        setObjectName(QStringLiteral("duel-veil"));
        // It takes every tap while it shows.
        setAcceptedMouseButtons(Qt::AllButtons);
        m_text = kitText(QStringLiteral("Холболт тасарлаа…\nдахин холбогдож байна"),
                         AppText::display(20, {.color = AppColors::white, .weight = 900}), 2);
        m_text->setTextAlign(Qt::AlignHCenter);
        m_text->setObjectName(QStringLiteral("duel-veil-text"));
        adopt(m_text);
    }
    // The band's height on a screen this wide.
    double bandHeight(double width) const
    {
        const double inner = std::max(0.0, width - 2 * kSidePad);
        return measure(m_text, QSizeF(inner, -1)).height() + 2 * kBandPad;
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QColor ink = QColor::fromRgba(AppColors::ink);
        ink.setAlphaF(0.6);
        p->fillRect(rect(), ink);
        p->fillRect(QRectF(0, 0, rect().width(), bandHeight(rect().width())),
                    QColor::fromRgba(AppColors::ink));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        const double band = bandHeight(content.width());
        place(m_text, QRectF(content.left() + kSidePad, content.top() + kBandPad,
                             std::max(0.0, content.width() - 2 * kSidePad), band - 2 * kBandPad));
    }

private:
    FitText* m_text;
};

// The rematch button's breath while the opponent waits for an answer: a green pill halo
// behind the button, growing to 8 px as it fades.
class RematchGlow : public QGraphicsObject {
public:
    explicit RematchGlow(QGraphicsWidget* button)
        : QGraphicsObject(button)
        , m_button(button)
    {
        setFlag(ItemStacksBehindParent);
        setAcceptedMouseButtons(Qt::NoButton);
        setObjectName(QStringLiteral("duel-result-rematch-glow"));
        setVisible(false);
    }
    QRectF boundingRect() const override { return m_button->rect().adjusted(-9, -9, 9, 9); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double spread = 8 * m_v;
        QColor green = QColor::fromRgba(AppColors::green);
        green.setAlphaF(0.45 * (1 - m_v));
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(green);
        const QRectF r = m_button->rect().adjusted(-spread, -spread, spread, spread);
        p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    void set(double v)
    {
        m_v = v;
        setVisible(v > 0);
        prepareGeometryChange();
        update();
    }

private:
    QGraphicsWidget* m_button;
    double m_v = 0;
};

class DuelPlayScreen : public QGraphicsWidget {
public:
    DuelPlayScreen(state::ProviderContainer& container, platform::router::Router& router)
        : m_container(container)
        , m_router(&router)
        , m_nav(router)
    {
        setObjectName(QStringLiteral("duel-play"));
        setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        // Dotted paper with a soft orange blob out of the top-left corner and a purple one out of
        // the bottom-right.
        m_background = new CornerBlobsBackdrop({{.color = AppColors::orange, .seed = 0.27, .size = 300}},
                                               {{.color = AppColors::purple, .seed = 0.72, .size = 320}},
                                               0.4, this);
        m_controller = container.notifier(duelControllerProvider);
        m_controller->attachScreen();
        m_previous = m_controller->state();
        m_stateSub = container.listen(duelControllerProvider, [this](const DuelState& next) {
            onState(next);
        });
        m_connected = state::service(socketServiceProvider).connected.value();
        m_connectionSub = state::service(socketServiceProvider).connected.listen([this](const bool& c) {
            m_connected = c;
            rebuild();
        });
        m_backHandler = router.addBackHandler([this] { return onBack(); }, this);
        // The waiting view's clock and the pulse move on their own between state changes.
        m_ticker = platform::time::every(std::chrono::milliseconds(200), [this] { tick(); });
        m_rematchPulse->addListener([this] { showRematchPulse(); });
        m_intro->addListener([this] { onIntro(); });
        rebuild();
    }
    ~DuelPlayScreen() override
    {
        *m_alive = false;
        m_ticker.cancel();
        if (m_router)
            m_router->removeBackHandler(m_backHandler);
        m_stateSub = {};
        m_connectionSub = {};
        if (m_controller)
            m_controller->detachScreen();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        layoutChildren();
    }

private:
    DuelMe me() const
    {
        const AuthState auth = m_container.read(authControllerProvider);
        DuelMe me;
        if (auth.user) {
            me.name = auth.user->name && !auth.user->name->isEmpty() ? *auth.user->name
                                                                     : auth.user->email;
            me.avatarUrl = auth.user->avatarUrl;
        } else {
            me.name = zirvel::tr(QStringLiteral("Би"));
        }
        return me;
    }

    bool onTop() const { return m_router && m_router->holdsOnTop(this); }

    void onState(const DuelState& next)
    {
        const DuelState before = m_previous;
        m_previous = next;
        const DuelPhaseReaction reaction = duelPhaseChange(before, next, m_memory);
        if (next.phase == DuelPhase::ended && m_memory.timeUpDuelId == next.duelId
            && before.phase == DuelPhase::playing)
            m_stampStartUs = platform::time::monotonicUs();
        if (next.notice && !next.notice->isEmpty() && onTop())
            showSnack(this, zirvel::tr(*next.notice));
        if (reaction.popScreen && onTop()) {
            m_router->pop();
            return;
        }
        if (reaction.toLobby && onTop()) {
            duelLeaveToLobby(m_nav);
            return;
        }
        if (reaction.toMatchRoom && onTop() && next.tournament) {
            m_controller->exit();
            duelToMatchRoom(m_nav, *next.tournament);
            return;
        }
        rebuild();
    }

    void tick()
    {
        const DuelPhase phase = m_controller->state().phase;
        if (m_stampStartUs) {
            rebuild();
            return;
        }
        if (phase == DuelPhase::searching || phase == DuelPhase::inviteSent
            || phase == DuelPhase::idle || phase == DuelPhase::waitingStart
            || phase == DuelPhase::countdown)
            rebuild();
    }

    bool onBack()
    {
        const DuelState s = m_controller->state();
        const DuelBackRule rule = duelBackRule(s.phase);
        if (!rule.pops) {
            confirmLeave();
            return true;
        }
        if (rule.after == DuelBackAfter::cancelSearch)
            m_controller->cancelSearch();
        else if (rule.after == DuelBackAfter::exit)
            m_controller->exit();
        if (m_router->canPop())
            m_router->pop();
        else
            m_router->go(QStringLiteral("/"));
        return true;
    }

    void confirmLeave()
    {
        const QPointer<platform::router::Router> router = m_router;
        const std::weak_ptr<bool> alive = m_alive;
        (void)router->showDialog([this, router, alive](const platform::router::RouteMatch&) {
            auto* column = new Column;
            column->setSpacing(12);
            column->setCrossAlign(CrossAlign::Center);
            column->add(kitText(QStringLiteral("Гарвал хожигдоно шүү!"),
                                AppText::display(22, {.weight = 900})));
            column->add(kitText(QStringLiteral("Дуэлээс гарах уу?"),
                                AppText::body(15, {.color = 0xFF4F3E38, .weight = 700})));
            auto* row = new Row;
            row->setSpacing(12);
            auto* keep = new StickerButton(
                kitText(QStringLiteral("Үргэлжлүүлэх"), AppText::body(15, {.weight = 900})),
                [router] {
                    if (router)
                        router->pop();
                });
            keep->setObjectName(QStringLiteral("duel-leave-keep"));
            auto* leave = new StickerButton(
                kitText(QStringLiteral("Гарах"),
                        AppText::body(15, {.color = AppColors::white, .weight = 900})),
                [this, router, alive] {
                    if (router)
                        router->pop();
                    if (alive.expired())
                        return;
                    // The server ends the duel as lost at once and its result is shown here;
                    // without a connection to tell it, the player leaves at once.
                    if (m_controller->leaveRunning())
                        return;
                    m_controller->exit();
                    duelLeaveRunning(m_nav);
                });
            leave->setBackground(AppColors::red);
            leave->setObjectName(QStringLiteral("duel-leave-confirm"));
            for (auto* b : {keep, leave})
                b->setPadding(QMarginsF(20, 10, 20, 10));
            row->add(keep);
            row->add(leave);
            column->add(row);
            auto* card = new DecoratedBox(column);
            card->setBoxStyle(sheetBoxStyle());
            card->setPadsBorder(true);
            card->setPadding(24);
            auto* dialog = new Align(Qt::AlignCenter, card);
            dialog->setObjectName(QStringLiteral("duel-leave"));
            return dialog;
        });
    }

    DuelResultActions resultActions(const DuelState& s)
    {
        DuelResultActions a;
        if (s.tournament) {
            const TournamentTag tag = *s.tournament;
            a.onTournament = [this, tag] {
                m_controller->exit();
                duelToTournament(m_nav, tag);
            };
            if (s.tourReplayReady)
                a.onTournamentReplay = [this, tag] {
                    m_controller->exit();
                    duelToMatchRoom(m_nav, tag);
                };
            return a;
        }
        a.onExit = [this] {
            m_controller->exit();
            duelLeaveBack(m_nav);
        };
        a.onOther = [this] {
            m_controller->exit();
            duelLeaveToLobby(m_nav);
        };
        a.onRematch = [this] {
            const std::weak_ptr<DuelController> weak = m_controller;
            launch([weak]() -> QCoro::Task<void> {
                if (auto c = weak.lock())
                    return c->rematch();
                return []() -> QCoro::Task<void> { co_return; }();
            });
        };
        if (s.activityId) {
            // The activity's page lies beneath: leaving the duel goes back to it.
            a.onBackToActivity = a.onExit;
            a.onReplayActivity = [this] {
                const std::weak_ptr<DuelController> weak = m_controller;
                launch([weak]() -> QCoro::Task<void> {
                    if (auto c = weak.lock())
                        return c->replayActivity();
                    return []() -> QCoro::Task<void> { co_return; }();
                });
            };
        }
        return a;
    }

    EeshDuelResultActions eeshResultActions()
    {
        const DuelResultActions common = resultActions(m_controller->state());
        EeshDuelResultActions a;
        a.rematch = common.onRematch;
        a.exit = [this] {
            m_controller->exit();
            if (m_nav.canPop())
                m_nav.pop();
            else
                m_nav.go(QStringLiteral("/duel"));
        };
        a.open = [this](const QString& location) {
            if (m_router)
                launch([router = m_router, location]() -> QCoro::Task<void> {
                    if (router)
                        co_await router->push(location);
                });
        };
        return a;
    }

    QGraphicsWidget* phaseView(const DuelState& s)
    {
        switch (s.phase) {
        case DuelPhase::idle:
        case DuelPhase::searching:
        case DuelPhase::inviteSent:
        case DuelPhase::waitingStart: {
            const qint64 now = platform::time::nowMs();
            if (!m_shownAt)
                m_shownAt = now;
            const qint64 since = s.waitStartedLocal.value_or(*m_shownAt);
            DuelWaitingActions actions;
            const std::weak_ptr<DuelController> weak = m_controller;
            actions.onCancel = [weak] {
                if (auto c = weak.lock())
                    c->cancelSearch();
            };
            actions.onPlayBot = [weak] {
                launch([weak]() -> QCoro::Task<void> {
                    if (auto c = weak.lock())
                        return c->playBotFromQueue();
                    return []() -> QCoro::Task<void> { co_return; }();
                });
            };
            actions.onWaitMore = [weak] {
                if (auto c = weak.lock())
                    c->waitMoreInQueue();
            };
            return makeDuelWaitingView(s, me(), std::chrono::milliseconds(now - since), actions);
        }
        case DuelPhase::countdown: {
            std::optional<int> wins;
            const auto history = m_container.read(duelHistoryProvider);
            if (const auto* h = history.valueOrNull())
                wins = h->stats.wins;
            m_liveDuelId = s.duelId;
            m_countdown = makeDuelCountdownView(s, me(), wins, platform::time::nowMs());
            return m_countdown.data();
        }
        case DuelPhase::playing: {
            m_liveDuelId = s.duelId;
            m_liveOffline = s.opponentOffline;
            m_liveMode = s.mode;
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Stretch);
            column->setSpacing(10);
            m_hud = makeDuelHud(s, [this] { confirmLeave(); });
            column->add(m_hud.data());
            if (s.opponentOffline) {
                auto* banner = kitText(QStringLiteral("Өрсөлдөгчийн холболт тасарлаа…"),
                                       AppText::body(13, {.color = AppColors::white, .weight = 800}));
                banner->setTextAlign(Qt::AlignHCenter);
                auto* pillBox = new DecoratedBox(banner);
                BoxStyle style;
                style.fill = QColor::fromRgba(0xFF4F3E38);
                style.radius = 14;
                pillBox->setBoxStyle(style);
                pillBox->setPadding(QMarginsF(12, 4, 12, 4));
                pillBox->setObjectName(QStringLiteral("duel-opp-offline"));
                column->add(pillBox, CrossAlign::Center);
            }
            QGraphicsWidget* area = makeDuelPlayArea(s, m_controller);
            m_area = qobject_cast<DuelLiveView*>(area);
            column->addFlex(area);
            return new SizedBox(QSizeF(-1, -1), column);
        }
        case DuelPhase::ended:
            if (s.mode == DuelMode::eesh && !s.tournament)
                return makeEeshDuelResult(s, eeshResultActions());
            return makeDuelResultView(s, me(), resultActions(s), introValue(s));
        }
        return nullptr;
    }

    void rebuild()
    {
        if (!*m_alive)
            return;
        const DuelState s = m_controller->state();
        // A running duel keeps its strip and area and hands them the new state.
        if (s.phase == DuelPhase::playing && m_body && m_hud && m_area && m_liveDuelId == s.duelId
            && m_liveOffline == s.opponentOffline && m_liveMode == s.mode) {
            m_hud->setState(s);
            m_area->setState(s);
            updateOverlay(s);
            return;
        }
        if (s.phase == DuelPhase::countdown && m_body && m_countdown && m_liveDuelId == s.duelId) {
            m_countdown->setState(s);
            updateOverlay(s);
            return;
        }
        // The rebuild may come from a tap on the old body's own button: it is retired, not deleted.
        if (m_body)
            m_retired.retire(m_body);
        m_body = nullptr;
        m_countdown = nullptr;
        m_hud = nullptr;
        m_area = nullptr;
        auto* view = phaseView(s);
        m_body = new Padding(QMarginsF(16, 12, 16, 12), new SizedBox(QSizeF(-1, -1), view), this);
        syncRematchPulse(s, view);
        updateOverlay(s);
    }

    // The intro is decided once per ended duel, when its result is first built: it plays for a
    // duel seen ending here (after the stamp's second on a time end), never with reduce-motion.
    double introValue(const DuelState& s)
    {
        if (s.duelId != m_introDuelId) {
            m_introDuelId = s.duelId;
            const DuelEndIntro intro = duelEndIntro(s, m_memory);
            const QScopedValueRollback quiet(m_introQuiet, true);
            if (intro.play && !platform::media::reduceMotion()) {
                m_intro->setValue(0);
                if (intro.delayMs > 0)
                    m_intro->forwardAfter(std::chrono::milliseconds(intro.delayMs));
                else
                    m_intro->forward();
            } else {
                m_intro->setValue(1);
            }
        }
        return m_intro->value();
    }
    void onIntro()
    {
        if (!m_introQuiet && m_controller->state().phase == DuelPhase::ended)
            rebuild();
    }

    // The result is built anew on each change; the pulse lives here, so it breathes on across
    // those rebuilds while the opponent's offer waits, and stops at 0 otherwise.
    void syncRematchPulse(const DuelState& s, QGraphicsWidget* view)
    {
        m_rematchButton = nullptr;
        if (s.phase == DuelPhase::ended && view)
            m_rematchButton = findNamed(view, QStringLiteral("duel-result-rematch"));
        const bool active = m_rematchButton && s.rematchTheirs && !duelRematchLocked(s)
                            && !platform::media::reduceMotion();
        if (active) {
            if (!m_rematchPulse->isAnimating())
                m_rematchPulse->repeat();
        } else if (m_rematchPulse->isAnimating() || m_rematchPulse->value() != 0) {
            m_rematchPulse->setValue(0);
        }
        showRematchPulse();
    }
    void showRematchPulse()
    {
        if (!m_rematchButton)
            return;
        const double v = m_rematchPulse->value();
        auto* glow = m_rematchButton->findChild<RematchGlow*>();
        if (!glow && v > 0)
            glow = new RematchGlow(m_rematchButton);
        if (glow)
            glow->set(v);
        setCentreScale(m_rematchButton, v > 0 ? 1 + 0.05 * std::sin(std::numbers::pi * v) : 1.0);
    }
    static QGraphicsWidget* findNamed(QGraphicsItem* root, const QString& key)
    {
        if (root->isWidget() && static_cast<QGraphicsWidget*>(root)->objectName() == key)
            return static_cast<QGraphicsWidget*>(root);
        for (QGraphicsItem* child : root->childItems())
            if (QGraphicsWidget* found = findNamed(child, key))
                return found;
        return nullptr;
    }

    void updateOverlay(const DuelState& s)
    {
        const bool veil = !m_stampStartUs && duelVeilShown(s.phase, m_connected);
        if (!m_stampStartUs && veil == (dynamic_cast<Veil*>(m_overlay.data()) != nullptr) && (veil || !m_overlay)) {
            layoutChildren();
            return;
        }
        delete m_overlay;
        m_overlay = nullptr;
        if (m_stampStartUs) {
            const double t = double(platform::time::monotonicUs() - *m_stampStartUs)
                             / (kDuelStampMs * 1000.0);
            if (t >= 1.0 || s.phase != DuelPhase::ended) {
                m_stampStartUs.reset();
                m_memory.timeUpDuelId.reset();
            } else {
                m_overlay = makeDuelTimeUpStamp(t, false);
                m_overlay->setObjectName(QStringLiteral("duel-time-up-") + s.duelId.value_or(QString()));
                m_overlay->setParentItem(this);
            }
        }
        if (!m_overlay && duelVeilShown(s.phase, m_connected)) {
            m_overlay = new Veil;
            m_overlay->setParentItem(this);
        }
        layoutChildren();
    }

    void layoutChildren()
    {
        const QRectF box(QPointF(0, 0), size());
        m_background->setGeometry(box);
        if (m_body) {
            // The lost connection's words take a band at the top; the match is laid out below.
            const auto* veil = dynamic_cast<const Veil*>(m_overlay.data());
            const double top = veil ? std::min(veil->bandHeight(box.width()), box.height()) : 0;
            const double w = std::min(box.width(), 1000.0);
            m_body->setGeometry(QRectF((box.width() - w) / 2, top, w, box.height() - top));
        }
        if (m_overlay)
            m_overlay->setGeometry(box);
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    RouterDuelNavigator m_nav;
    std::shared_ptr<DuelController> m_controller;
    DuelState m_previous;
    DuelEndMemory m_memory;
    std::optional<qint64> m_shownAt;
    std::optional<platform::time::Micros> m_stampStartUs;
    bool m_connected = false;
    int m_backHandler = -1;
    state::Subscription m_stateSub;
    state::Subscription m_connectionSub;
    platform::time::Timer m_ticker;
    QGraphicsWidget* m_background = nullptr;
    QPointer<QGraphicsWidget> m_body;
    QPointer<QGraphicsWidget> m_overlay;
    platform::ui::RetiredParts m_retired;
    QPointer<DuelLiveView> m_countdown;
    QPointer<DuelLiveView> m_hud;
    QPointer<DuelLiveView> m_area;
    std::optional<QString> m_liveDuelId;
    bool m_liveOffline = false;
    std::optional<DuelMode> m_liveMode;
    std::unique_ptr<platform::time::AnimationController> m_rematchPulse =
        std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(1400), 0);
    QPointer<QGraphicsWidget> m_rematchButton;
    std::unique_ptr<platform::time::AnimationController> m_intro =
        std::make_unique<platform::time::AnimationController>(
            std::chrono::milliseconds(kDuelIntroMs), 1);
    std::optional<QString> m_introDuelId;
    bool m_introQuiet = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

QGraphicsWidget* makeDuelPlayScreen(state::ProviderContainer& container,
                                    platform::router::Router& router)
{
    return new DuelPlayScreen(container, router);
}

}  // namespace zirvel
