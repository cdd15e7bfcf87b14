#include "app/features/labs/secret_ink/model/secret_ink_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace zirvel::labs::secret_ink;
using K = SecretInkKind;

namespace {

SecretInkLab driedWith(std::initializer_list<K> inks, int heat)
{
    SecretInkLab lab;
    for (K k : inks) {
        lab.pickInk(k);
        lab.write();
        EXPECT_TRUE(lab.dry());
    }
    lab.heat = heat;
    return lab;
}

}  // namespace

TEST(SecretInkLab, EachInkShowsByItsTableAndCountsAsRevealedFromHalfAndLess)
{
    const double lemon[] = {0, 0.15, 0.45, 0.85, 1.0, 1.0};
    const double milk[] = {0, 0, 0.2, 0.5, 0.75, 0.85};
    for (int h = 0; h <= 5; ++h) {
        EXPECT_DOUBLE_EQ(SecretInkLab::revealOpacity(K::lemon, h), lemon[h]) << h;
        EXPECT_DOUBLE_EQ(SecretInkLab::revealOpacity(K::milk, h), milk[h]) << h;
        EXPECT_DOUBLE_EQ(SecretInkLab::revealOpacity(K::water, h), 0) << h;
    }
    // Out of range heats read as the nearest end.
    EXPECT_DOUBLE_EQ(SecretInkLab::revealOpacity(K::lemon, 9), 1.0);
    EXPECT_DOUBLE_EQ(SecretInkLab::revealOpacity(K::milk, -2), 0);
    // Lemon is revealed from heat 2 while the pill still says it is appearing; milk from 3.
    const SecretInkLab two = driedWith({K::lemon, K::milk}, 2);
    EXPECT_TRUE(two.paperRevealed(K::lemon));
    EXPECT_FALSE(two.paperRevealed(K::milk));
    EXPECT_EQ(two.heatStage(), SecretInkHeatStage::warming);
    EXPECT_STREQ(secretInkStatus(two, SecretInkStep::heat).text, "Нимбэгний бичиг гарч ирж байна…");
    const SecretInkHeatStage stages[] = {SecretInkHeatStage::cold,     SecretInkHeatStage::warming,
                                         SecretInkHeatStage::warming,  SecretInkHeatStage::revealed,
                                         SecretInkHeatStage::revealed, SecretInkHeatStage::scorched};
    for (int h = 0; h <= 5; ++h)
        EXPECT_EQ(driedWith({}, h).heatStage(), stages[h]) << h;
}

TEST(SecretInkLab, StarsFollowWhatWasDriedAndTheHeat)
{
    struct Case {
        std::initializer_list<K> inks;
        int heat;
        std::array<bool, 3> stars;
    } cases[] = {
        {{K::lemon, K::milk, K::water}, 3, {true, true, true}},
        {{K::lemon, K::milk, K::water}, 5, {true, false, true}},
        {{K::water}, 3, {false, true, false}},
        {{K::lemon}, 1, {false, true, false}},
        {{K::lemon}, 2, {true, true, false}},
        // Unheated paper earns nothing, not even the comparison.
        {{K::lemon, K::water}, 0, {false, false, false}},
        {{K::milk, K::water}, 2, {false, true, true}},
        {{K::milk}, 3, {true, true, false}},
    };
    for (const Case& c : cases) {
        const SecretInkLab lab = driedWith(c.inks, c.heat);
        EXPECT_EQ(lab.stars(), c.stars) << "heat " << c.heat << ", " << c.inks.size() << " inks";
    }
    EXPECT_EQ(driedWith({K::lemon, K::milk, K::water}, 3).starCount(), 3);
    EXPECT_EQ(driedWith({K::lemon, K::milk, K::water}, 5).starCount(), 2);
}

TEST(SecretInkLab, PapersKeepTheirDriedWordsOrderAndTheBestOneTiesToTheEarlierInk)
{
    SecretInkLab lab;
    EXPECT_FALSE(lab.dry()) << "a blank sheet does not dry";
    lab.pickWord(1);
    lab.pickInk(K::water);
    lab.write();
    ASSERT_TRUE(lab.dry());
    EXPECT_FALSE(lab.dry()) << "a dried sheet does not dry again";
    lab.pickInk(K::lemon);
    EXPECT_EQ(lab.phase, SecretInkPhase::blank);
    lab.pickWord(1);
    lab.write();
    ASSERT_TRUE(lab.dry());
    // A new word afterwards: the lemon paper keeps "НУУЦ", an undried ink shows the new word.
    lab.pickWord(7);
    EXPECT_EQ(lab.word, 2);
    EXPECT_EQ(lab.wordOf(K::lemon), 1);
    EXPECT_EQ(lab.wordOf(K::milk), 2);
    EXPECT_EQ(lab.papers(), (std::vector<K>{K::lemon, K::water}));

    EXPECT_EQ(driedWith({K::lemon, K::milk}, 1).bestPaper(), K::lemon);
    // Milk and water both at 0 at heat 1: the earlier ink wins.
    EXPECT_EQ(driedWith({K::water, K::milk}, 1).bestPaper(), K::milk);
    EXPECT_EQ(driedWith({}, 3).bestPaper(), std::nullopt);

    SecretInkLab hot = driedWith({K::lemon}, 4);
    EXPECT_TRUE(hot.heatUp());
    EXPECT_EQ(hot.heat, 5);
    EXPECT_FALSE(hot.heatUp());
    EXPECT_EQ(hot.heat, 5);
    hot.reset();
    EXPECT_TRUE(hot.papers().empty());
    EXPECT_EQ(hot.heat, 0);
}

TEST(SecretInkLab, StatusFollowsThePhaseAndThenTheHeatAndInks)
{
    struct Case {
        std::initializer_list<K> inks;
        int heat;
        const char* text;
        quint32 fill;
    } cases[] = {
        {{K::lemon}, 0, "Халааж эхэл!", 0xFFFFFFFF},
        {{K::lemon, K::water}, 1, "Нимбэгний бичиг гарч ирж байна…", 0xFFFFF4D6},
        {{K::milk}, 2, "Сүүний бичиг удаан гарна — халаасаар!", 0xFFFFF4D6},
        {{K::water}, 1, "Ус юу ч үлдээсэнгүй", 0xFFFFFFFF},
        {{K::lemon, K::milk, K::water}, 3, "Нимбэг, сүү гарлаа — ус юу ч үгүй!", 0xFFD6F1E7},
        {{K::lemon, K::milk}, 4, "Нимбэг, сүү гарлаа!", 0xFFD6F1E7},
        {{K::lemon, K::water}, 3, "Нимбэг гарлаа — ус юу ч үгүй!", 0xFFD6F1E7},
        {{K::milk, K::water}, 3, "Сүү гарлаа — ус юу ч үгүй!", 0xFFD6F1E7},
        {{K::lemon}, 3, "Бичиг гарлаа!", 0xFFD6F1E7},
        {{K::milk}, 4, "Бичиг гарлаа!", 0xFFD6F1E7},
        {{K::water}, 4, "Ус юу ч үлдээсэнгүй", 0xFFFFFFFF},
        {{K::water}, 5, "Хэт халлаа! Цаас түлэгдэж байна", 0xFFF0B7B1},
    };
    for (const Case& c : cases) {
        const SecretInkStatus s = secretInkStatus(driedWith(c.inks, c.heat), SecretInkStep::heat);
        EXPECT_STREQ(s.text, c.text) << c.heat;
        EXPECT_EQ(s.fill, c.fill) << c.text;
    }
    SecretInkLab lab;
    EXPECT_STREQ(secretInkStatus(lab, SecretInkStep::write).text, "Бэхээ сонгоод бич");
    lab.write();
    EXPECT_STREQ(secretInkStatus(lab, SecretInkStep::write).text, "Нойтон байхад бага зэрэг харагдана — хатаа");
    lab.dry();
    EXPECT_STREQ(secretInkStatus(lab, SecretInkStep::write).text, "Алга боллоо! Одоо халааж илрүүлнэ");
}

TEST(SecretInkDrawing, TheSwabDipsStrokesEightTimesAndReturns)
{
    struct Case {
        double s;
        QPointF tip;
    } cases[] = {
        {0, {388, 70}},     {1, {388, 70}},        {0.09, {283, 110}},   {0.18, {178, 150}},
        {0.26, {193.75, 136}}, {0.34, {209.5, 164}}, {0.82, {304, 150}}, {0.91, {346, 110}},
    };
    for (const Case& c : cases) {
        const QPointF tip = secretInkTip(c.s);
        EXPECT_NEAR(tip.x(), c.tip.x(), 1e-9) << c.s;
        EXPECT_NEAR(tip.y(), c.tip.y(), 1e-9) << c.s;
    }
    // Between the strokes' ends the tip swings within ±14 of the line.
    for (double s = 0.18; s < 0.82; s += 0.01)
        EXPECT_LE(std::abs(secretInkTip(s).y() - 150), 14 + 1e-9) << s;
}

TEST(SecretInkDrawing, LettersDryInAnOrderSeededByTheWritingAndAreAllGoneBy1_6s)
{
    std::vector<double> first, second;
    for (int i = 0; i < 6; ++i) {
        first.push_back(secretInkLetterDelay(i, 1));
        second.push_back(secretInkLetterDelay(i, 2));
        EXPECT_GE(first.back(), 0);
        EXPECT_LT(first.back(), 0.7);
        EXPECT_DOUBLE_EQ(secretInkLetterOpacity(0, i, 1), 1) << i;
        EXPECT_DOUBLE_EQ(secretInkLetterOpacity(1.6, i, 1), 0) << i;
        EXPECT_DOUBLE_EQ(secretInkLetterOpacity(1.6, i, 2), 0) << i;
    }
    EXPECT_NE(first, second) << "a new writing dries in another order";
    // The steam: three wisps, each rising and fading within its 1.2 s, none before or after.
    EXPECT_FALSE(secretInkWisp(0, 0));
    EXPECT_FALSE(secretInkWisp(0.2, 1));
    ASSERT_TRUE(secretInkWisp(0.6, 1));
    EXPECT_GT(secretInkWisp(0.6, 1)->rise, 0);
    EXPECT_FALSE(secretInkWisp(1.7, 0));
}

TEST(SecretInkDrawing, ThreePatchesShowAtLevelOneAndFiveCoverTheWordFromFour)
{
    const auto shown = [](double level) {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += secretInkSpot(i, level).width() > 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(1), 3);
    EXPECT_EQ(shown(4), 5);
    EXPECT_EQ(shown(5), 5);
    // Between levels the spots grow smoothly.
    EXPECT_NEAR(secretInkSpot(0, 1.5).width(), (0.3 + 0.52) / 2, 1e-12);
    EXPECT_EQ(secretInkDevLevel(K::lemon, 3), 3);
    EXPECT_EQ(secretInkDevLevel(K::milk, 3), 2);
    EXPECT_EQ(secretInkDevLevel(K::milk, 0), 0);
    EXPECT_EQ(secretInkDevLevel(K::water, 5), 0);
}

TEST(SecretInkDrawing, TheWritingSceneStandsOnTheBenchEvenOnAShortStage)
{
    const SecretInkWriteGeo wide(QSizeF(960, 580));
    EXPECT_DOUBLE_EQ(wide.u, 2);
    EXPECT_DOUBLE_EQ(wide.cupDy, 0);
    EXPECT_EQ(wide.sheet, QRectF(192, 116, 580, 400));
    // So short that the scale is held at 0.3: the sheet reaches into the bench, the cup stands on it.
    const SecretInkWriteGeo shortStage(QSizeF(400, 100));
    EXPECT_DOUBLE_EQ(shortStage.u, 0.3);
    EXPECT_LT(shortStage.cupDy, 0);
    EXPECT_DOUBLE_EQ(shortStage.dy, 0);
    EXPECT_DOUBLE_EQ(shortStage.cupAt(0, 270).y(), 100 - SecretInkWriteGeo::kBench);
}
