#include "app/features/simulators/sims/organic_nomenclature/view/on_bp_chart_painter.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include "../organic/org_test_print.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
namespace ui = platform::ui;
using Kind = ui::PaintRecord::Kind;

namespace {

const QColor kTint = QColor::fromRgba(0xFF3D84C6);

std::vector<ui::PaintRecord> record(const std::vector<OnBpPoint>& points, QSizeF size)
{
    ui::RecordingDevice device(size.toSize() + QSize(2, 2));
    QPainter painter(&device);
    OnBpChartPainter(points, kTint).paint(painter, size);
    painter.end();
    return device.records();
}

std::vector<const ui::PaintRecord*> bars(const std::vector<ui::PaintRecord>& records)
{
    std::vector<const ui::PaintRecord*> out;
    for (const auto& r : records)
        if (r.kind == Kind::Path)
            out.push_back(&r);
    return out;
}

QStringList texts(const std::vector<ui::PaintRecord>& records)
{
    QStringList out;
    for (const auto& r : records)
        if (r.kind == Kind::Text)
            out << r.text;
    return out;
}

}  // namespace

TEST(OnBpChart, BarsRiseWithTheBoilingPointAndMarkTheCurrentOne)
{
    const std::vector<OnBpPoint> points = {{1, -164, false}, {2, -87, false}, {3, -42, true}, {4, -0.5, false}};
    const QSizeF size(200, 123);  // plot height 100
    const auto records = record(points, size);
    const auto b = bars(records);
    ASSERT_EQ(b.size(), 4u);
    const double slot = 50, bw = 30;  // min(50 × 0.62, 30)
    const double y0 = 112;
    for (size_t j = 0; j < 4; ++j) {
        const QRectF box = b[j]->bounds();
        EXPECT_NEAR(box.center().x(), slot * (j + 0.5), 0.01) << j;
        EXPECT_NEAR(box.width(), bw, 0.01);
        EXPECT_NEAR(box.bottom(), y0, 0.01);
    }
    // Lowest bar 4 high, highest the whole plot, the rest in proportion.
    EXPECT_NEAR(b[0]->bounds().height(), 4, 0.01);
    EXPECT_NEAR(b[3]->bounds().height(), 100, 0.01);
    EXPECT_NEAR(b[2]->bounds().height(), (122.0 / 163.5) * 96 + 4, 0.01);
    EXPECT_EQ(b[2]->fillColor(), kTint);
    EXPECT_EQ(b[2]->strokeColor(), QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(b[0]->fillColor(), ui::overWhite(kTint, 0.35));
    EXPECT_DOUBLE_EQ(b[0]->pen.widthF(), 1.1);
    // Values rounded half away from zero on top, carbon counts below.
    EXPECT_EQ(texts(records), (QStringList{"-164", "C1", "-87", "C2", "-42", "C3", "-1", "C4"}));
    for (const auto& r : records)
        if (r.kind == Kind::Text && r.text.startsWith(u'C'))
            EXPECT_GT(r.position.y(), y0) << r.text.toStdString();
        else if (r.kind == Kind::Text)
            EXPECT_LT(r.position.y(), 12) << r.text.toStdString();
}

TEST(OnBpChart, EdgeCases)
{
    // Equal boiling points: every bar at the minimum height.
    const auto flatRecords = record({{1, 50, false}, {2, 50, true}}, QSizeF(100, 80));
    const auto flat = bars(flatRecords);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_NEAR(flat[0]->bounds().height(), 4, 0.01);
    EXPECT_NEAR(flat[1]->bounds().height(), 4, 0.01);
    // Too small or nothing to show: nothing drawn.
    for (const QSizeF size : {QSizeF(8, 100), QSizeF(100, 20), QSizeF(100, 27)})
        EXPECT_TRUE(record({{1, 1, true}}, size).empty()) << size.width() << "×" << size.height();
    EXPECT_TRUE(record({}, QSizeF(200, 100)).empty());
    // Many members on a narrow canvas: bars keep inside their slots.
    std::vector<OnBpPoint> many;
    for (int c = 1; c <= 8; ++c)
        many.push_back({c, c * 20.0, c == 8});
    const auto narrowRecords = record(many, QSizeF(80, 60));
    const auto narrow = bars(narrowRecords);
    ASSERT_EQ(narrow.size(), 8u);
    for (size_t j = 0; j < 8; ++j)
        EXPECT_NEAR(narrow[j]->bounds().width(), 10 * 0.62, 0.01);
}

TEST(OnBpChart, RepaintsOnlyForNewPointsOrColour)
{
    const std::vector<OnBpPoint> points = {{1, 10, false}, {2, 20, true}};
    const OnBpChartPainter a(points, kTint);
    EXPECT_FALSE(OnBpChartPainter(points, kTint).shouldRepaint(a));
    EXPECT_TRUE(OnBpChartPainter(points, Qt::red).shouldRepaint(a));
    EXPECT_TRUE(OnBpChartPainter({{1, 10, true}, {2, 20, false}}, kTint).shouldRepaint(a));
    EXPECT_TRUE(OnBpChartPainter({{1, 10, false}}, kTint).shouldRepaint(a));
}
