#include "platform/ui/paint/text_sprites.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

using namespace platform::ui;

namespace {

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

QFont labelFont(double pixels = 13)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixels));
    font.setWeight(QFont::Black);
    return font;
}

const QColor kInk(42, 31, 29);

// The label centred at `at` on a pale card under `setUp`, as a sprite or as drawText would put it.
QImage painted(const QString& text, QPointF at, bool sprite,
               const std::function<void(QPainter&)>& setUp = {}, const QFont& font = labelFont())
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(234, 242, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (setUp)
        setUp(p);
    if (sprite) {
        paintCentredText(p, at, text, font, kInk);
    } else {
        const QFontMetricsF fm(font);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QPointF(at.x() - fm.horizontalAdvance(text) / 2,
                           at.y() - fm.height() / 2 + fm.ascent()),
                   text);
    }
    return image;
}

}  // namespace

// The glyph cache puts text on quarters of a pixel across and whole pixels down; a sprite made
// for the same quarter lands on exactly the text's pixels, including places just short of a
// quarter or half a pixel down, where rounding to finer steps would move the label a pixel.
TEST(TextSprites, GiveTheTextsOwnPixelsAnywhereWithinAPixel)
{
    struct Case {
        const char* name;
        QString text;
        QPointF at;
        double scale;
    };
    const Case cases[] = {
        {"on whole pixels", QStringLiteral("+"), {40, 30}, 1},
        {"a little short of a quarter across", QStringLiteral("+"), {40.23, 30}, 1},
        {"a little short of half a pixel across", QStringLiteral("Na"), {40.485, 30.2}, 1},
        {"just short of the next pixel across", QStringLiteral("Cl"), {40.99, 30.1}, 1},
        {"just short of half a pixel down", QStringLiteral("+"), {40.1, 30.47}, 1},
        {"just past half a pixel down", QStringLiteral("\u2212"), {40.6, 30.53}, 1},
        {"twice the size, as on a dense screen", QStringLiteral("Fe"), {30.37, 20.71}, 2},
    };
    for (const Case& c : cases) {
        TextSprites::clear();
        auto scaled = [&](QPainter& p) {
            p.translate(3, 2);
            p.scale(c.scale, c.scale);
        };
        EXPECT_EQ(worstDifference(painted(c.text, c.at, true, scaled),
                                  painted(c.text, c.at, false, scaled)),
                  0)
            << c.name;
        EXPECT_EQ(TextSprites::renderCount(), 1) << c.name;
    }
}

TEST(TextSprites, ComeBackForTheSameLabelInTheSameQuarter)
{
    TextSprites::clear();
    painted(QStringLiteral("+"), {20.5, 30.25}, true);
    // Whole pixels away, and within the same quarter across and the same pixel down: one sprite.
    painted(QStringLiteral("+"), {27.5, 12.25}, true);
    painted(QStringLiteral("+"), {20.51, 30.3}, true);
    EXPECT_EQ(TextSprites::renderCount(), 1);
    // Another quarter, another text, another font or another scale: each its own.
    painted(QStringLiteral("+"), {20.75, 30.25}, true);
    painted(QStringLiteral("O"), {20.5, 30.25}, true);
    painted(QStringLiteral("+"), {20.5, 30.25}, true, {}, labelFont(17));
    painted(QStringLiteral("+"), {20.5, 30.25}, true, [](QPainter& p) { p.scale(2, 2); });
    EXPECT_EQ(TextSprites::renderCount(), 5);
    EXPECT_EQ(TextSprites::size(), 5);
}

// Where a blit would not give the text's pixels the text itself is drawn, exactly.
TEST(TextSprites, DrawTheTextWhereASpriteWouldNotMatch)
{
    struct Case {
        const char* name;
        std::function<void(QPainter&)> setUp;
        QString text = QStringLiteral("+");
    };
    const Case cases[] = {
        {"turned", [](QPainter& p) { p.rotate(17); }},
        {"clipped to a round shape",
         [](QPainter& p) {
             QPainterPath round;
             round.addEllipse(QPointF(42, 30), 3, 5);
             p.setClipPath(round);
         }},
        {"translucent", [](QPainter& p) { p.setOpacity(0.5); }},
        {"blended otherwise",
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"too large to keep in many places", [](QPainter& p) { p.scale(6, 6); }},
        {"written right to left", {}, QStringLiteral("\u05e9\u05dc")},
    };
    for (const Case& c : cases) {
        TextSprites::clear();
        const QPointF at = c.name == std::string_view("too large to keep in many places")
                               ? QPointF(12.3, 9.6)
                               : QPointF(40.3, 30.6);
        EXPECT_EQ(worstDifference(painted(c.text, at, true, c.setUp),
                                  painted(c.text, at, false, c.setUp)),
                  0)
            << c.name;
        EXPECT_EQ(TextSprites::renderCount(), 0) << c.name;
    }
}
