#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"
#include "app/features/simulators/sims/reaction_time/view/rt_path_view.h"
#include "platform/app/random.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::reaction_time;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The screen's text sizes.
constexpr BioLabScreen::TextSizes kSizes{.compact = 12, .atLeast = true, .leastCompact = 12};

// The path view on its own over a lab on the host's fake clock, with frames and the drawn-frame
// stamp driven by hand and every wait 2.5 s.
struct PathHost : SimScreenOf<RtPathView> {
    platform::app::ScriptedRandom random{{0.5}};
    std::vector<std::function<void()>> drawn;
    std::unique_ptr<RtController> c;
    RtPathView* view = nullptr;
    QGraphicsWidget* shrinking = nullptr;  // the shrinking frame around the view, when there is one

    PathHost()
    {
        RtEnv env;
        env.random = &random;
        env.afterFrameDrawn = [this](std::function<void()> f) { drawn.push_back(std::move(f)); };
        env.sounds = [](LabSound) {};
        env.soundOk = [] { return true; };
        env.ticking = false;
        c = std::make_unique<RtController>(QString(), env);
    }
    ~PathHost()
    {
        // The view goes before the lab it reads.
        delete (shrinking ? shrinking : static_cast<QGraphicsWidget*>(view));
        view = screen = nullptr;
    }
    // The view in the biology frame's shrinking host, as a window too small for the lab shows
    // it: laid out at the frame's least size and scaled down, its controls compact.
    void openFramed(QSizeF window)
    {
        c->openPath();
        view = new RtPathView(*c, kSizes, true);
        shrinking = show(new BioCompact(view), window);
    }
    void openAt(QSizeF size, bool compact = false)
    {
        c->openPath();
        open(size, [this, compact] { return new RtPathView(*c, kSizes, compact); });
        view = screen;
    }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    bool shows(const char* key) const { return shown(QString::fromLatin1(key)); }
    // A frame of 1/60 s with its paint done.
    void frame()
    {
        time.advanceMs(16);
        c->frame(1.0 / 60);
        QCoreApplication::processEvents();
    }
    void playToTheEnd()
    {
        for (int i = 0; i < 600 && c->pathAnimating(); ++i)
            frame();
    }
    void catchAfter(int ms)
    {
        c->start();
        while (c->phase() == RtPhase::waiting) {
            time.advanceMs(100);
            c->frame(0.1);
        }
        auto pending = std::move(drawn);
        drawn.clear();
        for (auto& f : pending)
            f();
        time.advanceMs(ms);
        c->press();
    }
    QStringList labelTexts() const
    {
        QStringList out;
        for (int i = 0; i < 8; ++i)
            if (QGraphicsWidget* chip = find(QStringLiteral("rt-path-label-%1").arg(i)))
                out << firstTextIn(chip);
        return out;
    }
    int legendRows() const
    {
        // One list of the scene's items: each call of items() builds a new one.
        const QList<QGraphicsItem*> items = scene.items();
        int rows = 0;
        for (const RtLegendRow& row : rtPathLegend(c->pathReflex()))
            rows += int(std::any_of(items.begin(), items.end(), [&](QGraphicsItem* item) {
                auto* t = dynamic_cast<FitText*>(item);
                return t && t->isVisible() && t->text() == row.text;
            }));
        return rows;
    }
};

}  // namespace

// The drawing follows the controller's animation frame by frame and stops repainting once the
// route is drawn in full; no frame lays the view out again.
TEST(RtPathViewTest, TheDrawingRepaintsOnlyWhileTheImpulseTravels)
{
    PathHost x;
    x.openAt({1100, 560});
    ASSERT_TRUE(x.view->drawing());
    EXPECT_TRUE(x.c->tickerRunning());
    EXPECT_EQ(x.view->input().progress, 0);
    const int builds = x.view->buildCount();
    const int paints = x.view->drawing()->paintCount();
    for (int i = 0; i < 30; ++i)
        x.frame();
    EXPECT_NEAR(x.view->input().progress, 0.25, 1e-9);
    EXPECT_GE(x.view->drawing()->paintCount(), paints + 25) << "a repaint on (nearly) every frame of the travel";
    x.playToTheEnd();
    EXPECT_TRUE(x.c->pathSeen(0));
    EXPECT_FALSE(x.c->tickerRunning());
    EXPECT_EQ(x.view->input().progress, 1);
    const int atEnd = x.view->drawing()->paintCount();
    for (int i = 0; i < 10; ++i)
        x.frame();  // a frame the distractor or another part would ask for
    EXPECT_EQ(x.view->drawing()->paintCount(), atEnd) << "a finished route is not drawn again";
    EXPECT_EQ(x.view->buildCount(), builds) << "frames renew the drawing in place";
    EXPECT_EQ(x.levelsFromRepaint(), 0);
}

// The pills switch the route and play it from the start, with the labels, legend and explanation
// of that route; replay starts the same route again; close hands the body back to the lab.
TEST(RtPathViewTest, PillsReplayAndCloseDriveTheLab)
{
    PathHost x;
    x.openAt({1100, 560});
    EXPECT_EQ(x.labelTexts(),
              (QStringList{s("2 тархи — шийднэ"), s("3 нугас"), s("4 гарын булчин"), s("1 нүд"), s("5 хуруу хавчина")}));
    EXPECT_EQ(x.legendRows(), 3);
    EXPECT_TRUE(x.text("rt-path-text").startsWith(s("Нүд шугам хөдлөхийг хараад")));
    EXPECT_EQ(x.text("rt-path-times"), s("Урвал ≈ 0,2 с"));
    EXPECT_EQ(x.text("rt-path-slow"), s("10 дахин удаашруулж үзүүлэв"));
    for (int i = 0; i < 20; ++i)
        x.frame();

    x.tap(QStringLiteral("rt-path-1"));
    EXPECT_TRUE(x.c->pathReflex());
    EXPECT_EQ(x.view->input().progress, 0) << "the new route plays from its start";
    EXPECT_TRUE(x.c->tickerRunning());
    EXPECT_EQ(x.labelTexts(),
              (QStringList{s("тархи — хожуу мэдэрнэ"), s("3 нугас"), s("5 гарын булчин"), s("1 хурууны рецептор")}));
    EXPECT_EQ(x.legendRows(), 4) << "the pain branch has its row";
    EXPECT_TRUE(x.text("rt-path-text").startsWith(s("Халуун юманд хүрэхэд")));
    x.playToTheEnd();
    EXPECT_TRUE(x.c->pathSeen(1));
    EXPECT_FALSE(x.c->pathSeen(0)) << "the reaction was left before its end";

    x.tap(QStringLiteral("rt-path-replay"));
    EXPECT_TRUE(x.c->pathReflex());
    EXPECT_EQ(x.view->input().progress, 0);
    EXPECT_TRUE(x.c->pathAnimating());
    x.frame();
    EXPECT_GT(x.view->input().progress, 0);

    x.tap(QStringLiteral("rt-path-0"));
    EXPECT_FALSE(x.c->pathReflex());
    x.tap(QStringLiteral("rt-path-close"));
    EXPECT_FALSE(x.c->pathOpen());
    EXPECT_FALSE(x.c->tickerRunning());
}

// The done badge shows once both routes have played to their end while the path task is current;
// the times line carries the learner's mean once it was checked right, and a catch in the sound
// condition starts the reaction at the ear.
TEST(RtPathViewTest, TheBadgeTheLearnersMeanAndTheEarStart)
{
    {
        PathHost x;
        x.c->tasks().nextTask();
        x.c->tasks().nextTask();
        ASSERT_EQ(x.c->tasks().taskIndex(), int(RtTask::path));
        x.openAt({1100, 560});
        x.playToTheEnd();
        EXPECT_FALSE(x.shows("rt-path-done"));
        x.tap(QStringLiteral("rt-path-1"));
        x.playToTheEnd();
        ASSERT_TRUE(x.c->tasks().taskDone());
        EXPECT_TRUE(x.shows("rt-path-done"));
        EXPECT_EQ(x.text("rt-path-done"), s("Биеллээ!"));
    }
    {
        PathHost x;
        for (int i = 0; i < 5; ++i)
            x.catchAfter(200);
        x.c->setMean(RtMeanOf::quick, 20);
        x.c->checkQuick();
        x.openAt({1100, 560});
        EXPECT_EQ(x.text("rt-path-times"), s("Урвал ≈ 0,2 с (таны дундаж 0,20 с)"));
    }
    {
        PathHost x;
        x.c->setMode(kRtFairMode);
        x.c->pickFactor(RtFactor::signal);
        for (int row = 0; row < kRtVarRows; ++row)
            x.c->setRole(row, rtVariables(RtFactor::signal)[std::size_t(row)].role);
        x.c->checkVars();
        x.c->startFair();
        for (int i = 0; i < 10; ++i)
            x.catchAfter(200);
        ASSERT_TRUE(x.c->lastSound());
        x.openAt({1100, 560});
        EXPECT_TRUE(x.labelTexts().contains(s("1 чих")));
        EXPECT_TRUE(x.text("rt-path-text").startsWith(s("Чих дууг сонсоод")));
        x.tap(QStringLiteral("rt-path-1"));
        EXPECT_FALSE(x.labelTexts().contains(s("1 чих"))) << "the reflex has no sense-organ label";
        EXPECT_FALSE(x.view->input().viaEar);
    }
}

// A new layout that comes while a button is held (the route ends and the done badge appears under
// a pressed replay button) waits for the release, so the tap lands.
TEST(RtPathViewTest, ATapHeldWhileTheViewChangesStillLands)
{
    PathHost x;
    x.c->tasks().nextTask();
    x.c->tasks().nextTask();
    x.openAt({1100, 560});
    x.playToTheEnd();
    x.tap(QStringLiteral("rt-path-1"));
    while (x.c->pathProgress() < 0.9)
        x.frame();
    auto* replay = x.find(QStringLiteral("rt-path-replay"));
    ASSERT_TRUE(replay);
    QGraphicsView& window = x.SimScreenHost::view;
    const QPoint at = window.mapFromScene(replay->mapToScene(replay->rect().center()));
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, at);
    x.playToTheEnd();
    ASSERT_TRUE(x.c->tasks().taskDone());
    const int builds = x.view->buildCount();
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    EXPECT_TRUE(x.c->pathAnimating()) << "the replay was lost with the old layout";
    EXPECT_EQ(x.view->input().progress, 0);
    EXPECT_TRUE(x.shows("rt-path-done"));
    EXPECT_EQ(x.view->buildCount(), builds);
}

// In every language, at the body sizes of a full and a small window and of a zoomed compact one,
// on both routes: no text is cut or breaks a word, the pills keep clear of the close button, and
// the labels stay inside the drawing, clear of one another, of the top bar and of the note.
TEST(RtPathViewTest, EveryLanguageFitsAndTheLabelsKeepClear)
{
    struct Case {
        QSizeF size;
        bool compact;
        bool framed = false;
    };
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const Case& k : {Case{{1200, 560}, false}, Case{{800, 330}, false}, Case{{560, 250}, true}, Case{{480, 280}, true, true}}) {
            for (const bool reflex : {false, true}) {
                SCOPED_TRACE(testing::Message() << code << " " << k.size.width() << (k.framed ? " framed" : "") << " reflex "
                                                  << reflex);
                PathHost x;
                if (k.framed)
                    x.openFramed(k.size);
                else
                    x.openAt(k.size, k.compact);
                if (reflex)
                    x.tap(QStringLiteral("rt-path-1"));
                QCoreApplication::processEvents();
                EXPECT_EQ(x.cutTexts(true).join(QStringLiteral(" | ")).toStdString(), "");
                const QGraphicsWidget* card = x.find(QStringLiteral("rt-path-card"));
                const QGraphicsWidget* close = x.find(QStringLiteral("rt-path-close"));
                const QGraphicsWidget* pills = x.find(QStringLiteral("rt-path-1"));
                const QGraphicsWidget* note = x.find(QStringLiteral("rt-path-slow"));
                ASSERT_TRUE(card && close && pills && note);
                EXPECT_FALSE(pills->sceneBoundingRect().intersects(close->sceneBoundingRect()));
                if (k.framed)
                    EXPECT_TRUE(dynamic_cast<const BioButton&>(*close).compact()) << "the frame shrinks the view";
                const QRectF cardBox = card->sceneBoundingRect();
                std::vector<QRectF> boxes;
                for (int i = 0; i < 8; ++i)
                    if (QGraphicsWidget* chip = x.find(QStringLiteral("rt-path-label-%1").arg(i)))
                        boxes.push_back(chip->sceneBoundingRect());
                EXPECT_EQ(boxes.size(), reflex ? 4u : 5u);
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    EXPECT_TRUE(cardBox.contains(boxes[i])) << i;
                    EXPECT_GE(boxes[i].top(), cardBox.top() + 36) << i;
                    for (const QGraphicsWidget* part : {close, pills, note})
                        EXPECT_FALSE(boxes[i].intersects(part->sceneBoundingRect())) << i << " " << part->objectName().toStdString();
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
                }
            }
        }
    }
}
