#include "app/features/simulators/sims/digestion/model/dg_model.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::string name(std::optional<DgOff> off)
{
    return off ? dgMember(*off).toStdString() : std::string("none");
}

QList<DgCut> cutsAt(const DgTrip& trip, DgStation station)
{
    return trip.stop(station).cuts;
}

TEST(DgTrip, FullTripsCutAndAbsorbEveryMealAsTheTableSays)
{
    using E = DgEnzyme;
    struct Case {
        DgMeal meal;
        QList<DgCut> mouth, stomach, small;
        bool emulsified;
        DgAbsorbed absorbed;
        DgNutrientResult starch, protein, fat;
    };
    const Case cases[] = {
        {DgMeal::bread, {{E::salivaryAmylase, 4}}, {}, {{E::amylase, 4}, {E::maltase, 12}}, false,
         {24, 0, 0, 0, 36, 3}, {24, 0, 24}, {0, 0, 0}, {0, 0, 0}},
        {DgMeal::meat, {}, {{E::pepsin, 3}}, {{E::trypsin, 6}, {E::peptidase, 12}}, false,
         {0, 24, 0, 0, 36, 3}, {0, 0, 0}, {24, 0, 24}, {0, 0, 0}},
        {DgMeal::butter, {}, {}, {{E::lipase, 4}}, true, {0, 0, 4, 12, 36, 3}, {0, 0, 0},
         {0, 0, 0}, {4, 0, 4}},
        {DgMeal::tsuivan,
         {{E::salivaryAmylase, 2}},
         {{E::pepsin, 2}},
         {{E::amylase, 2}, {E::trypsin, 4}, {E::lipase, 4}, {E::maltase, 6}, {E::peptidase, 8}},
         true,
         {12, 16, 4, 12, 36, 3},
         {12, 0, 12},
         {16, 0, 16},
         {4, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dgMember(c.meal).toStdString());
        const DgTrip trip = DgTrip::run(c.meal);
        ASSERT_EQ(trip.stops().size(), kDgStationCount);
        for (int i = 0; i < kDgStationCount; ++i)
            EXPECT_EQ(trip.stops()[i].station, kDgStations[i]);
        EXPECT_EQ(cutsAt(trip, DgStation::mouth), c.mouth);
        EXPECT_EQ(cutsAt(trip, DgStation::stomach), c.stomach);
        EXPECT_EQ(cutsAt(trip, DgStation::small), c.small);
        for (DgStation st : {DgStation::oesophagus, DgStation::villi, DgStation::large,
                             DgStation::out})
            EXPECT_TRUE(cutsAt(trip, st).isEmpty()) << dgMember(st).toStdString();
        EXPECT_EQ(trip.stop(DgStation::small).emulsified, c.emulsified);
        EXPECT_EQ(trip.absorbed(), c.absorbed);
        EXPECT_EQ(trip.result(DgGuess::starch), c.starch);
        EXPECT_EQ(trip.result(DgGuess::protein), c.protein);
        EXPECT_EQ(trip.result(DgGuess::fat), c.fat);
        EXPECT_TRUE(trip.changed().isEmpty());
        // One water unit of forty leaves.
        EXPECT_EQ(trip.leaving().water, 1);
    }
}

TEST(DgTrip, StopsKeepTheirOwnSnapshotsAndRunningTotals)
{
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
    // Each stop starts where the one before it ended.
    for (int i = 1; i < kDgStationCount; ++i)
        EXPECT_EQ(trip.stops()[i].before, trip.stops()[i - 1].after) << i;
    EXPECT_EQ(trip.stops().front().before, trip.start());
    // The mouth shortens both chains by one maltose each.
    EXPECT_EQ(trip.stop(DgStation::mouth).after.starch, (QList<qint64>{4, 4}));
    EXPECT_EQ(trip.stop(DgStation::mouth).after.maltose, 2);
    // The running total only grows at the villi and the large intestine.
    EXPECT_EQ(trip.stop(DgStation::small).absorbedSoFar, DgAbsorbed{});
    EXPECT_EQ(trip.stop(DgStation::villi).absorbedSoFar, (DgAbsorbed{12, 16, 4, 12, 36, 0}));
    EXPECT_EQ(trip.stop(DgStation::large).absorbedHere, (DgAbsorbed{0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(trip.start(), DgContents::meal(DgMeal::tsuivan));
}

TEST(DgTrip, SwitchingOneFactorOffChangesWhatTheTableSays)
{
    struct Case {
        const char* label;
        DgMeal meal;
        DgOff off;
        DgNutrientResult starch, protein, fat;
        QList<DgGuess> changed;
        DgGuess right;
    };
    using G = DgGuess;
    const Case cases[] = {
        {"tsuivan bile", DgMeal::tsuivan, DgOff::bile, {12, 0, 12}, {16, 0, 16}, {1, 3, 4},
         {G::fat}, G::fat},
        {"tsuivan pancreas", DgMeal::tsuivan, DgOff::pancreas, {4, 8, 12}, {0, 16, 16},
         {0, 4, 4}, {G::starch, G::protein, G::fat}, G::all},
        {"tsuivan acid", DgMeal::tsuivan, DgOff::acid, {12, 0, 12}, {16, 0, 16}, {4, 0, 4},
         {G::protein}, G::protein},
        {"tsuivan chewing", DgMeal::tsuivan, DgOff::chewing, {12, 0, 12}, {16, 0, 16},
         {4, 0, 4}, {G::starch}, G::starch},
        {"bread chewing", DgMeal::bread, DgOff::chewing, {24, 0, 24}, {0, 0, 0}, {0, 0, 0},
         {G::starch}, G::starch},
        {"bread pancreas", DgMeal::bread, DgOff::pancreas, {8, 16, 24}, {0, 0, 0}, {0, 0, 0},
         {G::starch}, G::starch},
        {"meat pancreas", DgMeal::meat, DgOff::pancreas, {0, 0, 0}, {0, 24, 24}, {0, 0, 0},
         {G::protein}, G::protein},
        {"butter bile", DgMeal::butter, DgOff::bile, {0, 0, 0}, {0, 0, 0}, {1, 3, 4}, {G::fat},
         G::fat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const DgTrip trip = DgTrip::run(c.meal, c.off);
        EXPECT_EQ(trip.result(G::starch), c.starch);
        EXPECT_EQ(trip.result(G::protein), c.protein);
        EXPECT_EQ(trip.result(G::fat), c.fat);
        EXPECT_EQ(trip.changed(), c.changed);
        for (G g : {G::starch, G::protein, G::fat, G::all})
            EXPECT_EQ(trip.guessRight(g), g == c.right) << dgMember(g).toStdString();
    }
}

TEST(DgTrip, FactorsOffLeaveTheirMarkOnTheStationsThatNeedThem)
{
    // Chewing off: saliva reaches only the first of two chains, so 4 and 6 leave the mouth.
    const DgTrip unchewed = DgTrip::run(DgMeal::tsuivan, DgOff::chewing);
    EXPECT_EQ(unchewed.stop(DgStation::mouth).after.starch, (QList<qint64>{4, 6}));
    // Bread unchewed: two of four chains shortened.
    EXPECT_EQ(DgTrip::run(DgMeal::bread, DgOff::chewing).stop(DgStation::mouth).after.starch,
              (QList<qint64>{4, 4, 6, 6}));
    // Acid off: no pepsin; trypsin then works on the two whole chains.
    const DgTrip noAcid = DgTrip::run(DgMeal::tsuivan, DgOff::acid);
    EXPECT_EQ(noAcid.stop(DgStation::stomach).cutsBy(DgEnzyme::pepsin), 0);
    EXPECT_EQ(noAcid.stop(DgStation::small).cutsBy(DgEnzyme::trypsin), 2);
    // Bile off: one lipase cut on a quarter of the drops, three big drops leave, no emulsion.
    const DgTrip noBile = DgTrip::run(DgMeal::tsuivan, DgOff::bile);
    EXPECT_FALSE(noBile.stop(DgStation::small).emulsified);
    EXPECT_EQ(noBile.stop(DgStation::small).cutsBy(DgEnzyme::lipase), 1);
    EXPECT_EQ(noBile.leaving().fatBig, 3);
    // Pancreas off: only maltase on the mouth's maltose works; chains, polypeptides and small
    // drops leave.
    const DgTrip noPancreas = DgTrip::run(DgMeal::tsuivan, DgOff::pancreas);
    EXPECT_EQ(noPancreas.stop(DgStation::small).cuts, (QList<DgCut>{{DgEnzyme::maltase, 2}}));
    EXPECT_EQ(noPancreas.leaving().starch, (QList<qint64>{4, 4}));
    EXPECT_EQ(noPancreas.leaving().polypeptide, 4);
    EXPECT_EQ(noPancreas.leaving().fatSmall, 4);
}

TEST(DgTrip, EveryMealAndFactorKeepsItsUnitsAndFatStoichiometry)
{
    const std::optional<DgOff> offs[] = {std::nullopt, DgOff::bile, DgOff::pancreas, DgOff::acid,
                                         DgOff::chewing};
    for (DgMeal meal : kDgMeals) {
        for (const auto& off : offs) {
            SCOPED_TRACE(dgMember(meal).toStdString() + " / " + name(off));
            const DgTrip trip = DgTrip::run(meal, off);
            for (DgGuess g : {DgGuess::starch, DgGuess::protein, DgGuess::fat}) {
                const DgNutrientResult r = trip.result(g);
                EXPECT_EQ(r.absorbed + r.undigested, r.eaten) << dgMember(g).toStdString();
            }
            // A fat drop splits into one glycerol and three fatty acids.
            EXPECT_EQ(trip.absorbed().fattyAcid, 3 * trip.absorbed().glycerol);
            EXPECT_EQ(trip.absorbed().waterSmall, 36);
            EXPECT_EQ(trip.absorbed().waterLarge, 3);
        }
    }
}

TEST(DgTrip, AskingTheResultOfAllThreeAtOnceIsRefused)
{
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
    try {
        trip.result(DgGuess::all);
        FAIL() << "no refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "all");
    }
}

TEST(DgPeri, OnlyTheRingJustBehindTheBolusMovesItWhateverThePose)
{
    struct Case {
        const char* label;
        int bolus;
        int segment;
        DgPeriOutcome outcome;
        int bolusAfter;
    };
    using O = DgPeriOutcome;
    const Case cases[] = {
        {"behind it pushes", 1, 0, O::pushed, 2},  {"on it squeezes", 1, 1, O::onBolus, 1},
        {"ahead closes", 1, 3, O::ahead, 1},       {"far behind misses", 4, 1, O::behind, 4},
        {"last push arrives", 6, 5, O::arrived, 7}, {"after arrival", 7, 6, O::arrived, 7},
        {"after arrival far", 7, 0, O::arrived, 7},
    };
    for (DgPose pose : {DgPose::upright, DgPose::lying, DgPose::headDown}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " pose " + std::to_string(int(pose)));
            DgPeri peri = DgPeri::fresh(pose);
            peri.bolus = c.bolus;
            EXPECT_EQ(peri.squeeze(c.segment), c.outcome);
            EXPECT_EQ(peri.outcome, c.outcome);
            EXPECT_EQ(peri.bolus, c.bolusAfter);
            EXPECT_EQ(peri.lastSqueeze, c.segment);
            EXPECT_EQ(peri.squeezes, 1);
        }
    }
    // Six squeezes, each just behind the bolus, take it from ring 1 into the stomach.
    DgPeri wave = DgPeri::fresh(DgPose::headDown);
    for (int i = 0; i < 6; ++i)
        wave.squeeze(wave.bolus - 1);
    EXPECT_TRUE(wave.arrived());
    EXPECT_EQ(wave.squeezes, 6);
}

TEST(DgTasks, ChecksGiveTheFirstFailingHintInOrder)
{
    struct Case {
        const char* label;
        DgTask task;
        std::optional<DgStation> station;
        DgMeal meal;
        std::optional<DgGuess> guess;
        std::optional<DgOff> off;
        bool ran;
        DgPose pose;
        int bolus;
        const char* hint;  // null: passes
    };
    using S = DgStation;
    const Case cases[] = {
        {"starch wrong meal far", DgTask::starchGlucose, S::out, DgMeal::meat, {}, {}, false,
         DgPose::upright, 1, "«Талх»-ыг сонгоорой."},
        {"starch small only", DgTask::starchGlucose, S::small, DgMeal::bread, {}, {}, false,
         DgPose::upright, 1, "«Цааш» дарж хөхлөг хүртэл явуул."},
        {"starch villi", DgTask::starchGlucose, S::villi, DgMeal::bread, {}, {}, false,
         DgPose::upright, 1, nullptr},
        {"protein butter", DgTask::proteinStomach, S::out, DgMeal::butter, {}, {}, false,
         DgPose::upright, 1, "«Мах» эсвэл «Цуйван»-г сонгоорой."},
        {"protein not started", DgTask::proteinStomach, {}, DgMeal::meat, {}, {}, false,
         DgPose::upright, 1, "«Цааш» дарж ходоод хүртэл явуул."},
        {"protein tsuivan stomach", DgTask::proteinStomach, S::stomach, DgMeal::tsuivan, {}, {},
         false, DgPose::upright, 1, nullptr},
        {"fat bread", DgTask::fatSmall, S::out, DgMeal::bread, {}, {}, false, DgPose::upright, 1,
         "«Цуйван»-г сонгоорой."},
        {"fat large only", DgTask::fatSmall, S::large, DgMeal::tsuivan, {}, {}, false,
         DgPose::upright, 1, "«Цааш» дарж төгсгөл хүртэл явуул."},
        {"fat end", DgTask::fatSmall, S::out, DgMeal::tsuivan, {}, {}, false, DgPose::upright, 1,
         nullptr},
        {"bile on", DgTask::noBile, {}, DgMeal::bread, DgGuess::fat, DgOff::acid, true,
         DgPose::upright, 1, "«Цөс»-ийг унтраагаарай."},
        {"bile no guess", DgTask::noBile, {}, DgMeal::bread, {}, DgOff::bile, true,
         DgPose::upright, 1, "Явуулахын өмнө таамаглаа сонго."},
        {"bile not run beats the wrong guess", DgTask::noBile, {}, DgMeal::bread,
         DgGuess::protein, DgOff::bile, false, DgPose::upright, 1, "«Явуулах» дар."},
        {"bile wrong guess", DgTask::noBile, {}, DgMeal::bread, DgGuess::all, DgOff::bile, true,
         DgPose::upright, 1, "Таамаг зөрлөө — дүнг хараад дахин таамаглаж явуул."},
        {"bile right", DgTask::noBile, {}, DgMeal::bread, DgGuess::fat, DgOff::bile, true,
         DgPose::upright, 1, nullptr},
        {"lying upright arrived", DgTask::lying, {}, DgMeal::bread, {}, {}, false,
         DgPose::upright, 7, "«Хэвтээ» эсвэл «Толгой дээрээ» сонго."},
        {"lying halfway", DgTask::lying, {}, DgMeal::bread, {}, {}, false, DgPose::lying, 6,
         "Бөөний ард дарж ходоод хүртэл түлх."},
        {"head down arrived", DgTask::lying, {}, DgMeal::bread, {}, {}, false, DgPose::headDown,
         7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DgPeri peri = DgPeri::fresh(c.pose);
        peri.bolus = c.bolus;
        const DgCheck check = dgCheckTask(c.task, c.station, c.meal, c.guess, c.off, c.ran, peri);
        EXPECT_EQ(check.ok, c.hint == nullptr);
        EXPECT_EQ(check.hint, c.hint ? s(c.hint) : QString());
    }
}

TEST(DgTasks, ModesAndLessonSlugs)
{
    EXPECT_EQ(dgTaskMode(DgTask::starchGlucose), DgMode::journey);
    EXPECT_EQ(dgTaskMode(DgTask::fatSmall), DgMode::journey);
    EXPECT_EQ(dgTaskMode(DgTask::noBile), DgMode::missing);
    EXPECT_EQ(dgTaskMode(DgTask::lying), DgMode::peristalsis);
    struct Case {
        const char* slug;
        DgMode mode;
    };
    const Case cases[] = {
        {"", DgMode::journey},
        {"bio-hool-bolovsruulah", DgMode::journey},
        {"bio-ULAAN-HOOLOI-GURVELZEH", DgMode::peristalsis},
        {"peristaltika-8", DgMode::peristalsis},
        {"shim-dutval-yu-boloh", DgMode::missing},
        {"ces-Dutuu", DgMode::missing},
        {"dutuu-gurvelzeh", DgMode::peristalsis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dgModeForSlug(QString::fromLatin1(c.slug)), c.mode) << c.slug;
}

// The school table of the digestive enzymes (Campbell Biology, chapter 41 "Animal Nutrition",
// its summary of enzymatic digestion in the human digestive system; the same table stands in
// the general-school biology textbooks): where each enzyme works and what it breaks down. The
// simulator's cuts must fall where the book puts them.
TEST(DgOutsideCheck, EveryCutHappensWhereTheTextbookPutsItsEnzyme)
{
    struct Row {
        DgEnzyme enzyme;
        DgStation where;
        DgGuess substrate;
    };
    const Row book[] = {
        {DgEnzyme::salivaryAmylase, DgStation::mouth, DgGuess::starch},
        {DgEnzyme::pepsin, DgStation::stomach, DgGuess::protein},
        {DgEnzyme::amylase, DgStation::small, DgGuess::starch},    // pancreatic
        {DgEnzyme::trypsin, DgStation::small, DgGuess::protein},   // pancreatic
        {DgEnzyme::lipase, DgStation::small, DgGuess::fat},        // pancreatic
        {DgEnzyme::maltase, DgStation::small, DgGuess::starch},    // brush border
        {DgEnzyme::peptidase, DgStation::small, DgGuess::protein}, // brush border
    };
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
    for (const Row& r : book) {
        SCOPED_TRACE(dgMember(r.enzyme).toStdString());
        EXPECT_EQ(dgEnzymeNutrient(r.enzyme), r.substrate);
        for (DgStation st : kDgStations)
            EXPECT_EQ(trip.stop(st).cutsBy(r.enzyme) > 0, st == r.where) << dgMember(st).toStdString();
    }
    // Maltase and peptidase sit on the gut wall: they still work without pancreatic juice.
    const DgTrip noPancreas = DgTrip::run(DgMeal::tsuivan, DgOff::pancreas);
    EXPECT_GT(noPancreas.stop(DgStation::small).cutsBy(DgEnzyme::maltase), 0);
    for (DgEnzyme e : {DgEnzyme::amylase, DgEnzyme::trypsin, DgEnzyme::lipase})
        EXPECT_EQ(noPancreas.stop(DgStation::small).cutsBy(e), 0);
    // Bile emulsifies and is no enzyme: it cuts nothing, yet without it lipase reaches less.
    EXPECT_TRUE(trip.stop(DgStation::small).emulsified);
    EXPECT_LT(DgTrip::run(DgMeal::tsuivan, DgOff::bile).stop(DgStation::small).cutsBy(
                  DgEnzyme::lipase),
              trip.stop(DgStation::small).cutsBy(DgEnzyme::lipase));
    // Glucose and amino acids (blood) and glycerol and fatty acids (lymph) are taken up only at
    // the villi.
    for (DgStation st : kDgStations) {
        const DgAbsorbed& h = trip.stop(st).absorbedHere;
        const bool food = h.glucose + h.amino + h.glycerol + h.fattyAcid > 0;
        EXPECT_EQ(food, st == DgStation::villi) << dgMember(st).toStdString();
    }
    // Most water, published as about 80–90 %, is taken up in the small intestine: 36 of 40.
    const double share = double(trip.absorbed().waterSmall) / trip.start().water;
    EXPECT_GE(share, 0.80);
    EXPECT_LE(share, 0.90);
}

}  // namespace
