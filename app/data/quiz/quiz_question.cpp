#include "app/data/quiz/quiz_question.h"

#include "app/core/json/json_fields.h"

#include <boost/json/serialize.hpp>
#include <map>
#include <random>

namespace zirvel {

namespace json = boost::json;

namespace {

QString textOf(const json::value& v)
{
    if (v.is_string())
        return jsonf::text(v.as_string());
    return jsonf::lenient::textValue(&v).value_or(jsonf::text(json::serialize(v)));
}

std::optional<QString> stringMember(const json::object& m, std::string_view key)
{
    const json::value* v = jsonf::present(m, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return jsonf::text(v->as_string());
}

int correctOf(const json::object& m)
{
    const json::value* v = jsonf::present(m, "correct");
    if (!v)
        return 0;
    if (jsonf::isNumber(*v))
        return jsonf::truncated(*v);
    if (v->is_string()) {
        bool ok = false;
        const int n = jsonf::text(v->as_string()).trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QuizQuestion questionOf(const json::object& m)
{
    QuizQuestion q;
    const json::value* shortPrompt = jsonf::present(m, "q");
    if (shortPrompt && !textOf(*shortPrompt).isEmpty())
        q.prompt = textOf(*shortPrompt);
    else if (const json::value* prompt = jsonf::present(m, "prompt"))
        q.prompt = textOf(*prompt);

    QStringList options;
    if (const json::value* v = jsonf::present(m, "options"); v && v->is_array())
        for (const json::value& option : v->as_array())
            options.push_back(textOf(option));
    // Dealt by the prompt and the options together: questions of one prompt ("Which stage does
    // the picture show?") with their right options written in turn are dealt apart.
    auto [shuffled, correct] = shuffleOptions(
        options, correctOf(m), stableSeed(q.prompt + QLatin1Char('\n') + options.join(QLatin1Char('\n'))));
    q.options = std::move(shuffled);
    q.correct = correct;
    q.symbol = stringMember(m, "symbol");
    q.explain = stringMember(m, "explain");
    return q;
}

// Whether the places repeat with a period of one to three: a pattern the learner could read off.
bool readable(const std::vector<int>& places)
{
    for (size_t period = 1; period <= 3; ++period) {
        if (places.size() <= period)
            break;
        bool repeats = true;
        for (size_t i = period; i < places.size() && repeats; ++i)
            repeats = places[i] == places[i - period];
        if (repeats)
            return true;
    }
    return false;
}

// Deals the right option's place over the quiz: among the questions of one number of options,
// each place is right as often as any other, give or take one, in an order fixed by the quiz's
// text. Each question keeps its own order of the other options.
void dealRightPlaces(std::vector<QuizQuestion>& questions)
{
    std::map<int, std::vector<QuizQuestion*>> byCount;
    QString text;
    for (QuizQuestion& q : questions) {
        text += q.prompt + QLatin1Char('\n') + q.options.join(QLatin1Char('\n'));
        if (q.options.size() >= 2 && q.correct >= 0 && q.correct < q.options.size())
            byCount[int(q.options.size())].push_back(&q);
    }
    for (auto& [n, group] : byCount) {
        std::vector<int> places;
        for (size_t i = 0; i < group.size(); ++i)
            places.push_back(int(i % size_t(n)));
        // mt19937's sequence is fixed by the standard; the draw is by hand, as in shuffleOptions.
        std::mt19937 generator{std::uint32_t(stableSeed(text + QString::number(n)))};
        for (int attempt = 0; attempt < 16; ++attempt) {
            for (size_t i = places.size(); i-- > 1;)
                std::swap(places[i], places[size_t(generator() % std::uint32_t(i + 1))]);
            if (!readable(places))
                break;
        }
        for (size_t i = 0; i < group.size(); ++i) {
            QuizQuestion& q = *group[i];
            const QString right = q.options.takeAt(q.correct);
            q.options.insert(places[i], right);
            q.correct = places[i];
        }
    }
}

}  // namespace

std::vector<QuizQuestion> parseQuizQuestions(const json::object& content)
{
    std::vector<QuizQuestion> out;
    const json::value* list = jsonf::present(content, "questions");
    if (!list || !list->is_array())
        return out;
    for (const json::value& entry : list->as_array()) {
        if (!entry.is_object())
            continue;
        QuizQuestion q = questionOf(entry.as_object());
        if (!q.options.isEmpty())
            out.push_back(std::move(q));
    }
    dealRightPlaces(out);
    return out;
}

std::int32_t stableSeed(const QString& text)
{
    std::uint32_t h = 0;
    for (const QChar c : text)
        h = (h * 31u + c.unicode()) & 0x7fffffffu;
    return std::int32_t(h);
}

std::pair<QStringList, int> shuffleOptions(const QStringList& options, int correct,
                                           std::int32_t seed)
{
    if (options.size() < 2)
        return {options, correct};
    const int n = int(options.size());
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // mt19937's sequence is fixed by the standard; the distributions are not, so the index is
    // drawn by hand to give every machine the same order.
    std::mt19937 generator{std::uint32_t(seed)};
    for (int i = n - 1; i > 0; --i) {
        const int j = int(generator() % std::uint32_t(i + 1));
        std::swap(order[i], order[j]);
    }
    QStringList shuffled;
    int moved = -1;
    for (int j = 0; j < n; ++j) {
        shuffled.push_back(options[order[j]]);
        if (order[j] == correct)
            moved = j;
    }
    return {shuffled, moved};
}

}  // namespace zirvel
