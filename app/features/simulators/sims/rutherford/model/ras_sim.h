#pragma once
// Alpha particles fired up at a heavy nucleus. Positions are in stage units: x in stage widths
// from the left, y in stage heights from the top, the nucleus at (0.5, 0.4); the repulsion works
// in these units as they are. A display frame's time is capped at 0.04 s, then run as whole
// 1/60 s steps, so the stream and every path look the same at any display rate.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <deque>
#include <limits>
#include <vector>

namespace zirvel {

struct RasAlpha {
    QPointF pos;
    QPointF vel;
    std::deque<QPointF> trail;  // recent positions, oldest first
    int serial = 0;             // spawn order, from 1
    // The least distance to the nucleus any sub-step has reached.
    double nearest = std::numeric_limits<double>::infinity();
};

class RasSim {
public:
    static constexpr double kNucleusX = 0.5;
    static constexpr double kNucleusY = 0.4;
    static constexpr double kSpawnPeriod = 0.11;
    static constexpr double kLaunchY = 1.03;
    static constexpr double kForcePerProton = 7.5e-6;
    // Only keeps the force finite at the centre: far below the turning point of the fastest alpha
    // on the lightest nucleus (2 × 20 × kForcePerProton / 0.68² ≈ 6.5e-4), so every alpha turns
    // where ½v² = k/r says.
    static constexpr double kDistanceFloor = 1e-5;
    // The drawing's scale: the top of the energy slider is radium C′'s 7.7 MeV alpha, the one of
    // the gold-foil experiment, and ½mv² grows as v² below it. A head-on alpha turns at
    // d = kZe²/(½mv²) (k·e² = 1.44 MeV·fm) in life and at d = 2Z·kForcePerProton/v² on the stage,
    // so one stage unit stands for 1.44 · v_top² / (7.7 · kForcePerProton) fm.
    static constexpr double kTopAlphaMeV = 7.7;
    static constexpr double kCoulombMeVFm = 1.44;
    static constexpr double kSpeedFloor = 0.05;
    static constexpr double kSubStepShare = 0.02;
    static constexpr int kMostSubSteps = 4000;
    static constexpr double kKeepLow = -0.12;
    static constexpr double kKeepHigh = 1.12;
    static constexpr int kTrailPoints = 70;
    static constexpr double kLongestFrame = 0.04;

    explicit RasSim(platform::app::RandomSource& random = platform::app::unseededRandom());

    // One display frame of dt seconds: capped, accumulated and run as whole 1/60 s steps.
    // Returns the steps run.
    int frame(int protons, bool traces, double dt, double speed);
    // One step of dt seconds: at most one spawn, then every particle moves; those that leave the
    // keep zone are dropped.
    void step(int protons, bool traces, double dt, double speed);
    // Moves one particle dt seconds under a repulsion of strength k; returns the sub-steps taken.
    static int advance(RasAlpha& alpha, double dt, double k);
    static double launchX(platform::app::RandomSource& random);
    static bool inKeepZone(QPointF pos);
    // Femtometres in life per stage unit (about 11 500).
    static double femtometresPerUnit();

    void clear();
    // Empties every trail at once (trails switched off).
    void clearTrails();
    // A particle placed by hand (the preview's still picture, tests).
    RasAlpha& add(QPointF pos, QPointF vel);

    const std::vector<RasAlpha>& alphas() const { return m_alphas; }
    std::vector<RasAlpha>& alphas() { return m_alphas; }
    double spawnClock() const { return m_spawnClock; }
    // The most sub-steps one particle took in the last frame.
    int mostSubStepsLastFrame() const { return m_mostSubSteps; }

private:
    platform::app::RandomSource* m_random;
    std::vector<RasAlpha> m_alphas;
    platform::time::FixedStepper m_stepper;
    double m_spawnClock = 0;
    int m_nextSerial = 1;
    int m_mostSubSteps = 0;
};

// Launch speed of an alpha for the energy slider's 0 … 1.
double rasSpeed(double energy);
// Neutrons drawn with the nucleus: those of the element's most abundant stable isotope, or of its
// longest-lived one where it has none (technetium, promethium, polonium on); 0 outside 20 … 100.
int rasNeutrons(int protons);
// The energy slider's word (Mongolian source text): "бага" below 0.34, "их" from 0.67.
const char* rasEnergyWord(double energy);

}  // namespace zirvel
