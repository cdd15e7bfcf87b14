#include "app/features/simulators/sims/formula_builder/view/formula_builder_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kCream = 0xFFFFF1DD;

QColor rgb(quint32 c)
{
    return QColor::fromRgba(c);
}

TextStyle display(double size, quint32 colour = AppColors::ink, int weight = 900,
                  double spacing = 0)
{
    return AppText::display(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

// A downward arrow (gap arrow between the ions and the formula).
class DownArrowPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double s = std::min(size.width(), size.height());
        const double x = size.width() / 2, top = (size.height() - s) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(rgb(kGrey), s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(x, top + s * 0.15), QPointF(x, top + s * 0.85));
        painter.drawPolyline(QPolygonF({QPointF(x - s * 0.3, top + s * 0.55),
                                        QPointF(x, top + s * 0.85),
                                        QPointF(x + s * 0.3, top + s * 0.55)}));
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

// A small balance: a post, a beam and two pans.
class BalanceIconPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double s = std::min(size.width(), size.height());
        const QPointF o((size.width() - s) / 2, (size.height() - s) / 2);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(rgb(kGrey), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(o + QPointF(s * 0.5, s * 0.15), o + QPointF(s * 0.5, s * 0.9));
        painter.drawLine(o + QPointF(s * 0.3, s * 0.9), o + QPointF(s * 0.7, s * 0.9));
        painter.drawLine(o + QPointF(s * 0.12, s * 0.25), o + QPointF(s * 0.88, s * 0.25));
        for (double cx : {0.2, 0.8}) {
            QPainterPath pan;
            pan.moveTo(o + QPointF(s * (cx - 0.17), s * 0.55));
            pan.lineTo(o + QPointF(s * cx, s * 0.25));
            pan.lineTo(o + QPointF(s * (cx + 0.17), s * 0.55));
            pan.quadTo(o + QPointF(s * cx, s * 0.72), o + QPointF(s * (cx - 0.17), s * 0.55));
            painter.drawPath(pan);
        }
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

QGraphicsWidget* painted(std::shared_ptr<const ui::Painter> p, QSizeF size)
{
    return new ui::SizedBox(size, new ui::PainterView(std::move(p)));
}

QGraphicsWidget* ionBox(const FbIon& ion, bool cation)
{
    const QColor colour = rgb(cation ? kRed : kBlue);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    auto* symbol = simText(ion.symbol.toString(), display(22));
    symbol->setObjectName(cation ? QStringLiteral("fb-box-cation") : QStringLiteral("fb-box-anion"));
    column->add(symbol);
    auto* charge = simText(fbBoxChargeText(ion.charge), display(13, colour.rgba()));
    charge->setObjectName(cation ? QStringLiteral("fb-box-cation-charge")
                                 : QStringLiteral("fb-box-anion-charge"));
    column->add(charge);
    return simCard(column, simBox(ui::overWhite(colour, 0.14), colour, 2.5, 12),
                   QMarginsF(12, 8, 12, 8));
}

}  // namespace

void FbCrossArrowsPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const QColor grey = rgb(kGrey);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(grey, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6, 8), QPointF(w - 8, h - 10));
    painter.drawLine(QPointF(6, h - 10), QPointF(w - 8, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    for (const auto& [tip, turn] : {std::pair{QPointF(w - 8, h - 10), 0.6},
                                    std::pair{QPointF(w - 8, 8), -0.6}}) {
        QTransform t;
        t.translate(tip.x(), tip.y());
        t.rotateRadians(turn);
        painter.drawPolygon(t.map(QPolygonF({QPointF(0, 0), QPointF(-8, -4), QPointF(-8, 4)})));
    }
    painter.restore();
}

FbBalanceTexts fbBalanceTexts(const FbCompound& c)
{
    const int plus = c.cation.charge, minus = std::abs(c.anion.charge);
    return {QStringLiteral("%1 × %2+ = %3+").arg(c.cationCount).arg(plus).arg(c.cationCount * plus),
            QStringLiteral("%1 × %2\u2212 = %3\u2212")
                .arg(c.anionCount)
                .arg(minus)
                .arg(c.anionCount * minus)};
}

QString fbBoxChargeText(int charge)
{
    return QString::number(std::abs(charge)) +
           (charge > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"));
}

QColor fbKindColor(const QString& kindWord, const QColor& accent)
{
    // l10n: source only
    static const QHash<QString, quint32> colours = {{QStringLiteral("оксид"), 0xFFE97A2B},
                                                    // l10n: source only
                                                    {QStringLiteral("суурь"), 0xFF3D84C6},
                                                    // l10n: source only
                                                    {QStringLiteral("хүчил"), 0xFFD94B3D},
                                                    // l10n: source only
                                                    {QStringLiteral("давс"), 0xFF0D9D88},
                                                    // l10n: source only
                                                    {QStringLiteral("ус"), 0xFF4DAEE5}};
    const auto it = colours.constFind(kindWord);
    return it == colours.cend() ? accent : rgb(*it);
}

FormulaBuilderSimulator::FormulaBuilderSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_cation(&kFbCations[1])
    , m_anion(&kFbAnions[0])
{
    setObjectName(QStringLiteral("formula-builder"));
    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->add(new SimHeader(m_record, {},
                              {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty,
                               .reset = false}),
                ui::CrossAlign::Stretch);
    column->addSpacing(8);
    m_body = new platform::ui::Slot;
    column->addFlex(m_body, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_column = column;
    adopt(column);
    rebuild();
}

QSizeF FormulaBuilderSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 800 : constraint.width(),
            constraint.height() < 0 ? 500 : constraint.height()};
}

void FormulaBuilderSimulator::arrange(const QRectF& content)
{
    place(m_column, content);
}

void FormulaBuilderSimulator::pickCation(const FbIon& ion)
{
    if (&ion == m_cation)
        return;
    m_cation = &ion;
    rebuild();
}

void FormulaBuilderSimulator::pickAnion(const FbIon& ion)
{
    if (&ion == m_anion)
        return;
    m_anion = &ion;
    rebuild();
}

void FormulaBuilderSimulator::rebuild()
{
    for (int i = 0; i < 2; ++i)
        if (auto* list = qobject_cast<ui::ScrollView*>(m_lists[i].data()))
            m_listOffsets[i] = list->offset();
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->addFlex(ionColumn(true), 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(assembly(), 8, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(ionColumn(false), 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_body->setChild(row);
    // The new lists take their old place once they are laid out.
    QTimer::singleShot(0, this, [this, cations = QPointer<QObject>(m_lists[0].data()),
                                 anions = QPointer<QObject>(m_lists[1].data())] {
        if (auto* list = qobject_cast<ui::ScrollView*>(cations.data()))
            list->setOffset(m_listOffsets[0]);
        if (auto* list = qobject_cast<ui::ScrollView*>(anions.data()))
            list->setOffset(m_listOffsets[1]);
    });
}

QGraphicsWidget* FormulaBuilderSimulator::ionColumn(bool cations)
{
    const quint32 colour = cations ? kRed : kBlue;
    auto* column = new ui::Column;
    auto* title = simText(cations ? QStringLiteral("КАТИОН (+)") : QStringLiteral("АНИОН (−)"),
                          AppText::body(10.5, {.color = colour, .letterSpacing = 1.6, .weight = 900}));
    title->setTextAlign(Qt::AlignHCenter);
    column->add(title, ui::CrossAlign::Stretch);
    column->addSpacing(6);
    auto* tiles = new ui::Column;
    tiles->setSpacing(6);
    const auto add = [&](const FbIon& ion, int index) {
        const bool chosen = &ion == (cations ? m_cation : m_anion);
        // A name of two words («hydrogen carbonate») takes a second line in a narrow column
        // rather than losing its end; a one-word name too long to stand beside the ion
        // («hydrogénocarbonate») goes under it instead of splitting inside the word.
        auto* face = new ui::LayoutBuilder([&ion, colour](QSizeF space, QGraphicsWidget*) -> QGraphicsWidget* {
            auto* label = simText(fbIonLabel(ion), display(15, colour));
            auto* name = simText(ion.name.toString(),
                                 AppText::body(11.5, {.color = kBrown, .weight = 700}), 2, 7.0);
            name->setWholeWords(true);
            name->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
            constexpr double kGap = 8;
            const double beside = space.width() - ui::LayoutBox::measure(label).width() - kGap;
            if (space.width() < 0 || !name->breaksAWordAt(QSizeF(beside, -1))) {
                auto* row = new ui::Row;
                row->setCrossAlign(ui::CrossAlign::Center);
                row->add(label);
                row->addSpacing(kGap);
                row->addFlex(name, 1);
                return row;
            }
            auto* column = new ui::Column;
            column->add(label, ui::CrossAlign::Start);
            column->add(name, ui::CrossAlign::Stretch);
            return column;
        });
        auto* tile = simCard(face,
                             chosen ? simBox(ui::overWhite(rgb(colour), 0.22), ink(), 2.6, 12)
                                    : simBox(Qt::white, ink(0.4), 1.5, 12),
                             QMarginsF(10, 7, 10, 7));
        auto* area = new ui::GestureArea;
        area->setContent(tile);
        area->setOnTap([this, cations, &ion] { cations ? pickCation(ion) : pickAnion(ion); });
        area->setObjectName(QStringLiteral("fb-%1-%2").arg(cations ? "cation" : "anion").arg(index));
        ui::setSemantics(area, {.label = fbIonLabel(ion),
                                .role = ui::SemanticsRole::Button});
        tiles->add(area, ui::CrossAlign::Stretch);
    };
    if (cations)
        for (size_t i = 0; i < kFbCations.size(); ++i)
            add(kFbCations[i], int(i));
    else
        for (size_t i = 0; i < kFbAnions.size(); ++i)
            add(kFbAnions[i], int(i));
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(tiles);
    scroll->setObjectName(cations ? QStringLiteral("fb-cations") : QStringLiteral("fb-anions"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setBarBesideContent(true);
    m_lists[cations ? 0 : 1] = scroll;
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return simCard(column, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.25), 1.6, 24),
                   QMarginsF(8, 8, 8, 8));
}

QGraphicsWidget* FormulaBuilderSimulator::assembly()
{
    const FbCompound compound(*m_cation, *m_anion);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);

    auto* cross = new ui::Row;
    cross->setCrossAlign(ui::CrossAlign::Center);
    cross->add(ionBox(*m_cation, true));
    auto* arrows = painted(std::make_shared<FbCrossArrowsPainter>(), QSizeF(64, 44));
    arrows->setObjectName(QStringLiteral("fb-arrows"));
    cross->add(arrows);
    cross->add(ionBox(*m_anion, false));
    column->add(cross);
    column->addSpacing(10);
    column->add(painted(std::make_shared<DownArrowPainter>(), QSizeF(20, 20)));
    column->addSpacing(6);
    auto* formula = simText(compound.formula(), display(46));
    formula->setObjectName(QStringLiteral("fb-formula"));
    column->add(formula);
    column->addSpacing(6);
    auto* name = simText(compound.name(), display(18, kBrown, 800));
    name->setObjectName(QStringLiteral("fb-name"));
    column->add(name);
    column->addSpacing(10);
    if (compound.kindId() != QStringLiteral("hydride")) {
        const QColor colour = fbKindColor(compound.kindMn(), SimHeader::accent(m_record));
        auto* kind = simText(compound.kind().toUpper(),
                             AppText::body(12, {.color = AppColors::ink, .letterSpacing = 1.6,
                                                .weight = 900}));
        auto* pill = simCard(kind, simBox(ui::overWhite(colour, 0.2), colour, 2, 999),
                             QMarginsF(14, 5, 14, 5));
        pill->setObjectName(QStringLiteral("fb-kind"));
        column->add(pill);
    }
    column->addSpacing(12);

    const FbBalanceTexts sums = fbBalanceTexts(compound);
    auto* strip = new ui::Row;
    strip->setSpacing(10);
    strip->setCrossAlign(ui::CrossAlign::Center);
    auto* plus = simText(sums.positive, display(14, kRed));
    plus->setObjectName(QStringLiteral("fb-plus"));
    strip->add(plus);
    strip->add(painted(std::make_shared<BalanceIconPainter>(), QSizeF(18, 18)));
    auto* minus = simText(sums.negative, display(14, kBlue));
    minus->setObjectName(QStringLiteral("fb-minus"));
    strip->add(minus);
    auto* balanced = simText(QStringLiteral("✓ тэнцэв"),
                             AppText::body(12, {.color = kGreen, .weight = 900}));
    balanced->setObjectName(QStringLiteral("fb-balanced"));
    strip->add(balanced);
    column->add(simCard(new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, {}, strip),
                        simBox(rgb(kCream), ink(0.2), 1.6, 10), QMarginsF(12, 8, 12, 8)));

    auto* fit = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, {}, column);
    fit->setObjectName(QStringLiteral("fb-assembly"));
    return simCard(fit, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(14, 14, 14, 14));
}

QGraphicsWidget* formulaBuilderPreview()
{
    const auto chip = [](const QString& text, quint32 colour) {
        return simCard(simText(text, display(16)),
                       simBox(ui::overWhite(rgb(colour), 0.15), rgb(colour), 2.4, 10),
                       QMarginsF(10, 6, 10, 6));
    };
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(chip(QStringLiteral("Al³⁺"), kRed));
    row->add(new ui::Padding(QMarginsF(6, 0, 6, 0), simText(QStringLiteral("✕"), display(16, kGrey))));
    row->add(chip(QStringLiteral("O²⁻"), kBlue));
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    column->add(row);
    column->addSpacing(8);
    column->add(simText(QStringLiteral("Al₂O₃"), display(26)));
    auto* preview = new ui::Align(Qt::AlignCenter, column);
    preview->setObjectName(QStringLiteral("formula-builder-preview"));
    return preview;
}

}  // namespace zirvel
