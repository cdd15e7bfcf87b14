#pragma once
// The class rules of the nomenclature simulator: the compound class and functional groups of a
// molecule, general formulas, straight-chain series and their tables over the catalogue, and the
// boiling-point estimate of a built molecule. Class keys are the untranslated Mongolian class
// names; they pass through the table only where shown.
#include "app/features/simulators/sims/organic/model/org_compound.h"
#include "app/features/simulators/sims/organic/model/org_model.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace zirvel::on {

using org::OrgCompound;
using org::OrgMol;

// The thirteen class keys; the catalogue is grouped in this order.
const QStringList& kOnClassOrder();
// The sixteen distinct general formulas, hydrocarbons first.
const QStringList& kOnAllGeneralFormulas();

QString onClassOfMol(const OrgMol& mol);
// The functional class keys found, in the fixed priority order.
QStringList onFunctionalClassesOfMol(const OrgMol& mol);
// The series key ("спирт|O") when the molecule is a member of the straight-chain series of the
// given class, else nothing.
std::optional<QString> onSeriesKeyOfMol(const OrgMol& mol, const QString& classKey);

// The parsed molecule of a catalogue row (parsed once per process), or nullptr when it does not
// parse or the row is not in the catalogue.
const OrgMol* onCatalogMol(const OrgCompound& compound);
std::optional<QString> onSeriesKey(const OrgCompound& compound);
// At most one compound per carbon count, by ascending carbon count; empty for an unknown key.
const std::vector<const OrgCompound*>& onSeriesFor(const QString& key);
std::optional<QString> onDefaultSeriesKey(const QString& classKey);

struct OnBpSeries {
    bool inSeries = false;
    std::vector<const OrgCompound*> compounds;
};
// The series shown in a study card's boiling-point chart: at most eight members, the compound
// last when it lies beyond the first eight.
OnBpSeries onBpSeries(const OrgCompound& compound);

struct OnBpEstimate {
    QString basis;  // translated; empty with no estimate
    std::optional<double> bp;
};
// A built molecule with n carbons: ±25 °C per CH₂ from the nearest series member.
OnBpEstimate onEstimateBp(const QString& classKey, int n, const OrgMol& mol);

// "78", "78,4": no decimals for a whole number, else one, in the language's style.
QString onNum(double x);
// onNum followed by " °C".
QString onDeg(double x);

// Element -> count of a molecular formula in the catalogue's style ("C₂H₆O").
std::map<QString, int> onParseFormula(const QString& formula);
int onCarbonCount(const QString& formula);
std::optional<int> onExpectedH(const QString& classKey, int n);
int onAmineDegree(const OrgMol& mol);
// Bonds leaving the first benzene ring, or -1 without one.
int onBenzeneSubstituents(const OrgMol& mol);

// The general formula of a class for a formula and (when known) its molecule, or "".
QString onGeneralFormulaOf(const QString& classKey, const QString& formula, const OrgMol* mol);
QString onGeneralFormulaOfCompound(const OrgCompound& compound);

}  // namespace zirvel::on
