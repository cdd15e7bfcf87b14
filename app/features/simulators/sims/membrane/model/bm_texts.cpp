#include "app/features/simulators/sims/membrane/model/bm_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::membrane {

namespace {

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

}  // namespace

QString bmPlantStateName(BmPlantState state, bool refilling)
{
    switch (state) {
    case BmPlantState::turgid:
        return say("Тургортой");
    case BmPlantState::flaccid:
        return say("Тургор алдсан");
    case BmPlantState::plasmolysed:
        break;
    }
    return refilling ? say("Деплазмолиз") : say("Плазмолиз");
}

QString bmRbcStateName(BmRbcState state)
{
    switch (state) {
    case BmRbcState::burst:
        return say("Хагарсан — гемолиз");
    case BmRbcState::swollen:
        return say("Хавдсан");
    case BmRbcState::normal:
        return say("Хэвийн");
    case BmRbcState::crenated:
        break;
    }
    return say("Үрчийсэн");
}

QString bmTonicityText(BmTonicity tonicity, double pct)
{
    switch (tonicity) {
    case BmTonicity::hyper:
        return say("Гипертоник — эсийн доторхоос өтгөн");
    case BmTonicity::iso:
        return say("Изотоник — эсийн доторхтой ижил");
    case BmTonicity::hypo:
        break;
    }
    return pct > 0.001 ? say("Гипотоник — эсийн доторхоос шингэн") : say("Цэвэр ус — гипотоник");
}

}  // namespace zirvel::membrane
