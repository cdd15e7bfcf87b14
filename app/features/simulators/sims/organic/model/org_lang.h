#pragma once
// The namer's language tables: the words, word maps, locant style and small grammar rules of the
// eleven interface languages.
#include <QHash>
#include <QString>
#include <array>

namespace zirvel::org {

// Where locants stand in a name.
enum class OrgLocantStyle { mn, after, infix };

struct OrgLang {
    enum class AcidJoin { glue, plus, elide };
    struct AcidRule {
        AcidJoin join = AcidJoin::glue;
        QString text;
    };
    enum class EsterRule { glued, english, french, spanish, polish };
    enum class ElideRule { none, en, fr, es, pl };
    enum class SortKeyRule { mn, plain };
    enum class FinishRule { identity, de };
    enum class AlkoxyRule { none, pl };

    QString code;
    std::array<QString, 21> stems;
    std::array<QString, 9> mult;
    QString ane, ene, yne, joinVowel, ol, one, al, amine, oate, benzoate, cyclo, yl;
    QHash<QString, QString> alkylSpecial;
    QHash<QString, QString> halogen;
    QString hydroxy, nitro, amino, carboxy, formyl, acetyl, sulfo, acetoxy;
    QHash<QString, QString> alkoxy;
    QString oxy;
    // Acid part of an ester whose carbonyl carbon hangs on a ring (cyclohexanecarboxylate).
    QString carboxylate;
    OrgLocantStyle locantStyle = OrgLocantStyle::mn;
    QHash<QString, QString> benzeneNames;
    QHash<QString, QString> benzeneParents;
    QHash<QString, QString> benzeneMono;
    std::array<QString, 3> omp;
    AcidRule acidRule;
    AcidRule diacidRule;
    QString acidWrapPrefix;
    EsterRule esterRule = EsterRule::glued;
    ElideRule elideRule = ElideRule::none;
    SortKeyRule sortKeyRule = SortKeyRule::plain;
    FinishRule finishRule = FinishRule::identity;
    AlkoxyRule alkoxyRule = AlkoxyRule::none;

    // The table of the current interface language.
    static const OrgLang& current();
    // The table of a language code; Mongolian for any code outside the eleven.
    static const OrgLang& forCode(const QString& code);

    QString alkylName(int n) const;
    QString cycloAlkyl(int n) const;
    QString alkoxyOf(const QString& word) const;
    bool hasAlkoxyFn() const { return alkoxyRule != AlkoxyRule::none; }
    QString alkoxyFn(const QString& word) const;

    QString acid(const QString& base) const;
    QString diacid(const QString& base) const;
    QString acidWrap(const QString& name) const;
    QString ester(const QString& alkyl, const QString& acidPart) const;
    QString elide(const QString& stem, const QString& suffix) const;
    QString sortKey(const QString& word) const;
    QString finish(const QString& name) const;
};

// b alone when a is empty; a + "-" + b when a ends in a digit; otherwise a + b.
QString orgGlue(const QString& a, const QString& b);

// The rules behind the tables, exposed for tests.
bool orgVowel(const QString& text);
QString orgStripDiacritics(const QString& text);
QString orgAlphaKeyMn(const QString& word);
QString orgElideEn(const QString& stem, const QString& suffix);
QString orgElideFr(const QString& stem, const QString& suffix);
QString orgElideEs(const QString& stem, const QString& suffix);
QString orgElidePl(const QString& stem, const QString& suffix);
QString orgFinishDe(const QString& name);

// Generated data.
OrgLang orgLangBuild(const QString& code);
const QString& orgVowels();
const QString& orgStripFrom();
const QString& orgStripTo();
const QHash<QString, QString>& orgMnKnownKeys();
const QHash<QChar, QString>& orgMnTranslit();

}  // namespace zirvel::org
