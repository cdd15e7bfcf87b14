#include "app/features/activities/content/chem_build/molecule_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zirvel {
namespace {

MoleculeBoard water(QSizeF zone = {600, 400})
{
    MoleculeBoard board({{"O", 1}, {"H", 2}}, {{"O", 2}, {"H", 1}});
    board.setZoneSize(zone);
    return board;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Drops an H–O–H at `at` (the O's centre); returns the O's id.
QString dropWater(MoleculeBoard& board, QPointF at)
{
    const QString o = *board.drop("O", at);
    board.drop("H", at - QPointF(10, 0));
    board.drop("H", at + QPointF(10, 0));
    return o;
}

TEST(MoleculeBoardTest, ADropBondsOnlyStrictlyInsideTheHitDistance)
{
    MoleculeBoard board = water();
    const QString o = *board.drop("O", {300, 200});
    const QString free = *board.drop("H", {336, 200});
    EXPECT_TRUE(board.atom(free)->bonds.isEmpty());
    EXPECT_EQ(board.atom(free)->position, QPointF(336, 200));
    board.remove(free);

    const QString bonded = *board.drop("H", {300, 235.9});
    EXPECT_EQ(board.atom(bonded)->bonds, QStringList{o});
    EXPECT_EQ(board.atom(o)->bonds, QStringList{bonded});
    EXPECT_NEAR(distance(board.atom(bonded)->position, {300, 200}), 56, 1e-9);
    // Ids count on and are never reused.
    EXPECT_EQ(bonded, QStringLiteral("a2"));

    // Twice onto the same atom: two new atoms, both bonded to it.
    board.drop("H", {300, 170});
    EXPECT_EQ(board.atom(o)->bonds.size(), 2);
}

TEST(MoleculeBoardTest, ADropOnACentreGoesRightThenIntoTheZone)
{
    MoleculeBoard board = water();
    board.drop("O", {100, 100});
    const QString h = *board.drop("H", {100, 100});
    EXPECT_EQ(board.atom(h)->position, QPointF(156, 100));

    // Against the edge the side it came down towards is clamped onto the atom itself: the new
    // atom takes the nearest side with room instead, and the bond stands.
    const QString o = *board.drop("O", {560, 300});
    const QString edge = *board.drop("H", {560, 300});
    EXPECT_GE(distance(board.atom(edge)->position, {560, 300}), MoleculeBoard::kFreeDistance);
    EXPECT_LE(board.atom(edge)->position.x(), 576);
    EXPECT_EQ(board.atom(edge)->bonds, QStringList{o});

    // A free drop is clamped too; a zone under two margins puts it in the middle.
    EXPECT_EQ(board.clampToZone({-50, 900}), QPointF(24, 376));
    MoleculeBoard tiny = water({40, 100});
    EXPECT_EQ(tiny.clampToZone({0, 0}), QPointF(20, 24));

    // Before the zone has a size nothing lands.
    MoleculeBoard unlaid({{"O", 1}}, {{"O", 0}});
    EXPECT_FALSE(unlaid.drop("O", {10, 10}));
}

TEST(MoleculeBoardTest, AnAtomPulledOutOfTheZoneGoesAloneAndItsPartnersStay)
{
    MoleculeBoard board = water();
    const QString o = *board.drop("O", {300, 200});
    const QString h = *board.drop("H", {300, 200});  // at (356, 200)
    const QString other = *board.drop("H", {100, 100});
    board.drop("O", {100, 100});  // bonded to `other`, which stays

    board.panStart(h);
    EXPECT_EQ(board.dragGroup(), (QSet<QString>{o, h}));
    EXPECT_EQ(board.grabbed(), h);
    board.panUpdate({600 - 356 + 0.0, 0});  // h exactly on the edge: still inside
    EXPECT_FALSE(board.dragOutside());
    board.panUpdate({1, 0});
    EXPECT_TRUE(board.dragOutside());
    board.panEnd();
    EXPECT_FALSE(board.atom(h));
    // The partner it carried along goes back to its place, no longer bonded.
    ASSERT_TRUE(board.atom(o));
    EXPECT_EQ(board.atom(o)->position, QPointF(300, 200));
    EXPECT_TRUE(board.atom(o)->bonds.isEmpty());
    EXPECT_EQ(board.atoms().size(), 3u);
    EXPECT_EQ(board.atom(other)->bonds.size(), 1);
    EXPECT_FALSE(board.dragging());
    EXPECT_FALSE(board.dragOutside());
    EXPECT_TRUE(board.grabbed().isEmpty());

    // A lone atom pulled out simply goes.
    board.panStart(o);
    board.panUpdate({400, 0});
    board.panEnd();
    EXPECT_FALSE(board.atom(o));
    EXPECT_EQ(board.atoms().size(), 2u);
}

TEST(MoleculeBoardTest, TheCheckMarksAnAtomTheMoleculeHasNoPlaceForAndNotItsPartners)
{
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, QPointF>> drops;  // in order; a drop on an atom bonds
        QSet<QString> wrong;
    };
    const Row rows[] = {
        // Sodium on water's oxygen: the sodium is wrong, the oxygen only waits for its hydrogens.
        {"O–Na", {{"O", {300, 200}}, {"Na", {300, 200}}}, {"a1"}},
        {"H–O–H with Na on the O", {{"O", {300, 200}}, {"H", {300, 200}}, {"H", {300, 200}},
                                    {"Na", {300, 200}}}, {"a3"}},
        {"Na–Cl beside a whole water",
         {{"O", {300, 200}}, {"H", {300, 200}}, {"H", {300, 200}}, {"Na", {100, 100}},
          {"Cl", {100, 100}}},
         {"a3", "a4"}},
        // Only the molecule's own elements, wrongly joined: the whole cluster.
        {"O–H–H", {{"O", {300, 200}}, {"H", {300, 200}}, {"H", {356, 200}}}, {"a0", "a1", "a2"}},
        {"O–O", {{"O", {300, 200}}, {"O", {300, 200}}}, {"a0", "a1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoleculeBoard board = water();
        for (const auto& [symbol, at] : row.drops)
            ASSERT_TRUE(board.drop(QString::fromLatin1(symbol), at));
        EXPECT_FALSE(board.solved());
        EXPECT_EQ(board.wrongAtoms(), row.wrong);
    }
}

TEST(MoleculeBoardTest, AReleaseBondsEveryNearPairAndSnapsOnlyTheClosest)
{
    MoleculeBoard board = water();
    const QString o = *board.drop("O", {300, 200});
    const QString h1 = *board.drop("H", {100, 300});
    const QString h2 = *board.drop("H", {160, 300});
    board.panStart(h1);
    EXPECT_EQ(board.dragGroup(), QSet<QString>{h1});
    // h1 ends 50 from o; h2 is near o too but not in the moving group.
    board.panUpdate({300 - 100 - 50, 200 - 300});
    EXPECT_EQ(board.nearIds(), (QSet<QString>{o}));
    board.panEnd();
    EXPECT_EQ(board.atom(h1)->bonds, QStringList{o});
    EXPECT_NEAR(distance(board.atom(h1)->position, board.atom(o)->position), 56, 1e-9);
    EXPECT_TRUE(board.atom(h2)->bonds.isEmpty());

    // Two group atoms each near another atom: both pairs bond, only the closer one is snapped.
    MoleculeBoard b2 = water();
    const QString a = *b2.drop("O", {200, 200});
    const QString ah = *b2.drop("H", {200, 200});  // at (256, 200)
    const QString x = *b2.drop("H", {350, 300});
    const QString y = *b2.drop("H", {406, 295});
    b2.panStart(a);
    b2.panUpdate({150, 50});  // a 50 above x, ah 45 above y
    EXPECT_EQ(b2.nearIds(), (QSet<QString>{x, y}));
    b2.panEnd();
    EXPECT_EQ(b2.atom(a)->bonds, (QStringList{ah, x}));
    EXPECT_EQ(b2.atom(ah)->bonds, (QStringList{a, y}));
    EXPECT_NEAR(distance(b2.atom(ah)->position, b2.atom(y)->position), 56, 1e-9);
    EXPECT_NEAR(distance(b2.atom(a)->position, b2.atom(x)->position), 61, 1e-9);
}

TEST(MoleculeBoardTest, ACancelledPanKeepsPlacesAndMakesNoBond)
{
    MoleculeBoard board = water();
    const QString o = *board.drop("O", {300, 200});
    const QString h = *board.drop("H", {100, 100});
    board.panStart(h);
    board.panUpdate({170, 100});
    board.panCancel();
    EXPECT_EQ(board.atom(h)->position, QPointF(270, 200));
    EXPECT_TRUE(board.atom(h)->bonds.isEmpty());
    EXPECT_TRUE(board.atom(o)->bonds.isEmpty());
    EXPECT_FALSE(board.dragging());
}

TEST(MoleculeBoardTest, DeletingTheMiddleAtomSplitsTheMolecule)
{
    MoleculeBoard board = water();
    const QString o = dropWater(board, {300, 200});
    EXPECT_TRUE(board.solved());
    board.remove(o);
    EXPECT_EQ(board.clusters().size(), 2u);
    for (const PlacedAtom& h : board.atoms()) {
        EXPECT_EQ(h.symbol, QStringLiteral("H"));
        EXPECT_TRUE(h.bonds.isEmpty());
    }
    EXPECT_FALSE(board.solved());
}

TEST(MoleculeBoardTest, JudgingAndExamCreditForWater)
{
    struct Row {
        const char* name;
        std::function<void(MoleculeBoard&)> build;
        bool solved;
        int credit;
    };
    const Row rows[] = {
        {"empty", [](MoleculeBoard&) {}, false, 0},
        {"H–O–H", [](MoleculeBoard& b) { dropWater(b, {200, 200}); }, true, 3},
        {"two waters",
         [](MoleculeBoard& b) {
             dropWater(b, {150, 150});
             dropWater(b, {400, 300});
         },
         true, 3},
        {"H–O–H + H",
         [](MoleculeBoard& b) {
             dropWater(b, {150, 150});
             b.drop("H", {450, 300});
         },
         false, 2},
        {"O–H",
         [](MoleculeBoard& b) {
             b.drop("O", {200, 200});
             b.drop("H", {200, 200});
         },
         false, 1},
        {"O with three H",
         [](MoleculeBoard& b) {
             dropWater(b, {200, 200});
             b.drop("H", {200, 170});
         },
         false, 1},
        {"H–H–O: an H bonded only to H earns nothing",
         [](MoleculeBoard& b) {
             b.drop("H", {200, 200});
             b.drop("H", {200, 200});  // a1 bonded to a0, at (256, 200)
             b.drop("O", {266, 200});  // onto a1
         },
         false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoleculeBoard board = water();
        row.build(board);
        EXPECT_EQ(board.solved(), row.solved);
        EXPECT_EQ(board.examScore(), std::make_pair(row.credit, 3));
    }
}

// What the board shows is what is judged: a drop onto a taken place never adds a hidden atom.
// Water is bent whichever sides the learner drops its hydrogens on: the second bond of an oxygen
// stands at 104.5° from the first; carbon dioxide stays straight.
TEST(MoleculeBoardTest, AnOxygensSecondBondStandsAtTheWaterAngle)
{
    struct Row {
        const char* name;
        const char* centre;
        QPointF first, second;  // where each partner is let go, from the centre
        double angle;           // at the centre, in degrees
    };
    const Row rows[] = {
        {"both H on the O's centre", "O", {0, 0}, {0, 0}, 104.5},
        {"H right, then H left", "O", {30, 0}, {-30, 0}, 104.5},
        {"H left, then H below", "O", {-30, 0}, {0, 30}, 104.5},
        {"H above, then H upper left", "O", {0, -30}, {-30, -10}, 104.5},
        {"O right, then O left of a carbon", "C", {30, 0}, {-30, 0}, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool carbon = QString::fromLatin1(row.centre) == u"C";
        MoleculeBoard board(carbon ? QMap<QString, int>{{"C", 1}, {"O", 2}}
                                   : QMap<QString, int>{{"O", 1}, {"H", 2}},
                            carbon ? QMap<QString, int>{{"C", 2}, {"O", 1}}
                                   : QMap<QString, int>{{"O", 2}, {"H", 1}});
        board.setZoneSize(QSizeF(600, 400));
        const QPointF at(300, 200);
        board.drop(QString::fromLatin1(row.centre), at);
        const QString partner = carbon ? QStringLiteral("O") : QStringLiteral("H");
        const QString a = *board.drop(partner, at + row.first);
        const QString b = *board.drop(partner, at + row.second);
        ASSERT_TRUE(board.solved());
        const QPointF u = board.atom(a)->position - at;
        const QPointF v = board.atom(b)->position - at;
        const double angle = std::acos(QPointF::dotProduct(u, v)
                                       / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y())))
                             * 180 / M_PI;
        EXPECT_NEAR(angle, row.angle, 0.01);
    }
}

TEST(MoleculeBoardTest, NoDropEverLandsOnTopOfAnotherAtom)
{
    struct Row {
        const char* name;
        std::function<void(MoleculeBoard&)> build;
        bool solved;
        size_t atoms;
        QSet<QString> wrong;  // what a check marks
    };
    const Row rows[] = {
        // Both H dropped on the O's very centre: the second goes to a free side, H–O–H shows.
        {"both H on the O's centre",
         [](MoleculeBoard& b) {
             b.drop("O", {300, 200});
             b.drop("H", {300, 200});
             b.drop("H", {300, 200});
         },
         true, 3, {}},
        // The second H dropped exactly on the first bonds to that H, beside it: O–H–H shows and
        // is no water.
        {"the second H on the first",
         [](MoleculeBoard& b) {
             b.drop("O", {300, 200});
             b.drop("H", {300, 200});  // a1 at (356, 200)
             b.drop("H", {356, 200});
         },
         false, 3, {"a0", "a1", "a2"}},
        {"the second H on the first against the zone's edge",
         [](MoleculeBoard& b) {
             b.drop("O", {520, 200});
             b.drop("H", {520, 200});  // a1 at (576, 200), on the edge margin
             b.drop("H", {576, 200});
         },
         false, 3, {"a0", "a1", "a2"}},
        // A cluster moved onto another atom: bonded, snapped apart, never left stacked.
        {"a moved H let go on another H",
         [](MoleculeBoard& b) {
             b.drop("O", {300, 200});
             b.drop("H", {300, 200});
             const QString loose = *b.drop("H", {100, 100});
             b.panStart(loose);
             b.panUpdate(QPointF(356, 200) - QPointF(100, 100));
             b.panEnd();
         },
         false, 3, {"a0", "a1", "a2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoleculeBoard board = water();
        row.build(board);
        EXPECT_EQ(board.atoms().size(), row.atoms);
        EXPECT_TRUE(board.stackedAtoms().isEmpty());
        for (size_t i = 0; i < board.atoms().size(); ++i)
            for (size_t j = i + 1; j < board.atoms().size(); ++j)
                EXPECT_GE(distance(board.atoms()[i].position, board.atoms()[j].position),
                          MoleculeBoard::kFreeDistance - 1e-9);
        EXPECT_EQ(board.solved(), row.solved);
        EXPECT_EQ(board.wrongAtoms(), row.wrong);
    }

    // A drop on a bonded atom's centre grows the chain straight on, away from its partner.
    MoleculeBoard chain = water();
    chain.drop("O", {300, 200});
    chain.drop("H", {300, 200});                 // a1 at (356, 200)
    const QString h2 = *chain.drop("H", {357, 199});
    EXPECT_EQ(chain.atom(h2)->position, QPointF(412, 200));

    // An atom with no free side left refuses the drop: nothing is placed.
    MoleculeBoard tight = water({60, 60});
    tight.drop("O", {30, 30});
    EXPECT_FALSE(tight.dropSpot({30, 30}));
    EXPECT_FALSE(tight.drop("H", {30, 30}));
    EXPECT_EQ(tight.atoms().size(), 1u);

    // Atoms pushed together by a move (closer than a radius) never pass the check.
    MoleculeBoard pushed = water();
    const QString o = dropWater(pushed, {200, 200});
    const QString other = dropWater(pushed, {400, 200});
    ASSERT_TRUE(pushed.solved());
    pushed.panStart(other);
    pushed.panUpdate({-190, 0});  // the second water's O 10 from the first's
    pushed.panCancel();
    EXPECT_TRUE(pushed.stackedAtoms().contains(o));
    EXPECT_FALSE(pushed.solved());
    EXPECT_EQ(pushed.wrongAtoms(), pushed.stackedAtoms());
    EXPECT_EQ(pushed.wrongAtoms().size(), 6);
}

TEST(MoleculeBoardTest, AnElementWithoutADegreeIsNeverRight)
{
    MoleculeBoard board({{"Na", 1}, {"Cl", 1}}, {{"Na", 1}});
    board.setZoneSize(QSizeF(600, 400));
    board.drop("Na", {200, 200});
    board.drop("Cl", {200, 200});
    EXPECT_FALSE(board.solved());
    EXPECT_EQ(board.examScore(), std::make_pair(1, 2));
    EXPECT_EQ(board.whyUnbuildable({"Na", "Cl"}), QStringLiteral("Cl has no expected degree"));
    EXPECT_EQ(water().whyUnbuildable({"O", "C"}), QStringLiteral("H has no tray chip"));
    EXPECT_EQ(water().whyUnbuildable({"O", "H"}), QString());
}

TEST(MoleculeBoardTest, RenderListsDrawEachBondOnce)
{
    MoleculeBoard board = water();
    dropWater(board, {300, 200});
    const auto bonds = board.bonds();
    ASSERT_EQ(bonds.size(), 2u);
    for (const Bond& b : bonds) {
        EXPECT_LT(b.first, b.second);
        EXPECT_FALSE(b.isDouble);
    }
    const auto placements = board.placements();
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].radius, 24);
    EXPECT_EQ(placements[0].color, builderElementColor("O"));
    EXPECT_EQ(builderElementColor("Xx"), QColor::fromRgba(0xFFE0E0E0));
}

}  // namespace
}  // namespace zirvel
