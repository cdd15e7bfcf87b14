#pragma once
// The reaction-time lab's words: condition and factor names, the measuring instructions, the
// tasks, the variables' roles, the mean check's feedback, the table note, the messages of a try
// that does not count and the help texts, each translated when asked for.
#include "app/features/simulators/sims/reaction_time/model/rt_model.h"

#include <QString>
#include <QStringList>

namespace zirvel::reaction_time {

// The first condition is measured first.
std::pair<QString, QString> rtConditionNames(RtFactor factor);
// The instruction while measuring; `second`: the first condition is complete.
QString rtConditionHint(std::optional<RtFactor> factor, bool second);
QString rtFactorName(RtFactor factor);
QString rtFactorQuestion(RtFactor factor);
QString rtRoleName(RtRole role);
QString rtTaskText(RtTask task);
QString rtTaskSuccess(RtTask task);

// "19–22 см", "20 см", or empty when every value is excluded.
QString rtRangeText(const std::vector<double>& values, const std::set<int>& excluded);
QString rtCheckText(const RtCheck& check, const std::vector<double>& distances);
// Which tries are anomalous and what they read; none without an anomaly.
std::optional<QString> rtAnomalyNote(const std::vector<double>& distances);
// The note under the distance-time table for the last catch (none before one).
QString rtTableNote(std::optional<int> lastCm);

QString rtFalseStartText();
QString rtMissText();
QString rtTooFastText();

// The help card's two texts, and its reading page's paragraphs (split at their line breaks).
QString rtHelpHowTo();
QString rtHelpError();
QStringList rtHelpParagraphs();

}  // namespace zirvel::reaction_time
