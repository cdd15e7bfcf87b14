#pragma once
// The precipitation lab: one of eight cation solutions mixed with one of seven anion solutions,
// the precipitate (when one forms) filtered off and dried. Which pairs settle is the chemistry
// kit's solubility table (copper(II) oxidising iodide aside); the lab holds what it says of each. The steps are timed: the screen feeds the clock in, so the
// lab itself holds no timer.
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace zirvel::pl {

// The steps in the order the stage painter chooses its scene by.
enum class PlPhase { idle, mixing, settled, dissolved, filtering, filtered, drying, dried };

// What the dried product is: the dried line calls only a salt a salt.
enum class PlKind { salt, hydroxide, mixture };

inline constexpr quint32 kPlClearWater = 0xFFBFE3F5;
// Water holding a little freed iodine (as triiodide): a light amber brown.
inline constexpr quint32 kPlIodineWater = 0xFFD9A662;
inline constexpr int kPlMixMs = 2300;
inline constexpr int kPlClearMixMs = 1400;
inline constexpr int kPlFilterMs = 2100;
inline constexpr int kPlDryMs = 1800;

struct PlReagent {
    QString ion;       // "Cl⁻"
    QString name;      // the ion's Mongolian name
    QString formula;   // the salt in the bottle
    QString fullName;  // the salt's Mongolian name
    // The chemistry kit's colour of the bottle's salt when it shows as a solution, else clear.
    quint32 color() const;
};

struct PlMix {
    QString formula;
    QString molecular;
    QString ionic;
    QString note;  // source text
    bool gas = false;
    PlKind kind = PlKind::salt;
    quint32 color() const;
    QString colorName() const;  // source text: the kit's colour name, "цагаан" when it has none
};

const std::vector<PlReagent>& plCations();
const std::vector<PlReagent>& plAnions();
// A bottle's ion as the solubility table names it ("Ag", "Fe3", "SO4"); empty out of range.
QString plCationKey(int cat);
QString plAnionKey(int an);
// The precipitate of a pair; nullptr for a pair that stays clear or an index out of range.
const PlMix* plPair(int cat, int an);
// How many pairs give a precipitate.
int plTotalPrecip();
// The solubility rule of each anion, in anion order (source texts).
const QStringList& plRules();
// Why a clear pair stays clear (source text); empty for a pair with a precipitate.
QString plNoReason(int cat, int an);
// Whether a clear pair is a redox reaction rather than no reaction at all.
bool plRedox(int cat, int an);
// The colour the liquid is left once the pair has reacted and any precipitate has settled out:
// brown where iodide is oxidised to iodine (Cu²⁺ and Fe³⁺ with I⁻), else clear water.
quint32 plSolutionAfter(int cat, int an);
// The key a found pair is kept under: "0-1" for Ag⁺ + I⁻.
QString plKey(int cat, int an);

// The panel's three texts, translated.
struct PlLines {
    QString title;
    QString second;
    QString body;
    friend bool operator==(const PlLines&, const PlLines&) = default;
};

class PrecipLab {
public:
    int cat() const { return m_cat; }
    int an() const { return m_an; }
    PlPhase phase() const { return m_phase; }
    bool fresh() const { return m_fresh; }
    bool busy() const;
    const PlMix* mix() const { return plPair(m_cat, m_an); }
    int foundCount() const { return int(m_found.size()); }
    bool found(int cat, int an) const { return m_found.count(plKey(cat, an)) > 0; }

    // Each returns whether anything changed; all are ignored while a step runs.
    bool pick(std::optional<int> cat, std::optional<int> an);
    bool doMix(qint64 nowMs);
    bool doFilter(qint64 nowMs);
    bool doDry(qint64 nowMs);
    bool reset();
    // Ends the running step once its time is up; returns whether the phase changed.
    bool update(qint64 nowMs);

    // The running step's progress 0..1; 1 while resting.
    double progress(qint64 nowMs) const;
    int stepMs() const { return m_stepMs; }

    bool canMix() const { return !busy(); }
    bool canFilter() const { return m_phase == PlPhase::settled; }
    bool canDry() const { return m_phase == PlPhase::filtered; }
    bool canReset() const { return !busy() && m_phase != PlPhase::idle; }

    bool catDone(int i) const;
    bool anDone(int j) const;

    // The info panel's headline and texts, translated.
    QString headline() const;
    PlLines lines() const;
    // The swatch beside the headline: the precipitate once mixed, else the two bottles blended.
    quint32 swatchColor() const;
    // "Тунадас {0}/{1}", translated.
    QString counterText() const;

private:
    void start(PlPhase phase, int ms, qint64 nowMs);

    int m_cat = 0;
    int m_an = 0;
    PlPhase m_phase = PlPhase::idle;
    bool m_fresh = false;
    std::set<QString> m_found;
    qint64 m_startMs = 0;
    int m_stepMs = kPlMixMs;
};

// The even blend of two colours, channel by channel.
quint32 plBlend(quint32 a, quint32 b, double share = 0.5);

}  // namespace zirvel::pl
