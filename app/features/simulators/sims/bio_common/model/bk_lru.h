#pragma once
// A bounded map that forgets its least recently used entry first: the figure kit's gradient,
// soft-edge and picture caches. A hit moves the entry to the most recent place.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace zirvel::bio {

template <typename Key, typename Value, typename Hash = std::hash<Key>> class BkLru {
public:
    explicit BkLru(std::size_t capacity)
        : m_capacity(capacity)
    {
    }

    // The entry for key, now the most recent one; nullptr on a miss.
    Value* find(const Key& key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return nullptr;
        m_order.splice(m_order.end(), m_order, it->second);
        return &it->second->second;
    }

    // Stores value as the most recent entry, first dropping the oldest ones when full. The
    // dropped values are destroyed before this returns.
    Value& insert(const Key& key, Value value)
    {
        if (const auto it = m_index.find(key); it != m_index.end()) {
            m_order.erase(it->second);
            m_index.erase(it);
        }
        while (!m_order.empty() && m_order.size() >= m_capacity) {
            m_index.erase(m_order.front().first);
            m_order.pop_front();
        }
        m_order.emplace_back(key, std::move(value));
        auto last = std::prev(m_order.end());
        m_index.emplace(key, last);
        return last->second;
    }

    bool contains(const Key& key) const { return m_index.count(key) != 0; }
    std::size_t size() const { return m_order.size(); }
    std::size_t capacity() const { return m_capacity; }
    void clear()
    {
        m_index.clear();
        m_order.clear();
    }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t m_capacity;
    Entries m_order;  // oldest first
    std::unordered_map<Key, typename Entries::iterator, Hash> m_index;
};

}  // namespace zirvel::bio
