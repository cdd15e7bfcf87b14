#include "app/features/simulators/sims/genetic_cross/view/gc_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;

// An oval w × h turned by `degrees` and moved to (x, y).
QPainterPath oval(double w, double h, double x, double y, double degrees = 0)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), w / 2, h / 2);
    QTransform t;
    t.translate(x, y);
    t.rotate(degrees);
    return t.map(path);
}

struct PeaShapes {
    QPainterPath smooth = oval(36.4, 39.6, 0, 0);
    QPainterPath smoothGloss = oval(6, 10.2, -6.3, -7.5, -35);
    QPainterPath smoothHilum = oval(4, 10.2, -12.3, 9.9, -50);
    QPainterPath wrinkled = bkParsePath(QStringLiteral(
        "M15.6,-7.1 Q21.1,-2.1 17.4,3.8 Q13.8,9.7 6.3,14.2 Q-1.3,18.6 -6.6,14.8 Q-11.9,10.9 "
        "-16.8,5.8 Q-21.7,0.7 -17.2,-3.9 Q-12.7,-8.6 -4.6,-13.8 Q3.6,-18.9 6.8,-15.5 Q10.1,-12.1 "
        "15.6,-7.1 Z"));
    QPainterPath dimples = [] {
        QPainterPath p;
        p.addPath(oval(6, 11.4, 7.6, 5.4, 35.2));
        p.addPath(oval(6, 11.4, -6.6, 6, 137.6));
        p.addPath(oval(6, 11.4, -7, -4.7, -146));
        p.addPath(oval(6, 11.4, 5.6, -6.7, -50.2));
        return p;
    }();
    QPainterPath creases = bkParsePath(QStringLiteral(
        "M13.4,9.5 Q11.2,5.8 4.2,5.4 M-11.6,10.6 Q-6.5,5 -5.4,2.6 M-12.4,-8.3 Q-6.2,-7.4 -4.1,-2.8 "
        "M9.8,-11.7 Q10,-9.2 5.5,-2.8"));
    QPainterPath wrinkledGloss = oval(4.4, 7.8, -6.5, -7.8, -35);
};

const PeaShapes& peaShapes()
{
    static const PeaShapes shapes;
    return shapes;
}

struct HornShapes {
    QPainterPath back = bkParsePath(
        QStringLiteral("M-82,-146 Q-80,-156 -72,-161 Q-69,-163 -68,-160 Q-74,-154 -74,-143 Z"));
    QPainterPath front = bkParsePath(
        QStringLiteral("M-94,-143 Q-104,-150 -103,-164 Q-102,-168 -99,-166 Q-98,-154 -86,-146 Z"));
    QPainterPath tip =
        bkParsePath(QStringLiteral("M-103,-161 Q-103,-167 -99,-166 L-99.5,-161 Z"));
};

const HornShapes& hornShapes()
{
    static const HornShapes shapes;
    return shapes;
}

const BkGradient& seedSheen()
{
    static const BkGradient g{true, 0.36, 0.34, 0.78, 0, {0x61FFFFFF, 0x00FFFFFF, 0x4D2A1F1D},
                              {0, 0.42, 1}};
    return g;
}

void paintSeed(QPainter& p, const BioKitLook& look, QRgb colour, bool wrinkled)
{
    const PeaShapes& s = peaShapes();
    const QPainterPath& body = wrinkled ? s.wrinkled : s.smooth;
    bkFill(p, look, body, colour);
    bkGradFill(p, look, body, seedSheen(), body.boundingRect());
    if (wrinkled) {
        bkFill(p, look, s.dimples, 0x73C9961A);
        bkStroke(p, look, s.creases, 0xCC7A5A12, 1.9, bk_style::roundCap);
        bkFill(p, look, s.wrinkledGloss, 0xA6FFFFFF);
    } else {
        bkFill(p, look, s.smoothHilum, 0xFF8A6A3E);
        bkStroke(p, look, s.smoothHilum, 0x99FFFFFF, 1.2);
        bkFill(p, look, s.smoothGloss, 0xB3FFFFFF);
    }
    bkInk(p, look, body, 2.4);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The horned cow on a small picture: horns scaled by b about the point where they meet the head,
// so that they stay a few pixels long.
void paintBoostedHornedCow(QPainter& p, const BioKitLook& look, double b)
{
    const HornShapes& h = hornShapes();
    QTransform t;
    t.translate(-86, -145);
    t.scale(b, b);
    t.translate(86, 145);
    const BioKitLook hornLook = look.withInkScale(look.inkScale() / b);
    const auto horn = [&](const QPainterPath& path, bool shade) {
        const QPainterPath shown = t.map(path);
        bkFill(p, hornLook, shown, 0xFFF4EBD0);
        if (shade)
            bkFill(p, hornLook, shown, 0x422A1F1D);
        bkInk(p, hornLook, shown, 1.8);
    };
    horn(h.back, true);
    paintBaCow(p, look);
    horn(h.front, false);
    const QPainterPath tip = t.map(h.tip);
    bkFill(p, hornLook, tip, 0xFF8C7A5A);
}

// The four-o'clock on a small picture: each open bloom drawn again, enlarged by b about its
// throat, so that the flower colour still reads at the size of a field glyph.
void paintBoostedMirabilis(QPainter& p, const BioKitLook& look, QRgb colour, double b)
{
    static const QPainterPath bloom = [] {
        const auto at = [](double r, double a) { return QPointF(r * std::cos(a), r * std::sin(a)); };
        const double pi = std::numbers::pi;
        QPainterPath path(at(14.5, -0.7 * pi));
        for (int i = 0; i < 5; ++i)
            path.quadTo(at(22.5, (2 * i + 1) * pi / 5 - 0.7 * pi), at(14.5, (2 * i + 2) * pi / 5 - 0.7 * pi));
        path.closeSubpath();
        return path;
    }();
    static const QPainterPath throat = [] {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), 4, 4);
        return path;
    }();
    paintBpMirabilis(p, look, colour);
    const BioKitLook bloomLook = look.withInkScale(look.inkScale() / b);
    for (const QPointF centre : {QPointF(-3.4, -141.0), QPointF(-73.5, -148.8), QPointF(74.7, -146.3),
                                 QPointF(19.0, -163.0)}) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.scale(b, b);
        bkFill(p, bloomLook, t.map(bloom), colour);
        bkInk(p, bloomLook, t.map(bloom), 1.7);
        bkFill(p, bloomLook, t.map(throat), 0x382A1F1D);
    }
}

void paintFigure(QPainter& p, const BioKitLook& look, const GcGene& gene,
                 const GcGenotype& genotype, const QString& phenotype, double s)
{
    const QString& id = gene.id;
    if (id == u"cattle-polled") {
        if (phenotype == u"эвэртэй") {
            const double b = std::clamp(4 / (21.5 * s), 1.0, 2.6);
            if (b > 1.05)
                paintBoostedHornedCow(p, look, b);
            else
                paintBaCowHorned(p, look);
        } else {
            paintBaCow(p, look);
        }
    } else if (id == u"horse-chestnut") {
        if (phenotype == u"зээрд")
            paintBaHorse(p, look, {0xFFB5651D, 0xFF8E4A15});
        else
            paintBaHorse(p, look);
    } else if (id == u"rabbit") {
        if (phenotype == u"гималайн")
            paintBaRabbit(p, look, 0xFFFFFFFF, 0xFF3A302B, {0xFFC62828});
        else if (phenotype == u"цагаан")
            paintBaRabbit(p, look, 0xFFFFFFFF, 0xFFFFFFFF, {0xFFC62828});
        else
            paintBaRabbit(p, look, 0xFF7D6B5D, 0xFF5E4F44);
    } else if (id == u"mirabilis") {
        const QRgb colour = gcPhenotypeColor(id, phenotype);
        if (const double b = gcBloomBoost(s); b > 1.05)
            paintBoostedMirabilis(p, look, colour, b);
        else
            paintBpMirabilis(p, look, colour);
    } else if (id == u"fly-eye") {
        const QRgb eye = gcPhenotypeColor(id, phenotype);
        if (genotype.sex == GcSex::male)
            paintBaFlyMale(p, look, eye);
        else
            paintBaFly(p, look, eye);
    }
}

void paintOrganism(QPainter& p, const GcGene& gene, const GcGenotype& genotype,
                   const QString& phenotype, double w, double h)
{
    const BioKitLook& look = BioKitLook::standard();
    if (gene.id.startsWith(QLatin1String("pea-"))) {
        gcPaintPea(p, QPointF(w / 2, h / 2), gcPhenotypeColor(gene.id, phenotype),
                   phenotype == u"үрчгэр", 0.42 * std::min(w, h));
        return;
    }
    const auto box = gcFigureBounds(gene.id);
    if (!box)
        return;
    const double s = std::min(w / box->width(), h / box->height());
    const double x = w / 2 - box->center().x() * s;
    const double y = gene.id == u"fly-eye" ? h / 2 - box->center().y() * s : h - box->bottom() * s;
    const double k =
        std::clamp((std::min(w, h) - 17) / 9 * 0.35 + 0.75, 0.75, 1.1) / 1.1 * look.inkScale();
    bioKitPlace(
        p, look, QPointF(x, y),
        [&](QPainter& q, const BioKitLook& l) { paintFigure(q, l, gene, genotype, phenotype, s); },
        s, false, 0, k);
}

void paintPedigree(QPainter& p, const GcGene& gene, const GcGenotype& genotype, QSizeF size)
{
    const auto symbol = gcPedigreeOf(gene, genotype);
    if (!symbol)
        return;
    const double a = std::min(size.width(), size.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((size.width() - a) / 2, (size.height() - a) / 2);
    const double i = 0.1 * a;
    const QRectF inner(i, i, a - 2 * i, a - 2 * i);
    QPainterPath shape;
    switch (symbol->shape) {
    case GcPedigreeShape::square:
        shape.addRoundedRect(inner, 0.06 * a, 0.06 * a);
        break;
    case GcPedigreeShape::circle:
        shape.addEllipse(inner);
        break;
    case GcPedigreeShape::diamond:
        shape.moveTo(a / 2, 0.04 * a);
        shape.lineTo(0.96 * a, a / 2);
        shape.lineTo(a / 2, 0.96 * a);
        shape.lineTo(0.04 * a, a / 2);
        shape.closeSubpath();
        break;
    }
    QPen pen(QColor::fromRgba(kInk), std::max(0.075 * a, 1.1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor::fromRgba(symbol->fill));
    p.drawPath(shape);
    if (symbol->dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawEllipse(QPointF(a / 2, a / 2), 0.12 * a, 0.12 * a);
    }
    if (!symbol->letter.isEmpty()) {
        QFont font(QStringLiteral("Nunito"));
        font.setWeight(QFont::Black);
        // The letter keeps 9 px on the screen in a small symbol (the results' key at the small
        // window), up to what the symbol holds; the font takes whole pixels, so it rounds up.
        const QTransform onScreen = p.deviceTransform();
        const double screenScale = std::max(std::hypot(onScreen.m21(), onScreen.m22()), 1e-9);
        const double share = symbol->letter.size() < 4 ? 0.46 : 0.36;
        const double readable = std::min(std::ceil(9.3 / screenScale), (share + 0.16) * a);
        font.setPixelSize(std::max(1, int(std::lround(std::max(share * a, readable)))));
        p.setFont(font);
        p.setPen(QColor::fromRgba(kInk));
        p.drawText(QRectF(0, 0, a, a), Qt::AlignCenter, tr(symbol->letter));
    }
    p.restore();
}

}  // namespace

void gcPaintPea(QPainter& p, QPointF centre, QRgb colour, bool wrinkled, double radius)
{
    bioKitPlace(
        p, BioKitLook::standard(), centre,
        [colour, wrinkled](QPainter& q, const BioKitLook& l) { paintSeed(q, l, colour, wrinkled); },
        radius / 19.8, false, radians(wrinkled ? -31 : -4));
}

void gcPaintGlyph(QPainter& p, const GcGene& gene, const GcGenotype& genotype, QSizeF size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QString phenotype = gcPhenotype(gene, genotype);
    if (gcPedigreeOf(gene, genotype)) {
        paintPedigree(p, gene, genotype, size);
        return;
    }
    const double w = std::round(4 * size.width()) / 4;
    const double h = std::round(4 * size.height()) / 4;
    const QString key = QStringLiteral("gc-glyph|%1|%2|%3|%4|%5")
                            .arg(gene.id, phenotype,
                                 genotype.sex ? QString::number(int(*genotype.sex)) : QString())
                            .arg(w)
                            .arg(h);
    bkCached(p, BioKitLook::standard(), key, [&](QPainter& q, const BioKitLook&) {
        paintOrganism(q, gene, genotype, phenotype, w, h);
    });
}

GcFieldPainter::GcFieldPainter(GcGene gene, Offspring recent, double newestScale, double cell,
                               double gap, Part part)
    : m_gene(std::move(gene))
    , m_recent(std::move(recent))
    , m_scale(newestScale)
    , m_cell(cell)
    , m_gap(gap)
    , m_part(part)
{
}

GcFieldPainter::Grid GcFieldPainter::grid(QSizeF size) const
{
    const GcGrid g = m_cell < 20 ? gcFieldGrid(size, int(m_recent->size()))
                                 : gcPastureGrid(size, int(m_recent->size()));
    return {g.columns, g.shown};
}

QRectF GcFieldPainter::cellAt(const Grid& grid, int k) const
{
    return {(k % grid.columns) * (m_cell + m_gap), (k / grid.columns) * (m_cell + m_gap), m_cell,
            m_cell};
}

bool GcFieldPainter::sameOffspring(const GcFieldPainter& o) const
{
    return o.m_recent == m_recent && o.m_gene.id == m_gene.id && o.m_cell == m_cell &&
           o.m_part == m_part;
}

void GcFieldPainter::paint(QPainter& p, QSizeF size) const
{
    const Grid grid = this->grid(size);
    const size_t first = m_recent->size() - size_t(grid.shown);
    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), size));
    for (int k = 0; k < grid.shown; ++k) {
        const bool newest = k == grid.shown - 1;
        if ((m_part == Part::still && newest) || (m_part == Part::newest && !newest))
            continue;
        const double scale = newest ? m_scale : 1.0;
        p.save();
        p.translate(cellAt(grid, k).center());
        p.scale(scale, scale);
        p.translate(-m_cell / 2, -m_cell / 2);
        // Each cell starts on a whole device pixel, so every glyph of one kind is the same image
        // and blits from the picture cache instead of being drawn again at its own offset.
        QTransform w = p.worldTransform();
        if (w.type() <= QTransform::TxScale) {
            const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
            w.setMatrix(w.m11(), w.m12(), w.m13(), w.m21(), w.m22(), w.m23(),
                        std::round(w.dx() * ratio) / ratio, std::round(w.dy() * ratio) / ratio,
                        w.m33());
            p.setWorldTransform(w);
        }
        gcPaintGlyph(p, m_gene, (*m_recent)[first + size_t(k)], QSizeF(m_cell, m_cell));
        p.restore();
    }
    p.restore();
}

bool GcFieldPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const GcFieldPainter&>(old);
    return !sameOffspring(o) || o.m_scale != m_scale;
}

std::optional<std::vector<QRectF>> GcFieldPainter::changedAreas(const platform::ui::Painter& old,
                                                                QSizeF size) const
{
    const auto& o = static_cast<const GcFieldPainter&>(old);
    if (!sameOffspring(o))
        return std::nullopt;
    const Grid grid = this->grid(size);
    if (grid.shown == 0)
        return std::vector<QRectF>{};
    // The ease overshoots a little past full size before it settles.
    const double reach = m_cell * (std::max({m_scale, o.m_scale, 1.0}) - 1) / 2 + 1;
    return std::vector<QRectF>{cellAt(grid, grid.shown - 1).adjusted(-reach, -reach, reach, reach)};
}

GcGlyphPainter::GcGlyphPainter(GcGene gene, GcGenotype genotype)
    : m_gene(std::move(gene))
    , m_genotype(std::move(genotype))
{
}

void GcGlyphPainter::paint(QPainter& p, QSizeF size) const
{
    gcPaintGlyph(p, m_gene, m_genotype, size);
}

bool GcGlyphPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const GcGlyphPainter&>(old);
    return o.m_gene.id != m_gene.id || !(o.m_genotype == m_genotype);
}

void GcPasturePainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    constexpr double top = 5;
    constexpr double band = 22;
    const double W = std::round(size.width());
    const double H = std::round(size.height());
    const QString key = QStringLiteral("gc-pasture|%1|%2|%3|%4").arg(W).arg(H).arg(top).arg(band);
    bkCached(p, BioKitLook::standard(), key, [W, H](QPainter& q, const BioKitLook& look) {
        const double s = band / 59.5;
        q.save();
        // The paddock's own rounded inner edge: nothing shows past its corners.
        QPainterPath edge;
        edge.addRoundedRect(QRectF(0, 0, W, H), kGcPastureCorner, kGcPastureCorner);
        q.setClipPath(edge);
        const double y0 = top + 97.8 * s;
        for (double x = -20 * s; x < W; x += 600 * s)
            bioKitPlace(q, look, QPointF(x, y0), paintBsSteppe, s);
        const double g = H + 2 - 93.6 * s;
        if (g > y0 + 4) {
            // The meadow reaches the paddock's foot under the near steppe, so no band of the
            // page shows between the steppe's hills.
            static const BkGradient meadow{false, 0, 0, 0, 1, {0xFFB2C677, 0xFFCFDCA6}, {0, 1}};
            bkGradRect(q, look, QRectF(0, y0 - 1, W, H - (y0 - 1)), meadow);
            q.save();
            q.setClipRect(QRectF(0, g, W, H - g), Qt::IntersectClip);
            for (double x = -170 * 1.3 * s; x < W; x += 600 * 1.3 * s)
                bioKitPlace(q, look, QPointF(x, H + 2), paintBsSteppe, 1.3 * s);
            q.restore();
        } else {
            q.fillRect(QRectF(0, y0 - 1, W, H - (y0 - 1)), QColor::fromRgba(0xFFB2C677));
        }
        q.restore();
    });
}

void GcPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF card = gcPreviewCard(size);
    const double S = card.width();
    if (S <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor::fromRgba(kInk), std::max(0.025 * S, 1.5));
    p.setPen(ink);
    p.setBrush(QColor::fromRgba(0xFFFFF3DC));
    p.drawRoundedRect(card, 0.1 * S, 0.1 * S);
    const double e = 0.22 * S;
    const double f = 0.04 * S;
    const double g = (S - e - 0.08 * S) / 2;
    const double r = 0.36 * e;
    QFont font(QStringLiteral("Nunito"));
    font.setWeight(QFont::Black);
    font.setPixelSize(std::max(1, int(std::lround(1.15 * r))));
    p.setFont(font);
    const auto label = [&](QPointF at, QRgb ring, const QString& letter) {
        p.setPen(QPen(QColor::fromRgba(ring), std::max(0.018 * S, 1.2)));
        p.setBrush(QColor::fromRgba(0xFFFFF6DC));
        p.drawEllipse(at, r, r);
        p.setPen(QColor::fromRgba(kInk));
        p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, letter);
    };
    for (int i = 0; i < 2; ++i) {
        const double c = f + e + (i + 0.5) * g;
        const QString letter = tr(i == 0 ? QStringLiteral("Y") : QStringLiteral("y"));
        label(QPointF(card.left() + c, card.top() + 0.55 * e), 0xFF3D84C6, letter);
        label(QPointF(card.left() + 0.55 * e, card.top() + c), 0xFFC2185B, letter);
    }
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const QRectF cell(card.left() + e + f + j * g + 2, card.top() + e + f + i * g + 2,
                              g - 4, g - 4);
            p.setPen(ink);
            p.setBrush(Qt::white);
            p.drawRoundedRect(cell, 0.14 * g, 0.14 * g);
            gcPaintPea(p, cell.center(), i == 1 && j == 1 ? 0xFF7CB342 : 0xFFF2C230, false,
                       0.3 * g);
        }
    }
    p.restore();
}

}  // namespace zirvel
