#pragma once
// The measures of the genetic-cross screen that follow from the room it gets: the chip rows of
// the parent pickers, the offspring field and the pasture grid, the Punnett glyph, the bar of a
// class, the glyph boxes and the preview card; and the colours and pedigree symbols of the
// phenotypes. Plain numbers, so the view only places what is decided here.
#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zirvel {

// Colour of a phenotype (ARGB); white for any other.
quint32 gcPhenotypeColor(const QString& geneId, const QString& phenotype);
// The box of the gene's figure in figure units (y down, standing on 0); none for the genes drawn
// square (the peas and the human traits).
std::optional<QRectF> gcFigureBounds(const QString& geneId);
// Width to height of the gene's figure; 1 for a gene drawn square.
double gcGlyphAspect(const QString& geneId);
// The box of a glyph `size` high whose caller allows at most `maxAspect`.
QSizeF gcGlyphBox(const QString& geneId, double size, double maxAspect);

// Height of one chip row of the parent pickers: from the card's height in the regular layout,
// fixed in the compact one (46 when a caption is longer than 8 letters, else 34).
double gcChipRowHeight(const GcGene& gene, double cardHeight, bool compact);
// Weight of a gene's segment: its trait's longest word + 2 (+ 1 compact).
int gcGeneSegmentWeight(const QString& trait, bool compact);
// Weight of a parent's chip in a compact row: the longer of its caption's longest word and its
// notation, + 1.
int gcChipWeight(const QString& notation, const QString& caption);

// The heights of the cross pickers' rows. Regular: from the height h of the card's content (the
// organism and gene rows 7.5 % of h within 21 … 27, the rule's box 8.5 % within 20 … 28, the chip
// rows what is left, within 24 … 36). Compact (the column scrolls): the organism and gene rows
// 32, two lines of their least size (a name of two words, or one long word broken across two);
// the rule as tall as its text (`rule` < 0).
struct GcCrossRows {
    double organism = 0;
    double gene = 0;
    double rule = 0;
    double chip = 0;
};
GcCrossRows gcCrossRows(const GcGene& gene, double h, bool compact);

// The heights of the test controls' rows from the height h of the card's content: the subject row
// 8.5 % of h within 22 … 28 (32 compact: two lines of its least size), the subject's box 15 % within 40 … 52, the partner and guess rows 11 %
// within 28 … 36 (36 compact).
struct GcTestRows {
    double subject = 0;
    double box = 0;
    double pair = 0;
};
GcTestRows gcTestRows(double h, bool compact);

struct GcGrid {
    int columns = 0;
    int rows = 0;
    int shown = 0;  // the newest this many of the offspring
};
// Offspring field of the results card: cells of 17 with gaps of 3.
GcGrid gcFieldGrid(QSizeF room, int offspring);
// Pasture of the test mode: cells of 22 with gaps of 4.
GcGrid gcPastureGrid(QSizeF room, int offspring);

// Glyph height in a Punnett cell of this inner height.
double gcPunnettGlyph(double innerHeight);
// How much a four-o'clock's blooms are enlarged when the plant is drawn at `scale` (picture
// units per figure unit), so that a bloom keeps a radius of 2.6 to 3.3 px on small pictures;
// 1 (not at all) on large ones, at most 2.
double gcBloomBoost(double scale);

struct GcBarGeometry {
    QRectF fill;
    QRectF mark;  // stands 3 out of the bar above and below
};
// The bar of a class in a slot w × h: observed share o, expected share e.
GcBarGeometry gcBar(double w, double h, double observed, double expected);

// Bottom bar: its height from the column's, and the width of its action area.
double gcBottomBarHeight(double columnHeight);
double gcActionAreaWidth(double barWidth, bool compact);

// The square card of the catalogue picture in a box W × H.
QRectF gcPreviewCard(QSizeF box);

// A human trait's pedigree symbol.
enum class GcPedigreeShape { diamond, circle, square };
struct GcPedigree {
    GcPedigreeShape shape = GcPedigreeShape::diamond;
    quint32 fill = 0xFFFFFFFF;
    bool dot = false;       // a carrier
    QString letter;         // the blood group, untranslated; empty for other traits
};
// The symbol for the human genes; none for the genes drawn as an organism.
std::optional<GcPedigree> gcPedigreeOf(const GcGene& gene, const GcGenotype& genotype);

}  // namespace zirvel
