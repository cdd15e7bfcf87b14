#pragma once
// The pondweed experiments' model: one set-up of lamp, water and hydrogencarbonate, the water
// temperature and light level it gives, the gross and net rates of photosynthesis in bubbles per
// minute, the random one-minute count with the times of its bubbles, and the indicator's shift
// with its three colour classes. Everything is a pure function of its arguments except the two
// draws, which take the screen's generator.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::photosynthesis {

enum class PsLab { bubbles, indicator };
enum class PsLight { white, red, blue, green };
enum class PsLamp { hot, led };
enum class PsColour { yellow, red, purple };
// A quantity the learner varies, and the columns of the results table.
enum class PsVar { light, soda, temp, colour };
enum class PsCol { distance, inv, soda, temp, colour };
enum class PsAdd { added, full, tableFull };
enum class PsFairState { empty, single, fair, fairMulti, unfair };
enum class PsTask { light, limiting, hot, fair, compensation };

inline constexpr int kPsTaskCount = 5;

QString psLightKey(PsLight light);  // "white"
QString psLampKey(PsLamp lamp);     // "hot"

// Named changes for PsConditions::copyWith; an unset field keeps its value.
struct PsChange {
    std::optional<int> distance;
    std::optional<PsLamp> lamp;
    std::optional<bool> lampOn;
    std::optional<PsLight> light;
    std::optional<bool> shield;
    std::optional<int> soda;
    std::optional<int> temp;
};

// One set-up: lamp distance 2..40 cm, hydrogencarbonate in tenths of a percent 0..10, the bath
// at 5..50 °C, the filter, the lamp and the heat shield.
struct PsConditions {
    int distance = 10;
    int soda = 2;
    int temp = 25;
    PsLight light = PsLight::white;
    bool lampOn = true;
    PsLamp lamp = PsLamp::hot;
    bool shield = true;

    // A copy with the given fields replaced and every range enforced.
    PsConditions copyWith(const PsChange& change) const;
    // "10|2|25|white|true|hot|true"
    QString key() const;
    bool operator==(const PsConditions& other) const { return key() == other.key(); }

    // The bath plus what the lamp adds at this distance.
    double waterTemp() const;
    int waterTempRounded() const;
    // Percent of the white light at 5 cm.
    double lightPercent() const;
};

// 0..1 (1 at 25 °C): how the enzymes of photosynthesis work at a temperature.
double psEnzymeFactor(double temperature);
// 0..1: how the dissolved carbon dioxide of `soda` tenths of a percent limits.
double psCo2Factor(int soda);
// The light-saturated rate.
double psMaxRate(const PsConditions& c);
double psGrossAt(const PsConditions& c, double lightLevel);
double psGross(const PsConditions& c);
double psRespiration(const PsConditions& c);
double psNet(const PsConditions& c);
double psMeanBubbles(const PsConditions& c);

// Bubbles counted in one minute: none drawn when the expected rate is at most 0.05, else two.
int psCount(const PsConditions& c, platform::app::RandomSource& random);
// The seconds of the minute at which `count` bubbles rise, one draw each, ascending.
std::vector<double> psBubbleTimes(int count, platform::app::RandomSource& random);

// −1 (purple: carbon dioxide taken up) .. +1 (yellow: given off).
double psIndicatorShift(const PsConditions& c);
PsColour psColourOf(double shift);
QString psColourName(PsColour colour);

// One finished indicator tube.
struct PsIndicatorRun {
    PsConditions conditions;
    double shift = 0;
    PsColour plantColour() const { return psColourOf(shift); }
    // "{0} см", or "харанхуй" in the dark.
    QString lightLabel() const;
};

// A bubble rising in the drawn tube: 0 at the leaves, 1 when gone.
struct PsBubble {
    double rise = 0;
    double dx = 0;
    double size = 2;
};

}  // namespace zirvel::photosynthesis
