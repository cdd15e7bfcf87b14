#pragma once
// Molecules and light: a lamp fires photons of one light band at one gas molecule, which lets
// them through or absorbs them and rotates, vibrates, glows or breaks apart for a while.
// The table of eight molecules, and the run a frame ticker drives in whole 1/60 s steps.
#include "app/features/simulators/sims/balancing/model/bce_model.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QString>
#include <map>
#include <vector>

namespace zirvel::ml {

enum class Band { Microwave, Infrared, Visible, Ultraviolet };
inline constexpr Band kBands[] = {Band::Microwave, Band::Infrared, Band::Visible,
                                  Band::Ultraviolet};

enum class MlResponse { Pass, Rotate, Vibrate, Excite, BreakApart };

struct MlMolecule {
    QString formula;  // with subscript digits
    QString name;     // Mongolian source text
    std::vector<BceAtom> atoms;
    std::map<Band, MlResponse> responses;  // a band that is not listed lets the light pass
    std::vector<int> stayIdx;              // atoms that stay together when it breaks apart
    std::vector<int> leaveIdx;             // atoms that fly off
};

const std::vector<MlMolecule>& mlMolecules();

MlResponse responseFor(const MlMolecule& molecule, Band band);
QString bandSourceName(Band band);  // Mongolian source text
quint32 bandColor(Band band);

struct MlPhoton {
    double progress = 0;  // 0 at the lamp
    bool passed = false;  // let through once, never tested again
};

// A group of atoms drawn together; offset x in 0.14 stage widths, y in molecule scales.
struct MlGroup {
    std::vector<BceAtom> atoms;
    QPointF offset;
};

class MoleculesLightRun {
public:
    static constexpr double kSpawnSeconds = 0.82;
    static constexpr double kPhotonSpeed = 0.5;  // progress per second
    static constexpr double kResponseSeconds = 1.6;
    static constexpr double kBrokenSeconds = 2.6;
    static constexpr double kTurnRate = 3.2;          // rad/s while rotating
    static constexpr double kVibrationRate = 13;      // rad/s of the vibration phase
    static constexpr double kMaxFrameSeconds = 0.04;  // a longer frame counts as this

    // The progress at which a photon reaches the molecule's centre.
    static double moleculeProgress() { return (0.56 - 0.17) / 0.88; }

    int molecule() const { return m_mol; }
    Band band() const { return m_band; }
    // Each change clears the run: photons vanish and the molecule is whole and at rest.
    void setMolecule(int index);
    void setBand(Band band);
    // Back to carbon monoxide under infrared light, cleared.
    void reset();
    void clear();

    // One frame of the ticker; returns the whole steps it ran.
    int tick(platform::time::Micros elapsed);
    // One step of dt seconds.
    void step(double dt);

    const std::vector<MlPhoton>& photons() const { return m_photons; }
    MlResponse response() const { return m_resp; }
    bool broken() const { return m_broken; }
    double angle() const { return m_angle; }
    double phase() const { return m_phase; }
    double spawnClock() const { return m_spawnT; }
    double responseClock() const { return m_respT; }
    double brokenClock() const { return m_brokenT; }
    bool glows() const { return m_resp == MlResponse::Excite; }

    std::vector<MlGroup> groups() const;
    std::vector<BceAtom> animate() const;
    // The status chip's state word, a Mongolian source text.
    QString statusSource() const;

private:
    int m_mol = 0;
    Band m_band = Band::Infrared;
    std::vector<MlPhoton> m_photons;
    double m_spawnT = 0;
    MlResponse m_resp = MlResponse::Pass;
    double m_respT = 0;
    double m_angle = 0;
    double m_phase = 0;
    bool m_broken = false;
    double m_brokenT = 0;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(kMaxFrameSeconds);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::ml
