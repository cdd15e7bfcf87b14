#include "app/features/simulators/sims/group_lab/model/group_lab_observations.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

GlView view(GlGroup g, GlExp e, const char* sym, bool running = true)
{
    GlView v;
    v.group = g;
    v.exp = e;
    v.sym = u(sym);
    v.running = running;
    v.progress = 1;
    v.indicator = *vlIndicator("fenol");
    return v;
}

// The lines as "at|text", so one expectation shows order, timing and wording together.
QStringList lines(const GlPanel& p)
{
    QStringList out;
    for (const GlObs& o : p.obs) out << QString::number(o.at) + u'|' + o.text;
    return out;
}

struct Case {
    const char* name;
    GlView view;
    std::vector<const char*> lines;  // "at|text"; a text ending in "…" is matched as a start
    int equations;
    bool noReaction;
    const char* hint;  // nullptr: none; "…" ending: a start
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

bool matches(const QString& got, const char* want)
{
    const QString w = u(want);
    if (w.endsWith(u'…')) return got.startsWith(w.chopped(1));
    return got == w;
}

class GlPanelCases : public ::testing::TestWithParam<Case> {};

TEST_P(GlPanelCases, LinesEquationsAndHint)
{
    const Case& c = GetParam();
    const GlPanel p = glPanel(c.view);
    const QStringList got = lines(p);
    ASSERT_EQ(got.size(), qsizetype(c.lines.size())) << got.join(u'\n').toStdString();
    for (size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_TRUE(matches(got[i], c.lines[i])) << got[i].toStdString() << "\nwanted " << c.lines[i];
    EXPECT_EQ(p.equations.size(), c.equations) << p.equations.join(u'\n').toStdString();
    EXPECT_EQ(p.noReaction, c.noReaction);
    if (!c.hint) EXPECT_FALSE(p.hint && !p.hint->isEmpty()) << p.hint->toStdString();
    else {
        ASSERT_TRUE(p.hint);
        EXPECT_TRUE(matches(*p.hint, c.hint)) << p.hint->toStdString();
    }
}

GlView withMetric(GlView v, GlMetric m)
{
    v.metric = m;
    return v;
}

GlView hot(GlView v)
{
    v.hotWater = true;
    return v;
}

GlView noIndicator(GlView v)
{
    v.indicator.reset();
    return v;
}

GlView halogenWater(GlView v, const char* w)
{
    v.halogenWater = u(w);
    v.addedWaters << u(w);
    return v;
}

GlView glowing(GlView v, bool on)
{
    v.glowOn = on;
    v.glowSeen = true;
    return v;
}

GlView tried(GlView v, QStringList keys)
{
    v.tried = std::move(keys);
    return v;
}

const Case kCases[] = {
    {"KInWater", view(GlGroup::g1a, GlExp::water, "K"),
     {"0.12|Усан дээр хөвнө — нягт нь уснаас бага (0,86 г/см³).", "0.3|Кали усанд хүрмэгц нил ягаан дөл гаргаж шатна.",
      "0.5|Хий ялгарна — устөрөгч H₂.", "0.72|KOH үүсэв — шүлт.", "0.85|фенолфталейн: …"},
     1, false, "Кали усанд хүрмэгц…"},
    {"KInWaterWithoutIndicator", noIndicator(view(GlGroup::g1a, GlExp::water, "K")),
     {"0.12|…", "0.3|…", "0.5|…", "0.72|…"}, 1, false, "…"},
    {"WaterBeforeTheRun", view(GlGroup::g1a, GlExp::water, "K", false), {}, 0, false,
     "Индикатороо сонгоод «Усанд хийх»-ийг дараарай."},
    {"MgInColdWater", view(GlGroup::g2a, GlExp::water, "Mg"),
     {"0.3|Хүйтэн усанд бараг юу ч ажиглагдахгүй — магни маш удаан урвалд орно.",
      "0.6|«Халуун ус»-ыг асаагаад дахин үзээрэй."},
     0, false, nullptr},
    {"MgInHotWater", hot(view(GlGroup::g2a, GlExp::water, "Mg")),
     {"0.12|Усанд живнэ — нягт нь уснаас их (1,74 г/см³).", "0.3|Халуун усанд магнийн гадаргуугаас бөмбөлөг ялгарна.",
      "0.5|…", "0.72|Mg(OH)₂ үүсэв — усанд маш бага уусдаг шүлт.", "0.85|фенолфталейн: бөөрөлзгөнө ягаан — орчин шүлтлэг (pH > 7)"},
     1, false, "Магни хүйтэн устай маш удаан, харин ХАЛУУН устай сайн урвалд орно."},
    {"BeInWater", view(GlGroup::g2a, GlExp::water, "Be"),
     {"0.3|Бөмбөлөг гарахгүй, индикаторын өнгө өөрчлөгдөхгүй."}, 0, true, "Берилли устай ч…"},
    {"FrBurns", view(GlGroup::g1a, GlExp::burn, "Fr"),
     {"0.1|Агаарт өөрөө асна — халаах шаардлагагүй.", "0.25|Дөлний өнгө нь тодорхойгүй — шатааж үзээгүй.",
      "0.45|Гэрэл, их дулаан ялгарна.", "0.8|Үлдэх бодис: …"},
     1, false, "Франци цацраг идэвхт, маш ховор тул шатааж үзээгүй — тэгшитгэлийг бүлгийн хандлагаар бичсэн."},
    {"BeBurns", view(GlGroup::g2a, GlExp::burn, "Be"),
     {"0.25|Дөлийг өнгөөр буддаггүй.", "0.8|Үлдэх бодис: …"}, 1, false, "…"},
    {"SrBurnsCrimson", view(GlGroup::g2a, GlExp::burn, "Sr"),
     {"0.25|Дөл час улаан өнгөтэй болно.", "0.45|…", "0.8|…"}, 1, false, "…"},
    {"MgBurns", view(GlGroup::g2a, GlExp::burn, "Mg"),
     {"0.25|Нүд гялбам хурц цагаан гэрэлтэй шатна.", "0.4|Гэрэл рүү нь шууд бүү ширт.", "0.45|…", "0.8|…"}, 1,
     false, "…"},
    {"FrCompared", withMetric(view(GlGroup::g1a, GlExp::compare, "Fr"), GlMetric::mp),
     {"0|Нягт: ≈2,9 г/см³", "0|Хайлах цэг: хэмжээгүй", "0|Устай урвал: дэлбэрнэ",
      "0|Цацраг идэвхт — сургуулийн лабораторид ашигладаггүй."},
     0, false, "Бүлгээр доошлох тусам хайлах цэг буурна."},
    {"AtCompared", view(GlGroup::g7a, GlExp::compare, "At"),
     {"0|Хайлах цэг: хэмжээгүй", "0|Буцлах цэг: хэмжээгүй", "0|Өнгө: тодорхойгүй", "0|Идэвх: F₂ > Cl₂ > Br₂ > I₂",
      "0|Цацраг идэвхт — сургуулийн лабораторид ашигладаггүй."},
     0, false, "…"},
    {"BeCompared", view(GlGroup::g2a, GlExp::compare, "Be"),
     {"0|Нягт: 1,85 г/см³", "0|Хайлах цэг: 1287 °C", "0|Устай урвал: урвалгүй"}, 0, false,
     "Нягт кальци хүртэл буурч, дараа нь ихэснэ."},
    {"MgCompared", view(GlGroup::g2a, GlExp::compare, "Mg"), {"0|…", "0|…", "0|Устай урвал: зөвхөн халуун устай"}, 0,
     false, "…"},
    {"NeCompared", view(GlGroup::g8a, GlExp::compare, "Ne"), {"0|Нягт: 0,9 г/л", "0|Буцлах цэг: −246 °C"}, 0, false,
     "…"},
    {"SaltsWithChlorineWater", halogenWater(view(GlGroup::g7a, GlExp::salts, "Cl"), "Cl2"),
     {"0.25|KCl: Урвал явагдахгүй — давсанд ижил галоген байна.", "0.47|KBr уусмал шар болов — бром ялгарав.",
      "0.69|KI уусмал бор шар болов — иод ялгарав.", "0.95|Урвалгүй хуруу шилэнд нэмсэн усны өнгө л харагдана."},
     2, false, "Фтор устай эхлээд урвалд ордог тул энд хэрэглэдэггүй."},
    {"SaltsWithIodineWater", halogenWater(view(GlGroup::g7a, GlExp::salts, "I"), "I2"),
     {"0.25|KCl: Урвал явагдахгүй — иод хлороос идэвх багатай.",
      "0.47|KBr: Урвал явагдахгүй — иод бромоос идэвх багатай.",
      "0.69|KI: Урвал явагдахгүй — давсанд ижил галоген байна.", "0.95|…"},
     0, true, "…"},
    {"SaltsWithFluorineAndNoWater", view(GlGroup::g7a, GlExp::salts, "F"), {}, 0, false,
     "Фтор устай эхлээд урвалд ордог тул энд хэрэглэдэггүй."},
    {"SaltsWithAstatine", halogenWater(view(GlGroup::g7a, GlExp::salts, "At"), "Cl2"),
     {"0|Астат цацраг идэвхт, маш ховор — ийм туршилт хийдэггүй."}, 0, false, nullptr},
    {"SodiumBurnsInFluorine", view(GlGroup::g7a, GlExp::metals, "F"),
     {"0|Фтор маш идэвхтэй, хортой тул сургуулийн лабораторид хэрэглэдэггүй.",
      "0.2|Натри фторт өөрөө асаж, маш хүчтэй шатна.", "0.7|Үүсэх бодис: натрийн фторид (цагаан)."},
     1, false, "…"},
    {"FluorineBeforeBurning", view(GlGroup::g7a, GlExp::metals, "F", false),
     {"0|Фтор маш идэвхтэй, хортой тул сургуулийн лабораторид хэрэглэдэггүй."}, 0, false,
     "Металлаа сонгоод «Шатаах»-ыг дараарай."},
    {"KryptonGlows", glowing(view(GlGroup::g8a, GlExp::glow, "Kr"), true),
     {"0|Өнгөгүй, үнэргүй хий.", "0.15|Гүйдэл дамжуулахад цагаавтар өнгөөр гэрэлтэнэ."}, 0, false, nullptr},
    {"NeonGlows", glowing(view(GlGroup::g8a, GlExp::glow, "Ne"), true),
     {"0|…", "0.15|…", "0.4|Гэрэлт рекламын улаан улбар шар гэрэл — неоны гэрэл."}, 0, false, nullptr},
    {"KryptonSwitchedOff", glowing(view(GlGroup::g8a, GlExp::glow, "Kr"), false),
     {"0|Өнгөгүй, үнэргүй хий.", "0|Гүйдлээ салгахад хий өнгөгүй, харагдахгүй."}, 0, false, nullptr},
    {"GlowBeforeTheCurrent", view(GlGroup::g8a, GlExp::glow, "He", false), {"0|Өнгөгүй, үнэргүй хий."}, 0, false,
     "«Гүйдэл залгах»-ыг дараарай."},
    {"RadonBalloon", view(GlGroup::g8a, GlExp::balloon, "Rn"),
     {"0|Радон цацраг идэвхт тул ийм туршилт хийдэггүй — нягтаар нь харьцуулав.",
      "0.1|Нягт 9,73 г/л, агаарынх 1,29 г/л.", "0.5|Агаараас хүнд тул бөмбөлөг доошоо унана."},
     0, false, nullptr},
    {"NeonBalloonTwoDecimals", view(GlGroup::g8a, GlExp::balloon, "Ne"),
     {"0.1|Нягт 0,90 г/л, агаарынх 1,29 г/л.", "0.5|Агаараас хөнгөн тул бөмбөлөг дээшээ хөөрнө."}, 0, false,
     nullptr},
    {"HeliumBalloon", view(GlGroup::g8a, GlExp::balloon, "He"),
     {"0.1|…", "0.5|…", "0.8|Гели шатдаггүй тул устөрөгчөөс аюулгүй."}, 0, false, nullptr},
    {"NothingTried", view(GlGroup::g8a, GlExp::react, "Ar"), {"0|Аргон энгийн нөхцөлд нэгдэл үүсгэдэггүй."}, 0, false,
     "Доороос бодис сонгож хийтэй холиорой."},
    {"XenonTried", tried(view(GlGroup::g8a, GlExp::react, "Xe"), {"flame", "Cl2"}),
     {"0|Асаж буй зомгол хийд унтарна — хий шатахгүй.", "0|Хлортой: өөрчлөлт алга.",
      "0|Ксенон, криптон зөвхөн тусгай нөхцөлд фтортой цөөн нэгдэл (XeF₄, KrF₂) үүсгэдэг."},
     0, false, nullptr},
    {"FrLooks", view(GlGroup::g1a, GlExp::look, "Fr"),
     {"0|Нүдэнд харагдах хэмжээгээр гаргаж аваагүй — өнгө нь тодорхойгүй.", "0|Нягт ≈2,9 г/см³ — тооцоолсон утга.",
      "0|Хайлах цэгийг нь хэмжиж чадаагүй.", "0|Цацраг идэвхт — сургуулийн лабораторид ашигладаггүй."},
     0, false, nullptr},
    {"NaLooks", view(GlGroup::g1a, GlExp::look, "Na"),
     {"0|Шинээр зүссэн гадаргуу нь …", "0|Нягт 0,97 г/см³ — уснаас бага тул усан дээр хөвнө.", "0|Хайлах цэг 98 °C.",
      "0|Маш зөөлөн — хутгаар амархан зүсэгдэнэ.", "0|Агаар, чийгтэй урвалд ордог тул керосинд хадгална."},
     0, false, nullptr},
    {"CsLooks", view(GlGroup::g1a, GlExp::look, "Cs"),
     {"0|…", "0|Нягт 1,93 г/см³ — уснаас их тул усанд живнэ.", "0|Хайлах цэг 28 °C — халуун өдөр шингэн болно.",
      "0|Маш зөөлөн. Агаарт өөрөө асдаг тул битүү шилэн ампулд хадгална."},
     0, false, nullptr},
    {"IodineHeated", view(GlGroup::g7a, GlExp::look, "I"),
     {"0|Өрөөний температурт бараан нил ягаан өнгийн талст.",
      "0.3|Зөөлөн халаахад талст шууд нил ягаан уур болно (сублимаци).",
      "0.75|Уур хүйтэн гадаргуу дээр дахин талст болно.", "0|Хайлах цэг 114 °C, буцлах цэг 184 °C."},
     0, false, nullptr},
    {"IodineCold", view(GlGroup::g7a, GlExp::look, "I", false), {"0|…", "0|…"}, 0, false,
     "«Халаах»-ыг дарж иодыг халааж үзээрэй."},
    {"BromineLooks", view(GlGroup::g7a, GlExp::look, "Br"),
     {"0|Өрөөний температурт улаан бор өнгийн шингэн.", "0|Өрөөний температурт шингэн байдаг цорын ганц металл бус.",
      "0|Амархан ууршиж улаан бор уур гаргана.", "0|Хайлах цэг −7 °C, буцлах цэг 59 °C."},
     0, false, nullptr},
    {"HeliumLooks", view(GlGroup::g8a, GlExp::look, "He"),
     {"0|Өнгөгүй, үнэргүй хий.", "0|…", "0|Нягт 0,18 г/л — агаараас (1,29 г/л) хөнгөн.", "0|Буцлах цэг −269 °C."},
     0, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Experiments, GlPanelCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlPanelTitles, NamesThePairOrTheWater)
{
    EXPECT_EQ(glPanel(view(GlGroup::g1a, GlExp::water, "K", false)).title, u("кали + ус"));
    EXPECT_EQ(glPanel(view(GlGroup::g2a, GlExp::burn, "Ca", false)).title, u("кальци + хүчилтөрөгч"));
    EXPECT_EQ(glPanel(view(GlGroup::g7a, GlExp::salts, "Cl", false)).title, u("Давсны уусмал"));
    EXPECT_EQ(glPanel(halogenWater(view(GlGroup::g7a, GlExp::salts, "Br"), "Cl2")).title, u("Хлорын ус"));
    GlView fe = view(GlGroup::g7a, GlExp::metals, "Cl");
    fe.metal = "Fe";
    EXPECT_EQ(glPanel(fe).title, u("төмөр + хлор"));
    EXPECT_EQ(glPanel(view(GlGroup::g8a, GlExp::glow, "Ne")).title, u("неон"));
}

TEST(GlPanelTitles, AnOpenPanelSpeaksTheNewLanguage)
{
    const QString mn = glPanel(view(GlGroup::g1a, GlExp::water, "K")).hint.value_or(QString());
    L10n::current().setTable(QStringLiteral("en"), {{u("Кали усанд хүрмэгц нил ягаан дөл гаргаж шатна."), u("K burns.")}});
    const GlPanel en = glPanel(view(GlGroup::g1a, GlExp::water, "K"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(en.obs[1].text, "K burns.");
    EXPECT_EQ(en.obs[0].text.contains("0.86"), true) << en.obs[0].text.toStdString();
    // The memo of engine answers is per language: the Mongolian note comes back unchanged.
    EXPECT_EQ(glPanel(view(GlGroup::g1a, GlExp::water, "K")).hint.value_or(QString()), mn);
}

}  // namespace
