#pragma once
// The red-cabbage lab: purple juice stirred out of chopped cabbage in hot water, six household
// liquids tested in cups of it, and lemon juice dripped into juice that baking soda turned blue
// until it goes pink. The colours and their names come from the red-cabbage band table of the
// chemistry kit. A plain object: the lab screen changes it through the operations and redraws.
#include <QString>

#include <array>
#include <vector>

namespace zirvel::labs::cabbage {

enum class CabbageCup { lemon, vinegar, water, soda, soap, powder };
enum class CabbageStep { juice, test, mix, result };
enum class CabbageTestStatus { none, neutral, acid, base, both };
enum class CabbageMixStatus { empty, fizzing, acidExcess };
enum class CabbageTone { base, neutral, acid };

inline constexpr std::array<CabbageCup, 6> kCabbageCups = {
    CabbageCup::lemon, CabbageCup::vinegar, CabbageCup::water,
    CabbageCup::soda,  CabbageCup::soap,    CabbageCup::powder};

struct CabbageCupInfo {
    const char* key;    // "lemon", … (keys of the screen's items)
    const char* label;  // Mongolian source text
    double ph;
};
const CabbageCupInfo& cabbageCupInfo(CabbageCup cup);

// The index (0 … 7) of the first band of the red-cabbage table whose upper bound is at least
// `ph`; the last band above every bound.
int cabbageColorBand(double ph);

class CabbageLab {
public:
    static constexpr int kStirStep = 2;         // minutes a stir adds
    static constexpr int kLongestStir = 10;     // minutes
    static constexpr double kDripMl = 5;
    static constexpr double kMostLemonMl = 40;
    static constexpr double kSodaCapacityMl = 16; // lemon juice the soda in the mix takes up
    static constexpr double kPinkPh = 4.5;
    static constexpr double kNeutralPh = 7;

    int stirMinutes = 0;
    std::vector<CabbageCup> tested;  // in the order tested, each once
    double lemonMl = 0;
    bool madePink = false;  // the mix reached pH 4.5 or below since the last reset

    // Each returns whether it was taken; a refused one changes nothing.
    bool stir();
    bool test(CabbageCup cup);
    bool drip();
    void clearCups() { tested.clear(); }
    void resetMix() { lemonMl = 0; }
    void reset() { *this = CabbageLab(); }

    double sodaLeft() const;
    bool sodaUsedUp() const;
    bool fizzing() const;
    bool dripping() const;
    // The teaching curve of the mix: the lemon juice first uses up the soda (8.3 − 2r while the
    // share r of the soda used is below 1), then acidifies (6.3 − 1.6(r − 1), not below 4.0).
    double mixPh() const;
    CabbageTone mixTone() const;
    QString mixColorNameMn() const;
    CabbageMixStatus mixStatus() const;
    bool acidFound() const;
    bool baseFound() const;
    CabbageTestStatus testStatus() const;
    int colorCount() const;
    // [acid found, base found, made pink].
    std::array<bool, 3> stars() const { return {acidFound(), baseFound(), madePink}; }
    int starCount() const;
};

}  // namespace zirvel::labs::cabbage
