#pragma once
// The parts of the nephron a learner can tap, what crosses each wall, the captions and verdicts
// of a followed particle, the plasma and urine table, and the urine test.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::kidney {

enum class KdPart { afferent, glomerulus, bowman, pct, loopDesc, loopAsc, dct, collecting, efferent, capillaries };

inline constexpr KdPt kKdGlomerulusCentre{0.52, 0.24};

// The part under a point of the nephron frame, none when nothing lies closer than 0.07.
std::optional<KdPart> kdPartAt(KdPt p);
QString kdPartName(KdPart part);
// The part a leg of this segment runs through.
KdPart kdPartOfSeg(KdSeg seg);

// One note of what crosses a wall: an arrow shown as it is and the translated note.
struct KdCross {
    QString symbol;
    QString text;
};
std::vector<KdCross> kdPartCrossings(KdPart part);

// The caption while a followed particle of this route is in a leg of `seg`.
QString kdFollowStep(const KdRoute& route, KdSeg seg);
// The verdict once it has finished its route.
QString kdFollowResult(const KdRoute& route);
// Where in the tubule a particle was taken back (the Mongolian source, translated by the caller).
QString kdSiteName(std::optional<KdSeg> site);

struct KdTableRow {
    KdKind kind;
    const char* plasma;
    const char* primaryUrine;
    const char* finalUrine;
};
extern const std::array<KdTableRow, 5> kKdTableRows;
// One row read out; `followed` tells whether a particle of its kind was followed to the end.
QString kdTableRowText(const KdTableRow& row, bool followed);

struct KdAnalysis {
    double glucose = 5;
    bool damaged = false;
    KdNephronParams params() const { return {glucose, damaged}; }
};
QString kdAnalysisMeaning(const KdAnalysis& analysis);

}  // namespace zirvel::kidney
