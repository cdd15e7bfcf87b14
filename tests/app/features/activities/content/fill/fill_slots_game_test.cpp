#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/fill/fill_slots_game.h"

#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "platform/time/fake_time.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/motion/drag_drop.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

struct Fixture {
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    int done = 0;
    FillSlotsGame* game = nullptr;

    explicit Fixture(const char* json, QSizeF size = {1100, 700})
    {
        auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
        game = new FillSlotsGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def), false,
                                 {false, false, [this] { ++done; }});
        scene.addItem(game);
        game->setGeometry(QRectF(QPointF(), size));
        QCoreApplication::processEvents();
    }
    QGraphicsItem* find(const QString& name) const
    {
        for (auto* item : scene.items()) {
            if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
                w && w->objectName() == name)
                return item;
        }
        return nullptr;
    }
    // The widget of that name on screen: a replaced card lingers hidden until deleted later.
    QGraphicsWidget* shown(const QString& name) const
    {
        for (auto* item : scene.items()) {
            if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
                w && w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
    int bankIndex(const QString& label) const { return int(game->def().bank.indexOf(label)); }
};

TEST(FillSlotsGameTest, KeypadOpensForNumbersWithoutABank)
{
    Fixture f(R"({"layout":"equation","rows":[["2 + 2 =",{"num":4}," и ",{"num":5}]]})");
    ASSERT_EQ(f.game->activeSlot(), 0);
    EXPECT_FALSE(f.find("fill-keypad-close"));
    f.game->tapSlot(0);  // the active slot stays active: there are no chips to go back to
    EXPECT_EQ(f.game->activeSlot(), 0);
    f.game->tapSlot(1);
    EXPECT_EQ(f.game->activeSlot(), 1);
    f.game->key("5");
    EXPECT_EQ(f.game->values()[1], u"5");
}

// Typed keys reach the open keypad's slot; with the keypad closed they are not the game's.
TEST(FillSlotsGameTest, TheKeyboardTypesIntoTheActiveNumberSlot)
{
    using platform::ui::KeyPress;
    Fixture f(R"({"layout":"equation","rows":[["2 + 2 =",{"num":4}," и ",{"num":5}]]})");
    f.game->tapSlot(1);
    EXPECT_TRUE(f.game->keyPressed(KeyPress{Qt::Key_4, {}, "4"}));
    EXPECT_TRUE(f.game->keyPressed(KeyPress{Qt::Key_Period, Qt::KeypadModifier, ","}));
    EXPECT_TRUE(f.game->keyPressed(KeyPress{Qt::Key_5, {}, "5"}));
    EXPECT_EQ(f.game->values()[1], u"4.5");
    EXPECT_TRUE(f.game->keyPressed(KeyPress{Qt::Key_Backspace, {}, ""}));
    EXPECT_TRUE(f.game->keyPressed(KeyPress{Qt::Key_Backspace, {}, ""}));
    EXPECT_EQ(f.game->values()[1], u"4");
}

TEST(FillSlotsGameTest, NumericSlotsSwapTheTrayForTheKeypad)
{
    Fixture f(R"({"rows":[["Ус ",{"answer":"шингэн"}," ",{"num":100,"unit":"°C"}]],
                  "distractors":["хий"]})");
    EXPECT_FALSE(f.game->keypadOpen());
    f.game->tapChip(f.bankIndex("хий"));
    f.game->tapSlot(1);
    EXPECT_EQ(f.game->activeSlot(), 1);
    EXPECT_FALSE(f.game->picked());  // opening the keypad drops the pick
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.find("fill-keypad-close"));
    f.game->tapSlot(1);  // with chips to return to, the active slot closes the keypad
    EXPECT_FALSE(f.game->keypadOpen());
    f.game->tapSlot(1);
    f.game->tapSlot(0);  // a text slot brings the chips back as well
    EXPECT_FALSE(f.game->keypadOpen());
}

TEST(FillSlotsGameTest, ChipsMoveUnlessReused)
{
    const char* json = R"({%1"rows":[[{"answer":"a"},{"answer":"b"}]],"distractors":["c"]})";
    {
        Fixture f(QString::fromUtf8(json).arg("").toUtf8().constData());
        const int a = f.bankIndex("a");
        f.game->placeChip(a, 0);
        f.game->placeChip(a, 1);
        EXPECT_FALSE(f.game->chipIn(0));
        EXPECT_EQ(f.game->chipIn(1), a);
        f.game->tapSlot(1);  // no pick: the chip goes back
        EXPECT_FALSE(f.game->chipIn(1));
    }
    {
        Fixture f(QString::fromUtf8(json).arg(R"("reuse":true,)").toUtf8().constData());
        const int a = f.bankIndex("a");
        f.game->placeChip(a, 0);
        f.game->placeChip(a, 1);
        EXPECT_EQ(f.game->chipIn(0), a);
        EXPECT_EQ(f.game->chipIn(1), a);
    }
}

TEST(FillSlotsGameTest, DoneMarksWrongAndEmptySlotsUntilAnEdit)
{
    Fixture f(R"({"rows":[[{"answer":"a"},{"answer":"b"},{"answer":"c"}]]})");
    f.game->placeChip(f.bankIndex("a"), 0);
    f.game->placeChip(f.bankIndex("c"), 1);
    f.game->pressDone();
    EXPECT_EQ(f.game->wrongSlots(), (QSet<int>{1, 2}));
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::wrong);
    f.time.advanceMs(BioDoneFlow::kWrongMs);
    EXPECT_TRUE(f.game->wrongSlots().isEmpty());
    EXPECT_EQ(f.game->chipIn(1), f.bankIndex("c"));  // a wrong check removes nothing

    f.game->pressDone();
    EXPECT_FALSE(f.game->wrongSlots().isEmpty());
    f.game->placeChip(f.bankIndex("b"), 1);  // any edit clears the marks at once
    EXPECT_TRUE(f.game->wrongSlots().isEmpty());
    EXPECT_EQ(f.game->flow().feedback(), FeedbackState::none);

    f.game->placeChip(f.bankIndex("c"), 2);
    f.game->pressDone();
    f.game->pressDone();  // ignored while the result shows
    EXPECT_TRUE(f.game->flow().solved());
    f.time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(f.done, 1);
}

TEST(FillSlotsGameTest, ATableLaysTheSameCellsOutAtAnyWidthUntilAnEdit)
{
    Fixture f(R"({"layout":"table","header":["Бодис","Төлөв","Хэлбэр"],"rows":[
        ["Мөс",{"answer":"хатуу"},{"answer":"тогтмол"}],
        ["Ус",{"answer":"шингэн"},{"answer":"савныхаа хэлбэртэй"}],
        ["Агаарт байдаг хийн холимог ба түүний найрлага дахь бүх бодисууд",{"answer":"хий"}]]})");
    auto* table = static_cast<FillTableBox*>(f.shown("fill-table"));
    ASSERT_TRUE(table);
    auto* card = f.shown("fill-card")->parentWidget();
    const QRectF at = card->geometry();
    QPointer<QGraphicsWidget> first = f.shown("fill-slot-0");
    ASSERT_TRUE(first);
    const auto label = [&](const QString& text) {
        for (QGraphicsItem* item : table->childItems()) {
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()); t && t->text() == text)
                return t;
        }
        return static_cast<FitText*>(nullptr);
    };
    ASSERT_TRUE(label("Мөс"));
    QSet<int> labelLines;
    for (const double width : {at.width(), at.width() - 200, 420.0, at.width()}) {
        SCOPED_TRACE(width);
        card->setGeometry(QRectF(at.topLeft(), QSizeF(width, at.height())));
        EXPECT_EQ(f.shown("fill-table"), table);
        EXPECT_EQ(f.shown("fill-slot-0"), first.data());
        const FillTableMetrics m = table->metricsAt(table->size().width());
        const double rows = m.headerHeight + 3 * m.rowHeight + 3 * m.gap;
        const double top = (table->size().height() - rows) / 2;
        // Slot 3 sits in the second row's last column; the third row's missing cell stays empty.
        const QRectF slot = f.shown("fill-slot-3")->geometry();
        EXPECT_NEAR(slot.left(), m.labelWidth + m.gap + m.dataWidth + m.gap, 1e-6);
        EXPECT_NEAR(slot.top(), std::max(0.0, top) + m.headerHeight + m.gap + m.rowHeight + m.gap,
                    1e-6);
        EXPECT_NEAR(slot.width(), m.dataWidth, 1e-6);
        EXPECT_NEAR(slot.height(), m.rowHeight, 1e-6);
        EXPECT_EQ(label("Мөс")->maxLines(), m.labelLines);
        labelLines << m.labelLines;
    }
    EXPECT_EQ(labelLines, (QSet<int>{2, 3}));  // the long label takes a third line when narrow

    // An edit keeps the table and its slots: the slot shows the chip, which now drags away.
    const int builds = f.game->frame()->stageBuilds();
    EXPECT_FALSE(f.shown("fill-slot-chip-0"));
    f.game->placeChip(f.bankIndex("хатуу"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.shown("fill-table"), table);
    EXPECT_EQ(f.shown("fill-slot-0"), first.data());
    auto* chip = qobject_cast<platform::ui::DragSource*>(f.shown("fill-slot-chip-0"));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isDragEnabled());
    EXPECT_EQ(chip->payload().toInt(), f.bankIndex("хатуу"));
    EXPECT_EQ(f.game->frame()->stageBuilds(), builds);
    f.game->tapSlot(0);  // back to the tray: the slot stays, and there is nothing to drag
    QCoreApplication::processEvents();
    EXPECT_EQ(f.shown("fill-slot-0"), first.data());
    EXPECT_FALSE(f.shown("fill-slot-chip-0"));
    EXPECT_FALSE(chip->isDragEnabled());
}

// The slots a table brings up to date in place show what a card built afresh for the same state
// shows: every edit, tap and check is drawn as a new build would draw it.
TEST(FillSlotsGameTest, ATableUpdatedInPlaceLooksBuiltAfresh)
{
    Fixture f(R"({"layout":"table","header":["Бодис","Төлөв","Хэлбэр"],"rows":[
        ["Мөс",{"answer":"хатуу"},{"answer":"тогтмол"}],
        ["Ус",{"answer":"шингэн"},{"answer":"савныхаа хэлбэртэй"}]],"distractors":["хий"]})");
    const QSizeF wide(1100, 700);
    const auto cardImage = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGraphicsWidget* card = f.shown("fill-card")->parentWidget();
        const QRectF at = card->sceneBoundingRect();
        QImage image(at.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        f.scene.render(&painter, QRectF(image.rect()), at);
        return image;
    };
    const auto rebuilt = [&] {
        // Narrow and back: the frame builds its card again from the game's state.
        f.game->setGeometry(QRectF(QPointF(), QSizeF(800, 500)));
        QCoreApplication::processEvents();
        f.game->setGeometry(QRectF(QPointF(), wide));
        return cardImage();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps{
        {"a chip placed", [&] { f.game->placeChip(f.bankIndex("хатуу"), 0); }},
        {"a chip picked: the empty slots are ready", [&] { f.game->tapChip(f.bankIndex("хий")); }},
        {"the picked chip placed", [&] { f.game->tapSlot(3); }},
        {"a chip moved to another slot", [&] { f.game->placeChip(f.bankIndex("хатуу"), 1); }},
        {"a wrong check", [&] { f.game->pressDone(); }},
        {"an edit clears the marks", [&] { f.game->tapSlot(3); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int builds = f.game->frame()->stageBuilds();
        step.act();
        const QImage inPlace = cardImage();
        EXPECT_EQ(f.game->frame()->stageBuilds(), builds);
        EXPECT_EQ(inPlace, rebuilt());
    }
    EXPECT_EQ(f.game->chipIn(1), f.bankIndex("хатуу"));
    EXPECT_FALSE(f.game->chipIn(0));
    EXPECT_FALSE(f.game->chipIn(3));
}

// Played with the pointer on a view, as a learner would.
class FillSlotsPointerTest : public test_support::ui::PointerSceneTest {
protected:
    ~FillSlotsPointerTest() override { delete root; }
    void open(const char* json, bool inExam = false)
    {
        scene.setSceneRect(0, 0, 1100, 700);
        view.resize(1100, 700);
        auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
        game = new FillSlotsGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def), false,
                                 {false, false, [] {}});
        root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(root);
        root->setGeometry(QRectF(0, 0, 1100, 700));
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsObject* keyed(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return o;
        return nullptr;
    }
    QPointF centreOf(const QString& key) const
    {
        QGraphicsObject* o = keyed(key);
        EXPECT_TRUE(o) << key.toStdString();
        return o ? o->mapToScene(o->boundingRect().center()) : QPointF();
    }
    int bankIndex(const QString& label) const { return int(game->def().bank.indexOf(label)); }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> root;
    FillSlotsGame* game = nullptr;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(FillSlotsPointerTest, AFilledSlotsChipDragsToAnotherSlotOrStaysPut)
{
    // One slot a row: moving a chip up a row crosses the card, which scrolls up and down. A
    // table keeps its slots through the edits, the lines are built again.
    for (const char* json :
         {R"({"rows":[["Мөс халаахад ",{"answer":"хайлж"}," ус болдог."],
                      ["Ус буцлахад ",{"answer":"уур"}," үүсдэг."]],"distractors":["шатаж"]})",
          R"({"layout":"table","header":["Бодис","Юу болох"],
              "rows":[["Мөс",{"answer":"хайлж"}],["Ус",{"answer":"уур"}]],"distractors":["шатаж"]})"}) {
        SCOPED_TRACE(json);
        delete root;
        open(json);
        const int melt = bankIndex("хайлж");
        game->placeChip(melt, 1);
        settle();
        const QPointF from = centreOf("fill-slot-chip-1");
        const QPointF to = centreOf("fill-slot-0");
        const QPointF aside = from + QPointF(150, -20);
        press(from);
        moveTo(from, aside, 6);
        // While its chip is away the slot reads empty, and the chip floats drawn selected.
        auto* source = static_cast<platform::ui::DragSource*>(keyed("fill-slot-chip-1"));
        ASSERT_TRUE(source && source->isDragging());
        EXPECT_EQ(static_cast<BioSlot*>(source->content())->shownText(), u"энд тавь");
        ASSERT_TRUE(source->feedback());
        BioChip* floating = nullptr;
        std::vector<QGraphicsItem*> pending{source->feedback()};
        while (!pending.empty() && !floating) {
            QGraphicsItem* item = pending.back();
            pending.pop_back();
            floating = qobject_cast<BioChip*>(item->toGraphicsObject());
            for (QGraphicsItem* child : item->childItems())
                pending.push_back(child);
        }
        ASSERT_TRUE(floating);
        EXPECT_TRUE(floating->isSelected());
        moveTo(aside, to, 6);
        release(to);
        settle();
        EXPECT_EQ(game->chipIn(0), melt);
        EXPECT_FALSE(game->chipIn(1));
        EXPECT_FALSE(keyed("fill-slot-chip-1"));

        // Dropped on the title, away from every slot: the chip stays where it was.
        drag(centreOf("fill-slot-chip-0"), QPointF(550, 30));
        settle();
        EXPECT_EQ(game->chipIn(0), melt);
        EXPECT_FALSE(game->chipIn(1));
        settle();  // the chip flies back into its slot, which shows it again
        ASSERT_TRUE(keyed("fill-slot-chip-0"));
        EXPECT_EQ(static_cast<BioSlot*>(static_cast<platform::ui::DragSource*>(
                                            keyed("fill-slot-chip-0"))
                                            ->content())
                      ->shownText(),
                  u"хайлж");
        // A tap still takes it back to the tray.
        click(centreOf("fill-slot-chip-0"));
        settle();
        EXPECT_FALSE(game->chipIn(0));
    }
}

TEST_F(FillSlotsPointerTest, AnEmptiedTraySaysEverythingIsPlaced)
{
    open(R"({"rows":[[{"answer":"a"},{"answer":"b"}]]})");
    EXPECT_FALSE(keyed("bio-tray-empty"));
    game->placeChip(bankIndex("a"), 0);
    game->placeChip(bankIndex("b"), 1);
    settle();
    auto* empty = qobject_cast<FitText*>(keyed("bio-tray-empty"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), u"Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!");
}

TEST_F(FillSlotsPointerTest, FiveNarrowRowsSitCloser)
{
    // Below the wide layout (900 × 560), one slot a row: the row pitch is the slot's height
    // plus the space between rows.
    struct Case {
        int rows;
        double slot;
        double pitch;
    };
    for (const Case c : {Case{4, 38, 38 + 12}, Case{5, 34, 34 + 6}}) {
        SCOPED_TRACE(c.rows);
        QString rows;
        for (int i = 0; i < c.rows; ++i)
            rows += QStringLiteral(R"(%1["Мөр ",{"answer":"w%2"}])").arg(i ? "," : "").arg(i);
        delete root;
        scene.setSceneRect(0, 0, 860, 640);
        view.resize(860, 640);
        auto def = FillSlotsDef::tryParse(
            *jsonf::parseObject(QStringLiteral(R"({"rows":[%1]})").arg(rows)));
        game = new FillSlotsGame("Гарчиг", "", "Баяр хүргэе! ✨", std::move(*def), false,
                                 {false, false, [] {}});
        root = game;
        scene.addItem(root);
        root->setGeometry(QRectF(0, 0, 860, 640));
        settle();
        const QRectF first = keyed("fill-slot-0")->sceneBoundingRect();
        const QRectF second = keyed("fill-slot-1")->sceneBoundingRect();
        EXPECT_DOUBLE_EQ(first.height(), c.slot);
        EXPECT_NEAR(second.top() - first.top(), c.pitch, 1e-6);
    }
}

TEST_F(FillSlotsPointerTest, ReusedChipsAreNeverDraggedOutOfASlot)
{
    open(R"({"reuse":true,"rows":[[{"answer":"a"},{"answer":"a"}]]})");
    game->placeChip(bankIndex("a"), 0);
    settle();
    EXPECT_FALSE(keyed("fill-slot-chip-0"));
    EXPECT_TRUE(keyed("fill-chip-0"));  // the chip stays in the tray as well
}

TEST_F(FillSlotsPointerTest, AnExamScoresEveryDoneAndShowsNoFeedback)
{
    open(R"({"rows":[["Ус ",{"answer":"шингэн"}," ",{"num":100}]],"distractors":["хий"]})",
         true);
    game->pressDone();
    game->placeChip(bankIndex("шингэн"), 0);
    game->pressDone();
    game->tapSlot(1);
    for (const char* k : {"1", "0", "0"})
        game->key(k);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
    EXPECT_TRUE(game->wrongSlots().isEmpty());
    EXPECT_FALSE(game->flow().solved());
}

}  // namespace
}  // namespace zirvel::biokit
