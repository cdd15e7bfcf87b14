#pragma once
// Soap from an oil and lye (NaOH): the learner picks an oil and its amount, weighs the NaOH
// against the oil's saponification factor (grams of NaOH per gram of oil) with gloves and
// goggles, pours it, stirs the batter to trace and casts it. Soap-makers leave 2–10 % of the oil
// unreacted (the superfat) so the bar is mild, so the target is 90–98 % of the NaOH that would
// saponify all of it. A plain object owned by the lab screen.
#include <QtGlobal>
#include <array>
#include <optional>

namespace zirvel::labs::soap {

enum class SoapStep { oil, lye, stir, result };
enum class SoapOil { olive, coconut, sunflower };
enum class SoapScent { lavender, mint, orange };
enum class SoapLyeStatus { weak, ideal, dry, excess };

class SoapLab {
public:
    static constexpr int kMinOil = 100;
    static constexpr int kMaxOil = 300;
    static constexpr int kOilStep = 50;
    static constexpr int kStrokesToTrace = 5;

    // Grams of NaOH that saponify one gram of the oil.
    static double factorOf(SoapOil oil) { return oil == SoapOil::coconut ? 0.183 : 0.135; }

    SoapOil oil() const { return m_oil; }
    // A different oil puts the NaOH back to its start amount; the same oil changes nothing.
    void setOil(SoapOil oil);
    int oilGrams() const { return m_oilGrams; }
    int naohGrams() const { return m_naohGrams; }
    bool gloves = false;
    bool goggles = false;
    bool pouredSafely() const { return m_pouredSafely; }
    int stirs() const { return m_stirs; }
    std::optional<SoapScent> scent;

    double sap() const { return factorOf(m_oil); }
    double fullNaoh() const { return m_oilGrams * sap(); }
    int defaultNaoh() const;
    int minNaoh() const;
    int maxNaoh() const;
    double ratio() const { return m_naohGrams / fullNaoh(); }
    // The share of the oil left unsaponified, in whole percent, never below 0.
    int oilLeftPercent() const;
    SoapLyeStatus lyeStatus() const;
    bool lyeIdeal() const { return lyeStatus() == SoapLyeStatus::ideal; }
    double thickness() const;
    bool traced() const { return m_stirs >= kStrokesToTrace; }
    // Where `grams` of NaOH stands on the gauge from minNaoh (0) to maxNaoh (1).
    double gaugeAt(double grams) const;
    double idealBandStart() const { return gaugeAt(fullNaoh() * 0.9); }
    double idealBandWidth() const { return gaugeAt(fullNaoh() * 0.98) - idealBandStart(); }
    // [lye ideal, stirred to trace, gloves and goggles on at pouring].
    std::array<bool, 3> stars() const { return {lyeIdeal(), m_stirs > 4, m_pouredSafely}; }
    int starCount() const;

    // Within 100 … 300 g: sets the oil and puts the NaOH back to its start amount.
    bool addOil(int delta);
    // Within minNaoh … maxNaoh.
    bool addNaoh(int delta);
    int resetNaoh();
    void pourLye();
    // Every press is a stroke and counts; true while it still thickens the batter (up to trace).
    bool stir();
    void unmix() { m_stirs = 0; }
    void reset();

private:
    SoapOil m_oil = SoapOil::olive;
    int m_oilGrams = 200;
    int m_naohGrams = 22;
    bool m_pouredSafely = false;
    int m_stirs = 0;
};

// The status pill on the stage's floor: its text (a source text), fill and whether the text is
// white. The lye step tells how the NaOH amount will turn out; the stir step how far the batter
// is, or, while `warned`, that it must trace before it is cast.
struct SoapPill {
    const char* text;
    quint32 fill;
    bool whiteText = false;
};
SoapPill soapStatusPill(const SoapLab& lab, SoapStep step, bool warned);
inline constexpr const char* kSoapCastWarning = "Эхлээд зураас үлдэх хүртэл хутга!";

// Where the stage's 480 × 272 design space stands on a stage of `size`: its bottom centre
// (240, 272) on the floor at (cx, base), `u` pixels a unit (0.4 … 1.3), the apparatus of the
// step kept clear of the top overlays (and on the lye step of the gear column at the right).
struct SoapStageGeo {
    SoapStageGeo(double width, double height, SoapStep step);
    double width, height, floorH, floorTop, base, cx, u;
};

// The swirl's time after a stroke: thicker batter swirls longer, 0.8 s + 2.6 s × thickness,
// at least 1.25 s, in whole milliseconds.
int soapSwirlMs(double thickness);
// How many undissolved pellets lie on the lye beaker's bottom: 2 … 7, more with more lye.
int soapPelletsFor(double ratio);
// The interpolated value of evenly spaced eased key values at t (0 … 1).
double soapKeyframes(const double* values, int n, double t);

}  // namespace zirvel::labs::soap
