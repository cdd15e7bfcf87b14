#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_svg_path.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

std::vector<QPointF> pointsOf(const QPainterPath& path)
{
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out.push_back(path.elementAt(i));
    return out;
}

std::vector<QPainterPath::ElementType> kindsOf(const QPainterPath& path)
{
    std::vector<QPainterPath::ElementType> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out.push_back(path.elementAt(i).type);
    return out;
}

QPainterPath lines(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (QPointF q : points) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    return p;
}

}  // namespace

TEST(LabSvgPath, ReadsTheSubsetWithItsQuirks)
{
    struct Row {
        const char* name;
        const char* data;
        QPainterPath want;
    };
    QPainterPath twoSubpaths = lines({{10, 10}, {15, 10}, {15, 15}});
    twoSubpaths.closeSubpath();
    twoSubpaths.moveTo(11, 11);
    twoSubpaths.lineTo(12, 11);
    const std::vector<Row> rows = {
        {"empty", "", QPainterPath()},
        {"no tokens", " ,; ", QPainterPath()},
        {"pairs after a move draw lines", "M10,20 30,40", lines({{10, 20}, {30, 40}})},
        {"relative move from the origin, then relative lines", "m10,20 5,5",
         lines({{10, 20}, {15, 25}})},
        {"no leading command reads as a move", "10,20 30,40", lines({{10, 20}, {30, 40}})},
        {"a move after close starts from the subpath start", "M10,10 h 5 v 5 z m1,1 h 1",
         twoSubpaths},
        {"S is skipped and its numbers repeat the line", "M0,0 S10,10 20,20",
         lines({{0, 0}, {10, 10}, {20, 20}})},
        {"an exponent reads as two numbers", "M1e-3", lines({{1, -3}})},
        {"signs and points split numbers", "M1.5.5 3-4", lines({{1.5, 0.5}, {3, -4}})},
    };
    for (const Row& r : rows) {
        const QPainterPath got = labSvgPath(QString::fromLatin1(r.data));
        EXPECT_EQ(pointsOf(got), pointsOf(r.want)) << r.name;
        EXPECT_EQ(kindsOf(got), kindsOf(r.want)) << r.name;
    }
}

TEST(LabSvgPath, CurvesAndArcs)
{
    QPainterPath q;
    q.moveTo(1, 1);
    q.quadTo(QPointF(3, 4), QPointF(5, 6));
    q.cubicTo(QPointF(6, 7), QPointF(8, 9), QPointF(10, 11));
    EXPECT_EQ(labSvgPath(QStringLiteral("M1,1 q2,3 4,5 C6,7 8,9 10,11")), q);

    // The rotation is read and not applied.
    EXPECT_EQ(labSvgPath(QStringLiteral("M0,0 A5,5 30 0 1 10,0")),
              labSvgPath(QStringLiteral("M0,0 A5,5 0 0 1 10,0")));
    // Sweep 1 runs clockwise on screen (over the top, y < 0), sweep 0 under it; the large arc
    // flag picks the long way round.
    EXPECT_LT(labSvgPath(QStringLiteral("M0,0 A5,5 0 0 1 10,0")).boundingRect().top(), -4.9);
    EXPECT_GT(labSvgPath(QStringLiteral("M0,0 A5,5 0 0 0 10,0")).boundingRect().bottom(), 4.9);
    const QRectF large = labSvgPath(QStringLiteral("M0,0 A8,8 0 1 0 10,0")).boundingRect();
    EXPECT_NEAR(large.bottom(), std::sqrt(64.0 - 25.0) + 8, 0.01);  // the centre lies below
}

TEST(LabSvgPath, Errors)
{
    struct Row {
        const char* data;
        LabSvgPathError::Kind kind;
    };
    for (const Row& r : {Row{"M0,0 L5", LabSvgPathError::Kind::MissingNumber},
                         Row{"M0,0 C1,2 3,4", LabSvgPathError::Kind::MissingNumber},
                         Row{"M 10 L", LabSvgPathError::Kind::BadNumber},
                         Row{"M0 0 L10 10 Z 5", LabSvgPathError::Kind::NumberAfterClose}}) {
        try {
            labSvgPath(QString::fromLatin1(r.data));
            ADD_FAILURE() << r.data << " was read";
        } catch (const LabSvgPathError& e) {
            EXPECT_EQ(e.kind, r.kind) << r.data;
        }
    }
    try {
        labSvgPath(QStringLiteral("M0 0 L10 10 Z 5"));
    } catch (const LabSvgPathError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Z-ийн дараа тоо: M0 0 L10 10 Z 5"));  // l10n: source only
    }
}

TEST(LabSvgPath, TokensPickOutCommandsAndNumbers)
{
    QStringList tokens;
    auto it = labSvgTokens().globalMatch(QStringLiteral("M16,-30 h18 S+2e5"));
    while (it.hasNext())
        tokens << it.next().captured();
    EXPECT_EQ(tokens, (QStringList{"M", "16", "-30", "h", "18", "2", "5"}));
}

// Every outline of the kit is read at first use from fixed text; none may fail there.
TEST(LabSvgPath, EveryKitOutlineReads)
{
    const std::vector<QString> outlines = labKitOutlines();
    EXPECT_GT(outlines.size(), 40u);
    for (const QString& o : outlines)
        EXPECT_NO_THROW(labSvgPath(o)) << o.toStdString();
    for (LabVessel v : {LabVessel::beaker, LabVessel::flask, LabVessel::testTube, LabVessel::gasJar,
                        LabVessel::cylinder, LabVessel::trough})
        EXPECT_NO_THROW(labGlassForm(v));
}

// QtSvg, an independent reader of path data, draws each kit outline as the kit reads it.
TEST(LabSvgPath, KitOutlinesMatchQtSvg)
{
    for (const QString& data : labKitOutlines()) {
        const QPainterPath ours = labSvgPath(data);
        const QRectF b = ours.boundingRect();
        const QRectF view = b.adjusted(-4, -4, 4, 4);
        const double scale = 300 / std::max(view.width(), view.height());
        const QSize size((view.size() * scale).toSize() + QSize(1, 1));
        const QByteArray svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                           "viewBox=\"%3 %4 %5 %6\"><path id=\"bounds\" d=\"%7\" fill=\"none\"/>"
                           "<path d=\"%7\" fill=\"#000\" "
                           "fill-rule=\"evenodd\" stroke=\"#000\" stroke-width=\"1\" "
                           "stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>")
                .arg(size.width())
                .arg(size.height())
                .arg(view.x())
                .arg(view.y())
                .arg(size.width() / scale)
                .arg(size.height() / scale)
                .arg(data)
                .toUtf8();
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid()) << data.toStdString();
        const QRectF theirs = renderer.boundsOnElement(QStringLiteral("bounds"));
        const double tol = 0.05;
        EXPECT_NEAR(theirs.left(), b.left(), tol) << data.toStdString();
        EXPECT_NEAR(theirs.top(), b.top(), tol) << data.toStdString();
        EXPECT_NEAR(theirs.right(), b.right(), tol) << data.toStdString();
        EXPECT_NEAR(theirs.bottom(), b.bottom(), tol) << data.toStdString();

        QImage a(size, QImage::Format_ARGB32_Premultiplied), c(size, a.format());
        a.fill(Qt::transparent);
        c.fill(Qt::transparent);
        {
            QPainter p(&a);
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        {
            QPainter p(&c);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            p.translate(-view.topLeft());
            QPainterPath filled = ours;
            filled.setFillRule(Qt::OddEvenFill);
            p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::black);
            p.drawPath(filled);
        }
        int differing = 0, inked = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int aa = qAlpha(a.pixel(x, y)), ca = qAlpha(c.pixel(x, y));
                inked += ca > 127;
                differing += std::abs(aa - ca) > 127;
            }
        EXPECT_GT(inked, 0) << data.toStdString();
        EXPECT_LE(differing, std::max(8, inked / 200)) << data.toStdString();
    }
}
