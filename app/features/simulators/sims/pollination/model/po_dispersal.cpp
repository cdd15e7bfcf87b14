#include "app/features/simulators/sims/pollination/model/po_dispersal.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::pollination {

namespace {

struct SeedRow {
    const char* key;
    const char* name;
    PoCarrier carrier;
    PoZone zone;
    const char* text;
};

const SeedRow kSeedRows[kPoSeedCount] = {
    {"dandelion", "Багваахай", PoCarrier::wind, PoZone::veryFar,
     "Шүхэр хэлбэрийн үс салхинд удаан хөвүүлж, үрийг маш хол аваачлаа."},
    {"birch", "Хус", PoCarrier::wind, PoZone::far, "Далавч салхинд нисгэж, хусны үрийг хол аваачлаа."},
    {"buckthorn", "Чацаргана", PoCarrier::bird, PoZone::veryFar,
     "Шувуу тод, амттай жимсийг идэж, хатуу бүрхүүлтэй үр нь гэдсээр гэмтэлгүй гарч маш хол соёолов."},
    {"burr", "Дэгээтэй жимс", PoCarrier::wool, PoZone::far, "Дэгээтэй жимс малын ноосонд наалдаж, хол аваачигдлаа."},
    {"pineNut", "Хушны самар", PoCarrier::squirrel, PoZone::far,
     "Хэрэм хушны самар нөөцөлж, мартсан нь хол газар соёолов."},
    {"caragana", "Харгана", PoCarrier::pod, PoZone::near, "Буурцаг эрчилж хагарч, үрээ ойр орчимд шидлээ."},
};

struct CarrierRow {
    const char* key;
    const char* name;
    const char* reason;  // why it failed a seed that is not its own
};

const CarrierRow kCarrierRows[5] = {
    {"wind", "Салхи", "салхи хийсгэж чадсангүй — үс, далавчгүй, хүнд."},
    {"bird", "Шувуу иднэ", "шувуу идсэнгүй — тод, амттай мах алга."},
    {"wool", "Малын ноос", "малын ноосонд наалдсангүй — дэгээ алга."},
    {"squirrel", "Хэрэм нөөцөлнө", "хэрэм нөөцөлсөнгүй — хэрэм хушны самар нөөцөлдөг."},
    {"pod", "Буурцаг хагарна", "хагарах буурцаг алга."},
};

struct ZoneRow {
    const char* key;
    const char* label;
    double landX;
    int flex;
};

const ZoneRow kZoneRows[4] = {
    {"under", "Эх ургамлын доор", 0.12, 22},
    {"near", "Ойр", 0.33, 24},
    {"far", "Хол", 0.6, 27},
    {"veryFar", "Маш хол", 0.86, 27},
};

}  // namespace

const char* poSeedKey(PoSeed seed)
{
    return kSeedRows[int(seed)].key;
}

const char* poCarrierKey(PoCarrier carrier)
{
    return kCarrierRows[int(carrier)].key;
}

const char* poZoneKey(PoZone zone)
{
    return kZoneRows[int(zone)].key;
}

QString poSeedName(PoSeed seed)
{
    return bioSay(kSeedRows[int(seed)].name);
}

QString poCarrierName(PoCarrier carrier)
{
    return bioSay(kCarrierRows[int(carrier)].name);
}

QString poZoneLabel(PoZone zone)
{
    return bioSay(kZoneRows[int(zone)].label);
}

PoCarrier poCarrierOf(PoSeed seed)
{
    return kSeedRows[int(seed)].carrier;
}

double poZoneLandX(PoZone zone)
{
    return kZoneRows[int(zone)].landX;
}

int poZoneFlex(PoZone zone)
{
    return kZoneRows[int(zone)].flex;
}

PoZone PoDispersal::zone() const
{
    return matched() ? kSeedRows[int(m_seed)].zone : PoZone::under;
}

QString PoDispersal::text() const
{
    if (matched())
        return bioSay(kSeedRows[int(m_seed)].text);
    return bioSayArgs("{0}: {1} Үр эх ургамлынхаа доор унав.",
                      {poSeedName(m_seed), bioSay(kCarrierRows[int(m_carrier)].reason)});
}

QString PoDispersal::landedText() const
{
    const QString zoneText =
        zone() == PoZone::under
            ? bioSay("Бүх үр эх ургамлын доор унавал залуу ургамлууд гэрэл, ус, эрдэс бодисын төлөө өрсөлдөж ихэнх нь "
                     "үхнэ.")
            : bioSay("Тархсан үр шинэ газар эзэлж, өрсөлдөөн багасна.");
    return text() + QLatin1Char(' ') + zoneText;
}

}  // namespace zirvel::pollination
