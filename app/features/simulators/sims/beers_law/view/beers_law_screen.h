#pragma once
// The Beer's law screen: pick a solute, set its concentration, the cuvette width and the light,
// and read the detector as transmittance or absorbance. No clock: every change redraws from the
// six fields.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel::beer {

struct BeerSolute;

struct BeerState {
    int soluteIndex = 0;
    double conc = 20e-6;   // mol/L
    double width = 1;      // cm
    bool freeWl = false;   // false: the light follows the solute's peak
    double wl = 504;       // the free wavelength, nm
    bool showAbs = false;  // the detector reads absorbance rather than transmittance

    bool operator==(const BeerState&) const = default;
    double wavelength() const;
    double absorbance() const;
    // "29.1%" or "0.536".
    QString readout() const;
    QColor liquid() const;
    double widthFrac() const;
    // Keeps the concentration within the new solute's range; in tuned mode the stored free
    // wavelength follows the new peak.
    void selectSolute(int index);
};

class BeersLawSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BeersLawSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~BeersLawSimulator() override;

    const BeerState& state() const { return m_state; }
    void update(const std::function<void(BeerState&)>& change);
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();

    Simulator m_record;
    BeerState m_state;
    QGraphicsWidget* m_body = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_readout = nullptr;
    platform::ui::Slot* m_controls = nullptr;
};

QGraphicsWidget* beersLawPreview();

// "20 мкМ", "120 мМ": whole shown units with the unit in the learner's language.
QString beerConcText(const BeerSolute& solute, double molar);

}  // namespace zirvel::beer
