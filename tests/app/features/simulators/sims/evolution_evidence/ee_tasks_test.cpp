#include "app/features/simulators/sims/evolution_evidence/model/ee_tasks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(EeLessonStart, SlugRules)
{
    struct Case {
        const char* slug;
        EeStart want;
    };
    using M = EeMode;
    using D = EeDnaSet;
    using S = EeLimbScene;
    const Case cases[] = {
        {"bio-dnh-nohoi-udam", {M::dna, D::dogs, S::homologous}},
        {"BIO-NOHOI-DNH", {M::dna, D::dogs, S::homologous}},
        {"bio-dnh-ylgaa", {M::dna, D::whales, S::homologous}},
        {"bio-tsag-dnh", {M::time, D::whales, S::homologous}},
        {"bio-ih-muhul", {M::time, D::whales, S::homologous}},
        {"bio-analog-erhten", {M::limbs, D::whales, S::analogous}},
        {"bio-mochnii-yas", {M::limbs, D::whales, S::homologous}},
        {"bio-evolyutsiin-notolgoo", {M::dig, D::whales, S::homologous}},
        {"", {M::dig, D::whales, S::homologous}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        EXPECT_EQ(eeStartForSlug(QString::fromLatin1(c.slug)), c.want);
    }
}

TEST(EeSortModel, OnlyRightAnswersAreKept)
{
    const auto& pairs = eeOrganPairs();
    EeSortLab lab;
    EXPECT_FALSE(lab.answer(pairs[0], EePairKind::analogous));  // arm-bat is homologous
    EXPECT_EQ(lab.correct(), 0);
    EXPECT_EQ(eeSortWrongHint(pairs[0]), s("Үүрэг нь өөр ч яс нь ижил үү?"));
    EXPECT_EQ(eeSortWrongHint(pairs[3]), s("Бүтэц нь ижил үү?"));  // shark-dolphin
    EXPECT_TRUE(lab.answer(pairs[0], EePairKind::homologous));
    EXPECT_TRUE(lab.answer(pairs[0], EePairKind::homologous));
    EXPECT_FALSE(lab.answer(pairs[0], EePairKind::analogous));  // a wrong one keeps the right one
    EXPECT_EQ(lab.correct(), 1);
    EXPECT_TRUE(lab.isRight(pairs[0]));
    for (const EeOrganPair& p : pairs)
        lab.answer(p, p.kind);
    EXPECT_TRUE(lab.done());
    lab.reset();
    EXPECT_EQ(lab.correct(), 0);
    EXPECT_FALSE(lab.isRight(pairs[0]));
}

// The labs in a state a learner reaches, for the task checks.
struct Labs {
    EeDig dig;
    EeDnaLab dna;
    EeLimbLab limbs;
    EeSortLab sort;

    EeCheck check(EeTask task) const { return eeCheckTask(task, dig, dna, limbs, sort); }
};

void countAll(EeDnaLab& lab)
{
    for (int p = 0; p < kEeDnaPairCount; ++p) {
        lab.selectPair(p);
        for (int c : lab.currentDiff())
            lab.toggleMark(c);
        lab.check();
    }
}

void orderAll(EeDig& dig)
{
    dig.clearAll();
    dig.startOrdering();
    for (int f = 0; f < kEeFindCount; ++f)
        dig.tapOrder(EeFind(f));
}

TEST(EeTaskChecks, HintsFollowTheLabs)
{
    struct Case {
        const char* name;
        EeTask task;
        std::function<void(Labs&)> setUp;
        bool done;
        const char* hint;
    };
    const Case cases[] = {
        {"order, untouched", EeTask::order, [](Labs&) {}, false, "Ил гарсан үлдэгдэл: 0/6."},
        {"order, all exposed", EeTask::order, [](Labs& l) { l.dig.clearAll(); }, false,
         "«Насаар эрэмбэлэх»-ийг дар."},
        {"order, ordering", EeTask::order,
         [](Labs& l) {
             l.dig.clearAll();
             l.dig.startOrdering();
             l.dig.tapOrder(EeFind::stromatolite);
         },
         false, "Дугаарласан: 1/6 — доод давхаргаас дээш."},
        {"order, done", EeTask::order, [](Labs& l) { orderAll(l.dig); }, true, ""},
        {"transitional, untouched", EeTask::transitional, [](Labs&) {}, false,
         "Эхлээд 6 үлдэгдлийг ил гарга: 0/6."},
        {"transitional, all exposed", EeTask::transitional, [](Labs& l) { l.dig.clearAll(); },
         false, "«Завсрын хэлбэр хайх»-ыг дар."},
        {"transitional, seeking", EeTask::transitional,
         [](Labs& l) {
             l.dig.clearAll();
             l.dig.startSeeking();
             l.dig.tapTransitional(EeFind::tiktaalik);
         },
         false, "Олсон завсрын хэлбэр: 1/2."},
        {"bat bones, two painted on the bat, all on the whale", EeTask::batBones,
         [](Labs& l) {
             l.limbs.select(EeAnimal::whale);
             for (const EeBone& b : l.limbs.bones()) {
                 l.limbs.setGroup(b.group());
                 l.limbs.paint(b);
             }
             l.limbs.select(EeAnimal::bat);
             for (const EeBone& b : l.limbs.bones())
                 if (b.group() == EeBoneGroup::humerus || b.group() == EeBoneGroup::carpus) {
                     l.limbs.setGroup(b.group());
                     l.limbs.paint(b);
                 }
         },
         false, "Будсан: 2/5."},
        {"organ pairs, one right", EeTask::homAna,
         [](Labs& l) { l.sort.answer(eeOrganPairs()[1], EePairKind::analogous); }, false,
         "Зөв ангилсан: 1/4."},
        {"DNA tree, dogs chosen and finished", EeTask::dnaTree,
         [](Labs& l) {
             l.dna.selectSet(EeDnaSet::dogs);
             countAll(l.dna);
             l.dna.join(0, 1);
         },
         false, "«Хөхтөн, загас» бүлгийг сонго."},
        {"DNA tree, two counted", EeTask::dnaTree,
         [](Labs& l) {
             countAll(l.dna);
             l.dna.reset();
             l.dna.toggleMark(6);
             l.dna.toggleMark(9);
             l.dna.check();
             l.dna.selectPair(5);
             for (int c : l.dna.currentDiff())
                 l.dna.toggleMark(c);
             l.dna.check();
         },
         false, "Тоолсон хос: 2/6."},
        {"DNA tree, one join", EeTask::dnaTree,
         [](Labs& l) {
             countAll(l.dna);
             l.dna.join(0, 1);
         },
         false, "Нийлүүлсэн: 1/3 — хамгийн бага ялгаатай хос."},
        {"DNA tree, done", EeTask::dnaTree,
         [](Labs& l) {
             countAll(l.dna);
             l.dna.join(0, 1);
             l.dna.join(0, 2);
             l.dna.join(0, 1);
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Labs labs;
        c.setUp(labs);
        const EeCheck r = labs.check(c.task);
        EXPECT_EQ(r.done, c.done);
        EXPECT_EQ(r.hint, s(c.hint));
    }
}

}  // namespace
