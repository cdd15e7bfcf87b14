#include "app/features/labs/bio_roots/model/bio_roots_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_roots {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180 / kPi;
constexpr double kEps = 1e-9;

constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kPaleYellow = 0xFFFFF4D6;
constexpr quint32 kAmber = 0xFFEAB308;
}  // namespace

std::vector<QPointF> RootsShoot::polyline() const
{
    std::vector<QPointF> out = points;
    out.push_back(tip);
    return out;
}

bool BioRootsLab::plant()
{
    state.planted = true;
    return true;
}

bool BioRootsLab::startClock()
{
    if (!state.planted)
        return false;
    state.clockOn = true;
    return true;
}

void BioRootsLab::advance(double span, double until)
{
    if (!state.planted || !(span > 0))
        return;
    const double limit = std::min(until, kMaxDays);
    double left = span;
    while (left > kEps && state.days < limit) {
        double edge = limit;
        for (double day : {kRootDay, kShootDay})
            if (state.days < day && day < edge)
                edge = day;
        const double h = std::min({left, kSubStep, edge - state.days});
        // A sub-step that reaches an edge ends on it exactly, so the clock's stops and the
        // organs' starts are not missed by a rounding error.
        state.days = h >= edge - state.days ? edge : state.days + h;
        if (state.days > kRootDay)
            grow(state.root, gravityRad(), kRootSpeed, kRootMax, h);
        if (state.days > kShootDay)
            grow(state.shoot, gravityRad() + kPi, kShootSpeed, kShootMax, h);
        left -= h;
    }
}

bool BioRootsLab::runFor(BioRootsStep step, double seconds)
{
    const bool wasOut = rootOut();
    advance(seconds * kDaysPerSecond, step == BioRootsStep::plant ? kPlantEndDay : kMaxDays);
    return !wasOut && rootOut();
}

void BioRootsLab::grow(RootsShoot& organ, double target, double speed, double maxLength, double h)
{
    // A full-grown organ neither lengthens nor bends.
    if (organ.length >= maxLength)
        return;
    const double d = angDiff(target, organ.angle);
    const double factor = std::abs(d) <= kPi / 2 ? std::sin(d) : (d > 0 ? 1.0 : -1.0);
    organ.angle += factor * kTurnRate * h;
    const double s = std::min(speed * h, maxLength - organ.length);
    organ.tip += QPointF(std::cos(organ.angle), std::sin(organ.angle)) * s;
    organ.length += s;
    const QPointF gap = organ.tip - organ.points.back();
    if (std::hypot(gap.x(), gap.y()) >= kPointEvery)
        organ.points.push_back(organ.tip);
}

bool BioRootsLab::setGravity(double deg)
{
    gravityDeg = deg;
    if (std::abs(angDiff(deg / kDeg, state.refGravityDeg / kDeg)) * kDeg < kCountedTurnDeg)
        return false;
    ++state.turns;
    state.refGravityDeg = deg;
    state.lastTurnDay = state.days;
    return true;
}

bool BioRootsLab::shouldRun(BioRootsStep step) const
{
    if (!state.planted || state.days >= kMaxDays || state.root.length >= kRootMax)
        return false;
    switch (step) {
    case BioRootsStep::plant:
        return state.clockOn && state.days < kPlantEndDay;
    case BioRootsStep::turn:
    case BioRootsStep::again:
        return state.days < kRootDay || !settled() || state.days - state.lastTurnDay < 0.5;
    case BioRootsStep::result:
        return false;
    }
    return false;
}

double BioRootsLab::rootErrorDeg() const
{
    return std::abs(angDiff(gravityRad(), state.root.angle)) * kDeg;
}

double BioRootsLab::shootErrorDeg() const
{
    return std::abs(angDiff(gravityRad() + kPi, state.shoot.angle)) * kDeg;
}

bool BioRootsLab::settled() const
{
    return rootErrorDeg() <= kSettledDeg && (!shootOut() || shootErrorDeg() <= kSettledDeg);
}

double BioRootsLab::swell() const
{
    return state.planted ? std::clamp(state.days, 0.0, 1.0) : 0.0;
}

void BioRootsLab::markStep()
{
    state.turnsAtMark = state.turns;
    state.refGravityDeg = gravityDeg;
}

int BioRootsLab::completeRound()
{
    return state.rounds++;
}

void BioRootsLab::reset(std::optional<bool> inDark)
{
    if (inDark)
        dark = *inDark;
    state = RootsState{};
    gravityDeg = 90;
}

bool BioRootsLab::starDown() const
{
    return rootOut() && shootOut() && rootErrorDeg() <= 20 && shootErrorDeg() <= 25;
}

std::array<bool, 3> BioRootsLab::stars() const
{
    return {rootOut(), state.rounds >= 2, starDown()};
}

int BioRootsLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

double BioRootsLab::angDiff(double a, double b)
{
    double r = std::fmod(a - b, 2 * kPi);
    if (r < 0)
        r += 2 * kPi;
    if (r > kPi)
        r -= 2 * kPi;
    return r;
}

namespace {
bool turnStep(BioRootsStep step)
{
    return step == BioRootsStep::turn || step == BioRootsStep::again;
}
}  // namespace

bool bioRootsGoalReached(BioRootsStep step, const BioRootsLab& lab, bool bent)
{
    if (!turnStep(step) || bent || !lab.turnedSinceMark() || !lab.rootOut())
        return false;
    return lab.jarFull() || (lab.settled() && !lab.shouldRun(step));
}

const char* bioRootsNextWarning(BioRootsStep step, const BioRootsLab& lab, bool bent)
{
    switch (step) {
    case BioRootsStep::plant:
        if (!lab.state.planted)
            return "Эхлээд үрээ тавь!";
        if (!lab.state.clockOn)
            return "Эхлээд цагаа урагшлуул!";
        if (lab.state.days < BioRootsLab::kPlantEndDay)
            return "Үндэс гартал хүлээгээрэй!";
        return nullptr;
    case BioRootsStep::turn:
    case BioRootsStep::again:
        if (bent)
            return nullptr;
        return lab.turnedSinceMark() ? "Үндэс махийтал хүлээгээрэй!" : "Эхлээд савыг эргүүл!";
    case BioRootsStep::result:
        return nullptr;
    }
    return nullptr;
}

std::optional<BioRootsStatus> bioRootsStatus(BioRootsStep step, const BioRootsLab& lab, bool bent)
{
    switch (step) {
    case BioRootsStep::plant:
        if (!lab.state.clockOn)
            return std::nullopt;
        if (lab.rootOut())
            return BioRootsStatus{"Үндэс гарлаа!", kMint, kGreen};
        return BioRootsStatus{"Үр ус шингээж хавдаж байна", kWhite, kInk};
    case BioRootsStep::turn:
    case BioRootsStep::again:
        if (!lab.turnedSinceMark() && !bent)
            return std::nullopt;
        if (lab.jarFull() && !lab.settled())
            return BioRootsStatus{"Сав дүүрлээ", kPaleYellow, kAmber};
        if (lab.settled() && !lab.shouldRun(step))
            return BioRootsStatus{step == BioRootsStep::turn ? "Үндэс доош махийлаа!" : "Үндэс дахин доош махийлаа!",
                                  kMint, kGreen};
        return BioRootsStatus{"Үндэс махийж байна", kWhite, kInk};
    case BioRootsStep::result:
        return std::nullopt;
    }
    return std::nullopt;
}

BioRootsClockButton bioRootsClockButton(const BioRootsLab& lab)
{
    if (!lab.state.clockOn)
        return {"ЦАГ УРАГШЛУУЛАХ", "⏩", true};
    if (lab.state.days < BioRootsLab::kPlantEndDay)
        return {"ХҮЛЭЭЖ БАЙНА", "⏳", false};
    return {"ҮНДЭС ГАРЛАА", "✅", false};
}

QString bioRootsSignature(BioRootsStep step, const BioRootsLab& lab, bool bent)
{
    const bool values[] = {lab.state.planted,
                           lab.state.clockOn,
                           lab.rootOut(),
                           lab.state.days >= BioRootsLab::kPlantEndDay,
                           lab.turnedSinceMark(),
                           lab.settled(),
                           lab.jarFull(),
                           bent,
                           lab.shouldRun(step)};
    QString out = QString::number(int(step));
    for (bool v : values)
        out += v ? QStringLiteral("|1") : QStringLiteral("|0");
    return out;
}

RootsGeo::RootsGeo(QSizeF stage)
    : size(stage)
{
    const double w = stage.width(), h = stage.height();
    u = std::max(std::min((h - 50) / 216, (w - 16) / 226), 0.4);
    center = QPointF(w / 2, ((h - 50) - 213 * u) / 2 + 44 + 113 * u);
}

}  // namespace zirvel::labs::bio_roots
