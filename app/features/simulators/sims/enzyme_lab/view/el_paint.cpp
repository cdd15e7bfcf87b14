#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_geometry.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

namespace zirvel {

using bio::BioKitLook;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;

QRgb lerpRgb(QRgb a, QRgb b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), t).rgba();
}

const QPainterPath& shape(const char* text)
{
    // The few fixed shapes of this file, parsed once each.
    static std::deque<std::pair<const char*, QPainterPath>> parsed;
    for (const auto& [key, path] : parsed)
        if (key == text)
            return path;
    parsed.emplace_back(text, bio::bkShape(QString::fromLatin1(text)));
    return parsed.back().second;
}

constexpr const char* kShine = "M-58,24 C-60,12 -52,4 -42,4 M30,4 C44,4 54,8 58,18";
constexpr const char* kShade = "M-30,60 C-20,70 -4,72 8,66 M24,40 C34,48 44,46 50,40";
constexpr const char* kFolds =
    "M-50,40 C-40,30 -20,40 -10,30 C0,20 10,40 24,30 C36,22 46,34 56,30 "
    "M-40,70 C-26,60 -10,74 4,64 C16,56 30,70 44,62";
constexpr const char* kAllosteric = "O 60 52 15 10";
constexpr const char* kAllostericShine = "M50,47 Q55,43 62,44";
// The tissue chunk: a lumpy piece about 18 × 11 units lying on the tube's floor.
constexpr const char* kChunk =
    "M-9,-5 C-10,-9 -6,-13 -1,-14 C4,-14 9,-12 9,-8 C10,-5 7,-3 2,-3 C-3,-3 -8,-2 -9,-5 Z";
constexpr const char* kChunkShade = "M-6,-5 C-2,-4 3,-4 7,-6 C6,-4 3,-3.5 0,-3.5 C-3,-3.5 -5,-4 -6,-5 Z";
constexpr const char* kChunkShine = "M-5,-11 C-3,-12.5 0,-13 2,-12.6";

const bio::BkGradient& gloss()
{
    static const bio::BkGradient g{true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D},
                                   {0, 0.55, 1}};
    return g;
}

// Every particle is drawn from an image kept per figure (an enzyme's per morph step, denatured
// flag and inhibitor), scale and one of 128 headings, made the first time it is needed: a
// particle's heading is shown to within 1.4°, its drawing is the vector figure's. A stage of 79
// figures so costs 79 image copies a frame instead of some hundred path fills.
constexpr int kHeadings = 128;
constexpr double kTwoPi = 6.283185307179586;

struct Sprite {
    QImage image;
    double half = 0;
    static const Sprite& none()
    {
        static const Sprite empty;
        return empty;
    }
};

int headingOf(double angle)
{
    return int(std::lround(std::remainder(angle, kTwoPi) / kTwoPi * kHeadings + kHeadings))
           % kHeadings;
}

// `reach`: how far the figure reaches from its origin, in kit units.
const Sprite& spriteOf(int figure, double reach, double scale, int heading, double inkScale,
                       const bio::BioKitFigure& draw)
{
    using Key = std::tuple<int, int, int>;
    static std::map<Key, Sprite> sprites;
    const Key key{figure, heading, int(std::lround(scale * 1000))};
    if (const auto it = sprites.find(key); it != sprites.end())
        return it->second;
    // At most about 48 MB of images: past that the kept set starts again.
    static qint64 bytes = 0;
    if (bytes > (qint64(48) << 20)) {
        sprites.clear();
        bytes = 0;
    }
    Sprite sprite;
    sprite.half = std::ceil(reach * scale) + 2;
    const int side = int(2 * sprite.half);
    sprite.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.image.fill(Qt::transparent);
    QPainter q(&sprite.image);
    q.setRenderHint(QPainter::Antialiasing);
    bio::bioKitPlace(q, BioKitLook::standard(), QPointF(sprite.half, sprite.half), draw, scale,
                     false, double(heading) / kHeadings * kTwoPi, inkScale);
    q.end();
    bytes += sprite.image.sizeInBytes();
    return sprites.emplace(key, std::move(sprite)).first->second;
}

// Draws a kept image in device pixels (made at the device's scale, so a zoomed window stays
// sharp), centred on the figure's origin `at` in the painter's coordinates.
void drawKept(QPainter& p, const Sprite& sprite, QPointF at)
{
    const QPointF device = p.deviceTransform().map(at);
    p.save();
    p.resetTransform();
    p.drawImage(QPointF(device.x() - sprite.half, device.y() - sprite.half), sprite.image);
    p.restore();
}

void drawSprite(QPainter& p, int figure, double reach, QPointF at, double scale, double angle,
                double inkScale, const bio::BioKitFigure& draw)
{
    // The device's pixels per unit of the painter; the outline keeps its width on screen.
    const double px = bio::bioKitCanvasScale(p);
    const Sprite& sprite =
        spriteOf(figure, reach, scale * px, headingOf(angle), inkScale, draw);
    drawKept(p, sprite, at);
}

// Reaches: the enzyme's body runs to about 97 units below and 69 beside its site; the substrate
// and product pieces stay within about 36, a bubble within 4.
constexpr double kEnzymeReach = 122, kPieceReach = 40, kBubbleReach = 5;
enum Figure { kSubstrate = 0, kProductA = 1, kProductB = 2, kBubbles = 3, kFoam = 40, kEnzymes = 200 };

int enzymeFigure(const ElEnzP& e)
{
    return kEnzymes + (elMorphStep(e.morph) * 2 + (e.denatured ? 1 : 0)) * 3 + int(e.inhibitor);
}

}  // namespace

void elPaintEnzyme(QPainter& p, const BioKitLook& look, const ElEnzP& e)
{
    const int k = elMorphStep(e.morph);
    const double t = double(k) / kElMorphSteps;
    const QRgb body = lerpRgb(0xFF9564B0, 0xFFB48ACB, e.denatured ? t : 0);
    if (!e.denatured && k == 0) {
        bio::paintBcEnzyme(p, look, body);
    } else if (e.denatured && k == kElMorphSteps) {
        bio::paintBcEnzymeDenat(p, look);
    } else {
        const ElMorph& m = elMorphAt(k);
        QPainterPath outline;
        outline.addPolygon(m.polygon);
        bio::bkFill(p, look, outline, body);
        bio::bkGradFill(p, look, outline, gloss(), m.bounds);
        if (k < kElMorphSteps) {
            const BioKitLook faded = look.faded(1 - t);
            bio::bkStroke(p, faded, shape(kShine), 0x8CFFFFFF, 3.4, bio::bk_style::roundCap);
            bio::bkStroke(p, faded, shape(kShade), 0x593E2452, 2.0, bio::bk_style::roundCap);
        }
        if (k > 0)
            bio::bkStroke(p, look.faded(t), shape(kFolds), 0x593E2452, 2.0, bio::bk_style::roundCap);
        if (e.denatured)
            bio::bkInk(p, look, m.dashed, 2.2);
        else
            bio::bkInk(p, look, outline, 2.4);
    }
    switch (e.inhibitor) {
    case ElInhibitor::noncompetitive:
        bio::bkFill(p, look, shape(kAllosteric), 0xFF293660);
        bio::bkGradFill(p, look, shape(kAllosteric), gloss(), QRectF(45, 42, 30, 20));
        bio::bkStroke(p, look, shape(kAllostericShine), 0x66FFFFFF, 2.4, bio::bk_style::roundCap);
        bio::bkInk(p, look, shape(kAllosteric), 2.2);
        break;
    case ElInhibitor::competitive: bio::paintBcSubstrate(p, look, 0xFF98A3A9); break;
    case ElInhibitor::none: break;
    }
}

void elPaintStage(QPainter& p, QSizeF size, ElField* field, bool keptImages)
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    if (field)
        field->width = w / h;
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, w, h), 10, 10);
    p.save();
    p.fillPath(box, QColor::fromRgba(0xFFF2F8FC));
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    const double r = 0.085 * h;
    const double s = r / 58;
    const BioKitLook& look = BioKitLook::standard();
    if (field && s > 0) {
        const double inkScale = 1.5 / (2.4 * s);
        for (const ElProdP& prod : field->products()) {
            const QPointF at = prod.pos * h;
            if (prod.kind == 2) {
                const double f = std::clamp(1 - prod.age / 2.6, 0.0, 1.0);
                if (f <= 0.01)
                    continue;
                // The bubble grows in steps of a tenth of a second and fades through the
                // painter's opacity.
                const double age = std::round(prod.age * 10) / 10;
                const double bubbleScale = (0.24 + 0.05 * age) * r / 4;
                const double px = bio::bioKitCanvasScale(p);
                const Sprite& sprite = !keptImages ? Sprite::none() :
                    spriteOf(kBubbles + int(std::lround(age * 10)), kBubbleReach,
                             bubbleScale * px, 0, bio::bioKitInkScale(bubbleScale * px),
                             bio::paintNkBub);
                if (keptImages) {
                    p.setOpacity(f < 1 ? f : 1.0);
                    drawKept(p, sprite, at);
                    p.setOpacity(1.0);
                } else {
                    bio::bioKitPlace(p, f < 1 ? look.faded(f) : look, at, bio::paintNkBub,
                                     (0.24 + 0.05 * prod.age) * r / 4);
                }
            } else {
                const bool a = prod.kind == 0;
                const double turn = prod.angle + (a ? -0.3 : 0.3);
                const bio::BioKitFigure figure = a ? bio::BioKitFigure(bio::paintBcProductA)
                                                   : bio::BioKitFigure(bio::paintBcProductB);
                if (keptImages)
                    drawSprite(p, a ? kProductA : kProductB, kPieceReach, at, s, turn, inkScale,
                               figure);
                else
                    bio::bioKitPlace(p, look, at, figure, s, false, turn, inkScale);
            }
        }
        for (const ElEnzP& e : field->enzymes()) {
            const auto figure = [&e](QPainter& q, const BioKitLook& l) { elPaintEnzyme(q, l, e); };
            if (keptImages)
                drawSprite(p, enzymeFigure(e), kEnzymeReach, e.site() * h, s, e.angle, inkScale,
                           figure);
            else
                bio::bioKitPlace(p, look, e.site() * h, figure, s, false, e.angle, inkScale);
        }
        const auto substrate = [](QPainter& q, const BioKitLook& l) {
            bio::paintBcSubstrate(q, l, 0xFFFC9D36);
        };
        for (const ElSubP& sub : field->substrates()) {
            if (keptImages)
                drawSprite(p, kSubstrate, kPieceReach, sub.pos * h, s, sub.angle, inkScale,
                           substrate);
            else
                bio::bioKitPlace(p, look, sub.pos * h, substrate, s, false, sub.angle, inkScale);
        }
    }
    p.restore();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(bio::bkA(kInk, 0.25)), 1.5));
    p.drawPath(box);
    p.restore();
}

void ElStagePainter::paint(QPainter& p, QSizeF size) const
{
    elPaintStage(p, size, m_field.get(), true);
}

bool ElStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ElStagePainter&>(old);
    return o.m_frame != m_frame || o.m_catalase != m_catalase || o.m_field != m_field;
}

void ElSpotPlatePainter::paint(QPainter& p, QSizeF size) const
{
    const ElPlateLayout l = elPlateLayout(size);
    if (l.scale <= 0)
        return;
    const BioKitLook& look = BioKitLook::standard();
    const std::vector<quint32> spots = m_spots;
    const std::optional<int> endSpot = m_endSpot;
    bio::bioKitPlace(
        p, look, l.origin,
        [spots, endSpot](QPainter& q, const BioKitLook& lk) {
            bio::paintBgSpot(q, lk);
            const int n = std::min(int(spots.size()), 20);
            for (int i = 0; i < n; ++i) {
                q.save();
                q.translate(elWell(i));
                bio::paintBgSpotDrop(q, lk, spots[size_t(i)]);
                q.restore();
            }
            if (endSpot && *endSpot >= 0 && *endSpot < 20) {
                QPainterPath ring;
                ring.addEllipse(elWell(*endSpot), 13, 13);
                bio::bkStroke(q, lk, ring, 0xFF1A936F, 3.2);
            }
        },
        l.scale);
}

bool ElSpotPlatePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ElSpotPlatePainter&>(old);
    return o.m_spots.size() != m_spots.size() || o.m_endSpot != m_endSpot;
}

void ElFoamTubePainter::paint(QPainter& p, QSizeF size) const
{
    const ElTubeLayout l = elTubeLayout(size, m_tube.labelSize);
    if (l.scale <= 0)
        return;
    const BioKitLook& look = BioKitLook::standard();
    const ElFoamTube tube = m_tube;
    bio::bioKitPlace(
        p, look, l.origin,
        [tube](QPainter& q, const BioKitLook& lk) {
            q.save();
            q.translate(-36.92, 8);
            q.scale(0.42, 0.42);
            bio::paintStStand(q, lk);
            q.restore();
            bio::paintTtBack(q, lk);
            q.save();
            q.setClipPath(bio::ttClip(), Qt::IntersectClip);
            bio::bkLiquid(q, lk, 0xFFDCEFF8, -12, 12, -28, 2, 0.95);
            const QRgb chunk = tube.boiled ? 0xFF8A7F74 : tube.tissue;
            bio::bkFill(q, lk, shape(kChunk), chunk);
            bio::bkFill(q, lk, shape(kChunkShade), bio::bkA(lerpRgb(chunk, kInk, 0.5), 0.6));
            bio::bkStroke(q, lk, shape(kChunkShine), 0x66FFFFFF, 1.2, bio::bk_style::roundCap);
            bio::bkInk(q, lk, shape(kChunk), 1.4);
            if (tube.bubbleVigor > 0) {
                LabBubbleStyle style;
                style.vigor = tube.bubbleVigor;
                style.origin = QPointF(0, -11);
                paintLabBubbles(&q, QRectF(QPointF(-12, -28), QPointF(12, -4)), tube.phase, style);
            }
            const double d = elFoamUnits(tube.foamMm);
            if (d > 0.5) {
                const double top = -28 - d;
                q.fillRect(QRectF(QPointF(-14, top), QPointF(14, -27)), QColor::fromRgba(0xCCFFFFFF));
                // The foam's bubbles come from images kept per size (to a hundredth) at the
                // tube's scale, drawn where the vector bubbles would stand.
                const double px = bio::bioKitCanvasScale(q);
                const auto bubble = [&](double x, double y, double size) {
                    const double k = std::round(size * 100) / 100;
                    const Sprite& sprite =
                        spriteOf(kFoam + int(std::lround(k * 100)), kBubbleReach, k * px, 0,
                                 lk.inkScale(), bio::paintNkBub);
                    drawKept(q, sprite, QPointF(x, y));
                };
                for (const ElFoamBubble& b : elFoamBubbles())
                    if (b.y - 3 * b.size >= top)
                        bubble(b.x, b.y, b.size);
                if (elFoamCrownShown(tube.foamMm))
                    for (const ElFoamBubble& b : elFoamCrown())
                        bubble(b.x, top + 1.4 + 0.5 * b.y, b.size);
            }
            q.restore();
            bio::paintTtFront(q, lk);
            q.save();
            q.translate(0, -118);
            q.scale(1.13, 1.13);
            bio::paintStClamp(q, lk);
            q.restore();
        },
        l.scale);
    // The millimetre scale beside the tube.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(std::max(1, int(std::lround(m_tube.labelSize))));
    font.setWeight(QFont::Black);
    p.setFont(font);
    const QFontMetricsF fm(font);
    for (int v : {0, 50, 100}) {
        const double y = l.markY(v);
        const double x = l.origin.x() + 17 * l.scale;
        p.setPen(QPen(QColor::fromRgba(0xFF4F3E38), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 1, y), QPointF(x + 5, y));
        p.drawText(QPointF(x + 6, y + (fm.ascent() - fm.descent()) / 2), QString::number(v));
    }
    p.restore();
}

bool ElFoamTubePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const ElFoamTube& o = static_cast<const ElFoamTubePainter&>(old).m_tube;
    const ElFoamTube& n = m_tube;
    return o.foamMm != n.foamMm || o.tissue != n.tissue || o.boiled != n.boiled
           || o.labelSize != n.labelSize || o.bubbleVigor != n.bubbleVigor
           || (n.bubbleVigor > 0 && o.phase != n.phase);
}

void ElProductBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const double b = std::min(w, 30.0);
    QPainterPath bar;
    bar.addRoundedRect(QRectF((w - b) / 2, 0, b, h), 8, 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bar, Qt::white);
    p.setClipPath(bar, Qt::IntersectClip);
    const double top = elProductFillTop(m_fraction, h);
    p.fillRect(QRectF((w - b) / 2, top, b, h - top), QColor::fromRgba(0xFFFDBF7A));
    p.setClipping(false);
    p.setPen(QPen(QColor::fromRgba(kInk), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    p.restore();
}

bool ElProductBarPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const ElProductBarPainter&>(old).m_fraction != m_fraction;
}

QFont elPixelFont(double pixels, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(weight);
    return font;
}

std::vector<ElStageLegendItem> elStageLegendItems(ElEnzyme enzyme)
{
    const ElEnzymeInfo& info = elInfo(enzyme);
    const bool catalase = enzyme == ElEnzyme::catalase;
    // Catalase's product on the stage is the oxygen bubble; the other enzymes' are broken-off
    // fragments.
    return {{bioText(QStringLiteral("энзим")), 0xFF9564B0, true},
            {bioText(info.substrateName), 0xFFFC9D36, false},
            {bioText(info.productName), catalase ? 0xFF4DAEE5 : 0xFFFDBF7A, catalase}};
}

namespace {

constexpr double kPillPadX = 6;
constexpr double kPillPadY = 2;
constexpr double kSwatch = 9;
constexpr double kSwatchGap = 4;
constexpr double kPillGap = 3;

QFont legendFont(double pixels)
{
    return elPixelFont(pixels, QFont::ExtraBold);
}

}  // namespace

ElStageLegendLayout elStageLegendLayout(const std::vector<ElStageLegendItem>& items, QSizeF field,
                                        bool compact, double textScale)
{
    ElStageLegendLayout out;
    const double scaleOfText = textScale > 0 ? textScale : 1;
    out.fontPixels = std::max(1.0, double(std::lround((compact ? 12.1 : 10) * scaleOfText)));
    out.textSize = out.fontPixels;
    if (items.empty() || !(field.width() > 0) || !(field.height() > 0))
        return out;
    const QFontMetricsF fm(legendFont(out.fontPixels));
    const double pillH = std::max(kSwatch, fm.height()) + 2 * kPillPadY;
    std::vector<double> widths;
    for (const ElStageLegendItem& item : items)
        widths.push_back(kPillPadX + kSwatch + kSwatchGap
                         + std::ceil(fm.horizontalAdvance(item.label)) + kPillPadX);
    // The line each pill stands on, for each way of breaking them into lines.
    const int n = int(items.size());
    const auto lineOf = [](ElLegendLines lines, int i) {
        switch (lines) {
        case ElLegendLines::row:
            return 0;
        case ElLegendLines::twoAndOne:
            return i < 2 ? 0 : i - 1;
        case ElLegendLines::column:
            break;
        }
        return i;
    };
    const auto extent = [&](ElLegendLines lines) {
        std::vector<double> lineW;
        for (int i = 0; i < n; ++i) {
            const int l = lineOf(lines, i);
            if (int(lineW.size()) <= l)
                lineW.push_back(widths[std::size_t(i)]);
            else
                lineW[std::size_t(l)] += kPillGap + widths[std::size_t(i)];
        }
        const double w = *std::max_element(lineW.begin(), lineW.end());
        const double h = double(lineW.size()) * pillH + double(lineW.size() - 1) * kPillGap;
        return QSizeF(w, h);
    };
    // The pills keep to the field's lower half, inside its margins.
    const double roomW = field.width() - 2 * kElLegendMargin;
    const double roomH = field.height() / 2 - kElLegendMargin;
    const auto scaleFor = [&](ElLegendLines lines) {
        const QSizeF e = extent(lines);
        return std::max(0.0, std::min({1.0, roomW / e.width(), roomH / e.height()}));
    };
    std::vector<ElLegendLines> tries{ElLegendLines::column};
    if (!compact)
        tries = {ElLegendLines::row, ElLegendLines::twoAndOne, ElLegendLines::column};
    bool found = false;
    double best = -1;
    for (ElLegendLines lines : tries) {
        const double s = scaleFor(lines);
        if (s >= kElLegendLeastScale) {
            out.lines = lines;
            out.scale = s;
            found = true;
            break;
        }
        if (s > best) {
            best = s;
            out.lines = lines;
            out.scale = s;
        }
    }
    out.readable = found;
    out.textSize = out.fontPixels * out.scale;
    // Lines stack up from the bottom margin; each starts at the left margin.
    const double s = out.scale;
    const int lineCount = lineOf(out.lines, n - 1) + 1;
    const double top =
        field.height() - kElLegendMargin - (lineCount * pillH + (lineCount - 1) * kPillGap) * s;
    double x = kElLegendMargin;
    int line = 0;
    for (int i = 0; i < n; ++i) {
        const int l = lineOf(out.lines, i);
        if (l != line) {
            line = l;
            x = kElLegendMargin;
        }
        const QRectF pill(x, top + l * (pillH + kPillGap) * s, widths[std::size_t(i)] * s,
                          pillH * s);
        out.pills.push_back(pill);
        out.bounds = out.bounds.isNull() ? pill : out.bounds.united(pill);
        x += (widths[std::size_t(i)] + kPillGap) * s;
    }
    return out;
}

void ElStageLegendPainter::paint(QPainter& p, QSizeF size) const
{
    (void)size;
    if (m_layout.pills.size() != m_items.size())
        return;
    const QFont font = legendFont(m_layout.fontPixels);
    const QFontMetricsF fm(font);
    const double s = m_layout.scale;
    const QPointF origin = m_layout.bounds.topLeft();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const ElStageLegendItem& item = m_items[i];
        p.save();
        p.translate(m_layout.pills[i].topLeft() - origin);
        p.scale(s, s);
        const QRectF pill(0, 0, m_layout.pills[i].width() / s, m_layout.pills[i].height() / s);
        const double radius = pill.height() / 2;
        p.setPen(QPen(QColor::fromRgba(bio::bkA(kInk, 0.4)), 1.2));
        p.setBrush(QColor::fromRgba(bio::bkA(0xFFFFFFFF, 0.9)));
        p.drawRoundedRect(pill.adjusted(0.6, 0.6, -0.6, -0.6), radius - 0.6, radius - 0.6);
        const QRectF swatch(kPillPadX, (pill.height() - kSwatch) / 2, kSwatch, kSwatch);
        p.setPen(QPen(QColor::fromRgba(kInk), 1));
        p.setBrush(QColor::fromRgba(item.color));
        if (item.round)
            p.drawEllipse(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
        else
            p.drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(font);
        p.setPen(QColor::fromRgba(kInk));
        const double baseline = (pill.height() + fm.ascent() - fm.descent()) / 2;
        p.drawText(QPointF(kPillPadX + kSwatch + kSwatchGap, baseline), item.label);
        p.restore();
    }
    p.restore();
}

bool ElStageLegendPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const ElStageLegendPainter*>(&old);
    return !o || o->m_items != m_items || o->m_layout.pills != m_layout.pills
           || o->m_layout.fontPixels != m_layout.fontPixels;
}

}  // namespace zirvel
