#pragma once
// Debian's chemeq as an outside judge of balanced equations: it counts the atoms of both sides
// with its own parser and answers "OK" when every element balances.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include "support/outside_peer.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace zirvel::rl::test {

// chemeq reads neither square brackets nor a formula that opens with a group, so "Na[Al(OH)4]"
// goes as "NaAl(OH)4" and "(NH4)2SO4" as "SO4(NH4)2": the same atoms in an order it parses.
inline QString chemeqFormula(QString f)
{
    f.remove(u'[').remove(u']');
    if (f.startsWith(u'(')) {
        qsizetype close = f.indexOf(u')');
        qsizetype end = close + 1;
        while (end < f.size() && f[end].isDigit())
            ++end;
        f = f.mid(end) + f.left(end);
    }
    return f;
}

inline QString chemeqEquation(const RlOutcome& o)
{
    const auto side = [](const std::vector<RlTerm>& terms) {
        QStringList parts;
        for (const RlTerm& t : terms)
            parts << (t.coef == 1 ? QString() : QString::number(t.coef)) + chemeqFormula(t.formula);
        return parts.join(QStringLiteral(" + "));
    };
    return side(o.reactants()) + QStringLiteral(" -> ") + side(o.products());
}

// chemeq's verdict on every equation, keyed by the equation text.
inline QHash<QString, QString> chemeqVerdicts(const std::set<QString>& equations)
{
    QProcess run;
    // One chemeq per equation (it reads a single line), four at a time.
    run.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"),
               QStringLiteral("xargs -d '\\n' -P 4 -n 1 sh -c "
                              "'printf \"%s\\t%s\\n\" \"$1\" \"$(printf \"%s\\n\" \"$1\" | chemeq -c 2>&1 | tr \"\\n\" \" \")\"' _")});
    run.waitForStarted();
    QStringList lines(equations.begin(), equations.end());
    run.write((lines.join(u'\n') + u'\n').toUtf8());
    run.closeWriteChannel();
    run.waitForFinished(120000);
    QHash<QString, QString> verdicts;
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            verdicts.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return verdicts;
}

// Every equation must come back "OK" from chemeq.
inline void expectChemeqAgrees(const std::set<QString>& equations)
{
    ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable(QStringLiteral("chemeq")).isEmpty(),
                        "chemeq");
    const QHash<QString, QString> verdicts = chemeqVerdicts(equations);
    for (const QString& eq : equations)
        EXPECT_EQ(verdicts.value(eq, QStringLiteral("(no answer)")), QStringLiteral("OK")) << eq.toStdString();
}

}  // namespace zirvel::rl::test
