#include "app/features/labs/secret_ink/view/secret_ink_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextBoundaryFinder>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::secret_ink {

namespace curves = platform::time::curves;
using platform::ui::blendToward;

namespace {

constexpr quint32 kInk = lab_kit::kInk;
constexpr quint32 kPaper = 0xFFFFFDF7;
constexpr quint32 kToasted = 0xFFEBC995;
constexpr quint32 kBurnt = 0xFF7A4A22;
constexpr quint32 kRed = lab_kit::kRed;
constexpr quint32 kSmoke = lab_kit::kGreyBrown;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

double frac(double x)
{
    return x - std::floor(x);
}

QPen outline(double scale)
{
    return labStroke(std::max(3 * scale, 2.25));
}

QFont wordFont(double size)
{
    return AppText::body(size, {.height = 1.1, .weight = 800}).font();
}

// An S-shaped wisp from `start` up by two quadratic curves of (±b, −a) to (0, −2a) each.
QPainterPath wisp(QPointF start, double a, double b)
{
    QPainterPath path(start);
    path.quadTo(start + QPointF(b, -a), start + QPointF(0, -2 * a));
    const QPointF mid = start + QPointF(0, -2 * a);
    path.quadTo(mid + QPointF(-b, -a), mid + QPointF(0, -2 * a));
    return path;
}

void strokeWisp(QPainter& p, const QPainterPath& path, QColor colour, double opacity, double width)
{
    colour.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
}

// The word's graphemes with where each starts within the whole word.
struct Letter {
    QString text;
    double x;
};
std::vector<Letter> lettersOf(const QString& word, const QFont& font)
{
    std::vector<Letter> out;
    QFontMetricsF fm(font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int end = finder.position();
        out.push_back({word.mid(start, end - start), fm.horizontalAdvance(word.left(start))});
        start = end;
    }
    return out;
}

// The written word on the sheet, centred in `box` and scaled down to fit.
void paintInkWord(QPainter& p, const QRectF& box, const SecretInkStageLook& look, double u)
{
    if (look.phase == SecretInkPhase::blank || look.word.isEmpty() || look.wordOpacity <= 0)
        return;
    const QFont font = wordFont(64 * u);
    QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(look.word);
    const double h = fm.height();
    const double k = std::min({1.0, box.width() / std::max(w, 1.0), box.height() / std::max(h, 1.0)});
    p.save();
    p.translate(box.center());
    p.scale(k, k);
    const QRectF word(-w / 2, -h / 2, w, h);
    p.setFont(font);
    p.setPen(secretInkWetColour(look.ink));
    p.setOpacity(p.opacity() * look.wordOpacity);
    const double baseline = word.top() + fm.ascent();
    if (look.phase == SecretInkPhase::wet) {
        const double r = std::clamp((look.stroke - 0.18) / 0.64, 0.0, 1.0);
        if (r > 0) {
            if (r < 1)
                p.setClipRect(QRectF(word.left() - h, word.top() - h, h + r * w, 3 * h));
            p.drawText(QPointF(word.left(), baseline), look.word);
        }
    } else if (look.drying < 1) {
        const double t = 1.7 * look.drying;
        const auto letters = lettersOf(look.word, font);
        const double base = p.opacity();
        for (size_t i = 0; i < letters.size(); ++i) {
            const double a = secretInkLetterOpacity(t, int(i), look.seed);
            if (a <= 0)
                continue;
            p.setOpacity(base * a);
            p.drawText(QPointF(word.left() + letters[i].x, baseline), letters[i].text);
        }
    }
    p.restore();
}

void paintRays(QPainter& p, int heat, double loop)
{
    if (heat <= 0)
        return;
    struct Ray {
        double x, y, a, b;
    };
    static constexpr Ray kRays[] = {{160, 62, -14, 14}, {210, 64, -4, 16}, {270, 64, 4, 16}, {320, 62, 14, 14}};
    const QColor colour = heat >= 5 ? argb(kRed) : secretInkHeatOrange();
    for (int i = 0; i < 4; ++i) {
        const double q = frac((18 * loop - 0.3 * i) / 1.2);
        const double g = curves::easeInOut(q < 0.5 ? 2 * q : 2 * (1 - q));
        const Ray& r = kRays[i];
        QColor c = colour;
        c.setAlphaF(std::min(0.7 + 0.3 * g, 1.0));
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.x - 240, r.y),
                   QPointF(r.x - 240 + r.a * (0.7 + 0.08 * heat), r.y + r.b * (1 + 0.14 * g)));
    }
}

void paintLamp(QPainter& p, double width, double h, int heat, double loop)
{
    const double s = std::min(h / 84, 1.0);
    if (s <= 0)
        return;
    p.save();
    p.translate(width / 2, 0);
    p.scale(s, s);
    paintRays(p, heat, loop);
    const QPen pen = labStroke(std::max(3.0, 2.25 / s));
    QPainterPath shade;
    shade.addPolygon(QPolygonF({QPointF(-90, 6), QPointF(90, 6), QPointF(60, 40), QPointF(-60, 40)}));
    shade.closeSubpath();
    p.fillPath(shade, argb(0xFFD7D3CE));
    p.strokePath(shade, pen);
    QPainterPath bulb;
    bulb.addRoundedRect(QRectF(-50, 40, 100, 10), 5, 5);
    p.fillPath(bulb, heat > 0 ? argb(lab_kit::kYellow) : QColor(Qt::white));
    p.strokePath(bulb, pen);
    p.restore();
}

void paintHaze(QPainter& p, double width, double h, double loop)
{
    const double s = std::min(h / 130, 1.0);
    if (s <= 0)
        return;
    struct Stroke {
        double x, y, a, b, phase;
    };
    static constexpr Stroke kStrokes[] = {
        {150, 58, 8, 5, 0}, {240, 58, 8, 5, 0.5}, {330, 58, 8, 5, 1.0}, {195, 56, 7, 4, 0.75}, {285, 56, 7, 4, 0.25}};
    p.save();
    p.translate(width / 2, 0);
    p.scale(s, s);
    p.translate(-240, 70);
    for (const Stroke& st : kStrokes) {
        const double q = frac((18 * loop - st.phase) / 1.5);
        const double o = q < 0.3 ? 0.55 * q / 0.3 : 0.55 * (1 - q) / 0.7;
        if (o <= 0.01)
            continue;
        strokeWisp(p, wisp(QPointF(st.x, st.y - 28 * q), st.a, st.b), argb(lab_kit::kOrange), o,
                   std::max(2.5, 1.875 / s));
    }
    p.restore();
}

void paintSmoke(QPainter& p, const QRectF& box, double loop)
{
    struct Puff {
        double x, y, phase;
    };
    static constexpr Puff kPuffs[] = {{28, 62, 0}, {52, 60, 0.7}};
    for (const Puff& puff : kPuffs) {
        const double q = frac((18 * loop - puff.phase) / 1.8);
        const double o = q < 0.25 ? 0.6 * q / 0.25 : 0.6 * (1 - q) / 0.75;
        if (o <= 0.01)
            continue;
        p.save();
        p.translate(box.topLeft());
        p.translate(8 * q, -54 * q);
        p.scale(0.6 + 0.9 * q, 0.6 + 0.9 * q);
        strokeWisp(p, wisp(QPointF(puff.x, puff.y), 8, -6), argb(kSmoke), o, 3);
        p.restore();
    }
}

// The burnt rim: brown fading in from the card's edge about 8m deep. A blur of σ = 11m is
// stood in for by nested rounded rims whose strength falls off as a normal curve does.
void paintScorch(QPainter& p, const QRectF& card, double m)
{
    if (m <= 0 || card.isEmpty())
        return;
    const double sigma = std::max(11 * m, 0.1);
    const double depth = 8 * m;
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, 3, 3);
    p.setClipPath(clip);
    constexpr int kRings = 8;
    const double reach = depth + 1.5 * sigma;
    const double step = reach / kRings;
    for (int i = 0; i < kRings; ++i) {
        const double inset = (i + 0.5) * step;
        // Strength of the blurred edge at this depth: 1 − Φ((inset − depth) / σ), roughly.
        const double z = (inset - depth) / sigma;
        const double cover = 0.5 * std::erfc(z / std::sqrt(2.0));
        QColor c = argb(kBurnt);
        c.setAlphaF(std::clamp(0.55 * m * cover, 0.0, 1.0));
        p.setPen(QPen(c, step + 0.5));
        const QRectF r = card.adjusted(inset, inset, -inset, -inset);
        if (r.width() <= 0 || r.height() <= 0)
            break;
        p.drawRoundedRect(r, std::max(3 - inset, 0.0), std::max(3 - inset, 0.0));
    }
    p.restore();
}

}  // namespace

QColor secretInkColour(SecretInkKind kind)
{
    switch (kind) {
    case SecretInkKind::lemon:
        return argb(0xFFF7E58A);
    case SecretInkKind::milk:
        return argb(0xFFF6F3EC);
    case SecretInkKind::water:
        break;
    }
    return argb(0xFFCDE8F6);
}

QColor secretInkWetColour(SecretInkKind kind)
{
    return blendToward(secretInkColour(kind), argb(kInk), 0.08);
}

QColor secretInkBrown(SecretInkKind kind)
{
    return kind == SecretInkKind::milk ? argb(0xFF9A6A3C) : argb(kBurnt);
}

QColor secretInkPaperColour(int heat)
{
    if (heat >= 5)
        return argb(kToasted);
    if (heat == 4)
        return blendToward(argb(kPaper), argb(kToasted), 0.3);
    return argb(kPaper);
}

QColor secretInkHeatOrange()
{
    return blendToward(argb(lab_kit::kYellow), argb(lab_kit::kOrange), 0.45);
}

QColor secretInkScorchedEdge()
{
    return blendToward(argb(kBurnt), argb(kToasted), 0.15);
}

QColor secretInkScorchedText()
{
    return blendToward(argb(kBurnt), argb(kInk), 0.6);
}

const QImage& SecretInkCardCache::developed(const SecretInkCardLook& look, QSizeF size, double dpr)
{
    const QString key = QStringLiteral("%1|%2|%3|%4x%5|%6|%7")
                            .arg(look.word)
                            .arg(look.fontSize)
                            .arg(std::round(look.level * 100) / 100)
                            .arg(qRound(size.width() * dpr))
                            .arg(qRound(size.height() * dpr))
                            .arg(look.text.rgba())
                            .arg(dpr);
    auto it = m_images.find(key);
    if (it != m_images.end())
        return *it;
    if (m_images.size() > 64)
        m_images.clear();
    ++m_made;
    QImage image(QSize(std::max(1, qRound(size.width() * dpr)), std::max(1, qRound(size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const double level = std::round(look.level * 100) / 100;
    if (level > 0.001 && !size.isEmpty()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont font = wordFont(look.fontSize);
        QFontMetricsF fm(font);
        const double w = fm.horizontalAdvance(look.word);
        const double h = fm.height();
        const double k = std::min({1.0, size.width() / std::max(w, 1.0), size.height() / std::max(h, 1.0)});
        // The word box, centred and scaled down to fit.
        const QRectF box(QPointF((size.width() - w * k) / 2, (size.height() - h * k) / 2), QSizeF(w * k, h * k));
        p.save();
        p.translate(box.topLeft());
        p.scale(k, k);
        p.setFont(font);
        p.setPen(look.text);
        p.drawText(QPointF(0, fm.ascent()), look.word);
        p.restore();
        // Only where a spot covers it does the word stay.
        QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(dpr);
        mask.fill(Qt::transparent);
        {
            QPainter m(&mask);
            m.setRenderHint(QPainter::Antialiasing);
            m.setPen(Qt::NoPen);
            for (int n = 0; n < 5; ++n) {
                const QSizeF share = secretInkSpot(n, level);
                const QSizeF spot(share.width() * box.width(), share.height() * box.height());
                if (spot.width() <= 0.5 || spot.height() <= 0.5)
                    continue;
                const QPointF anchor = secretInkSpotAnchor(n);
                const QPointF c(box.left() + (box.width() - spot.width()) * anchor.x() + spot.width() / 2,
                                box.top() + (box.height() - spot.height()) * anchor.y() + spot.height() / 2);
                QRadialGradient blob(QPointF(0, 0), 1);
                blob.setColorAt(0, Qt::black);
                blob.setColorAt(0.62, Qt::black);
                blob.setColorAt(1, Qt::transparent);
                m.save();
                m.translate(c);
                m.scale(spot.width() / 2, spot.height() / 2);
                m.setBrush(blob);
                m.drawEllipse(QPointF(0, 0), 1, 1);
                m.restore();
            }
        }
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QPointF(0, 0), mask);
    }
    return *m_images.insert(key, image);
}

void paintSecretInkCard(QPainter& p, const QRectF& box, const SecretInkCardLook& look, SecretInkCardCache& cache)
{
    if (box.isEmpty())
        return;
    p.save();
    p.translate(box.center());
    p.rotate(look.tilt);
    const QRectF card(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    QPainterPath shape;
    shape.addRoundedRect(card, 6, 6);
    p.fillPath(shape, look.fill);
    paintScorch(p, card, look.scorch);
    if (look.opacity > 0 && look.level > 0.001) {
        const QRectF inner = card.adjusted(6, 6, -6, -6);
        // Made at the pixels it lands on: the stage is shown scaled, and the card turned.
        const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
        const double dpr = std::clamp(scale * (p.device() ? p.device()->devicePixelRatioF() : 1.0), 1.0, 4.0);
        const QImage& word = cache.developed(look, inner.size(), dpr);
        p.setOpacity(p.opacity() * std::clamp(look.opacity, 0.0, 1.0));
        p.drawImage(inner.topLeft(), word);
        p.setOpacity(1);
    }
    p.setPen(QPen(look.border, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    p.restore();
}

std::vector<SecretInkPaperSlot> secretInkPaperSlots(QSizeF size, int count)
{
    std::vector<SecretInkPaperSlot> out;
    if (count <= 0)
        return out;
    const double k = std::min((size.width() - 16) / 480, 1.0);
    const QRectF row(14, 84 * k + 4, std::max(size.width() - 28, 0.0),
                     std::max(size.height() - 48 - (84 * k + 4), 0.0));
    const double slotW = (row.width() - 20) / 3;
    const double used = count * slotW + (count - 1) * 10;
    double x = row.left() + (row.width() - used) / 2;
    for (int i = 0; i < count; ++i, x += slotW + 10) {
        const double a = std::max(slotW - 6, 0.0);
        const double b = std::max(std::min(row.height() - 18 - 5, 1.3 * a), 0.0);
        // The card and its name are centred in the slot together.
        const double top = row.top() + (row.height() - (b + 5 + 18)) / 2;
        const QRectF card(x + (slotW - a) / 2, top, a, b);
        out.push_back({card, QRectF(x, card.bottom() + 5, slotW, 18),
                       QRectF(card.left() + a / 2 - 40, card.top() - 34, 80, 70)});
    }
    return out;
}

void SecretInkStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look.step == SecretInkStep::heat)
        paintHeat(p, size);
    else if (m_look.step == SecretInkStep::write)
        paintWrite(p, size);
    paintLabFloor(p, size, size.height() - SecretInkWriteGeo::kBench);
}

void SecretInkStagePainter::paintWrite(QPainter& p, QSizeF size) const
{
    const SecretInkWriteGeo g(size);
    const double u = g.u;
    const QPen pen = outline(u);
    // The sheet, turned 3° anticlockwise about its centre, with the word on it.
    p.save();
    p.translate(g.sheet.center());
    p.rotate(-3);
    const QRectF sheet(-g.sheet.width() / 2, -g.sheet.height() / 2, g.sheet.width(), g.sheet.height());
    QPainterPath paper;
    paper.addRoundedRect(sheet, 6 * u, 6 * u);
    p.fillPath(paper, argb(kPaper));
    p.strokePath(paper, labStroke(std::max(3.5 * u, 2.5)));
    const double guideY = sheet.top() + 168 * u;
    p.setPen(QPen(argb(0xFFEFE6DA), std::max(2 * u, 1.5)));
    p.drawLine(QPointF(sheet.left() + 24 * u, guideY), QPointF(sheet.right() - 24 * u, guideY));
    paintInkWord(p, sheet.adjusted(16 * u, 12 * u, -16 * u, -12 * u), m_look, u);
    p.restore();

    // The ink cup, standing on the bench.
    QPainterPath glass;
    glass.addPolygon(QPolygonF({g.cupAt(58, 250), g.cupAt(96, 250), g.cupAt(92, 272), g.cupAt(62, 272)}));
    glass.closeSubpath();
    p.fillPath(glass, argb(0xFFF4FAFD));
    QPainterPath ink;
    ink.addPolygon(QPolygonF({g.cupAt(60, 258), g.cupAt(94, 258), g.cupAt(92, 270), g.cupAt(62, 270)}));
    ink.closeSubpath();
    p.fillPath(ink, secretInkColour(m_look.ink));
    p.strokePath(glass, pen);

    // The steam while the writing dries.
    if (m_look.drying > 0 && m_look.drying < 1) {
        for (int i = 0; i < 3; ++i) {
            const auto w = secretInkWisp(1.7 * m_look.drying, i);
            if (!w)
                continue;
            const QPointF start = g.at(196 + 44 * i, 112 - w->rise - (i == 1 ? 8 : 0));
            strokeWisp(p, wisp(start, 9 * u, -7 * u), argb(kSmoke), w->opacity, std::max(3 * u, 2.25));
        }
    }

    // The swab, turned 32° clockwise about its tip.
    const QPointF tip = secretInkTip(m_look.stroke);
    p.save();
    p.translate(g.at(tip.x(), tip.y()));
    p.rotate(32);
    p.scale(u, u);
    const QPen design = labStroke(std::max(3.0, 2.25 / u));
    QPainterPath stick;
    stick.addRoundedRect(QRectF(-5, -110, 10, 110), 5, 5);
    p.fillPath(stick, Qt::white);
    p.strokePath(stick, design);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 9, 12);
    p.fillPath(head, secretInkColour(m_look.ink));
    p.strokePath(head, design);
    p.restore();
}

void SecretInkStagePainter::paintHeat(QPainter& p, QSizeF size) const
{
    const double k = std::min((size.width() - 16) / 480, 1.0);
    // The warm glow from just above the top centre.
    if (m_look.glow > 0) {
        const QRectF area(0, 0, size.width(), size.height() - SecretInkWriteGeo::kBench);
        const double r = 1.25 * std::min(area.width(), area.height());
        QRadialGradient glow(QPointF(area.center().x(), area.top() - 0.1 * area.height() / 2), r);
        QColor c = argb(lab_kit::kYellow);
        c.setAlphaF(std::clamp(0.07 * m_look.glow, 0.0, 1.0));
        glow.setColorAt(0, c);
        c.setAlphaF(0);
        glow.setColorAt(1, c);
        // Kept out of the card's rounded top corners.
        QPainterPath shape;
        shape.addRoundedRect(area.adjusted(0, 0, 0, kLabStageCorner), kLabStageCorner, kLabStageCorner);
        p.fillPath(shape.intersected([&] {
            QPainterPath a;
            a.addRect(area);
            return a;
        }()),
                   glow);
    }
    paintLamp(p, size.width(), 84 * k, m_look.heat, m_look.loop);
    if (m_look.heat > 0)
        paintHaze(p, size.width(), 130 * k, m_look.loop);
    const auto slots = secretInkPaperSlots(size, int(m_look.cards.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (m_look.heat >= 5)
            paintSmoke(p, slots[i].smoke, m_look.loop);
        paintSecretInkCard(p, slots[i].card, m_look.cards[i], *m_cache);
    }
}

void SecretInkCardPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    paintSecretInkCard(p, QRectF(QPointF(0, 0), size), m_look, *m_cache);
}

bool SecretInkCardPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const SecretInkCardPainter*>(&old);
    return !o || o->m_look.word != m_look.word || o->m_look.level != m_look.level || o->m_look.opacity != m_look.opacity
           || o->m_look.fill != m_look.fill || o->m_look.scorch != m_look.scorch || o->m_look.tilt != m_look.tilt;
}

}  // namespace zirvel::labs::secret_ink
