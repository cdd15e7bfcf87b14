#include "app/features/simulators/sims/molecules_light/model/molecules_light_run.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ml {

const std::vector<MlMolecule>& mlMolecules()
{
    using R = MlResponse;
    static const std::vector<MlMolecule> table = {
        {QStringLiteral("CO"),
         QStringLiteral("Нүүрстөрөгчийн дутуу исэл"),
         {{"C", -0.5, 0, 0.6}, {"O", 0.5, 0, 0.66}},
         // Polar, so it turns in microwaves (its rotational lines from 115 GHz up).
         {{Band::Microwave, R::Rotate}, {Band::Infrared, R::Vibrate}},
         {},
         {}},
        {QStringLiteral("N₂"),
         QStringLiteral("Азот"),
         {{"N", -0.55, 0, 0.64}, {"N", 0.55, 0, 0.64}},
         {},
         {},
         {}},
        {QStringLiteral("O₂"),
         QStringLiteral("Хүчилтөрөгч"),
         {{"O", -0.55, 0, 0.66}, {"O", 0.55, 0, 0.66}},
         // Short-wave ultraviolet (below 242 nm) splits it into two atoms, the first step of
         // making ozone high in the air.
         {{Band::Ultraviolet, R::BreakApart}},
         {0},
         {1}},
        {QStringLiteral("CO₂"),
         QStringLiteral("Нүүрсхүчлийн хий"),
         {{"C", 0, 0, 0.6}, {"O", -0.95, 0, 0.6}, {"O", 0.95, 0, 0.6}},
         {{Band::Infrared, R::Vibrate}},
         {},
         {}},
        {QStringLiteral("CH₄"),
         QStringLiteral("Метан"),
         {{"C", 0, 0, 0.62},
          {"H", -0.66, 0.5, 0.4},
          {"H", 0.66, 0.5, 0.4},
          {"H", -0.66, -0.5, 0.4},
          {"H", 0.66, -0.5, 0.4}},
         {{Band::Infrared, R::Vibrate}},
         {},
         {}},
        {QStringLiteral("H₂O"),
         QStringLiteral("Ус"),
         {{"O", 0, 0.06, 0.64}, {"H", -0.7, -0.45, 0.42}, {"H", 0.7, -0.45, 0.42}},
         {{Band::Microwave, R::Rotate}, {Band::Infrared, R::Vibrate}},
         {},
         {}},
        {QStringLiteral("NO₂"),
         QStringLiteral("Азотын давхар исэл"),
         {{"N", 0, 0.1, 0.64}, {"O", -0.8, -0.4, 0.6}, {"O", 0.8, -0.4, 0.6}},
         {{Band::Infrared, R::Vibrate},
          {Band::Visible, R::Excite},
          {Band::Ultraviolet, R::BreakApart}},
         {0, 1},
         {2}},
        {QStringLiteral("O₃"),
         QStringLiteral("Озон"),
         {{"O", 0, 0.12, 0.62}, {"O", -0.8, -0.4, 0.6}, {"O", 0.8, -0.4, 0.6}},
         {{Band::Infrared, R::Vibrate}, {Band::Ultraviolet, R::BreakApart}},
         {0, 1},
         {2}},
    };
    return table;
}

MlResponse responseFor(const MlMolecule& molecule, Band band)
{
    const auto it = molecule.responses.find(band);
    return it == molecule.responses.end() ? MlResponse::Pass : it->second;
}

QString bandSourceName(Band band)
{
    switch (band) {
    case Band::Microwave:
        return QStringLiteral("Микро долгион");
    case Band::Infrared:
        return QStringLiteral("Хэт улаан туяа");
    case Band::Visible:
        return QStringLiteral("Харагдах гэрэл");
    case Band::Ultraviolet:
        return QStringLiteral("Хэт ягаан туяа");
    }
    return {};
}

quint32 bandColor(Band band)
{
    switch (band) {
    case Band::Microwave:
        return 0xFFE8863F;
    case Band::Infrared:
        return 0xFFE23B2E;
    case Band::Visible:
        return 0xFFF2C230;
    case Band::Ultraviolet:
        return 0xFF9B5CD4;
    }
    return 0xFFFFFFFF;
}

void MoleculesLightRun::setMolecule(int index)
{
    m_mol = std::clamp(index, 0, int(mlMolecules().size()) - 1);
    clear();
}

void MoleculesLightRun::setBand(Band band)
{
    m_band = band;
    clear();
}

void MoleculesLightRun::reset()
{
    m_mol = 0;
    m_band = Band::Infrared;
    clear();
}

void MoleculesLightRun::clear()
{
    // The clocks keep counting: the next photon leaves on the usual beat.
    m_photons.clear();
    m_resp = MlResponse::Pass;
    m_broken = false;
    m_angle = 0;
    m_phase = 0;
}

int MoleculesLightRun::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step(platform::time::kFrameSeconds);
    return steps;
}

void MoleculesLightRun::step(double dt)
{
    m_spawnT += dt;
    if (m_spawnT > kSpawnSeconds) {
        m_spawnT = 0;
        m_photons.push_back({});
    }
    const MlResponse r = responseFor(mlMolecules()[std::size_t(m_mol)], m_band);
    const double at = moleculeProgress();
    std::vector<MlPhoton> next;
    next.reserve(m_photons.size());
    for (MlPhoton p : m_photons) {
        p.progress += kPhotonSpeed * dt;
        if (!p.passed && p.progress >= at) {
            if (!m_broken && r != MlResponse::Pass) {
                if (r == MlResponse::BreakApart) {
                    m_broken = true;
                    m_brokenT = 0;
                } else {
                    m_resp = r;
                    m_respT = 0;
                }
                continue;  // absorbed
            }
            p.passed = true;
        }
        if (p.progress < 1.1)
            next.push_back(p);
    }
    m_photons = std::move(next);
    if (m_resp != MlResponse::Pass) {
        m_respT += dt;
        if (m_resp == MlResponse::Rotate)
            m_angle += kTurnRate * dt;
        if (m_resp == MlResponse::Vibrate)
            m_phase += kVibrationRate * dt;
        if (m_respT > kResponseSeconds)
            m_resp = MlResponse::Pass;
    }
    if (m_broken) {
        m_brokenT += dt;
        if (m_brokenT > kBrokenSeconds)
            m_broken = false;
    }
}

std::vector<BceAtom> MoleculesLightRun::animate() const
{
    std::vector<BceAtom> atoms = mlMolecules()[std::size_t(m_mol)].atoms;
    if (m_resp == MlResponse::Rotate) {
        const double c = std::cos(m_angle);
        const double s = std::sin(m_angle);
        for (BceAtom& a : atoms) {
            const double x = a.x;
            const double y = a.y;
            a.x = x * c - y * s;
            a.y = x * s + y * c;
        }
    } else if (m_resp == MlResponse::Vibrate) {
        const double s = 1 + 0.16 * std::sin(m_phase);
        for (BceAtom& a : atoms) {
            a.x *= s;
            a.y *= s;
        }
    }
    return atoms;
}

std::vector<MlGroup> MoleculesLightRun::groups() const
{
    const MlMolecule& m = mlMolecules()[std::size_t(m_mol)];
    if (!m_broken || m.stayIdx.empty())
        return {{animate(), QPointF(0, 0)}};
    const double a = std::clamp(0.7 * m_brokenT, 0.0, 1.3);
    auto pick = [&m](const std::vector<int>& idx) {
        std::vector<BceAtom> out;
        for (int i : idx)
            out.push_back(m.atoms[std::size_t(i)]);
        return out;
    };
    return {{pick(m.stayIdx), QPointF(-a, 0)}, {pick(m.leaveIdx), QPointF(a, 0.35)}};
}

QString MoleculesLightRun::statusSource() const
{
    if (m_broken)
        return QStringLiteral("Задарлаа!");
    switch (m_resp) {
    case MlResponse::Rotate:
        return QStringLiteral("Эргэж байна");
    case MlResponse::Vibrate:
        return QStringLiteral("Доргиж байна");
    case MlResponse::Excite:
        return QStringLiteral("Цацарч байна");
    default:
        return QStringLiteral("Гэрэл нэвтэрч байна");
    }
}

}  // namespace zirvel::ml
