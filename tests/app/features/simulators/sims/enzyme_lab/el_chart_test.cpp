// The charts' geometry and labels, and what the painters put where.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_chart.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_chart_paint.h"
#include "el_test_support.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

TEST(ElChart, TicksSpansAndLabels)
{
    EXPECT_EQ(elTicks(ElVar::temp, false), (std::vector<double>{0, 20, 37, 60, 80, 100}));
    EXPECT_EQ(elTicks(ElVar::temp, true), (std::vector<double>{0, 37, 60, 100}));
    EXPECT_EQ(elTicks(ElVar::ph, true), (std::vector<double>{1, 4, 7, 10, 13}));

    EXPECT_EQ(elProgressSpan(nullptr), 60);
    EXPECT_EQ(elProgressTicks(60), (std::vector<double>{0, 15, 30, 45, 60}));
    ElRun run(amylaseAt(37));
    const struct {
        double elapsed, span;
    } spans[] = {{0, 60}, {30, 60}, {60.00000000000058, 60}, {61, 120}, {150, 180}};
    for (const auto& s : spans) {
        run.elapsed = s.elapsed;
        EXPECT_EQ(elProgressSpan(&run), s.span) << s.elapsed;
    }
    EXPECT_EQ(elProgressTicks(120), (std::vector<double>{0, 30, 60, 90, 120}));

    EXPECT_EQ(elTickText(5), QStringLiteral("5"));
    EXPECT_EQ(elTickText(2.5), QStringLiteral("2,5"));
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(elTickText(2.5), QStringLiteral("2.5"));
    L10n::current().setTable(QStringLiteral("mn"), {});

    EXPECT_EQ(elChartLeft(12.1), 34);
    EXPECT_NEAR(elChartBottom(12.1), 32.2, 1e-9);
    EXPECT_EQ(elChartBottom(9.5), 22);
    EXPECT_EQ(elChartTop(9.5, 5), 18);  // at least 18
}

TEST(ElChart, ResultPointsAndProgressLines)
{
    const QRectF plot(30, 20, 200, 100);
    const ElLab lab = labWith({amylaseAt(37), amylaseAt(20)});
    const ElGraph g = elGraph(lab.results(), amylaseAt(37), ElVar::temp);
    ASSERT_EQ(g.yMax(), 10);
    const QPointF at37 = elResultPoint(g, lab.results()[0], plot);
    EXPECT_NEAR(at37.x(), 30 + 0.37 * 200, 1e-9);
    EXPECT_NEAR(at37.y(), 120 - 0.60625 * 100, 1e-9);
    ElResult huge = lab.results()[0];
    huge.rate = 20;  // twice the top: 5 % above the top line, no higher
    EXPECT_NEAR(elResultPoint(g, huge, plot).y(), 120 - 1.05 * 100, 1e-9);

    ElLab one(ElSetup{});
    const ElRun run = measure(one, amylaseAt(37));
    const ElProgressLines lines = elProgressLines(run, plot, elProgressSpan(&run));
    ASSERT_EQ(lines.product.size(), int(run.progress.size()));
    EXPECT_EQ(lines.product.front(), QPointF(30, 120));
    EXPECT_NEAR(lines.product.back().x(), 230, 1e-6);   // the end of a 60 s span
    EXPECT_LT(lines.product.back().y(), 120 - 98);       // nearly all product
    EXPECT_NEAR(lines.rate.front().y(), 120 - 90, 1e-6);  // the fresh start rate at 90 %
    // A dead enzyme's rate stays on the axis.
    ElCond boiled = amylaseAt(37);
    boiled.pretreat = ElPretreat::boiled;
    const ElRun dead(boiled);
    const ElProgressLines flat = elProgressLines(dead, plot, 60);
    EXPECT_NEAR(flat.rate.front().y(), 120, 1e-6);
}

// The rate line starts where the run's start rate stands against the fresh enzyme's at body
// temperature: a hot and a cold run start lower, never at the top beside a start rate that
// reads 0.0.
TEST(ElChart, TheRateLineStartsAtTheRunsOwnStartRate)
{
    const QRectF plot(30, 20, 200, 100);
    const double best = elInitialRate(amylaseAt(37));
    const ElCond conds[] = {amylaseAt(79), amylaseAt(60), amylaseAt(10)};
    for (const ElCond& cond : conds) {
        SCOPED_TRACE(cond.temp);
        const ElRun run(cond);
        ASSERT_LT(run.initialRate, best);
        const ElProgressLines lines = elProgressLines(run, plot, 60);
        ASSERT_FALSE(lines.rate.isEmpty());
        const double share = (120 - lines.rate.front().y()) / 100;
        EXPECT_NEAR(share, 0.9 * run.initialRate / best, 1e-6);
    }
    // At 79 °C the start rate reads 0.0 and the line starts on the axis.
    const ElRun hot(amylaseAt(79));
    EXPECT_LT(hot.initialRate, 0.05);
    EXPECT_NEAR(elProgressLines(hot, plot, 60).rate.front().y(), 120, 0.5);
}

TEST(ElChart, PaintersDrawTheirLines)
{
    const QSize size(300, 200);
    const auto draw = [&](const platform::ui::Painter& painter) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, QSizeF(size));
        return image;
    };
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += std::abs(qRed(image.pixel(x, y)) - qRed(colour)) < 12
                     && std::abs(qGreen(image.pixel(x, y)) - qGreen(colour)) < 12
                     && std::abs(qBlue(image.pixel(x, y)) - qBlue(colour)) < 12;
        return n;
    };
    // No run: empty axes, no lines.
    EXPECT_EQ(count(draw(ElProgressPainter(std::nullopt, 9.5)), 0xFFE05A24), 0);
    ElLab lab(ElSetup{});
    const ElRun run = measure(lab, amylaseAt(37));
    const QImage progress = draw(ElProgressPainter(run, 9.5));
    EXPECT_GT(count(progress, 0xFF3D84C6), 150);  // the product line in amylase blue
    EXPECT_GT(count(progress, 0xFFE05A24), 30);   // the dashed rate

    // One result: a dot, no line; two: a line between them.
    const ElLab one = labWith({amylaseAt(37)});
    const ElLab two = labWith({amylaseAt(37), amylaseAt(20)});
    const int dot = count(draw(ElResultsPainter(elGraph(one.results(), amylaseAt(37), ElVar::temp), 1, 9.5)), 0xFF3D84C6);
    const int line = count(draw(ElResultsPainter(elGraph(two.results(), amylaseAt(37), ElVar::temp), 2, 9.5)), 0xFF3D84C6);
    EXPECT_GT(dot, 20);
    EXPECT_GT(line, dot * 2 + 40);
}

// The charts' keys stand whole inside their box: scaled down, never cut or overlapping, in the
// order of their items, the row left-aligned and the compact progress key centred.
TEST(ElChart, LegendsFitTheirBoxWhole)
{
    const std::vector<ElLegendItem> progress = elProgressLegendItems(0xFF3D84C6);
    ElGraph five;
    for (const char* label : {"Амилаза · 1 см³ · өрсөлдөгч", "Каталаз · 2 см³", "Пепсин", "Трипсин · 3 см³",
                              "Амилаза · 0,5 см³"})
        five.series.push_back({QString::fromUtf8(label), QString::fromUtf8(label), 0xFF8E5CD4, {}});
    const std::vector<ElLegendItem> series = elSeriesLegendItems(five);
    ASSERT_EQ(series.size(), 4u) << "only the first four series are listed";
    EXPECT_EQ(series[3].text, five.series[3].text);

    const struct {
        const char* name;
        const std::vector<ElLegendItem>& items;
        ElLegendStyle style;
        QSizeF size;
        bool scaled;  // drawn below its own size
        int lines;
    } cases[] = {
        {"progress row with room", progress, elProgressLegendStyle(false), {300, 24}, false, 1},
        {"progress row in a narrow card", progress, elProgressLegendStyle(false), {60, 24}, true, 1},
        {"compact progress, centred", progress, elProgressLegendStyle(true), {300, 24}, false, 1},
        {"compact progress wraps", progress, elProgressLegendStyle(true), {110, 40}, false, 2},
        {"series row scaled to its strip", series, elSeriesLegendStyle(false), {200, 16}, true, 1},
        {"compact series wraps", series, elSeriesLegendStyle(true), {260, 30}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ElLegendLayout layout = elLegendLayout(c.items, c.size, c.style);
        ASSERT_EQ(layout.items.size(), c.items.size());
        EXPECT_EQ(layout.scale < 1, c.scaled) << layout.scale;
        EXPECT_GT(layout.scale, 0.3);
        const QRectF box(QPointF(0, 0), c.size);
        int lines = 1;
        for (std::size_t i = 0; i < layout.items.size(); ++i) {
            const ElLegendPlace& at = layout.items[i];
            EXPECT_TRUE(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(at.mark)) << i;
            EXPECT_TRUE(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(at.text)) << i;
            EXPECT_LE(at.mark.right(), at.text.left()) << i;
            if (i == 0)
                continue;
            const ElLegendPlace& before = layout.items[i - 1];
            if (at.text.top() > before.text.bottom() - 1e-6)
                ++lines;
            else
                EXPECT_GE(at.mark.left(), before.text.right()) << "item " << i << " overlaps the one before";
        }
        EXPECT_EQ(lines, c.lines);
    }
    const ElLegendLayout row = elLegendLayout(progress, {300, 24}, elProgressLegendStyle(false));
    EXPECT_EQ(row.items.front().mark.left(), 0);
    const ElLegendLayout centred = elLegendLayout(progress, {300, 24}, elProgressLegendStyle(true));
    EXPECT_NEAR(centred.items.front().mark.left(), 300 - centred.items.back().text.right(), 1e-6);
    EXPECT_TRUE(elLegendLayout({}, {300, 24}, elSeriesLegendStyle(false)).items.empty());
}

// The keys draw their marks in the lines' colours: the product bar in the enzyme's colour, the
// rate's two orange dashes, and one dot per series.
TEST(ElChart, LegendPaintersDrawTheirMarks)
{
    const auto draw = [](const platform::ui::Painter& painter, QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, QSizeF(size));
        return image;
    };
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += std::abs(qRed(image.pixel(x, y)) - qRed(colour)) < 12
                     && std::abs(qGreen(image.pixel(x, y)) - qGreen(colour)) < 12
                     && std::abs(qBlue(image.pixel(x, y)) - qBlue(colour)) < 12;
        return n;
    };
    const QImage progress = draw(ElLegendPainter(elProgressLegendItems(0xFF3D84C6), elProgressLegendStyle(false)),
                                 QSize(300, 24));
    EXPECT_GE(count(progress, 0xFF3D84C6), 14 * 3 - 4);      // the 14 × 3 bar
    EXPECT_GE(count(progress, 0xFFE05A24), 2 * 5 * 3 - 6);   // two 5 × 3 dashes
    EXPECT_GT(count(progress, 0xFF4F3E38), 20);              // the labels
    const QImage catalase = draw(ElLegendPainter(elProgressLegendItems(0xFFC0392B), elProgressLegendStyle(false)),
                                 QSize(300, 24));
    EXPECT_EQ(count(catalase, 0xFF3D84C6), 0);

    const ElLab lab = labWith({enzymeAt(ElEnzyme::trypsin, 37, 8), enzymeAt(ElEnzyme::pepsin, 37, 2),
                               enzymeAt(ElEnzyme::pepsin, 37, 3)});
    const ElGraph g = elGraph(lab.results(), enzymeAt(ElEnzyme::pepsin, 37, 4), ElVar::ph);
    ASSERT_EQ(g.series.size(), 2u);
    const QImage dots = draw(ElLegendPainter(elSeriesLegendItems(g), elSeriesLegendStyle(false)), QSize(240, 16));
    for (const ElSeries& s : g.series)
        EXPECT_GE(count(dots, s.color), 25) << s.text.toStdString();  // a dot 9 across
    const ElLegendPainter a(elSeriesLegendItems(g), elSeriesLegendStyle(false));
    EXPECT_FALSE(ElLegendPainter(elSeriesLegendItems(g), elSeriesLegendStyle(false)).shouldRepaint(a));
    EXPECT_TRUE(ElLegendPainter(elSeriesLegendItems(g), elSeriesLegendStyle(true)).shouldRepaint(a));
}

}  // namespace
