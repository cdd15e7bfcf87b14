#include "app/features/bio_figures/bio_fig_sticky_ends.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(StickyEndsFigure, TheSiteAndTheStaggeredCut)
{
    const StickyEndsModel& m = StickyEndsModel::standard();
    EXPECT_EQ(m.siteStart(), 3);
    EXPECT_EQ(m.siteEnd(), 9);
    EXPECT_EQ(m.topCut(), 4);
    EXPECT_EQ(m.bottomCut(), 8);
    using B = DnaBase;
    EXPECT_EQ(m.bottom(), (std::vector<B>{B::g, B::a, B::t, B::c, B::t, B::t, B::a, B::a, B::g,
                                          B::c, B::g, B::t}));
    // A sequence without the site says so instead of cutting somewhere.
    EXPECT_EQ(StickyEndsModel(dnaSeq(QStringLiteral("AAAA"))).siteStart(), -1);

    EXPECT_EQ(StickyEndsFigure::siteRect(), QRectF(QPointF(187.4, 88), QPointF(534.2, 632)));
    const auto cut = StickyEndsFigure::cutLine();
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_NEAR(cut[0].x(), 249.2, 1e-9);
    EXPECT_NEAR(cut[3].x(), 472.4, 1e-9);
    EXPECT_EQ(cut[1].y(), 360);
}

TEST(StickyEndsFigure, RegionsAndFragments)
{
    const StickyEndsFigure f;
    const QSizeF frame(1456, 720);
    const auto regions = f.regions(frame, std::nullopt);
    struct Want {
        const char* key;
        QRectF rect;  // empty: not checked
        QPointF pin;
    };
    const Want want[] = {
        {"backbone", QRectF(QPointF(18, 110), QPointF(703.6, 178)), {81.8, 144}},
        {"site", QRectF(QPointF(187.4, 88), QPointF(534.2, 632)), {388.7, 100}},
        {"cut", QRectF(), {360.8, 360}},
        {"pair", QRectF(QPointF(584, 170), QPointF(639.8, 550)), {611.9, 360}},
        {"fragment", QRectF(QPointF(748, 110), QPointF(1084, 610)), {816, 360}},
        {"sticky", QRectF(QPointF(908, 352), QPointF(1084, 610)), {996, 481}},
        {"sticky-2", QRectF(QPointF(1092, 110), QPointF(1268, 368)), {1180, 239}},
    };
    ASSERT_EQ(regions.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].key);
        EXPECT_EQ(regions[i].key, QLatin1String(want[i].key));
        if (!want[i].rect.isEmpty()) {
            const QRectF got = regions[i].shape->bounds(frame);
            EXPECT_NEAR(got.left(), want[i].rect.left(), 1e-6);
            EXPECT_NEAR(got.top(), want[i].rect.top(), 1e-6);
            EXPECT_NEAR(got.right(), want[i].rect.right(), 1e-6);
            EXPECT_NEAR(got.bottom(), want[i].rect.bottom(), 1e-6);
        }
        EXPECT_NEAR(regions[i].pin.x() * 1456, want[i].pin.x(), 1e-6);
        EXPECT_NEAR(regions[i].pin.y() * 720, want[i].pin.y(), 1e-6);
    }
    EXPECT_EQ(regions[5].label, regions[6].label);
    EXPECT_EQ(regions[5].color, regions[6].color);

    // 24 bases in the molecule and 12 + 12 in the fragments (4 + 8 on the left, 8 + 4 on the
    // right), with or without letters; letters only in their variant.
    const auto count = [&](const std::optional<QString>& variant) {
        RecordingDevice device(QSize(1456, 720));
        {
            QPainter p(&device);
            f.paint(p, frame, variant);
        }
        return std::pair{int(device.ofKind(PaintRecord::Kind::Rect).size()),
                         int(device.texts().size())};
    };
    EXPECT_EQ(count(std::nullopt), (std::pair{48, 0}));
    EXPECT_EQ(count(QStringLiteral("letters")), (std::pair{48, 48}));
    EXPECT_EQ(count(QStringLiteral("other")), (std::pair{48, 0}));
}

// Biopython's restriction enzymes and sequence tools, from Debian, as a second reader of the
// molecule: the strand pairing, where EcoRI cuts the top strand and its overhang.
TEST(StickyEndsFigure, BiopythonCutsTheMoleculeAtTheSamePlaces)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QFileInfo::exists(python)
            && QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import Bio")}) == 0,
        "python3-biopython");
    const auto latin = [](const std::vector<DnaBase>& bases) {
        QString out;
        for (const DnaBase b : bases)
            out += QLatin1Char("ATGC"[int(b)]);
        return out;
    };
    const StickyEndsModel& m = StickyEndsModel::standard();
    const QString top = latin(m.bases());
    ASSERT_EQ(top, QStringLiteral("CTAGAATTCGCA"));

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys
from Bio.Restriction import EcoRI
from Bio.Seq import Seq
seq = Seq(sys.argv[1])
print(seq.complement(), EcoRI.site, EcoRI.search(seq)[0], EcoRI.ovhg)
)"),
                           top});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList out = QString::fromUtf8(process.readAllStandardOutput())
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(out.size(), 4) << out.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(out[0], latin(m.bottom()));
    EXPECT_EQ(int(top.indexOf(out[1])), m.siteStart());
    // Biopython counts from 1 and names the first base after the cut.
    EXPECT_EQ(out[2].toInt() - 1, m.topCut());
    // A negative overhang is a 5' one: the bottom strand is cut that many bases further on.
    EXPECT_EQ(m.topCut() - out[3].trimmed().toInt(), m.bottomCut());
}

}  // namespace
