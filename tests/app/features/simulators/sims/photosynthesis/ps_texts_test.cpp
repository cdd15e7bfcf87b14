#include "app/features/simulators/sims/photosynthesis/model/ps_tasks.h"
#include "app/features/simulators/sims/photosynthesis/model/ps_texts.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(PsTexts, TableCellsShowTheRowsSetUp)
{
    ShippedLanguage mn("mn");
    const PsRow lit{PsConditions{}.copyWith({.shield = false}), {20}};
    const PsRow dark{PsConditions{}.copyWith({.lampOn = false, .light = PsLight::green, .soda = 10}), {0}};
    struct Case {
        PsCol col;
        const char* lit;
        const char* dark;
    } cases[] = {
        {PsCol::distance, "10", "—"},
        {PsCol::inv, "0,0100", "0"},
        {PsCol::soda, "0,2", "1,0"},
        {PsCol::temp, "26", "25"},  // 25.6 °C under the unshielded lamp
        {PsCol::colour, "Цагаан", "Ногоон"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(psColValue(lit, k.col), u(k.lit)) << int(k.col);
        EXPECT_EQ(psColValue(dark, k.col), u(k.dark)) << int(k.col);
    }
    EXPECT_EQ(psColFlex(PsCol::colour, true), 1.6);
    EXPECT_EQ(psColFlex(PsCol::colour, false), 1.45);
    EXPECT_EQ(psMeanFlex(true), 1.85);
    EXPECT_EQ(psCountFlex(false), 0.6);
}

// Every shipped language has its own words for the help card, the task titles and the names the
// sentences are built from; English is spot-checked whole.
TEST(PsTexts, EveryLanguageSpeaksForItself)
{
    QStringList source;
    {
        ShippedLanguage mn("mn");
        for (const PsHelpItem& item : psHelpItems())
            source << item.heading << item.text;
        for (PsTask t : kPsTasks)
            source.push_back(psTaskTitle(t));
        source.push_back(psWord(PsWord::labBubbles));
    }
    for (const char* code : kShippedLanguageCodes) {
        if (QLatin1String(code) == QLatin1String("mn"))
            continue;
        ShippedLanguage lang(code);
        QStringList shown;
        for (const PsHelpItem& item : psHelpItems())
            shown << item.heading << item.text;
        for (PsTask t : kPsTasks)
            shown.push_back(psTaskTitle(t));
        shown.push_back(psWord(PsWord::labBubbles));
        ASSERT_EQ(shown.size(), source.size());
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_NE(shown[i], source[i]) << code << " " << source[i].toStdString();
    }
    ShippedLanguage en("en");
    PsTable table;
    table.add(PsConditions{}.copyWith({.distance = 5, .shield = false}), 40);
    table.add(PsConditions{}.copyWith({.distance = 20, .shield = false}), 6);
    EXPECT_EQ(psFair(table).text(), u("Lamp distance and temperature changed together — not a fair test."));
    EXPECT_EQ(psConstantsText(table), u("Constant: soda 0.2% · white light"));
    EXPECT_EQ(psWord(PsWord::labBubbles), u("Bubbles"));
    ShippedLanguage de("de");
    EXPECT_EQ(psConstantsText(table), u("Gleich: Natron 0,2% · Weißes Licht"));
}

}  // namespace
}  // namespace zirvel::photosynthesis
