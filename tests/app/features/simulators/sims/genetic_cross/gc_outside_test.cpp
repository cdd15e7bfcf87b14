// Outside check of the genetic-cross lab against an exact enumeration in Python's `fractions`:
// for every built-in gene and every pair of parents the pickers offer, the expected shares and
// the ratio texts are those of the parents' gametes joined in all four ways (the textbook
// Mendelian ratios); large seeded broods stay close to those shares; and the chance text of a
// test cross is 2ⁿ exactly up to 62 and its rounded power of ten above.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_lab.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace zirvel;

// Reads one cross per line: the gene (alleles with their phenotypes, heterozygote phenotypes,
// linkage) and the parents' alleles. Writes the exact share of every class and genotype and the
// reduced ratios by phenotype (per sex for an X-linked gene) and by genotype. Lines starting
// with "pow" ask for the chance text's denominator of 2ⁿ.
const char* kEnumeration = R"PY(
import json, sys
from fractions import Fraction
from functools import reduce
from math import gcd

# 2 ** 100000 has 30 103 digits, past the default limit of int to text.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

def phenotype(gene, a, b):
    order = gene["alleles"]
    if b is not None and order.index(b) < order.index(a):
        a, b = b, a
    if b is not None and (a + b) in gene["hets"]:
        return gene["hets"][a + b]
    return gene["traits"][a]

def notation(gene, a, b, sex):
    order = gene["alleles"]
    if b is not None and order.index(b) < order.index(a):
        a, b = b, a
    if not gene["x"]:
        return a + b
    return "X" + a + ("Y" if b is None else "X" + b)

def ratio(shares):
    # shares: {label: Fraction}; the smallest whole numbers in the same proportion.
    den = reduce(lambda x, y: x * y // gcd(x, y), [f.denominator for f in shares.values()], 1)
    whole = {k: int(v * den) for k, v in shares.items()}
    g = reduce(gcd, whole.values())
    return {k: v // g for k, v in whole.items()}

def group(n):
    s = str(n)
    out = []
    while len(s) > 3:
        out.insert(0, s[-3:])
        s = s[:-3]
    out.insert(0, s)
    return "\u00a0".join(out)

SUP = str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹")

for line in sys.stdin:
    line = line.strip()
    if line.startswith("pow"):
        n = int(line.split()[1])
        p = 2 ** n
        if n <= 62:
            print(json.dumps(group(p)))
            continue
        k = int(n * 0.30102999566398120)
        while 10 ** (k + 1) <= p:
            k += 1
        while 10 ** k > p:
            k -= 1
        q, r = divmod(p, 10 ** (k - 2))
        if 2 * r >= 10 ** (k - 2):
            q += 1
        if q == 1000:
            q, k = 100, k + 1
        print(json.dumps("%d,%02d·10%s" % (q // 100, q % 100, str(k).translate(SUP))))
        continue
    c = json.loads(line)
    gene = c["gene"]
    eggs = c["mom"]
    sperm = c["dad"] if not gene["x"] else [c["dad"][0], None]
    classes, genotypes, by_sex = {}, {}, {}
    for e in eggs:
        for s in sperm:
            p = Fraction(1, 4)
            sex = "" if not gene["x"] else ("male" if s is None else "female")
            ph = phenotype(gene, e, s)
            key = sex + "|" + ph
            classes[key] = classes.get(key, 0) + p
            nt = notation(gene, e, s, sex)
            genotypes[nt] = genotypes.get(nt, 0) + p
            by_sex.setdefault(sex, {})
            by_sex[sex][ph] = by_sex[sex].get(ph, 0) + p
    print(json.dumps({
        "classes": {k: [v.numerator, v.denominator] for k, v in classes.items()},
        "genotypes": ratio(genotypes),
        "phenotypes": {sex: ratio(m) for sex, m in by_sex.items()},
    }, ensure_ascii=False))
)PY";

QString sexKey(std::optional<GcSex> sex)
{
    return !sex ? QString() : *sex == GcSex::male ? QStringLiteral("male") : QStringLiteral("female");
}

// "3 шар : 1 ногоон" or "бүгд шар" as label → whole number.
std::map<QString, int> parseRatio(const QString& text)
{
    std::map<QString, int> out;
    const QString all = QString::fromUtf8("бүгд ");
    if (text.startsWith(all)) {
        out[text.mid(all.size())] = 1;
        return out;
    }
    for (const QString& part : text.split(QStringLiteral(" : "))) {
        const qsizetype space = part.indexOf(QLatin1Char(' '));
        out[part.mid(space + 1)] = part.left(space).toInt();
    }
    return out;
}

std::map<QString, int> jsonRatio(const QJsonObject& o)
{
    std::map<QString, int> out;
    for (auto it = o.begin(); it != o.end(); ++it)
        out[it.key()] = it.value().toInt();
    return out;
}

QJsonArray alleleList(const GcGenotype& g)
{
    QJsonArray a{g.first};
    a.append(g.second ? QJsonValue(*g.second) : QJsonValue());
    return a;
}

TEST(GcOutside, CrossesAgreeWithAnExactEnumeration)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("python3")), "python3");
    L10n::current().setTable(QStringLiteral("mn"), {});

    std::vector<GcCross> crosses;
    QByteArray input;
    for (const GcGene& gene : gcGenes()) {
        QJsonObject traits, hets;
        for (const auto& [a, p] : gene.alleleTraits)
            traits[a] = p;
        for (const auto& [pair, p] : gene.heterozygotes)
            hets[pair] = p;
        const QJsonObject g{{"alleles", QJsonArray::fromStringList(gene.alleles)},
                            {"traits", traits},
                            {"hets", hets},
                            {"x", gene.xLinked()}};
        for (const GcGenotype& mom : gcGenotypeOptions(gene, GcSex::female)) {
            for (const GcGenotype& dad : gcGenotypeOptions(gene, GcSex::male)) {
                crosses.emplace_back(gene, mom, dad);
                const QJsonObject line{
                    {"gene", g}, {"mom", alleleList(mom)}, {"dad", alleleList(dad)}};
                input += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
            }
        }
    }
    std::vector<int> powers;
    for (int n = 1; n <= 2000; ++n)
        powers.push_back(n);
    for (int n = 2001; n <= kGcTestMax; n += 97)
        powers.push_back(n);
    powers.push_back(kGcTestMax);
    for (int n : powers)
        input += "pow " + QByteArray::number(n) + '\n';

    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        python, {QStringLiteral("-c"), QString::fromUtf8(kEnumeration)}, input, {}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), qsizetype(crosses.size() + powers.size()));
    // The pickers offer 138 crosses of the ten genes.
    EXPECT_EQ(crosses.size(), 138u);

    std::set<QString> patterns;
    for (size_t i = 0; i < crosses.size(); ++i) {
        const GcCross& cross = crosses[i];
        const GcGene& gene = cross.gene();
        const std::string name = QString(gene.id + QLatin1Char(' ') + cross.mom().notation(gene) +
                                         QStringLiteral(" × ") + cross.dad().notation(gene))
                                     .toStdString();
        const QJsonObject peer = QJsonDocument::fromJson(lines[qsizetype(i)].toUtf8()).object();
        const QJsonObject classes = peer["classes"].toObject();

        // Every class of the grid with its exact share, and no other.
        ASSERT_EQ(qsizetype(cross.classCounts().size()), classes.size()) << name;
        std::vector<std::pair<GcClass, double>> shares;
        for (const auto& [cls, n] : cross.classCounts()) {
            const QJsonArray f = classes[sexKey(cls.sex) + QLatin1Char('|') + cls.phenotype].toArray();
            ASSERT_EQ(f.size(), 2) << name << " " << cls.phenotype.toStdString();
            const double exact = f[0].toDouble() / f[1].toDouble();
            EXPECT_DOUBLE_EQ(cross.expected(cls), exact) << name;
            shares.emplace_back(cls, exact);
        }

        EXPECT_EQ(parseRatio(cross.genotypeRatioText()), jsonRatio(peer["genotypes"].toObject()))
            << name;
        const QJsonObject phen = peer["phenotypes"].toObject();
        const QString text = cross.phenotypeRatioText();
        if (!gene.xLinked()) {
            EXPECT_EQ(parseRatio(text), jsonRatio(phen[""].toObject())) << name;
        } else {
            const QStringList halves = text.split(QStringLiteral(" · "));
            ASSERT_EQ(halves.size(), 2) << name;
            EXPECT_EQ(parseRatio(halves[0].section(QStringLiteral(": "), 1)),
                      jsonRatio(phen["female"].toObject()))
                << name;
            EXPECT_EQ(parseRatio(halves[1].section(QStringLiteral(": "), 1)),
                      jsonRatio(phen["male"].toObject()))
                << name;
        }

        // A seeded brood of 100 000 lies within 4σ of every share, and its χ² under the 0.1 %
        // critical value for its degrees of freedom: once for every gene and pattern of shares
        // (the draws do not depend on anything else), so the check stays quick.
        if (shares.size() < 2)
            continue;
        QString pattern = gene.id;
        for (const auto& [cls, p] : shares)
            pattern += QLatin1Char(' ') + sexKey(cls.sex) + QString::number(p);
        if (!patterns.insert(pattern).second)
            continue;
        GcBrood brood(cross, 1000 + i);
        const int n = 100000;
        brood.add(n);
        double chi = 0;
        for (const auto& [cls, p] : shares) {
            const double observed = brood.observed(cls);
            EXPECT_LE(std::abs(observed - p), 4 * std::sqrt(p * (1 - p) / n))
                << name << " " << cls.phenotype.toStdString();
            const double e = p * n;
            chi += (brood.count(cls) - e) * (brood.count(cls) - e) / e;
        }
        const double critical[] = {10.83, 13.82, 16.27};
        ASSERT_LE(shares.size(), 4u) << name;
        EXPECT_LT(chi, critical[shares.size() - 2]) << name;
    }

    for (size_t j = 0; j < powers.size(); ++j) {
        const QString denominator =
            QJsonDocument::fromJson("[" + lines[qsizetype(crosses.size() + j)].toUtf8() + "]")
                .array()[0]
                .toString();
        EXPECT_EQ(allDominantText(powers[j]),
                  QStringLiteral("(1/2)^%1 ≈ 1/").arg(powers[j]) + denominator)
            << powers[j];
    }
}

}  // namespace
