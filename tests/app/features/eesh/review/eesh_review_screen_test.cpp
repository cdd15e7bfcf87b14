// The review page over provider values the test sets, in a plain scene.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/review/eesh_review_screen.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsWidget>

namespace zirvel::test {
namespace {

class EeshReviewScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    EeshReviewScreen* open(const EeshAttempt& attempt, std::optional<QString> task = std::nullopt,
                           QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshAttemptProvider(QStringLiteral("at1")).overrideWithValue(attempt));
        overrides.push_back(topicBySlugProvider(QStringLiteral("acids")).overrideWithValue(std::nullopt));
        Simulator sim;
        sim.id = "ph";
        sim.title = QString::fromUtf8("pH хэмжигч");
        overrides.push_back(simulatorByIdProvider(QStringLiteral("ph")).overrideWithValue(sim));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshReviewScreen(QStringLiteral("at1"), std::move(task), c(), nullptr);
        scene->addItem(screen);
        screen->resize(size);
        settle(60);
        return screen;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    QString textOf(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(shown(key));
        return t ? t->text() : QString();
    }
    // The text of the first FitText under a chip.
    QString chipText(const QString& key) const
    {
        QGraphicsWidget* chip = shown(key);
        if (!chip)
            return {};
        for (QGraphicsItem* item : chip->childItems())
            for (QGraphicsItem* inner : QList<QGraphicsItem*>{item} + item->childItems())
                if (auto* t = qobject_cast<FitText*>(inner->toGraphicsObject()))
                    return t->text();
        return {};
    }
    bool enabled(const QString& key) const
    {
        auto* b = qobject_cast<StickerButton*>(shown(key));
        return b && b->isEnabled();
    }
    void tap(EeshReviewScreen* screen, int delta)
    {
        screen->step(delta);
        settle(30);
    }
    void shot(EeshReviewScreen* screen, const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QSizeF before = screen->size();
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(30);
            platform::ui::saveScenePng(scene.get(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/review-") + name + u'-' +
                                           QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
        screen->resize(before);
        settle(30);
    }

    // 1 right (A), 2 wrong (B for D) with an explanation and two links, 3 open 1 of 2.
    static EeshAttempt paper()
    {
        EeshAttempt a;
        a.id = "at1";
        a.finished = true;
        auto task = [](const char* id, const char* no, double points, const char* kind) {
            EeshTask t;
            t.id = QString::fromUtf8(id);
            t.no = QString::fromUtf8(no);
            t.points = points;
            t.kind = QString::fromUtf8(kind);
            return t;
        };
        a.tasks = {task("chem-2024-A-1", "1", 1, "mc"), task("chem-2024-A-2", "2", 1, "mc"),
                   task("chem-2024-A-3", "2.1", 2, "open")};
        a.tasks[2].slots = {{"a"}, {"b"}};
        EeshTaskResult r1;
        r1.answered = r1.correct = true;
        r1.score = r1.maxScore = 1;
        r1.given = r1.answer = EeshAnswer::ofChoice("A");
        a.results[a.tasks[0].id] = r1;
        EeshTaskResult r2;
        r2.answered = true;
        r2.maxScore = 1;
        r2.given = EeshAnswer::ofChoice("B");
        r2.answer = EeshAnswer::ofChoice("D");
        r2.solution = QString::fromUtf8("Хүчил усанд H⁺ өгнө.");
        r2.wrong["B"] = QString::fromUtf8("B бол суурь.");
        EeshLink topic;
        topic.type = "topic";
        topic.slug = "acids";
        EeshLink sim;
        sim.type = "sim";
        sim.simId = "ph";
        r2.links = {topic, sim};
        a.results[a.tasks[1].id] = r2;
        EeshTaskResult r3;
        r3.answered = true;
        r3.score = 1;
        r3.maxScore = 2;
        r3.given = EeshAnswer::ofSlots({{"a", 3}, {"b", 5}});
        r3.answer = EeshAnswer::ofSlots({{"a", 3}, {"b", 4}});
        a.results[a.tasks[2].id] = r3;
        return a;
    }

    std::unique_ptr<QGraphicsScene> scene;
};

TEST_F(EeshReviewScreenTest, AWrongChoiceTaskShowsBothLettersTheSolutionAndItsLinks)
{
    auto* screen = open(paper(), QStringLiteral("chem-2024-A-2"));
    shot(screen, "wrong");
    EXPECT_TRUE(shown("eesh-review-chem-2024-A-2"));
    EXPECT_EQ(textOf("eesh-review-pos"), "2 / 3");
    EXPECT_EQ(chipText("eesh-review-yours"), QString::fromUtf8("Чиний хариу: B"));
    EXPECT_EQ(chipText("eesh-review-correct"), QString::fromUtf8("Зөв хариу: D"));
    EXPECT_EQ(textOf("eesh-solution"), QString::fromUtf8("Хүчил усанд H⁺ өгнө."));
    EXPECT_EQ(textOf("eesh-why-wrong"), QString::fromUtf8("B бол суурь."));
    EXPECT_TRUE(shown("eesh-review-notebook"));
    // The topic is not in the catalogue: its tile is titled by its kind; the simulator is found.
    auto* topic = qobject_cast<EeshLinkTile*>(shown("eesh-link-topic-acids"));
    auto* sim = qobject_cast<EeshLinkTile*>(shown("eesh-link-sim-ph"));
    ASSERT_TRUE(topic && sim);
    EXPECT_EQ(topic->title(), QString::fromUtf8("Сэдэв"));
    EXPECT_EQ(sim->title(), QString::fromUtf8("pH хэмжигч"));

    // Beside three chips the title keeps its full text and size: the chips shorten or move under
    // it first.
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        screen->resize(size);
        settle(30);
        auto* title = qobject_cast<FitText*>(shown("eesh-review-title"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->shownText(), title->text());
        EXPECT_EQ(title->fittedSize(), title->style().size);
        for (const char* key : {"eesh-review-status", "eesh-review-yours", "eesh-review-correct"})
            EXPECT_TRUE(shown(QString::fromUtf8(key))) << key;
    }

    // The chips say "Чиний" once the header is narrower than 520.
    screen->resize(QSizeF(700, 480));
    settle(30);
    EXPECT_EQ(chipText("eesh-review-yours"), QString::fromUtf8("Чиний: B"));
    EXPECT_FALSE(shown("eesh-review-title"));
}

TEST_F(EeshReviewScreenTest, WalkingTheTasksAndTheirEnds)
{
    auto* screen = open(paper());
    EXPECT_EQ(textOf("eesh-review-pos"), "1 / 3");
    EXPECT_FALSE(enabled("eesh-review-prev"));
    EXPECT_TRUE(enabled("eesh-review-next"));
    // A right task: its letter only, no notebook pill, the solution's placeholder, no links.
    EXPECT_EQ(chipText("eesh-review-yours"), QString::fromUtf8("Чиний хариу: A"));
    EXPECT_FALSE(shown("eesh-review-correct"));
    EXPECT_FALSE(shown("eesh-review-notebook"));
    EXPECT_EQ(textOf("eesh-solution"), QString::fromUtf8("Бодолт удахгүй нэмэгдэнэ."));
    EXPECT_TRUE(shown("eesh-links-none"));
    tap(screen, 1);
    tap(screen, 1);
    EXPECT_EQ(textOf("eesh-review-pos"), "3 / 3");
    EXPECT_FALSE(enabled("eesh-review-next"));
    shot(screen, "open");
    // The open task at 1 of 2: partial, its points and the per-slot pad.
    EXPECT_EQ(chipText("eesh-review-status"), QString::fromUtf8("Хэсэгчлэн"));
    EXPECT_EQ(chipText("eesh-review-yours"), QString::fromUtf8("Оноо: 1/2"));
    EXPECT_TRUE(shown("eesh-solution-pad"));
    // The missed list holds tasks 2 and 3; from task 3 it keeps task 3.
    screen->showFilter(1);
    settle(30);
    EXPECT_EQ(textOf("eesh-review-pos"), "2 / 2");
}

TEST_F(EeshReviewScreenTest, StatesBeforeTheReview)
{
    EeshAttempt running = paper();
    running.finished = false;
    open(running);
    EXPECT_FALSE(shown("eesh-review-pos"));
    EXPECT_TRUE(shown("eesh-back"));
}

}  // namespace
}  // namespace zirvel::test
