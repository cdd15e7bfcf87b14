#pragma once
// The sensitivity test: five paper discs (four antibiotics and plain water) on a bacterial lawn,
// incubated 24 hours, each clear zone then measured by a tap.
#include <array>
#include <optional>
#include <set>

namespace zirvel::microbe {

enum class McDisc { penicillin, tetracycline, erythromycin, vancomycin, water };
inline constexpr int kMcDiscCount = 5;
enum class McVerdict { sensitive, weak, resistant, control };
enum class McDiscStage { placing, incubating, done };

// A paper disc is 6 mm across: a zone of 6 mm means none formed.
inline constexpr double kMcDiscMm = 6;
// From this zone diameter on, the bacteria count as sensitive.
inline constexpr double kMcSensitiveMm = 16;
inline constexpr double kMcDiscHours = 24;

double mcZoneMm(McDisc disc);
// Zone area in mm², as the learner works it out with π ≈ 3.14.
double mcZoneArea(McDisc disc);
McVerdict mcVerdictForZone(double zoneMm);
McVerdict mcVerdict(McDisc disc);

class McDiscLab {
public:
    std::array<std::optional<McDisc>, kMcDiscCount> slots{};
    McDiscStage stage = McDiscStage::placing;
    double hours = 0;
    bool running = false;
    std::set<int> measured;
    std::optional<int> lastMeasured;

    // Puts a disc in the first free slot, or takes it out again (only while placing).
    void toggle(McDisc disc);
    void start();
    void pause() { running = false; }
    void reset();
    // Reads the zone of slot `index` once incubation is over; false when there is nothing to read.
    bool measure(int index);
    void advance(double dh);

    int placedCount() const;
    bool has(McDisc disc) const;
    bool allMeasured() const;
    // Density of the bacterial lawn, 0 to 1: grows smoothly over the first 18 hours.
    double lawn() const;
};

}  // namespace zirvel::microbe
