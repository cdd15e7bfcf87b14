#include "app/features/simulators/sims/evolution_evidence/model/ee_dig.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

const std::array<EeFindInfo, kEeFindCount> kFinds{{
    {EeFind::stromatolite, "Строматолит", EeFossilGroup::cell, std::nullopt,
     "{0}\u00A0тэрбум жил", 3500,
     "Нэг эстэний ул мөр. Хамгийн эртний чулуулагт зөвхөн нэг эстэний ул мөр байна.", nullptr},
    {EeFind::fish, "Загасны үлдэгдэл", EeFossilGroup::fish, std::nullopt, "500\u00A0сая жил", 500,
     "Анхны сээр нуруутан — загас. Хөхтний үлдэгдэл загасны өмнөх давхаргад нэг ч удаа "
     "олдоогүй.",
     nullptr},
    {EeFind::tiktaalik, "Тиктаалик", EeFossilGroup::fish, EeFossilGroup::tetrapod,
     "375\u00A0сая жил", 375,
     "Заламгай, хайрс, сэлүүртэй загас боловч хавтгай толгой, хөдөлгөөнт хүзүү, дотроо мөрний, "
     "бугуйн ястай хүчтэй сэлүүртэй — загаснаас дөрвөн хөлт рүү шилжих шат.",
     nullptr},
    {EeFind::archaeopteryx, "Археоптерикс", EeFossilGroup::dino, EeFossilGroup::bird,
     "150\u00A0сая жил", 150,
     "Өд, далавч, ятгын ястай — шувууны шинж. Гэхдээ эрүүндээ шүдтэй, урт ястай сүүлтэй, "
     "далавчиндаа сарвуутай гурван хуруутай — үлэг гүрвэлийн шинж.",
     nullptr},
    {EeFind::protoceratops, "Протоцератопс", EeFossilGroup::dino, std::nullopt,
     "75–70\u00A0сая жил", 72.5,
     "Тоть шиг хошуутай, ургамал иддэг үлэг гүрвэл. 1922–1923 онд Борвандийн экспедиц "
     "Баянзагаас протоцератопсын гавал, дэлхийд анх удаа үлэг гүрвэлийн өндөгний үүр олсон.",
     "Баянзаг, Говь"},
    {EeFind::eohippus, "Эохиппус", EeFossilGroup::mammal, std::nullopt, "56–48\u00A0сая жил", 52,
     "Адууны өвөг: үнэгний чинээ, урд хөл тус бүр 4, хойд хөл тус бүр 3 хуруутай, ойд навч "
     "иддэг байв. Олон сая жилд адуу томорч, хуруу нь цөөрсөөр ганц туурайтай болсон.",
     nullptr},
}};

constexpr std::array<double, kEeFindCount> kCx{0.74, 0.34, 0.64, 0.36, 0.62, 0.38};
constexpr std::array<double, kEeFindCount> kW{0.30, 0.32, 0.34, 0.32, 0.36, 0.32};

int index(EeFind f)
{
    return int(f);
}

bool contains(const std::vector<EeFind>& list, EeFind f)
{
    return std::find(list.begin(), list.end(), f) != list.end();
}

}  // namespace

const std::array<EeFindInfo, kEeFindCount>& eeFinds()
{
    return kFinds;
}

const EeFindInfo& eeFind(EeFind find)
{
    return kFinds[std::size_t(index(find))];
}

QString eeFindMember(EeFind find)
{
    static const char* const kMembers[] = {"stromatolite",  "fish",          "tiktaalik",
                                           "archaeopteryx", "protoceratops", "eohippus"};
    return QLatin1String(kMembers[index(find)]);
}

QString eeFindName(EeFind find)
{
    return eeText(eeFind(find).name);
}

QString eeFindAge(EeFind find)
{
    return eeAgeText(eeFind(find).age, eeFind(find).mya);
}

QString eeGroupName(EeFossilGroup group)
{
    static const char* const kNames[] = {"Нэг эстэн",   "Загас", "Дөрвөн хөлт",
                                         "Үлэг гүрвэл", "Шувуу", "Хөхтөн"};
    return eeText(kNames[int(group)]);
}

int eeLayerNumber(EeFind find)
{
    return index(find) + 1;
}

double eeLayerTop(int layer)
{
    return kEeSurface + (5 - layer) * kEeBand;
}

double eeLayerBottom(int layer)
{
    return eeLayerTop(layer) + kEeBand;
}

QRectF eeFindRect(EeFind find)
{
    const int i = index(find);
    const double h = 0.84 * kEeBand;
    const double cy = eeLayerTop(i) + kEeBand / 2;
    return QRectF(kCx[i] - kW[i] / 2, cy - h / 2, kW[i], h);
}

QPointF eeCellCentre(int row, int column)
{
    return QPointF((column + 0.5) / kEeGrid, kEeSurface + (row + 0.5) * (1 - kEeSurface) / kEeGrid);
}

EeDig::EeDig() = default;

const std::vector<int>& EeDig::cellsOf(EeFind find)
{
    static const std::array<std::vector<int>, kEeFindCount> kCells = [] {
        std::array<std::vector<int>, kEeFindCount> out;
        for (int f = 0; f < kEeFindCount; ++f) {
            const QRectF r = eeFindRect(EeFind(f));
            for (int row = 0; row < kEeGrid; ++row)
                for (int col = 0; col < kEeGrid; ++col) {
                    const QPointF c = eeCellCentre(row, col);
                    if (c.x() >= r.left() && c.x() < r.right() && c.y() >= r.top()
                        && c.y() < r.bottom())
                        out[std::size_t(f)].push_back(row * kEeGrid + col);
                }
        }
        return out;
    }();
    return kCells[std::size_t(index(find))];
}

bool EeDig::isFound(EeFind find) const
{
    return contains(m_found, find);
}

int EeDig::placeOf(EeFind find) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), find);
    return it == m_order.end() ? 0 : int(it - m_order.begin()) + 1;
}

bool EeDig::isTransFound(EeFind find) const
{
    return contains(m_transFound, find);
}

double EeDig::clearedShare(EeFind find) const
{
    const auto& cells = cellsOf(find);
    if (cells.empty())
        return 0;
    const auto n = std::count_if(cells.begin(), cells.end(), [this](int c) { return m_cleared[c]; });
    return double(n) / double(cells.size());
}

std::vector<EeFind> EeDig::exposeNew()
{
    std::vector<EeFind> out;
    for (int f = 0; f < kEeFindCount; ++f) {
        const EeFind find = EeFind(f);
        if (!isFound(find) && clearedShare(find) >= kEeExposedShare) {
            m_found.push_back(find);
            out.push_back(find);
        }
    }
    return out;
}

std::vector<EeFind> EeDig::brush(QPointF p, double aspect)
{
    const double e = kEeBrushRadius / std::max(aspect, 0.05);
    const double rowScale = kEeGrid / (1 - kEeSurface);
    const auto clampCell = [](double v) { return std::clamp(int(v), 0, kEeGrid - 1); };
    const int r0 = clampCell(std::floor((p.y() - e - kEeSurface) * rowScale));
    const int r1 = clampCell(std::ceil((p.y() + e - kEeSurface) * rowScale));
    const int c0 = clampCell(std::floor((p.x() - kEeBrushRadius) * kEeGrid));
    const int c1 = clampCell(std::ceil((p.x() + kEeBrushRadius) * kEeGrid));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const QPointF centre = eeCellCentre(r, c);
            const double dx = centre.x() - p.x();
            const double dy = (centre.y() - p.y()) * aspect;
            if (dx * dx + dy * dy <= kEeBrushRadius * kEeBrushRadius)
                m_cleared[std::size_t(r * kEeGrid + c)] = true;
        }
    return exposeNew();
}

std::vector<EeFind> EeDig::brushSegment(QPointF from, QPointF to, double aspect)
{
    const double dx = to.x() - from.x();
    const double dy = (to.y() - from.y()) * aspect;
    const int n = std::max(1, int(std::ceil(std::sqrt(dx * dx + dy * dy) / kEeBrushStep)));
    std::vector<EeFind> out;
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n;
        const auto found = brush(from + (to - from) * t, aspect);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

std::optional<EeFind> EeDig::findAt(QPointF p, double aspect) const
{
    const double mx = 0.02;
    const double my = 0.02 + 0.02 / std::max(aspect, 0.05);
    for (int f = 0; f < kEeFindCount; ++f) {
        const EeFind find = EeFind(f);
        if (!isFound(find))
            continue;
        const QRectF r = eeFindRect(find);
        if (p.x() >= r.left() - mx && p.x() < r.right() + mx && p.y() >= r.top() - my
            && p.y() < r.bottom() + my)
            return find;
    }
    return std::nullopt;
}

void EeDig::clearAll()
{
    m_cleared.fill(true);
    exposeNew();
}

EeOrderResult EeDig::tapOrder(EeFind find)
{
    if (!m_ordering || !allFound())
        return EeOrderResult::notReady;
    if (contains(m_order, find))
        return EeOrderResult::already;
    if (index(find) != int(m_order.size())) {
        ++m_wrongOrders;
        return EeOrderResult::wrong;
    }
    m_order.push_back(find);
    if (ordered()) {
        m_ordering = false;
        return EeOrderResult::done;
    }
    return EeOrderResult::added;
}

bool EeDig::tapTransitional(EeFind find)
{
    if (!m_seeking || !eeFind(find).toGroup)
        return false;
    if (!isTransFound(find))
        m_transFound.push_back(find);
    return true;
}

void EeDig::startOrdering()
{
    if (!allFound())
        return;
    m_ordering = true;
    m_seeking = false;
    m_order.clear();
}

void EeDig::startSeeking()
{
    if (!allFound())
        return;
    m_seeking = true;
    m_ordering = false;
}

void EeDig::resetSeeking()
{
    m_seeking = false;
    m_transFound.clear();
}

void EeDig::reset()
{
    m_cleared.fill(false);
    m_found.clear();
    m_ordering = false;
    m_order.clear();
    m_wrongOrders = 0;
    m_seeking = false;
    m_transFound.clear();
}

QString eeOrderWrongHint(const EeDig& dig, EeFind find)
{
    const int expected = std::min(int(dig.order().size()), kEeFindCount - 1);
    return eeTextArgs("{0} давхарга {1}-д байна. Түүнээс доор, хараахан дугаарлаагүй үлдэгдэл "
                      "бий — давхарга {2}.",
                      {eeFindName(find), QString::number(eeLayerNumber(find)),
                       QString::number(expected + 1)});
}

QString eeNotTransitionalHint(EeFind find)
{
    return eeTextArgs("{0} — {1}. Хоёр бүлгийн шинжийг хослуулаагүй.",
                      {eeFindName(find), eeInSentence(eeGroupName(eeFind(find).group))});
}

}  // namespace zirvel
