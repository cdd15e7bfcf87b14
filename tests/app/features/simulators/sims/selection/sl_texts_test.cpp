// The hints and verdicts beside the three populations, one rung after another.
#include "app/features/simulators/sims/selection/model/sl_texts.h"

#include <gtest/gtest.h>

namespace zirvel::selection {
namespace {

QString mn(const char* text) { return QString::fromUtf8(text); }

void fill(SlDish& dish, int count, int resistant, int day)
{
    dish.bacteria.assign(size_t(count), SlBacterium{});
    for (int i = 0; i < resistant; ++i)
        dish.bacteria[size_t(i)].resistant = true;
    dish.day = day;
}

TEST(SlTexts, HerdHintCountsThePicks)
{
    SlHerd herd;
    herd.toggle(4);
    EXPECT_EQ(slHerdHint(herd), mn("Үржүүлэх ямаагаа сонго: ухна 0/1 · эм ямаа 1/4."));
    for (const int i : {0, 5, 6, 7})
        herd.toggle(i);
    EXPECT_EQ(slHerdHint(herd), mn("Сонгосон: ухна 1/1 · эм ямаа 4/4. Зөвхөн эдгээр нь төл гаргана."));
}

TEST(SlTexts, DishHintAndVerdict)
{
    SlDish dish;
    EXPECT_TRUE(slDishHint(dish).startsWith(mn("Эм уухаас өмнө ч")));
    dish.few = false;
    EXPECT_EQ(slDishHint(dish), mn("Тэсвэртэй бактери байхгүй. «Хоног» дар."));
    struct Row {
        SlCourse course;
        int count, resistant, day;
        const char *hint, *verdict;
    };
    const Row rows[] = {
        {SlCourse::full, 0, 0, 14, "Бактери бүгд устлаа — эм ба дархлаа сүүлийн цөөн бактерийг ч устгасан.", "Эдгэрлээ"},
        {SlCourse::full, 100, 10, 7, "Эмтэй хоног: мэдрэг бактери түрүүлж үхэж байна, тэсвэртэй нь удаан үхнэ.", "Өвчин хэвээр"},
        {SlCourse::early, 200, 100, 4, "Эм зогссон: амьд үлдсэн тэсвэртэй бактери олширч байна — 50% нь тэсвэртэй.", "Дахин өвдлөө — ихэнх нь тэсвэртэй"},
        {SlCourse::none, 300, 150, 5, "Эмгүй үед тэсвэртэй бактери давуугүй — эзлэх хувь нь 50%.", "Дахин өвдлөө — ихэнх нь тэсвэртэй"},
        {SlCourse::early, 90, 30, 8, "Эм зогссон. Бактери 30%, 33% нь тэсвэртэй.", "Өвчин хэвээр"},
        {SlCourse::full, 59, 50, 14, "Эм зогссон: амьд үлдсэн тэсвэртэй бактери олширч байна — 85% нь тэсвэртэй.", "Бактери цөөн үлдсэн"},
    };
    for (const Row& r : rows) {
        dish.course = r.course;
        fill(dish, r.count, r.resistant, r.day);
        EXPECT_EQ(slDishHint(dish), mn(r.hint)) << r.hint;
        EXPECT_EQ(slDishVerdict(dish), mn(r.verdict)) << r.verdict;
    }
}

TEST(SlTexts, MothHint)
{
    SlMothPop pop(1);
    EXPECT_TRUE(slMothHint(pop, false, true).startsWith(mn("«Ан эхлүүлэх» дараад")));
    EXPECT_TRUE(slMothHint(pop, false, false).startsWith(mn("Шувуу тод харагдах")));
    EXPECT_TRUE(slMothHint(pop, true, true).startsWith(mn("Тод харагдаж буй")));
    pop.history.push_back({1, 9, 30, SlBark::sooty, 4});
    EXPECT_EQ(slMothHint(pop, false, true),
        mn("4 эрвээхэй идэгдэж, үлдсэн нь үржлээ. Бараан эрвээхэйн эзлэх хувь 30%."));
    pop.moths[0].mutant = true;
    pop.moths[1].mutant = true;
    EXPECT_EQ(slMothHint(pop, false, true),
        mn("4 эрвээхэй идэгдэж, үлдсэн нь үржлээ. Бараан эрвээхэйн эзлэх хувь 30%. Мутацаар 2 "
           "төл эцэг эхээсээ өөр хэлбэртэй төрлөө."));
    for (SlMoth& m : pop.moths)
        m.dark = false;
    EXPECT_EQ(slMothHint(pop, false, true),
        mn("Бараан хэлбэр популяцад алга — шалгарал сонгох хувилбаргүй."));
    for (SlMoth& m : pop.moths)
        m.dark = true;
    pop.bark = SlBark::clean;
    EXPECT_TRUE(slMothHint(pop, false, true).contains(mn("Мутацгүй бол буцаж гарахгүй.")));
    pop.setMutation(0.01);
    EXPECT_TRUE(slMothHint(pop, false, true).contains(mn("мутацаар санамсаргүйгээр")));
    pop.moths.clear();
    EXPECT_EQ(slMothHint(pop, true, true),
        mn("Бүх эрвээхэй идэгдэж популяц устлаа. «Дахин эхлүүлэх» дар."));
}

TEST(SlTexts, Names)
{
    EXPECT_EQ(slBarkName(SlBark::sooty), mn("Утаатай ой"));
    EXPECT_EQ(slCourseName(SlCourse::early), mn("3 хоног"));
    EXPECT_EQ(slCourseNote(SlCourse::none), mn("Антибиотик уухгүй"));
    EXPECT_EQ(slModeName(SlMode::breeding), mn("Ямаа"));
}

}  // namespace
}  // namespace zirvel::selection
