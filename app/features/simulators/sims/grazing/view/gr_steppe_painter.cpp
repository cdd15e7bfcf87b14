#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::grazing {

using namespace zirvel::bio;

namespace {

constexpr QRgb kGoatBrown = 0xFF8D6E63;

double h(int n, int k)
{
    return fieldsampling::fsHash(n, k);
}

QRgb lerpRgb(QRgb a, QRgb b, double t)
{
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

// Which of the scene's drawing steps are drawn, in order: those in [from, to). A picture drawn in
// parts draws each part's run of steps over the runs before it, so the parts together paint what
// one drawing of the whole does.
struct Steps {
    int from = 0;
    int to = std::numeric_limits<int>::max();
    mutable int at = 0;
    bool take() const
    {
        const int i = at++;
        return i >= from && i < to;
    }
};

struct Scene {
    QPainter& p;
    QStringList* names;
    const Steps& steps;
    void note(const char* name) const
    {
        if (names)
            names->append(QString::fromLatin1(name));
    }
    void place(const char* name, const BioKitLook& look, QPointF at, const BioKitFigure& figure,
               double scale, bool mirror = false) const
    {
        note(name);
        bioKitPlace(p, look, at, figure, scale, mirror);
    }
};

// The landscape tile repeated from `start` to `toX`, through the picture cache (the look's
// opacity is in its key, stepped to tenths by the caller).
void strip(const Scene& s, const char* name, const BioKitLook& look, QPointF start,
           void (*tile)(QPainter&, const BioKitLook&), double scale, double toX)
{
    if (look.alpha() <= 0 || !(scale > 0))
        return;
    const QString key = QStringLiteral("gr-tile|") + QLatin1String(name);
    for (double x = start.x(); x < toX; x += 600 * scale)
        if (s.steps.take())
            s.place(name, look, QPointF(x, start.y()),
                    [key, tile](QPainter& q, const BioKitLook& l) { bkCached(q, l, key, tile); }, scale);
}

void oval(QPainter& p, QPointF c, double w, double hgt, QColor colour)
{
    QPainterPath path;
    path.addEllipse(c, w / 2, hgt / 2);
    bkFillExact(p, path, colour);
}

void snowTips(QPainter& p, QPointF pos, int index, double e, double s, bool zud, int seed)
{
    const double f = zud ? 1.0 : 1.8;
    QColor ice = QColor::fromRgba(0xFFD6E2EE);
    ice.setAlphaF(float(s));
    oval(p, QPointF(pos.x(), pos.y() + e), 13 * e, 3.7 * e, ice);
    QColor straw = QColor::fromRgba(0xFFC9A860);
    straw.setAlphaF(float(s));
    for (int j = 0; j < 4; ++j) {
        const QPointF from(pos.x() + (1.87 * j - 2.8) * e, pos.y());
        const QPointF by((0.93 * j - 1.4) * e * f, -(5 + 2.5 * h(4 * index + j, seed + 71)) * e * f);
        QPainterPath blade(from);
        blade.lineTo(from + by);
        bkStrokeExact(p, blade, straw, std::max(1.7 * e, 1.0), bk_style::roundCap);
    }
}

void snowAtFeet(QPainter& p, const BioKitLook& snowLook, QPointF pos, bool zud, double sc)
{
    const double hw = 156 * sc / 2;
    const double hh = (zud ? 36.6 : 21) * sc / 2;
    bkSoftOval(p, snowLook, QRectF(pos.x() - hw, pos.y() - 4.7 * sc - hh, 2 * hw, 2 * hh),
               0xFFFFFFFF, 9.4 * sc);
    bkSoftOval(p, snowLook,
               QRectF(pos.x() - 64 * sc, pos.y() + 7 * sc - 9.9 * sc, 128 * sc, 19.8 * sc),
               0x99D6E2EE, 9.4 * sc);
}

void drawItem(const Scene& s, const GrSceneItem& item, const BioKitLook& plantLook,
              const BioKitLook& snowLook, double e, double snow, bool zud, int seed)
{
    switch (item.kind) {
    case GrItemKind::tuft:
    case GrItemKind::grazedTuft:
        if (snow < 1) {
            if (item.kind == GrItemKind::tuft)
                s.place("paintBpStipa", plantLook, item.pos, paintBpStipa, item.scale);
            else
                s.place("paintBpStipaGrazed", plantLook, item.pos, paintBpStipaGrazed, item.scale);
        }
        if (snow > 0)
            snowTips(s.p, item.pos, item.index, e, snow, zud, seed);
        break;
    case GrItemKind::wormwood:
        if (snow < 1)
            s.place("paintBpArtemisia", plantLook, item.pos, paintBpArtemisia, item.scale,
                    item.mirrored);
        break;
    case GrItemKind::weed:
        if (snow < 1)
            s.place("paintBpWeed", plantLook, item.pos, paintBpWeed, item.scale, item.mirrored);
        break;
    case GrItemKind::sheep:
    case GrItemKind::goat: {
        const BioKitLook& look = BioKitLook::standard();
        if (item.kind == GrItemKind::sheep)
            s.place("paintBaSheep", look, item.pos,
                    [](QPainter& q, const BioKitLook& l) { paintBaSheep(q, l); }, item.scale,
                    item.mirrored);
        else if (item.brown)
            s.place("paintBaGoat", look, item.pos,
                    [](QPainter& q, const BioKitLook& l) { paintBaGoat(q, l, {.coat = kGoatBrown}); },
                    item.scale, item.mirrored);
        else
            s.place("paintBaGoat", look, item.pos,
                    [](QPainter& q, const BioKitLook& l) { paintBaGoat(q, l); }, item.scale,
                    item.mirrored);
        if (snow > 0)
            snowAtFeet(s.p, snowLook, item.pos, zud, item.scale);
        break;
    }
    }
}

// The scene under no snow or under full snow: every figure at its own full look.
void paintSettled(QPainter& p, const GrSceneInput& in, QSizeF size, QStringList* figures,
                  const Steps& steps = Steps{})
{
    const GrSceneLayout l = grSceneLayout(in, size);
    const double W = size.width();
    const double H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const Scene scene{p, figures, steps};
    const double s = std::clamp(in.snow, 0.0, 1.0);
    const BioKitLook plantLook = BioKitLook::standard().faded(1 - s);
    const BioKitLook snowLook = BioKitLook::standard().faded(s);
    const double v = l.v;

    p.save();
    p.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);
    const double o = l.horizon;
    const double ts = l.tileScale;
    const QRgb ground =
        lerpRgb(lerpRgb(0xFFB2C677, 0xFFD2BE8E, l.grazedLook), 0xFFFFFFFF, l.winterLook);
    if (steps.take())
        p.fillRect(QRectF(0, o + 74 * ts - 2 * H / 300, W, H), QColor::fromRgba(ground));

    const QPointF tileAt(-0.2 * H, o + 74 * ts);
    if (l.winterLook < 1) {
        if (l.grazedLook < 1)
            strip(scene, "paintBsSteppe", BioKitLook::standard(), tileAt, paintBsSteppe, ts, W);
        if (l.grazedLook > 0)
            strip(scene, "paintBsSteppeGrazed", BioKitLook::standard().faded(l.grazedLook), tileAt,
                  paintBsSteppeGrazed, ts, W);
    }
    if (l.winterLook > 0)
        strip(scene, "paintBsSteppeWinter", BioKitLook::standard().faded(l.winterLook), tileAt,
              paintBsSteppeWinter, ts, W);

    for (const GrSceneOval& d : l.drifts) {
        if (steps.take())
            bkSoftOval(p, snowLook,
                       QRectF(d.centre.x() - d.halfWidth, d.centre.y() - d.halfHeight, 2 * d.halfWidth,
                              2 * d.halfHeight),
                       0xB3D6E2EE, 4 * v);
    }
    for (const GrSceneOval& c : l.patches) {
        if (!steps.take())
            continue;
        const double A = c.halfWidth;
        const double B = c.halfHeight;
        bkSoftOval(p, plantLook, QRectF(c.centre.x() - A, c.centre.y() - B, 2 * A, 2 * B),
                   0xE6D7B98E, 2 * v);
        const QPointF inner(c.centre.x(), c.centre.y() + 0.2 * B);
        bkSoftOval(p, plantLook, QRectF(inner.x() - 0.7 * A, inner.y() - B / 2, 1.4 * A, B),
                   0x80C4A374, 2 * v);
    }

    const double diff = H - l.fieldTop;
    auto unit = [&](const GrSceneItem& item) {
        return (0.85 + 0.3 * std::clamp((item.y - l.fieldTop) / diff, 0.0, 1.0)) * v;
    };
    auto isAnimal = [](const GrSceneItem& i) {
        return i.kind == GrItemKind::sheep || i.kind == GrItemKind::goat;
    };
    if (in.dry > 0 && s < 1) {
        for (const GrSceneItem& item : l.items)
            if (!isAnimal(item) && steps.take())
                drawItem(scene, item, plantLook, snowLook, unit(item), s, in.zud, in.seed);
        QColor tint = QColor::fromRgba(0xFFD9B45A);
        tint.setAlphaF(float(std::clamp(in.dry * 0.6 * (1 - s), 0.0, 1.0)));
        if (steps.take())
            p.fillRect(QRectF(0, o, W, H), tint);
        for (const GrSceneItem& item : l.items)
            if (isAnimal(item) && steps.take())
                drawItem(scene, item, plantLook, snowLook, unit(item), s, in.zud, in.seed);
    } else {
        for (const GrSceneItem& item : l.items)
            if (steps.take())
                drawItem(scene, item, plantLook, snowLook, unit(item), s, in.zud, in.seed);
    }

    if (!l.flakes.empty() && steps.take()) {
        QColor white(255, 255, 255);
        white.setAlphaF(float(s));
        for (const GrSceneFlake& f : l.flakes)
            oval(p, f.centre, 2 * f.radius, 2 * f.radius, white);
    }
    p.restore();
}


// The winter's pictures, kept while the snow lies: the steppe as it was before the snow and the
// snowed-under one, so a snowfall draws each once and then only blends them (the bare one changes
// every frame while the snow thaws, so it keeps only the last).
BkImageShelf& bareShelf()
{
    static BkImageShelf shelf(1);
    return shelf;
}

BkImageShelf& snowShelf()
{
    static BkImageShelf shelf(2);
    return shelf;
}

// The still autumn, kept while the winter's pictures are drawn ahead under it.
BkImageShelf& autumnShelf()
{
    static BkImageShelf shelf(1);
    return shelf;
}

QString sceneKey(const GrSceneInput& in, QSizeF size)
{
    const auto n = [](double x) { return QString::number(x, 'g', 17); };
    return QStringLiteral("gr-scene|%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(n(in.grass), n(in.height), QString::number(in.sheep), QString::number(in.goats),
             in.zud ? QStringLiteral("z") : QStringLiteral("n"), n(in.dry), QString::number(in.seed),
             n(in.snow), n(size.width()))
        .arg(n(size.height()));
}

void paintKept(QPainter& p, BkImageShelf& shelf, const GrSceneInput& in, QSizeF size)
{
    bkShelved(p, BioKitLook::standard(), shelf, sceneKey(in, size), QRectF(QPointF(), size),
              [&](QPainter& q, const BioKitLook&) { paintSettled(q, in, size, nullptr); });
}

}  // namespace

GrSceneInput grUnderFullSnow(const GrSceneInput& in)
{
    GrSceneInput out = in;
    out.snow = 1;
    out.grass = grRound(30 * std::clamp(in.grass, 0.0, 1.0)) / 30.0;
    out.height = 1;
    out.dry = 0;
    return out;
}

int grSnowPicturesDrawn()
{
    return bareShelf().drawn() + snowShelf().drawn();
}

void grForgetSnowPictures()
{
    bareShelf().clear();
    snowShelf().clear();
    autumnShelf().clear();
}

void grPaintSteppe(QPainter& p, const GrSceneInput& in, QSizeF size, QStringList* figures)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const double s = std::clamp(in.snow, 0.0, 1.0);
    GrSceneInput bare = in;
    bare.snow = 0;
    const GrSceneInput snowed = grUnderFullSnow(in);
    if (s <= 0) {
        paintSettled(p, bare, size, figures);
        return;
    }
    // Under snow, falling or thawing: the bare steppe with the snowed-under one over it, as
    // opaque as the snow lies deep.
    if (s < 1) {
        if (figures)
            paintSettled(p, bare, size, figures);
        else
            paintKept(p, bareShelf(), bare, size);
    }
    p.save();
    p.setOpacity(p.opacity() * s);
    if (figures) {
        GrSceneInput asIs = in;
        asIs.snow = 1;
        paintSettled(p, asIs, size, figures);
    } else
        paintKept(p, snowShelf(), snowed, size);
    p.restore();
}

void grPaintSteppeAhead(QPainter& p, const GrSceneInput& in, const GrSceneInput& ahead, int step, int steps,
                        QSizeF size, const std::optional<GrSceneInput>& afterLoss)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const int pictures = afterLoss ? 3 : 2;
    if (!(in.snow <= 0) || steps < pictures) {
        grPaintSteppe(p, in, size);
        return;
    }
    paintKept(p, autumnShelf(), in, size);
    const int half = steps / pictures;
    const QRectF bounds(QPointF(), size);
    const BioKitLook& look = BioKitLook::standard();
    GrSceneInput bare = ahead;
    bare.snow = 0;
    // Each picture's drawing steps in `parts` runs of about the same length.
    const auto inParts = [&](const GrSceneInput& scene) {
        return [&scene, size](QPainter& q, int part, int parts) {
            Steps count;
            count.to = 0;
            paintSettled(q, scene, size, nullptr, count);
            Steps run;
            run.from = count.at * part / parts;
            run.to = part + 1 >= parts ? std::numeric_limits<int>::max() : count.at * (part + 1) / parts;
            paintSettled(q, scene, size, nullptr, run);
        };
    };
    if (step > 0)
        bkShelvedAhead(p, look, bareShelf(), sceneKey(bare, size), bounds, inParts(bare), std::min(step, half),
                       half);
    const GrSceneInput snowed = grUnderFullSnow(ahead);
    const int second = afterLoss ? 2 * half : steps;
    if (step > half)
        bkShelvedAhead(p, look, snowShelf(), sceneKey(snowed, size), bounds, inParts(snowed),
                       std::min(step, second) - half, second - half);
    if (afterLoss && step > second) {
        const GrSceneInput left = grUnderFullSnow(*afterLoss);
        bkShelvedAhead(p, look, snowShelf(), sceneKey(left, size), bounds, inParts(left), step - second,
                       steps - second);
    }
}

void GrSteppePainter::paint(QPainter& painter, QSizeF size) const
{
    if (m_ahead)
        grPaintSteppeAhead(painter, m_in, *m_ahead, m_step, m_steps, size, m_afterLoss);
    else
        grPaintSteppe(painter, m_in, size);
}

bool GrSteppePainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const GrSteppePainter*>(&old);
    return !o || !(o->m_in == m_in) || o->m_ahead.has_value() != m_ahead.has_value()
           || (m_ahead && (!(*o->m_ahead == *m_ahead) || o->m_step != m_step))
           || o->m_afterLoss.has_value() != m_afterLoss.has_value()
           || (m_afterLoss && !(*o->m_afterLoss == *m_afterLoss));
}

}  // namespace zirvel::grazing
