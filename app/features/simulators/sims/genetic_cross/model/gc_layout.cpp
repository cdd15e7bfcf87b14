#include "app/features/simulators/sims/genetic_cross/model/gc_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

struct Bounds {
    const char* id;
    double left, top, right, bottom;
};

// The figure boxes in figure units; the cattle box holds both the horned and the polled cow.
constexpr Bounds kBounds[] = {
    {"cattle-polled", -130.713, -166.6562, 107.68, 8.8},
    {"horse-chestnut", -117.125, -187.0, 103.2, 8.8},
    {"rabbit", -59.0, -98.0, 55.2, 8.0},
    {"mirabilis", -102.5, -181.0, 92.6, 6.4},
    {"fly-eye", -25.0, -40.0, 25.0, 36.531},
};

GcGrid grid(QSizeF room, int offspring, double cell, double gap)
{
    GcGrid g;
    g.columns = std::clamp(int(std::floor((room.width() + gap) / (cell + gap))), 1, 40);
    g.rows = std::clamp(int(std::floor((room.height() + gap) / (cell + gap))), 0, 20);
    g.shown = std::min(std::max(offspring, 0), g.columns * g.rows);
    return g;
}

}  // namespace

quint32 gcPhenotypeColor(const QString& geneId, const QString& phenotype)
{
    struct Row {
        const char* gene;
        const char* phenotype;
        quint32 colour;
    };
    static const Row rows[] = {
        {"pea-color", "шар", 0xFFF2C230},
        {"pea-shape", "гөлгөр", 0xFFF2C230},
        {"pea-shape", "үрчгэр", 0xFFF2C230},
        {"pea-color", "ногоон", 0xFF7CB342},
        {"cattle-polled", "мухар", 0xFF8A5A3B},
        {"cattle-polled", "эвэртэй", 0xFFF4EBD0},
        {"horse-chestnut", "зээрд биш", 0xFF4A3326},
        {"horse-chestnut", "зээрд", 0xFFB5651D},
        {"mirabilis", "улаан", 0xFFC2185B},
        {"mirabilis", "ягаан", 0xFFF48FB1},
        {"mirabilis", "цагаан", 0xFFFAFAFA},
        {"rabbit", "хар саарал", 0xFF7D6B5D},
        {"rabbit", "гималайн", 0xFFE0E0E0},
        {"rabbit", "цагаан", 0xFFFFFFFF},
        {"fly-eye", "улаан", 0xFFC62828},
        {"fly-eye", "цагаан", 0xFFF5F5F5},
        {"human-abo", "A бүлэг", 0xFF3D84C6},
        {"human-abo", "B бүлэг", 0xFFF6A04D},
        {"human-abo", "AB бүлэг", 0xFF8E5CD4},
        {"human-abo", "O бүлэг", 0xFFB0BEC5},
        {"human-colour-vision", "гажигтай", 0xFF5B4A6E},
        {"human-albinism", "альбинизм", 0xFF5B4A6E},
    };
    for (const Row& r : rows) {
        if (geneId == QLatin1String(r.gene) && phenotype == QString::fromUtf8(r.phenotype))
            return r.colour;
    }
    return 0xFFFFFFFF;
}

std::optional<QRectF> gcFigureBounds(const QString& geneId)
{
    for (const Bounds& b : kBounds) {
        if (geneId == QLatin1String(b.id))
            return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
    }
    return std::nullopt;
}

double gcGlyphAspect(const QString& geneId)
{
    const auto b = gcFigureBounds(geneId);
    return b ? b->width() / b->height() : 1;
}

QSizeF gcGlyphBox(const QString& geneId, double size, double maxAspect)
{
    const double a = std::clamp(gcGlyphAspect(geneId), 1.0, std::max(1.0, maxAspect));
    return {size * a, size};
}

double gcChipRowHeight(const GcGene& gene, double h, bool compact)
{
    const auto mothers = gcGenotypeOptions(gene, GcSex::female);
    const auto fathers = gcGenotypeOptions(gene, GcSex::male);
    if (compact) {
        for (const auto* list : {&mothers, &fathers}) {
            for (const GcGenotype& g : *list) {
                const QString caption =
                    gcIsCarrier(gene, g) ? *gene.carrier : gcPhenotype(gene, g);
                if (caption.size() > 8)
                    return 46;
            }
        }
        return 34;
    }
    const double a = std::clamp(0.075 * h, 21.0, 27.0);
    const double b = std::clamp(0.085 * h, 20.0, 28.0);
    const int c = int(mothers.size() + 2) / 3;
    const int d = int(fathers.size() + 2) / 3;
    const double row = (h - (4 * a + 63 + b + 3 * (c + d - 2) + 0.5)) / (c + d);
    // Up to 40: room for a caption's two lines («тёмно-/серый», «алып жүрүүчү») under its
    // notation at 9 px in the small window.
    return std::clamp(row, 24.0, 40.0);
}

int gcGeneSegmentWeight(const QString& trait, bool compact)
{
    qsizetype longest = 0;
    for (const QString& word : trait.split(QLatin1Char(' ')))
        longest = std::max(longest, word.size());
    return int(longest) + (compact ? 1 : 2);
}

int gcChipWeight(const QString& notation, const QString& caption)
{
    qsizetype longest = notation.size();
    for (const QString& word : caption.split(QLatin1Char(' ')))
        longest = std::max(longest, word.size());
    return int(longest) + 1;
}

GcCrossRows gcCrossRows(const GcGene& gene, double h, bool compact)
{
    if (compact)
        return {.organism = 32, .gene = 32, .rule = -1,
                .chip = gcChipRowHeight(gene, h, true)};
    const double a = std::clamp(0.075 * h, 21.0, 27.0);
    return {.organism = a, .gene = a, .rule = std::clamp(0.085 * h, 20.0, 28.0),
            .chip = gcChipRowHeight(gene, h, false)};
}

GcTestRows gcTestRows(double h, bool compact)
{
    return {.subject = compact ? 32.0 : std::clamp(0.085 * h, 22.0, 28.0),
            .box = std::clamp(0.15 * h, 40.0, 52.0),
            .pair = compact ? 36.0 : std::clamp(0.11 * h, 28.0, 36.0)};
}

GcGrid gcFieldGrid(QSizeF room, int offspring)
{
    return grid(room, offspring, 17, 3);
}

GcGrid gcPastureGrid(QSizeF room, int offspring)
{
    return grid(room, offspring, 22, 4);
}

double gcPunnettGlyph(double innerHeight)
{
    return std::clamp(0.36 * innerHeight, 12.0, 26.0);
}

double gcBloomBoost(double scale)
{
    const double radius = std::clamp((187.4 * scale - 17) / 9 * 0.7 + 2.6, 2.6, 3.3);
    return std::clamp(radius / (18 * scale), 1.0, 2.0);
}

GcBarGeometry gcBar(double w, double h, double observed, double expected)
{
    const double o = std::clamp(observed, 0.0, 1.0);
    return {QRectF(1.6, 1.6, (w - 3.2) * o, std::max(0.0, h - 3.2)),
            QRectF((w - 2.5) * expected, -3, 2.5, h + 6)};
}

double gcBottomBarHeight(double columnHeight)
{
    return std::clamp(0.15 * columnHeight, 44.0, 56.0);
}

double gcActionAreaWidth(double barWidth, bool compact)
{
    // Compact: room for "+1", "+10" and "+100" whole at the compact text size beside the clear
    // button (at 164 the "+1" had 7.5 for its label and showed "…").
    return compact ? 188 : std::clamp(0.4 * barWidth, 140.0, 184.0);
}

QRectF gcPreviewCard(QSizeF box)
{
    const double side = std::min(0.6 * box.width(), 0.86 * box.height());
    return {(box.width() - side) / 2, (box.height() - side) / 2, side, side};
}

std::optional<GcPedigree> gcPedigreeOf(const GcGene& gene, const GcGenotype& genotype)
{
    if (!gene.id.startsWith(QLatin1String("human-")))
        return std::nullopt;
    GcPedigree p;
    p.shape = !genotype.sex                   ? GcPedigreeShape::diamond
              : *genotype.sex == GcSex::male ? GcPedigreeShape::square
                                             : GcPedigreeShape::circle;
    const QString phenotype = gcPhenotype(gene, genotype);
    p.fill = gcPhenotypeColor(gene.id, phenotype);
    p.dot = gcIsCarrier(gene, genotype);
    if (gene.id == u"human-abo")
        p.letter = phenotype.section(QLatin1Char(' '), 0, 0);
    return p;
}

}  // namespace zirvel
