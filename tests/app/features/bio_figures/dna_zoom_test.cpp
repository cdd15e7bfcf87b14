#include "app/features/bio_figures/bio_fig_dna_zoom.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kGene = 0xFFF4A261;

TEST(DnaZoomFigure, TheGeneIsTheTenMiddleRungsOfTheDna)
{
    const auto [e, f] = DnaZoomFigure::geneSpan();
    EXPECT_NEAR(e, 263.76, 1e-9);
    EXPECT_NEAR(f, 440.56, 1e-9);
    EXPECT_EQ(DnaZoomFigure::dnaHelix().rungCount(), 33);
    EXPECT_EQ(DnaZoomFigure::geneHelix().rungCount(), 24);
    const std::vector<double> want = {66,     110.2, 198.6, 263.76, 287, 375.4,
                                      440.56, 463.8, 552.2, 640.6,  656};
    const auto breaks = DnaZoomFigure::dnaHelix().breaks({e, f});
    ASSERT_EQ(breaks.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(breaks[i], want[i], 1e-9) << i;

    const F1XChromosome c = DnaZoomFigure::chromosome();
    EXPECT_EQ(c.left().centromereIndex(), 20);
    EXPECT_NEAR(c.left().spine().front().x(), 822.3, 0.05);
    EXPECT_NEAR(c.right().at(0.7).x(), 895.77, 0.01);
    EXPECT_NEAR(c.right().at(0.7).y(), 471.67, 0.01);
}

TEST(DnaZoomFigure, RegionsInOrderAndTheGeneFunnel)
{
    const DnaZoomFigure figure;
    const QSizeF frame(1456, 720);
    const auto regions = figure.regions(frame, std::nullopt);
    QStringList keys;
    for (const DiagramRegion& r : regions)
        keys << r.key;
    EXPECT_EQ(keys, (QStringList{"body", "cell", "nucleus", "chromosome", "dna", "gene"}));
    EXPECT_NEAR(regions[4].pin.x() * 1456, 1092, 1e-9);
    EXPECT_NEAR(regions[4].pin.y() * 720, 155.88, 1e-9);
    // The "dna" region leaves the gene's stretch to the "gene" funnel, but for a strip on the
    // left; the two meet without a hole.
    const QPointF inGene(1100, 350);  // the frame is painted at its own size
    EXPECT_FALSE(regions[4].shape->contains(inGene, frame));
    EXPECT_TRUE(regions[5].shape->contains(inGene, frame));
    EXPECT_TRUE(regions[4].shape->contains({1030, 350}, frame));
}

TEST(DnaZoomFigure, OnlyTheGeneStretchIsOrangeAndOnlyTheGeneHasLetters)
{
    const DnaZoomFigure figure;
    const auto paint = [&](const std::optional<QString>& variant) {
        auto device = std::make_unique<RecordingDevice>(QSize(1456, 720));
        QPainter p(device.get());
        figure.paint(p, {1456, 720}, variant);
        p.end();
        return device;
    };
    const auto plain = paint(std::nullopt);
    EXPECT_TRUE(plain->texts().isEmpty());
    // The DNA helix (axis 1092) is drawn orange only between the gene's ends, and its end dots
    // are blue.
    for (const PaintRecord& r : plain->records()) {
        if (!r.filled() || r.fillColor().rgba() != kGene)
            continue;
        const QRectF b = r.bounds();
        if (b.right() > 1170)
            continue;  // the gene helix
        EXPECT_GE(b.top(), 263.76 - 10) << r.describe().toStdString();
        EXPECT_LE(b.bottom(), 440.56 + 10) << r.describe().toStdString();
    }
    const auto letters = paint(QStringLiteral("letters"));
    EXPECT_FALSE(letters->texts().isEmpty());
    for (const PaintRecord* r : letters->ofKind(PaintRecord::Kind::Text))
        EXPECT_GT(r->transform.map(r->position).x(), 1237);
    // Chromatin threads come out the same on every paint.
    const auto again = paint(std::nullopt);
    ASSERT_EQ(again->records().size(), plain->records().size());
    for (std::size_t i = 0; i < plain->records().size(); ++i)
        EXPECT_EQ(again->records()[i].path, plain->records()[i].path) << i;
}

}  // namespace
