#include "app/features/simulators/sims/selection/view/sl_chart_painters.h"
#include "app/features/simulators/sims/selection/view/sl_dish_painter.h"
#include "app/features/simulators/sims/selection/view/sl_figure_images.h"
#include "app/features/simulators/sims/selection/view/sl_goat_painter.h"
#include "app/features/simulators/sims/selection/view/sl_preview.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::selection {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kDarkMoth = 0xFF3E3A39;
constexpr QRgb kLightMoth = 0xFFEDE8DA;
constexpr QRgb kResistant = 0xFFD94B3D;
constexpr QRgb kSusceptible = 0xFF3D84C6;
constexpr QRgb kCross = 0xFFF0662B;
constexpr QRgb kSootyBark = 0xFF3B3431;
constexpr QRgb kCleanBark = 0xFFE9E5D7;

std::vector<PaintRecord> painted(const platform::ui::Painter& painter, QSizeF size)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    RecordingDevice device(QSize(1000, 800));
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

QStringList textsOf(const std::vector<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Text)
            out << r.text;
    }
    return out;
}

std::vector<const PaintRecord*> filledWith(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Kind::Text && r.filled() && r.fillColor().rgb() == QColor::fromRgba(colour).rgb())
            out.push_back(&r);
    }
    return out;
}

SlMothPop mothsAt(std::vector<SlMoth> moths, SlBark bark = SlBark::sooty)
{
    SlMothPop pop(1, {bark, 10, SlMothStart::half});
    pop.moths = std::move(moths);
    pop.lastCaught.clear();
    return pop;
}

SlMoth moth(double x, double y, bool dark, bool caught = false)
{
    SlMoth m;
    m.pos = {x, y};
    m.dark = dark;
    m.caught = caught;
    return m;
}

std::vector<SlGenRecord> generations(int count, SlBark bark = SlBark::sooty)
{
    std::vector<SlGenRecord> out;
    for (int g = 0; g < count; ++g)
        out.push_back({g, g % 10, 10, bark, 0});
    return out;
}

TEST(SlPainters, MothSpanFollowsTheAreaPerMothWithinItsBounds)
{
    struct Case {
        QSizeF size;
        int n;
        double span;
    } const cases[] = {
        {{600, 400}, 60, 0.62 * std::sqrt(4000.0)},  // 39.2
        {{600, 400}, 240, 0.62 * std::sqrt(1000.0)},
        {{600, 400}, 10, 44},    // large moths stop at 44
        {{100, 100}, 60, 18},    // small ones at 18
        {{600, 400}, 0, 44},     // no moths counts as one
        {{-5, 400}, 30, 18},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(slMothSpan(c.size, c.n), c.span, 1e-9) << c.size.width() << "×" << c.size.height() << " n " << c.n;
}

TEST(SlPainters, NothingIsDrawnInABoxWithoutArea)
{
    SlMothPop pop = mothsAt({moth(0.5, 0.5, true)});
    SlDish dish;
    dish.reset(1);
    for (const QSizeF size : {QSizeF(0, 300), QSizeF(300, 0), QSizeF(-10, 300), QSizeF(300, -1)}) {
        EXPECT_TRUE(painted(SlTrunkPainter(pop, SlBark::sooty, 1), size).empty());
        EXPECT_TRUE(painted(SlDishPainter(dish), size).empty());
        EXPECT_TRUE(painted(SlGoatPainter(true, false), size).empty());
        EXPECT_TRUE(painted(SlGoatPainter(false, true), size).empty());
    }
}

TEST(SlPainters, TrunkDrawsCatchesAsCrossesAndFadesTheLastCatchesUnderRings)
{
    const QSizeF box(600, 400);
    SlMothPop pop = mothsAt({moth(0.2, 0.3, true), moth(0.6, 0.5, false, true)});
    const auto crossLines = [](const std::vector<PaintRecord>& records) {
        return std::count_if(records.begin(), records.end(), [](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Line && r.strokeColor().rgba() == kCross;
        });
    };
    const auto rings = [](const std::vector<PaintRecord>& records) {
        return std::count_if(records.begin(), records.end(), [](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Ellipse && r.stroked() && r.strokeColor().red() == 0xD9;
        });
    };
    {
        // A running hunt: the caught moth is an orange cross at its place, not a moth.
        const std::vector<PaintRecord> records = painted(SlTrunkPainter(pop, SlBark::sooty, 0), box);
        EXPECT_EQ(crossLines(records), 2);
        EXPECT_EQ(rings(records), 0);
        EXPECT_FALSE(filledWith(records, kDarkMoth).empty());
        EXPECT_TRUE(filledWith(records, kLightMoth).empty()) << "the caught light moth is drawn";
        for (const PaintRecord& r : records) {
            if (r.kind == PaintRecord::Kind::Line && r.strokeColor().rgba() == kCross)
                EXPECT_NEAR(r.line.center().x(), 360, 1e-6);
        }
    }
    // After the generation: nobody alive, two caught moths fading out.
    pop.moths.clear();
    pop.lastCaught = {moth(0.2, 0.3, true, true), moth(0.7, 0.6, false, true)};
    const std::vector<PaintRecord> fading = painted(SlTrunkPainter(pop, SlBark::sooty, 0.5), box);
    EXPECT_EQ(rings(fading), 2);
    EXPECT_FALSE(filledWith(fading, kSootyBark).empty()) << "the bark shows with no moth alive";
    const auto ghosts = filledWith(fading, kLightMoth);
    ASSERT_FALSE(ghosts.empty());
    EXPECT_NEAR(ghosts.front()->opacity * ghosts.front()->fillColor().alphaF(), 0.15, 0.01);
    for (const PaintRecord& r : fading) {
        if (r.kind == PaintRecord::Kind::Ellipse && r.stroked())
            EXPECT_NEAR(r.strokeColor().alphaF(), 0.4, 0.01);
    }
    const std::vector<PaintRecord> settled = painted(SlTrunkPainter(pop, SlBark::sooty, 0), box);
    EXPECT_EQ(rings(settled), 0);
    EXPECT_TRUE(filledWith(settled, kLightMoth).empty()) << "a ghost at fade 0";
}

TEST(SlPainters, BarkLooksTheSameEveryTimeAndDiffersByKind)
{
    const auto image = [](SlBark bark) {
        QImage out(320, 240, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        slPaintBark(p, bio::BioKitLook::standard(), out.size(), bark);
        return out;
    };
    EXPECT_EQ(image(SlBark::clean), image(SlBark::clean));
    EXPECT_EQ(image(SlBark::sooty), image(SlBark::sooty));
    const QImage clean = image(SlBark::clean), sooty = image(SlBark::sooty);
    // The ground shows through: the mean is light on clean and dark on sooty bark.
    const auto mean = [](const QImage& im) {
        double sum = 0;
        for (int y = 0; y < im.height(); y += 4)
            for (int x = 0; x < im.width(); x += 4)
                sum += qGray(im.pixel(x, y));
        return sum / ((im.height() / 4) * (im.width() / 4));
    };
    EXPECT_GT(mean(clean), 170);
    EXPECT_LT(mean(sooty), 90);
}

TEST(SlPainters, DishLaysResistantRodsOverSusceptibleOnes)
{
    SlDish dish;
    dish.reset(1);
    dish.bacteria.clear();
    for (int i = 0; i < 6; ++i) {
        SlBacterium b;
        b.resistant = i % 2 == 0;  // mixed in the list
        b.pos = {0.1 * i - 0.3, 0.05 * i};
        dish.bacteria.push_back(b);
    }
    const std::vector<PaintRecord> records = painted(SlDishPainter(dish), QSizeF(400, 300));
    const auto red = filledWith(records, kResistant), blue = filledWith(records, kSusceptible);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_EQ(red.size(), blue.size()) << "three rods of each kind, drawn alike";
    EXPECT_LT(blue.back(), red.front()) << "a susceptible rod drawn over a resistant one";
}

TEST(SlPainters, DrugDaysTintTheAgar)
{
    SlDish dish;
    dish.reset(1);
    const auto tinted = [&] {
        const std::vector<PaintRecord> records = painted(SlDishPainter(dish), QSizeF(400, 300));
        return std::any_of(records.begin(), records.end(), [](const PaintRecord& r) {
            return r.filled() && (r.fillColor().rgb() & 0xFFFFFF) == 0xFFE08A;
        });
    };
    dish.day = 0;
    EXPECT_FALSE(tinted());
    dish.day = 3;
    EXPECT_TRUE(tinted());
    dish.day = 8;
    EXPECT_FALSE(tinted()) << "a full course gives the drug for 7 days";
}

TEST(SlPainters, RodsAndMothsComeFromOneImagePerKindAndSize)
{
    platform::ui::CacheRegistry::clearAll();
    SlDish dish;
    dish.course = SlCourse::none;
    dish.reset(2);
    SlMothPop pop(5, {SlBark::sooty, 60, SlMothStart::half});
    QImage out(640, 480, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        out.fill(Qt::white);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        SlDishPainter(dish).paint(p, QSizeF(320, 480));
        p.translate(320, 0);
        SlTrunkPainter(pop, pop.bark, 0).paint(p, QSizeF(320, 480));
    };
    frame();
    const int made = slFigureImagesMade();
    EXPECT_LE(made, 2 * 48 + 2 * 29) << "rods and moths of two kinds at their turns";
    for (int day = 0; day < 4; ++day) {
        dish.stepDay();
        frame();
    }
    EXPECT_EQ(slFigureImagesMade(), made);
    // The rods are drawn: red and blue both show in the dish's half.
    bool red = false, blue = false;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            const QColor c = out.pixelColor(x, y);
            red = red || (c.red() > 180 && c.green() < 110 && c.blue() < 100);
            blue = blue || (c.blue() > 160 && c.red() < 100);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

// The pixels a painter covers with more than faint ink (alpha above 3/8: a soft shadow fades
// out past its oval) in a box of `size`.
QRect inkedPixels(const platform::ui::Painter& painter, QSizeF size)
{
    QImage out(size.toSize() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        painter.paint(p, size);
    }
    QRect inked;
    for (int y = 0; y < out.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(line[x]) > 96)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

TEST(SlPainters, BlittedMothsLandWhereTheyRestAtEveryDeviceRatio)
{
    // One light moth on sooty bark, a quarter across and half down; its pale wings centre there.
    const SlMothPop pop = mothsAt({moth(0.25, 0.5, false)});
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const QSizeF box(320, 200);
        QImage out((box * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        out.setDevicePixelRatio(ratio);
        out.fill(Qt::black);
        {
            QPainter p(&out);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(0.3, 0.2);  // off whole pixels, as a stage may stand
            SlTrunkPainter(pop, SlBark::sooty, 0).paint(p, box);
        }
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                if (qGray(out.pixel(x, y)) > 200) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        ASSERT_GT(n, 0) << ratio;
        const double span = slMothSpan(box, 10);
        EXPECT_NEAR(sx / n / ratio, 0.3 + 80, 0.15 * span) << ratio;
        EXPECT_NEAR(sy / n / ratio, 0.2 + 100, 0.15 * span) << ratio;
        // About as many pale pixels as the moth's wings cover at its size.
        EXPECT_GT(n / (ratio * ratio), 0.1 * span * span) << ratio;
        EXPECT_LT(n / (ratio * ratio), 0.6 * span * span) << ratio;
    }
}

TEST(SlPainters, GoatFitsItsBoxKeepingItsProportions)
{
    struct Case {
        QSizeF size;
        bool alignLeft;
    } const cases[] = {
        {{170.9046, 169.39}, false}, {{400, 120}, false}, {{400, 120}, true}, {{90, 300}, false}, {{90, 300}, true},
    };
    for (const Case& c : cases) {
        const QRectF box = slGoatBox(c.size, c.alignLeft);
        EXPECT_NEAR(box.width() / box.height(), 170.9046 / 169.39, 1e-9);
        const bool fillsWidth = c.size.width() / 170.9046 <= c.size.height() / 169.39;
        EXPECT_NEAR(fillsWidth ? box.width() : box.height(), fillsWidth ? c.size.width() : c.size.height(), 1e-9);
        EXPECT_NEAR(box.center().y(), c.size.height() / 2, 1e-9);
        EXPECT_NEAR(c.alignLeft ? box.left() : box.center().x(), c.alignLeft ? 0 : c.size.width() / 2, 1e-9);
        for (const bool buck : {true, false}) {
            const QRect drawn = inkedPixels(SlGoatPainter(buck, c.alignLeft), c.size);
            // The figure keeps inside its box and reaches its sides (edges smooth over a pixel).
            const double slack = 1.5;
            EXPECT_GE(drawn.left(), box.left() - slack) << buck;
            EXPECT_LE(drawn.right() + 1, box.right() + slack) << buck;
            EXPECT_GE(drawn.top(), box.top() - slack) << buck;
            EXPECT_LE(drawn.bottom() + 1, box.bottom() + slack) << buck;
            if (buck) {
                EXPECT_NEAR(drawn.left(), box.left(), 3) << "the buck's horns reach the left";
                EXPECT_NEAR(drawn.top(), box.top(), 3) << "and the top";
            }
        }
    }
    EXPECT_TRUE(SlGoatPainter(true, false).shouldRepaint(SlGoatPainter(false, false)));
    EXPECT_TRUE(SlGoatPainter(true, false).shouldRepaint(SlGoatPainter(true, true)));
    EXPECT_FALSE(SlGoatPainter(true, false).shouldRepaint(SlGoatPainter(true, false)));
}

TEST(SlPainters, ShareChartShowsTheLast24Generations)
{
    const QSizeF box(420, 180);
    struct Case {
        int records;
        int bars;
        QStringList axis;
    } const cases[] = {
        {0, 0, {QStringLiteral("0")}},
        {1, 1, {QStringLiteral("0")}},
        {2, 2, {QStringLiteral("0"), QStringLiteral("Үе 1")}},
        {24, 24, {QStringLiteral("0"), QStringLiteral("Үе 23")}},
        {30, 24, {QStringLiteral("6"), QStringLiteral("Үе 29")}},
    };
    for (const Case& c : cases) {
        const std::vector<PaintRecord> records = painted(SlShareChartPainter(generations(c.records), 9.5), box);
        EXPECT_EQ(int(filledWith(records, kSootyBark).size()), c.bars) << c.records;
        QStringList texts = textsOf(records);
        ASSERT_GE(texts.size(), 3);
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"100", "50", "0"}));
        EXPECT_EQ(texts.mid(3), c.axis) << c.records;
    }
    // With few bars the last label cannot stand under its bar: it keeps two label heights from
    // the first rather than reading on from it; under many bars it is centred under the last.
    for (const auto& [n, pushed] : {std::pair{2, true}, std::pair{24, false}}) {
        const std::vector<PaintRecord> drawn = painted(SlShareChartPainter(generations(n), 9.5), box);
        const PaintRecord* first = nullptr;
        const PaintRecord* last = nullptr;
        for (const PaintRecord& r : drawn) {
            if (r.kind != PaintRecord::Kind::Text)
                continue;
            if (r.text == QStringLiteral("0") && r.position.y() > box.height() / 2)
                first = &r;
            if (r.text.startsWith(QStringLiteral("Үе ")))
                last = &r;
        }
        ASSERT_TRUE(first && last) << n;
        const double gap = last->position.x() - (first->position.x() + first->textWidth);
        EXPECT_GE(gap, pushed ? 2 * 9.5 - 0.01 : 0) << n;
        if (!pushed)
            EXPECT_LT(gap, box.width() - 2 * last->textWidth) << "centred under the last bar";
    }
    // An empty generation is an all-light bar; a whole dark one fills the bar dark.
    std::vector<SlGenRecord> two = {{0, 0, 0, SlBark::clean, 0}, {1, 8, 8, SlBark::sooty, 0}};
    const std::vector<PaintRecord> records = painted(SlShareChartPainter(two, 9.5), box);
    const auto light = filledWith(records, kLightMoth), dark = filledWith(records, kDarkMoth);
    ASSERT_EQ(light.size(), 2u);
    ASSERT_EQ(dark.size(), 2u);
    EXPECT_EQ(dark[0]->rect.height(), 0);
    EXPECT_EQ(light[1]->rect.height(), 0);
    EXPECT_NEAR(dark[1]->rect.height(), light[0]->rect.height(), 1e-9);
    EXPECT_EQ(filledWith(records, kCleanBark).size(), 1u);
}

TEST(SlPainters, DishChartMarksTheDrugDaysOfACourseThatHasThem)
{
    const QSizeF box(420, 180);
    struct Case {
        SlCourse course;
        int drugDays;
    } const cases[] = {{SlCourse::full, 7}, {SlCourse::early, 3}, {SlCourse::none, 0}};
    for (const Case& c : cases) {
        SlDish dish;
        dish.course = c.course;
        dish.reset(1);
        const std::vector<PaintRecord> records = painted(SlDishChartPainter(dish, 9.5), box);
        const auto bands = [&] {
            std::vector<const PaintRecord*> out;
            for (const PaintRecord& r : records) {
                if (r.filled() && (r.fillColor().rgb() & 0xFFFFFF) == 0xFFE08A)
                    out.push_back(&r);
            }
            return out;
        }();
        const QStringList texts = textsOf(records);
        if (c.drugDays == 0) {
            EXPECT_TRUE(bands.empty());
            EXPECT_FALSE(texts.contains(QStringLiteral("эмийн хоног")));
            continue;
        }
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_TRUE(texts.contains(QStringLiteral("эмийн хоног")));
        // x(day) = L + day × (width − 1 − L) / 14 with L the plot's left edge.
        const QRectF band = bands.front()->rect;
        const double left = band.left();
        EXPECT_NEAR(band.width(), c.drugDays * (box.width() - 1 - left) / 14, 1e-6);
    }
}

TEST(SlPainters, DishChartAreasStopAtTheTopOfThePlot)
{
    SlDish dish;
    dish.reset(1);
    dish.history = {{0, 280, 20}, {1, 300, 40}, {2, 0, 300}};
    const std::vector<PaintRecord> records = painted(SlDishChartPainter(dish, 9.5), QSizeF(420, 180));
    for (const PaintRecord* r : filledWith(records, kResistant))
        EXPECT_GE(r->path.boundingRect().top(), 2 - 1e-9);
}

TEST(SlPainters, HerdChartBeforeBreedingShowsOneGenerationOnAnAxisToFive)
{
    const std::vector<SlHerdRecord> one = {{0, 260, 210, 320}};
    const std::vector<PaintRecord> records = painted(SlHerdChartPainter(one, 12), QSizeF(420, 200));
    const auto dots = std::count_if(records.begin(), records.end(), [](const PaintRecord& r) {
        return r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor().rgba() == 0xFFC0703A;
    });
    EXPECT_EQ(dots, 1);
    const QStringList texts = textsOf(records);
    EXPECT_EQ(texts, (QStringList{"450", "300", "150", "0", "Үе 5"}));
    // Later generations widen the axis past five.
    std::vector<SlHerdRecord> seven;
    for (int g = 0; g <= 7; ++g)
        seven.push_back({g, 260.0 + 10 * g, 220.0, 300.0 + 10 * g});
    EXPECT_TRUE(textsOf(painted(SlHerdChartPainter(seven, 12), QSizeF(420, 200))).contains(QStringLiteral("Үе 7")));
}

// The list picture stands in a card: a moth resting by a trunk's edge stays on its bark and
// off the card round the picture.
TEST(SlPainters, PreviewKeepsEachHalfsMothsOnItsOwnBark)
{
    std::unique_ptr<QGraphicsWidget> preview(bioSelectionPreview());
    auto* view = platform::ui::findByKey<platform::ui::PainterView>(preview.get(), QStringLiteral("sl-preview"));
    ASSERT_NE(view, nullptr);
    for (const QSizeF size : {QSizeF(150, 250), QSizeF(280, 380), QSizeF(420, 300)}) {
        SCOPED_TRACE(size.width());
        const QRect picture(40, 40, int(size.width()), int(size.height()));
        QImage image(picture.width() + 80, picture.height() + 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.translate(picture.topLeft());
            view->painter()->paint(p, size);
        }
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!picture.contains(x, y) && qAlpha(image.pixel(x, y)) > 0)
                    ++outside;
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
}  // namespace zirvel::selection
