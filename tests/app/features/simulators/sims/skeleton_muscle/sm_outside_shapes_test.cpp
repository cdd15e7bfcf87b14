// Outside checks of the muscle and bone pictures, worked out by external/sm_shapes.py in Debian's
// python3 with python3-shapely: the lever's texts and arrows against the balance of moments for
// every book, insertion and distance a tap can reach; the ruler read back; the forearm's skin
// edge measured on its outline; the broken bone's halves against the whole; and the bone's
// composition beside the published values.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_composition.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_controller.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_lever_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_stand_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::sm {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QString kPython = QStringLiteral("/usr/bin/python3");
const QSize kLeverCard(700, 300);

// The outline's contours as polygons, each curve cut into 64 straight pieces: fine enough that
// the flattening stays far below the tolerances checked.
QJsonArray polygons(const QPainterPath& path)
{
    QJsonArray out;
    QJsonArray points;
    QPointF last;
    const auto add = [&](QPointF p) {
        points.append(QJsonArray{p.x(), p.y()});
        last = p;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (points.size() >= 3)
                out.append(points);
            points = QJsonArray();
            add(e);
        } else if (e.isLineTo()) {
            add(e);
        } else if (e.isCurveTo()) {
            const QPointF p0 = last, c1 = e, c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            for (int s = 1; s <= 64; ++s) {
                const double t = s / 64.0, u = 1 - t;
                add(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3);
            }
            i += 2;
        }
    }
    if (points.size() >= 3)
        out.append(points);
    return out;
}

// The drawn text runs joined into lines: runs on one baseline, in order, are one line. Each as a
// reader sees it: the text box keeps a number with its unit through a no-break space («12,5 Н»)
// and a unit's slash through a word joiner.
QJsonArray textLines(const std::vector<PaintRecord>& records)
{
    QStringList lines;
    double baseline = -1e9;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Kind::Text)
            continue;
        const QString text = QString(r.text).replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
        const double y = r.transform.map(r.position).y();
        if (!lines.isEmpty() && std::abs(y - baseline) < 0.5)
            lines.back() += text;
        else
            lines << text;
        baseline = y;
    }
    QJsonArray out;
    for (const QString& l : lines)
        out.append(l);
    return out;
}

double shaftLength(const std::vector<PaintRecord>& records, QRgb colour)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Line && r.strokeColor() == QColor::fromRgba(colour))
            return r.line.length();
    return -1;
}

QJsonObject peer()
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QSizeF area(kLeverCard.width(), kLeverCard.height() - kSmLeverTop);
    const SmLeverLayout layout = SmLeverLayout::of(area);

    // Every distance a tap on the lever's card can reach.
    QJsonArray reach;
    {
        SmController c(QString(), [](LabSound) {}, false);
        for (int x = 0; x < kLeverCard.width(); ++x) {
            c.leverPoint(QPointF(x, 150), QSizeF(kLeverCard));
            reach.append(c.lever().loadCm);
        }
    }
    QJsonArray lever;
    for (int kg : {1, 2}) {
        for (int cm : {4, 5}) {
            for (int load = 5; load <= 30; load += 5) {
                SmLever l;
                l.massKg = kg;
                l.insertionCm = cm;
                l.setLoadCm(load);
                RecordingDevice device(area.toSize());
                {
                    QPainter p(&device);
                    SmLeverPainter(kg, cm, l.loadCm, l.force(), 0).paint(p, area);
                }
                lever.append(QJsonObject{{"massKg", kg},
                                         {"insertionCm", cm},
                                         {"loadCm", l.loadCm},
                                         {"force", l.force()},
                                         {"lines", textLines(device.records())},
                                         {"redLength", shaftLength(device.records(), 0xFFD9363A)},
                                         {"blueLength", shaftLength(device.records(), 0xFF3D6F99)},
                                         {"fullLength", layout.elbow.y() - 1.2 * layout.scale},
                                         {"k", layout.scale}});
            }
        }
    }
    QJsonArray ruler;
    for (QSize size : {QSize(700, 278), QSize(360, 110), QSize(1400, 520)}) {
        const SmLeverLayout l = SmLeverLayout::of(QSizeF(size));
        QJsonArray marks;
        for (int cm = 0; cm <= 30; ++cm)
            marks.append(QJsonArray{cm, l.x(cm), l.cmAt(l.x(cm))});
        ruler.append(QJsonObject{{"w", size.width()}, {"h", size.height()}, {"marks", marks}});
    }
    QJsonArray edges;
    for (int cm = 0; cm <= 30; ++cm)
        edges.append(SmLeverPainter::skinEdgeCm(cm));
    const QPainterPath& sil = bio::bhArmForeSil();
    const QJsonObject skin{{"polygons", polygons(sil)}, {"oddEven", sil.fillRule() == Qt::OddEvenFill}, {"edges", edges}};
    const QPainterPath& outline = bio::boCboneClip();
    const QJsonObject bone{{"outline", polygons(outline)},
                           {"top", polygons(SmStandPainter::topHalf())},
                           {"bottom", polygons(SmStandPainter::bottomHalf())},
                           {"oddEven", outline.fillRule() == Qt::OddEvenFill}};
    const SmBone fresh;
    const QJsonObject composition{{"mineral", smMineralShare(fresh)}, {"collagen", smCollagenShare(fresh)}};
    const QJsonObject input{{"lever", lever}, {"reach", reach},   {"ruler", ruler},
                            {"skin", skin},   {"bone", bone},     {"composition", composition}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/skeleton_muscle/external/sm_shapes.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    if (!ok || lines.isEmpty())
        return {};
    return QJsonDocument::fromJson(lines.back().toUtf8()).object();
}

class SmOutsideShapes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_peer = new QJsonObject(peer()); }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
        ASSERT_FALSE(s_peer->isEmpty()) << "external/sm_shapes.py did not run to its end (python3-shapely missing?)";
    }
    const QJsonObject& p() const { return *s_peer; }
    static void problems(const QJsonValue& list)
    {
        for (const QJsonValue& v : list.toArray())
            ADD_FAILURE() << v.toString().toStdString();
    }
    static QJsonObject* s_peer;
};

QJsonObject* SmOutsideShapes::s_peer = nullptr;

TEST_F(SmOutsideShapes, TheLeversTextsAndArrowsFollowTheBalanceOfMoments)
{
    EXPECT_EQ(p()["reach"].toArray(), (QJsonArray{5, 10, 15, 20, 25, 30})) << "the distances a tap reaches";
    EXPECT_EQ(p()["leverCases"].toInt(), 24);
    ASSERT_TRUE(p().contains("leverProblems"));
    problems(p()["leverProblems"]);
    ASSERT_TRUE(p().contains("rulerProblems"));
    problems(p()["rulerProblems"]);
}

TEST_F(SmOutsideShapes, TheBooksLieOnTheSkinEdgeMeasuredOnTheForearmsOutline)
{
    ASSERT_TRUE(p().contains("skinProblems"));
    problems(p()["skinProblems"]);
    EXPECT_LT(p()["skinMiss"].toDouble(1), 0.002);
}

TEST_F(SmOutsideShapes, TheBrokenHalvesMakeUpTheWholeBone)
{
    const QJsonObject h = p()["halves"].toObject();
    const double whole = h["whole"].toDouble();
    ASSERT_GT(whole, 100);
    EXPECT_NEAR(h["top"].toDouble() + h["bottom"].toDouble(), whole, 0.005 * whole);
    EXPECT_LT(h["overlap"].toDouble(), 0.005 * whole) << "they meet only along the zigzag";
    EXPECT_LT(h["missing"].toDouble(), 0.005 * whole);
}

TEST_F(SmOutsideShapes, TheBoneIsTwoThirdsMineralAndOneThirdCollagenAsPublished)
{
    const QJsonObject c = p()["composition"].toObject();
    const double mineral = c["mineral"].toDouble();
    const double collagen = c["collagen"].toDouble();
    EXPECT_DOUBLE_EQ(mineral + collagen, 1);
    const QJsonArray mineralRange = c["publishedMineral"].toArray();
    const QJsonArray organicRange = c["publishedOrganic"].toArray();
    EXPECT_GE(mineral, mineralRange[0].toDouble());
    EXPECT_LE(mineral, mineralRange[1].toDouble());
    EXPECT_GE(collagen, organicRange[0].toDouble());
    EXPECT_LE(collagen, organicRange[1].toDouble());
}

}  // namespace
}  // namespace zirvel::sm
