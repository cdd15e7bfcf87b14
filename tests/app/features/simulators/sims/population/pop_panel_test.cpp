#include "app/features/simulators/sims/population/model/pop_panel.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

#define EXPECT_TEXT(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace zirvel::population {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Panel : SimControllerOf<PopController> {
    explicit Panel(const char* slug = "")
        : SimControllerOf(slug, 60, false)
    {
    }
    PopPanel panel(bool compact = false, bool tall = true) const { return popPanel(*c, compact, tall); }
    const PopPanelButton& button(const PopPanel& p, const char* key) const
    {
        const PopPanelButton* b = p.button(QString::fromLatin1(key));
        if (!b) {
            ADD_FAILURE() << "no button " << key;
            static const PopPanelButton none;
            return none;
        }
        return *b;
    }
    // Taps the button keyed `key` on the panel as it is now.
    void tap(const char* key)
    {
        const PopPanel p = panel();
        const PopPanelButton& b = button(p, key);
        ASSERT_TRUE(b.onTap) << key << " is disabled";
        b.onTap();
    }
    bool enabled(const char* key) const
    {
        const PopPanel p = panel();
        return bool(button(p, key).onTap);
    }
    void play(int frames)
    {
        if (!c->running())
            c->action();
        for (int i = 0; i < frames; ++i)
            c->frame(0.1);
    }
    void runToEnd()
    {
        if (!c->running())
            c->action();
        for (int i = 0; i < 10000 && c->running(); ++i)
            c->frame(0.1);
    }
};

TEST(PopPanel, ASettingStartsAFreshRunAndAGuessKeepsTheRun)
{
    // Each row: the mode's slug, the guess to lock, then a setting tap that must start afresh.
    struct Row {
        const char* slug;
        const char* guess;
        const char* setting;
        std::function<std::size_t(const PopController&)> length;
        std::function<bool(const PopController&)> locked;
    };
    const Row rows[] = {
        {"", "pop-guess-k1500", "pop-k-500", [](const PopController& c) { return c.years().size(); },
         [](const PopController& c) { return c.levelGuessAtStart().has_value(); }},
        {"", "pop-guess-grows", "pop-births", [](const PopController& c) { return c.years().size(); },
         [](const PopController& c) { return c.levelGuessAtStart().has_value(); }},
        {"gauze", "pop-cguess-both", "pop-split", [](const PopController& c) { return c.days().size(); },
         [](const PopController& c) { return c.competeGuessAtStart().has_value(); }},
        {"gauze", "pop-cguess-aurelia", "pop-apart", [](const PopController& c) { return c.days().size(); },
         [](const PopController& c) { return c.competeGuessAtStart().has_value(); }},
        {"kvot", "pop-qguess-100", "pop-takhi", [](const PopController& c) { return c.harvest().stock.size(); },
         [](const PopController& c) { return c.quotaGuessAtStart().has_value(); }},
        {"tahi", "", "pop-start-84", [](const PopController& c) { return c.harvest().stock.size(); },
         [](const PopController&) { return false; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.slug) + " " + r.setting);
        Panel s(r.slug);
        if (*r.guess)
            s.tap(r.guess);
        s.play(3);
        const std::size_t before = r.length(*s.c);
        ASSERT_GT(before, 1u);
        EXPECT_EQ(r.locked(*s.c), *r.guess != 0);
        if (*r.guess) {
            s.tap(r.guess);  // a guess again: the run goes on
            EXPECT_EQ(r.length(*s.c), before);
            EXPECT_TRUE(s.c->running());
        }
        s.tap(r.setting);
        EXPECT_EQ(r.length(*s.c), 1u);
        EXPECT_FALSE(s.c->running());
        EXPECT_FALSE(r.locked(*s.c));
    }
}

TEST(PopPanel, ChosenSettingsAndGuessesShowAsChosen)
{
    Panel s;
    s.tap("pop-guess-k1000");
    s.tap("pop-k-0");
    s.tap("pop-emi");
    const PopPanel p = s.panel();
    for (auto [key, chosen] : {std::pair{"pop-births", true}, std::pair{"pop-deaths", true},
                               std::pair{"pop-imm", false}, std::pair{"pop-emi", true},
                               std::pair{"pop-k-0", true}, std::pair{"pop-k-1000", false},
                               std::pair{"pop-guess-k1000", true}, std::pair{"pop-guess-k500", false}})
        EXPECT_EQ(s.button(p, key).selected, chosen) << key;
    EXPECT_EQ(s.button(p, "pop-guess-k1000").look, PopButtonLook::guess);
    EXPECT_EQ(s.button(p, "pop-k-0").look, PopButtonLook::setting);
    EXPECT_FALSE(s.c->growth().capacity);
    EXPECT_TRUE(s.c->growth().emigration);
    // The thousands keep together on one line.
    EXPECT_TEXT(s.button(p, "pop-k-1500").label, u("1\u00A0500"));
    EXPECT_TEXT(s.button(p, "pop-births").label, u("Төрөлт 90%"));
}

TEST(PopPanel, RowHeightsAndCompactShares)
{
    Panel s;
    const PopPanel tall = s.panel(false, true);
    const PopPanel low = s.panel(true, false);
    EXPECT_EQ(tall.rowHeight, 32);
    EXPECT_EQ(low.rowHeight, 28);
    auto rowOf = [](const PopPanel& p, const char* key) -> const PopPanelItem& {
        for (const PopPanelItem& item : p.items)
            for (const PopPanelButton& b : item.buttons)
                if (b.key == QLatin1String(key))
                    return item;
        static const PopPanelItem none;
        ADD_FAILURE() << key;
        return none;
    };
    EXPECT_EQ(rowOf(tall, "pop-k-0").height, 28);
    EXPECT_EQ(rowOf(tall, "pop-guess-k500").height, 30);
    EXPECT_TRUE(rowOf(tall, "pop-k-0").flex.empty());
    EXPECT_EQ(rowOf(low, "pop-k-0").flex, (std::vector<int>{3, 2}));
    EXPECT_TRUE(rowOf(low, "pop-k-1000").flex.empty());
    // A section gap stands before each heading but the first.
    int headings = 0;
    for (const PopPanelItem& item : low.items)
        if (item.kind == PopPanelItem::Kind::title)
            EXPECT_EQ(item.gapBefore, headings++ ? 4 : 0);
    EXPECT_EQ(headings, 3);
}

TEST(PopPanel, TheBuzzardButtonsFollowTheBirds)
{
    Panel s("mahchin");
    EXPECT_TRUE(s.enabled("pop-add"));
    EXPECT_EQ(s.panel().button(QStringLiteral("pop-return")), nullptr);
    EXPECT_EQ(s.panel().values(),
              (std::vector<std::pair<QString, QString>>{{u("Оготно"), u("80 мянга")},
                                                         {u("Сар шувуу"), u("16")},
                                                         {u("Бэлчээр"), u("97%")}}));
    s.tap("pop-pguess-boomBust");
    s.play(2);
    s.tap("pop-remove");
    EXPECT_EQ(s.c->predGuessAtRemoval(), PopPredGuess::boomBust);
    EXPECT_EQ(s.panel().button(QStringLiteral("pop-remove")), nullptr);
    EXPECT_TRUE(s.enabled("pop-return"));
    EXPECT_FALSE(s.enabled("pop-add")) << "nothing to triple";
    EXPECT_TEXT(s.panel().values()[1].second, u("0"));
    s.tap("pop-return");
    EXPECT_TRUE(s.enabled("pop-remove"));
    s.tap("pop-add");
    EXPECT_EQ(s.c->pred().buzzards, 48);
    const PopPanel p = s.panel();
    EXPECT_FALSE(s.button(p, "pop-remove").selected || s.button(p, "pop-add").selected);
    s.tap("pop-reset");
    EXPECT_EQ(s.c->pred().points().size(), 1u);
    EXPECT_EQ(s.c->predGuessAtRemoval(), std::nullopt);
}

TEST(PopPanel, TheTakhiEventsCloseAfterThirtyYears)
{
    Panel s("tahi");
    s.tap("pop-dzud");
    s.tap("pop-transport");
    EXPECT_EQ(s.c->harvest().now(), 9 + 16);
    EXPECT_EQ(s.panel().values(), (std::vector<std::pair<QString, QString>>{{u("Тахь"), u("25")},
                                                                           {u("Зуд"), u("1 удаа")}}));
    s.runToEnd();
    EXPECT_FALSE(s.enabled("pop-dzud"));
    EXPECT_FALSE(s.enabled("pop-transport"));
    EXPECT_TRUE(s.enabled("pop-start-16")) << "a fresh herd can still be brought in";
    s.tap("pop-fish");
    EXPECT_FALSE(s.c->harvest().takhi);
    EXPECT_EQ(s.panel().button(QStringLiteral("pop-dzud")), nullptr);
}

TEST(PopPanel, TheQuotaSliderSnapsAndTheValuesShowWhatHeld)
{
    Panel s("kvot");
    PopPanel p = s.panel();
    const PopPanelSlider* slider = p.slider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->max, 200);
    EXPECT_EQ(slider->divisions, 10);
    EXPECT_EQ(p.values(), (std::vector<std::pair<QString, QString>>{{u("Тогтсон"), u("–")},
                                                                   {u("Сүйрсэн"), u("–")}}));
    slider->onChange(93);
    EXPECT_EQ(s.c->harvest().quota, 100);
    EXPECT_TEXT(s.panel().slider()->valueText, u("100\u00A0т"));
    s.runToEnd();
    s.panel().slider()->onChange(120);
    s.runToEnd();
    p = s.panel();
    EXPECT_EQ(p.values(), (std::vector<std::pair<QString, QString>>{{u("Тогтсон"), u("100\u00A0т")},
                                                                   {u("Сүйрсэн"), u("120\u00A0т")}}));
    EXPECT_TEXT(s.button(p, "pop-qguess-160").label, u("160\u00A0т"));
}

TEST(PopPanel, EveryButtonTheHintsNameIsOnThePanel)
{
    Panel s;
    QStringList labels;
    for (const char* slug : {"", "mahchin", "gauze", "kvot", "tahi"}) {
        Panel m(slug);
        for (const PopPanelItem& item : m.panel().items)
            for (const PopPanelButton& b : item.buttons)
                labels << b.label;
    }
    for (const char* name : {"Хязгааргүй", "Зайлуулах", "Хамт", "Ижил хоол", "Нөөцөө хуваана", "Загас",
                             "Эхнээс", "Зуд"})
        EXPECT_TRUE(labels.contains(u(name))) << name;
}

}  // namespace
}  // namespace zirvel::population
