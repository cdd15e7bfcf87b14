#include "app/features/simulators/sims/group_lab/view/group_lab_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_layout.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_stage.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zirvel::gl {

namespace ui = platform::ui;
using namespace std::chrono_literals;
using labglass::argbAlpha;

namespace {

constexpr double kMinWidth = 592;
constexpr double kMinHeight = 360;
constexpr double kHeaderHeight = 30;
constexpr quint32 kDarkStage = 0xFF2B2A33;
constexpr quint32 kMarkerRed = 0xFFD94B3D;
constexpr quint32 kDisabledFill = 0xFFEEF0F2;

QColor ink(double alpha = 1)
{
    return argbAlpha(AppColors::ink, alpha);
}

QString expName(GlExp exp)
{
    switch (exp) {
    case GlExp::look: return QStringLiteral("look");
    case GlExp::water: return QStringLiteral("water");
    case GlExp::burn: return QStringLiteral("burn");
    case GlExp::compare: return QStringLiteral("compare");
    case GlExp::salts: return QStringLiteral("salts");
    case GlExp::metals: return QStringLiteral("metals");
    case GlExp::glow: return QStringLiteral("glow");
    case GlExp::balloon: return QStringLiteral("balloon");
    case GlExp::react: return QStringLiteral("react");
    }
    return {};
}

TextStyle tabStyle(double size, quint32 color = AppColors::ink)
{
    return AppText::body(size, {.color = color, .height = 1.1, .weight = 900});
}

TextStyle titleStyle()
{
    return AppText::display(17, {.color = AppColors::ink, .weight = 900});
}

QGraphicsWidget* pillIcon(GlIcon icon, double size, quint32 color)
{
    switch (icon) {
    case GlIcon::none: return nullptr;
    case GlIcon::play: return kitIcon(KitIcon::play, size, color);
    case GlIcon::replay: return kitIcon(KitIcon::refresh, size, color);
    case GlIcon::fire: return new EmojiIcon(QStringLiteral("🔥"), size);
    case GlIcon::bolt: return new EmojiIcon(QStringLiteral("⚡"), size);
    }
    return nullptr;
}

// The lab's pill: the tabs and every button of the control bar. Without `onTap` it is disabled:
// grey on a pale fill, and takes no tap.
struct PillDef {
    QString label;  // Mongolian source text
    bool on = false;
    std::function<void()> onTap;
    QString key;
    GlIcon icon = GlIcon::none;
    std::optional<quint32> onColor;
    double size = 11;
};

QGraphicsWidget* labPill(const PillDef& def)
{
    const bool enabled = bool(def.onTap);
    const quint32 text = !enabled ? kGlMuted : def.on ? 0xFFFFFFFF : AppColors::ink;
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    if (QGraphicsWidget* icon = pillIcon(def.icon, def.size + 3, text)) row->add(icon);
    row->add(simText(def.label, tabStyle(def.size, text), 1, std::max(7.0, def.size - 3)));
    const QColor fill = !enabled ? QColor::fromRgba(kDisabledFill)
                        : def.on ? QColor::fromRgba(def.onColor.value_or(kGlOrange))
                                 : ui::withAlpha(Qt::white, 0.8);
    const QColor border = enabled ? ink() : QColor::fromRgba(kGlMuted);
    auto* face = simCard(row, simBox(fill, border, def.on ? 2.5 : 2, 999), QMarginsF(10, 5, 10, 5));
    auto* area = new ui::GestureArea;
    area->setObjectName(def.key);
    area->setContent(face);
    ui::setSemantics(area, {.label = zirvel::tr(def.label),
                            .role = ui::SemanticsRole::Button,
                            .selected = def.on,
                            .enabled = enabled});
    if (enabled) area->setOnTap(def.onTap);
    return area;
}

// The small drawings of the element column: a halogen's patch shaped by its state, a noble gas's
// glow patch, and the activity marker beside the metals.
class GlMarkPainter final : public platform::ui::Painter {
public:
    enum class Kind { gas, liquid, solid, glow, marker };
    GlMarkPainter(Kind kind, std::optional<quint32> colour) : m_kind(kind), m_colour(colour) {}

    void paint(QPainter& p, QSizeF size) const override
    {
        if (size.width() <= 0 || size.height() <= 0) return;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(QPointF(0, 0), size).adjusted(0.7, 0.7, -0.7, -0.7);
        p.setPen(QPen(ink(), 1.4));
        p.setBrush(m_colour ? QBrush(QColor::fromRgba(*m_colour)) : QBrush(Qt::NoBrush));
        switch (m_kind) {
        case Kind::gas: p.drawEllipse(box); break;
        case Kind::liquid: p.drawRoundedRect(box, 9, 9); break;
        case Kind::solid: p.drawRoundedRect(box, 3, 3); break;
        case Kind::glow: p.drawRoundedRect(box, 5, 5); break;
        case Kind::marker: marker(p, size); break;
        }
        p.restore();
    }
    bool shouldRepaint(const platform::ui::Painter& old) const override
    {
        const auto* o = dynamic_cast<const GlMarkPainter*>(&old);
        return !o || o->m_kind != m_kind || o->m_colour != m_colour;
    }

private:
    // A bar filling the height above a downward arrow: activity grows down the group.
    static void marker(QPainter& p, QSizeF size)
    {
        const double arrow = 16, w = 6;
        const QRectF bar((size.width() - w) / 2, 0.65, w, std::max(0.0, size.height() - arrow - 1.3));
        QLinearGradient fade(bar.topLeft(), bar.bottomLeft());
        fade.setColorAt(0, argbAlpha(kMarkerRed, 0.15));
        fade.setColorAt(1, QColor::fromRgba(kMarkerRed));
        p.setPen(QPen(ink(), 1.3));
        p.setBrush(fade);
        p.drawRoundedRect(bar, 3, 3);
        const double cx = size.width() / 2, top = size.height() - arrow;
        QPainterPath head;
        head.moveTo(cx - 5.5, top + 7);
        head.lineTo(cx, top + 13.5);
        head.lineTo(cx + 5.5, top + 7);
        p.setPen(QPen(QColor::fromRgba(kMarkerRed), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx, top + 2), QPointF(cx, top + 13));
        p.drawPath(head);
    }

    Kind m_kind;
    std::optional<quint32> m_colour;
};

ui::PainterView* markView(GlMarkPainter::Kind kind, std::optional<quint32> colour, QSizeF size)
{
    auto* view = new ui::PainterView(std::make_shared<GlMarkPainter>(kind, colour));
    view->setPreferredPainterSize(size);
    return view;
}

QGraphicsWidget* swatch(GlGroup group, const GlElement& element)
{
    const QString& s = element.symbol;
    if (element.radioactive()) return new RadioactiveMark(16);
    switch (group) {
    case GlGroup::g1a:
    case GlGroup::g2a:
        if (const std::optional<rl::RlSub> sub = rl::rlSubById(s)) return new SubstanceSwatch(*sub, 17);
        return new ui::SizedBox(QSizeF(17, 17));
    case GlGroup::g7a: {
        const std::optional<ChemAppearance> look = glHalogenLook(s);
        const auto kind = element.state == u"хий"      ? GlMarkPainter::Kind::gas
                          : element.state == u"шингэн" ? GlMarkPainter::Kind::liquid
                                                       : GlMarkPainter::Kind::solid;
        return markView(kind, look ? std::optional(look->argb) : std::nullopt, QSizeF(18, 18));
    }
    case GlGroup::g8a: {
        const std::optional<ChemAppearance> glow = glGlow(s);
        return markView(GlMarkPainter::Kind::glow, glow ? std::optional(glow->argb) : std::nullopt, QSizeF(22, 10));
    }
    }
    return nullptr;
}

// A part of the page laid out one way in a compact window and another way otherwise.
class GlCompactBox : public ui::LayoutBox {
public:
    void setCompact(bool compact)
    {
        if (m_compact == compact) return;
        m_compact = compact;
        updateGeometry();
    }

protected:
    bool m_compact = false;
};

// The page inside its margins: the header row, then the body centred in the height left and at
// most 0.56 of the width high.
class GlPageBox : public GlCompactBox {
public:
    GlPageBox(QGraphicsWidget* header, QGraphicsWidget* body) : m_header(header), m_body(body)
    {
        adopt(header);
        adopt(body);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? kMinWidth : constraint.width(),
                constraint.height() < 0 ? kMinHeight : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const QRectF inner = m_compact ? content.adjusted(20, 12, -20, -8) : content.adjusted(76, 12, -76, -10);
        place(m_header, QRectF(inner.left(), inner.top(), inner.width(), kHeaderHeight));
        const double top = inner.top() + kHeaderHeight + (m_compact ? 28 : 8);
        const double room = std::max(0.0, inner.bottom() - top);
        const double h = std::min(room, 0.56 * inner.width());
        place(m_body, QRectF(inner.left(), top + (room - h) / 2, inner.width(), h));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_body;
};

// The body's three columns: elements, the stage with its bar, and the panel.
class GlBodyRow : public GlCompactBox {
public:
    GlBodyRow(QGraphicsWidget* column, QGraphicsWidget* centre, QGraphicsWidget* panel)
        : m_column(column), m_centre(centre), m_panel(panel)
    {
        for (QGraphicsWidget* w : {column, centre, panel}) adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width(), gap = m_compact ? 8 : 10;
        const double cw = glColumnWidth(m_compact, w), pw = glPanelWidth(m_compact, w);
        const double mid = std::max(0.0, w - cw - pw - 2 * gap);
        place(m_column, QRectF(content.left(), content.top(), cw, content.height()));
        place(m_centre, QRectF(content.left() + cw + gap, content.top(), mid, content.height()));
        place(m_panel, QRectF(content.right() - pw, content.top(), pw, content.height()));
    }

private:
    QGraphicsWidget* m_column;
    QGraphicsWidget* m_centre;
    QGraphicsWidget* m_panel;
};

// The element cells, each the column's height over their number but at most 66, centred; the
// metals' activity marker 4 to their right.
class GlCellColumn : public ui::LayoutBox {
public:
    GlCellColumn(std::vector<QGraphicsWidget*> cells, QGraphicsWidget* marker)
        : m_cells(std::move(cells)), m_marker(marker)
    {
        for (QGraphicsWidget* c : m_cells) adopt(c);
        if (marker) adopt(marker);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 30.0 * double(m_cells.size())};
    }
    void arrange(const QRectF& content) override
    {
        if (m_cells.empty()) return;
        const double cellsW = m_marker ? std::max(0.0, content.width() - 16) : content.width();
        const double h = std::min(content.height() / double(m_cells.size()), 66.0);
        const double top = content.top() + (content.height() - h * double(m_cells.size())) / 2;
        for (size_t i = 0; i < m_cells.size(); ++i)
            place(m_cells[i], QRectF(content.left(), top + h * double(i), cellsW, h));
        if (m_marker) place(m_marker, QRectF(content.right() - 12, content.top(), 12, content.height()));
    }

private:
    std::vector<QGraphicsWidget*> m_cells;
    QGraphicsWidget* m_marker;
};

// The header row: the long title, the short one or none, whichever fits at a size of 10 or
// more beside the tabs; the tabs scaled down to the rest and aligned right. A compact row keeps
// 64 free on the left, under the back button, and 56 on the right.
class GlHeaderRow : public ui::LayoutBox {
public:
    GlHeaderRow(FitText* full, FitText* brief, QGraphicsWidget* tabs, QStringList tabLabels, bool compact)
        : m_full(full)
        , m_brief(brief)
        , m_tabs(tabs)
        , m_fullText(full->text())
        , m_briefText(brief->text())
        , m_tabLabels(std::move(tabLabels))
        , m_compact(compact)
    {
        for (QGraphicsWidget* w : {static_cast<QGraphicsWidget*>(full), static_cast<QGraphicsWidget*>(brief), tabs})
            adopt(w);
    }
    GlTitle title() const { return m_title; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), kHeaderHeight};
    }
    void arrange(const QRectF& content) override
    {
        // Measured once per layout; nothing is kept but the widths.
        const double scale = ui::TextScale::at(this);
        std::vector<double> tabs;
        for (const QString& label : m_tabLabels)
            tabs.push_back(ui::singleLineWidth(label, tabStyle(11).toUi(), scale));
        const auto width = [&](const QString& t) { return ui::singleLineWidth(t, titleStyle().toUi(), scale); };
        const GlHeaderFit fit = glHeaderFit(content.width(), m_compact, tabs, width(m_fullText), width(m_briefText));
        m_title = fit.title;
        const double left = content.left() + (m_compact ? 64 : 0);
        const double right = content.right() - (m_compact ? 56 : 0);
        FitText* shown = fit.title == GlTitle::full ? m_full : fit.title == GlTitle::brief ? m_brief : nullptr;
        m_full->setVisible(shown == m_full);
        m_brief->setVisible(shown == m_brief);
        double tabsLeft = left;
        if (shown) {
            place(shown, QRectF(left, content.top(), fit.room, content.height()));
            tabsLeft = left + fit.room + 8;
        }
        place(m_tabs, QRectF(tabsLeft, content.top(), std::max(0.0, right - tabsLeft), content.height()));
    }

private:
    FitText* m_full;
    FitText* m_brief;
    QGraphicsWidget* m_tabs;
    QString m_fullText;
    QString m_briefText;
    QStringList m_tabLabels;
    bool m_compact;
    GlTitle m_title = GlTitle::none;
};

// The look card's picture, a = max(min(height − 48, width × 0.62), 40) square, with the title and
// the subtitle under it, all centred.
class GlLookBox : public ui::LayoutBox {
public:
    GlLookBox(QGraphicsWidget* picture, QGraphicsWidget* title, QGraphicsWidget* subtitle)
        : m_picture(picture), m_title(title), m_subtitle(subtitle)
    {
        adopt(picture);
        adopt(title);
        if (subtitle) adopt(subtitle);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width(), h = content.height();
        const double a = std::max(std::min(h - 48, w * 0.62), 40.0);
        const auto lineHeight = [w](QGraphicsWidget* t) {
            return t ? t->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height() : 0.0;
        };
        const double th = lineHeight(m_title), sh = lineHeight(m_subtitle);
        const double total = a + 4 + th + sh;
        double y = content.top() + (h - total) / 2;
        place(m_picture, QRectF(content.left() + (w - a) / 2, y, a, a));
        y += a + 4;
        place(m_title, QRectF(content.left(), y, w, th));
        if (m_subtitle) place(m_subtitle, QRectF(content.left(), y + th, w, sh));
    }

private:
    QGraphicsWidget* m_picture;
    QGraphicsWidget* m_title;
    QGraphicsWidget* m_subtitle;
};

}  // namespace

GroupLabSimulator::GroupLabSimulator(GlGroup group, QGraphicsItem* parent)
    : SimBareScreen(parent, 0)
    , m_state(group)
    , m_loop(2000ms)
    , m_run(4200ms)
{
    setObjectName(QStringLiteral("group-lab"));
    const auto muted = ui::mutedWhileHidden(this);
    m_loop.setMuteQuery(muted);
    m_run.setMuteQuery(muted);
    m_loop.addListener([this] {
        // A language picked while the lab is open: every text is told again.
        if (L10n::current().generation() != m_textGeneration) rebuild();
        showStage();
    });
    m_run.addListener([this] { runTicked(); });

    m_header = new ui::Slot;
    m_column = new ui::Slot;
    m_stage = new ui::Slot;
    m_controls = new ui::Slot;
    m_panel = new GlPanelView(m_state.view(0));
    m_panel->setObjectName(QStringLiteral("gl-panel"));

    auto* centre = new ui::Column;
    centre->setSpacing(6);
    centre->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    centre->add(m_controls, ui::CrossAlign::Stretch);

    auto* body = new GlBodyRow(m_column, centre, m_panel);
    auto* pageBox = new GlPageBox(m_header, body);
    m_page = new ui::ScaledHost;
    m_page->setMode(ui::ScaledHost::Mode::Fill);
    m_page->setScaleRule([](QSizeF space) {
        const GlPageScale up = glPageScale(space);
        if (up.scale > 1) return up.scale;
        if (space.width() <= 0 || space.height() <= 0 || !std::isfinite(space.height())) return 1.0;
        return std::min({space.width() / kMinWidth, space.height() / kMinHeight, 1.0});
    });
    m_page->setChild(pageBox);
    setBody(m_page);
    m_setCompact = [pageBox, body](bool compact) {
        pageBox->setCompact(compact);
        body->setCompact(compact);
    };
    rebuild();
    m_loop.repeat();
}

GroupLabSimulator::~GroupLabSimulator()
{
    m_run.stop();
    m_loop.stop();
}

GlView GroupLabSimulator::view() const
{
    return m_state.view(m_run.value());
}

void GroupLabSimulator::arrange(const QRectF& content)
{
    if (body()) place(body(), content);
    if (backButton()) place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
    if (stale() && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            if (stale()) rebuild();
        });
    }
}

bool GroupLabSimulator::stale() const
{
    return simCompactWidth(this) != m_compact || L10n::current().generation() != m_textGeneration;
}

void GroupLabSimulator::pickExp(GlExp exp)
{
    // The tab already shown: nothing changes and a run goes on.
    if (exp == m_state.exp()) return;
    act(m_state.pickExp(exp));
}

void GroupLabSimulator::pickSym(const QString& sym)
{
    act(m_state.pickSym(sym));
}

void GroupLabSimulator::tapControl(const GlControl& control)
{
    act(m_state.apply(control));
}

void GroupLabSimulator::pickIndicator(std::optional<VlIndicator> indicator)
{
    act(m_state.pickIndicator(std::move(indicator)));
}

void GroupLabSimulator::act(GlEffect effect)
{
    if (effect.stop || effect.start) {
        m_run.stop();
        m_run.setValue(0);
    }
    rebuild();
    if (effect.start) {
        m_run.forward(0);
        platform::state::service(labSfxProvider).play(*effect.start);
    }
}

void GroupLabSimulator::runTicked()
{
    const GlView v = view();
    showStage();
    m_panel->setView(v);
    // The water's indicator turns to the reaction's medium as the run passes 80 %, with no tap.
    if (v.exp == GlExp::water && glIndicatorMedium(v) != m_shownMedium) rebuildControls();
}

void GroupLabSimulator::showStage()
{
    if (m_stagePicture) m_stagePicture->setPainter(std::make_shared<GlStagePainter>(view(), m_loop.value()));
}

void GroupLabSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    m_compact = simCompactWidth(this);
    m_setCompact(m_compact);
    m_header->setChild(buildHeader(m_compact));
    m_column->setChild(buildColumn());
    m_stagePicture = nullptr;
    m_stage->setChild(buildStage());
    rebuildControls();
    m_panel->setView(view());
    showStage();
    updateGeometry();
}

void GroupLabSimulator::rebuildControls()
{
    m_controls->setChild(buildControls(m_compact));
}

QGraphicsWidget* GroupLabSimulator::buildHeader(bool compact)
{
    const GlGroup g = m_state.group();
    const GlGroupInfo& info = glGroupInfo(g);
    const QString family = zirvel::tr(QString::fromUtf8(info.family));
    const QString full = trArgs(QStringLiteral("{0} бүлэг · {1}"), {groupLabel(info.column), family});
    auto* fullTitle = new FitText(full, titleStyle());
    fullTitle->setMinFontSize(10);
    fullTitle->setObjectName(QStringLiteral("gl-title"));
    auto* briefTitle = new FitText(family, titleStyle());
    briefTitle->setMinFontSize(10);
    briefTitle->setObjectName(QStringLiteral("gl-title"));

    auto* tabs = new ui::Row;
    tabs->setSpacing(5);
    tabs->setCrossAlign(ui::CrossAlign::Center);
    QStringList labels;
    for (const GlExp e : glExperiments(g)) {
        labels << zirvel::tr(glExpLabel(e));
        tabs->add(labPill({.label = glExpLabel(e),
                           .on = e == m_state.exp(),
                           .onTap = [this, e] { pickExp(e); },
                           .key = QStringLiteral("gl-tab-") + expName(e)}));
    }
    auto* fitted = new ui::FitBox(ui::FitBox::Fit::ScaleDown, tabs);
    fitted->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return new GlHeaderRow(fullTitle, briefTitle, fitted, labels, compact);
}

QGraphicsWidget* GroupLabSimulator::buildColumn()
{
    const GlGroup g = m_state.group();
    std::vector<QGraphicsWidget*> cells;
    for (const GlElement& e : glElements(g)) cells.push_back(buildCell(e));
    QGraphicsWidget* marker = nullptr;
    if (g == GlGroup::g1a || g == GlGroup::g2a) {
        marker = markView(GlMarkPainter::Kind::marker, std::nullopt, QSizeF(12, 40));
        marker->setObjectName(QStringLiteral("gl-activity-marker"));
    }
    auto* column = new GlCellColumn(std::move(cells), marker);
    column->setObjectName(QStringLiteral("gl-elements"));
    return column;
}

QGraphicsWidget* GroupLabSimulator::buildCell(const GlElement& e)
{
    const GlGroup g = m_state.group();
    const bool chosen = e.symbol == m_state.sym();
    const quint32 text = chosen ? 0xFFFFFFFF : AppColors::ink;
    auto* top = new ui::Row;
    top->setSpacing(3);
    top->setCrossAlign(ui::CrossAlign::Start);
    top->add(simText(e.symbol, AppText::display(15, {.color = text, .height = 1.05, .weight = 900}), 1, 9.0));
    top->add(simText(QString::number(e.z),
                     AppText::body(9, {.color = argbAlpha(text, 0.8).rgba(), .weight = 800}), 1,
                     8.5));
    const QString name = g == GlGroup::g7a && e.symbol != u"At" ? zirvel::tr(e.name) + QStringLiteral(" · ") + zirvel::tr(e.state)
                                                                 : zirvel::tr(e.name);
    auto* nameText = new FitText(name, AppText::body(8.5, {.color = text, .height = 1.05, .weight = 800}));
    nameText->setMaxLines(2);
    nameText->setMinFontSize(8);
    nameText->setTextAlign(Qt::AlignLeft);
    auto* left = new ui::Column;
    left->setMainAlign(ui::MainAlign::Center);
    left->add(top, ui::CrossAlign::Start);
    left->add(nameText, ui::CrossAlign::Stretch);
    auto* row = new ui::Row;
    row->setSpacing(3);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(left, 1, ui::FlexFit::Tight);
    row->add(swatch(g, e));
    auto* face = simCard(row, simBox(chosen ? QColor::fromRgba(kGlOrange) : QColor(Qt::white), ink(), chosen ? 2.5 : 2, 10),
                         QMarginsF(6, 2, 5, 2));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("gl-el-") + e.symbol);
    area->setContent(face);
    ui::setSemantics(area, {.label = e.symbol + u' ' + name, .role = ui::SemanticsRole::Button, .selected = chosen});
    const QString sym = e.symbol;
    area->setOnTap([this, sym] { pickSym(sym); });
    return new ui::Padding(QMarginsF(0, 1.5, 0, 1.5), area);
}

QGraphicsWidget* GroupLabSimulator::buildStage()
{
    const GlView v = view();
    QGraphicsWidget* content = nullptr;
    if (v.exp == GlExp::compare) {
        content = buildCompareCard();
    } else if (v.exp != GlExp::look || (v.group == GlGroup::g7a && v.sym == u"I" && v.running)) {
        // Heating iodine takes the look card's place until the next stop.
        m_stagePicture = new ui::PainterView;
        m_stagePicture->setObjectName(QStringLiteral("gl-stage"));
        content = m_stagePicture;
    } else if (v.group == GlGroup::g8a) {
        content = new ui::Padding(QMarginsF(8, 8, 8, 8), glCylinders(v.sym, [this](const QString& s) { pickSym(s); }));
    } else {
        content = buildLookCard();
    }
    const bool dark = v.exp == GlExp::burn || v.exp == GlExp::glow;
    const bool light = v.exp == GlExp::look || v.exp == GlExp::compare;
    QGraphicsWidget* framed = content;
    if (dark || light) {
        auto* frame = simCard(content, simBox(dark ? QColor::fromRgba(kDarkStage) : ui::withAlpha(Qt::white, 0.5), ink(), 2, 16),
                              QMarginsF(0, 0, 0, 0));
        frame->setClipInner(true);
        framed = frame;
    }
    framed->setObjectName(QStringLiteral("gl-stage-area"));
    const std::optional<QString> badge = glRadioBadge(v);
    if (!badge) return framed;
    auto* stack = new ui::Stack;
    stack->add(framed);
    auto* mark = glRadioactiveBadge(zirvel::tr(*badge));
    mark->setObjectName(QStringLiteral("gl-radio-badge"));
    stack->add(new ui::Padding(QMarginsF(6, 6, 6, 0), mark), Qt::AlignTop | Qt::AlignLeft);
    return stack;
}

QGraphicsWidget* GroupLabSimulator::buildLookCard()
{
    const GlGroup g = m_state.group();
    const GlElement& e = glElement(g, m_state.sym());
    const std::optional<rl::RlSub> sub = glSub(e.symbol);
    QString subtitle;
    if (g == GlGroup::g7a) {
        subtitle = zirvel::tr(e.state);
    } else if (const std::optional<QString> colour = chemColorName(e.symbol)) {
        subtitle = zirvel::tr(*colour);
    }
    // The picture is made at one size and fitted to the card's square.
    constexpr double kPicture = 160;
    QGraphicsWidget* picture = nullptr;
    if (e.radioactive() || !sub)
        picture = new ui::SizedBox(QSizeF(kPicture, kPicture),
                                   new ui::Align(Qt::AlignCenter, new RadioactiveMark(0.45 * kPicture)));
    else
        picture = new SubstancePhoto(*sub, kPicture);
    auto* fitted = new ui::FitBox(ui::FitBox::Fit::Contain, picture);
    fitted->setObjectName(QStringLiteral("gl-look-picture"));
    auto* title = simText(e.symbol + QStringLiteral(" · ") + zirvel::tr(e.name),
                          AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1, 9.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(QStringLiteral("gl-look-title"));
    FitText* sub2 = nullptr;
    if (!e.radioactive() && !subtitle.isEmpty()) {
        sub2 = simText(subtitle, AppText::body(10, {.color = kGlMuted, .weight = 800}), 1, 7.0);
        sub2->setTextAlign(Qt::AlignCenter);
        sub2->setObjectName(QStringLiteral("gl-look-subtitle"));
    }
    auto* box = new GlLookBox(fitted, title, sub2);
    box->setObjectName(QStringLiteral("gl-look"));
    return box;
}

QGraphicsWidget* GroupLabSimulator::buildCompareCard()
{
    const GlGroup g = m_state.group();
    const GlMetric m = m_state.metric();
    const QString unit = glCompareUnit(g, m);
    QString title = zirvel::tr(glMetricLabel(g, m));
    if (!unit.isEmpty()) title += QStringLiteral(", ") + zirvel::tr(unit);
    auto* heading = simText(title, AppText::display(14, {.color = AppColors::ink, .weight = 900}), 1, 8.0);
    heading->setObjectName(QStringLiteral("gl-compare-title"));
    const std::optional<GlReference> ref = glCompareReference(g, m);
    auto* chart = glBarChart({.bars = glBars(g, m, m_state.sym()),
                              .refValue = ref ? std::optional(ref->value) : std::nullopt,
                              .refLabel = ref ? std::optional(ref->label) : std::nullopt,
                              .shift = glCompareShift(m),
                              .fontSize = 10,
                              .showValues = m != GlMetric::activity && m != GlMetric::color});
    chart->setObjectName(QStringLiteral("gl-compare-chart"));
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(heading, ui::CrossAlign::Stretch);
    column->addFlex(chart, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = new ui::Padding(QMarginsF(10, 8, 10, 6), column);
    card->setObjectName(QStringLiteral("gl-compare"));
    return card;
}

QGraphicsWidget* GroupLabSimulator::buildControls(bool compact)
{
    const GlView v = view();
    const double size = compact ? 10 : 11;
    auto* flow = new ui::Flow;
    flow->setSpacing(5);
    flow->setRunSpacing(4);
    flow->setRunAlign(ui::MainAlign::Center);
    flow->setCrossAlign(ui::CrossAlign::Center);
    QGraphicsWidget* indicators = nullptr;
    m_shownMedium = 0;
    for (const GlControl& c : glControls(v)) {
        switch (c.kind) {
        case GlControl::Kind::pill: {
            std::function<void()> onTap;
            if (c.enabled) onTap = [this, c] { tapControl(c); };
            flow->add(labPill({.label = c.label,
                               .on = c.on,
                               .onTap = std::move(onTap),
                               .key = c.key,
                               .icon = c.icon,
                               .onColor = c.onColor,
                               .size = size}));
            break;
        }
        case GlControl::Kind::hint: {
            auto* hint = simText(c.label, AppText::body(10, {.color = kGlMuted, .height = 1.2, .weight = 700}), 2, 7.0);
            hint->setObjectName(QStringLiteral("gl-hint"));
            flow->add(new ui::Padding(QMarginsF(2, 0, 0, 0), hint));
            break;
        }
        case GlControl::Kind::heading:
            flow->add(simText(zirvel::tr(c.label).toUpper(), AppText::body(9, {.color = kGlMuted, .weight = 900}), 1, 7.0));
            break;
        case GlControl::Kind::indicators:
            m_shownMedium = c.medium;
            indicators = new IndicatorBar(
                v.indicator, [this](std::optional<VlIndicator> picked) { pickIndicator(std::move(picked)); }, true,
                c.medium, !compact);
            indicators->setObjectName(c.key);
            break;
        }
    }
    flow->setObjectName(QStringLiteral("gl-controls"));
    if (!indicators) return flow;
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(flow, ui::CrossAlign::Stretch);
    column->add(indicators, ui::CrossAlign::Center);
    return column;
}

}  // namespace zirvel::gl
