#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/view/conc_painter.h"

#include "support/test_env.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::conc;

namespace {

QImage paint(const ConcScene& scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    ConcPainter(scene).paint(p, size);
    return image;
}

}  // namespace

TEST(ConcPainter, StreamEndsAtTheSurfaceAndSolidLiesInNineSquares)
{
    test_support::TestEnv env;
    ConcState s;
    s.layout(QSizeF(1000, 500));
    s.waterOn = true;
    for (double volume : {0.3, 0.8}) {
        s.volume = volume;
        const QRectF stream = ConcPainter::waterStream(concSceneOf(s));
        EXPECT_DOUBLE_EQ(stream.bottom(), s.fillTop()) << volume;
    }

    s.selectSolute(2);
    s.moles = 3;
    const ConcScene saturated = concSceneOf(s);
    ASSERT_TRUE(saturated.saturated);
    const auto squares = ConcPainter::precipitate(saturated);
    ASSERT_EQ(squares.size(), 9u);
    const QImage image = paint(saturated, QSize(1000, 500));
    for (const QPointF& at : squares)
        EXPECT_EQ(image.pixelColor(at.toPoint()).rgb(), QColor::fromRgba(0xFF7C2BA6).rgb());

    // An empty beaker draws no liquid or solid, and the glass still shows.
    s.volume = 0;
    const QImage empty = paint(concSceneOf(s), QSize(1000, 500));
    EXPECT_EQ(empty.pixelColor(squares[4].toPoint()).rgb(), QColor(Qt::white).rgb());
    EXPECT_NE(empty.pixelColor(QPoint(int(s.beaker.left()), int(s.beaker.center().y()))).rgb(),
              QColor(Qt::white).rgb());

    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&none);
    ConcPainter(concSceneOf(s)).paint(p, QSizeF(0, 0));
}

#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/concentration/view/concentration_screen.h"
#include "platform/ui/motion/find_item.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QTest>

namespace {

Simulator concRecord()
{
    return Simulator::fromJson(boost::json::object{{"_id", "sim-concentration"},
                                                   {"title", "Концентраци"},
                                                   {"accent", "#8E1B5B"}},
                               QStringLiteral("chem"));
}

}  // namespace

TEST(ConcentrationScreen, AddZoneProbeDragResizeAndMeter)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new ConcentrationSimulator(concRecord());
    scene.addItem(screen);
    screen->resize(1280, 720);
    QCoreApplication::processEvents();
    const ConcState& s = screen->state();
    ASSERT_TRUE(s.probePlaced);
    const QPointF placed = s.probe;
    auto* meter = platform::ui::findByKey<FitText>(screen, QStringLiteral("conc-meter"));
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->text(), QStringLiteral("0,000 моль/л"));

    screen->pressStage(s.shaker.topLeft() - QPointF(9, 9));
    EXPECT_EQ(s.moles, 0.25) << "a tap just outside the drawn shaker still adds";
    screen->pressStage(s.shaker.topLeft() - QPointF(11, 11));
    EXPECT_EQ(s.moles, 0.25);
    EXPECT_EQ(meter->text(), QStringLiteral("0,500 моль/л"));

    screen->pressStage(placed);
    screen->dragStage(placed + QPointF(5000, -5000));
    EXPECT_EQ(s.probe, QPointF(s.stageSize.width(), 0)) << "clamped to the stage";
    EXPECT_EQ(meter->text(), QStringLiteral("—"));

    const QRectF beaker = s.beaker;
    const QPointF probe = s.probe;
    screen->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_NE(s.beaker, beaker) << "the geometry follows the stage";
    EXPECT_EQ(s.probe, probe) << "the probe stays where it was left";

    screen->update([](ConcState& st) { st.waterOn = st.drainOn = true; });
    screen->tick(0);
    screen->tick(10'000);
    screen->tick(60'000);
    EXPECT_NEAR(s.volume, 0.5 + 0.35 * 0.05 - 0.4 * 0.05, 1e-12) << "water first, then the drain";

    screen->reset();
    EXPECT_FALSE(s.waterOn);
    EXPECT_EQ(s.moles, 0);
    EXPECT_TRUE(s.probePlaced);
}

TEST(ConcentrationScreen, PreviewDrawsNothingWithoutRoom)
{
    std::unique_ptr<QGraphicsWidget> preview(concentrationPreview());
    ASSERT_TRUE(preview);
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    auto* view = static_cast<platform::ui::PainterView*>(preview.get());
    view->painter()->paint(p, QSizeF(0, 120));
    view->painter()->paint(p, QSizeF(120, 0));
    EXPECT_EQ(image.pixelColor(0, 0).rgb(), QColor(Qt::white).rgb());
}

// The tap and drain run exactly while held: a press starts, a release or a lost grab stops, and
// two fingers hold both at once, the water going in before the drain takes its share.
TEST(ConcentrationScreen, HoldButtonsFollowPressReleaseCancelAndTwoFingers)
{
    test_support::TestEnv env;
    QGraphicsScene scene(0, 0, 1280, 720);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(1280, 720);
    view.show();
    auto* screen = new ConcentrationSimulator(concRecord());
    scene.addItem(screen);
    screen->resize(1280, 720);
    QCoreApplication::processEvents();
    const ConcState& s = screen->state();
    const auto centre = [&](const char* key) {
        auto* item = platform::ui::findByKey<QGraphicsWidget>(screen, QString::fromUtf8(key));
        EXPECT_TRUE(item) << key;
        return item ? view.mapFromScene(item->mapToScene(item->boundingRect().center())) : QPoint();
    };
    const QPoint water = centre("conc-water"), drain = centre("conc-drain");

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, water);
    EXPECT_TRUE(s.waterOn);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, water);
    EXPECT_FALSE(s.waterOn);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, drain);
    ASSERT_TRUE(s.drainOn);
    ASSERT_TRUE(scene.mouseGrabberItem());
    scene.mouseGrabberItem()->ungrabMouse();
    EXPECT_FALSE(s.drainOn) << "a cancelled hold stops the flow";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, drain);

    screen->update([](ConcState& st) { st.volume = 0.99; });
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QTest::touchEvent(view.viewport(), device.get()).press(0, water);
    QTest::touchEvent(view.viewport(), device.get()).stationary(0).press(1, drain);
    EXPECT_TRUE(s.waterOn);
    EXPECT_TRUE(s.drainOn);
    screen->tick(0);
    screen->tick(10'000);
    screen->tick(60'000);
    EXPECT_NEAR(s.volume, 1 - 0.4 * 0.05, 1e-12) << "topped up to 1 L first, then drained";
    QTest::touchEvent(view.viewport(), device.get()).release(0, water).stationary(1);
    EXPECT_FALSE(s.waterOn);
    EXPECT_TRUE(s.drainOn);
    QTest::touchEvent(view.viewport(), device.get()).release(1, drain);
    EXPECT_FALSE(s.drainOn);
}
