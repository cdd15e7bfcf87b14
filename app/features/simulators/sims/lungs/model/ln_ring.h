#pragma once
// A fixed room of samples, oldest first: appending past the room drops the oldest, and dropping
// from the front moves no sample.
#include <cassert>
#include <cstddef>
#include <vector>

namespace zirvel::lungs {

template <typename T>
class LnRing {
public:
    explicit LnRing(std::size_t room)
        : m_items(room)
    {
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t room() const { return m_items.size(); }

    const T& operator[](std::size_t i) const
    {
        assert(i < m_size);
        return m_items[(m_first + i) % m_items.size()];
    }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[m_size - 1]; }

    void push_back(const T& item)
    {
        if (m_size == m_items.size())
            pop_front();
        m_items[(m_first + m_size) % m_items.size()] = item;
        ++m_size;
    }
    void pop_front()
    {
        if (m_size == 0)
            return;
        m_first = (m_first + 1) % m_items.size();
        --m_size;
    }
    void clear()
    {
        m_first = 0;
        m_size = 0;
    }

private:
    std::vector<T> m_items;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

}  // namespace zirvel::lungs
