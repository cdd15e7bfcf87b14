#pragma once
// The food plate's constant lesson tables, generated into data/fp_tables.cpp (do not edit it by hand).

namespace zirvel::fp_data {

inline constexpr int kFoodCount = 18;
inline constexpr int kNutrientCount = 11;
inline constexpr int kCaseCount = 6;
inline constexpr int kTaskCount = 5;

// A text in its two wordings: for the minerals lesson (ions) and the everyday one.
struct VocabText {
    const char* ions;
    const char* nutrition;
};

extern const char* const kLevelRows[kFoodCount];
extern const int kCaseMeals[kCaseCount][3][4];
extern const int kCaseTargetTotal[kCaseCount];
extern const VocabText kRole[kNutrientCount];
extern const VocabText kDeficiency[kNutrientCount];
extern const VocabText kLessonNote[kNutrientCount];
extern const char* const kTaskText[kTaskCount];
extern const char* const kTaskSuccess[kTaskCount];

}  // namespace zirvel::fp_data
