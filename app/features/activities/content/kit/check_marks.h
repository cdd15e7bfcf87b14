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

}  // namespace zirvel
