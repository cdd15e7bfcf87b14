#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_registration.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/paint/render_image.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

void collect(QGraphicsItem* root, const QString& key, QList<QGraphicsObject*>& out)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        out << o;
    for (QGraphicsItem* child : root->childItems())
        collect(child, key, out);
}

QList<QGraphicsObject*> all(QGraphicsItem* root, const QString& key)
{
    QList<QGraphicsObject*> out;
    collect(root, key, out);
    return out;
}

QGraphicsObject* keyed(QGraphicsItem* root, const QString& key)
{
    const auto found = all(root, key);
    return found.isEmpty() ? nullptr : found.front();
}

QString shown(QGraphicsItem* root, const QString& key)
{
    auto* fit = qobject_cast<FitText*>(keyed(root, key));
    return fit ? fit->shownText() : QString();
}

// The first text shown anywhere under `root`, in tree order.
QStringList texts(QGraphicsItem* root)
{
    QStringList out;
    if (auto* fit = qobject_cast<FitText*>(root->toGraphicsObject()))
        out << fit->shownText();
    for (QGraphicsItem* child : root->childItems())
        out << texts(child);
    return out;
}

// A press and a release in the middle of the control, as a tap.
void press(QGraphicsWidget* w)
{
    ASSERT_TRUE(w->scene());
    for (const QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setPos(w->rect().center());
        e.setScenePos(w->mapToScene(w->rect().center()));
        w->scene()->sendEvent(w, &e);
    }
}

bool active(QGraphicsObject* button) { return button && button->property("active").toBool(); }

Tournament classic(int participants, int maxPlayers)
{
    Tournament t;
    t.id = QStringLiteral("t");
    t.kind = TourKind::race;
    t.status = TourStatus::registration;
    t.maxPlayers = maxPlayers;
    t.participantCount = participants;
    for (int i = 0; i < participants; ++i)
        t.participants.push_back({QStringLiteral("u%1").arg(i), QStringLiteral("Name %1").arg(i)});
    t.startAt = platform::time::now().addSecs(3600);
    t.windowMs = 7 * 60000;
    return t;
}

TEST(TourRegistrationPanelView, ListsAtMost120PillsAndMarksTheUsersOwn)
{
    test_support::TestEnv env;
    const Tournament t = classic(150, 200);
    TourRegistrationPanel panel(t, QStringLiteral("u3"), {});
    panel.resize(900, 700);
    const auto pills = all(&panel, QStringLiteral("tour-participants"));
    ASSERT_EQ(pills.size(), 1);
    int count = 0, mine = 0;
    for (QGraphicsItem* child : pills.front()->childItems())
        if (auto* o = child->toGraphicsObject(); o && o->property("mine").isValid()) {
            ++count;
            mine += o->property("mine").toBool();
        }
    EXPECT_EQ(count, 120);
    EXPECT_EQ(mine, 1);
    EXPECT_TRUE(texts(&panel).contains(QStringLiteral("Name 3 (та)")));
    EXPECT_FALSE(texts(&panel).contains(QStringLiteral("Name 120")));
    EXPECT_EQ(shown(&panel, QStringLiteral("tour-participants-count")), QString::fromUtf8("ОРОЛЦОГЧИД · 150 / 200"));
    // The rule reads the tournament's own match window.
    EXPECT_TRUE(texts(&panel).contains(
        QString::fromUtf8("Тоглолт бэлэн болоход 7 минутын дотор ороорой — эс бөгөөс хожигдоно.")));
}

// In a short window the 120 names scroll: every pill, the last one too, can be brought inside the
// panel, and the button (the registered user's «leave») stays inside it, wide and narrow.
TEST(TourRegistrationPanelView, EveryPillCanBeScrolledIntoThePanel)
{
    test_support::TestEnv env;
    for (const QSizeF size : {QSizeF(1100, 300), QSizeF(600, 360)}) {
        SCOPED_TRACE(size.width());
        QGraphicsScene scene;
        auto* panel = new TourRegistrationPanel(classic(150, 200), QStringLiteral("u3"), {});
        scene.addItem(panel);
        panel->resize(size);
        QCoreApplication::sendPostedEvents();
        auto* flow = keyed(panel, QStringLiteral("tour-participants"));
        ASSERT_TRUE(flow);
        QGraphicsItem* last = flow->childItems().back();
        auto* scroll = qobject_cast<platform::ui::Scrollable*>(keyed(panel, QStringLiteral("tour-registration-scroll")));
        ASSERT_TRUE(scroll) << "the cards scroll";
        scroll->setOffset(scroll->maxOffset());
        QCoreApplication::sendPostedEvents();
        const QRectF inside = panel->mapRectToScene(panel->rect());
        const QRectF view = scroll->mapRectToScene(scroll->rect());
        const QRectF pill = last->mapRectToScene(last->isWidget() ? static_cast<QGraphicsWidget*>(last)->rect()
                                                                  : last->boundingRect());
        EXPECT_TRUE(view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pill)) << "the last pill shows at the end";
        EXPECT_TRUE(inside.contains(view));
        auto* button = qobject_cast<QGraphicsWidget*>(keyed(panel, QStringLiteral("tour-unregister")));
        ASSERT_TRUE(button);
        EXPECT_TRUE(inside.contains(button->mapRectToScene(button->rect())));
    }

    // With ZIRVEL_TOUR_SHOTS naming a folder: the panel at 854 × 480 scrolled to its end, in
    // Mongolian, English and Russian, saved there for a look.
    const QString shots = qEnvironmentVariable("ZIRVEL_TOUR_SHOTS");
    for (const char* language : {"mn", "en", "ru"}) {
        if (shots.isEmpty())
            break;
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(language)));
        QGraphicsScene scene;
        scene.setBackgroundBrush(QColor(0xFFFFF6EA));
        auto* panel = new TourRegistrationPanel(classic(150, 200), QStringLiteral("u3"), {});
        scene.addItem(panel);
        panel->resize(854, 480);
        QCoreApplication::sendPostedEvents();
        auto* scroll = qobject_cast<platform::ui::Scrollable*>(keyed(panel, QStringLiteral("tour-registration-scroll")));
        ASSERT_TRUE(scroll);
        scroll->setOffset(scroll->maxOffset());
        QCoreApplication::sendPostedEvents();
        platform::ui::saveScenePng(&scene, QRectF(0, 0, 854, 480),
                                   shots + QStringLiteral("/tour-registration-%1.png").arg(language), 1.0);
        zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
    }
}

TEST(TourRegistrationPanelView, TheButtonFollowsRegistrationPlacesAndTheClock)
{
    struct Case {
        const char* name;
        int participants, maxPlayers;
        std::optional<QString> me;
        bool closed;
        const char* key;
        const char* label;
        bool enabled;
        int registers, unregisters;  // after one press
    };
    const Case cases[] = {
        {"guest, places left", 3, 8, std::nullopt, false, "tour-register", "БҮРТГҮҮЛЭХ", true, 1, 0},
        {"full, not registered", 8, 8, QStringLiteral("x"), false, "tour-register", "ДҮҮРСЭН", false, 0, 0},
        {"full, registered", 8, 8, QStringLiteral("u2"), false, "tour-unregister", "БҮРТГЭЛЭЭ ЦУЦЛАХ", true, 0, 1},
        {"closed, places left", 3, 8, QStringLiteral("x"), true, "tour-register", "БҮРТГЭЛ ХААГДСАН", false, 0, 0},
        {"closed, registered", 3, 8, QStringLiteral("u1"), true, "tour-unregister", "БҮРТГҮҮЛСЭН", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TestEnv env;
        Tournament t = classic(c.participants, c.maxPlayers);
        if (c.closed)
            t.registerUntil = platform::time::now().addSecs(-60);
        int registers = 0, unregisters = 0;
        QGraphicsScene scene;
        auto* panel = new TourRegistrationPanel(t, c.me, {[&] { ++registers; }, [&] { ++unregisters; }, {}});
        scene.addItem(panel);
        panel->resize(400, 600);
        auto* button = qobject_cast<StickerButton*>(keyed(panel, QString::fromLatin1(c.key)));
        ASSERT_TRUE(button);
        EXPECT_TRUE(texts(button).contains(QString::fromUtf8(c.label)));
        EXPECT_EQ(active(button), c.enabled);
        press(button);  // a disabled button ignores it
        EXPECT_EQ(registers, c.registers);
        EXPECT_EQ(unregisters, c.unregisters);
    }
}

Tournament withCheckIn()
{
    Tournament t;
    t.id = QStringLiteral("big");
    t.kind = TourKind::duel;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.status = TourStatus::registration;
    t.registered = true;
    t.maxPlayers = 256;
    t.participantCount = 40;
    t.checkedInCount = 50;  // more than registered: the bar stops full
    t.checkInMin = 10;
    t.startAt = platform::time::now().addSecs(10 * 60 + 5);
    t.checkInOpensAt = *t.startAt - std::chrono::minutes(10);
    return t;
}

TEST(TourBigRegistrationView, ShowsTheCheckInCardsAndFollowsTheOpeningWithinASecond)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    QGraphicsScene scene;  // on screen: its clock ticks only while it is shown
    auto* big = new TourBigRegistration(withCheckIn(), QStringLiteral("me"), {});
    scene.addItem(big);
    TourBigRegistration& block = *big;
    block.resize(700, 320);
    EXPECT_TRUE(keyed(&block, QStringLiteral("tour-checkin-card")));
    EXPECT_TRUE(keyed(&block, QStringLiteral("tour-ready")));
    EXPECT_FALSE(keyed(&block, QStringLiteral("tour-rules")));
    EXPECT_FALSE(keyed(&block, QStringLiteral("tour-register")));
    EXPECT_FALSE(keyed(&block, QStringLiteral("tour-ready-count")));  // before the opening: registered count only
    EXPECT_TRUE(texts(&block).contains(QString::fromUtf8("БҮРТГҮҮЛСЭН")));
    time.advanceMs(5000);
    time.advanceMs(1000);
    EXPECT_EQ(shown(&block, QStringLiteral("tour-checkin-caption")), QString::fromUtf8("ЭХЛЭХЭД"));
    EXPECT_EQ(shown(&block, QStringLiteral("tour-ready-count")), QStringLiteral("50"));
    auto* fill = keyed(&block, QStringLiteral("tour-ready-bar-fill"));
    ASSERT_TRUE(fill);
    EXPECT_DOUBLE_EQ(fill->property("share").toDouble(), 1.0);
}

TEST(TourBigRegistrationView, ACheckInOnItsWayStaysBusyThroughTheSecondlyRebuilds)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    int checkIns = 0;
    std::function<void()> finish;
    QGraphicsScene scene;
    auto* block = new TourBigRegistration(withCheckIn(), QStringLiteral("me"),
                                          {{}, {}, [&](std::function<void()> done) {
                                               ++checkIns;
                                               finish = std::move(done);
                                           }});
    scene.addItem(block);
    block->resize(700, 320);
    time.advanceMs(6000);  // open
    auto button = [&] { return qobject_cast<QGraphicsWidget*>(keyed(block, QStringLiteral("tour-checkin"))); };
    ASSERT_TRUE(active(button()));
    press(button());
    time.advanceMs(1000);  // the block is built anew while the check-in is on its way
    ASSERT_TRUE(button());
    EXPECT_FALSE(active(button()));
    EXPECT_TRUE(texts(button()).contains(QString::fromUtf8("…")));
    press(button());
    EXPECT_EQ(checkIns, 1);
    ASSERT_TRUE(finish);
    finish();  // the card that asked is gone; the one shown now is free again by the next second
    time.advanceMs(1000);
    EXPECT_TRUE(active(button()));
    press(button());
    EXPECT_EQ(checkIns, 2);
}

TEST(TourBigRegistrationView, AnUnsupportedCheckInFallsBackToTheRulesForGood)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    bool unsupported = false;
    int registers = 0, unregisters = 0;
    QGraphicsScene scene;
    auto* big = new TourBigRegistration(withCheckIn(), QStringLiteral("me"),
                                        {[&] { ++registers; }, [&] { ++unregisters; }, {}},
                                        [&] { return unsupported; });
    scene.addItem(big);
    TourBigRegistration& block = *big;
    block.resize(700, 320);
    ASSERT_TRUE(keyed(&block, QStringLiteral("tour-checkin-card")));
    unsupported = true;
    time.advanceMs(1000);
    EXPECT_FALSE(keyed(&block, QStringLiteral("tour-checkin-card")));
    ASSERT_TRUE(keyed(&block, QStringLiteral("tour-rules")));
    unsupported = false;  // the page keeps the fallback for its life
    time.advanceMs(1000);
    EXPECT_FALSE(keyed(&block, QStringLiteral("tour-checkin-card")));
    auto* button = qobject_cast<StickerButton*>(keyed(&block, QStringLiteral("tour-unregister")));
    ASSERT_TRUE(button);
    EXPECT_TRUE(texts(button).contains(QString::fromUtf8("БҮРТГЭЛЭЭ ЦУЦЛАХ")));
    press(button);
    EXPECT_EQ(unregisters, 1);
    EXPECT_EQ(registers, 0);
}

TEST(TourRules, RuleLinesFollowTheCheckInTheWindowAndTheGames)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    Tournament t = withCheckIn();
    t.windowMs = 5 * 60000;
    QStringList lines = tourRuleLines(t);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("Эхлэхээс 10 минутын өмнө «Би бэлэн» товч нээгдэнэ. "
                                          "Түүнийг дарсан хүн л тэмцээнд орно."));
    EXPECT_EQ(lines[1], QString::fromUtf8("Тоглолт бэлэн болоход 5 минутын дотор ороорой — эс бөгөөс хожигдоно."));
    EXPECT_EQ(lines[2], QString::fromUtf8("Ялсан хүн дараагийн шатанд шилжинэ."));
    time.advanceMs(6000);  // open
    EXPECT_EQ(tourRuleLines(t)[0], QString::fromUtf8("«Би бэлэн» товч нээгдсэн — одоо бүртгүүлбэл шууд бэлэн болно."));
    t.checkInMin = 0;  // no check-in: the first rule is left out
    t.maxPlayers = 8;
    t.stageModes = {QStringLiteral("memory")};
    lines = tourRuleLines(t);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], QString::fromUtf8("Шат бүр өөр тоглоомтой. Ялсан хүн дараагийн шатанд шилжинэ."));
}

}  // namespace
