#pragma once
// Heating curves of pure substances and mixtures: a solid heated at a steady rate warms, melts
// and warms again as a liquid. A pure substance melts at one temperature (a flat stretch), a
// mixture over a range (a sloped one). Compare mode heats two substances of one family side by
// side on the family's temperature axis.
#include <QString>
#include <vector>

namespace zirvel::pc {

enum class PcFamily { water, wax, metal };

struct PcAxis {
    double min = 0;
    double max = 0;
    double step = 0;
    // The grid lines: the multiples of the step strictly above the minimum, up to the maximum.
    std::vector<double> gridLines() const;
};
PcAxis pcAxis(PcFamily family);

struct PcSub {
    QString id;
    QString name;  // source text
    QString icon;  // picture token
    bool pure = true;
    PcFamily family = PcFamily::water;
    double startTemp = 0;
    double meltLow = 0;
    double meltHigh = 0;
    double endTemp = 0;
    quint32 color = 0;
    QString partnerId;
    QString note;  // source text, shown once the run has ended
    // What a gram takes: J/(g·K) to warm the solid and the liquid, J to melt.
    double solidHeat = 0;
    double fusionHeat = 0;
    double liquidHeat = 0;
    // "0°C" for a pure substance, "−6…−2°C" for a mixture.
    QString meltLabel() const;
};

const std::vector<PcSub>& pcSubs();
// The first substance with this id; -1 when there is none.
int pcIndexOf(const QString& id);

inline constexpr int kPcRunMs = 4200;

// Where the run changes from solid to melting and from melting to liquid (progress 0..1). The
// burner gives the same heat every minute, so each stretch lasts as long as its share of the heat
// the whole run takes: warming the solid, melting it, warming the liquid.
struct PcStretches {
    double meltStart = 0;
    double meltEnd = 0;
};
PcStretches pcStretches(const PcSub& sub);

// The temperature at progress p (0..1, 10 minutes of heating).
double pcTemperature(const PcSub& sub, double p);
// The share of the substance that has melted at progress p.
double pcMeltFraction(const PcSub& sub, double p);
// A whole number of degrees, negatives with the minus sign U+2212; −0.4 shows as "0".
QString pcFormat(double value);

enum class PcState { solid, melting, liquid };
// The melt strip's state: solid until a run is past the start of melting.
PcState pcState(const PcSub& sub, bool started, double p);
// "ХАТУУ", "ХАЙЛЖ БАЙНА", "ШИНГЭН", translated.
QString pcStateLabel(PcState state);

struct PcNote {
    QString title;
    QString body;
    friend bool operator==(const PcNote&, const PcNote&) = default;
};
// The note card's texts, translated.
PcNote pcNote(const PcSub& sub, bool started, double p);

// The heat button: its text (translated), whether it takes taps, and whether its face is grey.
struct PcHeatButton {
    QString text;
    bool enabled = true;
    bool grey = false;
};
PcHeatButton pcHeatButton(bool started, bool running);

// What the learner has chosen; the run's progress lives in the screen's animation.
class PurityCurve {
public:
    int selected() const { return m_selected; }
    int partner() const { return m_partner; }
    bool compare() const { return m_compare; }
    bool started() const { return m_started; }

    const PcSub& primary() const { return pcSubs()[size_t(m_selected)]; }
    // The primary alone, or the primary and its partner in compare mode.
    std::vector<const PcSub*> shown() const;
    PcAxis axis() const { return pcAxis(primary().family); }
    bool highlighted(int i) const { return i == m_selected || (m_compare && i == m_partner); }

    // Each of these also ends a run; the screen resets its animation to 0.
    void select(int i);
    void toggleCompare();
    void reset() { m_started = false; }
    void start() { m_started = true; }

private:
    int m_selected = 0;
    int m_partner = 4;
    bool m_compare = false;
    bool m_started = false;
};

}  // namespace zirvel::pc
