#pragma once
// The four experiments of the respiration and fermentation lab: yeast flasks collecting gas in
// syringes, peas warming in thermoses, milk turning to yogurt and dough rising. Each lab holds
// four vessels whose factors the learner sets, a clock (minutes in the yeast and dough labs,
// hours in the thermos and yogurt labs) and the pair of vessels being compared. Every measured
// value is a pure function of a vessel, the lab time and, for repeated yeast runs, the run count.
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zirvel::fm {

enum class FmMode { yeast, thermos, yogurt, dough };
enum class FmYeast { live, boiled, none };
enum class FmSugar { none, little, more };
enum class FmAir { open, oil };
enum class FmYeastFactor { yeast, sugar, temp, air };
enum class FmJarFactor { seeds, sterile, vessel };
enum class FmMilkFactor { starter, temp };
enum class FmDoughFactor { yeast, temp };
enum class FmMilkState { liquid, thickening, yogurt };
enum class FmFairness { same, fair, unfair };
enum class FmView { picture, graph, table };
enum class FmTask { sugar, temperature, recovery, thermos, yogurt };

inline constexpr int kFmVessels = 4;
inline constexpr int kFmTaskCount = 5;
inline constexpr std::array<FmMode, 4> kFmModes = {FmMode::yeast, FmMode::thermos, FmMode::yogurt,
                                                   FmMode::dough};
// The bath temperatures offered for flasks and doughs, and the milk temperatures.
inline constexpr std::array<int, 4> kFmBathTemps = {4, 20, 35, 60};
inline constexpr std::array<int, 4> kFmMilkTemps = {4, 20, 42, 80};

struct FmTempStep {
    double at = 0;  // minutes
    int temp = 35;  // °C
};

struct FmFlask {
    FmYeast yeast = FmYeast::live;
    FmSugar sugar = FmSugar::more;
    FmAir air = FmAir::open;
    // Never empty; the first step starts at 0; in time order.
    std::vector<FmTempStep> steps{FmTempStep{0, 35}};

    // The bath was changed during the run.
    bool moved() const { return steps.size() > 1; }
    int tempAt(double t) const;
    bool sameTemps(const FmFlask& other) const;
};

struct FmJar {
    bool germinating = true;
    bool sterile = true;
    bool thermos = true;
};

struct FmMilk {
    bool starter = true;
    int temp = 42;
};

struct FmDough {
    bool yeast = true;
    int temp = 35;
};

struct FmLimeTest {
    double at = 0;
    double gas = 0;
    bool cloudy() const { return gas >= 1.0; }
};

// Live yeast with some sugar: the flask can make gas.
bool fmLiveFed(const FmFlask& flask);

// ---- Curves (pure) ----
using FmCurve = std::vector<double>;
inline constexpr int kFmCurveSamples = 401;
inline constexpr double kFmCurveStep = 0.05;

// Minutes at the killing heat (60 °C and above) after which live yeast makes no more gas: its
// activity falls linearly to nothing over them.
inline constexpr double kFmKillMinutes = 3.5;
// Gas in ml per minute of live, fed yeast in a bath of this temperature, below the killing heat.
double fmGasRate(int temp);
// Sample k is the collected gas in ml at k × 0.05 min, 0 … 20 min.
FmCurve fmGasCurve(const FmFlask& flask, double mult);
double fmCurveAt(const FmCurve& curve, double x);
// The mean slope over the last half minute; 0 at the start.
double fmRateAt(const FmCurve& curve, double x);
// An exact 32-bit hash of (seed, a, b) into [0, 1).
double fmRand(quint32 seed, quint32 a, quint32 b);
// Degrees above the room that microbes on unwashed peas add after the first day.
double fmMicrobeHeat(double hours);
double fmJarTemp(const FmJar& jar, double hours);
double fmMilkPh(const FmMilk& milk, double hours);
// Milk sets into yogurt at this pH and below.
inline constexpr double kFmSetPh = 4.6;
FmMilkState fmMilkState(double ph);
// 0 for liquid milk, 1 for set yogurt.
double fmThickness(double ph);
double fmDoughVolume(const FmDough& dough, double minutes);

// ---- Labs ----
class FmLab {
public:
    virtual ~FmLab() = default;

    double time = 0;
    bool running = false;
    std::vector<int> pair{0, 1};
    int run = 0;

    virtual double duration() const = 0;
    bool finished() const { return time >= duration(); }
    bool editable() const { return time == 0 && !running; }
    void start();
    void pause() { running = false; }
    virtual void setTime(double t);
    virtual void reset();

    // The factor words of the differing factors (translated), in the factor order.
    virtual QStringList pairDiff() const = 0;
    std::optional<FmFairness> fairness() const;
    // The verdict line (translated).
    QString verdict() const;
};

class FmYeastLab final : public FmLab {
public:
    FmYeastLab();

    std::array<FmFlask, kFmVessels> flasks;
    int repeats = 1;
    std::map<int, FmLimeTest> limeTests;

    double duration() const override { return 20; }
    void setTime(double t) override;
    void reset() override;
    std::vector<FmYeastFactor> pairFactors() const;
    QStringList pairDiff() const override;

    void setTemp(int i, int temp);
    int tempNow(int i) const { return flasks[size_t(i)].tempAt(time); }

    double gas(int i, int rep) const { return gas(i, rep, time); }
    double gas(int i, int rep, double at) const;
    double mean(int i) const { return mean(i, time); }
    double mean(int i, double at) const;
    std::vector<double> gases(int i) const;
    double rate(int i) const;
    bool killed(int i) const;
    bool alcohol(int i) const;
    FmLimeTest testLime(int i);
    double repMult(int i, int rep) const;
    QString key(int i, int rep) const;
    const FmCurve& curve(int i, int rep) const;
    int cachedCurves() const { return int(m_curves.size()); }

private:
    mutable std::unordered_map<QString, FmCurve> m_curves;
};

class FmThermosLab final : public FmLab {
public:
    FmThermosLab();
    std::array<FmJar, kFmVessels> jars;

    double duration() const override { return 72; }
    std::vector<FmJarFactor> pairFactors() const;
    QStringList pairDiff() const override;
    double temp(int i) const { return temp(i, time); }
    double temp(int i, double at) const { return fmJarTemp(jars[size_t(i)], at); }
    double rise(int i) const { return temp(i) - 20; }
};

class FmYogurtLab final : public FmLab {
public:
    FmYogurtLab();
    std::array<FmMilk, kFmVessels> milks;

    double duration() const override { return 8; }
    std::vector<FmMilkFactor> pairFactors() const;
    QStringList pairDiff() const override;
    double ph(int i) const { return ph(i, time); }
    double ph(int i, double at) const { return fmMilkPh(milks[size_t(i)], at); }
};

class FmDoughLab final : public FmLab {
public:
    FmDoughLab();
    std::array<FmDough, kFmVessels> doughs;

    double duration() const override { return 40; }
    std::vector<FmDoughFactor> pairFactors() const;
    QStringList pairDiff() const override;
    double volume(int i) const { return volume(i, time); }
    double volume(int i, double at) const { return fmDoughVolume(doughs[size_t(i)], at); }
};

// Differences between two vessels, in the factor order.
std::vector<FmYeastFactor> fmFlaskDiff(const FmFlask& a, const FmFlask& b);
std::vector<FmJarFactor> fmJarDiff(const FmJar& a, const FmJar& b);
std::vector<FmMilkFactor> fmMilkDiff(const FmMilk& a, const FmMilk& b);
std::vector<FmDoughFactor> fmDoughDiff(const FmDough& a, const FmDough& b);
// Picking a compared vessel: removes it when present, else appends it, dropping the oldest of two.
std::vector<int> fmTogglePair(const std::vector<int>& pair, int i);

}  // namespace zirvel::fm
