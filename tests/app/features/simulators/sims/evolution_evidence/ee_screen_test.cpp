#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"

#include <QGraphicsScene>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct EeScreen : SimScreenOf<BioEvolutionEvidenceSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this] {
            return new BioEvolutionEvidenceSimulator(
                simTestRecord("bio-sim-evolyutsiin-notolgoo", "bio_evolution_evidence", "#8E6E4E"),
                [this](LabSound x) { sounds.push_back(x); });
        });
    }
    EeController& c() { return screen->controller(); }
    QGraphicsWidget* stage() const { return find(QStringLiteral("ee-stage")); }
    QPoint toView(QPointF local) const { return view.mapFromScene(stage()->mapToScene(local)); }
    // A pointer drag over the cut through the given points, in the stage's units.
    void brush(const std::vector<QPointF>& points)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, toView(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i)
            QTest::mouseMove(view.viewport(), toView(points[i]));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, toView(points.back()));
        QCoreApplication::processEvents();
    }
    // A sweep over the whole cut, row band by row band.
    void brushAll()
    {
        const QSizeF size = stage()->size();
        std::vector<QPointF> path{QPointF(2, 0.13 * size.height())};
        for (int row = 0; row < kEeGrid; row += 2) {
            const double y = eeCellCentre(row, 0).y() * size.height();
            path.emplace_back(size.width() - 2, y);
            path.emplace_back(2, y + 0.04 * size.height());
        }
        brush(path);
    }
};

TEST(EeScreenTest, TheTitleTakesOneLineFrom912WideAndTheDigSharesItsWidth)
{
    struct Case {
        QSizeF window;
        QString title;
    };
    for (const Case& c : {Case{{912, 600}, s("Эволюцийн нотолгоо")}, Case{{900, 600}, s("Эволюцийн\nнотолгоо")}}) {
        EeScreen x;
        x.open(c.window);
        EXPECT_EQ(x.screen->title(), c.title) << c.window.width();
    }
    struct Share {
        QSizeF window;
        double ratio;  // stage : controls
    };
    for (const Share& sh : {Share{{1280, 720}, 58.0 / 42}, Share{{854, 480}, 58.0 / 42},
                            Share{{560, 330}, 52.0 / 48}}) {
        EeScreen x;
        x.open(sh.window);
        EXPECT_EQ(x.screen->compact(), sh.window.width() < 600);
        const double stageW = x.stage()->size().width();
        double controlsW = 0;
        for (QGraphicsItem* item : x.scene.items())
            if (auto* b = dynamic_cast<BioCard*>(item); b && b->isVisible())
                controlsW = std::max(controlsW, b->size().width());
        ASSERT_GT(controlsW, 0);
        // The stage card's border and the controls card's own width differ by a few units.
        EXPECT_NEAR((stageW + 5) / controlsW, sh.ratio, 0.05) << sh.window.width();
    }
}

TEST(EeScreenTest, BrushingRepaintsTheCutAndRebuildsOnlyWhenAFindAppears)
{
    EeScreen x;
    x.open();
    ASSERT_TRUE(x.stage());
    const int builds = x.screen->buildCount();
    const QSizeF size = x.stage()->size();
    // A short stroke in the sky band exposes nothing: the cut gets new pictures, the screen stays.
    auto* view = x.screen->digView();
    ASSERT_TRUE(view);
    x.brush({QPointF(20, 0.05 * size.height()), QPointF(120, 0.05 * size.height())});
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_GT(x.c().digVersion(), 0);
    EXPECT_EQ(x.screen->digView(), view) << "the same picture view, given a new painter";
    x.brushAll();
    EXPECT_TRUE(x.c().dig().allFound());
    EXPECT_GT(x.screen->buildCount(), builds);
    EXPECT_EQ(x.textOf(QStringLiteral("ee-found-count")), s("Ил гарсан 6/6"));
    EXPECT_GE(std::count(x.sounds.begin(), x.sounds.end(), LabSound::pop), 1);
    EXPECT_FALSE(x.c().brushPoint()) << "the drag ended with the release";
}

TEST(EeScreenTest, TheFindsAreOrderedFromTheChipsAndTheCardShowsTheirAges)
{
    EeScreen x;
    x.open();
    x.brushAll();
    x.tap(QStringLiteral("ee-order"));
    EXPECT_TRUE(x.c().dig().ordering());
    for (const char* member : {"stromatolite", "fish", "tiktaalik", "archaeopteryx", "protoceratops", "eohippus"})
        x.tap(QStringLiteral("ee-find-") + QLatin1String(member));
    EXPECT_TRUE(x.c().dig().ordered());
    EXPECT_EQ(x.textOf(QStringLiteral("ee-card-age")), s("Нас: 56–48\u00A0сая жилийн өмнө"));
    EXPECT_FALSE(x.shown(QStringLiteral("ee-dig-rule"))) << "the rule chip goes with a full numbering";
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::ding), 1);
}

TEST(EeScreenTest, ANoticeRebuildsTheScreenOnceWhenItEndsAndEveryModeHasItsStage)
{
    EeScreen x;
    x.open();
    x.tap(QStringLiteral("ee-action"));
    ASSERT_TRUE(x.c().notice());
    EXPECT_EQ(x.textOf(QStringLiteral("ee-hint")), s("Давхаргыг дахин тоос дарлаа."));
    const int builds = x.screen->buildCount();
    x.run(3000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "frames that change nothing shown rebuild nothing";
    x.run(400);
    EXPECT_FALSE(x.c().notice());
    EXPECT_EQ(x.screen->buildCount(), builds + 1);
    EXPECT_NE(x.textOf(QStringLiteral("ee-hint")), s("Давхаргыг дахин тоос дарлаа."));

    struct Mode {
        int index;
        const char* stagePart;
        const char* action;
    };
    const Mode modes[] = {{1, "ee-limb-view", "Будгийг арилгах"},
                          {2, "ee-col-0", "Шалгах"},
                          {3, "ee-time-view", "Дараагийн мөхөл"}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.index);
        x.tap(QStringLiteral("ee-mode-%1").arg(m.index));
        EXPECT_FALSE(x.shown(QStringLiteral("bio-not-yet")));
        EXPECT_TRUE(x.shown(QLatin1String(m.stagePart)));
        EXPECT_EQ(x.textOf(QStringLiteral("ee-action")), s(m.action));
    }
    x.tap(QStringLiteral("ee-mode-0"));
    EXPECT_TRUE(x.stage());
    EXPECT_FALSE(x.shown(QStringLiteral("bio-not-yet")));
}

TEST(EeScreenTest, ThePreviewShowsTheDugCutBesideThePaintedWing)
{
    SimScreenHost host;
    auto* preview = bioEvolutionEvidencePreview();
    host.show(preview, QSizeF(320, 160));
    QImage image(QSize(320, 160), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        host.scene.render(&p, QRectF(0, 0, 320, 160), QRectF(0, 0, 320, 160));
    }
    // Both halves hold a drawing: the sky's blue on the left, the wing's membrane on the right.
    int leftPainted = 0, rightPainted = 0;
    for (int y = 0; y < 160; y += 4)
        for (int x = 0; x < 320; x += 4) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            (x < 160 ? leftPainted : rightPainted)++;
        }
    EXPECT_GT(leftPainted, 200);
    EXPECT_GT(rightPainted, 200);
}

}  // namespace

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// bar's button keeps «Распределить» whole, and the fossil buttons shrink no further than a
// readable size, taking a third line where the frame shrinks.
TEST(EeScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioEvolutionEvidenceSimulator>("bio_evolution_evidence");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in German, Mongolian, French and Spanish at the small window and zoomed in twice:
// the dig's two buttons share their row by their longest words, so «Übergangsformen» stands
// whole, and the timeline's title keeps 9 px.
TEST(EeScreenTest, TheLessonsReadWholeInTheLongerLanguages)
{
    const QStringList faults = entryFaultsOfKind<BioEvolutionEvidenceSimulator>(
        "bio_evolution_evidence", {"de", "mn", "fr", "es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
