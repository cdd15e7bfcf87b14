#include "app/features/simulators/sims/reactants_products/view/rpl_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace zirvel::rpl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kLimiting = 0xFFD94B3D;
constexpr quint32 kProducts = 0xFF1A936F;

QGraphicsWidget* glyph(const RplItem& item, double s)
{
    if (!item.emoji.isEmpty()) {
        FitText* t = simText(item.emoji, AppText::display(0.85 * s, {}));
        t->setTextAlign(Qt::AlignHCenter);
        return new ui::SizedBox(QSizeF(s, s), t);
    }
    auto* view = new ui::PainterView(std::make_shared<GlyphPainter>(item.molecule.value_or(BceMolecule{})));
    return new ui::SizedBox(QSizeF(s, s), view);
}

QGraphicsWidget* op(const QString& text)
{
    auto* t = simText(text, AppText::display(20, {.color = kGrey, .weight = 900}));
    auto* box = new ui::Row;
    box->setPadding(QMarginsF(6, 0, 6, 0));
    box->add(t);
    return box;
}

QGraphicsWidget* recipe(const RplReaction& r)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto side = [row](const std::vector<RplTerm>& terms) {
        for (size_t i = 0; i < terms.size(); ++i) {
            if (i > 0)
                row->add(op(QStringLiteral("+")));
            auto* term = new ui::Row;
            term->setSpacing(3);
            term->setPadding(QMarginsF(3, 0, 3, 0));
            term->setCrossAlign(ui::CrossAlign::Center);
            term->add(simText(QString::number(terms[i].coef), AppText::display(19, {.color = AppColors::ink, .weight = 900})));
            term->add(glyph(terms[i].item, 30));
            row->add(term);
        }
    };
    side(r.reactants);
    row->add(op(QStringLiteral("→")));
    side(r.products);
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
    auto* pill = simCard(fit, simBox(ui::withAlpha(Qt::white, 0.55), ink(0.2), 1.6, 999), QMarginsF(12, 6, 12, 6));
    pill->setObjectName(QStringLiteral("rpl-recipe"));
    return pill;
}

QGraphicsWidget* box(const QString& title, QGraphicsWidget* content, const QString& key)
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(simText(title, AppText::display(11, {.color = kGrey, .letterSpacing = 1.5, .weight = 900})),
                ui::CrossAlign::Start);
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, content);
    column->addFlex(fit, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = simCard(column, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 12, 12, 12));
    card->setObjectName(key);
    return card;
}

QGraphicsWidget* counted(const RplItem& item, int count, double k, const QString& key)
{
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(glyph(item, 42 * k));
    auto* n = simText(QStringLiteral("× %1").arg(count), AppText::display(18 * k, {.color = AppColors::ink, .weight = 900}));
    n->setObjectName(key);
    row->add(n);
    return row;
}

}  // namespace

void GlyphPainter::paint(QPainter& painter, QSizeF size) const
{
    const double s = std::min(size.width(), size.height());
    if (s <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBceMolecule(painter, QPointF(size.width() / 2, size.height() / 2), m_molecule, 0.3 * s);
    painter.restore();
}

bool GlyphPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* o = dynamic_cast<const GlyphPainter*>(&old);
    return !o || o->m_molecule.label != m_molecule.label;
}

ReactantsProductsSimulator::ReactantsProductsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_amounts(rplDefaults(rplReactions()[0]))
{
    setObjectName(QStringLiteral("reactants-products"));
    QStringList names;
    for (const RplReaction& r : rplReactions())
        names << r.name;
    m_tabs = new SimSegmented(names, 0, SimHeader::accent(m_record), [this](int i) { selectReaction(i); }, true);
    m_tabs->setReselectCalls(true);
    m_tabs->setObjectName(QStringLiteral("rpl-tabs"));
    m_work = new ui::Slot;

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 12, 16, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); },
                              {.subjectColor = kGrey, .titleSize = 22}),
                ui::CrossAlign::Stretch);
    column->addFlex(m_work, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_tabs, ui::CrossAlign::Center);
    m_host = minLayoutSize(column, 592, 360);
    adopt(m_host);
    rebuild();
}

ReactantsProductsSimulator::~ReactantsProductsSimulator() = default;

QSizeF ReactantsProductsSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void ReactantsProductsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    // The boxes grow with a wide window; the width is known only now, so the rebuild follows.
    const double k = std::clamp((std::max(content.width(), 592.0) - 32 - 50) / 2 / 383, 1.0, 1.6);
    if (std::abs(k - m_k) > 0.02 && !m_rebuildQueued) {
        m_k = k;
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            rebuild();
        });
    }
}

void ReactantsProductsSimulator::selectReaction(int index)
{
    m_reaction = std::clamp(index, 0, int(rplReactions().size()) - 1);
    m_amounts = rplDefaults(rplReactions()[size_t(m_reaction)]);
    m_tabs->setSelected(m_reaction);
    rebuild();
}

void ReactantsProductsSimulator::step(int reactant, int delta)
{
    if (reactant < 0 || reactant >= int(m_amounts.size()))
        return;
    m_amounts[size_t(reactant)] = std::clamp(m_amounts[size_t(reactant)] + delta, 0, kMaxAmount);
    rebuild();
}

void ReactantsProductsSimulator::reset()
{
    m_amounts = rplDefaults(rplReactions()[size_t(m_reaction)]);
    rebuild();
}

QGraphicsWidget* ReactantsProductsSimulator::beforeBox()
{
    const RplReaction& r = rplReactions()[size_t(m_reaction)];
    const std::optional<int> limiting = limitingIndex(r, m_amounts);
    auto* row = new ui::Row;
    row->setSpacing(18 * m_k);
    row->setCrossAlign(ui::CrossAlign::Start);
    for (int i = 0; i < int(r.reactants.size()); ++i) {
        auto* column = new ui::Column;
        column->setSpacing(6);
        column->add(glyph(r.reactants[size_t(i)].item, 46 * m_k), ui::CrossAlign::Center);
        const SimCounterButtons steps = simCounterButtons({.key = QStringLiteral("rpl-amount-%1").arg(i),
                                                           .look = SimCounterLook::square,
                                                           .value = m_amounts[size_t(i)],
                                                           .min = 0,
                                                           .max = kMaxAmount,
                                                           .onStep = [this, i](int d) { step(i, d); }});
        auto* spinner = new ui::Row;
        spinner->setCrossAlign(ui::CrossAlign::Center);
        spinner->add(steps.minus);
        auto* n = simText(QString::number(m_amounts[size_t(i)]), AppText::display(18 * m_k, {.color = AppColors::ink, .weight = 900}));
        n->setTextAlign(Qt::AlignHCenter);
        n->setObjectName(QStringLiteral("rpl-amount-%1-value").arg(i));
        spinner->add(new ui::SizedBox(QSizeF(30 * m_k, -1), n));
        spinner->add(steps.plus);
        column->add(spinner, ui::CrossAlign::Center);
        if (limiting == i) {
            auto* mark = simText(QStringLiteral("хязгаарлагч"), AppText::display(11 * m_k, {.color = kLimiting, .weight = 900}));
            mark->setObjectName(QStringLiteral("rpl-limiting"));
            column->add(mark, ui::CrossAlign::Center);
        }
        row->add(column);
    }
    return box(QStringLiteral("ОРОХ  (урвалж)"), row, QStringLiteral("rpl-before"));
}

QGraphicsWidget* ReactantsProductsSimulator::afterBox()
{
    const RplReaction& r = rplReactions()[size_t(m_reaction)];
    const int runs = rplRuns(r, m_amounts);
    const std::vector<int> left = rplLeftovers(r, m_amounts);
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(simText(QStringLiteral("Бүтээгдэхүүн"), AppText::display(10 * m_k, {.color = kProducts, .weight = 900})),
                ui::CrossAlign::Start);
    auto* made = new ui::Flow;
    made->setSpacing(10);
    made->setRunSpacing(4);
    for (size_t i = 0; i < r.products.size(); ++i)
        made->add(counted(r.products[i].item, runs * r.products[i].coef, m_k, QStringLiteral("rpl-product-%1").arg(i)));
    column->add(made, ui::CrossAlign::Stretch);
    column->add(simText(QStringLiteral("Үлдэгдэл"), AppText::display(10 * m_k, {.color = kGrey, .weight = 900})),
                ui::CrossAlign::Start);
    auto* rest = new ui::Flow;
    rest->setSpacing(10);
    rest->setRunSpacing(4);
    for (size_t i = 0; i < r.reactants.size(); ++i)
        rest->add(counted(r.reactants[i].item, left[i], m_k, QStringLiteral("rpl-left-%1").arg(i)));
    column->add(rest, ui::CrossAlign::Stretch);
    // Its own word: the tables give «ГАРАХ» the sense of leaving a page.
    return box(QStringLiteral("ГАРАЛТ"), column, QStringLiteral("rpl-after"));
}

void ReactantsProductsSimulator::rebuild()
{
    auto* boxes = new ui::Row;
    boxes->setCrossAlign(ui::CrossAlign::Stretch);
    boxes->addFlex(beforeBox(), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* arrow = simText(QStringLiteral("→"), AppText::display(34, {.color = 0xFF4F3E38, .weight = 900}));
    auto* arrowBox = new ui::Row;
    arrowBox->setPadding(QMarginsF(8, 0, 8, 0));
    arrowBox->add(arrow);
    boxes->add(arrowBox, ui::CrossAlign::Center);
    boxes->addFlex(afterBox(), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* boxesBox = new ui::SizedBox(QSizeF(-1, -1), boxes);
    boxesBox->setMaxSize(QSizeF(-1, 264 * m_k));

    auto* column = new ui::Column;
    column->setSpacing(10);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(recipe(rplReactions()[size_t(m_reaction)]), ui::CrossAlign::Center);
    column->addFlex(boxesBox, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
    m_work->setChild(column);
}

QGraphicsWidget* reactantsProductsPreview()
{
    class Preview final : public ui::Painter {
    public:
        void paint(QPainter& painter, QSizeF size) const override
        {
            const double W = size.width(), H = size.height();
            if (W <= 0 || H <= 0)
                return;
            const double s = 0.15 * std::min(W, H), y = 0.5 * H;
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            paintBceMolecule(painter, QPointF(0.18 * W, y), rplMolecule(QStringLiteral("H₂")), s);
            paintBceMolecule(painter, QPointF(0.42 * W, y), rplMolecule(QStringLiteral("O₂")), s);
            paintBceMolecule(painter, QPointF(0.78 * W, y), rplMolecule(QStringLiteral("H₂O")), 1.15 * s);
            const TextStyle style = AppText::display(0.9 * s, {.color = kGrey, .weight = 900});
            simCentredText(painter, QStringLiteral("+"), QPointF(0.30 * W, y), style);
            simCentredText(painter, QStringLiteral("→"), QPointF(0.58 * W, y), style);
            painter.restore();
        }
        bool shouldRepaint(const ui::Painter&) const override { return false; }
    };
    auto* view = new ui::PainterView(std::make_shared<Preview>());
    view->setObjectName(QStringLiteral("reactants-products-preview"));
    return view;
}

}  // namespace zirvel::rpl
