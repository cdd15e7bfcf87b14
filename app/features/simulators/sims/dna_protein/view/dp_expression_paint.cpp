#include "app/features/simulators/sims/dna_protein/view/dp_expression_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/dna_protein/model/dp_text.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <functional>
#include <cmath>

namespace zirvel::dp {

namespace {

constexpr QRgb kPolPink = 0xFFE9A3C2;

const bio::BioKitLook& look()
{
    return bio::BioKitLook::standard();
}

QPen pen(QRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap,
         Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPen pen(QColor::fromRgba(colour), width, Qt::SolidLine, cap, join);
    return pen;
}

QColor withAlpha(QRgb colour, double a)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}

// The chromatin squiggles of the backdrop, in the drawing's own units (454.4 × 300).
const QPainterPath& chromatin()
{
    static const QPainterPath path = [] {
        QPainterPath q;
        q.moveTo(30, 236);
        q.cubicTo(52, 222, 70, 250, 92, 236);
        q.cubicTo(112, 224, 120, 262, 146, 248);
        q.moveTo(190, 262);
        q.cubicTo(214, 248, 228, 276, 252, 262);
        q.cubicTo(268, 252, 282, 270, 300, 258);
        q.moveTo(330, 230);
        q.cubicTo(346, 220, 360, 240, 378, 228);
        return q;
    }();
    return path;
}

}  // namespace

// ---- Transcription ------------------------------------------------------------------------------

DpTranscriptionPainter::DpTranscriptionPainter(DpGene gene, QStringList mrna, double exportT,
                                               bool inCytoplasm, bool compact)
    : m_gene(std::move(gene))
    , m_mrna(std::move(mrna))
    , m_exportT(exportT)
    , m_cytoplasm(inCytoplasm)
    , m_compact(compact)
{
}

double DpTranscriptionPainter::phase() const
{
    if (m_cytoplasm)
        return 1;
    if (m_mrna.size() >= m_gene.coding.size())
        return std::clamp(m_exportT, 0.0, 1.0);
    return 0;
}

QString dpNucleusKey(QSizeF size)
{
    return QStringLiteral("dp-nucleus:%1x%2")
        .arg(std::lround(2 * size.width()))
        .arg(std::lround(2 * size.height()));
}

void dpNucleusBackdrop(QPainter& p, QSizeF size, const DpTranscriptionGeom& g)
{
    const double w = size.width();
    const double h = size.height();
    bio::bkCached(p, look(), dpNucleusKey(size), [w, h, g](QPainter& q, const bio::BioKitLook&) {
        const double s = w / 530;
        const auto edge = [&](double y) {
            const double e = 2 * y / h - 1;
            return g.pore() + 5.4 * s * (1 - e * e);
        };
        const auto along = [&](double dx, double y0, double y1) {
            QPainterPath path;
            for (int k = 0; k <= 16; ++k) {
                const double y = y0 + k * (y1 - y0) / 16;
                const QPointF pt(edge(y) + dx, y);
                if (k == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            return path;
        };
        q.save();
        q.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(0xFFFCF3E8));
        QPainterPath nucleus = along(0, 0, h);
        nucleus.lineTo(0, h);
        nucleus.lineTo(0, 0);
        nucleus.closeSubpath();
        q.setPen(Qt::NoPen);
        q.setBrush(QColor::fromRgba(0xFFF1E8FB));
        q.drawPath(nucleus);
        const QRectF b = nucleus.boundingRect();
        QRadialGradient gloss(b.left() + 0.42 * b.width(), b.top() + 0.38 * b.height(),
                              0.75 * std::max(b.width(), b.height()));
        gloss.setColorAt(0, withAlpha(0x6BFFFFFF, 0.7));
        gloss.setColorAt(0.55, withAlpha(0x00FFFFFF, 0.7));
        gloss.setColorAt(1, withAlpha(0x1F2A1F1D, 0.7));
        q.setBrush(gloss);
        q.drawPath(nucleus);

        QTransform scale;
        scale.scale(g.pore() / 454.4, h / 300);
        q.setBrush(Qt::NoBrush);
        q.setPen(pen(bio::bkA(0xFF8E5CD4, 0.3), std::max(1.6, 2.4 * s)));
        q.drawPath(scale.map(chromatin()));

        const double inkW = std::max(1.2, 1.8 * s);
        const auto stretch = [&](double y0, double y1) {
            if (!(y1 > y0))
                return;
            q.setPen(pen(bio::bkA(0xFF8E5CD4, 0.45), 7 * s, Qt::FlatCap));
            q.drawPath(along(3 * s, y0, y1));
            q.setPen(pen(kDpInk, inkW, Qt::FlatCap));
            q.drawPath(along(-0.5 * s, y0, y1));
            q.drawPath(along(6.5 * s, y0, y1));
        };
        stretch(0, g.gapTop());
        stretch(g.gapBottom(), h);
        for (const auto& [y, d] : {std::pair{g.gapTop(), 1.0}, std::pair{g.gapBottom(), -1.0}}) {
            const double x = edge(y);
            QPainterPath lip(QPointF(x - 0.5 * s, y - 2 * s * d));
            lip.quadTo(QPointF(x + 3 * s, y + 5 * s * d), QPointF(x + 6.5 * s, y - 2 * s * d));
            q.setBrush(QColor::fromRgba(0xFFC9B3E6));
            q.setPen(pen(kDpInk, inkW));
            q.drawPath(lip);
        }
        q.restore();
    });
}

void DpTranscriptionPainter::paint(QPainter& p, QSizeF size) const
{
    const int n = int(m_gene.coding.size());
    if (n == 0 || !(size.width() > 0) || !(size.height() > 0))
        return;
    const DpTranscriptionGeom g(size, n);
    const double u = g.unit();
    const double b = std::min(0.62 * g.bh(), 13.0);
    const double ph = phase();
    const QString tmpl = m_gene.templateStrand();

    dpNucleusBackdrop(p, size, g);

    const double yT = g.templateY() + (2 * g.bh() + g.codingY() + 10 - g.templateY()) * ph;
    const QString sizeKey = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // The coding strand stands still; the template strand and the mRNA move as whole pictures,
    // recorded once and replayed at whole device pixels while the export runs.
    bio::bkCached(p, look(), QStringLiteral("dp-tx-coding:") + dpLetters(m_gene.coding) + sizeKey,
                  [&](QPainter& q, const bio::BioKitLook&) {
                      dpStrand(q, dpHLine(g.codingY(), 14, g.pore() - 14), kDpOldBlue, u);
                      for (int i = 0; i < n; ++i)
                          dpBase(q, {g.cx(i), g.codingY()}, m_gene.coding.mid(i, 1), u, b);
                  });
    const bool up = ph >= 1;
    p.save();
    // Each moving strand keeps to whole device pixels along the way it moves.
    p.translate(0, platform::ui::nearestPixel(p, {0, yT}).y());
    bio::bkCached(p, look(),
                  QStringLiteral("dp-tx-template:%1:%2").arg(up).arg(sizeKey) + dpLetters(tmpl),
                  [&](QPainter& q, const bio::BioKitLook&) {
                      dpStrand(q, dpHLine(0, 14, g.pore() - 14), kDpOldBlue, u);
                      for (int i = 0; i < n; ++i)
                          dpBase(q, {g.cx(i), 0}, tmpl.mid(i, 1), u, b, up);
                  });
    p.restore();

    const double shift = ph * (g.pore() + 8 - (g.cx(0) - g.bw() / 2));
    const int placed = int(m_mrna.size());
    p.save();
    p.translate(platform::ui::nearestPixel(p, {shift, 0}).x(), 0);
    bio::bkCached(p, look(),
                  QStringLiteral("dp-tx-mrna:%1:%2:").arg(ph == 0).arg(sizeKey) + dpLetters(m_mrna.join(QString())),
                  [&](QPainter& q, const bio::BioKitLook&) {
                      if (placed > 0)
                          dpStrand(q, dpHLine(g.mrnaBackbone(), g.cx(0) - 9 * u - 3, g.cx(placed - 1) + 9 * u + 3),
                                   kDpMrnaPink, u);
                      for (int i = 0; i < n; ++i) {
                          const QPointF anchor(g.cx(i), g.mrnaBackbone());
                          if (i < placed)
                              dpBase(q, anchor, m_mrna[i], u, b, /*up=*/true);
                          else if (ph == 0)
                              dpSlot(q, anchor, i == placed, dpBaseLen(dpRnaPartnerOfDna(tmpl.mid(i, 1))), u,
                                     /*up=*/true);
                      }
                  });
    p.restore();
    if (placed < n && ph == 0) {
        DpEnzymeLook look;
        look.fillA = 0.36;
        look.inkA = 0.75;
        look.shadeA = 0.26;
        dpEnzyme(p, dpBlobRnaPol(), {g.cx(placed), (yT + g.mrnaBackbone()) / 2},
                 {3.4 * g.cell(), 1.8 * (g.mrnaBackbone() - yT)}, kPolPink, look);
    }

    const double t = m_compact ? 12.1 : 9.5;
    const QString five = QStringLiteral("5′");
    const QString three = QStringLiteral("3′");
    dpText(p, five, {8, g.codingY()}, t, kDpInk, 800);
    dpText(p, three, {g.pore() - 8, g.codingY()}, t, kDpInk, 800);
    dpText(p, three, {8, yT}, t, kDpInk, 800);
    dpText(p, five, {g.pore() - 8, yT}, t, kDpInk, 800);
    if (ph == 0 && placed > 0)
        dpText(p, five, {8, g.mrnaY() + 2}, t, kDpInk, 800);
}

// ---- Translation --------------------------------------------------------------------------------

void dpMrnaStub(QPainter& p, double width, double y, double unit)
{
    if (!(width > 0))
        return;
    const QLineF line(0, y, width, y);
    p.setPen(pen(kDpInk, 7.6 * unit, Qt::FlatCap));
    p.drawLine(line);
    p.setPen(pen(kDpMrnaPink, 5 * unit, Qt::FlatCap));
    p.drawLine(line);
    p.setPen(pen(0x66FFFFFF, 1.4 * unit, Qt::FlatCap));
    p.drawLine(line.translated(0, -1.2 * unit));
}

const QPainterPath& dpAnticodonPin()
{
    static const QPainterPath path = [] {
        QPainterPath q(QPointF(-6, 0));
        q.lineTo(-6, 16);
        q.arcTo(QRectF(-6, 10, 12, 12), 180, 180);
        q.lineTo(6, 0);
        q.closeSubpath();
        return q;
    }();
    return path;
}

DpTranslationPainter::DpTranslationPainter(DpRibosomeRun run, double stepT, double releaseT,
                                           bool compact)
    : m_run(std::move(run))
    , m_stepT(stepT)
    , m_releaseT(releaseT)
    , m_compact(compact)
{
}

double DpTranslationPainter::trnaScale(double raw, double unit)
{
    // max(lo, min(v, hi)): never a clamp with its ends the wrong way round.
    return std::max(0.3, std::min(raw, unit));
}

void DpTranslationPainter::trna(QPainter& p, const QString& anticodon, double x, double bodyY,
                                double pegY, double s, double mu, double spacing,
                                double letterSize) const
{
    for (int i = 0; i < 3 && i < anticodon.size(); ++i) {
        const QString letter = anticodon.mid(i, 1);
        p.save();
        p.translate(x + (i - 1) * spacing, pegY);
        p.scale(mu, mu);
        p.setBrush(QColor::fromRgba(dpBaseColor(letter)));
        p.setPen(pen(kDpInk, 1.6));
        p.drawPath(dpAnticodonPin());
        p.restore();
    }
    p.save();
    p.setClipRect(QRectF(-1e5, -1e5, 2e5, bodyY - 82 * s + 1e5), Qt::IntersectClip);
    bio::bioKitPlace(p, look(), {x, bodyY},
                     [](QPainter& q, const bio::BioKitLook& l) { bio::paintBcTrna(q, l); }, s);
    p.restore();
    const double o = std::max(16 * s, 6 * mu + spacing);
    QPainterPath arm(QPointF(x - 3 * s, bodyY - 82 * s));
    arm.lineTo(x - 3 * s, bodyY - 72 * s);
    arm.cubicTo(x - 6 * s - o, bodyY - 72 * s, x - 6 * s - o, pegY - 4 * s, x - o, pegY);
    arm.lineTo(x + o, pegY);
    arm.cubicTo(x + 6 * s + o, pegY - 4 * s, x + 6 * s + o, bodyY - 72 * s, x + 3 * s,
                bodyY - 72 * s);
    arm.lineTo(x + 3 * s, bodyY - 82 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kDpInk, 7.4 * s * bio::bioKitInkScale(s), Qt::FlatCap));
    p.drawPath(arm);
    p.setPen(pen(0xFF4CAF6A, 4.6 * s, Qt::FlatCap));
    p.drawPath(arm);
    for (int i = 0; i < 3 && i < anticodon.size(); ++i) {
        const QString letter = anticodon.mid(i, 1);
        dpText(p, letter, {x + (i - 1) * spacing, pegY + 10 * mu}, letterSize, dpBaseInk(letter));
    }
}

void DpTranslationPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const QStringList pieces = dpCodons(m_run.mrna(), std::max(m_run.start(), 0));
    const DpTranslationGeom g(size, int(pieces.size()));
    const double mu = g.mrnaUnit();
    const double ym = g.mrnaY();
    const double b = m_compact ? 12.1 : std::min(0.66 * g.bh(), 12.0);
    const double d = std::min(0.075 * h, 15.0);
    const double f = ym - 46 * mu;
    const double v = trnaScale((f - 1.6 * d - 4) / 130, mu);
    const double bodyY = f + 46 * v;
    const double r = std::max(0.2, std::min((ym - (bodyY - 164 * v)) / 170, (h - ym - 1) / 48));
    const int n = int(pieces.size());
    const bool done = m_run.done();
    const int o = done ? int(m_run.codons().size()) - 1 : std::min(m_run.step(), std::max(0, n - 1));
    const double q = o + m_stepT - 2;

    // Ribosome.
    const double L = 102.1875 * r + 3;
    const double R = w - 103 * r - 3;
    const double rx = L > R ? w / 2
                            : std::max(L, std::min((std::max(-0.4, std::min(q, double(n))) + 1) * g.colW(), R));
    // Moving parts are recorded once at the origin and replayed at whole device pixels, so one
    // image of each serves wherever it moves (and both beads of a repeated amino acid).
    const auto at = [&](QPointF where, const QString& key, const bio::BioKitLook& l,
                        const std::function<void(QPainter&)>& draw) {
        p.save();
        p.translate(platform::ui::nearestPixel(p, where));
        bio::bkCached(p, l, key, [&](QPainter& q, const bio::BioKitLook&) { draw(q); });
        p.restore();
    };
    const bio::BioKitLook faded = look().faded(1 - 0.75 * m_releaseT);
    const QString rKey = QString::number(r, 'f', 3);
    at({rx, ym + 8 * m_releaseT}, QStringLiteral("dp-ribo-small:") + rKey, faded, [&](QPainter& q) {
        bio::bioKitPlace(q, faded, {0, 0},
                         [](QPainter& c, const bio::BioKitLook& l) { bio::paintBcRiboSmall(c, l); }, r);
    });
    at({rx, ym - 8 * m_releaseT}, QStringLiteral("dp-ribo-large:") + rKey, faded, [&](QPainter& q) {
        bio::bioKitPlace(q, faded, {0, 0},
                         [](QPainter& c, const bio::BioKitLook& l) { bio::paintBcRiboLarge(c, l); }, r);
    });

    // Codon pieces, then the backbone over their ends and the letters: one recorded row.
    bio::bkCached(p, look(),
                  QStringLiteral("dp-tl-mrna:%1x%2:%3:").arg(w).arg(h).arg(b) + dpLetters(pieces.join(QString())),
                  [&](QPainter& q, const bio::BioKitLook&) {
        for (int i = 0; i < n; ++i) {
            const QString& piece = pieces[i];
            const auto colour = [&](int j) { return j < piece.size() ? dpBaseColor(piece.mid(j, 1)) : kDpGrey; };
            q.save();
            if (piece.size() < 3)
                q.setClipRect(QRectF(i * g.colW() - 1, 0, piece.size() * 20 * mu + 1, h), Qt::IntersectClip);
            bio::bioKitPlace(q, look(), {i * g.colW(), ym},
                             [&](QPainter& c, const bio::BioKitLook& l) {
                                 bio::paintBcMrna(c, l, colour(0), colour(1), colour(2));
                             },
                             mu);
            q.restore();
        }
        dpMrnaStub(q, w, ym, mu);
        for (int i = 0; i < n; ++i) {
            const QString& piece = pieces[i];
            for (int j = 0; j < piece.size(); ++j) {
                const QString letter = piece.mid(j, 1);
                dpText(q, letter, {g.colX(i) + (j + 0.5) * g.colW() / 3, ym - 10.5 * mu}, b, dpBaseInk(letter));
            }
        }
    });
    for (int i = 0; i < n; ++i) {
        if (i == o && !done) {
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(kDpInk, 2.4));
            p.drawRoundedRect(QRectF(QPointF(i * g.colW() + 2, ym - 20 * mu - 7),
                                     QPointF((i + 1) * g.colW() - 2, ym + 4)),
                              6, 6);
        }
    }

    const auto& chain = m_run.aminos();
    QPointF anchor;
    if (!chain.empty() && !done) {
        const double x = g.colW() * (q + 0.5);
        const double letters = m_compact ? 12.1 : std::min(b, 10.5);
        const QString anticodon = m_run.anticodons().back();
        const QPointF trnaAt = platform::ui::nearestPixel(p, {x, 0});
        at(trnaAt, QStringLiteral("dp-trna:%1:%2:%3:%4:%5:%6:").arg(bodyY).arg(f).arg(v).arg(mu).arg(g.colW()).arg(letters)
                       + dpLetters(anticodon),
           look(), [&](QPainter& q) { trna(q, anticodon, 0, bodyY, f, v, mu, g.colW() / 3, letters); });
        anchor = {trnaAt.x() + 12 * v, bodyY - 176 * v};
    } else {
        anchor = {w * (0.45 + 0.1 * m_releaseT), h * (0.26 - 0.08 * m_releaseT)};
    }
    if (chain.empty())
        return;
    std::vector<QPointF> centres;
    double x = anchor.x();
    double y0 = anchor.y();
    for (size_t k = 0; k < chain.size(); ++k) {
        centres.emplace_back(x, k % 2 == 1 ? y0 - 0.6 * d : y0);
        x -= 2 * d + 3;
        if (x < d + 2) {
            y0 -= 2 * d + 4;
            x = anchor.x() - (2 * d + 3) / 2;
        }
    }
    if (centres.size() >= 2) {
        QPainterPath line(centres.front());
        for (size_t k = 1; k < centres.size(); ++k)
            line.lineTo(centres[k]);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kDpInk, std::max(2.4, 5 * d / 17), Qt::FlatCap));
        p.drawPath(line);
        p.setPen(pen(0xFF6B4E3D, std::max(1.2, 2.4 * d / 17), Qt::FlatCap));
        p.drawPath(line);
    }
    const double t = m_compact ? 12.1 : std::min(0.72 * d, 11.0);
    for (size_t k = 0; k < centres.size(); ++k) {
        const DpAmino amino = chain[chain.size() - 1 - k];
        at(centres[k], QStringLiteral("dp-bead:%1:%2:%3:").arg(dpAminoKey(amino)).arg(d).arg(t) + zirvel::tr(dpAminoAbbr(amino)), look(),
           [&](QPainter& q) {
               bio::bioKitPlace(q, look(), {0, 0},
                                [amino](QPainter& c, const bio::BioKitLook& l) {
                                    bio::paintBcAmino(c, l, dpAminoColor(amino));
                                },
                                d / 11);
               dpText(q, dpAminoAbbr(amino), {0, 0}, t, kDpInk, 900);
           });
    }
}

}  // namespace zirvel::dp
