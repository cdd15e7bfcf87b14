#include "app/features/simulators/sims/microscope/view/ms_field_painter.h"

#include "app/features/simulators/sims/microscope/view/ms_sample_paint.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <gtest/gtest.h>

namespace zirvel::microscope {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

int countWhere(const RecordingDevice& dev, const std::function<bool(const PaintRecord&)>& test)
{
    int n = 0;
    for (const PaintRecord& r : dev.records())
        n += test(r);
    return n;
}

bool strokedIn(const PaintRecord& r, QRgb colour)
{
    return r.stroked() && r.strokeColor().rgba() == colour && !r.path.isEmpty();
}

bool filledIn(const PaintRecord& r, QRgb colour)
{
    return r.filled() && r.fillColor().rgba() == colour && (r.kind != PaintRecord::Kind::Path || !r.path.isEmpty());
}

// One onion cell 120 µm long, 40 wide, with a nucleus of radius 10.
MsSample oneOnionCell()
{
    MsSample s;
    s.outline = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    s.cells.push_back({{0, 0}, 120, 40, 0, {5, 0}, 10, {}});
    return s;
}

TEST(MsSamplePaint, DetailAppearsAtItsScreenSize)
{
    const MsSample cell = oneOnionCell();
    const QRgb nucleus = msLook(MsSlide::onion, MsStain::iodine).nucleus.rgba();
    struct Row {
        double scale;
        bool shine, nucleus;
    };
    // The shine from 14 px of cell width on, the nucleus from 0.9 px of radius on.
    const Row rows[] = {{0.34, false, true}, {0.35, true, true}, {0.0899, false, false}, {0.0901, false, true}};
    for (const Row& r : rows) {
        RecordingDevice dev;
        QPainter p(&dev);
        msDrawSample(p, cell, MsSlide::onion, MsStain::iodine, r.scale);
        p.end();
        EXPECT_EQ(countWhere(dev, [](const PaintRecord& rec) { return strokedIn(rec, 0xB2FFFFFF); }) > 0, r.shine)
            << r.scale;
        EXPECT_EQ(countWhere(dev, [&](const PaintRecord& rec) { return filledIn(rec, nucleus); }) > 0, r.nucleus)
            << r.scale;
    }
}

TEST(MsSamplePaint, UnstainedLeafShowsNoNucleiAndCheekWithoutCellsStillDraws)
{
    const MsSample& leaf = msSample(MsSlide::leaf);
    for (MsStain stain : {MsStain::none, MsStain::iodine}) {
        RecordingDevice dev;
        QPainter p(&dev);
        msDrawSample(p, leaf, MsSlide::leaf, stain, 1.0, QRectF(0, 0, 200, 200));
        p.end();
        const QRgb nucleus = msLook(MsSlide::leaf, stain).nucleus.rgba();
        EXPECT_EQ(countWhere(dev, [&](const PaintRecord& rec) { return filledIn(rec, nucleus); }) > 0,
                  stain != MsStain::none);
        // Starch grains in the guard cells only under iodine.
        EXPECT_EQ(countWhere(dev, [](const PaintRecord& rec) { return filledIn(rec, 0xFF2C2A4A); }) > 0,
                  stain == MsStain::iodine);
    }
    RecordingDevice dev;
    QPainter p(&dev);
    msDrawSample(p, MsSample{}, MsSlide::cheek, MsStain::none, 1.0);
    p.end();
}

MsScope focused(MsSlide slide, MsObjective objective, MsStain stain = MsStain::none, double diaphragm = 0.6)
{
    MsScope s;
    s.slide = slide;
    s.stain = stain;
    s.objective = objective;
    s.stageUm = msOptics(objective).focusHeightUm;
    s.diaphragm = diaphragm;
    return s;
}

int replayedTiles(const RecordingDevice& dev)
{
    return countWhere(dev, [](const PaintRecord& r) { return r.kind == PaintRecord::Kind::Image; });
}

TEST(MsFieldPainter, ReplaysOnlyTheTilesTheFieldMeets)
{
    msClearPictures();
    const MsScope leaf = focused(MsSlide::leaf, MsObjective::x40, MsStain::iodine, 1);
    RecordingDevice dev(QSize(620, 620));
    QPainter p(&dev);
    msPaintField(p, {620, 620}, {&leaf, nullptr, {}, {}, false});
    p.end();
    // A 450 µm field at the slide's centre meets the four tiles around it.
    EXPECT_EQ(replayedTiles(dev), 4);
    EXPECT_EQ(msRecordedTiles(), 4);

    RecordingDevice again(QSize(620, 620));
    QPainter q(&again);
    msPaintField(q, {620, 620}, {&leaf, nullptr, {}, {}, false});
    q.end();
    EXPECT_EQ(msRecordedTiles(), 4);

    MsScope low = leaf;
    low.objective = MsObjective::x4;
    low.stageUm = 9000;
    RecordingDevice wide(QSize(620, 620));
    QPainter w(&wide);
    msPaintField(w, {620, 620}, {&low, nullptr, {}, {}, false});
    w.end();
    EXPECT_EQ(replayedTiles(wide), 10 * 10);
    EXPECT_EQ(msKeptPictureKeys().size(), 2);
    // Past the budget the tiles seen longest ago go, but not those of the field on show: they
    // would be made again on every repaint.
    EXPECT_EQ(msKeptTileCount(), 10 * 10);
    const int recorded = msRecordedTiles();
    RecordingDevice wideAgain(QSize(620, 620));
    QPainter wa(&wideAgain);
    msPaintField(wa, {620, 620}, {&low, nullptr, {}, {}, false});
    wa.end();
    EXPECT_EQ(msRecordedTiles(), recorded);
    // A high-power field after it leaves only the budget kept.
    RecordingDevice close(QSize(620, 620));
    QPainter cl(&close);
    msPaintField(cl, {620, 620}, {&leaf, nullptr, {}, {}, false});
    cl.end();
    EXPECT_EQ(msKeptTileCount(), kMsKeptTiles);
}

// A new slide, stain or objective is not one long frame: each frame draws at most one band of a
// tile and shows the tiles it has, and once every band is drawn it is the same field a single
// full paint gives, also blurred (the kept blurred field is made only once it is whole).
TEST(MsFieldPainter, ANewSlideFillsTheFieldABandAFrame)
{
    struct Case {
        const char* name;
        MsScope scope;
        int keptBlurs;  // blurred fields kept once the field is whole
    };
    MsScope blurred = focused(MsSlide::leaf, MsObjective::x40, MsStain::iodine, 1);
    blurred.stageUm += 6;
    MsScope moved = focused(MsSlide::onion, MsObjective::x10, MsStain::methylene, 0.8);
    moved.slideOffset = QPointF(700, -300);
    const Case cases[] = {{"leaf x40", focused(MsSlide::leaf, MsObjective::x40, MsStain::iodine, 1), 0},
                          {"leaf x40 blurred", blurred, 1},
                          {"onion x10 pushed", moved, 0}};
    const QSize size(620, 620);
    // Walls are stroked in groups; where a band's edge splits a group, the joins of its faint
    // strokes overlap as two strokes do, a few pixels up to 28 levels darker.
    constexpr int kBandShade = 32;
    const auto paint = [&](const MsScope& scope, int newBands, int* missing = nullptr) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        MsFieldScene scene{&scope, nullptr, {}, {}, false};
        scene.newBands = newBands;
        const int left = msPaintField(p, QSizeF(size), scene);
        if (missing)
            *missing = left;
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msClearPictures();
        platform::ui::BlurCache::clear();
        const QImage whole = paint(c.scope, -1);
        const int tiles = msRecordedTiles();
        ASSERT_GE(tiles, 2);
        msClearPictures();
        platform::ui::BlurCache::clear();

        int frames = 0;
        int missing = -1;
        QImage shown;
        while (missing != 0 && frames <= tiles * kMsTileBands) {
            const int before = msDrawnBands();
            shown = paint(c.scope, 1, &missing);
            ++frames;
            EXPECT_EQ(msDrawnBands() - before, 1);
            EXPECT_EQ(missing, tiles - frames / kMsTileBands);
            if (missing > 0)
                EXPECT_EQ(platform::ui::BlurCache::size(), 0);
        }
        EXPECT_EQ(frames, tiles * kMsTileBands);
        // Drawn in bands or at once, the field is the same but for a few wall joins at the bands'
        // edges.
        EXPECT_LE(test_support::largestDifference(shown, whole), kBandShade);
        // The frames after it replay what is kept, and it is whole.
        EXPECT_EQ(paint(c.scope, 1, &missing), shown);
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(msRecordedTiles(), tiles);
        EXPECT_EQ(platform::ui::BlurCache::size(), c.keptBlurs);
    }
}

// Pushed at a steady pace with a band a frame, the field makes the tiles it is heading for in the
// frames that have none in view to make, so no tile is missing when it comes into view; without
// knowing the push, tiles come into view unmade.
TEST(MsFieldPainter, APushedFieldMakesTheTilesAheadBeforeTheyShow)
{
    struct Case {
        const char* name;
        QPointF step;  // the slide pushed each frame, in µm
        bool told;     // whether the field is told of the push
        bool everMissing;
    };
    const Case cases[] = {{"left", {4, 0}, true, false},
                          {"up and left", {3, 2}, true, false},
                          {"left, not told", {4, 0}, false, true}};
    const QSize size(620, 620);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msClearPictures();
        MsScope scope = focused(MsSlide::leaf, MsObjective::x40, MsStain::iodine, 1);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&](int newBands, QPointF pushed) {
            QPainter p(&image);
            MsFieldScene scene{&scope, nullptr, {}, {}, false};
            scene.newBands = newBands;
            scene.pushed = pushed;
            return msPaintField(p, QSizeF(size), scene);
        };
        ASSERT_EQ(paint(-1, {}), 0);
        const int tiles = msRecordedTiles();
        int missingFrames = 0;
        for (int frame = 0; frame < 250; ++frame) {
            scope.moveSlide(c.step);
            missingFrames += paint(1, c.told ? c.step : QPointF()) > 0;
        }
        EXPECT_GT(msRecordedTiles(), tiles) << "the push reached new tiles";
        EXPECT_EQ(missingFrames > 0, c.everMissing) << missingFrames;
    }
}

TEST(MsFieldPainter, KeepsEightZoomKeysOldestOut)
{
    msClearPictures();
    const MsScope pond = focused(MsSlide::pond, MsObjective::x40);
    RecordingDevice dev;
    QPainter p(&dev);
    p.scale(0.001, 0.001);
    const QRectF small(-10, -10, 20, 20);
    msReplaySample(p, MsSlide::pond, MsStain::none, 0.1667, small);
    msReplaySample(p, MsSlide::pond, MsStain::none, 0.17, small);
    EXPECT_EQ(msKeptPictureKeys(), (QStringList{QStringLiteral("2-0--37"), QStringLiteral("2-0--36")}));
    msReplaySample(p, MsSlide::pond, MsStain::none, 0.1668, small);
    EXPECT_EQ(msKeptPictureKeys().size(), 2);
    for (int step = 1; step <= 7; ++step)
        msReplaySample(p, MsSlide::letter, MsStain::none, std::pow(1.05, step), small);
    const QStringList keys = msKeptPictureKeys();
    EXPECT_EQ(keys.size(), kMsKeptPictures);
    EXPECT_EQ(keys.front(), QStringLiteral("2-0--36"));
    EXPECT_EQ(keys.back(), QStringLiteral("4-0-7"));
    p.end();
    (void)pond;
}

TEST(MsFieldPainter, TheVeilOfTooMuchLightIsWeakerOnAStainedSlide)
{
    for (MsStain stain : {MsStain::none, MsStain::iodine}) {
        const MsScope bright = focused(MsSlide::onion, MsObjective::x4, stain, 1);
        EXPECT_DOUBLE_EQ(msVeil(bright), stain == MsStain::none ? 0.7 : 0.32);
        RecordingDevice dev(QSize(300, 300));
        QPainter p(&dev);
        msPaintField(p, {300, 300}, {&bright, nullptr, {}, {}, false});
        p.end();
        const int alpha = stain == MsStain::none ? 179 : 82;
        EXPECT_EQ(countWhere(dev, [&](const PaintRecord& r) {
                      return r.filled() && r.fillColor() == QColor(255, 255, 255, alpha);
                  }),
                  1);
    }
}

TEST(MsFieldPainter, FarOutOfFocusOnlyTheEmptyFieldShows)
{
    MsScope lost;  // 7000 µm below focus
    lost.stageUm = 0;
    ASSERT_LE(lost.defocusFade(), 0.01);
    MsPond pond;
    RecordingDevice dev(QSize(300, 300));
    QPainter p(&dev);
    msPaintField(p, {300, 300}, {&lost, &pond, QPointF(0, 0), QPointF(100, 0), false});
    p.end();
    EXPECT_EQ(replayedTiles(dev), 0);
    // The ruler still shows, in orange for a line that measured nothing.
    EXPECT_EQ(countWhere(dev, [](const PaintRecord& r) { return r.stroked() && r.strokeColor().rgba() == 0xFFF0662B; }), 1);
}

TEST(MsFieldPainter, ALivingPondIsBlurredWithoutKeepingAnImage)
{
    platform::ui::BlurCache::clear();
    MsScope pond = focused(MsSlide::pond, MsObjective::x10, MsStain::none, 0.8);
    pond.stageUm += 200;  // 20 depths of focus: blurred but present
    ASSERT_GT(pond.blurFraction() * 2 * 144, 0.4);
    MsPond organisms;
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 3; ++frame) {
        organisms.step(1.0 / 60);
        QPainter p(&image);
        msPaintField(p, {300, 300}, {&pond, &organisms, {}, {}, false});
    }
    EXPECT_EQ(platform::ui::BlurCache::size(), 0);
    // A still slide keeps its blurred field.
    MsScope onion = pond;
    onion.slide = MsSlide::onion;
    for (int frame = 0; frame < 3; ++frame) {
        QPainter p(&image);
        msPaintField(p, {300, 300}, {&onion, &organisms, {}, {}, false});
    }
    EXPECT_EQ(platform::ui::BlurCache::renderCount(), 1);
}

}  // namespace
}  // namespace zirvel::microscope
