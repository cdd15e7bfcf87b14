#include "app/features/simulators/sims/evolution_evidence/model/ee_limbs.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

using namespace zirvel;
using K = EeBoneKind;

constexpr EeAnimal kAnimals[] = {EeAnimal::human, EeAnimal::bat, EeAnimal::whale, EeAnimal::horse};

int presentCount(const std::vector<EeBone>& bones)
{
    return int(std::count_if(bones.begin(), bones.end(), [](const EeBone& b) { return b.present(); }));
}

// The whole length of a digit: its metacarpal and phalanges.
double digitLength(const std::vector<EeBone>& bones, int digit)
{
    double sum = 0;
    for (const EeBone& b : bones)
        if (b.digit == digit)
            sum += b.length();
    return sum;
}

const EeBone& lastOfDigit(const std::vector<EeBone>& bones, int digit)
{
    const EeBone* last = nullptr;
    for (const EeBone& b : bones)
        if (b.digit == digit)
            last = &b;
    return *last;
}

TEST(EeLimbBones, EachLimbIsAChainFromShoulderToFingertipsWithEveryDigitOnOneRay)
{
    for (const EeAnimal a : kAnimals) {
        SCOPED_TRACE(int(a));
        const auto bones = eeLimbBones(eeLimbRecord(a));
        ASSERT_EQ(bones.size(), 23u);
        EXPECT_EQ(bones[0].base, QPointF(0, 0));
        // The forearm runs from the elbow to the wrist, the carpus from the wrist on.
        const QPointF forearmStart = (bones[1].base + bones[2].base) / 2;
        const QPointF wrist = (bones[1].tip + bones[2].tip) / 2;
        EXPECT_NEAR(QLineF(forearmStart, bones[0].tip).length(), 0, 1e-9);
        EXPECT_NEAR(QLineF(wrist, bones[3].base).length(), 0, 1e-9);
        for (int d = 0; d < 5; ++d) {
            QPointF at;
            bool first = true;
            QPointF dir;
            for (const EeBone& b : bones) {
                if (b.digit != d)
                    continue;
                if (!first)
                    EXPECT_NEAR(QLineF(at, b.base).length(), 0, 1e-9) << "digit " << d;
                if (b.length() > 1e-9) {
                    const QPointF u = (b.tip - b.base) / b.length();
                    if (!dir.isNull())
                        EXPECT_NEAR(u.x() * dir.y() - u.y() * dir.x(), 0, 1e-9) << "digit " << d;
                    dir = u;
                }
                at = b.tip;
                first = false;
            }
        }
    }
}

TEST(EeLimbBones, TheMorphKeepsTheBoneListAndClampsItsPosition)
{
    struct Case {
        const char* name;
        EeAnimal animal;
        double t;
        int present;
    };
    const Case cases[] = {
        {"horse at its own limb: digit III with two splints", EeAnimal::horse, 1, 10},
        {"horse half way: every bone still there", EeAnimal::horse, 0.5, 23},
        {"bat", EeAnimal::bat, 1, 23},
        {"human arm", EeAnimal::whale, 0, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bones = eeMorphBones(c.animal, c.t);
        EXPECT_EQ(bones.size(), 23u);
        EXPECT_EQ(presentCount(bones), c.present);
    }
    EXPECT_EQ(eeMorphBones(EeAnimal::bat, 1.7), eeMorphBones(EeAnimal::bat, 1));
    EXPECT_EQ(eeMorphBones(EeAnimal::horse, -0.4), eeLimbBones(eeLimbRecord(EeAnimal::human)));
    // The horse's lost bones shrink to half the human length half way.
    const auto half = eeMorphBones(EeAnimal::horse, 0.5);
    const auto human = eeLimbBones(eeLimbRecord(EeAnimal::human));
    EXPECT_NEAR(half[4].length(), human[4].length() / 2, 1e-9);  // the thumb's metacarpal
}

TEST(EeLimbBones, BoundsCoverThePresentBonesOnly)
{
    const auto bones = eeMorphBones(EeAnimal::horse, 1);
    const QRectF r = eeBonesBounds(bones);
    for (const EeBone& b : bones) {
        if (!b.present())
            continue;
        EXPECT_TRUE(r.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(b.base));
        EXPECT_TRUE(r.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(b.tip));
    }
    // The horse's thumb is absent: its end must not widen the box to the left.
    const auto human = eeLimbBones(eeLimbRecord(EeAnimal::human));
    EXPECT_GT(r.left(), eeBonesBounds(human).left());
    const std::vector<EeBone> tiny{{K::humerus, -1, QPointF(5, 5), QPointF(5.02, 5), 0.4}};
    EXPECT_EQ(eeBonesBounds(tiny), QRectF());
    EXPECT_EQ(eeBonesBounds({}), QRectF());
}

TEST(EeLimbHit, DistanceIsToTheSurfaceOfACapsuleOrOfTheCarpusBox)
{
    const EeBone shaft{K::radius, -1, QPointF(0, 0), QPointF(0, 10), 2};
    const EeBone carpus{K::carpus, -1, QPointF(0, 0), QPointF(0, 10), 2};
    const EeBone dot{K::phalanx, 0, QPointF(3, 3), QPointF(3, 3), 2};
    struct Case {
        const char* name;
        const EeBone& bone;
        QPointF p;
        double dist;
    };
    const Case cases[] = {
        {"inside the shaft", shaft, QPointF(0.5, 5), 0},
        {"beside the shaft", shaft, QPointF(4, 5), 3},
        {"past the rounded end", shaft, QPointF(0, 14), 3},
        {"past the end, off its axis", shaft, QPointF(3, 14), 4},
        {"beside the carpus", carpus, QPointF(4, 5), 3},
        {"past the carpus's square end", carpus, QPointF(3, 14), std::hypot(2.0, 4.0)},
        {"a bone of no length is a disc", dot, QPointF(3, 8), 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(eeDistToBone(c.p, c.bone), c.dist, 1e-9) << c.name;
}

TEST(EeLimbHit, TheNearestPresentBoneWinsAndATieGoesToTheEarlierOne)
{
    const std::vector<EeBone> bones{
        {K::humerus, -1, QPointF(0, 0), QPointF(0, 10), 2},
        {K::radius, -1, QPointF(6, 0), QPointF(6, 10), 2},
        {K::phalanx, 1, QPointF(3, 20), QPointF(3, 20.01), 8},  // absent: too short
    };
    struct Case {
        const char* name;
        QPointF p;
        double maxDist;
        std::optional<int> hit;
    };
    const Case cases[] = {
        {"on the first", QPointF(0, 5), 1, 0},
        {"nearer the second", QPointF(4.5, 5), 5, 1},
        {"half way: the earlier bone", QPointF(3, 5), 5, 0},
        {"too far from both", QPointF(3, 5), 1.9, std::nullopt},
        {"exactly at the limit", QPointF(3, 5), 2, 0},
        {"over the absent bone", QPointF(3, 20), 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eeBoneAt(bones, c.p, c.maxDist), c.hit) << c.name;
    EXPECT_EQ(eeBoneAt({}, QPointF(), 100), std::nullopt);
}

TEST(EeLimbLab, APaintTapPaintsTheWholeGroupOnTheCurrentAnimalOnly)
{
    EeLimbLab lab;
    EXPECT_EQ(lab.animal(), EeAnimal::bat);
    const auto bones = lab.bones();
    const EeBone& ulna = bones[2];
    const EeBone& humerus = bones[0];
    struct Step {
        const char* name;
        std::optional<EeBoneGroup> colour;
        const EeBone& bone;
        EePaintResult result;
        int painted;
        int wrongs;
    };
    const Step steps[] = {
        {"no colour", std::nullopt, ulna, EePaintResult::noColor, 0, 0},
        {"the wrong group", EeBoneGroup::humerus, ulna, EePaintResult::wrong, 0, 1},
        {"the ulna with the forearm colour", EeBoneGroup::forearm, ulna, EePaintResult::painted, 1, 1},
        {"the radius after it", EeBoneGroup::forearm, bones[1], EePaintResult::already, 1, 1},
        {"the humerus", EeBoneGroup::humerus, humerus, EePaintResult::painted, 2, 1},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        lab.setGroup(st.colour);
        EXPECT_EQ(lab.paint(st.bone), st.result);
        EXPECT_EQ(int(lab.paintedNow().size()), st.painted);
        EXPECT_EQ(lab.wrongs(), st.wrongs);
    }
    lab.select(EeAnimal::whale);
    EXPECT_TRUE(lab.paintedNow().empty());
    lab.setGroup(EeBoneGroup::forearm);
    EXPECT_EQ(lab.paint(lab.bones()[1]), EePaintResult::painted);
    lab.select(EeAnimal::human);
    EXPECT_EQ(lab.animal(), EeAnimal::whale) << "the human arm is the reference, never chosen";
    lab.clearPaint();
    EXPECT_TRUE(lab.paintedNow().empty());
    EXPECT_EQ(lab.paintedOn(EeAnimal::bat).size(), 2u) << "other animals keep their paint";
    EXPECT_FALSE(lab.done(EeAnimal::bat));
}

TEST(EeLimbFitLayout, TheLimbFillsItsPanelAndTapsMapBackToTheModel)
{
    const QSizeF size(400, 300);
    const auto layout = EeLimbLayout::of(size);
    EXPECT_EQ(layout.leftPanel, QRectF(QPointF(12, 30), QPointF(194, 300 - 22 - 6)));
    EXPECT_EQ(layout.rightLabel, QRectF(QPointF(200, 300 - 22 - 4), QPointF(400, 296)));
    EXPECT_NEAR(EeLimbLayout::of(QSizeF(400, 100)).leftLabel.height(), 12, 1e-9);
    for (const EeAnimal a : kAnimals) {
        const auto bones = eeMorphBones(a, 1);
        const QRectF panel = layout.rightPanel.adjusted(4, 4, -4, -4);
        const auto fit = EeLimbFit::of(bones, panel);
        const QRectF b = eeBonesBounds(bones);
        const QRectF shown(fit.toPx(b.topLeft()), fit.toPx(b.bottomRight()));
        EXPECT_NEAR(shown.center().x(), panel.center().x(), 1e-6);
        EXPECT_NEAR(shown.center().y(), panel.center().y(), 1e-6);
        EXPECT_TRUE(std::abs(shown.width() - panel.width()) < 1e-6
                    || std::abs(shown.height() - panel.height()) < 1e-6);
        const QPointF p(123, 77);
        EXPECT_NEAR(QLineF(fit.toPx(fit.toModel(p)), p).length(), 0, 1e-9);
    }
    // With nothing to fit the least extent keeps the scale finite.
    const auto empty = EeLimbFit::of({}, QRectF(0, 0, 50, 20));
    EXPECT_DOUBLE_EQ(empty.scale, 2000);
}

// ---- Comparative anatomy (the pentadactyl forelimb as a vertebrate anatomy text describes it:
// one humerus; radius and ulna; the carpals; five metacarpals; phalanges 2-3-3-3-3; Kardong,
// Vertebrates: Comparative Anatomy, Function, Evolution, ch. 9) ----

TEST(EeLimbOutside, TheFourLimbsAreHomologous)
{
    std::vector<std::pair<K, int>> reference{{K::humerus, -1}, {K::radius, -1}, {K::ulna, -1},
                                             {K::carpus, -1}};
    const int phalanges[] = {2, 3, 3, 3, 3};
    for (int d = 0; d < 5; ++d) {
        reference.push_back({K::metacarpal, d});
        for (int j = 0; j < phalanges[d]; ++j)
            reference.push_back({K::phalanx, d});
    }
    ASSERT_EQ(reference.size(), 23u);
    for (const EeAnimal a : kAnimals) {
        const auto bones = eeLimbBones(eeLimbRecord(a));
        ASSERT_EQ(bones.size(), reference.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            EXPECT_EQ(bones[i].kind, reference[i].first) << int(a) << " bone " << i;
            EXPECT_EQ(bones[i].digit, reference[i].second) << int(a) << " bone " << i;
        }
    }
    // The horse stands on digit III (index 2) with the longest cannon bone; digits II and IV
    // (indices 1 and 3) remain as splints without phalanges.
    const auto horse = eeLimbBones(eeLimbRecord(EeAnimal::horse));
    const auto& rec = eeLimbRecord(EeAnimal::horse);
    for (int d = 0; d < 5; ++d) {
        if (d != 2)
            EXPECT_LT(rec.metacarpalLens[std::size_t(d)], rec.metacarpalLens[2]);
    }
    for (const EeBone& b : horse)
        if (b.kind == K::phalanx && b.present())
            EXPECT_EQ(b.digit, 2);
    for (const int d : {1, 3}) {
        EXPECT_GT(rec.metacarpalLens[std::size_t(d)], 0.02) << "splint " << d;
        EXPECT_LE(digitLength(horse, d) - rec.metacarpalLens[std::size_t(d)], 0.02);
    }
    // The bat's wing is carried on digits II to V, much longer than a human's fingers.
    const auto bat = eeLimbBones(eeLimbRecord(EeAnimal::bat));
    const auto human = eeLimbBones(eeLimbRecord(EeAnimal::human));
    for (int d = 1; d <= 4; ++d)
        EXPECT_GT(digitLength(bat, d), digitLength(human, d)) << "digit " << d;
    EXPECT_TRUE(lastOfDigit(horse, 2).present());
}

}  // namespace
