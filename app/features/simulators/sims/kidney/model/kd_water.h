#pragma once
// Two small time-stepped models: one day of water balance in quarter-hour steps, in which the
// hypothalamus releases ADH by the blood's concentration and the kidney makes urine of 100 to
// 1200 mOsm/L by that ADH, so the blood stays nearly constant while the urine changes; and up
// to four hours of dialysis, after which urea is down to e^(−0.25·h) of its start (e^−1 after
// 4 h) and glucose too when the solution holds none.
//
// Units: litres, milliosmoles, hours.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

#include <QString>
#include <vector>

namespace zirvel::kidney {

enum class KdDrink { little, normal, much };
QString kdDrinkName(KdDrink drink);
const char* kdDrinkKey(KdDrink drink);
double kdDrinkLitres(KdDrink drink);

// A day counts as over from this hour on.
inline constexpr double kKdDayEnd = 23.999999999;

class KdWaterDay {
public:
    static constexpr double kStepHours = 0.25;
    static constexpr int kSteps = 96;
    // The body is a pupil's of 40 kg: about 60 % of it is water (an adult of 70 kg holds 42 L).
    static constexpr double kBodyMassKg = 40;
    static constexpr double kStartWater = 25;
    static constexpr double kStartSolute = 7500;
    static constexpr double kNormalBlood = 300;

    explicit KdWaterDay(KdDrink drink = KdDrink::normal, bool hot = false, bool salty = false);

    KdDrink drink() const { return m_drink; }
    bool hot() const { return m_hot; }
    bool salty() const { return m_salty; }
    double hour() const { return m_hour; }
    bool over() const { return m_hour >= kKdDayEnd; }
    bool started() const { return m_hour > 0; }
    double bodyWater() const { return m_bodyWater; }
    double solute() const { return m_solute; }
    double blood() const { return m_solute / m_bodyWater; }
    double urineVolume() const { return m_urineVolume; }
    double urineSolute() const { return m_urineSolute; }
    const std::vector<double>& bloodHistory() const { return m_bloodHistory; }
    const std::vector<double>& adhHistory() const { return m_adhHistory; }
    double bloodMax() const { return m_bloodMax; }
    double bloodMin() const { return m_bloodMin; }
    double adhMax() const { return m_adhMax; }

    double adh() const { return adhFor(blood()); }
    double urineConc() const;
    int colourIndex() const;
    double bloodDeviationPercent() const;

    // 0.35 at 300 mOsm/L, 1 from 307.8, 0 at 295.8 and below.
    static double adhFor(double concentration);

    // One quarter hour (nothing once the day is over).
    void step();
    // Moves a target clock on by `hours` (never past 24) and takes every whole step it has
    // reached, so many small calls add up to the same day as one large one.
    int run(double hours);

private:
    KdDrink m_drink;
    bool m_hot;
    bool m_salty;
    double m_hour = 0;
    double m_target = 0;
    double m_bodyWater = kStartWater;
    double m_solute = kStartSolute;
    double m_urineVolume = 0;
    double m_urineSolute = 0;
    std::vector<double> m_bloodHistory;
    std::vector<double> m_adhHistory;
    double m_bloodMax = kNormalBlood;
    double m_bloodMin = kNormalBlood;
    double m_adhMax = 0;
};

// 0 (pale) to 5 (dark) by urine concentration.
int kdUrineColourIndex(double concentration);
QString kdUrineColourName(int index);
// "1,6 л" in Mongolian, "1.6 л" translated elsewhere.
QString kdLitres(double litres);
QString kdWaterSummary(const KdWaterDay& day);

class KdDialysis {
public:
    static constexpr double kMaxHours = 4;

    explicit KdDialysis(bool matched = true)
        : m_matched(matched)
    {
    }
    bool matched() const { return m_matched; }
    double hours() const { return m_hours; }
    void setHours(double h);
    // The share of the starting amount of a kind still in the blood.
    double bloodLeft(KdKind kind) const;

private:
    bool m_matched;
    double m_hours = 0;
};

QString kdDialysisResult(const KdDialysis& dialysis);

}  // namespace zirvel::kidney
