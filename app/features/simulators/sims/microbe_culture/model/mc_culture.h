#pragma once
// The microbe culture lab's three experiments: agar plates touched by a finger (this file), the
// growth curve of a closed broth flask (mc_curve.h) and antibiotic discs on a lawn (mc_discs.h).
//
// Names used across the lab, and the words the screen's panels use for the same members:
//   McBacterium::appearAt  – the bacterium's appearance hour ("appear hour")
//   McColony::radius       – the colony's size
//   McCurvePoint::t / n / foodLeft – hours / count / food share of a point
//   McCurveLab::prev / log – the previous run / the logarithmic scale
//   McDiscLab::lastMeasured – the slot selected last
//   McPhaseSpan::start / end – from / to
//   McPlateView::lawn, lid – the smear and the closed lid of a drawn plate
#include <vector>

namespace zirvel::microbe {

enum class McSample { control, unwashed, rinsed, soap };
inline constexpr int kMcSampleCount = 4;
enum class McStage { setup, sealed, incubating, done };
enum class McColonyKind { cream, yellow, white };

// Bacteria a finger of each sample leaves on the agar.
int mcSampleBacteria(McSample sample);

struct McPlate {
    McSample sample = McSample::control;
    bool moist = true;
    double temp = 25;  // °C
};

// Position in agar radii from the dish centre, y downwards.
struct McBacterium {
    double x = 0;
    double y = 0;
    McColonyKind kind = McColonyKind::cream;
    double appearAt = 12;  // growth hour from which the colony is visible, 12 to 48
};

struct McColony {
    double x = 0;
    double y = 0;
    double radius = 0;  // in agar radii
    McColonyKind kind = McColonyKind::cream;
};

inline constexpr double kMcCultureHours = 48;
// The most bacteria a sample lays on a dish (the unwashed finger's): a dish's colony bar is full at it.
inline constexpr int kMcMostBacteria = 56;
// The school's upper incubation limit.
inline constexpr double kMcSchoolLimit = 25;

// Colonies 56 deposited bacteria give after 48 hours at `tempC`. Skin bacteria grow best near
// 40 °C, slowly in the cold and not at all from 50 °C on.
double mcTableCount(double tempC);
double mcVisibleFraction(double tempC);
// How fast a dish's growth clock runs against the incubation clock: 0.25 to 1.
double mcColonyRate(double tempC);

// The bacteria a sample leaves, scattered with a seeded generator: the same sample and seed
// always give the same list, with appearance hours spread evenly over 12 to 48 in random order.
std::vector<McBacterium> mcDeposit(McSample sample, int seed);

class McCulture {
public:
    McCulture();

    std::vector<McPlate> plates;
    McStage stage = McStage::setup;
    double hours = 0;
    bool running = false;
    int sealCount = 0;
    std::vector<std::vector<McBacterium>> deposits;

    // Touches and tapes the dishes (only while setting up).
    void seal();
    void start();
    void pause() { running = false; }
    // A new experiment with the same dishes; the next seal gives other positions.
    void reset();
    void advance(double dh);

    bool anyAboveSchool() const;
    const std::vector<McBacterium>& deposit(int i) const;
    // The colonies of dish i now, in deposit order.
    std::vector<McColony> colonies(int i) const;
    int count(int i) const;
    // The same for a dish whose bacteria have grown `hours` incubation hours.
    std::vector<McColony> coloniesAt(int i, double atHours) const;
};

// The seed of dish i's deposit at a given sealing.
inline int mcDepositSeed(int plate, int sealCount)
{
    return plate * 5 + sealCount + 93;
}

}  // namespace zirvel::microbe
