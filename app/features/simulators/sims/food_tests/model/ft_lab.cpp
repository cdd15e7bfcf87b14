#include "app/features/simulators/sims/food_tests/model/ft_lab.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/food_tests/model/ft_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

QString FtResult::mark() const
{
    if (!valid)
        return QStringLiteral("?");
    if (drops)
        return QString::number(*drops);
    switch (sign) {
    case FtSign::positive: return QStringLiteral("+");
    case FtSign::weak: return QStringLiteral("±");
    case FtSign::negative: return QStringLiteral("−");
    }
    return {};
}

FtFocus ftFocusForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("vitamin")))
        return FtFocus::vitaminC;
    if (s.contains(QLatin1String("tsardool")))
        return FtFocus::starch;
    if (s.endsWith(QLatin1String("-ur")) || s.contains(QLatin1String("-ur-")))
        return FtFocus::seeds;
    return FtFocus::full;
}

const std::vector<FtAction>& ftStepsOf(FtTest test)
{
    using A = FtAction;
    static const std::vector<FtAction> steps[kFtTestCount] = {
        {A::addSample, A::addIodine, A::heat},
        {A::addSample, A::addBenedict, A::heat},
        {A::addSample, A::addNaOH, A::addCuSO4},
        {A::addSample, A::addEthanol, A::pourWater},
        {A::addDcpip, A::addDrop},
    };
    return steps[int(test)];
}

QString ftProblemText(FtProblem problem)
{
    switch (problem) {
    case FtProblem::dirty:
        return ftText("Шил бохир байсан — өмнөх дээжийн үлдэгдэл дүнг өөрчилнө. Угаагаад дахин хий.");
    case FtProblem::iodineHeated:
        return ftText("Иодын сорилыг халаадаггүй — халаахад хар хөх өнгө арилна. Дүн найдваргүй.");
    case FtProblem::biuretOrder:
        return ftText("Эхлээд натрийн гидроксид, дараа нь зэсийн сульфат дусаана. Угаагаад дахин хий.");
    case FtProblem::biuretExcess:
        return ftText("Зэсийн сульфат хэт их — хөх өнгө нил ягааныг дарна. 2–3 дусал хангалттай.");
    case FtProblem::emulsionOrder:
        return ftText("Эхлээд этанолд уусгаж, дараа нь ус руу асгана. Угаагаад дахин хий.");
    }
    return {};
}

FtLab::FtLab(qint64 seed, FtFocus focus)
    : m_focus(focus)
{
    // |seed| mod 3 without overflowing on the most negative seed.
    const qint64 r = seed % 3;
    m_unknown = FtUnknown(r < 0 ? -r : r);
    using F = FtFood;
    using T = FtTest;
    switch (focus) {
    case FtFocus::full:
        m_tests.assign(kFtTests.begin(), kFtTests.end());
        for (int i = 0; i < kFtFoodCount; ++i)
            m_foods.push_back(FtFood(i));
        break;
    case FtFocus::starch:
        m_tests = {T::iodine};
        m_foods = {F::water, F::bread, F::potato, F::rice, F::bean, F::sunflower, F::milk,
                   F::sucrose, F::glucose, F::apple};
        break;
    case FtFocus::seeds:
        m_tests = {T::iodine, T::biuret, T::emulsion};
        m_foods = {F::water, F::rice, F::bean, F::sunflower};
        break;
    case FtFocus::vitaminC:
        m_tests = {T::dcpip};
        m_foods = {F::water, F::seaBuckthorn, F::boiledJuice, F::apple, F::potato, F::milk};
        break;
    }
    for (FtTest t : m_tests)
        m_tubes.emplace_back(t);
    m_selected = m_tests.front();
    const bool hasWater = std::find(m_foods.begin(), m_foods.end(), F::water) != m_foods.end();
    m_food = hasWater && m_foods.size() >= 2 ? m_foods[1] : m_foods.front();
}

bool FtLab::offers(FtTest test) const
{
    return std::find(m_tests.begin(), m_tests.end(), test) != m_tests.end();
}

bool FtLab::offers(FtFood food) const
{
    return std::find(m_foods.begin(), m_foods.end(), food) != m_foods.end();
}

const FtTube& FtLab::tubeOf(FtTest test) const
{
    for (const FtTube& t : m_tubes)
        if (t.test == test)
            return t;
    static const FtTube none;
    return none;
}

FtTube& FtLab::tubeMut(FtTest test)
{
    for (FtTube& t : m_tubes)
        if (t.test == test)
            return t;
    return m_tubes.front();
}

bool FtLab::needsPrep() const
{
    return info().solid && !isPrepared(m_food);
}

bool FtLab::anyHeating() const
{
    return std::any_of(m_tubes.begin(), m_tubes.end(),
                       [](const FtTube& t) { return t.inBath && t.bathMinutes < 5; });
}

std::optional<FtResult> FtLab::result(FtFood food, FtTest test) const
{
    const auto row = m_results.find(food);
    if (row == m_results.end())
        return std::nullopt;
    const auto cell = row->second.find(test);
    if (cell == row->second.end())
        return std::nullopt;
    return cell->second;
}

void FtLab::selectFood(FtFood food)
{
    if (!offers(food))
        return;
    m_food = food;
    m_notice.reset();
}

void FtLab::selectTest(FtTest test)
{
    if (!offers(test))
        return;
    m_selected = test;
    m_notice.reset();
}

void FtLab::prepare()
{
    if (!info().solid)
        return;
    m_prepared.insert(m_food);
    m_notice = FtNotice{FtNoticeKind::ok,
                        m_food == FtFood::unknown
                            ? ftText("Нунтгийг усанд холилоо — шилэнд хийж болно.")
                            : ftTextArgs("{0}: нухуурт устай нухлаа — шилэнд хийж болно.",
                                         {ftText(info().name)})};
}

bool FtLab::act(FtAction action)
{
    m_notice.reset();
    FtTube& tube = tubeMut(m_selected);
    const bool wasFinished = ftRead(tube, m_unknown).finished;
    const QString mashFirst = ftText("Хатуу хүнсийг эхлээд нухуурт бага зэрэг устай нухна.");
    const auto putFood = [&] {
        if (tube.food && *tube.food != m_food) {
            tube.residue = tube.food;
            tube.dirty = true;
        }
        tube.food = m_food;
    };
    switch (action) {
    case FtAction::addSample:
        if (needsPrep()) {
            warn(mashFirst);
            return false;
        }
        if (tube.food == m_food)
            return false;
        putFood();
        tube.steps.push_back(action);
        break;
    case FtAction::addIodine:
    case FtAction::addBenedict:
    case FtAction::addNaOH:
    case FtAction::addEthanol:
    case FtAction::pourWater:
    case FtAction::addDcpip:
        if (tube.has(action))
            return false;
        tube.steps.push_back(action);
        break;
    case FtAction::heat: {
        const bool benedict = tube.test == FtTest::benedict;
        if ((!benedict && tube.test != FtTest::iodine) || tube.inBath)
            return false;
        if (!tube.food || !tube.has(benedict ? FtAction::addBenedict : FtAction::addIodine)) {
            warn(ftTextArgs("Эхлээд шилэнд дээж ба {0} хий.",
                            {benedict ? ftText("Бенедиктийн урвалж") : ftText("иод")}));
            return false;
        }
        tube.inBath = true;
        tube.steps.push_back(action);
        break;
    }
    case FtAction::addCuSO4:
        ++tube.cuDrops;
        if (!tube.has(action))
            tube.steps.push_back(action);
        break;
    case FtAction::addDrop:
        if (!tube.has(FtAction::addDcpip)) {
            warn(ftText("Эхлээд шилэнд 1 см³ DCPIP хий."));
            return false;
        }
        if (needsPrep()) {
            warn(mashFirst);
            return false;
        }
        if (wasFinished)
            return false;
        putFood();
        ++tube.drops;
        if (!tube.has(action))
            tube.steps.push_back(action);
        break;
    }
    afterChange(m_selected);
    return true;
}

void FtLab::afterChange(FtTest test)
{
    const FtTube& tube = tubeOf(test);
    const FtReading r = ftRead(tube, m_unknown);
    if (r.problem && test == m_selected)
        m_notice = FtNotice{FtNoticeKind::danger, ftProblemText(*r.problem)};
    if (!r.finished || !tube.food || !r.sign)
        return;
    auto row = m_results.find(*tube.food);
    if (row == m_results.end()) {
        row = m_results.emplace(*tube.food, std::map<FtTest, FtResult>{}).first;
        m_testedFoods.push_back(*tube.food);
    }
    row->second[test] = FtResult{*r.sign, r.color, r.word, !r.problem, r.endDrops};
}

void FtLab::wash()
{
    tubeMut(m_selected).wash();
    m_notice.reset();
}

void FtLab::washAll()
{
    for (FtTube& t : m_tubes)
        t.wash();
    m_notice = FtNotice{FtNoticeKind::ok, ftText("Бүх шилийг угааж хатаалаа.")};
}

void FtLab::step(double dt)
{
    if (!(dt > 0))
        return;
    for (FtTest test : m_tests) {
        FtTube& t = tubeMut(test);
        if (!t.inBath || t.bathMinutes >= 5)
            continue;
        t.bathMinutes = std::min(5.0, t.bathMinutes + dt);
        afterChange(test);
    }
}

bool FtLab::done(FtAction action) const
{
    const FtTube& t = tube();
    switch (action) {
    case FtAction::addSample: return t.food == m_food;
    case FtAction::addCuSO4:
    case FtAction::addDrop: return false;
    case FtAction::heat: return t.inBath;
    default: return t.has(action);
    }
}

FtNotice FtLab::hint() const
{
    const FtTube& t = tube();
    const auto info_ = [](const QString& text) { return FtNotice{FtNoticeKind::info, text}; };
    if (needsPrep() && !(!t.isEmpty() && t.food == m_food))
        return info_(m_food == FtFood::unknown
                         ? ftText("Нунтгийг эхлээд бага зэрэг усанд холино.")
                         : ftTextArgs("{0}: хатуу хүнсийг эхлээд нухуурт бага зэрэг устай нухна.",
                                      {ftText(info().name)}));
    if (!t.isEmpty() && t.food && *t.food != m_food)
        return {FtNoticeKind::warn, ftText("Шилэнд өмнөх дээж байна — эхлээд угаа.")};
    const FtReading r = ftRead(t, m_unknown);
    if (r.problem)
        return {FtNoticeKind::danger, ftProblemText(*r.problem)};
    if (t.dirty)
        return {FtNoticeKind::danger, ftProblemText(FtProblem::dirty)};
    if (r.finished)
        return {m_food == FtFood::water ? FtNoticeKind::info : FtNoticeKind::ok,
                ftResultSentence(t.test, r, m_food)};
    const QString sample2 = ftText("Шилэнд дээжээс 2 см³ хий.");
    switch (t.test) {
    case FtTest::iodine:
        return info_(!t.food ? sample2 : ftText("Иодын уусмалаас 2–3 дусал дусаа — халаахгүй."));
    case FtTest::benedict:
        if (!t.food)
            return info_(sample2);
        if (!t.has(FtAction::addBenedict))
            return info_(ftText("Ижил хэмжээний (2 см³) Бенедиктийн урвалж нэм."));
        if (!t.inBath)
            return {FtNoticeKind::warn,
                    ftText("Хөх хэвээр — Бенедикт халаахгүй бол өнгөө өөрчлөхгүй. Усан баннд тавь.")};
        return info_(ftTextArgs("Усан банн 80 °C-ээс халуун: {0} мин өнгөрлөө. 3–5 минут хүлээнэ.",
                                {QString::number(int(std::floor(t.bathMinutes)))}));
    case FtTest::biuret:
        if (!t.food)
            return info_(sample2);
        if (!t.has(FtAction::addNaOH))
            return info_(ftText("Натрийн гидроксидын уусмал 2 см³ нэм — идэмхий, шилээ зүү."));
        return info_(ftTextArgs("Зэсийн сульфатаас 2–3 дусал дусаа: {0} дусал.",
                                {QString::number(t.cuDrops)}));
    case FtTest::emulsion:
        if (!t.food)
            return info_(ftText("Хуурай шилэнд дээжийн жижиг хэсэг хий."));
        if (!t.has(FtAction::addEthanol))
            return info_(ftText("Этанол 2 см³ нэмж 1 минут сэгсэр. Этанол шатамхай — галаас хол."));
        return info_(ftText("Шингэнийг 2 см³ хүйтэн устай шил рүү асга."));
    case FtTest::dcpip:
        if (!t.has(FtAction::addDcpip))
            return info_(ftText("Шилэнд хөх DCPIP-ээс 1 см³ хий."));
        return info_(ftTextArgs("Хөх өнгө арилтал дээжийг дуслаар нэм: {0} дусал.",
                                {QString::number(t.drops)}));
    }
    return {};
}

// ---- Tasks ----

QString ftTaskText(FtTask task)
{
    switch (task) {
    case FtTask::milk:
        return ftText("Сүүнд ямар шим бодис байгааг ол: иод, Бенедикт, биурет, эмульсийн сорил хий.");
    case FtTask::sucrose:
        return ftText("Элсэн чихэр Бенедиктийн урвалжид хэрхэх вэ? Глюкозтой харьцуул.");
    case FtTask::unknown:
        return ftText("Үл мэдэгдэх нунтгийг тодорхойл. Дүнгээ усны хяналттай харьцуул.");
    case FtTask::mostSugar:
        return ftText("Талх, төмс, алимны шүүс — аль нь ангижруулагч сахар хамгийн их вэ?");
    case FtTask::vitaminC:
        return ftText("Чацарганы шинэ ба буцалгасан шүүс — алинд нь C витамин их вэ?");
    }
    return {};
}

std::optional<QStringList> ftTaskOptions(FtTask task)
{
    switch (task) {
    case FtTask::unknown:
        return QStringList{ftText("Цардуул"), ftText("Глюкоз"), ftText("Уураг")};
    case FtTask::mostSugar:
        return QStringList{ftText("Талх"), ftText("Төмс"), ftText("Алимны шүүс")};
    case FtTask::vitaminC:
        return QStringList{ftText("Шинэ шүүс"), ftText("Буцалгасан шүүс")};
    default: return std::nullopt;
    }
}

namespace {

using Pair = std::pair<FtFood, FtTest>;

bool okPair(const FtLab& lab, FtFood food, FtTest test)
{
    const auto r = lab.result(food, test);
    return r && r->valid;
}

// The first pair without a reliable result, as the hint that names it.
std::optional<QString> missing(const FtLab& lab, std::initializer_list<Pair> pairs)
{
    for (const auto& [food, test] : pairs) {
        const auto r = lab.result(food, test);
        if (r && r->valid)
            continue;
        // Each part is translated first, then cased and joined: the joined text is no key.
        const QString what = bioInSentence(ftText(ftFoodInfo(food).name)) +
                             QStringLiteral(" — ") + ftTestInSentence(test);
        return r ? ftTextArgs("Найдваргүй дүн: {0}. Шилээ угааж дахин хий.", {what})
                 : ftTextArgs("Дутуу сорил: {0}.", {what});
    }
    return std::nullopt;
}

FtTaskCheck fromMissing(std::optional<QString> hint)
{
    return {!hint, hint};
}

FtTaskCheck wrong(const char* text)
{
    return {false, ftText(text)};
}

FtTest proofTest(FtUnknown u)
{
    switch (u) {
    case FtUnknown::starch: return FtTest::iodine;
    case FtUnknown::glucose: return FtTest::benedict;
    case FtUnknown::protein: return FtTest::biuret;
    }
    return FtTest::iodine;
}

}  // namespace

FtTaskCheck ftCheckTask(FtTask task, const FtLab& lab, std::optional<int> answer)
{
    using F = FtFood;
    using T = FtTest;
    switch (task) {
    case FtTask::milk:
        return fromMissing(missing(lab, {{F::milk, T::iodine},
                                         {F::milk, T::benedict},
                                         {F::milk, T::biuret},
                                         {F::milk, T::emulsion}}));
    case FtTask::sucrose:
        return fromMissing(missing(lab, {{F::sucrose, T::benedict}, {F::glucose, T::benedict}}));
    case FtTask::unknown: {
        const bool anyValid = std::any_of(kFtTests.begin(), kFtTests.end(),
                                          [&](T t) { return okPair(lab, F::unknown, t); });
        if (!anyValid)
            return wrong("Нунтгийг усанд холиод сорил хий.");
        if (!answer)
            return wrong("Дүнгээ хараад доороос хариултаа сонго.");
        if (*answer != int(lab.unknown()))
            return wrong("Буруу байна. Аль урвалжийн өнгө өөрчлөгдсөнийг харьцуул.");
        const T proof = proofTest(lab.unknown());
        const QString name = ftTestInSentence(proof);
        if (!okPair(lab, F::unknown, proof))
            return {false, ftTextArgs("Таамаг зөв ч баталгаа алга: нунтгийг {0}-ийн сорилоор шалга.",
                                      {name})};
        if (!okPair(lab, F::water, proof))
            return {false,
                    ftTextArgs("Усаар хяналт хий: {0}-ийн сорилыг усанд хийж өнгийг харьцуул.",
                               {name})};
        return {true, std::nullopt};
    }
    case FtTask::mostSugar: {
        if (auto hint = missing(lab, {{F::bread, T::benedict},
                                      {F::potato, T::benedict},
                                      {F::apple, T::benedict}}))
            return {false, hint};
        if (!answer)
            return wrong("Өнгийг харьцуулаад хариултаа сонго.");
        if (*answer == 2)
            return {true, std::nullopt};
        return wrong("Буруу байна. Тоосгон улаан тал руу ойр өнгө — сахар их.");
    }
    case FtTask::vitaminC: {
        if (auto hint =
                missing(lab, {{F::seaBuckthorn, T::dcpip}, {F::boiledJuice, T::dcpip}}))
            return {false, hint};
        if (!answer)
            return wrong("Дуслын тоог харьцуулаад хариултаа сонго.");
        if (*answer == 0)
            return {true, std::nullopt};
        return wrong("Буруу байна. Цөөн дусал хэрэгтэй бол C витамин их.");
    }
    }
    return {};
}

QString ftTaskSuccess(FtTask task, const FtLab& lab)
{
    switch (task) {
    case FtTask::milk:
        return ftText("Зөв! Сүүнд ангижруулагч сахар (лактоз), уураг, өөх тос бий; цардуул илрээгүй.");
    case FtTask::sucrose:
        return ftText("Зөв! Элсэн чихэр (сахароз) хөх хэвээр — ангижруулагч бус сахар. Глюкоз тоосгон улаан.");
    case FtTask::unknown:
        switch (lab.unknown()) {
        case FtUnknown::starch:
            return ftText("Зөв! Нунтаг — цардуул: иод хар хөх, ус шаргал хүрэн хэвээр.");
        case FtUnknown::glucose:
            return ftText("Зөв! Нунтаг — глюкоз: Бенедикт тоосгон улаан, ус хөх хэвээр.");
        case FtUnknown::protein:
            return ftText("Зөв! Нунтаг — уураг: биурет нил ягаан, ус хөх хэвээр.");
        }
        return {};
    case FtTask::mostSugar: {
        const auto word = [&](FtFood f) {
            const auto r = lab.result(f, FtTest::benedict);
            return r ? tr(r->word) : QString();
        };
        return ftTextArgs("Зөв! Алимны шүүс {0}, талх {1}, төмс {2}.",
                          {word(FtFood::apple), word(FtFood::bread), word(FtFood::potato)});
    }
    case FtTask::vitaminC: {
        const auto drops = [&](FtFood f) {
            const auto r = lab.result(f, FtTest::dcpip);
            return r && r->drops ? QString::number(*r->drops) : QString();
        };
        const auto dropCount = [&](FtFood f) {
            const auto r = lab.result(f, FtTest::dcpip);
            return r && r->drops ? qint64(*r->drops) : qint64(0);
        };
        return ftTextCount(
            "Зөв! Шинэ шүүс {0}, буцалгасан {1} дусалд — буцалгахад C витамин задарна.",
            dropCount(FtFood::seaBuckthorn),
            {drops(FtFood::seaBuckthorn), drops(FtFood::boiledJuice)});
    }
    }
    return {};
}

const std::array<FtReading, kFtTestCount>& ftPreviewReadings()
{
    using A = FtAction;
    struct Run {
        FtTest test;
        FtFood food;
        std::vector<FtAction> actions;
        double minutes;
    };
    static const std::array<FtReading, kFtTestCount> readings = [] {
        const Run runs[kFtTestCount] = {
            {FtTest::iodine, FtFood::bread, {A::addSample, A::addIodine}, 0},
            {FtTest::benedict, FtFood::glucose, {A::addSample, A::addBenedict, A::heat}, 5},
            {FtTest::biuret, FtFood::eggWhite, {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4},
             0},
            {FtTest::emulsion, FtFood::milk, {A::addSample, A::addEthanol, A::pourWater}, 0},
            {FtTest::dcpip, FtFood::seaBuckthorn, {A::addDcpip, A::addDrop, A::addDrop}, 0},
        };
        std::array<FtReading, kFtTestCount> out;
        for (int i = 0; i < kFtTestCount; ++i) {
            FtLab lab(0);
            lab.selectFood(runs[i].food);
            lab.selectTest(runs[i].test);
            if (ftFoodInfo(runs[i].food).solid)
                lab.prepare();
            for (FtAction a : runs[i].actions)
                lab.act(a);
            if (runs[i].minutes > 0)
                lab.step(runs[i].minutes);
            out[i] = lab.reading(runs[i].test);
        }
        return out;
    }();
    return readings;
}

}  // namespace zirvel
