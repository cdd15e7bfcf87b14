#include "app/features/bio_figures/bio_fig_graticule.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::RecordingDevice;

QStringList keysOf(const std::vector<DiagramRegion>& regions)
{
    QStringList out;
    for (const DiagramRegion& r : regions)
        out << r.key;
    return out;
}

QStringList paintedTexts(QSizeF size, const std::optional<QString>& variant)
{
    RecordingDevice device(size.toSize());
    QPainter painter(&device);
    GraticuleFigure().paint(painter, size, variant);
    painter.end();
    return device.texts();
}

TEST(GraticuleFigure, LayoutAtTheDiagramSize)
{
    const GraticuleLayout l(QSizeF(1000, 1000));
    EXPECT_DOUBLE_EQ(l.x0(), 100);
    EXPECT_DOUBLE_EQ(l.x1(), 900);
    EXPECT_DOUBLE_EQ(l.graticuleX(1) - l.graticuleX(0), 16);
    EXPECT_DOUBLE_EQ(l.micrometerX(1) - l.micrometerX(0), 80);
    EXPECT_DOUBLE_EQ(l.graticuleBase(), 400);
    EXPECT_DOUBLE_EQ(l.micrometerBase(), 600);
    EXPECT_DOUBLE_EQ(l.fieldR(), 470);
    const QRectF cell = l.cellRect();
    EXPECT_DOUBLE_EQ(cell.left(), 100);
    EXPECT_DOUBLE_EQ(cell.top(), 530);
    EXPECT_DOUBLE_EQ(cell.right(), 388);
    EXPECT_DOUBLE_EQ(cell.bottom(), 670);

    // A wide size is sized by its height and centred.
    const GraticuleLayout wide(QSizeF(800, 400));
    EXPECT_DOUBLE_EQ(wide.x0(), 240);
    EXPECT_DOUBLE_EQ(wide.x1(), 560);
    EXPECT_DOUBLE_EQ(wide.fieldR(), 188);
}

TEST(GraticuleFigure, EachVariantHasItsOwnRegions)
{
    const GraticuleFigure figure;
    const QSizeF size(1000, 1000);
    const auto cell = figure.regions(size, QStringLiteral("cell"));
    EXPECT_EQ(keysOf(cell), QStringList({"graticule", "cell", "match-start", "match-end"}));
    const auto calibrate = figure.regions(size, QStringLiteral("calibrate"));
    EXPECT_EQ(keysOf(calibrate),
              QStringList({"graticule", "micrometer", "match-start", "match-end"}));
    for (const std::optional<QString>& v :
         {std::optional<QString>(), std::optional<QString>("zoom")})
        EXPECT_EQ(keysOf(figure.regions(size, v)), keysOf(calibrate));

    for (const auto* list : {&cell, &calibrate})
        for (const DiagramRegion& r : *list)
            EXPECT_TRUE(r.label.isEmpty()) << qPrintable(r.key);
    EXPECT_EQ(calibrate[2].color, QStringLiteral("#D94B3D"));
    EXPECT_EQ(calibrate[1].color, QStringLiteral("#8A5A2B"));
    const auto& start = dynamic_cast<const CircleShape&>(*calibrate[2].shape);
    EXPECT_DOUBLE_EQ(start.center().x(), 0.1);
    EXPECT_DOUBLE_EQ(start.radius(), 0.03);
    // The cell's match points sit on the cell's ends, above the centre line.
    const auto& end = dynamic_cast<const CircleShape&>(*cell[3].shape);
    EXPECT_DOUBLE_EQ(end.center().x(), 0.388);
    EXPECT_DOUBLE_EQ(end.center().y(), 0.45);
    EXPECT_NEAR(cell[1].pin.x(), 0.244, 1e-12);
    EXPECT_NEAR(cell[1].pin.y(), 0.6, 1e-12);
}

TEST(GraticuleFigure, NumbersFollowTheVariantAndTheSize)
{
    const QStringList both = {"0", "10", "20", "30", "40", "50", "0", "5", "10"};
    EXPECT_EQ(paintedTexts(QSizeF(1000, 1000), QStringLiteral("calibrate")), both);
    // Without a variant, or with one it does not offer, it draws the calibration.
    EXPECT_EQ(paintedTexts(QSizeF(1000, 1000), std::nullopt), both);
    EXPECT_EQ(paintedTexts(QSizeF(1000, 1000), QStringLiteral("zoom")), both);
    EXPECT_EQ(paintedTexts(QSizeF(400, 150), QStringLiteral("cell")),
              QStringList({"0", "10", "20", "30", "40", "50"}));
    EXPECT_TRUE(paintedTexts(QSizeF(600, 149), QStringLiteral("calibrate")).isEmpty());
}

}  // namespace
