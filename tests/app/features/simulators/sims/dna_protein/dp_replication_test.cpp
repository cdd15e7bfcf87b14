#include "app/features/simulators/sims/dna_protein/model/dp_fork_geom.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString joined(const std::vector<QString>& strand)
{
    QString out;
    for (const QString& b : strand)
        out += b.isEmpty() ? QStringLiteral(".") : b;
    return out;
}

// Places the wanted base until the model has none left; returns the (strand, index) visited.
std::vector<std::pair<int, int>> fillAll(DpReplication& rep)
{
    std::vector<std::pair<int, int>> order;
    while (rep.activeStrand() != 0) {
        order.push_back({rep.activeStrand(), rep.nextIndex()});
        EXPECT_TRUE(rep.place(rep.wantedBase()).ok);
    }
    return order;
}

TEST(DpReplication, NothingIsActiveBeforeOpening)
{
    DpReplication rep(dpSampleStrands()[0]);
    EXPECT_EQ(rep.partner(), s("ЦТАГГТАЦ"));
    EXPECT_EQ(rep.activeStrand(), 0);
    EXPECT_EQ(rep.nextIndex(), -1);
    EXPECT_EQ(rep.nextOldBase(), QString());
    EXPECT_FALSE(rep.complete());
    const DpPlace refused = rep.place(s("Ц"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, s("Нөхөх нүд алга."));
    EXPECT_EQ(joined(rep.newOne()), s("........"));
}

// Strand 1 grows from its right end leftward, then strand 2 from its left end rightward.
TEST(DpReplication, StrandsFillInTheirOwnDirections)
{
    DpReplication rep(dpSampleStrands()[0]);
    rep.open();
    EXPECT_EQ(rep.activeStrand(), 1);
    EXPECT_EQ(rep.nextIndex(), 7);
    EXPECT_EQ(rep.nextOldBase(), s("Г"));
    EXPECT_EQ(rep.wantedBase(), s("Ц"));

    const auto order = fillAll(rep);
    ASSERT_EQ(order.size(), 16u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(order[size_t(k)], (std::pair{1, 7 - k}));
        EXPECT_EQ(order[size_t(8 + k)], (std::pair{2, k}));
    }
    EXPECT_TRUE(rep.complete());
    EXPECT_EQ(rep.activeStrand(), 0);
    EXPECT_EQ(rep.nextIndex(), -1);
    EXPECT_EQ(rep.filledOne(), 8);
    EXPECT_EQ(rep.filledTwo(), 8);
}

TEST(DpReplication, SecondStrandStartsOppositeTheFirstPartnerBase)
{
    DpReplication rep(dpSampleStrands()[0]);
    rep.open();
    for (int k = 0; k < 8; ++k)
        ASSERT_TRUE(rep.place(rep.wantedBase()).ok);
    EXPECT_EQ(rep.activeStrand(), 2);
    EXPECT_EQ(rep.nextIndex(), 0);
    EXPECT_EQ(rep.nextOldBase(), s("Ц"));
    EXPECT_EQ(rep.wantedBase(), s("Г"));
    EXPECT_EQ(rep.filledTwo(), 0);
}

// Each daughter molecule is one old strand with a new one that is its exact complement, so both
// daughters carry the parent's sequence.
TEST(DpReplication, EachDaughterIsOneOldAndOneNewStrand)
{
    for (const QString& strand : dpSampleStrands()) {
        SCOPED_TRACE(strand.toStdString());
        DpReplication rep(strand);
        rep.open();
        fillAll(rep);
        ASSERT_TRUE(rep.complete());
        EXPECT_EQ(joined(rep.newOne()), dpComplement(rep.strand()));
        EXPECT_EQ(joined(rep.newTwo()), dpComplement(rep.partner()));
        EXPECT_EQ(joined(rep.newTwo()), rep.strand());
        EXPECT_EQ(joined(rep.newOne()), rep.partner());
    }
}

TEST(DpReplication, WrongBasesAreRefusedWithTheReasonAndChangeNothing)
{
    struct Case {
        const char* picked;
        const char* message;
    } cases[] = {
        {"У", "ДНХ-д У байхгүй — У зөвхөн РНХ-д. Г-гийн эсрэг Ц тавина."},
        {"Г", "Г-гийн эсрэг Ц тавина: А — Т, Г — Ц."},
        {"А", "Г-гийн эсрэг Ц тавина: А — Т, Г — Ц."},
        {"Z", "Г-гийн эсрэг Ц тавина: А — Т, Г — Ц."},
    };
    for (const Case& c : cases) {
        DpReplication rep(dpSampleStrands()[0]);
        rep.open();
        const DpPlace verdict = rep.place(s(c.picked));
        SCOPED_TRACE(c.picked);
        EXPECT_FALSE(verdict.ok);
        EXPECT_EQ(verdict.message, s(c.message));
        EXPECT_EQ(rep.filledOne(), 0);
        EXPECT_EQ(rep.nextIndex(), 7);
    }
    // On strand 2 the message names the partner base.
    DpReplication rep(dpSampleStrands()[0]);
    rep.open();
    for (int k = 0; k < 8; ++k)
        rep.place(rep.wantedBase());
    EXPECT_EQ(rep.place(s("У")).message,
              s("ДНХ-д У байхгүй — У зөвхөн РНХ-д. Ц-гийн эсрэг Г тавина."));
}

TEST(DpForkGeom, NumbersOfTheStandardCanvas)
{
    const DpForkGeom g(QSizeF(400, 200), 8);
    EXPECT_DOUBLE_EQ(g.cell, 43.5);
    EXPECT_DOUBLE_EQ(g.bh, 26);
    EXPECT_NEAR(g.unit, 0.8333, 1e-4);
    EXPECT_DOUBLE_EQ(g.new1Y, 72);
    EXPECT_DOUBLE_EQ(g.new2Y, 128);
    EXPECT_DOUBLE_EQ(g.letter, 15);
    EXPECT_DOUBLE_EQ(g.cx(0), 43.5 / 2 + 26);
    EXPECT_DOUBLE_EQ(g.topY(0), 66);
    EXPECT_DOUBLE_EQ(g.topY(1), 12);
    EXPECT_DOUBLE_EQ(g.botY(0), 134);
    EXPECT_DOUBLE_EQ(g.botY(1), 188);
    // From an open old backbone to its new one is 72 units: a 36 + 24 pair leaves 12 for bonds.
    EXPECT_NEAR((g.new1Y - g.topY(1)) / g.unit, 72, 1e-9);
    EXPECT_NEAR((g.botY(1) - g.new2Y) / g.unit, 72, 1e-9);
    // A tall canvas caps the band height at 32.
    EXPECT_DOUBLE_EQ(DpForkGeom(QSizeF(400, 1000), 8).bh, 32);
}

TEST(DpForkGeom, UnzippingOpensPositionsFromTheLeft)
{
    const DpForkGeom g(QSizeF(400, 200), 8);
    // Progress 0.5: t = 5, positions 0 to 4 open and 5 on closed.
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(g.openness(i, 0.5), i <= 4 ? 1.0 : 0.0) << i;
    EXPECT_DOUBLE_EQ(g.openness(3, 0.4), 1.0);
    EXPECT_NEAR(g.openness(4, 0.4), 0.0, 1e-12);
    EXPECT_NEAR(g.openness(3, 0.35), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(g.helicaseX(0.5), 43.5 * 4.5 + 26);
    EXPECT_TRUE(g.helicaseShown(0.5));
    EXPECT_FALSE(g.helicaseShown(0));
    EXPECT_FALSE(g.helicaseShown(1));
    // The helicase leaves once its centre reaches w − 26 (t − 0.5 = 8, so progress 0.85).
    EXPECT_TRUE(g.helicaseShown(0.849));
    EXPECT_FALSE(g.helicaseShown(0.851));
    EXPECT_FALSE(g.helicaseShown(0.95));
}

}  // namespace
