#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/molarity/view/molarity_painter.h"
#include "app/features/simulators/sims/molarity/view/molarity_screen.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/paint/painter_view.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::molarity;

TEST(MolarityScreen, SaturationNoteValuesAndReset)
{
    SimScreenHost host;
    auto* screen = host.show(new MolaritySimulator(Simulator{}), QSizeF(1280, 720));
    EXPECT_TRUE(screen->barNote().isEmpty()) << "no numbers at start";
    host.tap(QStringLiteral("mol-values"));
    EXPECT_TRUE(screen->state().showValues);
    EXPECT_EQ(screen->barNote(), QStringLiteral("1,00"));

    host.tap(QStringLiteral("mol-solute-2"));
    EXPECT_EQ(screen->state().soluteIndex, 2);
    EXPECT_EQ(screen->state().moles, 0.5) << "a solute keeps the amount and volume";
    EXPECT_EQ(screen->barNote(), QStringLiteral("Ханасан")) << "also with values on";

    // The volume slider stands upright: its top end is the full litre.
    auto* volume = host.find<platform::ui::Slider>(QStringLiteral("mol-volume"));
    ASSERT_TRUE(volume);
    const QPointF top = volume->mapToScene(QPointF(volume->size().width() - 2, volume->size().height() / 2));
    const QPointF bottom = volume->mapToScene(QPointF(2, volume->size().height() / 2));
    EXPECT_LT(top.y(), bottom.y());
    QTest::mouseClick(host.view.viewport(), Qt::LeftButton, {}, host.view.mapFromScene(top));
    QCoreApplication::processEvents();
    EXPECT_GT(screen->state().volume, 0.9);

    screen->reset();
    EXPECT_EQ(screen->state().soluteIndex, 0);
    EXPECT_EQ(screen->state().volume, 0.5);
    EXPECT_FALSE(screen->state().showValues);
    EXPECT_EQ(volume->value(), 0.5);
}

TEST(MolarityPainter, LevelSolidAndTicks)
{
    test_support::TestEnv env;
    const QSizeF size(400, 500);
    const QRectF b = MolarityBeakerPainter::beakerRect(size);
    EXPECT_DOUBLE_EQ(MolarityBeakerPainter::surfaceY(size, 1.0), b.top()) << "1 L reaches the rim";
    auto render = [&](bool saturated, double volume) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        MolarityBeakerPainter(volume, QColor::fromRgba(0xFFEAF4F7), saturated, QColor::fromRgba(0xFF7C2BA6),
                              QStringLiteral("Калийн перманганат"))
            .paint(p, size);
        return image;
    };
    const QImage solid = render(true, 0.5);
    const QImage clear = render(false, 0.5);
    const auto squares = MolarityBeakerPainter::solidSquares(size);
    ASSERT_EQ(squares.size(), 10u);
    for (const QPointF& c : squares) {
        EXPECT_EQ(solid.pixelColor(c.toPoint()).rgb(), QColor::fromRgba(0xFF7C2BA6).rgb());
        EXPECT_NE(clear.pixelColor(c.toPoint()).rgb(), QColor::fromRgba(0xFF7C2BA6).rgb());
    }
    // No liquid drawn for a column under a pixel.
    const QImage empty = render(true, 0.0005);
    EXPECT_EQ(empty.pixelColor(squares[5].toPoint()).rgb(), QColor(Qt::white).rgb());
}
