#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zirvel::infection {
namespace {

using platform::app::ScriptedRandom;

InfConfig herd(int pct, int r0 = 4)
{
    InfConfig c = InfConfig::herdDefault();
    c.vaccinePct = pct;
    c.r0 = r0;
    return c;
}

InfConfig klass(int pct = 0)
{
    InfConfig c;
    c.vaccinePct = pct;
    return c;
}

// An outbreak on scripted draws, with a look at how many it took.
struct Scripted {
    Scripted(const InfConfig& config, std::vector<double> reals)
    {
        auto rng = std::make_unique<ScriptedRandom>(std::move(reals));
        script = rng.get();
        outbreak = std::make_unique<InfOutbreak>(config, std::move(rng));
    }
    ScriptedRandom* script;
    std::unique_ptr<InfOutbreak> outbreak;
};

// The draws of a class outbreak's construction: the index case (the real picks
// floor(real × 30) of the 30 pupils), then the 28 draws of the shuffle.
std::vector<double> classStart(int index)
{
    std::vector<double> reals{(index + 0.5) / 30};
    reals.insert(reals.end(), 28, 0.0);
    return reals;
}

// One contact of the class's spreader on day 1 (λ 0.7: 0.9 then 0.1 gives one), sent to anyone
// but the spreader by the real k / 29.
std::vector<double> oneRandomContact(int index, int k)
{
    std::vector<double> reals = classStart(index);
    reals.insert(reals.end(), {0.9, 0.1, 0.9, (k + 0.5) / 29});
    return reals;
}

TEST(InfOutbreak, PopulationsBabiesAndVaccinatedShares)
{
    const InfOutbreak room(klass(), 1);
    EXPECT_EQ(room.size(), 30);
    EXPECT_EQ(std::count_if(room.people().begin(), room.people().end(), [](auto& p) { return p.baby; }), 0);

    const InfOutbreak meadow(herd(0), 1);
    ASSERT_EQ(meadow.size(), 96);
    std::set<std::pair<int, int>> babies;
    for (const InfPerson& p : meadow.people()) {
        EXPECT_EQ(p.id, p.row * 12 + p.col);
        if (p.baby)
            babies.insert({p.row, p.col});
    }
    EXPECT_EQ(babies, (std::set<std::pair<int, int>>{{0, 6}, {4, 3}, {5, 10}, {7, 2}}));

    struct Case {
        InfConfig config;
        int vaccinated;
    };
    for (const Case& c : {Case{herd(0), 0}, Case{herd(50), 48}, Case{herd(100), 91}, Case{klass(100), 29},
                          Case{klass(50), 15}, Case{klass(5), 1}}) {
        for (std::uint64_t seed : {1u, 2u, 77u}) {
            const InfOutbreak o(c.config, seed);
            int n = 0;
            for (const InfPerson& p : o.people()) {
                if (!p.vaccinated)
                    continue;
                ++n;
                EXPECT_FALSE(p.baby);
                EXPECT_NE(p.id, o.indexId());
            }
            EXPECT_EQ(n, c.vaccinated) << c.config.key().toStdString() << " seed " << seed;
            const InfPerson& index = o.people()[std::size_t(o.indexId())];
            EXPECT_EQ(index.state, InfState::latent);
            EXPECT_EQ(index.days, 1);
            EXPECT_FALSE(index.baby);
        }
    }
}

TEST(InfOutbreak, TheIndexCaseIsDrawnAmongTheNonBabies)
{
    // floor(0.07 × 92) = 6: the seventh non-baby, seat 7, since seat 6 holds a baby.
    Scripted s(herd(0), {0.07, 0.0});
    EXPECT_EQ(s.outbreak->indexId(), 7);
    // The index draw and one shuffle draw for each list length from 91 down to 2.
    EXPECT_EQ(s.script->draws(), 1 + 90);
}

TEST(InfOutbreak, NeighboursInRowThenColumnOrder)
{
    const InfOutbreak room(klass(), 1);
    EXPECT_EQ(room.neighbours(0), (std::vector<int>{1, 6, 7}));
    EXPECT_EQ(room.neighbours(8), (std::vector<int>{1, 2, 3, 7, 9, 13, 14, 15}));
    EXPECT_EQ(room.neighbours(11), (std::vector<int>{4, 5, 10, 16, 17}));
    EXPECT_EQ(room.neighbours(29), (std::vector<int>{22, 23, 28}));
    const InfOutbreak meadow(herd(0), 1);
    EXPECT_EQ(meadow.neighbours(95), (std::vector<int>{82, 83, 94}));
}

TEST(InfOutbreak, AContactOutsideTheNeighboursSkipsTheSpreader)
{
    struct Case {
        int k;
        int target;
    };
    for (const Case& c : {Case{0, 0}, Case{9, 9}, Case{10, 11}, Case{28, 29}}) {
        Scripted s(klass(), oneRandomContact(10, c.k));
        ASSERT_EQ(s.outbreak->indexId(), 10);
        s.outbreak->step();
        ASSERT_EQ(s.outbreak->links().size(), 1u) << c.k;
        EXPECT_EQ(s.outbreak->links()[0].from, 10);
        EXPECT_EQ(s.outbreak->links()[0].to, c.target) << "k " << c.k;
        EXPECT_TRUE(s.outbreak->links()[0].infected);
        EXPECT_EQ(s.outbreak->newByDay(), (std::vector<int>{0, 1}));
        EXPECT_EQ(s.outbreak->people()[std::size_t(c.target)].state, InfState::latent);
        EXPECT_EQ(s.outbreak->people()[std::size_t(c.target)].days, 0);
    }
    // A neighbour contact: u below the share 0.5, then the third of the spreader's eight.
    std::vector<double> reals = classStart(8);
    reals.insert(reals.end(), {0.9, 0.1, 0.2, 2.5 / 8});
    Scripted s(klass(), reals);
    s.outbreak->step();
    ASSERT_EQ(s.outbreak->links().size(), 1u);
    EXPECT_EQ(s.outbreak->links()[0].to, 3);
}

TEST(InfOutbreak, TheSecondContactOfADayWithOnePersonLeavesNoLink)
{
    // λ 0.7: 0.9, 0.9, 0.1 is two contacts, both to seat 4.
    std::vector<double> reals = classStart(10);
    reals.insert(reals.end(), {0.9, 0.9, 0.1, 0.9, 4.5 / 29, 0.9, 4.5 / 29});
    Scripted s(klass(), reals);
    s.outbreak->step();
    ASSERT_EQ(s.outbreak->links().size(), 1u);
    EXPECT_EQ(s.outbreak->links()[0].to, 4);
    EXPECT_EQ(s.outbreak->newByDay().back(), 1);
}

TEST(InfOutbreak, AContactWithAVaccinatedPersonIsBlocked)
{
    Scripted s(klass(100), oneRandomContact(10, 3));
    s.outbreak->step();
    ASSERT_EQ(s.outbreak->links().size(), 1u);
    EXPECT_FALSE(s.outbreak->links()[0].infected);
    EXPECT_EQ(s.outbreak->newByDay().back(), 0);
    EXPECT_EQ(s.outbreak->totalInfected(), 1);
}

// Over many seeded days: an infecting link ends at a person latent since today, never twice at
// one; a blocked one only at a vaccinated or recovered person; and no contact reaches a person
// already latent or ill.
TEST(InfOutbreak, LinksFollowWhoTheyReach)
{
    for (const InfConfig& config : {klass(), klass(30), herd(50), herd(20, 10)}) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            InfOutbreak o(config, seed);
            while (!o.finished()) {
                const std::vector<InfPerson> before = o.people();
                o.step();
                std::set<int> infected;
                for (const InfLink& link : o.links()) {
                    const InfPerson& was = before[std::size_t(link.to)];
                    EXPECT_NE(link.from, link.to);
                    if (link.infected) {
                        EXPECT_TRUE(infected.insert(link.to).second);
                        EXPECT_EQ(was.state, InfState::healthy);
                        EXPECT_FALSE(was.vaccinated);
                        EXPECT_EQ(o.people()[std::size_t(link.to)].state, InfState::latent);
                    } else {
                        EXPECT_TRUE(was.vaccinated || was.state == InfState::recovered)
                            << config.key().toStdString() << " seed " << seed << " day " << o.day();
                    }
                }
                EXPECT_EQ(int(infected.size()), o.newByDay().back());
            }
        }
    }
}

TEST(InfOutbreak, ALoneIndexCaseIsIllForThreeDays)
{
    // 0.01 is below e^−λ for every λ here: no contacts.
    Scripted s(klass(), {0.01});
    InfOutbreak& o = *s.outbreak;
    const int afterBuild = s.script->draws();
    while (!o.finished())
        o.step();
    EXPECT_EQ(o.illByDay(), (std::vector<int>{0, 1, 1, 1, 0}));
    EXPECT_EQ(o.day(), 4);
    EXPECT_EQ(o.peak(), 1);
    EXPECT_EQ(o.peakDay(), 1);
    EXPECT_EQ(o.totalInfected(), 1);
    EXPECT_EQ(s.script->draws() - afterBuild, 4) << "one Poisson draw a day";
    const InfRun run = o.result(7);
    EXPECT_EQ(run.index, 7);
    EXPECT_EQ(run.curve, o.illByDay());
    EXPECT_EQ(run.total, 1);
    o.step();
    EXPECT_EQ(o.day(), 4) << "a finished outbreak stays";

    // Staying at home: an ill pupil spreads on the first ill day only, so the second and third
    // ill days draw nothing.
    InfConfig home = klass();
    home.home = true;
    Scripted h(home, {0.01});
    const int start = h.script->draws();
    while (!h.outbreak->finished())
        h.outbreak->step();
    EXPECT_EQ(h.script->draws() - start, 2);
}

TEST(InfOutbreak, WeightsOverAnInfection)
{
    InfConfig home = klass();
    home.home = true;
    home.hand = home.air = home.mask = true;
    const InfOutbreak o(home, 1);
    struct Case {
        InfState state;
        int days;
        double weight;
    };
    for (const Case& c : {Case{InfState::latent, 0, 0}, Case{InfState::latent, 1, 0.7}, Case{InfState::ill, 0, 1},
                          Case{InfState::ill, 1, 0}, Case{InfState::ill, 5, 0}, Case{InfState::healthy, 0, 0},
                          Case{InfState::recovered, 0, 0}}) {
        InfPerson p;
        p.state = c.state;
        p.days = c.days;
        EXPECT_DOUBLE_EQ(o.weightOf(p), c.weight);
    }
    InfPerson ill;
    ill.state = InfState::ill;
    EXPECT_DOUBLE_EQ(o.lambdaOf(ill), 3 * 0.39375 / 3);
    const InfOutbreak meadow(herd(0, 10), 1);
    ill.days = 2;
    EXPECT_DOUBLE_EQ(meadow.lambdaOf(ill), 10 * 0.5 / 3);
}

TEST(InfOutbreak, TheDayCapEndsALongOutbreak)
{
    // A seed whose chain is still going on day 90 (found by a search over seeds).
    InfOutbreak o(herd(40, 2), 151045);
    while (!o.finished())
        o.step();
    EXPECT_EQ(o.day(), 90);
    EXPECT_EQ(o.illByDay().size(), 91u);
    EXPECT_GT(o.latentNow() + o.illNow(), 0);
}

TEST(InfOutbreak, PeakDayIsTheFirstOfEqualPeaks)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        InfOutbreak o(klass(), seed);
        while (!o.finished())
            o.step();
        const auto& curve = o.illByDay();
        EXPECT_EQ(curve[std::size_t(o.peakDay())], o.peak());
        for (int d = 0; d < o.peakDay(); ++d)
            EXPECT_LT(curve[std::size_t(d)], o.peak());
    }
}

TEST(InfConfig, KeysDecideSameness)
{
    InfConfig a = klass();
    InfConfig b = a;
    b.r0 = 10;
    EXPECT_EQ(a, b) << "a class condition ignores R₀";
    InfConfig c = herd(50);
    InfConfig d = c;
    d.hand = true;
    EXPECT_EQ(c, d) << "a herd condition ignores the measures";
    EXPECT_EQ(d.measureCount(), 0);
    InfConfig e = a;
    e.air = true;
    EXPECT_NE(a, e);
    InfConfig f = a;
    f.mask = true;
    EXPECT_NE(e, f) << "each measure has its own place in the key";
    EXPECT_NE(klass(50), herd(50));
    f.home = f.hand = true;
    EXPECT_EQ(f.measureCount(), 3);
    EXPECT_EQ(InfConfig::classDefault().key(), QStringLiteral("class|0|0000"));
}

TEST(InfLab, SeedsRunOnOneSixtyFourBitSequence)
{
    InfLab lab(99999, InfMode::classroom);
    const std::int64_t first = 99999LL * 100003 + 7919;
    EXPECT_GT(first, std::int64_t(INT32_MAX));
    EXPECT_EQ(lab.outbreak().seed(), std::uint64_t(first));
    lab.newOutbreak();
    EXPECT_EQ(lab.outbreak().seed(), std::uint64_t(first + 7919));
    lab.repeat();
    EXPECT_EQ(lab.seedCount(), 7);
    EXPECT_EQ(lab.outbreak().seed(), std::uint64_t(InfLab::seedOf(99999, 6)));
    // The same seed and condition replay the same run.
    InfOutbreak again(lab.config(), lab.outbreak().seed());
    while (!again.finished())
        again.step();
    EXPECT_EQ(again.illByDay(), lab.outbreak().illByDay());
}

TEST(InfLab, ARunIsRecordedOnceAndTheThirtyFirstDropsTheFirst)
{
    InfLab lab(4, InfMode::classroom);
    int days = 0;
    while (!lab.stepDay())
        ++days;
    EXPECT_TRUE(lab.recorded());
    EXPECT_TRUE(lab.stepDay()) << "a finished outbreak still answers true";
    EXPECT_EQ(lab.runCount(), 1);
    ASSERT_NE(lab.currentRecord(), nullptr);
    EXPECT_EQ(lab.currentRecord()->runs.size(), 1u);

    for (int i = 0; i < 6; ++i)
        lab.repeat();
    EXPECT_EQ(lab.runCount(), 31);
    const InfRecord& r = *lab.currentRecord();
    ASSERT_EQ(r.runs.size(), 30u);
    EXPECT_EQ(r.runs.front().index, 1);
    EXPECT_EQ(r.runs.back().index, 30);
    EXPECT_TRUE(lab.outbreak().finished());
    EXPECT_EQ(r.runs.back().curve, lab.outbreak().illByDay()) << "the fifth run stays on the stage";
}

TEST(InfLab, TheTableShowsTheCurrentModesLastFourConditions)
{
    InfLab lab(8, InfMode::classroom);
    lab.setConfig(herd(30));  // stored, not on the stage
    EXPECT_EQ(lab.seedCount(), 1);
    lab.setMode(InfMode::herd);
    lab.repeat();
    lab.setMode(InfMode::classroom);
    EXPECT_TRUE(lab.tableRows().empty()) << "herd runs stay out of the class table";
    EXPECT_EQ(lab.seedCount(), 8);
    lab.setMode(InfMode::classroom);
    EXPECT_EQ(lab.seedCount(), 8) << "the mode on view makes no outbreak";

    for (int pct : {0, 10, 20, 30, 40}) {
        lab.setConfig(klass(pct));
        lab.repeat();
    }
    auto pcts = [&] {
        std::vector<int> out;
        for (const InfRecord* r : lab.tableRows())
            out.push_back(r->config.vaccinePct);
        return out;
    };
    EXPECT_EQ(pcts(), (std::vector<int>{10, 20, 30, 40}));
    lab.setConfig(klass(0));
    lab.repeat();
    EXPECT_EQ(pcts(), (std::vector<int>{20, 30, 40, 0}));
    EXPECT_EQ(lab.order().back(), klass(0).key());
    EXPECT_EQ(lab.currentRecord()->runs.size(), 10u);
}

TEST(InfLab, RecordMeans)
{
    InfRecord r{klass(), {}};
    EXPECT_EQ(r.meanTotal(), 0);
    EXPECT_EQ(r.meanPeak(), 0);
    EXPECT_EQ(r.meanBabies(), 0);
    EXPECT_FALSE(r.varied());
    r.runs = {{0, 2, 5, 0, {}}, {1, 4, 5, 1, {}}};
    EXPECT_FALSE(r.varied());
    r.runs.push_back({2, 6, 8, 2, {}});
    EXPECT_TRUE(r.varied());
    EXPECT_DOUBLE_EQ(r.meanTotal(), 6);
    EXPECT_DOUBLE_EQ(r.meanPeak(), 4);
    EXPECT_DOUBLE_EQ(r.meanBabies(), 1);
}

TEST(InfLab, SlugsChooseTheModeByCaseSensitiveWords)
{
    struct Case {
        const char* slug;
        InfMode mode;
    };
    for (const Case& c : {Case{"darhlaa", InfMode::herd}, Case{"Darhlaa", InfMode::classroom},
                          Case{"", InfMode::classroom}, Case{"bio-surgiin-darhlaa", InfMode::herd},
                          Case{"vaktsin", InfMode::herd}, Case{"bosgo-huvi", InfMode::herd},
                          Case{"halduur-angi", InfMode::classroom}})
        EXPECT_EQ(infModeForSlug(QString::fromLatin1(c.slug)), c.mode) << c.slug;
}

TEST(InfChart, NiceAxisEnds)
{
    struct Case {
        int in, x, y;
    };
    for (const Case& c : {Case{0, 20, 5}, Case{20, 20, 20}, Case{25, 30, 30}, Case{90, 90, 100}, Case{91, 91, 100},
                          Case{100, 100, 100}, Case{101, 101, 120}, Case{12, 20, 15}}) {
        EXPECT_EQ(niceMaxX(c.in), c.x) << c.in;
        EXPECT_EQ(niceMaxY(c.in), c.y) << c.in;
    }
}

TEST(InfMap, FillsAndGeometry)
{
    InfPerson p;
    EXPECT_EQ(infFillOf(p), kInfHealthy);
    p.baby = true;
    EXPECT_EQ(infFillOf(p), kInfBaby);
    p.state = InfState::recovered;
    EXPECT_EQ(infFillOf(p), kInfRecovered) << "a recovered baby is green";
    InfPerson v;
    v.vaccinated = true;
    EXPECT_EQ(infFillOf(v), kInfVaccinated);
    v.state = InfState::ill;
    EXPECT_EQ(infFillOf(v), kInfIll);
    v.state = InfState::latent;
    EXPECT_EQ(infFillOf(v), kInfLatent);

    const InfMapLayout room(QSizeF(600, 400), klass());
    EXPECT_TRUE(room.isClass);
    EXPECT_DOUBLE_EQ(room.grid.top(), 44);
    EXPECT_DOUBLE_EQ(room.board.height(), 28);
    EXPECT_DOUBLE_EQ(room.cellW, 576.0 / 6);
    InfPerson seat;
    seat.row = 1;
    seat.col = 2;
    EXPECT_DOUBLE_EQ(room.center(seat).x(), 12 + room.cellW * 2.5);
    EXPECT_DOUBLE_EQ(room.center(seat).y(), 44 + room.cellH * 1.42);
    EXPECT_DOUBLE_EQ(room.floor(seat).y(), 44 + room.cellH * 1.97);

    const InfMapLayout meadow(QSizeF(600, 400), herd(0));
    EXPECT_EQ(meadow.boardH, 0);
    EXPECT_DOUBLE_EQ(meadow.grid.top(), 8);
    EXPECT_DOUBLE_EQ(meadow.floor(seat).y() - meadow.center(seat).y(), meadow.figureScale * 74);
    const InfMapLayout tiny(QSizeF(20, 10), herd(0));
    EXPECT_EQ(tiny.hh, 3) << "link ends keep a radius of 3";
}

}  // namespace
}  // namespace zirvel::infection
