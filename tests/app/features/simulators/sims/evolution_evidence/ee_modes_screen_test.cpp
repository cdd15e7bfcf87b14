// The limbs, DNA and time modes and the tasks as the learner meets them on the screen.
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_stage_paint.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/item_identity.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct EeModes : SimScreenOf<BioEvolutionEvidenceSimulator> {
    std::vector<LabSound> sounds;

    void open(const char* slug = "bio-sim-evolyutsiin-notolgoo", QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("bio-sim-evolyutsiin-notolgoo", "bio_evolution_evidence", "#8E6E4E");
            record.slug = QString::fromLatin1(slug);
            return new BioEvolutionEvidenceSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    EeController& c() { return screen->controller(); }
    void countPair()
    {
        for (int col : c().dna().currentDiff())
            tap(QStringLiteral("ee-col-%1").arg(col));
        tap(QStringLiteral("ee-action"));
    }
    QPoint toView(QGraphicsWidget* w, QPointF local) const { return view.mapFromScene(w->mapToScene(local)); }
};

TEST(EeModesScreen, CountingSixPairsThenJoiningBuildsTheTree)
{
    EeModes x;
    x.open("bio-dnh-ylgaa");
    ASSERT_EQ(x.c().mode(), EeMode::dna);
    EXPECT_EQ(x.textOf(QStringLiteral("ee-cell-0")), QStringLiteral("?"));
    x.countPair();
    EXPECT_EQ(x.textOf(QStringLiteral("ee-cell-0")), QStringLiteral("2"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Халим — Хиппопотам: 2 ялгаа."));
    for (int i = 1; i < kEeDnaPairCount; ++i)
        x.countPair();
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Хүснэгт бэлэн! Одоо хамгийн бага ялгаатай хосыг дар."));
    EXPECT_FALSE(x.shown(QStringLiteral("ee-col-0"))) << "the alignment gives way to the tree";
    EXPECT_TRUE(x.shown(QStringLiteral("ee-tree-view")));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-join-0-3")));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-joins")), s("Нийлсэн 0/3"));

    // A join that is not the smallest says so and leaves the tree.
    x.tap(QStringLiteral("ee-join-0-3"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Халим ба Туна: 8 — энэ хамгийн бага ялгаа биш."));
    EXPECT_TRUE(x.c().dna().joins().empty());
    x.tap(QStringLiteral("ee-join-0-1"));
    x.tap(QStringLiteral("ee-join-0-2"));
    x.tap(QStringLiteral("ee-join-0-1"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-joins")), s("Нийлсэн 3/3"));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-dna-conclusion")));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-action")), s("Дахин эхлэх"));
}

TEST(EeModesScreen, TheTreeStandsItsLeavesAndBracketsWhereTheyBelong)
{
    EeDnaLab lab;
    for (int p = 0; p < kEeDnaPairCount; ++p) {
        lab.selectPair(p);
        for (int c : lab.currentDiff())
            lab.toggleMark(c);
        lab.check();
    }
    const QSizeF size(600, 400);
    const auto draw = [&](EeTreePaintStats& st, double labelSize) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        EeTreePainter(&lab, 0, labelSize, &st).paint(p, size);
    };
    EeTreePaintStats before;
    draw(before, 0);
    ASSERT_EQ(before.leafNames.size(), 4u);
    EXPECT_EQ(before.leafNames, (std::vector<QString>{s("Туна загас"), s("Адуу"), s("Халим"), s("Хиппопотам")}));
    EXPECT_TRUE(before.joinYs.empty()) << "only the leaves before the first join";
    EXPECT_DOUBLE_EQ(before.leaves.front().x(), 0.14 * 600);
    EXPECT_DOUBLE_EQ(before.leaves.back().x(), 0.86 * 600);
    lab.join(0, 1);
    EeTreePaintStats one;
    draw(one, 0);
    const double base = 400 - 30;
    ASSERT_EQ(one.joinYs.size(), 1u);
    EXPECT_DOUBLE_EQ(one.joinYs[0], base - 2.0 / 8 * (base - 48));
    lab.join(0, 2);
    lab.join(0, 1);
    EeTreePaintStats all;
    draw(all, 12.1);
    ASSERT_EQ(all.joinYs.size(), 3u);
    EXPECT_DOUBLE_EQ(all.joinYs[2], 48) << "the root reaches the top line";
}

TEST(EeModesScreen, TheLimbStageFollowsTheSliderWithoutARebuild)
{
    EeModes x;
    x.open("bio-mochnii-yas");
    ASSERT_EQ(x.c().mode(), EeMode::limbs);
    auto* slider = x.find<platform::ui::Slider>(QStringLiteral("ee-morph"));
    const auto sliderMark = test_support::markItem(slider);
    ASSERT_TRUE(slider);
    const int builds = x.screen->buildCount();
    struct Case {
        double at;
        const char* label;
    };
    const Case cases[] = {{0.3, "Хувирч буй мөч"}, {0.998, "Хувирч буй мөч"}, {0.999, "Сарьсан багваахайн далавч"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        x.c().setProgress(c.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(x.textOf(QStringLiteral("ee-limb-name")), s(c.label));
    }
    EXPECT_EQ(x.screen->buildCount(), builds) << "the slider stays the one being dragged";
    EXPECT_TRUE(test_support::isMarked(x.find<platform::ui::Slider>(QStringLiteral("ee-morph")), sliderMark));

    // A colour and a bone: the chip counts the painted groups; an animal choice clears the notice.
    x.tap(QStringLiteral("ee-color-humerus"));
    EXPECT_EQ(x.c().limbs().group(), EeBoneGroup::humerus);
    x.c().limbTap(QPointF(5, 5), x.find(QStringLiteral("ee-stage"))->size());
    EXPECT_FALSE(x.c().notice()) << "a tap on the human half does nothing";
    x.tap(QStringLiteral("ee-animal-whale"));
    EXPECT_EQ(x.c().limbs().animal(), EeAnimal::whale);
    EXPECT_EQ(x.textOf(QStringLiteral("ee-painted")), s("Будсан 0/5"));
}

TEST(EeModesScreen, SortingTheOrganPairs)
{
    EeModes x;
    x.open("bio-analog-erhten");
    ASSERT_EQ(x.c().scene(), EeLimbScene::analogous);
    EXPECT_TRUE(x.shown(QStringLiteral("ee-analog-view")));
    x.tap(QStringLiteral("ee-pair-shark-dolphin-homologous"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Буруу байна. Бүтэц нь ижил үү?"));
    x.tap(QStringLiteral("ee-pair-arm-bat-analogous"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Буруу байна. Үүрэг нь өөр ч яс нь ижил үү?"));
    EXPECT_EQ(x.c().sort().correct(), 0);
    for (const EeOrganPair& p : eeOrganPairs())
        x.tap(QStringLiteral("ee-pair-") + QLatin1String(p.id) + u'-' + QLatin1String(eePairKindKey(p.kind)));
    EXPECT_TRUE(x.c().sort().done());
    EXPECT_EQ(x.sounds.size(), 4u);
    x.tap(QStringLiteral("ee-action"));
    EXPECT_EQ(x.c().sort().correct(), 0);
    // Back to the homologous scene through its chip.
    x.tap(QStringLiteral("ee-scene-homologous"));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-limb-view")));
}

TEST(EeModesScreen, TheTimelineFollowsADragAndAsksOnceKpgIsInView)
{
    EeModes x;
    x.open("bio-amidraliin-tsag");
    ASSERT_EQ(x.c().mode(), EeMode::time);
    EXPECT_TRUE(x.shown(QStringLiteral("ee-q-wait")));
    auto* area = x.screen->timeArea();
    ASSERT_TRUE(area);
    const double w = area->size().width();
    const int builds = x.screen->buildCount();
    // A drag to the left by a tenth of the stage moves the window a tenth of its width on.
    const QPointF from(w * 0.6, 40);
    QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, x.toView(area, from));
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(x.view.viewport(), x.toView(area, from - QPointF(w * 0.01 * i, 0)));
    QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, x.toView(area, from - QPointF(w * 0.1, 0)));
    QCoreApplication::processEvents();
    EXPECT_NEAR(x.c().timeline().scroll(), 0.034, 0.34 / w) << "within the pointer's whole pixels";
    EXPECT_EQ(x.screen->buildCount(), builds) << "a drag only repaints the timeline";
    // The list centres K-Pg: the question appears; a wrong option turns red, the right one rings.
    x.tap(QStringLiteral("ee-ext-kpg"));
    EXPECT_DOUBLE_EQ(x.c().timeline().scroll(), 0.66);
    ASSERT_TRUE(x.shown(QStringLiteral("ee-opt-0")));
    x.tap(QStringLiteral("ee-opt-0"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Буруу байна. 66 сая жилийн дараах үйл явдлыг хар: эохиппус бол хөхтөн."));
    x.tap(QStringLiteral("ee-opt-1"));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-explain")));
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::ding), 1);
}

TEST(EeModesScreen, TimelineLabelsAndCurves)
{
    struct Case {
        const char* name;
        double scroll;
        bool radiation;
        double labelSize;
        double eventSize, tickSize;
        int curves;
    };
    const Case cases[] = {
        {"start", 0, false, 0, 10.5, 10, 0},
        {"compact", 0, false, 12.1, 12.1, 12.1, 0},
        {"answered at K-Pg", 0.66, true, 0, 10.5, 10, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(QSize(680, 300), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        EeTimelinePaintStats st;
        EeTimelinePainter(c.scroll, std::nullopt, c.radiation, c.labelSize, &st).paint(p, QSizeF(680, 300));
        EXPECT_DOUBLE_EQ(st.eventLabelSize, c.eventSize);
        EXPECT_DOUBLE_EQ(st.tickLabelSize, c.tickSize);
        EXPECT_EQ(st.curves, c.curves);
        EXPECT_GT(st.marks, 0);
        for (int lane : st.lanes)
            EXPECT_TRUE(lane >= 0 && lane <= 3);
    }
}

TEST(EeModesScreen, NothingOnTheTimelineIsDrawnOverALabel)
{
    // Stems of marks in lower lanes, extinction bands and the curves after K-Pg run under the
    // words: nothing drawn after a label's letters may cover them.
    using platform::ui::PaintRecord;
    struct Case {
        const char* name;
        double scroll;
        bool radiation;
    };
    const Case cases[] = {
        {"the oldest life", 0, false},
        {"around the dinosaurs", 0.45, false},
        {"answered at K-Pg, the Gobi fossils by the band", 0.66, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ui::RecordingDevice device(QSize(680, 300));
        {
            QPainter p(&device);
            EeTimelinePainter(c.scroll, std::nullopt, c.radiation, 0).paint(p, QSizeF(680, 300));
        }
        const auto& records = device.records();
        int labels = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].kind != PaintRecord::Kind::Text)
                continue;
            ++labels;
            const QRectF letters = records[i].deviceBounds().adjusted(1, 1, -1, -1);
            // A stem is a line of no width: its bounds grow by half a pen.
            for (std::size_t j = i + 1; j < records.size(); ++j)
                EXPECT_FALSE(records[j].deviceBounds().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(letters))
                    << records[i].describe().toStdString() << " under " << records[j].describe().toStdString();
        }
        EXPECT_GT(labels, 4);
    }
}

TEST(EeModesScreen, TheTaskPillAndForms)
{
    EeModes x;
    x.open();
    EXPECT_EQ(x.textOf(QStringLiteral("ee-task")), s("Даалгаврууд"));
    x.tap(QStringLiteral("ee-task"));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-task")), s("Даалгавар 1/5"));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-task-text")));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-task-hint")), s("Ил гарсан үлдэгдэл: 0/6."));
    x.tap(QStringLiteral("ee-task-skip"));
    x.tap(QStringLiteral("ee-task-skip"));
    EXPECT_EQ(x.c().mode(), EeMode::limbs);
    EXPECT_EQ(x.textOf(QStringLiteral("ee-task")), s("Даалгавар 3/5"));
    for (int i = 0; i < 3; ++i)
        x.tap(QStringLiteral("ee-task-skip"));
    EXPECT_TRUE(x.shown(QStringLiteral("ee-task-restart")));
    EXPECT_EQ(x.textOf(QStringLiteral("ee-task")), s("Даалгавар 5/5"));
}

}  // namespace
