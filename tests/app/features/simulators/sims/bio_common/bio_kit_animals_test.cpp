// What the simulators rely on in the animal figures beyond their layer tables: the named colours'
// defaults, the fly's two abdomens, the horned cow around the plain one, the raised and enlarged
// groups, the moth's clipped pattern and the mirrored wings.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

using Draw = std::function<void(QPainter&)>;

std::vector<PaintRecord> record(const Draw& draw)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

std::vector<PaintRecord> pathsOf(const std::vector<PaintRecord>& records)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path)
            out.push_back(r);
    }
    return out;
}

void expectSameRecords(const std::vector<PaintRecord>& a, const std::vector<PaintRecord>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].path, b[i].path);
        EXPECT_EQ(a[i].rect, b[i].rect);
        EXPECT_EQ(a[i].pen, b[i].pen);
        EXPECT_EQ(a[i].brush, b[i].brush);
        EXPECT_EQ(a[i].transform, b[i].transform);
        EXPECT_EQ(a[i].clipped, b[i].clipped);
    }
}

const BioKitLook look;

struct DefaultCase {
    const char* name;
    Draw withoutColours;
    Draw withTheDefaults;
};

TEST(BioKitAnimals, NamedColoursDefaultToTheirValuesAlsoThroughTheFigureValues)
{
    const BioKitFigure goat = paintBaGoat;
    const BioKitFigure beetle = paintBaBeetle;
    const std::vector<DefaultCase> cases = {
        {"beetle", [](QPainter& p) { paintBaBeetle(p, look); },
         [](QPainter& p) { paintBaBeetle(p, look, {.coat = 0xFF3E4A3A}); }},
        {"beetle value", [&](QPainter& p) { beetle(p, look); },
         [](QPainter& p) { paintBaBeetle(p, look, {.coat = 0xFF3E4A3A}); }},
        {"goat", [](QPainter& p) { paintBaGoat(p, look); },
         [](QPainter& p) { paintBaGoat(p, look, {.coat = 0xFFF4F0E6, .horn = 0xFFA8957A}); }},
        {"goat value", [&](QPainter& p) { goat(p, look); },
         [](QPainter& p) { paintBaGoat(p, look, {.coat = 0xFFF4F0E6, .horn = 0xFFA8957A}); }},
        {"horse", [](QPainter& p) { paintBaHorse(p, look); },
         [](QPainter& p) { paintBaHorse(p, look, {.coat = 0xFF7B4429, .points = 0xFF1E1714}); }},
        {"rabbit eye", [](QPainter& p) { paintBaRabbit(p, look, 0xFF7D6B5D, 0xFF5E4F44); },
         [](QPainter& p) { paintBaRabbit(p, look, 0xFF7D6B5D, 0xFF5E4F44, {.eye = 0xFF1E1714}); }},
        {"moth speck", [](QPainter& p) { paintBaMoth(p, look, 0xFFEDE8DA); },
         [](QPainter& p) { paintBaMoth(p, look, 0xFFEDE8DA, {.speck = 0xFF3A3430}); }},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameRecords(record(c.withoutColours), record(c.withTheDefaults));
    }
    // A changed named colour does reach the drawing.
    const auto brown = record([](QPainter& p) { paintBaGoat(p, look, {.coat = 0xFF8D6E63}); });
    EXPECT_NE(brown[1].fillColor(),
              record([](QPainter& p) { paintBaGoat(p, look); })[1].fillColor());
}

bool insideAbdomen(const PaintRecord& r)
{
    const QRectF box = r.deviceBounds();
    return box.top() >= -4.05 && box.bottom() <= 30.05;
}

TEST(BioKitAnimals, TheTwoFliesDifferOnlyInTheAbdomen)
{
    auto part = [](const Draw& draw) { return pathsOf(record(draw)); };
    const auto legs = part([](QPainter& p) { paintBaFlyLegs(p, look); });
    const auto front = part([](QPainter& p) { paintBaFlyFront(p, look, 0xFFC62828); });
    const auto wings = part([](QPainter& p) { paintBaFlyWings(p, look); });
    struct Sex {
        const char* name;
        std::vector<PaintRecord> fly, abdomen;
    };
    const std::vector<Sex> sexes = {
        {"female", part([](QPainter& p) { paintBaFly(p, look, 0xFFC62828); }),
         part([](QPainter& p) { paintBaFlyAbdF(p, look); })},
        {"male", part([](QPainter& p) { paintBaFlyMale(p, look, 0xFFC62828); }),
         part([](QPainter& p) { paintBaFlyAbdM(p, look); })},
    };
    for (const Sex& s : sexes) {
        SCOPED_TRACE(s.name);
        // Legs under everything, then the abdomen, the front, and the wings over everything.
        std::vector<PaintRecord> parts = legs;
        parts.insert(parts.end(), s.abdomen.begin(), s.abdomen.end());
        parts.insert(parts.end(), front.begin(), front.end());
        parts.insert(parts.end(), wings.begin(), wings.end());
        expectSameRecords(s.fly, parts);
        for (const PaintRecord& r : s.abdomen)
            EXPECT_TRUE(insideAbdomen(r)) << r.describe().toStdString();
    }
}

TEST(BioKitAnimals, TheHornedCowIsTheCowBetweenItsHorns)
{
    const auto cow = record([](QPainter& p) { paintBaCow(p, look); });
    const auto horned = record([](QPainter& p) { paintBaCowHorned(p, look); });
    ASSERT_EQ(horned.size(), cow.size() + 6);  // back horn 3 records, front horn and tip 3
    expectSameRecords({horned.begin() + 3, horned.end() - 3}, cow);
    // The horns are drawn in the figure's own frame.
    for (std::size_t i : {0u, 1u, 2u, unsigned(horned.size()) - 1})
        EXPECT_TRUE(horned[i].transform.isIdentity()) << i;
}

QTransform about(double x, double y, double factor)
{
    QTransform t;
    t.translate(x, y);
    t.scale(factor, factor);
    t.translate(-x, -y);
    return t;
}

struct GroupCase {
    const char* name;
    Draw draw;
    std::vector<QTransform> transforms;  // every path is drawn under one of these, each used
};

TEST(BioKitAnimals, RaisedEnlargedAndMirroredGroupsUseTheirTransforms)
{
    QTransform corsacHead = QTransform::fromTranslate(0, -5.4);
    corsacHead.translate(-47.6, -62.6);
    corsacHead.scale(1.2, 1.2);
    corsacHead.translate(47.6, 62.6);
    const std::vector<GroupCase> cases = {
        {"wolf",
         [](QPainter& p) { paintBaWolf(p, look, 0xFF8D8D8D); },
         {QTransform(), QTransform::fromTranslate(0, -8)}},
        {"corsac",
         [](QPainter& p) { paintBaCorsac(p, look, 0xFFD9A066); },
         {QTransform(), QTransform::fromTranslate(0, -5.4), corsacHead}},
        {"cow", [](QPainter& p) { paintBaCow(p, look); }, {QTransform(), about(-86, -126, 1.12)}},
        {"billy goat",
         [](QPainter& p) { paintBaGoatBuck(p, look); },
         {QTransform::fromScale(1.08, 1.08), QTransform()}},
        {"kestrel",
         [](QPainter& p) { paintBaKestrelFly(p, look, 0xFFC77D2E); },
         {QTransform(), QTransform::fromScale(-1, 1)}},
        {"eagle in flight",
         [](QPainter& p) { paintBaEagleFly(p, look); },
         {QTransform(), QTransform::fromScale(-1, 1)}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> uses(c.transforms.size());
        for (const PaintRecord& r : pathsOf(record(c.draw))) {
            std::size_t k = 0;
            while (k < c.transforms.size() && !qFuzzyCompare(r.transform, c.transforms[k]))
                ++k;
            ASSERT_LT(k, c.transforms.size()) << r.describe().toStdString();
            ++uses[k];
        }
        for (int n : uses)
            EXPECT_GT(n, 0);
    }
    // The corsac's head grows about the neck point, which only rises.
    EXPECT_EQ(corsacHead.map(QPointF(-47.6, -62.6)), QPointF(-47.6, -68));
    // The billy goat's shadow grows with its body; the goat body's own is not scaled in height.
    const auto buck = record([](QPainter& p) { paintBaGoatBuck(p, look); });
    const auto body = record([](QPainter& p) { paintBaGoatBody(p, look, 0xFFF4F0E6); });
    EXPECT_NEAR(buck[0].deviceBounds().width(), 1.08 * body[0].deviceBounds().width(), 0.5);
}

TEST(BioKitAnimals, FlyingWingsAreExactMirrors)
{
    for (const Draw& draw :
         std::vector<Draw>{[](QPainter& p) { paintBaKestrelFly(p, look, 0xFFC77D2E); },
                           [](QPainter& p) { paintBaEagleFly(p, look); }}) {
        std::vector<PaintRecord> left, right;
        for (const PaintRecord& r : pathsOf(record(draw))) {
            if (r.transform.m11() < 0)
                left.push_back(r);
            else if (r.deviceBounds().left() > 0)
                right.push_back(r);
        }
        ASSERT_FALSE(left.empty());
        ASSERT_EQ(left.size(), right.size());
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(left[i].path, right[i].path);
            EXPECT_EQ(left[i].pen, right[i].pen);
            EXPECT_EQ(left[i].brush, right[i].brush);
            const QRectF l = left[i].deviceBounds(), r = right[i].deviceBounds();
            EXPECT_NEAR(l.left(), -r.right(), 1e-9);
            EXPECT_NEAR(l.right(), -r.left(), 1e-9);
        }
    }
}

TEST(BioKitAnimals, MothPatternStaysInsideTheForeWingsAndTheDotsAreNotMirrored)
{
    EXPECT_EQ(&baMothClip(), &baMothClip());
    const QRectF clipBox = baMothClip().boundingRect();
    EXPECT_NEAR(clipBox.left(), -56, 0.05);
    EXPECT_NEAR(clipBox.right(), -3, 0.05);
    EXPECT_NEAR(clipBox.top(), -18, 0.05);
    EXPECT_NEAR(clipBox.bottom(), 22, 0.05);

    const auto records = record([](QPainter& p) { paintBaMoth(p, look, 0xFF3E3A39); });
    const QPainterPath right = QTransform::fromScale(-1, 1).map(baMothClip());
    int leftClipped = 0, rightClipped = 0;
    for (const PaintRecord& r : records) {
        if (!r.clipped)
            continue;
        // Speckles and cross-lines, in the speck colour, inside their side's fore wing.
        EXPECT_EQ(r.strokeColor().rgb(), QColor::fromRgba(0xFF3A3430).rgb());
        if (r.transform.m11() > 0) {
            EXPECT_EQ(r.clip, baMothClip());
            ++leftClipped;
        } else {
            EXPECT_EQ(r.clip.boundingRect(), right.boundingRect());
            ++rightClipped;
        }
    }
    EXPECT_EQ(leftClipped, 2);
    EXPECT_EQ(rightClipped, 2);
    const PaintRecord& dots = records.back();
    EXPECT_TRUE(dots.transform.isIdentity());
    EXPECT_FALSE(dots.clipped);
    EXPECT_EQ(dots.fillColor().rgba(), 0xFF3A3430u);
    EXPECT_EQ(dots.path.boundingRect(), QRectF(QPointF(-27.3, -1.3), QPointF(27.3, 1.3)));
}

}  // namespace
