#pragma once
// The plant transport lab's drawings: the routines every stage of the lab shares (fitting a
// design box into the view, the bench, one-line labels, dots, the fan), the potometer stage (the
// shoot in its potometer, the capillary over its ruler, the lamp, fan, bag or dark box of the
// condition, the water vapour leaving the leaves) and the bar chart of the results table.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"
#include "platform/ui/paint/painter_view.h"

#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::plant {

// ---- Shared routines ----

// A w × h design box scaled to fill the view, centred.
struct PtFit {
    double scale = 1;
    double dx = 0;
    double dy = 0;
};
PtFit ptFitOf(QSizeF size, double w, double h);
// Moves the painter into the design box.
void ptFit(QPainter& p, QSizeF size, double w, double h);
// The bench across the view's whole width from design height `y` (of a design 150 high) down;
// nothing when its top falls on the last pixel row or below.
void ptBench(QPainter& p, const bio::BioKitLook& look, QSizeF size, double w, double y);

enum class PtAlign { left, centre, right };
struct PtTextStyle {
    PtAlign align = PtAlign::left;
    QRgb colour = 0xFF4F3E38;
    int weight = 800;
};
// One line with its vertical centre on `at` (the caller translates it).
void ptText(QPainter& p, const QString& text, QPointF at, double size, PtTextStyle style = {});
void ptDot(QPainter& p, const bio::BioKitLook& look, QRgb colour, double x, double y, double r);
// The desk fan at `at`, its blades turned by `angle` radians about the hub.
void ptFan(QPainter& p, const bio::BioKitLook& look, QPointF at, double scale, double angle);
// A pen of that colour and width with rounded caps and joins.
QPen ptStroke(QRgb colour, double width);

// ---- The potometer ----

// How many vapour dots rise from the leaves: 2 in the room, 8 in bright light with the fan, none
// in the dark.
int ptVapourCount(const PtCond& cond);
// Where dot i of `count` stands at `time` (apparatus units), and its alpha.
struct PtVapourDot {
    QPointF at;
    double alpha = 0;
};
PtVapourDot ptVapourDot(int i, int count, double time, bool windy);
// The bubble's x along the capillary (apparatus units): 0 mm at the beaker end on the right.
double ptBubbleX(double bubbleMm);
// Whether the potometer's and the ringed branch's still parts are drawn from kept pictures (on
// unless a test compares them with the picture drawn in full).
void ptKeepStillParts(bool keep);
bool ptKeepsStillParts();

class PtPotometerPainter : public platform::ui::Painter {
public:
    PtPotometerPainter(PtCond cond, double bubble, double time, bool resetting)
        : cond(cond)
        , bubble(bubble)
        , time(time)
        , resetting(resetting)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    PtCond cond;
    double bubble = 0;  // mm along the scale
    double time = 0;    // s, the fan, sway and vapour move on it
    bool resetting = false;

    // The design box and the apparatus placement in it.
    static constexpr double kDesignW = 280;
    static constexpr double kDesignH = 150;
    static constexpr double kBenchY = 127.46;
    static constexpr double kApparatusX = 104;
    static constexpr double kApparatusY = 106;
    static constexpr double kApparatusScale = 0.29;
};

// ---- The results bars ----

class PtBarsPainter : public platform::ui::Painter {
public:
    PtBarsPainter(std::vector<PtRow> rows, QStringList labels, std::optional<int> selected,
                  double scale)
        : rows(std::move(rows))
        , labels(std::move(labels))
        , selected(selected)
        , scale(scale)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Only when a row, a label, the selection or the scale changed.
    bool shouldRepaint(const Painter& old) const override;

    // The first of 10, 20, 30, 50, 80, 100, 150 that v does not pass; 150 above them all.
    static double niceMax(double v);
    // The axis top for the rows: of their largest single reading, 30 without readings.
    static double axisMax(const std::vector<PtRow>& rows);
    // Whether a translated label fits a slot of width w in two lines at most.
    static bool labelFits(const QString& label, double w, double scale);

    std::vector<PtRow> rows;
    QStringList labels;  // translated, one a row
    std::optional<int> selected;
    double scale = 1;
};

}  // namespace zirvel::plant
