#include "app/features/simulators/sims/organic/model/org_namer_internal.h"

#include <algorithm>

namespace zirvel::org::namer {

namespace {

const OrgLang* g_cur = nullptr;
// Set when a word the name needs does not exist (a count past the multiplying prefixes).
bool g_failed = false;

}  // namespace

const OrgLang& cur()
{
    if (!g_cur)
        g_cur = &OrgLang::forCode(QStringLiteral("mn"));
    return *g_cur;
}

WithLang::WithLang()
    : m_saved(&cur())
{
    g_cur = &OrgLang::current();
}

WithLang::~WithLang()
{
    g_cur = m_saved;
}

Attempt::Attempt()
    : m_saved(g_failed)
{
    g_failed = false;
}

Attempt::~Attempt()
{
    g_failed = m_saved;
}

bool Attempt::failed() const
{
    return g_failed;
}

void markFailed()
{
    g_failed = true;
}

int cmpLists(const std::vector<int>& a, const std::vector<int>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return a[i] - b[i];
    }
    return int(a.size()) - int(b.size());
}

std::vector<int> alphaTie(const std::vector<Sub>& subs)
{
    std::vector<std::pair<QString, int>> keyed;
    for (const Sub& s : subs)
        keyed.emplace_back(cur().sortKey(s.name), s.locant);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = QString::compare(a.first, b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    std::vector<int> out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}

bool adjacentInPath(const std::vector<int>& path, int a, int b)
{
    const auto ia = std::find(path.begin(), path.end(), a);
    const auto ib = std::find(path.begin(), path.end(), b);
    if (ia == path.end() || ib == path.end())
        return false;
    return std::abs(int(ia - ib)) == 1;
}

QString mult(int n)
{
    const OrgLang& lang = cur();
    if (n <= 1)
        return {};
    if (n < int(lang.mult.size()))
        return lang.mult[size_t(n)];
    // Past eight the prefix is the chain stem with the joining vowel (nona, deca, undeca, ...).
    if (n < int(lang.stems.size()))
        return lang.stems[size_t(n)] + lang.joinVowel;
    markFailed();
    return {};
}

QString joinLocants(const std::vector<int>& locants, const QString& mark)
{
    QStringList parts;
    for (int l : locants)
        parts << QString::number(l) + mark;
    return parts.join(QLatin1Char(','));
}

bool isCompoundWord(const QString& word)
{
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString enclosed(const QString& word)
{
    return QLatin1Char('(') + word + QLatin1Char(')');
}

QString chainBase(const QString& stem, const std::vector<int>& unsat, bool hasTriple,
                  bool showLocants)
{
    const OrgLang& lang = cur();
    if (unsat.empty())
        return stem + lang.ane;
    const QString& ending = hasTriple ? lang.yne : lang.ene;
    const bool infix = lang.locantStyle == OrgLocantStyle::infix;
    if (unsat.size() >= 2) {
        const QString m = mult(int(unsat.size()));
        const QString locs = joinLocants(unsat);
        return infix ? QString(stem + lang.joinVowel + QLatin1Char('-') + locs + QLatin1Char('-')
                               + m + ending)
                     : stem + lang.joinVowel + m + ending + QLatin1Char('-') + locs;
    }
    if (showLocants) {
        const QString loc = QString::number(unsat.front());
        return infix ? QString(stem + QLatin1Char('-') + loc + QLatin1Char('-') + ending)
                     : QString(stem + ending + QLatin1Char('-') + loc);
    }
    return stem + ending;
}

QString attach(const QString& base, const QString& text)
{
    if (cur().locantStyle == OrgLocantStyle::infix)
        return cur().elide(base, text) + text;
    return orgGlue(base, text);
}

QString sufWithLocants(const QString& base, const std::vector<int>& locants, const QString& word,
                       bool show)
{
    const QString suffix = (locants.size() >= 2 ? mult(int(locants.size())) : QString()) + word;
    if (show && !locants.empty()) {
        const QString locs = joinLocants(locants);
        switch (cur().locantStyle) {
        case OrgLocantStyle::infix:
            return cur().elide(base, suffix) + QLatin1Char('-') + locs + QLatin1Char('-') + suffix;
        case OrgLocantStyle::after:
            return orgGlue(base, suffix) + QLatin1Char('-') + locs;
        case OrgLocantStyle::mn:
            if (!base.isEmpty() && base.back() >= QLatin1Char('0')
                && base.back() <= QLatin1Char('9'))
                return orgGlue(base, suffix) + QLatin1Char('-') + locs;
            return base + QLatin1Char('-') + locs + QLatin1Char('-') + suffix;
        }
    }
    return attach(base, suffix);
}

}  // namespace zirvel::org::namer
