#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"
#include "app/features/simulators/sims/ph_scale_basics/view/ph_scale_basics_screen.h"
#include "app/features/simulators/sims/ph_scale_basics/view/phb_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::phb;

// From battery acid to bleach the shown pH eases over 520 ms, passing neutral on the way; the
// chosen chip again, or reset on water, starts nothing.
TEST(PhScaleBasicsScreen, AnimatesFromTheShownPh)
{
    SimScreenHost host;
    auto* screen = host.show(new PhScaleBasicsSimulator(Simulator{}), QSizeF(1280, 720));
    EXPECT_EQ(screen->shownPh(), 7.0);
    screen->reset();
    EXPECT_FALSE(screen->isAnimating());
    host.tap(QStringLiteral("phb-liquid-5"));
    EXPECT_FALSE(screen->isAnimating());

    host.tap(QStringLiteral("phb-liquid-0"));
    EXPECT_EQ(screen->selected(), 0);
    host.run(600);
    EXPECT_EQ(screen->shownPh(), 1.0);

    // Fine frames, so the band of 0.2 around 7 falls on some of them.
    host.time->setFrameRate(1000);
    host.tap(QStringLiteral("phb-liquid-8"));
    bool passedNeutral = false, wentBack = false;
    double last = screen->shownPh();
    for (int t = 0; t < 600; ++t) {
        host.time.advanceMs(1);
        passedNeutral |= phClass(screen->shownPh()) == 0;
        wentBack |= screen->shownPh() < last;
        last = screen->shownPh();
    }
    EXPECT_TRUE(passedNeutral);
    EXPECT_FALSE(wentBack);
    EXPECT_EQ(screen->shownPh(), 12.5);

    // A new choice mid-way starts from the pH on the screen.
    host.tap(QStringLiteral("phb-liquid-5"));
    host.run(100);
    const double midway = screen->shownPh();
    EXPECT_GT(midway, 7.0);
    EXPECT_LT(midway, 12.5);
    host.tap(QStringLiteral("phb-liquid-0"));
    host.time.advanceMs(10);
    EXPECT_LE(screen->shownPh(), midway);
    EXPECT_GT(screen->shownPh(), 1.0);
}

TEST(PhScaleBasicsPainter, IonBarsReadoutAndCompactLayout)
{
    const struct {
        double ph;
        double h3o, oh;
    } cases[] = {{7.0, 8, 8}, {1.0, 14, 2}, {12.5, 2.5, 13.5}};
    const QSizeF size(1000, 500);
    for (const auto& c : cases) {
        const PhbLayout l = phbLayout(size, c.ph, false);
        const double full = l.ionFull;
        EXPECT_NEAR(l.h3oHeight, c.h3o / 15 * full, 1e-9) << c.ph;
        EXPECT_NEAR(l.ohHeight, c.oh / 15 * full, 1e-9) << c.ph;
    }
    EXPECT_FALSE(phbLayout(QSizeF(1000, 200), 7, false).compact);  // 0.17 × 200 = 34
    const PhbLayout compact = phbLayout(QSizeF(1000, 199), 7, false);
    EXPECT_TRUE(compact.compact);
    EXPECT_EQ(compact.readout, QRectF(QPointF(20, 2), QPointF(150, 36)));
    // The power of ten over a full bar stays clear of the ion title; the name clears the bar.
    const PhbLayout tall = phbLayout(QSizeF(1248, 270), 1.0, false);
    EXPECT_GT(tall.h3oBar.top() - 15 - 9, tall.ionTop - 11 + 7);
    EXPECT_TRUE(tall.nameBeside);
    EXPECT_FALSE(phbLayout(QSizeF(1248, 900), 1.0, false).nameBeside);
    // A tiny stage keeps the bars at 2 px.
    const PhbLayout tiny = phbLayout(QSizeF(200, 40), 14, false);
    EXPECT_GE(tiny.h3oHeight, 2);

    // The readout card is filled with the colour of its pH.
    test_support::TestEnv env;
    QImage image(QSize(1000, 500), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    const PhbLayout l = phbLayout(size, 1.0, false);
    PhScaleBasicsPainter(1.0, QStringLiteral("Аккумуляторын хүчил"), false).paint(p, size);
    p.end();
    EXPECT_EQ(image.pixelColor(QPoint(int(l.readout.left() + 6), int(l.readout.center().y()))).rgb(),
              phColor(1.0).rgb());
    EXPECT_EQ(image.pixelColor(l.h3oBar.center().toPoint()).rgb(), QColor::fromRgba(0xFFE0574B).rgb());
    EXPECT_EQ(image.pixelColor(l.ohBar.center().toPoint()).rgb(), QColor::fromRgba(0xFF4E7BD6).rgb());
}
