#include "app/features/simulators/sims/food_web/model/fw_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::foodweb;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FwTextsTest : public ::testing::Test {
protected:
    FwTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~FwTextsTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FwTextsTest, NumbersAreWrittenAsTheLabsWriteThem)
{
    const QString nb(QChar(0x00A0));
    struct Row {
        const char* name;
        QString got;
        QString want;
    };
    const Row rows[] = {
        {"amount rounds up to a group", fwAmount(999.6), "1" + nb + "000"},
        {"amount below one", fwAmount(0.2755), s("0,28")},
        {"amount tiny", fwAmount(0.00003), s("0,00003")},
        {"amount in millions", fwAmount(5.00206e6), "5" + nb + s("сая")},
        {"amount in tens of millions", fwAmount(35e6), "35" + nb + s("сая")},
        {"amount with one decimal", fwAmount(3.14), s("3,1")},
        {"amount whole", fwAmount(45.6), s("46")},
        {"amount not above zero", fwAmount(-2), s("0")},
        {"percent drops the zero", fwPercent(0.09996), s("10%")},
        {"percent one decimal", fwPercent(0.0123), s("1,2%")},
        {"percent two decimals", fwPercent(0.0004), s("0,04%")},
        {"percent zero", fwPercent(0), s("0%")},
        {"ppm", fwPpm(0.133), s("0,13")},
        {"ppm whole", fwPpm(3), s("3")},
        {"group negative", fwGroup(-1234567), QChar(0x2212) + s("1") + nb + "234" + nb + "567"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.name;

    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(fwAmount(0.2755), "0.28");
    EXPECT_EQ(fwPercent(0.0123), "1.2%");
}

TEST_F(FwTextsTest, SpeciesLines)
{
    FwSim sim;
    struct Row {
        QString got;
        const char* want;
    };
    const Row rows[] = {
        {fwCountText(sim, "corsac"), "≈ 1 /км²"},
        {fwCountText(sim, "kestrel"), "≈ 80 /100 км²"},
        {fwCountText(sim, "decomposers"), "Хөрсний эрдэс бодис 100%"},
        {fwEatersText(sim, "eagle"), "Хэн иддэг: дээд махчин, иддэг амьтангүй"},
        {fwEatersText(sim, "vole"), "Хэн иддэг: хярс, итэлгэ, чоно"},
        {fwFoodText(sim, "grass"), "Хоолоо нарны гэрлээр бүтээнэ"},
        {fwFoodText(sim, "lark"), "Юу иддэг: царцаа"},
        {fwRoleText("vole"), "Анхдагч хэрэглэгч · 2-р түвшин"},
        {fwRoleText("corsac"), "Хоёрдогч ба гуравдагч хэрэглэгч · 3–4-р түвшин"},
        {fwRoleText("grass"), "Бүтээгч · 1-р түвшин"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, s(r.want));
    sim.remove("wolf");
    EXPECT_EQ(fwEatersText(sim, "vole"), s("Хэн иддэг: хярс, итэлгэ, чоно"));
    EXPECT_EQ(fwCountText(sim, "wolf"), s("0 /км²"));
}

TEST_F(FwTextsTest, ATwoLevelRoleReadsWholeInEveryGrammar)
{
    struct Row {
        const char* lang;
        QHash<QString, QString> table;
        const char* want;
    };
    const Row rows[] = {
        {"en",
         {{s("{0} ба {1} хэрэглэгч · {2}–{3}-р түвшин"), "{0} and {1} consumer · levels {2}–{3}"},
          {s("хоёрдогч"), "secondary"},
          {s("гуравдагч"), "tertiary"}},
         "Secondary and tertiary consumer · levels 3–4"},
        {"ru",
         {{s("{0} ба {1} хэрэглэгч · {2}–{3}-р түвшин"),
           s("Консумент {0} и {1} порядка · уровни {2}–{3}")},
          {s("хоёрдогч"), s("второго")},
          {s("гуравдагч"), s("третьего")}},
         "Консумент второго и третьего порядка · уровни 3–4"},
    };
    for (const Row& r : rows) {
        L10n::current().setTable(QString::fromLatin1(r.lang), r.table);
        EXPECT_EQ(fwRoleText("eagle"), s(r.want)) << r.lang;
    }
}

TEST_F(FwTextsTest, HintsFollowTheModel)
{
    FwSim sim;
    EXPECT_TRUE(fwWebHint(sim).startsWith(s("Зүйл дээр дарж сонго")));
    sim.remove("wolf");
    sim.advance(3);
    EXPECT_TRUE(fwWebHint(sim).startsWith(s("Чоно алга болсноор")));
    sim.remove("decomposers");
    EXPECT_TRUE(fwWebHint(sim).startsWith(s("Задлагчгүй бол")));

    FwSim toxic;
    EXPECT_TRUE(fwToxinHint(toxic).startsWith(s("«Ургамалд орж байна»")));
    toxic.toxinOn = true;
    toxic.advance(0.5);
    EXPECT_TRUE(fwToxinHint(toxic).startsWith(s("Хорт бодис ургамлаас")));
    toxic.advance(5.5);
    EXPECT_EQ(fwToxinHint(toxic),
              s("Задардаггүй бодис түвшин дамжих бүрд төвлөрнө: итэлгэд хялганаас 16 дахин их."));
    toxic.persistent = false;
    EXPECT_TRUE(fwToxinHint(toxic).startsWith(s("Задардаг бодис")));

    EXPECT_TRUE(fwEnergyHint(4, 2, 0.1).endsWith(s("«Дараагийн түвшин»-ийг дар.")));
    EXPECT_EQ(fwEnergyHint(4, 4, 0.1),
              s("Оройд бүтээгчийн энергийн ердөө 0,1% хүрнэ. Энерги урсдаг, бодис эргэлддэг."));
}

TEST_F(FwTextsTest, TheKestrelNoteBlamesTheToxinOnlyWhileAKestrelIsThere)
{
    FwSim sim;
    sim.toxinOn = true;
    sim.advance(25);
    ASSERT_LT(sim.rel("kestrel"), 0.95);
    const FwToxinNote harmed = fwToxinNote(sim);
    EXPECT_TRUE(harmed.kestrel);
    EXPECT_TRUE(harmed.text.startsWith(s("Итэлгэ: эхнийхээс ")));

    // Removed by the learner: no eggshells to thin, so no false cause.
    sim.remove("kestrel");
    sim.advance(1);
    const FwToxinNote gone = fwToxinNote(sim);
    EXPECT_FALSE(gone.kestrel);
    EXPECT_EQ(gone.text, s("Цэг бүр нэг бодгалийн биед байгаа бодис. Тоо нь баганаар биш — цэгээр."));

    // Before any toxin has flowed the caption explains the dots.
    EXPECT_FALSE(fwToxinNote(FwSim()).kestrel);
}

TEST_F(FwTextsTest, TheToxinListAveragesWhatIsPresentLevelByLevel)
{
    FwSim clean;
    const std::vector<FwToxinRow> none = fwToxinRows(clean);
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[0].heading, s("Бүтээгч"));
    EXPECT_EQ(none[1].heading, s("Анхдагч хэрэглэгч"));
    EXPECT_EQ(none[0].value, "0");
    EXPECT_EQ(none[3].heading, s("Хамгийн их: —"));
    EXPECT_EQ(none[3].value, s("—"));

    FwSim sim;
    sim.toxinOn = true;
    sim.advance(6);
    sim.remove("lark");
    sim.remove("wolf");
    const std::vector<FwToxinRow> rows = fwToxinRows(sim);
    EXPECT_EQ(rows[0].value, s("0,04"));
    EXPECT_EQ(rows[1].value, s("0,13"));
    EXPECT_EQ(rows[2].value, s("—"));  // lark and wolf both gone
    EXPECT_EQ(rows[3].heading, s("Хамгийн их: итэлгэ"));
    EXPECT_EQ(rows[3].value, s("0,62"));
}

TEST_F(FwTextsTest, NodesAndTheSelectedSpecies)
{
    FwSim sim;
    struct Row {
        const char* id;
        std::optional<QString> partner;
    };
    const Row rows[] = {{"decomposers", QStringLiteral("grass")},
                        {"grass", QStringLiteral("gazelle")},
                        {"vole", QStringLiteral("corsac")},
                        {"eagle", QStringLiteral("marmot")}};
    for (const Row& r : rows)
        EXPECT_EQ(fwPartner(sim, r.id), r.partner) << r.id;
    EXPECT_DOUBLE_EQ(fwPresenceFraction(2), 0.8);
    EXPECT_DOUBLE_EQ(fwPresenceFraction(3), 1);
    EXPECT_EQ(fwChangeChip(sim, "vole"), s("эхнийхээс 100%"));

    sim.remove("wolf");
    sim.remove("grasshopper");
    sim.advance(30);
    ASSERT_TRUE(sim.diedOut.contains("lark"));
    EXPECT_EQ(fwAbsentWord(sim, "wolf"), s("хасагдсан"));
    EXPECT_EQ(fwAbsentWord(sim, "lark"), s("алга болсон"));
    EXPECT_EQ(fwAbsentWord(sim, "vole"), QString());
    EXPECT_EQ(fwChangeChip(sim, "wolf"), "0%");
}

TEST_F(FwTextsTest, TaskChecksWalkTheirSteps)
{
    auto check = [](FwTask task, const FwSim& sim, std::optional<int> answer = std::nullopt,
                    FwPyramidKind kind = FwPyramidKind::energy) {
        return fwCheckTask(task, sim, answer, kind);
    };
    {
        SCOPED_TRACE("no wolf");
        FwSim sim;
        EXPECT_EQ(check(FwTask::noWolf, sim).hint, s("Чоныг сонгоод «Хасах» дар."));
        sim.remove("wolf");
        EXPECT_EQ(check(FwTask::noWolf, sim).hint, s("Жил гүйлгэ: 0/10 жил."));
        sim.advance(9.5);
        EXPECT_EQ(check(FwTask::noWolf, sim).hint, s("Жил гүйлгэ: 9/10 жил."));
        sim.advance(0.5);
        EXPECT_TRUE(check(FwTask::noWolf, sim).done);
        sim.add("wolf");
        EXPECT_FALSE(check(FwTask::noWolf, sim).done);
    }
    {
        SCOPED_TRACE("lag");
        FwSim sim;
        EXPECT_EQ(check(FwTask::lag, sim).hint, s("Оготныг сонгоод «2 дахин» дар."));
        sim.scale("vole", 2);
        EXPECT_EQ(check(FwTask::lag, sim).hint, s("Жил гүйлгэж, графикт оргилууд гартал хүлээ."));
        sim.advance(12);
        EXPECT_TRUE(check(FwTask::lag, sim).done);
    }
    {
        SCOPED_TRACE("decomposers");
        FwSim sim;
        sim.remove("decomposers");
        sim.advance(4.5);
        EXPECT_EQ(check(FwTask::decomposers, sim).hint, s("Жил гүйлгэ: 4/5 жил."));
        sim.advance(0.5);
        const FwCheck met = check(FwTask::decomposers, sim);
        EXPECT_TRUE(met.done);
        EXPECT_FALSE(met.hint);
    }
    {
        SCOPED_TRACE("pyramid");
        FwSim sim;
        EXPECT_EQ(check(FwTask::pyramid, sim, 1, FwPyramidKind::numbers).hint,
                  s("«Энерги» суваргыг сонго."));
        EXPECT_EQ(check(FwTask::pyramid, sim).hint, s("Баруун талд хариултаа сонго."));
        EXPECT_FALSE(check(FwTask::pyramid, sim, 0).done);
        EXPECT_TRUE(check(FwTask::pyramid, sim, 1).done);
    }
    {
        SCOPED_TRACE("toxin");
        FwSim sim;
        EXPECT_EQ(check(FwTask::toxin, sim).hint, s("«Ургамалд орж байна»-г сонго."));
        sim.toxinOn = true;
        sim.persistent = false;
        sim.advance(7);
        EXPECT_EQ(check(FwTask::toxin, sim).hint, s("«Задардаггүй» бодисыг сонго."));
        FwSim kept;
        kept.toxinOn = true;
        kept.advance(3);
        EXPECT_EQ(check(FwTask::toxin, kept).hint, s("Жил гүйлгэ: 3/6 жил."));
        kept.advance(3);
        EXPECT_TRUE(check(FwTask::toxin, kept).done);
    }
}

TEST_F(FwTextsTest, SlugsPickTheModeAndFocus)
{
    struct Row {
        const char* slug;
        FwMode mode;
        std::optional<QString> focus;
    };
    const Row rows[] = {
        {"hunsnii-suljee", FwMode::web, std::nullopt},
        {"energy-pyramid", FwMode::pyramid, std::nullopt},
        {"Energi-urgal", FwMode::energy, std::nullopt},
        {"hor-hurimtlal", FwMode::toxin, std::nullopt},
        {"zadlagch-ba-shim", FwMode::web, QStringLiteral("decomposers")},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fwModeForSlug(r.slug), r.mode) << r.slug;
        EXPECT_EQ(fwFocusForSlug(r.slug), r.focus) << r.slug;
    }
}

}  // namespace
