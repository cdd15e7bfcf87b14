#include "app/features/simulators/sims/oxidation_number/model/ox_tasks.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QStringList>
#include <algorithm>

namespace zirvel::ox {

namespace {

const int* givenFor(const OxTask& task, const QString& symbol)
{
    for (const auto& [s, v] : task.known)
        if (s == symbol)
            return &v;
    return nullptr;
}

// Σ count × given over the formula's other elements and the asked element's count; none when a
// lookup is missing.
struct Split {
    qint64 others = 0;
    qint64 count = 0;
};

std::optional<Split> split(const OxTask& task)
{
    const rl::AtomCounts counts = rl::rlParse(task.formula);
    Split out;
    out.count = counts.count(task.element);
    if (out.count < 1)
        return std::nullopt;
    for (const auto& [symbol, n] : counts.items()) {
        if (symbol == task.element)
            continue;
        const int* given = givenFor(task, symbol);
        if (!given)
            return std::nullopt;
        out.others += n * *given;
    }
    // A given number for an element the formula lacks would be a slip in the table.
    for (const auto& [symbol, v] : task.known)
        if (symbol == task.element || counts.count(symbol) == 0)
            return std::nullopt;
    return out;
}

}  // namespace

bool OxTask::complete() const
{
    const std::optional<Split> s = split(*this);
    return s && s->others % s->count == 0;
}

std::optional<int> OxTask::answer() const
{
    const std::optional<Split> s = split(*this);
    if (!s || s->others % s->count != 0)
        return std::nullopt;
    return int(-s->others / s->count);
}

QString OxTask::working() const
{
    const std::optional<int> x = answer();
    if (!x)
        return {};
    QStringList terms;
    const rl::AtomCounts counts = rl::rlParse(formula);
    for (const auto& [symbol, n] : counts.items()) {
        const QString times = n == 1 ? QString() : QStringLiteral("×%1").arg(n);
        if (symbol == element)
            terms << QStringLiteral("x") + times;
        else
            terms << QStringLiteral("(") + oxSigned(*givenFor(*this, symbol)) + QStringLiteral(")")
                         + times;
    }
    return terms.join(QStringLiteral(" + ")) + QStringLiteral(" = 0  →  x = ") + oxSigned(*x);
}

QString oxSigned(int value)
{
    return value < 0 ? QStringLiteral("−%1").arg(-qint64(value)) : QStringLiteral("+%1").arg(value);
}

const std::vector<OxTask>& oxTasks()
{
    const auto task = [](const char* formula, const char* name, const char* element,
                         std::vector<std::pair<QString, int>> known) {
        return OxTask{QString::fromLatin1(formula), QString::fromUtf8(name),
                      QString::fromLatin1(element), std::move(known)};
    };
    const QString H = QStringLiteral("H"), O = QStringLiteral("O"), K = QStringLiteral("K"),
                  Na = QStringLiteral("Na"), Ca = QStringLiteral("Ca"), S = QStringLiteral("S"),
                  Cu = QStringLiteral("Cu");
    static const std::vector<OxTask> tasks{
        task("H2SO4", "хүхрийн хүчил", "S", {{H, 1}, {O, -2}}),
        task("HNO3", "азотын хүчил", "N", {{H, 1}, {O, -2}}),
        task("H3PO4", "фосфорын хүчил", "P", {{H, 1}, {O, -2}}),
        task("H2CO3", "нүүрсний хүчил", "C", {{H, 1}, {O, -2}}),
        task("KMnO4", "калийн перманганат", "Mn", {{K, 1}, {O, -2}}),
        task("K2Cr2O7", "калийн дихромат", "Cr", {{K, 1}, {O, -2}}),
        task("K2CrO4", "калийн хромат", "Cr", {{K, 1}, {O, -2}}),
        task("NaNO3", "натрийн нитрат", "N", {{Na, 1}, {O, -2}}),
        task("NaNO2", "натрийн нитрит", "N", {{Na, 1}, {O, -2}}),
        task("Na2SO3", "натрийн сульфит", "S", {{Na, 1}, {O, -2}}),
        task("Na2SO4", "натрийн сульфат", "S", {{Na, 1}, {O, -2}}),
        task("CaCO3", "кальцийн карбонат", "C", {{Ca, 2}, {O, -2}}),
        task("KClO3", "калийн хлорат", "Cl", {{K, 1}, {O, -2}}),
        task("NaClO", "натрийн гипохлорит", "Cl", {{Na, 1}, {O, -2}}),
        task("NaClO4", "натрийн перхлорат", "Cl", {{Na, 1}, {O, -2}}),
        task("NaHCO3", "натрийн гидрокарбонат", "C", {{Na, 1}, {H, 1}, {O, -2}}),
        task("KHSO4", "калийн гидросульфат", "S", {{K, 1}, {H, 1}, {O, -2}}),
        task("Ca3(PO4)2", "кальцийн фосфат", "P", {{Ca, 2}, {O, -2}}),
        task("Fe2(SO4)3", "төмрийн (III) сульфат", "Fe", {{S, 6}, {O, -2}}),
        task("Cu(NO3)2", "зэсийн нитрат", "N", {{Cu, 2}, {O, -2}}),
    };
    return tasks;
}

void OxDrill::pick(int index)
{
    if (index < 0 || index >= int(oxTasks().size()))
        return;
    m_index = index;
    m_guess = 0;
    m_result.reset();
}

void OxDrill::bump(int delta)
{
    m_guess = std::clamp(m_guess + delta, kOxGuessMin, kOxGuessMax);
    m_result.reset();
}

void OxDrill::check()
{
    const std::optional<int> answer = task().answer();
    const bool right = answer && *answer == m_guess;
    m_result = right;
    if (right)
        m_solved.insert(m_index);
}

}  // namespace zirvel::ox
