#pragma once
// The whole web stage in one picture: the steppe and its arrows (FwWebPainter), then every
// species' node at its place — the round face (a badge, or the toxin view's dots), its name with
// a light halo, and under it the presence bar or the word that says why it is gone — and the
// sun's name. The faces and names lie inside the stage's picture rather than as parts over it,
// so a running frame paints the stage once and nothing is laid over it to be painted again.
#include "app/features/simulators/sims/food_web/model/fw_sim.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QString>
#include <optional>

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
};

class FwStagePainter : public platform::ui::Painter {
public:
    FwStagePainter(const FwSim& sim, FwStageLook look)
        : m_sim(sim)
        , m_look(std::move(look))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // The amounts move on every frame of a run.
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    void paintNode(QPainter& p, QSizeF size, double radius, const QString& id) const;

    const FwSim& m_sim;
    FwStageLook m_look;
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
