#include "../../core/update/updater_fixture.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/remote_config.h"
#include "app/core/update/store_link.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/update/force_update.h"
#include "app/features/update/update_screens.h"
#include "platform/app/system.h"
#include "platform/ui/engine.h"

#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTest>

using namespace zirvel;
using namespace zirvel::test;

namespace {

QGraphicsObject* findKey(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
        return o;
    for (auto* child : root->childItems())
        if (auto* found = findKey(child, key))
            return found;
    return nullptr;
}

void tap(QGraphicsScene& scene, QGraphicsItem* item)
{
    QCoreApplication::processEvents();  // pending layouts give the item its size
    const QPointF at = item->mapToScene(item->boundingRect().center());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(at);
    press.setPos(item->boundingRect().center());
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setScenePos(at);
    release.setPos(item->boundingRect().center());
    scene.sendEvent(item, &press);
    scene.sendEvent(item, &release);
}

// The item's laid-out box (without shadows) in scene units.
QRectF sceneRectOf(QGraphicsObject* item)
{
    auto* widget = qobject_cast<QGraphicsWidget*>(item);
    return item->mapRectToScene(widget ? QRectF(QPointF(), widget->size()) : item->boundingRect());
}

QString textOf(QGraphicsItem* root, const QString& key)
{
    auto* text = qobject_cast<FitText*>(findKey(root, key));
    return text ? text->text() : QString();
}

TEST(VersionRulesTest, IsVersionBelow)
{
    struct Case {
        const char* current;
        const char* required;
        bool below;
    };
    const std::vector<Case> cases{
        {"1.3.9", "1.4.0", true},     {"1.4.0", "1.4", false},      {"1.4", "1.4.1", true},
        {"2.0.0+12", "2.0.0", false}, {"2.0.0", "2.0.0+99", false}, {"1.9.9", "1.10.0", true},
        {"1.10.0", "1.9.9", false},   {" 1 . 2 ", "1.2.1", true},   {"1.2.0", "1.2", false},
        {"1.2.x", "9.0.0", false},    {"1.0.0", "abc", false},      {"", "1.0.0", false},
        {"1.-1.0", "1.0.0", false},   {"1..0", "2.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isVersionBelow(c.current, c.required), c.below)
            << c.current << " vs " << c.required;
}

TEST(VersionRulesTest, ShowUpdateNotes)
{
    const auto notes = [](const char* version) {
        return std::optional<UpdateNotes>(UpdateNotes{"Шинэ дасгалууд", version});
    };
    EXPECT_FALSE(showUpdateNotes(notes("1.3.0"), "1.4.0"));
    EXPECT_TRUE(showUpdateNotes(notes("1.4.0"), "1.4.0"));
    EXPECT_TRUE(showUpdateNotes(notes("1.5"), "1.4.0"));
    EXPECT_TRUE(showUpdateNotes(notes(""), "1.4.0"));
    EXPECT_TRUE(showUpdateNotes(notes("soon"), "1.4.0"));
    EXPECT_FALSE(showUpdateNotes(UpdateNotes{"   ", ""}, "1.4.0"));
    EXPECT_FALSE(showUpdateNotes(std::nullopt, "1.4.0"));
}

struct GateTest : UpdaterFixture {
    // Fresh services for each test, ended before the updater's own tear-down.
    std::optional<test_support::TestEnv> env;
    QGraphicsScene scene;
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        env.emplace();
        ForceUpdateGate::setAppVersionForTest(QString("1.3.9"));
    }
    void TearDown() override
    {
        ForceUpdateGate::setAppVersionForTest(std::nullopt);
        scene.clear();
        updaterRun.reset();
        env.reset();
        platform::app::setOpenUrlHandler({});
        UpdaterFixture::TearDown();
    }
    // The updater the controls made from now on reach through the services.
    void useUpdater(std::unique_ptr<WindowsUpdater> updater)
    {
        updaterRun.emplace(std::vector{windowsUpdaterProvider.overrideWithValue(
            std::shared_ptr<WindowsUpdater>(std::move(updater)))});
    }
    std::optional<platform::state::ServiceScope> updaterRun;
    ForceUpdateGate* gate()
    {
        auto* g = new ForceUpdateGate(new QGraphicsWidget);
        scene.addItem(g);
        g->resize(1000, 700);
        return g;
    }
};

TEST_F(GateTest, BlocksBelowTheMinimumAndLiftsWhenItDrops)
{
    auto& config = service(remoteConfigProvider);
    config.minAppVersion.setValue(QString("1.4.0"));
    config.updateNotes.setValue(UpdateNotes{"Шинэ дасгалууд", "1.3.0"});
    auto* g = gate();
    ASSERT_TRUE(g->view());
    EXPECT_EQ(textOf(g, "force-update-versions"),
              zirvel::trArgs(QString::fromUtf8("Одоогийн хувилбар {0} · шаардлагатай {1}"),
                             {"1.3.9", "1.4.0"}));
    EXPECT_FALSE(findKey(g, "force-update-notes"));  // notes for an older version
    config.updateNotes.setValue(UpdateNotes{"Шинэ дасгалууд", "1.4.0"});
    EXPECT_EQ(textOf(g, "force-update-notes"), "Шинэ дасгалууд");

    // A store copy: re-check and the store page.
    std::vector<QUrl> opened;
    platform::app::setOpenUrlHandler([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    ASSERT_TRUE(findKey(g, "force-update-recheck"));
    auto* store = findKey(g, "force-update-store");
    ASSERT_TRUE(store);
    EXPECT_FALSE(findKey(g, "win-force-update"));
    tap(scene, store);
    EXPECT_EQ(opened, std::vector<QUrl>{storeUri()});

    config.minAppVersion.setValue(QString("1.3"));
    EXPECT_FALSE(g->view());
    config.minAppVersion.setValue(QString("1.4.x"));
    EXPECT_FALSE(g->view());
    config.minAppVersion.setValue(QString());
    EXPECT_FALSE(g->view());
}

TEST_F(GateTest, AnUnreadableAppVersionNeverBlocks)
{
    ForceUpdateGate::setAppVersionForTest(std::optional<QString>());
    service(remoteConfigProvider).minAppVersion.setValue(QString("99.0.0"));
    EXPECT_FALSE(gate()->view());
}

TEST_F(GateTest, AnInstalledCopyDownloadsWithoutATap)
{
    useUpdater(enabledUpdater());
    service(remoteConfigProvider).minAppVersion.setValue(QString("1.4.0"));
    auto* g = gate();
    ASSERT_TRUE(findKey(g, "win-force-update"));
    EXPECT_FALSE(findKey(g, "force-update-store"));
    std::vector<QString> launched;
    platform::app::setStartDetachedHandler([&](const QString& program, const QStringList&) {
        launched.push_back(program);
        return false;  // stays in the test: the failed launch
    });
    auto& updater = service(windowsUpdaterProvider);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return updater.state.value().phase == WinUpdatePhase::failed; }, 10000));
    EXPECT_EQ(installerHits, 1);
    EXPECT_EQ(launched.size(), 1u);
    // After the failed start the control offers a retry.
    EXPECT_TRUE(findKey(g, "win-force-update-retry"));
    EXPECT_EQ(textOf(g, "win-force-update-status"),
              QString::fromUtf8("Татаж чадсангүй. Интернэтээ шалгаад дахин оролдоно уу."));
}

TEST(UpdateTextsTest, PercentAndMegabytes)
{
    const qint64 mib = 1048576;
    const auto release =
        WinRelease{"2.2.0", 101, "Zirvel-Setup-2.2.0-101.exe", QString(64, 'a'), 100 * mib};
    EXPECT_EQ(updatePercentText({WinUpdatePhase::downloading, 50 * mib, 100 * mib, release}),
              "50%");
    EXPECT_EQ(updatePercentText({WinUpdatePhase::downloading, 42 * mib + 999, 100 * mib, release}),
              "42%");
    EXPECT_EQ(updatePercentText({WinUpdatePhase::downloading, 5, 0, release}), "");
    EXPECT_EQ(updateMegabytesText(50 * mib, 100 * mib), "50 / 100 MB");
    EXPECT_EQ(updateMegabytesText(qint64(1.4 * mib), 100 * mib), "1 / 100 MB");
}

struct BannerTest : GateTest {
    platform::state::Notifier<QString> path{QString("/")};
    WindowsUpdateBanner* banner()
    {
        auto* b = new WindowsUpdateBanner(new QGraphicsWidget, path);
        scene.addItem(b);
        b->resize(1000, 700);
        return b;
    }
    static WinUpdateState ready(qint64 build, WinUpdatePhase phase = WinUpdatePhase::ready)
    {
        return {phase, 0, 0,
                WinRelease{"2.2.0", build, "Zirvel-Setup-2.2.0-101.exe", QString(64, 'a'), 10}};
    }
};

TEST_F(BannerTest, ShowsAReadyUpdateOnlyAtHomeUntilDismissed)
{
    useUpdater(enabledUpdater());
    auto& state = service(windowsUpdaterProvider).state;
    auto* b = banner();
    EXPECT_FALSE(b->banner());
    state.setValue(ready(101));
    ASSERT_TRUE(b->banner());
    EXPECT_TRUE(findKey(b, "win-update-now"));
    path.setValue("/profile");
    EXPECT_FALSE(b->banner());
    path.setValue("/");
    ASSERT_TRUE(b->banner());

    auto* later = findKey(b, "win-update-later");
    ASSERT_TRUE(later);
    tap(scene, later);
    EXPECT_FALSE(b->banner());
    state.setValue(ready(102));
    EXPECT_TRUE(b->banner());

    state.setValue(ready(102, WinUpdatePhase::installing));
    ASSERT_TRUE(b->banner());
    EXPECT_FALSE(findKey(b, "win-update-now"));
    state.setValue(ready(102, WinUpdatePhase::failed));
    EXPECT_FALSE(b->banner());
}

TEST_F(BannerTest, AddsNothingWhenTheUpdaterIsOff)
{
    useUpdater(std::make_unique<WindowsUpdater>());
    auto* b = banner();
    service(windowsUpdaterProvider).state.setValue(ready(101));
    EXPECT_FALSE(b->banner());
    EXPECT_EQ(b->childItems().size(), 1);
}

}  // namespace

namespace {

// The same page at zoom 1.0 and 1.6 in one window: the card and its controls stay inside the
// smaller canvas. With ZIRVEL_SHOT_DIR set the two frames are saved for a look.
TEST_F(GateTest, ForcedUpdatePageFitsAtEveryZoom)
{
    auto& config = service(remoteConfigProvider);
    config.minAppVersion.setValue(QString("1.4.0"));
    config.updateNotes.setValue(UpdateNotes{"Шинэ дасгалууд, шинэ сорилууд.", ""});
    for (const double zoom : {1.0, 1.6}) {
        platform::ui::Engine engine;
        auto* g = new ForceUpdateGate(new QGraphicsWidget);
        engine.setRoot(g);
        engine.view()->resize(1280, 720);
        engine.view()->show();
        engine.setZoom(zoom);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QSizeF canvas = QSizeF(engine.view()->viewport()->size()) / zoom;
        auto* card = findKey(g, "force-update-card");
        ASSERT_TRUE(card);
        const QRectF cardRect = sceneRectOf(card);
        EXPECT_TRUE(QRectF(QPointF(0, 0), canvas).contains(cardRect)) << zoom;
        for (const char* key :
             {"force-update-store", "force-update-recheck", "force-update-notes"}) {
            auto* item = findKey(g, key);
            ASSERT_TRUE(item) << key;
            EXPECT_TRUE(cardRect.contains(sceneRectOf(item))) << key << " at " << zoom;
        }
        const QString dir = qEnvironmentVariable("ZIRVEL_SHOT_DIR");
        if (!dir.isEmpty())
            engine.view()->grab().save(
                QDir(dir).filePath(QString("force_update_%1.png").arg(zoom)));
    }
}

}  // namespace
