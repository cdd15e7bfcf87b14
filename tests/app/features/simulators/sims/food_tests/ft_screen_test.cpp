#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/food_tests/view/ft_paint.h"
#include "app/features/simulators/sims/food_tests/view/ft_screen.h"

#include <QImage>
#include <QPainter>
#include <map>

using namespace zirvel;

namespace {

struct FtScreen : SimScreenOf<BioFoodTestsSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const char* slug = "bio-sim-hoolny-shinjilgee")
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("bio-sim-food-tests", "bio_food_tests", "#C9574A");
            record.slug = QString::fromLatin1(slug);
            return new BioFoodTestsSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    FtController& c() { return screen->controller(); }
    // Frames of 1/60 s, each drawn.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            time.advanceMs(17);
            QCoreApplication::processEvents();
        }
    }
    std::map<QString, int> paints() const
    {
        std::map<QString, int> out;
        int anonymous = 0;
        for (QGraphicsItem* item : scene.items())
            if (auto* v = dynamic_cast<platform::ui::PainterView*>(item); v && v->isVisible()) {
                const QString name = v->objectName().isEmpty() ? QString::number(anonymous++) : v->objectName();
                out[name] += v->paintCount();
            }
        return out;
    }
};

std::set<QString> grown(const std::map<QString, int>& before, const std::map<QString, int>& after)
{
    std::set<QString> out;
    for (const auto& [name, n] : after)
        if (!before.count(name) || before.at(name) != n)
            out.insert(name);
    return out;
}

// While a tube heats only the bath and its clock are drawn again; once nothing heats, the frame
// pulse stops and nothing on the screen repaints.
TEST(FtScreenTest, OnlyTheBathRepaintsWhileATubeHeatsAndNothingAfter)
{
    FtScreen s;
    s.open();
    s.tap(QStringLiteral("ft-food-glucose"));
    s.tap(QStringLiteral("ft-tube-benedict"));
    s.tap(QStringLiteral("ft-act-addSample"));
    s.tap(QStringLiteral("ft-act-addBenedict"));
    s.tap(QStringLiteral("ft-act-heat"));
    ASSERT_TRUE(s.c().ticking());
    s.frames(3);
    const int builds = s.screen->buildCount();
    const auto before = s.paints();
    s.frames(40);
    EXPECT_EQ(grown(before, s.paints()), (std::set<QString>{QStringLiteral("ft-bath-time"), QStringLiteral("ft-bath-view")}));
    EXPECT_EQ(s.screen->buildCount(), builds) << "a heating frame builds nothing";

    // To the end of the heating: the reading finishes (one rebuild for the result), the pulse stops.
    s.frames(5 * 60 + 10);
    EXPECT_FALSE(s.c().ticking());
    EXPECT_FALSE(s.time->framesRunning());
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::ding), 1);
    s.frames(2);
    const auto still = s.paints();
    const int stillBuilds = s.screen->buildCount();
    s.time.advanceMs(3000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grown(still, s.paints()).empty());
    EXPECT_EQ(s.screen->buildCount(), stillBuilds);
    ASSERT_TRUE(s.find(QStringLiteral("ft-cell-glucose-benedict")));
}

TEST(FtScreenTest, StepsThroughTheButtonsAndTheResultsTable)
{
    FtScreen s;
    s.open({634, 400});
    EXPECT_TRUE(s.screen->compact());
    // Bread is solid: only the mortar is offered until it is mashed.
    EXPECT_TRUE(s.shown(QStringLiteral("ft-prep")));
    EXPECT_FALSE(s.shown(QStringLiteral("ft-act-addSample")));
    s.tap(QStringLiteral("ft-prep"));
    s.tap(QStringLiteral("ft-act-addSample"));
    s.tap(QStringLiteral("ft-act-addIodine"));
    EXPECT_EQ(s.c().lab().result(FtFood::bread, FtTest::iodine)->mark(), QStringLiteral("+"));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-cell-bread-iodine")));
    EXPECT_EQ(s.textOf(QStringLiteral("ft-hint")), QStringLiteral("Хар хөх — цардуул байна."));
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::whoosh), 1);
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::drip), 1);
    // A refused step: the warning shows as the notice and lasts 2400 ms.
    s.tap(QStringLiteral("ft-tube-benedict"));
    s.tap(QStringLiteral("ft-act-heat"));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-notice")));
    s.time.advanceMs(2400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.shown(QStringLiteral("ft-notice")));
}

TEST(FtScreenTest, LessonsWithoutTasksOrBath)
{
    FtScreen s;
    s.open({1280, 720}, "bio-sim-vitamin-c");
    EXPECT_FALSE(s.shown(QStringLiteral("ft-mode-1")));
    EXPECT_FALSE(s.shown(QStringLiteral("ft-bath")));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-act-addDcpip")));
}

// Drawing rules: what a tube shows decides its repaint, not its words.
TEST(FtPaintTest, RepaintRulesAndEmptyBoxes)
{
    FtReading a;
    a.color = 0xFF3A62C9;
    a.fill = 0.3;
    FtReading b = a;
    b.word = QStringLiteral("хөх");
    b.sign = FtSign::negative;
    b.problem = FtProblem::dirty;
    EXPECT_FALSE(FtTubePainter(b, false, false).shouldRepaint(FtTubePainter(a, false, false)));
    EXPECT_TRUE(FtTubePainter(a, true, false).shouldRepaint(FtTubePainter(a, false, false)));
    FtReading c = a;
    c.sediment = 0.1;
    EXPECT_TRUE(FtTubePainter(c, false, false).shouldRepaint(FtTubePainter(a, false, false)));
    EXPECT_FALSE(FtBathPainter({a}, 1).shouldRepaint(FtBathPainter({b}, 1)));
    EXPECT_TRUE(FtBathPainter({a}, 1.1).shouldRepaint(FtBathPainter({a}, 1)));
    EXPECT_TRUE(FtRackPainter(5, 100, 2, {1}, true).shouldRepaint(FtRackPainter(5, 100, 2, {}, true)));

    EXPECT_EQ(ftTubeScale(QSizeF(40, 3)), 0);
    EXPECT_EQ(ftTubeScale(QSizeF(0, 100)), 0);
    EXPECT_NEAR(ftTubeScale(QSizeF(60, 134.5)), 1, 1e-12);
    EXPECT_EQ(ftSedimentSpecks(0.2), 9);
    EXPECT_EQ(ftSedimentSpecks(0.4), 18);
    EXPECT_EQ(ftSedimentSpecks(1), 18);

    // An empty tube shows only glass; a too short box draws nothing.
    QImage img(60, 140, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paintFtTube(p, QRectF(0, 0, 60, 3), a, false, false);
    }
    EXPECT_EQ(img, [] {
        QImage blank(60, 140, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }());
    QImage liquid = img, glass = img;
    {
        QPainter p(&liquid);
        paintFtTube(p, QRectF(0, 0, 60, 140), a, false, false);
        QPainter q(&glass);
        paintFtTube(q, QRectF(0, 0, 60, 140), FtReading{}, false, false);
    }
    const QColor inside = liquid.pixelColor(30, 120);
    EXPECT_GT(inside.blue(), inside.red() + 40) << "the DCPIP blue fills the tube's foot";
    EXPECT_LT(qAbs(glass.pixelColor(30, 120).blue() - glass.pixelColor(30, 120).red()), 40);
}

}  // namespace
