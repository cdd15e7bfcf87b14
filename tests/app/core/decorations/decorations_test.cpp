#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/brand_logo.h"
#include "app/core/decorations/decorations.h"
#include "app/core/decorations/svg_path.h"
#include "app/core/theme/app_theme.h"
#include "app/core/winter/winter_theme.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
QImage fillOurs(const QString& data, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(parseSvgPath(data));
    return image;
}

QImage fillQtSvg(const QString& data, int side)
{
    const QString svg =
        QStringLiteral(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1"><path fill="#000" d="%2"/></svg>)")
            .arg(side)
            .arg(data);
    QSvgRenderer renderer(svg.toUtf8());
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// Pixels whose grey differs by more than a little (edge antialiasing may differ by rounding).
int differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40 ? 1 : 0;
    return count;
}
}  // namespace

TEST(SvgPath, SquareWithRelativeAndAbsoluteCommands)
{
    const QPainterPath square = parseSvgPath(u"M10 10h5v5H10z");
    ASSERT_EQ(square.elementCount(), 5);
    const QPointF corners[] = {{10, 10}, {15, 10}, {15, 15}, {10, 15}, {10, 10}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(square.elementAt(i)), corners[i]) << i;
}

TEST(SvgPath, NumbersRunTogetherAndImplicitLines)
{
    // "1.5.5" is 1.5 then .5; the pairs after M are lines; negative numbers separate themselves.
    const QPainterPath path = parseSvgPath(u"M1.5.5 10-2l1,1");
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(1.5, 0.5));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(10, -2));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(11, -1));
}

TEST(SvgPath, SmoothCurveReflectsOrStartsAtTheCurrentPoint)
{
    // After a line there is no control point: S starts at the current point.
    const QPainterPath afterLine = parseSvgPath(u"M0 0L10 0S20 10 30 0");
    ASSERT_EQ(afterLine.elementCount(), 5);
    EXPECT_EQ(QPointF(afterLine.elementAt(2)), QPointF(10, 0));
    // After a curve the control point is reflected through the current point.
    const QPainterPath afterCurve = parseSvgPath(u"M0 0C0 10 10 10 10 0s10-10 20 0");
    ASSERT_EQ(afterCurve.elementCount(), 7);
    EXPECT_EQ(QPointF(afterCurve.elementAt(4)), QPointF(10, -10));
    EXPECT_EQ(QPointF(afterCurve.elementAt(5)), QPointF(20, -10));
    EXPECT_EQ(QPointF(afterCurve.elementAt(6)), QPointF(30, 0));
}

TEST(SvgPath, MatchesQtSvgOnTheSamePathData)
{
    const QString cases[] = {
        QStringLiteral("M10 10h5v5H10z"),
        QStringLiteral("M4 4L20 4S30 20 40 4c2 10 4 20-10 30s-20-10-26-6Z"),
        QStringLiteral("m5 40 10-30 10 30zM30 30v10h10V30z"),
    };
    for (const QString& data : cases)
        EXPECT_LT(differing(fillOurs(data, 48), fillQtSvg(data, 48)), 4) << data.toStdString();
    for (const auto provider :
         {SocialProvider::apple, SocialProvider::google, SocialProvider::facebook}) {
        for (const auto& shape : BrandLogo::shapes(provider))
            EXPECT_FALSE(shape.path.isEmpty());
    }
}

TEST(BrandLogos, GoogleAtHalfTheDesignScaleAndTheFacebookFIsCutOut)
{
    QImage small(24, 24, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::white);
    {
        QPainter painter(&small);
        BrandLogo(SocialProvider::google, 24).paint(&painter, nullptr, nullptr);
    }
    // The bar of the G at design (40, 24) lands at (20, 12), blue.
    EXPECT_EQ(small.pixelColor(20, 12), QColor::fromRgba(0xFF4285F4));
    EXPECT_EQ(small.pixelColor(8, 12), QColor(Qt::white));  // inside the ring

    QImage fb(48, 48, QImage::Format_ARGB32_Premultiplied);
    fb.fill(Qt::white);
    {
        QPainter painter(&fb);
        BrandLogo(SocialProvider::facebook, 48).paint(&painter, nullptr, nullptr);
    }
    EXPECT_EQ(fb.pixelColor(8, 24), QColor::fromRgba(0xFF1877F2));
    EXPECT_EQ(fb.pixelColor(24, 40), QColor(Qt::white));  // the stem of the f
}

TEST(Blobs, WinterColoursBySeedAndStableOutline)
{
    const test_support::TestEnv env;
    QGraphicsScene scene;
    auto* scope = new WinterScope;
    scene.addItem(scope);
    auto* odd = new Blob(240, AppColors::orange, 0.31, 0.2, scope);
    auto* even = new Blob(240, AppColors::orange, 0.32, 0.2, scope);
    WinterTheme::enabled().setValue(false);
    EXPECT_EQ(odd->fillColor().rgb(), QColor::fromRgba(AppColors::orange).rgb());
    EXPECT_NEAR(odd->fillColor().alphaF(), 0.2, 0.01);
    WinterTheme::enabled().setValue(true);
    EXPECT_EQ(odd->fillColor().rgb(), QColor::fromRgba(AppColors::purple).rgb());
    EXPECT_NEAR(odd->fillColor().alphaF(), 0.09, 0.01);
    EXPECT_EQ(even->fillColor().rgb(), QColor::fromRgba(AppColors::blue).rgb());
    EXPECT_NEAR(even->fillColor().alphaF(), 0.12, 0.01);

    EXPECT_EQ(Blob::outline({240, 240}, 0.31), Blob::outline({240, 240}, 0.31));
    EXPECT_NE(Blob::outline({240, 240}, 0.31), Blob::outline({240, 240}, 0.32));
    // A start, fifteen curves (each stored as a cubic: three elements) and the closing edge.
    EXPECT_EQ(Blob::outline({240, 240}, 0.31).elementCount(), 1 + 15 * 3 + 1);
}

// The page backdrop's blobs stick out of their corners by the share asked for, stay put when
// the same look is set again, and a corner without a blob gets one when its look is first set.
// A blob is kept as a picture at the scale it is shown at: it must look as its outline filled,
// wherever it lands within a pixel.
TEST(Blobs, TheKeptPictureLooksAsTheOutlineFilled)
{
    for (const auto& place : {std::pair{1.0, QPointF(10, 12)}, {1.6, QPointF(7.3, 4.55)},
                              {1.5978, QPointF(0.5, 0.25)}}) {
        const double scale = place.first;
        const QPointF at = place.second;
        Blob blob(240, AppColors::orange, 0.31, 0.2);
        const auto draw = [&](bool item) {
            QImage image(460, 460, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(at);
            p.scale(scale, scale);
            p.translate(20, 20);
            if (item) {
                blob.paint(&p, nullptr, nullptr);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(blob.fillColor());
                p.drawPath(Blob::outline(blob.size(), 0.31));
            }
            return image;
        };
        const QImage kept = draw(true), filled = draw(false);
        int worst = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                worst = std::max(worst, std::abs(qGray(kept.pixel(x, y)) - qGray(filled.pixel(x, y))));
        EXPECT_LE(worst, 2) << scale;
    }
}

TEST(CornerBlobs, BlobsSitInTheirCornersAndAreReplacedOnlyForANewLook)
{
    using Look = CornerBlobsBackdrop::BlobLook;
    CornerBlobsBackdrop backdrop(std::nullopt, Look{AppColors::teal, 0.64, 240, 0.16}, 0.35);
    backdrop.resize(800, 600);
    const auto blobs = [&] {
        std::vector<Blob*> found;
        for (QGraphicsItem* child : backdrop.childItems())
            if (auto* blob = dynamic_cast<Blob*>(child))
                found.push_back(blob);
        return found;
    };
    ASSERT_EQ(blobs().size(), 1u);
    Blob* bottom = blobs().front();
    EXPECT_EQ(bottom->pos(), QPointF(800 - 240 * 0.65, 600 - 240 * 0.65));

    backdrop.setTopLeft(Look{AppColors::pink, 0.21, 260, 0.16});
    ASSERT_EQ(blobs().size(), 2u);
    Blob* top = blobs().back();
    EXPECT_EQ(top->pos(), QPointF(-260 * 0.35, -260 * 0.35));
    const QPointer<Blob> first = top;

    backdrop.setTopLeft(Look{AppColors::pink, 0.21, 260, 0.16});
    EXPECT_TRUE(first);  // the same look: the same blob
    backdrop.setTopLeft(Look{AppColors::purple, 0.21, 260, 0.16});
    EXPECT_FALSE(first);
    ASSERT_EQ(blobs().size(), 2u);
    EXPECT_EQ(blobs().back()->pos(), QPointF(-260 * 0.35, -260 * 0.35));
    EXPECT_EQ(blobs().front(), bottom);
}

TEST(DotPaper, DotsStayOffTheEdges)
{
    DotPaperBackground paper;
    const auto dots = paper.dots({56, 60});
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0], QPointF(28, 28));
    EXPECT_EQ(dots[1], QPointF(28, 56));
}

// The dots blitted from their small images are the page's dots filled as outlines, within a
// quarter pixel of place: as much ink, no pixel more than a few levels off, at the app's zooms and
// wherever the page lands within a pixel.
TEST(DotPaper, BlittedDotsMatchTheOutlinedDots)
{
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    DotPaperBackground paper(ink.rgba(), 28, 1.4);
    paper.resize(300, 200);
    for (const auto& place : {std::pair{1.0, QPointF(0, 0)},
                              {1.6, QPointF(0.3, 0.6)},
                              {1.59778, QPointF(2, 2)},
                              {2.0, QPointF(0.5, 0.25)}}) {
        const double scale = place.first;
        const QPointF shift = place.second;
        const auto draw = [&](bool item) {
            QImage image(700, 450, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(shift);
            p.scale(scale, scale);
            if (item) {
                paper.paint(&p, nullptr, nullptr);
                return image;
            }
            QPainterPath all;
            for (const QPointF& d : paper.dots(paper.size()))
                all.addEllipse(d, 1.4, 1.4);
            QColor faint = ink;
            faint.setAlphaF(0.08f);
            p.fillPath(all, faint);
            return image;
        };
        const QImage blitted = draw(true), outlined = draw(false);
        int worst = 0;
        qint64 inkBlitted = 0, inkOutlined = 0;
        for (int y = 0; y < blitted.height(); ++y)
            for (int x = 0; x < blitted.width(); ++x) {
                const int a = qGreen(blitted.pixel(x, y)), b = qGreen(outlined.pixel(x, y));
                inkBlitted += 255 - a;
                inkOutlined += 255 - b;
                worst = std::max(worst, std::abs(a - b));
            }
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        EXPECT_GT(inkOutlined, 70 * 20);  // 10 × 7 dots
        // The images round each faint pixel once more (to 8 bits, premultiplied).
        EXPECT_NEAR(double(inkBlitted), double(inkOutlined), 0.04 * double(inkOutlined));
        EXPECT_LE(worst, 8);
    }
}

// A repaint under a clip of scattered small rectangles (a column of clocks) draws the dots under
// each of them as a whole repaint does, at 1× and at a zoom between device pixels.
TEST(DotPaper, ARepaintUnderScatteredClipsMatchesTheWholePaint)
{
    DotPaperBackground paper(0xFF000000, 28, 3);
    paper.resize(200, 200);
    // On a dot, between dots, a thin strip across a row, and a dot just outside a corner.
    const QRegion clip = QRegion(25, 25, 6, 6) + QRegion(100, 100, 20, 10) + QRegion(0, 110, 200, 4)
                         + QRegion(143, 143, 20, 20);
    for (const double scale : {1.0, 1.25}) {
        const auto draw = [&](bool clipped) {
            QImage image(250, 250, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            if (clipped)
                p.setClipRegion(clip);
            p.scale(scale, scale);
            paper.paint(&p, nullptr, nullptr);
            return image;
        };
        const QImage whole = draw(false);
        const QImage part = draw(true);
        int differing = 0;
        int dark = 0;
        for (const QRect& r : clip)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    differing += std::abs(qGray(whole.pixel(x, y)) - qGray(part.pixel(x, y))) > 1;
                    dark += qGray(whole.pixel(x, y)) < 250;
                }
        EXPECT_EQ(differing, 0) << "scale " << scale;
        EXPECT_GT(dark, 0) << "scale " << scale;  // the clip does cover dots
    }
}

TEST(AtomBuddyMascot, SizesAndAnimations)
{
    platform::time::FakeTime time;
    EXPECT_EQ(atomBuddyDiameter(AtomBuddySize::sm), 72);
    EXPECT_EQ(atomBuddyDiameter(AtomBuddySize::xl), 220);
    AtomBuddy buddy(AtomBuddySize::lg);
    EXPECT_EQ(buddy.size(), QSizeF(150, 150));
    time->advanceMs(4500 + 17);
    EXPECT_NEAR(buddy.orbit(), 0.5, 0.01);
    EXPECT_NEAR(buddy.bob(), 4500.0 / 2600 - 1 < 0 ? 0 : 2 - 4500.0 / 2600, 0.02);
    QImage image(150, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    AtomBuddy::paintAtom(painter, {150, 150}, 0);
    painter.end();
    // The nucleus is blue below and right of the face.
    const QColor body = image.pixelColor(90, 95);
    EXPECT_GT(body.blue(), body.red());
}
