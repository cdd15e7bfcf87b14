#include "app/features/simulators/sims/ion_test/model/ion_quiz_round.h"

#include "app/features/simulators/sims/common/model/lab_text.h"

namespace zirvel::ion {

QView qView(const QString& token)
{
    if (const std::optional<QStep> step = qStepOfToken(token))
        return {qStepIcon(*step), qStepSub(*step), qStepTitle(*step)};
    QString name;
    if (const IonCation* cat = ionCation(token))
        name = labText(cat->name);
    else if (const IonAnion* an = ionAnion(token))
        name = labText(an->name);
    return {std::nullopt, name, token};
}

void IonQuizRound::start()
{
    m_on = true;
    m_items = drawQuiz(m_random);
    m_index = 0;
    m_score = 0;
    m_picked.reset();
    m_done = false;
    m_mistakes.clear();
}

bool IonQuizRound::answer(const QString& token)
{
    if (!m_on || m_done || m_picked || m_items.empty())
        return false;
    m_picked = token;
    if (token == current().question.answer)
        ++m_score;
    else
        m_mistakes.push_back({current(), token});
    return true;
}

bool IonQuizRound::next()
{
    if (!m_on || m_done || !m_picked)
        return false;
    m_picked.reset();
    if (m_index < int(m_items.size()) - 1)
        ++m_index;
    else
        m_done = true;
    return true;
}

bool IonQuizRound::answeredRight() const
{
    return m_picked && !m_items.empty() && *m_picked == current().question.answer;
}

QString IonQuizRound::feedback() const
{
    if (!m_picked)
        return labText(QStringLiteral("Хариултаа сонгоорой"));
    if (answeredRight())
        return labText(QStringLiteral("Зөв!"));
    return labTextArgs(QStringLiteral("Буруу. Зөв нь: {0}"),
                       {qView(current().question.answer).main});
}

QString IonQuizRound::scoreText() const
{
    if (m_done)
        return labTextArgs(QStringLiteral("Оноо: {0}/10"), {QString::number(m_score)});
    return labTextArgs(QStringLiteral("Оноо {0} · Асуулт {1}/10"),
                       {QString::number(m_score), QString::number(m_index + 1)});
}

}  // namespace zirvel::ion
