#include "app/features/simulators/sims/metallic_sea/model/metallic_sea.h"
#include "app/features/simulators/sims/metallic_sea/view/sea_painter.h"
#include "platform/app/random.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::sea;
namespace ui = platform::ui;

TEST(MetallicSea, TwelveIonsInThreeRowsOfFour)
{
    const auto ions = seaIons();
    ASSERT_EQ(ions.size(), 12u);
    const double xs[] = {0.18, 0.39, 0.60, 0.81}, ys[] = {0.24, 0.50, 0.76};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(ions[size_t(4 * i + j)].x(), xs[j], 1e-12);
            EXPECT_NEAR(ions[size_t(4 * i + j)].y(), ys[i], 1e-12);
        }
}

TEST(MetallicSea, TheTintedCardThenTheElectronsThenTheIonsOverThemInsideTheCard)
{
    test_support::TestEnv env;
    platform::app::SeededRandom rng(kSeaSeed);
    const ElectronDrift drift(kSeaElectrons, kSeaDriftWalls, rng);
    const QSize size(450, 300);
    ui::RecordingDevice device(size);
    {
        QPainter p(&device);
        SeaPainter(seaIons(), drift.positions()).paint(p, QSizeF(size));
    }
    const auto paths = device.ofKind(ui::PaintRecord::Kind::Path);
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front()->bounds(), QRectF(2, 2, 446, 296));
    EXPECT_EQ(paths.front()->fillColor().rgb(), QColor::fromRgba(kSeaElectronBlue).rgb());
    EXPECT_NEAR(paths.front()->fillColor().alphaF(), 0.1, 0.01);
    EXPECT_EQ(paths.front()->pen.widthF(), 3);

    const auto discs = device.ofKind(ui::PaintRecord::Kind::Ellipse);
    ASSERT_EQ(discs.size(), size_t(kSeaElectrons) + 12);
    for (size_t k = 0; k < discs.size(); ++k) {
        const auto* d = discs[k];
        EXPECT_TRUE(d->clipped);
        if (k < size_t(kSeaElectrons)) {
            EXPECT_DOUBLE_EQ(d->rect.width(), 2 * 0.02 * 300);
            EXPECT_FALSE(d->stroked());
            EXPECT_NEAR(d->fillColor().alphaF(), 0.85, 0.01);
            EXPECT_NEAR(d->rect.center().x(), drift.positions()[k].x() * 450, 1e-9);
            EXPECT_NEAR(d->rect.center().y(), drift.positions()[k].y() * 300, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(d->rect.width(), 2 * 0.06 * 300);
            EXPECT_EQ(d->fillColor(), QColor::fromRgba(kSeaIonOrange));
            EXPECT_EQ(d->pen.widthF(), 2.5);
        }
    }
    const auto texts = device.ofKind(ui::PaintRecord::Kind::Text);
    EXPECT_EQ(texts.size(), 12u);
    for (const auto* t : texts)
        EXPECT_EQ(t->text, QStringLiteral("+"));

    ui::RecordingDevice tiny(QSize(4, 4));
    {
        QPainter p(&tiny);
        SeaPainter(seaIons(), drift.positions()).paint(p, QSizeF(4, 4));
    }
    EXPECT_TRUE(tiny.records().empty());
}
