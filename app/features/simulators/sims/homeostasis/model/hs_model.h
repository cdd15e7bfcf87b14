#pragma once
// The homeostasis simulator's three numeric models, stepped in model minutes: the regulator they
// share (a delayed reading, a set point, a sign and effectors that follow their drive with a lag),
// the core temperature of a person in air of a given temperature, wind and clothing, and blood
// glucose with meals, running and fasting for three body types. QtCore only; no screen knowledge.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace zirvel::homeostasis {

enum class HsMode { thermo, glucose, loop };
enum class HsWind { none, light, strong };
enum class HsClothes { light, warm, winter };
enum class HsActivity { rest, walk, run };
enum class HsStrength { weak, medium, strong };
enum class HsStimulus { coldWind, hotAir };
enum class HsThermoState { normal, losingHeat, overheating };
enum class HsBody { healthy, noInsulin, lowResponse };
enum class HsFood { meal, glucoseDrink };

// Units and constants of the models (time in model minutes, temperature in °C, heat in W).
double hsWindSpeed(HsWind wind);               // m/s: 0, 3, 10
double hsClo(HsClothes clothes);               // clo: 0.5, 1.5, 3
double hsActivityHeatW(HsActivity activity);   // W: 80, 200, 600 (a 60 kg body)
double hsStrengthFactor(HsStrength strength);  // 0.6, 1.5, 3
inline constexpr double kHsHeatCapacityJPerK = 210000.0;
inline constexpr double kHsClo = 0.155;     // m²·K/W per clo
inline constexpr double kHsBodyArea = 1.8;  // m²
inline constexpr double kHsShiverMaxW = 200.0;
inline constexpr double kHsSweatMaxW = 420.0;
inline constexpr double kHsThermoStep = 0.05;   // model minutes
inline constexpr double kHsGlucoseStep = 0.25;  // model minutes
// The normal core temperature, °C, and the highest blood glucose after a meal, mmol/L.
inline constexpr double kHsCoreNormalLow = 36.1;
inline constexpr double kHsCoreNormalHigh = 37.2;
inline constexpr double kHsGlucoseAfterMealMax = 7.8;

struct HsSample {
    double t = 0;
    double v = 0;
};

struct HsEffector {
    QString name;
    int sign = 1;  // +1 raises the regulated value, −1 lowers it
    double threshold = 0;
    double span = 1;
    double tauMin = 1;
    bool enabled = true;
    double level = 0;
};

// The regulator: records each reading, senses the one `delayMin` old (interpolated between the
// two records around it), and moves every effector's level towards its drive.
class HsLoop {
public:
    HsLoop(std::vector<HsEffector> effectors, double delayMin, double reading, double setPoint,
           bool positive = false, double strength = 1);

    void step(double t, double value, double dt);
    HsEffector& effector(QStringView name);
    const HsEffector& effector(QStringView name) const;
    void reset(double reading);
    void clearHistory();

    double setPoint;
    double delayMin;
    double strength;
    bool positive;
    std::vector<HsEffector> effectors;
    std::vector<double> historyT;
    std::vector<double> historyV;
    double sensed;
};

struct HsThermoOptions {
    double envC = 24;
    HsWind wind = HsWind::none;
    HsClothes clothes = HsClothes::light;
    double delayMin = 0.5;
    double strength = 1;
    bool positive = false;
    double shiverThreshold = 0.15;
};

class HsThermo {
public:
    explicit HsThermo(const HsThermoOptions& options = {});
    // The model behind the feedback-loop mode: air 24 °C, no shiver threshold.
    static HsThermo loopLab(double delayMin = 1, bool positive = false,
                            HsStrength strength = HsStrength::medium);

    // Runs steps of at most 0.05 min; nothing for zero or negative minutes.
    void advance(double minutes);
    void step(double dt);
    void applyStimulus(HsStimulus stimulus);
    int swings() const;

    double constrict() const;
    double dilate() const;
    double sweat() const;
    double shiver() const;
    double vessel() const;  // below 0 narrowed, above 0 widened skin vessels
    double shiverW() const;
    double heatInW() const;
    double tissueConductance() const;
    double outerConductance() const;
    double dryLossW() const;
    double sweatCoolingW() const;
    double heatOutW() const;

    double envC;
    HsWind wind;
    HsClothes clothes;
    HsActivity activity = HsActivity::rest;
    bool humid = false;
    std::optional<HsStimulus> stimulus;
    double stimulusLeftMin = 0;
    double baseEnvC;
    HsWind baseWind;
    double coreC = 36.9;
    double timeMin = 0;
    double coldMin = 0;
    std::vector<HsSample> samples;
    HsLoop loop;
};

class HsGlucose {
public:
    HsGlucose();

    // Runs steps of at most 0.25 min.
    void advance(double minutes);
    void step(double dt);

    double insulin() const;
    double glucagon() const;
    double suppress() const;  // how far insulin still lets the liver release glucose
    double cellUptake() const;
    double liverStore() const;
    double liverFromGlycogen() const;
    double liverNewGlucose() const;
    double liverRelease() const;
    double exerciseUse() const;
    double renalLoss() const;
    bool releasing() const;
    bool storing() const;

    void eat(HsFood food);
    void run();
    void setBody(HsBody body);
    void restart();
    // Brings glucose and the hormones to the body's fasting steady state (480 model minutes),
    // then starts the clock again at 0 with the glycogen fills it had.
    void settle();
    void applyBody();

    HsBody body = HsBody::healthy;
    double bloodGlucose = 4.8;
    double timeMin = 0;
    double stomach = 0;
    double gut = 0;
    double absorbRate = 1.0 / 35.0;
    double liverGlycogen = 0.75;
    double muscleGlycogen = 0.7;
    double runLeftMin = 0;
    std::optional<double> mealAtMin;
    double peak = 4.8;
    std::vector<HsSample> samples;
    HsLoop loop;
};

// Band crossings of ±0.2 around 37: the first departure from neutral counts.
int hsSwings(const std::vector<double>& values);
HsMode hsModeForSlug(const QString& slug);
HsThermoState hsThermoState(double coreC);

}  // namespace zirvel::homeostasis
