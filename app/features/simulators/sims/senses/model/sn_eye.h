#pragma once
// The eye of the senses lab as one thin lens (the reduced eye), traced with small-angle optics.
// Positions along the axis are millimetres from the eye's lens, positive towards the retina; the
// glasses stand 20 mm in front of it. Heights are millimetres above the axis, slopes are mm of
// height per mm along the axis in the direction the light travels, vergences and powers are
// dioptres (light spreading from an object has a negative vergence). Every getter recomputes
// from the four fields.
#include <QPointF>
#include <array>
#include <optional>

namespace zirvel::senses {

enum class SnEyeball { normal, long_, short_ };
enum class SnGlasses { none, diverging, converging };
enum class SnFocus { front, on, behind };

inline constexpr int kSnEyeballs = 3;
inline constexpr int kSnGlassesKinds = 3;

// The relaxed eye brings parallel light to a point 17 mm behind its lens.
inline constexpr double kSnEyePower = 1000.0 / 17.0;
inline constexpr double kSnNormalRetina = 17.0;
inline constexpr double kSnGlassesGapMm = 20.0;
// A defocus up to this many dioptres still reads as sharp (inclusive).
inline constexpr double kSnSharpTolerance = 0.250000001;
// The muscle adds 0 to 10 D; a quarter dioptre either side still counts as within reach.
inline constexpr double kSnAccLeast = -0.25;
inline constexpr double kSnAccMost = 10.25;
inline constexpr double kSnFullAcc = 10.0;
// The three traced rays cross the lens at these heights (a 4 mm pupil), and the blur spot is
// that of a 4 mm bundle.
inline constexpr std::array<double, 3> kSnRayHeights{2.0, 0.0, -2.0};
inline constexpr double kSnAperture = 4.0;
// The drawing stretches what lies behind the lens about the normal retina, and never draws the
// image nearer the lens than this.
inline constexpr double kSnDrawStretch = 3.5;
inline constexpr double kSnDrawLeast = 2.5;

struct SnRay {
    double atEye = 0;
    std::optional<double> atGlasses;
    double slopeToEye = 0;
    double slopeInEye = 0;
    std::optional<double> slopeToGlasses;
};

double snGlassesPower(SnGlasses glasses);
// Lens-to-retina length of an eyeball, mm.
double snRetinaLen(SnEyeball eyeball);
// Vergence at the eye of light from a very distant object seen through the glasses.
double snFarAtEye(SnGlasses glasses);

struct SnEye {
    double distance = 5.0;  // metres from the lens to the tree; always above 0.02
    double acc = 0.0;       // dioptres the ciliary muscle adds, 0..10
    SnEyeball eyeball = SnEyeball::normal;
    SnGlasses glasses = SnGlasses::none;

    SnEye withDistance(double metres) const;
    SnEye withAcc(double dioptres) const;
    SnEye withEyeball(SnEyeball kind) const;
    SnEye withGlasses(SnGlasses kind) const;
    bool sameAs(const SnEye& other) const;

    double glassesPower() const { return snGlassesPower(glasses); }
    double vergenceAtEye() const;
    double vergenceAfter() const;
    double retinaLen() const { return snRetinaLen(eyeball); }
    // Positive: the light converges too strongly and the image lies in front of the retina.
    double defocus() const;
    SnFocus focus() const;
    bool sharp() const;
    double neededAcc() const;
    bool cannotFocus() const;
    double imageDist() const;
    double blur() const;
    double contraction() const;
    double objTop() const { return distance * 1000.0 * 0.1; }
    SnRay ray(double h) const;
    std::array<SnRay, 3> rays() const;
    // The image of the tree's top: (distance behind the lens, height); the height is negative,
    // the image stands upside down.
    QPointF imagePoint() const;
};

double snDrawRetina(const SnEye& eye);
// The drawn tree's height in the eye's millimetres: the tree looks smaller the farther it
// stands, 6 mm at half a metre, as the cube root of the distance (within 3..9 mm), since the
// drawing does not show the distance to scale.
double snDrawTreeHeight(double distance);
// Where the drawn tree stands on the axis, mm in front of the lens (negative).
inline constexpr double kSnDrawTreeX = -31.8;
QPointF snDrawImage(const SnEye& eye);
double snLensThickness(double contraction);
double snLensHalfHeight(double contraction);
double snCiliaryInner(double contraction);

}  // namespace zirvel::senses
