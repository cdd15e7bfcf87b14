#pragma once
// The rules of answering one task outside a paper that need no scene: the digit cursor of an
// open task, when the check can run, what the task body marks as right, the verdict's words and
// the widths of the verdict panel and the pad column.
#include "app/data/models/eesh_attempt.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel::eesh_solve {

struct DigitStep {
    EeshAnswer answer;
    QString slot;  // where the cursor goes
};
// Writes `digit` into the slot under the cursor (the first slot without one), then moves to the
// next slot without a digit after it, wrapping; it stays when every slot has one. None without
// slots.
std::optional<DigitStep> enterDigit(const QStringList& keys, const std::optional<EeshAnswer>& answer,
                                    const std::optional<QString>& slot, int digit);

bool canCheck(const std::optional<EeshAnswer>& answer, bool busy);

// The letter the body and the answer row mark as right: the result's, else the learner's when it
// was right; none for open tasks and before a result.
std::optional<QString> markedCorrect(const EeshTask& task, const EeshTaskResult* result,
                                     const std::optional<EeshAnswer>& answer);

// "Зөв!", the points of an open task, the right letter, else "Буруу" (translated).
QString verdictText(const EeshTask& task, const EeshTaskResult& result);

double verdictWidth(double width);  // 0.36 W within 220..320
double padWidth(double width);      // 0.27 W within 190..300

}  // namespace zirvel::eesh_solve
