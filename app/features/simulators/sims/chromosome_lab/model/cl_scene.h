#pragma once
// A chromosome-lab stage laid out for a drawing size: cell outlines, nuclei, spindles, one body
// per chromatid, crossover rings and captions, in the drawing's logical pixels (y down). Ids of
// bodies, cells and spindles stay the same between stages so that two scenes can be blended.
#include "app/features/simulators/sims/chromosome_lab/model/cl_division.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <memory>

namespace zirvel {

struct ClNucleus {
    QPointF center;
    double radius = 0;
    double alpha = 1;  // 0.5 while the envelope dissolves
    bool nucleolus = true;
};

struct ClCellShape {
    QString id;
    QRectF rect;
    double pinch = 0;  // how far top and bottom are drawn in as a cleavage furrow
    std::vector<ClNucleus> nuclei;
};

struct ClSpindle {
    QString id;
    QPointF poleA;
    QPointF poleB;
    QStringList fibresA;
    QStringList fibresB;
    double bulge = 1;
    std::optional<QPointF> equatorA;
    std::optional<QPointF> equatorB;
    double alpha = 1;
};

// One chromatid as two straight arms meeting at the centromere.
struct ClBody {
    QString id;
    QString chromosomeId;
    int pair = 0;
    QPointF start;  // tip of the short arm
    QPointF centromere;
    QPointF end;  // tip of the long arm
    double width = 0;
    std::vector<ClSeg> segs;
    double alpha = 1;
    std::optional<QString> allele;

    QPointF pointAt(double f) const;
    // The centromere's fraction along the chromatid (that of its pair).
    double f() const { return clPairCentromere(pair); }
};

struct ClLabel {
    QString text;
    QPointF at;
    int align = 0;  // -1 ends at the point, 0 centred, +1 starts there
    bool warn = false;
    double size = 12;
};

struct ClMark {
    QString bodyA;
    QString bodyB;
    double position = 0;
};

struct ClDrag {
    QSet<QString> placed;
    QHash<QString, QPointF> offsets;
};

struct ClScene {
    QSizeF size;
    std::vector<ClCellShape> cells;
    std::vector<ClSpindle> spindles;
    std::vector<ClBody> bodies;
    std::vector<ClMark> marks;
    std::vector<ClLabel> labels;
    double labelAlpha = 1;

    const ClBody* body(const QString& id) const;

    // The scene between two laid-out scenes: `a` itself at t ≤ 0, `b` itself at t ≥ 1.
    // Chromatids slide from their places in `a` (a new sister grows out of its "0" sister),
    // cells grow out of their mother cell, new bodies and spindles fade in, and `b`'s labels
    // fade in with t.
    static std::shared_ptr<const ClScene> lerp(const std::shared_ptr<const ClScene>& a,
                                               const std::shared_ptr<const ClScene>& b, double t);
};

QRectF clMainCell(QSizeF size);

// Size rules shared by every stage; `height` is the main cell's.
double clSumLen(int pairs);
double clMitosisScale(int pairs, double height);
double clMeiosisScale(int pairs, double height);
double clBodyWidth(double height, double scale, ClProcess process);

QPointF clRot(QPointF v, double angle);
QPointF clUnit(QPointF v);
QChar clSide(const QString& id);

// Centromere y of each item stacked top to bottom about `centreY`.
std::vector<double> clStack(const std::vector<double>& lengths,
                            const std::vector<double>& fractions, double centreY, double gap);

struct ClChromOptions {
    bool alleles = false;
    double alpha = 1;
    double gap = 0.36;
    double spread = 0.95;
};
// Sister chromatids side by side along `across`, pinched at the centromere `at`; `axis` runs
// from the short arm to the long arm.
std::vector<ClBody> clChrom(const ClChromosome& chromosome, QPointF at, QPointF axis,
                            QPointF across, double length, double width,
                            ClChromOptions options = {});
// A separated chromatid pulled centromere first towards a pole, arms trailing.
ClBody clVee(const ClChromatid& chromatid, const QString& chromosomeId, QPointF at,
             QPointF towardPole, double length, double width, bool alleles = false);

struct ClLooseOptions {
    bool alleles = false;
    double alpha = 0.8;
    double thin = 0.5;
    double tilt = 0.14;
};
// Chromosomes standing side by side in a nucleus, leaning alternately.
std::vector<ClBody> clLoose(const std::vector<ClChromosome>& chromosomes, QPointF centre,
                            double radius, double scale, double width, ClLooseOptions options = {});

}  // namespace zirvel
