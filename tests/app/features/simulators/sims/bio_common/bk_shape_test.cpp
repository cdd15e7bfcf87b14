// Shape strings and path data of the figure kit: the parser's errors with their translated
// reasons and offsets, the geometry of each notation, dashing and the order of the flags, and the
// lasting paths of a shape list.
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/app_config.h"
#include "app/core/services/error_reporter.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::bio;
using platform::state::service;
using zirvel::test::runTask;

namespace {

std::vector<QPointF> pointsOf(const QPainterPath& path)
{
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out.emplace_back(path.elementAt(i));
    return out;
}

// The x ranges of the contours of a path along y = 0.
std::vector<std::pair<double, double>> spansOf(const QPainterPath& path)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.isMoveTo())
            out.push_back({e.x, e.x});
        else
            out.back().second = e.x;
    }
    return out;
}

struct ErrorRow {
    const char* name;
    const char* text;
    const char* message;  // after the prefix
    qsizetype offset;
};

class PathDataErrors : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(PathDataErrors, ThrowTheReasonWithTheTextAndTheOffset)
{
    const ErrorRow& row = GetParam();
    try {
        bkParsePath(QString::fromUtf8(row.text));
        FAIL() << "no error for " << row.text;
    } catch (const BkFormatError& e) {
        EXPECT_EQ(e.message, QStringLiteral("bkParsePath: ") + QString::fromUtf8(row.message));
        EXPECT_EQ(e.source, QString::fromUtf8(row.text));
        EXPECT_EQ(e.offset, row.offset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathDataErrors,
    ::testing::Values(
        // Z clears the command, so a number after it has none.
        ErrorRow{"NumberAfterClose", "M0 0 H10 V10 Z 5 5", "тушаалгүй тоо", 15},
        ErrorRow{"NumberFirst", "5 5", "тушаалгүй тоо", 0},
        ErrorRow{"NoMoveFirst", "L0 0", "M-ээр эхлээгүй", 1},
        ErrorRow{"UnknownLetter", "M0 0 B1 1", "үл мэдэх тушаал B", 6},
        // "e" is never a command and an exponent needs a digit.
        ErrorRow{"ExponentWithoutDigit", "M0 0 L1e 5", "тоо хүлээсэн", 7},
        ErrorRow{"MissingNumber", "M0 0 L5", "тоо хүлээсэн", 7},
        ErrorRow{"ArcFlagNotBinary", "M0 0 A5 5 0 2 1 5 5", "нумын туг (0/1) хүлээсэн", 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathData, ReasonsAreTranslatedBeforeThePrefix)
{
    L10n::current().setTable(QStringLiteral("en"), {{QStringLiteral("үл мэдэх тушаал {0}"),
                                                     QStringLiteral("unknown command {0}")}});
    try {
        bkParsePath(QStringLiteral("M0 0 B1 1"));
        ADD_FAILURE() << "no error";
    } catch (const BkFormatError& e) {
        EXPECT_EQ(e.message, QStringLiteral("bkParsePath: unknown command B"));
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(PathData, ReadsEveryCommandAsSvgDoes)
{
    // Implicit repetition after M draws lines; relative coordinates add to the current point.
    EXPECT_EQ(pointsOf(bkParsePath(QStringLiteral("M0,0 L10,0 20,0"))),
              (std::vector<QPointF>{{0, 0}, {10, 0}, {20, 0}}));
    EXPECT_EQ(pointsOf(bkParsePath(QStringLiteral("m10,10 5,5"))),
              (std::vector<QPointF>{{10, 10}, {15, 15}}));
    EXPECT_EQ(pointsOf(bkParsePath(QStringLiteral("M0 0 L1e2 0"))),
              (std::vector<QPointF>{{0, 0}, {100, 0}}));

    // T after Q reflects the control point (10, 10) about (20, 0) to (30, -10); Qt keeps the
    // quadratic as a cubic with controls two thirds of the way to it.
    const QPainterPath t = bkParsePath(QStringLiteral("M0 0 Q10 10 20 0 T40 0"));
    ASSERT_EQ(t.elementCount(), 7);
    EXPECT_NEAR(t.elementAt(4).x, 20 + 2.0 / 3 * 10, 1e-9);
    EXPECT_NEAR(t.elementAt(4).y, -20.0 / 3, 1e-9);
    EXPECT_NEAR(t.elementAt(5).x, 40 - 2.0 / 3 * 10, 1e-9);
    EXPECT_NEAR(t.elementAt(5).y, -20.0 / 3, 1e-9);
    // After a line, T takes the current point as its control: a straight curve.
    for (const QPointF& p : pointsOf(bkParsePath(QStringLiteral("M0 0 L10 0 T20 0"))))
        EXPECT_EQ(p.y(), 0);

    // Flags are single characters: "1110 10" is large 1, sweep 1, x 10, y 10. The radius 5 is
    // too small, so it is enlarged to a half circle that passes clockwise through (10, 0).
    const QPainterPath arc = bkParsePath(QStringLiteral("M0 0 A5 5 0 1110 10"));
    EXPECT_EQ(arc.currentPosition(), QPointF(10, 10));
    EXPECT_NEAR(arc.pointAtPercent(0.5).x(), 10, 0.05);
    EXPECT_NEAR(arc.pointAtPercent(0.5).y(), 0, 0.05);

    // A zero radius is a line; negative radii count as positive.
    const QPainterPath flat = bkParsePath(QStringLiteral("M0,0 A10,0 0 0 1 20,0"));
    ASSERT_EQ(flat.elementCount(), 2);
    EXPECT_TRUE(flat.elementAt(1).isLineTo());
    EXPECT_EQ(pointsOf(bkParsePath(QStringLiteral("M0 0 A-10 -10 0 0 1 20 0"))),
              pointsOf(bkParsePath(QStringLiteral("M0 0 A10 10 0 0 1 20 0"))));
}

TEST(ShapeString, GeometriesAndFlags)
{
    const QPainterPath two = bkShape(QStringLiteral("O0 0 4 4|O10 0 2 2"));
    EXPECT_EQ(two.boundingRect(), QRectF(-4, -4, 16, 8));
    EXPECT_EQ(two.fillRule(), Qt::WindingFill);

    // Commas and blanks are interchangeable in number lists.
    EXPECT_EQ(bkShape(QStringLiteral("O0,-8,8,8")), bkShape(QStringLiteral("O0 -8 8 8")));

    // A rectangle is rounded only when both radii are positive; four numbers make a plain one.
    const QPainterPath plain = bkShape(QStringLiteral("R0 0 10 10 0 3"));
    EXPECT_EQ(plain.elementCount(), 5);
    EXPECT_EQ(bkShape(QStringLiteral("R0 0 10 10")), plain);
    const QPainterPath rounded = bkShape(QStringLiteral("R-76 -78 152 11 3 3"));
    EXPECT_GT(rounded.elementCount(), 5);
    EXPECT_EQ(rounded.boundingRect(), QRectF(-76, -78, 152, 11));

    EXPECT_EQ(bkShape(QStringLiteral("E;O0 0 5 5")).fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(bkShape(QStringLiteral("M0 0 L5 0 L5 5 Z")).fillRule(), Qt::WindingFill);
    // An even-odd part does not carry its rule into a joined path.
    EXPECT_EQ(bkShape(QStringLiteral("E;O0 0 5 5|O0 0 2 2")).fillRule(), Qt::WindingFill);

    // The transform is the matrix(a, b, c, d, e, f) of SVG.
    const QPainterPath turned = bkShape(QStringLiteral("T0 1 -1 0 10 0;M0 0 L5 0"));
    EXPECT_EQ(pointsOf(turned), (std::vector<QPointF>{{10, 0}, {10, 5}}));
}

TEST(ShapeString, DashesComeBeforeTheTransform)
{
    EXPECT_EQ(spansOf(bkShape(QStringLiteral("D2 5;M0 0 L20 0"))),
              (std::vector<std::pair<double, double>>{{0, 2}, {7, 9}, {14, 16}}));
    EXPECT_EQ(spansOf(bkShape(QStringLiteral("T1 0 0 1 5 0;D2 2;M0 0 L4 0"))),
              (std::vector<std::pair<double, double>>{{5, 7}}));
    // Measured along the untransformed line, whatever order the flags are written in.
    EXPECT_EQ(spansOf(bkShape(QStringLiteral("T2 0 0 1 0 0;D2 2;M0 0 L8 0"))),
              (std::vector<std::pair<double, double>>{{0, 4}, {8, 12}}));
    // A pattern that sums to nothing leaves the path whole.
    EXPECT_EQ(bkShape(QStringLiteral("D0;O0 0 5 5")), bkShape(QStringLiteral("O0 0 5 5")));
    // Each contour starts the pattern afresh.
    const QPainterPath circle =
        bkShape(QStringLiteral("T0.9987 0.0506 -0.0506 0.9987 0 0;D47.5 9;O0 0 90 90"));
    int moves = 0;
    for (int i = 0; i < circle.elementCount(); ++i)
        moves += circle.elementAt(i).isMoveTo();
    EXPECT_EQ(moves, 11);  // 2π·90 / 56.5 ≈ 10.008 periods
}

TEST(ShapeString, MalformedStringsThrow)
{
    try {
        bkShape(QStringLiteral("X;O0 0 1 1"));
        ADD_FAILURE() << "no error";
    } catch (const BkFormatError& e) {
        EXPECT_EQ(e.message, QStringLiteral("bkShape: үл мэдэх туг \"X\""));
    }
    try {
        bkShape(QStringLiteral("O0 0 4,,x"));
        ADD_FAILURE() << "no error";
    } catch (const BkFormatError& e) {
        EXPECT_EQ(e.message, QStringLiteral("Invalid double"));
        EXPECT_EQ(e.source, QStringLiteral("x"));
    }
    for (const char* text : {"O0 0 4", "R0 0 10", "R0 0 10 10 2", "T1 0 0 1 5;O0 0 1 1"})
        EXPECT_THROW(bkShape(QString::fromUtf8(text)), std::out_of_range) << text;
    for (const char* token : {"1.", ".5", "-2", "+3e-2", "4E2"})
        EXPECT_NO_THROW(bkNumbers(QString::fromUtf8(token))) << token;
    for (const char* token : {"1e", "-", ".", "1..2", "0x10", "1-2", "inf"})
        EXPECT_THROW(bkNumbers(QString::fromUtf8(token)), BkFormatError) << token;
}

class ShapeListReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig::setBackendBaseUrl(QStringLiteral("http://127.0.0.1:9"));
        runTask(service(analyticsProvider).init({}));
    }
    void TearDown() override
    {
        AppConfig::reset();
    }
    int reports() const
    {
        int n = 0;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            n += r.at("event").as_string() == "app_error";
        return n;
    }
    test_support::TestEnv env;
};

TEST_F(ShapeListReports, ParsesOnceAndKeepsOnePathObject)
{
    const BkShapes shapes("_test", {"O0 0 4 4", "M0 0 L1 1"});
    const std::uint64_t before = BkShapes::parsedCount();
    const QPainterPath& first = shapes[1];
    EXPECT_EQ(&shapes[1], &first);
    EXPECT_EQ(BkShapes::parsedCount(), before + 1);
    EXPECT_TRUE(bkIsLasting(first));
    EXPECT_EQ(shapes.length(), 2);
    EXPECT_EQ(reports(), 0);
}

TEST_F(ShapeListReports, AFaultyStringOrIndexDrawsNothingAndIsReportedOnce)
{
    const BkShapes shapes("_broken", {"O0 0 4 4", "M0 0 B1 1"});
    EXPECT_TRUE(shapes[1].isEmpty());
    EXPECT_TRUE(shapes[1].isEmpty());
    EXPECT_TRUE(shapes[5].isEmpty());
    EXPECT_TRUE(shapes[5].isEmpty());
    EXPECT_FALSE(shapes[0].isEmpty());
    EXPECT_EQ(reports(), 2);
}

TEST(ShapeList, PathsStopBeingLastingWithTheirList)
{
    const QPainterPath* kept = nullptr;
    std::vector<const QPainterPath*> told;
    static std::vector<const QPainterPath*>* sink = nullptr;
    sink = &told;
    static bool hooked = false;
    if (!hooked) {
        bkOnUnmarkLasting([](const QPainterPath* p) {
            if (sink)
                sink->push_back(p);
        });
        hooked = true;
    }
    {
        const BkShapes shapes("_short", {"O0 0 4 4"});
        kept = &shapes[0];
        EXPECT_TRUE(bkIsLasting(*kept));
    }
    EXPECT_EQ(told, std::vector<const QPainterPath*>{kept});
    sink = nullptr;
}

}  // namespace
