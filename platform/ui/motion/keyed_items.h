#pragma once
// In-place refresh of a keyed set of items: each rebuild (every frame, every 200 ms) updates the
// items that already exist for a key, creates the missing ones and removes the ones whose key
// is gone, so nothing is torn down and built again when only values change.
#include <functional>
#include <unordered_map>
#include <vector>

namespace platform::ui {

struct RefreshCounts {
    int created = 0;
    int updated = 0;
    int removed = 0;
};

template <typename Key, typename Item, typename Hash = std::hash<Key>> class KeyedItems {
public:
    // `dispose` ends an item whose key has gone (default: delete, which also takes a scene item
    // out of its scene).
    explicit KeyedItems(std::function<void(Item*)> dispose = [](Item* item) { delete item; })
        : m_dispose(std::move(dispose))
    {
    }
    ~KeyedItems() { clear(); }
    KeyedItems(const KeyedItems&) = delete;
    KeyedItems& operator=(const KeyedItems&) = delete;

    // For each entry of `data` in order: `keyOf(entry)` names it, `create(entry)` makes the item
    // when the key is new, and `update(item, entry)` pushes the entry's values to the item (new
    // items too). Afterwards items() follows the order of `data`. Keys must be unique.
    template <typename Range, typename KeyOf, typename Create, typename Update>
    RefreshCounts refresh(const Range& data, KeyOf keyOf, Create create, Update update)
    {
        RefreshCounts counts;
        std::unordered_map<Key, Item*, Hash> next;
        std::vector<Item*> order;
        for (const auto& entry : data) {
            Key key = keyOf(entry);
            Item* item = nullptr;
            if (auto it = m_byKey.find(key); it != m_byKey.end()) {
                item = it->second;
                m_byKey.erase(it);
                ++counts.updated;
            } else {
                item = create(entry);
                ++counts.created;
            }
            update(item, entry);
            next.emplace(std::move(key), item);
            order.push_back(item);
        }
        for (auto& [key, item] : m_byKey) {
            m_dispose(item);
            ++counts.removed;
        }
        m_byKey = std::move(next);
        m_order = std::move(order);
        return counts;
    }

    Item* find(const Key& key) const
    {
        auto it = m_byKey.find(key);
        return it == m_byKey.end() ? nullptr : it->second;
    }
    const std::vector<Item*>& items() const { return m_order; }
    int size() const { return int(m_order.size()); }

    void clear()
    {
        for (auto& [key, item] : m_byKey)
            m_dispose(item);
        m_byKey.clear();
        m_order.clear();
    }

private:
    std::function<void(Item*)> m_dispose;
    std::unordered_map<Key, Item*, Hash> m_byKey;
    std::vector<Item*> m_order;
};

} // namespace platform::ui
