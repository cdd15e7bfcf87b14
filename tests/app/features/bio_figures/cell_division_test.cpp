#include "app/features/bio_figures/bio_fig_cell_division.h"
#include "app/features/bio_figures/bio_figures.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const BioFigureBase& figure(const char* token)
{
    return *bioFigureForToken(QString::fromLatin1(token))->figure;
}

std::vector<PaintRecord> recordPaint(const BioFigureBase& f, QSizeF size,
                                     const std::optional<QString>& variant = std::nullopt)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        f.paint(p, size, variant);
    }
    return device.records();
}

QRgb opaque(const QColor& c)
{
    return c.rgb() | 0xFF000000;
}

// The chromatin threads: strokes in the parents' colours at three quarters alpha.
std::vector<QPainterPath> threads(const std::vector<PaintRecord>& rs)
{
    std::vector<QPainterPath> out;
    for (const PaintRecord& r : rs) {
        const bool colour =
            r.stroked()
            && (opaque(r.strokeColor()) == kClPaternal || opaque(r.strokeColor()) == kClMaternal);
        if (colour && std::abs(r.strokeColor().alphaF() - 0.75) < 0.01)
            out.push_back(r.transform.map(r.path));
    }
    return out;
}

TEST(CellDivisionFigures, GridsListTheirStagesInReadingOrder)
{
    struct Case {
        const char* token;
        double aspect;
        std::vector<const char*> keys;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {"bio-mitosis-stages",
         932.0 / 476,
         {"interphase", "prophase", "metaphase", "anaphase", "telophase", "cytokinesis"},
         {"Интерфаз", "Профаз", "Метафаз", "Анафаз", "Телофаз", "Цитокинез"}},  // l10n: source only
        {"bio-meiosis-stages",
         1248.0 / 476,
         {"prophase1", "metaphase1", "anaphase1", "telophase1", "prophase2", "metaphase2",
          "anaphase2", "telophase2"},
         {"Профаз I", "Метафаз I", "Анафаз I", "Телофаз I", "Профаз II",  // l10n: source only
          "Метафаз II", "Анафаз II", "Телофаз II"}},                      // l10n: source only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const auto& grid = dynamic_cast<const StageGridFigure&>(figure(c.token));
        EXPECT_DOUBLE_EQ(grid.aspect(), c.aspect);
        EXPECT_EQ(grid.rows(), 2);
        const auto regions = grid.regions({1000, 1000}, std::nullopt);
        ASSERT_EQ(regions.size(), c.keys.size());
        const auto pictures = grid.pictures();
        const int columns = int(c.keys.size() + 1) / 2;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            EXPECT_EQ(regions[i].key, QLatin1String(c.keys[i]));
            EXPECT_EQ(regions[i].label, QString::fromUtf8(c.labels[i]));
            ASSERT_TRUE(regions[i].color);
            // Each region is its picture's cells in the grid cell (c · 316, r · 246), grown by 5.
            const QRectF want =
                pictures[i]
                    .cellBounds()
                    .translated((int(i) % columns) * 316.0, (int(i) / columns) * 246.0)
                    .adjusted(-5, -5, 5, 5);
            const QSizeF size(grid.box().width, grid.box().height);
            const QRectF got = regions[i].shape->bounds(size);
            EXPECT_NEAR(got.left(), want.left(), 1e-6) << c.keys[i];
            EXPECT_NEAR(got.bottom(), want.bottom(), 1e-6) << c.keys[i];
        }
    }
    EXPECT_EQ(*figure("bio-mitosis-stages").regions({1, 1}, {})[5].color, QLatin1String("#D9467A"));
    EXPECT_EQ(*figure("bio-meiosis-stages").regions({1, 1}, {})[4].color, QLatin1String("#7FB3E0"));
}

// A places variant moves each stage's picture and region to its grid place; a list that is no
// mix of every place leaves the stages in their order.
TEST(CellDivisionFigures, APlacesVariantMovesEachStageToItsPlace)
{
    const auto& grid = dynamic_cast<const StageGridFigure&>(figure("bio-mitosis-stages"));
    const QSizeF size(grid.box().width, grid.box().height);
    const std::vector<int> places{2, 0, 4, 5, 1, 3};
    const QString mixed = diagramPlacesVariant(places);
    EXPECT_TRUE(grid.draws(mixed));
    const auto own = grid.regions({1000, 1000}, std::nullopt);
    const auto moved = grid.regions({1000, 1000}, mixed);
    ASSERT_EQ(moved.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(own[i].key.toStdString());
        EXPECT_EQ(moved[i].key, own[i].key);
        const int place = places[i];
        const QPointF shift((place % 3 - int(i) % 3) * 316.0, (place / 3 - int(i) / 3) * 246.0);
        const QRectF want = own[i].shape->bounds(size).translated(shift);
        EXPECT_NEAR(moved[i].shape->bounds(size).left(), want.left(), 1e-6);
        EXPECT_NEAR(moved[i].shape->bounds(size).top(), want.top(), 1e-6);
    }
    EXPECT_NE(recordPaint(grid, {466, 238}, mixed).size(), 0u);

    for (const char* refused : {"places:0,1,2,3,4", "places:0,0,1,2,3,4", "places:0,1,2,3,4,6",
                                "places:a,b,c,d,e,f", "places:0,1,2,3,4,5"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(grid.draws(QString::fromLatin1(refused)));
        const auto regions = grid.regions({1000, 1000}, QString::fromLatin1(refused));
        EXPECT_EQ(regions[1].shape->bounds(size), own[1].shape->bounds(size));
    }
}

TEST(CellDivisionFigures, CentrosomesSitWhereTheStageNeedsThem)
{
    // Interphase: one centrosome between the nucleus and the left wall, a little above centre.
    const StagePicture g1 = stagePicture(ClProcess::mitosis, ClStage::g1);
    EXPECT_TRUE(g1.interphase);
    EXPECT_TRUE(g1.scene.bodies.empty());
    ASSERT_EQ(g1.scene.cells.size(), 1u);
    ASSERT_EQ(g1.centrosomes.size(), 1u);
    const ClNucleus& n = g1.scene.cells[0].nuclei.at(0);
    EXPECT_LT(g1.centrosomes[0].x(), n.center.x() - n.radius);
    EXPECT_GT(g1.centrosomes[0].x(), g1.scene.cells[0].rect.left());
    EXPECT_LT(g1.centrosomes[0].y(), n.center.y());

    // Telophase: one beside each nucleus, on its outer side.
    const StagePicture telo = stagePicture(ClProcess::mitosis, ClStage::telophase);
    const auto& nuclei = telo.scene.cells.at(0).nuclei;
    ASSERT_EQ(nuclei.size(), 2u);
    ASSERT_EQ(telo.centrosomes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const bool right = nuclei[i].center.x() >= telo.scene.cells[0].rect.center().x();
        const double gap = telo.centrosomes[i].x() - nuclei[i].center.x();
        EXPECT_GT(right ? gap : -gap, nuclei[i].radius) << i;
    }

    // After the cell has split: one per cell, near its outer wall.
    for (const ClStage stage : {ClStage::cytokinesis, ClStage::telophase2}) {
        const ClProcess process =
            stage == ClStage::cytokinesis ? ClProcess::mitosis : ClProcess::meiosis;
        const StagePicture picture = stagePicture(process, stage);
        ASSERT_EQ(picture.centrosomes.size(), picture.scene.cells.size());
        const double middle = picture.scene.size.width() / 2;
        for (std::size_t i = 0; i < picture.centrosomes.size(); ++i) {
            const QRectF r = picture.scene.cells[i].rect;
            const bool right = r.center().x() >= middle;
            EXPECT_NEAR(picture.centrosomes[i].x(),
                        r.center().x() + (right ? 0.42 : -0.42) * r.width(), 1e-9);
        }
    }
    EXPECT_TRUE(stagePicture(ClProcess::mitosis, ClStage::metaphase).centrosomes.empty());
}

TEST(CellDivisionFigures, FourGametesAreCentredInTheFrame)
{
    const StagePicture gametes = stagePicture(ClProcess::meiosis, ClStage::telophase2);
    EXPECT_EQ(gametes.scene.cells.size(), 4u);
    EXPECT_DOUBLE_EQ(gametes.scene.size.width(), 469.2);
    EXPECT_NEAR(gametes.offset.x(), -84.6, 1e-9);
    EXPECT_NEAR(gametes.cellBounds().center().x(), 150, 1e-6);
    const auto regions = figure("bio-gametes-four").regions({300, 230}, std::nullopt);
    ASSERT_EQ(regions.size(), 1u);
    const QRectF around = regions[0].shape->bounds({300, 230});
    EXPECT_TRUE(around.contains(gametes.cellBounds()));
}

TEST(CellDivisionFigures, ChromatinIsTheSameOnEveryPaintAndForEveryVariant)
{
    const BioFigureBase& interphase = figure("bio-interphase");
    const auto first = recordPaint(interphase, {300, 230});
    const auto paths = threads(first);
    EXPECT_EQ(paths.size(), 8u);
    const auto again = threads(recordPaint(interphase, {300, 230}, QStringLiteral("other")));
    ASSERT_EQ(again.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(again[i], paths[i]) << i;
    // The threads stay inside the nucleus.
    const ClNucleus n = stagePicture(ClProcess::mitosis, ClStage::g1).scene.cells[0].nuclei[0];
    for (const QPainterPath& p : paths) {
        const QRectF b = p.boundingRect();
        EXPECT_LT((b.center() - n.center).manhattanLength(), 2 * n.radius);
    }
    // Stages with condensed chromosomes draw no threads.
    EXPECT_TRUE(threads(recordPaint(figure("bio-metaphase"), {300, 230})).empty());
}

TEST(CellDivisionFigures, BivalentShowsTheFirstPairOnly)
{
    const auto bodies = BivalentFigure::bodies();
    ASSERT_FALSE(bodies.empty());
    for (const ClBody& b : bodies)
        EXPECT_EQ(b.pair, 0) << b.id.toStdString();
    const QRectF bounds = BivalentFigure::bounds();
    for (const ClBody& b : bodies)
        for (const QPointF& at : {b.start, b.centromere, b.end})
            EXPECT_TRUE(bounds.adjusted(4, 4, -4, -4).contains(at)) << b.id.toStdString();
    const BivalentFigure f;
    EXPECT_DOUBLE_EQ(f.aspect(), bounds.width() / bounds.height());
    const auto regions = f.regions({100, 100}, std::nullopt);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].key, QLatin1String("bivalent"));
    EXPECT_EQ(regions[0].label, QString::fromUtf8("Бивалент"));  // l10n: source only
    EXPECT_FALSE(recordPaint(f, {200, 100}).empty());
}

}  // namespace

TEST(CellDivisionFigures, OnAnImageTheyLookAsQtDrawsThem)
{
    // On an image the chromatids go straight into its pixels and the parts that repeat (cells,
    // nuclei, spindles, chromosomes of the karyotype) are blitted from kept images from the
    // second paint on; under a clip everything is Qt's own shapes, the picture to match.
    const QSizeF size(640, 360);
    for (const char* token : {"bio-mitosis-stages", "bio-meiosis-stages", "bio-bivalent",
                              "bio-interphase", "bio-anaphase", "bio-gametes-four",
                              "bio-karyotype"}) {
        const BioFigureBase& f = figure(token);
        const auto paintOn = [&](bool clip) {
            QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (clip)
                p.setClipRect(image.rect());
            f.paint(p, size, std::nullopt);
            p.end();
            return image;
        };
        const QImage want = paintOn(true);
        const unsigned before = platform::ui::partsFromImages();
        for (int n = 0; n < 3; ++n) {
            // Edge pixels of round ends and knobs differ a little: the strokes here are exact
            // circles, Qt's flattened curves. A part out of place by a pixel, or a missing
            // stroke, is hundreds of pixels far apart.
            const auto d = test_support::imageDifference(paintOn(false), want, 48);
            EXPECT_LE(d.worst, 100) << token << " paint " << n;
            EXPECT_LE(d.over, 80) << token << " paint " << n;
        }
        if (qstrcmp(token, "bio-bivalent") != 0)
            EXPECT_GT(platform::ui::partsFromImages(), before) << token;
    }
}
