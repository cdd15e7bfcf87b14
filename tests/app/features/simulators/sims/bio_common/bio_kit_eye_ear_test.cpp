// The eye and ear figures against their layer tables (generated from the figure text), the
// properties every figure keeps, and how their users compose them: the front eye stacked about
// its opening, the section's clipped choroid and retina, the ossicles drawn again over the ear.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "bio_kit_eye_ear_expected.h"
#include "bk_figure_check.h"

#include <QtMath>

using namespace zirvel::bio;
using namespace zirvel::bio::figure_table;
using namespace zirvel::bio::figure_check;

namespace {

const std::map<std::string, Paint>& paints()
{
    static const std::map<std::string, Paint> table = {
        {"paintBoEyeFrontBack", paintBoEyeFrontBack},
        {"paintBoEyeFrontLids", paintBoEyeFrontLids},
        {"paintBoEyeIris",
         [](QPainter& p, const BioKitLook& l) { paintBoEyeIris(p, l, 0xFF6E8FB0); }},
        {"paintBoEyePupil", paintBoEyePupil},
        {"paintBoEyeGlint", paintBoEyeGlint},
        {"paintBoEyeSection", paintBoEyeSection},
        {"paintBoEyeLensThin", paintBoEyeLensThin},
        {"paintBoEarSection", paintBoEarSection},
        {"paintBoOssicles", paintBoOssicles},
    };
    return table;
}

class EyeEarFigure : public testing::TestWithParam<figure_table::Figure> {
protected:
    const Paint& paint() const { return paints().at(GetParam().name); }
};

TEST_P(EyeEarFigure, PaintsItsLayerTable)
{
    expectShapeList(GetParam(), eyeEarShapes());
    expectLayerTable(GetParam(), paint(), eyeEarGradients());
}

TEST_P(EyeEarFigure, ALookReachesOnlyItsOwnLayers)
{
    expectLookReachesOnlyItsLayers(GetParam(), paint());
}

TEST_P(EyeEarFigure, StaysInsideItsFrameAndLeavesThePainterAsFound)
{
    expectInsideExtent(GetParam(), paint(), false);
    expectPainterLeftAsFoundAndParsedOnce(paint());
}

INSTANTIATE_TEST_SUITE_P(Every, EyeEarFigure, testing::ValuesIn(eyeEarFigures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BioKitEyeEar, EveryFigureHasItsTableAndEveryTableItsFigure)
{
    EXPECT_EQ(paints().size(), eyeEarFigures().size());
    for (const figure_table::Figure& f : eyeEarFigures())
        EXPECT_EQ(paints().count(f.name), 1u) << f.name;
}

TEST(BioKitEyeEar, ClipsAreTheGivenPathsAndSharedByTheirFigures)
{
    for (const figure_table::Shape& s : eyeEarShapes()) {
        const BkShapes* list = listNamed(QString::fromUtf8(s.list));
        ASSERT_NE(list, nullptr) << s.list;
        EXPECT_EQ(list->text(s.index), QString::fromUtf8(s.text)) << s.list;
    }
    EXPECT_EQ(&boEyeOpenClip(), &boEyeOpenClip());
    EXPECT_EQ(&boEyePostClip(), &boEyePostClip());
    // The opening is the white of the back and the outline of the lids.
    const auto back = recordFigure(paintBoEyeFrontBack, {});
    const auto lids = recordFigure(paintBoEyeFrontLids, {});
    EXPECT_EQ(back[3].path, boEyeOpenClip());
    EXPECT_EQ(back[3].fillColor().rgba(), 0xFFFAFAF7u);
    int outlines = 0;
    for (const PaintRecord& r : lids)
        outlines += r.path == boEyeOpenClip() && r.stroked();
    EXPECT_EQ(outlines, 1);
    // The shading of the white and the lid's shadow stay inside the opening.
    for (std::size_t i = back.size() - 2; i < back.size(); ++i) {
        ASSERT_TRUE(back[i].clipped);
        EXPECT_EQ(back[i].clip, boEyeOpenClip());
    }
    ASSERT_TRUE(lids.front().clipped);
    EXPECT_EQ(lids.front().clip, boEyeOpenClip());
    EXPECT_FALSE(lids.back().clipped);
}

// The front eye as its callers stack it, with the pupil scaled by `pupil`.
void frontEye(QPainter& p, const BioKitLook& look, double pupil)
{
    paintBoEyeFrontBack(p, look);
    p.save();
    p.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
    p.translate(2, -6);
    paintBoEyeIris(p, look, 0xFF6E8FB0);
    p.save();
    p.scale(pupil, pupil);
    paintBoEyePupil(p, look);
    p.restore();
    paintBoEyeGlint(p, look);
    p.restore();
    paintBoEyeFrontLids(p, look);
}

TEST(BioKitEyeEar, FrontEyeStacksAboutItsOpening)
{
    for (double pupil : {1.0, 1.8, 0.55}) {
        SCOPED_TRACE(pupil);
        const auto records =
            recordFigure([&](QPainter& p, const BioKitLook& l) { frontEye(p, l, pupil); }, {});
        const auto iris = recordFigure(paints().at("paintBoEyeIris"), {});
        const std::size_t first = recordFigure(paintBoEyeFrontBack, {}).size();
        // Iris, pupil and glint: clipped to the opening and moved to the iris centre.
        const std::size_t middle = iris.size() + 1 + 2;
        for (std::size_t i = first; i < first + middle; ++i) {
            ASSERT_TRUE(records[i].clipped) << i;
            EXPECT_EQ(records[i].clip, boEyeOpenClip());
        }
        const PaintRecord& disc = records[first + iris.size()];
        EXPECT_EQ(disc.transform, QTransform(pupil, 0, 0, pupil, 2, -6));
        const QRectF pupilBox = disc.transform.map(disc.path).boundingRect();
        EXPECT_NEAR(pupilBox.width() / 2, 12 * pupil, 1e-9);
        EXPECT_LE(pupilBox.width() / 2, 34 - 12);  // well inside the iris at 1.8: 21.6
        for (std::size_t i = first + iris.size() + 1; i < first + middle; ++i)
            EXPECT_EQ(records[i].transform, QTransform::fromTranslate(2, -6)) << "glint unscaled";
        // The iris's upper edge meets the opening's top.
        const QRectF irisBox = records[first].transform.map(records[first].path).boundingRect();
        EXPECT_EQ(irisBox.top(), -40);
        EXPECT_EQ(boEyeOpenClip().boundingRect().top(), -40);
        // The lids come last, outside the clip.
        EXPECT_FALSE(records.back().clipped);
    }
}

TEST(BioKitEyeEar, IrisStreaksRunFromThePupilToTheRim)
{
    const BkShapes* list = listNamed(QStringLiteral("_boEyeIris"));
    const QPainterPath streaks = (*list)[1];
    ASSERT_EQ(streaks.elementCount(), 56);
    for (int k = 0; k < 28; ++k) {
        const QPointF from = streaks.elementAt(2 * k), to = streaks.elementAt(2 * k + 1);
        EXPECT_NEAR(std::hypot(from.x(), from.y()), 14, 0.08) << k;
        EXPECT_NEAR(std::hypot(to.x(), to.y()), 31, 0.08) << k;
        const double start = qRadiansToDegrees(std::atan2(from.y(), from.x()));
        const double end = qRadiansToDegrees(std::atan2(to.y(), to.x()));
        EXPECT_NEAR(std::remainder(start - k * 360.0 / 28, 360), 0, 0.5) << k;
        EXPECT_NEAR(std::remainder(end - start - 6, 360), 0, 0.5) << k;
    }
}

TEST(BioKitEyeEar, SectionShowsNoChoroidOrRetinaInFrontOfTheIris)
{
    const auto records = recordFigure(paintBoEyeSection, {});
    int clipped = 0;
    for (const PaintRecord& r : records) {
        if (!r.clipped)
            continue;
        ++clipped;
        EXPECT_EQ(r.clip, boEyePostClip());
        EXPECT_GE(r.path.intersected(r.clip).boundingRect().left(), -58 - 1e-3);
    }
    EXPECT_EQ(clipped, 2);
}

TEST(BioKitEyeEar, OssiclesDrawnAgainCoincideWithTheSection)
{
    const auto section = recordFigure(paintBoEarSection, {});
    const auto ossicles = recordFigure(paintBoOssicles, {});
    auto at = std::search(section.begin(), section.end(), ossicles.begin(), ossicles.end(),
                          [](const PaintRecord& a, const PaintRecord& b) {
                              return a.path == b.path && a.transform == b.transform
                                     && a.brush == b.brush && a.pen == b.pen;
                          });
    EXPECT_NE(at, section.end());
    // Enlarged 1.27 times about (32, −6).
    const QTransform t = ossicles.front().transform;
    EXPECT_NEAR(t.m11(), 1.27, 1e-12);
    EXPECT_EQ(t.map(QPointF(32, -6)), QPointF(32, -6));
}

TEST(BioKitEyeEar, EarLandmarksWhereTheSensesSimulatorLooks)
{
    const auto records = recordFigure(paintBoEarSection, {});
    auto centreOf = [&](QRgb fill) {
        for (const PaintRecord& r : records) {
            if (r.filled() && r.fillColor().rgba() == fill)
                return r.transform.map(r.path).boundingRect().center();
        }
        return QPointF(qQNaN(), qQNaN());
    };
    // Turned ovals carry their turn to four decimals.
    auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-3; };
    EXPECT_TRUE(near(centreOf(0xFFE8869C), QPointF(14, 8)));   // eardrum
    EXPECT_TRUE(near(centreOf(0xFF2F5FC7), QPointF(61, -2)));  // oval window
    EXPECT_TRUE(near(centreOf(0xFF2AA39A), QPointF(61, 20)));  // round window
    // The cochlea's disc, moved with the inner ear by (6, 0).
    for (const PaintRecord& r : records) {
        if (r.filled() && r.fillColor().rgba() == 0xFFF39A4E && r.path.elementCount() > 5) {
            EXPECT_TRUE(near(r.transform.map(r.path).boundingRect().center(), QPointF(90, 24)));
            break;
        }
    }
    // The nerve ends at (132, −16).
    for (const PaintRecord& r : records) {
        if (r.stroked() && r.strokeColor().rgba() == 0xFFF4D23C && r.pen.widthF() == 12) {
            EXPECT_EQ(r.transform.map(r.path.currentPosition()), QPointF(132, -16));
        }
    }
}

}  // namespace
