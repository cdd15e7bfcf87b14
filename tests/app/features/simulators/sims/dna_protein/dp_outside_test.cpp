// Biopython (Debian's python3-biopython) as a second reader of the genetic code: its standard
// table, its translation and its complement and transcription against the simulator's own.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"
#include "app/features/simulators/sims/dna_protein/model/dp_mutation.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"
#include "app/features/simulators/sims/dna_protein/model/dp_transcription.h"
#include "tests/support/outside_peer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace zirvel;

const char* kScript = R"(
import json, sys
from Bio.Seq import Seq
from Bio.Data import CodonTable
from Bio.Data.IUPACData import protein_letters_1to3
table = CodonTable.unambiguous_rna_by_id[1]
data = json.load(sys.stdin)
codons = {}
for a in "UCAG":
    for b in "UCAG":
        for c in "UCAG":
            k = a + b + c
            codons[k] = "Stop" if k in table.stop_codons else protein_letters_1to3[table.forward_table[k]]
reads = []
for m in data["mrna"]:
    i = m.find("AUG")
    if i < 0:
        reads.append({"chain": [], "read": 0, "stopped": False})
        continue
    whole = m[i:][:(len(m) - i) // 3 * 3]
    chain = str(Seq(whole).translate(table=1, to_stop=True))
    full = str(Seq(whole).translate(table=1))
    stopped = "*" in full
    reads.append({"chain": [protein_letters_1to3[x] for x in chain],
                  "read": full.index("*") + 1 if stopped else len(full), "stopped": stopped})
dna = [{"complement": str(Seq(d).complement()), "transcribe": str(Seq(d).transcribe())}
       for d in data["dna"]]
print(json.dumps({"codons": codons, "reads": reads, "dna": dna}))
)";

QString latin(const QString& bases)
{
    const QString cyr = QString::fromUtf8("АТГЦУ");
    const QString lat = QStringLiteral("ATGCU");
    QString out;
    for (const QChar c : bases) {
        const qsizetype i = cyr.indexOf(c);
        out += i < 0 ? QChar(u'?') : lat[i];
    }
    return out;
}

QString threeLetter(DpAmino a)
{
    const QString key = dpAminoKey(a);
    return key.left(1).toUpper() + key.mid(1);
}

class DpBiopython : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(
            QFileInfo::exists(python())
                && QProcess::execute(python(), {QStringLiteral("-c"), QStringLiteral("import Bio")})
                       == 0,
            "python3-biopython");
    }
    static QString python() { return QStringLiteral("/usr/bin/python3"); }

    QJsonObject ask(const QStringList& mrnas, const QStringList& dna)
    {
        QJsonArray m, d;
        for (const QString& x : mrnas)
            m.append(latin(x));
        for (const QString& x : dna)
            d.append(latin(x));
        const QByteArray input =
            QJsonDocument(QJsonObject{{QStringLiteral("mrna"), m}, {QStringLiteral("dna"), d}})
                .toJson(QJsonDocument::Compact);
        bool ok = false;
        const QStringList lines = test_support::runPeerLines(
            python(), {QStringLiteral("-c"), QString::fromUtf8(kScript)}, input, QString(), &ok);
        EXPECT_TRUE(ok);
        return lines.isEmpty() ? QJsonObject()
                               : QJsonDocument::fromJson(lines.join(QString()).toUtf8()).object();
    }
};

TEST_F(DpBiopython, CodeTableIsTheStandardOne)
{
    const QJsonObject codons = ask({}, {}).value(QStringLiteral("codons")).toObject();
    ASSERT_EQ(codons.size(), 64);
    int stops = 0;
    for (const DpCodonEntry& e : dpCodonTable()) {
        const QString theirs = codons.value(latin(e.codon)).toString();
        const QString ours = e.amino ? threeLetter(*e.amino) : QStringLiteral("Stop");
        EXPECT_EQ(ours, theirs) << e.codon.toStdString();
        stops += e.amino ? 0 : 1;
    }
    EXPECT_EQ(stops, 3);
}

// The genes and a few hundred seeded random mRNAs (many without a start codon, some starting out
// of frame, some running off the end): the chain, the codons read and the stop flag.
TEST_F(DpBiopython, TranslationMatchesFirstStartThenTranslateToStop)
{
    QStringList mrnas;
    for (const DpGene& gene : dpGenes())
        mrnas << gene.mrna();
    std::mt19937 rng(129);
    const QString rna = QString::fromUtf8("АУГЦ");
    for (int i = 0; i < 400; ++i) {
        const int length = int(rng() % 91);
        QString m;
        for (int k = 0; k < length; ++k)
            m += rna[int(rng() % 4)];
        mrnas << m;
    }
    const QString start = QString::fromUtf8("АУГ");
    const auto withoutStart = std::count_if(mrnas.begin(), mrnas.end(),
                                            [&](const QString& m) { return !m.contains(start); });
    ASSERT_GT(withoutStart, 50);
    ASSERT_LT(withoutStart, mrnas.size() - 100);

    const QJsonArray reads = ask(mrnas, {}).value(QStringLiteral("reads")).toArray();
    ASSERT_EQ(reads.size(), mrnas.size());
    int stopped = 0;
    for (qsizetype i = 0; i < mrnas.size(); ++i) {
        const DpTranslation ours = dpTranslate(mrnas[i]);
        const QJsonObject theirs = reads[i].toObject();
        QStringList chain;
        for (const DpAmino a : ours.aminos)
            chain << threeLetter(a);
        QStringList theirChain;
        for (const QJsonValue v : theirs.value(QStringLiteral("chain")).toArray())
            theirChain << v.toString();
        SCOPED_TRACE(mrnas[i].toStdString());
        EXPECT_EQ(chain, theirChain);
        EXPECT_EQ(ours.codonsRead, theirs.value(QStringLiteral("read")).toInt());
        EXPECT_EQ(ours.stopped, theirs.value(QStringLiteral("stopped")).toBool());
        stopped += ours.stopped ? 1 : 0;
    }
    EXPECT_GT(stopped, 50);
}

TEST_F(DpBiopython, ComplementTemplateAndTranscriptionAgree)
{
    QStringList dna;
    for (const QString& strand : dpSampleStrands())
        dna << strand;
    for (const DpGene& gene : dpGenes())
        dna << gene.coding;
    std::mt19937 rng(33);
    for (int i = 0; i < 50; ++i) {
        QString d;
        for (int k = 0, n = int(rng() % 30); k < n; ++k)
            d += dpDnaBases()[rng() % 4];
        dna << d;
    }
    const QJsonArray answers = ask({}, dna).value(QStringLiteral("dna")).toArray();
    ASSERT_EQ(answers.size(), dna.size());
    for (qsizetype i = 0; i < dna.size(); ++i) {
        const QJsonObject theirs = answers[i].toObject();
        SCOPED_TRACE(dna[i].toStdString());
        EXPECT_EQ(latin(dpComplement(dna[i])),
                  theirs.value(QStringLiteral("complement")).toString());
        EXPECT_EQ(latin(dpMrnaFromCoding(dna[i])),
                  theirs.value(QStringLiteral("transcribe")).toString());
        const DpGene gene{QString(), QString(), dna[i], {}, QString()};
        EXPECT_EQ(latin(gene.templateStrand()),
                  theirs.value(QStringLiteral("complement")).toString());
    }
    // The mRNA a learner builds base by base against each gene's template.
    for (size_t g = 0; g < dpGenes().size(); ++g) {
        DpTranscription tr(dpGenes()[g]);
        for (const QChar c : tr.gene().templateStrand())
            ASSERT_TRUE(tr.place(dpRnaPartnerOfDna(QString(c))).ok);
        EXPECT_EQ(latin(tr.mrna()), answers[qsizetype(dpSampleStrands().size() + g)]
                                        .toObject()
                                        .value(QStringLiteral("transcribe"))
                                        .toString());
    }
}

// Every change the mutation screen can make (each editable base of the three genes: the three
// other letters, the deletion, the four insertions): the new protein is Biopython's first-start
// translation of the mutated strand, and a substitution's effect is what its table says of the
// old and the new codon.
TEST_F(DpBiopython, EveryPointMutationReadsAsBiopythonReadsIt)
{
    std::vector<DpMutationResult> results;
    for (const DpGene& gene : dpGenes()) {
        for (int pos = 0; pos < gene.coding.size(); ++pos) {
            if (!dpEditable(gene, pos))
                continue;
            for (const QString& b : dpDnaBases()) {
                if (b != gene.coding.mid(pos, 1))
                    results.emplace_back(gene, DpMutation{DpMutType::sub, pos, b});
                results.emplace_back(gene, DpMutation{DpMutType::ins, pos, b});
            }
            results.emplace_back(gene, DpMutation{DpMutType::del, pos, {}});
        }
    }
    ASSERT_EQ(results.size(), 264u);  // 33 editable bases, 8 changes each
    QStringList mrnas;
    for (const DpMutationResult& r : results)
        mrnas << dpMrnaFromCoding(r.mutated());
    const QJsonObject answer = ask(mrnas, {});
    const QJsonObject codons = answer.value(QStringLiteral("codons")).toObject();
    const QJsonArray reads = answer.value(QStringLiteral("reads")).toArray();
    ASSERT_EQ(reads.size(), qsizetype(results.size()));
    int sickles = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        const DpMutationResult& r = results[i];
        SCOPED_TRACE(QString(r.gene().id + QLatin1Char(' ') + r.mutation().debugText()).toStdString());
        const QJsonObject theirs = reads[qsizetype(i)].toObject();
        QStringList chain;
        for (const DpAmino a : r.after().aminos)
            chain << threeLetter(a);
        QStringList theirChain;
        for (const QJsonValue v : theirs.value(QStringLiteral("chain")).toArray())
            theirChain << v.toString();
        EXPECT_EQ(chain, theirChain);
        EXPECT_EQ(r.after().stopped, theirs.value(QStringLiteral("stopped")).toBool());
        if (r.mutation().type == DpMutType::sub) {
            const QString was = codons.value(latin(r.oldCodon())).toString();
            const QString now = codons.value(latin(r.newCodon())).toString();
            const DpEffect expected = now == QStringLiteral("Stop") ? DpEffect::nonsense
                                      : now == was                  ? DpEffect::same
                                                                    : DpEffect::missense;
            EXPECT_EQ(r.effect(), expected);
        } else {
            EXPECT_EQ(r.effect(), DpEffect::frameshift);
        }
        const bool sickle = r.gene().id == QStringLiteral("hemoglobin")
                            && r.mutation().type == DpMutType::sub && r.mutation().pos == 10
                            && r.mutation().base == QStringLiteral("Т");
        EXPECT_EQ(r.isSickle(), sickle);
        sickles += r.isSickle() ? 1 : 0;
    }
    EXPECT_EQ(sickles, 1);
}

}  // namespace
