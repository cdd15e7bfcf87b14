#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"

#include "app/features/simulators/sims/grazing/model/gr_year.h"
#include "app/features/simulators/sims/grazing/view/gr_preview.h"

#include "app/features/simulators/sims/grazing/view/gr_halves_painter.h"
#include "platform/ui/paint/still_face.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <vector>

namespace zirvel::grazing {
namespace {

const QSizeF kSize(600, 300);

QStringList figuresOf(const GrSceneInput& in, QImage* out = nullptr)
{
    QImage image(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStringList figures;
    {
        QPainter p(&image);
        grPaintSteppe(p, in, kSize, &figures);
    }
    if (out)
        *out = image;
    return figures;
}

TEST(GrSteppePainterTest, EachThingThroughItsKitFigure)
{
    struct Case {
        const char* name;
        GrSceneInput in;
        int stipa, grazed, bushes, weeds, sheep, goats;
        bool green, grazedTile, winter;
    };
    GrSceneInput summer;
    GrSceneInput thin;
    thin.grass = 0.5;
    thin.height = 0.4;
    GrSceneInput herd;
    herd.sheep = 6;
    herd.goats = 2;
    GrSceneInput winter;
    winter.snow = 1;
    winter.zud = true;
    winter.sheep = 3;
    winter.dry = 0.8;
    const Case cases[] = {
        {"full summer", summer, 30, 0, 0, 0, 0, 0, true, false, false},
        {"grazed half cover", thin, 0, 15, 5, 3, 0, 0, true, true, false},
        {"a herd", herd, 30, 0, 0, 0, 6, 2, true, false, false},
        {"deep snow", winter, 0, 0, 0, 0, 3, 0, false, false, true},
    };
    for (const Case& c : cases) {
        const QStringList f = figuresOf(c.in);
        EXPECT_EQ(f.count(QStringLiteral("paintBpStipa")), c.stipa) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpStipaGrazed")), c.grazed) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpArtemisia")), c.bushes) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpWeed")), c.weeds) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBaSheep")), c.sheep) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBaGoat")), c.goats) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppe")), c.green) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppeGrazed")), c.grazedTile) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppeWinter")), c.winter) << c.name;
    }
}

TEST(GrSteppePainterTest, DroughtTintsTheLandButNotTheHerd)
{
    GrSceneInput in;
    in.sheep = 4;
    in.dry = 1;
    const QStringList f = figuresOf(in);
    // Two passes: every plant before the first animal.
    const qsizetype lastPlant = f.lastIndexOf(QStringLiteral("paintBpStipa"));
    const qsizetype firstAnimal = f.indexOf(QStringLiteral("paintBaSheep"));
    ASSERT_GE(firstAnimal, 0);
    EXPECT_LT(lastPlant, firstAnimal);
    QImage dry;
    QImage green;
    figuresOf(in, &dry);
    in.dry = 0;
    figuresOf(in, &green);
    EXPECT_NE(dry, green);
}

TEST(GrSteppePainterTest, SameInputsPaintTheSameAndOnlyChangesRepaint)
{
    GrSceneInput in;
    in.grass = 0.6;
    in.goats = 2;
    QImage a;
    QImage b;
    figuresOf(in, &a);
    figuresOf(in, &b);
    EXPECT_EQ(a, b);
    const GrSteppePainter one(in);
    EXPECT_FALSE(GrSteppePainter(in).shouldRepaint(one));
    in.snow = 0.1;
    EXPECT_TRUE(GrSteppePainter(in).shouldRepaint(one));
    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QPainter p(&empty);
    QStringList none;
    grPaintSteppe(p, in, QSizeF(0, 10), &none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(GrSteppePainterTest, PreviewIsAMediumSummerSteppeWithTenAnimals)
{
    const GrSceneInput in = grPreviewScene();
    EXPECT_EQ(grStageFor(in.grass), GrStage::medium);
    const QStringList f = figuresOf(in);
    EXPECT_EQ(f.count(QStringLiteral("paintBaSheep")), 6);
    EXPECT_EQ(f.count(QStringLiteral("paintBaGoat")), 4);
    EXPECT_FALSE(f.contains(QStringLiteral("paintBsSteppeWinter")));
    QImage a;
    QImage b;
    figuresOf(in, &a);
    figuresOf(grPreviewScene(), &b);
    EXPECT_EQ(a, b);
}

QImage paintedAt(const GrSceneInput& in, QSizeF size)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    grPaintSteppe(p, in, size);
    return image;
}

// Under full snow only the tufts' tips, the herd, the kind of winter and the scatter show, so the
// kept snowed-under picture stands for any grass height, any cover with as many tufts and any
// drought: the scene drawn as it is looks as its kept stand-in, one scene after another (a kept
// picture that missed a change would show the scene before it).
TEST(GrSteppePainterTest, UnderFullSnowTheKeptPictureLooksAsTheSceneDrawn)
{
    struct Case {
        double grass, height, dry;
        int sheep, goats;
        bool zud;
    };
    const Case cases[] = {
        {0.69, 0.5, 0.7, 7, 5, true}, {0.7, 0.9, 0.0, 7, 5, true}, {0.7, 0.9, 0.0, 6, 5, true},
        {0.7, 0.9, 0.0, 6, 5, false}, {0.3, 0.2, 0.7, 6, 5, false}, {1, 1, 0, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grass << " " << c.height << " " << c.dry << " " << c.sheep << " "
                                        << c.goats << " " << c.zud);
        GrSceneInput in;
        in.snow = 1;
        in.seed = 3;
        in.grass = c.grass;
        in.height = c.height;
        in.dry = c.dry;
        in.sheep = c.sheep;
        in.goats = c.goats;
        in.zud = c.zud;
        QImage drawn;
        figuresOf(in, &drawn);  // with its figures named, the scene is drawn as it is
        QImage kept(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::transparent);
        {
            QPainter p(&kept);
            grPaintSteppe(p, in, kSize);
        }
        EXPECT_LE(largestDifference(drawn, kept, test_support::Alpha::compared), 1);
    }
}

// As the snow falls the bare and the snowed-under steppe are each drawn once and then blended
// (a new picture a frame would cost the whole scene again); while it thaws the snowed-under one
// is drawn again only when a tuft appears.
TEST(GrSteppePainterTest, ASnowfallDrawsItsTwoPicturesOnceAndThenBlendsThem)
{
    GrSceneInput in;
    in.grass = 0.7;
    in.height = 0.5;
    in.sheep = 8;
    in.goats = 4;
    in.zud = true;
    in.dry = 0.7;
    in.seed = 91;  // a scene no other test paints, so nothing of it is kept yet
    const QSizeF size(640, 360);
    const int before = grSnowPicturesDrawn();
    for (int i = 1; i <= 10; ++i) {
        in.snow = i / 10.0;
        paintedAt(in, size);
    }
    EXPECT_EQ(grSnowPicturesDrawn() - before, 2);
    // The thaw: the cover moves, a tuft only now and then.
    const int thawBefore = grSnowPicturesDrawn();
    int tufts = -1;
    int changes = 0;
    for (int i = 0; i <= 20; ++i) {
        in.grass = 0.7 - 0.01 * i;
        in.snow = 1 - i / 21.0;
        const int now = grSceneLayout(grUnderFullSnow(in), size).count(GrItemKind::tuft);
        changes += tufts >= 0 && now != tufts;
        tufts = now;
        paintedAt(in, size);
    }
    // A new bare steppe every frame once the snow thins; the snowed one (kept from the fall at
    // first) only at each new count of tufts.
    EXPECT_GT(changes, 2);
    EXPECT_EQ(grSnowPicturesDrawn() - thawBefore, 20 + changes);
}

// The late autumn draws the coming winter's two pictures ahead, a run of drawing steps a frame,
// under the still autumn it shows: the autumn frames look as the autumn does, and the first snow
// draws no picture of its own and looks, as the snow deepens, as it does with its pictures drawn
// there and then (a run drawn twice, left out or out of order would show at the tufts and animals).
TEST(GrSteppePainterTest, TheWinterDrawnAheadInTheAutumnLooksAsTheWinterDrawnAtTheFirstSnow)
{
    GrSceneInput autumn;
    autumn.grass = 0.62;
    autumn.height = 0.55;
    autumn.sheep = 9;
    autumn.goats = 3;
    autumn.zud = true;
    autumn.dry = 0.6;
    autumn.seed = 57;  // a scene no other test paints
    GrSceneInput winter = autumn;
    winter.dry = 0.7;
    const QSizeF size(640, 360);
    const QImage still = paintedAt(autumn, size);
    const double snows[] = {0.02, 0.5, 0.98};
    std::vector<QImage> drawnThen;
    for (const double snow : snows) {
        grForgetSnowPictures();
        winter.snow = snow;
        drawnThen.push_back(paintedAt(winter, size));
    }
    for (const int steps : {2, 7, 24}) {
        SCOPED_TRACE(steps);
        grForgetSnowPictures();
        const int before = grSnowPicturesDrawn();
        for (int step = 0; step <= steps; ++step) {
            QImage frame(size.toSize(), QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::white);
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            grPaintSteppeAhead(p, autumn, winter, step, steps, size);
            p.end();
            ASSERT_LE(largestDifference(frame, still, test_support::Alpha::compared), 1)
                << "step " << step;
        }
        EXPECT_EQ(grSnowPicturesDrawn() - before, 2);
        for (std::size_t i = 0; i < std::size(snows); ++i) {
            SCOPED_TRACE(snows[i]);
            winter.snow = snows[i];
            EXPECT_LE(largestDifference(paintedAt(winter, size), drawnThen[i],
                                        test_support::Alpha::compared),
                      1);
        }
        EXPECT_EQ(grSnowPicturesDrawn() - before, 2) << "the first snow drew a picture of its own";
    }
}

// A picture sits in a frame with rounded corners that clips what lies in it. Drawn inside that
// clip, the pasture pictures look the same whether drawn directly or replayed from their
// recorded steps (as the window repaints a picture it keeps): they narrow the frame's clip to
// their own box and never replace it, which left a fresh repaint up to 214 levels off the
// frames that came before it at the animals and tufts.
TEST(GrSteppePainterTest, DrawnInARoundedFrameItLooksTheSameReplayedAsDrawn)
{
    GrSceneInput grazed;
    grazed.grass = 0.45;
    grazed.sheep = 8;
    grazed.goats = 5;
    grazed.seed = 7;
    GrSceneInput winter = grazed;
    winter.snow = 0.6;
    winter.zud = true;
    const QSizeF size(144.749, 92.5873);
    const QTransform at = QTransform::fromTranslate(676.737, 206.585);
    const std::pair<const char*, std::function<void(QPainter&)>> pictures[] = {
        {"grazed steppe", [&](QPainter& p) { grPaintSteppe(p, grazed, size); }},
        {"zud winter", [&](QPainter& p) { grPaintSteppe(p, winter, size); }},
        {"two halves", [&](QPainter& p) { GrHalvesPainter(GrPasture::of(0.5, 0.6), 5, 5).paint(p, size); }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.first);
        const std::function<void(QPainter&)>& draw = picture.second;
        const auto drawn = [&](bool replayed) {
            QImage image(900, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            platform::ui::StillFace face;
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath frame;
            frame.addRoundedRect(QRectF(40, 40, 860, 350), 16, 16);
            p.setClipPath(frame);
            p.setTransform(at);
            if (replayed)
                face.paint(p, draw);
            else
                draw(p);
            return image;
        };
        const QImage a = drawn(false), b = drawn(true);
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                 std::abs(qBlue(u) - qBlue(v))});
            }
        EXPECT_LE(most, 1);
    }
}

}  // namespace
}  // namespace zirvel::grazing
