#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <QHash>
#include <algorithm>

namespace zirvel::rl {

namespace {
// Counts of real formulas are small; text from outside may hold any run of digits, so counts
// saturate instead of overflowing.
constexpr qint64 kMaxCount = 1'000'000'000'000LL;

__extension__ typedef __int128 Wide;

qint64 saturate(Wide v)
{
    return v > kMaxCount ? kMaxCount : qint64(v);
}
}  // namespace

void AtomCounts::add(const QString& element, qint64 count)
{
    for (auto& [e, c] : m_items) {
        if (e == element) {
            c = saturate(Wide(c) + count);
            return;
        }
    }
    m_items.emplace_back(element, count);
}

qint64 AtomCounts::count(const QString& element) const
{
    for (const auto& [e, c] : m_items)
        if (e == element)
            return c;
    return 0;
}

namespace {
const RlIon* find(const std::vector<std::pair<QString, RlIon>>& table, const QString& key)
{
    for (const auto& [k, ion] : table)
        if (k == key)
            return &ion;
    return nullptr;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a run of ASCII digits at i; 1 when there is none.
qint64 readCount(const QString& s, qsizetype& i, qsizetype end)
{
    qint64 n = 0;
    bool any = false;
    while (i < end && isDigit(s[i])) {
        if (n < kMaxCount)
            n = n * 10 + (s[i].unicode() - u'0');
        any = true;
        ++i;
    }
    n = std::min(n, kMaxCount);
    return any ? n : 1;
}

void scan(const QString& s, qsizetype from, qsizetype to, qint64 multiplier, AtomCounts& out)
{
    qsizetype i = from;
    while (i < to) {
        const QChar c = s[i];
        if (c == u'(') {
            qsizetype depth = 1;
            qsizetype j = i + 1;
            while (j < to) {
                if (s[j] == u'(')
                    ++depth;
                else if (s[j] == u')' && --depth == 0)
                    break;
                ++j;
            }
            const qsizetype close = std::min(j, to);
            qsizetype after = close < to ? close + 1 : to;
            const qint64 g = readCount(s, after, to);
            // An unclosed group ends at the text's end; its inside excludes nothing extra.
            scan(s, i + 1, close, saturate(Wide(multiplier) * g), out);
            i = after;
        } else if (c >= u'A' && c <= u'Z') {
            qsizetype j = i + 1;
            while (j < to && s[j] >= u'a' && s[j] <= u'z')
                ++j;
            const QString symbol = s.mid(i, j - i);
            const qint64 count = readCount(s, j, to);
            out.add(symbol, saturate(Wide(multiplier) * count));
            i = j;
        } else {
            ++i;
        }
    }
}

QString part(const RlIon& ion, qint64 count)
{
    if (count == 1)
        return ion.symbol;
    if (ion.polyatomic)
        return u'(' + ion.symbol + u')' + QString::number(count);
    return ion.symbol + QString::number(count);
}
}  // namespace

const RlIon* cationOf(const QString& key)
{
    return find(cationTable(), key);
}

const RlIon* anionOf(const QString& key)
{
    return find(anionTable(), key);
}

QString rlSub(const QString& text)
{
    QString out = text;
    for (auto& c : out)
        if (isDigit(c))
            c = QChar(char16_t(0x2080 + (c.unicode() - u'0')));
    return out;
}

AtomCounts rlParse(const QString& formula)
{
    // A hydrate ("CuSO4·5H2O") is a sum of parts joined by dots outside any bracket; the digits
    // right after a dot count that part. A leading coefficient of the whole text stays skipped.
    const auto isDot = [](QChar c) {
        return c == u'\u00B7' || c == u'\u2022' || c == u'\u2219' || c == u'*' || c == u'.';
    };
    AtomCounts counts;
    qsizetype start = 0, depth = 0;
    bool first = true;
    for (qsizetype i = 0; i <= formula.size(); ++i) {
        if (i < formula.size()) {
            const QChar c = formula[i];
            if (c == u'(' || c == u'[')
                ++depth;
            else if ((c == u')' || c == u']') && depth > 0)
                --depth;
            if (depth > 0 || !isDot(c))
                continue;
        }
        qsizetype from = start;
        const qint64 n = first ? 1 : readCount(formula, from, i);
        scan(formula, from, i, n, counts);
        start = i + 1;
        first = false;
    }
    return counts;
}

qint64 rlGcd(qint64 a, qint64 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const qint64 t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

QString rlFormulaOf(const QString& cationKey, const QString& anionKey)
{
    const RlIon* cat = cationOf(cationKey);
    const RlIon* an = anionOf(anionKey);
    if (!cat || !an)
        return {};
    if (cat->symbol == u"H" && (anionKey == u"OH" || anionKey == u"O"))
        return QStringLiteral("H2O");
    const qint64 anCharge = an->charge < 0 ? -an->charge : an->charge;
    const qint64 g = rlGcd(cat->charge, anCharge);
    return part(*cat, anCharge / g) + part(*an, cat->charge / g);
}

const std::vector<std::pair<QString, QString>>& rlNames()
{
    static const std::vector<std::pair<QString, QString>> names = [] {
        std::vector<std::pair<QString, QString>> out;
        QHash<QString, QString> special;
        for (const auto& [f, n] : specialNames())
            special.insert(f, n);
        QHash<QString, bool> seen;
        for (const auto& [ck, cat] : cationTable()) {
            for (const auto& [ak, an] : anionTable()) {
                if (ck == u"H" && ak == u"HCO3")
                    continue;
                const QString formula = rlFormulaOf(ck, ak);
                if (seen.contains(formula))
                    continue;
                seen.insert(formula, true);
                out.emplace_back(formula, special.value(formula, cat.genitive + u' ' + an.name));
            }
        }
        return out;
    }();
    return names;
}

QString rlNameOf(const QString& cationKey, const QString& anionKey)
{
    static const QHash<QString, QString> byFormula = [] {
        QHash<QString, QString> map;
        for (const auto& [f, n] : rlNames())
            map.insert(f, n);
        return map;
    }();
    const QString formula = rlFormulaOf(cationKey, anionKey);
    auto it = byFormula.constFind(formula);
    if (it != byFormula.constEnd())
        return *it;
    const RlIon* cat = cationOf(cationKey);
    const RlIon* an = anionOf(anionKey);
    if (!cat || !an)
        return formula;
    return cat->genitive + u' ' + an->name;
}

quint32 rlColor(const QString& formula, quint32 fallback)
{
    return chemColor(formula, fallback);
}

}  // namespace zirvel::rl
