#include "app/features/simulators/sims/evolution_evidence/model/ee_timeline.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

TEST(EeTimelineModel, ScaleAndWindow)
{
    EXPECT_NEAR(eeTimeX(66), 0.8756111111, 1e-9);
    EXPECT_DOUBLE_EQ(eeTimeX(540), 0.09);
    EXPECT_DOUBLE_EQ(eeTimeX(0), 0.985);
    EXPECT_DOUBLE_EQ(eeTimeX(540.001), 0.03);
    EXPECT_DOUBLE_EQ(eeTimeX(3500), 0.03);

    struct Case {
        const char* name;
        double to;
        double scroll;
        bool reached;
    };
    const Case cases[] = {
        {"start", 0, 0, false},
        {"far left", -3, 0, false},
        {"far right: today at the right end", 5, 0.66, true},
        {"just short of K-Pg", 0.535, 0.535, false},
        {"K-Pg at the right edge", 0.54, 0.54, true},
        {"not a number keeps the window", std::nan(""), 0.54, true},
    };
    EeTimeline t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(t.scrollTo(c.to), c.scroll);
        EXPECT_EQ(t.reachedKpg(), c.reached);
    }
    t.scrollTo(0);
    t.scrollBy(0.2);
    t.scrollBy(0.2);
    EXPECT_DOUBLE_EQ(t.scroll(), 0.4);

    // Choosing K-Pg from the list centres it (0.7056 clamped to 0.66) and counts as reached even
    // before the window moves.
    EeTimeline kpg;
    kpg.select(QStringLiteral("kpg"));
    EXPECT_TRUE(kpg.reachedKpg());
    kpg.center(QStringLiteral("kpg"));
    EXPECT_DOUBLE_EQ(kpg.scroll(), 0.66);
    EeTimeline ord;
    ord.center(QStringLiteral("ord"));
    EXPECT_NEAR(ord.scroll(), eeTimeX(445) - 0.17, 1e-12);
}

TEST(EeTimelineModel, NextExtinctionCycles)
{
    EeTimeline t;
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        const QString next = t.nextExtinction();
        seen << next;
        t.center(next);
    }
    EXPECT_EQ(seen.join(u' '), QStringLiteral("ord dev pt tj kpg ord"));
    // With a life event selected, the next extinction right of the window's middle.
    EeTimeline life;
    life.center(QStringLiteral("dino"));
    EXPECT_EQ(life.nextExtinction(), QStringLiteral("tj"));
    EXPECT_EQ(eeExtinctions().size(), 5u);
}

TEST(EeTimelineModel, TapsFindTheNearestMark)
{
    const EeTimelineLayout layout{QSizeF(680, 300), 0};
    const double ord = layout.xOf(445), dev = layout.xOf(372), tik = layout.xOf(375);
    ASSERT_GT(dev, tik);
    struct Case {
        const char* name;
        QPointF at;
        const char* want;  // nullptr: nothing
    };
    const Case cases[] = {
        {"on the mark", {ord, 100}, "ord"},
        {"21.9 px away", {ord + 21.9, 100}, "ord"},
        {"22 px away", {ord - 22, 100}, nullptr},
        {"between Tiktaalik and Devon, nearer Devon", {dev + 1, 100}, "dev"},
        {"nearer Tiktaalik", {tik - 1, 100}, "tiktaalik"},
        {"on the overview strip", {ord, layout.mapTop()}, nullptr},
        {"far from every mark", {5, 100}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = layout.eventAt(c.at);
        if (!c.want)
            EXPECT_FALSE(hit.has_value());
        else
            ASSERT_TRUE(hit.has_value()) << c.want;
        if (hit && c.want)
            EXPECT_STREQ(hit->id, c.want);
    }
}

TEST(EeTimelineModel, LabelLanes)
{
    struct Case {
        const char* name;
        std::vector<double> xs, tws;
        std::vector<int> lanes;
        std::vector<bool> right;
    };
    // A span is [x − 6, x + 16 + tw] to the right or [x − 16 − tw, x + 6] to the left.
    const Case cases[] = {
        {"apart", {10, 200}, {50, 50}, {0, 0}, {true, true}},
        // First ends at 76; the second starts at 80 − 6 = 74: too close.
        {"overlapping", {10, 80}, {50, 50}, {0, 1}, {true, true}},
        // Exactly 4 px apart is not enough; a little more is.
        {"4 px clearance", {10, 86}, {50, 50}, {0, 1}, {true, true}},
        {"4.5 px clearance", {10, 86.5}, {50, 50}, {0, 0}, {true, true}},
        {"four in a crowd", {10, 20, 30, 40}, {50, 50, 50, 50}, {0, 1, 2, 3}, {true, true, true, true}},
        {"fifth also in lane 3", {10, 20, 30, 40, 50}, {50, 50, 50, 50, 50}, {0, 1, 2, 3, 3},
         {true, true, true, true, true}},
        // 370 + 16 + 20 = 406 > 396: to the left.
        {"near the right edge", {370}, {20}, {0}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = eeLabelLanes(c.xs, c.tws, 400);
        ASSERT_EQ(places.size(), c.xs.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].lane, c.lanes[i]) << i;
            EXPECT_EQ(places[i].right, c.right[i]) << i;
        }
    }
}

// The five mass extinctions against the International Chronostratigraphic Chart (ICS, v2023/09):
// end-Ordovician 443.8, Late Devonian (Frasnian–Famennian) 371.1, end-Permian 251.902,
// end-Triassic 201.4, Cretaceous–Paleogene 66.0 Ma. First appearances against published ranges:
// tetrapods 375–360 Ma (Clack, Gaining Ground, 2012), dinosaurs 245–225 Ma (Nesbitt et al. 2013;
// Langer et al. 2010), mammaliaforms 230–205 Ma (Kielan-Jaworowska, Cifelli & Luo, Mammals from
// the Age of Dinosaurs, 2004), flowering plants 140–125 Ma (Friis, Crane & Pedersen, Early
// Flowers and Angiosperm Evolution, 2011).
TEST(EeTimelineOutside, DatesAgreeWithTheChart)
{
    struct Ext {
        const char* id;
        double ics;
    };
    const Ext exts[] = {{"ord", 443.8}, {"dev", 371.1}, {"pt", 251.9}, {"tj", 201.4}, {"kpg", 66.0}};
    const auto list = eeExtinctions();
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(exts[i].id);
        EXPECT_STREQ(list[i].id, exts[i].id);
        EXPECT_NEAR(list[i].mya, exts[i].ics, 1.5);
    }
    struct First {
        const char* id;
        double oldest, youngest;
    };
    const First firsts[] = {
        {"tetrapod", 375, 360}, {"dino", 245, 225}, {"mammal", 230, 205}, {"flower", 140, 125}};
    for (const First& f : firsts) {
        SCOPED_TRACE(f.id);
        const double mya = eeEvent(QLatin1String(f.id)).mya;
        EXPECT_LE(mya, f.oldest);
        EXPECT_GE(mya, f.youngest);
    }
    // The events stand in time order, oldest first.
    for (std::size_t i = 1; i < eeEvents().size(); ++i)
        EXPECT_GT(eeEvents()[i - 1].mya, eeEvents()[i].mya) << eeEvents()[i].id;
}

}  // namespace
