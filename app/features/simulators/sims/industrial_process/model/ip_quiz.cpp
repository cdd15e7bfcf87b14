#include "app/features/simulators/sims/industrial_process/model/ip_quiz.h"

#include "app/features/simulators/sims/industrial_process/model/ip_text.h"
#include "platform/app/random.h"

#include <numeric>

namespace zirvel::ip {

namespace {

QString signatureOf(IpQKind kind, const IpProcess& process, int stage)
{
    return ipQKindName(kind) + QLatin1Char('#') + process.id + QLatin1Char('#') +
           QString::number(stage);
}

std::optional<int> freeStage(const IpProcess& process, const std::vector<int>& candidates,
                             IpQKind kind, const QSet<QString>& used, int number)
{
    const int n = int(candidates.size());
    for (int k = 0; k < n; ++k) {
        const int stage = candidates[size_t((number + k) % n)];
        if (!used.contains(signatureOf(kind, process, stage)))
            return stage;
    }
    return std::nullopt;
}

QStringList allConditions()
{
    QStringList list;
    for (const IpProcess& p : ipProcesses()) {
        for (const IpStage& s : p.stages)
            list.append(s.conditions.shown());
    }
    return list;
}

QStringList allEquations()
{
    QStringList list;
    for (const IpProcess& p : ipProcesses()) {
        for (const IpStage& s : p.stages) {
            if (!s.equation.trimmed().isEmpty())
                list.append(ipEquationDisplay(s.equation));
        }
    }
    return list;
}

std::optional<IpQuestion> makeQuestion(IpQKind kind, const IpProcess& process, int number,
                                       const QSet<QString>& used,
                                       platform::app::RandomSource& random)
{
    IpQuestion q;
    q.kind = kind;
    q.process = &process;
    const int stages = int(process.stages.size());
    if (kind == IpQKind::order) {
        if (stages <= 1 || used.contains(signatureOf(kind, process, 0)))
            return std::nullopt;
        q.prompt = ipTextArgs(QStringLiteral("«{0}» — үе шатыг зөв дарааллаар нь дар."),
                          {ipText(process.title)});
        q.order = ipShuffledOrder(stages, random);
        return q;
    }
    std::vector<int> candidates;
    for (int i = 0; i < stages; ++i) {
        if (kind == IpQKind::conditions ||
            !process.stages[size_t(i)].equation.trimmed().isEmpty())
            candidates.push_back(i);
    }
    const std::optional<int> stage = freeStage(process, candidates, kind, used, number);
    if (!stage)
        return std::nullopt;
    const IpStage& s = process.stages[size_t(*stage)];
    q.stage = *stage;
    const QString correct = kind == IpQKind::conditions ? s.conditions.shown() : s.equationText();
    q.options = ipOptions(correct, kind == IpQKind::conditions ? allConditions() : allEquations(),
                          random);
    q.answer = int(q.options.indexOf(correct));
    q.prompt = ipTextArgs(kind == IpQKind::conditions
                          ? QStringLiteral("«{0}» · {1} — ямар нөхцөлд явагдах вэ?")
                          : QStringLiteral("«{0}» · {1} — ямар урвал явагдах вэ?"),
                      {ipText(process.title), ipText(s.title)});
    return q;
}

}  // namespace

QString ipQKindName(IpQKind kind)
{
    switch (kind) {
    case IpQKind::order:
        return QStringLiteral("order");
    case IpQKind::conditions:
        return QStringLiteral("conditions");
    case IpQKind::product:
        return QStringLiteral("product");
    }
    return {};
}

QString IpQuestion::signature() const
{
    return process ? signatureOf(kind, *process, stage) : QString();
}

std::vector<IpQuestion> ipBuildQuiz(const std::vector<const IpProcess*>& pool,
                                    platform::app::RandomSource& random, int start)
{
    std::vector<IpQuestion> questions;
    const int n = int(pool.size());
    if (n == 0)
        return questions;
    const int s = ((start % n) + n) % n;
    static constexpr IpQKind kinds[kIpQuizLength] = {IpQKind::order,      IpQKind::conditions,
                                                     IpQKind::product,    IpQKind::conditions,
                                                     IpQKind::product,    IpQKind::order};
    QSet<QString> used;
    for (int i = 0; i < kIpQuizLength; ++i) {
        const int b = (s + i) % n;
        std::optional<IpQuestion> made;
        for (int shift = 0; shift < 3 && !made; ++shift) {
            const auto kind = IpQKind((int(kinds[i]) + shift) % 3);
            for (int j = 0; j < n && !made; ++j)
                made = makeQuestion(kind, *pool[size_t((b + j) % n)], i, used, random);
        }
        if (!made)
            break;
        used.insert(made->signature());
        questions.push_back(std::move(*made));
    }
    return questions;
}

std::vector<int> ipShuffledOrder(int count, platform::app::RandomSource& random)
{
    std::vector<int> identity(size_t(std::max(count, 0)));
    std::iota(identity.begin(), identity.end(), 0);
    if (count <= 1)
        return identity;
    for (int attempt = 0; attempt < 12; ++attempt) {
        std::vector<int> order = identity;
        random.shuffle(order);
        if (order != identity)
            return order;
    }
    std::vector<int> order = identity;
    std::swap(order[0], order[1]);
    return order;
}

QStringList ipOptions(const QString& correct, const QStringList& pool,
                      platform::app::RandomSource& random)
{
    std::vector<QString> others;
    for (const QString& text : pool) {
        if (text != correct && std::find(others.begin(), others.end(), text) == others.end())
            others.push_back(text);
    }
    random.shuffle(others);
    std::vector<QString> options{correct};
    for (size_t i = 0; i < others.size() && i < 3; ++i)
        options.push_back(others[i]);
    random.shuffle(options);
    return QStringList(options.begin(), options.end());
}

QString ipStripIndex(const QString& title)
{
    const qsizetype at = title.indexOf(QLatin1String(". "));
    if (at == 1 || at == 2)
        return title.mid(at + 2);
    return title;
}

}  // namespace zirvel::ip
