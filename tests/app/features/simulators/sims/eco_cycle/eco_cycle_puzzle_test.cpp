#include "app/features/simulators/sims/eco_cycle/model/eco_cycle_puzzle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel::eco;

namespace {

const EcoItem& solution(const char* id)
{
    for (const EcoSolution& s : ecoSolutions())
        if (s.item.id == QLatin1String(id))
            return s.item;
    throw std::logic_error("no such solution");
}

const EcoItem& solutionFor(const QString& spot)
{
    for (const EcoSolution& s : ecoSolutions())
        if (s.item.target == spot)
            return s.item;
    throw std::logic_error("no solution for the spot");
}

// Removes every polluter, then places each solution at its own spot, in table order.
std::vector<std::pair<bool, QString>> fullRun()
{
    std::vector<std::pair<bool, QString>> moves;
    for (const EcoSpot& spot : ecoSpots())
        moves.emplace_back(true, spot.id);
    for (const EcoSpot& spot : ecoSpots())
        moves.emplace_back(false, spot.id);
    return moves;
}

}  // namespace

TEST(EcoCyclePuzzle, EachStepCleansAnEighthAndLifeReturnsOnItsStep)
{
    EcoCyclePuzzle puzzle;
    EXPECT_EQ(puzzle.steps(), 0);
    EXPECT_EQ(puzzle.note().left(20), QStringLiteral("Дүр зураг дээрх 4 бо"));
    // Pollution over steps 0 … 8 as the meter reads it, and the sprites shown at each step
    // (flower and sprout from step 2, butterfly 4, fish 5, blossom and fish 6, butterfly 7, duck 8).
    const double pollution[] = {1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0};
    const int sprites[] = {0, 0, 2, 2, 3, 4, 6, 7, 8};
    const auto moves = fullRun();
    for (int step = 0; step <= 8; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            const auto& [removal, spot] = moves[size_t(step - 1)];
            ASSERT_TRUE(removal ? puzzle.remove(spot) : puzzle.place(spot, solutionFor(spot)));
        }
        EXPECT_EQ(puzzle.steps(), step);
        EXPECT_DOUBLE_EQ(puzzle.pollution(), pollution[step]);
        int shown = 0;
        for (const EcoLife& life : ecoLife())
            shown += puzzle.lifeShown(life);
        EXPECT_EQ(shown, sprites[step]);
        EXPECT_EQ(puzzle.done(), step == 8);
    }
    EXPECT_TRUE(puzzle.lifeShown(ecoLife().back()));  // the duck, at the very end
    EXPECT_EQ(puzzle.note().left(24), QStringLiteral("Гол цэнхэрлэж, агаар цэл"));
}

TEST(EcoCyclePuzzle, RemovalsAndPlacementsSetTheirNotes)
{
    EcoCyclePuzzle puzzle;
    ASSERT_TRUE(puzzle.remove(QStringLiteral("dump")));
    EXPECT_EQ(puzzle.note(), ecoSpotById(QStringLiteral("dump"))->removalNote);
    ASSERT_TRUE(puzzle.place(QStringLiteral("dump"), solution("bins")));
    EXPECT_EQ(puzzle.note(), ecoSolutions()[1].placementNote);
    EXPECT_TRUE(puzzle.isUsed(QStringLiteral("bins")));
    EXPECT_FALSE(puzzle.isUsed(QStringLiteral("plant")));
    ASSERT_NE(puzzle.placedAt(QStringLiteral("dump")), nullptr);
    EXPECT_EQ(puzzle.placedAt(QStringLiteral("dump"))->id, QStringLiteral("bins"));
    // An item of the table without a note of its own falls back to the starting note.
    EcoCyclePuzzle other;
    other.remove(QStringLiteral("sewage"));
    EcoItem stray{QStringLiteral("stray"), {}, {}, QStringLiteral("sewage")};
    ASSERT_TRUE(other.place(QStringLiteral("sewage"), stray));
    EXPECT_EQ(other.note(), EcoCyclePuzzle().note());
}

TEST(EcoCyclePuzzle, RefusedMovesChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<const char*> removeFirst;
        const char* spot;
        const char* item;  // nullptr: a second removal of `spot`
    };
    const Case cases[] = {
        {"a second tap on a removed polluter", {"sewage"}, "sewage", nullptr},
        {"an unknown spot", {}, "lake", nullptr},
        {"a solution before its polluter is gone", {}, "sewage", "plant"},
        {"another spot's solution", {"sewage"}, "sewage", "bins"},
        {"a solution on a filled slot", {"sewage"}, "sewage", "plant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EcoCyclePuzzle puzzle;
        for (const char* id : c.removeFirst)
            ASSERT_TRUE(puzzle.remove(QString::fromLatin1(id)));
        const bool filled = QLatin1String(c.name).contains(QLatin1String("filled"));
        if (filled)
            ASSERT_TRUE(puzzle.place(QString::fromLatin1(c.spot), solution(c.item)));
        const int steps = puzzle.steps();
        const QString note = puzzle.note();
        const QString spot = QString::fromLatin1(c.spot);
        if (c.item) {
            EXPECT_FALSE(puzzle.accepts(spot, solution(c.item)));
            EXPECT_FALSE(puzzle.place(spot, solution(c.item)));
        } else {
            EXPECT_FALSE(puzzle.remove(spot));
        }
        EXPECT_EQ(puzzle.steps(), steps);
        EXPECT_EQ(puzzle.note(), note);
    }
}

TEST(EcoCycleScene, ChipSizesAndSpotBoxesFollowTheScene)
{
    struct Case {
        QSizeF scene;
        double chip, sprite;
    };
    const Case cases[] = {
        {{900, 214}, 34, 214 * 0.085},  // below 215 px: the small chips
        {{900, 215}, 40, 215 * 0.085},
        {{900, 499}, 40, 19},            // sprites stop at 19 below 500 px
        {{900, 500}, 52, 28},           // from 500 px up to 28
        {{900, 100}, 34, 11},            // and never below 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.height());
        const EcoSceneSizes s = ecoSceneSizes(c.scene);
        EXPECT_EQ(s.chip, c.chip);
        EXPECT_EQ(s.box, c.chip + 30);
        EXPECT_DOUBLE_EQ(s.slot, 0.68 * c.chip + 42);
        EXPECT_DOUBLE_EQ(s.sprite, c.sprite);
    }
    // Boxes stay 2 px inside the scene: the fertilizer spot (x 0.88) on a narrow scene and the
    // litter spot (y 0.83) on a low one; a scene narrower than the box keeps it 2 px from the left.
    const EcoSpot& fert = *ecoSpotById(QStringLiteral("fertilizer"));
    const EcoSpot& litter = *ecoSpotById(QStringLiteral("litter"));
    const QRectF right = ecoSpotBox(fert, {300, 300});
    EXPECT_DOUBLE_EQ(right.right(), 298);
    const QRectF low = ecoSpotBox(litter, {900, 150});
    EXPECT_DOUBLE_EQ(low.bottom(), 148);
    EXPECT_DOUBLE_EQ(low.left(), 0.11 * 900 - 32);  // inside: left where the spot puts it
    const QRectF tiny = ecoSpotBox(fert, {50, 60});
    EXPECT_DOUBLE_EQ(tiny.left(), 2);
    EXPECT_DOUBLE_EQ(tiny.top(), 2);
    // Centred on the spot when there is room.
    const QRectF mid = ecoSpotBox(*ecoSpotById(QStringLiteral("dump")), {1000, 600});
    EXPECT_DOUBLE_EQ(mid.center().x(), 520);
    EXPECT_DOUBLE_EQ(mid.center().y(), 480);
    EXPECT_EQ(ecoTrayChipSize(699), 44);
    EXPECT_EQ(ecoTrayChipSize(700), 58);
}
