#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class LabLookTest : public ::testing::Test {
protected:
    void SetUp() override { clearLabLookCaches(); }
};

}  // namespace

TEST_F(LabLookTest, InkIsQuantisedAndShared)
{
    QPen a = kLabLook.ink(2.004);
    QPen b = kLabLook.ink(1.996);
    EXPECT_EQ(a.data_ptr(), b.data_ptr());
    EXPECT_EQ(a.widthF(), 2.0);
    EXPECT_EQ(a.capStyle(), Qt::RoundCap);
    EXPECT_EQ(a.joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(labInkCacheSize(), 1);

    const QPen half = kLabLook.ink(1.5, 0.5);
    EXPECT_EQ(half.widthF(), 1.5);
    EXPECT_EQ(half.color().rgb(), QColor::fromRgba(0xFF2A1F1D).rgb());
    EXPECT_NEAR(half.color().alphaF(), 0.5, 1.0 / 255);
    EXPECT_EQ(kLabLook.ink(1, 0.004).color().alpha(), 0);
    EXPECT_EQ(kLabLook.ink(1, 5).color().alpha(), 255);
    EXPECT_EQ(kLabLook.ink(1, kNaN).color().alpha(), 255);
    EXPECT_EQ(kLabLook.ink(0.004).widthF(), 0.0);  // a hairline, not the invisible pen
    EXPECT_EQ(kLabLook.ink(0.004).color().alpha(), 255);
    // The dark look keys its own ink.
    EXPECT_EQ(kLabLookDark.ink(2).color().rgba(), 0xFFE6EDF3);
}

TEST_F(LabLookTest, UnusableWidthsGiveTheInvisibleInk)
{
    for (double w : {0.0, -1.0, kInf, kNaN}) {
        const QPen p = kLabLook.ink(w);
        EXPECT_EQ(p.color().alpha(), 0) << w;
        EXPECT_NEAR(p.widthF(), 0.0001, 1e-12) << w;
    }
    EXPECT_EQ(labInkCacheSize(), 0);
}

TEST_F(LabLookTest, PaintCachesEmptyWholeWhenFull)
{
    for (int i = 1; i <= 64; ++i)
        kLabLook.ink(i);
    EXPECT_EQ(labInkCacheSize(), 64);
    kLabLook.ink(65);
    EXPECT_EQ(labInkCacheSize(), 1);

    for (int i = 0; i < 64; ++i)
        LabLook::fill(QColor::fromRgba(0xFF000000u + quint32(i)));
    QBrush again = LabLook::fill(QColor::fromRgba(0xFF000000u));
    QBrush same = LabLook::fill(QColor::fromRgba(0xFF000000u));
    EXPECT_EQ(again.data_ptr().get(), same.data_ptr().get());
    EXPECT_EQ(labFillCacheSize(), 64);
    LabLook::fill(QColor::fromRgba(0xFFFFFFFFu));
    EXPECT_EQ(labFillCacheSize(), 1);
}

TEST_F(LabLookTest, DotShadersDropTheOldestInsertion)
{
    for (quint32 i = 0; i < 32; ++i)
        labDotShader(QColor::fromRgba(0xFF100000u + i));
    labDotShader(QColor::fromRgba(0xFF100000u));  // a hit does not refresh it
    labDotShader(QColor::fromRgba(0xFFABCDEFu));
    EXPECT_EQ(labDotShaderCacheSize(), 32);
    EXPECT_FALSE(labDotShaderCached(0xFF100000u));
    EXPECT_TRUE(labDotShaderCached(0xFF100001u));
    EXPECT_TRUE(labDotShaderCached(0xFFABCDEFu));
}

TEST_F(LabLookTest, SoftDotFadesFromTheMiddle)
{
    QImage image(41, 41, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintSoftDot(&p, {20.5, 20.5}, QColor(200, 0, 0, 128), 20, 20, 0.5);
        paintSoftDot(&p, {5, 5}, Qt::black, 0, 10, 1);
        paintSoftDot(&p, {5, 5}, Qt::black, 10, 0, 1);
        paintSoftDot(&p, {5, 5}, Qt::black, 10, 10, 0);
        paintSoftDot(&p, {5, 5}, Qt::black, 10, 10, kNaN);
    }
    // Half alpha at half opacity: a quarter of full alpha at the centre, nothing at the rim.
    EXPECT_NEAR(image.pixelColor(20, 20).alpha(), 64, 3);
    EXPECT_EQ(image.pixelColor(0, 20).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // none of the empty dots drew
}

TEST_F(LabLookTest, MarksColourAndMarksForHeight)
{
    struct Row {
        quint32 liquid;
        quint32 want;
    };
    for (const Row& r : {Row{0xFF808080, 0xFF2A1F1D}, Row{0xFF777777, 0xFFFFFFFF},
                         Row{0xFFD94B3D, 0xFFFFFFFF}, Row{0xFF3D84C6, 0xFF2A1F1D}})
        EXPECT_EQ(labMarksColor(kLabLook, r.liquid), r.want) << std::hex << r.liquid;
    EXPECT_EQ(labMarksColor(kLabLook, std::nullopt), 0xFF2A1F1Du);
    EXPECT_EQ(labMarksColor(kLabLookDark, std::nullopt), 0xFFE6EDF3u);
    // The dark ink stays the candidate on a dark stage too.
    EXPECT_EQ(labMarksColor(kLabLookDark, 0xFF808080), 0xFF2A1F1Du);

    struct Mark {
        double height;
        LabMarks want;
    };
    for (const Mark& m :
         {Mark{59.9, LabMarks::none}, Mark{60, LabMarks::ticks}, Mark{124.9, LabMarks::ticks},
          Mark{125, LabMarks::numbers}, Mark{-kInf, LabMarks::none}, Mark{kNaN, LabMarks::numbers}})
        EXPECT_EQ(labMarksFor(m.height), m.want) << m.height;
}

TEST_F(LabLookTest, MarksColourAgreesWithTheWcagPackage)
{
    const QString dir =
        QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/common/external");
    ZIRVEL_REQUIRE_PEER(
        !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
            && QFileInfo::exists(dir + QStringLiteral("/node_modules/wcag-contrast")),
        "node with wcag-contrast (in " << dir.toStdString() << ")");
    QRandomGenerator random(20261218);
    QStringList input;
    std::vector<quint32> colours;
    for (int i = 0; i < 400; ++i) {
        const quint32 c = 0xFF000000u | (random.generate() & 0xFFFFFFu);
        colours.push_back(c);
        input << QStringLiteral("%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    }
    QProcess node;
    node.setWorkingDirectory(dir);
    node.start(QStringLiteral("node"), {QStringLiteral("marks_choice.js")});
    ASSERT_TRUE(node.waitForStarted(10000));
    node.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    node.closeWriteChannel();
    ASSERT_TRUE(node.waitForFinished(60000));
    const QStringList out = QString::fromUtf8(node.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(out.size(), int(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        const quint32 want = out[int(i)] == QLatin1String("ink") ? 0xFF2A1F1Du : 0xFFFFFFFFu;
        EXPECT_EQ(labMarksColor(kLabLook, colours[i]), want) << input[int(i)].toStdString();
    }
}

TEST(LabHash, FractOfScaledSine)
{
    for (double k : {0.0, 1.0, 7.0, 131.0, -5.0, 1e5}) {
        const double h = fractSinHash(k);
        EXPECT_GE(h, 0.0);
        EXPECT_LT(h, 1.0);
        const double v = std::sin(k * 12.9898 + 78.233) * 43758.5453;
        EXPECT_EQ(h, v - std::floor(v));
    }
    EXPECT_NE(fractSinHash(3), fractSinHash(3, 4.1414));
}
