#pragma once
// The molecules inside the gut as small pictures: one glyph per chain, molecule, fat drop or
// eight water units, laid out in horizontal bands (one per nutrient family) at the largest
// scale that fits. Sizes are design units; a glyph's scale k multiplies them.
#include "app/features/simulators/sims/digestion/model/dg_model.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>

namespace zirvel {

enum class DgGlyphKind {
    starch,
    maltose,
    glucose,
    protein,
    polypeptide,
    peptide,
    amino,
    fatBig,
    fatSmall,
    glycerol,
    fattyAcid,
    water
};

struct DgGlyph {
    DgGlyphKind kind = DgGlyphKind::glucose;
    // The chain length of a starch or protein chain, the fat amount of the big drop, else 1.
    qint64 count = 1;

    double width() const;
    double height() const;
    bool operator==(const DgGlyph&) const = default;
};

// 0 carbohydrate, 1 protein, 2 fat, 3 water.
int dgFamily(DgGlyphKind kind);

struct DgPlaced {
    QPointF at;  // centre
    DgGlyph g;
    double k = 1;
};

inline constexpr double kDgMaxScale = 1.5;
inline constexpr double kDgMinScale = 0.3;
inline constexpr double kDgGlyphGap = 6;

QList<DgGlyph> dgGlyphs(const DgContents& contents, bool withWater);
// Centred rows inside `rect`, one centre per glyph in list order, and the scale used. Without
// a fixed scale the largest of 1.5, 1.45, … 0.35 that fits is taken, then 0.3; when nothing
// fits every glyph stands at the centre.
std::pair<QList<QPointF>, double> dgFlow(const QList<DgGlyph>& glyphs, const QRectF& rect,
                                         std::optional<double> fixedK = std::nullopt);
// The glyphs on arrival and on leaving in the same family bands and at one scale, so that a
// molecule that did not change keeps its place.
std::pair<QList<DgPlaced>, QList<DgPlaced>> dgBands(const DgContents& before,
                                                    const DgContents& after, const QRectF& lumen,
                                                    bool withWater);

}  // namespace zirvel
