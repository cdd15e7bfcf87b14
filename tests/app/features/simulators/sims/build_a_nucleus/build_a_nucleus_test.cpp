#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/build_a_nucleus/model/nucleus_stability.h"
#include "app/features/simulators/sims/build_a_nucleus/view/build_a_nucleus_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/painted_text_overlaps.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ban;
using platform::ui::PaintRecord;

namespace {

Simulator record()
{
    return Simulator::fromJson({{"_id", "sim-build-a-nucleus"},
                                {"title", "Цөм угсрах"},
                                {"kind", "build_a_nucleus"},
                                {"accent", "#E86A45"}},
                               QStringLiteral("chem"));
}

class BuildANucleusScreen : public test_support::ui::PointerSceneTest {
protected:
    void open()
    {
        scene.setSceneRect(0, 0, 1000, 600);
        view.resize(1000, 600);
        screen = new BuildANucleusSimulator(record());
        scene.addItem(screen);
        screen->resize(1000, 600);
        settle();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        screen->resize(screen->size());
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(screen, key); }
    QString text(const QString& key)
    {
        auto* t = dynamic_cast<FitText*>(item(key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    void set(int z, int n)
    {
        screen->addProtons(z - screen->protons());
        screen->addNeutrons(n - screen->neutrons());
        settle();
    }

    test_support::TestEnv env;
    BuildANucleusSimulator* screen = nullptr;
};

}  // namespace

TEST(NucleusStability, ReadsTheTableAndNothingOutsideIt)
{
    const struct {
        int z, n;
        NucState state;
    } rows[] = {
        {1, 0, NucState::stable},          {1, 2, NucState::betaMinus},
        {4, 4, NucState::alpha},           {3, 1, NucState::protonEmission},
        {3, 2, NucState::protonEmission},  {2, 3, NucState::neutronEmission},
        {6, 5, NucState::betaPlus},        {6, 8, NucState::betaMinus},
        {6, 6, NucState::stable},          {10, 12, NucState::stable},
        {1, 6, NucState::none},            {0, 5, NucState::none},
        {5, 13, NucState::none},           {11, 12, NucState::none},
        {5, -1, NucState::none},
    };
    for (const auto& row : rows)
        EXPECT_EQ(stabilityFor(row.z, row.n), row.state) << row.z << ", " << row.n;
}

TEST(NucleusStability, NoNucleusIsADashInEveryLanguage)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{QStringLiteral("—"), QStringLiteral("none")},
                              {QStringLiteral("α задрал"), QStringLiteral("alpha decay")}});
    EXPECT_EQ(banLabel(NucState::none), QStringLiteral("—"));
    EXPECT_EQ(banLabel(NucState::alpha), QStringLiteral("alpha decay"));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(BanChart, CellsAreSquareAndSizedByTheTighterSide)
{
    const auto wide = banChartLayout({1300, 200});
    ASSERT_TRUE(wide);
    EXPECT_DOUBLE_EQ(wide->cell, (0.9 * 200 - wide->top) / 11);
    const auto tall = banChartLayout({300, 900});
    EXPECT_DOUBLE_EQ(tall->cell, (300 - 0.08 * 300 - 6) / 13);
    EXPECT_FALSE(banChartLayout({300, 6}));
    // Row Z 0 sits on the N axis; Z grows upwards.
    EXPECT_DOUBLE_EQ(wide->cellRect(0, 0).bottom(), wide->top + wide->plotHeight);
    EXPECT_LT(wide->cellRect(1, 0).top(), wide->cellRect(0, 0).top());
}

TEST(BanChart, FramesTheCurrentCellEvenWhenEmptyAndDrawsNothingWhenTooLow)
{
    const auto framed = [](int z, int n, QSize size) {
        platform::ui::RecordingDevice device(size);
        QPainter p(&device);
        BanChartPainter(z, n).paint(p, QSizeF(size));
        p.end();
        std::vector<QRectF> frames;
        for (const PaintRecord& r : device.records())
            if (r.stroked() && r.strokeColor() == QColor(0xEA, 0x9A, 0x1E))
                frames.push_back(r.bounds());
        return std::pair{frames, device.records().size()};
    };
    const auto chart = *banChartLayout({400, 300});
    const auto [bottom, count] = framed(0, 5, {400, 300});
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_NEAR(bottom[0].center().y(), chart.cellRect(0, 5).center().y(), 0.01);
    EXPECT_NEAR(bottom[0].width(), chart.cell + 2, 0.01);  // grown by 1 on every side
    EXPECT_GT(count, 143u);
    EXPECT_EQ(framed(6, 6, {400, 5}).second, 0u);
    EXPECT_FALSE(BanChartPainter(6, 6).shouldRepaint(BanChartPainter(6, 6)));
    EXPECT_TRUE(BanChartPainter(6, 7).shouldRepaint(BanChartPainter(6, 6)));
}

// The chart's numbers and axis names stand clear of one another at the sizes the screen gives it
// («Z ↑» lay over the tick «10» beside the top row).
TEST(BanChart, AxisNamesAndTickNumbersNeverOverlap)
{
    for (const QSize size : {QSize(400, 300), QSize(300, 240), QSize(520, 300), QSize(260, 330), QSize(640, 420)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "×" + std::to_string(size.height()));
        platform::ui::RecordingDevice device(size);
        QPainter p(&device);
        BanChartPainter(6, 6).paint(p, QSizeF(size));
        p.end();
        const QStringList overlaps = test_support::ui::overlappingTextRuns(device);
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(BuildANucleusScreen, StartsOnCarbonTwelveAndNamesDecays)
{
    open();
    EXPECT_EQ(text("ban-name"), QStringLiteral("Нүүрстөрөгч-12"));
    EXPECT_EQ(text("ban-mass"), QStringLiteral("Массын тоо: 12"));
    EXPECT_EQ(text("ban-badge"), QStringLiteral("✓  Тогтвортой"));
    set(6, 7);
    EXPECT_EQ(text("ban-badge"), QStringLiteral("✓  Тогтвортой"));
    set(6, 8);
    EXPECT_EQ(text("ban-badge"), QStringLiteral("☢  β⁻ задрал"));
    set(4, 4);
    EXPECT_EQ(text("ban-badge"), QStringLiteral("☢  α задрал"));
    set(1, 6);
    EXPECT_FALSE(item("ban-badge"));
    set(0, 3);
    EXPECT_EQ(text("ban-name"), QStringLiteral("Цөм байхгүй"));
    EXPECT_EQ(text("ban-mass"), QStringLiteral("Массын тоо: 3"));
    EXPECT_FALSE(item("ban-badge"));
}

TEST_F(BuildANucleusScreen, ButtonsStopAtTheLimitsAndResetReturnsToCarbon)
{
    open();
    set(10, 12);
    EXPECT_FALSE(item("ban-protons-plus")->isEnabled());
    EXPECT_FALSE(item("ban-neutrons-plus")->isEnabled());
    QGraphicsItem* plus = item("ban-protons-plus");
    click(plus->mapToScene(plus->boundingRect().center()));
    EXPECT_EQ(screen->protons(), 10);
    QGraphicsItem* minus = item("ban-protons-minus");
    click(minus->mapToScene(minus->boundingRect().center()));
    settle();
    EXPECT_EQ(screen->protons(), 9);
    set(0, 0);
    EXPECT_FALSE(item("ban-protons-minus")->isEnabled());
    QGraphicsItem* reset = item("sim-reset");
    click(reset->mapToScene(reset->boundingRect().center()));
    settle();
    EXPECT_EQ(screen->protons(), 6);
    EXPECT_EQ(screen->neutrons(), 6);
}
