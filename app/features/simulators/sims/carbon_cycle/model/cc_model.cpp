#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"

#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zirvel {

namespace {

struct FlowRow {
    CcStore from;
    CcStore to;
    const char* key;
    const char* title;
    const char* explain;
};

const FlowRow& flowRow(CcFlow flow)
{
    static const FlowRow rows[kCcFlowCount] = {
        {CcStore::air, CcStore::plants, "photosynthesis", "Фотосинтез",
         "Фотосинтез: гэрлийн энергиэр нүүрсхүчлийн хий ба уснаас глюкоз үүснэ — атом "
         "ургамалд орлоо."},
        {CcStore::plants, CcStore::air, "plantResp", "Амьсгал",
         "Амьсгал: ургамал ч өдөр шөнөгүй амьсгалж нүүрсхүчлийн хий гаргана — атом агаарт "
         "буцлаа."},
        {CcStore::plants, CcStore::animals, "feeding", "Идэш тэжээл",
         "Идэш тэжээл: хонь өвс идэж ургамлын шим бодисыг биедээ шилжүүллээ."},
        {CcStore::plants, CcStore::soil, "plantDeath", "Үхэл",
         "Үхэл: навч, өвсний үлдэгдэл хөрсөнд унав."},
        {CcStore::animals, CcStore::air, "animalResp", "Амьсгал",
         "Амьсгал: шим бодис задарч энерги ялгарна, нүүрсхүчлийн хий гарна — атом агаарт "
         "буцлаа."},
        {CcStore::animals, CcStore::soil, "animalDeath", "Үхэл, ялгадас",
         "Үхэл, ялгадас: хонины ялгадас, үлдэгдэл хөрсөнд орлоо."},
        {CcStore::soil, CcStore::air, "decay", "Задрал",
         "Задрал: бактери, мөөг үлдэгдлийг задалж амьсгалаараа нүүрсхүчлийн хий гаргана."},
        {CcStore::soil, CcStore::fossil, "fossilForm", "Хуримтлал",
         "Хуримтлал: хүчилтөрөгч багатай намаг, ёроолд үлдэгдэл удаан задарч сая сая жилд "
         "нүүрс, газрын тос болно."},
        {CcStore::fossil, CcStore::air, "burning", "Шаталт",
         "Шаталт: нүүрс шатаахад сая сая жил хадгалагдсан нүүрстөрөгч хурдан агаарт гарлаа."},
        {CcStore::air, CcStore::ocean, "dissolve", "Уусалт",
         "Уусалт: нүүрсхүчлийн хий нуур, далайн усанд уусав. Хүйтэн ус их уусгана."},
        {CcStore::ocean, CcStore::air, "release", "Уусалт",
         "Уусалт: ус ба агаар хий солилцоно — атом агаарт буцлаа."},
    };
    return rows[int(flow)];
}

// The start state's forest takes up 120 GtC a year at 280 ppm.
constexpr double kStartAir = 596.4;
constexpr double kSubStep = 0.1;

}  // namespace

std::array<CcFlow, kCcFlowCount> ccFlows()
{
    std::array<CcFlow, kCcFlowCount> out{};
    for (int i = 0; i < kCcFlowCount; ++i)
        out[std::size_t(i)] = CcFlow(i);
    return out;
}

CcStore ccFlowSource(CcFlow flow)
{
    return flowRow(flow).from;
}

CcStore ccFlowTarget(CcFlow flow)
{
    return flowRow(flow).to;
}

const char* ccFlowKey(CcFlow flow)
{
    return flowRow(flow).key;
}

const char* ccStoreKey(CcStore store)
{
    static const char* const keys[] = {"air", "plants", "animals", "soil", "ocean", "fossil"};
    return keys[int(store)];
}

std::vector<CcFlow> ccFlowsFrom(CcStore store)
{
    std::vector<CcFlow> out;
    for (const CcFlow f : ccFlows())
        if (ccFlowSource(f) == store)
            out.push_back(f);
    return out;
}

CcLevers CcLevers::copyWith(std::optional<int> newBurn, std::optional<int> newClear,
                            std::optional<int> newPlantPct) const
{
    CcLevers out = *this;
    if (newBurn)
        out.burn = *newBurn;
    if (newClear)
        out.clear = *newClear;
    if (newPlantPct)
        out.plantPct = *newPlantPct;
    return out;
}

double CcRates::of(CcFlow flow) const
{
    switch (flow) {
    case CcFlow::photosynthesis: return photosynthesis;
    case CcFlow::plantResp: return plantResp;
    case CcFlow::feeding: return feeding;
    case CcFlow::plantDeath: return plantDeath;
    case CcFlow::animalResp: return animalResp;
    case CcFlow::animalDeath: return animalDeath;
    case CcFlow::decay: return decay;
    case CcFlow::fossilForm: return 0;
    case CcFlow::burning: return burning;
    case CcFlow::dissolve: return dissolve;
    case CcFlow::release: return release;
    }
    return 0;
}

double CcYear::of(CcStore store) const
{
    switch (store) {
    case CcStore::air: return air;
    case CcStore::plants: return plants;
    case CcStore::animals: return animals;
    case CcStore::soil: return soil;
    case CcStore::ocean: return ocean;
    case CcStore::fossil: return fossil;
    }
    return 0;
}

CcBox::CcBox(CcLevers levers)
    : m_levers(levers)
{
    plant();
    m_history.push_back(snapshot());
}

void CcBox::plant()
{
    const double p = m_levers.plantPct / 100.0;
    if (!(p > m_plantedFrac + 1e-9))
        return;
    const int y0 = m_plantedYear.value_or(m_year);
    if (m_plantedFrac > 0)
        m_plantedYear = ccRound((y0 * m_plantedFrac + m_year * (p - m_plantedFrac)) / p);
    else
        m_plantedYear = m_year;
    m_plantedFrac = p;
}

void CcBox::setLevers(const CcLevers& levers)
{
    m_levers = levers;
    plant();
}

CcRates CcBox::rates(std::optional<double> at) const
{
    const double t = at.value_or(m_year);
    double maturity = 0;
    if (m_plantedYear && m_plantedFrac > 0 && t - *m_plantedYear > 0)
        maturity = 1 - std::exp(-(t - *m_plantedYear) / 20);
    double g = 1 + 0.3 * std::log(std::max(m_air, 0.000001) / kStartAir);
    if (g < 0)
        g = 0;

    CcRates r;
    r.photosynthesis =
        m_levers.photosynthesisOn ? (m_forestLeft + m_plantedFrac * maturity) * 120 * g : 0;
    r.plantResp = m_plants * 60 / 550;
    r.feeding = m_plants * 6 / 550;
    r.plantDeath = m_plants * 54 / 550;
    r.animalResp = 2 * m_animals;
    r.animalDeath = m_animals;
    r.decay = m_levers.decomposersOn ? m_soil * 56 / 1500 : 0;
    r.fossilForm = 0;
    r.burning = std::min<double>(m_levers.burn, m_fossil);
    r.clearing = std::min<double>(m_levers.clear, 0.5 * m_plants);
    r.dissolve = m_air * 80 / kStartAir;
    r.release = 80 * std::pow(m_ocean / 900, 10);
    r.downwelling = 0.1 * m_ocean;
    r.upwelling = m_deepOcean * 90 / kCcDeepOceanStart;
    return r;
}

CcYear CcBox::step()
{
    for (int i = 0; i < 10; ++i) {
        const CcRates r = rates(m_year + i / 10.0);
        const double h = kSubStep;
        m_animals += h * (r.feeding - r.animalResp - r.animalDeath);
        m_soil += h * (r.plantDeath + r.animalDeath - r.decay - r.fossilForm);
        m_fossil += h * (r.fossilForm - r.burning);
        m_plants += h * (r.photosynthesis - r.plantResp - r.feeding - r.plantDeath - r.clearing);
        m_air += h * (r.plantResp + r.animalResp + r.decay + r.burning + r.clearing + r.release -
                      r.photosynthesis - r.dissolve);
        m_deepOcean += h * (r.downwelling - r.upwelling);
        m_ocean += h * (r.dissolve + r.upwelling - r.release - r.downwelling);
        m_forestLeft = std::max(0.0, m_forestLeft - h * r.clearing / 550);
    }
    ++m_year;
    m_history.push_back(snapshot());
    return m_history.back();
}

CcYear CcBox::snapshot() const
{
    return CcYear{m_air, m_plants, m_animals, m_soil, m_ocean + m_deepOcean, m_fossil};
}

double CcBox::total() const
{
    return m_air + m_plants + m_animals + m_soil + m_ocean + m_deepOcean + m_fossil;
}

bool CcAtom::move(CcFlow flow)
{
    if (ccFlowSource(flow) != m_store)
        return false;
    m_path.push_back(flow);
    m_store = ccFlowTarget(flow);
    return true;
}

void CcAtom::reset()
{
    m_store = CcStore::air;
    m_path.clear();
}

bool CcAtom::didPlantAnimalLoop() const
{
    for (std::size_t i = 0; i + 2 < m_path.size(); ++i)
        if (m_path[i] == CcFlow::photosynthesis && m_path[i + 1] == CcFlow::feeding &&
            m_path[i + 2] == CcFlow::animalResp)
            return true;
    return false;
}

int ccRound(double x)
{
    return int(std::round(x));  // std::round takes halves away from zero
}

double ccWarming(double ppm)
{
    return kCcWarmingPerDoubling * std::log(std::max(ppm, 1.0) / 280) / std::log(2.0);
}

double ccGhgPpm(CcGhg ghg)
{
    switch (ghg) {
    case CcGhg::none: return 0;
    case CcGhg::natural: return 280;
    case CcGhg::now: return 427;
    case CcGhg::doubled: return 560;
    }
    return 280;
}

double ccSurfaceTemp(CcGhg ghg)
{
    if (ghg == CcGhg::none)
        return -18;
    // Today's air has not yet warmed as far as its CO₂ will take it: the middle of the measured
    // warming, where the settled rule would give 1.8.
    if (ghg == CcGhg::now)
        return 15 + (kCcMeasuredWarming.low + kCcMeasuredWarming.high) / 2;
    return 15 + ccWarming(ccGhgPpm(ghg));
}

double ccJarTemp(double rise, double minutes)
{
    const double m = std::clamp(minutes, 0.0, 20.0);
    return 20 + rise * (1 - std::exp(-m / 10)) / (1 - std::exp(-2.0));
}

CcTrend ccTrendOf(const std::vector<CcYear>& history)
{
    if (history.empty())
        return CcTrend::level;
    const double d = history.back().ppm() - history.front().ppm();
    if (d > 5)
        return CcTrend::rises;
    if (d >= -5)
        return CcTrend::level;
    return CcTrend::falls;
}

double ccMean(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

bool ccAbsorbs(CcMolecule molecule)
{
    return molecule == CcMolecule::co2 || molecule == CcMolecule::ch4;
}

QString ccStoreName(CcStore store)
{
    static const char* const names[] = {"Агаар", "Ургамал", "Хонь",
                                        "Хөрс",  "Нуур, далай", "Чулуужсан түлш"};
    return ccText(names[int(store)]);
}

QString ccFlowTitle(CcFlow flow)
{
    return ccText(flowRow(flow).title);
}

QString ccFlowExplain(CcFlow flow)
{
    return ccText(flowRow(flow).explain);
}

QString ccModeName(CcMode mode)
{
    static const char* const names[] = {"Эргэлт", "Тэнцвэр", "Хүлэмж"};
    return ccText(names[int(mode)]);
}

QString ccGhViewName(CcGhView view)
{
    static const char* const names[] = {"Дэлхий", "Молекул", "Битүү сав"};
    return ccText(names[int(view)]);
}

QString ccTrendLabel(CcTrend trend)
{
    static const char* const names[] = {"Хэвээр", "Өснө", "Буурна"};
    return ccText(names[int(trend)]);
}

QString ccGhgLabel(CcGhg ghg)
{
    static const char* const names[] = {"Байхгүй", "Байгалийн", "2025 он", "Хоёр дахин"};
    return ccText(names[int(ghg)]);
}

QString ccMoleculeName(CcMolecule molecule)
{
    static const char* const names[] = {"Азот", "Хүчилтөрөгч", "Нүүрсхүчлийн хий", "Метан"};
    return ccText(names[int(molecule)]);
}

QString ccMoleculeFormula(CcMolecule molecule)
{
    static const char* const names[] = {"N₂", "O₂", "CO₂", "CH₄"};
    return QString::fromUtf8(names[int(molecule)]);
}

QString ccJarGuessLabel(CcJarGuess guess)
{
    static const char* const names[] = {"Агаартай", "CO₂-той", "Адил"};
    return ccText(names[int(guess)]);
}

QString ccTaskText(CcTask task)
{
    static const char* const texts[] = {
        "Нүүрстөрөгчийн атомыг агаараас ургамал, хонь дамжуулж агаарт буцаа. Дараагийн сумыг "
        "дарж замыг сонго.",
        "«Задлагч үгүй» болгоод аль сан дүүрэхийг таамагла, дараа нь 10 жил ажиллуулж шалга.",
        "Түлш шатаахыг асаа. CO₂-ын муруй яахыг эхлээд таамаглаад, 50-аас доошгүй жил "
        "ажиллуул.",
        "Түлш шатааж CO₂-ыг 20 ppm-ээс илүү өсгө. Дараа нь хөшүүргээ өөрчилж өсөлтийг 20 жил "
        "зогсоо.",
        "Хүлэмжийн хийг «Байхгүй» болгож гадаргын температурыг хар. Дараа нь «Битүү сав»-ны "
        "туршилтыг 20 минут хий.",
    };
    return ccText(texts[int(task)]);
}

QString ccTaskSuccess(CcTask task)
{
    static const char* const texts[] = {
        "Атом агаараас ургамал, хонь дамжаад агаарт буцлаа — алга болоогүй, зөвхөн шилжсэн!",
        "Задлагчгүй бол үлдэгдэл задрахгүй тул хөрсөнд хуримтлагдаж, агаарын CO₂ багасна.",
        "Тэнцвэртэй эргэлтэд нэг чиглэлтэй урсгал нэмэгдэхэд CO₂ өслөө. Далай, ургамал зөвхөн "
        "хэсгийг нь шингээнэ.",
        "Нэмэлт урсгал зогсоход өсөлт зогсож, CO₂ маш удаан буурна. Мод тарих тусалдаг ч удаан.",
        "Хүлэмжийн хийгүй бол −18 °C, байгалийн хийтэй +15 °C. CO₂-той сав илүү халсан нь хий "
        "дулаан барьдгийг харуулна.",
    };
    return ccText(texts[int(task)]);
}

CcMode ccTaskMode(CcTask task)
{
    switch (task) {
    case CcTask::atomTrip:
    case CcTask::noDecomposers: return CcMode::cycle;
    case CcTask::burnPredict:
    case CcTask::stopRise: return CcMode::balance;
    case CcTask::greenhouse: return CcMode::greenhouse;
    }
    return CcMode::cycle;
}

CcMode ccModeForSlug(const QString& slug)
{
    if (slug == QLatin1String("bio-nuurstorogch-tentsver"))
        return CcMode::balance;
    if (slug == QLatin1String("bio-hulemjiin-nuluu") ||
        slug == QLatin1String("bio-hulemjiin-molekul") || slug == QLatin1String("bio-hulemjiin-sav"))
        return CcMode::greenhouse;
    return CcMode::cycle;
}

CcGhView ccGhViewForSlug(const QString& slug)
{
    if (slug == QLatin1String("bio-hulemjiin-molekul"))
        return CcGhView::molecule;
    if (slug == QLatin1String("bio-hulemjiin-sav"))
        return CcGhView::jars;
    return CcGhView::earth;
}

}  // namespace zirvel
