#include "app/features/simulators/sims/microscope/view/ms_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zirvel::microscope {

using bio::BioKitLook;

namespace {

bool g_keepStageParts = true;

QRgb mixRgb(QRgb from, QRgb to, double t)
{
    const auto ch = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgba(ch(qRed(from), qRed(to)), ch(qGreen(from), qGreen(to)), ch(qBlue(from), qBlue(to)),
                 ch(qAlpha(from), qAlpha(to)));
}

QRgb markColour(MsSlide slide, MsStain stain)
{
    if (stain == MsStain::methylene)
        return 0xFF5F84C2;
    if (stain == MsStain::iodine)
        return 0xFF9C6A2E;
    return mixRgb(msSampleTint(slide, stain), bio::kBkInk, 0.45);
}

void paintPatch(QPainter& p, const BioKitLook& look, MsSlide slide, MsStain stain)
{
    static const QPainterPath tissue = bio::bkShape(QStringLiteral(
        "M-13,-10 C-6,-13 6,-12 13,-9 C15,-3 14,4 12,10 C5,12 -5,13 -12,10 C-15,4 -15,-4 -13,-10 Z"));
    static const QPainterPath paper = bio::bkShape(QStringLiteral("R-13 -13 26 26 1 1"));
    static const QPainterPath dots = bio::bkShape(QStringLiteral(
        "M-7,-5 h0.1 M3,-7 h0.1 M8,2 h0.1 M-3,3 h0.1 M-9,5 h0.1 M5,8 h0.1 M1,-1 h0.1"));
    static const QPainterPath onion = bio::bkShape(QStringLiteral(
        "M-10,-5 H10 M-11,0 H11 M-10,5 H10 M-4,-9 V-5 M5,-5 V0 M-2,0 V5 M7,5 V10"));
    static const QPainterPath leaf = bio::bkShape(QStringLiteral(
        "M-11,-4 C-7,-7 -3,-1 1,-4 C5,-7 8,-2 11,-4 M-11,3 C-7,0 -3,6 1,3 C5,0 8,6 11,3 M-5,-10 C-7,-7 -3,-6 -5,-3 "
        "M4,-3 C2,0 6,1 4,4 M-2,4 C-4,7 0,8 -2,11"));
    const QRgb tint = msSampleTint(slide, stain);
    const QRgb mark = markColour(slide, stain);
    using namespace bio::bk_style;
    switch (slide) {
    case MsSlide::letter:
        bio::bkFill(p, look, paper, 0xFFF6F1E4);
        bio::bkInk(p, look, paper, 0.8, 0.35);
        return;
    case MsSlide::pond:
        bio::bkFill(p, look, tissue, bio::bkA(tint, 0.6));
        bio::bkStroke(p, look, dots, bio::bkA(0xFFA48A62, 0.7), 1.6, roundCap);
        return;
    case MsSlide::onion:
    case MsSlide::cheek:
    case MsSlide::leaf:
        bio::bkFill(p, look, tissue, bio::bkA(tint, 0.85));
        if (slide == MsSlide::onion)
            bio::bkStroke(p, look, onion, bio::bkA(mark, 0.45), 0.6, butt);
        else if (slide == MsSlide::cheek)
            bio::bkStroke(p, look, dots, bio::bkA(mark, 0.6), 2.2, roundCap);
        else
            bio::bkStroke(p, look, leaf, bio::bkA(mark, 0.45), 0.6, roundCap);
        bio::bkStroke(p, look, tissue, bio::bkA(mark, 0.7), 0.8, butt);
        return;
    }
}

}  // namespace

QRgb msSampleTint(MsSlide slide, MsStain stain)
{
    if (stain == MsStain::methylene)
        return 0xFF9DBBEA;
    if (stain == MsStain::iodine)
        return 0xFFD8B66A;
    static const QRgb plain[] = {0xFFF3E3B5, 0xFFF4D9D2, 0xFFCFE6C8, 0xFFBFE0A6, 0xFFFFFFFF};
    return plain[int(slide)];
}

QRgb msLampColour(double light)
{
    return mixRgb(0xFF3A3F45, 0xFFFFE9A6, std::clamp(light, 0.0, 1.0));
}

QPointF msStageSlideAt(QSizeF size, QPointF offset)
{
    return QPointF(size.width() / 2 + offset.x() / kMsSlideRangeXUm * 0.2 * size.width(),
                   size.height() / 2 + offset.y() / kMsSlideRangeYUm * 0.2 * size.height());
}

void msKeepStageParts(bool keep)
{
    g_keepStageParts = keep;
}

void msPaintStage(QPainter& p, QSizeF size, MsSlide slide, MsStain stain, QPointF offset, double light)
{
    const double w = size.width(), h = size.height();
    const QPointF c(w / 2, h / 2);
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);
    p.fillRect(QRectF(QPointF(), size), QColor::fromRgba(0xFFFFF6EA));
    const double s = std::max(std::min((h / 2 - 3) / 74, 0.96 * w / 240), 0.05);
    // The plate, the slide and the clips are each kept as an image, placed by the painter's
    // transform so that another view size makes them again: a push of the slide then costs three
    // blits. The plate changes only in its aperture's colour (the light), the slide only with its
    // sample, and the slide stands on whole device pixels so its image never needs redrawing for
    // a move.
    const auto kept = [&p, &look](QPointF at, double scale, const QString& key,
                                  const bio::BioKitFigure& figure) {
        p.save();
        p.translate(at);
        p.scale(scale, scale);
        if (g_keepStageParts)
            bio::bkCachedDrawn(p, look, key, figure);
        else
            figure(p, look);
        p.restore();
    };
    const QRgb lamp = msLampColour(light);
    p.save();
    p.translate(c);
    p.scale(s, s);
    const auto plate = [](QPainter& q, const BioKitLook& l, QRgb colour) {
        bio::bioKitPlace(
            q, l, {},
            [colour](QPainter& r, const BioKitLook& k) { bio::paintBtScopeStageTop(r, k, colour); },
            1);
    };
    if (g_keepStageParts)
        bio::bkCachedTinted(p, look, QStringLiteral("ms-stage-plate"), lamp, plate);
    else
        plate(p, look, lamp);
    p.restore();

    const QTransform toDevice = p.deviceTransform();
    QPointF at = toDevice.map(msStageSlideAt(size, offset));
    at = toDevice.inverted().map(QPointF(std::round(at.x()), std::round(at.y())));
    const QString letter = slide == MsSlide::letter ? msSay("р") : QString();
    kept(at, 1.33 * s,
         QStringLiteral("ms-stage-slide|%1|%2|%3").arg(int(slide)).arg(int(stain)).arg(letter),
         [slide, stain, letter](QPainter& q, const BioKitLook& l) {
             bio::bioKitPlace(
                 q, l, {},
                 [slide, stain](QPainter& r, const BioKitLook& k) {
                     bio::paintBgSlideTop(r, k);
                     paintPatch(r, k, slide, stain);
                 },
                 1);
             if (!letter.isEmpty()) {
                 // Seen from above the letter stands upright; the eyepiece shows it turned.
                 QFont font = AppText::display(26, {.weight = 900}).font();
                 q.setFont(font);
                 q.setPen(QColor::fromRgba(0xFF2B2A33));
                 const QFontMetricsF m(font);
                 q.drawText(
                     QPointF(-m.horizontalAdvance(letter) / 2, (m.ascent() - m.descent()) / 2),
                     letter);
             }
             bio::bioKitPlace(
                 q, l, {},
                 [slide](QPainter& r, const BioKitLook& k) {
                     if (slide != MsSlide::letter) {
                         r.save();
                         r.scale(1.1, 1.1);
                         bio::paintBgDropTop(r, k.faded(0.7));
                         r.restore();
                     }
                     bio::paintBgCoverTop(r, k);
                 },
                 1);
         });
    kept(c, s, QStringLiteral("ms-stage-clips"), [](QPainter& q, const BioKitLook& l) {
        bio::bioKitPlace(
            q, l, {}, [](QPainter& r, const BioKitLook& k) { bio::paintBtScopeClipsTop(r, k); }, 1);
    });
    p.restore();
}

}  // namespace zirvel::microscope
