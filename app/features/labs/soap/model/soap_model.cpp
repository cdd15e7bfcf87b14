#include "app/features/labs/soap/model/soap_model.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::soap {

namespace {
constexpr double kTol = 1e-9;
int rounded(double v)
{
    return int(std::lround(v));  // halves away from zero
}
}  // namespace

void SoapLab::setOil(SoapOil oil)
{
    if (oil == m_oil)
        return;
    m_oil = oil;
    resetNaoh();
}

int SoapLab::defaultNaoh() const
{
    return rounded(fullNaoh() * 0.8);
}

int SoapLab::minNaoh() const
{
    return rounded(fullNaoh() * 0.6);
}

int SoapLab::maxNaoh() const
{
    return rounded(fullNaoh() * 1.2);
}

int SoapLab::oilLeftPercent() const
{
    return std::max(0, rounded((1 - ratio()) * 100));
}

SoapLyeStatus SoapLab::lyeStatus() const
{
    const double r = ratio();
    if (r > 1 + kTol)
        return SoapLyeStatus::excess;
    if (r > 0.98 + kTol)
        return SoapLyeStatus::dry;
    if (r >= 0.9 - kTol)
        return SoapLyeStatus::ideal;
    return SoapLyeStatus::weak;
}

double SoapLab::thickness() const
{
    return std::clamp(m_stirs / double(kStrokesToTrace), 0.0, 1.0);
}

double SoapLab::gaugeAt(double grams) const
{
    const double span = maxNaoh() - minNaoh();
    if (span < 1)
        return 0;
    return std::clamp((grams - minNaoh()) / span, 0.0, 1.0);
}

int SoapLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

bool SoapLab::addOil(int delta)
{
    const int grams = m_oilGrams + delta;
    if (grams < kMinOil || grams > kMaxOil)
        return false;
    m_oilGrams = grams;
    resetNaoh();
    return true;
}

bool SoapLab::addNaoh(int delta)
{
    const int grams = m_naohGrams + delta;
    if (grams < minNaoh() || grams > maxNaoh())
        return false;
    m_naohGrams = grams;
    return true;
}

int SoapLab::resetNaoh()
{
    m_naohGrams = defaultNaoh();
    return m_naohGrams;
}

void SoapLab::pourLye()
{
    m_pouredSafely = gloves && goggles;
    m_stirs = 0;
}

bool SoapLab::stir()
{
    ++m_stirs;
    return m_stirs <= kStrokesToTrace;
}

void SoapLab::reset()
{
    m_oil = SoapOil::olive;
    m_oilGrams = 200;
    resetNaoh();
    gloves = goggles = m_pouredSafely = false;
    m_stirs = 0;
    scent.reset();
}

SoapPill soapStatusPill(const SoapLab& lab, SoapStep step, bool warned)
{
    if (step == SoapStep::lye) {
        switch (lab.lyeStatus()) {
        case SoapLyeStatus::weak:
            return {"Шүлт дутуу — тослог, зөөлөн саван", 0xFFFDE2D6};
        case SoapLyeStatus::ideal:
            return {"Яг таарлаа — арьсанд зөөлөн саван", 0xFFD6F1E7};
        case SoapLyeStatus::dry:
            return {"Тос бараг үлдсэнгүй — хуурай саван", 0xFFFFD166};
        case SoapLyeStatus::excess:
            return {"Шүлт илүүдлээ — арьс түлэнэ!", 0xFFF7B8A8};
        }
    }
    if (warned)
        return {kSoapCastWarning, 0xFFD94B3D, true};
    if (lab.stirs() == 0)
        return {"Хутгаж эхэл!", 0xFFFFFFFF};
    if (!lab.traced())
        return {"Сайн байна — үргэлжлүүл", 0xFFFFFFFF};
    if (!lab.scent)
        return {"Зураас үлдлээ! Үнэр сонго", 0xFFD6F1E7};
    return {"Бэлэн! Хэвэнд цутга", 0xFFD6F1E7};
}

SoapStageGeo::SoapStageGeo(double w, double h, SoapStep step)
    : width(w)
    , height(h)
    , floorH(std::clamp(0.13 * h, 28.0, 46.0))
    , floorTop(h - floorH)
    , base(floorTop + 2)
    , cx(w / 2)
{
    const double side = std::clamp(0.4 * w, 120.0, 165.0);
    const double free = w - 12 - side;
    double c = std::min(base / 272, (w - 8) / 480);
    if (step == SoapStep::lye)
        c = std::min(c, std::max((free - 6 - w / 2) / 95, (base - 86 - 4) / 242));
    struct Frame {
        double top, halfWidth, chip;
    };
    const Frame f = step == SoapStep::lye ? Frame{28, 99, 86}
                    : step == SoapStep::stir ? Frame{36, 120, 64}
                                             : Frame{92, 114, 64};
    const double e = std::min((base - f.chip - 6) / (272 - f.top), (w - 16) / (2 * f.halfWidth));
    u = std::clamp(std::max(c, e), 0.4, 1.3);
}

int soapSwirlMs(double thickness)
{
    return int(std::lround(std::max(1.25, 0.8 + 2.6 * thickness) * 1000));
}

int soapPelletsFor(double ratio)
{
    return std::clamp(int(std::lround((ratio - 0.6) / 0.6 * 5 + 2)), 2, 7);
}

double soapKeyframes(const double* values, int n, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double b = t * (n - 1);
    const int k = std::min(int(std::floor(b)), n - 2);
    return values[k] + (values[k + 1] - values[k]) * platform::time::curves::easeInOut(b - k);
}

}  // namespace zirvel::labs::soap
