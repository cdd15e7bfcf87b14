#include "app/features/simulators/sims/pollination/model/po_fertilisation.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

// The textbook sequence in a flowering plant: pollination, the pollen tube grows down the style,
// enters the ovule through the micropyle, the sperm nucleus fuses with the egg (with double
// fertilisation the second sperm fuses with the two polar nuclei: zygote 2n, endosperm 3n), the
// zygote divides into the embryo, and the ovule becomes the seed, the ovary the fruit.
TEST(PoFertilisation, OnlyTheTextbookOrderIsTakenAndEveryEarlyTryIsRefusedWithItsReason)
{
    const char* reasons[kPoStepCount] = {
        nullptr,
        "Хоолой баганаар ургах — эрт байна. Амсар дээр тоос алга — эхлээд тоос амсарт буух ёстой.",
        "Сүвээр орох — эрт байна. Тоосны хоолой үрэвч хүртэл ургаагүй — үрт нахиа хол байна.",
        "Бөөмүүд нийлэх — эрт байна. Хоолой үрт нахианд ороогүй — эр бэлгийн эс өндгөн эсэд хүрээгүй.",
        "Зигот хуваагдах — эрт байна. Үр тогтоогүй — зигот хараахан үүсээгүй.",
        "Жимс болох — эрт байна. Үр хөврөл үүсээгүй — үр, жимс болоход эрт байна.",
    };
    PoFertilisation fert;
    for (int n = 0; n < kPoStepCount; ++n) {
        ASSERT_EQ(fert.next(), kPoSteps[size_t(n)]);
        for (int later = n + 1; later < kPoStepCount; ++later) {
            const PoStepResult r = fert.tryStep(kPoSteps[size_t(later)]);
            EXPECT_EQ(r.kind, PoTry::tooEarly) << n << ' ' << later;
            EXPECT_EQ(r.message, mn(reasons[later]));
            EXPECT_TRUE(r.message.startsWith(poStepName(kPoSteps[size_t(later)])))
                << "the refused button is found by its label at the start";
        }
        for (int earlier = 0; earlier < n; ++earlier) {
            const PoStepResult r = fert.tryStep(kPoSteps[size_t(earlier)]);
            EXPECT_EQ(r.kind, PoTry::already);
            EXPECT_EQ(r.message, mn("Энэ алхам аль хэдийн хийгдсэн."));
        }
        ASSERT_EQ(fert.doneCount(), n) << "a refused try adds nothing";
        const PoStepResult r = fert.tryStep(kPoSteps[size_t(n)]);
        EXPECT_EQ(r.kind, PoTry::done);
        EXPECT_EQ(r.message, poStepText(kPoSteps[size_t(n)], false));
        if (!fert.complete())
            EXPECT_EQ(fert.status(), r.message) << "the status tells of the last step done";
    }
    EXPECT_TRUE(fert.complete());
    EXPECT_FALSE(fert.hasNext());
    EXPECT_EQ(fert.status(), mn("Тоосны мөхлөгөөс үр, жимс хүртэл! Хүснэгт бүрэн бөглөгдлөө."));
    EXPECT_EQ(fert.tryStep(PoStep::fruit).kind, PoTry::already);
}

TEST(PoFertilisation, DoubleFertilisationTellsOfTwoSpermAndAddsTheEndospermRow)
{
    EXPECT_EQ(poStepText(PoStep::fuse, false),
              mn("Эр бэлгийн эсийн бөөм өндгөн эсийн бөөмтэй нийлэв — үр тогтолт. Зигот үүслээ."));
    const QString twice = poStepText(PoStep::fuse, true);
    EXPECT_TRUE(twice.contains(mn("зигот (2n)")));
    EXPECT_TRUE(twice.contains(mn("эндоспермийн эх эс (3n)")));
    for (PoStep s : kPoSteps) {
        if (s != PoStep::fuse)
            EXPECT_EQ(poStepText(s, true), poStepText(s, false));
    }

    const auto single = poBecomesRows(false);
    const auto both = poBecomesRows(true);
    ASSERT_EQ(single.size(), 6u);
    ASSERT_EQ(both.size(), 7u);
    EXPECT_EQ(mn(both[4].inFlower), mn("Эндоспермийн эх эс"));
    EXPECT_EQ(mn(both[4].after), mn("эндосперм"));
    for (const auto& row : single)
        EXPECT_FALSE(row.doubleOnly);

    // Seed and fruit: ovary wall → fruit wall, ovule → seed, integument → seed coat, zygote →
    // embryo; petals, stamens, stigma and style wither; the sepals stay in some.
    const char* table[][2] = {{"Үрэвчийн хана", "жимсний хана"},
                              {"Үрт нахиа", "үр"},
                              {"Үрт нахианы бүрхүүл", "үрийн бүрхүүл"},
                              {"Зигот", "үр хөврөл"},
                              {"Дэлбэ, дохиур, амсар, багана", "хатаж унана"},
                              {"Цоморлог", "заримд үлдэнэ"}};
    for (size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(mn(single[i].inFlower), mn(table[i][0]));
        EXPECT_EQ(mn(single[i].after), mn(table[i][1]));
    }
}

TEST(PoFertilisation, RowsFillAsTheirStepIsDoneAndResetKeepsTheDoubleSwitch)
{
    PoFertilisation fert;
    fert.setDoubleFert(true);
    const auto rows = poBecomesRows(true);
    const PoBecomes& zygote = rows[3];
    const PoBecomes& wall = rows[0];
    for (PoStep s : {PoStep::land, PoStep::tube, PoStep::enter, PoStep::fuse})
        fert.tryStep(s);
    EXPECT_FALSE(fert.isFilled(zygote));
    EXPECT_EQ(poBecomesText(zygote, false), mn("Зигот → ? (алхмуудыг дуусгахад бөглөгдөнө)."));
    EXPECT_EQ(fert.status(), poStepText(PoStep::fuse, true));
    fert.tryStep(PoStep::divide);
    EXPECT_TRUE(fert.isFilled(zygote));
    EXPECT_FALSE(fert.isFilled(wall));
    EXPECT_EQ(poBecomesText(zygote, true), mn("Зигот → үр хөврөл."));
    fert.tryStep(PoStep::fruit);
    for (const auto& row : rows)
        EXPECT_TRUE(fert.isFilled(row));

    fert.reset();
    EXPECT_EQ(fert.doneCount(), 0);
    EXPECT_TRUE(fert.doubleFert());
    EXPECT_EQ(fert.status(),
              mn("Тоосны мөхлөгийг үр тогтолт хүртэл хүргэ: дараагийн алхмыг зөв дарааллаар дараарай."));
    EXPECT_EQ(fert.tryStep(PoStep::land).kind, PoTry::done);
}

}  // namespace
}  // namespace zirvel::pollination
