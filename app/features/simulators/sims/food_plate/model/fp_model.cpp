#include "app/features/simulators/sims/food_plate/model/fp_model.h"

#include "app/features/simulators/sims/food_plate/model/fp_tables.h"
#include "app/features/simulators/sims/food_plate/model/fp_text.h"

#include <algorithm>

namespace zirvel {

namespace {

QString t(const char* source)
{
    return fpText(source);
}

QString ta(const char* source, const QStringList& args)
{
    return fpTextArgs(source, args);
}

QString inSentence(const QString& name, bool keepLetters = false)
{
    return fpInSentence(name, keepLetters);
}

bool isVitamin(FpNutrient n)
{
    return fpSectionOf(n) == FpSection::vitamin;
}

// "a, b, c": an empty list gives an empty text.
QString listed(const QStringList& items)
{
    return items.join(QStringLiteral(", "));
}

const char* const kNutrientNames[kFpNutrientCount] = {
    "Нүүрс ус", "Уураг", "Өөх тос", "A витамин", "C витамин", "D витамин",
    "Кальци",   "Төмөр", "Иод",     "Эслэг",     "Ус",
};
const char* const kNutrientInstr[kFpNutrientCount] = {
    "нүүрс усаар",  "уургаар",  "өөх тосоор", "A витаминаар", "C витаминаар", "D витаминаар",
    "кальциар",     "төмрөөр",  "иодоор",     "эслэгээр",     "усаар",
};
const char* const kNutrientKeys[kFpNutrientCount] = {
    "carb", "protein", "fat", "vitA", "vitC", "vitD", "calcium", "iron", "iodine", "fibre", "water",
};
const char* const kFoodNames[kFpFoodCount] = {
    "Талх",   "Хар талх", "Будаа",  "Төмс",      "Хонины мах", "Элэг",
    "Загас",  "Сүү",      "Тараг",  "Ааруул",    "Өндөг",      "Лууван",
    "Байцаа", "Чацаргана", "Алим",  "Цөцгийн тос", "Иоджуулсан давс", "Ус",
};
const char* const kFoodKeys[kFpFoodCount] = {
    "bread",  "brownBread", "rice",    "potato",       "mutton", "liver",  "fish",
    "milk",   "yoghurt",    "aaruul",  "egg",          "carrot", "cabbage", "seaBuckthorn",
    "apple",  "butter",     "salt",    "water",
};
const int kShelfFlex[kFpFoodCount] = {5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 6, 7, 5, 6, 10, 5};

constexpr double kFive6 = 0.8333333333333334;
constexpr double kSeven9 = 0.7777777777777779;

struct Recipe {
    FpBox box;
    double factor;
};
const Recipe kRecipes[kFpFoodCount] = {
    {{-46, -80, 46, 6}, 1},          // bread
    {{-46, -80, 46, 6}, 1},          // brown bread
    {{-68, -95, 68, 8}, kFive6},     // rice
    {{-46.5, -60.2, 48.2, 6}, 1},    // potato
    {{-48.4, -68.1, 62.2, 6}, 1},    // mutton
    {{-48, -56.8, 48.5, 6}, 1},      // liver
    {{-54, -62, 52, 6}, 1},          // fish
    {{-40, -125, 40, 8}, kSeven9},   // milk
    {{-68, -78, 68, 8}, kFive6},     // yoghurt
    {{-50, -60.2, 50, 6}, 1},        // aaruul
    {{-48, -80, 54.4, 6}, 1},        // egg
    {{-44, -100, 44, 6}, 1},         // carrot
    {{-47.2, -74, 47.2, 6}, 1},      // cabbage
    {{-46, -99.2, 54, 6}, 1},        // sea buckthorn
    {{-42, -85.3, 42, 6}, 1},        // apple
    {{-50, -52, 50, 6}, 1},          // butter
    {{-32, -76, 32, 6}, 1},          // salt
    {{-40, -125, 40, 8}, kSeven9},   // water
};

QString fromVocab(const fp_data::VocabText& text, FpVocab vocab)
{
    return t(vocab == FpVocab::ions ? text.ions : text.nutrition);
}

}  // namespace

const std::array<FpNutrient, kFpNutrientCount>& fpNutrients()
{
    static const std::array<FpNutrient, kFpNutrientCount> all = {
        FpNutrient::carb,    FpNutrient::protein, FpNutrient::fat,    FpNutrient::vitA,
        FpNutrient::vitC,    FpNutrient::vitD,    FpNutrient::calcium, FpNutrient::iron,
        FpNutrient::iodine,  FpNutrient::fibre,   FpNutrient::water};
    return all;
}

const std::array<FpFood, kFpFoodCount>& fpFoods()
{
    static const std::array<FpFood, kFpFoodCount> all = [] {
        std::array<FpFood, kFpFoodCount> a{};
        for (int i = 0; i < kFpFoodCount; ++i)
            a[i] = FpFood(i);
        return a;
    }();
    return all;
}

const std::array<FpMeal, 3>& fpMeals()
{
    static const std::array<FpMeal, 3> all = {FpMeal::breakfast, FpMeal::lunch, FpMeal::dinner};
    return all;
}

const std::array<FpCase, kFpCaseCount>& fpCases()
{
    static const std::array<FpCase, kFpCaseCount> all = {FpCase::vitC,   FpCase::iron,
                                                         FpCase::calcium, FpCase::iodine,
                                                         FpCase::vitA,   FpCase::fibre};
    return all;
}

const std::array<FpSection, 4>& fpSections()
{
    static const std::array<FpSection, 4> all = {FpSection::macro, FpSection::vitamin,
                                                 FpSection::mineral, FpSection::other};
    return all;
}

const std::array<std::array<FpFood, 6>, 3>& fpShelfRows()
{
    using F = FpFood;
    static const std::array<std::array<FpFood, 6>, 3> rows = {{
        {F::bread, F::brownBread, F::rice, F::potato, F::mutton, F::liver},
        {F::fish, F::aaruul, F::carrot, F::cabbage, F::seaBuckthorn, F::butter},
        {F::milk, F::yoghurt, F::egg, F::apple, F::water, F::salt},
    }};
    return rows;
}

QString fpFoodKey(FpFood food)
{
    return QString::fromLatin1(kFoodKeys[int(food)]);
}

QString fpNutrientKey(FpNutrient nutrient)
{
    return QString::fromLatin1(kNutrientKeys[int(nutrient)]);
}

QString fpMealKey(FpMeal meal)
{
    static const char* const keys[3] = {"breakfast", "lunch", "dinner"};
    return QString::fromLatin1(keys[int(meal)]);
}

FpLevel fpLevel(FpFood food, FpNutrient nutrient)
{
    switch (fp_data::kLevelRows[int(food)][int(nutrient)]) {
    case 'R':
        return FpLevel::rich;
    case 'S':
        return FpLevel::some;
    case 'L':
        return FpLevel::little;
    default:
        return FpLevel::none;
    }
}

int fpLevelPoints(FpLevel level)
{
    static const int points[4] = {0, 1, 4, 8};
    return points[int(level)];
}

FpStatus fpStatusOf(int total)
{
    if (total >= kFpEnoughPoints)
        return FpStatus::enough;
    if (total >= 4)
        return FpStatus::mid;
    if (total >= 1)
        return FpStatus::low;
    return FpStatus::none;
}

FpSection fpSectionOf(FpNutrient nutrient)
{
    switch (nutrient) {
    case FpNutrient::carb:
    case FpNutrient::protein:
    case FpNutrient::fat:
        return FpSection::macro;
    case FpNutrient::vitA:
    case FpNutrient::vitC:
    case FpNutrient::vitD:
        return FpSection::vitamin;
    case FpNutrient::calcium:
    case FpNutrient::iron:
    case FpNutrient::iodine:
        return FpSection::mineral;
    default:
        return FpSection::other;
    }
}

int fpShelfFlex(FpFood food)
{
    return kShelfFlex[int(food)];
}

FpNutrient fpCaseTarget(FpCase c)
{
    static const FpNutrient targets[kFpCaseCount] = {FpNutrient::vitC,    FpNutrient::iron,
                                                     FpNutrient::calcium, FpNutrient::iodine,
                                                     FpNutrient::vitA,    FpNutrient::fibre};
    return targets[int(c)];
}

FpMode fpTaskMode(FpTask task)
{
    return int(task) < 3 ? FpMode::plate : FpMode::missing;
}

QList<FpFood> fpRichIn(FpNutrient nutrient)
{
    QList<FpFood> out;
    for (FpFood f : fpFoods()) {
        if (fpLevel(f, nutrient) == FpLevel::rich)
            out.push_back(f);
    }
    return out;
}

QList<FpNutrient> fpNutrientsAt(FpFood food, FpLevel level)
{
    QList<FpNutrient> out;
    for (FpNutrient n : fpNutrients()) {
        if (fpLevel(food, n) == level)
            out.push_back(n);
    }
    return out;
}

QString fpModeName(FpMode mode)
{
    return mode == FpMode::plate ? t("Тавцан") : t("Юу дутуу вэ?");
}

QString fpNutrientName(FpNutrient nutrient)
{
    return t(kNutrientNames[int(nutrient)]);
}

QString fpNutrientLower(FpNutrient nutrient)
{
    return inSentence(fpNutrientName(nutrient), isVitamin(nutrient));
}

QString fpNutrientInstr(FpNutrient nutrient)
{
    return t(kNutrientInstr[int(nutrient)]);
}

QString fpRowLabel(FpNutrient nutrient)
{
    switch (nutrient) {
    case FpNutrient::vitA:
        return QStringLiteral("A");
    case FpNutrient::vitC:
        return QStringLiteral("C");
    case FpNutrient::vitD:
        return QStringLiteral("D");
    default:
        return fpNutrientName(nutrient);
    }
}

QString fpSectionName(FpSection section)
{
    static const char* const names[4] = {"ШИМ БОДИС", "ВИТАМИН", "ЭРДЭС БОДИС", "БУСАД"};
    return t(names[int(section)]);
}

QString fpLevelName(FpLevel level)
{
    static const char* const names[4] = {"байхгүй", "бага", "дунд", "их"};
    return t(names[int(level)]);
}

QString fpStatusName(FpStatus status)
{
    static const char* const names[4] = {"байхгүй", "бага", "дунд", "хангалттай"};
    return t(names[int(status)]);
}

QString fpFoodName(FpFood food)
{
    return t(kFoodNames[int(food)]);
}

QString fpFoodShort(FpFood food)
{
    if (food == FpFood::salt)
        return t("Хоолны давс");
    return fpFoodName(food);
}

QString fpFoodLower(FpFood food)
{
    return inSentence(fpFoodName(food));
}

QString fpMealName(FpMeal meal)
{
    static const char* const names[3] = {"Өглөө", "Өдөр", "Орой"};
    return t(names[int(meal)]);
}

// ---- FpDay ----

FpDay::FpDay(const std::array<QList<FpFood>, 3>& meals)
    : m_meals(meals)
{
}

QList<FpFood> FpDay::foods() const
{
    QList<FpFood> out;
    for (const auto& meal : m_meals)
        out.append(meal);
    return out;
}

int FpDay::count() const
{
    int n = 0;
    for (const auto& meal : m_meals)
        n += int(meal.size());
    return n;
}

bool FpDay::contains(FpFood food) const
{
    return std::any_of(m_meals.begin(), m_meals.end(),
                       [food](const QList<FpFood>& m) { return m.contains(food); });
}

bool FpDay::toggle(FpMeal meal, FpFood food)
{
    auto& list = m_meals[int(meal)];
    if (list.removeOne(food))
        return true;
    if (list.size() >= kFpMealCapacity)
        return false;
    list.push_back(food);
    return true;
}

void FpDay::remove(FpMeal meal, FpFood food)
{
    m_meals[int(meal)].removeOne(food);
}

void FpDay::clear()
{
    for (auto& meal : m_meals)
        meal.clear();
}

// ---- FpCoverage ----

FpCoverage FpCoverage::of(const QList<FpFood>& foods)
{
    FpCoverage c;
    c.m_foods = foods;
    for (FpFood f : foods) {
        for (FpNutrient n : fpNutrients())
            c.m_totals[int(n)] += fpLevelPoints(fpLevel(f, n));
    }
    return c;
}

double FpCoverage::fill(FpNutrient nutrient) const
{
    return std::clamp(total(nutrient) / double(kFpEnoughPoints), 0.0, 1.0);
}

QList<FpNutrient> FpCoverage::lacking() const
{
    QList<FpNutrient> out;
    for (FpNutrient n : fpNutrients()) {
        const FpStatus s = status(n);
        if (s == FpStatus::none || s == FpStatus::low)
            out.push_back(n);
    }
    return out;
}

int FpCoverage::enoughCount() const
{
    return int(std::count_if(fpNutrients().begin(), fpNutrients().end(),
                             [this](FpNutrient n) { return enough(n); }));
}

QList<FpFood> FpCoverage::bringers(FpNutrient nutrient) const
{
    QList<FpFood> out;
    for (FpFood f : m_foods) {
        if (fpLevel(f, nutrient) != FpLevel::none && !out.contains(f))
            out.push_back(f);
    }
    std::stable_sort(out.begin(), out.end(), [nutrient](FpFood a, FpFood b) {
        return int(fpLevel(a, nutrient)) > int(fpLevel(b, nutrient));
    });
    return out;
}

// ---- Cases ----

FpDay fpCaseDay(FpCase c)
{
    std::array<QList<FpFood>, 3> meals;
    for (int m = 0; m < 3; ++m) {
        for (int food : fp_data::kCaseMeals[int(c)][m]) {
            if (food >= 0)
                meals[m].push_back(FpFood(food));
        }
    }
    return FpDay(meals);
}

FpMissing::FpMissing(FpCase c)
    : m_case(c)
    , m_day(fpCaseDay(c))
{
}

QList<FpFood> FpMissing::foods() const
{
    QList<FpFood> out = m_day.foods();
    if (m_added)
        out.push_back(*m_added);
    return out;
}

bool FpMissing::fixed() const
{
    return m_found && m_added && coverage().enough(target());
}

FpPick FpMissing::pick(FpNutrient nutrient)
{
    if (!m_found && nutrient != target())
        return FpPick::wrong;
    m_found = true;
    return FpPick::found;
}

bool FpMissing::add(FpFood food)
{
    if (!m_found)
        return false;
    if (m_added == food)
        m_added.reset();
    else
        m_added = food;
    if (fixed() && !m_fixers.contains(*m_added))
        m_fixers.push_back(*m_added);
    return true;
}

// ---- Texts ----

QString fpLowText(FpNutrient nutrient)
{
    return ta("Энэ тавцанд {0} бага байна.", {fpNutrientLower(nutrient)});
}

QString fpFixedText(FpNutrient nutrient, FpFood food)
{
    return ta("Энэ тавцанд {0} бага байсан — {1} нэмэхэд хангалттай боллоо.",
              {fpNutrientLower(nutrient), fpFoodLower(food)});
}

QString fpWrongPickText(FpNutrient nutrient, FpStatus status)
{
    return ta("{0} энэ тавцанд {1} байна — бага мөрийг хайгаарай.",
              {fpNutrientName(nutrient), fpStatusName(status)});
}

QString fpBringersText(const FpCoverage& coverage, FpNutrient nutrient)
{
    const QList<FpFood> foods = coverage.bringers(nutrient);
    if (foods.isEmpty())
        return ta("Тавцан дээр {0} авчрах хүнс алга.", {fpNutrientLower(nutrient)});
    QStringList items;
    for (FpFood f : foods)
        items << QStringLiteral("%1 (%2)").arg(fpFoodLower(f), fpLevelName(fpLevel(f, nutrient)));
    return ta("Тавцан дээр: {0}.", {listed(items)});
}

QString fpRichText(FpNutrient nutrient)
{
    QStringList names;
    for (FpFood f : fpRichIn(nutrient))
        names << fpFoodLower(f);
    return ta("Хүснэгтэд {0} баялаг: {1}.", {fpNutrientInstr(nutrient), listed(names)});
}

QString fpFoodSummary(FpFood food)
{
    auto names = [food](FpLevel level) {
        QStringList out;
        for (FpNutrient n : fpNutrientsAt(food, level))
            out << fpNutrientLower(n);
        return listed(out);
    };
    QStringList parts;
    if (!fpNutrientsAt(food, FpLevel::rich).isEmpty())
        parts << ta("их: {0}", {names(FpLevel::rich)});
    if (!fpNutrientsAt(food, FpLevel::some).isEmpty())
        parts << ta("дунд: {0}", {names(FpLevel::some)});
    return fpFoodName(food) + QStringLiteral(" — ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(".");
}

QString fpRole(FpNutrient nutrient, FpVocab vocab)
{
    return fromVocab(fp_data::kRole[int(nutrient)], vocab);
}

QString fpDeficiency(FpNutrient nutrient, FpVocab vocab)
{
    return fromVocab(fp_data::kDeficiency[int(nutrient)], vocab);
}

std::optional<QString> fpLessonNote(FpNutrient nutrient, FpVocab vocab)
{
    const auto& text = fp_data::kLessonNote[int(nutrient)];
    if (!text.nutrition)
        return std::nullopt;
    return fromVocab(text, vocab);
}

// ---- Tasks ----

QString fpTaskText(FpTask task)
{
    return t(fp_data::kTaskText[int(task)]);
}

QString fpTaskSuccess(FpTask task)
{
    return t(fp_data::kTaskSuccess[int(task)]);
}

FpCheck fpCheckTask(FpTask task, const FpDay& day, const FpMissing& missing)
{
    auto hint = [](QString text) { return FpCheck{false, std::move(text)}; };
    switch (task) {
    case FpTask::singleFood:
        if (day.count() == 1)
            return {true, std::nullopt};
        return hint(day.isEmpty() ? t("Нэг хүнсийг дарж тавцанд тавь.")
                                  : t("Тавцан дээрх хүнсийг дарж хасаад ганцыг үлдээ."));
    case FpTask::dairy: {
        QStringList left;
        for (FpFood f : {FpFood::milk, FpFood::yoghurt, FpFood::aaruul}) {
            if (!day.contains(f))
                left << fpFoodName(f);
        }
        if (left.isEmpty())
            return {true, std::nullopt};
        return hint(ta("Үлдсэн: {0}.", {listed(left)}));
    }
    case FpTask::allEnough: {
        const FpCoverage cov = FpCoverage::of(day.foods());
        std::optional<FpMeal> empty;
        for (FpMeal m : fpMeals()) {
            if (!empty && day.meal(m).isEmpty())
                empty = m;
        }
        if (cov.allEnough() && !empty)
            return {true, std::nullopt};
        if (cov.allEnough())
            return hint(ta("{0} хоол хоосон байна.", {fpMealName(*empty)}));
        FpNutrient first = FpNutrient::carb;
        const auto lacking = cov.lacking();
        if (!lacking.isEmpty()) {
            first = lacking.front();
        } else {
            for (FpNutrient n : fpNutrients()) {
                if (!cov.enough(n)) {
                    first = n;
                    break;
                }
            }
        }
        return hint(ta("{0} хараахан хангалттай биш.", {fpNutrientName(first)}));
    }
    case FpTask::fixVitC:
    case FpTask::ironTwoWays: {
        const bool vitC = task == FpTask::fixVitC;
        if (missing.which() != (vitC ? FpCase::vitC : FpCase::iron))
            return hint(t("Даалгаврын тавцанг сонго."));
        if (!missing.found())
            return hint(t("Эхлээд бага мөрийг дарж ол."));
        if (vitC) {
            if (missing.fixed())
                return {true, std::nullopt};
            return hint(t("Доорх хүнснээс нэгийг дарж нэм."));
        }
        if (missing.fixers().size() >= 2)
            return {true, std::nullopt};
        if (missing.fixers().isEmpty())
            return hint(t("Төмөр хангалттай болох нэг хүнс нэм."));
        return hint(t("Одоо өөр хүнсээр сольж засаж үз."));
    }
    }
    return {};
}

// ---- Lesson slug ----

FpMode fpModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    for (const char* word : {"dutval", "dutuu", "erdes"}) {
        if (s.contains(QLatin1String(word)))
            return FpMode::missing;
    }
    return FpMode::plate;
}

FpVocab fpVocabForSlug(const QString& slug)
{
    return slug.toLower().contains(QLatin1String("erdes")) ? FpVocab::ions : FpVocab::nutrition;
}

std::array<FpCase, kFpCaseCount> fpCaseOrder(FpVocab vocab)
{
    using C = FpCase;
    if (vocab == FpVocab::ions)
        return {C::iron, C::iodine, C::calcium, C::vitC, C::vitA, C::fibre};
    return {C::vitC, C::iron, C::calcium, C::iodine, C::vitA, C::fibre};
}

// ---- Drawing fit ----

double fpSizeFactor(FpFood food)
{
    return kRecipes[int(food)].factor;
}

FpBox fpDesignBox(FpFood food)
{
    return kRecipes[int(food)].box;
}

double fpInkK(double side)
{
    return std::clamp((side - 17) / 9 * 0.35 + 0.75, 0.75, 1.1) / 1.1;
}

double fpBerryFactor(double scale)
{
    // 6.6 is a berry's horizontal radius in design units.
    return std::clamp(2 / (scale * 6.6), 1.0, 1.7);
}

std::optional<FpPlacement> fpPlaceFood(FpFood food, double x, double y, double w, double h)
{
    if (!(w > 2) || !(h > 2))
        return std::nullopt;
    const FpBox box = fpDesignBox(food);
    // The reference tile of 116 × 107 units caps how large a short food may grow.
    const double tile = std::min(w / 116, h / 107);
    const double fit = std::min(w / box.width(), h / box.height());
    const double s = std::min(fit, tile * fpSizeFactor(food) * 1.25);
    FpPlacement p;
    p.scale = s;
    p.originX = x + w / 2 - (box.left + box.right) / 2 * s;
    p.originY = y + h - box.bottom * s;
    p.inkFactor = fpInkK(std::min(w, h));
    p.berry = food == FpFood::seaBuckthorn ? fpBerryFactor(s) : 1.0;
    return p;
}

}  // namespace zirvel
