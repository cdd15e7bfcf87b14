// The task grid and the chapter list as views, in a plain scene.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/result/eesh_task_grid.h"
#include "app/features/eesh/task/eesh_answer_controls.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

class EeshTaskGridTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
        scene = std::make_unique<QGraphicsScene>();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }
    EeshTaskGrid* show(const EeshAttempt& a, QSizeF size, bool hint = true)
    {
        auto* grid = new EeshTaskGrid(a, [this](const EeshTask& t) { tapped << t.id; }, hint);
        scene->addItem(grid);
        grid->resize(size);
        settle(20);
        return grid;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    std::unique_ptr<QGraphicsScene> scene;
    QStringList tapped;
};

EeshAttempt paperOf(int choice, int open)
{
    EeshAttempt a;
    a.finished = true;
    for (int i = 1; i <= choice + open; ++i) {
        EeshTask t;
        t.id = QStringLiteral("t%1").arg(i);
        t.no = QString::number(i);
        t.points = 1;
        if (i > choice) {
            t.kind = "open";
            t.points = 2;
        }
        a.tasks.push_back(t);
    }
    return a;
}

TEST_F(EeshTaskGridTest, CellsFillTheirLinesAndTapThroughToTheTask)
{
    EeshAttempt a = paperOf(40, 4);
    EeshTaskResult half;
    half.answered = true;
    half.score = 1;
    half.maxScore = 2;
    a.results["t41"] = half;
    auto* grid = show(a, QSizeF(337, 300));
    ASSERT_EQ(grid->cells().size(), 44u);
    // 10 choice cells to a line, 3 px apart, then the open cells four to a line.
    const QRectF first = grid->cells()[0]->geometry();
    const QRectF tenth = grid->cells()[9]->geometry();
    const QRectF eleventh = grid->cells()[10]->geometry();
    const QRectF open = grid->cells()[40]->geometry();
    EXPECT_NEAR(first.width(), (337 - 27) / 10.0 - 0.05, 0.01);
    EXPECT_NEAR(open.width(), (337 - 9) / 4.0 - 0.05, 0.01);
    EXPECT_DOUBLE_EQ(tenth.top(), first.top());
    EXPECT_NEAR(eleventh.top(), first.bottom() + 3, 0.01);
    EXPECT_LE(tenth.right(), 337);
    EXPECT_NEAR(open.top(), grid->cells()[39]->geometry().bottom() + 3, 0.01);
    EXPECT_LE(first.height(), 30);
    EXPECT_EQ(grid->cells()[40]->text(), QString::fromUtf8("41 · 1/2"));
    EXPECT_EQ(grid->cells()[40]->spokenLabel(), QString::fromUtf8("Даалгавар 41: Хэсэгчлэн, 1/2 оноо"));
    EXPECT_EQ(grid->cells()[0]->spokenLabel(), QString::fromUtf8("Даалгавар 1: Хариулаагүй"));
    EXPECT_TRUE(grid->hintShown());
    EXPECT_TRUE(shown("eesh-grid-hint"));
    EeshTaskGrid* narrow = show(a, QSizeF(279, 300));
    EXPECT_FALSE(narrow->hintShown());
}

TEST_F(EeshTaskGridTest, NoTasksShowTheZeroCountsAndTheLegend)
{
    show(paperOf(0, 0), QSizeF(320, 200));
    auto* counts = qobject_cast<FitText*>(shown("eesh-grid-counts"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->text(), QString::fromUtf8("Зөв 0 · Буруу 0 · Хариулаагүй 0"));
    EXPECT_TRUE(shown("eesh-grid-legend"));
    EXPECT_FALSE(shown("eesh-grid-t1"));
}

TEST_F(EeshTaskGridTest, ChaptersOpenTheirGroupOrTheGroupList)
{
    Group acids;
    acids.id = "g-acids";
    acids.slug = "acids";
    const std::vector<Group> groups{acids};
    EXPECT_EQ(eeshChapterLocation("g-acids", groups), "/group/acids");
    EXPECT_EQ(eeshChapterLocation("g-unknown", groups), "/groups");
    EXPECT_EQ(eeshChapterLocation("g-acids", {}), "/groups");
    // Slugs are server data: they stay one path segment, and one that cannot be leads to the list.
    Group odd;
    odd.id = "g-odd";
    odd.slug = "acid base/2?x";
    Group dots;
    dots.id = "g-dots";
    dots.slug = "..";
    const std::vector<Group> served{odd, dots};
    EXPECT_EQ(eeshChapterLocation("g-odd", served), "/group/acid%20base%2F2%3Fx");
    EXPECT_EQ(eeshChapterLocation("g-dots", served), "/groups");

    QStringList opened;
    auto* list = makeEeshChapters({{"g-unknown", 1, 4}, {"g-acids", 2, 4}}, groups, 400,
                                  [&](const QString& id) { opened << id; });
    scene->addItem(list);
    list->resize(400, 200);
    settle(20);
    EXPECT_TRUE(shown("eesh-chapter-g-unknown"));
    EXPECT_TRUE(shown("eesh-chapter-g-acids"));
    // A press and release on a line opens its chapter.
    QGraphicsWidget* line = shown("eesh-chapter-g-unknown");
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        e.setPos(line->rect().center());
        e.setScenePos(line->mapToScene(line->rect().center()));
        scene->sendEvent(line, &e);
    }
    EXPECT_EQ(opened, QStringList{"g-unknown"});
    // The bar takes what the name column (0.38 of the line within 110..200) and the percent leave.
    const auto bars = line->childItems();
    double barWidth = 0;
    for (QGraphicsItem* item : bars)
        if (auto* bar = qobject_cast<EeshBar*>(item->toGraphicsObject()))
            barWidth = bar->size().width();
    EXPECT_NEAR(barWidth, line->size().width() - std::clamp(line->size().width() * 0.38, 110.0, 200.0) - 62, 0.5);
    auto* none = makeEeshChapters({}, groups, 400, {});
    scene->addItem(none);
    none->resize(400, 200);
    settle(20);
    EXPECT_TRUE(shown("eesh-chapters-none"));
}

}  // namespace
}  // namespace zirvel::test
