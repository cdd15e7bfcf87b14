#include "app/features/simulators/sims/nomenclature_lab/model/nomen_lab.h"

#include <QSet>
#include <algorithm>
#include <chrono>

namespace zirvel::nomen {

std::optional<QString> tabFromSlug(const QString& slug)
{
    const QString s = slug.toLower();
    static const std::pair<const char*, int> kWords[] = {
        {"oksid", 0}, {"huchil", 1}, {"suuri", 2}, {"davs", 3}};
    for (const auto& [word, group] : kWords)
        if (s.contains(QLatin1String(word)))
            return nomenGroups().at(group);
    return std::nullopt;
}

std::vector<int> nomenPool(const std::optional<QString>& tab)
{
    std::vector<int> out;
    const auto all = nomenCompounds();
    for (int i = 0; i < int(all.size()); ++i)
        if (!tab || all[size_t(i)].group == *tab)
            out.push_back(i);
    if (out.empty())
        for (int i = 0; i < int(all.size()); ++i)
            out.push_back(i);
    return out;
}

const QString& nomenTextByKind(const NomenCompound& compound, int kind)
{
    switch (kind) {
    case kPickTheFormula:
        return compound.formula;
    case kPickTheReading:
        return compound.reading;
    default:
        return compound.name;
    }
}

NomenQuestion nomenMakeQuestion(const std::vector<int>& pool, std::optional<int> previous,
                                int kind, platform::app::RandomSource& random)
{
    auto draw = [&] { return pool.at(size_t(random.nextInt(std::int64_t(pool.size())))); };
    int c = draw();
    if (pool.size() > 1)
        while (previous && c == *previous)
            c = draw();
    const NomenCompound& asked = nomenCompound(c);
    std::vector<int> same;
    std::vector<int> other;
    for (int i = 0; i < nomenCompoundCount(); ++i) {
        if (i == c)
            continue;
        (nomenCompound(i).group == asked.group ? same : other).push_back(i);
    }
    random.shuffle(same);
    random.shuffle(other);
    std::vector<int> options{c};
    QSet<QString> seen{nomenTextByKind(asked, kind)};
    for (const std::vector<int>* list : {&same, &other})
        for (int i : *list) {
            if (options.size() == 4)
                break;
            const QString& text = nomenTextByKind(nomenCompound(i), kind);
            if (seen.contains(text))
                continue;
            seen.insert(text);
            options.push_back(i);
        }
    random.shuffle(options);
    NomenQuestion q;
    q.compound = c;
    q.kind = kind;
    std::copy_n(options.begin(), 4, q.options.begin());
    q.correct = int(std::find(options.begin(), options.end(), c) - options.begin());
    return q;
}

NomenLab::NomenLab(const QString& slug, platform::app::RandomSource& random,
                   std::function<void()> changed)
    : m_random(random)
    , m_changed(std::move(changed))
    , m_tab(tabFromSlug(slug))
{
    m_selected = pool().front();
}

NomenLab::~NomenLab()
{
    m_timer.cancel();
}

std::optional<std::uint32_t> NomenLab::tabColor() const
{
    return m_tab ? nomenGroupColor(*m_tab) : std::nullopt;
}

void NomenLab::notify()
{
    if (m_changed)
        m_changed();
}

void NomenLab::makeQuestion()
{
    const std::optional<int> previous =
        m_question ? std::optional<int>(m_question->compound) : std::nullopt;
    m_question = nomenMakeQuestion(pool(), previous, m_madeCount % 3, m_random);
    ++m_madeCount;
}

void NomenLab::select(int compound)
{
    if (compound < 0 || compound >= nomenCompoundCount() || compound == m_selected)
        return;
    m_selected = compound;
    notify();
}

void NomenLab::pickTab(const std::optional<QString>& tab)
{
    m_timer.cancel();
    m_tab = tab;
    const std::vector<int> now = pool();
    if (std::find(now.begin(), now.end(), m_selected) == now.end())
        m_selected = now.front();
    if (m_quizMode) {
        m_picked.reset();
        m_revealed = false;
        makeQuestion();
    }
    notify();
}

void NomenLab::setMode(bool quiz)
{
    if (quiz == m_quizMode)
        return;
    m_timer.cancel();
    m_quizMode = quiz;
    m_picked.reset();
    m_revealed = false;
    if (m_quizMode)
        makeQuestion();
    notify();
}

void NomenLab::reset()
{
    m_timer.cancel();
    m_score = 0;
    m_total = 0;
    m_streak = 0;
    m_madeCount = int(m_random.nextInt(3));
    m_picked.reset();
    m_revealed = false;
    m_selected = pool().front();
    if (m_quizMode)
        makeQuestion();
    notify();
}

void NomenLab::pickOption(int index)
{
    if (m_revealed || !m_question || index < 0 || index > 3)
        return;
    const bool right = index == m_question->correct;
    m_picked = index;
    m_revealed = true;
    ++m_total;
    if (right) {
        ++m_score;
        ++m_streak;
    } else {
        m_streak = 0;
    }
    m_timer.cancel();
    m_timer = platform::time::after(std::chrono::milliseconds(right ? kRightPauseMs : kWrongPauseMs),
                                    [this] {
                                        m_picked.reset();
                                        m_revealed = false;
                                        makeQuestion();
                                        notify();
                                    });
    notify();
}

}  // namespace zirvel::nomen
