#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"

#include "app/features/simulators/sims/food_web/model/food_web.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::foodweb {
namespace {

QImage badge(const QString& id, bool grey, QSizeF box = {62, 62})
{
    QImage image(62, 62, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    FwFigurePainter(id, grey).paint(p, box);
    return image;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
           && std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
}

QRgb veiled(QRgb under)
{
    const QColor veil = QColor::fromRgba(0xB8EDE7E1);
    const double a = veil.alphaF();
    auto mix = [a](int v, int u) { return int(std::lround(a * v + (1 - a) * u)); };
    return qRgb(mix(veil.red(), qRed(under)), mix(veil.green(), qGreen(under)),
                mix(veil.blue(), qBlue(under)));
}

// Only the window's sky and ground are compared here, at the top and bottom edge of the disc.
TEST(FwFigurePainter, SkyAndGroundInARoundWindowVeiledWhenGrey)
{
    struct Case {
        const char* name;
        const char* id;
        bool grey;
        QRgb top, bottom;
    };
    const Case cases[] = {
        {"a grazer on the steppe", "gazelle", false, 0xFFF4F8FA, 0xFFEFE5C9},
        {"the kestrel in flight", "kestrel", false, 0xFFEEF4F8, 0xFFEEF4F8},
        {"decomposers on dark soil", "decomposers", false, 0xFFF4F8FA, 0xFF6B5444},
        {"a species that is gone", "gazelle", true, veiled(0xFFF4F8FA), veiled(0xFFEFE5C9)},
    };
    for (const Case& c : cases) {
        const QImage image = badge(QString::fromUtf8(c.id), c.grey);
        EXPECT_TRUE(near(image.pixel(31, 4), c.top)) << c.name << std::hex << " " << image.pixel(31, 4);
        EXPECT_TRUE(near(image.pixel(31, 58), c.bottom))
            << c.name << std::hex << " " << image.pixel(31, 58);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << c.name << ": outside the round window";
    }
}

TEST(FwFigurePainter, ABoxOfTwoPixelsOrLessStaysEmpty)
{
    const QImage image = badge(QStringLiteral("wolf"), false, {2.1, 40});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), 0u) << x << "," << y;
}

TEST(FwFigurePainter, RepaintsOnlyForAnotherSpeciesOrGreyness)
{
    const FwFigurePainter wolf(QStringLiteral("wolf"), false);
    EXPECT_FALSE(FwFigurePainter(QStringLiteral("wolf"), false).shouldRepaint(wolf));
    EXPECT_TRUE(FwFigurePainter(QStringLiteral("eagle"), false).shouldRepaint(wolf));
    EXPECT_TRUE(FwFigurePainter(QStringLiteral("wolf"), true).shouldRepaint(wolf));
}

TEST(FwFigurePainter, EveryBuiltInSpeciesHasAFigure)
{
    for (const FwSpecies& s : kFwSpecies())
        EXPECT_FALSE(fwBadgeFigures(s.id).isEmpty()) << s.id.toStdString();
    EXPECT_TRUE(fwBadgeFigures(QStringLiteral("unicorn")).isEmpty());
}


TEST(FwFigurePainter, EachBadgeDrawsItsKitFigures)
{
    struct Row {
        const char* id;
        QStringList figures;
    };
    const Row rows[] = {
        {"kestrel", {"paintBaKestrelFly"}},
        {"gazelle", {"paintBaGazelle"}},
        {"grass", {"paintBpStipa"}},
        {"decomposers",
         {"paintBpLitter", "paintBpMushroom", "paintBpMushroom", "paintBcBacillus",
          "paintBcBacillus", "paintBcBacillus"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(fwBadgeFigures(QString::fromLatin1(r.id)), r.figures) << r.id;

    // Every species' figure stands in its window: its badge differs from the bare window of an
    // id without figures, and its grey badge from its coloured one.
    const QImage bare = badge(QStringLiteral("unicorn"), false);
    const QImage bareSky = badge(QStringLiteral("kestrel-less"), false);
    for (const FwSpecies& s : kFwSpecies()) {
        const QImage shown = badge(s.id, false);
        EXPECT_NE(shown, s.id == u"kestrel" ? bareSky : bare) << s.id.toStdString();
        EXPECT_NE(shown, badge(s.id, true)) << s.id.toStdString();
    }
}

TEST(FwFigurePainter, FromTwoAndAnEighthPixelsOnABadgeIsDrawn)
{
    auto drawn = [](double side) {
        const QImage image = badge(QStringLiteral("wolf"), false, {side, side});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    EXPECT_FALSE(drawn(2.12));
    EXPECT_TRUE(drawn(2.125));
}

}  // namespace
}  // namespace zirvel::foodweb
