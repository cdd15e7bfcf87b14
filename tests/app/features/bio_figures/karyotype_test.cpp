#include "app/features/bio_figures/bio_fig_karyotype.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

std::vector<double> xsOf(const std::vector<KaryoPlaced>& placed, const char* name)
{
    std::vector<double> out;
    for (const KaryoPlaced& p : placed)
        if (qstrcmp(p.chromosome.name, name) == 0)
            out.push_back(p.tube.spine().front().x());
    return out;
}

void expectXs(const std::vector<double>& got, std::vector<double> want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

TEST(KaryotypeFigure, RowsLineUpOnTheirCentromeres)
{
    EXPECT_NEAR(KaryotypeFigure::scale(), 650 / 732.3, 1e-12);
    const auto placed = KaryotypeFigure::layout(QStringLiteral("46xy"));
    EXPECT_EQ(placed.size(), 46u);
    // Every chromosome's centromere is on its row's line; the last long arm (X) ends at 826.
    std::vector<double> lines;
    for (const KaryoPlaced& p : placed) {
        const double cy = p.tube.spine()[std::size_t(p.tube.centromereIndex())].y();
        if (lines.empty() || std::abs(cy - lines.back()) > 1e-6)
            lines.push_back(cy);
    }
    ASSERT_EQ(lines.size(), 4u);
    const double want[] = {153.53, 382.50, 557.70, 741.29};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(lines[std::size_t(i)], want[i], 0.005) << i;
    double bottom = 0;
    for (const KaryoPlaced& p : placed)
        bottom = std::max(bottom, p.tube.bottom().y());
    EXPECT_NEAR(bottom, 826, 1e-9);

    const KaryoPlaced& one = placed.front();
    EXPECT_NEAR(one.tube.spine().front().y(), 44, 1e-9);
    EXPECT_NEAR(one.tube.bottom().y(), 264.98, 0.005);
    EXPECT_EQ(one.tube.centromereIndex(), 24);
    EXPECT_NEAR(one.tube.radii()[24], 8.4, 1e-12);
    EXPECT_NEAR(*std::max_element(one.tube.radii().begin(), one.tube.radii().end()), 12, 0.01);
    expectXs(xsOf(placed, "1"), {140.4, 176.4});
    expectXs(xsOf(placed, "21"), {614, 650});
    expectXs(xsOf(placed, "X"), {1073.6});
    expectXs(xsOf(placed, "Y"), {1137.6});

    const auto trisomy = KaryotypeFigure::layout(QStringLiteral("47xx21"));
    EXPECT_EQ(trisomy.size(), 47u);
    expectXs(xsOf(trisomy, "21"), {596, 632, 668});
    expectXs(xsOf(trisomy, "X"), {1073.6, 1137.6});
}

TEST(KaryotypeFigure, RegionsFollowTheVariant)
{
    const KaryotypeFigure f;
    const auto keys = [&](const char* variant) {
        QStringList out;
        for (const DiagramRegion& r : f.regions({1264, 848}, QString::fromLatin1(variant)))
            out << r.key;
        return out;
    };
    const QStringList male{"pair1", "pair13", "pair14", "pair15", "pair21", "x", "y", "pair22"};
    const QStringList female{"pair1", "pair13", "pair14", "pair15", "pair21", "x", "pair22"};
    EXPECT_EQ(keys("46xy"), male);
    EXPECT_EQ(keys("47xy21"), male);
    EXPECT_EQ(keys("46xx"), female);
    EXPECT_EQ(keys("47xx21"), female);
    EXPECT_EQ(keys("45x0"), male);  // drawn as the default

    const auto regions = f.regions({1264, 848}, QStringLiteral("47xx21"));
    const QSizeF frame(1264, 848);
    // The pair-21 region spans all three copies; the X pin sits between the two X.
    const QRectF pair21 = regions[4].shape->bounds(frame);
    EXPECT_NEAR(pair21.left(), 596 - 12 - 14, 0.05);
    EXPECT_NEAR(pair21.right(), 668 + 12 + 14, 0.05);
    const DiagramRegion& x = regions[5];
    EXPECT_NEAR(x.pin.x() * 1264, (1073.6 + 1137.6) / 2, 1e-6);
    EXPECT_EQ(x.color, QStringLiteral("#D9467A"));
    const auto male46 = f.regions({1264, 848}, QStringLiteral("46xy"));
    EXPECT_NEAR(male46[5].pin.x() * 1264, 1073.6, 1e-6);  // one X: pinned on it
}

TEST(KaryotypeFigure, TrisomyIsHighlightedAndSatellitesHaveStalks)
{
    const KaryotypeFigure f;
    const auto record = [&](const char* variant) {
        platform::ui::RecordingDevice device(QSize(1264, 848));
        {
            QPainter p(&device);
            f.paint(p, {1264, 848}, QString::fromLatin1(variant));
        }
        int highlight = 0, stalks = 0;
        for (const auto& r : device.records()) {
            highlight += r.filled() && r.fillColor().rgba() == 0xFFFFE0B2;
            stalks += r.kind == platform::ui::PaintRecord::Kind::Line;
        }
        return std::pair{highlight, stalks};
    };
    EXPECT_EQ(record("46xy"), (std::pair{0, 10}));  // 13, 14, 15, 21 and 22, twice each
    EXPECT_EQ(record("47xx21"), (std::pair{1, 11}));
}

}  // namespace
