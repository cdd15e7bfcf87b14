#include "app/features/labs/secret_ink/view/secret_ink_painters.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::labs::secret_ink;

namespace {

QImage paintLamp(int heat, const std::vector<SecretInkKind>& papers, QSizeF size)
{
    SecretInkStageLook look{.step = SecretInkStep::heat, .heat = heat, .glow = double(heat), .loop = 0.25};
    const bool scorched = heat >= 5;
    for (SecretInkKind kind : papers)
        look.cards.push_back({.kind = kind,
                              .word = QStringLiteral("ХИМИ"),
                              .fill = secretInkPaperColour(heat),
                              .border = scorched ? secretInkScorchedEdge() : QColor(0xFF2A1F1D),
                              .text = scorched ? secretInkScorchedText() : secretInkBrown(kind),
                              .scorch = scorched ? 1.0 : 0.0,
                              .level = double(secretInkDevLevel(kind, heat)),
                              .opacity = SecretInkLab::revealOpacity(kind, heat)});
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    SecretInkStagePainter(look, std::make_shared<SecretInkCardCache>()).paint(p, size);
    return image;
}

}  // namespace

// At the top heat the papers toast with a burnt rim and the rays turn red; a step lower they are
// warm paper with a clean edge and orange rays.
TEST(SecretInkPainters, TheTopHeatToastsThePapersWithABurntRimAndReddensTheRays)
{
    const QSizeF size(459, 343);
    const auto slot = secretInkPaperSlots(size, 1).front().card;
    const double s = std::min((size.width() - 16) / 480, 1.0);
    const QPoint ray = QPointF(size.width() / 2 - 80 * s, 62 * s).toPoint();
    // Water: no writing, so the paper itself shows at the card's middle.
    const QPoint middle = slot.center().toPoint();
    const QPoint nearEdge = QPointF(slot.left() + 6, slot.center().y()).toPoint();

    const QImage hot = paintLamp(5, {SecretInkKind::water}, size);
    EXPECT_EQ(QColor(hot.pixel(middle)), QColor(0xFFEBC995));
    const QColor rim = hot.pixel(nearEdge);
    EXPECT_LT(rim.red(), 0xEB - 20) << "the rim is darker than the toasted paper";
    const QColor red = hot.pixel(ray);
    EXPECT_GT(red.red(), 190);
    EXPECT_LT(red.green(), 140);

    const QImage warm = paintLamp(4, {SecretInkKind::water}, size);
    const QColor paper = warm.pixel(middle);
    EXPECT_NEAR(paper.red(), 0xFA, 2);
    EXPECT_EQ(QColor(warm.pixel(nearEdge)), paper) << "no rim below the top heat";
    EXPECT_GT(QColor(warm.pixel(ray)).green(), 140) << "the rays are orange below the top heat";
}
