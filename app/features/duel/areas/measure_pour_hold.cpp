#include "app/features/duel/areas/measure_pour_hold.h"

namespace zirvel {

bool PourHold::press(int pointer, bool enabled)
{
    if (!enabled || m_pointer)
        return false;
    m_pointer = pointer;
    return true;
}

bool PourHold::release(int pointer)
{
    if (m_pointer != pointer)
        return false;
    m_pointer.reset();
    return true;
}

bool PourHold::removed()
{
    const bool wasHeld = held();
    m_pointer.reset();
    return wasHeld;
}

}  // namespace zirvel
