#include "app/features/labs/dry_ice/model/dry_ice_model.h"

#include "app/core/format/number_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::dry_ice {

namespace {
constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kLightBlue = 0xFFDCEFFA;
}  // namespace

int dryIceWaterC(DryIceWater water)
{
    switch (water) {
    case DryIceWater::cold:
        return 10;
    case DryIceWater::warm:
        return 40;
    case DryIceWater::hot:
        break;
    }
    return 70;
}

double dryIceFogFactor(DryIceWater water)
{
    switch (water) {
    case DryIceWater::cold:
        return 0.25;
    case DryIceWater::warm:
        return 0.5;
    case DryIceWater::hot:
        break;
    }
    return 1.0;
}

const char* dryIceWaterLabel(DryIceWater water)
{
    switch (water) {
    case DryIceWater::cold:
        return "Хүйтэн";
    case DryIceWater::warm:
        return "Бүлээн";
    case DryIceWater::hot:
        break;
    }
    return "Халуун";
}

const char* dryIceFogWord(DryIceFogAmount amount)
{
    switch (amount) {
    case DryIceFogAmount::none:
        return "алга";
    case DryIceFogAmount::little:
        return "бага";
    case DryIceFogAmount::medium:
        return "дунд";
    case DryIceFogAmount::lots:
        break;
    }
    return "их";
}

void DryIceLab::toggleGloves()
{
    gloves = !gloves;
    lastGrab = DryIceGrab::idle;
}

void DryIceLab::toggleGoggles()
{
    goggles = !goggles;
    lastGrab = DryIceGrab::idle;
}

DryIceGrab DryIceLab::grab()
{
    if (!firstGrabSafe)
        firstGrabSafe = gloves && goggles;
    lastGrab = !gloves ? DryIceGrab::noGloves : !goggles ? DryIceGrab::noGoggles : DryIceGrab::ok;
    return lastGrab;
}

void DryIceLab::setWater(DryIceWater w)
{
    water = w;
    trackFog();
}

bool DryIceLab::dropPiece()
{
    if (pieces >= kMaxPieces)
        return false;
    ++pieces;
    trackFog();
    return true;
}

void DryIceLab::pickGrams(int g)
{
    grams = g;
    inflated = false;
}

void DryIceLab::inflate()
{
    inflated = true;
    balloonDone = true;
}

void DryIceLab::trackFog()
{
    bestFog = std::max(bestFog, fogLevel());
}

double DryIceLab::fogLevelFor(int pieces, DryIceWater water)
{
    if (pieces < 1)
        return 0;
    return std::min(pieces / 3.0 * dryIceFogFactor(water), 1.0);
}

double DryIceLab::fogOpacity() const
{
    return pieces == 0 ? 0 : 0.15 + 0.85 * fogLevel();
}

DryIceFogAmount DryIceLab::fogAmount() const
{
    if (pieces == 0)
        return DryIceFogAmount::none;
    const double level = fogLevel();
    return level >= kLotsOfFog ? DryIceFogAmount::lots
           : level >= 0.3      ? DryIceFogAmount::medium
                               : DryIceFogAmount::little;
}

DryIceFogStatus DryIceLab::fogStatus() const
{
    if (pieces == 0)
        return DryIceFogStatus::empty;
    if (fogLevel() >= kLotsOfFog)
        return DryIceFogStatus::lots;
    return water == DryIceWater::cold ? DryIceFogStatus::cold : DryIceFogStatus::some;
}

std::array<bool, 3> DryIceLab::stars() const
{
    return {firstGrabSafe.value_or(false), bestFog >= kLotsOfFog, balloonDone};
}

int DryIceLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

double DryIceLab::balloonRadius(double liters)
{
    return 30 * std::cbrt(std::max(liters, 0.0) / 1.4);
}

QString dryIceOneDecimal(double value)
{
    return numTextMnPoint(value, 1);
}

QString dryIceSublimationText()
{
    const double c = DryIceLab::kSublimationC;
    return (c < 0 ? QString::fromUtf8("−") : QString()) + dryIceOneDecimal(std::abs(c)) + QString::fromUtf8("\u00A0°C");
}

DryIcePill dryIcePill(DryIceStep step, const DryIceLab& lab)
{
    switch (step) {
    case DryIceStep::safety:
        switch (lab.lastGrab) {
        case DryIceGrab::idle:
            return {"Бээлий, нүдний шилээ өмс", kWhite, kInk};
        case DryIceGrab::noGloves:
            return {"Зогс! Нүцгэн гарыг {0} хөлдөөнө", kRed, kWhite};
        case DryIceGrab::noGoggles:
            return {"Нүдний шилээ ч өмс", kYellow, kInk};
        case DryIceGrab::ok:
            break;
        }
        return {"Авлаа! Ус руу хийхэд бэлэн", kMint, kInk};
    case DryIceStep::fog:
        switch (lab.fogStatus()) {
        case DryIceFogStatus::empty:
            return {"Хуурай мөсөө хий!", kWhite, kInk};
        case DryIceFogStatus::lots:
            return {"Ийм их манан! Халуун ус хамгийн сайн", kMint, kInk};
        case DryIceFogStatus::cold:
            return {"Хүйтэн усанд манан бага — халуунаар туршаад үз", kLightBlue, kInk};
        case DryIceFogStatus::some:
            break;
        }
        return {"Манан гарч байна — дахиад хий", kLightBlue, kInk};
    case DryIceStep::balloon:
    case DryIceStep::result:
        break;
    }
    if (lab.inflated)
        return {"Хий бөмбөлгийг {0} л хүртэл хийллээ", kMint, kInk};
    return {"Бөмбөлгөө тавь!", kWhite, kInk};
}

}  // namespace zirvel::labs::dry_ice
