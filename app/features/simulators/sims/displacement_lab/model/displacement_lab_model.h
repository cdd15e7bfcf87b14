#pragma once
// The displacement lab's state without painting: the metal and halogen ladders, the targets of
// each mode, the chosen pair, the engine's outcome for it and the liquid's colour change. The
// engine decides every reaction; the lab only chooses what to ask it.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace zirvel::disp {

inline constexpr quint32 kClearLiquid = 0xFFBFE3F5;
inline constexpr double kTintMs = 900;
inline constexpr double kLoopMs = 3000;
// The ladder row standing for hydrogen; it cannot be chosen.
inline const QString kHydrogenDivider = QStringLiteral("H");

// Top (most active) to bottom; the metal ladder holds the hydrogen divider.
const QStringList& dlLadder(bool metal);
const QStringList& dlTargets(bool metal);
bool dlIsHalogen(const QString& formula);
// The lab's fluorine record for "F2", else the engine's record (always there for the lab's lists).
rl::RlSub dlSub(const QString& formula);
rl::RlOutcome dlOutcome(const QString& element, const QString& target);

// The liquid's colour at the start and at the end of the change a new pair brings.
std::pair<quint32, quint32> displacementTint(const QString& element, const QString& target,
                                             const rl::RlOutcome& outcome);

class DisplacementLab {
public:
    DisplacementLab();

    bool metalMode() const { return m_metal; }
    const QString& element() const { return m_element; }
    const QString& target() const { return m_target; }
    rl::RlOutcome outcome() const { return dlOutcome(m_element, m_target); }

    struct Choice {
        std::optional<QString> element;
        std::optional<bool> metal;
        std::optional<QString> target;
    };
    // Stores the choice; true when it changed anything (the tint then starts over from 0).
    bool select(const Choice& choice);
    // Switches mode with the mode's starting pair; true when the mode changed.
    bool setMode(bool metal);

    quint32 tintFrom() const { return m_tintFrom; }
    quint32 tintTo() const { return m_tintTo; }
    // The liquid at the tint animation's value t (0 start, 1 finished), eased in and out.
    quint32 tintAt(double t) const;

private:
    bool m_metal = true;
    QString m_element = QStringLiteral("Zn");
    QString m_target = QStringLiteral("CuSO4");
    quint32 m_tintFrom = kClearLiquid;
    quint32 m_tintTo = kClearLiquid;
};

}  // namespace zirvel::disp
