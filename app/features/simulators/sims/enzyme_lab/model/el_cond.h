#pragma once
// The enzyme lab's conditions, its four enzymes and the teaching rate model: a Michaelis–Menten
// rate with one constant per enzyme, a temperature curve that doubles every 10 °C above 37 °C
// while heat destroys the enzyme, and a pH curve per enzyme. Everything here is pure.
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zirvel {

enum class ElEnzyme { amylase, catalase, pepsin, trypsin };
enum class ElSource { liver, potato, yeast };
enum class ElPretreat { fresh, chilled, boiled };
enum class ElInhibitor { none, competitive, noncompetitive };
enum class ElVar { temp, ph, substrate, amount };

using ElPoints = std::vector<std::pair<double, double>>;

struct ElEnzymeInfo {
    QString name;           // Mongolian source texts: whoever shows them translates them
    QString substrateName;
    QString productName;
    quint32 color = 0;
    double optPh = 7;
    ElPoints phCurve;
    double useFactor = 0;   // substrate percentage points used per second per unit of rate
    double runSec = 0;
};

const ElEnzymeInfo& elInfo(ElEnzyme enzyme);
// "Элэг", "Төмс", "Хөрөнгө" (untranslated source texts).
QString elSourceName(ElSource source);
// The source's name as the interface shows it.
QString elSourceText(ElSource source);
double elSourceFactor(ElSource source);

struct ElCond {
    ElEnzyme enzyme = ElEnzyme::amylase;
    ElSource source = ElSource::liver;
    ElPretreat pretreat = ElPretreat::fresh;
    ElInhibitor inhibitor = ElInhibitor::none;
    double temp = 20;
    double ph = 7;
    double amount = 1;
    double substrate = 1;

    const ElEnzymeInfo& info() const { return elInfo(enzyme); }
    // "Амилаза"; a catalase sample names its source: "Каталаза (элэг)". Untranslated parts.
    QString enzymeLabel() const;
    // "1 г", "1,5 см³": the unit translated, the number as the interface writes it.
    QString amountText() const;
    double value(ElVar var) const;
    ElCond with(ElVar var, double value) const;
};

// enzymeLabel as the interface shows it, each part translated.
QString elEnzymeLabelText(const ElCond& cond);

bool elSame(double a, double b);

double elInterp(const ElPoints& points, double x);
double elPhFactor(ElEnzyme enzyme, double ph);
double elTempStandard(double temp);
double elKinetic(double temp);
double elDenatureRate(double temp);                 // per minute
double elPhDenatureRate(ElEnzyme enzyme, double ph);  // per minute
double elEnzymeUnits(const ElCond& cond);
double elNativeAfterPre(const ElCond& cond);
double elRate(const ElCond& cond, double native, double ph, double substrate, double temp);
double elInitialRate(const ElCond& cond);

// Translated names of the factors in which a and b differ, in a fixed order.
QStringList elDiffs(const ElCond& a, const ElCond& b, const std::set<ElVar>& except = {},
                    bool ignoreEnzyme = false, bool ignoreInhibitor = false);
bool elOnlyDiffers(const ElCond& a, const ElCond& b, ElVar var);
std::optional<ElVar> elSingleDiff(const ElCond& a, const ElCond& b);

QString elPretreatName(ElPretreat pretreat, ElEnzyme enzyme);
QString elInhibitorName(ElInhibitor inhibitor);
QString elVarName(ElVar var);

}  // namespace zirvel
