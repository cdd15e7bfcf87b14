#include "app/core/services/click_sound.h"

namespace zirvel {

ClickSound& ClickSound::instance()
{
    static ClickSound sound;
    return sound;
}

void ClickSound::init()
{
    if (m_ready > 0)
        return;
    m_ready = kPoolSize;
}

void ClickSound::play()
{
    if (m_ready == 0)
        return;
    const int player = m_next;
    m_next = (m_next + 1) % m_ready;
    m_log.push_back(player);
    if (m_output) {
        try {
            m_output(player);
        } catch (...) {
            // A click that cannot sound is not worth an error.
        }
    }
}

void ClickSound::resetForTest()
{
    m_ready = 0;
    m_next = 0;
    m_log.clear();
}

}  // namespace zirvel
