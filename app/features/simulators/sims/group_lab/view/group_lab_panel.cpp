#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zirvel::gl {

namespace ui = platform::ui;

namespace {

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor ink()
{
    return argb(AppColors::ink);
}

TextStyle textStyle(double size, int weight, quint32 colour, double height, double spacing = 0)
{
    TextStyle s = AppText::display(size, {.color = colour, .height = height, .weight = weight});
    s.letterSpacing = spacing;
    return s;
}

// The green check-circle before an observation.
class CheckPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        const double r = std::min(size.width(), size.height()) / 2;
        if (r <= 0) return;
        const QPointF c(size.width() / 2, size.height() / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(argb(kGlGreen));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(Qt::white, 0.18 * r * 2 / 2 + 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.45 * r, 0.02 * r));
        tick.lineTo(c + QPointF(-0.12 * r, 0.35 * r));
        tick.lineTo(c + QPointF(0.48 * r, -0.3 * r));
        p.drawPath(tick);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

// One observation line: the check-circle and the wrapping text, 4 below.
class ObsRow : public ui::LayoutBox {
public:
    ObsRow()
    {
        m_icon = new ui::PainterView(std::make_shared<CheckPainter>());
        m_text = new FitText(QString(), textStyle(10.5, 800, AppColors::ink, 1.25));
        m_text->setMaxLines(6);
        m_text->setMinFontSize(8);
        m_text->setWholeWords(true);
        adopt(m_icon);
        adopt(m_text);
    }
    void setText(const QString& text)
    {
        if (m_text->text() != text) m_text->setText(text);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() < 0 ? 300 : constraint.width();
        const QSizeF t = measure(m_text, QSizeF(std::max(0.0, w - 18), -1));
        return {w, std::max(14.0, t.height()) + 4};
    }
    void arrange(const QRectF& c) override
    {
        place(m_icon, QRectF(c.left(), c.top() + 1, 13, 13));
        place(m_text, QRectF(c.left() + 18, c.top(), std::max(0.0, c.width() - 18), std::max(0.0, c.height() - 4)));
    }

private:
    ui::PainterView* m_icon;
    FitText* m_text;
};

struct CellLook {
    GlSaltCell cell;
    bool operator==(const CellLook&) const = default;
};

// A salt-grid cell: filled with the freed halogen's water colour (light grey when nothing is
// freed, white while hidden), its text "?", "<X₂> гарна" or "урвалгүй".
class SaltCellPainter : public ui::Painter {
public:
    explicit SaltCellPainter(GlSaltCell cell) : m_cell(std::move(cell)) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const QRectF r = QRectF(QPointF(0, 0), size).adjusted(1.5, 1.5, -1.5, -1.5);
        if (r.width() <= 0 || r.height() <= 0) return;
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = Qt::white;
        if (m_cell.revealed) {
            const GlHalogenWater* look = m_cell.freed ? glHalogenWater(*m_cell.freed) : nullptr;
            fill = look ? ui::withAlpha(look->look.color(), 0.7) : argb(0xFFF1F2F4);
        }
        p.setBrush(fill);
        p.setPen(m_cell.current ? QPen(argb(kGlOrange), 2.2) : QPen(ink(), 1.3));
        p.drawRoundedRect(r, 7, 7);
        const QString text = !m_cell.revealed ? QStringLiteral("?")
                             : m_cell.freed   ? trArgs(QStringLiteral("{0} гарна"), {rl::rlSub(*m_cell.freed)})
                                              : zirvel::tr(QStringLiteral("урвалгүй"));
        TextStyle s = textStyle(9, 900, m_cell.revealed ? AppColors::ink : kGlMuted, 1.05);
        QFont font = s.font();
        const double natural = QFontMetricsF(font).horizontalAdvance(text);
        const double room = r.width() - 4;
        if (natural > room && natural > 0) font = s.fontAt(std::max(8.0, s.size * room / natural));
        p.setFont(font);
        p.setPen(argb(s.color));
        p.drawText(r.adjusted(2, 0, -2, 0), int(Qt::AlignCenter | Qt::TextWordWrap), text);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return !(static_cast<const SaltCellPainter&>(old).m_cell == m_cell);
    }

private:
    GlSaltCell m_cell;
};

QGraphicsWidget* stripLabel(const QString& text)
{
    auto* t = simText(text.toUpper(), textStyle(8.5, 900, kGlMuted, 1.1, 0.3), 2, 8.0);
    t->setTextAlign(Qt::AlignLeft);
    return t;
}

QGraphicsWidget* fixedHeight(double h, QGraphicsWidget* child)
{
    return new ui::SizedBox(QSizeF(-1, h), child);
}

// Slots of equal width, 1.5 apart on each side, aligned at the bottom.
QGraphicsWidget* slots(const std::vector<QGraphicsWidget*>& items)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::End);
    for (QGraphicsWidget* w : items) row->addFlex(new ui::Padding(QMarginsF(1.5, 0, 1.5, 0), w), 1, ui::FlexFit::Tight);
    return row;
}

QGraphicsWidget* chip(const GlChipDef& def)
{
    auto* view = new ui::PainterView(std::make_shared<GlChipPainter>(def));
    view->setPreferredPainterSize(QSizeF(16, glChipHeight(def.tube)));
    view->setObjectName(QStringLiteral("gl-chip-") + def.label);
    return fixedHeight(glChipHeight(def.tube), view);
}

}  // namespace

QString glShellFormula(const GlElement& element)
{
    QStringList counts;
    for (int n : element.shells) counts << QString::number(n);
    return element.symbol + QStringLiteral(": ") + counts.join(QStringLiteral(", "));
}

QString glShellText(const GlElement& element)
{
    return trCount(
        QStringLiteral(
            "Гадаад бүрхүүл нь {0} электроноор дүүрэн, маш тогтвортой — тиймээс урвалд бараг "
            "ордоггүй."),
        element.shells.empty() ? 0 : element.shells.back(),
        {QString::number(element.shells.empty() ? 0 : element.shells.back())});
}

GlPanelView::GlPanelView(const GlView& view, QGraphicsItem* parent) : ui::LayoutBox(parent)
{
    setObjectName(QStringLiteral("gl-panel"));
    m_title = new FitText(QString(), textStyle(9.5, 900, kGlMuted, 1.1, 0.3));
    m_title->setMaxLines(2);
    m_title->setMinFontSize(8);
    m_title->setObjectName(QStringLiteral("gl-panel-title"));
    m_lines = new ui::Column;
    m_hint = new FitText(QString(), AppText::body(10, {.color = kGlMuted, .height = 1.25, .weight = 700}));
    m_hint->setMaxLines(8);
    m_hint->setMinFontSize(8);
    m_hint->setWholeWords(true);
    m_hint->setObjectName(QStringLiteral("gl-panel-hint"));
    m_grid = new ui::Slot;
    m_equation = new ui::Slot;
    m_shell = new ui::Slot;
    m_strip = new ui::Slot;

    auto* scrolled = new ui::Column;
    scrolled->add(m_grid, ui::CrossAlign::Stretch);
    scrolled->add(m_lines, ui::CrossAlign::Stretch);
    scrolled->add(new ui::Padding(QMarginsF(0, 2, 0, 0), m_hint), ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->add(m_title, ui::CrossAlign::Stretch);
    column->addSpacing(5);
    column->addFlex(new FillOrScroll(scrolled), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_equation, ui::CrossAlign::Stretch);
    column->add(m_shell, ui::CrossAlign::Stretch);
    column->add(m_strip, ui::CrossAlign::Stretch);
    m_frame = simCard(column, simBox(ui::withAlpha(Qt::white, 0.6), ink(), 2, 16), QMarginsF(10, 8, 10, 8));
    adopt(m_frame);
    setView(view);
}

GlPanelView::~GlPanelView() = default;

QSizeF GlPanelView::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 260 : constraint.width(), constraint.height() < 0 ? 400 : constraint.height()};
}

void GlPanelView::arrange(const QRectF& content)
{
    place(m_frame, content);
}

std::vector<QGraphicsWidget*> GlPanelView::rows() const
{
    return m_shownRows;
}

void GlPanelView::setView(const GlView& view)
{
    m_panel = glPanel(view);
    const QString title = (zirvel::tr(QStringLiteral("Ажиглалт")) + QStringLiteral(" · ") + m_panel.title).toUpper();
    if (m_title->text() != title) m_title->setText(title);
    updateGrid(view);
    updateRows(view);
    const bool hint = glHintShown(m_panel, view);
    if (hint && m_hint->text() != *m_panel.hint) m_hint->setText(*m_panel.hint);
    m_hint->setVisible(hint);

    const bool equation = glEquationShown(m_panel, view);
    const QString equationKey = equation ? m_panel.equations.join(u'\n') + (m_panel.noReaction ? u"|no" : u"") : QString();
    if (equationKey != m_equationKey) {
        m_equationKey = equationKey;
        m_equation->setChild(equation ? buildEquation() : nullptr);
    }
    const bool shell = view.group == GlGroup::g8a && (view.exp == GlExp::glow || view.exp == GlExp::react);
    const QString shellKey = shell ? view.el().symbol : QString();
    if (shellKey != m_shellKey) {
        m_shellKey = shellKey;
        m_shell->setChild(shell ? buildShell(view) : nullptr);
    }
    const QString stripKey = QStringLiteral("%1|%2|%3").arg(int(view.group)).arg(int(view.exp)).arg(view.el().symbol);
    if (stripKey != m_stripKey) {
        m_stripKey = stripKey;
        m_strip->setChild(buildStrip(view));
    }
}

void GlPanelView::updateRows(const GlView& view)
{
    const std::vector<GlObs> lines = glVisibleLines(m_panel, view);
    m_rowItems.refresh(
        lines, [](const GlObs& o) { return o.text; }, [](const GlObs&) -> QGraphicsWidget* { return new ObsRow; },
        [](QGraphicsWidget* item, const GlObs& o) { static_cast<ObsRow*>(item)->setText(o.text); });
    const std::vector<QGraphicsWidget*>& now = m_rowItems.items();
    if (now == m_shownRows) return;
    for (QGraphicsWidget* w : m_shownRows)
        if (std::find(now.begin(), now.end(), w) != now.end()) m_lines->remove(w);
    for (QGraphicsWidget* w : now) {
        w->setObjectName(QStringLiteral("gl-obs"));
        m_lines->add(w, ui::CrossAlign::Stretch);
    }
    m_shownRows = now;
}

void GlPanelView::updateGrid(const GlView& view)
{
    const bool grid = view.exp == GlExp::salts && view.el().symbol != u"At";
    const QString key = grid ? QStringLiteral("grid") : QString();
    if (key != m_gridKey) {
        m_gridKey = key;
        m_cells.clear();
        if (!grid) {
            m_grid->setChild(nullptr);
        } else {
            auto* table = new ui::Column;
            const TextStyle head = textStyle(10, 900, AppColors::ink, 1.1);
            auto headerCell = [&](const QString& text) {
                auto* t = simText(text, head, 1, 7.0);
                t->setTextAlign(Qt::AlignCenter);
                return t;
            };
            auto* header = new ui::Row;
            header->setCrossAlign(ui::CrossAlign::Center);
            header->add(new ui::SizedBox(QSizeF(30, 16)));
            for (const QString& salt : glSalts()) header->addFlex(headerCell(rl::rlSub(salt)), 1, ui::FlexFit::Tight);
            table->add(header, ui::CrossAlign::Stretch);
            for (const GlHalogenWater& w : kHalogenWaterLooks) {
                auto* row = new ui::Row;
                row->setCrossAlign(ui::CrossAlign::Center);
                row->add(new ui::SizedBox(QSizeF(30, 28), headerCell(rl::rlSub(w.id))));
                for (int j = 0; j < 3; ++j) {
                    const GlSaltCell cell = glSaltCell(view, w.id, j);
                    auto* v = new ui::PainterView(std::make_shared<SaltCellPainter>(cell));
                    v->setObjectName(cell.key);
                    row->addFlex(new ui::SizedBox(QSizeF(-1, 28), v), 1, ui::FlexFit::Tight);
                    m_cells.emplace_back(w.id + u'|' + QString::number(j), v);
                }
                table->add(row, ui::CrossAlign::Stretch);
            }
            m_grid->setChild(new ui::Padding(QMarginsF(0, 2, 0, 4), table));
        }
    }
    for (auto& [id, v] : m_cells) {
        const QStringList parts = id.split(u'|');
        v->setPainter(std::make_shared<SaltCellPainter>(glSaltCell(view, parts[0], parts[1].toInt())));
    }
}

QGraphicsWidget* GlPanelView::buildEquation() const
{
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->add(simText(zirvel::tr(QStringLiteral("Урвалын тэгшитгэл")).toUpper(), textStyle(8.5, 900, kGlAccent, 1.1), 1, 7.0),
                ui::CrossAlign::Stretch);
    if (m_panel.equations.isEmpty()) {
        column->add(simText(QStringLiteral("Урвал явагдахгүй"), textStyle(12, 800, AppColors::ink, 1.3), 1, 8.0),
                    ui::CrossAlign::Stretch);
    } else {
        for (const QString& eq : m_panel.equations) {
            auto* t = simText(eq, textStyle(13.5, 800, AppColors::ink, 1.3), 1, 6.0);
            t->setObjectName(QStringLiteral("gl-equation"));
            column->add(t, ui::CrossAlign::Stretch);
        }
    }
    auto* box = simCard(column, simBox(ui::withAlpha(argb(kGlOrange), 0.1), argb(kGlOrange), 2, 12),
                        QMarginsF(9, 4, 9, 5));
    box->setObjectName(QStringLiteral("gl-equation-box"));
    return new ui::Padding(QMarginsF(0, 5, 0, 0), box);
}

QGraphicsWidget* GlPanelView::buildShell(const GlView& view) const
{
    const GlElement& el = view.el();
    auto* row = new ui::Row;
    row->setSpacing(7);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* diagram = new ui::PainterView(std::make_shared<GlShellPainter>(el.shells));
    diagram->setObjectName(QStringLiteral("gl-shells"));
    row->add(new ui::SizedBox(QSizeF(44, 44), diagram));
    auto* text = new ui::Column;
    // A long translation in a narrow panel shortens at a word, no smaller than a learner reads,
    // and opens whole on a tap.
    auto* sentence = simReadableText(glShellText(el), textStyle(10, 800, AppColors::ink, 1.25),
                                     {.maxLines = 3, .minFontSize = 8.5, .tapKey = QStringLiteral("gl-shell-text")});
    text->add(sentence, ui::CrossAlign::Stretch);
    text->add(simText(glShellFormula(el), textStyle(12, 900, AppColors::ink, 1.2), 1, 7.0), ui::CrossAlign::Stretch);
    row->addFlex(text, 1, ui::FlexFit::Tight);
    auto* box = simCard(row, simBox(ui::withAlpha(argb(kGlViolet), 0.1), argb(kGlViolet), 2, 12), QMarginsF(6, 4, 8, 4));
    box->setObjectName(QStringLiteral("gl-shell-box"));
    return new ui::Padding(QMarginsF(0, 5, 0, 0), box);
}

QGraphicsWidget* GlPanelView::buildStrip(const GlView& view) const
{
    const GlGroup g = view.group;
    const QString sym = view.el().symbol;
    const bool metals = g == GlGroup::g1a || g == GlGroup::g2a;
    auto chart = [&](GlMetric metric, std::optional<double> ref) {
        return fixedHeight(50, glBarChart({.bars = glBars(g, metric, sym), .refValue = ref, .fontSize = 8.5}));
    };
    QString caption;
    QGraphicsWidget* content = nullptr;
    auto chips = [&](auto makeDef, bool tube) {
        std::vector<QGraphicsWidget*> items;
        for (const GlElement& e : glElements(g)) items.push_back(chip(makeDef(e)));
        return fixedHeight(tube ? 36 : 30, slots(items));
    };
    auto halogenChips = [&] {
        return chips(
            [&](const GlElement& e) {
                if (e.symbol == u"At") return GlChipDef{e.symbol, std::nullopt, false, true, false};
                const auto look = glHalogenLook(e.symbol);
                return GlChipDef{e.symbol, look ? std::optional<quint32>(look->argb) : std::nullopt, e.symbol == sym, false,
                                 false};
            },
            false);
    };
    switch (view.exp) {
    case GlExp::look:
        if (metals) {
            caption = QStringLiteral("Нягт, г/см³ — ус 1");
            content = chart(GlMetric::density, 1.0);
        } else if (g == GlGroup::g7a) {
            caption = QStringLiteral("Өрөөний температурт");
            content = halogenChips();
        } else {
            caption = trArgs(QStringLiteral("Нягт, г/л — агаар {0}"), {glNum(kAirDensity)});
            content = chart(GlMetric::density, kAirDensity);
        }
        break;
    case GlExp::water:
        caption = QStringLiteral("Устай урвалын эрч — бүлгээр доошлох тусам ихэснэ");
        content = chart(GlMetric::activity, std::nullopt);
        break;
    case GlExp::burn:
        caption = trArgs(QStringLiteral("{0} бүлгийн дөлний өнгө"), {groupLabel(glGroupInfo(g).column)});
        content = chips(
            [&](const GlElement& e) {
                return GlChipDef{e.symbol, chemFlameColor(e.symbol), e.symbol == sym, e.symbol == u"Fr", true};
            },
            true);
        break;
    case GlExp::compare:
        if (metals) {
            caption = QStringLiteral("Устай урвалын эрч — бүлгээр доошлох тусам ихэснэ");
            content = chart(GlMetric::activity, std::nullopt);
        } else {
            caption = QStringLiteral("Өнгө — бүлгээр доошлох тусам бараан");
            content = halogenChips();
        }
        break;
    case GlExp::salts: {
        auto* column = new ui::Column;
        column->add(simText(QStringLiteral("Идэвхтэй галоген идэвх багатай галогеныг давснаас нь түрж гаргана."),
                            textStyle(10, 800, AppColors::ink, 1.25), 3, 7.0),
                    ui::CrossAlign::Stretch);
        column->add(simText(QStringLiteral("F₂ > Cl₂ > Br₂ > I₂"), textStyle(13, 800, AppColors::ink, 1.3), 1, 7.0),
                    ui::CrossAlign::Stretch);
        auto* strip = new ui::Padding(QMarginsF(0, 6, 0, 0), column);
        strip->setObjectName(QStringLiteral("gl-strip"));
        return strip;
    }
    case GlExp::metals:
        caption = QStringLiteral("Идэвх — бүлгээр доошлох тусам буурна");
        content = chart(GlMetric::activity, std::nullopt);
        break;
    case GlExp::glow:
        caption = QStringLiteral("Гэрэлтэх өнгө");
        content = chips(
            [&](const GlElement& e) {
                const auto glow = glGlow(e.symbol);
                return GlChipDef{e.symbol, glow ? std::optional<quint32>(glow->argb) : std::nullopt, e.symbol == sym,
                                 e.radioactive(), false};
            },
            false);
        break;
    case GlExp::balloon:
        caption = trArgs(QStringLiteral("Нягт, г/л — агаар {0}"), {glNum(kAirDensity)});
        content = chart(GlMetric::density, kAirDensity);
        break;
    case GlExp::react: {
        caption = QStringLiteral("Гадаад бүрхүүлийн электрон");
        std::vector<QGraphicsWidget*> items;
        for (const GlElement& e : glElements(g)) {
            auto* col = new ui::Column;
            col->setCrossAlign(ui::CrossAlign::Center);
            auto* count = simText(QString::number(e.shells.back()),
                                  AppText::display(14, {.color = e.symbol == sym ? kGlAccent : AppColors::ink, .weight = 900}),
                                  1, 7.0);
            count->setObjectName(QStringLiteral("gl-outer-") + e.symbol);
            col->add(count);
            col->add(simText(e.symbol, textStyle(9, 900, AppColors::ink, 1.0), 1, 7.0));
            items.push_back(col);
        }
        content = fixedHeight(32, slots(items));
        break;
    }
    }
    auto* column = new ui::Column;
    column->setSpacing(3);
    column->add(stripLabel(zirvel::tr(caption)), ui::CrossAlign::Stretch);
    column->add(content, ui::CrossAlign::Stretch);
    auto* strip = new ui::Padding(QMarginsF(0, 6, 0, 0), column);
    strip->setObjectName(QStringLiteral("gl-strip"));
    return strip;
}

}  // namespace zirvel::gl
