#pragma once
// Whether an item found again is the one seen before, told by a mark the item carries rather than
// by its address. An item freed by a rebuild may leave its address to the next one made (the
// optimised build's allocator gives it out again at once), so two addresses compared across a
// rebuild can match a new item or tell a kept one from itself only by chance.
#include <QGraphicsItem>
#include <QVariant>

namespace test_support {

// The item data key of the mark, far from the small keys the app gives its items.
inline constexpr int kItemIdentityKey = 0x5A1D;

// Marks `item` with a number no other item of the run carries and returns it.
inline qulonglong markItem(QGraphicsItem* item)
{
    static qulonglong next = 0;
    const qulonglong mark = ++next;
    if (item)
        item->setData(kItemIdentityKey, mark);
    return mark;
}

// Whether `item` is the one `markItem` gave `mark` to.
inline bool isMarked(const QGraphicsItem* item, qulonglong mark)
{
    return item && item->data(kItemIdentityKey).toULongLong() == mark;
}

}  // namespace test_support
