#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

const QSizeF kSize(600, 400);
const QString kMinus(QChar(0x2212));

ClRun meiosis(int pairs, std::map<int, double> crossovers = {},
              ClNondisjunction kind = ClNondisjunction::none)
{
    ClConfigOptions o;
    o.process = ClProcess::meiosis;
    o.crossovers = std::move(crossovers);
    o.nondisjunction = kind;
    return clRun(ClConfig(pairs, o));
}

QStringList captions(const ClScene& s)
{
    QStringList out;
    for (const ClLabel& l : s.labels)
        out << l.text;
    return out;
}

TEST(ClLayout, StageIndexIsClampedAndMitosisFollowsTheDrag)
{
    const ClRun run = clRun(ClConfig(2));
    EXPECT_EQ(clScene(run, 99, kSize).cells.size(), 2u);  // cytokinesis
    EXPECT_EQ(clScene(run, -3, kSize).cells[0].nuclei.size(), 1u);

    const ClScene free = clScene(run, 2, kSize);
    const double cx = clMainCell(kSize).center().x();
    ASSERT_EQ(free.bodies.size(), 8u);
    for (const ClBody& b : free.bodies)
        EXPECT_GT(std::abs(b.centromere.x() - cx), 10) << b.id.toStdString();

    ClSceneOptions o;
    o.drag.placed.insert(QStringLiteral("p0P"));
    o.drag.offsets.insert(QStringLiteral("p0P"), QPointF(50, 0));
    o.drag.offsets.insert(QStringLiteral("p0M"), QPointF(0, 20));
    const ClScene dragged = clScene(run, 2, kSize, o);
    const ClScene meta = clScene(run, 3, kSize);
    EXPECT_EQ(dragged.body("p0P0")->centromere, meta.body("p0P0")->centromere);
    EXPECT_EQ(dragged.body("p0M1")->centromere, free.body("p0M1")->centromere + QPointF(0, 20));
    EXPECT_EQ(dragged.body("p1P0")->centromere, free.body("p1P0")->centromere);

    // Two-pair mitosis in a 600 × 400 drawing: width capped at 8.
    EXPECT_DOUBLE_EQ(meta.bodies[0].width, 8.0);
    ASSERT_EQ(meta.spindles.size(), 1u);
    EXPECT_EQ(meta.spindles[0].fibresA.size(), 4);
    EXPECT_TRUE(meta.spindles[0].equatorA);

    const ClScene telophase = clScene(run, 5, kSize);
    EXPECT_DOUBLE_EQ(telophase.cells[0].pinch, 0.45);
    EXPECT_EQ(telophase.cells[0].nuclei.size(), 2u);
    EXPECT_EQ(captions(clScene(run, 6, kSize)), (QStringList{"2n = 4", "2n = 4"}));

    // Mitotic stages from prophase on never show alleles.
    ClSceneOptions withAlleles;
    withAlleles.alleles = true;
    for (int i = 2; i < 7; ++i)
        for (const ClBody& b : clScene(run, i, kSize, withAlleles).bodies)
            EXPECT_FALSE(b.allele) << i;
    EXPECT_TRUE(clScene(run, 0, kSize, withAlleles).body("p0P0")->allele);
}

TEST(ClLayout, MeiosisOneSidesAndChiasma)
{
    const ClRun run = meiosis(2, {{0, 0.7}});
    const ClScene meta = clScene(run, 3, kSize);
    const double cx = clMainCell(kSize).center().x();
    EXPECT_LT(meta.body("p0P0")->centromere.x(), cx);
    EXPECT_GT(meta.body("p0M0")->centromere.x(), cx);
    EXPECT_GT(meta.body("p1P0")->centromere.x(), cx);
    EXPECT_LT(meta.body("p1M0")->centromere.x(), cx);
    ASSERT_EQ(meta.marks.size(), 1u);
    EXPECT_EQ(meta.marks[0].bodyA, QStringLiteral("p0P1"));
    EXPECT_EQ(meta.marks[0].bodyB, QStringLiteral("p0M0"));
    EXPECT_EQ(clScene(run, 4, kSize).marks.size(), 2u);

    const ClRun nd = meiosis(2, {}, ClNondisjunction::meiosis1);
    const ClScene ana = clScene(nd, 4, kSize);
    const double p = ana.body("p1P0")->centromere.x();
    const double m = ana.body("p1M0")->centromere.x();
    EXPECT_LT(p, cx);
    EXPECT_LT(m, cx);
    EXPECT_NEAR(m - p, 3.4 * ana.bodies[0].width, 1e-9);
    const ClScene ndMeta = clScene(nd, 3, kSize);
    EXPECT_NE(ndMeta.body("p1P0")->centromere.x() < cx, ndMeta.body("p1M0")->centromere.x() < cx);
}

TEST(ClLayout, EmptyCellAndGameteCaptions)
{
    const ClRun one = meiosis(1, {}, ClNondisjunction::meiosis1);
    for (int i = 5; i < 9; ++i) {
        const ClScene s = clScene(one, i, kSize);
        ASSERT_EQ(s.cells.size(), 2u);
        for (const ClBody& b : s.bodies)
            EXPECT_LT(b.centromere.x(), s.cells[1].rect.left()) << i;
        for (const ClSpindle& sp : s.spindles)
            EXPECT_EQ(sp.id, QStringLiteral("c0"));
    }
    const ClScene gametes = clScene(one, 9, kSize);
    ASSERT_EQ(gametes.labels.size(), 4u);
    EXPECT_EQ(gametes.labels[3].text, "n " + kMinus + " 1 = 0");
    EXPECT_TRUE(gametes.labels[3].warn);

    const ClRun two = meiosis(2, {}, ClNondisjunction::meiosis2);
    const ClScene g2 = clScene(two, 9, kSize);
    QStringList texts;
    QList<bool> warn;
    for (const ClLabel& l : g2.labels) {
        texts << l.text;
        warn << l.warn;
    }
    EXPECT_EQ(texts, (QStringList{"n + 1 = 3", "n " + kMinus + " 1 = 1", "n = 2", "n = 2"}));
    EXPECT_EQ(warn, (QList<bool>{true, true, false, false}));

    ClSceneOptions o;
    o.alleles = true;
    const ClScene crossed = clScene(meiosis(2, {{0, 0.7}}), 9, kSize, o);
    QString letters;
    for (const ClLabel& l : crossed.labels) {
        ASSERT_TRUE(l.text.contains(QStringLiteral(" \u00B7 ")));
        letters += l.text.right(1);
    }
    EXPECT_EQ(letters.count(QLatin1Char('Y')), 2);
    EXPECT_EQ(letters.count(QLatin1Char('y')), 2);
}

TEST(ClLayout, SecondDivisionNondisjunctionSendsBothSistersUp)
{
    const ClRun run = meiosis(2, {}, ClNondisjunction::meiosis2);
    const ClScene s = clScene(run, 8, kSize);
    const ClCell& c0 = run.at(5).cells[0];
    const ClChromosome* failing = nullptr;
    for (const ClChromosome& ch : c0.chromosomes)
        if (ch.pair == 1)
            failing = &ch;
    ASSERT_NE(failing, nullptr);
    const ClBody* first = s.body(failing->chromatids[0].id);
    const ClBody* second = s.body(failing->chromatids[1].id);
    const double cy = clMainCell(kSize).center().y();
    EXPECT_LT(first->centromere.y(), cy);
    EXPECT_LT(second->centromere.y(), cy);
    EXPECT_NEAR(second->centromere.x() - first->centromere.x(), 3.2 * first->width, 1e-9);
}

}  // namespace
