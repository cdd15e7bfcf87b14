#include "app/features/simulators/sims/membrane/model/bm_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::membrane {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(BmTexts, StateNamesAndTheSaltSentence)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const struct {
        QString text;
        const char* want;
    } cases[] = {
        {bmPlantStateName(BmPlantState::turgid, true), "Тургортой"},
        {bmPlantStateName(BmPlantState::flaccid, false), "Тургор алдсан"},
        {bmPlantStateName(BmPlantState::plasmolysed, true), "Деплазмолиз"},
        {bmPlantStateName(BmPlantState::plasmolysed, false), "Плазмолиз"},
        {bmRbcStateName(BmRbcState::burst), "Хагарсан — гемолиз"},
        {bmRbcStateName(BmRbcState::swollen), "Хавдсан"},
        {bmRbcStateName(BmRbcState::normal), "Хэвийн"},
        {bmRbcStateName(BmRbcState::crenated), "Үрчийсэн"},
        {bmTonicityText(bmTonicity(5), 5), "Гипертоник — эсийн доторхоос өтгөн"},
        {bmTonicityText(bmTonicity(0.9), 0.9), "Изотоник — эсийн доторхтой ижил"},
        {bmTonicityText(bmTonicity(0.0011), 0.0011), "Гипотоник — эсийн доторхоос шингэн"},
        {bmTonicityText(bmTonicity(0.001), 0.001), "Цэвэр ус — гипотоник"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, u(c.want));
}

}  // namespace
}  // namespace zirvel::membrane
