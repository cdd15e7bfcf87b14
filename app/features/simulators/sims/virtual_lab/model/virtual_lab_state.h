#pragma once
// Everything the virtual lab screen shows, with no scene items: the beaker and what the learner
// did to it, the reaction step the drawing animates, the liquid's colour and the burner bench's
// values. Every time is in seconds on the screen's own animation clock, passed in as `now`.
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::vl {

// One reaction step as the beaker drawing animates it.
struct VlEvent {
    rl::RlOutcome outcome;
    std::optional<rl::RlSub> metal;  // the metal giving off gas, if any
    double start = 0;
    int serial = 0;
    bool floats = false;
    bool molten = false;
    double x = 0.5;  // across the liquid, 0..1
    bool precipBefore = false;
};

// What the beaker drawing needs at one moment.
struct VlFrame {
    double volumeMl = 0;
    QColor liquid;
    std::optional<quint32> precipColor;
    std::vector<std::pair<rl::RlSub, double>> metals;
    std::optional<VlEvent> event;  // while it lasts
    double eventProgress = 1;
    std::vector<LabColorBlob> blobs;
    bool hot = false;
    bool steams = false;
    std::optional<double> dropProgress;  // while the indicator drop falls
    QColor dropColor;
};

class VirtualLabState {
public:
    static constexpr double kEventSeconds = 5;
    static constexpr double kDropSeconds = 0.35;

    LabBeaker beaker;
    QString group = QStringLiteral("Ус");  // l10n: source only
    double amount = 0.1;                   // mol of the next substance, one of kAmountSteps
    double waterMl = 100;                  // mL of the next water, one of kWaterSteps
    bool burnerBench = false;
    bool flameLit = false;
    std::optional<rl::RlSub> dish;
    std::optional<QString> lastAdded;
    std::optional<VlIndicator> indicator;
    int infoTab = 0;
    std::vector<rl::RlOutcome> latest;
    QStringList formed;  // in order of forming
    QStringList usedUp;
    std::optional<VlEvent> event;
    int eventCounter = 0;
    LabLiquidColor liquid;
    std::vector<LabColorBlob> blobs;
    std::optional<double> dropStart;
    QColor dropColor = QColor::fromRgba(0xFFF5F1E8);

    void add(const rl::RlSub& sub, double now);
    void setTemp(double t, double now);
    void pickIndicator(const std::optional<VlIndicator>& picked, double now);
    void empty();
    // From a hundredth of a mole to five moles in 1–2–5 steps: a tenth of a mole of bench acid
    // is 100 mL. Water is poured by volume, from 10 mL to half a litre: a tenth of a mole of it
    // would be under two millilitres.
    static constexpr double kAmountSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5};
    static constexpr double kWaterSteps[] = {10, 20, 50, 100, 200, 500};
    // One step up (+1) or down (−1) of the amount the picked group adds: water's millilitres
    // while the water group is open, else the moles.
    void stepAmount(int direction);
    bool pouringWater() const;

    QColor liquidColor() const;
    std::vector<LabSign> signs() const;
    std::optional<QString> tableHint() const;
    QString phLabel() const;
    bool isFormed(const QString& formula) const { return formed.contains(formula); }
    // Moves the liquid towards its present colour and reads off the drawing's inputs.
    VlFrame frame(double now);

    // The burner bench. Lighting with a substance on the dish turns to the reactions tab.
    void toggleFlame();
    // The dish substance burning in oxygen, worked out once per dish formula.
    std::optional<rl::RlOutcome> burn() const;
    // The burning outcome while the flame burns and it reacts, else what heating does.
    std::optional<rl::RlOutcome> shownOutcome() const;
    // The metal whose flame the dish shows: itself, or the first metal of its cation.
    std::optional<rl::RlSub> dishMetal() const;
    QColor dishFlameColor() const;
    std::vector<LabSign> burnerSigns() const;
    // The metals the flame strip compares, empty when there is nothing to compare.
    std::vector<rl::RlSub> flameStrip() const;
    int burnsWorkedOut() const { return m_burnsWorkedOut; }

private:
    void show(const std::vector<rl::RlOutcome>& outcomes, const QColor& before, bool precipBefore,
              double now);
    void dropFinishedBlobs(double now);
    void forgetGone();

    mutable std::optional<QString> m_burntFormula;
    mutable std::optional<rl::RlOutcome> m_burning;
    mutable int m_burnsWorkedOut = 0;
};

}  // namespace zirvel::vl
