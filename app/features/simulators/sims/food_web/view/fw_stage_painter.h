#pragma once
// The whole web stage in one picture: the steppe and its arrows (FwWebPainter), then every
// species' node at its place — the round face (a badge, or the toxin view's dots), its name with
// a light halo, and under it the presence bar or the word that says why it is gone — and the
// sun's name. The faces and names lie inside the stage's picture rather than as parts over it,
// so a running frame paints the stage once and nothing is laid over it to be painted again.
#include "app/features/simulators/sims/food_web/model/fw_sim.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::foodweb {

// The node radius of a stage of that size (the toxin view's nodes are larger).
double fwStageRadius(QSizeF size, bool toxin, bool compact);
// The width of one node's column (face, name, bar).
double fwNodeWidth(double radius, bool compact);
// The tap area of a species' node: its face, name and what lies under the name.
QRectF fwNodeRect(QSizeF size, const QString& id, double radius, bool compact, bool toxin);

struct FwStageLook {
    bool toxin = false;
    bool compact = false;
    std::optional<QString> selected;  // web view only
    double corner = 0;                // the radius of the landscape's round corners
};

// What the stage shows is taken from the model when the value is made, so that a run's next frame
// can tell which arrows, bars and nodes look different and only those are painted again.
class FwStagePainter : public platform::ui::Painter {
public:
    FwStagePainter(const FwSim& sim, FwStageLook look);
    // Nodes, arrows and bars wholly outside the region a window repaints are skipped.
    void paint(QPainter& painter, QSizeF size) const override;
    // The amounts move on every frame of a run.
    bool shouldRepaint(const Painter&) const override { return true; }
    // The arrows whose drawn width moved, the presence bars whose fill moved and the nodes whose
    // dots or words changed; anything else (the look, who is missing, the language) is the whole
    // stage.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    struct Node {
        QString id, label, word;
        bool absent = false;
        int dots = 0;
        double fill = 0;  // of the presence bar, to a 64th
        bool operator==(const Node&) const = default;
    };
    void paintNode(QPainter& p, QSizeF size, double radius, const Node& node) const;
    QRectF nodeReach(QSizeF size, double radius, const QString& id) const;
    QRectF barRect(QSizeF size, double radius, const QString& id) const;
    FwWebPainter web(double radius) const;

    const FwSim& m_sim;
    FwStageLook m_look;
    std::vector<double> m_widths;
    std::vector<Node> m_nodes;
    QString m_sun;
    bool m_mineralLoop = false;
};

// A species' round face as the panels show it: white with an ink rim (teal and wider when
// selected, with a soft teal glow), or, when absent, a pale disc with the grey badge and a
// dashed ring.
void fwPaintFace(QPainter& p, const QRectF& rect, const QString& id, bool absent, bool selected);

class FwFacePainter : public platform::ui::Painter {
public:
    FwFacePainter(QString id, bool absent, bool selected)
        : m_id(std::move(id))
        , m_absent(absent)
        , m_selected(selected)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    QString m_id;
    bool m_absent;
    bool m_selected;
};

}  // namespace zirvel::foodweb
