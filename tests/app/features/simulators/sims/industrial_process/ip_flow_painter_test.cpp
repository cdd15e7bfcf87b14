#include "../shipped_language.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using namespace zirvel::ip;
namespace ui = platform::ui;

namespace {

const QColor kAccent = QColor::fromRgba(0xFF3D84C6);

IpStage stageOf(IpScene scene, std::optional<double> temp = std::nullopt)
{
    IpStage s;
    s.title = QStringLiteral("1. Шатаах зуух");
    s.scene = scene;
    s.tempC = temp;
    s.substance = QStringLiteral("SO2");
    return s;
}

std::vector<ui::PaintRecord> record(const IpStage& stage, QSizeF size, double t = 0.3,
                                    QColor accent = kAccent)
{
    ui::RecordingDevice device(size.toSize() + QSize(2, 2));
    QPainter painter(&device);
    IpFlowPainter(&stage, t, accent).paint(painter, size);
    painter.end();
    return device.records();
}

template <class Draw>
std::vector<ui::PaintRecord> recordOf(Draw draw)
{
    ui::RecordingDevice device(QSize(1200, 1000));
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return device.records();
}

bool sameRecord(const ui::PaintRecord& a, const ui::PaintRecord& b)
{
    return a.kind == b.kind && a.deviceBounds().toAlignedRect() == b.deviceBounds().toAlignedRect() &&
           a.fillColor() == b.fillColor() && a.strokeColor() == b.strokeColor();
}

// Whether `run` appears, record for record, somewhere in `records`.
bool containsRun(const std::vector<ui::PaintRecord>& records,
                 const std::vector<ui::PaintRecord>& run)
{
    if (run.empty() || run.size() > records.size())
        return false;
    for (size_t start = 0; start + run.size() <= records.size(); ++start) {
        bool all = true;
        for (size_t i = 0; i < run.size() && all; ++i)
            all = sameRecord(records[start + i], run[i]);
        if (all)
            return true;
    }
    return false;
}

// The flame the painter draws under a heated unit on a frame.
std::vector<ui::PaintRecord> expectedFlame(QRectF frame, double t)
{
    return recordOf([&](QPainter& p) {
        paintFlame(&p, QPointF(frame.left() + 0.5 * frame.width(), frame.top() + 0.985 * frame.height()),
                   *ipFlamePaints(), 0.055 * frame.width(), 0.2 * frame.height(), t);
    });
}

}  // namespace

// Nothing is drawn on a canvas under 40 px or when the frame left after the insets is under 30;
// a tall panel's frame is capped at 1.25 times its width and centred; a wide one keeps its shape.
TEST(IpFlowPainter, FramesFollowTheCanvasAndSmallOnesDrawNothing)
{
    const struct {
        const char* name;
        QSizeF size;
        bool temp;
        std::optional<QRectF> frame;
    } cases[] = {
        {"39 wide", {39, 200}, false, std::nullopt},
        {"39 high", {300, 39}, false, std::nullopt},
        {"frame 29 wide beside a thermometer", {69, 200}, true, std::nullopt},
        {"frame 30 wide beside a thermometer", {70, 60}, true, QRectF(6, 11.25, 30, 37.5)},
        {"frame 29 high", {300, 41}, false, std::nullopt},
        {"tall and narrow", {114, 600}, false, QRectF(6, 300 - 62.5, 100, 125)},
        {"wide", {800, 300}, false, QRectF(6, 6, 786, 288)},
        {"wide with a thermometer", {800, 300}, true, QRectF(6, 6, 760, 288)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRectF> frame = ipFlowFrame(c.size, c.temp);
        ASSERT_EQ(frame.has_value(), c.frame.has_value());
        if (frame)
            EXPECT_EQ(*frame, *c.frame);
        const IpStage stage = stageOf(IpScene::furnace, c.temp ? std::optional<double>(1100) : std::nullopt);
        EXPECT_EQ(record(stage, c.size).empty(), !c.frame.has_value());
    }
}

// From 300 units wide the drawing is the 300-wide one scaled up, lines and labels included;
// below that it is drawn at its own size.
TEST(IpFlowPainter, AFrame600WideIsThe300WideDrawingTwiceAsLarge)
{
    for (int i = 0; i < kIpSceneCount; ++i) {
        SCOPED_TRACE(i);
        const IpStage stage = stageOf(IpScene(i));
        const auto small = record(stage, QSizeF(314, 262));
        const auto large = record(stage, QSizeF(614, 512));
        ASSERT_EQ(small.size(), large.size());
        ASSERT_FALSE(small.empty());
        for (size_t k = 0; k < small.size(); ++k) {
            const QRectF a = small[k].deviceBounds();
            const QRectF b = large[k].deviceBounds();
            // Both frames start at (6, 6): a point p of the small one lies at 6 + 2 (p − 6).
            const QRectF expected((a.left() - 6) * 2 + 6, (a.top() - 6) * 2 + 6, a.width() * 2,
                                  a.height() * 2);
            EXPECT_NEAR(b.left(), expected.left(), 1.0) << small[k].describe().toStdString();
            EXPECT_NEAR(b.top(), expected.top(), 1.0) << small[k].describe().toStdString();
            if (small[k].kind != ui::PaintRecord::Kind::Text)
                EXPECT_NEAR(b.width(), expected.width(), 1.5) << small[k].describe().toStdString();
            if (small[k].stroked())
                EXPECT_DOUBLE_EQ(large[k].pen.widthF() * large[k].transform.m11(),
                                 2 * small[k].pen.widthF() * small[k].transform.m11());
        }
    }
    // 200 wide: no scaling at all.
    for (const ui::PaintRecord& r : record(stageOf(IpScene::mixer), QSizeF(214, 200)))
        EXPECT_TRUE(r.transform.isIdentity() || r.kind == ui::PaintRecord::Kind::Text ||
                    r.transform.isTranslating())
            << r.describe().toStdString();
}

// The flame stands under exactly the six heated units.
TEST(IpFlowPainter, FlamesBurnUnderTheSixHeatedUnitsOnly)
{
    const QSizeF size(314, 262);
    const QRectF frame = *ipFlowFrame(size, false);
    const auto flame = expectedFlame(frame, 0.3);
    ASSERT_FALSE(flame.empty());
    for (int i = 0; i < kIpSceneCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(containsRun(record(stageOf(IpScene(i)), size), flame), ipSceneIsHot(IpScene(i)));
    }
}

// The thermometer is filled to T / 1600 in the colour T / 1200 of the way from blue to red, under
// "T °C"; a stage without a temperature has none.
TEST(IpFlowPainter, TheThermometerShowsTheStageTemperature)
{
    const QSizeF size(400, 300);
    const struct {
        std::optional<double> temp;
        double fill;
        double blend;
        const char* label;
    } cases[] = {
        {1100, 0.6875, 11.0 / 12, "1100 °C"},
        {450, 0.28125, 0.375, "450 °C"},
        {1400, 0.875, 1, "1400 °C"},
        {1700, 1, 1, "1700 °C"},
        {std::nullopt, 0, 0, nullptr},
    };
    const QRectF tube(400 - 17 - 5.5, 16, 11, 300 - 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label ? c.label : "none");
        const auto records = record(stageOf(IpScene::converter, c.temp), size);
        QStringList shown;
        for (const auto& r : records) {
            if (r.kind == ui::PaintRecord::Kind::Text)
                shown << r.text;
        }
        if (!c.label) {
            EXPECT_FALSE(shown.join(' ').contains(QStringLiteral("°C")));
            for (int k = 0; k < 5; ++k) {
                const auto thermo = recordOf([&](QPainter& p) {
                    paintThermometer(&p, tube, Qt::blue, k / 4.0);
                });
                EXPECT_FALSE(containsRun(records, thermo));
            }
            continue;
        }
        QString label = QString::fromUtf8(c.label);
        label.replace(QLatin1Char(' '), QChar(0x00A0));
        EXPECT_TRUE(shown.contains(label)) << shown.join('|').toStdString();
        // The reading stays on the canvas.
        for (const auto& r : records) {
            if (r.kind == ui::PaintRecord::Kind::Text && r.text == label)
                EXPECT_LE(r.deviceBounds().right(), size.width());
        }
        const QColor colour = ui::lerpColor(QColor::fromRgba(0xFF3D84C6), QColor::fromRgba(0xFFD94B3D),
                                            c.blend);
        const auto thermo = recordOf([&](QPainter& p) { paintThermometer(&p, tube, colour, c.fill); });
        EXPECT_TRUE(containsRun(records, thermo));
        const auto wrong = recordOf([&](QPainter& p) {
            paintThermometer(&p, tube, colour, c.fill > 0.5 ? c.fill - 0.1 : c.fill + 0.1);
        });
        EXPECT_FALSE(containsRun(records, wrong));
    }
}

// At t = 0 every pipe's first dot sits on its upstream end and the other three a quarter, a half
// and three quarters along it; at t = ¼ each has moved on by a quarter.
TEST(IpFlowPainter, DotsRunEvenlyAlongEachPipe)
{
    const QSizeF size(314, 262);
    const QRectF f = *ipFlowFrame(size, false);
    auto p = [&](double a, double b) { return QPointF(f.left() + a * f.width(), f.top() + b * f.height()); };
    const std::vector<std::vector<QPointF>> pipes = {
        {p(0.02, 0.24), p(0.14, 0.24), p(0.20, 0.40)},
        {p(0.02, 0.70), p(0.14, 0.70), p(0.20, 0.55)},
        {p(0.78, 0.42), p(0.94, 0.42), p(0.94, 0.18)},
    };
    for (const double t : {0.0, 0.25, 0.6}) {
        SCOPED_TRACE(t);
        std::vector<QPointF> centres;
        for (const auto& r : record(stageOf(IpScene::furnace), size, t)) {
            if (r.kind == ui::PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 5.2) < 1e-6)
                centres.push_back(r.transform.map(r.rect.center()));
        }
        ASSERT_EQ(centres.size(), 12u);
        for (size_t k = 0; k < pipes.size(); ++k) {
            const double length = ipPolyLength(pipes[k]);
            for (int i = 0; i < 4; ++i) {
                const QPointF want = ipPolyAt(pipes[k], std::fmod(i / 4.0 + t, 1.0) * length);
                const QPointF got = centres[k * 4 + size_t(i)];
                EXPECT_NEAR(got.x(), want.x(), 1e-6);
                EXPECT_NEAR(got.y(), want.y(), 1e-6);
            }
        }
    }
    EXPECT_EQ(ipPolyAt(pipes[0], 0), pipes[0][0]);
    EXPECT_EQ(ipPolyAt(pipes[0], 1e9), pipes[0][2]);
}

TEST(IpFlowPainter, PolylinesMeasureAndWalkTheirSegments)
{
    const std::vector<QPointF> l = {{0, 0}, {3, 4}, {3, 4}, {3, 10}};
    EXPECT_DOUBLE_EQ(ipPolyLength(l), 11);
    EXPECT_EQ(ipPolyAt(l, 2.5), QPointF(1.5, 2));
    EXPECT_EQ(ipPolyAt(l, 5), QPointF(3, 4));
    EXPECT_EQ(ipPolyAt(l, 8), QPointF(3, 7));
    EXPECT_EQ(ipPolyAt({{2, 2}}, 5), QPointF(2, 2));
    EXPECT_DOUBLE_EQ(ipPolyLength({{1, 1}, {1, 1}}), 0);
    EXPECT_EQ(ipPolyAt({}, 3), QPointF());
}

// Only a new stage, accent or phase repaints; the picture is the same frame for the same inputs.
TEST(IpFlowPainter, RepaintsOnlyForANewStageAccentOrPhase)
{
    const IpStage a = stageOf(IpScene::mill);
    const IpStage b = stageOf(IpScene::mill);
    const IpFlowPainter base(&a, 0.2, kAccent);
    EXPECT_FALSE(IpFlowPainter(&a, 0.2, kAccent).shouldRepaint(base));
    EXPECT_TRUE(IpFlowPainter(&b, 0.2, kAccent).shouldRepaint(base));
    EXPECT_TRUE(IpFlowPainter(&a, 0.2, Qt::red).shouldRepaint(base));
    EXPECT_TRUE(IpFlowPainter(&a, 0.3, kAccent).shouldRepaint(base));
    // The seeded layouts come out the same on every paint.
    const auto first = record(a, QSizeF(400, 300), 0.41);
    const auto again = record(a, QSizeF(400, 300), 0.41);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(sameRecord(first[i], again[i]));
}

// A label broken by hand shows each of its lines whole, however narrow its slot.
TEST(IpFlowPainter, HandBrokenLabelsKeepTheirLinesWhole)
{
    for (const IpScene scene : {IpScene::blastFurnace, IpScene::scrubber}) {
        QStringList texts;
        for (const auto& r : record(stageOf(scene), QSizeF(314, 262)))
            if (r.kind == ui::PaintRecord::Kind::Text)
                texts << r.text;
        const QString all = texts.join(QLatin1Char('|'));
        EXPECT_FALSE(all.contains(QChar(0x2026))) << all.toStdString();
        EXPECT_TRUE(all.contains(scene == IpScene::scrubber ? QStringLiteral("Яндангийн утаа")
                                                            : QStringLiteral("шохойн чулуу")))
            << all.toStdString();
    }
}

// The furnace's outlet names the gas that leaves it, the noun: in Russian «Газ», not the state
// «Газообразное» that the states of matter call it.
TEST(IpFlowPainter, TheFurnaceOutletNamesTheGasNotAState)
{
    const ShippedLanguage russian("ru");
    QStringList texts;
    for (const auto& r : record(stageOf(IpScene::furnace), QSizeF(314, 262)))
        if (r.kind == ui::PaintRecord::Kind::Text)
            texts << r.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Газ ↑"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Газообразн")));
}

// The condensed liquid's label reads on its liquid: ink on pale ammonia, white on a dark melt.
TEST(IpFlowPainter, TheCondensedLiquidsLabelReadsOnTheLiquid)
{
    const struct {
        const char* substance;
        QColor label;
    } cases[] = {{"NH3", QColor::fromRgba(0xFF2A1F1D)}, {"Fe", Qt::white}};
    for (const auto& c : cases) {
        IpStage stage = stageOf(IpScene::condenser);
        stage.substance = QString::fromUtf8(c.substance);
        bool found = false;
        for (const auto& r : record(stage, QSizeF(314, 262))) {
            if (r.kind == ui::PaintRecord::Kind::Text && r.text == QStringLiteral("Шингэрсэн")) {
                found = true;
                EXPECT_EQ(r.fillColor().rgb(), c.label.rgb()) << c.substance;
            }
        }
        EXPECT_TRUE(found) << c.substance;
    }
    EXPECT_EQ(ipLabelOn(QColor::fromRgba(0xFFFF8A3D)), QColor(Qt::white));
}

// The mill's balls tumble inside its drum on any canvas: on a squat one they reach its rim and
// are cut by it. Every ball is either wholly inside the drum or clipped to it.
TEST(IpFlowPainter, TheMillsBallsStayInsideTheDrum)
{
    const IpStage stage = stageOf(IpScene::mill);
    const QColor ball = QColor::fromRgba(0xFF90A4AE);
    int cut = 0;
    for (const QSize size : {QSize(620, 420), QSize(600, 90), QSize(900, 70), QSize(260, 330)}) {
        const QRectF f = *ipFlowFrame(QSizeF(size), false);
        const QRectF drum(f.left() + 0.23 * f.width(), f.top() + 0.33 * f.height(), 0.54 * f.width(),
                          0.34 * f.height());
        QPainterPath pill;
        pill.addRoundedRect(drum, drum.height() / 2, drum.height() / 2);
        for (const double t : {0.0, 0.13, 0.25, 0.5, 0.77}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " t " << t);
            int balls = 0;
            for (const auto& r : record(stage, QSizeF(size), t)) {
                if (r.kind != ui::PaintRecord::Kind::Ellipse || r.fillColor() != ball)
                    continue;
                ++balls;
                const double pen = r.pen.widthF() / 2 * std::sqrt(std::abs(r.transform.determinant()));
                const QRectF reach = r.deviceBounds().adjusted(-pen, -pen, pen, pen);
                if (r.clipped) {
                    ++cut;
                    EXPECT_TRUE(r.clip.boundingRect().toAlignedRect() == drum.toAlignedRect())
                        << r.clip.boundingRect().x() << " " << r.clip.boundingRect().width();
                } else {
                    EXPECT_TRUE(pill.contains(reach)) << reach.x() << "," << reach.y();
                }
            }
            EXPECT_EQ(balls, 10);
        }
    }
    EXPECT_GT(cut, 0);  // the squat canvases do cut some
}
