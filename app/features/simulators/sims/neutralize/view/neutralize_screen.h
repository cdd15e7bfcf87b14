#pragma once
// The bare neutralisation screen: the pH title, the vessel in the colour of its pH band, the
// message, and the alkali slider.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

namespace zirvel {
class FitText;
}

namespace zirvel::ic {
class IndicatorVessel;
}

namespace zirvel::neutralize {

class NeutralizeSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit NeutralizeSimulator(QGraphicsItem* parent = nullptr);
    ~NeutralizeSimulator() override;

    double base() const { return m_base; }
    void setBase(double base);
    QString title() const;
    QString message() const;
    ic::IndicatorVessel* vessel() const { return m_vessel; }

private:
    void show();

    double m_base = 0;
    FitText* m_title = nullptr;
    FitText* m_message = nullptr;
    ic::IndicatorVessel* m_vessel = nullptr;
};

}  // namespace zirvel::neutralize
