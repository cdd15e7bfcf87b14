#pragma once
// The soda lab's drawings: the stage (floor, bottle, liquid, bubbles, ice, cap, the CO₂ cylinder
// and zoom window, the thermometer, and the opening show of foam, geyser, drips and escaping
// gas), the pressure gauge, the pH bar's marker and the caramel drop. Every motion is read from
// the stage clock (seconds) and the record of the step, so one clock value always paints the same
// picture; particles come from a fixed hash of their index.
#include "app/features/labs/soda/model/soda_run.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::labs::soda {

struct SodaStageTimes {
    double clock = 0;  // s since the stage clock started
    double loop = 0;   // 0 … 1, repeating every 2.6 s
    double wiggle = 0; // 0 … 1 over 0.42 s after each shake; 0 before the first
};

// The ring of a bubble in a drink of this colour: blue in a light drink (relative luminance
// above 0.45, where a white ring would vanish), white in a dark one.
quint32 sodaBubbleRing(quint32 liquid);

class SodaStagePainter : public platform::ui::Painter {
public:
    SodaStagePainter(SodaStageGeo geo, SodaStageView view, SodaStageTimes times);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The time since opening: max(0, clock − openedAt) when opened, else −1.
    double sinceOpening() const;
    // What the opening show has started by now (for the screen's tests and the bench).
    struct Show {
        int agitation = 0;    // bubbles stirred up by the shakes, before opening
        bool foamHead = false;
        int drips = 0;
        int escaping = 0;     // CO₂ bubbles drawn
        int geyser = 0;       // geyser drops drawn
        int spray = 0;        // droplets thrown out by the pop
        QPointF cap;          // the cap's centre
        double capAngle = 0;  // degrees
    };
    Show show() const;

private:
    SodaStageGeo m_geo;
    SodaStageView m_view;
    SodaStageTimes m_times;
};

// The result's picture: a glass of the drink made, in its colour, with its bubbles, a foam head
// as high as it foamed (`foam` 0 … 1) and, for a cola, a straw.
struct SodaGlassView {
    SodaDrinkLook look;
    int bubbles = 0;
    double foam = 0;
    bool straw = false;
    bool operator==(const SodaGlassView&) const = default;
};
class SodaGlassPainter : public platform::ui::Painter {
public:
    explicit SodaGlassPainter(SodaGlassView view) : m_view(view) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    const SodaGlassView& view() const { return m_view; }
    // Where the glass stands in a box of this size, and the top of its drink.
    static QRectF glassRect(QSizeF size);
    static double drinkTop(QSizeF size);

private:
    SodaGlassView m_view;
};

// The gauge: dial 0 … 6 atm over the upper half circle, the four zone arcs and the needle.
class SodaGaugePainter : public platform::ui::Painter {
public:
    explicit SodaGaugePainter(double value) : m_value(value) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // The needle's angle in radians (π at 0 atm, 2π at 6 atm), the value clamped to 0 … 6.3.
    static double needleAngle(double value);

private:
    double m_value;
};

class SodaMarkerPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

class SodaCaramelPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace zirvel::labs::soda
