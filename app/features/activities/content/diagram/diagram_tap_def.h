#pragma once
// The content of a diagram tap game: either questions each answered by tapping one region
// ("pick"), or one sequence of regions tapped in order ("path"), and the rules that match taps.
#include "app/data/catalogue/diagram.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel::biokit {

struct TapPrompt {
    // Accepted regions, at least one, no repeats; earlier ones are matched first.
    QStringList answers;
    QString name;
    QString prompt;
    std::optional<QString> hint;
    QHash<QString, QString> notes;
    QString explain;
    bool fromRounds = false;
};

struct DiagramTapDef {
    static std::optional<DiagramTapDef> tryParse(const boost::json::object& content,
                                                  const Diagram& diagram);

    QString mode;
    std::vector<TapPrompt> prompts;
    QStringList sequence;
    QString prompt;
    std::optional<QString> hint;
    QStringList regions;
    Diagram diagram;
    QStringList captions;

    bool pickMode() const { return mode == u"pick"; }
    // Whether tapping `tapped` counts as `expected`: the same id, or regions with the same
    // non-empty label.
    bool same(const QString& tapped, const QString& expected) const;
    // The accepted answer of the question that the tap meets; of a set of several answers, one
    // not used yet.
    std::optional<QString> pickMatch(int question, const std::optional<QString>& tapped,
                                     const QSet<QString>& used) const;
    int pathMatches(const QStringList& taps) const;
    bool pathCorrect(const QStringList& taps) const;
    // The taps that are not the step of their place (a tap past the last step included), in
    // order; a right but short start has none.
    std::vector<int> wrongPathSteps(const QStringList& taps) const;
    bool hasReview() const;
};

}  // namespace zirvel::biokit
