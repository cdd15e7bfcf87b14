#include "app/features/simulators/sims/acid_rain_cycle/model/acid_rain_puzzle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::eco {

namespace {

constexpr std::array<double, 5> kPh{3.5, 4.0, 4.6, 5.1, 5.6};

const QString kPrompt = QStringLiteral("Эх үүсвэрийг өөрийн шийдэл рүү чир");
const QString kAllSolved = QStringLiteral("Бүх эх үүсвэр шийдэгдлээ");
const QString kRefusal = QStringLiteral("{0} энд тохирохгүй");

}  // namespace

const std::vector<AcidSource>& acidSources()
{
    static const std::vector<AcidSource> sources{
        {{QStringLiteral("factory"), QStringLiteral("pic:factory-smokestack"),
          QStringLiteral("Үйлдвэр"), QStringLiteral("scrubber")},
         QStringLiteral("Шүүлтгүй үйлдвэр"),
         QStringLiteral("Скруббер яндангийн утааг усан шүршигчээр угааж, SO₂-ыг агаарт гарахаас "
                        "нь өмнө барьж авдаг.")},
        {{QStringLiteral("coal"), QStringLiteral("pic:coal-fire"), QStringLiteral("Нүүрсний зуух"),
          QStringLiteral("lowsulfur")},
         QStringLiteral("Нүүрсний зуух"),
         QStringLiteral("Хүхэр багатай нүүрс шатахад ялгарах SO₂ хамаагүй бага тул үүлэнд үүсэх "
                        "хүчил мөн багасна.")},
        {{QStringLiteral("car"), QStringLiteral("pic:car-exhaust"), QStringLiteral("Хуучин машин"),
          QStringLiteral("catalyst")},
         QStringLiteral("Хуучин машин"),
         QStringLiteral("Катализатор машины утаан дахь NO₂-ыг хоргүй N₂ хий болгон хувиргадаг.")},
        {{QStringLiteral("diesel"), QStringLiteral("pic:diesel-generator"),
          QStringLiteral("Дизель генератор"), QStringLiteral("wind")},
         QStringLiteral("Дизель генератор"),
         QStringLiteral("Салхин сэнс түлш огт шатаахгүйгээр цахилгаан гаргадаг тул SO₂ ч, NO₂ ч "
                        "үүсдэггүй.")},
    };
    return sources;
}

const std::vector<AcidSolution>& acidSolutions()
{
    static const std::vector<AcidSolution> solutions{
        {{QStringLiteral("scrubber"), QStringLiteral("pic:sulfur-scrubber"),
          QStringLiteral("Хүхэр баригч скруббер"), std::nullopt},
         0xFF4DAEE5},
        {{QStringLiteral("lowsulfur"), QStringLiteral("pic:low-sulfur-coal"),
          QStringLiteral("Хүхэр багатай нүүрс"), std::nullopt},
         0xFFEAB308},
        {{QStringLiteral("catalyst"), QStringLiteral("pic:catalyst-pellets"),
          QStringLiteral("Катализатор"), std::nullopt},
         0xFF8E5CD4},
        {{QStringLiteral("wind"), QStringLiteral("pic:wind-turbine"), QStringLiteral("Салхин сэнс"),
          std::nullopt},
         0xFF4F9E53},
    };
    return solutions;
}

const AcidStage& acidStage(int cleaned)
{
    static const std::array<AcidStage, 5> stages{{
        {QStringLiteral("Хүчиллэг бороо"), QStringLiteral("pic:wilted-flower"),
         QStringLiteral("Шүүлтгүй үйлдвэр, нүүрсний зуух, хуучин машин, дизель генератор агаарт "
                        "SO₂ ба NO₂ хий гаргаж байна. Тэдгээр нь үүлний устай нийлж хүхэрлэг болон "
                        "азотын хүчил үүсгэдэг тул бороо pH {0} болж хүчиллэгжсэн. Хүчил хөрсний "
                        "шимт бодисыг угааж, ургамал хатаж байна."), kPh[0]},
        {QStringLiteral("Бага зэрэг сайжирлаа"), QStringLiteral("pic:wilted-flower"),
         QStringLiteral("Нэг эх үүсвэр шийдэгдлээ. Агаарт ялгарах SO₂, NO₂ багассан тул үүлэнд "
                        "үүсэх хүчлийн хэмжээ буурч, борооны pH {0} болж дээшиллээ. Хөрсний "
                        "хүчиллэг байдал арай буурлаа."), kPh[1]},
        {QStringLiteral("Хөрс сэргэж эхэллээ"), QStringLiteral("pic:soil-sprout"),
         QStringLiteral("Хоёр эх үүсвэр шийдэгдлээ. Хүчлийн үүсэл эрс багассан тул бороо хөрсний "
                        "кальци, магнийг угаах нь буурч, үрүүд соёолж эхэллээ (pH {0})."), kPh[2]},
        {QStringLiteral("Бараг хэвийн боллоо"), QStringLiteral("pic:soil-sprout"),
         QStringLiteral("Гурав дахь эх үүсвэр шийдэгдлээ. Үүл цайж, борооны дусал цөөрч, хөрс "
                        "хүчлийг өөрөө саармагжуулж чадах боллоо (pH {0})."), kPh[3]},
        {QStringLiteral("Цэвэр бороо"), QStringLiteral("pic:flower-blossom"),
         QStringLiteral("Бүх эх үүсвэр шийдэгдлээ! Скруббер SO₂-ыг барьж, катализатор NO₂-ыг N₂ "
                        "болгож, хүхэр багатай нүүрс ба салхин сэнс ялгарлыг эх дээр нь багасгав. "
                        "Одоо бороонд зөвхөн агаарын байгалийн CO₂ уусаж pH {0} өгч байна — энэ "
                        "бол цэвэр борооны жам ёсны түвшин. Хөрс сэргэж ургамал цэцэглэлээ."), kPh[4]},
    }};
    return stages[size_t(std::clamp(cleaned, 0, kAcidSources))];
}

const AcidSource* acidSourceById(const QString& id)
{
    for (const AcidSource& s : acidSources())
        if (s.item.id == id)
            return &s;
    return nullptr;
}

double acidPhAt(double t)
{
    const double v = std::clamp(4 * t, 0.0, 4.0);
    const int i = std::min(static_cast<int>(std::floor(v)), 3);
    return kPh[size_t(i)] + (kPh[size_t(i) + 1] - kPh[size_t(i)]) * (v - i);
}

double acidMeterLevel(double ph)
{
    return std::clamp((5.6 - ph) / (5.6 - 3.5), 0.0, 1.0);
}

int acidStripStage(int cleaned)
{
    return cleaned <= 1 ? 0 : cleaned <= 3 ? 1 : 2;
}

int acidPuffCount(double t)
{
    return std::clamp(static_cast<int>(std::round(3 + 5 * (1 - t))), 0, 8);
}

int acidDropCount(double t)
{
    return std::clamp(static_cast<int>(std::round(6 + 16 * (1 - t))), 0, 22);
}

AcidFormulas acidFormulas(bool done)
{
    if (done)
        return {QStringLiteral("Байгалийн сул хүчил"), {QStringLiteral("CO₂ + H₂O → H₂CO₃")}};
    return {QStringLiteral("Агаарт хүчил үүсэх урвал"),
            {QStringLiteral("SO₂ + H₂O → H₂SO₃"), QStringLiteral("4NO₂ + O₂ + 2H₂O → 4HNO₃")}};
}

AcidRainPuzzle::AcidRainPuzzle()
{
    for (const AcidSource& s : acidSources())
        m_tray.push_back(s.item);
}

bool AcidRainPuzzle::accepts(const QString& solutionId, const EcoItem& source) const
{
    return !m_placed.count(solutionId) && source.target == solutionId;
}

bool AcidRainPuzzle::willAccept(const QString& solutionId, const EcoItem& source)
{
    const bool ok = accepts(solutionId, source);
    if (!ok)
        reject(source);
    return ok;
}

bool AcidRainPuzzle::place(const QString& solutionId, const EcoItem& source)
{
    if (isCleaned(source.id) || !accepts(solutionId, source))
        return false;
    m_cleaned.insert(source.id);
    m_placed.emplace(solutionId, source);
    const AcidSource* known = acidSourceById(source.id);
    QString solutionLabel = solutionId;
    for (const AcidSolution& s : acidSolutions())
        if (s.item.id == solutionId)
            solutionLabel = s.item.label;
    m_lastFix = Fix{known ? known->fullName : source.id, solutionLabel,
                    known ? known->why : QString()};
    m_notice.reset();
    return true;
}

bool AcidRainPuzzle::reject(const EcoItem& source)
{
    const EcoNote message{kRefusal, {source.label}};
    if (m_notice == message)
        return false;
    m_notice = message;
    return true;
}

bool AcidRainPuzzle::dropFromTray(const QString& sourceId)
{
    if (!isCleaned(sourceId))
        return false;
    const auto it = std::find_if(m_tray.begin(), m_tray.end(),
                                 [&](const EcoItem& item) { return item.id == sourceId; });
    if (it == m_tray.end())
        return false;
    m_tray.erase(it);
    return true;
}

const EcoItem* AcidRainPuzzle::placedOn(const QString& solutionId) const
{
    const auto it = m_placed.find(solutionId);
    return it == m_placed.end() ? nullptr : &it->second;
}

EcoNote AcidRainPuzzle::trayStatus() const
{
    if (m_tray.empty())
        return {kAllSolved, {}};
    if (m_notice)
        return *m_notice;
    return {kPrompt, {}};
}

}  // namespace zirvel::eco
