#pragma once
// The three pictures of the heart and circulation lab, in fixed design units: the heart seen
// from the front with its valves, chordae, flow chevrons and names; the double circulation with
// a small beating heart, the lung and body beds, the streaming cells and the marked drop; and
// the wrist with the examiner's fingers and the pulse trace of the last three seconds.
#include "app/features/simulators/sims/heart_circulation/model/hc_geometry.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_loop.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_pulse.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel::heartcirc {

struct HcChevron {
    QPointF at;
    QPointF direction;  // unit, along the flow
};

// The chevrons on a polyline at time t: every `gap` units from (t × speed) mod gap, short of the
// last 2 units, leaving out those behind the chamber names.
std::vector<HcChevron> hcChevrons(const std::vector<QPointF>& points, double t, double gap,
                                  double speed);
// Between blue (oxygen-poor blood at this rate) and red (98 % saturated).
QRgb hcBloodColor(double o2, double bpm);
QPointF hcValveCenter(HcValve valve);
// The heart picture shows a squeeze (0..1) in steps of 1/kHcSqueezeSteps: at its largest a step
// moves an outline by a pixel at 1280×720, and a beat takes a few dozen shapes that are kept.
inline constexpr int kHcSqueezeSteps = 32;
inline constexpr int kHcSqueezeShapes = 2 * kHcSqueezeSteps + 8;
double hcShownSqueeze(double squeeze);
// Names in the compact style are set at about 12.6 px on the screen.
double hcCompactNameSize(double scale);
// A loop position's point (the position wrapped into the loop).
QPointF hcLoopPoint(double pos);

// The heart sound shown beside the apex for a tenth of a second after each valve pair shuts.
enum class HcSound { none, lub, dub };

struct HcNameBox {
    QString text;  // its lines, joined by '\n'
    QRectF box;    // in design units
};

// Every name painted on the heart picture: the chamber pills, the vessel names (when shown) and
// the place kept for the heart sound (its text is the longer of the two sounds). A name that would
// run into one placed before it, or out of the picture, is moved to the nearest free place, so
// long words in any language never lie on each other.
std::vector<HcNameBox> hcHeartNames(bool compact, double scale, bool vesselNames);

class HcHeartPainter final : public platform::ui::Painter {
public:
    HcSnap snap;
    double t = 0;
    std::optional<HcValve> faulty;
    bool backflow = false;
    std::optional<HcChamber> mark;
    bool markOk = false;
    bool vesselNames = true;
    bool compact = false;
    HcSound sound = HcSound::none;

    static HcHeartPainter of(const HcHeart& heart, bool compact, std::optional<HcChamber> mark,
                             bool markOk, double t);
    static HcFit fit(QSizeF size) { return HcFit::of(size, kHcHeartDesign); }

    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    bool sameAs(const HcHeartPainter& o) const;
};

class HcLoopPainter final : public platform::ui::Painter {
public:
    HcLoop loop;
    HcSnap snap;
    double bpm = kHcRestBpm;
    double t = 0;

    static HcFit fit(QSizeF size) { return HcFit::of(size, kHcLoopDesign); }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
};

class HcWristPainter final : public platform::ui::Painter {
public:
    explicit HcWristPainter(const HcPulse& pulse, bool compact = false)
        : m_pulse(pulse)
        , m_compact(compact)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    HcPulse m_pulse;
    bool m_compact;
};

// The beat bar of the cycle card: atrial systole (violet), ventricular systole (amber) and the
// rest of the beat (pale blue) side by side, a rounded ink outline, and the cursor at t.
class HcCyclePainter final : public platform::ui::Painter {
public:
    HcCyclePainter(double bpm, double t)
        : m_bpm(bpm)
        , m_t(t)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    // The cursor's x on a bar `width` wide (t / period clamped to 0..1).
    double cursorX(double width) const;

private:
    double m_bpm;
    double m_t;
};

// The catalogue card's still picture: the heart 0.1 s after the semilunar valves open at 75 bpm
// (chevrons at t 0.2, no vessel names) beside the loop with its drop 45 % along the lung
// capillaries; one shared picture that never changes.
class HcPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
    static const HcHeartPainter& heart();
    static const HcLoopPainter& loop();
};

// The share of the pressure bar's track a pressure fills (130 mm Hg fills it).
double hcPressureShare(double mmHg);

// Whether the heart at rest replays its still layers (muscle, atria, ventricles) as kept
// pictures; off, every layer is drawn in full (for the tests that compare the two).
bool hcKeepStillLayers();
void hcSetKeepStillLayers(bool keep);
// How many squeezing hearts were drawn into kept images so far.
int hcSqueezeShapesDrawn();

// Every SVG path text the pictures parse (for the tests).
std::vector<QString> hcPathLiterals();

// The trace's points in design units (121 samples over the last three seconds).
QPolygonF hcPulseTrace(const HcPulse& pulse, bool compact);

}  // namespace zirvel::heartcirc
