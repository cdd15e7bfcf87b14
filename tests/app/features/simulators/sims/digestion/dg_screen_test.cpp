#include "../common/reading_fixture.h"
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/digestion/model/dg_text.h"
#include "app/features/simulators/sims/digestion/view/dg_paint.h"
#include "app/features/simulators/sims/digestion/view/dg_screen.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void clickAt(QGraphicsView& view, const QGraphicsItem* item, QPointF local)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(item->mapToScene(local)));
    QCoreApplication::processEvents();
}

struct DgScreen : SimScreenOf<BioDigestionSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const char* slug = "bio-hool-aylal")
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("bio-sim-hool-aylal", "bio_digestion", "#E9A23B");
            record.slug = QString::fromLatin1(slug);
            return new BioDigestionSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    DgController& c() { return screen->controller(); }
};

TEST(DgScreenTest, TheJourneyFillsItsTableRowByRowAsTheNextButtonWalks)
{
    DgScreen x;
    x.open();
    EXPECT_EQ(x.textOf(QStringLiteral("dg-cell-stomach-0")), QStringLiteral("?"));
    x.tap(QStringLiteral("dg-meal-tsuivan"));
    EXPECT_EQ(x.c().meal(), DgMeal::tsuivan);
    for (int i = 0; i < 2; ++i)
        x.tap(QStringLiteral("dg-next"));
    x.run(2500);  // the stomach plays out
    EXPECT_EQ(x.textOf(QStringLiteral("dg-cell-mouth-0")), s("цардуул (бага хэсэг)"));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-cell-stomach-1")), s("полипептид"));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-cell-small-0")), QStringLiteral("?"));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-station")), s("Ходоод"));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-hint")),
              dgStationText(x.c().trip().stop(DgStation::stomach), DgMeal::tsuivan, {}));
    // On to the villi: the blood line counts what was taken up.
    for (int i = 0; i < 2; ++i)
        x.tap(QStringLiteral("dg-next"));
    x.run(2500);
    EXPECT_EQ(x.textOf(QStringLiteral("dg-absorb-blood")), s("Цусанд: 12 глюкоз, 16 амин хүчил"));
}

TEST(DgScreenTest, FramesRepaintTheStageWithoutRebuildingTheControls)
{
    DgScreen x;
    x.open();
    x.run(100);
    // The enzyme's chip joins the stage once 15 % of the stop has played: one rebuild.
    EXPECT_FALSE(x.shown(QStringLiteral("dg-cut-0")));
    const int before = x.screen->buildCount();
    x.run(400);
    EXPECT_TRUE(x.shown(QStringLiteral("dg-cut-0")));
    EXPECT_EQ(x.screen->buildCount(), before + 1);
    const int builds = x.screen->buildCount();
    auto* stage = x.screen->stageView();
    ASSERT_TRUE(stage);
    x.run(1000);
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_EQ(x.screen->stageView(), stage);
    // The stop's end changes what the table shows: one rebuild.
    x.run(1500);
    EXPECT_EQ(x.screen->buildCount(), builds + 1);
}

TEST(DgScreenTest, TheSlugPicksTheModeAndATapOnTheTubeSqueezesItsRing)
{
    DgScreen x;
    x.open({1280, 720}, "bio-ulaan-hooloi-Gurvelzeh");
    ASSERT_EQ(x.c().mode(), DgMode::peristalsis);
    auto* tube = x.find(QStringLiteral("dg-stage"));
    ASSERT_TRUE(tube);
    // Ring 0 lies at the tube's left end, just behind the bolus.
    const QSizeF size = tube->size();
    const QRectF t = dgTube(size);
    const QPointF ring0(t.left() + t.width() / 14, t.center().y());
    clickAt(x.view, tube, ring0);
    EXPECT_EQ(x.c().peri().bolus, 2);
    EXPECT_EQ(x.c().peri().outcome, DgPeriOutcome::pushed);
    x.tap(QStringLiteral("dg-pose-headDown"));
    EXPECT_EQ(x.c().peri().pose, DgPose::headDown);
    EXPECT_EQ(x.c().peri().bolus, 1);
    x.tap(QStringLiteral("dg-wave"));
    x.run(5000);
    EXPECT_TRUE(x.c().peri().arrived());
    EXPECT_EQ(x.textOf(QStringLiteral("dg-bolus")), s("ходоодонд"));
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::ding), 1);
}

TEST(DgScreenTest, TheWhatIfRunIsOfferedOnlyWithAFactorAndAGuess)
{
    DgScreen x;
    x.open({854, 480}, "bio-hool-dutval-yu-boloh");
    ASSERT_EQ(x.c().mode(), DgMode::missing);
    x.tap(QStringLiteral("dg-run"));
    EXPECT_FALSE(x.c().missTrip());
    x.tap(QStringLiteral("dg-off-bile"));
    x.tap(QStringLiteral("dg-guess-fat"));
    x.tap(QStringLiteral("dg-run"));
    EXPECT_TRUE(x.c().running());
    x.run(7000);
    EXPECT_TRUE(x.c().ran());
    EXPECT_EQ(x.textOf(QStringLiteral("dg-result-fat-text")), QStringLiteral("1 / 3"));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-result-starch-text")), QStringLiteral("12 / 0"));
}

TEST(DgStagePaint, MoleculesFadeFromArrivalToLeavingAndTheEnzymeShowsWhileItWorks)
{
    struct Case {
        double progress, fade, enzyme;
    };
    const Case cases[] = {{0, 0, 0},      {0.14, 0, 0},   {0.25, 0, 0.5}, {0.35, 0, 1},
                          {0.55, 0.5, 1}, {0.8, 1, 0.5},  {0.9, 1, 0},    {1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(dgCrossFade(c.progress), c.fade, 1e-9) << c.progress;
        EXPECT_NEAR(dgEnzymeAlpha(c.progress), c.enzyme, 1e-9) << c.progress;
    }
    // At the start the picture shows what arrived, at the end what leaves: in the small
    // intestine of butter the big drop turns into glycerol and fatty acids.
    const DgTrip butter = DgTrip::run(DgMeal::butter);
    const auto render = [&](double progress) {
        QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        DgStagePainter({butter.stop(DgStation::small), {}, progress, 0, false}).paintWhole(p, img.size());
        return img;
    };
    const QImage start = render(0), mid = render(0.55), end = render(1);
    EXPECT_NE(start, end);
    EXPECT_NE(start, mid);
    EXPECT_NE(mid, end);
    // Outside the fade nothing but the enzyme moves the picture.
    EXPECT_EQ(render(0.9), render(1));
}

TEST(DgTubeGeometry, ATapMapsToTheRingUnderItOrToNone)
{
    const QSizeF size(600, 300);
    const QRectF t = dgTube(size);
    const double ring = t.width() / 7;
    struct Case {
        QPointF at;
        std::optional<int> segment;
    };
    const Case cases[] = {
        {{t.left() + 1, t.center().y()}, 0},
        {{t.left() + ring * 3.5, t.top()}, 3},
        {{t.right() - 1, t.bottom()}, 6},
        {{t.left() - 0.09 * 300, t.center().y()}, 0},  // within the margin
        {{t.left() + ring, t.top() - 0.11 * 300}, std::nullopt},
        {{t.right() + 0.11 * 300, t.center().y()}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dgSegmentAt(c.at, size), c.segment) << c.at.x() << "," << c.at.y();
}

}  // namespace

namespace {

// The largest difference of one colour channel between two pictures, inside an area and outside.
std::pair<int, int> levelsApart(const QImage& a, const QImage& b, const QRect& area)
{
    int inside = 0, outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                    std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
            int& worst = area.contains(x, y) ? inside : outside;
            worst = std::max(worst, d);
        }
    return {inside, outside};
}

// A stage frame renewed only inside the moving area over the kept walls must equal the next
// frame drawn whole: everything that changes between two frames of a stop lies in that area.
TEST(DgStagePaint, AFrameRenewedInThePassageEqualsTheFrameDrawnWhole)
{
    const QSize size(720, 560);
    const DgTrip tsuivan = DgTrip::run(DgMeal::tsuivan);
    const auto whole = [&](const DgStagePainter& painter) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        painter.paintWhole(p, size);
        return img;
    };
    for (DgStation st : {DgStation::mouth, DgStation::oesophagus, DgStation::small, DgStation::villi,
                         DgStation::large, DgStation::out}) {
        SCOPED_TRACE(dgMember(st).toStdString());
        const DgStagePainter a({tsuivan.stop(st), {}, 0.3, 0.1, true});
        const DgStagePainter b({tsuivan.stop(st), {}, 0.6, 0.7, true});
        ASSERT_TRUE(b.changedAreas(a, size));
        QImage renewed = whole(a);
        QImage walls(size, QImage::Format_ARGB32_Premultiplied);
        walls.fill(Qt::white);
        {
            QPainter w(&walls);
            DgStageBackground(st, 0.7).paint(w, size);
        }
        {
            QPainter p(&renewed);
            const std::vector<QRectF> areas = *b.changedAreas(a, size);
            for (const QRectF& area : areas) {
                p.setClipRect(area);
                p.drawImage(area, walls, area);
                b.paint(p, size);
            }
        }
        // Outside the area nothing may differ. Inside, the clipped repaint of the faded glyphs
        // rounds their edges up to two levels apart from the unclipped one, which no eye sees.
        const QImage full = whole(b);
        const QRect area = b.changedAreas(a, size)->front().toAlignedRect();
        const auto [inside, outside] = levelsApart(renewed, full, area);
        EXPECT_EQ(outside, 0);
        EXPECT_LE(inside, 2);
    }
}

}  // namespace

namespace {

TEST(DgScreenTest, TheTaskPillOpensTheTasksInTheBarAndSkippingTheLastFinishesThem)
{
    DgScreen x;
    x.open();
    x.tap(QStringLiteral("dg-task"));
    ASSERT_TRUE(x.c().tasksOn());
    EXPECT_EQ(x.textOf(QStringLiteral("dg-task-text")), dgTaskText(DgTask::starchGlucose));
    EXPECT_EQ(x.textOf(QStringLiteral("dg-task-hint")), s("«Цааш» дарж хөхлөг хүртэл явуул."));
    for (int i = 0; i < 5; ++i)
        x.tap(QStringLiteral("dg-task-skip"));
    EXPECT_TRUE(x.c().tasksFinished());
    EXPECT_EQ(x.c().taskPillText(), s("Даалгавар 5/5"));
    // The bar closes the series with the shared closing words, no task any more.
    EXPECT_NE(x.textOf(QStringLiteral("dg-task-text")), dgTaskText(DgTask::lying));
    EXPECT_TRUE(x.shown(QStringLiteral("dg-task-restart")));
}

}  // namespace

namespace {

// In the small intestine a duct whose factor is off is grey, and a new background is drawn for
// it; its drips stop.
TEST(DgStagePaint, ADuctTurnsGreyWhenItsFactorIsOff)
{
    const QSize size(600, 400);
    const auto pixel = [&](std::optional<DgOff> off, double xShare) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        DgStageBackground(DgStation::small, 0, off).paint(p, size);
        return img.pixel(int(size.width() * xShare), 10);
    };
    struct Case {
        std::optional<DgOff> off;
        QRgb bile, pancreas;
    };
    const Case cases[] = {
        {std::nullopt, dgDuctColour(DgOff::bile, {}), dgDuctColour(DgOff::pancreas, {})},
        {DgOff::bile, kDgDuctOff, dgDuctColour(DgOff::pancreas, {})},
        {DgOff::pancreas, dgDuctColour(DgOff::bile, {}), kDgDuctOff},
        {DgOff::acid, dgDuctColour(DgOff::bile, {}), dgDuctColour(DgOff::pancreas, {})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pixel(c.off, kDgBileDuctX), c.bile) << (c.off ? dgMember(*c.off).toStdString() : "none");
        EXPECT_EQ(pixel(c.off, kDgPancreasDuctX), c.pancreas);
    }
    // The view keeps one background per factor: switching it asks for a new one; elsewhere in
    // the tract the factor draws nothing and keeps the kept walls.
    EXPECT_TRUE(DgStageBackground(DgStation::small, 0, DgOff::bile)
                    .shouldRepaint(DgStageBackground(DgStation::small, 0, std::nullopt)));
    EXPECT_FALSE(DgStageBackground(DgStation::mouth, 0, DgOff::bile)
                     .shouldRepaint(DgStageBackground(DgStation::mouth, 0, std::nullopt)));
}

}  // namespace

namespace {

// Every shipped lesson of this simulator opens the mode its slug asks for, and the slug words
// the catalogue uses are all present.
TEST(DgScreenTest, EveryShippedLessonOpensItsMode)
{
    const std::map<std::string, DgMode> expected = {
        {"bio-sim-hool-aylal", DgMode::journey},
        {"bio-sim-hool-dutval", DgMode::missing},
        {"bio-sim-hool-dutuu", DgMode::missing},
        {"bio-sim-ulaan-hooloi-gurvelzeh", DgMode::peristalsis},
        {"bio-sim-peristaltika", DgMode::peristalsis},
    };
    std::set<std::string> seen;
    for (const Simulator& record : shippedBioSimulators("bio_digestion")) {
        SCOPED_TRACE(record.id.toStdString());
        const auto it = expected.find(record.id.toStdString());
        ASSERT_NE(it, expected.end());
        EXPECT_EQ(dgModeForSlug(record.slug), it->second);
        seen.insert(it->first);
    }
    EXPECT_EQ(seen.size(), expected.size());
}

}  // namespace

namespace {

QStringList pageOf(const DgScreen& x, const char* key)
{
    const auto* tap = x.find<SimReadableTap>(QString::fromLatin1(key));
    return tap ? tap->content().paragraphs : QStringList{QStringLiteral("no such page")};
}

// Once the villi stop has played the two boxes say what went into the blood and the lymph;
// a nutrient the meal did not hold leaves its box with a dash.
TEST(DgScreenTest, TheBloodAndLymphBoxesFillOnceTheVilliHavePlayed)
{
    struct Case {
        const char* meal;
        const char* blood;
        const char* lymph;
    };
    const Case cases[] = {
        {"dg-meal-bread", "Цусанд: 24 глюкоз", "Тунгалагт: —"},
        {"dg-meal-butter", "Цусанд: —", "Тунгалагт: 4 глицерин, 12 тосны хүчил"},
        {"dg-meal-tsuivan", "Цусанд: 12 глюкоз, 16 амин хүчил", "Тунгалагт: 4 глицерин, 12 тосны хүчил"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meal);
        DgScreen x;
        x.open();
        x.tap(QString::fromLatin1(c.meal));
        EXPECT_EQ(x.textOf(QStringLiteral("dg-absorb-blood")), s("Цусанд: ?"));
        EXPECT_EQ(pageOf(x, "dg-absorb-open"),
                  QStringList{s("Хоол хөхлөгт хүрэхэд юу цусанд, юу тунгалагт орсон нь энд гарна.")});
        for (int i = 0; i < 4; ++i)
            x.tap(QStringLiteral("dg-next"));
        EXPECT_EQ(x.textOf(QStringLiteral("dg-absorb-blood")), s("Цусанд: ?"));  // the villi still play
        x.run(2500);
        EXPECT_EQ(x.textOf(QStringLiteral("dg-absorb-blood")), s(c.blood));
        EXPECT_EQ(x.textOf(QStringLiteral("dg-absorb-lymph")), s(c.lymph));
        EXPECT_EQ(pageOf(x, "dg-absorb-open").size(), 3);
        // The villi show their two vessels, and no cut chips.
        EXPECT_TRUE(x.shown(QStringLiteral("dg-villi-blood")));
        EXPECT_TRUE(x.shown(QStringLiteral("dg-villi-lymph")));
        EXPECT_FALSE(x.shown(QStringLiteral("dg-cut-0")));
    }
}

// The what-if results: each bar is the share of what was eaten that was absorbed, the numbers
// absorbed / undigested, and the page tells each nutrient's story and the factor's reason.
TEST(DgScreenTest, TheWhatIfResultBarsShowTheAbsorbedShare)
{
    struct Case {
        const char* off;
        DgOff factor;
        double starch, protein, fat;
    };
    const Case cases[] = {{"dg-off-bile", DgOff::bile, 1, 1, 0.25},
                          {"dg-off-pancreas", DgOff::pancreas, 1.0 / 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        DgScreen x;
        x.open({1280, 720}, "bio-hool-dutval-yu-boloh");
        EXPECT_EQ(pageOf(x, "dg-result-open").size(), 1);
        x.tap(QString::fromLatin1(c.off));
        x.tap(QStringLiteral("dg-guess-all"));
        x.tap(QStringLiteral("dg-run"));
        x.run(4000);
        // Mid-run the bars stay empty.
        EXPECT_EQ(x.textOf(QStringLiteral("dg-result-starch-text")), QStringLiteral("— / —"));
        x.run(3000);
        ASSERT_TRUE(x.c().ran());
        const auto bar = [&](const char* key) {
            const auto* w = x.find<QGraphicsWidget>(QString::fromLatin1(key));
            return w ? w->property("value").toDouble() : -1.0;
        };
        EXPECT_NEAR(bar("dg-result-starch"), c.starch, 1e-9);
        EXPECT_NEAR(bar("dg-result-protein"), c.protein, 1e-9);
        EXPECT_NEAR(bar("dg-result-fat"), c.fat, 1e-9);
        const QStringList page = pageOf(x, "dg-result-open");
        ASSERT_EQ(page.size(), 4);
        EXPECT_EQ(page.back(), dgOffReason(c.factor));
    }
}

}  // namespace

namespace {

// The body map renews only round the bolus between two frames of a stop; the result equals the
// frame drawn whole.
TEST(DgBodyPaint, AFrameRenewedRoundTheBolusEqualsTheFrameDrawnWhole)
{
    const QSize size(112, 300);
    const auto whole = [&](const DgBodyPainter& painter) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        painter.paint(p, size);
        return img;
    };
    for (DgStation st : {DgStation::mouth, DgStation::stomach, DgStation::villi, DgStation::out}) {
        SCOPED_TRACE(dgMember(st).toStdString());
        const DgBodyPainter a(st, DgOff::bile, 0.1), b(st, DgOff::bile, 0.3);
        const auto areas = b.changedAreas(a, size);
        ASSERT_TRUE(areas);
        QImage renewed = whole(a);
        {
            QPainter p(&renewed);
            for (const QRectF& area : *areas) {
                p.setClipRect(area);
                p.fillRect(area, Qt::white);
                b.paint(p, size);
            }
        }
        const QImage full = whole(b);
        const auto [inside, outside] = levelsApart(renewed, full, areas->front().toAlignedRect());
        EXPECT_EQ(outside, 0);
        const int worst = inside;
        // The clipped replay of the kept organs rounds antialiased edges up to two levels apart.
        EXPECT_LE(worst, 2);
        EXPECT_NE(renewed, whole(a));  // the halo did change
    }
}

}  // namespace

namespace {

// The pose pills stand 30 high when the controls card gives them more than 300 of height and 27
// otherwise; a window resized across that height lays the pills out again.
TEST(DgScreenTest, ThePosePillsAreTallerInATallControlsCard)
{
    struct Case {
        const char* name;
        QSizeF window;
        bool tall;
    };
    const Case cases[] = {{"1280x720", {1280, 720}, true},
                          {"1280x330: the frame at its least height", {1280, 330}, false},
                          {"854x480", {854, 480}, true},
                          {"700x300 compact", {700, 300}, false},
                          {"back to 1280x720", {1280, 720}, true}};
    DgScreen x;
    x.open(cases[0].window, "bio-ulaan-hooloi-Gurvelzeh");
    ASSERT_EQ(x.c().mode(), DgMode::peristalsis);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x.resize(x.screen, c.window);
        QCoreApplication::processEvents();
        x.run(20);
        const QGraphicsWidget* pill = x.find(QStringLiteral("dg-pose-lying"));
        ASSERT_TRUE(pill);
        const BioCard* card = nullptr;
        for (QGraphicsItem* up = pill->parentItem(); up && !card; up = up->parentItem())
            card = dynamic_cast<const BioCard*>(up);
        ASSERT_TRUE(card);
        // The controls are laid out inside the card's inset of 7.
        EXPECT_EQ(card->size().height() - 14 > 300, c.tall) << card->size().height();
        EXPECT_DOUBLE_EQ(pill->size().height(), c.tall ? 30 : 27);
        // The pose picture is the one the frames renew.
        EXPECT_TRUE(x.shown(QStringLiteral("dg-pose")));
    }
}

class DgResultPage : public reading_test::ReadingScene {
protected:
    void open()
    {
        Simulator record = simTestRecord("bio-sim-hool-dutval", "bio_digestion", "#E9A23B");
        record.slug = QStringLiteral("bio-hool-dutval-yu-boloh");
        screen = new BioDigestionSimulator(record);
        host->setContent(screen);
        scene.setSceneRect(0, 0, 1280, 720);
        view.resize(1280, 720);
        host->resize(QSizeF(1280, 720));
        settle();
    }
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10)
            time.advanceMs(10);
    }
    // A tap on the shown item of that key (a replaced one may wait for deletion).
    void tapShown(const char* key)
    {
        for (QGraphicsItem* i : scene.items()) {
            const QGraphicsObject* o = i->toGraphicsObject();
            if (o && o->objectName() == QLatin1String(key) && i->isVisible()) {
                click(i->sceneBoundingRect().center());
                return;
            }
        }
        ADD_FAILURE() << "no shown " << key;
    }
    BioDigestionSimulator* screen = nullptr;
};

// The result page opened while tsuivan goes through the tract stays open over the stops the run
// lays out, shows the waiting page until the run ends, and then the numbers of that run.
TEST_F(DgResultPage, APageOpenedDuringARunFollowsItToItsResults)
{
    open();
    for (const char* key : {"dg-off-pancreas", "dg-guess-all", "dg-run"})
        tapShown(key);
    ASSERT_TRUE(screen->controller().running());
    run(1000);
    tapShown("dg-result-open");
    settle();
    ASSERT_EQ(openOverlays(), 1);
    const QString waiting = s("Нэгийг унтрааж, таамаглаад «Явуулах» дар. Цуйван замаар явж, юу шимэгдэх, юу "
                              "задраагүй гарахыг энд харуулна.");
    EXPECT_EQ(openPageParagraphs(), QStringList{waiting});
    const int builds = screen->buildCount();
    run(2000);
    EXPECT_GT(screen->buildCount(), builds);  // the stops lay the controls out again
    EXPECT_EQ(openOverlays(), 1);
    EXPECT_EQ(openPageParagraphs(), QStringList{waiting});
    run(4000);
    ASSERT_TRUE(screen->controller().ran());
    EXPECT_EQ(openOverlays(), 1);
    EXPECT_EQ(openPageParagraphs(),
              (QStringList{s("Цардуул: орсон глюкозын нэгж — 12, шимэгдсэн нь — 4, задраагүй гарсан нь — 8."),
                           s("Уураг: орсон амин хүчлийн нэгж — 16, шимэгдсэн нь — 0, задраагүй гарсан нь — 16."),
                           s("Өөх тос: орсон өөх тосны молекул — 4, шимэгдсэн нь — 0, задраагүй гарсан нь — 4."),
                           dgOffReason(DgOff::pancreas)}));
    host->topOverlay()->close();
    settle();
    EXPECT_EQ(openOverlays(), 0);
}

}  // namespace

namespace {

// The four guess pills share their row by the width of their words, so when the row is too
// narrow every word shrinks alike: shared by letter counts, "Цардуул" read at 7 beside
// "Уураг" at 10.5.
TEST(DgScreenTest, TheGuessPillsShowTheirWordsAtOneSize)
{
    for (const char* code : {"mn", "en", "de", "ru", "kk", "uz"})
        for (QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(700, 420)}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())));
            ShippedLanguage language(code);
            DgScreen x;
            x.open(size, "bio-hool-dutval-yu-boloh");
            double least = 1e9, most = 0;
            for (const char* g : {"starch", "protein", "fat", "all"}) {
                const QGraphicsWidget* pill = x.find(QStringLiteral("dg-guess-") + QLatin1String(g));
                ASSERT_TRUE(pill) << g;
                const FitText* label = nullptr;
                for (QGraphicsItem* child : pill->childItems()) {
                    std::vector<QGraphicsItem*> open{child};
                    while (!open.empty() && !label) {
                        QGraphicsItem* at = open.back();
                        open.pop_back();
                        label = dynamic_cast<const FitText*>(at);
                        for (QGraphicsItem* below : at->childItems())
                            open.push_back(below);
                    }
                }
                ASSERT_TRUE(label) << g;
                least = std::min(least, label->fittedSize());
                most = std::max(most, label->fittedSize());
            }
            EXPECT_LE(most, least * 1.12) << least << " to " << most;
        }
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the meal
// and nutrient pills keep their words whole («Tsuivan», «Сливочное масло», «Protein») at a
// readable size, with no ellipsis.
TEST(DgScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioDigestionSimulator>("bio_digestion");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in French at the small window and zoomed in twice: the restart button keeps its word whole at 9 px.
TEST(DgScreenTest, TheLessonsReadWholeInFrench)
{
    const QStringList faults = entryFaultsOfKind<BioDigestionSimulator>("bio_digestion", {"fr"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// The journey's table is headed by what its columns follow (organ → broken down → formed) in the
// wide layout, just over the table; the compact layout leaves the heading to its header row.
TEST(DgScreenTest, TheJourneyTableIsHeadedInTheWideLayout)
{
    struct Case {
        QSizeF size;
        bool heading;
    };
    const Case cases[] = {{{1280, 720}, true}, {{854, 480}, true}, {{634, 400}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.size.width())));
        DgScreen x;
        x.open(c.size);
        ASSERT_EQ(x.screen->compact(), !c.heading);
        const QGraphicsItem* heading = nullptr;
        for (QGraphicsItem* item : x.scene.items())
            if (auto* t = dynamic_cast<FitText*>(item);
                t && t->isVisible() && t->text() == s("ЭРХТЭН → ЮУ ЗАДРАВ → ЮУ ҮҮСЭВ"))
                heading = t;
        ASSERT_EQ(heading != nullptr, c.heading);
        if (heading) {
            const QRectF table = x.find(QStringLiteral("dg-table"))->sceneBoundingRect();
            const double gap = table.top() - heading->sceneBoundingRect().bottom();
            EXPECT_GE(gap, -0.5);
            EXPECT_LE(gap, 8);
            EXPECT_EQ(x.layoutFaults(), QStringList());
        }
    }
}
