#include "app/features/simulators/sims/digestion/model/dg_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel {

double DgGlyph::width() const
{
    switch (kind) {
    case DgGlyphKind::starch:
    case DgGlyphKind::protein:
        return 10.0 * double(count);
    case DgGlyphKind::maltose:
    case DgGlyphKind::peptide:
        return 20;
    case DgGlyphKind::polypeptide:
        return 40;
    case DgGlyphKind::glucose:
    case DgGlyphKind::amino:
    case DgGlyphKind::water:
        return 10;
    case DgGlyphKind::fatBig:
        return 22 * std::sqrt(double(count)) + 6;
    case DgGlyphKind::fatSmall:
        return 13;
    case DgGlyphKind::glycerol:
        return 6;
    case DgGlyphKind::fattyAcid:
        return 11;
    }
    return 10;
}

double DgGlyph::height() const
{
    switch (kind) {
    case DgGlyphKind::fatBig:
        return width();
    case DgGlyphKind::fatSmall:
        return 13;
    case DgGlyphKind::glycerol:
        return 18;
    default:
        return 11;
    }
}

int dgFamily(DgGlyphKind kind)
{
    switch (kind) {
    case DgGlyphKind::starch:
    case DgGlyphKind::maltose:
    case DgGlyphKind::glucose:
        return 0;
    case DgGlyphKind::protein:
    case DgGlyphKind::polypeptide:
    case DgGlyphKind::peptide:
    case DgGlyphKind::amino:
        return 1;
    case DgGlyphKind::water:
        return 3;
    default:
        return 2;
    }
}

QList<DgGlyph> dgGlyphs(const DgContents& c, bool withWater)
{
    QList<DgGlyph> out;
    const auto repeat = [&out](DgGlyphKind kind, qint64 n) {
        for (qint64 i = 0; i < n; ++i)
            out.append({kind, 1});
    };
    for (qint64 chain : c.starch)
        out.append({DgGlyphKind::starch, chain});
    repeat(DgGlyphKind::maltose, c.maltose);
    repeat(DgGlyphKind::glucose, c.glucose);
    for (qint64 chain : c.protein)
        out.append({DgGlyphKind::protein, chain});
    repeat(DgGlyphKind::polypeptide, c.polypeptide);
    repeat(DgGlyphKind::peptide, c.peptide);
    repeat(DgGlyphKind::amino, c.amino);
    if (c.fatBig > 0)
        out.append({DgGlyphKind::fatBig, c.fatBig});
    repeat(DgGlyphKind::fatSmall, c.fatSmall);
    repeat(DgGlyphKind::glycerol, c.glycerol);
    repeat(DgGlyphKind::fattyAcid, c.fattyAcid);
    if (withWater)
        repeat(DgGlyphKind::water, (c.water + 7) / 8);
    return out;
}

namespace {

// Rows of glyphs at one scale, or nothing when they stack taller than the rectangle.
std::optional<QList<QPointF>> place(const QList<DgGlyph>& glyphs, const QRectF& rect, double k)
{
    struct Row {
        qsizetype first = 0;
        qsizetype end = 0;
        double width = 0;
        double height = 0;
    };
    const double gap = kDgGlyphGap * k;
    QList<Row> rows;
    Row row;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double w = glyphs[i].width() * k;
        const double h = glyphs[i].height() * k;
        if (row.end > row.first && row.width + gap + w > rect.width()) {
            rows.append(row);
            row = Row{i, i, 0, 0};
        }
        row.width += (row.end > row.first ? gap : 0) + w;
        row.height = std::max(row.height, h);
        row.end = i + 1;
    }
    rows.append(row);
    double total = 0;
    for (const Row& r : rows)
        total += r.height;
    total += gap * double(rows.size() - 1);
    if (total > rect.height() + 1e-9)
        return std::nullopt;
    QList<QPointF> centres(glyphs.size());
    double top = rect.top() + (rect.height() - total) / 2;
    for (const Row& r : rows) {
        double x = rect.left() + (rect.width() - r.width) / 2;
        for (qsizetype i = r.first; i < r.end; ++i) {
            const double w = glyphs[i].width() * k;
            centres[i] = QPointF(x + w / 2, top + glyphs[i].height() * k / 2);
            x += w + gap;
        }
        top += r.height + gap;
    }
    return centres;
}

QList<QPointF> allAtCentre(const QList<DgGlyph>& glyphs, const QRectF& rect)
{
    return QList<QPointF>(glyphs.size(), rect.center());
}

}  // namespace

std::pair<QList<QPointF>, double> dgFlow(const QList<DgGlyph>& glyphs, const QRectF& rect,
                                         std::optional<double> fixedK)
{
    if (glyphs.isEmpty())
        return {{}, 1.0};
    if (fixedK) {
        for (double k : {*fixedK, kDgMinScale})
            if (auto centres = place(glyphs, rect, k))
                return {*centres, *fixedK};
        return {allAtCentre(glyphs, rect), *fixedK};
    }
    // 1.5 down to 0.35 in steps of 0.05, counted so that no rounding drifts the steps.
    for (int i = 0; i < 24; ++i) {
        const double k = kDgMaxScale - 0.05 * i;
        if (auto centres = place(glyphs, rect, k))
            return {*centres, k};
    }
    if (auto centres = place(glyphs, rect, kDgMinScale))
        return {*centres, kDgMinScale};
    return {allAtCentre(glyphs, rect), kDgMinScale};
}

std::pair<QList<DgPlaced>, QList<DgPlaced>> dgBands(const DgContents& before,
                                                    const DgContents& after, const QRectF& lumen,
                                                    bool withWater)
{
    const std::array<QList<DgGlyph>, 2> lists = {dgGlyphs(before, withWater),
                                                 dgGlyphs(after, withWater)};
    // Glyphs of each list by family, in list order.
    std::array<std::array<QList<DgGlyph>, 4>, 2> byFamily;
    std::array<bool, 4> present{};
    for (int l = 0; l < 2; ++l) {
        for (const DgGlyph& g : lists[l]) {
            const int f = dgFamily(g.kind);
            byFamily[l][f].append(g);
            present[f] = true;
        }
    }
    double weights = 0;
    for (int f = 0; f < 4; ++f)
        if (present[f])
            weights += f == 3 ? 0.55 : 1.0;
    if (weights == 0)
        return {};
    std::array<QRectF, 4> bands;
    double top = lumen.top();
    for (int f = 0; f < 4; ++f) {
        if (!present[f])
            continue;
        const double h = lumen.height() * (f == 3 ? 0.55 : 1.0) / weights;
        bands[f] = QRectF(lumen.left(), top, lumen.width(), h);
        top += h;
    }
    double k = kDgMaxScale;
    for (int f = 0; f < 4; ++f)
        for (int l = 0; l < 2; ++l)
            if (present[f] && !byFamily[l][f].isEmpty())
                k = std::min(k, dgFlow(byFamily[l][f], bands[f]).second);
    std::array<QList<DgPlaced>, 2> out;
    for (int l = 0; l < 2; ++l) {
        for (int f = 0; f < 4; ++f) {
            if (!present[f] || byFamily[l][f].isEmpty())
                continue;
            const QList<QPointF> centres = dgFlow(byFamily[l][f], bands[f], k).first;
            for (qsizetype i = 0; i < centres.size(); ++i)
                out[l].append({centres[i], byFamily[l][f][i], k});
        }
    }
    return {out[0], out[1]};
}

}  // namespace zirvel
