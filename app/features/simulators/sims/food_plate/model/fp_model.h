#pragma once
// The food plate: eighteen foods put into the three meals of a day, and how well the day covers
// eleven nutrients. Each food brings each nutrient at one of four levels worth 0, 1, 4 or 8
// points (a teaching scale of an ordinary portion, not milligrams); a row is enough from 8 points.
// The what-is-missing exercise hands the learner a prepared day with one low row to find and fix
// with one food. Everything here is pure and recomputed on demand; the texts come translated.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zirvel {

enum class FpMode { plate, missing };
// Which wording the mineral texts use: everyday words, or ions for the minerals lesson.
enum class FpVocab { nutrition, ions };
enum class FpNutrient { carb, protein, fat, vitA, vitC, vitD, calcium, iron, iodine, fibre, water };
enum class FpSection { macro, vitamin, mineral, other };
enum class FpLevel { none, little, some, rich };
enum class FpStatus { none, low, mid, enough };
enum class FpFood {
    bread,
    brownBread,
    rice,
    potato,
    mutton,
    liver,
    fish,
    milk,
    yoghurt,
    aaruul,
    egg,
    carrot,
    cabbage,
    seaBuckthorn,
    apple,
    butter,
    salt,
    water,
};
enum class FpMeal { breakfast, lunch, dinner };
enum class FpCase { vitC, iron, calcium, iodine, vitA, fibre };
enum class FpPick { found, wrong };
enum class FpTask { singleFood, dairy, allEnough, fixVitC, ironTwoWays };

inline constexpr int kFpNutrientCount = 11;
inline constexpr int kFpFoodCount = 18;
inline constexpr int kFpCaseCount = 6;
inline constexpr int kFpTaskCount = 5;
inline constexpr int kFpMealCapacity = 3;
// The points that make a row enough, and fill its bar.
inline constexpr int kFpEnoughPoints = 8;

const std::array<FpNutrient, kFpNutrientCount>& fpNutrients();
const std::array<FpFood, kFpFoodCount>& fpFoods();
const std::array<FpMeal, 3>& fpMeals();
const std::array<FpCase, kFpCaseCount>& fpCases();
const std::array<FpSection, 4>& fpSections();
// The shelf: three rows of six foods.
const std::array<std::array<FpFood, 6>, 3>& fpShelfRows();

// "bread", "seaBuckthorn": the member's name, for control keys.
QString fpFoodKey(FpFood food);
QString fpNutrientKey(FpNutrient nutrient);
QString fpMealKey(FpMeal meal);

// ---- Table lookups ----
FpLevel fpLevel(FpFood food, FpNutrient nutrient);
int fpLevelPoints(FpLevel level);
FpStatus fpStatusOf(int total);
FpSection fpSectionOf(FpNutrient nutrient);
int fpShelfFlex(FpFood food);
FpNutrient fpCaseTarget(FpCase c);
FpMode fpTaskMode(FpTask task);
// The foods, in food order, rich in the nutrient.
QList<FpFood> fpRichIn(FpNutrient nutrient);
// The nutrients, in row order, that the food brings at exactly this level.
QList<FpNutrient> fpNutrientsAt(FpFood food, FpLevel level);

// ---- Names (translated) ----
QString fpModeName(FpMode mode);
QString fpNutrientName(FpNutrient nutrient);
// The name inside a sentence: lower case, the vitamins keeping their letter.
QString fpNutrientLower(FpNutrient nutrient);
// "нүүрс усаар": the instrumental form of "rich in ...".
QString fpNutrientInstr(FpNutrient nutrient);
// The row label: the letter alone for a vitamin (never translated), else the name.
QString fpRowLabel(FpNutrient nutrient);
QString fpSectionName(FpSection section);
QString fpLevelName(FpLevel level);
QString fpStatusName(FpStatus status);
QString fpFoodName(FpFood food);
// The label of a chip: the name, or a shorter one where the name is long.
QString fpFoodShort(FpFood food);
QString fpFoodLower(FpFood food);
QString fpMealName(FpMeal meal);

// ---- A day of three meals ----
class FpDay {
public:
    FpDay() = default;
    // Each meal gets its own copy of its list (missing meals stay empty).
    explicit FpDay(const std::array<QList<FpFood>, 3>& meals);

    // Breakfast, then lunch, then dinner; repeats kept.
    QList<FpFood> foods() const;
    int count() const;
    bool isEmpty() const { return count() == 0; }
    bool contains(FpFood food) const;
    const QList<FpFood>& meal(FpMeal meal) const { return m_meals[int(meal)]; }

    // Takes the food out of the meal when it is there; else adds it unless the meal is full.
    // False only when a full meal refuses it.
    bool toggle(FpMeal meal, FpFood food);
    void remove(FpMeal meal, FpFood food);
    void clear();

    bool operator==(const FpDay&) const = default;

private:
    std::array<QList<FpFood>, 3> m_meals;
};

// The points a list of foods adds up to for every nutrient.
class FpCoverage {
public:
    static FpCoverage of(const QList<FpFood>& foods);

    const QList<FpFood>& foods() const { return m_foods; }
    int total(FpNutrient nutrient) const { return m_totals[int(nutrient)]; }
    FpStatus status(FpNutrient nutrient) const { return fpStatusOf(total(nutrient)); }
    bool enough(FpNutrient nutrient) const { return status(nutrient) == FpStatus::enough; }
    // The bar's fill, total / 8 clamped to 0..1.
    double fill(FpNutrient nutrient) const;
    // The rows at none or low, in row order.
    QList<FpNutrient> lacking() const;
    int enoughCount() const;
    bool allEnough() const { return enoughCount() == kFpNutrientCount; }
    // The distinct foods that bring the nutrient at all, richest first, equal levels in the
    // order they were first met.
    QList<FpFood> bringers(FpNutrient nutrient) const;

private:
    QList<FpFood> m_foods;
    std::array<int, kFpNutrientCount> m_totals{};
};

// The prepared day of a case, one nutrient low.
FpDay fpCaseDay(FpCase c);

// One what-is-missing exercise: find the low row, then fix it with one added food.
class FpMissing {
public:
    explicit FpMissing(FpCase c = FpCase::vitC);

    FpCase which() const { return m_case; }
    const FpDay& day() const { return m_day; }
    bool found() const { return m_found; }
    std::optional<FpFood> added() const { return m_added; }
    // Every food that has made the target enough since the case was chosen, first first.
    const QList<FpFood>& fixers() const { return m_fixers; }

    FpNutrient target() const { return fpCaseTarget(m_case); }
    // The case day's foods, then the added food.
    QList<FpFood> foods() const;
    FpCoverage coverage() const { return FpCoverage::of(foods()); }
    bool fixed() const;

    // Until the low row is found, another row is wrong and changes nothing.
    FpPick pick(FpNutrient nutrient);
    // Refused (false) until the row is found. The added food again takes it off; another food
    // takes its place.
    bool add(FpFood food);

private:
    FpCase m_case;
    FpDay m_day;
    bool m_found = false;
    std::optional<FpFood> m_added;
    QList<FpFood> m_fixers;
};

// ---- Texts (translated) ----
QString fpLowText(FpNutrient nutrient);
QString fpFixedText(FpNutrient nutrient, FpFood food);
QString fpWrongPickText(FpNutrient nutrient, FpStatus status);
// "Тавцан дээр: хонины мах (их), талх (бага)."
QString fpBringersText(const FpCoverage& coverage, FpNutrient nutrient);
QString fpRichText(FpNutrient nutrient);
// "Сүү — их: кальци, ус; дунд: нүүрс ус, уураг, өөх тос."
QString fpFoodSummary(FpFood food);
QString fpRole(FpNutrient nutrient, FpVocab vocab);
QString fpDeficiency(FpNutrient nutrient, FpVocab vocab);
// None for iron.
std::optional<QString> fpLessonNote(FpNutrient nutrient, FpVocab vocab);

// ---- Tasks ----
struct FpCheck {
    bool passed = false;
    std::optional<QString> hint;
};

QString fpTaskText(FpTask task);
QString fpTaskSuccess(FpTask task);
FpCheck fpCheckTask(FpTask task, const FpDay& day, const FpMissing& missing);

// ---- Lesson slug ----
FpMode fpModeForSlug(const QString& slug);
FpVocab fpVocabForSlug(const QString& slug);
// The order the case picker offers the cases in.
std::array<FpCase, kFpCaseCount> fpCaseOrder(FpVocab vocab);

// ---- Drawing fit (pure maths of the food drawings) ----
// The largest scale of a food drawing, relative to the reference tile: 1, 5/6 or 7/9.
double fpSizeFactor(FpFood food);
struct FpBox {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};
// The food's design box, ground shadow included; the food stands on y = 0.
FpBox fpDesignBox(FpFood food);
// Where and how large a food is drawn in a w × h rectangle at (x, y); none at 2 px or less.
struct FpPlacement {
    double scale;
    double originX;
    double originY;
    double inkFactor;
    double berry;
};
std::optional<FpPlacement> fpPlaceFood(FpFood food, double x, double y, double w, double h);
// The thinning of ink outlines in small tiles: 0.682 up to a 17 px side, 1 from 26 px.
double fpInkK(double side);
// How much the sea-buckthorn berries grow at a drawing scale, so that none is under 2 px.
double fpBerryFactor(double scale);

}  // namespace zirvel
