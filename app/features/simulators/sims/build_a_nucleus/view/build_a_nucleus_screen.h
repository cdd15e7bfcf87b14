#pragma once
// The build-a-nucleus screen: protons and neutrons added one at a time make a nucleus drawn as
// packed balls, named with its mass number, marked stable or by its decay, and framed on an N-Z
// chart of the light nuclei.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slot;
}

namespace zirvel::ban {

class BanChartPainter final : public platform::ui::Painter {
public:
    BanChartPainter(int z, int n) : m_z(z), m_n(n) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    int m_z, m_n;
};

class BuildANucleusSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    static constexpr int kMaxProtons = 10;
    static constexpr int kMaxNeutrons = 12;

    explicit BuildANucleusSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    int protons() const { return m_protons; }
    int neutrons() const { return m_neutrons; }
    void addProtons(int delta);
    void addNeutrons(int delta);
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* nucleusPanel();
    QGraphicsWidget* chartPanel();
    QGraphicsWidget* controls();

    Simulator m_record;
    int m_protons = 6;
    int m_neutrons = 6;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_body = nullptr;
};

// The catalogue card: a carbon-12 nucleus on its halo.
QGraphicsWidget* buildANucleusPreview();

}  // namespace zirvel::ban
