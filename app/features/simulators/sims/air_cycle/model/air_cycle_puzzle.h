#pragma once
// The city air puzzle: four sources smoke over a city; a tap stops one, and its clean
// replacement dragged from the tray onto its emptied cell fixes it. Eight moves; each lowers the
// air-quality index one notch, from 300 to 50. Plain state and rules; notes are kept as source
// texts with their arguments and translated when shown.
#include "app/features/simulators/sims/eco_common/model/eco_item.h"

#include <QColor>
#include <array>
#include <vector>

namespace zirvel::eco {

struct AirSource {
    QString id;
    QString name;       // source text, under the cell
    QString slotLabel;  // source text of the stopped cell
    EcoItem pollutant;  // shown in the cell while the source runs (no target)
    EcoItem solution;   // the tray chip that fixes it (target = id)
    QString stopNote;
    QString fixNote;
};

const std::vector<AirSource>& airSources();

enum class AirStatus { Running = 0, Stopped = 1, Fixed = 2 };

inline constexpr int kAirMoves = 8;

// The index after `moves` moves (0…8): 300, 265, 235, 210, 185, 160, 130, 95, 50.
int airAqi(int moves);
// (AQI − 50) / 250: 1 at the start, 0 when clean.
double airPollution(int aqi);

struct AirGrade {
    QString label;  // source text
    quint32 colour = 0;
    friend bool operator==(const AirGrade&, const AirGrade&) = default;
};
// The puzzle's own five-word scale.
AirGrade airGrade(int aqi);

// What a cell looks like in a status.
struct AirCellLook {
    quint32 accent = 0;
    const EcoItem* placed = nullptr;  // the item shown; nullptr shows the empty icon and label
    QString emptyEmoji;
    bool dashedFrame = false;
    bool tappable = false;
};
AirCellLook airCellLook(int source, AirStatus status);

class AirCyclePuzzle {
public:
    AirCyclePuzzle();

    // A tap on cell i. Returns false (nothing changes) unless the source runs.
    bool stop(int i);
    // The cell's will-accept check for a dragged item. A refusal sets the refusal note (see
    // `reject`) before it answers.
    bool accepts(int i, const EcoItem& item);
    // Sets the refusal note for `item` on cell i; returns false when the note was already that
    // (so the bar does not animate again).
    bool reject(int i, const EcoItem& item);
    // A drop on cell i. Returns false (nothing changes) unless the source is stopped and the
    // item is its solution.
    bool fix(int i, const EcoItem& item);

    AirStatus status(int i) const { return m_status.at(size_t(i)); }
    const std::array<AirStatus, 4>& statuses() const { return m_status; }
    int steps() const;
    bool done() const { return steps() >= kAirMoves; }
    int aqi() const { return airAqi(steps()); }
    double pollution() const { return airPollution(aqi()); }

    const EcoNote& note() const { return m_note; }
    const QString& noteEmoji() const { return m_noteEmoji; }
    // The latest move: its source (−1 before the first) and kind (0 stop, 1 fix), and how many
    // moves have started an effect (a view restarts its effect clock when this grows).
    int fxIndex() const { return m_fxIndex; }
    int fxKind() const { return m_fxKind; }
    int fxCount() const { return m_fxCount; }

private:
    void playFx(int i, int kind);
    bool valid(int i) const { return i >= 0 && i < 4; }

    std::array<AirStatus, 4> m_status{AirStatus::Running, AirStatus::Running, AirStatus::Running,
                                      AirStatus::Running};
    EcoNote m_note;
    QString m_noteEmoji;
    int m_fxIndex = -1;
    int m_fxKind = 0;
    int m_fxCount = 0;
};

// The tray's chip block: 154 px wide; in a tray offered more than 480 px of height the panel is
// 380 px high and the block is scaled to 231 px (by half again), else only scaled down to fit.
struct AirTrayLayout {
    bool tall = false;
    double panelHeight = 0;  // the panel's height (the offered height when not tall)
    double blockScale = 1;
};
inline constexpr double kAirChipBlockWidth = 154;
AirTrayLayout airTrayLayout(double offeredHeight, double blockWidthRoom, double blockHeight,
                            double blockHeightRoom);

}  // namespace zirvel::eco
