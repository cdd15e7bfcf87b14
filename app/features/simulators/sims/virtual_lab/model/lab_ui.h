#pragma once
// What both beaker labs share beside the beaker model: the observation signs read from a beaker
// and its latest outcomes, the grouping of metals into sections, the animated colour of the
// liquid and the record of a spreading colour cloud.
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/virtual_lab/model/lab_beaker.h"

#include <QColor>
#include <QSet>
#include <optional>
#include <vector>

namespace zirvel::vl {

enum class LabSignKind { gas, flame, heat, cold, precip, alkali, product };

struct LabSign {
    LabSignKind kind;
    QString text;  // translated
    quint32 color;
    bool operator==(const LabSign&) const = default;
};

// `formed` holds the formulas reactions produced in this beaker; `latest` the outcomes of the
// learner's last action, still going on when `ongoing`.
std::vector<LabSign> labBeakerSigns(const std::optional<VlIndicator>& indicator,
                                    const LabBeaker& beaker, const QSet<QString>& formed,
                                    const std::vector<rl::RlOutcome>& latest, bool ongoing = false);

// The first reactant that is a metal of the substance table.
std::optional<rl::RlSub> labMetalOf(const rl::RlOutcome& outcome);

// A liquid's colour that blends to each new target over 0.6 s after an optional delay; times
// are seconds on the owning screen's clock.
struct LabLiquidColor {
    QColor from = Qt::transparent;
    QColor to = Qt::transparent;
    double start = -10;
    double delay = 0;

    QColor at(double t) const;
    void retarget(const QColor& color, double t, double delay = 0);
    void reset() { *this = LabLiquidColor{}; }
};

// A colour spreading in a liquid; x and y are fractions of the liquid rect.
struct LabColorBlob {
    double x = 0.5;
    double y = 0.5;
    QColor color;
    double start = 0;
    double life = 1;
    double progress(double now) const;
    bool over(double now) const { return now - start >= life; }
};

double labHash(double n);

}  // namespace zirvel::vl
