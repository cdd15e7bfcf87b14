#pragma once
// The dropping lab with no scene items: a burette over a beaker that lets one substance fall in
// by drops, by pieces or as a stream, the items in the air, the metal pieces reacting in the
// beaker and the colour changes a landing sets off. Time is lab time in seconds, moved on only
// by `advance`.
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"
#include "platform/app/random.h"

#include <QSet>
#include <optional>
#include <vector>

namespace zirvel::tl {

// A drop or a piece between the burette tip and the beaker.
struct TlFalling {
    rl::RlSub sub;
    bool solid = false;
    double amount = 1;  // mL of a drop, g of a piece, fixed at release
    double jitter = 0;  // px from the burette axis
    double drift = 0;   // horizontal travel as a fraction of the beaker width
    double progress = 0;
    // A metal piece that goes to the bottom rather than floating.
    bool sinks() const;
};

// A metal piece reacting in the beaker.
struct TlPiece {
    rl::RlSub sub;
    double x = 0.5;  // fraction of the beaker width
    double born = 0;
    int vigor = 1;
    std::optional<quint32> flame;
    std::optional<QString> gas;
    bool floats = false;
    int id = 0;
};

class TitrationLabState {
public:
    static constexpr double kCapacityMl = 350;
    static constexpr double kFallSpeed = 2.3;
    static constexpr double kDropInterval = 0.6;
    // A burette drop: twenty to the millilitre.
    static constexpr double kDropMl = 0.05;
    static constexpr double kPieceStreamInterval = 0.12;
    static constexpr double kStreamMlPerSecond = 60;
    static constexpr double kEventSeconds = 4;
    static constexpr double kPieceLife = 3;
    static constexpr int kMaxPieces = 8;
    static constexpr double kMaxStep = 0.9;
    static constexpr double kIndicatorDropSeconds = 0.35;
    static constexpr double kHintSeconds = 8;

    enum Tap { closed = 0, byDrop = 1, stream = 2 };

    // Moves lab time on by dt seconds; a step of 0 or less, or over 0.9 s (a stalled frame), is
    // dropped whole. True when the screen has something new to show.
    bool advance(double dt);

    void load(const rl::RlSub& sub);
    void pickIndicator(const std::optional<VlIndicator>& indicator);
    void wash();
    void setTap(int mode);
    void cycleTap();
    void stepDropSize(int direction);
    void stepTemperature(int direction);

    // `ml` of the substance as the bench holds it (vl_reagent.h): a solution at its bottle's
    // concentration, a pure liquid at its density, a gas at the lab's 25 °C and 101.325 kPa.
    void pourMl(const rl::RlSub& sub, double ml, bool drop = false);
    void addMol(const rl::RlSub& sub, double mol, bool drop = false, double fx = 0.5,
                double fy = 0.0);

    double volumeMl() const { return beaker.volumeMl(); }
    int phClass() const { return beaker.phClass(); }
    QColor liquidColor() const;
    QString phLabel() const;
    std::optional<QColor> gasColor() const;
    std::vector<vl::LabSign> signs() const;
    bool loadedSolid() const;
    // A liquid, solution or gas running out of the open tap as a stream.
    bool streaming() const;
    bool showsHint() const { return clock - lastColorChange < kHintSeconds; }
    // Progress 0..1 of the indicator drop while it falls.
    std::optional<double> indicatorDropProgress() const;

    // Everything below is read by the screen and the stage painter; the actions above change it.
    std::optional<rl::RlSub> loaded;
    std::optional<VlIndicator> indicator;
    int tapMode = closed;
    double dropSize = 1.0;   // g of a solid piece; a liquid always falls in kDropMl drops
    double deliveredMl = 0;  // run out of the burette since it was filled
    std::optional<QString> pickerGroup;
    int tab = 0;
    vl::LabBeaker beaker;
    std::vector<TlFalling> falling;  // oldest first
    std::optional<QString> gas;
    int vigor = 1;
    double gasLeft = 0;
    double clock = 0;
    vl::LabLiquidColor liquid;
    std::vector<vl::LabColorBlob> blobs;
    std::vector<TlPiece> pieces;
    double lastColorChange = -100;
    std::optional<double> indicatorDropAt;
    double lastDropAt = -100;
    QColor indicatorDropColor = QColor::fromRgba(0xFFF5F1E8);
    int pieceSerial = 0;
    std::vector<rl::RlOutcome> events;
    double eventsLeft = 0;
    QSet<QString> fresh;
    double spawnAcc = 0;

private:
    void release();
    void land(const TlFalling& f);
    void showEvents(const std::vector<rl::RlOutcome>& outcomes);

    platform::app::SeededRandom m_rng{7};
};

}  // namespace zirvel::tl
