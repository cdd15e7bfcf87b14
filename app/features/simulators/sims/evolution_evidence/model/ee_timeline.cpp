#include "app/features/simulators/sims/evolution_evidence/model/ee_timeline.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

const std::vector<EeEvent>& eeEvents()
{
    using K = EeEventKind;
    static const std::vector<EeEvent> k{
        {"cell", 3500, "Нэг эстэн", "{0}\u00A0тэрбум жилийн өмнө",
         "{0} тэрбум жилийн өмнөх чулуулагт зөвхөн нэг эстэний ул мөр байна.", K::life},
        {"fish", 500, "Загас", "500\u00A0сая жилийн өмнө", "Загас анх гарсан — анхны сээр нуруутан.",
         K::life},
        {"ord", 445, "Ордовик", "445\u00A0сая жилийн өмнө",
         "Их мөхөл — Ордовикийн төгсгөл, таван их мөхлийн хамгийн эртнийх.", K::extinction},
        {"tiktaalik", 375, "Тиктаалик", "375\u00A0сая жилийн өмнө",
         "Тиктаалик — загаснаас дөрвөн хөлт рүү шилжих завсрын хэлбэр.", K::fossil},
        {"dev", 372, "Девон", "372\u00A0сая жилийн өмнө", "Их мөхөл — Девон.", K::extinction},
        {"tetrapod", 365, "Дөрвөн хөлт", "365\u00A0сая жилийн өмнө",
         "Дөрвөн хөлт анх гарсан — хуурай газарт алхсан анхны амьтад.", K::life},
        {"pt", 252, "Пермь–Триас", "252\u00A0сая жилийн өмнө",
         "Их мөхөл — Пермь ба Триасын зааг, таван их мөхлийн хамгийн том нь.", K::extinction},
        {"dino", 230, "Үлэг гүрвэл", "230\u00A0сая жилийн өмнө", "Үлэг гүрвэл анх гарсан.", K::life},
        {"mammal", 225, "Анхны хөхтөн", "225\u00A0сая жилийн өмнө", "Анхны хөхтөн гарсан.", K::life},
        {"tj", 201, "Триас–Юр", "201\u00A0сая жилийн өмнө", "Их мөхөл — Триас ба Юрийн зааг.",
         K::extinction},
        {"bird", 150, "Шувуу", "150\u00A0сая жилийн өмнө",
         "Шувуу анх гарсан; археоптерикс — үлэг гүрвэлээс шувуу руу шилжих завсрын хэлбэр.",
         K::fossil},
        {"flower", 135, "Цэцэгт ургамал", "135\u00A0сая жилийн өмнө", "Цэцэгт ургамал анх гарсан.",
         K::life},
        {"gobi", 72.5, "Говийн үлдэгдэл", "75–70\u00A0сая жилийн өмнө",
         "Баянзаг, Төгрөгийн ширээ, Ухаа толгод, Нэмэгтийн үлэг гүрвэлийн үлдэгдэл.", K::fossil},
        {"kpg", 66, "Цэрд–Палеоген", "66\u00A0сая жилийн өмнө",
         "Юкатаны хойгт том солир унаж, галт уулын идэвхжилтэй хамт шувуунаас бусад бүх үлэг "
         "гүрвэлийг мөхөөсөн.",
         K::extinction},
        {"eohippus", 52, "Эохиппус", "56–48\u00A0сая жилийн өмнө",
         "Адууны өвөг эохиппус — үнэгний чинээ, ойд навч иддэг байв.", K::fossil},
        {"human", 0.3, "Хүн", "300\u00A0000\u00A0орчим жилийн өмнө",
         "Орчин үеийн хүн гарсан — үлэг гүрвэлтэй хэзээ ч хамт амьдарч байгаагүй.", K::life},
    };
    return k;
}

const EeEvent& eeEvent(const QString& id)
{
    for (const EeEvent& e : eeEvents())
        if (id == QLatin1String(e.id))
            return e;
    return eeEvents().front();
}

std::vector<EeEvent> eeExtinctions()
{
    std::vector<EeEvent> out;
    for (const EeEvent& e : eeEvents())
        if (e.kind == EeEventKind::extinction)
            out.push_back(e);
    return out;
}

unsigned eeEventColor(const EeEvent& event)
{
    const QLatin1String id(event.id);
    if (id == "cell")
        return 0xFF9C8A6E;
    if (id == "fish")
        return 0xFF7FA7C9;
    if (id == "tiktaalik" || id == "tetrapod")
        return 0xFF7BA05B;
    if (id == "dino" || id == "gobi")
        return 0xFFC0703A;
    if (id == "bird")
        return 0xFF3D84C6;
    if (id == "mammal" || id == "eohippus" || id == "human")
        return 0xFFB5835A;
    if (id == "flower")
        return 0xFF4F9E53;
    return 0xFFD94B3D;
}

double eeTimeX(double mya)
{
    if (mya > 540)
        return 0.03;
    return (540 - mya) / 540 * 0.895 + 0.09;
}

double eeKpgX()
{
    return eeTimeX(66);
}

double EeTimeline::scrollTo(double x)
{
    m_scroll = std::isfinite(x) ? std::clamp(x, 0.0, kEeMaxScroll) : m_scroll;
    return m_scroll;
}

void EeTimeline::center(const QString& id)
{
    m_selected = id;
    scrollTo(eeTimeX(eeEvent(id).mya) - kEeWindow / 2);
}

bool EeTimeline::visible() const
{
    const double k = eeKpgX();
    return m_scroll - 1e-9 <= k && k <= m_scroll + kEeWindow + 1e-9;
}

bool EeTimeline::reachedKpg() const
{
    return visible() || m_selected == QLatin1String("kpg");
}

bool EeTimeline::choose(int option)
{
    m_answer = option;
    return option == 1;
}

QString EeTimeline::nextExtinction() const
{
    const std::vector<EeEvent> ext = eeExtinctions();
    if (m_selected) {
        const EeEvent& sel = eeEvent(*m_selected);
        if (sel.kind == EeEventKind::extinction && *m_selected == QLatin1String(sel.id)) {
            for (const EeEvent& e : ext)
                if (e.mya < sel.mya)
                    return QLatin1String(e.id);
            return QLatin1String(ext.front().id);
        }
    }
    for (const EeEvent& e : ext)
        if (eeTimeX(e.mya) > m_scroll + kEeWindow / 2 + 1e-6)
            return QLatin1String(e.id);
    return QLatin1String(ext.front().id);
}

std::optional<EeEvent> EeTimelineLayout::eventAt(QPointF point) const
{
    if (point.y() >= mapTop())
        return std::nullopt;
    std::optional<EeEvent> best;
    double bestD = kEeEventHit;
    for (const EeEvent& e : eeEvents()) {
        const double d = std::abs(point.x() - xOf(e.mya));
        if (d < bestD) {
            bestD = d;
            best = e;
        }
    }
    return best;
}

std::vector<EeLabelPlace> eeLabelLanes(const std::vector<double>& xs,
                                       const std::vector<double>& tws, double width)
{
    struct Span {
        double lo, hi;
    };
    std::vector<Span> lanes[3];
    std::vector<EeLabelPlace> out;
    out.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k], tw = k < tws.size() ? tws[k] : 0;
        EeLabelPlace place;
        place.right = !(x + 16 + tw > width - 4);
        const Span span = place.right ? Span{x - 6, x + 16 + tw} : Span{x - 16 - tw, x + 6};
        place.lane = 3;
        for (int i = 0; i < 3; ++i) {
            const bool free = std::all_of(lanes[i].begin(), lanes[i].end(), [&](const Span& o) {
                return span.hi < o.lo - 4 || span.lo > o.hi + 4;
            });
            if (free) {
                place.lane = i;
                lanes[i].push_back(span);
                break;
            }
        }
        out.push_back(place);
    }
    return out;
}

}  // namespace zirvel
