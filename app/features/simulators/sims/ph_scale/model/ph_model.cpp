#include "app/features/simulators/sims/ph_scale/model/ph_model.h"

#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ph {

namespace {
constexpr double kKw = 1e-14;
constexpr double kGravity = 900;  // px/s²
}  // namespace

const std::array<Liquid, 12>& phLiquids()
{
    static const std::array<Liquid, 12> liquids = {{
        {QStringLiteral("Аккумуляторын хүчил"), 0xFFEEDA0B, 1.0},
        {QStringLiteral("Нимбэгний шүүс"), 0xFFF2E33A, 2.3},
        {QStringLiteral("Хийжүүлсэн ундаа"), 0xFFA9D06B, 2.5},
        {QStringLiteral("Жүржийн шүүс"), 0xFFF3A233, 3.5},
        {QStringLiteral("Кофе"), 0xFF6F4A32, 5.0},
        {QStringLiteral("Тахианы шөл"), 0xFFE4D98C, 5.8},
        {QStringLiteral("Сүү"), 0xFFF4F2E9, 6.5},
        {QStringLiteral("Ус"), 0xFFD8EFF2, 7.0},
        {QStringLiteral("Шүлс"), 0xFFCFE7EC, 7.4},
        {QStringLiteral("Цус"), 0xFFCF2A24, 7.4},
        {QStringLiteral("Гарын саван"), 0xFFC46FDD, 10.0},
        {QStringLiteral("Хоолой цэвэрлэгч"), 0xFFE7E24A, 13.0},
    }};
    return liquids;
}

double mixPH(double phA, double volA, double phB, double volB)
{
    const double total = volA + volB;
    if (!(total > 0))
        return std::clamp(phA, 0.0, 14.0);
    const double hA = std::pow(10.0, -phA), hB = std::pow(10.0, -phB);
    const double net = (hA * volA + hB * volB) / total - (kKw / hA * volA + kKw / hB * volB) / total;
    const double root = std::sqrt(net * net + 4 * kKw);
    // For a base the textbook root (net + √…) / 2 subtracts two nearly equal numbers and loses
    // the digits that the readout shows near 14; the conjugate form keeps them.
    const double h = net >= 0 ? (net + root) / 2 : 2 * kKw / (root - net);
    return std::clamp(-std::log(h) / 2.302585092994046, 0.0, 14.0);
}

const Liquid& PhBeakerState::liquid() const
{
    return phLiquids()[size_t(std::clamp(sel, 0, int(phLiquids().size()) - 1))];
}

bool PhBeakerState::probeIn() const
{
    return probe.x() >= beaker.left() && probe.x() < beaker.right() && probe.y() >= fillTop()
        && probe.y() < beaker.bottom();
}

QColor PhBeakerState::fillColor() const
{
    const Liquid& l = liquid();
    const double t = l.ph == 7.0 ? 1.0 : std::clamp(std::abs(ph - 7) / std::abs(l.ph - 7), 0.0, 1.0);
    return platform::ui::lerpColor(QColor::fromRgba(kPaleWater), QColor::fromRgba(l.color), t);
}

QPointF PhBeakerState::probeHome() const
{
    return {scaleRect.right() + 0.04 * stage.width(), scaleRect.bottom() + 0.05 * stage.height()};
}

QRectF PhBeakerState::dropperZone() const
{
    const double w = dropper.width();
    return QRectF(dropper.center().x() - w, dropper.top() - 1.9 * w, 2 * w,
                  dropper.height() + 1.9 * w + 8);
}

QRectF PhBeakerState::probeZone() const
{
    const double half = 1.4 * probeRadius();
    return QRectF(probe - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

void PhBeakerState::layout(QSizeF size)
{
    stage = size;
    const double w = size.width(), h = size.height();
    scaleRect = QRectF(0.07 * w, 0.11 * h, 0.05 * w, 0.62 * h);
    beaker = QRectF(0.33 * w, 0.34 * h, 0.34 * w, 0.50 * h);
    const double dw = 0.045 * w, dh = 0.15 * h;
    dropper = QRectF(beaker.center().x() - dw / 2, 0.14 * h - dh / 2, dw, dh);
    waterTap = QPointF(beaker.right() - 0.24 * beaker.width(), 0.22 * h);
    drainTap = QPointF(beaker.left(), beaker.bottom() - 0.05 * h);
    // A stage with no room yet would park the probe in a corner for good.
    if (!probePlaced && w > 0 && h > 0) {
        probe = probeHome();
        probePlaced = true;
    }
}

void PhBeakerState::onTick(platform::time::Micros elapsed)
{
    step(m_delta.next(elapsed));
}

void PhBeakerState::step(double dt)
{
    dt = std::clamp(dt, 0.0, 0.05);
    if (waterOn && volume < kMaxVolume) {
        const double add = std::min(kWaterRate * dt, kMaxVolume - volume);
        if (add > 0) {
            ph = mixPH(ph, volume, 7, add);
            volume += add;
        }
    }
    if (drainOn && volume > kMinVolume)
        volume = std::max(volume - kDrainRate * dt, kMinVolume);
    for (Drop& d : drops) {
        d.vy += kGravity * dt;
        d.y += d.vy * dt;
    }
    const double surface = fillTop();
    std::erase_if(drops, [surface](const Drop& d) { return d.y >= surface; });
    ++frame;
}

void PhBeakerState::addLiquid()
{
    if (volume >= kMaxVolume)
        return;
    ph = mixPH(ph, volume, liquid().ph, kDropperVolume);
    volume = std::min(volume + kDropperVolume, kMaxVolume);
    drops.push_back({dropper.bottom(), 40});
    ++frame;
}

void PhBeakerState::selectLiquid(int index)
{
    sel = std::clamp(index, 0, int(phLiquids().size()) - 1);
    ph = liquid().ph;
    volume = 0.5;
    ++frame;
}

void PhBeakerState::reset()
{
    sel = kWaterIndex;
    ph = 7.0;
    volume = 0.5;
    waterOn = false;
    drainOn = false;
    drops.clear();
    if (stage.width() > 0 && stage.height() > 0)
        probe = probeHome();
    ++frame;
}

void PhBeakerState::moveProbe(QPointF delta)
{
    const QPointF p = probe + delta;
    probe = QPointF(std::clamp(p.x(), 0.0, std::max(0.0, stage.width())),
                    std::clamp(p.y(), 0.0, std::max(0.0, stage.height())));
    ++frame;
}

}  // namespace zirvel::ph
