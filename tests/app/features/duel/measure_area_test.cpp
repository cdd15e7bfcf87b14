// The measuring duel's play area on an offscreen scene: which presses reach the controller's
// moves, and what the cylinder shows for the mode's state.
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/measure_area.h"
#include "app/features/duel/duel_play_area.h"
#include "app/state/duel_ext/measure_ext.h"
#include "platform/time/clock.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>

namespace zirvel {
namespace {

struct Calls {
    int pourStart = 0, pourStop = 0, drop = 0, submit = 0;
};

DuelState measureState(const std::function<void(MeasureExt&)>& edit)
{
    MeasureExt m;
    m.round = 0;
    m.target = 37;
    edit(m);
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::measure;
    s.phase = DuelPhase::playing;
    s.ext = std::make_shared<MeasureExt>(m);
    return s;
}

QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(child, name))
            return found;
    }
    return nullptr;
}

class MeasureAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const DuelState& s)
    {
        MeasureActions a;
        a.pourStart = [this] { ++calls.pourStart; };
        a.pourStop = [this] { ++calls.pourStop; };
        a.drop = [this] { ++calls.drop; };
        a.submit = [this] { ++calls.submit; };
        area = makeMeasureArea(s, std::move(a));
        scene.addItem(area);
        area->resize(900, 360);
        QCoreApplication::processEvents();
    }
    QPointF centre(const QString& name)
    {
        QGraphicsWidget* w = named(area, name);
        EXPECT_TRUE(w) << name.toStdString();
        return w ? w->sceneBoundingRect().center() : QPointF();
    }
    Calls calls;
    DuelLiveView* area = nullptr;
};

TEST_F(MeasureAreaTest, TheButtonsSendTheirMovesOnlyWhileTheRoundIsOpen)
{
    show(measureState([](MeasureExt&) {}));
    click(centre(QStringLiteral("duel-measure-done")));
    click(centre(QStringLiteral("duel-measure-drop")));
    click(centre(QStringLiteral("duel-measure-drop")));
    EXPECT_EQ(calls.submit, 1);
    EXPECT_EQ(calls.drop, 2);
    // Handed in: nothing more goes out.
    area->setState(measureState([](MeasureExt& m) { m.submitted = true; }));
    click(centre(QStringLiteral("duel-measure-done")));
    click(centre(QStringLiteral("duel-measure-drop")));
    press(centre(QStringLiteral("duel-measure-pour")));
    release(centre(QStringLiteral("duel-measure-pour")));
    EXPECT_EQ(calls.submit, 1);
    EXPECT_EQ(calls.drop, 2);
    EXPECT_EQ(calls.pourStart, 0);
}

TEST_F(MeasureAreaTest, HoldingThePourButtonPoursUntilItIsLetGoOrRemoved)
{
    show(measureState([](MeasureExt&) {}));
    const QPointF pour = centre(QStringLiteral("duel-measure-pour"));
    press(pour);
    EXPECT_EQ(calls.pourStart, 1);
    EXPECT_EQ(calls.pourStop, 0);
    release(pour);
    EXPECT_EQ(calls.pourStop, 1);
    // Taken off the scene while held: the pour still stops.
    press(pour);
    scene.removeItem(area);
    QCoreApplication::processEvents();
    time.advanceMs(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.pourStart, 2);
    EXPECT_EQ(calls.pourStop, 2);
    delete area;
}

TEST_F(MeasureAreaTest, AnOverfullCylinderSaysItSpilledAndAnEmptyOneDoesNot)
{
    struct Case {
        int pouredMs;  // at 50/6 ml a second: 7200 ms make 60 ml, 1.2 × the capacity
        bool spilled;
    };
    for (const Case c : {Case{7200, true}, Case{0, false}, Case{3000, false}}) {
        show(measureState([&](MeasureExt& m) { m.pours = {c.pouredMs}; }));
        auto* cylinder = named(area, QStringLiteral("duel-measure-cylinder"));
        ASSERT_TRUE(cylinder);
        EXPECT_EQ(named(area, QStringLiteral("duel-measure-spilled"))->isVisible(), c.spilled)
            << c.pouredMs;
        scene.removeItem(area);
        delete area;
    }
}

TEST_F(MeasureAreaTest, TheTargetLineAsksForTheVolumeUntilTheRoundIsJudged)
{
    struct Case {
        std::optional<int> resultRound;  // the round of the last result, if any
        QString text;
    };
    // A result left from an earlier round does not stand for the open one.
    for (const Case& c : {Case{std::nullopt, QStringLiteral("37 мл хэмжиж ав")},
                          Case{0, QStringLiteral("Зорилт: 42.5 мл")},
                          Case{-1, QStringLiteral("37 мл хэмжиж ав")}}) {
        show(measureState([&](MeasureExt& m) {
            if (c.resultRound) {
                MeasureResult r;
                r.round = *c.resultRound;
                r.target = 42.5;
                m.result = r;
            }
        }));
        auto* target = dynamic_cast<FitText*>(named(area, QStringLiteral("duel-measure-target")));
        ASSERT_TRUE(target);
        EXPECT_EQ(target->text(), c.text);
        scene.removeItem(area);
        delete area;
    }
}

// The task card says which round it is and how long is left, what the cylinder holds, what the
// round waits for and, once judged, what each side measured and scored; before the first round
// the cylinder is being made ready.
TEST_F(MeasureAreaTest, TheTaskCardTellsTheRoundTheWaitAndBothReadings)
{
    const auto text = [&](const char* key) {
        auto* t = dynamic_cast<FitText*>(named(area, QString::fromUtf8(key)));
        return t && t->isVisible() ? t->text() : QString();
    };
    const auto shownKey = [&](const char* key) {
        QGraphicsWidget* w = named(area, QString::fromUtf8(key));
        return w && w->isVisible();
    };
    struct Case {
        const char* name;
        std::function<void(MeasureExt&)> edit;
        QString round, secs, you, opp;
        bool sent, oppReady, youBonus, oppSpilled, preparing;
    };
    const qint64 now = platform::time::nowMs();
    MeasureResult judged;
    judged.round = 1;
    judged.target = 37;
    judged.you = {true, 36.5, 2, 1, false};
    judged.opp = {false, std::nullopt, 0, 0, true};
    const Case cases[] = {
        {"open", [&](MeasureExt& m) { m.round = 1; m.roundEndsLocal = now + 4200; },
         QStringLiteral("Раунд 2/6"), QString::fromUtf8("⏱ 5"), {}, {}, false, false, false, false,
         false},
        {"sent", [&](MeasureExt& m) { m.submitted = true; m.oppSubmitted = true; },
         QStringLiteral("Раунд 1/6"), QString::fromUtf8("⏱ 0"), {}, {}, true, true, false, false,
         false},
        {"judged", [&](MeasureExt& m) { m.round = 1; m.result = judged; },
         QStringLiteral("Раунд 2/6"), {}, QString::fromUtf8("Та: 36.5 мл · 2 оноо"),
         QString::fromUtf8("Өрсөлдөгч: Илгээгээгүй"), false, false, true, true, false},
        {"preparing", [&](MeasureExt& m) { m.round = -1; }, {}, {}, {}, {}, false, false, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(measureState(c.edit));
        EXPECT_EQ(text("duel-measure-round"), c.round);
        EXPECT_EQ(text("duel-measure-secs"), c.secs);
        EXPECT_EQ(text("duel-measure-size"),
                  c.preparing ? QString()
                              : QString::fromUtf8("Хэмжээст цилиндр: 50 мл · хуваарь 1 мл"));
        EXPECT_EQ(text("duel-measure-you-text"), c.you);
        EXPECT_EQ(text("duel-measure-opp-text"), c.opp);
        EXPECT_EQ(shownKey("duel-measure-sent"), c.sent);
        EXPECT_EQ(shownKey("duel-measure-opp-ready"), c.oppReady);
        EXPECT_EQ(shownKey("duel-measure-you-bonus"), c.youBonus);
        EXPECT_EQ(shownKey("duel-measure-you-spilled"), false);
        EXPECT_EQ(shownKey("duel-measure-opp-spilled"), c.oppSpilled);
        EXPECT_EQ(shownKey("duel-measure-preparing"), c.preparing);
        EXPECT_EQ(shownKey("duel-measure-cylinder"), !c.preparing);
        EXPECT_EQ(shownKey("duel-measure-hint"), !c.preparing);
        // The card, the cylinder and the controls stand side by side, none over another.
        if (!c.preparing) {
            const QRectF card = named(area, QStringLiteral("duel-measure-card"))->sceneBoundingRect();
            const QRectF tube = named(area, QStringLiteral("duel-measure-cylinder"))->sceneBoundingRect();
            const QRectF done = named(area, QStringLiteral("duel-measure-done"))->sceneBoundingRect();
            EXPECT_LE(card.right(), tube.left());
            EXPECT_LE(tube.right(), done.left());
            EXPECT_LE(done.right(), area->sceneBoundingRect().right() + 0.5);
        }
        scene.removeItem(area);
        delete area;
    }
}

TEST(DuelPlayArea, TheMeasuringDuelPlaysInItsOwnArea)
{
    const DuelState s = measureState([](MeasureExt&) {});
    std::unique_ptr<QGraphicsWidget> area(makeDuelPlayArea(s, nullptr));
    EXPECT_EQ(area->objectName(), QStringLiteral("duel-measure-area"));
}

}  // namespace
}  // namespace zirvel
