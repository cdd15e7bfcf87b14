#include "app/features/simulators/sims/neutralize/model/neutralize_model.h"

#include <gtest/gtest.h>

using namespace zirvel::neutralize;

TEST(NeutralizeModel, MessageAndVesselAlongTheSlider)
{
    const QString acidic = QStringLiteral("Хүчиллэг хэвээр — илүү шүлт нэм");
    const QString neutral = QStringLiteral("Саармагжив! Давс + ус үүсэв 🎉");
    const QString basic = QStringLiteral("Шүлтлэг — хэт их шүлт нэмэв");
    const struct {
        double base;
        QString message;
        quint32 vessel;
    } cases[] = {
        {0, acidic, 0xFFE03131},
        {0.1, acidic, 0xFFFF922B},
        {0.3, acidic, 0xFFFAB005},
        {0.43, acidic, 0xFFFAB005},
        {0.44, neutral, 0xFFFAB005},  // pH 6.4: neutral message, yellow band
        {0.5, neutral, 0xFF2F9E44},
        {0.55, neutral, 0xFF1971C2},  // pH 7.5 rounds to 8
        {0.56, basic, 0xFF1971C2},    // 7.6000000000000005, just above the band
        {0.8, basic, 0xFF1971C2},
        {0.9, basic, 0xFF6741D9},
        {1, basic, 0xFF6741D9},
    };
    for (const auto& c : cases) {
        const double ph = neutralizePh(c.base);
        EXPECT_EQ(neutralizeMessage(ph), c.message) << c.base;
        EXPECT_EQ(neutralizeVesselColor(ph), c.vessel) << c.base;
    }
    EXPECT_EQ(neutralizePh(0.56), 7.6000000000000005);
    EXPECT_EQ(neutralizePh(0), 2.0);
    EXPECT_EQ(neutralizePh(1), 12.0);
    EXPECT_TRUE(neutralizeIsNeutral(7.6));
    EXPECT_EQ(neutralizeMessageColor(7.0), 0xFF1A936Fu);
    EXPECT_EQ(neutralizeMessageColor(2.0), 0xFF2A1F1Du);
}
