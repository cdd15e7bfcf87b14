#pragma once
// Questions about one chart: pick a place on the x axis (or a bar), type a value read from the
// chart, or choose one of several texts. The reader skips every entry it cannot use and keeps
// the rest in content order.
#include "app/features/activities/content/chart/graph_chart.h"

#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <variant>
#include <vector>

namespace zirvel::biokit {

struct PickXQuestion {
    double x = 0;  // on a bar chart the category index
    double tol = 0;
    std::optional<int> category;  // bar charts only

    // With a category only the picked category counts; otherwise the picked x within tol.
    bool check(std::optional<int> pickedCategory, std::optional<double> pickedX) const;
};

struct ValueQuestion {
    double answer = 0;
    double tol = 0;
    QString unit;  // shown after the typed number; may be empty

    // The typed entry, with a comma or a point.
    bool check(const QString& entry) const;
};

struct McqQuestion {
    QStringList options;
    int correct = 0;
};

struct GraphQuestion {
    QString prompt;
    QString explain;
    std::variant<PickXQuestion, ValueQuestion, McqQuestion> kind;

    const PickXQuestion* pickX() const { return std::get_if<PickXQuestion>(&kind); }
    const ValueQuestion* value() const { return std::get_if<ValueQuestion>(&kind); }
    const McqQuestion* mcq() const { return std::get_if<McqQuestion>(&kind); }

    // The readable entries of a content list against its chart.
    static std::vector<GraphQuestion> parseAll(const boost::json::value& value,
                                               const GraphChart& chart);
};

// Trimmed, runs of blanks made one, lower case: how a typed category name is compared.
QString normalizeAnswer(const QString& text);

}  // namespace zirvel::biokit
