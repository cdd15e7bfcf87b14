#pragma once
// The arc's diagram beside the body picture: for the eye a cross-section with the optic path, the
// brainstem relay, the motor nerve back to a round inset of the iris and the dashed way up to the
// cortex; for the knee and the hand a receptor patch, the spinal nerve, a section of the cord with
// the cell bodies, a muscle that shortens as it contracts and the dashed way up to the brain. The
// arc's parts carry numbered badges, each leg lights up as the run passes, the brain glows once
// the feeling arrives and a red cross marks a cut. Everything moving is read from the run.
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"
#include "platform/ui/paint/painter_view.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::nerve_reflex {

class NrSchemePainter : public platform::ui::Painter {
public:
    // `brainLabel` and `stemLabel` are source texts; `textSize` is 12 compact and 9.5 wide.
    NrSchemePainter(NrStimulus stimulus, std::optional<NrPart> cut, std::optional<NrArcRun> run,
                    QString brainLabel, QString stemLabel, double textSize);
    // The labels the screen and the catalogue card pass.
    static QString brainLabel() { return QString::fromUtf8("Тархи"); }
    static QString stemLabel() { return QString::fromUtf8("Тархины багана"); }
    // The numbered badges' discs in the drawing of this size, in number order.
    static std::vector<NrDisc> badgeDiscs(NrStimulus stimulus, QSizeF size, double textSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    void paintLight(QPainter& p, const NrScheme& scheme, bool feeling) const;
    void paintSpinal(QPainter& p, const NrScheme& scheme, bool feeling) const;
    // The legs, faint and then lit; the cell bodies drawn over them.
    void paintLegs(QPainter& p, const NrScheme& scheme) const;
    void paintCells(QPainter& p) const;
    NrLegStyle legStyle(NrLeg leg) const;
    double progress(NrLeg leg) const { return m_run ? m_run->progress(leg) : 0; }
    double effect() const { return m_run ? m_run->effect() : 0; }

    NrStimulus m_stimulus;
    std::optional<NrPart> m_cut;
    std::optional<NrArcRun> m_run;
    QString m_brainLabel;
    QString m_stemLabel;
    double m_textSize;
};

}  // namespace zirvel::nerve_reflex
