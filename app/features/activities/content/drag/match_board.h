#pragma once
// The rules of the matching game without its items: the links, the check, the form of the left
// items and the geometry of the board, so tests reach them without a scene.
#include "app/features/activities/content/kit/check_marks.h"
#include "app/features/activities/content/content_readers.h"

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

using content::MatchPair;

// A left item with "|", or a trimmed text with a Cyrillic letter or more than four graphemes,
// asks for a pill; a bare picture token never does.
bool matchNeedsPill(const MatchPair& pair);
bool matchIsBarePicture(const MatchPair& pair);
int graphemeCount(const QString& text);

// Sizes and centres of one layout of the board, in board coordinates.
struct MatchGeometry {
    double boardWidth = 0;
    double boardHeight = 0;
    double leftInset = 78;
    double circleSize = 0;
    double pillWidth = 0;
    double pillHeight = 0;
    double cardWidth = 0;
    double cardHeight = 0;
    std::vector<QPointF> left;   // pair order
    std::vector<QPointF> right;  // right column order
};
// `area` is the board area the page gives; the board is centred in it.
MatchGeometry matchGeometry(QSizeF area, int pairs, bool anyPill);

class MatchBoard : public PlacingCheck<MatchBoard> {
public:
    MatchBoard(std::vector<MatchPair> pairs, std::vector<QString> rightOrder);

    const std::vector<MatchPair>& pairs() const { return m_pairs; }
    const std::vector<QString>& rightOrder() const { return m_rightOrder; }
    // Left id → right id in the order they were made.
    const std::vector<std::pair<QString, QString>>& links() const { return m_links; }
    std::optional<QString> linkOf(const QString& leftId) const;
    bool rightLinked(const QString& rightId) const;
    // Whether any left item is a pill, which makes every non-picture left item one.
    bool anyPill() const { return m_anyPill; }
    bool isPill(int pair) const;

    // Links left to right, dropping any link either end had.
    void makeMatch(const QString& leftId, const QString& rightId);
    // The check marks every left item not linked to its own right item (an unlinked one too); a
    // new link unmarks the left items it touches.
    const std::vector<MatchPair>& checkedItems() const { return m_pairs; }
    bool isRight(const MatchPair& p) const { return linkOf(p.id) == p.id; }
    bool allCorrect() const;

    // The item of the column opposite the drag's start under `point`: "right:<id>" or
    // "left:<id>", or none.
    std::optional<QString> hitTest(const MatchGeometry& g, bool fromLeft, QPointF point) const;

private:
    std::vector<MatchPair> m_pairs;
    std::vector<QString> m_rightOrder;
    std::vector<std::pair<QString, QString>> m_links;
    bool m_anyPill = false;
};

// The pair ids shuffled once by the unseeded generator. A draw that comes out in the pairs' own
// order, each answer facing its item, is turned on by one place: the board is never dealt solved.
std::vector<QString> shuffledRightOrder(const std::vector<MatchPair>& pairs);

}  // namespace zirvel
