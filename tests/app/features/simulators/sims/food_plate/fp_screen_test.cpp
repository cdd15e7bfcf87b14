#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/food_plate/view/fp_food_paint.h"
#include "app/features/simulators/sims/food_plate/view/fp_screen.h"
#include "support/run_task.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct FpScreen : SimScreenOf<BioFoodPlateSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const char* slug = "bio-huns-tavtsan")
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord(QStringLiteral("bio-sim-huns-tavtsan"), QStringLiteral("bio_food_plate"),
                                             QStringLiteral("#E9A23B"));
            record.slug = QString::fromLatin1(slug);
            return new BioFoodPlateSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    FpController& c() { return screen->controller(); }
};

QString food(const char* prefix, FpFood f)
{
    return QString::fromLatin1(prefix) + fpFoodKey(f);
}

TEST(FpScreenTest, TappingTheShelfFillsTheCurrentMealAndItsRows)
{
    FpScreen sc;
    sc.open();
    EXPECT_EQ(sc.textOf(QStringLiteral("fp-status-calcium")), s("байхгүй"));
    EXPECT_FALSE(sc.shown(QStringLiteral("fp-clear")));
    sc.tap(QStringLiteral("fp-food-milk"));
    EXPECT_TRUE(sc.shown(QStringLiteral("fp-chip-breakfast-milk")));
    EXPECT_EQ(sc.textOf(QStringLiteral("fp-status-calcium")), s("хангалттай"));
    EXPECT_EQ(sc.textOf(QStringLiteral("fp-status-carb")), s("дунд"));
    EXPECT_EQ(sc.sounds, std::vector{LabSound::pop});

    // Another meal takes the next food; its chip goes when tapped, the meal stays current.
    sc.tap(QStringLiteral("fp-meal-lunch"));
    sc.tap(QStringLiteral("fp-food-egg"));
    EXPECT_TRUE(sc.shown(QStringLiteral("fp-chip-lunch-egg")));
    sc.tap(QStringLiteral("fp-chip-breakfast-milk"));
    EXPECT_FALSE(sc.shown(QStringLiteral("fp-chip-breakfast-milk")));
    EXPECT_EQ(sc.c().meal(), FpMeal::lunch);
    sc.tap(QStringLiteral("fp-clear"));
    EXPECT_TRUE(sc.c().day().isEmpty());
    EXPECT_FALSE(sc.shown(QStringLiteral("fp-clear")));
}

TEST(FpScreenTest, TheMissingModeRowsArePickedUntilTheLowOneIsFound)
{
    FpScreen sc;
    sc.open({1280, 720}, "bio-vitamin-dutval");
    EXPECT_TRUE(sc.shown(QStringLiteral("fp-ro-breakfast-bread")));
    EXPECT_TRUE(sc.shown(QStringLiteral("fp-case-0")));
    sc.tap(QStringLiteral("fp-food-cabbage"));
    EXPECT_FALSE(sc.c().missing().added());
    sc.tap(QStringLiteral("fp-row-fibre"));
    EXPECT_EQ(sc.c().wrongPick(), FpNutrient::fibre);
    sc.tap(QStringLiteral("fp-row-vitC"));
    EXPECT_TRUE(sc.c().missing().found());
    sc.tap(QStringLiteral("fp-food-cabbage"));
    EXPECT_TRUE(sc.shown(QStringLiteral("fp-added-chip")));
    EXPECT_EQ(sc.textOf(QStringLiteral("fp-status-vitC")), s("хангалттай"));
    EXPECT_EQ(sc.sounds, (std::vector{LabSound::ding, LabSound::ding}));
    // The chip in the shelf's head takes the food off again.
    sc.tap(QStringLiteral("fp-added-chip"));
    EXPECT_FALSE(sc.c().missing().added());
    // Back on the plate, the learner's own (empty) day shows.
    sc.tap(QStringLiteral("fp-mode-0"));
    EXPECT_FALSE(sc.shown(QStringLiteral("fp-ro-breakfast-bread")));
}

// A tap that keeps the arrangement renews the screen in place; what it shows then is exactly what
// a whole rebuild of the same state shows.
TEST(FpScreenTest, ATapRenewedInPlaceLooksLikeTheWholeRebuild)
{
    FpScreen sc;
    sc.open();
    const int builds = sc.screen->buildCount();
    sc.tap(QStringLiteral("fp-food-milk"));
    sc.tap(QStringLiteral("fp-food-bread"));
    sc.tap(QStringLiteral("fp-meal-dinner"));
    sc.tap(QStringLiteral("fp-food-fish"));
    EXPECT_EQ(sc.screen->buildCount(), builds) << "taps on the plate lay nothing out afresh";
    EXPECT_EQ(sc.screen->inPlaceCount(), 4);
    QCoreApplication::processEvents();
    const QImage inPlace = sc.view.grab().toImage();
    // The mode switch there and back rebuilds everything; the day, meal and notice stay.
    sc.tap(QStringLiteral("fp-mode-1"));
    sc.tap(QStringLiteral("fp-mode-0"));
    EXPECT_GT(sc.screen->buildCount(), builds);
    QCoreApplication::processEvents();
    const QImage rebuilt = sc.view.grab().toImage();
    ASSERT_EQ(inPlace.size(), rebuilt.size());
    // A bar given a new fill in place is painted over its kept face: its translucent outline may
    // round 2 levels off the freshly built one, nowhere more.
    int worst = 0;
    for (int y = 0; y < inPlace.height(); ++y)
        for (int x = 0; x < inPlace.width(); ++x) {
            const QRgb a = inPlace.pixel(x, y), b = rebuilt.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 2);
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// regular layout, too, gives each shelf tile its name's longest word, so «Молоко», «Балык» and
// «Сливочное масло» read whole (they were broken inside a word or cut short).
TEST(FpScreenTest, EveryLessonShowsItsShelfNamesWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioFoodPlateSimulator>("bio_food_plate");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// In the compact layout every word of a food's name stands whole in its tile, in every language.
TEST(FpScreenTest, CompactShelfNamesStandWholeInEveryLanguage)
{
    for (const QString& language : AppLocale::supportedCodes()) {
        SCOPED_TRACE(language.toStdString());
        zirvel::test::runTask(L10n::current().load(language));
        FpScreen sc;
        sc.open({620, 400});
        ASSERT_TRUE(sc.screen->compact());
        for (FpFood f : fpFoods()) {
            auto* name = sc.find<FitText>(food("fp-name-", f));
            ASSERT_TRUE(name) << fpFoodKey(f).toStdString();
            EXPECT_FALSE(name->paragraphExceeded()) << fpFoodName(f).toStdString();
        }
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST(FpDrawingTest, EveryShapeParsesAndEveryFoodDrawsInsideItsTile)
{
    for (const bio::BkShapes* list : fpShapeLists()) {
        for (int i = 0; i < list->length(); ++i) {
            QPainterPath path;
            EXPECT_NO_THROW(path = bio::bkShape(list->text(i))) << list->name().toStdString() << " " << i;
            EXPECT_FALSE(path.isEmpty()) << list->name().toStdString() << " " << i;
        }
    }
    // Each food leaves ink inside its tile and nothing outside it; a 2 px tile stays empty.
    const QRect tile(20, 20, 116, 107);
    for (FpFood f : fpFoods()) {
        // The kit's glass and bowl bring their own, wider ground shadow.
        const bool kitFigure = f == FpFood::rice || f == FpFood::yoghurt || f == FpFood::milk || f == FpFood::water;
        const int reach = kitFigure ? 10 : 3;
        QImage image(160, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            fpPaintFood(p, f, tile);
        }
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) < 40)
                    continue;
                (tile.adjusted(-reach, -reach, reach, reach).contains(x, y) ? inside : outside)++;
            }
        }
        EXPECT_GT(inside, 800) << fpFoodKey(f).toStdString();
        EXPECT_EQ(outside, 0) << fpFoodKey(f).toStdString();
    }
    QImage tiny(10, 10, QImage::Format_ARGB32_Premultiplied);
    tiny.fill(Qt::transparent);
    {
        QPainter p(&tiny);
        fpPaintFood(p, FpFood::apple, QRectF(0, 0, 2, 8));
    }
    EXPECT_EQ(tiny, [] {
        QImage e(10, 10, QImage::Format_ARGB32_Premultiplied);
        e.fill(Qt::transparent);
        return e;
    }());
}

TEST(FpDrawingTest, ThePreviewBarsShowNineFullAnEmptyVitaminDAndIodineAtThreeEighths)
{
    QList<FpFood> foods;
    for (const FpPreviewFood& f : fpPreviewFoods())
        foods << f.food;
    const FpCoverage c = FpCoverage::of(foods);
    for (FpNutrient n : fpNutrients()) {
        const double want = n == FpNutrient::vitD ? 0 : n == FpNutrient::iodine ? 3.0 / 8 : 1;
        EXPECT_DOUBLE_EQ(c.fill(n), want) << fpNutrientKey(n).toStdString();
    }
    // The picture stays empty at 4 px or less either way, and fills a wide canvas edge to edge.
    for (QSize size : {QSize(4, 300), QSize(300, 4)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            FpPlatePreviewPainter().paint(p, QSizeF(size));
        }
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 0);
    }
    QImage wide(400, 120, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        FpPlatePreviewPainter().paint(p, QSizeF(wide.size()));
    }
    EXPECT_EQ(wide.pixel(1, 60), QColor::fromRgba(0xFFEBD9BE).rgba()) << "the cloth reaches the edge";
    EXPECT_EQ(fpNutrientColor(FpNutrient::vitA), fpNutrientColor(FpNutrient::vitD));
    EXPECT_EQ(fpNutrientColor(FpNutrient::fat), 0xFFC9A227u);
}

// Every lesson in Spanish at the small window and zoomed in twice: the carbohydrates' row keeps its name whole.
TEST(FpScreenTest, TheLessonsReadWholeInSpanish)
{
    const QStringList faults = entryFaultsOfKind<BioFoodPlateSimulator>("bio_food_plate", {"es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
