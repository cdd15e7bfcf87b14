#include "app/features/topic_test/topic_test_rules.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

QString topicTestPhaseOf(const std::optional<QString>& raw)
{
    return raw && *raw == QLatin1String("post") ? QStringLiteral("post") : QStringLiteral("pre");
}

QString topicTestSkipKey(const QString& slug, const QString& phase)
{
    return phase == QLatin1String("post") ? QStringLiteral("post:") + slug : slug;
}

std::vector<int> topicTestWrongIndexes(const std::vector<QuizQuestion>& questions,
                                       const QList<int>& answers)
{
    std::vector<int> out;
    for (int i = 0; i < int(questions.size()); ++i)
        if (i >= answers.size() || answers[i] != questions[std::size_t(i)].correct)
            out.push_back(i);
    return out;
}

TopicTestText topicTestIntroText(const QString& phase, const TopicTestResult* stored,
                                 int questionCount)
{
    const QString n = QString::number(questionCount);
    if (phase != QLatin1String("post"))
        return {QStringLiteral("Эхлээд юу мэдэж байгаагаа шалгая — {0} асуулт. Буруу хариулсан ч "
                               "зүгээр: сэдвээ судалсны дараа ижил сорилоо дахин өгч, хэр их "
                               "сурснаа харна."),
                {n}};
    if (stored && stored->post)
        return {QStringLiteral("Сүүлийн дүн {0}/{1}. Дахин өгөөд сайжруулж болно."),
                {QString::number(stored->post->score), QString::number(stored->post->total)}};
    if (stored && stored->pre)
        return {QStringLiteral("Сэдвээ дуусгалаа! 🎉 Эхний удаад {0}/{1} байсан. Одоо ижил "
                               "сорилоо дахин өгөөд ахицаа харцгаая."),
                {QString::number(stored->pre->score), QString::number(stored->pre->total)}};
    return {QStringLiteral("Сэдвээ дуусгалаа! 🎉 Одоо {0} асуулттай сорилоо өгөөд дүнгээ үзье."),
            {n}};
}

TopicTestOutcome topicTestOutcome(const QString& phase, int score, int total,
                                  const std::optional<TopicTestResult>& before, int wrongCount)
{
    TopicTestOutcome o;
    o.score = score;
    o.total = total;
    o.percent = TopicTestAttempt{score, total}.percent();
    const bool post = phase == QLatin1String("post");
    if (post && before && before->pre) {
        o.pre = before->pre;
        o.delta = topicTestDeltaPercent(score, total, o.pre->score, o.pre->total);
    }
    const int p = o.percent;
    if (!post) {
        if (p >= 80)
            o.message = {QStringLiteral("Гайхалтай — аль хэдийн их зүйл мэддэг юм байна!"), {}};
        else if (p >= 40)
            o.message = {QStringLiteral("Сайн эхлэл! Сэдвээ судлаад дахин үзье."), {}};
        else
            o.message = {
                QStringLiteral("Зүгээр — яг үүний тулд сурна! Сэдвээ дуусгаад дахин үзье."), {}};
    } else if (o.pre) {
        if (o.delta > 0)
            o.message = {QStringLiteral("Ахиц гарлаа! 🎉 {0} → {1} зөв."),
                         {QString::number(o.pre->score), QString::number(score)}};
        else if (o.delta == 0)
            o.message = {QStringLiteral("Ижил түвшин — дахин давтаад үзээрэй."), {}};
        else
            o.message = {QStringLiteral("Энэ удаад бага гарлаа — дахин оролдоорой, чадна!"), {}};
    } else if (p >= 80) {
        o.message = {QStringLiteral("Гайхалтай! 🎉 Дахин өгөөд ч дүнгээ баталгаажуулж болно."), {}};
    } else if (p >= 40) {
        o.message = {QStringLiteral("Сайн байна! Дахин өгөөд дүнгээ сайжруулж болно."), {}};
    } else {
        o.message = {QStringLiteral("Сэдвээ дахин давтаад дахин өгөөрэй — чадна!"), {}};
    }
    o.reviewFirst = wrongCount > 0;
    o.reviewLabel = wrongCount > 0 ? QStringLiteral("АЛДААГАА ХАРАХ")
                                   : QStringLiteral("ХАРИУГАА ХАРАХ");
    return o;
}

TopicReviewStart topicReviewStart(std::optional<int> question, const std::vector<int>& wrong)
{
    const int index = question ? *question : (wrong.empty() ? 0 : wrong.front());
    return {index, std::find(wrong.begin(), wrong.end(), index) != wrong.end()};
}

namespace {
int positionIn(const std::vector<int>& list, int question)
{
    const auto it = std::find(list.begin(), list.end(), question);
    return it == list.end() ? 0 : int(it - list.begin());
}
}  // namespace

TopicReviewNav::TopicReviewNav(int questionCount, std::vector<int> wrong, int initialIndex,
                               bool onlyWrong)
    : m_wrong(std::move(wrong))
    , m_onlyWrong(onlyWrong && !m_wrong.empty())
{
    for (int i = 0; i < questionCount; ++i)
        m_all.push_back(i);
    m_page = positionIn(list(), initialIndex);
}

int TopicReviewNav::position() const
{
    const int n = int(list().size());
    return n == 0 ? 0 : std::clamp(m_page, 0, n - 1);
}

int TopicReviewNav::question() const
{
    return list().empty() ? -1 : list()[std::size_t(position())];
}

bool TopicReviewNav::isWrong(int question) const
{
    return std::find(m_wrong.begin(), m_wrong.end(), question) != m_wrong.end();
}

void TopicReviewNav::goTo(int position)
{
    const int n = int(list().size());
    m_page = n == 0 ? 0 : std::clamp(position, 0, n - 1);
}

void TopicReviewNav::setOnlyWrong(bool on)
{
    if (on == m_onlyWrong || (on && m_wrong.empty()))
        return;
    const int q = question();
    m_onlyWrong = on;
    m_page = positionIn(list(), q);
}

TopicTestText TopicReviewNav::header(const QString& title) const
{
    if (m_onlyWrong)
        return {QStringLiteral("{0} · алдаа {1}/{2}"),
                {title, QString::number(position() + 1), QString::number(m_wrong.size())}};
    return {QStringLiteral("{0} · асуулт {1}/{2}"),
            {title, QString::number(question() + 1), QString::number(m_all.size())}};
}

bool topicReviewTall(double height)
{
    return std::isfinite(height) && height >= 600;
}

}  // namespace zirvel
