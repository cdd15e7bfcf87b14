#pragma once
// The acid rain cycle puzzle: four sources of acid rain wait in a tray; each dragged onto the
// one solution slot that fits it is cleaned, and the rain's pH climbs 3.5, 4.0, 4.6, 5.1, 5.6.
// Plain state and rules; every text is a source text translated when shown.
#include "app/features/simulators/sims/eco_common/model/eco_item.h"

#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zirvel::eco {

struct AcidSource {
    EcoItem item;      // the tray chip; `target` is the id of the solution that fits
    QString fullName;  // source text for the fix line
    QString why;       // source text of the explanation after the fix
};

struct AcidSolution {
    EcoItem item;  // no target
    quint32 colour = 0;
};

// What the puzzle shows at a number of cleaned sources.
struct AcidStage {
    QString badge;     // the info card's status badge
    QString plant;     // the plant icon token
    QString stepText;  // the info card's explanation; {0} is the rain's pH, written by the view
    double ph = 0;     // the rain's pH at this stage
};

const std::vector<AcidSource>& acidSources();
const std::vector<AcidSolution>& acidSolutions();  // grid order: row one 0, 1; row two 2, 3
const AcidStage& acidStage(int cleaned);           // 0…4
const AcidSource* acidSourceById(const QString& id);

inline constexpr int kAcidSources = 4;

// The rain's pH at an (animated) clean fraction t: linear between the points 3.5, 4.0, 4.6,
// 5.1, 5.6 at t = 0, ¼, ½, ¾, 1, clamped outside.
double acidPhAt(double t);
// The meter level of a pH: (5.6 − pH) / 2.1 within 0…1 (1 is the most acid).
double acidMeterLevel(double ph);
// The strip's stage at a number of cleaned sources: 0 for 0–1, 1 for 2–3, 2 for 4.
int acidStripStage(int cleaned);
// Puffs and drops of the cycle painter at a clean fraction (8…3 puffs, 22…6 drops).
int acidPuffCount(double t);
int acidDropCount(double t);

// The equations of the formula box: the acids formed in the air while sources remain, the
// natural weak acid once all are clean.
struct AcidFormulas {
    QString heading;  // source text
    QStringList equations;
};
AcidFormulas acidFormulas(bool done);

class AcidRainPuzzle {
public:
    AcidRainPuzzle();

    // Whether the solution's slot takes the source: the slot is still empty and the source's
    // target names it.
    bool accepts(const QString& solutionId, const EcoItem& source) const;
    // The slot's will-accept check: a refusal sets the notice first.
    bool willAccept(const QString& solutionId, const EcoItem& source);
    // A drop. Returns false (nothing changes) when the source is already cleaned or the slot
    // refuses it.
    bool place(const QString& solutionId, const EcoItem& source);
    // Sets the notice "… энд тохирохгүй" for the source; false when it was that already.
    bool reject(const EcoItem& source);
    // The tray drops a cleaned chip once its shrink has ended. False when there was none.
    bool dropFromTray(const QString& sourceId);

    int step() const { return static_cast<int>(m_cleaned.size()); }
    double clean() const { return step() / double(kAcidSources); }
    bool done() const { return step() >= kAcidSources; }
    bool isCleaned(const QString& sourceId) const { return m_cleaned.count(sourceId) > 0; }
    // The source dropped on a solution, or nullptr.
    const EcoItem* placedOn(const QString& solutionId) const;
    const std::vector<EcoItem>& trayItems() const { return m_tray; }

    // The latest fix: the source's full name and the solution's label (source texts), shown
    // joined by an arrow, and its explanation.
    struct Fix {
        QString name;
        QString solution;
        QString why;
        friend bool operator==(const Fix&, const Fix&) = default;
    };
    const std::optional<Fix>& lastFix() const { return m_lastFix; }
    const std::optional<EcoNote>& notice() const { return m_notice; }

    // The tray's status line: all solved, else the notice, else the prompt.
    EcoNote trayStatus() const;
    // The status is red while a notice shows and chips remain, else orange.
    bool trayStatusIsWarning() const { return m_notice.has_value() && !m_tray.empty(); }

private:
    std::set<QString> m_cleaned;
    std::map<QString, EcoItem> m_placed;
    std::vector<EcoItem> m_tray;
    std::optional<Fix> m_lastFix;
    std::optional<EcoNote> m_notice;
};

}  // namespace zirvel::eco
