#pragma once
// The experiment-plan activity: one research question and one to four parts: give each variable
// its role, mark the right lines of a list, or choose one option, perhaps beside a small table of
// sample results with repeats, their means and struck-out outliers. Content is checked whole
// before it is read.
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace zirvel::biokit {

enum class EpRole { iv, dv, cv };

std::optional<EpRole> epRoleFrom(const QString& text);
// The translated title; simple terms name what is changed, measured and kept.
QString epRoleTitle(EpRole role, bool simple);

using EpRoles = std::vector<std::optional<EpRole>>;

struct EpVarRow {
    QString label;
    EpRole role = EpRole::cv;
};

struct EpVariablesPart {
    std::vector<EpVarRow> rows;

    bool complete(const EpRoles& roles) const;
    // Rows with a chosen role that is not theirs; rows without a choice are not listed.
    std::set<int> wrongRows(const EpRoles& roles) const;
    bool check(const EpRoles& roles) const;
    QString answerText(bool simple) const;
};

struct EpPickPart {
    QStringList lines;
    std::set<int> answer;

    // Exactly the answer lines: more or fewer is wrong.
    bool check(const std::set<int>& picked) const { return picked == answer; }
    // The answer lines in line order, joined with "; ".
    QString answerText() const;
};

struct EpResultRow {
    QString label;
    std::vector<double> values;
};

struct EpResults {
    QString head;
    QString unit;
    QString measure;
    std::vector<EpResultRow> rows;
    std::set<std::pair<int, int>> outliers;  // (row, column)

    int repeats() const { return rows.empty() ? 0 : int(rows.front().values.size()); }
    // The decimals every cell shares: 0, 1 or 2.
    int decimals() const;
    // Of the values that are no outliers; NaN when none is left.
    double mean(int row) const;
    double meanRounded(int row) const;
    // Fixed decimals, the true minus sign, never a negative zero.
    QString format(bool decimalComma, double value) const;
};

struct EpChoicePart {
    QStringList options;
    int correct = 0;
    std::optional<EpResults> results;
};

struct EpPart {
    QString prompt;
    QString explain;
    std::variant<EpVariablesPart, EpPickPart, EpChoicePart> kind;

    const EpVariablesPart* variables() const { return std::get_if<EpVariablesPart>(&kind); }
    const EpPickPart* pick() const { return std::get_if<EpPickPart>(&kind); }
    const EpChoicePart* choice() const { return std::get_if<EpChoicePart>(&kind); }
    QString answerText(bool simple) const;
};

struct ExperimentPlanDef {
    QString question;
    std::vector<EpPart> parts;
    bool simpleTerms = false;

    static std::optional<ExperimentPlanDef> tryParse(const boost::json::object& content);
};

// Every problem of a content map, named by its key path; empty when the content can be read.
QStringList validateExperimentPlanContent(const boost::json::object& content);

}  // namespace zirvel::biokit
