#pragma once
// The outbreak as a map: a classroom with its blackboard and 5 × 6 pupils at their desks, or a
// meadow with 8 × 12 residents and four babies, each filled with the colour of their state and
// a dark dot over the head while latent; over them the contacts of the last day as dashed red
// lines, ending in an arrow head where they infected and in a short bar where vaccination or
// immunity blocked them. The lines fade with the day's pulse and are left out at 0.02 or below.
// The ground with its people and the day's links change once a day: each is kept as one image,
// the links' at full strength and blended at the pulse, both built over the paints of the day
// before.
// Within the people's image every figure
// kind and colour is a kept picture of its own.
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::bio {
class BkShapes;
}

namespace zirvel::infection {

// The figures' own shapes: the resident's shadow and arms, the baby's swaddle, bands, cap, head
// and shadow.
const bio::BkShapes& infShapes();

// Figure outlines stay 0.75 to 1.1 px wide whatever the figure's height in pixels.
double infInkPx(double figurePx);

// One person standing on `floor` at `scale` device units per figure unit.
void infPaintPerson(QPainter& p, QPointF floor, const InfPerson& person, bool inClass, double scale);

// For tests: with keeping off the map is drawn in full each time (the links' layer still fades
// as one).
void infKeepMapParts(bool keep);
// For tests: on an image the links' halos and dashes are written straight into its pixels; off,
// the painter strokes each of them.
void infWriteLinePixels(bool write);
// For tests: how many links were drawn so far, into images or on the painter.
unsigned infLinksDrawn();
// For tests: how many people the map drew so far, into images or on the painter.
unsigned infPeopleDrawn();

class InfMapPainter : public platform::ui::Painter {
public:
    // The paints that build each of the next day's two layers: a day has 24 paints at 60 Hz
    // before the one that turns it, the people take the first half and the links the second.
    static constexpr int kBuildPaints = 12;

    // `outbreak` must outlive the painter (the lab or the preview owns it), and so must `next`,
    // the same outbreak a day on: each paint draws a 12th of its people, or once they are all
    // drawn a 12th of its links, into their kept images.
    InfMapPainter(const InfOutbreak& outbreak, double pulse, const InfOutbreak* next = nullptr);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // Between two maps with no links showing (one finished run after another), only the people
    // who look otherwise: their places. Anything else is a new picture.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    // Draws the dashes of P–Q: dash, gap, dash … the last one cut at Q.
    static void dashed(QPainter& p, QPointF from, QPointF to, double dash, double gap);

    // The pieces of a layer of the next day one paint draws: a 12th of them.
    static int piecesPerPaint(int pieces);

    const InfOutbreak* outbreak;
    double pulse;
    const InfOutbreak* next;

private:
    // How each person looked when the value was made (the outbreak goes on changing in place):
    // the fill, the latent dot and the figure.
    InfConfig m_config;
    std::vector<std::uint32_t> m_looks;
};

// The map's own colours.
inline constexpr QRgb kInfMeadow = 0xFFDCEFC8;      // the neighbourhood's grass
inline constexpr QRgb kInfMeadowEdge = 0xFF7FB069;  // and its outline
inline constexpr QRgb kInfFloor = 0xFFFBF1DC;       // the classroom's cream floor
inline constexpr QRgb kInfBoard = 0xFF2F5A46;       // the blackboard
inline constexpr QRgb kInfChalk = 0xCCFFFFFF;
inline constexpr QRgb kInfLedge = 0xFFC9A27A;       // the wooden chalk ledge
inline constexpr QRgb kInfHalo = 0xB3FFFFFF;        // under the links
inline constexpr QRgb kInfBabyBands = 0xFFC9A53A;   // a healthy baby's swaddle bands
inline constexpr QRgb kInfSkin = 0xFFF2C9A5;

}  // namespace zirvel::infection
