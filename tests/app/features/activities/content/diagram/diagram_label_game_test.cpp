#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/diagram/diagram_canvas_overlay.h"
#include "app/features/activities/content/diagram/diagram_label_game.h"

#include "app/core/widgets/exam_attempt.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/motion/drag_drop.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

// Pins spread over the picture; region "a" furthest left, "f" furthest right.
const Diagram& board()
{
    static const Diagram d = *Diagram::tryParse(*jsonf::parse(QStringLiteral(R"({"aspect":1.0,"regions":{
        "a":{"label":"A","pin":[0.1,0.5]},"b":{"label":"B","pin":[0.2,0.2]},
        "c":{"label":"C","pin":[0.3,0.8]},"d":{"label":"D","pin":[0.7,0.3]},
        "e":{"label":"E","pin":[0.8,0.6]},"f":{"label":"F","pin":[0.9,0.1]}}})")));
    return d;
}

DiagramLabelDef def(const char* json)
{
    return *DiagramLabelDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)), board());
}

QStringList regionsOf(const DiagramLabelDef& s, const std::vector<int>& ids)
{
    QStringList out;
    for (int i : ids)
        out << s.targets[size_t(i)].region;
    return out;
}

TEST(DiagramLabelLayoutTest, SplitsTargetsIntoColumnsBesideThePicture)
{
    struct Case {
        const char* name;
        const char* json;
        QSizeF size;
        QStringList left;
        QStringList right;
    };
    const Case cases[] = {
        {"two without side split by pin x", R"({"targets":["e","b"]})", {900, 500}, {"b"}, {"e"}},
        {"all on the left within capacity",
         R"({"targets":[{"region":"a","side":"left"},{"region":"f","side":"left"}]})", {900, 500},
         {"f", "a"}, {}},
        // Capacity 2 in 130 px: the left column gives its rightmost pins to the right one.
        {"too many on the left",
         R"({"targets":[{"region":"a","side":"left"},{"region":"b","side":"left"},{"region":"d","side":"left"},{"region":"f","side":"left"}]})",
         {900, 130}, {"b", "a"}, {"f", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = def(c.json);
        const auto l = labelPinsLayout(s, board(), c.size, true);
        EXPECT_EQ(regionsOf(s, l.left), c.left);
        EXPECT_EQ(regionsOf(s, l.right), c.right);
    }

    const auto s = def(R"({"targets":["a","b","c","d","e","f"]})");
    const auto wide = labelPinsLayout(s, board(), {900, 500}, true);
    EXPECT_EQ(wide.capacity, 9);
    EXPECT_DOUBLE_EQ(wide.pictureBox.left(), 211);
    EXPECT_DOUBLE_EQ(wide.pictureBox.right(), 689);
    EXPECT_DOUBLE_EQ(wide.slots[0].width(), 189);
    EXPECT_EQ(wide.imageRect, diagramImageRectIn({478, 500}, 1.0).translated(211, 0));

    const auto lone = labelPinsLayout(def(R"({"targets":[{"region":"a","side":"left"},{"region":"b","side":"left"}]})"),
                                      board(), {900, 500}, true);
    EXPECT_DOUBLE_EQ(lone.pictureBox.right(), 900);  // no right column
}

TEST(DiagramLabelLayoutTest, CrowdedSlotsStayInsideAndMayOverlap)
{
    // Both columns past their capacity of one: five slots of the smallest height in 60 px,
    // pushed up from the bottom and clamped at the top.
    const auto s = def(R"({"targets":[{"region":"a","side":"left"},{"region":"b","side":"left"},
        {"region":"c","side":"left"},{"region":"d","side":"left"},{"region":"e","side":"left"},
        {"region":"f","side":"left"}]})");
    const auto l = labelPinsLayout(s, board(), {500, 60}, false);
    ASSERT_EQ(l.left.size(), 5u);
    EXPECT_EQ(regionsOf(s, l.right), QStringList{"f"});
    for (int i : l.left) {
        EXPECT_EQ(l.slots[size_t(i)].height(), 24);
        EXPECT_GE(l.slots[size_t(i)].top(), 0);
        EXPECT_LE(l.slots[size_t(i)].bottom(), 60 + 1e-9);
    }
    EXPECT_LT(l.slots[size_t(l.left[1])].top(), l.slots[size_t(l.left[0])].bottom());

    const auto numbered = labelNumberedLayout(6, 200, false);
    EXPECT_EQ(numbered.columns, 2);  // capacity 5 < 6
    EXPECT_EQ(numbered.rows, 3);
}

TEST(DiagramLabelGameTest, ChipsMoveBetweenSlotsAndDoneMarksTheWrongOnes)
{
    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    int done = 0;
    auto* game = new DiagramLabelGame(
        "Гарчиг", "", "Баяр хүргэе! ✨", board(),
        def(R"({"targets":["a","b","c"],"distractors":["Z"]})"),
        {false, false, [&] { ++done; }});
    scene.addItem(game);
    game->setGeometry(QRectF(0, 0, 1100, 700));
    const auto chip = [&](const char* label) { return int(game->chips().indexOf(label)); };

    game->tapRegion("a");  // no chip picked: nothing
    EXPECT_FALSE(game->slotChip(0));
    game->tapChip(chip("A"));
    // A chip picked up but not placed: leaving loses nothing.
    EXPECT_FALSE(game->holdsAnswers());
    game->tapRegion("a");
    EXPECT_EQ(game->slotChip(0), chip("A"));
    EXPECT_TRUE(game->holdsAnswers());
    game->placeChip(chip("Z"), 0);  // the chip lying there goes back
    game->placeChip(chip("Z"), 1);  // and a placed chip moves
    EXPECT_FALSE(game->slotChip(0));
    EXPECT_EQ(game->slotChip(1), chip("Z"));

    game->pressDone();
    EXPECT_EQ(game->wrong(), (QSet<int>{0, 1, 2}));
    game->placeChip(chip("A"), 0);
    EXPECT_TRUE(game->wrong().isEmpty());
    game->placeChip(chip("B"), 1);
    game->placeChip(chip("C"), 2);
    game->pressDone();
    EXPECT_TRUE(game->flow().solved());
    game->placeChip(chip("A"), 1);  // chips still move during the finish
    EXPECT_EQ(game->slotChip(1), chip("A"));
    time.advanceMs(BioDoneFlow::kFinishMs);
    EXPECT_EQ(done, 1);
}

// Played with the pointer on a view, as a learner would.
class DiagramLabelPointerTest : public test_support::ui::PointerSceneTest {
protected:
    ~DiagramLabelPointerTest() override { delete root; }
    void open(const char* json, bool inExam = false)
    {
        scene.setSceneRect(0, 0, 1100, 700);
        view.resize(1100, 700);
        game = new DiagramLabelGame("Гарчиг", "", "Баяр хүргэе! ✨", board(), def(json),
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
    int chip(const char* label) const { return int(game->chips().indexOf(label)); }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> root;
    DiagramLabelGame* game = nullptr;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(DiagramLabelPointerTest, AFilledSlotsChipDragsToAnotherSlotOrStaysPut)
{
    for (const char* mode : {"pins", "numbered"}) {
        SCOPED_TRACE(mode);
        delete root;
        open(QStringLiteral(R"({"mode":"%1","targets":["a","f"],"distractors":["Z"]})")
                 .arg(QLatin1String(mode))
                 .toUtf8()
                 .constData());
        game->placeChip(chip("A"), 0);
        settle();
        const QPointF from = centreOf("label-slot-chip-0");
        const QPointF to = centreOf("label-slot-1");
        press(from);
        moveTo(from, (from + to) / 2, 6);
        auto* source = static_cast<platform::ui::DragSource*>(keyed("label-slot-chip-0"));
        ASSERT_TRUE(source && source->isDragging());
        EXPECT_EQ(static_cast<BioSlot*>(source->content())->shownText(), u"Шошгоо энд тавь");
        moveTo((from + to) / 2, to, 6);
        release(to);
        settle();
        EXPECT_FALSE(game->slotChip(0));
        EXPECT_EQ(game->slotChip(1), chip("A"));

        drag(centreOf("label-slot-chip-1"), QPointF(550, 20));  // away from every slot
        settle();
        EXPECT_EQ(game->slotChip(1), chip("A"));
        EXPECT_FALSE(game->slotChip(0));
    }
}

TEST_F(DiagramLabelPointerTest, LeadersRunFromEachSlotsInnerEdgeToItsPin)
{
    open(R"({"targets":["a","f"]})");
    QGraphicsObject* leaders = keyed("label-leaders");
    ASSERT_TRUE(leaders);
    platform::ui::RecordingDevice device;
    {
        QPainter painter(&device);
        leaders->paint(&painter, nullptr, nullptr);
    }
    using Kind = platform::ui::PaintRecord::Kind;
    const auto lines = device.ofKind(Kind::Line);
    const auto discs = device.ofKind(Kind::Ellipse);
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(discs.size(), 4u);
    // "a" stands left and "f" right: each line leaves its slot on the side facing the picture.
    const QRectF left = leaders->mapRectFromItem(keyed("label-slot-0"),
                                                 keyed("label-slot-0")->boundingRect());
    const QRectF right = leaders->mapRectFromItem(keyed("label-slot-1"),
                                                  keyed("label-slot-1")->boundingRect());
    const QPointF starts[] = {{left.right(), left.center().y()}, {right.left(), right.center().y()}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* under = lines[size_t(2 * i)];
        const auto* over = lines[size_t(2 * i + 1)];
        EXPECT_EQ(under->strokeColor(), QColor(Qt::white));
        EXPECT_EQ(under->pen.widthF(), 5);
        EXPECT_EQ(over->strokeColor(), QColor::fromRgba(0xFF2A1F1D));
        EXPECT_EQ(over->pen.widthF(), 2.2);
        EXPECT_EQ(over->pen.capStyle(), Qt::RoundCap);
        EXPECT_NEAR(QLineF(over->line.p1(), starts[i]).length(), 0, 0.5);
        EXPECT_EQ(under->line, over->line);
        // The pin sits on top of the line's far end: white radius 7, ink radius 5.
        EXPECT_EQ(discs[size_t(2 * i)]->rect, QRectF(-7, -7, 14, 14).translated(over->line.p2()));
        EXPECT_EQ(discs[size_t(2 * i)]->fillColor(), QColor(Qt::white));
        EXPECT_EQ(discs[size_t(2 * i + 1)]->rect, QRectF(-5, -5, 10, 10).translated(over->line.p2()));
    }
}

TEST_F(DiagramLabelPointerTest, AnExamScoresEveryDoneAndShowsNoFeedback)
{
    open(R"({"targets":["a","b","c"],"distractors":["Z"]})", true);
    game->pressDone();  // nothing placed: reported at once
    game->placeChip(chip("B"), 1);
    game->placeChip(chip("Z"), 2);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}));
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
    EXPECT_TRUE(game->wrong().isEmpty());
}

}  // namespace
}  // namespace zirvel::biokit
