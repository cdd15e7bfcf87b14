#include "app/features/simulators/sims/reaction_time/model/rt_path.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::reaction_time {

namespace {

double distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Appends a curve's points but its first, which the part already holds.
void continueWith(std::vector<QPointF>& points, const std::vector<QPointF>& curve)
{
    points.insert(points.end(), curve.begin() + 1, curve.end());
}

}  // namespace

double RtPathPart::length() const
{
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += distance(points[i - 1], points[i]);
    return sum;
}

std::vector<QPointF> rtQuad(QPointF a, QPointF b, QPointF c)
{
    std::vector<QPointF> points;
    points.reserve(15);
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        const double u = 1 - t;
        points.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
    }
    return points;
}

RtRoute rtReactionPath(bool viaEar)
{
    RtPathPart sensory{RtSegment::sensory, {}};
    if (viaEar)
        sensory.points = {{112, 96}, {114, 84}, {118, 70}};
    else
        sensory.points = rtQuad({164, 88}, {140, 74}, {118, 70});

    RtPathPart cns{RtSegment::cns, {{118, 70}}};
    continueWith(cns.points, rtQuad({112, 80}, {96, 100}, {94, 124}));
    cns.points.push_back({94, 164});

    RtPathPart motor{RtSegment::motor, rtQuad({94, 164}, {150, 160}, {196, 182})};
    continueWith(motor.points, rtQuad({196, 182}, {222, 196}, {246, 198}));
    return {sensory, cns, motor};
}

RtRoute rtReflexPath()
{
    RtPathPart sensory{RtSegment::sensory, {{334, 178}}};
    continueWith(sensory.points, rtQuad({334, 178}, {280, 214}, {220, 206}));
    continueWith(sensory.points, rtQuad({220, 206}, {170, 168}, {96, 168}));

    RtPathPart cns{RtSegment::cns, {{96, 168}, {88, 174}, {96, 180}}};

    RtPathPart motor{RtSegment::motor, {{96, 180}}};
    continueWith(motor.points, rtQuad({96, 180}, {170, 182}, {246, 198}));
    return {sensory, cns, motor};
}

double rtRouteLength(const RtRoute& route)
{
    double sum = 0;
    for (const RtPathPart& part : route)
        sum += part.length();
    return sum;
}

RtTravelled rtTravelled(const RtRoute& route, double progress)
{
    RtTravelled out;
    double left = std::clamp(progress, 0.0, 1.0) * rtRouteLength(route);
    for (const RtPathPart& part : route) {
        if (left <= 0 || part.points.empty())
            break;
        std::vector<QPointF> gathered{part.points.front()};
        for (std::size_t i = 1; i < part.points.size() && left > 0; ++i) {
            const double seg = distance(part.points[i - 1], part.points[i]);
            if (seg <= left) {
                gathered.push_back(part.points[i]);
                left -= seg;
            } else {
                const double f = left / seg;
                gathered.push_back(part.points[i - 1] + (part.points[i] - part.points[i - 1]) * f);
                left = 0;
            }
        }
        out.impulse = gathered.back();
        out.parts.push_back(std::move(gathered));
    }
    return out;
}

unsigned rtSegmentColour(RtSegment segment)
{
    static const unsigned colours[] = {0xFF5FA8D3, 0xFF4E9A55, 0xFFE8825E};
    return colours[int(segment)];
}

RtPathGeom::RtPathGeom(QSizeF size)
    : scale(std::max(0.0, std::min(size.width() / kRtPathWidth, size.height() / kRtPathHeight)))
    , origin((size.width() - kRtPathWidth * scale) / 2, (size.height() - kRtPathHeight * scale) / 2)
{
}

std::vector<RtPathLabel> rtPathLabels(bool reflex, bool viaEar, QSizeF card)
{
    const RtPathGeom g(card);
    const double w = card.width();
    const double h = card.height();
    std::vector<RtPathLabel> labels;
    const auto add = [&](QPointF anchor, const QString& text) {
        const QPointF at = g.p(anchor);
        labels.push_back({text, QPointF(std::clamp(at.x() - 80, 4.0, std::max(w - 164, 4.0)),
                                        std::clamp(at.y() - 9, 36.0, std::max(h - 22, 36.0)))});
    };
    add({118, 34}, reflex ? bioSay("тархи — хожуу мэдэрнэ") : bioSay("2 тархи — шийднэ"));
    add({60, 214}, bioSay("3 нугас"));
    add({246, 228}, reflex ? bioSay("5 гарын булчин") : bioSay("4 гарын булчин"));
    if (!reflex)
        add({222, 88}, viaEar ? bioSay("1 чих") : bioSay("1 нүд"));
    add({330, 278}, reflex ? bioSay("1 хурууны рецептор") : bioSay("5 хуруу хавчина"));
    return labels;
}

std::vector<RtLegendRow> rtPathLegend(bool reflex)
{
    std::vector<RtLegendRow> rows{
        {rtSegmentColour(RtSegment::sensory), bioSay("Мэдрэхүйн нейрон")},
        {rtSegmentColour(RtSegment::cns), reflex ? bioSay("Завсрын нейрон (нугас)") : bioSay("Тархи, нугас дотор (ТМТ)")},
        {rtSegmentColour(RtSegment::motor), bioSay("Хөдөлгөөний нейрон")},
    };
    if (reflex)
        rows.push_back({0xFFD9659C, bioSay("Тархи руу — өвдөлт")});
    return rows;
}

QString rtPathExplanation(bool reflex, bool viaEar)
{
    if (reflex)
        return bioSay("Халуун юманд хүрэхэд хурууны рецептор импульс үүсгэнэ. Нугасан дахь завсрын нейрон түүнийг шууд "
                      "хөдөлгөөний нейронд дамжуулна — тархи шийдэхийг хүлээхгүй. Тархинд хүрэх импульс хожуу очиж "
                      "өвдөлт мэдрэгдэнэ.");
    return bioSayArgs("{0} импульс тархи руу явна. Тархи шийдэж, нугасаар дамжуулан гарын булчинд дохио илгээнэ.",
                      {viaEar ? bioSay("Чих дууг сонсоод") : bioSay("Нүд шугам хөдлөхийг хараад")});
}

}  // namespace zirvel::reaction_time
