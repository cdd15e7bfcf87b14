#include "app/features/labs/secret_ink/model/secret_ink_model.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::secret_ink {

namespace curves = platform::time::curves;

namespace {

constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr quint32 kAmber = 0xFFFFF4D6;
constexpr quint32 kGreenish = 0xFFD6F1E7;

// 60 % from red 0xFFD94B3D to white.
constexpr quint32 kScorchBg = 0xFFF0B7B1;

double frac(double x)
{
    return x - std::floor(x);
}

}  // namespace

const char* secretInkKey(SecretInkKind kind)
{
    switch (kind) {
    case SecretInkKind::lemon:
        return "lemon";
    case SecretInkKind::milk:
        return "milk";
    case SecretInkKind::water:
        break;
    }
    return "water";
}

const char* secretInkName(SecretInkKind kind)
{
    switch (kind) {
    case SecretInkKind::lemon:
        return "Нимбэг";
    case SecretInkKind::milk:
        return "Сүү";
    case SecretInkKind::water:
        break;
    }
    return "Ус";
}

void SecretInkLab::pickInk(SecretInkKind kind)
{
    ink = kind;
    phase = SecretInkPhase::blank;
}

void SecretInkLab::pickWord(int index)
{
    word = std::clamp(index, 0, 2);
    phase = SecretInkPhase::blank;
}

bool SecretInkLab::dry()
{
    if (phase != SecretInkPhase::wet)
        return false;
    phase = SecretInkPhase::dry;
    dried[ink] = word;
    return true;
}

std::vector<SecretInkKind> SecretInkLab::papers() const
{
    std::vector<SecretInkKind> out;
    for (SecretInkKind k : kSecretInks)
        if (isDried(k))
            out.push_back(k);
    return out;
}

int SecretInkLab::wordOf(SecretInkKind kind) const
{
    const auto it = dried.find(kind);
    return it == dried.end() ? word : it->second;
}

bool SecretInkLab::heatUp()
{
    if (heat >= kMaxHeat)
        return false;
    heat = std::min(heat + 1, kMaxHeat);
    return true;
}

double SecretInkLab::revealOpacity(SecretInkKind kind, int heat)
{
    static constexpr std::array<double, 6> kLemon = {0, 0.15, 0.45, 0.85, 1.0, 1.0};
    static constexpr std::array<double, 6> kMilk = {0, 0, 0.2, 0.5, 0.75, 0.85};
    const int h = std::clamp(heat, 0, kMaxHeat);
    switch (kind) {
    case SecretInkKind::lemon:
        return kLemon[h];
    case SecretInkKind::milk:
        return kMilk[h];
    case SecretInkKind::water:
        break;
    }
    return 0;
}

SecretInkHeatStage SecretInkLab::heatStage() const
{
    if (heat <= 0)
        return SecretInkHeatStage::cold;
    if (heat >= kMaxHeat)
        return SecretInkHeatStage::scorched;
    return heat >= 3 ? SecretInkHeatStage::revealed : SecretInkHeatStage::warming;
}

std::optional<SecretInkKind> SecretInkLab::bestPaper() const
{
    std::optional<SecretInkKind> best;
    for (SecretInkKind k : papers())
        if (!best || paperOpacity(k) > paperOpacity(*best))
            best = k;
    return best;
}

bool SecretInkLab::revealedSecret() const
{
    for (SecretInkKind k : papers())
        if (k != SecretInkKind::water && paperRevealed(k))
            return true;
    return false;
}

bool SecretInkLab::comparedWithWater() const
{
    return heat > 0 && isDried(SecretInkKind::water)
           && (isDried(SecretInkKind::lemon) || isDried(SecretInkKind::milk));
}

std::array<bool, 3> SecretInkLab::stars() const
{
    return {revealedSecret(), notScorched(), comparedWithWater()};
}

int SecretInkLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

SecretInkStatus secretInkStatus(const SecretInkLab& lab, SecretInkStep step)
{
    if (step == SecretInkStep::write) {
        switch (lab.phase) {
        case SecretInkPhase::blank:
            return {"Бэхээ сонгоод бич", kWhite};
        case SecretInkPhase::wet:
            return {"Нойтон байхад бага зэрэг харагдана — хатаа", kAmber};
        case SecretInkPhase::dry:
            break;
        }
        return {"Алга боллоо! Одоо халааж илрүүлнэ", kGreenish};
    }
    const bool lemon = lab.isDried(SecretInkKind::lemon);
    const bool milk = lab.isDried(SecretInkKind::milk);
    const bool water = lab.isDried(SecretInkKind::water);
    switch (lab.heatStage()) {
    case SecretInkHeatStage::cold:
        return {"Халааж эхэл!", kWhite};
    case SecretInkHeatStage::warming:
        if (lemon)
            return {"Нимбэгний бичиг гарч ирж байна…", kAmber};
        if (milk)
            return {"Сүүний бичиг удаан гарна — халаасаар!", kAmber};
        return {"Ус юу ч үлдээсэнгүй", kWhite};
    case SecretInkHeatStage::revealed:
        if (lemon && milk && water)
            return {"Нимбэг, сүү гарлаа — ус юу ч үгүй!", kGreenish};
        if (lemon && milk)
            return {"Нимбэг, сүү гарлаа!", kGreenish};
        if (lemon && water)
            return {"Нимбэг гарлаа — ус юу ч үгүй!", kGreenish};
        if (milk && water)
            return {"Сүү гарлаа — ус юу ч үгүй!", kGreenish};
        if (lemon || milk)
            return {"Бичиг гарлаа!", kGreenish};
        return {"Ус юу ч үлдээсэнгүй", kWhite};
    case SecretInkHeatStage::scorched:
        break;
    }
    return {"Хэт халлаа! Цаас түлэгдэж байна", kScorchBg};
}

int secretInkDevLevel(SecretInkKind kind, int heat)
{
    int level = 0;
    if (kind == SecretInkKind::lemon)
        level = heat;
    else if (kind == SecretInkKind::milk)
        level = std::max(heat - 1, 0);
    return std::clamp(level, 0, SecretInkLab::kMaxHeat);
}

QPointF secretInkTip(double s)
{
    const QPointF rest(388, 70);
    if (s <= 0 || s >= 1)
        return rest;
    if (s < 0.18) {
        const double k = s / 0.18;
        return rest + (QPointF(178, 150) - rest) * k;
    }
    if (s >= 0.82) {
        const double k = (s - 0.82) / 0.18;
        return QPointF(304, 150) + (rest - QPointF(304, 150)) * k;
    }
    static constexpr std::array<double, 9> z = {0, -14, 14, -14, 14, -14, 14, -14, 0};
    const double p = (s - 0.18) / 0.64;
    const double a = 8 * p;
    const int j = std::min(int(std::floor(a)), 7);
    return {178 + 126 * p, 150 + z[j] + (z[j + 1] - z[j]) * curves::easeInOut(a - j)};
}

double secretInkLetterDelay(int index, int seed)
{
    return frac(std::sin((index + seed) * 12.9898 + 78.233) * 43758.5453) * 0.7;
}

double secretInkLetterOpacity(double t, int index, int seed)
{
    const double d = secretInkLetterDelay(index, seed);
    return 1 - curves::easeIn(std::clamp((t - d) / 0.9, 0.0, 1.0));
}

std::optional<SecretInkWisp> secretInkWisp(double t, int i)
{
    const double tau = (t - 0.25 * i) / 1.2;
    if (!(tau > 0 && tau < 1))
        return std::nullopt;
    const double opacity =
        tau < 0.2 ? 0.7 * curves::easeOut(tau / 0.2) : 0.7 * (1 - curves::easeOut((tau - 0.2) / 0.8));
    return SecretInkWisp{46 * curves::easeOut(tau), opacity};
}

QSizeF secretInkSpot(int n, double level)
{
    static constexpr double kSpots[6][5][2] = {
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {{0.3, 0.6}, {0.22, 0.44}, {0, 0}, {0.26, 0.5}, {0, 0}},
        {{0.52, 1.0}, {0.46, 0.9}, {0.36, 0.7}, {0.44, 0.86}, {0.3, 0.6}},
        {{0.84, 1.6}, {0.76, 1.5}, {0.66, 1.3}, {0.72, 1.4}, {0.58, 1.1}},
        {{1.5, 2.6}, {1.4, 2.4}, {1.3, 2.3}, {1.3, 2.3}, {1.2, 2.2}},
        {{1.5, 2.6}, {1.4, 2.4}, {1.3, 2.3}, {1.3, 2.3}, {1.2, 2.2}},
    };
    const int j = std::clamp(int(std::floor(level)), 0, 4);
    const double f = std::clamp(level - j, 0.0, 1.0);
    const auto* a = kSpots[j][n];
    const auto* b = kSpots[j + 1][n];
    return {a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f};
}

QPointF secretInkSpotAnchor(int n)
{
    static constexpr double kAnchors[5][2] = {{0.22, 0.45}, {0.48, 0.62}, {0.7, 0.35}, {0.88, 0.6}, {0.36, 0.28}};
    return {kAnchors[n][0], kAnchors[n][1]};
}

SecretInkWriteGeo::SecretInkWriteGeo(QSizeF size)
    : u(std::max(std::min(size.width() / 480, (size.height() - kBench) / 270), 0.3))
    , dx((size.width() - 480 * u) / 2)
    , cupDy(size.height() - kBench - 270 * u)
    , dy(std::max(cupDy, 0.0) / 2)
    , sheet(dx + 96 * u, dy + 58 * u, 290 * u, 200 * u)
{
}

}  // namespace zirvel::labs::secret_ink
