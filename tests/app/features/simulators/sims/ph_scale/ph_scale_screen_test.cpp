#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"
#include "app/features/simulators/sims/ph_scale/view/ph_scale_screen.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/text_box.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <memory>

using namespace zirvel;
using namespace zirvel::ph;

namespace {

struct PhScreen : SimScreenHost {
    PhScaleSimulator* screen = nullptr;
    explicit PhScreen(QSizeF size = {1280, 720})
    {
        screen = show(new PhScaleSimulator(Simulator{}), size);
    }
    QPointF stageToScene(QPointF at) const { return screen->stageView()->mapToScene(at); }
    void pressAt(QPointF stage)
    {
        const QPoint at = view.mapFromScene(stageToScene(stage));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void moveTo(QPointF stage)
    {
        QMouseEvent move(QEvent::MouseMove, view.mapFromScene(stageToScene(stage)),
                         view.viewport()->mapToGlobal(view.mapFromScene(stageToScene(stage))),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &move);
        QCoreApplication::processEvents();
    }
    void releaseAt(QPointF stage)
    {
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(stageToScene(stage)));
        QCoreApplication::processEvents();
    }
};

QImage paint(const PhScene& scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    PhScalePainter(scene).paint(p, size);
    return image;
}

}  // namespace

// Lemon juice diluted to a litre reads 2.6 once the probe is dragged into it; the dropper adds to
// the liquid, and the probe out of the liquid shows no value.
TEST(PhScaleScreen, DiluteDropAndReadWithTheProbe)
{
    PhScreen s;
    const PhBeakerState& st = s.screen->state();
    ASSERT_FALSE(st.beaker.isEmpty());
    EXPECT_EQ(st.probe, st.probeHome());
    s.tap(QStringLiteral("ph-liquid-1"));
    EXPECT_EQ(st.sel, 1);
    EXPECT_EQ(st.ph, 2.3);

    s.screen->setWater(true);
    s.run(2500);
    s.screen->setWater(false);
    EXPECT_EQ(st.volume, 1.0);
    EXPECT_NEAR(st.ph, 2.60, 0.005);

    EXPECT_FALSE(st.probeIn());
    const QPointF target(st.beaker.center().x(), st.beaker.bottom() - 0.2 * st.beaker.height());
    s.pressAt(st.probe);
    for (int i = 1; i <= 10; ++i)
        s.moveTo(st.probeHome() + (target - st.probeHome()) * (i / 10.0));
    s.releaseAt(target);
    EXPECT_NEAR(st.probe.x(), target.x(), 1.5);
    EXPECT_NEAR(st.probe.y(), target.y(), 1.5);
    EXPECT_TRUE(st.probeIn());
    EXPECT_TRUE(phSceneOf(st).probeIn);

    // Drain half and squeeze the dropper twice.
    s.screen->setDrain(true);
    s.run(1500);
    s.screen->setDrain(false);
    const double before = st.ph, volume = st.volume;
    s.pressAt(st.dropper.center());
    s.releaseAt(st.dropper.center());
    EXPECT_NEAR(st.volume, volume + 0.05, 1e-9);
    EXPECT_LT(st.ph, before);
    EXPECT_EQ(st.drops.size(), 1u);
    s.run(2000);
    EXPECT_TRUE(st.drops.empty()) << "the drop reached the surface";
}

TEST(PhScaleScreen, ResetAfterAResizePutsEverythingHome)
{
    PhScreen s;
    s.tap(QStringLiteral("ph-liquid-11"));
    s.screen->setWater(true);
    s.screen->setDrain(true);
    s.pressAt(s.screen->state().probe);
    s.moveTo(s.screen->state().probe + QPointF(200, -50));
    s.releaseAt(s.screen->state().probe);
    s.resize(s.screen, QSizeF(854, 480));
    s.run(30);
    s.screen->reset();
    const PhBeakerState& st = s.screen->state();
    EXPECT_EQ(st.sel, kWaterIndex);
    EXPECT_EQ(st.volume, 0.5);
    EXPECT_EQ(st.ph, 7.0);
    EXPECT_FALSE(st.waterOn || st.drainOn);
    EXPECT_EQ(st.probe, st.probeHome());
    EXPECT_LT(st.probeHome().x(), 854 * 0.3);
}

// The stage draws the pointer only while the probe reads, the stream from the spout to the
// surface, and the solution in its colour.
TEST(PhScalePainter, PointerStreamAndSolution)
{
    test_support::TestEnv env;
    PhBeakerState st;
    st.layout(QSizeF(1000, 600));
    st.selectLiquid(3);
    st.waterOn = true;
    PhScene scene = phSceneOf(st);
    const QRectF stream = PhScalePainter::waterStream(scene);
    EXPECT_DOUBLE_EQ(stream.bottom(), st.fillTop());
    EXPECT_GT(stream.height(), 0);

    const QPointF inLiquid(st.beaker.center().x() - 0.3 * st.beaker.width(), st.beaker.bottom() - 0.1 * st.beaker.height());
    scene.probe = QPointF(900, 590);
    scene.probeIn = false;
    const QImage out = paint(scene, QSize(1000, 600));
    scene.probeIn = true;
    const QImage in = paint(scene, QSize(1000, 600));
    const double y = phScaleY(st.scaleRect, 3.5);
    const QPoint tip(int(st.scaleRect.right() + 8), int(y));
    EXPECT_EQ(out.pixelColor(tip).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(in.pixelColor(tip).rgb(), QColor::fromRgba(0xFF2A1F1D).rgb());
    EXPECT_EQ(in.pixelColor(inLiquid.toPoint()).rgb(), QColor::fromRgba(phLiquids()[3].color).rgb());

    // Nothing of the liquid at the bottom pixel.
    scene.fillTop = st.beaker.bottom() - 0.5;
    const QImage empty = paint(scene, QSize(1000, 600));
    EXPECT_NE(empty.pixelColor(inLiquid.toPoint()).rgb(), QColor::fromRgba(phLiquids()[3].color).rgb());
}

// The still parts drawn behind and the moving ones over them give the picture the whole painter
// gives, with every part showing (taps running, drops falling, the probe reading).
TEST(PhScalePainter, StillAndMovingPartsMakeTheWholePicture)
{
    test_support::TestEnv env;
    PhBeakerState st;
    st.layout(QSizeF(900, 520));
    st.selectLiquid(10);
    st.waterOn = true;
    st.drainOn = true;
    st.addLiquid();
    st.step(0.05);
    st.probe = QPointF(st.beaker.center().x(), st.beaker.bottom() - 10);
    const PhScene whole = phSceneOf(st);
    ASSERT_TRUE(whole.probeIn);
    const QImage one = paint(whole, QSize(900, 520));

    QImage split(QSize(900, 520), QImage::Format_ARGB32_Premultiplied);
    split.fill(Qt::white);
    QPainter p(&split);
    PhScene moving = whole;
    moving.withStill = false;
    PhStillPainter(moving).paint(p, QSizeF(900, 520));
    PhScalePainter(moving).paint(p, QSizeF(900, 520));
    p.end();
    EXPECT_EQ(one, split);
    EXPECT_NE(one, paint(moving, QSize(900, 520))) << "the moving parts alone leave the scale out";
}

// The catalogue card shows the picture a few hundred pixels wide: whatever text it paints there
// must be readable, at least 9 px high, at every card size.
TEST(PhScalePreview, PaintsNoTextTooSmallToReadAtACardsSize)
{
    test_support::TestEnv env;
    for (const QSizeF size : {QSizeF(220, 130), QSizeF(330, 180), QSizeF(480, 260)}) {
        std::unique_ptr<QGraphicsWidget> preview(phScalePreview());
        preview->resize(size);
        platform::ui::RecordingDevice device(size.toSize());
        device.setTextsOnly(true);
        {
            QPainter painter(&device);
            QStyleOptionGraphicsItem option;
            option.exposedRect = preview->boundingRect();
            preview->paint(&painter, &option, nullptr);
        }
        for (const platform::ui::PaintRecord* run : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
            const double px = platform::ui::fontPixelSize(run->font)
                * std::hypot(run->transform.m21(), run->transform.m22());
            EXPECT_GE(px, 9.0) << "«" << run->text.toStdString() << "» at " << size.width() << "×"
                               << size.height();
        }
    }
}
