#include "app/features/simulators/sims/common/view/kept_stage.h"

namespace zirvel {

KeptStage::~KeptStage()
{
    detach();
    delete m_stage;
}

void KeptStage::detach()
{
    if (m_slot)
        m_slot->remove(m_stage);
    m_slot = nullptr;
}

platform::ui::Stack* KeptStage::slot()
{
    detach();
    m_slot = new platform::ui::Stack;
    m_slot->add(m_stage);
    return m_slot;
}

}  // namespace zirvel
