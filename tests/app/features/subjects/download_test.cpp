#include "../../shell/frame_fixture.h"
#include "app/core/content/content_manifest.h"
#include "app/core/content/content_store.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/subjects/min_age_guard.h"
#include "app/features/subjects/subject_download.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/shell/routes.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "support/run_task.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

constexpr qint64 MB = 1048576;

platform::ui::ScrollView* firstScroll(QGraphicsItem* root)
{
    if (auto* scroll = qobject_cast<platform::ui::ScrollView*>(root->toGraphicsObject()))
        return scroll;
    for (QGraphicsItem* child : root->childItems())
        if (auto* scroll = firstScroll(child))
            return scroll;
    return nullptr;
}

PackProgress progress(qint64 received, qint64 total, std::optional<PackFailure> failure = {})
{
    PackProgress p;
    p.received = received;
    p.total = total;
    p.failure = failure;
    return p;
}

TEST(DownloadAmounts, RetryGoesOnFromWhereTheBarStood)
{
    // First attempt: 40 % of 100 MB, then offline.
    std::optional<qint64> base = 100 * MB;
    ShownAmounts shown = shownAmounts(progress(40 * MB, 100 * MB, PackFailure::offline), base);
    EXPECT_EQ(shownPercent(false, shown), 40);
    // The retry's job only has the missing 60 MB to fetch.
    shown = shownAmounts(progress(0, 60 * MB), base);
    EXPECT_EQ(shown.received, 40 * MB);
    EXPECT_EQ(shown.total, 100 * MB);
    EXPECT_EQ(shownPercent(false, shown), 40);
    shown = shownAmounts(progress(60 * MB, 60 * MB), base);
    EXPECT_EQ(shownPercent(false, shown), 99);  // never 100 before it is finished
    EXPECT_EQ(shownPercent(true, shown), 100);
    // A larger total than the base one is shown as it is.
    shown = shownAmounts(progress(10, 200 * MB), base);
    EXPECT_EQ(shown.total, 200 * MB);
    EXPECT_EQ(shownPercent(false, {0, 0}), 0);
    EXPECT_EQ(shownPercent(false, {-5, 10}), 0);
}

TEST(DownloadAmounts, SizesAreWholeMebibytesOfAtLeastOne)
{
    const Subject bio = subjectById("bio");
    const auto sub = [&](const PackProgress& p) {
        return downloadTexts(bio, PackTier::free, false, p, shownAmounts(p, std::nullopt), false)
            .sub;
    };
    EXPECT_EQ(sub(progress(0, MB * 3 / 10)), QString::fromUtf8("1 МБ. Нэг л удаа татна."));
    EXPECT_EQ(sub(progress(0, 100 * MB + 1)), QString::fromUtf8("101 МБ. Нэг л удаа татна."));
    EXPECT_EQ(sub(progress(0, 0)), QString::fromUtf8("Нэг л удаа татна."));
    EXPECT_EQ(sub(progress(100 * MB - 10, 100 * MB, PackFailure::storage)),
              QString::fromUtf8("1 МБ сул зай гаргаад дахин оролдоно уу."));

    const DownloadTexts unavailable = downloadTexts(
        bio, PackTier::full, false, progress(0, 0, PackFailure::unavailable), {}, false);
    EXPECT_FALSE(unavailable.bar);
    EXPECT_FALSE(unavailable.retry);
    EXPECT_EQ(unavailable.leave, QString::fromUtf8("БУЦАХ"));
    const DownloadTexts otherGroups =
        downloadTexts(bio, PackTier::full, true, progress(1, 10), {1, 10}, false);
    EXPECT_EQ(otherGroups.title, QString::fromUtf8("Бусад бүлгийн зураг татаж байна…"));
    const DownloadTexts finished =
        downloadTexts(bio, PackTier::free, false, progress(10, 10), {10, 10}, true);
    EXPECT_EQ(finished.title, QString::fromUtf8("Бэлэн боллоо"));
    EXPECT_FALSE(finished.leave);
}

class Guards : public test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        overrides.push_back(contentStoreProvider.overrideWithValue(store.get()));
    }
    std::unique_ptr<ContentStore> store = std::make_unique<ContentStore>(ContentStoreOptions{});
    QGraphicsScene scene;
};

TEST_F(Guards, HiddenUninstalledSubjectShowsTheUnavailablePage)
{
    platform::time::FakeTime time;
    signIn(std::nullopt);
    auto* child = new QGraphicsWidget;
    auto* guard = new SubjectFilesGuard(PackContentKind::simulator, "bio-sim-heart", child, false,
                                        c(), nullptr);
    scene.addItem(guard);
    guard->resize(900, 600);
    ASSERT_NE(guard->downloadView(), nullptr);
    EXPECT_EQ(guard->downloadView()->lastProgress().failure, PackFailure::unavailable);
    EXPECT_FALSE(child->isVisible());
    const auto* title = platform::ui::findByKey<FitText>(
        static_cast<QGraphicsItem*>(guard->downloadView()), "subject-download-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QString::fromUtf8("Биологи одоогоор нээгдээгүй байна"));
    // A window too low for the card: the page scrolls to the rest of it.
    guard->resize(900, 120);
    auto* scroll = firstScroll(guard->downloadView());
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->maxOffset(), 0);

    // A subject without a pack is always ready.
    auto* chem = new SubjectFilesGuard(PackContentKind::simulator, "sim-atoms", new QGraphicsWidget,
                                       false, c(), nullptr);
    scene.addItem(chem);
    EXPECT_EQ(chem->downloadView(), nullptr);
    EXPECT_FALSE(subjectNeedsDownload(c(), subjectById("chem")));
    EXPECT_TRUE(subjectNeedsDownload(c(), subjectById("bio")));
}

// A guest is asked an age before a chapter with a minimum age opens ("urval", 13): older, it
// opens; under 13 it is hidden, on the next visit too, and the answer is kept for the next start.
// A chapter without a minimum age never asks, nor is a signed-in learner asked.
TEST_F(Guards, AGuestIsAskedTheirAgeBeforeAChapterWithAMinimumAgeOpens)
{
    const auto until = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    struct Opened {
        MinAgeGuard* guard;
        QGraphicsWidget* child;
    };
    const auto openGroup = [&](const char* slug) {
        auto* child = new QGraphicsWidget;
        auto* guard = new MinAgeGuard(PackContentKind::group, QString::fromLatin1(slug), child, c(),
                                      nullptr);
        scene.addItem(guard);
        guard->resize(854, 480);
        return Opened{guard, child};
    };
    const auto tapKey = [&](QGraphicsItem* root, const char* key) {
        auto* button = platform::ui::findByKey<QGraphicsWidget>(root, QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        for (QEvent::Type type :
             {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setPos(button->rect().center());
            e.setScenePos(button->mapToScene(button->rect().center()));
            scene.sendEvent(button, &e);
        }
    };
    signIn(std::nullopt);
    const Opened plain = openGroup("bodis");
    const Opened limited = openGroup("urval");
    ASSERT_TRUE(until([&] { return limited.guard->asking(); }));
    EXPECT_FALSE(limited.child->isVisible());
    EXPECT_FALSE(plain.guard->asking());
    EXPECT_TRUE(plain.child->isVisible());

    tapKey(limited.guard, "min-age-ask-teen");
    ASSERT_TRUE(until([&] { return limited.child->isVisible(); }));
    EXPECT_FALSE(limited.guard->asking());
    EXPECT_FALSE(limited.guard->hiding());

    // Under 13 the chapter is hidden, and a new visit does not ask again.
    test::runTask(c().notifier(guestAgeProvider)->answer(AgeBand::under13));
    ASSERT_TRUE(until([&] { return limited.guard->hiding(); }));
    EXPECT_FALSE(limited.child->isVisible());
    EXPECT_TRUE(plain.child->isVisible());
    const Opened again = openGroup("urval");
    ASSERT_TRUE(until([&] { return again.guard->hiding(); }));
    EXPECT_FALSE(again.guard->asking());
    // The answer is kept for the next start.
    GuestAgeController next;
    ASSERT_TRUE(until([&] { return next.state().loaded; }));
    EXPECT_EQ(next.state().band, AgeBand::under13);

    // A signed-in learner is never asked.
    signIn(QStringLiteral("u1"));
    const Opened member = openGroup("urval");
    ASSERT_TRUE(until([&] { return !limited.guard->hiding(); }));
    EXPECT_FALSE(member.guard->asking());
    EXPECT_TRUE(member.child->isVisible());
}

// The page standing in for a chapter hidden by age: a back arrow in its top-left corner and,
// in the middle, a card with the title and "БУЦАХ". Either way back leaves the hidden page.
TEST_F(Guards, TheHiddenChapterPageLeadsBackFromItsCornerAndFromItsCard)
{
    platform::time::FakeTime time;
    signIn(std::nullopt);
    std::unique_ptr<platform::router::Router> router;
    router = std::make_unique<platform::router::Router>(
        buildRouterConfig(c(), [&] { return router.get(); }));
    router->start();
    router->go("/");
    auto* page = new MinAgeHiddenView(router.get());
    scene.addItem(page);
    page->resize(854, 480);
    const QRectF whole = page->sceneBoundingRect();

    auto* corner = platform::ui::findByKey<QGraphicsWidget>(page, "min-age-hidden-corner-back");
    ASSERT_NE(corner, nullptr);
    const QRectF at = corner->mapRectToScene(corner->rect());
    EXPECT_LT(at.right(), whole.left() + whole.width() / 4);
    EXPECT_LT(at.bottom(), whole.top() + whole.height() / 4);

    auto* card = platform::ui::findByKey<QGraphicsWidget>(page, "min-age-hidden-card");
    ASSERT_NE(card, nullptr);
    const QRectF box = card->mapRectToScene(card->rect());
    EXPECT_NEAR(box.center().x(), whole.center().x(), 1);
    EXPECT_NEAR(box.center().y(), whole.center().y(), 1);
    auto* cardBack = platform::ui::findByKey<QGraphicsWidget>(card, "min-age-back");
    ASSERT_NE(cardBack, nullptr);

    for (QGraphicsWidget* button : {corner, cardBack}) {
        SCOPED_TRACE(button->objectName().toStdString());
        router->push("/simulator/bio-sim-heart");
        ASSERT_EQ(router->currentPath(), "/simulator/bio-sim-heart");
        for (QEvent::Type type :
             {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setPos(button->rect().center());
            e.setScenePos(button->mapToScene(button->rect().center()));
            scene.sendEvent(button, &e);
        }
        EXPECT_EQ(router->currentPath(), "/");
    }
    delete page;
    router.reset();
}

TEST_F(Guards, BackFromTheUnavailablePageLeavesTheRoute)
{
    platform::time::FakeTime time;
    signIn(std::nullopt);
    std::unique_ptr<platform::router::Router> router;
    router = std::make_unique<platform::router::Router>(
        buildRouterConfig(c(), [&] { return router.get(); }));
    router->start();
    router->go("/");
    router->push("/simulator/bio-sim-heart");
    auto* guard = dynamic_cast<SubjectFilesGuard*>(router->top()->item.data());
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(guard->downloadView(), nullptr);
    EXPECT_TRUE(router->requestBack());
    EXPECT_EQ(router->currentPath(), "/");
    router.reset();
}

TEST_F(Guards, DownloadBeforeASwitchFillsTheWindowAndBackLeavesIt)
{
    platform::time::FakeTime time;
    SubjectPackService packs(store.get());
    packs.fetchManifest = [](const Subject&, const QString&,
                             std::optional<QString>) -> QCoro::Task<ManifestResponse> {
        co_await platform::time::sleepFor(std::chrono::milliseconds(10));
        throw std::runtime_error("no network");
    };
    overrides.push_back(subjectPackServiceProvider.overrideWithValue(&packs));
    signIn(std::nullopt);
    std::unique_ptr<platform::router::Router> router;
    router = std::make_unique<platform::router::Router>(
        buildRouterConfig(c(), [&] { return router.get(); }));
    auto* host = new platform::ui::OverlayHost;
    auto* screens = new platform::ui::ScreenHost;
    host->setContent(screens);
    scene.addItem(host);
    host->resize(900, 600);
    router->start();
    router->go("/");
    platform::router::RouterView view(router.get(), screens, host);

    auto ready = std::make_shared<std::optional<bool>>();
    platform::ui::launch([r = router.get(), container = &c(), ready]() -> QCoro::Task<void> {
        const bool ok = co_await ensureSubjectReady(r, *container, subjectById("bio"));
        *ready = ok;
    });
    time.advanceMs(300);
    auto* page = platform::ui::findByKey(&scene, "subject-download-page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->sceneBoundingRect(), QRectF(0, 0, 900, 600));
    EXPECT_FALSE(ready->has_value());

    EXPECT_TRUE(router->requestBack());
    time.advanceMs(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(*ready, false);
    EXPECT_EQ(platform::ui::findByKey(&scene, "subject-download-page"), nullptr);
    EXPECT_EQ(router->currentPath(), "/");
    delete host;
    router.reset();
}

TEST(MinAge, HidesByKindAndNeverASimulator)
{
    MinAgeHidden hidden;
    hidden.groupIds = {"g1"};
    hidden.groupSlugs = {"cells"};
    hidden.topicSlugs = {"t-slug"};
    hidden.topicIds = {"t1"};
    hidden.activityIds = {"a1"};
    EXPECT_TRUE(MinAgeGuard::hides(hidden, PackContentKind::group, "cells"));
    EXPECT_TRUE(MinAgeGuard::hides(hidden, PackContentKind::group, "g1"));
    EXPECT_TRUE(MinAgeGuard::hides(hidden, PackContentKind::topic, "t-slug"));
    EXPECT_FALSE(MinAgeGuard::hides(hidden, PackContentKind::topic, "cells"));
    EXPECT_TRUE(MinAgeGuard::hides(hidden, PackContentKind::activity, "a1"));
    EXPECT_FALSE(MinAgeGuard::hides(hidden, PackContentKind::simulator, "a1"));
}

TEST(SubjectSheetLayout, RowsForTwoGridForMore)
{
    std::vector<Subject> seven;
    for (int i = 0; i < 7; ++i) {
        Subject s = kSubjects[i % 2];
        s.id = QString("s%1").arg(i);
        seven.push_back(s);
    }
    SubjectSheet two(kSubjects, kSubjects.front(), 1, [](std::optional<Subject>) {});
    EXPECT_FALSE(two.usesGrid());
    SubjectSheet many(seven, seven[3], 1, [](std::optional<Subject>) {});
    EXPECT_TRUE(many.usesGrid());
    EXPECT_EQ(many.gridColumns(), 5);
    EXPECT_EQ(platform::ui::findAllByKey(&many, "subject-selected").size(), 1);
    // A window too low for the cards: they scroll inside the card instead of spilling out.
    many.setGeometry(QRectF(0, 0, 760, 200));
    auto* scroll = firstScroll(&many);
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->mapRectToItem(&many, scroll->rect()).bottom(), 200);
    scroll->setOffset(scroll->maxOffset());
    const auto* last = platform::ui::findByKey<QGraphicsWidget>(&many, "subject-option-s6");
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->mapRectToItem(&many, last->rect()).bottom(), 200);
    EXPECT_EQ(frameLayoutScale({1280, 720}), 1.25);
    EXPECT_EQ(frameLayoutScale({900, 560}), 1.0);
}

}  // namespace
