#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QImage>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::soda;

namespace {

// The stage of a cold drink at `atm`, shaken `shakes` times and opened at clock 10 s, read at
// `since` seconds after the opening.
SodaStagePainter openedAt(double atm, int shakes, double since, QSizeF size = {640, 400})
{
    SodaRun run;
    while (run.lab.pressure < atm)
        run.lab.pump();
    run.go(SodaStep::open);
    for (int i = 0; i < shakes; ++i)
        run.shake(1 + i);
    run.open(10);
    const SodaStageGeo geo(size, SodaStep::open);
    return SodaStagePainter(geo, sodaViewFor(run, geo), {10 + since, 0, 1});
}

QByteArray record(const SodaStagePainter& p, QSizeF size = {640, 400})
{
    QPicture pic;
    QPainter painter(&pic);
    p.paint(painter, size);
    painter.end();
    return QByteArray(pic.data(), int(pic.size()));
}

}  // namespace

TEST(SodaStage, TheOpeningShowKeepsItsTimetable)
{
    struct Case {
        double since;
        bool foam;
        int drips;
        bool escaping, geyser;
    } cases[] = {
        {0, false, 0, false, true},    {0.11, false, 0, false, true}, {0.12, true, 0, false, true},
        {0.49, true, 0, false, true},  {0.5, true, 0, true, true},    {0.54, true, 0, true, true},
        {0.55, true, 1, true, true},   {2.0, true, 5, true, true},    {3.99, true, 5, true, true},
        {4.0, true, 5, true, false},   {9.0, true, 5, true, false},
    };
    for (const Case& c : cases) {
        const auto show = openedAt(4, 2, c.since).show();
        EXPECT_EQ(show.foamHead, c.foam) << c.since;
        EXPECT_EQ(show.drips, c.drips) << c.since;
        EXPECT_EQ(show.escaping > 0, c.escaping) << c.since;
        EXPECT_EQ(show.geyser > 0, c.geyser) << c.since;
    }
    // At one atmosphere nothing foams or escapes.
    const auto flat = openedAt(1, 3, 2).show();
    EXPECT_FALSE(flat.foamHead);
    EXPECT_EQ(flat.drips + flat.escaping + flat.geyser, 0);
}

// The pop throws eight foam droplets out of the neck, gone after three quarters of a second; a
// drink with no gas above one atmosphere has nothing to throw.
TEST(SodaStage, ThePopSpraysDropletsBriefly)
{
    struct Case {
        double atm, since;
        int spray;
    } cases[] = {{4, 0, 8}, {4, 0.4, 8}, {4, 0.74, 8}, {4, 0.75, 0}, {4, 3, 0}, {1, 0.2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(openedAt(c.atm, 0, c.since).show().spray, c.spray) << c.atm << " atm, " << c.since;
}

// The gas step's cylinder says what it holds.
TEST(SodaStage, TheCylinderIsLabelledCo2)
{
    SodaRun run;
    run.lab.pump();
    run.go(SodaStep::gas);
    const QSizeF size(640, 400);
    const SodaStageGeo geo(size, SodaStep::gas);
    platform::ui::RecordingDevice device(size.toSize());
    {
        QPainter painter(&device);
        SodaStagePainter(geo, sodaViewFor(run, geo), {1, 0.2, 0}).paint(painter, size);
    }
    EXPECT_TRUE(device.texts().contains(QStringLiteral("CO₂"))) << device.texts().join('|').toStdString();
}

TEST(SodaStage, TheCapFliesToItsRestAndStays)
{
    const auto rest = openedAt(4, 0, 1.1).show();
    EXPECT_DOUBLE_EQ(rest.capAngle, -430);
    for (double later : {1.5, 3.0, 8.0}) {
        const auto s = openedAt(4, 0, later).show();
        EXPECT_EQ(s.cap, rest.cap);
        EXPECT_DOUBLE_EQ(s.capAngle, -430);
    }
    EXPECT_GT(std::abs(openedAt(4, 0, 0.5).show().capAngle), 0);
    EXPECT_LT(std::abs(openedAt(4, 0, 0.5).show().capAngle), 430);
    // With no room to the right of the bottle the cap goes straight up.
    const auto narrow = openedAt(4, 0, 2, {170, 400}).show();
    const SodaStageGeo geo({170, 400}, SodaStep::open);
    EXPECT_DOUBLE_EQ(narrow.cap.x(), geo.capRect().center().x());
    EXPECT_LT(narrow.cap.y(), geo.capRect().center().y());
}

TEST(SodaStage, OneClockValuePaintsOneRecord)
{
    for (double since : {0.0, 0.3, 1.7, 5.0}) {
        const QByteArray a = record(openedAt(3.5, 4, since));
        (void)record(openedAt(3.5, 4, since + 0.37));  // another frame between
        EXPECT_EQ(record(openedAt(3.5, 4, since)), a) << since;
    }
    EXPECT_NE(record(openedAt(3.5, 4, 0.3)), record(openedAt(3.5, 4, 0.6)));
}

TEST(SodaGauge, NeedleStaysOnTheDialWithItsOvershoot)
{
    struct Case {
        double value, angle;
    } cases[] = {{-1, M_PI}, {0, M_PI}, {3, 1.5 * M_PI}, {6, 2 * M_PI}, {6.3, 2.05 * M_PI},
                 {9, 2.05 * M_PI}};
    for (const Case& c : cases)
        EXPECT_NEAR(SodaGaugePainter::needleAngle(c.value), c.angle, 1e-12) << c.value;
    SodaGaugePainter a(3), b(3), c(3.5);
    EXPECT_FALSE(a.shouldRepaint(b));
    EXPECT_TRUE(a.shouldRepaint(c));
}

TEST(SodaStage, LightAndDarkLiquids)
{
    // Plain water and honey are light; any caramel makes the drink dark.
    EXPECT_GT(zirvel::molLuminance(QColor::fromRgba(0xFFBFE3F7)), 0.45);
    EXPECT_GT(zirvel::molLuminance(QColor::fromRgba(0xFFF3D27A)), 0.45);
    for (quint32 dark : {0xFFC7782Fu, 0xFF8B4A1Cu, 0xFF4F2A12u})
        EXPECT_LT(zirvel::molLuminance(QColor::fromRgba(dark)), 0.45) << std::hex << dark;
}

TEST(SodaStage, BubblesInADarkDrinkAreRingsNotBlots)
{
    SodaRun run;
    for (int i = 0; i < 8; ++i)
        run.lab.pump();
    for (int i = 0; i < 3; ++i)
        run.lab.add(SodaIngredient::caramel);
    run.go(SodaStep::flavor);
    const QSizeF size(500, 360);
    const SodaStageGeo geo(size, SodaStep::flavor);
    const SodaStageView view = sodaViewFor(run, geo);
    ASSERT_GE(view.bubbles, 3);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        SodaStagePainter(geo, view, {0.7, 0.3, 0}).paint(p, size);
    }
    // Inside the liquid, away from the glass outline, nothing is black.
    const QRect inside = geo.bodyRect().adjusted(12, 60, -12, -12).toRect();
    int black = 0;
    for (int y = inside.top(); y < inside.bottom(); ++y)
        for (int x = inside.left(); x < inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            black += std::max({c.red(), c.green(), c.blue()}) < 25;
        }
    EXPECT_EQ(black, 0);
}

// The stage view paints on the raster fill thread; the pixels are those the GUI thread paints,
// frame after frame of the opening show (foam, geyser, the labelled CO₂ bubbles, the cap).
TEST(SodaStage, PaintsTheSamePixelsOnTheFillThread)
{
    QGraphicsScene scene(0, 0, 640, 400);
    auto* onThread = new platform::ui::PainterView;
    zirvel::labStageViewSetUp(onThread);
    auto* here = new platform::ui::PainterView;
    for (auto* v : {onThread, here}) {
        v->setGeometry(QRectF(0, 0, 640, 400));
        scene.addItem(v);
    }
    const auto frame = [&](platform::ui::PainterView* shown) {
        onThread->setVisible(shown == onThread);
        here->setVisible(shown == here);
        QImage image(1088, 680, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFF6EA);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, 1088, 680), QRectF(0, 0, 640, 400));
        return image;
    };
    int differing = 0;
    for (int i = 0; i < 40; ++i) {
        const double since = 0.1 * i;
        for (auto* v : {onThread, here})
            v->setPainter(std::make_shared<SodaStagePainter>(openedAt(4, 4, since)));
        differing += frame(onThread) != frame(here) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}
