#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::vector<const PaintRecord*> ellipses(const RecordingDevice& device)
{
    return device.ofKind(PaintRecord::Kind::Ellipse);
}

BceReaction lone(const QString& symbol)
{
    return {QStringLiteral("x"), {{symbol, {{symbol, 0, 0, 1}}}}, {{symbol, {{symbol, 0, 0, 1}}}}};
}

}  // namespace

TEST(BcePainters, MoleculeSkipsTinyBallsAndClampsItsOutline)
{
    const BceMolecule molecule{{}, {{QStringLiteral("O"), 0, 0, 1}, {QStringLiteral("H"), 1, 0, 0.1}}};
    const struct {
        double scale;
        int balls;  // shadows and bodies
        double outline;
    } rows[] = {{3, 2, 1.0}, {10, 4, 1.0}, {20, 4, 1.4}, {50, 4, 2.4}};
    for (const auto& row : rows) {
        RecordingDevice device;
        QPainter painter(&device);
        paintBceMolecule(painter, {100, 100}, molecule, row.scale);
        painter.end();
        const auto drawn = ellipses(device);
        ASSERT_EQ(int(drawn.size()), row.balls) << row.scale;
        EXPECT_NEAR(drawn[1]->pen.widthF(), row.outline, 1e-9) << row.scale;
        // The shadow lies under the body, 0.14 ρ lower, at 10 % black.
        EXPECT_NEAR(drawn[0]->rect.center().y() - drawn[1]->rect.center().y(), 0.14 * row.scale, 1e-9);
        EXPECT_NEAR(drawn[0]->fillColor().alphaF(), 0.1, 0.01);
    }
}

TEST(BcePainters, UnknownSymbolsAreGreyEverywhere)
{
    test_support::TestEnv env;
    for (int view = 0; view < 3; ++view) {
        RecordingDevice device(QSize(600, 400));
        QPainter painter(&device);
        BceViewPainter(lone(QStringLiteral("K")), {1}, {1}, view).paint(painter, QSizeF(600, 400));
        painter.end();
        bool grey = false;
        for (const PaintRecord& r : device.records()) {
            const QGradientStops stops = r.gradientStops();
            if ((stops.size() == 3 && stops[1].second == QColor::fromRgba(0xFF888888)) ||
                (r.kind != PaintRecord::Kind::Text && r.filled() &&
                 r.fillColor() == QColor::fromRgba(0xFF888888)))
                grey = true;
        }
        EXPECT_TRUE(grey) << view;
    }
}

TEST(BcePainters, ScaleViewTiltsAtMostForFourAndCapsTheBalls)
{
    test_support::TestEnv env;
    const BceReaction reaction = lone(QStringLiteral("O"));
    RecordingDevice device(QSize(600, 300));
    QPainter painter(&device);
    BceViewPainter(reaction, {10}, {0}, BceViewPainter::scale).paint(painter, QSizeF(600, 300));
    painter.end();
    const auto lines = device.ofKind(PaintRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::atan2(lines[0]->line.dy(), lines[0]->line.dx()), -0.26, 1e-9);
    EXPECT_EQ(ellipses(device).size(), 6u);  // six on the left pan, none on the right
    EXPECT_EQ(device.texts(), (QStringList{"O", "10", "0"}));
}

TEST(BcePainters, BarsWithNothingReadZeroAndEqual)
{
    test_support::TestEnv env;
    RecordingDevice device(QSize(600, 400));
    QPainter painter(&device);
    BceViewPainter(kBceReactions[0], {0, 0}, {0}, BceViewPainter::bars).paint(painter, QSizeF(600, 400));
    painter.end();
    EXPECT_TRUE(device.ofKind(PaintRecord::Kind::Path).empty());  // no bar
    EXPECT_EQ(device.texts(), (QStringList{"0", "N", "0", "N", "=", "0", "H", "0", "H", "="}));
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text))
        if (r->text == "=")
            EXPECT_EQ(r->pen.color(), QColor(0x1A, 0x93, 0x6F));
}

TEST(BcePainters, MoleculesViewDrawsEachInstanceInItsBox)
{
    test_support::TestEnv env;
    // Three N₂ and one H₂ on the left; NH₃ at 0 leaves its box empty.
    RecordingDevice device(QSize(800, 400));
    QPainter painter(&device);
    BceViewPainter(kBceReactions[0], {3, 1}, {0}, BceViewPainter::molecules).paint(painter, QSizeF(800, 400));
    painter.end();
    const auto balls = ellipses(device);
    EXPECT_EQ(balls.size(), size_t(2 * (3 * 2 + 2)));
    for (const PaintRecord* r : balls)
        EXPECT_LT(r->rect.center().x(), 0.44 * 800);
}

TEST(BcePainters, RepaintsOnlyWhenWhatItShowsChanges)
{
    const BceViewPainter base(kBceReactions[0], {1, 1}, {1}, 0);
    EXPECT_FALSE(BceViewPainter(kBceReactions[0], {1, 1}, {1}, 0).shouldRepaint(base));
    EXPECT_TRUE(BceViewPainter(kBceReactions[0], {1, 1}, {1}, 1).shouldRepaint(base));
    EXPECT_TRUE(BceViewPainter(kBceReactions[0], {1, 2}, {1}, 0).shouldRepaint(base));
    EXPECT_TRUE(BceViewPainter(kBceReactions[0], {1, 1}, {2}, 0).shouldRepaint(base));
    EXPECT_TRUE(BceViewPainter(kBceReactions[3], {1, 1}, {1}, 0).shouldRepaint(base));
}
