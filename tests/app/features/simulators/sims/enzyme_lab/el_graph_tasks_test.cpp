// The results graph's series and axis, and the five investigations judged from real runs.
#include "app/features/simulators/sims/enzyme_lab/model/el_graph.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_tasks.h"
#include "el_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

ElResult resultWithRate(double rate)
{
    ElResult r;
    r.cond = amylaseAt(37);
    r.rate = rate;
    return r;
}

TEST(ElGraphModel, TopOfTheAxis)
{
    const struct {
        std::vector<double> rates;
        double top;
    } cases[] = {{{}, 2}, {{1.9}, 2}, {{4.4}, 5}, {{6.06}, 10}, {{20}, 20}, {{23}, 30}, {{41}, 50}};
    for (const auto& c : cases) {
        std::vector<ElResult> results;
        for (double r : c.rates)
            results.push_back(resultWithRate(r));
        EXPECT_EQ(elGraph(results, amylaseAt(37), ElVar::amount).yMax(), c.top);
    }
    EXPECT_EQ(elGraph({}, amylaseAt(37), ElVar::ph).yMax(), 100);
}

TEST(ElGraphModel, FairSeriesAndOthers)
{
    const ElLab lab = labWith({amylaseAt(37), amylaseAt(20), amylaseAt(30, 6),
                               enzymeAt(ElEnzyme::catalase, 20, 7), amylaseAt(37.0004),
                               amylaseAt(37.0001)});
    const ElGraph g = elGraph(lab.results(), amylaseAt(45), ElVar::temp);
    ASSERT_EQ(g.series.size(), 1u);
    EXPECT_EQ(g.series[0].label, u("Амилаза"));
    EXPECT_EQ(g.series[0].color, 0xFF3D84C6u);
    ASSERT_EQ(g.series[0].points.size(), 2u);
    EXPECT_EQ(g.series[0].points[0].cond.temp, 20);
    EXPECT_EQ(g.series[0].points[1].no, 6);  // 37, 37.0004 and 37.0001 share the latest
    ASSERT_EQ(g.others.size(), 1u);          // the run at pH 6; catalase is left out
    EXPECT_EQ(g.others[0].cond.ph, 6);
}

TEST(ElGraphModel, SubstrateSeriesSplitAmountAndInhibitor)
{
    ElCond twice = amylaseAt(37, 7, 1);
    twice.amount = 2;
    ElCond competitive = amylaseAt(37, 7, 2);
    competitive.inhibitor = ElInhibitor::competitive;
    const ElLab lab = labWith({amylaseAt(37, 7, 0.5), twice, competitive, amylaseAt(37, 7, 3)});
    const ElGraph g = elGraph(lab.results(), amylaseAt(37, 7, 1), ElVar::substrate);
    ASSERT_EQ(g.series.size(), 3u);
    EXPECT_EQ(g.series[0].color, 0xFF3D84C6u);
    EXPECT_EQ(g.series[0].points.size(), 2u);
    EXPECT_EQ(g.series[1].color, 0xFF8E5CD4u);
    EXPECT_EQ(g.series[2].color, 0xFFE9A23Bu);
    EXPECT_EQ(g.series[2].label, u("1 см³ · өрсөлдөгч"));
    EXPECT_TRUE(g.others.empty());
}

TEST(ElGraphModel, PhGraphHasOneSeriesPerEnzymeOnActivity)
{
    const ElLab lab = labWith({enzymeAt(ElEnzyme::trypsin, 37, 8), enzymeAt(ElEnzyme::pepsin, 37, 2),
                               enzymeAt(ElEnzyme::pepsin, 37, 3), amylaseAt(37, 7, 2)});
    const ElGraph g = elGraph(lab.results(), enzymeAt(ElEnzyme::pepsin, 37, 4), ElVar::ph);
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].label, u("Трипсин"));
    EXPECT_EQ(g.series[0].color, 0xFF4CAF6Au);
    EXPECT_EQ(g.series[1].points.size(), 2u);
    EXPECT_NEAR(g.yOf(g.series[1].points[1]), 70, 1e-9);  // pepsin at pH 3: 70 % of its best
    EXPECT_EQ(g.others.size(), 1u);                        // another concentration
}

TEST(ElTasks, EmptyListGivesEveryFirstHint)
{
    const ElLab lab(ElSetup{});
    const char* first[] = {
        "Амилазыг сонгоод «Туршилт эхлүүлэх»-ийг дараарай.",
        "Температурыг 0–5 °C болгоод хэмжээрэй — хурд ямар байна?",
        "Эхлээд шинэ амилазыг 37 °C-д хэмжээрэй.",
        "Пепсин: 0 pH-д хэмжсэн — 3 хүрээрэй.",
        "0 концентрацид хэмжсэн. Бага (≤ 0,5%) ба их (≥ 3%) концентраци хэрэгтэй.",
    };
    for (int t = 0; t < 5; ++t) {
        const ElCheck c = elCheckTask(ElTask(t), lab);
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.hint, u(first[t])) << t;
    }
}

TEST(ElTasks, Checks)
{
    ElCond chilled37 = amylaseAt(37);
    chilled37.pretreat = ElPretreat::chilled;
    ElCond chilled30 = amylaseAt(30);
    chilled30.pretreat = ElPretreat::chilled;
    ElCond boiled37 = amylaseAt(37);
    boiled37.pretreat = ElPretreat::boiled;
    ElCond deadChilled = chilled37.with(ElVar::ph, 12);
    ElCond inhibited = amylaseAt(37, 7, 2);
    inhibited.inhibitor = ElInhibitor::competitive;
    using E = ElEnzyme;
    const struct {
        const char* name;
        ElTask task;
        std::vector<ElCond> runs;
        bool ok;
        const char* text;
    } cases[] = {
        {"fair temp solved", ElTask::fairTemp,
         {amylaseAt(20), amylaseAt(30), amylaseAt(37), amylaseAt(45)}, true,
         "Шударга туршилт! Хамгийн их хурд 37 °C-д — оптимум температур 37 °C орчим."},
        {"fair temp: pH changed", ElTask::fairTemp,
         {amylaseAt(20), amylaseAt(30), amylaseAt(37), amylaseAt(45, 6)}, false,
         "Шударга биш: pH өөрчлөгдсөн. Зөвхөн температурыг өөрчлөөрэй."},
        {"fair temp: peak at an end", ElTask::fairTemp,
         {amylaseAt(37), amylaseAt(45), amylaseAt(50), amylaseAt(60)}, false,
         "Оргилын хоёр талд хэмжээрэй: 30–45 °C-ийн хооронд нэмж хэмжээрэй."},
        {"fair temp: close temperatures count once", ElTask::fairTemp,
         {amylaseAt(20), amylaseAt(37.0001), amylaseAt(37.0004)}, false,
         "2 температурт хэмжсэн — 4 хүрээрэй."},
        {"cold then chilled at 37", ElTask::coldReversible, {amylaseAt(3), chilled37}, true,
         "Хүйтэнд энзим удааширсан ч эвдрээгүй — дулаацахад дахин ажиллалаа."},
        {"chilled at 30 does not count", ElTask::coldReversible, {amylaseAt(3), chilled30}, false,
         "«Хөргөсөн»-ийг сонгоод 37 °C-д хэмжээрэй."},
        // A dead enzyme never "worked again" (0 ≥ 0.9 × 0 would let it pass).
        {"dead chilled enzyme", ElTask::coldReversible, {amylaseAt(3), deadChilled}, false,
         "pH, концентрацийг шинэ энзимийнхтэй ижил байлгаарай."},
        {"fresh and boiled", ElTask::heatIrreversible, {amylaseAt(37), boiled37}, true,
         "Буцалгасан энзим хөргөсөн ч ажиллахгүй — денатурац буцдаггүй."},
        {"fresh at pH 4 is too slow", ElTask::heatIrreversible, {amylaseAt(37, 4), boiled37}, false,
         "Эхлээд шинэ амилазыг 37 °C-д хэмжээрэй."},
        {"fresh only", ElTask::heatIrreversible, {amylaseAt(37)}, false,
         "«Буцалгасан»-ыг сонгоод 37 °C-д хэмжээрэй."},
        {"both optima", ElTask::phOptima,
         {enzymeAt(E::pepsin, 37, 1), enzymeAt(E::pepsin, 37, 2), enzymeAt(E::pepsin, 37, 3),
          enzymeAt(E::trypsin, 37, 7), enzymeAt(E::trypsin, 37, 8), enzymeAt(E::trypsin, 37, 9)},
         true, "Пепсин pH 2-т (ходоод), трипсин pH 8-д (нарийн гэдэс) хамгийн идэвхтэй."},
        {"pepsin peak at an end", ElTask::phOptima,
         {enzymeAt(E::pepsin, 37, 2), enzymeAt(E::pepsin, 37, 3), enzymeAt(E::pepsin, 37, 4),
          enzymeAt(E::trypsin, 37, 7), enzymeAt(E::trypsin, 37, 8), enzymeAt(E::trypsin, 37, 9)},
         false, "Пепсин: оргилын хоёр талд хэмжээрэй."},
        {"trypsin still to measure", ElTask::phOptima,
         {enzymeAt(E::pepsin, 37, 1), enzymeAt(E::pepsin, 37, 2), enzymeAt(E::pepsin, 37, 3),
          enzymeAt(E::trypsin, 37, 8)},
         false, "Трипсин: 1 pH-д хэмжсэн — 3 хүрээрэй."},
        {"saturation", ElTask::saturation,
         {amylaseAt(37, 7, 0.25), amylaseAt(37, 7, 0.5), amylaseAt(37, 7, 1), amylaseAt(37, 7, 3)},
         true, "Хурд эхлээд өсөөд дараа нь тогтлоо — бүх идэвхтэй төв ажилтай, энзим ханасан."},
        {"saturation leaves out inhibited runs", ElTask::saturation,
         {amylaseAt(37, 7, 0.25), amylaseAt(37, 7, 0.5), inhibited, amylaseAt(37, 7, 3)}, false,
         "3 концентрацид хэмжсэн. Бага (≤ 0,5%) ба их (≥ 3%) концентраци хэрэгтэй."},
        {"saturation of a dead enzyme", ElTask::saturation,
         {amylaseAt(37, 12, 0.25), amylaseAt(37, 12, 0.5), amylaseAt(37, 12, 1),
          amylaseAt(37, 12, 3)},
         false, "Энзим ажиллахгүй байна — температур, pH-ийг шалгаарай."},
    };
    for (const auto& c : cases) {
        const ElLab lab = labWith(c.runs);
        const ElCheck check = elCheckTask(c.task, lab);
        EXPECT_EQ(check.ok, c.ok) << c.name;
        EXPECT_EQ(check.ok ? check.note : check.hint, u(c.text)) << c.name;
    }
}

TEST(ElTasks, FairGroupIsTheLargestSortedByTheVariable)
{
    const ElLab lab = labWith({amylaseAt(37, 6), amylaseAt(45), amylaseAt(20), amylaseAt(30, 6),
                               amylaseAt(30), enzymeAt(ElEnzyme::pepsin, 37, 2)});
    const auto g = elFairGroup(lab.results(), ElEnzyme::amylase, ElVar::temp);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].cond.temp, 20);
    EXPECT_EQ(g[1].cond.temp, 30);
    EXPECT_EQ(g[2].cond.temp, 45);
    EXPECT_EQ(g[1].cond.ph, 7);
}

}  // namespace
