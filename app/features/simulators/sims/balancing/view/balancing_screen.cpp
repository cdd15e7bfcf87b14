#include "app/features/simulators/sims/balancing/view/balancing_screen.h"

#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr int kMaxCoef = 8;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kMuted = 0xFF7A6B63;

// A filled triangle pointing up or down, centred in its box.
class DropArrowPainter final : public ui::Painter {
public:
    DropArrowPainter(bool up, QColor colour) : m_up(up), m_colour(colour) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double s = std::min(size.width(), size.height()) * 0.5;
        const QPointF c(size.width() / 2, size.height() / 2);
        const double d = m_up ? -1 : 1;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawPolygon(QPolygonF({c + QPointF(-s * 0.5, -d * s * 0.25),
                                       c + QPointF(s * 0.5, -d * s * 0.25),
                                       c + QPointF(0, d * s * 0.3)}));
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }

private:
    bool m_up;
    QColor m_colour;
};

QGraphicsWidget* arrowButton(const QString& key, bool up, const QColor& accent,
                             std::function<void()> action)
{
    auto* glyph = new ui::PainterView(std::make_shared<DropArrowPainter>(up, accent));
    auto* area = new ui::GestureArea;
    area->setContent(new ui::SizedBox(QSizeF(38, 30), glyph));
    area->setOnTap(std::move(action));
    area->setObjectName(key);
    ui::setSemantics(area, {.label = up ? QStringLiteral("+") : QStringLiteral("−"),
                            .role = ui::SemanticsRole::Button});
    return area;
}

}  // namespace

BalancingEquationsSimulator::BalancingEquationsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("balancing-equations"));
    resetCoeffs();
    const QColor accent = SimHeader::accent(m_record);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(20, 14, 20, 12));
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addSpacing(8);

    m_chip = new platform::ui::Slot;
    m_views = new SimSegmented({QStringLiteral("Молекул"), QStringLiteral("Жин"),
                                QStringLiteral("Багана")},
                               m_view, accent, [this](int v) { selectView(v); });
    m_views->setObjectName(QStringLiteral("bce-views"));
    auto* status = new ui::Row;
    status->setCrossAlign(ui::CrossAlign::Center);
    status->add(m_chip);
    status->addStretch();
    status->add(m_views);
    column->add(status, ui::CrossAlign::Stretch);
    column->addSpacing(6);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("bce-stage"));
    column->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(6);

    m_equation = new platform::ui::Slot;
    column->add(m_equation, ui::CrossAlign::Stretch);
    column->addSpacing(10);

    QStringList names;
    for (const BceReaction& r : kBceReactions)
        names << r.name;
    m_reactions = new SimSegmented(names, m_reaction, accent,
                                   [this](int i) { selectReaction(i); }, true);
    m_reactions->setObjectName(QStringLiteral("bce-reactions"));
    column->add(m_reactions, ui::CrossAlign::Stretch);

    m_host = minLayoutSize(column, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
}

QSizeF BalancingEquationsSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void BalancingEquationsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

bool BalancingEquationsSimulator::balanced() const
{
    return bceBalanced(kBceReactions[size_t(m_reaction)], m_rc, m_pc);
}

void BalancingEquationsSimulator::changeCoeff(bool product, int index, int step)
{
    std::vector<int>& list = product ? m_pc : m_rc;
    if (index < 0 || index >= int(list.size()))
        return;
    list[size_t(index)] = std::clamp(list[size_t(index)] + step, 0, kMaxCoef);
    rebuild();
}

void BalancingEquationsSimulator::selectReaction(int index)
{
    m_reaction = std::clamp(index, 0, int(kBceReactions.size()) - 1);
    m_reactions->setSelected(m_reaction);
    resetCoeffs();
    rebuild();
}

void BalancingEquationsSimulator::selectView(int view)
{
    m_view = std::clamp(view, 0, 2);
    m_views->setSelected(m_view);
    rebuild();
}

void BalancingEquationsSimulator::reset()
{
    m_reaction = 0;
    m_view = 0;
    m_reactions->setSelected(0);
    m_views->setSelected(0);
    resetCoeffs();
    rebuild();
}

void BalancingEquationsSimulator::resetCoeffs()
{
    const BceReaction& r = kBceReactions[size_t(m_reaction)];
    m_rc.assign(r.reactants.size(), 1);
    m_pc.assign(r.products.size(), 1);
}

void BalancingEquationsSimulator::rebuild()
{
    m_stage->setPainter(
        std::make_shared<BceViewPainter>(kBceReactions[size_t(m_reaction)], m_rc, m_pc, m_view));
    m_chip->setChild(chip());
    m_equation->setChild(equation());
}

QGraphicsWidget* BalancingEquationsSimulator::chip() const
{
    const bool ok = balanced();
    const quint32 colour = ok ? kGreen : kMuted;
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simText(ok ? QStringLiteral("😊") : QStringLiteral("🤔"), AppText::body(18)));
    auto* text = simText(ok ? QStringLiteral("Тэнцсэн!") : QStringLiteral("Тэнцүүлээрэй"),
                         AppText::body(13.5, {.color = colour, .weight = 900}));
    text->setObjectName(QStringLiteral("bce-chip"));
    row->add(text);
    const ui::BoxStyle style =
        ok ? simBox(ui::overWhite(QColor::fromRgba(kGreen), 0.18), QColor::fromRgba(kGreen), 2, 999)
           : simBox(QColor::fromRgba(kCream), ink(0.15), 2, 999);
    return simCard(row, style, QMarginsF(14, 8, 14, 8));
}

QGraphicsWidget* BalancingEquationsSimulator::equation()
{
    const BceReaction& r = kBceReactions[size_t(m_reaction)];
    const QColor accent = SimHeader::accent(m_record);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const auto sign = [&](const QString& s) {
        auto* t = simText(s, AppText::display(24, {.color = kMuted, .weight = 900}));
        row->add(new ui::Padding(QMarginsF(6, 0, 6, 0), t));
    };
    const auto term = [&](const BceMolecule& m, bool product, int index, int value) {
        const QString key = QStringLiteral("bce-%1%2").arg(product ? 'p' : 'r').arg(index);
        auto* stepper = new ui::Column;
        stepper->setCrossAlign(ui::CrossAlign::Center);
        stepper->add(arrowButton(key + QStringLiteral("-up"), true, accent,
                                 [this, product, index] { changeCoeff(product, index, +1); }));
        auto* number = simText(QString::number(value),
                               AppText::display(18, {.color = AppColors::ink, .weight = 900}));
        number->setTextAlign(Qt::AlignCenter);
        number->setObjectName(key);
        stepper->add(new ui::SizedBox(QSizeF(38, 32),
                                      simCard(new ui::Align(Qt::AlignCenter, number),
                                              simBox(Qt::white, ink(), 2, 8), {})));
        stepper->add(arrowButton(key + QStringLiteral("-down"), false, accent,
                                 [this, product, index] { changeCoeff(product, index, -1); }));
        auto* t = new ui::Row;
        t->setCrossAlign(ui::CrossAlign::Center);
        t->add(stepper);
        t->addSpacing(5);
        t->add(simText(m.label, AppText::display(26, {.color = AppColors::ink, .weight = 900})));
        row->add(new ui::Padding(QMarginsF(4, 0, 4, 0), t));
    };
    for (size_t i = 0; i < r.reactants.size(); ++i) {
        if (i > 0)
            sign(QStringLiteral("+"));
        term(r.reactants[i], false, int(i), m_rc[i]);
    }
    sign(QStringLiteral("→"));
    for (size_t i = 0; i < r.products.size(); ++i) {
        if (i > 0)
            sign(QStringLiteral("+"));
        term(r.products[i], true, int(i), m_pc[i]);
    }
    auto* fit = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, {}, row);
    auto* box = simCard(fit, simBox(ui::withAlpha(Qt::white, 0.6), ink(0.15), 1.5, 18),
                        QMarginsF(8, 4, 8, 4));
    return new ui::SizedBox(QSizeF(-1, 108), box);
}

QGraphicsWidget* balancingEquationsPreview()
{
    auto* view = new ui::PainterView(
        std::make_shared<BceViewPainter>(kBceReactions[0], std::vector<int>{1, 3},
                                         std::vector<int>{2}, BceViewPainter::molecules));
    view->setObjectName(QStringLiteral("balancing-equations-preview"));
    return view;
}

}  // namespace zirvel
