#include "app/features/simulators/sims/microscope/model/ms_hold.h"

namespace zirvel::microscope {

void MsHoldRepeat::press()
{
    release();
    step();
    m_delay = platform::time::after(kDelay, [this] {
        m_repeat = platform::time::every(kPeriod, [this] { step(); });
    });
}

void MsHoldRepeat::release()
{
    m_delay.cancel();
    m_repeat.cancel();
}

}  // namespace zirvel::microscope
