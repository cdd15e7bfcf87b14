#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/view/vl_dish_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
std::optional<rl::RlSub> dishSub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

QImage dish(const std::optional<rl::RlSub>& sub, bool lit, double phase)
{
    static const FlamePaints flame = buildFlamePaints(QColor::fromRgba(0xFFFFB020));
    QImage image(348, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    VlDishPainter(sub, lit, phase, flame).paint(p, image.size());
    return image;
}

// Pixels of the upper stage, where only the flame and its sparks reach.
int changedAbove(const QImage& a, const QImage& b, double belowY)
{
    int n = 0;
    for (int y = 0; y < int(belowY); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
}  // namespace

// An unlit dish is a still picture; the flame moves only once it is lit, with or without a
// substance on the glass.
TEST(VlDishPainter, FlameOnlyWhenLit)
{
    const struct {
        const char* name;
        std::optional<rl::RlSub> sub;
    } rows[] = {{"empty", std::nullopt}, {"metal", dishSub("Na")}, {"powder", dishSub("CuSO4")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double top = 0.5 * 300;
        EXPECT_EQ(changedAbove(dish(row.sub, false, 0.1), dish(row.sub, false, 0.6), top), 0);
        EXPECT_GT(changedAbove(dish(row.sub, false, 0.1), dish(row.sub, true, 0.1), top), 200);
        EXPECT_GT(changedAbove(dish(row.sub, true, 0.1), dish(row.sub, true, 0.6), top), 50);
    }
}

// A burning metal glows around its piece on the glass.
TEST(VlDishPainter, LitMetalGlows)
{
    const auto metal = dishSub("Na");
    const QImage lit = dish(metal, true, 0.0);
    const QImage unlit = dish(metal, false, 0.0);
    // Around the piece, below the flame.
    const QRect piece(174 - 40, int(0.7 * 300) - 30, 80, 30);
    int glow = 0;
    for (int y = piece.top(); y < piece.bottom(); ++y)
        for (int x = piece.left(); x < piece.right(); ++x)
            glow += lit.pixel(x, y) != unlit.pixel(x, y);
    EXPECT_GT(glow, 100);
}
