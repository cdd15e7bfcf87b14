#include "app/features/activities/content/drag/match_board.h"

#include "app/core/icons/emoji_icon.h"
#include "platform/app/random.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace zirvel {

int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool matchIsBarePicture(const MatchPair& pair)
{
    const QString left = pair.left.trimmed();
    return !left.contains(QLatin1Char('|')) && isImageToken(left);
}

bool matchNeedsPill(const MatchPair& pair)
{
    if (pair.left.contains(QLatin1Char('|')))
        return true;
    const QString left = pair.left.trimmed();
    if (isImageToken(left))
        return false;
    // l10n: source only
    static const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁёӨөҮү]"));
    return left.contains(cyrillic) || graphemeCount(left) > 4;
}

MatchGeometry matchGeometry(QSizeF area, int n, bool anyPill)
{
    MatchGeometry g;
    if (n <= 0)
        return g;
    const double w = area.width();
    const double h = area.height();
    g.boardWidth = std::min(w, 860.0);
    g.boardHeight = std::min(h, n * 120.0);
    g.leftInset = (w - g.boardWidth) / 2 >= 64 ? 4 : 78;
    const double s = g.boardHeight / n - 8;
    g.circleSize = std::clamp(s, 48.0, 92.0);
    if (anyPill) {
        g.pillWidth = std::min(0.3 * g.boardWidth, 250.0);
        g.pillHeight = std::clamp(s, 44.0, 84.0);
    } else {
        g.pillWidth = g.pillHeight = g.circleSize;
    }
    g.cardWidth = std::min(0.36 * g.boardWidth, 310.0);
    g.cardHeight = std::clamp(s, 44.0, 90.0);
    const double row = g.boardHeight / n;
    for (int i = 0; i < n; ++i) {
        g.left.emplace_back(g.leftInset + g.pillWidth / 2, row * (i + 0.5));
        g.right.emplace_back(g.boardWidth - g.cardWidth / 2 - 4, row * (i + 0.5));
    }
    return g;
}

MatchBoard::MatchBoard(std::vector<MatchPair> pairs, std::vector<QString> rightOrder)
    : m_pairs(std::move(pairs))
    , m_rightOrder(std::move(rightOrder))
{
    m_anyPill = std::any_of(m_pairs.begin(), m_pairs.end(), matchNeedsPill);
}

bool MatchBoard::isPill(int i) const
{
    return !matchIsBarePicture(m_pairs[size_t(i)]) && m_anyPill;
}

std::optional<QString> MatchBoard::linkOf(const QString& leftId) const
{
    for (const auto& [l, r] : m_links)
        if (l == leftId)
            return r;
    return std::nullopt;
}

bool MatchBoard::rightLinked(const QString& rightId) const
{
    return std::any_of(m_links.begin(), m_links.end(),
                       [&](const auto& link) { return link.second == rightId; });
}

void MatchBoard::makeMatch(const QString& leftId, const QString& rightId)
{
    std::erase_if(m_links, [&](const auto& link) {
        if (link.first != leftId && link.second != rightId)
            return false;
        m_marks.unmark(link.first);
        return true;
    });
    m_marks.unmark(leftId);
    m_links.emplace_back(leftId, rightId);
}

bool MatchBoard::allCorrect() const
{
    return m_links.size() == m_pairs.size() && PlacingCheck::allCorrect();
}

std::optional<QString> MatchBoard::hitTest(const MatchGeometry& g, bool fromLeft, QPointF p) const
{
    auto inBox = [&](QPointF c, double w, double h) {
        const double a = (w + 10) / 2;
        const double b = (h + 10) / 2;
        return c.x() - a <= p.x() && p.x() < c.x() + a && c.y() - b <= p.y() && p.y() < c.y() + b;
    };
    if (fromLeft) {
        for (size_t i = 0; i < m_rightOrder.size() && i < g.right.size(); ++i)
            if (inBox(g.right[i], g.cardWidth, g.cardHeight))
                return QStringLiteral("right:") + m_rightOrder[i];
        return std::nullopt;
    }
    for (size_t i = 0; i < m_pairs.size() && i < g.left.size(); ++i) {
        const QPointF c = g.left[i];
        const bool hit = isPill(int(i))
                             ? inBox(c, g.pillWidth, g.pillHeight)
                             : std::hypot(p.x() - c.x(), p.y() - c.y()) < g.circleSize / 2 + 8;
        if (hit)
            return QStringLiteral("left:") + m_pairs[i].id;
    }
    return std::nullopt;
}

std::vector<QString> shuffledRightOrder(const std::vector<MatchPair>& pairs)
{
    std::vector<QString> ids;
    for (const MatchPair& p : pairs)
        ids.push_back(p.id);
    std::vector<QString> order = ids;
    platform::app::unseededRandom().shuffle(order);
    if (order.size() > 1 && order == ids)
        std::rotate(order.begin(), order.begin() + 1, order.end());
    return order;
}

}  // namespace zirvel
