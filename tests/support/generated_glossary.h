#pragma once
// A generated glossary of many terms for the reveal and speed checks: Mongolian-looking words
// built from syllables by a fixed linear congruential sequence, so every run gets the same file.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace test_support {

inline QString generatedGlossaryJson(int count = 3000)
{
    static const QStringList syllables = QString::fromUtf16(
        u"ба бо бү га гэ да дө жа за зү ка ла лө ма мо мө на нө но па ра рө са сү та тө ха хө ца "
        u"ча ша эр өр үр ан ал ар ас ор ол ус ун ид ин ё я ю")
                                             .split(QLatin1Char(' '));
    std::uint32_t state = 60112;
    const auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % std::uint32_t(n));
    };
    const auto word = [&](int parts) {
        QString w;
        for (int i = 0; i < parts; ++i)
            w += syllables[next(int(syllables.size()))];
        return w;
    };
    const char* levels[] = {"S", "D", "G"};
    QString out = QStringLiteral("[");
    for (int i = 0; i < count; ++i) {
        QString term = word(2 + next(3));
        term[0] = term[0].toUpper();
        if (next(5) == 0)
            term += QLatin1Char(' ') + word(2);
        QString def;
        for (int k = 0; k < 6 + next(6); ++k)
            def += word(1 + next(3)) + QLatin1Char(' ');
        const QString topic = QStringLiteral("bio-topic-%1-%2").arg(1 + next(21)).arg(1 + next(9));
        if (i > 0)
            out += QLatin1Char(',');
        out += QStringLiteral(R"({"id":"g%1","term":"%2","def":"%3","level":"%4","topics":["%5"])")
                   .arg(i)
                   .arg(term, def.trimmed(), QLatin1String(levels[next(3)]), topic);
        if (next(4) == 0)
            out += QStringLiteral(R"(,"also":["%1"])").arg(word(3));
        if (next(10) == 0)
            out += QStringLiteral(R"(,"minAge":13)");
        out += QLatin1Char('}');
    }
    out += QLatin1Char(']');
    return out;
}

}  // namespace test_support
