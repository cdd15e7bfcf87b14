#pragma once
// The arc mode's body picture: a person seated on a stool at a bench with the props of the
// stimulus (a reflex hammer swinging at the knee, a hot plate with a pan for the hand, a penlight
// and a round magnified inset of the eye), and the reflex arc's nerves over the figure. As a run
// goes on each leg lights up with a glowing pulse at its head, the effector moves (the shin kicks,
// the arm pulls back, the pupil narrows) and the brain glows when the feeling arrives; a red cross
// marks a cut part. Figures and props come from the kit's picture cache.
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"
#include "platform/ui/paint/painter_view.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

namespace zirvel::nerve_reflex {

class NrBodyPainter : public platform::ui::Painter {
public:
    // `insets`: how far the paper reaches beyond the canvas on each side (none: no paper).
    NrBodyPainter(NrStimulus stimulus, std::optional<NrPart> cut, std::optional<NrArcRun> run, bool showArc,
                  std::optional<QMarginsF> insets, double radius);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    // A part that takes a new shape in each pose of the movement, kept on an image shelf.
    struct PoseLayer {
        QString key;
        QRectF bounds;  // figure units
        std::function<void(QPainter&)> draw;
    };
    NrBodyPose poseAt(int step) const;
    // The turned arm or shin (none for the eye), and the faint nerves over the figure.
    std::optional<PoseLayer> limbLayer(int step) const;
    PoseLayer legsLayer(int step) const;
    static void paintLayer(QPainter& p, const PoseLayer& layer);
    void drawPosesAhead(QPainter& p) const;
    double benchBottom(const NrFit& fit, const QRectF& paper) const;

    // Figure units: the figure below the arm, the arms, and the cord and brain drawn over them.
    void paintFigureBase(QPainter& p, int step) const;
    void paintArms(QPainter& p, int step) const;
    void paintHead(QPainter& p, bool feeling) const;
    void paintArm(QPainter& p, double alpha, const NrBodyPose& pose, bool biceps) const;
    static void paintShin(QPainter& p, const bio::BioKitLook& look, double angle);
    static NrLegStyle legStyle(NrLeg leg);
    void paintArc(QPainter& p, int step) const;

    NrStimulus m_stimulus;
    std::optional<NrPart> m_cut;
    std::optional<NrArcRun> m_run;
    bool m_showArc;
    std::optional<QMarginsF> m_insets;
    double m_radius;
};

// Whether the parts that stay still through a run are kept as an image (the default) or drawn
// in full each frame (for tests).
void nrKeepStillParts(bool keep);
bool nrStillPartsKept();
// How many images of the movement's poses were drawn so far (for tests).
int nrPoseImagesDrawn();

// Board units: the hammer at (249.4, 230.2) turned by (40 e − 24)° with e the eased swing.
double nrHammerTurnDegrees(double swing);

}  // namespace zirvel::nerve_reflex
