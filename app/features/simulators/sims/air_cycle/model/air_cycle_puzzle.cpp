#include "app/features/simulators/sims/air_cycle/model/air_cycle_puzzle.h"

#include <algorithm>

namespace zirvel::eco {

namespace {

const QString kStartNote = QStringLiteral(
    "Эх үүсвэр дээр дарж бохирдуулагчийг зогсоо, дараа нь зөв шийдлийг хоосон үүрэнд чир.");
const QString kDoneNote = QStringLiteral(
    "Бүх эх үүсвэр цэвэршлээ! AQI 300-аас 50 болж, хотын тэнгэр цэлмэв.");
const QString kRunningRefusal =
    QStringLiteral("{0} ажиллаж байна — эхлээд дээр нь дарж зогсоо.");
const QString kFixedRefusal = QStringLiteral("{0} аль хэдийн цэвэршсэн.");
const QString kWrongRefusal = QStringLiteral("«{0}» энд тохирохгүй — {1} өөр шийдэл шаардана.");

constexpr std::array<int, 9> kAqi{300, 265, 235, 210, 185, 160, 130, 95, 50};

}  // namespace

const std::vector<AirSource>& airSources()
{
    static const std::vector<AirSource> sources{
        {QStringLiteral("coal"), QStringLiteral("Зуухны түлш"), QStringLiteral("Түлш солих"),
         {QStringLiteral("coal"), QStringLiteral("pic:coal-lump"), QStringLiteral("Түүхий нүүрс"),
          std::nullopt},
         {QStringLiteral("fuel"), QStringLiteral("pic:fuel-briquette"),
          QStringLiteral("Сайжруулсан түлш"), QStringLiteral("coal")},
         QStringLiteral("Зуух унтарлаа — түүхий нүүрсний тортог, хүхэрлэг хий (SO₂) гарахаа болив. "
                        "Одоо «Сайжруулсан түлш» чир."),
         QStringLiteral("Шахмал түлш өндөр температурт бүрэн шатдаг тул PM₂.₅ бөөм эрс багасаж, "
                        "дулаан нь хэвээр үлдэв.")},
        {QStringLiteral("bus"), QStringLiteral("Хотын автобус"), QStringLiteral("Тээвэр солих"),
         {QStringLiteral("bus"), QStringLiteral("pic:old-bus"), QStringLiteral("Хуучин автобус"),
          std::nullopt},
         {QStringLiteral("ebus"), QStringLiteral("pic:electric-bus"),
          QStringLiteral("Цахилгаан автобус"), QStringLiteral("bus")},
         QStringLiteral("Хуучин автобус зогслоо — дизелийн хар утаа, азотын оксид (NOₓ) буурав. "
                        "Одоо «Цахилгаан автобус» чир."),
         QStringLiteral("Цахилгаан автобус яндангийн хаягдалгүй тул гудамжны агаарт NOₓ ч, бөөм ч "
                        "нэмэхгүй.")},
        {QStringLiteral("stove"), QStringLiteral("Айлын галлагаа"), QStringLiteral("Халаалт солих"),
         {QStringLiteral("stove"), QStringLiteral("pic:home-stove"),
          QStringLiteral("Гэрийн зуухны утаа"), std::nullopt},
         {QStringLiteral("heat"), QStringLiteral("pic:district-heating"),
          QStringLiteral("Төвлөрсөн халаалт"), QStringLiteral("stove")},
         QStringLiteral("Айлын зуух унтарлаа — намхан яндангийн утаа амьсгалын түвшинд тархахаа "
                        "болив. Одоо «Төвлөрсөн халаалт» чир."),
         QStringLiteral("Төвлөрсөн халаалт дулааныг шугам хоолойгоор түгээдэг тул айл бүр тус "
                        "тусдаа галлах хэрэггүй — хорооллын утаа арилав.")},
        {QStringLiteral("burn"), QStringLiteral("Хог шатаах"), QStringLiteral("Хогийг яах вэ?"),
         {QStringLiteral("burn"), QStringLiteral("pic:burning-trash"),
          QStringLiteral("Ил хог шатаах"), std::nullopt},
         {QStringLiteral("truck"), QStringLiteral("pic:garbage-truck"),
          QStringLiteral("Хог тээвэрлэлт"), QStringLiteral("burn")},
         QStringLiteral("Ил гал унтарлаа — хуванцар шатахад гардаг хортой утаа (диоксин) алга "
                        "болов. Одоо «Хог тээвэрлэлт» чир."),
         QStringLiteral("Хогийг машинаар ачиж зөвшөөрсөн цэгт зайлуулдаг тул юу ч шатаах хэрэггүй, "
                        "хортой утаа гарахгүй.")},
    };
    return sources;
}

int airAqi(int moves)
{
    return kAqi[size_t(std::clamp(moves, 0, kAirMoves))];
}

double airPollution(int aqi)
{
    return (aqi - 50) / 250.0;
}

AirGrade airGrade(int aqi)
{
    if (aqi >= 250)
        return {QStringLiteral("Маш муу"), 0xFFD94B3D};
    if (aqi >= 180)
        return {QStringLiteral("Муу"), 0xFFE05A24};
    if (aqi >= 120)
        return {QStringLiteral("Дунд зэрэг"), 0xFFEAB308};
    if (aqi < 80)
        return {QStringLiteral("Сайн"), 0xFF1A936F};
    return {QStringLiteral("Боломжийн"), 0xFF4F9E53};
}

AirCellLook airCellLook(int source, AirStatus status)
{
    const AirSource& s = airSources().at(size_t(source));
    switch (status) {
    case AirStatus::Running:
        return {0xFFD94B3D, &s.pollutant, QStringLiteral("❓"), false, true};
    case AirStatus::Stopped:
        return {0xFFEAB308, nullptr, QStringLiteral("⬇️"), true, false};
    case AirStatus::Fixed:
        break;
    }
    return {0xFF1A936F, &s.solution, QStringLiteral("❓"), false, false};
}

AirCyclePuzzle::AirCyclePuzzle() : m_note{kStartNote, {}}, m_noteEmoji(QStringLiteral("🏙️")) {}

int AirCyclePuzzle::steps() const
{
    int sum = 0;
    for (AirStatus s : m_status)
        sum += static_cast<int>(s);
    return sum;
}

bool AirCyclePuzzle::stop(int i)
{
    if (!valid(i) || status(i) != AirStatus::Running)
        return false;
    m_status[size_t(i)] = AirStatus::Stopped;
    m_note = {airSources()[size_t(i)].stopNote, {}};
    m_noteEmoji = QStringLiteral("💨");
    playFx(i, 0);
    return true;
}

bool AirCyclePuzzle::accepts(int i, const EcoItem& item)
{
    if (!valid(i))
        return false;
    const bool ok = status(i) == AirStatus::Stopped && item.target == airSources()[size_t(i)].id;
    if (!ok)
        reject(i, item);
    return ok;
}

bool AirCyclePuzzle::reject(int i, const EcoItem& item)
{
    if (!valid(i))
        return false;
    const QString& name = airSources()[size_t(i)].name;
    EcoNote message;
    switch (status(i)) {
    case AirStatus::Running:
        message = {kRunningRefusal, {name}};
        break;
    case AirStatus::Fixed:
        message = {kFixedRefusal, {name}};
        break;
    case AirStatus::Stopped:
        message = {kWrongRefusal, {item.label, name}};
        break;
    }
    if (message == m_note)
        return false;
    m_note = message;
    m_noteEmoji = QStringLiteral("⛔");
    return true;
}

bool AirCyclePuzzle::fix(int i, const EcoItem& item)
{
    if (!valid(i) || status(i) != AirStatus::Stopped || item.target != airSources()[size_t(i)].id)
        return false;
    m_status[size_t(i)] = AirStatus::Fixed;
    m_note = {airSources()[size_t(i)].fixNote, {}};
    m_noteEmoji = QStringLiteral("✅");
    playFx(i, 1);
    if (done()) {
        m_note = {kDoneNote, {}};
        m_noteEmoji = QStringLiteral("☀️");
    }
    return true;
}

void AirCyclePuzzle::playFx(int i, int kind)
{
    m_fxIndex = i;
    m_fxKind = kind;
    ++m_fxCount;
}

AirTrayLayout airTrayLayout(double offeredHeight, double blockWidthRoom, double blockHeight,
                            double blockHeightRoom)
{
    if (offeredHeight > 480)
        return {true, 380, 231 / kAirChipBlockWidth};
    double scale = 1;
    if (blockWidthRoom < kAirChipBlockWidth)
        scale = std::max(0.0, blockWidthRoom) / kAirChipBlockWidth;
    if (blockHeight > 0 && blockHeight * scale > blockHeightRoom)
        scale = std::max(0.0, blockHeightRoom) / blockHeight;
    return {false, offeredHeight, scale};
}

}  // namespace zirvel::eco
