#pragma once
// The senses lab's timed and counting models beside the eye: the pupil light reflex of two eyes,
// a sound's seven steps through the ear with who hears which pitch, and the two-point touch test
// with the threshold found on each body part. Plain data and arithmetic; the screen advances the
// timed ones from its ticker.
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::senses {

enum class SnMode { eye, pupil, skin, ear };
enum class SnChain { muscle, ring, ligament, lens, power };
enum class SnSkin { fingertip, lip, palm, cheek, forehead, back };
enum class SnListener { human, dog, bat };
enum class SnTask { nearFocus, myopia, pupilReflex, fingertip, soundPath };

inline constexpr int kSnModes = 4;
inline constexpr int kSnChainLinks = 5;
inline constexpr int kSnSkinParts = 6;
inline constexpr int kSnListeners = 3;
inline constexpr int kSnTasks = 5;
inline constexpr int kSnEarStepCount = 7;
inline constexpr int kSnArcStations = 5;

struct SnCheck {
    bool ok = false;
    std::optional<QString> hint;
};

// ---- Pupil ----

// Pupil diameter for a light level 0..1: 8 mm in the dark, 2 mm in full light.
double snPupilFor(double light);

// The pupils of both eyes follow the light reaching them a quarter second after it changes,
// narrowing with a 0.35 s and widening with a 1 s time constant. A torch shines into eye 2 only,
// yet eye 1 follows the same target: the consensual reflex.
class SnPupil {
public:
    static constexpr double kDelay = 0.25;
    static constexpr double kNarrowing = 0.35;
    static constexpr double kWidening = 1.0;
    static constexpr double kTorchLight = 0.85;
    static constexpr double kStationTime = 0.15;

    double room = 0.5;
    bool torch = false;
    double left = 5.0;   // eye 1, the unlit eye, mm
    double right = 5.0;  // eye 2, mm
    double seen = 0.5;   // the light the pupils currently follow
    double since = 99;   // seconds since the light reaching the eyes last changed

    double lit() const;
    double target() const { return snPupilFor(seen); }
    void advance(double dt);
    void setTorch(bool on);
    void setRoom(double level);
    // Jumps to rest under the present light, with no arc shown.
    void settle();
    // The station of the reflex arc shown now, 0..4, for three quarters of a second after a change.
    std::optional<int> arcStep() const;
    double circular() const;
    bool circularContracted() const { return circular() > 0.5; }

private:
    void changeLight(double before);
};

// ---- Ear ----

class SnEar {
public:
    static constexpr double kStepTime = 1.2;

    int step = 0;  // 0 before any sound, then 1..7
    double phase = 0;
    bool playing = false;

    bool finished() const { return step == kSnEarStepCount && phase >= 1.0; }
    void advance(double dt);
    void next();
    void restart();
    void play();
};

// True when the listener hears the pitch; none for the dog and the bat below 20 Hz.
std::optional<bool> snHears(SnListener listener, double hz);
double snHighestHz(SnListener listener);
// Where the pitch excites the cochlea, 0 at the apex (20 Hz) to 1 at the base (20 000 Hz); none
// outside human hearing.
std::optional<double> snCochleaPlace(double hz);
// A point on the cochlea's spiral of the ear figure, t = 0 on its outer turn, 1 at its centre.
QPointF snCochleaKit(double t);
// The stations of the sound's path on the ear figure: P0 in the air before the ear, then one on
// each part the seven steps name.
inline constexpr std::array<QPointF, kSnEarStepCount + 1> kSnEarStations{
    QPointF(-182, 12), QPointF(-80, 10), QPointF(14, 8),  QPointF(30, -22),
    QPointF(61, -2),   QPointF(90, 24),  QPointF(132, -16), QPointF(140, -86)};

// ---- Skin ----

// The smallest spacing felt as two points, mm; none on the back.
std::optional<int> snSkinThreshold(SnSkin part);
bool snFeltTwo(SnSkin part, int mm);
// The back is tested up to this spacing; a back felt as one there reports a threshold above it.
inline constexpr int kSnSkinToolMost = 20;

class SnSkinLog {
public:
    using Tries = std::vector<std::pair<int, bool>>;

    bool touch(SnSkin part, int mm);
    // The part's tries as (mm, felt as two), in the order first tried.
    const Tries& of(SnSkin part) const { return m_tries[std::size_t(part)]; }
    void clear(SnSkin part) { m_tries[std::size_t(part)].clear(); }
    // The threshold once two adjacent tries confirm it; 21 on the back once 20 mm was tried.
    std::optional<int> found(SnSkin part) const;
    QString foundText(SnSkin part) const;

private:
    std::array<Tries, kSnSkinParts> m_tries;
};

// The receptors under the skin picture, in mm from its centre: pitch 0.9 × the part's base,
// half a pitch either side of the centre, i = -12 … 12.
double snReceptorPitch(SnSkin part);
std::array<double, 25> snReceptorsMm(SnSkin part);
// Of the receptor positions, the index nearest to x; of two equally near, the later one.
int snNearestReceptor(const std::vector<double>& positions, double x);

}  // namespace zirvel::senses
