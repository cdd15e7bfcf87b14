#include "app/features/activities/content/arrow_map/arrow_map_play.h"

#include "app/core/l10n/l10n_string.h"

#include <QtMath>
#include <cmath>

namespace zirvel {

ArrowMapPlay::ArrowMapPlay(ArrowMapDef def, std::vector<int> trayOrder)
    : m_def(std::move(def))
    , m_st(m_def.initialState())
    , m_chips(m_def.chips())
    , m_trayOrder(std::move(trayOrder))
{
}

std::optional<int> ArrowMapPlay::chipIn(const AmItem& slot) const
{
    const auto& slots = slot.isNode ? m_st.nodeChips : m_st.labelChips;
    const auto it = slots.find(slot.index);
    return it == slots.end() ? std::nullopt : it->second;
}

bool ArrowMapPlay::act(const std::function<void()>& change)
{
    if (m_locked)
        return false;
    change();
    m_wrong.clear();
    return true;
}

bool ArrowMapPlay::tapChip(int card)
{
    if (m_activeSlot)
        return place(*m_activeSlot, card);
    return act([&] {
        m_openKnob.reset();
        m_picked = m_picked == card ? std::nullopt : std::optional<int>(card);
    });
}

bool ArrowMapPlay::tapSlot(const AmItem& slot)
{
    if (m_picked)
        return place(slot, *m_picked);
    return act([&] {
        m_openKnob.reset();
        if (const auto card = chipIn(slot)) {
            m_st.lift(*card);
            m_activeSlot.reset();
        } else {
            m_activeSlot = m_activeSlot == slot ? std::nullopt : std::optional<AmItem>(slot);
        }
    });
}

bool ArrowMapPlay::place(const AmItem& slot, int card)
{
    if (card < 0)
        return false;
    return act([&] {
        if (slot.isNode)
            m_st.placeNode(slot.index, card);
        else
            m_st.placeEdge(slot.index, card);
        m_picked.reset();
        m_activeSlot.reset();
        m_openKnob.reset();
    });
}

bool ArrowMapPlay::tapKnob(int arrow)
{
    if (arrow < 0 || arrow >= int(m_def.edges.size()))
        return false;
    const AmEdge& e = m_def.edges[arrow];
    if (e.ask == AmAsk::label)
        return tapSlot({false, arrow});
    return act([&] {
        m_picked.reset();
        m_activeSlot.reset();
        auto& answers = e.ask == AmAsk::dir ? m_st.dirs : m_st.signs;
        const auto it = answers.find(arrow);
        if (it == answers.end() || !it->second) {
            m_openKnob = m_openKnob == arrow ? std::nullopt : std::optional<int>(arrow);
            return;
        }
        if (e.ask == AmAsk::dir)
            it->second = *it->second == e.to ? e.from : e.to;
        else
            it->second = *it->second == u"+" ? QStringLiteral("\u2212") : QStringLiteral("+");
        m_openKnob.reset();
    });
}

bool ArrowMapPlay::choose(int arrow, const QString& value)
{
    if (arrow < 0 || arrow >= int(m_def.edges.size()))
        return false;
    return act([&] {
        (m_def.edges[arrow].ask == AmAsk::dir ? m_st.dirs : m_st.signs)[arrow] = value;
        m_openKnob.reset();
    });
}

void ArrowMapPlay::tapStage()
{
    m_openKnob.reset();
    m_activeSlot.reset();
    m_picked.reset();
}

void ArrowMapPlay::dragStarted()
{
    m_picked.reset();
    m_activeSlot.reset();
}

ArrowMapPlay::Done ArrowMapPlay::done()
{
    if (m_locked)
        return Done::ignored;
    tapStage();
    if (!m_def.allCorrect(m_st)) {
        const std::vector<AmItem> wrong = m_def.wrongItems(m_st);
        m_wrong = QSet<AmItem>(wrong.begin(), wrong.end());
        return Done::wrong;
    }
    return review().empty() ? Done::correct : Done::review;
}

QString ArrowMapPlay::instruction(const QString& given) const
{
    if (!given.trimmed().isEmpty())
        return given;
    bool allDir = true, allSign = true;
    for (const AmItem& item : m_def.items()) {
        const AmAsk ask = item.isNode ? AmAsk::label : m_def.edges[item.index].ask;
        allDir = allDir && ask == AmAsk::dir;
        allSign = allSign && ask == AmAsk::sign;
    }
    if (allDir)
        return tr(QStringLiteral("Сумны дугуйг дарж чиглэлийг нь сонгоорой."));
    if (allSign)
        return tr(QStringLiteral("Сум бүрийн тэмдгийг дарж сонгоорой."));
    return tr(QStringLiteral("Хоосон нүдийг дараад тавиураас картыг сонгоорой."));
}

std::vector<biokit::BioReviewItem> ArrowMapPlay::review() const
{
    std::vector<biokit::BioReviewItem> items;
    if (const QString chain = m_def.longestChainText(); !chain.isEmpty())
        items.push_back({tr(QStringLiteral("Хамгийн урт хэлхээ")), chain, {}});
    for (const QString& line : m_def.explain)
        items.push_back({{}, {}, line});
    return items;
}

std::vector<AmChoice> amChoiceButtons(const ArrowMapDef& def, const AmGeometry& geometry,
                                      int arrow, bool wide)
{
    if (arrow < 0 || arrow >= int(def.edges.size()) || arrow >= int(geometry.edges.size()))
        return {};
    const AmEdge& e = def.edges[arrow];
    const AmEdgeGeo& g = geometry.edges[arrow];
    const double r = wide ? 22 : 19;
    const double distance = r + geometry.knobRadius + 4;
    const QString prefix = QStringLiteral("am-choice-%1-").arg(arrow);
    if (e.ask != AmAsk::dir && e.ask != AmAsk::sign)
        return {};
    // The pair sits on an axis through the knob: across the arrow for a direction, level for a
    // sign, unless a node, a label tag or another knob is in the way. Then the first of the
    // other axes that is clear; with none clear, the first.
    const QPointF across(-g.dir.y(), g.dir.x());
    const QPointF first = e.ask == AmAsk::dir ? -across : QPointF(-1, 0);
    const auto turned = [](QPointF v, double degrees) {
        const double a = qDegreesToRadians(degrees);
        return QPointF(v.x() * std::cos(a) - v.y() * std::sin(a),
                       v.x() * std::sin(a) + v.y() * std::cos(a));
    };
    const double side = std::max(44.0, 2 * r);
    const auto square = [side](QPointF centre) {
        return QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
    };
    const auto clear = [&](QPointF centre) {
        const QRectF box = square(centre);
        for (const QRectF& node : geometry.nodeRects)
            if (box.intersects(node))
                return false;
        for (const auto& [index, tag] : geometry.tagRects)
            if (box.intersects(tag))
                return false;
        for (int i = 0; i < int(def.edges.size()) && i < int(geometry.edges.size()); ++i) {
            if (i == arrow || !amIsKnob(def.edges[size_t(i)]))
                continue;
            const QPointF knob = geometry.edges[size_t(i)].mid;
            const double k = geometry.knobRadius;
            if (box.intersects(QRectF(knob - QPointF(k, k), QSizeF(2 * k, 2 * k))))
                return false;
        }
        return true;
    };
    QPointF axis = first;
    double reach = distance;
    for (const auto& [degrees, scale] : std::initializer_list<std::pair<double, double>>{
             {0, 1}, {0, 1.6}, {90, 1}, {45, 1}, {-45, 1}, {90, 1.6}}) {
        const QPointF a = turned(first, degrees);
        if (clear(g.mid + a * distance * scale) && clear(g.mid - a * distance * scale)) {
            axis = a;
            reach = distance * scale;
            break;
        }
    }
    if (e.ask == AmAsk::dir)
        return {{prefix + e.to, g.mid + axis * reach, r, e.to, g.dir},
                {prefix + e.from, g.mid - axis * reach, r, e.from, -g.dir}};
    return {{prefix + QStringLiteral("plus"), g.mid + axis * reach, r, QStringLiteral("+"), {}},
            {prefix + QStringLiteral("minus"), g.mid - axis * reach, r, QStringLiteral("\u2212"),
             {}}};
}

}  // namespace zirvel
