#include "app/features/labs/bio_blind_spot/model/bio_blind_spot_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::labs::bio_blind_spot {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kCentreDeg = 15.5;  // the optic disc's centre from the line of gaze
constexpr double kNearDeg = 18.25;   // the band's outer edge
constexpr double kFarDeg = 12.75;    // its inner edge
constexpr double kDotRadiusCm = 0.3;

constexpr BlindSpotStep kOrder[] = {BlindSpotStep::right, BlindSpotStep::left, BlindSpotStep::line,
                                    BlindSpotStep::result};

QString wholeCm(double cm)
{
    return QString::number(static_cast<long long>(std::round(cm)));
}

}  // namespace

QString blindSpotCm(double cm)
{
    const double tenths = std::round(cm * 10.0) / 10.0;
    if (tenths == std::floor(tenths))
        return wholeCm(tenths);
    return bioNum(tenths, 1);
}

QString BlindSpotLayout::spacingLabel() const
{
    return blindSpotCm(spacingCm);
}

QString BlindSpotLayout::rangeLabel() const
{
    return wholeCm(nearCm) + QChar(0x2013) + wholeCm(farCm);
}

std::optional<BlindSpotStep> blindSpotNextOf(BlindSpotStep step)
{
    const int i = int(step);
    if (i + 1 >= int(std::size(kOrder)))
        return std::nullopt;
    return kOrder[i + 1];
}

std::optional<BlindSpotStep> blindSpotBackOf(BlindSpotStep step)
{
    if (step == BlindSpotStep::right || step == BlindSpotStep::result)
        return std::nullopt;
    return kOrder[int(step) - 1];
}

void BlindSpotLab::next()
{
    step = blindSpotNextOf(step).value_or(step);
}

void BlindSpotLab::back()
{
    step = blindSpotBackOf(step).value_or(step);
}

BlindSpotReport BlindSpotLab::report(double lookedSeconds)
{
    if (step == BlindSpotStep::result)
        return BlindSpotReport::accepted;
    if (lookedSeconds < kLookSeconds && !reported())
        return BlindSpotReport::tooSoon;
    reportedSteps.insert(step);
    return BlindSpotReport::accepted;
}

std::array<bool, 3> BlindSpotLab::stars() const
{
    return {reportedSteps.contains(BlindSpotStep::right), reportedSteps.contains(BlindSpotStep::left),
            reportedSteps.contains(BlindSpotStep::line)};
}

int BlindSpotLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

void BlindSpotLab::reset(std::optional<double> spacing)
{
    if (spacing)
        spacingCm = *spacing;
    step = BlindSpotStep::right;
    reportedSteps.clear();
}

namespace blind_spot_geometry {

double pxPerInch(BlindSpotScreen screen)
{
    switch (screen) {
    case BlindSpotScreen::desktop:
        return 100;
    case BlindSpotScreen::smallPhone:
        return 158;
    case BlindSpotScreen::phone:
        return 145;
    case BlindSpotScreen::tablet:
        return 132;
    case BlindSpotScreen::largePhone:
        return 163;
    }
    return 100;
}

double pxPerCm(BlindSpotScreen screen)
{
    return pxPerInch(screen) / 2.54;
}

std::pair<double, double> vanishRangeCm(double s)
{
    if (!(s > 0))
        return {0, 0};
    const double d = s / std::tan(kCentreDeg * kDeg);
    const double a = std::atan(kDotRadiusCm / d) / kDeg;
    const double nearCm = s / std::tan((kNearDeg - a) * kDeg);
    const double farCm = s / std::tan((kFarDeg + a) * kDeg);
    // Marks under about 1.7 cm apart are seen so close that the dot is wider than the band and
    // never lies wholly inside it; the range would read backwards ("4–3"). The dot then vanishes
    // best where its centre sits on the band's centre.
    if (nearCm > farCm)
        return {d, d};
    return {nearCm, farCm};
}

BlindSpotLayout layout(bool rightEye, double extraCm, double pxPerCm, double scale, double width,
                       double spacingCm)
{
    const double u = pxPerCm / scale;
    const double margin = std::max(0.5 * u, 20.0);
    const double mark = 0.6 * u;
    double room = width - 2 * margin - mark;
    if (extraCm > 0)
        room -= extraCm * u;
    room = std::max(room, 0.0);
    const double spacing = std::min(spacingCm * u, room);
    double a = 0;
    if (extraCm > 0)
        a = rightEye ? margin + mark / 2 : width - (margin + mark / 2) - spacing;
    else
        a = width / 2 - spacing / 2;
    const double b = a + spacing;
    BlindSpotLayout out;
    // The dot always lies on the temple side of the open eye.
    out.crossX = rightEye ? a : b;
    out.dotX = rightEye ? b : a;
    out.markSize = mark;
    out.lineWidth = 0.25 * u;
    out.spacingCm = spacing / u;
    std::tie(out.nearCm, out.farCm) = vanishRangeCm(out.spacingCm);
    out.unitsPerCm = u;
    return out;
}

}  // namespace blind_spot_geometry

}  // namespace zirvel::labs::bio_blind_spot
