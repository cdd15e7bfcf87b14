#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::leaf {

namespace {

constexpr LeafPigmentInfo kInfo[] = {
    {"Каротин", "carotene", true, 0.81, 0xFFFBA03F},
    {"Ксантофилл", "xanthophyll", true, 0.59, 0xFFFBE922},
    {"Хлорофилл a", "chlorophyllA", false, 0.375, 0xFF59A9A7},
    {"Хлорофилл b", "chlorophyllB", false, 0.186, 0xFFCCD137},
};

constexpr double kTol = 1e-9;

}  // namespace

const LeafPigmentInfo& leafPigmentInfo(LeafPigment pigment)
{
    return kInfo[int(pigment)];
}

bool leafPigmentIn(LeafPigment pigment, LeafSeason season)
{
    return season == LeafSeason::summer || leafPigmentInfo(pigment).inAutumn;
}

double LeafColorsLab::spot() const
{
    return std::clamp(rubs() / 10, 0.0, 1.0);
}

const char* LeafColorsLab::spotWord() const
{
    if (rubs() <= 0)
        return "Толбогүй";
    if (!spotEnough())
        return "Цайвар";
    if (spotFull())
        return "Маш тод";
    return "Тод";
}

std::array<bool, 3> LeafColorsLab::stars() const
{
    return {strip.strength >= 0.999999999, strip.startAt.has_value() && strip.strength >= 0.599999999, compared};
}

int LeafColorsLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

double LeafColorsLab::easeOut(double x)
{
    const double c = std::clamp(x, 0.0, 1.0);
    return 1 - (1 - c) * (1 - c);
}

double LeafColorsLab::frontOf(std::optional<double> t0, double now, double secs)
{
    if (!t0)
        return 0;
    return easeOut((now - *t0 - kLowerS) / secs);
}

double LeafColorsLab::lowerOf(std::optional<double> t0, double now)
{
    if (!t0)
        return 0;
    return std::clamp((now - *t0) / kLowerS, 0.0, 1.0);
}

double LeafColorsLab::bandOpacity(double s)
{
    if (s <= 0)
        return 0;
    if (s < 0.599999999)
        return s * 0.24 / 0.6 + 0.06;
    return 0.75 + 0.25 * std::clamp((s - 0.6) / 0.4, 0.0, 1.0);
}

double LeafColorsLab::turnOf(double now) const
{
    if (!compareAt || first == LeafSeason::autumn)
        return 0;
    return std::clamp((now - *compareAt) / kTurnS, 0.0, 1.0);
}

bool LeafColorsLab::runDone(double now) const
{
    return strip.startAt && now >= *strip.startAt + kLowerS + kFirstRunS;
}

bool LeafColorsLab::rub(double x)
{
    if (step != LeafStep::rub || !(x > 0) || spotFull())
        return false;
    const double before = std::floor(rubs() + kTol);
    rubbed = std::clamp(rubbed + x, 0.0, kMaxRubbed);
    return std::floor(rubs() + kTol) > before;
}

bool LeafColorsLab::rubOnce()
{
    if (step != LeafStep::rub || spotFull())
        return false;
    // Up to the next whole rub; a count a hair below a whole one (travel in leaf lengths does not
    // divide exactly) counts as that whole one.
    rubbed = std::clamp((std::floor(rubs() + kTol) + 1) * kRubLength, 0.0, kMaxRubbed);
    return true;
}

bool LeafColorsLab::dip(double now)
{
    if (step != LeafStep::dip || strip.startAt || !(rubs() > 0))
        return false;
    strip.startAt = now;
    strip.strength = spot();
    return true;
}

void LeafColorsLab::retryRub()
{
    rubbed = 0;
    strip.clear();
    step = LeafStep::rub;
}

bool LeafColorsLab::startCompare(double now)
{
    if (step != LeafStep::compare || compareAt)
        return false;
    compareAt = now;
    other.startAt = now + turnSecondsFor();
    other.strength = 1;
    return true;
}

bool LeafColorsLab::checkCompare(double now)
{
    if (!other.startAt || now < *other.startAt + kLowerS + kOtherRunS)
        return false;
    compared = true;
    return true;
}

bool LeafColorsLab::canAdvance(double now) const
{
    switch (step) {
    case LeafStep::rub:
        return rubs() > 0;
    case LeafStep::dip:
        return runDone(now) && !paleRun(now);
    case LeafStep::compare:
        return compareAt.has_value();
    case LeafStep::result:
        break;
    }
    return false;
}

void LeafColorsLab::reset(std::optional<LeafSeason> firstSeason)
{
    if (firstSeason)
        first = *firstSeason;
    step = LeafStep::rub;
    rubbed = 0;
    strip.clear();
    other.clear();
    compareAt.reset();
    compared = false;
}

}  // namespace zirvel::labs::leaf
