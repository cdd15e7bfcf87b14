#include "app/features/race/race_play_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/countdown_number.h"
#include "app/features/duel/duel_frame_views.h"
#include "app/features/race/race_board_view.h"
#include "app/features/race/race_parts.h"
#include "app/features/race/race_rules.h"
#include "app/state/auth_controller.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/services.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

FitText* text(const QString& source, double size, quint32 color = AppColors::ink, int weight = 700,
              int lines = 1, Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(source, AppText::body(size, {.color = color, .weight = weight}), lines);
    t->setTextAlign(align);
    return t;
}

// A full-screen dim that takes every tap.
class Dim : public QGraphicsWidget {
public:
    Dim(double alpha, QGraphicsWidget* content)
        : m_alpha(alpha)
        , m_content(content)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        content->setParentItem(this);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QColor c = QColor::fromRgba(AppColors::ink);
        c.setAlphaF(m_alpha);
        p->fillRect(rect(), c);
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override
    {
        QGraphicsWidget::resizeEvent(e);
        m_content->setGeometry(rect());
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }

private:
    double m_alpha;
    QGraphicsWidget* m_content;
};

class BarView : public QGraphicsWidget {
public:
    explicit BarView(double fraction)
        : m_fraction(fraction)
    {
        setObjectName(QStringLiteral("race-deadline-bar"));
        setMinimumHeight(8);
        setMaximumHeight(8);
        setPreferredSize(200, 8);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(AppColors::cream));
        p->drawRoundedRect(rect(), 4, 4);
        p->setBrush(QColor::fromRgba(RaceDeadlineBar::red(m_fraction) ? AppColors::red : AppColors::orange));
        p->drawRoundedRect(QRectF(0, 0, rect().width() * m_fraction, 8), 4, 4);
    }
    bool red() const { return RaceDeadlineBar::red(m_fraction); }

private:
    double m_fraction;
};

class DiceView : public QGraphicsWidget {
public:
    DiceView()
    {
        setObjectName(QStringLiteral("race-dice"));
        setMinimumSize(84, 76);
        setMaximumSize(84, 76);
    }
    void setRoll(const std::optional<RaceRoll>& roll)
    {
        const QPointer<DiceView> self = this;
        m_tumble.setRoll(roll, [self] {
            if (self)
                self->update();
        });
        update();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->save();
        p->translate(42, 42);
        if (m_tumble.rolling())
            p->rotate(18);
        const QRectF sq(-31, -31, 62, 62);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(AppColors::ink));
        p->drawRoundedRect(sq.translated(0, 4), 16, 16);
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        p->setBrush(Qt::white);
        p->drawRoundedRect(sq, 16, 16);
        const TextBox face(QString::number(m_tumble.face()), AppText::display(30, {.weight = 900}).toUi());
        face.paint(p, QPointF(-face.size().width() / 2, -face.size().height() / 2), QColor::fromRgba(AppColors::ink));
        p->restore();
        const QString badge = m_tumble.badge();
        if (!badge.isEmpty()) {
            const TextBox b(badge, AppText::body(11, {.weight = 900}).toUi());
            const QRectF r(84 - b.size().width() - 12, 0, b.size().width() + 12, b.size().height() + 4);
            p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
            p->setBrush(QColor::fromRgba(AppColors::yellow));
            p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
            b.paint(p, r.topLeft() + QPointF(6, 2), QColor::fromRgba(AppColors::ink));
        }
    }

private:
    RaceDiceTumble m_tumble;
};

class RacePlayScreen : public QGraphicsWidget {
public:
    RacePlayScreen(state::ProviderContainer& container, platform::router::Router& router)
        : m_container(container)
        , m_router(&router)
    {
        setObjectName(QStringLiteral("race-play"));
        setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        m_controller = container.notifier(raceControllerProvider);
        m_background = new RaceThemeBackground(m_controller->state().theme, this);
        m_board = new RaceBoardView(this);
        m_dice = new DiceView;
        m_stateSub = container.listen(raceControllerProvider, [this](const RaceState& next) { onState(next); });
        auto& socket = state::service(socketServiceProvider);
        m_connected = socket.connected.value();
        m_connectionSub = socket.connected.listen([this](const bool& c) {
            m_connected = c;
            rebuild();
        });
        m_backHandler = router.addBackHandler([this] { return onBack(); }, this);
        m_stackSub = QObject::connect(&router, &platform::router::Router::stackChanged, &router,
                                      [this] { rebuild(); });
        rebuild();
    }
    ~RacePlayScreen() override
    {
        *m_alive = false;
        QObject::disconnect(m_stackSub);
        if (m_router)
            m_router->removeBackHandler(m_backHandler);
        m_stateSub = {};
        m_connectionSub = {};
        delete m_dice;
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (event->oldSize() != event->newSize())
            rebuild();
    }

private:
    bool onTop() const { return m_router && m_router->holdsOnTop(this); }
    std::optional<QString> myId() const
    {
        const AuthState auth = m_container.read(authControllerProvider);
        return auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
    }

    void onState(const RaceState& next)
    {
        if (next.notice && !next.notice->isEmpty() && onTop())
            showSnack(this, zirvel::tr(*next.notice));
        rebuild();
    }

    static bool running(RacePhase p) { return p == RacePhase::countdown || p == RacePhase::playing; }

    bool onBack()
    {
        const RaceState s = m_controller->state();
        if (running(s.phase)) {
            confirmLeave();
            return true;
        }
        if (s.phase == RacePhase::ended)
            m_controller->leaveRoom();
        leaveBack(QStringLiteral("/race"));
        return true;
    }

    void leaveBack(const QString& fallback)
    {
        if (m_router)
            m_router->popOrGo(fallback);
    }

    void confirmLeave()
    {
        const QPointer<platform::router::Router> router = m_router;
        const std::weak_ptr<bool> alive = m_alive;
        (void)router->showDialog([this, router, alive](const platform::router::RouteMatch&) {
            auto* column = new Column;
            column->setSpacing(12);
            column->setCrossAlign(CrossAlign::Center);
            column->add(kitText(QStringLiteral("Уралдаанаас гарах уу?"), AppText::display(22, {.weight = 900})));
            column->add(text(QStringLiteral("Гарвал энэ уралдаанд эргэж орж чадахгүй шүү!"), 14,
                             AppColors::inkSoft, 700, 2, Qt::AlignHCenter));
            auto* row = new Row;
            row->setSpacing(12);
            auto* keep = raceButton(QStringLiteral("race-leave-keep"), QStringLiteral("Үргэлжлүүлэх"),
                                    AppColors::white, AppColors::ink, 44, [router] {
                                        if (router)
                                            router->pop();
                                    });
            auto* leave = raceButton(QStringLiteral("race-leave-confirm"), QStringLiteral("Гарах"),
                                     AppColors::red, AppColors::white, 44, [this, router, alive] {
                                         if (router)
                                             router->pop();
                                         if (alive.expired())
                                             return;
                                         if (m_controller->state().phase == RacePhase::ended) {
                                             m_controller->leaveRoom();
                                             leaveBack(QStringLiteral("/race"));
                                         } else {
                                             m_controller->leaveRoom();
                                         }
                                     });
            row->addFlex(keep);
            row->addFlex(leave);
            column->add(row, CrossAlign::Stretch);
            auto* card = racePaperCard(column, AppColors::white, 2.5, 22, 24);
            auto* dialog = new Align(Qt::AlignCenter, new SizedBox(QSizeF(420, -1), card));
            dialog->setObjectName(QStringLiteral("race-leave"));
            return dialog;
        });
    }

    template <class F> void act(F&& call)
    {
        const std::weak_ptr<RaceController> weak = m_controller;
        launch([weak, call]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                co_await call(*c);
        });
    }

    void rebuild()
    {
        if (!m_controller)
            return;
        const RaceState s = m_controller->state();
        if (m_closer.onBuild(s.phase, onTop())) {
            // Given up, left or dissolved while this screen was shown (or it just came back on
            // top after a dialog): nothing to play any more.
            const QPointer<platform::router::Router> router = m_router;
            platform::time::afterNextFrame([router] {
                if (router)
                    router->popOrGo(QStringLiteral("/race"));
            });
            return;
        }
        const std::optional<QString> me = myId();
        const QRectF box = rect();
        m_background->setTheme(s.theme);
        m_background->setGeometry(box);

        RaceBoardInput input;
        input.tiles = s.tiles;
        input.players = s.players;
        input.theme = s.theme;
        input.turnUserId = s.turnUserId;
        input.myId = me;
        input.focusPos = raceFocusPosition(s, me);
        m_board->setGeometry(QRectF(0, 54, box.width(), std::max(0.0, box.height() - 62)));
        m_board->setInput(input);

        // The dice keeps its tumble across rebuilds; it leaves the old layer before that goes.
        m_dice->setParentItem(nullptr);
        // The rebuild may come from a tap on the old layer's own button (a roll): it is retired,
        // not deleted.
        if (m_layer)
            m_retired.retire(m_layer);
        m_layer = new QGraphicsWidget(this);
        m_layer->setGeometry(box);
        m_layer->setZValue(5);

        // Event banner.
        if (s.eventText && !s.eventText->isEmpty()) {
            auto* banner = racePill(*s.eventText, AppColors::white, AppColors::ink, 13, 2.5);
            banner->setObjectName(QStringLiteral("race-event"));
            banner->setParentItem(m_layer);
            const QSizeF want = banner->effectiveSizeHint(Qt::PreferredSize);
            const double w = std::min(want.width(), box.width() - 140);
            banner->setGeometry(QRectF((box.width() - w) / 2, 10, w, want.height()));
        }

        // Players panel.
        auto* panel = new Column;
        panel->setSpacing(4);
        panel->setCrossAlign(CrossAlign::Stretch);
        for (int i = 0; i < s.players.size(); ++i) {
            const RacePlayer& p = s.players[i];
            auto* row = new Row;
            row->setSpacing(6);
            row->setCrossAlign(CrossAlign::Center);
            auto* dot = new DecoratedBox(new SizedBox(QSizeF(12, 12)));
            BoxStyle ds;
            ds.fill = racePlayerColor(i);
            ds.borderColor = QColor::fromRgba(AppColors::ink);
            ds.borderWidth = 2;
            ds.radius = 8;
            dot->setBoxStyle(ds);
            dot->setPadsBorder(true);
            row->add(dot);
            const bool mine = me && p.id == *me;
            row->add(new SizedBox(QSizeF(86, -1), kitText(mine ? zirvel::tr(QStringLiteral("Та")) : p.name,
                                                            AppText::body(13, {.weight = 800}))));
            row->add(text(QString::number(p.pos), 13, AppColors::inkSoft, 900));
            const QString marks = raceStatusMarks(p);
            if (!marks.isEmpty())
                row->add(text(marks, 11));
            auto* chip = new DecoratedBox(row);
            chip->setObjectName(QStringLiteral("race-chip-") + p.id);
            if (s.turnUserId && p.id == *s.turnUserId) {
                BoxStyle cs;
                const QColor c = racePlayerColor(i);
                cs.fill = QColor::fromRgbF(0.75 + 0.25 * c.redF(), 0.75 + 0.25 * c.greenF(), 0.75 + 0.25 * c.blueF());
                cs.borderColor = QColor::fromRgba(AppColors::ink);
                cs.borderWidth = 2;
                cs.radius = 999;
                chip->setBoxStyle(cs);
                chip->setPadsBorder(true);
            }
            chip->setPadding(QMarginsF(6, 3, 8, 3));
            if (p.left)
                chip->setOpacity(0.4);
            panel->add(chip);
        }
        if (!s.players.isEmpty()) {
            auto* card = new DecoratedBox(panel);
            BoxStyle ps;
            QColor white(255, 255, 255);
            white.setAlphaF(0.75);
            ps.fill = white;
            ps.borderColor = QColor::fromRgba(AppColors::ink);
            ps.borderWidth = 2;
            ps.radius = 18;
            card->setBoxStyle(ps);
            card->setPadsBorder(true);
            card->setPadding(8);
            card->setObjectName(QStringLiteral("race-players"));
            card->setParentItem(m_layer);
            const QSizeF want = card->effectiveSizeHint(Qt::PreferredSize);
            card->setGeometry(QRectF(QPointF(10, 58), want));
        } else {
            delete panel;
        }

        // Dice panel.
        auto* dicePanel = new Column;
        dicePanel->setSpacing(8);
        dicePanel->setCrossAlign(CrossAlign::End);
        m_dice->setRoll(s.lastRoll);
        dicePanel->add(m_dice);
        const bool myTurn = me && s.turnUserId == me && s.phase == RacePhase::playing;
        if (s.phase == RacePhase::playing) {
            if (myTurn) {
                std::function<void()> roll;
                if (raceRollEnabled(s))
                    roll = [this] { act([](RaceController& c) { return c.roll(); }); };
                auto* button = raceButton(QStringLiteral("race-roll"), raceRollButtonText(s.turnRemaining),
                                          AppColors::orange, AppColors::white, 48, roll);
                button->setFullWidth(false);
                if (!roll)
                    button->setOpacity(0.6);
                dicePanel->add(button);
            } else {
                auto* pill = racePill(raceWaitingPillText(s), 0xCCFFFFFF, AppColors::ink, 13);
                pill->setObjectName(QStringLiteral("race-waiting"));
                dicePanel->add(pill);
            }
        }
        dicePanel->setParentItem(m_layer);
        const QSizeF dw = dicePanel->effectiveSizeHint(Qt::PreferredSize);
        dicePanel->setGeometry(QRectF(QPointF(box.width() - 14 - dw.width(), box.height() - 14 - dw.height()), dw));

        if (running(s.phase)) {
            auto* close = makeStickerIconButton(QString::fromUtf8("✕"), [this] { confirmLeave(); },
                                                AppColors::white, AppColors::red, 40, m_layer);
            close->setObjectName(QStringLiteral("race-close"));
            close->setGeometry(QRectF(QPointF(12, 8), close->effectiveSizeHint(Qt::PreferredSize)));
            auto* help = makeStickerIconButton(QStringLiteral("?"), [this] { showLegend(); },
                                               AppColors::white, AppColors::ink, 40, m_layer);
            help->setObjectName(QStringLiteral("race-help"));
            const QSizeF hs = help->effectiveSizeHint(Qt::PreferredSize);
            help->setGeometry(QRectF(QPointF(12, box.height() - 14 - hs.height()), hs));
        }

        // While the connection is lost its words take a band at the top of their own.
        const bool cover = raceShowsConnectionCover(s.phase, m_connected);
        FitText* coverLine = nullptr;
        m_overlayTop = 0;
        if (cover) {
            coverLine = text(QStringLiteral("Холболт тасарлаа…\nдахин холбогдож байна"), 18,
                             AppColors::white, 900, 2, Qt::AlignHCenter);
            coverLine->setObjectName(QStringLiteral("race-offline-text"));
            const QMarginsF pad = coverPadding();
            const double inner = std::max(0.0, box.width() - pad.left() - pad.right());
            m_overlayTop = std::min(box.height(),
                                    coverLine->effectiveSizeHint(Qt::PreferredSize, QSizeF(inner, -1)).height()
                                        + pad.top() + pad.bottom());
        }

        // Overlays, bottom to top.
        if (s.pendingChoice && me && s.pendingChoice->byUserId == *me)
            addOverlay(choiceOverlay(*s.pendingChoice), 0.45);
        else
            m_choiceBar = {};
        if (s.pendingQuestion && me && s.pendingQuestion->userId == *me)
            addOverlay(questionOverlay(s), 0.45);
        else
            m_questionBar = {};
        if (s.phase == RacePhase::countdown)
            addOverlay(countdownOverlay(s), 0.35);
        if (s.phase == RacePhase::ended)
            addOverlay(endOverlay(s, me), 0.5);
        if (s.phase == RacePhase::idle)
            addOverlay(noRaceOverlay(), 0.35);
        if (cover) {
            // The race under it dimmed and out of reach of taps; the words in their band at the
            // top, which the overlays above are laid out below.
            auto* dim = new Dim(0.6, new QGraphicsWidget);
            dim->setObjectName(QStringLiteral("race-offline"));
            dim->setParentItem(m_layer);
            dim->setGeometry(m_layer->rect());
            auto* band = new Dim(1.0, new Padding(coverPadding(), coverLine));
            band->setParentItem(m_layer);
            band->setGeometry(QRectF(0, 0, box.width(), m_overlayTop));
        }
    }

    static QMarginsF coverPadding() { return QMarginsF(16, 10, 16, 10); }

    QGraphicsWidget* addOverlay(QGraphicsWidget* content, double alpha)
    {
        auto* dim = new Dim(alpha, content);
        dim->setParentItem(m_layer);
        dim->setGeometry(m_layer->rect().adjusted(0, m_overlayTop, 0, 0));
        return dim;
    }

    QGraphicsWidget* centred(QGraphicsWidget* cardContent, double maxWidth, const QString& key)
    {
        auto* card = racePaperCard(cardContent, AppColors::paper, 2.5, 22, 18);
        card->setObjectName(key);
        const double w = std::min(maxWidth, size().width() - 32);
        auto* scroll = new ScrollView(Qt::Vertical);
        scroll->setContent(card);
        const double room = size().height() - m_overlayTop - 24;
        auto* sized = new SizedBox(QSizeF(w, std::min(room, card->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height())), scroll);
        return new Align(Qt::AlignCenter, sized);
    }

    // Opened with no race to play (the lobby opens this page only once a race starts): what
    // that means, and the way to the lobby.
    QGraphicsWidget* noRaceOverlay()
    {
        auto* col = new Column;
        col->setSpacing(10);
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(text(QString::fromUtf8("🎲"), 40, AppColors::ink, 400, 1, Qt::AlignHCenter));
        auto* title = kitText(QStringLiteral("Одоо явагдаж буй уралдаан алга"),
                              AppText::display(22, {.weight = 900}), 2);
        title->setTextAlign(Qt::AlignHCenter);
        title->setObjectName(QStringLiteral("race-none-title"));
        col->add(title);
        col->add(text(QStringLiteral("Уралдааны өрөөнд ороод, бусадтайгаа хамт эхлүүлээрэй."), 14,
                      AppColors::inkSoft, 700, 3, Qt::AlignHCenter));
        col->add(raceButton(QStringLiteral("race-none-lobby"), QStringLiteral("УРАЛДААНЫ ӨРӨӨ"),
                            AppColors::orange, AppColors::white, 48,
                            [this] { leaveBack(QStringLiteral("/race")); }));
        return centred(col, 440, QStringLiteral("race-none"));
    }

    QGraphicsWidget* countdownOverlay(const RaceState& s)
    {
        const int n = raceCountdownSeconds(s.playStartsLocal, platform::time::now());
        auto* number = new CountdownNumber(n);
        auto* card = racePaperCard(number, AppColors::paper, 2.5, 22, 24);
        card->setObjectName(QStringLiteral("race-countdown"));
        return new Align(Qt::AlignCenter, card);
    }

    QGraphicsWidget* questionOverlay(const RaceState& s)
    {
        const RaceQuestion& q = *s.pendingQuestion;
        auto* col = new Column;
        col->setSpacing(10);
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(text(QStringLiteral("❓ Зөв хариулбал дахин шоо хаяна!"), 12, AppColors::muted, 800, 1, Qt::AlignHCenter));
        auto* question = kitText(q.q, AppText::display(17, {.height = 1.25, .weight = 800}), 4);
        question->setTextAlign(Qt::AlignHCenter);
        question->setObjectName(QStringLiteral("race-question-text"));
        col->add(question);
        if (const auto f = m_questionBar.fraction(q.deadline, platform::time::now()))
            col->add(new BarView(*f));
        for (const std::vector<int>& r : raceOptionRows(int(q.options.size()))) {
            auto* row = new Row;
            row->setSpacing(8);
            row->setCrossAlign(CrossAlign::Stretch);
            for (int i : r) {
                std::function<void()> tap = [this, i] { act([i](RaceController& c) { return c.answer(i); }); };
                auto* tile = makeDuelOptionTile(q.options[i], raceOptionLetter(i), raceOptionColor(i),
                                                s.awaitingAnswer, tap);
                tile->setObjectName(QStringLiteral("race-option-%1").arg(i));
                row->addFlex(tile);
            }
            col->add(row);
        }
        return centred(col, 640, QStringLiteral("race-question"));
    }

    QGraphicsWidget* choiceOverlay(const RaceChoice& choice)
    {
        auto* col = new Column;
        col->setSpacing(10);
        col->setCrossAlign(CrossAlign::Stretch);
        auto* title = kitText(raceChoiceTitle(choice.action), AppText::display(19, {.height = 1.2, .weight = 900}), 2);
        title->setTextAlign(Qt::AlignHCenter);
        col->add(title);
        if (const auto f = m_choiceBar.fraction(choice.deadline, platform::time::now()))
            col->add(new BarView(*f));
        for (const RaceChoice::Option& o : choice.options) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->addFlex(kitText(o.name, AppText::body(16, {.weight = 900})));
            row->add(kitText(zirvel::trArgs(QStringLiteral("{0}-р нүдэнд"), {QString::number(o.pos)}),
                             AppText::body(13, {.color = AppColors::muted, .weight = 700})));
            const QString id = o.id;
            // One choice at a time: while one is on its way the buttons are busy and a press
            // sends nothing.
            auto* b = new StickerButton(row, [this, id] {
                if (!m_choosing.tryBegin())
                    return;
                rebuild();
                const std::weak_ptr<RaceController> weak = m_controller;
                const std::weak_ptr<bool> alive = m_alive;
                launch([this, weak, alive, id]() -> QCoro::Task<void> {
                    if (auto c = weak.lock())
                        co_await c->choose(id);
                    if (alive.expired())
                        co_return;
                    m_choosing.end();
                    rebuild();
                });
            });
            b->setObjectName(QStringLiteral("race-choose-") + o.id);
            b->setProperty("busy", m_choosing.busy());
            if (m_choosing.busy())
                b->setOpacity(0.6);
            b->setFullWidth(true);
            b->setPadding(QMarginsF(14, 10, 14, 10));
            b->setRadius(16);
            col->add(b);
        }
        return centred(col, 460, QStringLiteral("race-choice"));
    }

    QGraphicsWidget* endOverlay(const RaceState& s, const std::optional<QString>& me)
    {
        const std::optional<int> place = raceMyPlace(s, me);
        const RaceEndHeader header = raceEndHeader(place);
        auto* col = new Column;
        col->setSpacing(8);
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(text(header.emoji, 46, AppColors::ink, 400, 1, Qt::AlignHCenter));
        auto* title = kitText(header.title, AppText::display(28, {.color = header.color, .weight = 900}));
        title->setTextAlign(Qt::AlignHCenter);
        title->setObjectName(QStringLiteral("race-end-title"));
        col->add(title);
        const QString reason = raceEndReasonText(s.endReason);
        if (!reason.isEmpty())
            col->add(text(reason, 13, AppColors::muted, 700, 1, Qt::AlignHCenter));
        for (const RaceRankEntry& e : s.ranking) {
            auto* row = new Row;
            row->setSpacing(8);
            row->setCrossAlign(CrossAlign::Center);
            row->add(new SizedBox(QSizeF(34, -1), text(racePlaceText(e.place), 20, AppColors::ink, 900)));
            const bool mine = me && e.id == *me;
            row->addFlex(kitText(mine ? zirvel::tr(QStringLiteral("Та")) : e.name, AppText::body(16, {.weight = 900})));
            row->add(text(e.left ? zirvel::tr(QStringLiteral("гарсан"))
                                 : zirvel::trArgs(QStringLiteral("{0}-р нүд"), {QString::number(e.pos)}),
                          13, AppColors::muted, 700));
            auto* r = racePaperCard(row, AppColors::white, 2, 14, 8);
            r->setObjectName(QStringLiteral("race-rank-") + e.id);
            col->add(r);
        }
        if (s.tournament) {
            const TournamentTag tag = *s.tournament;
            std::optional<int> round, rounds;
            // The tournament page's record, when it is open, says whether this was the final.
            if (m_container.exists(tournamentViewProvider(tag.id)))
                if (const auto& t = m_container.read(tournamentViewProvider(tag.id)).tournament) {
                    rounds = t->roundCount();
                    if (const TourMatch* m = t->matchAt(tag.idx))
                        round = m->round;
                }
            auto* line = text(raceTournamentLine(place, round, rounds), 13, AppColors::inkSoft, 800, 2, Qt::AlignHCenter);
            line->setObjectName(QStringLiteral("race-result-tournament-line"));
            col->add(line);
            col->add(raceButton(QStringLiteral("race-result-tournament"), QStringLiteral("ТЭМЦЭЭН РҮҮ"),
                                AppColors::orange, AppColors::white, 48, [this, tag] { toTournament(tag); }));
        } else {
            col->add(raceButton(QStringLiteral("race-result-exit"), QStringLiteral("ГАРАХ"), AppColors::orange,
                                AppColors::white, 48, [this] {
                                    m_controller->leaveRoom();
                                    leaveBack(QStringLiteral("/race"));
                                }));
        }
        // A notice over the result (a sign-in's) leaves the places in sight.
        keepInSightOfBars(col);
        return centred(col, 480, QStringLiteral("race-end"));
    }

    void toTournament(const TournamentTag& tag)
    {
        m_controller->leaveRoom();
        if (!m_router)
            return;
        const QString target =
            platform::router::Location::fromSegments({QStringLiteral("tournament"), tag.id}).format();
        const platform::router::Page* below = m_router->routeBelow();
        if (below && below->location().path() == target)
            m_router->pop();
        else if (m_router->canPop())
            m_router->replace(target);
        else
            m_router->go(target);
    }

    void showLegend()
    {
        const QPointer<platform::router::Router> router = m_router;
        (void)router->showDialog([](const platform::router::RouteMatch&) {
            const std::pair<RaceTileType::Value, QString> rows[] = {
                {RaceTileType::question, QStringLiteral("Зөв хариулбал дахин шоо хаяна")},
                {RaceTileType::forward, QStringLiteral("Урагш 2–4 нүд үсэрнэ")},
                {RaceTileType::back, QStringLiteral("Ухраад 2–4 нүд буцна")},
                {RaceTileType::again, QStringLiteral("Шоогоо дахин хаяна")},
                {RaceTileType::rocket, QStringLiteral("Дараагийн шоо ×2")},
                {RaceTileType::curse, QStringLiteral("Дараагийн шоо ухраана")},
                {RaceTileType::skip, QStringLiteral("Дараагийн ээлжээ алгасна")},
                {RaceTileType::push, QStringLiteral("Сонгосон тоглогчоо 3 нүд ухраана")},
                {RaceTileType::pull, QStringLiteral("Хамгийн ойрын тоглогч чам дээр татагдана")},
                {RaceTileType::swap, QStringLiteral("Сонгосон тоглогчтой байр солино")},
                {RaceTileType::disaster, QStringLiteral("Бусад бүх тоглогч 2 нүд ухарна")},
            };
            auto* col = new Column;
            col->setSpacing(6);
            col->setCrossAlign(CrossAlign::Stretch);
            col->add(kitText(QStringLiteral("Онцгой нүднүүд"), AppText::display(20, {.weight = 900})));
            for (int i = 0; i < 11; i += 2) {
                auto* line = new Row;
                line->setSpacing(14);
                for (int k = i; k < std::min(11, i + 2); ++k) {
                    const RaceTileType type = rows[k].first;
                    auto* cell = new Row;
                    cell->setSpacing(8);
                    cell->setCrossAlign(CrossAlign::Center);
                    cell->add(text(type.emoji().value_or(QString()), 18));
                    auto* words = new Column;
                    words->add(text(type.title(), 12, AppColors::ink, 900));
                    words->add(text(rows[k].second, 10.5, AppColors::muted, 600));
                    cell->addFlex(words);
                    line->addFlex(cell);
                }
                if (i + 1 >= 11)
                    line->addFlex(new SizedBox(QSizeF(0, 0)));
                col->add(line);
            }
            auto* sheet = new DecoratedBox(col);
            BoxStyle style = sheetBoxStyle();
            style.fill = QColor::fromRgba(AppColors::paper);
            sheet->setBoxStyle(style);
            sheet->setPadsBorder(true);
            sheet->setPadding(18);
            auto* align = new Align(Qt::AlignBottom | Qt::AlignHCenter, new SizedBox(QSizeF(640, -1), sheet));
            align->setObjectName(QStringLiteral("race-legend"));
            return align;
        });
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::shared_ptr<RaceController> m_controller;
    platform::state::Subscription m_stateSub;
    platform::state::Subscription m_connectionSub;
    QMetaObject::Connection m_stackSub;
    int m_backHandler = -1;
    bool m_connected = true;
    double m_overlayTop = 0;  // the lost connection's band, which the overlays lie below
    RaceInFlight m_choosing;
    RacePlayCloser m_closer;
    RaceDeadlineBar m_questionBar;
    RaceDeadlineBar m_choiceBar;
    RaceThemeBackground* m_background = nullptr;
    RaceBoardView* m_board = nullptr;
    DiceView* m_dice = nullptr;
    QGraphicsWidget* m_layer = nullptr;
    platform::ui::RetiredParts m_retired;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

QGraphicsWidget* makeRacePlayScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router& router)
{
    return new RacePlayScreen(container, router);
}

}  // namespace zirvel
