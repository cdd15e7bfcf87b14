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

// One ball of a species' picture: its centre relative to the molecule's centre and its radius,
// in picture units (negative dy is up), and its colour. The first ball is the main one.
struct AtomPlace {
    double dx = 0;
    double dy = 0;
    double r = 1;
    quint32 color = 0;
};
const QVector<AtomPlace>& speciesAtoms(Species species);
inline constexpr int kSpeciesCount = 9;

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

// The five ready solutions, in the order of the solution list.
enum class AbSolution { water, strongAcid, weakAcid, strongBase, weakBase };
inline constexpr int kAbSolutionCount = 5;
const AbSolutionData& readySolution(AbSolution kind);
// The dissociated concentration: all of it when strong, else the root of x² ÷ (c − x) = K.
double dissociated(const AbCustom& custom);

// A concentration without its unit: 2 decimals from 0.1, 3 from 0.01, else 4 ("0.0010").
QString concText(double conc);
// "10" and the whole power in superscript: 2 gives "10²", −13 gives "10⁻¹³".
QString powerOfTenText(double exponent);

// The pH-paper colour of the rounded pH, the ends for values outside 0..14.
quint32 phPaperColor(double ph);

}  // namespace zirvel::ab
