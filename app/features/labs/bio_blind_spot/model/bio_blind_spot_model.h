#pragma once
// The blind-spot lab: a cross and a dot drawn at their real size in centimetres. With one eye
// closed the learner stares at the cross and brings the screen closer until the dot vanishes, for
// the right eye, the left eye and then with the dot on a line that the brain fills in. The app
// cannot see the eyes, so each step counts once the learner says so; a report that comes before
// the learner could have looked is refused.
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <utility>

namespace zirvel::labs::bio_blind_spot {

enum class BlindSpotStep { right, left, line, result };
enum class BlindSpotReport { tooSoon, accepted };

// Kinds of screen with the density each is assumed to have, in logical pixels per inch. This
// build runs on a computer and always takes `desktop` (100 per inch); a lab that knew the device
// would pick one of the others.
enum class BlindSpotScreen { desktop, smallPhone, phone, tablet, largePhone };

// Where the marks of one step stand, in stage design units unless a unit is named.
struct BlindSpotLayout {
    double crossX = 0;
    double dotX = 0;
    double markSize = 0;   // the side of each mark's square (0.6 cm)
    double lineWidth = 0;  // the line's thickness (0.25 cm)
    double spacingCm = 0;  // the spacing the stage has room for
    double nearCm = 0;     // the eye distances between which the dot vanishes
    double farCm = 0;
    double unitsPerCm = 0;

    QString spacingLabel() const;
    // "22–29": the two distances rounded to whole centimetres.
    QString rangeLabel() const;
};

// A length in centimetres: one decimal (halves away from zero), a whole value without one, and a
// decimal comma in the Mongolian interface.
QString blindSpotCm(double cm);

// The step after and before one; none before the first step and on the result (back leaves).
std::optional<BlindSpotStep> blindSpotNextOf(BlindSpotStep step);
std::optional<BlindSpotStep> blindSpotBackOf(BlindSpotStep step);

class BlindSpotLab {
public:
    static constexpr double kLookSeconds = 1.5;  // how long the learner looks before a report counts

    double spacingCm = 7.0;
    BlindSpotStep step = BlindSpotStep::right;
    std::set<BlindSpotStep> reportedSteps;

    void next();
    void back();
    BlindSpotReport report(double lookedSeconds);
    bool reported() const { return reportedSteps.contains(step); }
    // Right eye, left eye, the line: whether each was reported.
    std::array<bool, 3> stars() const;
    int starCount() const;
    void reset(std::optional<double> spacing = std::nullopt);
    // The spacing the result offers to try next: 5 cm after 7 cm, 7 cm otherwise.
    int otherSpacingCm() const { return spacingCm == 7.0 ? 5 : 7; }
};

namespace blind_spot_geometry {

double pxPerInch(BlindSpotScreen screen);
double pxPerCm(BlindSpotScreen screen);
// The blind spot as the band 12.75°–18.25° from the line of gaze: the nearest and farthest eye
// distances (cm) at which the whole dot of 0.6 cm lies inside it, for marks `spacingCm` apart;
// (0, 0) for no spacing. When the dot is too wide to fit the band at all (marks under about
// 1.7 cm apart), both are the distance at which its centre sits on the band's centre.
std::pair<double, double> vanishRangeCm(double spacingCm);
// The marks on a stage `width` wide: `extraCm` of room kept beyond the dot for the line,
// `pxPerCm` logical pixels per real centimetre, shown at the lab's `scale`.
BlindSpotLayout layout(bool rightEye, double extraCm, double pxPerCm, double scale, double width,
                       double spacingCm);

}  // namespace blind_spot_geometry

}  // namespace zirvel::labs::bio_blind_spot
