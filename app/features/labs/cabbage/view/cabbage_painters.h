#pragma once
// The red-cabbage lab's drawings: the juice stage (a pot of chopped cabbage in hot water, steam, a
// stirring rod that swings at each stir), one cup of juice per household liquid (the liquid's
// drop falls in, splashes and its colour spreads), the mix stage (a lemon dripping into juice that
// baking soda turned blue, fizz while the soda reacts, the colour moving toward pink) and the
// rainbow of the six cups on the result. Every motion is read from the values given, so one set
// of values always paints the same picture.
#include "app/features/labs/cabbage/model/cabbage_stage_geo.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <optional>
#include <vector>

namespace zirvel::labs::cabbage {

// The juice at a strength of 0 (almost clear) … 1 (the cabbage purple, after ten minutes).
QColor cabbageJuiceColor(double strength);

class CabbageJuicePainter : public platform::ui::Painter {
public:
    // `loop` 0 … 1 every 2.4 s; `stir` 0 … 1 over the 0.7 s after a stir.
    CabbageJuicePainter(CabbageStageGeo geo, QColor juice, double loop, double stir)
        : m_geo(geo), m_juice(juice), m_loop(loop), m_stir(stir) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    CabbageStageGeo m_geo;
    QColor m_juice;
    double m_loop, m_stir;
};

struct CabbageMixLook {
    QColor mix;       // the indicator colour of the mix's pH now
    QColor from;      // … before the latest drip
    double lemonMl = 0;
    bool fizzing = false;
    bool dripping = false;
    double fizz = 0;    // the foam head's size, 0 none
    double loop = 0;    // 0 … 1 every 2.4 s
    double clock = 0;   // the stage clock, s
    double squeeze = 1; // 0 … 1 over the 1.4 s after an accepted drip
    bool squeezing = false;  // the squeeze is under way (also at 0 while it starts)
};

class CabbageMixPainter : public platform::ui::Painter {
public:
    CabbageMixPainter(CabbageStageGeo geo, CabbageMixLook look) : m_geo(geo), m_look(look) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    CabbageStageGeo m_geo;
    CabbageMixLook m_look;
};

// One cup in a 58 × 96 box: purple juice until tested, then the liquid's indicator colour.
class CabbageCupPainter : public platform::ui::Painter {
public:
    // `drop`: 0 … 1 over the 1.45 s after this cup was tested, while that runs (the latest cup
    // only); none shows the cup's colour at once.
    CabbageCupPainter(std::optional<QColor> juice, QColor liquid, std::optional<double> drop)
        : m_juice(juice), m_liquid(liquid), m_drop(drop) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    std::optional<QColor> m_juice;
    QColor m_liquid;
    std::optional<double> m_drop;
};

// The six cups in a 440 × 110 box, acid on the left, base on the right.
class CabbageRainbowPainter : public platform::ui::Painter {
public:
    explicit CabbageRainbowPainter(std::vector<QColor> colours) : m_colours(std::move(colours)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    // The left and right ends of cup `i`'s rim in a drawing `size` big.
    static std::pair<double, double> cupSpan(int i, QSizeF size);
    bool shouldRepaint(const Painter& old) const override;

private:
    std::vector<QColor> m_colours;
};

}  // namespace zirvel::labs::cabbage
