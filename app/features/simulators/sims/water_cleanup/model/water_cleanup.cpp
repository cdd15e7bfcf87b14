#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"

#include "app/features/simulators/sims/common/model/lab_text.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zirvel::wc {

namespace {

eco::EcoItem item(const char* id, const char* icon, const char* label, const char* bin)
{
    return {QString::fromUtf8(id), QString::fromUtf8(icon), QString::fromUtf8(label),
            QString::fromUtf8(bin)};
}

}  // namespace

const std::vector<eco::EcoItem>& wcItems()
{
    static const std::vector<eco::EcoItem> list = {
        item("p1", "pic:plastic-bottle-litter", "хуванцар сав", "plastic"),
        item("g1", "pic:glass-bottle", "шилэн лонх", "glass"),
        item("m1", "pic:tin-can-litter", "лааз", "metal"),
        item("o1", "pic:apple-core", "алимны цөм", "organic"),
        item("p2", "pic:plastic-bag-litter", "гялгар уут", "plastic"),
        item("g2", "pic:broken-glass", "шилэн хэлтэрхий", "glass"),
        item("m2", "pic:metal-wire", "төмөр утас", "metal"),
        item("o2", "pic:banana-peel", "гадилын хальс", "organic"),
        item("p3", "pic:plastic-cup", "хуванцар шил", "plastic"),
        item("g3", "pic:glass-cup", "шилэн аяга", "glass"),
        item("m3", "pic:bottle-cap", "лонхны таг", "metal"),
        item("o3", "pic:green-leaf", "навч", "organic"),
    };
    return list;
}

const std::vector<WcSpot>& wcSpots()
{
    using D = WcDepth;
    static const std::vector<WcSpot> list = {
        {0.12, 0.185, D::surface}, {0.24, 0.70, D::bottom}, {0.56, 0.78, D::bottom},
        {0.25, 0.46, D::mid},      {0.36, 0.175, D::surface}, {0.40, 0.76, D::bottom},
        {0.88, 0.77, D::bottom},   {0.68, 0.44, D::mid},    {0.62, 0.19, D::surface},
        {0.09, 0.77, D::bottom},   {0.72, 0.70, D::bottom}, {0.86, 0.18, D::surface},
    };
    return list;
}

const std::vector<WcBin>& wcBins()
{
    static const std::vector<WcBin> list = {
        {QStringLiteral("plastic"), QStringLiteral("pic:bin-plastic"), QStringLiteral("Хуванцар"),
         0xFF4DAEE5},
        {QStringLiteral("glass"), QStringLiteral("pic:bin-glass"), QStringLiteral("Шил"), 0xFF0D9D88},
        {QStringLiteral("metal"), QStringLiteral("pic:bin-metal"), QStringLiteral("Металл"),
         0xFF7A6B63},
        {QStringLiteral("organic"), QStringLiteral("pic:bin-organic"), QStringLiteral("Органик"),
         0xFF4F9E53},
    };
    return list;
}

int wcCapacity(const QString& binId)
{
    return int(std::count_if(wcItems().begin(), wcItems().end(),
                             [&](const eco::EcoItem& i) { return i.target == binId; }));
}

int wcIndexOf(const QString& itemId)
{
    const auto& items = wcItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id == itemId)
            return int(i);
    return -1;
}

WaterCleanup::WaterCleanup()
{
    reset();
}

void WaterCleanup::reset()
{
    m_remaining = wcItems();
    m_binCounts.clear();
    for (const WcBin& bin : wcBins())
        m_binCounts[bin.id] = 0;
    m_splashes.clear();
    m_refused.clear();
    m_pendingLabel.clear();
    m_pendingBin.clear();
}

bool WaterCleanup::isRemaining(const QString& itemId) const
{
    return std::any_of(m_remaining.begin(), m_remaining.end(),
                       [&](const eco::EcoItem& i) { return i.id == itemId; });
}

int WaterCleanup::binCount(const QString& binId) const
{
    const auto it = m_binCounts.find(binId);
    return it == m_binCounts.end() ? 0 : it->second;
}

bool WaterCleanup::accepts(const eco::EcoItem& item, const QString& binId)
{
    return item.target == binId;
}

bool WaterCleanup::willAccept(const eco::EcoItem& item, const QString& binId)
{
    if (accepts(item, binId))
        return true;
    m_pendingLabel = item.label;
    m_pendingBin = binId;
    return false;
}

bool WaterCleanup::refuseDrop(const QString& binId)
{
    if (m_pendingBin.isEmpty() || m_pendingBin != binId)
        return false;
    m_refused = std::exchange(m_pendingLabel, {});
    m_pendingBin.clear();
    return true;
}

void WaterCleanup::passedBy(const QString& binId)
{
    if (m_pendingBin == binId) {
        m_pendingBin.clear();
        m_pendingLabel.clear();
    }
}

bool WaterCleanup::accept(const eco::EcoItem& item, const QString& binId, qint64 nowMs)
{
    // An item already sorted cannot be counted twice, however the drop reached us.
    if (!accepts(item, binId) || !isRemaining(item.id))
        return false;
    m_refused.clear();
    std::erase_if(m_remaining, [&](const eco::EcoItem& i) { return i.id == item.id; });
    ++m_binCounts[binId];
    const int index = wcIndexOf(item.id);
    if (index >= 0)
        addSplash(index, false, nowMs);
    return true;
}

void WaterCleanup::touchRipple(int index, qint64 nowMs)
{
    addSplash(index, true, nowMs);
}

void WaterCleanup::addSplash(int index, bool ripple, qint64 nowMs)
{
    if (index < 0 || index >= int(wcSpots().size()))
        return;
    const WcSpot& spot = wcSpots()[size_t(index)];
    if (int(m_splashes.size()) >= kWcMaxSplashes)
        m_splashes.erase(m_splashes.begin());
    m_splashes.push_back(
        {spot.x, spot.depth == WcDepth::surface ? 0.165 : spot.y, nowMs, ripple});
}

std::vector<WcSplashLook> WaterCleanup::liveSplashes(qint64 nowMs)
{
    std::erase_if(m_splashes, [&](const WcSplash& s) { return nowMs - s.bornMs > kWcSplashMs; });
    std::vector<WcSplashLook> out;
    out.reserve(m_splashes.size());
    for (const WcSplash& s : m_splashes)
        out.push_back({s.x, s.y, std::clamp(double(nowMs - s.bornMs) / kWcSplashMs, 0.0, 1.0),
                       s.ripple});
    return out;
}

QString WaterCleanup::hintText() const
{
    const size_t left = m_remaining.size();
    if (!m_refused.isEmpty()) {
        QString label = labText(m_refused);
        if (!label.isEmpty())
            label[0] = label[0].toUpper();
        return labTextArgs(QStringLiteral("{0} энд тохирохгүй"), {label});
    }
    if (left == 0)
        return labText(QStringLiteral("Нуур цэвэрлэгдлээ! Загас, замаг, шувуу бүгд эргэн ирлээ 🐟🌿🐦"));
    if (!fishVisible())
        return labText(
            QStringLiteral("Хөнгөн хог хөвж, хүнд нь живдэг. Бохирдол 50%-аас доошловол 🐟 ирнэ"));
    if (!plantsVisible())
        return labText(QStringLiteral("Загас 🐟 эргэн ирлээ! Бохирдол 20%-аас доошловол 🌿 🐦 ирнэ"));
    return labText(QStringLiteral("Замаг 🌿, шувуу 🐦 эргэн ирлээ — багахан хог үлдлээ!"));
}

QString WaterCleanup::counterText() const
{
    return labTextArgs(QStringLiteral("Цэвэрлэсэн {0}/{1}"),
                       {QString::number(cleaned()), QString::number(wcItems().size())});
}

double wcChipSize(double lakeHeight)
{
    return 40.0 * std::clamp(lakeHeight / 330.0, 1.0, 1.5);
}

QPointF wcChipPlace(int index, double w, double h)
{
    const WcSpot& spot = wcSpots()[size_t(std::clamp(index, 0, int(wcSpots().size()) - 1))];
    const double s = wcChipSize(h);
    const double chipW = 26 + s;
    const double chipH = 60 + 0.62 * (s - 40);
    const double left = std::clamp(spot.x * w - chipW / 2, 3.0, std::max(3.0, w - chipW - 3));
    const double top = std::clamp(spot.y * h - chipH / 2, 6.0, std::max(6.0, h - chipH - 4));
    return {left, top};
}

WcBob wcBob(int index, double wave)
{
    const WcSpot& spot = wcSpots()[size_t(std::clamp(index, 0, int(wcSpots().size()) - 1))];
    const double a = spot.depth == WcDepth::surface ? 1.0 : spot.depth == WcDepth::mid ? 0.6 : 0.25;
    const double phi = 2 * std::numbers::pi * wave + 0.9 * index;
    return {{2.6 * a * std::cos(0.85 * phi), 3.4 * a * std::sin(phi)}, 0.055 * a * std::sin(0.9 * phi)};
}

WcSwim wcFishSwim(int index, double wave, double lakeWidth)
{
    const double psi = 2 * std::numbers::pi * wave + 2.1 * index;
    double mirror = -std::cos(psi);
    if (std::abs(mirror) < 0.16)
        mirror = mirror < 0 ? -0.16 : 0.16;
    return {{0.045 * lakeWidth * std::sin(psi), 2.6 * std::sin(3 * psi + index)}, mirror};
}

double wcAlgaSway(int index, double wave)
{
    return 0.07 * std::sin(2 * std::numbers::pi * wave + 1.4 * index);
}

double wcBirdBob(double wave)
{
    return 2.2 * std::sin(2 * (2 * std::numbers::pi * wave));
}

double wcBarFill(int count, int capacity)
{
    if (capacity <= 0)
        return 0.04;
    return std::clamp(double(count) / capacity, 0.04, 1.0);
}

double wcPopScale(double t)
{
    const double e = platform::time::curves::easeOutCubic(std::clamp(t, 0.0, 1.0));
    return 1 + 0.05 * std::sin(std::numbers::pi * e);
}

double wcBarGlide(double from, double to, double t)
{
    return from + (to - from) * platform::time::curves::easeOutCubic(std::clamp(t, 0.0, 1.0));
}

WcHintStep wcHintStep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double in = platform::time::curves::easeOutCubic(t);
    return {in, 0.35 * (1 - in), 1 - platform::time::curves::easeIn(t)};
}

WcAppear wcAppear(double v, bool showing)
{
    namespace curves = platform::time::curves;
    v = std::clamp(v, 0.0, 1.0);
    const double fadeShare = double(kWcFadeMs) / kWcAppearMs;
    if (showing) {
        const double fade = curves::easeOut(std::min(1.0, v / fadeShare));
        return {fade, curves::easeOutBack(v)};
    }
    // Run backwards: the time gone since the figure began to vanish is 1 - v of the run.
    const double gone = 1 - v;
    return {1 - curves::easeOut(std::min(1.0, gone / fadeShare)), 1 - curves::easeIn(gone)};
}

}  // namespace zirvel::wc
