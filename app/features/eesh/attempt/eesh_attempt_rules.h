#pragma once
// The attempt page's rules that do not need a view: its layout breakpoints, when the clock turns
// red, the finish question, the navigator's spoken cell labels, the finish overlay's form and
// where the page goes once the attempt is graded.
#include "app/data/models/eesh_attempt.h"

#include <QString>
#include <chrono>
#include <optional>

namespace zirvel {

// Below 720 wide the page drops labels from its pills.
bool eeshAttemptCompact(double width);
// The pad's side: 27 % of the width, 190 to 300.
double eeshAttemptSideWidth(double width);
// Fewer than 300 whole seconds left.
bool eeshClockUrgent(std::chrono::milliseconds remaining);
// The finish question's body, each sentence translated on its own.
QString eeshFinishBody(int unanswered, int flagged, bool contest);
// "12-р даалгавар, хариулсан, тэмдэглэсэн".
QString eeshNavCellLabel(const QString& number, bool answered, bool flagged);

enum class EeshFinishOverlayForm { finishing, timeUp, offline };
// Offline wins over a time that is up.
EeshFinishOverlayForm eeshFinishOverlayForm(bool timeUp, bool offline);

// The result page, or for a contest its leaderboard (the contest page without a known id).
QString eeshHandOverLocation(const QString& attemptId, const EeshAttempt& result,
                             const std::optional<EeshAttempt>& loaded);

}  // namespace zirvel
