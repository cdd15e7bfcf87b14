#pragma once
// Secret ink: the learner writes one of three words with lemon juice, milk or water, lets it dry
// until it vanishes, and heats the dried papers under a lamp in five steps. Lemon browns first,
// milk later and fainter, water never (the control); the fifth step scorches the paper. The
// record holds what the learner did; the getters give how visible each writing is, the status
// pill and the three stars. A plain object owned by the lab screen, living as long as the page.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace zirvel::labs::secret_ink {

enum class SecretInkStep { write, heat, result };
enum class SecretInkKind { lemon, milk, water };
enum class SecretInkPhase { blank, wet, dry };
enum class SecretInkHeatStage { cold, warming, revealed, scorched };

inline constexpr std::array<SecretInkKind, 3> kSecretInks = {SecretInkKind::lemon, SecretInkKind::milk,
                                                             SecretInkKind::water};
// "lemon", "milk", "water": the ink's part of control keys.
const char* secretInkKey(SecretInkKind kind);
// The ink's name as a source text: "Нимбэг", "Сүү", "Ус".
const char* secretInkName(SecretInkKind kind);
// The three words (source texts), "ХИМИ", "НУУЦ", "БАЯР".
inline constexpr std::array<const char*, 3> kSecretInkWords = {"ХИМИ", "НУУЦ", "БАЯР"};

class SecretInkLab {
public:
    static constexpr int kMaxHeat = 5;
    // A writing counts as revealed from this opacity on.
    static constexpr double kRevealed = 0.45;

    SecretInkKind ink = SecretInkKind::lemon;
    int word = 0;
    SecretInkPhase phase = SecretInkPhase::blank;
    // The word each ink dried with; a later drying with the same ink replaces it.
    std::map<SecretInkKind, int> dried;
    int heat = 0;

    void pickInk(SecretInkKind kind);
    void pickWord(int index);
    void write() { phase = SecretInkPhase::wet; }
    // False, changing nothing, unless the sheet is wet.
    bool dry();
    bool isDried(SecretInkKind kind) const { return dried.count(kind) > 0; }
    // The dried inks, always lemon, milk, water in that order.
    std::vector<SecretInkKind> papers() const;
    // The word dried with the ink, or the current word when it has not dried.
    int wordOf(SecretInkKind kind) const;
    // False at the top heat.
    bool heatUp();
    void resetHeat() { heat = 0; }
    void reset() { *this = SecretInkLab(); }

    // How visible an ink's writing is at a heat level (clamped to 0 … 5).
    static double revealOpacity(SecretInkKind kind, int heat);
    double paperOpacity(SecretInkKind kind) const { return revealOpacity(kind, heat); }
    bool paperRevealed(SecretInkKind kind) const { return paperOpacity(kind) >= kRevealed; }
    SecretInkHeatStage heatStage() const;
    // The dried paper whose writing shows most; the earlier ink on a tie; none with no papers.
    std::optional<SecretInkKind> bestPaper() const;
    bool revealedSecret() const;
    bool notScorched() const { return heat >= 1 && heat <= 4; }
    bool comparedWithWater() const;
    // [a secret revealed, heated without scorching, compared with water].
    std::array<bool, 3> stars() const;
    int starCount() const;
};

// The status pill: its text (a source text) and its fill.
struct SecretInkStatus {
    const char* text;
    quint32 fill;
};
SecretInkStatus secretInkStatus(const SecretInkLab& lab, SecretInkStep step);

// ---- what the stage draws, QtCore only ----
// How far a writing has developed (0 … 5): the heat for lemon, one step behind for milk, never
// for water.
int secretInkDevLevel(SecretInkKind kind, int heat);
// The swab's tip in design units for the stroke's value s (0 … 1): at rest, dipping to the sheet,
// eight strokes of ±14 while it sweeps 126 to the right, and back.
QPointF secretInkTip(double s);
// When letter `index` starts to fade in a drying seeded by `seed`, in seconds (0 … 0.7).
double secretInkLetterDelay(int index, int seed);
// A letter's opacity `t` seconds into the drying: it fades over 0.9 s from its delay on.
double secretInkLetterOpacity(double t, int index, int seed);
// The steam wisp `i` (0 … 2) `t` seconds into the drying: its rise and opacity, none outside it.
struct SecretInkWisp {
    double rise = 0;
    double opacity = 0;
};
std::optional<SecretInkWisp> secretInkWisp(double t, int i);
// The size of the developing word's spot `n` (0 … 4) as shares of the word's box at level L,
// and where it stands in the box (its anchor, 0 … 1 each way).
QSizeF secretInkSpot(int n, double level);
QPointF secretInkSpotAnchor(int n);

// The writing scene's layout for a stage W × H: 480 × 270 design units standing on the 40-high
// bench; `u` pixels a unit (at least 0.3).
struct SecretInkWriteGeo {
    static constexpr double kBench = 40;
    explicit SecretInkWriteGeo(QSizeF size);
    double u, dx, cupDy, dy;
    QRectF sheet;
    // A design point of the sheet, swab or steam, and one of the ink cup (which stands on the bench).
    QPointF at(double x, double y) const { return {dx + u * x, dy + u * y}; }
    QPointF cupAt(double x, double y) const { return {dx + u * x, cupDy + u * y}; }
};

}  // namespace zirvel::labs::secret_ink
