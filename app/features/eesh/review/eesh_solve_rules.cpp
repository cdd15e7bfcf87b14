#include "app/features/eesh/review/eesh_solve_rules.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_texts.h"

#include <algorithm>

namespace zirvel::eesh_solve {

std::optional<DigitStep> enterDigit(const QStringList& keys, const std::optional<EeshAnswer>& answer,
                                    const std::optional<QString>& slot, int digit)
{
    if (keys.isEmpty())
        return std::nullopt;
    const QString at = slot && keys.contains(*slot) ? *slot : keys.front();
    EeshAnswer next = answer ? answer->withDigit(at, digit) : EeshAnswer::ofSlots({{at, digit}});
    const qsizetype from = keys.indexOf(at);
    QString cursor = at;
    for (qsizetype step = 1; step <= keys.size(); ++step) {
        const QString& key = keys[(from + step) % keys.size()];
        if (!next.slot(key)) {
            cursor = key;
            break;
        }
    }
    return DigitStep{std::move(next), cursor};
}

bool canCheck(const std::optional<EeshAnswer>& answer, bool busy)
{
    return answer && !answer->isEmpty() && !busy;
}

std::optional<QString> markedCorrect(const EeshTask& task, const EeshTaskResult* result,
                                     const std::optional<EeshAnswer>& answer)
{
    if (task.isOpen() || !result)
        return std::nullopt;
    if (result->answer && result->answer->choice())
        return result->answer->choice();
    if (result->correct && answer)
        return answer->choice();
    return std::nullopt;
}

QString verdictText(const EeshTask& task, const EeshTaskResult& result)
{
    if (result.correct)
        return tr(QStringLiteral("Зөв!"));
    if (task.isOpen())
        return trArgs(QStringLiteral("Оноо: {0}/{1}"), {formatScore(result.score), formatScore(result.maxScore)});
    if (result.answer && result.answer->choice())
        return trArgs(QStringLiteral("Зөв хариу: {0}"), {*result.answer->choice()});
    return tr(QStringLiteral("Буруу"));
}

double verdictWidth(double width)
{
    return std::clamp(width * 0.36, 220.0, 320.0);
}

double padWidth(double width)
{
    return std::clamp(width * 0.27, 190.0, 300.0);
}

}  // namespace zirvel::eesh_solve
