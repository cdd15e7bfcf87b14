#include "app/features/simulators/sims/mixture_separate/model/mx_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace zirvel::mx;

namespace {

using S = MxSub;
using M = MxMethod;

std::vector<MxSub> subs(std::initializer_list<MxSub> list)
{
    return list;
}

std::string name(MxSub s)
{
    return mxSubName(s).toStdString();
}

std::string name(MxMethod m)
{
    return mxMethodName(m).toStdString();
}

char letter(MxKind k)
{
    switch (k) {
    case MxKind::ok: return 'o';
    case MxKind::part: return 'p';
    case MxKind::step: return 's';
    case MxKind::bad: return 'b';
    }
    return '?';
}

// What each unordered pair gives for filter, evap, distill, magnet, funnel and dissolve, applied
// to the fresh mixture: o ok, p part, s step, b refused. Worked out from the school rules: a
// liquid over grains filters; oil neither evaporates nor distils; two layers need the funnel;
// only iron follows the magnet; water is added only to a dry mixture with something soluble.
const std::map<std::pair<MxSub, MxSub>, const char*> kGrid = {
    {{S::water, S::alcohol}, "bbobbb"}, {{S::water, S::oil}, "bbbbob"},
    {{S::water, S::salt}, "bpobbb"},    {{S::water, S::sugar}, "bpobbb"},
    {{S::water, S::sand}, "opobbb"},    {{S::water, S::iron}, "opoobb"},
    {{S::alcohol, S::oil}, "bbbbob"},   {{S::alcohol, S::salt}, "opobbb"},
    {{S::alcohol, S::sugar}, "opobbb"}, {{S::alcohol, S::sand}, "opobbb"},
    {{S::alcohol, S::iron}, "opoobb"},  {{S::oil, S::salt}, "obbbbb"},
    {{S::oil, S::sugar}, "obbbbb"},     {{S::oil, S::sand}, "obbbbb"},
    {{S::oil, S::iron}, "obbobb"},      {{S::salt, S::sugar}, "bbbbbs"},
    {{S::salt, S::sand}, "bbbbbs"},     {{S::salt, S::iron}, "bbbobs"},
    {{S::sugar, S::sand}, "bbbbbs"},    {{S::sugar, S::iron}, "bbbobs"},
    {{S::sand, S::iron}, "bbbobb"},
};

TEST(MxModel, EveryOrderedPairAndMethodGivesTheSchoolOutcome)
{
    const std::vector<MxRec> earlier;
    int cases = 0;
    for (MxSub a : kMxSubs) {
        for (MxSub b : kMxSubs) {
            if (a == b)
                continue;
            const auto key = int(a) < int(b) ? std::pair(a, b) : std::pair(b, a);
            const char* expected = kGrid.at(key);
            const std::vector<MxSub> picks{a, b};
            const MxMix mix = mxMake(picks);
            for (int m = 0; m < 6; ++m) {
                SCOPED_TRACE(name(a) + "+" + name(b) + " " + name(kMxMethods[m]));
                const MxResult r = mxApply(kMxMethods[m], mix, picks, earlier);
                ++cases;
                EXPECT_EQ(letter(r.kind), expected[m]);
                switch (r.kind) {
                case MxKind::bad:
                    EXPECT_EQ(r.lines.size(), 1);
                    EXPECT_EQ(r.mix, mix);
                    EXPECT_TRUE(r.recs.empty());
                    EXPECT_FALSE(r.view.method);
                    EXPECT_EQ(r.view.mix, mix);
                    break;
                case MxKind::ok:
                    ASSERT_EQ(r.lines.size(), 2);
                    EXPECT_EQ(r.lines[1], QStringLiteral("Ялгагдлаа — шинэ бодис үүсээгүй!"));
                    EXPECT_TRUE(r.mix.isEmpty());
                    EXPECT_EQ(r.recs.size(), 2u);
                    for (MxSub p : picks)
                        EXPECT_EQ(std::count_if(r.recs.begin(), r.recs.end(),
                                                [p](const MxRec& x) { return x.sub == p; }),
                                  1);
                    EXPECT_EQ(r.view.method, kMxMethods[m]);
                    break;
                case MxKind::part:
                    EXPECT_EQ(r.lines.size(), 1);
                    EXPECT_TRUE(r.mix.isEmpty());
                    EXPECT_EQ(r.recs.size(), 1u);
                    break;
                case MxKind::step:
                    ASSERT_EQ(r.lines.size(), 2);
                    EXPECT_EQ(r.lines[1], QStringLiteral("Дараагийн аргаа сонго."));
                    EXPECT_FALSE(r.mix.isEmpty());
                    break;
                }
            }
        }
    }
    EXPECT_EQ(cases, 42 * 6);
}

TEST(MxModel, MixturesSortTheirPartsAndKnowTheirKind)
{
    struct Case {
        std::vector<MxSub> picks;
        std::vector<MxSub> liquids, dissolved, undissolved;
        bool layered, homogeneous;
    };
    const Case cases[] = {
        {{S::water, S::salt}, {S::water}, {S::salt}, {}, false, true},
        {{S::salt, S::water}, {S::water}, {S::salt}, {}, false, true},
        {{S::alcohol, S::salt}, {S::alcohol}, {}, {S::salt}, false, false},
        {{S::oil, S::sugar}, {S::oil}, {}, {S::sugar}, false, false},
        {{S::salt, S::sand}, {}, {}, {S::salt, S::sand}, false, false},
        {{S::water, S::alcohol}, {S::water, S::alcohol}, {}, {}, false, true},
        {{S::oil, S::water}, {S::oil, S::water}, {}, {}, true, false},
        {{S::alcohol, S::oil}, {S::alcohol, S::oil}, {}, {}, true, false},
    };
    for (const Case& c : cases) {
        const MxMix m = mxMake(c.picks);
        EXPECT_EQ(m.liquids, c.liquids);
        EXPECT_EQ(m.dissolved, c.dissolved);
        EXPECT_EQ(m.undissolved, c.undissolved);
        EXPECT_FALSE(m.waterAdded);
        EXPECT_EQ(m.layered(), c.layered);
        EXPECT_EQ(m.homogeneous(), c.homogeneous);
    }
    // The lighter liquid floats, whichever was picked first.
    for (const auto& picks : {subs({S::water, S::oil}), subs({S::oil, S::water})}) {
        EXPECT_EQ(mxMake(picks).upper(), S::oil);
        EXPECT_EQ(mxMake(picks).lower(), S::water);
    }
    for (const auto& picks : {subs({S::alcohol, S::oil}), subs({S::oil, S::alcohol})}) {
        EXPECT_EQ(mxMake(picks).upper(), S::alcohol);  // 0.79 over 0.92
        EXPECT_EQ(mxMake(picks).lower(), S::oil);
    }
}

TEST(MxModel, EachMixtureKindHasItsExplanation)
{
    const std::pair<std::vector<MxSub>, QString> cases[] = {
        {{S::water, S::sugar}, "Хатуу бодис усанд бүрэн уусч, хэсгүүд нь харагдахгүй болсон — нэгэн "
                               "төрлийн холимог (уусмал)."},
        {{S::alcohol, S::water}, "Ус, спирт бүрэн холилдож, хил зааг харагдахгүй — нэгэн төрлийн холимог."},
        {{S::alcohol, S::oil}, "Хоёр шингэн холилдохгүй, хоёр давхарга болно — нэгэн төрлийн биш холимог."},
        {{S::alcohol, S::salt}, "Энэ шингэнд хатуу бодис уусаагүй тул ширхэг нь ёроолд харагдана — нэгэн "
                                "төрлийн биш холимог."},
        {{S::sugar, S::salt}, "Хоёулаа цагаан ч давс, чихрийн ширхэг тус тусдаа хэвээр — нэгэн төрлийн "
                              "биш холимог."},
        {{S::sand, S::salt}, "Хоёр хатуу бодисын ширхэг тус тусдаа харагдана — нэгэн төрлийн биш холимог."},
    };
    for (const auto& [picks, text] : cases)
        EXPECT_EQ(mxWhy(mxMake(picks)), text) << name(picks[0]) << "+" << name(picks[1]);
}

struct Walk {
    std::vector<MxSub> picks;
    MxMix mix;
    std::vector<MxRec> recs;
    MxResult apply(MxMethod m)
    {
        MxResult r = mxApply(m, mix, picks, recs);
        mix = r.mix;
        recs = r.recs;
        return r;
    }
};

Walk walk(std::vector<MxSub> picks)
{
    return {picks, mxMake(picks), {}};
}

TEST(MxModel, LiquidPairsSeparateByFunnelOrByFractionalDistillation)
{
    Walk oil = walk({S::water, S::oil});
    const MxResult f = oil.apply(M::funnel);
    EXPECT_EQ(f.kind, MxKind::ok);
    EXPECT_EQ(f.recs, (std::vector<MxRec>{{S::water, "доод давхарга — аяганд"},
                                          {S::oil, "дээд давхарга — юүлүүрт"}}));
    EXPECT_EQ(f.view.upper, S::oil);
    EXPECT_EQ(f.view.lower, S::water);
    EXPECT_EQ(f.lines[0], QStringLiteral("Доод давхарга цоргоор урсаж, дээд давхарга юүлүүрт үлдлээ."));

    Walk spirit = walk({S::water, S::alcohol});
    EXPECT_EQ(spirit.apply(M::filter).lines,
              QStringList{"Ус, спирт хоёулаа шүүлтүүрийн цаасаар нэвтэрнэ — шүүгээд салахгүй."});
    EXPECT_EQ(spirit.apply(M::evap).lines,
              QStringList{"Шингэн бүгд ууршаад алга болно, юу ч үлдэхгүй. Хоёр шингэнийг нэрэх аргаар салгана."});
    const MxResult d = spirit.apply(M::distill);
    EXPECT_EQ(d.kind, MxKind::ok);
    EXPECT_EQ(d.recs, (std::vector<MxRec>{{S::alcohol, "78°C-т түрүүлж нэрэгдлээ"},
                                          {S::water, "колбонд үлдлээ"}}));
    EXPECT_EQ(d.view.distillate, S::alcohol);
    EXPECT_EQ(d.view.keptLiquid, S::water);
    EXPECT_EQ(d.view.boilLabel, QStringLiteral("78°C"));
    EXPECT_FALSE(d.view.mix);
}

TEST(MxModel, SaltWaterGivesOnlyTheSaltByEvaporationAndBothByDistillation)
{
    Walk e = walk({S::water, S::salt});
    const MxResult ev = e.apply(M::evap);
    EXPECT_EQ(ev.kind, MxKind::part);
    EXPECT_EQ(ev.lines, QStringList{"Хатуу бодис шаазан аяганд үлдлээ, харин шингэн нь ууршаад алга "
                                    "боллоо. Хоёуланг нь авах бол нэрэх аргыг хэрэглэ."});
    EXPECT_EQ(ev.recs, (std::vector<MxRec>{{S::salt, "шаазан аяганд үлдлээ"}}));
    EXPECT_EQ(ev.view.residue, S::salt);

    Walk d = walk({S::salt, S::water});
    const MxResult di = d.apply(M::distill);
    EXPECT_EQ(di.kind, MxKind::ok);
    EXPECT_EQ(di.lines.size(), 2);
    EXPECT_EQ(di.recs, (std::vector<MxRec>{{S::salt, "колбонд үлдлээ"}, {S::water, "нэрж аяганд цуглуулав"}}));
    EXPECT_EQ(di.view.boilLabel, QStringLiteral("100°C"));
    EXPECT_EQ(di.view.residue, S::salt);
    EXPECT_EQ(di.view.distillate, S::water);

    // Spirit boils at its own temperature.
    EXPECT_EQ(walk({S::alcohol, S::sand}).apply(M::distill).view.boilLabel, QStringLiteral("78°C"));
}

TEST(MxModel, DryMixturesTakeDissolvingThenFilteringAndTheAddedWaterIsNeverRecorded)
{
    struct Step {
        MxMethod method;
        MxKind kind;
        std::vector<MxRec> recs;
        QString firstLine;
    };
    const std::pair<std::vector<MxSub>, std::vector<Step>> runs[] = {
        {{S::salt, S::sand},
         {{M::dissolve, MxKind::step, {},
           "Усанд уусдаг бодис ууслаа, уусдаггүй нь ёроолд үлдлээ — одоо шүүж болно."},
          {M::filter, MxKind::step, {{S::sand, "шүүлтүүрийн цаасан дээр"}},
           "Уусаагүй хатуу бодис шүүлтүүрийн цаасан дээр үлдэж, шингэн нь цаасаар нэвтэрлээ."},
          {M::evap, MxKind::ok, {{S::sand, "шүүлтүүрийн цаасан дээр"}, {S::salt, "шаазан аяганд үлдлээ"}},
           "Хатуу бодис шаазан аяганд үлдлээ, уусгахад нэмсэн ус ууршлаа."}}},
        {{S::sugar, S::iron},
         {{M::dissolve, MxKind::step, {}, {}},
          {M::magnet, MxKind::step, {{S::iron, "соронзонд татагдлаа"}}, "Соронз төмрийн үртсийг татаж авлаа."},
          {M::distill, MxKind::ok, {{S::iron, "соронзонд татагдлаа"}, {S::sugar, "колбонд үлдлээ"}}, {}}}},
        {{S::salt, S::iron},
         {{M::magnet, MxKind::ok, {{S::iron, "соронзонд татагдлаа"}, {S::salt, "аяганд үлдлээ"}}, {}}}},
        {{S::sand, S::iron},
         {{M::dissolve, MxKind::bad, {},
           "Эдгээр бодис усанд уусдаггүй тул ус нэмээд салахгүй. Өөр арга сонго."},
          {M::magnet, MxKind::ok, {{S::iron, "соронзонд татагдлаа"}, {S::sand, "аяганд үлдлээ"}}, {}}}},
        {{S::salt, S::sugar},
         {{M::dissolve, MxKind::step, {}, "Хоёр бодис хоёулаа усанд ууслаа."},
          {M::evap, MxKind::bad, {},
           "Давс, элсэн чихэр хоёулаа усанд уусдаг тул ууршуулахад дахин холилдоно — эдгээр аргаар салахгүй."},
          {M::distill, MxKind::bad, {}, {}},
          {M::filter, MxKind::bad, {}, "Ууссан бодис шүүлтүүрийн цаасаар нэвтэрч гарна — шүүгээд салахгүй."}}},
    };
    for (const auto& [picks, steps] : runs) {
        Walk w = walk(picks);
        for (const Step& s : steps) {
            SCOPED_TRACE(name(picks[0]) + "+" + name(picks[1]) + " " + name(s.method));
            const MxResult r = w.apply(s.method);
            EXPECT_EQ(r.kind, s.kind);
            EXPECT_EQ(r.recs, s.recs);
            if (!s.firstLine.isEmpty())
                EXPECT_EQ(r.lines.value(0), s.firstLine);
            for (const MxRec& rec : r.recs)
                EXPECT_TRUE(std::find(picks.begin(), picks.end(), rec.sub) != picks.end());
        }
    }

    // After dissolving, the beaker holds added water, the salt in it and the sand on the bottom.
    Walk w = walk({S::salt, S::sand});
    const MxResult r = w.apply(M::dissolve);
    EXPECT_EQ(r.mix, (MxMix{{S::water}, {S::salt}, {S::sand}, true}));
    EXPECT_EQ(r.view.mix, r.mix);
    w.apply(M::filter);
    EXPECT_EQ(w.mix, (MxMix{{S::water}, {S::salt}, {}, true}));
}

TEST(MxModel, ARefusalKeepsTheGivenMixtureAndRecords)
{
    const std::vector<MxSub> picks{S::salt, S::sand};
    const MxMix afterDissolve{{S::water}, {S::salt}, {S::sand}, true};
    const std::vector<MxRec> recs{{S::sand, "шүүлтүүрийн цаасан дээр"}};
    const std::pair<MxMethod, QString> refusals[] = {
        {M::dissolve, "Холимогт аль хэдийн шингэн байна. Өөр арга сонго."},
        {M::magnet, "Соронзонд зөвхөн төмөр татагдана — энэ холимогт төмөр алга."},
        {M::funnel, "Хуваах юүлүүр давхарлан тогтсон хоёр шингэнийг салгадаг — энд давхарга алга."},
        {M::evap, "Хатуу бодисууд дахин холилдоно. Эхлээд уусаагүйг нь шүүж ав."},
    };
    for (const auto& [method, text] : refusals) {
        const MxResult r = mxApply(method, afterDissolve, picks, recs);
        EXPECT_EQ(r.kind, MxKind::bad);
        EXPECT_EQ(r.lines, QStringList{text});
        EXPECT_EQ(r.mix, afterDissolve);
        EXPECT_EQ(r.recs, recs);
    }
    const MxMix layered = mxMake({S::oil, S::water});
    EXPECT_EQ(mxApply(M::filter, layered, {S::oil, S::water}, {}).lines,
              QStringList{"Хоёр шингэн хоёулаа шүүлтүүрийн цаасаар нэвтэрнэ. Давхаргыг хуваах юүлүүрээр салгана."});
    EXPECT_EQ(mxApply(M::distill, layered, {S::oil, S::water}, {}).lines,
              QStringList{"Давхарласан хоёр шингэнийг хуваах юүлүүрээр салгана."});
    EXPECT_EQ(mxApply(M::evap, mxMake({S::oil, S::sand}), {S::oil, S::sand}, {}).lines,
              QStringList{"Ургамлын тос усан шиг ууршдаггүй, халаахад шатаж задардаг. Шүүж үз."});
    EXPECT_EQ(mxApply(M::filter, mxMake({S::salt, S::sand}), {S::salt, S::sand}, {}).lines,
              QStringList{"Шүүхэд шингэн хэрэгтэй. Хуурай холимгийг эхлээд усанд уусгаж үз."});
    EXPECT_EQ(mxApply(M::distill, mxMake({S::salt, S::sand}), {S::salt, S::sand}, {}).lines,
              QStringList{"Нэрэх шингэн алга."});
}

TEST(MxModel, ColoursComeFromTheEverydayLooksAndOutlinesLeanToInk)
{
    const std::pair<MxSub, quint32> colours[] = {
        {S::water, 0xFFCDE8F6}, {S::alcohol, 0xFFEEF1F4}, {S::oil, 0xFFF7D774}, {S::salt, 0xFFF4F4F0},
        {S::sugar, 0xFFFFF4D6}, {S::sand, 0xFFDDB87A},    {S::iron, 0xFF55565A},
    };
    const QColor ink = QColor::fromRgba(kMxInk);
    for (const auto& [sub, argb] : colours) {
        EXPECT_EQ(mxColor(sub).rgba(), argb) << name(sub);
        const double f = sub == S::water ? 0.35 : 0.5;
        const QColor c = QColor::fromRgba(argb), e = mxEdge(sub);
        EXPECT_NEAR(e.red(), c.red() + (ink.red() - c.red()) * f, 0.51) << name(sub);
        EXPECT_NEAR(e.green(), c.green() + (ink.green() - c.green()) * f, 0.51) << name(sub);
        EXPECT_NEAR(e.blue(), c.blue() + (ink.blue() - c.blue()) * f, 0.51) << name(sub);
        EXPECT_EQ(e.alpha(), 255);
    }
    EXPECT_EQ(mxSubName(S::iron), QStringLiteral("iron"));
    EXPECT_EQ(mxMethodName(M::dissolve), QStringLiteral("dissolve"));
}

}  // namespace
