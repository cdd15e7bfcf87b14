#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::senses {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kRay = 0xFFE8873A;
constexpr QRgb kRayDash = 0xBFE8873A;
constexpr QRgb kGap = 0xFF2A1F1D;
constexpr QRgb kSharp = 0xFF2E9E4F;
constexpr QRgb kBlurred = 0xFFD9473B;

struct Drawn {
    std::vector<QPainterPath> rays;           // the orange rays, in canvas pixels
    std::vector<QRectF> continuations;        // bounds of each ray's dashed continuation
    std::vector<QPainterPath> gap;            // the gap's dashes and its ticks
    std::vector<QRgb> points;                 // colours of the image point's disc
    std::vector<QPointF> pointCentres;
    std::vector<QPainterPath> fibres;
    QStringList texts;
    std::vector<const PaintRecord*> textRecords;
};

Drawn drawn(RecordingDevice& d, const SnEye& eye, QSizeF size, double labelSize = 11)
{
    d.clear();
    {
        QPainter p(&d);
        SnEyePainter(eye, labelSize).paint(p, size);
    }
    Drawn out;
    for (const PaintRecord& r : d.records()) {
        if (r.kind == PaintRecord::Kind::Text) {
            out.textRecords.push_back(&r);
            continue;
        }
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const QPainterPath path = r.transform.map(r.path);
        // A ray is drawn a straight piece at a time: the pieces that go on from where the last
        // one ended make one ray.
        if (r.stroked() && r.strokeColor().rgba() == kRay) {
            if (!out.rays.empty() && path.elementCount() > 0
                && QLineF(out.rays.back().currentPosition(), path.elementAt(0)).length() < 1e-9)
                for (int i = 1; i < path.elementCount(); ++i)
                    out.rays.back().lineTo(path.elementAt(i));
            else
                out.rays.push_back(path);
        }
        if (r.stroked() && r.strokeColor().rgba() == kRayDash)
            out.continuations.push_back(path.boundingRect());
        // The gap is drawn straight on the canvas; the eye's ink lies under the figure's scale.
        if (r.stroked() && r.strokeColor().rgba() == kGap && r.transform.isIdentity() && r.pen.widthF() == 2)
            out.gap.push_back(path);
        if (r.stroked() && r.strokeColor().rgba() == 0xFFB8A07E)
            out.fibres.push_back(r.path);
        if (r.filled() && r.brush.style() == Qt::SolidPattern
            && (r.fillColor().rgba() == kSharp || r.fillColor().rgba() == kBlurred)) {
            out.points.push_back(r.fillColor().rgba());
            out.pointCentres.push_back(path.boundingRect().center());
        }
    }
    out.texts = d.texts();
    return out;
}

int curves(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).type == QPainterPath::CurveToElement;
    return n;
}

class SnEyePainterTest : public testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// What the eye view shows for the textbook cases: the dashed continuation only while the image
// lies behind the drawn retina, the gap and its label only while the eye is not sharp, the image
// point green when sharp, red when not, and none once the image lies past the window.
TEST_F(SnEyePainterTest, ContinuationGapLabelAndImagePointFollowTheFocus)
{
    const QSizeF size(640, 300);  // 10 px per mm
    const SnEyeFit fit = SnEyeFit::of(size);
    const auto px = [&fit](double mm) { return fit.to(mm, 0).x(); };
    struct Case {
        const char* name;
        SnEye eye;
        std::optional<double> continuationTo;  // mm
        std::optional<std::pair<double, double>> gap;
        const char* label;
        std::optional<QRgb> point;
        QPointF pointMm;
    };
    const SnEye normal;
    const Case cases[] = {
        {"normal at 5 m", normal, 17.2, std::nullopt, nullptr, kSharp, {17.2, -1.72}},
        {"normal at 0.1 m", normal.withDistance(0.1), 29.19, std::pair{17.0, 29.19}, "торлогийн ард", kBlurred,
         {29.19, -2.92}},
        {"diverging glasses at 0.1 m", normal.withDistance(0.1).withGlasses(SnGlasses::diverging), 30.0,
         std::pair{17.0, 30.0}, "торлогийн ард", std::nullopt, {}},
        {"long eye at 5 m", normal.withEyeball(SnEyeball::long_), std::nullopt, std::pair{17.2, 21.0},
         "торлогийн өмнө", kBlurred, {17.2, -1.72}},
        {"focused at 25 cm", normal.withDistance(0.25).withAcc(4), std::nullopt, std::nullopt, nullptr, kSharp,
         {17, -1.7}},
    };
    RecordingDevice d(size.toSize());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn got = drawn(d, c.eye, size);
        EXPECT_EQ(got.rays.size(), 3u);
        if (c.continuationTo) {
            ASSERT_EQ(got.continuations.size(), 3u);
            // Dashes of 0.7 mm from the retina; the last drawn one ends at most two dashes short.
            for (const QRectF& line : got.continuations) {
                EXPECT_NEAR(line.left(), px(snDrawRetina(c.eye)), 0.5);
                EXPECT_LE(line.right(), px(*c.continuationTo) + 0.2);
                EXPECT_GT(line.right(), px(*c.continuationTo) - 1.4 * fit.scale - 0.2);
            }
        } else {
            EXPECT_TRUE(got.continuations.empty());
        }
        if (c.gap) {
            ASSERT_EQ(got.gap.size(), 2u) << "the dashes and the ticks";
            const QRectF ticks = got.gap[1].boundingRect();
            EXPECT_NEAR(ticks.left(), px(c.gap->first), 0.2);
            EXPECT_NEAR(ticks.right(), px(c.gap->second), 0.2);
            EXPECT_NEAR(ticks.height(), 12, 1e-9);
            EXPECT_EQ(got.texts, QStringList{QString::fromUtf8(c.label)});
        } else {
            EXPECT_TRUE(got.gap.empty());
            EXPECT_TRUE(got.texts.isEmpty());
        }
        if (c.point) {
            ASSERT_EQ(got.points.size(), 1u);
            EXPECT_EQ(got.points[0], *c.point);
            EXPECT_NEAR(got.pointCentres[0].x(), fit.to(c.pointMm.x(), 0).x(), 0.15);
            EXPECT_NEAR(got.pointCentres[0].y(), fit.to(0, c.pointMm.y()).y(), 0.15);
        } else {
            EXPECT_TRUE(got.points.empty());
        }
    }
}

// Without glasses a ray runs straight from the window's edge to the lens; with glasses it bends
// where it passes them, 20 mm in front of the eye. Every ray ends on the drawn retina.
TEST_F(SnEyePainterTest, RaysBendAtTheGlassesAndEndOnTheRetina)
{
    const QSizeF size(640, 300);
    const SnEyeFit fit = SnEyeFit::of(size);
    RecordingDevice d(size.toSize());
    for (SnGlasses glasses : {SnGlasses::none, SnGlasses::diverging, SnGlasses::converging}) {
        for (SnEyeball ball : {SnEyeball::normal, SnEyeball::long_, SnEyeball::short_}) {
            SCOPED_TRACE(testing::Message() << int(glasses) << " " << int(ball));
            const SnEye eye = SnEye{}.withGlasses(glasses).withEyeball(ball).withDistance(0.5);
            const Drawn got = drawn(d, eye, size);
            ASSERT_EQ(got.rays.size(), 3u);
            for (const QPainterPath& ray : got.rays) {
                const int corners = glasses == SnGlasses::none ? 3 : 4;
                ASSERT_EQ(ray.elementCount(), corners);
                EXPECT_NEAR(ray.elementAt(0).x, fit.to(kSnDrawTreeX, 0).x(), 1e-9);
                if (glasses != SnGlasses::none)
                    EXPECT_NEAR(ray.elementAt(1).x, fit.to(-20, 0).x(), 1e-9);
                EXPECT_NEAR(ray.elementAt(corners - 2).x, fit.to(0, 0).x(), 1e-9);
                EXPECT_NEAR(ray.elementAt(corners - 1).x, fit.to(snDrawRetina(eye), 0).x(), 1e-9);
            }
        }
    }
}

// The rays leave the drawn tree's top at every distance, with and without glasses, and the tree
// is drawn smaller the farther it stands (at 5 m it is no longer the tree of 25 cm).
TEST_F(SnEyePainterTest, TheRaysLeaveTheTreeTopAndTheTreeShrinksWithDistance)
{
    const QSizeF size(640, 300);
    const SnEyeFit fit = SnEyeFit::of(size);
    RecordingDevice d(size.toSize());
    double lastTop = -1;
    for (const double metres : {0.1, 0.25, 1.0, 5.0}) {
        for (SnGlasses glasses : {SnGlasses::none, SnGlasses::diverging}) {
            SCOPED_TRACE(testing::Message() << metres << " m, glasses " << int(glasses));
            const SnEye eye = SnEye{}.withGlasses(glasses).withDistance(metres);
            const SnEyeLayout layout = SnEyeLayout::of(eye, size);
            EXPECT_NEAR(layout.treeBase.y(), fit.to(0, 0).y(), 1e-9);
            const Drawn got = drawn(d, eye, size);
            ASSERT_EQ(got.rays.size(), 3u);
            // From inside the crown, just under the tip the tree is drawn over them with.
            const double treePx = layout.treeBase.y() - layout.treeTop.y();
            for (const QPainterPath& ray : got.rays) {
                EXPECT_NEAR(ray.elementAt(0).x, layout.treeTop.x(), 1e-9);
                EXPECT_GT(ray.elementAt(0).y, layout.treeTop.y());
                EXPECT_LT(ray.elementAt(0).y, layout.treeTop.y() + 0.3 * treePx);
            }
        }
        const double top = SnEyeLayout::of(SnEye{}.withDistance(metres), size).treeTop.y();
        if (lastTop >= 0)
            EXPECT_GT(top, lastTop) << metres;  // lower on the canvas: a smaller tree
        lastTop = top;
    }
    EXPECT_LT(snDrawTreeHeight(5.0), 0.5 * snDrawTreeHeight(0.25));
}

// The label stays whole on the canvas: pushed left to end 2 px before the right edge, never
// starting left of 2 px, and otherwise centred under the gap.
TEST_F(SnEyePainterTest, TheGapLabelStaysInsideTheCanvas)
{
    const SnEye behind = SnEye{}.withDistance(0.1);
    struct Case {
        QSizeF size;
        double labelSize;
        const char* where;
    };
    const Case cases[] = {
        {{640, 300}, 11, "centred"}, {{160, 76}, 12, "right"}, {{50, 24}, 12, "left"},
    };
    RecordingDevice d(QSize(640, 300));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Drawn got = drawn(d, behind, c.size, c.labelSize);
        ASSERT_EQ(got.textRecords.size(), 1u);
        const PaintRecord& text = *got.textRecords[0];
        EXPECT_EQ(text.font.pixelSize() > 0 ? double(text.font.pixelSize()) : text.font.pointSizeF(),
                  c.labelSize);
        const double left = text.position.x();
        const double right = left + text.textWidth;
        const QLineF gap(got.gap[1].boundingRect().topLeft(), got.gap[1].boundingRect().topRight());
        if (std::string(c.where) == "centred")
            EXPECT_NEAR((left + right) / 2, (gap.x1() + gap.x2()) / 2, 0.05);
        if (std::string(c.where) == "right")
            EXPECT_NEAR(right, c.size.width() - 2, 0.05);
        if (std::string(c.where) == "left")
            EXPECT_NEAR(left, 2, 0.01);
        // Its white backing: 3 px either side, from 1 px above the text to 2 below it, 9 px
        // under the gap.
        const auto box = SnEyePainter(behind, c.labelSize).labelBox(c.size);
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->left(), left - 3, 0.05);
        EXPECT_NEAR(box->right(), right + 3, 0.05);
        EXPECT_NEAR(box->top(), gap.y1() + 6 + 9 - 1, 0.01);
    }
    EXPECT_FALSE(SnEyePainter(SnEye{}, 11).labelBox({640, 300}));
}

TEST_F(SnEyePainterTest, TheFibresHangSlackOnceTheMuscleContracts)
{
    const QSizeF size(640, 300);
    RecordingDevice d(size.toSize());
    struct Case {
        double acc;  // contraction acc / 10
        bool slack;
    };
    for (const Case c : {Case{0, false}, Case{0.4, false}, Case{0.5, true}, Case{10, true}}) {
        SCOPED_TRACE(c.acc);
        const Drawn got = drawn(d, SnEye{}.withAcc(c.acc), size);
        ASSERT_EQ(got.fibres.size(), 1u);
        EXPECT_EQ(curves(got.fibres[0]) > 0, c.slack);
        // Six fibres, each one stroke from the lens rim to the ciliary ring.
        int starts = 0;
        for (int i = 0; i < got.fibres[0].elementCount(); ++i)
            starts += got.fibres[0].elementAt(i).type == QPainterPath::MoveToElement;
        EXPECT_EQ(starts, 6);
    }
}

TEST(SnEyePainter, RepaintsWhenTheEyeOrTheLabelSizeChanges)
{
    const SnEye eye;
    const SnEyePainter base(eye, 11);
    EXPECT_FALSE(SnEyePainter(eye, 11).shouldRepaint(base));
    for (const SnEyePainter& other :
         {SnEyePainter(eye, 12), SnEyePainter(eye.withDistance(0.25), 11), SnEyePainter(eye.withAcc(1), 11),
          SnEyePainter(eye.withEyeball(SnEyeball::short_), 11),
          SnEyePainter(eye.withGlasses(SnGlasses::converging), 11)})
        EXPECT_TRUE(other.shouldRepaint(base));
}

TEST(SnEyePainterDashes, EveryOtherOfNEqualPiecesIsDrawn)
{
    struct Case {
        double length, dash;
        std::vector<std::pair<double, double>> pieces;
    };
    const Case cases[] = {
        {0.9, 4, {}},                                    // under a pixel: nothing
        {3, 4, {{0, 3}}},                                // shorter than a dash: one stroke
        {10, 4, {{0, 5}}},                               // two pieces of 5
        {20, 4, {{0, 4}, {8, 12}, {16, 20}}},            // five of 4
        {21, 4, {{0, 4.2}, {8.4, 12.6}, {16.8, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        RecordingDevice d;
        {
            QPainter p(&d);
            SnEyePainter::dashed(p, {10, 50}, {10 + c.length, 50}, QPen(Qt::black, 2), c.dash);
        }
        std::vector<std::pair<double, double>> got;
        for (const PaintRecord& r : d.records())
            for (int i = 0; i + 1 < r.path.elementCount(); i += 2)
                got.emplace_back(r.path.elementAt(i).x - 10, r.path.elementAt(i + 1).x - 10);
        ASSERT_EQ(got.size(), c.pieces.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.pieces[i].first, 1e-9);
            EXPECT_NEAR(got[i].second, c.pieces[i].second, 1e-9);
        }
    }
}

// The eye is kept: a new distance or glasses only blits it, a new muscle state draws the window
// the muscle moves in once more (over the eyeball's kept coats and under its outlines), and the
// kept picture matches the one drawn in full, the frame that makes the images and the next.
TEST(SnEyePainterKeeping, OnlyTheMusclesWindowIsDrawnForANewStateAndTheKeptEyeMatchesTheDrawnOne)
{
    platform::ui::CacheRegistry::clearAll();
    QImage canvas(640, 300, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&canvas](const SnEye& eye) {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        SnEyePainter(eye, 11).paint(p, QSizeF(640, 300));
    };
    const int figures = snEyeFiguresDrawn();
    paint(SnEye{});
    EXPECT_EQ(snEyeFiguresDrawn() - figures, 1);
    for (double metres : {0.1, 0.25, 5.0})
        paint(SnEye{}.withDistance(metres).withGlasses(SnGlasses::diverging));
    EXPECT_EQ(snEyeFiguresDrawn() - figures, 1);
    paint(SnEye{}.withAcc(6));
    EXPECT_EQ(snEyeFiguresDrawn() - figures, 2);
    paint(SnEye{}.withEyeball(SnEyeball::long_));
    EXPECT_EQ(snEyeFiguresDrawn() - figures, 3);
    // A sweep of the muscle and back again draws each of its states once.
    for (int round = 0; round < 2; ++round)
        for (double acc = 0; acc <= 10; acc += 0.25)
            paint(SnEye{}.withDistance(0.25).withAcc(acc));
    EXPECT_EQ(snEyeFiguresDrawn() - figures, 3 + 41 - 2);

    struct Case {
        SnEye eye;
        QSizeF size;
        QPointF offset;
    };
    const Case cases[] = {
        {SnEye{}, {640, 300}, {0, 0}},
        {SnEye{}.withDistance(0.25).withAcc(10), {640, 300}, {0.5, 0.5}},  // thickest lens, slack fibres
        {SnEye{}.withDistance(0.25).withAcc(0.25), {593, 279}, {0.2, 0.9}},
        {SnEye{}.withEyeball(SnEyeball::short_).withAcc(3), {333, 157}, {0.4, 0.7}},
        {SnEye{}.withEyeball(SnEyeball::long_).withDistance(0.1), {854, 400}, {0.5, 0.25}},
        {SnEye{}.withEyeball(SnEyeball::long_).withGlasses(SnGlasses::diverging).withAcc(5), {700, 330}, {0, 0.5}},
        {SnEye{}.withEyeball(SnEyeball::short_).withGlasses(SnGlasses::converging).withAcc(8), {700, 330}, {0.75, 0}},
        {SnEye{}.withEyeball(SnEyeball::long_).withAcc(10), {160, 76}, {0.3, 0.3}},  // outlines widened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        EXPECT_LE(keptPartsDifference(SnEyePainter(c.eye, 11), c.size, c.offset, snKeepEyeParts, 2), 2);
    }
    platform::ui::CacheRegistry::clearAll();
}

// A window that leaves out part of what the muscle moves shows: the eye kept with it is far
// from the eye drawn in full, so the comparison above would catch a window drawn too small.
TEST(SnEyePainterKeeping, AMovingWindowTooSmallForTheMusclesPartsShows)
{
    platform::ui::CacheRegistry::clearAll();
    const auto figure = [](const std::optional<QRectF>& window, double contraction) {
        QImage image(420, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(130.3, 150.6);
        p.scale(1.2, 1.2);
        if (window) {
            snPaintEyeFigureMovingIn(p, SnEyeball::normal, contraction, *window);
        } else {
            snKeepEyeParts(false);
            snPaintEyeFigure(p, SnEyeball::normal, contraction);
            snKeepEyeParts(true);
        }
        p.end();
        return image;
    };
    const QRectF window = snEyeMovingWindow();
    for (double contraction : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(contraction);
        EXPECT_LE(test_support::largestDifference(figure(window, contraction), figure(std::nullopt, contraction)), 2);
        // The ciliary body's base and the iris's outer ends left out.
        EXPECT_GT(test_support::largestDifference(figure(window.adjusted(0, 8, 0, -8), contraction),
                                    figure(std::nullopt, contraction)),
                  40);
        // The thickest lens's back left out.
        if (contraction == 1.0)
            EXPECT_GT(test_support::largestDifference(figure(window.adjusted(0, 0, -6, 0), contraction),
                                        figure(std::nullopt, contraction)),
                      40);
    }
    platform::ui::CacheRegistry::clearAll();
}

// On an image the rays and halos are laid on the pixels by distance; they look as Qt's strokes do
// (which it draws where it cannot, here on an image that is not premultiplied).
TEST(SnEyePainterKeeping, TheRaysLaidOnThePixelsLookAsQtStrokesThem)
{
    for (const SnEye& eye : {SnEye{}.withDistance(0.1), SnEye{}.withEyeball(SnEyeball::long_).withGlasses(SnGlasses::diverging)}) {
        const auto painted = [&eye](QImage::Format format) {
            QImage image(700, 330, format);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            SnEyePainter(eye, 11).paint(p, QSizeF(700, 330));
            p.end();
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const QImage laid = painted(QImage::Format_ARGB32_Premultiplied);
        const QImage stroked = painted(QImage::Format_ARGB32);
        EXPECT_LE(test_support::largestDifference(laid, stroked), 20);
    }
}

}  // namespace
}  // namespace zirvel::senses
