// The speed and synapse stages of the nerve reflex screen: two axon lanes with their headers, the
// scale and the voltage card; the synapse picture with its labels, the step counter and the
// substance. Both pictures are renewed in place on every frame; the chips that come and go with a
// race or a step are part of the layout key.
#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_axon_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_stage_chip.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_synapse_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_voltage_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace nerve_reflex;

namespace {

using namespace bio_names;

constexpr quint32 kSubstanceDot = 0xFF6B6B6B;
constexpr double kLaneHeader = 22;
constexpr double kGap = 4;

// A thin ink line across its box, at mid height.
class NrRule final : public ui::LayoutBox {
public:
    NrRule() { setAcceptedMouseButtons(Qt::NoButton); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setPen(QPen(bioColour(AppColors::ink, 0.55), 1));
        const double y = std::round(rect().center().y()) + 0.5;
        p->drawLine(QPointF(rect().left(), y), QPointF(rect().right(), y));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 20.0, 1};
    }
    void arrange(const QRectF&) override {}
};

// The speed stage's column: each lane's header over its axon strip (12 % of the height, at most
// 30), the scale line, and the voltage card in the rest.
class NrSpeedColumn final : public ui::LayoutBox {
public:
    NrSpeedColumn(std::array<QGraphicsWidget*, 2> headers, std::array<QGraphicsWidget*, 2> strips,
                  QGraphicsWidget* scale, QGraphicsWidget* voltage, double scaleHeight)
        : m_scaleHeight(scaleHeight)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        for (int i = 0; i < 2; ++i) {
            m_headers[size_t(i)] = adopted(headers[size_t(i)]);
            m_strips[size_t(i)] = adopted(strips[size_t(i)]);
        }
        m_scale = adopted(scale);
        m_voltage = adopted(voltage);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 300.0, 200};
    }
    void arrange(const QRectF& content) override
    {
        const double strip = std::min(30.0, content.height() * 0.12);
        double y = content.top();
        for (size_t i = 0; i < 2; ++i) {
            place(m_headers[i], QRectF(content.left(), y, content.width(), kLaneHeader));
            y += kLaneHeader;
            place(m_strips[i], QRectF(content.left(), y, content.width(), strip));
            y += strip + kGap;
        }
        place(m_scale, QRectF(content.left(), y, content.width(), m_scaleHeight));
        y += m_scaleHeight + kGap;
        place(m_voltage, QRectF(content.left(), y, content.width(), std::max(0.0, content.bottom() - y)));
    }

private:
    std::array<QGraphicsWidget*, 2> m_headers{};
    std::array<QGraphicsWidget*, 2> m_strips{};
    QGraphicsWidget* m_scale = nullptr;
    QGraphicsWidget* m_voltage = nullptr;
    double m_scaleHeight;
};

}  // namespace

QGraphicsWidget* BioNerveReflexSimulator::slowChip()
{
    return new NrStageChip(nrSlowDownText(m_controller->race()), compact(),
                           {.key = QStringLiteral("nr-slow"), .lines = 1});
}

QGraphicsWidget* BioNerveReflexSimulator::laneHeader(int lane)
{
    const NrController& c = *m_controller;
    const NrRace& race = c.race();
    const NrAxon& axon = race.axons[size_t(lane)];
    const bool star = axon.thick && !axon.myelin;
    const QString title = bioTextArgs(src("{0} · {1} · {2} м/с{3}"),
                                      {QString::number(lane + 1), nrAxonName(axon), bioInt(nrSpeed(axon)),
                                       star ? QStringLiteral(" *") : QString()});
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* name = bioFitText(title, compact() ? 12 : 10.5, 900, AppColors::ink, 1, compact() ? 9 : 7);
    name->setObjectName(QStringLiteral("nr-lane-%1-name").arg(lane));
    row->addFlex(name, 1);
    if (c.laneArrived(lane)) {
        const std::optional<int> winner = race.winner();
        row->addSpacing(6);
        row->add(new NrStageChip(nrArrivalChip(axon), compact(),
                                 {.dark = winner == lane, .key = QStringLiteral("nr-lane-%1-time").arg(lane),
                                  .lines = 1}));
    }
    if (lane == 0 && !compact() && race.running && race.fires()) {
        row->addSpacing(6);
        row->add(slowChip());
    }
    return row;
}

QGraphicsWidget* BioNerveReflexSimulator::voltageCard()
{
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(bioFitText(bioText(src("АКСОНЫ НЭГ ЦЭГИЙН ХҮЧДЭЛ, мВ · мс (БҮДҮҮВЧ)")), small ? 12 : 9.5, 900,
                           0xFF7A6B63, 2, small ? 9 : 7));
    column->addSpacing(2);
    auto* view = picture(
        [this] {
            const NrController& cc = *m_controller;
            return std::make_shared<NrVoltagePainter>(cc.race().strength, cc.curveProgress(), compact() ? 12 : 9.5);
        },
        QStringLiteral("nr-graph-picture"));
    view->setClipToBounds(true);
    m_voltage = view;
    column->addFlex(view, 1);
    auto* card = bioBoxed(column, bioColour(AppColors::white), bioColour(AppColors::ink, 0.85), 1, 12,
                          QMarginsF(8, 5, 8, 5));
    card->setObjectName(QStringLiteral("nr-graph"));
    return card;
}

QGraphicsWidget* BioNerveReflexSimulator::speedStage()
{
    const NrController& c = *m_controller;
    const bool small = compact();
    std::array<QGraphicsWidget*, 2> headers{};
    std::array<QGraphicsWidget*, 2> strips{};
    for (int lane = 0; lane < 2; ++lane) {
        headers[size_t(lane)] = laneHeader(lane);
        auto* strip = picture(
            [this, lane] {
                const NrController& cc = *m_controller;
                NrAxonPainter::Positions at;
                for (double x : cc.lanePositions(lane))
                    at.push_back(x);
                return std::make_shared<NrAxonPainter>(cc.race().axons[size_t(lane)], at, cc.laneArrived(lane));
            },
            QStringLiteral("nr-lane-%1").arg(lane));
        // The impulse's glow reaches past the strip: it stays inside the strip's own box, or a
        // frame would leave it on the lane header.
        strip->setClipToBounds(true);
        m_lanes[size_t(lane)] = strip;
        strips[size_t(lane)] = strip;
    }
    auto* scale = new ui::Row;
    scale->setCrossAlign(ui::CrossAlign::Center);
    scale->addFlex(new NrRule, 1);
    scale->addSpacing(6);
    scale->add(bioFitText(bioText(src("Аксоны урт 1\u00A0м")), small ? 12 : 10.5, 800, AppColors::ink, 1, 7));
    scale->addSpacing(6);
    scale->addFlex(new NrRule, 1);
    const bool slowHere = small && c.race().running && c.race().fires();
    if (slowHere) {
        scale->addSpacing(6);
        scale->add(slowChip());
    }
    const double scaleHeight = slowHere ? 24 : small ? 18 : 16;
    auto* column = new NrSpeedColumn(headers, strips, scale, voltageCard(), scaleHeight);
    return stagePanel(column, {}, QStringLiteral("nr-speed-stage"), QMarginsF(10, 8, 10, 10));
}

QGraphicsWidget* BioNerveReflexSimulator::synapseStage()
{
    const NrController& c = *m_controller;
    const bool small = compact();
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this] {
            const NrController& cc = *m_controller;
            return std::make_shared<NrSynapsePainter>(cc.synapse(), cc.synPulse(), cc.backAnim(), cc.synClock());
        },
        QStringLiteral("nr-syn-paint"));
    m_synView = view;
    stack->add(view);
    // The labels stand at points of the picture's 300 × 200 design, fitted whole and centred.
    struct Label {
        const char* text;
        QPointF at;
        bool ends;
    };
    static const Label labels[] = {{"Цэврүү", {78, 50}, true},
                                   {"Синапсын завсар", {2, 126}, false},
                                   {"Рецептор", {86, 174}, true},
                                   {"Дараагийн эс", {296, 180}, true}};
    int i = 0;
    for (const Label& label : labels) {
        auto* chip = new NrStageChip(bioText(src(label.text)), small,
                                     {.key = QStringLiteral("nr-syn-label-%1").arg(i++), .lines = 1});
        stack->addPlaced(bioPassThrough(chip), [chip, label](QSizeF size) {
            const double k = std::min(size.width() / 300, size.height() / 200);
            const QPointF origin((size.width() - 300 * k) / 2, (size.height() - 200 * k) / 2);
            const QPointF at = origin + label.at * k;
            const double w = std::min(size.width(), chip->naturalWidth());
            const double h = LayoutBox::measure(chip, {w, -1}).height();
            const double x = std::clamp(label.ends ? at.x() - w : at.x(), 0.0, std::max(0.0, size.width() - w));
            const double y = std::clamp(at.y() - 10, 0.0, std::max(0.0, size.height() - h));
            return QRectF(x, y, w, h);
        });
    }
    const int done = int(c.synapse().completed.size());
    auto* counter = new NrStageChip(bioTextArgs(src("Алхам {0}/{1}"), {QString::number(done), QString::number(kNrSynSteps)}),
                                    small, {.dark = true, .key = QStringLiteral("nr-syn-count"), .lines = 1});
    stack->addPlaced(bioPassThrough(counter), [counter](QSizeF size) {
        const double w = std::min(std::max(0.0, size.width() - 16), counter->naturalWidth());
        return QRectF(8, 8, w, LayoutBox::measure(counter, {w, -1}).height());
    });
    NrStageChip* sub = nullptr;
    if (c.synapse().substance != NrSubstance::none) {
        sub = new NrStageChip(nrSubstanceName(c.synapse().substance), small,
                                    {.dot = kSubstanceDot, .key = QStringLiteral("nr-syn-sub"), .lines = 1});
        stack->addPlaced(bioPassThrough(sub), [sub, small](QSizeF size) {
            const double w = std::min(std::max(0.0, size.width() - 16), sub->naturalWidth());
            return QRectF(8, small ? 38 : 34, w, LayoutBox::measure(sub, {w, -1}).height());
        });
    }
    // The stage panel's inset and the chips' own 8.
    m_synChipsRight = [counter, sub] {
        return 4 + 8 + std::max(counter->naturalWidth(), sub ? sub->naturalWidth() : 0.0);
    };
    return stagePanel(stack, {}, QStringLiteral("nr-syn-stage"), QMarginsF(4, 4, 4, 4));
}

}  // namespace zirvel
