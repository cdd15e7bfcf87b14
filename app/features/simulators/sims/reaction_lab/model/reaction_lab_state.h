#pragma once
// The reaction lab with no scene items: two slots of substances (or one heated substance), the
// outcome the engine gives for them, the indicator dropped into the liquid, the liquid's colour
// gliding to its target, and what the screen shows of the outcome (badges, flame label, the
// indicator row's line). Times are seconds moved on by `advance`.
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include <QColor>
#include <QSizeF>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::rl {

enum class RlBadgeIcon { none, fire, flare, drop };

struct RlBadge {
    QString text;  // translated
    quint32 color;
    RlBadgeIcon icon = RlBadgeIcon::none;
    bool operator==(const RlBadge&) const = default;
};

// The indicator row laid out for a width: the measured widths come from the screen.
struct RlIndLayout {
    bool enabled = false;
    bool inlineTitle = false;  // the title stands before the buttons on their line
    bool fit = false;          // the buttons are scaled down to one line
    int rows = 1;
    double buttonsHeight = 0;
    QString line;  // under the buttons, translated; may be empty
    quint32 lineColor = 0xFF7A6B63;
    bool lineIsTitle = false;
};
struct RlIndMeasures {
    std::vector<double> buttons;  // each button's width
    double title = 0;             // the upper-cased title's width
    double rowHeight = 0;         // one row of buttons
};
RlIndLayout rlIndicatorLayout(double width, const RlIndMeasures& m, bool enabled, bool heating,
                              const QString& verdict);

// Height of the equations panel in a result column of height `column`.
double rlEquationsHeight(double column, double indicatorHeight);
// The stage's size in a row of the given size; the badges take the rest.
QSizeF rlStageBox(double rowWidth, double rowHeight);

class ReactionLabState {
public:
    static constexpr double kPhaseSeconds = 3;
    static constexpr double kTintSeconds = 0.6;
    static constexpr double kDropSeconds = 0.52;

    ReactionLabState();

    void advance(double dt);

    void pick(const RlSub& sub);
    void toggleHeat();
    void reset();
    void pickIndicator(const std::optional<VlIndicator>& indicator);
    void setNext(int slot) { next = slot == 1 ? 1 : 0; }
    void setCategory(const QString& c) { category = c; }

    const RlOutcome& outcome() const { return m_outcome; }
    std::optional<int> medium() const;
    std::optional<RlSub> metal() const;
    QColor targetTint() const;
    QColor tint() const;
    std::optional<QString> flameLabel() const;
    bool alkaliFormed() const;
    std::vector<RlBadge> badges() const;
    // What the stage draws.
    std::vector<RlSub> stageSubs() const;
    bool stageWet() const;
    std::optional<VlIndicator> stageIndicator() const;
    double dropValue() const { return dropping ? dropProgress : 1; }
    double phase() const;
    bool indicatorEnabled() const { return !heating && medium().has_value(); }
    // The kit's verdict for the chosen indicator in this medium, first letter upper-cased.
    QString verdict() const;

    QString category;  // Mongolian source text
    int next = 0;
    std::optional<RlSub> subA;
    std::optional<RlSub> subB;
    bool heating = false;
    std::optional<VlIndicator> indicator;
    bool dropping = false;
    double dropProgress = 1;
    QColor tintFrom;
    QColor tintTo;
    double tintProgress = 1;
    double clock = 0;

private:
    void update();
    RlOutcome empty() const;
    void syncTint();
    RlOutcome m_outcome;
    // rlReact is pure and not cheap: outcomes already worked out, by pair.
    std::map<std::pair<QString, QString>, RlOutcome> m_reacted;
};

// The text with its first character upper-cased.
QString rlCap(const QString& text);

}  // namespace zirvel::rl
