#pragma once
// What the last check found wrong, item by item. DONE marks every wrong item at once; a mark goes
// when the learner changes that item, and the others stay until they change or the next check.
// Before the first check nothing is marked, so a placed item's look tells nothing of its answer.
#include <QSet>
#include <QString>

namespace zirvel {

class CheckMarks {
public:
    void mark(QSet<QString> wrong) { m_wrong = std::move(wrong); }
    // Marks the id of every item the predicate finds wrong (and only those).
    template <class Items, class IsWrong>
    void markWhere(const Items& items, IsWrong isWrong)
    {
        QSet<QString> wrong;
        for (const auto& item : items)
            if (isWrong(item))
                wrong.insert(item.id);
        mark(std::move(wrong));
    }
    void unmark(const QString& id) { m_wrong.remove(id); }
    void clear() { m_wrong.clear(); }
    bool marked(const QString& id) const { return m_wrong.contains(id); }
    const QSet<QString>& ids() const { return m_wrong; }

private:
    QSet<QString> m_wrong;
};

// The check of a board whose every item has one right place. The board names its items
// (`checkedItems()`) and says whether one sits right (`isRight(item)`); DONE counts the right
// ones, and marks the others by id until they change.
template <class Board>
class PlacingCheck {
public:
    int correctCount() const
    {
        int n = 0;
        for (const auto& item : board().checkedItems())
            n += board().isRight(item);
        return n;
    }
    bool allCorrect() const { return correctCount() == int(board().checkedItems().size()); }
    void markWrong()
    {
        m_marks.markWhere(board().checkedItems(),
                          [&](const auto& item) { return !board().isRight(item); });
    }
    // Marked by the last check, by item id.
    const CheckMarks& marks() const { return m_marks; }

protected:
    CheckMarks m_marks;

private:
    const Board& board() const { return static_cast<const Board&>(*this); }
};

}  // namespace zirvel
