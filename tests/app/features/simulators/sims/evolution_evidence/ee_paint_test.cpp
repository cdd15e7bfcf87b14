#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <algorithm>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

// A painted text as a reader sees it: the text box keeps a number with its words through a
// no-break space and a unit's slash through a word joiner.
QString plain(QString text)
{
    text.replace(QChar(0x00A0), u' ');
    text.remove(QChar(0x2060));
    return text;
}

const QSizeF kCut(560, 340);
// How far a filled rim may stray from Qt's stroke of it, in levels of a channel.
constexpr int kRimLevels = 24;

// The largest difference of a channel between two pictures of one size, and how many pixels
// differ by more than `levels`.
struct PictureDiff {
    int largest = 0;
    qsizetype over = 0;
};

PictureDiff pictureDiff(const QImage& first, const QImage& second, int levels)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    PictureDiff d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int diff = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                       std::abs(qBlue(p[x]) - qBlue(q[x]))});
            d.largest = std::max(d.largest, diff);
            d.over += diff > levels;
        }
    }
    return d;
}

// The limb stage as its painter draws it on a white picture of `format`: an ARGB32 premultiplied
// picture takes the pixels written straight in, one Qt draws on but nothing writes into (RGB888)
// gets every shape from Qt.
QImage limbPicture(const EeLimbPainter& painter, QSizeF size, QImage::Format format)
{
    QImage image(size.toSize(), format);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, size);
    return image;
}

EeDigPaintStats paintDig(const EeDigPainter::Inputs& in, QSizeF size = kCut)
{
    EeDigPaintStats stats;
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    EeDigPainter(in, &stats).paint(p, size);
    return stats;
}

EeDig dugOut()
{
    EeDig d;
    d.clearAll();
    return d;
}

TEST(EeDigPaint, DustFringeMarksAndDiscsFollowTheStateOfTheDig)
{
    const EeDig untouched;
    EeDig dabbed;
    dabbed.brush(QPointF(0.5, 0.5), kCut.height() / kCut.width());
    const EeDig dug = dugOut();
    EeDig ordered = dugOut();
    ordered.startOrdering();
    for (int f = 0; f < kEeFindCount; ++f)
        ordered.tapOrder(EeFind(f));
    struct Case {
        const char* name;
        const EeDig* dig;
        bool ordered;
        double labelSize;
        bool fringe;
        bool dust;
        int badges;
        int ages;
        double disc;
        double text;
    };
    const Case cases[] = {
        {"untouched: flat dust, no fringe", &untouched, false, 0, false, true, 0, 0, 8, 10},
        {"one dab: a fringe around it", &dabbed, false, 0, true, true, 0, 0, 8, 10},
        {"dug out, as the preview: no dust", &dug, false, 0, false, false, 0, 0, 8, 10},
        {"numbered: badges and ages", &ordered, true, 0, false, false, 6, 6, 8, 10},
        {"compact labels", &ordered, true, 12.1, false, false, 6, 6, 9.5, 12.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EeDigPainter::Inputs in;
        in.dig = c.dig;
        in.ordered = c.ordered;
        in.labelSize = c.labelSize;
        const auto st = paintDig(in);
        EXPECT_EQ(st.fringeOvals > 0, c.fringe);
        EXPECT_EQ(st.dustRects > 0, c.dust);
        EXPECT_EQ(st.badges, c.badges);
        EXPECT_EQ(st.ageLabels, c.ages);
        EXPECT_EQ(st.outlines, 0);
        EXPECT_DOUBLE_EQ(st.layerDiscRadius, c.disc);
        EXPECT_DOUBLE_EQ(st.labelSize, c.text);
    }
    // A dab opens a window with a fringe only along its edge: far fewer ovals than dust cells.
    EeDigPainter::Inputs in;
    in.dig = &dabbed;
    const auto st = paintDig(in);
    EXPECT_LT(st.fringeOvals, 40);
    // Untouched dust is one rectangle per row.
    in.dig = &untouched;
    EXPECT_EQ(paintDig(in).dustRects, kEeGrid);
}

// The rounded outlines drawn around finds, with their colour and width.
std::vector<std::pair<QColor, double>> outlinesOf(const EeDigPainter::Inputs& in)
{
    RecordingDevice device(kCut.toSize());
    {
        QPainter p(&device);
        EeDigPainter(in).paint(p, kCut);
    }
    std::vector<std::pair<QColor, double>> out;
    for (const PaintRecord& r : device.records())
        if (r.stroked() && !r.filled() && (r.pen.widthF() == 2.6 || r.pen.widthF() == 2.2))
            out.emplace_back(r.strokeColor(), r.pen.widthF());
    return out;
}

TEST(EeDigPaint, SelectedTransitionalAndFlaggedFindsAreOutlinedInTheirColours)
{
    EeDig dig = dugOut();
    dig.startSeeking();
    dig.tapTransitional(EeFind::tiktaalik);
    struct Case {
        const char* name;
        std::optional<EeFind> selected, flagged;
        QColor colour;
        double width;
    };
    const Case cases[] = {
        {"selected and transitional", EeFind::tiktaalik, std::nullopt, QColor(0x3D, 0x84, 0xC6), 2.6},
        {"transitional, not selected", std::nullopt, std::nullopt, QColor(0x3D, 0x84, 0xC6), 2.2},
        {"flagged over transitional", EeFind::tiktaalik, EeFind::tiktaalik, QColor(0xD9, 0x4B, 0x3D), 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EeDigPainter::Inputs in;
        in.dig = &dig;
        in.selected = c.selected;
        in.flagged = c.flagged;
        const auto outlines = outlinesOf(in);
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_EQ(outlines[0].first.rgb(), c.colour.rgb());
        EXPECT_DOUBLE_EQ(outlines[0].second, c.width);
    }
}

TEST(EeDigPaint, AgesStandOnTheSideAwayFromTheMiddle)
{
    EeDig dig = dugOut();
    dig.startOrdering();
    for (int f = 0; f < kEeFindCount; ++f)
        dig.tapOrder(EeFind(f));
    RecordingDevice device(kCut.toSize());
    {
        QPainter p(&device);
        EeDigPainter::Inputs in;
        in.dig = &dig;
        in.ordered = true;
        EeDigPainter(in).paint(p, kCut);
    }
    for (int f = 0; f < kEeFindCount; ++f) {
        const EeFind find = EeFind(f);
        QString age = eeFindAge(find);
        age.replace(QChar(0x00A0), QLatin1Char(' '));
        const QRectF r = eeFindRect(find);
        const double left = r.left() * kCut.width();
        const double right = r.right() * kCut.width();
        bool seen = false;
        for (const PaintRecord& rec : device.records()) {
            if (rec.kind != PaintRecord::Kind::Text || plain(rec.text) != age)
                continue;
            seen = true;
            const double x = rec.deviceBounds().center().x();
            if (r.center().x() > 0.5)
                EXPECT_LT(x, left) << eeFindMember(find).toStdString();
            else
                EXPECT_GT(x, right) << eeFindMember(find).toStdString();
        }
        EXPECT_TRUE(seen) << eeFindMember(find).toStdString();
    }
}

// The table knows each age with its no-break space; the cut must look it up before it turns the
// space into an ordinary one, or every language shows the Mongolian age.
TEST(EeDigPaint, AgesOnTheCutAreTranslated)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("150\u00A0сая жил"), QString::fromUtf8("150\u00A0million years")}});
    EeDig dig = dugOut();
    dig.startOrdering();
    for (int f = 0; f < kEeFindCount; ++f)
        dig.tapOrder(EeFind(f));
    RecordingDevice device(kCut.toSize());
    {
        QPainter p(&device);
        EeDigPainter::Inputs in;
        in.dig = &dig;
        in.ordered = true;
        EeDigPainter(in).paint(p, kCut);
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    QStringList texts;
    for (const QString& t : device.texts())
        texts << plain(t);
    EXPECT_TRUE(texts.contains(QStringLiteral("150 million years"))) << texts.join(" | ").toStdString();
}

TEST(EeFossils, EachDrawingFillsTheLargestBoxOfItsShapeAndHasItsShapes)
{
    struct Box {
        const char* name;
        QRectF rect;
        QRectF box;
    };
    const Box boxes[] = {
        {"wide: the height kept, centred across", QRectF(0, 0, 300, 50), QRectF(90, 0, 120, 50)},
        {"narrow: the width kept, centred down", QRectF(10, 0, 120, 100), QRectF(10, 25, 120, 50)},
        {"exactly 2.4 : 1", QRectF(0, 0, 240, 100), QRectF(0, 0, 240, 100)},
    };
    for (const Box& b : boxes)
        EXPECT_EQ(eeFossilBox(b.rect), b.box) << b.name;
    const int counts[] = {9, 26, 31, 59, 21, 29};
    for (int i = 0; i < bio::kBfFossilCount; ++i) {
        const bio::BkShapes& shapes = bio::bfFossilShapes(i);
        EXPECT_EQ(shapes.length(), counts[i]) << shapes.name().toStdString();
        for (int k = 0; k < shapes.length(); ++k) {
            const QRectF r = shapes[k].boundingRect();
            EXPECT_FALSE(shapes[k].isEmpty()) << shapes.name().toStdString() << " " << k;
            // Every shape stays within the 240 × 100 frame, give or take a stroke.
            EXPECT_TRUE(r.left() >= -4 && r.top() >= -4 && r.right() <= 244 && r.bottom() <= 104)
                << shapes.name().toStdString() << " " << k;
        }
    }
}

TEST(EeFossils, TheShadowPassMarksOnlyBoneAreasAndThickBones)
{
    // The fish has no long bones: its shadow is its body's alone, whatever its dark eye and fine
    // lines; Eohippus's long bones add theirs.
    const auto marks = [](int index) {
        RecordingDevice device(QSize(240, 100));
        {
            QPainter p(&device);
            bio::paintBfFossil(p, bio::BioKitLook::standard(), index, true);
        }
        return device.records();
    };
    const auto fish = marks(1);
    ASSERT_FALSE(fish.empty());
    for (const PaintRecord& r : fish)
        EXPECT_NE(r.fillColor().rgb(), QColor::fromRgba(bio::kBfRock).rgb()) << r.describe().toStdString();
    EXPECT_GT(marks(5).size(), fish.size());
}

TEST(EeLimbPaint, SoftPartsAppearWithTheMorphAndTheHoofSitsOnDigitThree)
{
    struct Case {
        const char* name;
        EeAnimal animal;
        double progress;
        bool skin;
        bool overlay;
    };
    const Case cases[] = {
        {"human arm again: no skin, no hoof", EeAnimal::horse, 0, false, false},
        {"bat at progress 0", EeAnimal::bat, 0, false, false},
        {"bat wing", EeAnimal::bat, 1, true, true},
        {"whale flipper", EeAnimal::whale, 1, true, false},
        {"horse leg", EeAnimal::horse, 1, false, true},
    };
    const QSizeF size(500, 320);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EeLimbPaintStats st;
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        EeLimbPainter(c.animal, c.progress, {}, std::nullopt, false, &st).paint(p, size);
        EXPECT_EQ(st.skin, c.skin);
        EXPECT_EQ(st.overlay, c.overlay);
        if (c.animal == EeAnimal::horse && c.progress == 1) {
            EXPECT_EQ(st.bones, 10);
            const auto bones = eeMorphBones(EeAnimal::horse, 1);
            const auto fit = EeLimbFit::of(bones, EeLimbLayout::of(size).rightPanel.adjusted(4, 4, -4, -4));
            EXPECT_EQ(st.hoofTop, fit.toPx(bones[14].base)) << "the last phalanx of digit index 2";
        }
    }
}

TEST(EeLimbPaint, ThinBonesAreDrawnThreePixelsWideAndTinyOnesNotAtAll)
{
    // A small stage: the bat's fingers come out thinner than 3 px.
    EeLimbPaintStats st;
    QImage image(QSize(160, 110), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    EeLimbPainter(EeAnimal::bat, 1, {}, EeBoneGroup::phalanx, true, &st).paint(p, QSizeF(160, 110));
    EXPECT_DOUBLE_EQ(st.thinnest, 3);
    EXPECT_DOUBLE_EQ(st.flashWidth, 9);
    EXPECT_EQ(st.flashes, 14) << "every phalanx of the five digits";

    const EeLimbFit fit{10, QPointF(0, 0)};
    struct Case {
        const char* name;
        EeBone bone;
        int drawn;
    };
    const Case cases[] = {
        {"under half a pixel: skipped, flash included", {EeBoneKind::phalanx, 1, QPointF(1, 1), QPointF(1.03, 1), 0.5}, 0},
        {"a carpus is drawn whatever its length", {EeBoneKind::carpus, -1, QPointF(1, 1), QPointF(1.03, 1), 0.5}, 1},
        {"absent: 0.02 or shorter", {EeBoneKind::carpus, -1, QPointF(1, 1), QPointF(1.015, 1), 0.5}, 0},
        {"long enough", {EeBoneKind::phalanx, 1, QPointF(1, 1), QPointF(1.2, 1), 0.5}, 1},
    };
    for (const Case& c : cases) {
        EeLimbPaintStats s;
        EeBoneDrawing how;
        how.flash = c.bone.group();
        how.stats = &s;
        eePaintBones(p, {c.bone}, fit, [](const EeBone&) { return true; }, how);
        EXPECT_EQ(s.bones, c.drawn) << c.name;
        EXPECT_EQ(s.flashes, c.drawn) << c.name;
    }
}

TEST(EeLimbPaint, FilledRimsLookLikeQtsStrokedOnes)
{
    // The rims are drawn by distance straight into the pixels (on a premultiplied picture) or,
    // where that cannot be, filled by Qt as bands (on an RGB888 one), instead of stroked. Both
    // must agree with the stroked picture within a few levels, carpals, shine and bones at their
    // 3 px floor included; only a handful of edge pixels, where two thin rims cross within a
    // pixel, may be further off.
    struct Case {
        const char* name;
        EeAnimal animal;
        double progress;
        QSizeF size;
    };
    const Case cases[] = {
        {"whale half way", EeAnimal::whale, 0.5, QSizeF(640, 420)},
        {"bat wing", EeAnimal::bat, 1, QSizeF(640, 420)},
        {"horse leg", EeAnimal::horse, 1, QSizeF(640, 420)},
        {"human arm, wide", EeAnimal::whale, 0, QSizeF(1100, 560)},
        {"bat on a small stage: thin bones", EeAnimal::bat, 1, QSizeF(200, 130)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bones = eeMorphBones(c.animal, c.progress);
        const auto fit = EeLimbFit::of(bones, QRectF(QPointF(4, 4), c.size - QSizeF(8, 8)));
        const auto draw = [&](bool stroked, QImage::Format format) {
            QImage image(c.size.toSize(), format);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            EeBoneDrawing how;
            how.strokedOutlines = stroked;
            eePaintBones(p, bones, fit, [](const EeBone& b) { return b.digit % 2 == 0; }, how);
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        const QImage stroked = draw(true, QImage::Format_ARGB32_Premultiplied);
        qsizetype drawn = 0, inked = 0;
        for (int y = 0; y < stroked.height(); ++y) {
            const auto* b = reinterpret_cast<const QRgb*>(stroked.constScanLine(y));
            for (int x = 0; x < stroked.width(); ++x) {
                drawn += b[x] != 0xFFFFFFFF;
                inked += qRed(b[x]) < 0x60;
            }
        }
        EXPECT_GT(inked, 100) << "the bones are drawn at all";
        // Qt's bands may stray on 1 pixel in 200. Drawn by distance, the knobs are true circles
        // where Qt strokes flattened arcs, which puts 1 pixel in 100 of their outlines a little
        // further off; by twice as much, either way, only 1 in 400 (where two rims cross).
        struct Way {
            const char* name;
            QImage::Format format;
            qsizetype oneIn;
        };
        for (const Way& way : {Way{"by distance", QImage::Format_ARGB32_Premultiplied, 100},
                               Way{"as Qt's bands", QImage::Format_RGB888, 200}}) {
            const PictureDiff d = pictureDiff(draw(false, way.format), stroked, kRimLevels);
            EXPECT_LT(d.over * way.oneIn, drawn) << way.name << ": " << d.over << " of " << drawn << " pixels";
            const PictureDiff far = pictureDiff(draw(false, way.format), stroked, 2 * kRimLevels);
            EXPECT_LT(far.over * 400, drawn) << way.name << ": " << far.over << " pixels twice as far off";
        }
    }
    // A knob is filled with its bone's colour, not left as a hole in the middle of its rim.
    const EeBone bone{EeBoneKind::humerus, -1, QPointF(2, 2), QPointF(12, 2), 1};
    for (const bool stroked : {false, true}) {
        QImage image(QSize(140, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        EeBoneDrawing how;
        how.strokedOutlines = stroked;
        eePaintBones(p, {bone}, EeLimbFit{10, QPointF(0, 0)}, [](const EeBone&) { return true; }, how);
        p.end();
        for (const int x : {20, 120})
            EXPECT_EQ(image.pixel(x, 20), 0xFFF4C430) << "stroked " << stroked << " at x " << x;
    }
}

TEST(EeLimbPaint, StageWrittenIntoPixelsLooksAsQtDrawsIt)
{
    // The bones, carpals, shines and the skin's outlines written straight into the pixels
    // against the same stage drawn wholly by Qt (bones as filled bands, skins stroked): at most
    // a level or two apart but on the rims' edge pixels, few of those further.
    struct Case {
        const char* name;
        EeAnimal animal;
        double progress;
        QSizeF size;
    };
    const Case cases[] = {
        {"whale's flipper half grown", EeAnimal::whale, 0.5, QSizeF(640, 420)},
        {"bat's wing with its membrane and claw", EeAnimal::bat, 1, QSizeF(640, 420)},
        {"horse's hoof", EeAnimal::horse, 1, QSizeF(640, 420)},
        {"whale on a small stage", EeAnimal::whale, 1, QSizeF(300, 190)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EeLimbPainter painter(c.animal, c.progress, {EeBoneGroup::humerus, EeBoneGroup::phalanx},
                                    std::nullopt, false);
        const QImage direct = limbPicture(painter, c.size, QImage::Format_ARGB32_Premultiplied);
        const QImage byQt = limbPicture(painter, c.size, QImage::Format_RGB888);
        const PictureDiff d = pictureDiff(direct, byQt, kRimLevels);
        EXPECT_LT(d.over * 1000, qsizetype(c.size.width() * c.size.height())) << d.over << " pixels off";
    }
}

TEST(EeLimbPaint, ChangedAreaHoldsEveryPixelThatChanges)
{
    // A slider step, new paint, a flash or another animal repaints only the animal's half: every
    // pixel that differs between the two frames drawn whole must lie in the area the painter
    // names, and none of the human arm does.
    struct Case {
        const char* name;
        EeLimbPainter before, after;
        QSizeF size;
    };
    using G = EeBoneGroup;
    const Case cases[] = {
        {"whale, one slider step", {EeAnimal::whale, 0.5, {}, std::nullopt, false},
         {EeAnimal::whale, 0.51, {}, std::nullopt, false}, QSizeF(640, 420)},
        {"bat, the membrane appears", {EeAnimal::bat, 0.02, {}, std::nullopt, false},
         {EeAnimal::bat, 0.2, {}, std::nullopt, false}, QSizeF(640, 420)},
        {"bat, the wing opens whole", {EeAnimal::bat, 0.9, {}, std::nullopt, false},
         {EeAnimal::bat, 1, {}, std::nullopt, false}, QSizeF(300, 190)},
        {"horse, a group painted with its flash", {EeAnimal::horse, 1, {}, std::nullopt, false},
         {EeAnimal::horse, 1, {G::forearm}, G::forearm, true}, QSizeF(640, 420)},
        {"whale to bat", {EeAnimal::whale, 1, {}, std::nullopt, false},
         {EeAnimal::bat, 1, {}, std::nullopt, false}, QSizeF(1100, 560)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.after.shouldRepaint(c.before));
        const auto areas = c.after.changedAreas(c.before, c.size);
        ASSERT_TRUE(areas.has_value());
        const QImage a = limbPicture(c.before, c.size, QImage::Format_ARGB32_Premultiplied);
        const QImage b = limbPicture(c.after, c.size, QImage::Format_ARGB32_Premultiplied);
        int changed = 0, outside = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                ++changed;
                const QPointF centre(x + 0.5, y + 0.5);
                outside += std::none_of(areas->begin(), areas->end(),
                                        [&](const QRectF& r) { return r.contains(centre); });
            }
        EXPECT_GT(changed, 20) << "the two frames differ";
        EXPECT_EQ(outside, 0);
        const QRectF arm = EeLimbLayout::of(c.size).leftPanel.adjusted(0, 0, -30, 0);
        for (const QRectF& r : *areas)
            EXPECT_FALSE(r.intersects(arm)) << "the human arm is kept";
    }
}

}  // namespace
