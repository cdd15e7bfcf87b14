#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/build_a_molecule/model/bam_text.h"
#include "app/features/simulators/sims/build_a_molecule/model/build_a_molecule.h"
#include "app/features/simulators/sims/build_a_molecule/view/build_a_molecule_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::bam;

namespace {

QStringList foundFormulas(const BenchState& s)
{
    QStringList out;
    for (const MolDef& def : molDefs())
        if (s.found(def))
            out << def.formula;
    return out;
}

}  // namespace

TEST(BuildAMolecule, TheBenchRecordsEveryMoleculeItPassesThrough)
{
    const struct {
        const char* name;
        std::vector<const char*> added;
        std::vector<const char*> removed;
        const char* match;  // empty when none
        QStringList found;
    } rows[] = {
        {"hydrogen", {"H", "H"}, {}, "H₂", {"H₂"}},
        {"water on the way", {"H", "H", "O"}, {}, "H₂O", {"H₂", "H₂O"}},
        {"water by taking away", {"H", "H", "H", "O"}, {"H"}, "H₂O", {"H₂", "H₂O"}},
        {"one atom too many", {"H", "H", "H", "O"}, {}, "", {"H₂"}},
        {"two sodium atoms", {"Na", "Na"}, {}, "", {}},
        {"removing an absent atom", {"O"}, {"N", "O", "O"}, "", {}},
    };
    for (const auto& row : rows) {
        BenchState s;
        for (const char* a : row.added)
            s.add(QString::fromLatin1(a));
        for (const char* a : row.removed)
            s.remove(QString::fromLatin1(a));
        const MolDef* m = s.match();
        EXPECT_EQ(m ? m->formula : QString(), QString::fromUtf8(row.match)) << row.name;
        EXPECT_EQ(foundFormulas(s), row.found) << row.name;
        for (const auto& [symbol, count] : s.counts())
            EXPECT_GT(count, 0) << row.name << " " << symbol.toStdString();
    }
}

TEST(BuildAMolecule, ClearKeepsTheTicksAndTheTabResetDoesNot)
{
    BenchState s;
    s.add(QStringLiteral("H"));
    s.add(QStringLiteral("H"));
    s.setFilter(QStringLiteral("давс"));
    s.clear();
    EXPECT_EQ(s.atoms(), 0);
    EXPECT_EQ(s.foundCount(), 1);
    EXPECT_EQ(s.filter(), QStringLiteral("давс"));
    s.reset();
    EXPECT_EQ(s.foundCount(), 0);
    EXPECT_EQ(s.filter(), allTab());
}

TEST(BuildAMolecule, TabsFollowTheSlugAndFoundMoleculesComeFirst)
{
    const struct {
        const char* slug;
        const char* tab;
        size_t listed;
    } rows[] = {
        {"chem-holboo-2", "ион", 11},
        {"chem-holboo-2", "гурвалсан", 5},
        {"build-a-molecule", "давс", 6},
        {"build-a-molecule", "Бүгд", 32},
    };
    for (const auto& row : rows) {
        BenchState s(QString::fromUtf8(row.slug));
        EXPECT_EQ(s.byBond(), QString::fromUtf8(row.slug).contains("holboo")) << row.slug;
        EXPECT_TRUE(s.tabs().contains(QString::fromUtf8(row.tab))) << row.slug << row.tab;
        s.setFilter(QString::fromUtf8(row.tab));
        EXPECT_EQ(s.listed().size(), row.listed) << row.slug << " " << row.tab;
    }
    BenchState s;
    s.add(QStringLiteral("H"));
    s.add(QStringLiteral("H"));
    s.add(QStringLiteral("O"));
    const auto listed = s.listed();
    ASSERT_GE(listed.size(), 3u);
    EXPECT_TRUE(s.found(*listed[0]) && s.found(*listed[1]));
    EXPECT_FALSE(s.found(*listed[2]));
    // Found ones keep catalogue order among themselves.
    EXPECT_LT(listed[0] - molDefs().data(), listed[1] - molDefs().data());
}

TEST(BuildAMolecule, MatchBoxHeadlines)
{
    test_support::TestEnv env;
    const auto headline = [](const char* formula) {
        for (const MolDef& def : molDefs())
            if (def.formula == QString::fromUtf8(formula))
                return matchHeadline(def);
        return QString();
    };
    EXPECT_EQ(headline("H₂O"), QStringLiteral("✓ Ус  (H₂O)  —  дан холбоо  ·  өнцөгт · 104.5°"));
    EXPECT_EQ(headline("NaCl"), QStringLiteral("✓ Хоолны давс  (NaCl)  —  ионы холбоо"));
}

TEST(BuildAMolecule, OnlyHydrogenAndSulfurBallsAreLightEnoughForInk)
{
    QStringList ink;
    for (const char* symbol : kPalette)
        if (molLuminance(molElementColor(QString::fromLatin1(symbol))) > 0.55)
            ink << QString::fromLatin1(symbol);
    EXPECT_EQ(ink, (QStringList{"H", "S"}));
}

// A bench that no longer holds its balls scales the whole flow down, balls and gaps alike, so
// that every ball stays inside it however many atoms there are.
TEST(BuildAMolecule, BenchBallsShrinkSoThatEveryOneFits)
{
    EXPECT_EQ(benchBallSize(4, {400, 200}), 38);
    EXPECT_EQ(benchBallGap(38), 10);
    const struct {
        int balls;
        QSizeF area;
    } rows[] = {{40, {400, 200}}, {120, {300, 150}}, {9, {60, 400}}, {1000, {400, 200}},
                {5000, {300, 120}}};
    for (const auto& row : rows) {
        const double d = benchBallSize(row.balls, row.area);
        const double gap = benchBallGap(d);
        EXPECT_LT(d, 38) << row.balls;
        EXPECT_NEAR(gap / d, 10.0 / 38, 1e-12) << "the flow keeps its proportions";
        const int perRow = std::max(1, int((row.area.width() + gap) / (d + gap)));
        const int rowsNeeded = (row.balls + perRow - 1) / perRow;
        EXPECT_LE(rowsNeeded * d + (rowsNeeded - 1) * gap, row.area.height()) << row.balls;
        // Not smaller than it needs to be: one step larger would no longer fit.
        const double larger = d / 0.98, largerGap = benchBallGap(larger);
        const int largerPerRow = std::max(1, int((row.area.width() + largerGap) / (larger + largerGap)));
        const int largerRows = (row.balls + largerPerRow - 1) / largerPerRow;
        EXPECT_GT(largerRows * larger + (largerRows - 1) * largerGap, row.area.height()) << row.balls;
    }
}

class BuildAMoleculeScreen : public test_support::ui::PointerSceneTest {
protected:
    QString text(const char* key) const
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
        return t ? t->shownText() : QString();
    }
    void tap(const QString& key)
    {
        QGraphicsItem* it = platform::ui::findByKey(screen, key);
        ASSERT_TRUE(it) << key.toStdString();
        click(it->mapToScene(it->boundingRect().center()));
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    BuildAMoleculeSimulator* screen = nullptr;
};

TEST_F(BuildAMoleculeScreen, TappedAtomsBuildWaterAndABenchBallTapTakesOneAway)
{
    Simulator record;
    record.title = QStringLiteral("Молекул угсрах");
    record.slug = QStringLiteral("build-a-molecule");
    screen = new BuildAMoleculeSimulator(record);
    scene.addItem(screen);
    screen->resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform::ui::findByKey(screen, "bam-empty"));
    tap(QStringLiteral("bam-atom-H"));
    tap(QStringLiteral("bam-atom-H"));
    EXPECT_EQ(text("bam-count"), QStringLiteral("МОЛЕКУЛУУД  (1/32)"));
    EXPECT_TRUE(platform::ui::findByKey(screen, "bam-molecule"));
    tap(QStringLiteral("bam-atom-H"));
    tap(QStringLiteral("bam-atom-O"));
    EXPECT_TRUE(platform::ui::findByKey(screen, "bam-hint"));
    tap(QStringLiteral("bam-ball-0"));
    EXPECT_EQ(screen->state().count(QStringLiteral("H")), 2);
    EXPECT_EQ(text("bam-match"), QStringLiteral("✓ Ус  (H₂O)  —  дан холбоо  ·  өнцөгт · 104.5°"));
    EXPECT_EQ(text("bam-count"), QStringLiteral("МОЛЕКУЛУУД  (2/32)"));
    tap(QStringLiteral("bam-clear"));
    EXPECT_TRUE(platform::ui::findByKey(screen, "bam-empty"));
    EXPECT_EQ(text("bam-count"), QStringLiteral("МОЛЕКУЛУУД  (2/32)"));
    tap(QStringLiteral("sim-reset"));
    EXPECT_EQ(text("bam-count"), QStringLiteral("МОЛЕКУЛУУД  (0/32)"));
}

// However many atoms the learner adds, every ball stays inside the bench, and the last one can
// still be tapped away.
TEST_F(BuildAMoleculeScreen, AFullBenchKeepsEveryBallInsideAndTappable)
{
    Simulator record;
    record.title = QStringLiteral("Молекул угсрах");
    screen = new BuildAMoleculeSimulator(record);
    scene.addItem(screen);
    screen->resize(854, 480);
    view.resize(880, 500);
    view.setSceneRect(0, 0, 854, 480);
    for (int i = 0; i < 150; ++i)
        screen->addAtom(QStringLiteral("Ca"));
    QCoreApplication::processEvents();
    const QRectF bench = platform::ui::findByKey(screen, "bam-bench")->sceneBoundingRect();
    for (int k = 0; k < 150; ++k) {
        QGraphicsItem* ball = platform::ui::findByKey(screen, QStringLiteral("bam-ball-%1").arg(k));
        ASSERT_TRUE(ball) << k;
        EXPECT_TRUE(bench.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ball->sceneBoundingRect())) << k;
        EXPECT_GT(ball->sceneBoundingRect().width(), 8) << k;
    }
    tap(QStringLiteral("bam-ball-149"));
    EXPECT_EQ(screen->state().count(QStringLiteral("Ca")), 149);
}

// An atom can also be dragged from the bar: let go over the bench it is added, anywhere else
// it flies back and nothing changes. Water built by drags alone.
TEST_F(BuildAMoleculeScreen, AtomsDraggedOntoTheBenchAreAdded)
{
    Simulator record;
    record.title = QStringLiteral("Молекул угсрах");
    screen = new BuildAMoleculeSimulator(record);
    scene.addItem(screen);
    screen->resize(1000, 600);
    view.resize(1020, 620);
    view.setSceneRect(0, 0, 1000, 600);
    QCoreApplication::processEvents();
    const auto centre = [&](const char* key) {
        QGraphicsItem* it = platform::ui::findByKey(screen, QString::fromLatin1(key));
        EXPECT_TRUE(it) << key;
        return it ? it->sceneBoundingRect().center() : QPointF();
    };
    const QPointF bench = centre("bam-bench-drop");
    drag(centre("bam-atom-C"), centre("bam-list"));
    time.advanceMs(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->state().atoms(), 0) << "dropped on the collection";
    for (const char* atom : {"bam-atom-H", "bam-atom-O", "bam-atom-H"}) {
        drag(centre(atom), bench + QPointF(40, 30));
        time.advanceMs(600);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(screen->state().count(QStringLiteral("H")), 2);
    EXPECT_EQ(screen->state().count(QStringLiteral("O")), 1);
    EXPECT_EQ(text("bam-match"), QStringLiteral("✓ Ус  (H₂O)  —  дан холбоо  ·  өнцөгт · 104.5°"));
    EXPECT_EQ(text("bam-count"), QStringLiteral("МОЛЕКУЛУУД  (1/32)")) << "no H₂ on the way";
}
