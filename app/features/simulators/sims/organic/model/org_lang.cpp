#include "app/features/simulators/sims/organic/model/org_lang.h"

#include "app/features/simulators/sims/organic/model/org_text.h"

#include <QRegularExpression>
#include <map>

namespace zirvel::org {

namespace {

bool endsWithDigit(const QString& s)
{
    return !s.isEmpty() && s.back() >= QLatin1Char('0') && s.back() <= QLatin1Char('9');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString frYle(const QString& word)
{
    return word.endsWith(QLatin1String("yl")) ? word + QLatin1Char('e') : word;
}

QString frDe(const QString& word)
{
    return orgVowel(orgStripDiacritics(word)) ? QStringLiteral("d'") + word
                                              : QStringLiteral("de ") + word;
}

QString esIlo(const QString& word)
{
    return word.endsWith(QLatin1String("il")) ? word + QLatin1Char('o') : word;
}

QString plGen(const QString& word)
{
    return word.endsWith(QLatin1Char('o')) ? word.left(word.size() - 1) + QLatin1Char('u') : word;
}

}  // namespace

QString orgGlue(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (endsWithDigit(a))
        return a + QLatin1Char('-') + b;
    return a + b;
}

bool orgVowel(const QString& text)
{
    return !text.isEmpty() && orgVowels().contains(text.front());
}

QString orgStripDiacritics(const QString& text)
{
    const QString& from = orgStripFrom();
    const QString& to = orgStripTo();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const qsizetype at = from.indexOf(c);
        if (at < 0)
            out += c;
        else if (to[at] != QLatin1Char(' '))
            out += to[at];
    }
    return out;
}

QString orgAlphaKeyMn(const QString& word)
{
    const auto& known = orgMnKnownKeys();
    auto it = known.constFind(word);
    if (it != known.constEnd())
        return *it;
    const auto& letters = orgMnTranslit();
    QString out;
    for (QChar c : word) {
        auto lt = letters.constFind(c);
        out += lt == letters.constEnd() ? QString(c) : *lt;
    }
    return out;
}

QString orgElideEn(const QString& stem, const QString& suffix)
{
    if (orgVowel(suffix) && stem.endsWith(QLatin1Char('e')))
        return stem.left(stem.size() - 1);
    return stem;
}

QString orgElideFr(const QString& stem, const QString& suffix)
{
    if (!orgVowel(suffix))
        return stem;
    if (stem.endsWith(QStringLiteral("ène")))
        return stem.left(stem.size() - 3) + QStringLiteral("én");
    if (stem.endsWith(QLatin1Char('e')))
        return stem.left(stem.size() - 1);
    return stem;
}

QString orgElideEs(const QString& stem, const QString& suffix)
{
    if (orgVowel(suffix) && stem.endsWith(QLatin1Char('o')))
        return stem.left(stem.size() - 1);
    return stem;
}

QString orgElidePl(const QString& stem, const QString& suffix)
{
    if (suffix.isEmpty() || orgVowel(suffix) || stem.isEmpty() || endsWithDigit(stem)
        || orgVowel(stem.right(1))) {
        return stem;
    }
    return stem + QLatin1Char('o');
}

QString orgFinishDe(const QString& name)
{
    static const QRegularExpression run(QStringLiteral("^((?:[0-9,]+-)|(?:sec-|tert-|[omp]-))*"));
    const QRegularExpressionMatch m = run.match(name);
    const qsizetype at = m.hasMatch() ? m.capturedLength(0) : 0;
    if (at >= name.size())
        return name;
    QString out = name;
    out.replace(at, 1, name.mid(at, 1).toUpper());
    return out;
}

const OrgLang& OrgLang::forCode(const QString& code)
{
    static const std::map<QString, OrgLang> langs = [] {
        std::map<QString, OrgLang> m;
        for (const char* c : {"mn", "ru", "kk", "ky", "uz", "en", "de", "fr", "es", "pl", "sv"})
            m.emplace(QString::fromLatin1(c), orgLangBuild(QString::fromLatin1(c)));
        return m;
    }();
    auto it = langs.find(code);
    return it == langs.end() ? langs.at(QStringLiteral("mn")) : it->second;
}

const OrgLang& OrgLang::current()
{
    return forCode(orgLanguageCode());
}

QString OrgLang::alkylName(int n) const
{
    return n >= 1 && n <= 20 ? stems[size_t(n)] + yl : QString();
}

QString OrgLang::cycloAlkyl(int n) const
{
    return n >= 3 && n <= 20 ? cyclo + stems[size_t(n)] + yl : QString();
}

QString OrgLang::alkoxyFn(const QString& word) const
{
    // Polish: a final "o" of the alkyl word gives way to "oksy".
    const QString stem = word.endsWith(QLatin1Char('o')) ? word.left(word.size() - 1) : word;
    return stem + QStringLiteral("oksy");
}

QString OrgLang::alkoxyOf(const QString& word) const
{
    auto it = alkoxy.constFind(word);
    if (it != alkoxy.constEnd())
        return *it;
    if (hasAlkoxyFn())
        return alkoxyFn(word);
    return word + oxy;
}

namespace {

QString applyAcid(const OrgLang& lang, const OrgLang::AcidRule& rule, const QString& base)
{
    switch (rule.join) {
    case OrgLang::AcidJoin::glue:
        return orgGlue(base, rule.text);
    case OrgLang::AcidJoin::plus:
        return base + rule.text;
    case OrgLang::AcidJoin::elide:
        return lang.elide(base, rule.text) + rule.text;
    }
    return base + rule.text;
}

}  // namespace

QString OrgLang::acid(const QString& base) const
{
    return applyAcid(*this, acidRule, base);
}

QString OrgLang::diacid(const QString& base) const
{
    return applyAcid(*this, diacidRule, base);
}

QString OrgLang::acidWrap(const QString& name) const
{
    return acidWrapPrefix + name;
}

QString OrgLang::ester(const QString& a, const QString& b) const
{
    switch (esterRule) {
    case EsterRule::glued:
        // A hyphen keeps a locant apart from the word beside it (metyl-2-metylpropanoat,
        // пентанил-3-этаноат).
        return (!b.isEmpty() && isAsciiDigit(b.front())) || endsWithDigit(a)
                   ? QString(a + QLatin1Char('-') + b)
                   : QString(a + b);
    case EsterRule::english:
        return a + QLatin1Char(' ') + b;
    case EsterRule::french:
        return b + QLatin1Char(' ') + frDe(frYle(a));
    case EsterRule::spanish:
        return b + QStringLiteral(" de ") + esIlo(a);
    case EsterRule::polish:
        return b + QLatin1Char(' ') + plGen(a);
    }
    return a + b;
}

QString OrgLang::elide(const QString& stem, const QString& suffix) const
{
    switch (elideRule) {
    case ElideRule::none:
        return stem;
    case ElideRule::en:
        return orgElideEn(stem, suffix);
    case ElideRule::fr:
        return orgElideFr(stem, suffix);
    case ElideRule::es:
        return orgElideEs(stem, suffix);
    case ElideRule::pl:
        return orgElidePl(stem, suffix);
    }
    return stem;
}

QString OrgLang::sortKey(const QString& word) const
{
    const QString key =
        sortKeyRule == SortKeyRule::mn ? orgAlphaKeyMn(word) : orgStripDiacritics(word.toLower());
    // The sec- and tert- marks do not count in alphabetical order (tert-butyl sorts as butyl);
    // they only part otherwise equal words, after the bare one.
    static const QStringList marks = {QStringLiteral("sec-"),  QStringLiteral("tert-"),
                                      QStringLiteral("sek-"),  QStringLiteral("terc-"),
                                      QStringLiteral("vtor-"), QStringLiteral("tret-"),  // l10n: source only
                                      QStringLiteral("втор-"), QStringLiteral("трет-")};
    for (const QString& mark : marks) {
        if (key.startsWith(mark))
            return key.mid(mark.size()) + QLatin1Char(' ') + mark;
    }
    return key;
}

QString OrgLang::finish(const QString& name) const
{
    return finishRule == FinishRule::de ? orgFinishDe(name) : name;
}

}  // namespace zirvel::org
