#pragma once
// The acid-base solutions: the learner's own acid or base worked out from its concentration and
// dissociation constant (pH, bulb level, particles of the magnified view, concentration bars and
// the dissociation equation), and the pH-paper colours. Water's own ions are not added to a
// custom solution, so a very weak, very dilute acid reads 6.50 rather than about 6.48.
#include <QString>
#include <QVector>

namespace zirvel::ab {

enum class Species { h2o, h3o, oh, ha, a, moh, m, b, bh };

// The species' label as written ("H₃O⁺").
QString speciesLabel(Species species);

struct EqTerm {
    Species species;
    QString text;
};

struct Bar {
    Species species;
    double conc = 0;
};

struct Pop {
    Species species;
    int count = 0;
};

struct AbSolutionData {
    QString name;  // a source text
    QString formula;
    Species species = Species::h2o;
    double ph = 7;
    double conductivity = 0;
    QVector<Pop> pops;
    QVector<Bar> bars;
    QVector<EqTerm> left, right;
    bool reversible = false;

    // Exactly two decimals, never "-0.00".
    QString phLabel() const;
};

struct AbCustom {
    bool isBase = false;
    double conc = 0.01;
    bool isStrong = false;
    double strength = 0.5;
    // 10^(9 × strength − 10): 1e-10 at 0 to 0.1 at 1.
    double k() const;
};

// The concentration slider's 0..1 as 0.001..1 mol/L.
double concFromSlider(double t);

struct Weighted {
    Species species;
    double amount = 0;
    bool always = false;
};
// The particle budget at this initial concentration: 8 at 0.001, 21 at 0.01, 46 at 1 mol/L.
int particleBudget(double conc);
QVector<Pop> allocParticles(const QVector<Weighted>& weights, double conc);

AbSolutionData buildCustom(const AbCustom& custom);
// The dissociated concentration: all of it when strong, else the root of x² ÷ (c − x) = K.
double dissociated(const AbCustom& custom);

// The pH-paper colour of the rounded pH, the ends for values outside 0..14.
quint32 phPaperColor(double ph);

}  // namespace zirvel::ab
