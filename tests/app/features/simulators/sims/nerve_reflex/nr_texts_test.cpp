#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::nerve_reflex {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(NrTexts, ResultsExplainTheCutInMongolian)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(nrResultText(NrStimulus::hot, NrPart::motor),
              u("Нумын хөдөлгөөний нейрон тасарсан тул рефлекс гарсангүй. Харин тархинд импульс хүрсэн тул "
                "халуун мэдрэгдлээ."));
    EXPECT_EQ(nrResultText(NrStimulus::light, NrPart::effector),
              u("Нумын эффектор гэмтсэн тул рефлекс гарсангүй. Харин тархинд импульс хүрсэн тул гэрэл "
                "харагдлаа."));
    EXPECT_EQ(nrResultText(NrStimulus::light, NrPart::relay),
              u("Нумын тархины багана гэмтсэн тул рефлекс гарсангүй. Харин тархинд импульс хүрсэн тул гэрэл "
                "харагдлаа."))
        << "the brainstem is a centre, not a nerve";
    EXPECT_EQ(nrResultText(NrStimulus::knee, NrPart::brain),
              u("Тархи руу зам тасарсан ч рефлекс гарлаа — нугас тархигүйгээр шийднэ. Харин цохилт "
                "мэдрэгдэхгүй."));
    EXPECT_EQ(nrAxonName({false, true}), u("Нарийн, миелинтэй"));
}

// Joined and lower-cased sentences translate their words first, so another language never sees
// a Mongolian word or a whole composed sentence as a key.
TEST(NrTexts, ComposedSentencesTranslateTheirWordsBeforeJoiningThem)
{
    QHash<QString, QString> en{
        {u("Хөдөлгөөний нейрон"), u("Motor neuron")},
        {u("тасарсан"), u("severed")},
        {u("Халуун мэдрэгдлээ"), u("The heat was felt")},
        {u("Нумын {0} {1} тул рефлекс гарсангүй. Харин тархинд импульс хүрсэн тул {2}."),
         u("The arc's {0} is {1}, so there was no reflex. But the impulse reached the brain, so {2}.")},
        {u("Хөдөлгөөн"), u("Movement")},
        {u("Таамаг зөрлөө: алга болсон нь — {0}."), u("Wrong guess: what was lost — {0}.")},
        {u("{0} дахин"), u("{0} time|{0} times")},
        {u("Зузаан аксоноор импульс {0} хурдан хүрлээ."), u("Along the thick axon the impulse arrived {0} faster.")},
    };
    L10n::current().setTable(QStringLiteral("en"), en);
    EXPECT_EQ(nrResultText(NrStimulus::hot, NrPart::motor),
              u("The arc's motor neuron is severed, so there was no reflex. But the impulse reached the brain, "
                "so the heat was felt."));
    const std::optional<NrVerdict> v = nrRunVerdict(NrStimulus::hot, NrPart::motor, NrLoss::both, std::nullopt);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, u("Wrong guess: what was lost — movement."));
    NrRace race;
    race.axons = {NrAxon{true, false}, NrAxon{false, false}};
    EXPECT_EQ(nrRaceText(race), u("Along the thick axon the impulse arrived 3 times faster."));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
}  // namespace zirvel::nerve_reflex
