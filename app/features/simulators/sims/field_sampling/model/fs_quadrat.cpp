#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::fieldsampling {

double fsQuadSide(FsQuadSize size)
{
    return size == FsQuadSize::small ? 0.5 : 1.0;
}

double fsQuadArea(FsQuadSize size)
{
    return size == FsQuadSize::small ? 0.25 : 1.0;
}

QString fsQuadAreaText(FsQuadSize size)
{
    return fsTextArgs("{0} м²", {fsDec(fsQuadArea(size), 2)});
}

int FsQuadrat::coverCells() const
{
    return int(std::count(cells.begin(), cells.end(), true));
}

QString FsQuadrat::coordText() const
{
    return u'(' + fsDec(x) + QStringLiteral("; ") + fsDec(y) + u')';
}

int FsEstimate::densityTenths() const
{
    if (n <= 0)
        return 0;
    // total ÷ (n · area) in tenths, exact halves up: 40·total/n for 0.25 m², 10·total/n for 1 m².
    const long long scale = size == FsQuadSize::small ? 80 : 20;
    return int((scale * total + n) / (2LL * n));
}

int FsEstimate::meanCover() const
{
    return n <= 0 ? 0 : int(fsRound(double(coverSum) / n));
}

int FsEstimate::frequency() const
{
    return n <= 0 ? 0 : int(fsRound(occupied * 100.0 / n));
}

QStringList FsEstimate::steps() const
{
    const QString area = fsText(fsDec(n * quadArea(), 2));
    return {
        fsTextCount("Нийт тоо = {0} бут", qint64(total), {fsText(fsInt(total))}),
        fsTextArgs("Судалсан талбай = {0} × {1} = {2} м²",
                   {fsText(QString::number(n)), fsText(fsDec(quadArea(), 2)), area}),
        fsTextArgs("Нягтшил = {0} ÷ {1} = {2} бут/м²",
                   {fsText(fsInt(total)), area, fsText(fsDec(density(), 1))}),
        fsTextArgs("Бүх талбай = 20 × 20 = {0} м²", {fsText(fsInt(400))}),
        fsTextCount("Популяцын хэмжээ ≈ {0} × {1} = {2} бут", population(),
                    {fsText(fsDec(density(), 1)), fsText(fsInt(400)), fsText(fsInt(population()))}),
        fsTextArgs("Тохиолдоц = {0} ÷ {1} × 100% = {2}",
                   {fsText(QString::number(occupied)), fsText(QString::number(n)),
                    fsText(fsPct(frequency()))}),
        fsTextArgs("Хялганын бүрхэц, дундаж = {0}", {fsText(fsPct(meanCover()))}),
    };
}

QString FsHistoryEntry::label() const
{
    return QString::number(estimate.n) + u' '
           + (random ? fsText("санамсаргүй") : fsText("сонгосон"));
}

FsQuadratSim::FsQuadratSim()
    : FsQuadratSim(std::make_unique<platform::app::SeededRandom>(1090))
{
}

FsQuadratSim::FsQuadratSim(std::unique_ptr<platform::app::RandomSource> rng,
                           std::shared_ptr<const FsField> field)
    : m_rng(std::move(rng))
    , m_field(field ? std::move(field) : std::make_shared<const FsField>(35))
{
}

void FsQuadratSim::newField(int seed)
{
    m_field = std::make_shared<const FsField>(seed);
    reset();
}

void FsQuadratSim::reset()
{
    newSeries();
    m_history.clear();
    m_revealed = false;
}

void FsQuadratSim::newSeries()
{
    m_quadrats.clear();
    m_usedCells.clear();
    m_lastPair.reset();
    ++m_series;
}

void FsQuadratSim::setRandom(bool value)
{
    if (value == m_random)
        return;
    m_random = value;
    newSeries();
}

void FsQuadratSim::setSize(FsQuadSize value)
{
    if (value == m_size)
        return;
    m_size = value;
    newSeries();
}

std::pair<int, int> FsQuadratSim::nextPair()
{
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const int a = int(m_rng->nextInt(20));
        const int b = int(m_rng->nextInt(20));
        if (!m_usedCells.count({a, b}))
            return {a, b};
    }
    const int a = int(m_rng->nextInt(20));
    const int b = int(m_rng->nextInt(20));
    return {a, b};
}

FsQuadrat FsQuadratSim::build(double x, double y, bool random) const
{
    const double side = fsQuadSide(m_size);
    FsQuadrat q;
    q.x = x;
    q.y = y;
    q.size = m_size;
    q.random = random;
    q.bushIdx = m_field->bushesIn(x, y, side);
    q.cells = m_field->coveredCells(x, y, side);
    return q;
}

FsQuadrat FsQuadratSim::prepareRandom()
{
    const auto pair = nextPair();
    m_lastPair = pair;
    return build(pair.first, pair.second, true);
}

FsQuadrat FsQuadratSim::prepareChosen(double px, double py) const
{
    const double side = fsQuadSide(m_size);
    const auto corner = [side](double p) {
        return std::clamp(double(fsRound((p - side / 2) * 2)) / 2, 0.0, 20.0 - side);
    };
    return build(corner(px), corner(py), false);
}

void FsQuadratSim::commit(const FsQuadrat& quadrat)
{
    if (int(m_quadrats.size()) >= kMaxQuadrats)
        return;
    m_quadrats.push_back(quadrat);
    if (quadrat.random)
        m_usedCells.insert({int(fsRound(quadrat.x)), int(fsRound(quadrat.y))});
    const int count = int(m_quadrats.size());
    if (count == 3 || count == 5 || count == 10 || count == 20 || count == 30) {
        std::erase_if(m_history, [&](const FsHistoryEntry& e) {
            return e.series == m_series && e.estimate.n == count;
        });
        m_history.push_back({m_series, m_random, estimate()});
    }
}

FsEstimate FsQuadratSim::estimate() const
{
    FsEstimate e;
    e.n = int(m_quadrats.size());
    e.size = m_size;
    for (const FsQuadrat& q : m_quadrats) {
        e.total += int(q.bushIdx.size());
        e.occupied += q.bushIdx.empty() ? 0 : 1;
        e.coverSum += q.coverCells();
    }
    return e;
}

std::vector<double> FsQuadratSim::runningMeans() const
{
    std::vector<double> means;
    means.reserve(m_quadrats.size());
    long long sum = 0;
    for (size_t i = 0; i < m_quadrats.size(); ++i) {
        sum += static_cast<long long>(m_quadrats[i].bushIdx.size());
        means.push_back(double(sum) / double(i + 1));
    }
    return means;
}

double FsQuadratSim::trueMeanPerQuadrat() const
{
    return m_field->trueDensity() * fsQuadArea(m_size);
}

std::optional<FsHistoryEntry> FsQuadratSim::historyAt(int series, int count) const
{
    for (const FsHistoryEntry& e : m_history)
        if (e.series == series && e.estimate.n == count)
            return e;
    return std::nullopt;
}

double FsQuadratSim::errorPct(const FsEstimate& estimate) const
{
    // A fixture field without bushes has no true count to compare with; it reads as a field of one.
    const double truth = double(std::max<size_t>(1, m_field->bushes().size()));
    return (estimate.population() - double(m_field->bushes().size())) * 100.0 / truth;
}

}  // namespace zirvel::fieldsampling
