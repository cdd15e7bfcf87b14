// Transcription, the ribosome run with its answer options, point mutations and the task checks.
#include "app/features/simulators/sims/dna_protein/model/dp_mutation.h"
#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"
#include "app/features/simulators/sims/dna_protein/model/dp_tasks.h"
#include "app/features/simulators/sims/dna_protein/model/dp_transcription.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const DpGene& gene(int i)
{
    return dpGenes()[size_t(i)];
}

QStringList abbrs(const std::vector<DpAmino>& chain)
{
    QStringList out;
    for (const DpAmino a : chain)
        out << dpAminoAbbr(a);
    return out;
}

TEST(DpTranscriptionTest, ExampleGeneBuildsItsMrnaAgainstTheTemplate)
{
    DpTranscription tr(gene(kDpGeneExample));
    EXPECT_EQ(gene(kDpGeneExample).templateStrand(), s("ТАЦЦГАЦТТТГЦАТТ"));
    EXPECT_EQ(tr.nextTemplateBase(), s("Т"));
    // The wrong letters are refused without a change: the DNA letter Т has its own sentence.
    const DpPlace t = tr.place(s("Т"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.message, s("мРНХ-д Т байхгүй. Эх гинжний Т-гийн эсрэг А тавина."));
    const DpPlace g = tr.place(s("Г"));
    EXPECT_EQ(g.message,
              s("Эх гинжний Т-гийн эсрэг А тавина: А — У, Т — А, Г — Ц, Ц — Г."));
    EXPECT_TRUE(tr.bases().isEmpty());

    const QString tmpl = tr.gene().templateStrand();
    for (const QChar c : tmpl)
        ASSERT_TRUE(tr.place(dpRnaPartnerOfDna(QString(c))).ok);
    EXPECT_TRUE(tr.complete());
    EXPECT_EQ(tr.mrna(), s("АУГГЦУГАААЦГУАА"));
    EXPECT_EQ(tr.mrna(), gene(kDpGeneExample).mrna());
    const DpPlace more = tr.place(s("А"));
    EXPECT_FALSE(more.ok);
    EXPECT_EQ(more.message, s("мРНХ бэлэн боллоо."));
    EXPECT_EQ(tr.bases().size(), 15);
}

TEST(DpRibosomeTest, OptionsOfTheFirstCodonFollowTheSeed)
{
    // Gene 0, step 0: seed 1.
    EXPECT_EQ(dpAnticodonOptions(s("АУГ"), dpOptionSeed(0, 0)),
              (QStringList{s("УАУ"), s("ГАЦ"), s("УЦЦ"), s("УАЦ")}));
    EXPECT_EQ(abbrs(dpAminoOptions(s("АУГ"), dpOptionSeed(0, 0))),
              (QStringList{s("Иле"), s("Тре"), s("Лиз"), s("Мет")}));
    // Gene 1 has the next seed and so another list.
    EXPECT_NE(dpAnticodonOptions(s("АУГ"), dpOptionSeed(0, 1)),
              dpAnticodonOptions(s("АУГ"), dpOptionSeed(0, 0)));
    EXPECT_EQ(dpRotate(std::vector<int>{1, 2, 3}, -1), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(dpRotate(std::vector<int>{}, 5).empty());
}

// Every codon every gene reaches, at the seed the screen uses: four distinct options, exactly one
// right (none on a stop codon), and no anticodon that would pair with a stop codon.
TEST(DpRibosomeTest, EveryCodonOfEveryGeneGetsFourOptionsOneRight)
{
    for (int g = 0; g < 3; ++g) {
        const DpRibosomeRun run(gene(g).mrna());
        for (int step = 0; step < run.codons().size(); ++step) {
            const QString codon = run.codons()[step];
            SCOPED_TRACE(codon.toStdString());
            const int seed = dpOptionSeed(step, g);
            const QStringList anti = dpAnticodonOptions(codon, seed);
            ASSERT_EQ(anti.size(), 4);
            EXPECT_EQ(QSet<QString>(anti.begin(), anti.end()).size(), 4);
            EXPECT_EQ(anti.count(dpAnticodon(codon)), dpIsStop(codon) ? 0 : 1);
            const auto aminos = dpAminoOptions(codon, seed);
            ASSERT_EQ(aminos.size(), 4u);
            const auto right = dpAminoOf(codon);
            EXPECT_EQ(std::set<DpAmino>(aminos.begin(), aminos.end()).size(), 4u);
            if (right)
                EXPECT_EQ(std::count(aminos.begin(), aminos.end(), *right), 1);
        }
    }
    EXPECT_FALSE(dpAnticodonOptions(s("УАА"), 13).contains(s("АУУ")));
}

TEST(DpRibosomeTest, ARunAcceptsOnlyTheRightPicksAndStopsOnAStopCodon)
{
    DpRibosomeRun run(gene(kDpGeneExample).mrna());
    EXPECT_EQ(run.codons(), (QStringList{s("АУГ"), s("ГЦУ"), s("ГАА"), s("АЦГ"), s("УАА")}));
    const auto unchanged = [&](const DpPlace& p, const char* message) {
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.message, s(message));
    };
    const int step = run.step();
    unchanged(run.pickStop(),
              "АУГ зогсох кодон биш — амин хүчил кодлоно. Зогсох кодон: УАА, УАГ, УГА.");
    unchanged(run.pickAnticodon(s("УАГ")), "Антикодон УАГ — кодон АУГ: Г-гийн эсрэг Ц байх ёстой.");
    unchanged(run.pickAmino(DpAmino::ile),
              "АУГ нь Иле биш. Кодын хүснэгтэд мөр А, багана У, 3-р суурь Г.");
    EXPECT_EQ(run.step(), step);
    EXPECT_TRUE(run.aminos().empty());
    EXPECT_FALSE(run.done());

    EXPECT_TRUE(run.pickAnticodon(s("УАЦ")).ok);
    EXPECT_TRUE(run.pickAmino(DpAmino::ala).ok);
    EXPECT_TRUE(run.pickAnticodon(dpAnticodon(s("ГАА"))).ok);
    EXPECT_TRUE(run.pickAmino(DpAmino::thr).ok);
    unchanged(run.pickAnticodon(s("АУУ")),
              "УАА — зогсох кодон: антикодон нь таарах зРНХ байхгүй. «Зогсох» дар.");
    unchanged(run.pickAmino(DpAmino::met), "УАА — зогсох кодон: амин хүчил кодлохгүй. «Зогсох» дар.");
    EXPECT_TRUE(run.pickStop().ok);
    EXPECT_TRUE(run.done());
    EXPECT_EQ(abbrs(run.aminos()), (QStringList{s("Мет"), s("Ала"), s("Глу"), s("Тре")}));
    EXPECT_EQ(run.anticodons(), (QStringList{s("УАЦ"), s("ЦГА"), s("ЦУУ"), s("УГЦ")}));
    unchanged(run.pickStop(), "Трансляц дууссан.");

    // No start codon: nothing to read.
    const DpRibosomeRun none(s("ГГГЦЦЦ"));
    EXPECT_EQ(none.start(), -1);
    EXPECT_TRUE(none.codons().isEmpty());
    EXPECT_TRUE(none.codon().isEmpty());
}

TEST(DpGeomTest, PicturesLayOutAsDrawn)
{
    const DpTranscriptionGeom t(QSizeF(560, 300), 15);
    EXPECT_NEAR(t.pore(), 481.6, 1e-9);
    EXPECT_NEAR(t.cell(), 29.71, 0.01);
    EXPECT_EQ(t.bh(), 24);
    EXPECT_NEAR(t.codingY(), 57, 1e-9);
    EXPECT_NEAR(t.templateY(), 138, 1e-9);
    EXPECT_NEAR(t.mrnaY(), 184, 1e-9);
    EXPECT_NEAR(t.unit(), 0.75, 1e-9);
    EXPECT_NEAR(t.gapTop(), 148, 1e-9);
    EXPECT_NEAR(t.gapBottom(), 196, 1e-9);
    const DpTranslationGeom l(QSizeF(560, 300), 7);
    EXPECT_NEAR(l.colW(), 80, 1e-9);
    EXPECT_NEAR(l.mrnaUnit(), 1.3333, 1e-3);
    EXPECT_EQ(DpTranslationGeom(QSizeF(100, 100), 0).cols, 1);
}

TEST(DpMutationTest, EditablePositionsSkipStartStopAndTail)
{
    struct Case {
        int gene;
        int first;
        int last;
    } cases[] = {{0, 3, 11}, {1, 3, 17}, {2, 3, 11}};
    for (const Case& c : cases) {
        for (int pos = 0; pos < gene(c.gene).coding.size(); ++pos)
            EXPECT_EQ(dpEditable(gene(c.gene), pos), pos >= c.first && pos <= c.last)
                << c.gene << " " << pos;
    }
}

TEST(DpMutationTest, EffectsChainsAndTexts)
{
    struct Case {
        const char* name;
        int gene;
        DpMutation m;
        DpEffect effect;
        const char* after;
        bool stopped;
        bool sickle;
    } cases[] = {
        {"sickle", 1, {DpMutType::sub, 10, s("Т")}, DpEffect::missense, "Мет–Тре–Про–Вал–Глу–Лиз",
         true, true},
        {"silent", 1, {DpMutType::sub, 11, s("А")}, DpEffect::same, "Мет–Тре–Про–Глу–Глу–Лиз", true,
         false},
        {"nonsense", 0, {DpMutType::sub, 6, s("Т")}, DpEffect::nonsense, "Мет–Ала", true, false},
        {"deletion", 0, {DpMutType::del, 4, {}}, DpEffect::frameshift, "Мет–Вал–Лиз–Арг", false,
         false},
        {"insertion", 0, {DpMutType::ins, 3, s("А")}, DpEffect::frameshift, "Мет–Асп", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DpMutationResult r(gene(c.gene), c.m);
        EXPECT_EQ(r.effect(), c.effect);
        EXPECT_EQ(dpChainText(r.after().aminos), s(c.after));
        EXPECT_EQ(r.after().stopped, c.stopped);
        EXPECT_EQ(r.isSickle(), c.sickle);
    }

    const DpMutationResult sickle(gene(1), {DpMutType::sub, 10, s("Т")});
    EXPECT_EQ(sickle.codonIndex(), 3);
    EXPECT_EQ(sickle.explanation(),
              s("ГАГ → ГУГ: Глу → Вал. Нэг амин хүчил солигдлоо. Ийм гемоглобин хадуур эст цус "
                "багадалт үүсгэнэ."));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sickle.changedAt(i), i == 3) << i;
    EXPECT_EQ(dpMutationText(gene(1), sickle.mutation()), s("Орлох: 6 дахь кодон, 2-р суурь А → Т"));
    EXPECT_EQ(sickle.verdict(DpEffect::missense), s("Нэг амин хүчил солигдоно — таамаг зөв!"));

    const DpMutationResult silent(gene(1), {DpMutType::sub, 11, s("А")});
    EXPECT_EQ(silent.explanation(),
              s("ГАГ → ГАА: хоёулаа Глу кодлоно — уураг хэвээр (кодын илүүдэл)."));
    EXPECT_EQ(silent.verdict(DpEffect::missense), s("Таамаг зөрлөө: хэвээр."));

    const DpMutationResult del(gene(0), {DpMutType::del, 4, {}});
    EXPECT_EQ(del.explanation(),
              s("Нэг суурь устлаа: түүнээс хойших бүх кодоны хуваалт шилжиж, амин хүчлүүд "
                "өөрчлөгдлөө. Шинэ хүрээнд энэ хэсэгт зогсох кодон алга."));
    EXPECT_FALSE(del.changedAt(0));
    EXPECT_TRUE(del.changedAt(1));
    EXPECT_TRUE(del.changedAt(3));
    const DpMutationResult ins(gene(0), {DpMutType::ins, 3, s("А")});
    EXPECT_EQ(ins.mutated().size(), 16);
    EXPECT_TRUE(ins.explanation().endsWith(s("өөрчлөгдлөө.")));
    EXPECT_EQ(dpMutationText(gene(0), ins.mutation()), s("Нэмэгдэх: 2-р кодон, 1-р суурийн ард А"));
    EXPECT_EQ(dpMutationText(gene(0), del.mutation()), s("Устах: 2-р кодон, 2-р суурь Ц"));
    const DpMutationResult nonsense(gene(0), {DpMutType::sub, 6, s("Т")});
    EXPECT_EQ(nonsense.explanation(), s("ГАА → УАА: Глу → зогсох кодон. Уураг дутуу тасарлаа."));
}

TEST(DpMutationTest, LockedPositionAndSameBaseAreProgrammingErrors)
{
    EXPECT_THROW(DpMutationResult(gene(1), {DpMutType::sub, 1, s("А")}), std::logic_error);
    EXPECT_THROW(DpMutationResult(gene(1), {DpMutType::del, 18, {}}), std::logic_error);
    EXPECT_THROW(DpMutationResult(gene(1), {DpMutType::sub, 10, s("А")}), std::logic_error);
}

TEST(DpTasksTest, SlugEndingsChooseTheStart)
{
    struct Case {
        const char* slug;
        DpStart start;
    } cases[] = {
        {"bio-dnh-uurag-meselson", {DpMode::replication, DpRepView::meselson, std::nullopt}},
        {"bio-dnh-uurag-replikats", {DpMode::replication, DpRepView::fork, DpTask::replicate}},
        {"x-transkripts", {DpMode::transcription, DpRepView::fork, DpTask::geneToProtein}},
        {"x-translyats", {DpMode::translation, DpRepView::fork, std::nullopt}},
        {"x-mutats", {DpMode::mutation, DpRepView::fork, DpTask::silent}},
        {"x-hadur", {DpMode::mutation, DpRepView::fork, DpTask::sickle}},
        {"x-huree", {DpMode::mutation, DpRepView::fork, DpTask::frameshift}},
        {"bio-sim-dnh-uurag", {}},
        {"hadur-x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dpStartForSlug(s(c.slug)), c.start) << c.slug;
}

// The gene-to-protein check passes only on a finished run over the example gene's own exported
// mRNA: never on another gene's run, nor on the example gene chosen in translation.
TEST(DpTasksTest, GeneToProteinNeedsTheRunOverThisVeryMrna)
{
    DpTranscription example(gene(0));
    for (const QChar c : gene(0).templateStrand())
        example.place(dpRnaPartnerOfDna(QString(c)));
    DpTranscription other(gene(1));
    for (const QChar c : gene(1).templateStrand())
        other.place(dpRnaPartnerOfDna(QString(c)));
    const auto finish = [](DpRibosomeRun run) {
        while (!run.codon().isEmpty() && !dpIsStop(run.codon()))
            run.pickAnticodon(dpAnticodon(run.codon()));
        run.pickStop();
        return run;
    };
    const DpRibosomeRun doneExample = finish(DpRibosomeRun(example.mrna()));
    const DpRibosomeRun doneOther = finish(DpRibosomeRun(other.mrna()));
    ASSERT_TRUE(doneExample.done());

    struct Case {
        const char* name;
        const DpTranscription* tr;
        const DpRibosomeRun* run;
        bool own;
        bool done;
    } cases[] = {
        {"own run finished", &example, &doneExample, true, true},
        {"example chosen in translation", &example, &doneExample, false, false},
        {"another gene transcribed", &other, &doneOther, true, false},
        {"exported another gene, then example transcribed", &example, &doneOther, true, false},
    };
    for (const Case& c : cases) {
        DpTaskState st;
        st.tr = c.tr;
        st.run = c.run;
        st.ownMrna = c.own;
        EXPECT_EQ(dpCheckTask(DpTask::geneToProtein, st).done, c.done) << c.name;
    }
    DpTaskState empty;
    EXPECT_EQ(dpCheckTask(DpTask::geneToProtein, empty).hint,
              s("Эх гинжний суурь бүрийн эсрэг мРНХ-ийн суурийг сонго (А-гийн эсрэг У)."));
}

TEST(DpTasksTest, MutationTasksNeedAPredictionAndTheRightOne)
{
    const DpMutationResult silent(gene(1), {DpMutType::sub, 11, s("А")});
    const DpMutationResult sickle(gene(1), {DpMutType::sub, 10, s("Т")});
    const DpMutationResult del(gene(0), {DpMutType::del, 4, {}});
    struct Case {
        const char* name;
        DpTask task;
        const DpMutationResult* result;
        std::optional<DpEffect> prediction;
        std::optional<int> why;
        bool done;
    } cases[] = {
        {"silent without prediction", DpTask::silent, nullptr, std::nullopt, std::nullopt, false},
        {"silent predicted, no why", DpTask::silent, &silent, DpEffect::same, std::nullopt, false},
        {"silent wrong why", DpTask::silent, &silent, DpEffect::same, 1, false},
        {"silent right why", DpTask::silent, &silent, DpEffect::same, 0, true},
        {"silent mispredicted", DpTask::silent, &silent, DpEffect::missense, 0, false},
        {"sickle predicted", DpTask::sickle, &sickle, DpEffect::missense, std::nullopt, true},
        {"sickle mispredicted", DpTask::sickle, &sickle, DpEffect::same, std::nullopt, false},
        {"sickle on a silent change", DpTask::sickle, &silent, DpEffect::same, std::nullopt, false},
        {"frameshift predicted", DpTask::frameshift, &del, DpEffect::frameshift, std::nullopt, true},
        {"frameshift mispredicted", DpTask::frameshift, &del, DpEffect::nonsense, std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        DpTaskState st;
        st.result = c.result;
        st.prediction = c.prediction;
        st.why = c.why;
        EXPECT_EQ(dpCheckTask(c.task, st).done, c.done) << c.name;
    }
}

}  // namespace
