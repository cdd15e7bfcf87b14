#include "app/core/services/desktop_zoom.h"
#include "app/core/services/desktop_zoom_control.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::storage::MemoryPreferences;
using zirvel::test::runTask;

namespace {

QGraphicsObject* findKeyIn(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
        return o;
    for (auto* child : root->childItems())
        if (auto* found = findKeyIn(child, key))
            return found;
    return nullptr;
}

struct DesktopZoomTest : ::testing::Test {
    test_support::TestEnv env;
    std::shared_ptr<MemoryPreferences> prefs = env.prefs;
    static void press(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(qApp, &event);
    }
};

TEST_F(DesktopZoomTest, FactorPerLevelInAWideWindow)
{
    const QSizeF window(1280, 720);
    const std::vector<std::pair<int, double>> cases{{60, 1.0},          {70, 1.12}, {80, 1.28},
                                                    {90, 1.44},         {100, 1.6}, {110, 1.76},
                                                    {120, 1280.0 / 667}};
    for (const auto& [level, factor] : cases)
        EXPECT_NEAR(desktopZoomFor(window, level), factor, 1e-9) << level;
    EXPECT_EQ(desktopZoomFor(QSizeF(0, 0), 100), 1.0);
    EXPECT_EQ(desktopZoomFor(QSizeF(5000, 5000), 120), 3.0);
}

TEST_F(DesktopZoomTest, StepsSkipLevelsThatChangeNothing)
{
    DesktopZoom::setWindowSize(QSizeF(800, 500));
    DesktopZoom::step(+1);
    EXPECT_EQ(DesktopZoom::level().value(), 110);
    EXPECT_FALSE(DesktopZoom::canZoomIn());
    DesktopZoom::step(+1);
    EXPECT_EQ(DesktopZoom::level().value(), 110);
    EXPECT_EQ(DesktopZoom::flashCounter().value(), 2);  // the indicator shows also at the limit

    DesktopZoom::step(0);
    DesktopZoom::step(-1);
    EXPECT_EQ(DesktopZoom::level().value(), 90);
    EXPECT_FALSE(DesktopZoom::canZoomOut());
    EXPECT_EQ(std::get<qint64>(prefs->values().at(DesktopZoom::prefsKey)), 90);

    // Without a layout yet the neighbouring level is taken.
    DesktopZoom::setWindowSize(QSizeF());
    DesktopZoom::step(-1);
    EXPECT_EQ(DesktopZoom::level().value(), 80);
}

TEST_F(DesktopZoomTest, StartReadsOnlyAKnownStoredLevel)
{
    for (const auto& [stored, expected] :
         std::vector<std::pair<qint64, int>>{{65, 100}, {120, 120}}) {
        const platform::state::ServiceScope run;
        runTask(prefs->setInt(DesktopZoom::prefsKey, stored));
        runTask(DesktopZoom::init());
        EXPECT_TRUE(DesktopZoom::isComputer().value());
        EXPECT_EQ(DesktopZoom::level().value(), expected) << stored;
    }
}

TEST_F(DesktopZoomTest, ComputerRule)
{
    EXPECT_TRUE(DesktopZoom::computerFrom(true, std::nullopt, {}));
    EXPECT_TRUE(DesktopZoom::computerFrom(false, QString("emulator"), {"desktop:windows"}));
    EXPECT_FALSE(DesktopZoom::computerFrom(false, QString("emulator"), {"simulator"}));
    EXPECT_FALSE(DesktopZoom::computerFrom(false, QString("phone"), {}));
}

TEST_F(DesktopZoomTest, KeyboardStepsWithControlOnly)
{
    runTask(DesktopZoom::init());
    press(Qt::Key_Equal);
    EXPECT_EQ(DesktopZoom::level().value(), 110);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DesktopZoom::level().value(), 120);
    press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(DesktopZoom::level().value(), 110);
    press(Qt::Key_0);
    EXPECT_EQ(DesktopZoom::level().value(), 100);
    press(Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_Equal, Qt::NoModifier);
    EXPECT_EQ(DesktopZoom::level().value(), 100);
}

TEST(DesktopZoomKeys, PhysicalKeysCountOnAnyLayout)
{
    const auto ctrl = Qt::ControlModifier;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        quint32 scanCode;
        const char* platform;
        std::optional<int> step;
    };
    const Case cases[] = {
        {"us =", Qt::Key_Equal, ctrl, 21, "xcb", +1},
        {"french 0 key types à", Qt::Key_Agrave, ctrl, 19, "xcb", 0},
        {"french ) key sits where - is", Qt::Key_ParenRight, ctrl, 20, "xcb", -1},
        {"keypad plus", Qt::Key_Plus, ctrl | Qt::KeypadModifier, 86, "xcb", +1},
        {"keypad 0", Qt::Key_Insert, ctrl | Qt::KeypadModifier, 90, "xcb", 0},
        {"windows 0 key", Qt::Key_Agrave, ctrl, 0x0B, "windows", 0},
        {"unknown place: what it types", Qt::Key_Minus, ctrl, 0, "offscreen", -1},
        {"other keys", Qt::Key_A, ctrl, 38, "xcb", std::nullopt},
        {"no control", Qt::Key_Equal, Qt::NoModifier, 21, "xcb", std::nullopt},
        {"alt held", Qt::Key_Equal, ctrl | Qt::AltModifier, 21, "xcb", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoomStepForKey(c.key, c.mods, c.scanCode, QString::fromLatin1(c.platform)),
                  c.step)
            << c.name;
}

// The factor follows the viewport's real size on every resize, with no help from outside.
TEST_F(DesktopZoomTest, ScopeFollowsEveryResizeOfTheView)
{
    platform::time::FakeTime time;
    platform::ui::Engine engine;
    engine.setRoot(new QGraphicsWidget());
    engine.view()->resize(640, 480);
    engine.view()->show();
    DesktopZoom::isComputer().setValue(true);
    DesktopZoomScope scope(&engine);
    struct Case {
        QSize size;
        double factor;
    };
    for (const Case& c : {Case{{1280, 720}, 1.6}, Case{{1281, 720}, 1.6}, Case{{1600, 900}, 2.0},
                          Case{{1000, 700}, 1000 / 667.0}, Case{{1280, 720}, 1.6}}) {
        engine.view()->resize(c.size);
        QCoreApplication::processEvents();
        EXPECT_NEAR(engine.zoom(), c.factor, 1e-9) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(engine.root()->size().toSize(), (QSizeF(c.size) / c.factor).toSize());
        time.advanceMs(1);
        EXPECT_NEAR(DesktopZoom::current().value(), c.factor, 1e-9);
    }
    // A stored level read after the scope exists applies at once.
    DesktopZoom::level().setValue(80);
    EXPECT_NEAR(engine.zoom(), 1.28, 1e-9);
}

TEST_F(DesktopZoomTest, ScopeDrivesTheEngineAndFlashesTheIndicator)
{
    platform::time::FakeTime time;
    platform::ui::Engine engine;
    auto* root = new QGraphicsWidget();
    engine.setRoot(root);
    engine.view()->resize(1280, 720);
    engine.view()->show();
    QCoreApplication::processEvents();
    DesktopZoom::isComputer().setValue(true);
    DesktopZoomScope scope(&engine);
    time.advanceMs(1);
    QCoreApplication::processEvents();
    EXPECT_NEAR(DesktopZoom::current().value(),
                desktopZoomFor(engine.view()->viewport()->size(), 100), 1e-9);
    EXPECT_EQ(engine.zoom(), DesktopZoom::current().value());

    DesktopZoom::step(-1);
    QCoreApplication::processEvents();
    time.advanceMs(200);
    EXPECT_EQ(DesktopZoom::level().value(), 90);
    EXPECT_EQ(engine.zoom(), DesktopZoom::current().value());
    EXPECT_TRUE(scope.flash()->isVisible());
    EXPECT_DOUBLE_EQ(scope.flash()->opacity(), 1.0);
    EXPECT_EQ(scope.flash()->text(),
              QString("🔍 %1%").arg(std::lround(DesktopZoom::current().value() * 100)));
    time.advanceMs(1300);
    EXPECT_FALSE(scope.flash()->shown());
    time.advanceMs(200);
    EXPECT_FALSE(scope.flash()->isVisible());
}

}  // namespace

namespace {

TEST_F(DesktopZoomTest, ControlShowsTheAppliedFactorAndItsPossibleSteps)
{
    QGraphicsScene scene;
    auto* control = new ZoomControl;
    scene.addItem(control);
    EXPECT_TRUE(findKeyIn(control, "profile-zoom-in") == nullptr);  // off on a non-computer

    DesktopZoom::isComputer().setValue(true);
    DesktopZoom::setWindowSize(QSizeF(1280, 720));
    DesktopZoom::current().setValue(1.6);
    auto* value = qobject_cast<FitText*>(findKeyIn(control, "profile-zoom-value"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text(), "160%");

    DesktopZoom::level().setValue(120);
    auto* in = qobject_cast<StickerButton*>(findKeyIn(control, "profile-zoom-in"));
    auto* out = qobject_cast<StickerButton*>(findKeyIn(control, "profile-zoom-out"));
    ASSERT_TRUE(in && out);
    EXPECT_EQ(in->foreground(), AppColors::muted);
    EXPECT_EQ(out->foreground(), AppColors::white);
}

}  // namespace
