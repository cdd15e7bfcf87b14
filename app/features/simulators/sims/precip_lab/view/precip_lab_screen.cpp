#include "app/features/simulators/sims/precip_lab/view/precip_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_stage_painter.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/time/clock.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace zirvel::pl {

namespace ui = platform::ui;

namespace {

constexpr double kLeft = 76;  // room for the back button
constexpr double kRight = 16;
constexpr double kTop = 12;
constexpr double kBottom = 10;
constexpr double kHeaderHeight = 34;
constexpr double kBarHeight = 58;
constexpr double kGap = 8;
constexpr double kMaxRow = 600;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kAccent = 0xFFE05A24;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kCream = 0xFFFFF1DD;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor ink()
{
    return argb(AppColors::ink);
}

// A filled disc with an ink rim, or a check in a ring.
class DotPainter final : public ui::Painter {
public:
    DotPainter(QColor fill, bool check) : m_fill(fill), m_check(check) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const double d = std::min(size.width(), size.height()) - 2;
        if (d <= 0)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r((size.width() - d) / 2, (size.height() - d) / 2, d, d);
        if (!m_check) {
            p.setPen(QPen(ink(), 1.4));
            p.setBrush(m_fill);
            p.drawEllipse(r);
            return;
        }
        p.setPen(QPen(m_fill, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
        QPen tick(m_fill, 1.9);
        tick.setCapStyle(Qt::RoundCap);
        tick.setJoinStyle(Qt::RoundJoin);
        p.setPen(tick);
        const QPointF o = r.topLeft();
        p.drawPolyline(QPolygonF{o + QPointF(0.27 * d, 0.52 * d), o + QPointF(0.44 * d, 0.68 * d),
                                 o + QPointF(0.74 * d, 0.34 * d)});
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const DotPainter&>(old);
        return o.m_fill != m_fill || o.m_check != m_check;
    }

private:
    QColor m_fill;
    bool m_check;
};

QGraphicsWidget* dot(QColor fill, double size, bool check = false, const QString& key = {})
{
    auto* view = new ui::PainterView(std::make_shared<DotPainter>(fill, check));
    if (!key.isEmpty())
        view->setObjectName(key);
    return new ui::SizedBox(QSizeF(size, size), view);
}

ui::GestureArea* tapArea(QGraphicsWidget* face, const QString& key, const QString& name, std::function<void()> onTap,
                         bool selected, bool enabled = true)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    ui::setSemantics(area, {.label = name, .role = ui::SemanticsRole::Button, .selected = selected, .enabled = enabled});
    if (enabled)
        area->setOnTap(std::move(onTap));
    return area;
}

// Children stacked, sharing the height equally.
class EqualRows : public ui::LayoutBox {
public:
    explicit EqualRows(std::vector<QGraphicsWidget*> rows) : m_rows(std::move(rows))
    {
        for (QGraphicsWidget* r : m_rows)
            adopt(r);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 24.0 * double(m_rows.size())};
    }
    void arrange(const QRectF& content) override
    {
        if (m_rows.empty())
            return;
        const double h = content.height() / double(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i)
            place(m_rows[i], QRectF(content.left(), content.top() + h * double(i), content.width(), h));
    }

private:
    std::vector<QGraphicsWidget*> m_rows;
};

// The stage above the info panel, which takes 50, 46 or 37 parts of 100 as the column is
// lower than 320, lower than 380 or taller.
class CentreColumn : public ui::LayoutBox {
public:
    CentreColumn(QGraphicsWidget* stage, QGraphicsWidget* panel) : m_stage(stage), m_panel(panel)
    {
        adopt(stage);
        adopt(panel);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 200};
    }
    void arrange(const QRectF& content) override
    {
        const double h = content.height();
        const double k = h < 320 ? 50 : h < 380 ? 46 : 37;
        const double room = std::max(0.0, h - kGap);
        const double stageH = room * (100 - k) / 100;
        place(m_stage, QRectF(content.left(), content.top(), content.width(), stageH));
        place(m_panel, QRectF(content.left(), content.top() + stageH + kGap, content.width(), room - stageH));
    }

private:
    QGraphicsWidget* m_stage;
    QGraphicsWidget* m_panel;
};

}  // namespace

// The header on top, the row of pickers and centre column (at most 600 high) and the bar of
// actions and rules under it. It tells the screen when the sizes that choose text sizes change.
class PrecipLabSimulator::Body : public ui::LayoutBox {
public:
    Body(QGraphicsWidget* header, QGraphicsWidget* cations, QGraphicsWidget* centre, QGraphicsWidget* anions,
         QGraphicsWidget* actions, QGraphicsWidget* rules, std::function<void()> onChange)
        : m_header(header), m_cations(cations), m_centre(centre), m_anions(anions), m_actions(actions),
          m_rules(rules), m_onChange(std::move(onChange))
    {
        for (QGraphicsWidget* w : {header, cations, centre, anions, actions, rules})
            adopt(w);
    }
    bool smallPanel() const { return m_rowHeight < 320; }
    bool narrowRules() const { return m_rulesWidth < 440; }
    double actionWidth(bool compact) const
    {
        return compact ? 72 : std::clamp(0.12 * m_width, 64.0, 82.0);
    }
    bool compact = false;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 900 : constraint.width(), constraint.height() < 0 ? 600 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const bool small = smallPanel(), narrow = narrowRules();
        const double w = content.width();
        m_width = w;
        place(m_header, QRectF(content.left(), content.top(), w, kHeaderHeight));
        const double rowTop = content.top() + kHeaderHeight + kGap;
        const double rowH = std::clamp(content.height() - kHeaderHeight - kBarHeight - 2 * kGap, 0.0, kMaxRow);
        m_rowHeight = rowH;
        const double pw = std::clamp(0.11 * w, 114.0, 140.0);
        place(m_cations, QRectF(content.left(), rowTop, pw, rowH));
        place(m_anions, QRectF(content.right() - pw, rowTop, pw, rowH));
        place(m_centre, QRectF(content.left() + pw + kGap, rowTop, std::max(0.0, w - 2 * (pw + kGap)), rowH));
        const double barTop = rowTop + rowH + kGap;
        const double aw = 4 * actionWidth(compact) + 3 * 6;
        place(m_actions, QRectF(content.left(), barTop, aw, kBarHeight));
        const QRectF rules(content.left() + aw + kGap, barTop, std::max(0.0, w - aw - kGap), kBarHeight);
        // The card's own padding and border take 24 of its width.
        m_rulesWidth = rules.width() - 24;
        place(m_rules, rules);
        if ((small != smallPanel() || narrow != narrowRules()) && m_onChange)
            m_onChange();
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_cations;
    QGraphicsWidget* m_centre;
    QGraphicsWidget* m_anions;
    QGraphicsWidget* m_actions;
    QGraphicsWidget* m_rules;
    std::function<void()> m_onChange;
    double m_width = 900;
    double m_rowHeight = 400;
    double m_rulesWidth = 500;
};

PrecipLabSimulator::PrecipLabSimulator(const Simulator& record, QGraphicsItem* parent)
    : SimBareScreen(parent, kBottom)
    , m_record(record)
{
    setObjectName(QStringLiteral("precip-lab"));
    m_header = new ui::Slot;
    m_cations = new ui::Slot;
    m_anions = new ui::Slot;
    m_topRow = new ui::Slot;
    m_lines = new ui::Slot;
    m_actions = new ui::Slot;
    m_rules = new ui::Slot;

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("pl-stage"));
    // Nearly every step of a frame moves (tipped flasks, falling level, clouds, flakes), so a
    // kept still face would only add recording and replaying; the stage's many smooth shapes are
    // filled on the raster's own thread in one hand-off a frame.
    m_stage->setStillFaceCached(false);
    m_stage->setPaintOnFillThread(true);
    auto* stageCard = simCard(m_stage, simBox(ui::withAlpha(Qt::white, 0.6), ink(), 2.5, 16), QMarginsF(3, 3, 3, 3));
    stageCard->setClipInner(true);
    stageCard->setObjectName(QStringLiteral("pl-stage-card"));

    auto* panel = new ui::Column;
    panel->setSpacing(5);
    panel->add(new ui::SizedBox(QSizeF(-1, 19), m_topRow), ui::CrossAlign::Stretch);
    panel->addFlex(m_lines, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* panelCard = simCard(panel, simBox(ui::withAlpha(Qt::white, 0.6), ink(), 2.5, 14), QMarginsF(8, 6, 8, 6));
    panelCard->setClipInner(true);
    panelCard->setObjectName(QStringLiteral("pl-info"));

    m_body = new Body(m_header, m_cations, new CentreColumn(stageCard, panelCard), m_anions, m_actions, m_rules,
                      [this] {
                          if (!m_rebuildQueued) {
                              m_rebuildQueued = true;
                              QTimer::singleShot(0, this, [this] {
                                  m_rebuildQueued = false;
                                  rebuild();
                              });
                          }
                      });
    setBody(minLayoutSize(m_body, 592 - kLeft - kRight, 360 - kTop - kBottom));
    rebuild();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

PrecipLabSimulator::~PrecipLabSimulator() = default;

void PrecipLabSimulator::arrange(const QRectF& content)
{
    if (body())
        place(body(), content.adjusted(kLeft, kTop, -kRight, -kBottom));
    if (backButton())
        place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
    if (stale() && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            if (stale())
                rebuild();
        });
    }
}

bool PrecipLabSimulator::stale() const
{
    return simCompactWidth(this) != m_compact || L10n::current().generation() != m_textGeneration;
}

void PrecipLabSimulator::tick(platform::time::Micros)
{
    if (L10n::current().generation() != m_textGeneration)
        rebuild();
    if (m_lab.update(nowMs()))
        refresh();
    else
        showStage();
}

PlStageInput PrecipLabSimulator::stageInput() const
{
    const PlMix* mix = m_lab.mix();
    PlStageInput in;
    in.phase = m_lab.phase();
    in.run = m_lab.progress(nowMs());
    in.loop = double(nowMs() % kPlLoopMs) / kPlLoopMs;
    in.cation = plCations()[size_t(m_lab.cat())].color();
    in.anion = plAnions()[size_t(m_lab.an())].color();
    in.precipitate = mix ? mix->color() : kPlClearWater;
    in.hasPrecipitate = mix != nullptr;
    in.gas = mix && mix->gas;
    in.kind = mix ? mix->kind : PlKind::salt;
    in.solution = plSolutionAfter(m_lab.cat(), m_lab.an());
    return in;
}

void PrecipLabSimulator::showStage()
{
    if (m_stage)
        m_stage->setPainter(std::make_shared<PlStagePainter>(stageInput()));
}

void PrecipLabSimulator::pickCation(int i)
{
    if (m_lab.pick(i, std::nullopt))
        refresh();
}

void PrecipLabSimulator::pickAnion(int j)
{
    if (m_lab.pick(std::nullopt, j))
        refresh();
}

void PrecipLabSimulator::mix()
{
    if (m_lab.doMix(nowMs()))
        refresh();
}

void PrecipLabSimulator::filter()
{
    if (m_lab.doFilter(nowMs()))
        refresh();
}

void PrecipLabSimulator::dry()
{
    if (m_lab.doDry(nowMs()))
        refresh();
}

void PrecipLabSimulator::cleanUp()
{
    if (m_lab.reset())
        refresh();
}

void PrecipLabSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    m_compact = simCompactWidth(this);
    m_body->compact = m_compact;
    m_smallPanel = m_body->smallPanel();
    m_rulesAnion = -1;
    m_shownLines = {};
    refresh();
}

void PrecipLabSimulator::refresh()
{
    m_header->setChild(buildHeader());
    m_cations->setChild(buildPicker(true));
    m_anions->setChild(buildPicker(false));
    m_topRow->setChild(buildTopRow());
    // The texts' box starts at its top again only when its text changes.
    const PlLines lines = m_lab.lines();
    if (!(lines == m_shownLines) || !m_lines->child()) {
        m_shownLines = lines;
        m_lines->setChild(buildLines());
    }
    m_actions->setChild(buildActions());
    if (m_rulesAnion != m_lab.an() || !m_rules->child()) {
        m_rulesAnion = m_lab.an();
        m_rules->setChild(buildRules());
    }
    showStage();
    updateGeometry();
}

QGraphicsWidget* PrecipLabSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    const QString title = m_record.title.isEmpty() ? QStringLiteral("Тунадасны лаборатори") : m_record.title;
    auto* text = simText(title, AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 8.0);
    text->setObjectName(QStringLiteral("pl-title"));
    text->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    row->addFlex(text, 1, ui::FlexFit::Tight);
    auto* pill = new ui::Row;
    pill->setSpacing(5);
    pill->setCrossAlign(ui::CrossAlign::Center);
    pill->add(new EmojiIcon(QStringLiteral("pic:precipitate"), 16));
    auto* counter = simText(m_lab.counterText(), AppText::display(13, {.color = 0xFF1B5E3F, .weight = 900}), 1, 8.0);
    counter->setObjectName(QStringLiteral("pl-counter"));
    pill->add(counter);
    row->add(simCard(pill, simBox(argb(0xFFD9F2E3), ink(), 1.8, 14), QMarginsF(10, 3, 10, 3)));
    return row;
}

QGraphicsWidget* PrecipLabSimulator::buildPicker(bool cations)
{
    const std::vector<PlReagent>& list = cations ? plCations() : plAnions();
    const int chosenIndex = cations ? m_lab.cat() : m_lab.an();
    std::vector<QGraphicsWidget*> tiles;
    for (int i = 0; i < int(list.size()); ++i) {
        const PlReagent& r = list[size_t(i)];
        const bool chosen = i == chosenIndex;
        const bool done = cations ? m_lab.catDone(i) : m_lab.anDone(i);
        const quint32 text = chosen ? 0xFFFFFFFF : AppColors::ink;
        const QString key = (cations ? QStringLiteral("pl-cat-") : QStringLiteral("pl-an-")) + QString::number(i);
        auto* line = new ui::Row;
        line->setSpacing(5);
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(dot(argb(r.color()), 11));
        const QString ion = zirvel::tr(r.ion), formula = zirvel::tr(r.formula);
        if (m_compact) {
            line->addFlex(simText(ion + QStringLiteral("  ") + formula,
                                  AppText::display(11.5, {.color = text, .weight = 900}), 1, 6.0),
                          1, ui::FlexFit::Tight);
        } else {
            auto* texts = new ui::Column;
            texts->add(simText(ion, AppText::display(14, {.color = text, .height = 1.05, .weight = 900}), 1, 7.0),
                       ui::CrossAlign::Stretch);
            texts->add(simText(formula, AppText::body(10, {.color = text, .height = 1.05, .weight = 700}), 1, 6.0),
                       ui::CrossAlign::Stretch);
            line->addFlex(texts, 1, ui::FlexFit::Tight);
        }
        if (done)
            line->add(dot(argb(chosen ? 0xFFFFFFFF : kGreen), 14, true, key + QStringLiteral("-done")));
        const QColor fill = chosen ? argb(kOrange) : ui::withAlpha(Qt::white, 0.75);
        auto* face = simCard(line, simBox(fill, ink(), chosen ? 2.6 : 1.4, 10), QMarginsF(7, 0, 5, 0));
        tiles.push_back(new ui::Padding(
            QMarginsF(0, 1.5, 0, 1.5),
            tapArea(face, key, ion + u' ' + formula,
                    cations ? std::function<void()>([this, i] { pickCation(i); })
                            : std::function<void()>([this, i] { pickAnion(i); }),
                    chosen)));
    }
    auto* column = new ui::Column;
    column->setSpacing(4);
    auto* heading = simText(cations ? QStringLiteral("КАТИОНЫ УУСМАЛ") : QStringLiteral("АНИОНЫ УУСМАЛ"),
                            AppText::display(11, {.color = kAccent, .weight = 900}), 2, 7.0);
    heading->setTextAlign(Qt::AlignHCenter);
    column->add(heading, ui::CrossAlign::Stretch);
    column->addFlex(new EqualRows(std::move(tiles)), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->setObjectName(cations ? QStringLiteral("pl-cations") : QStringLiteral("pl-anions"));
    return column;
}

QGraphicsWidget* PrecipLabSimulator::buildTopRow()
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(dot(argb(m_lab.swatchColor()), 15, false, QStringLiteral("pl-swatch")));
    auto* headline = simReadableFit(m_lab.headline(), 1,
                                    AppText::display(m_smallPanel ? 12 : 13.5, {.color = AppColors::ink, .weight = 900}),
                                    6.0, Qt::AlignLeft);
    headline->setObjectName(QStringLiteral("pl-headline"));
    row->addFlex(headline, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    if (m_lab.fresh() && m_lab.phase() == PlPhase::settled) {
        auto* badge = simText(QStringLiteral("ШИНЭ"), AppText::display(10, {.color = 0xFFFFFFFF, .weight = 900}), 1, 7.0);
        auto* pill = simCard(badge, simBox(argb(kGreen), argb(kGreen), 0, 9), QMarginsF(7, 1, 7, 1));
        pill->setObjectName(QStringLiteral("pl-new"));
        row->add(pill);
    }
    return row;
}

QGraphicsWidget* PrecipLabSimulator::buildLines()
{
    const PlLines& l = m_shownLines;
    const bool small = m_smallPanel;
    auto* column = new ui::Column;
    column->setSpacing(3);
    auto* title = simText(l.title, AppText::display(small ? 12 : 14, {.color = AppColors::ink, .weight = 900}), 1, 6.0);
    title->setObjectName(QStringLiteral("pl-line-title"));
    column->add(title, ui::CrossAlign::Stretch);
    if (!l.second.isEmpty()) {
        auto* second = simText(l.second, AppText::display(small ? 11 : 12.5, {.color = kAccent, .weight = 900}), 1, 6.0);
        second->setObjectName(QStringLiteral("pl-line-second"));
        column->add(second, ui::CrossAlign::Stretch);
    }
    auto* text = simReadableText(l.body, AppText::body(small ? 10.5 : 12, {.color = AppColors::ink, .weight = 700}),
                                 {.maxLines = 0, .tapKey = QStringLiteral("pl-line-body")});
    text->setObjectName(QStringLiteral("pl-line-body"));
    column->add(text, ui::CrossAlign::Stretch);
    auto* scroll = new FillOrScroll(new ui::Align(Qt::AlignLeft | Qt::AlignVCenter, column));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setScrollBarStyle(3, 1.5, ui::withAlpha(ink(), 0.45));
    scroll->setObjectName(QStringLiteral("pl-lines"));
    return new ui::Padding(QMarginsF(0, 0, 0, 0), scroll);
}

QGraphicsWidget* PrecipLabSimulator::buildActions()
{
    struct Action {
        const char* key;
        const char* icon;
        QString label;
        bool enabled;
        void (PrecipLabSimulator::*run)();
    };
    const Action actions[] = {
        {"pl-mix", "pic:stir-mix", QStringLiteral("1 Хольё"), m_lab.canMix(), &PrecipLabSimulator::mix},
        {"pl-filter", "pic:filter", QStringLiteral("2 Шүүх"), m_lab.canFilter(), &PrecipLabSimulator::filter},
        {"pl-dry", "pic:evaporate", QStringLiteral("3 Хатаах"), m_lab.canDry(), &PrecipLabSimulator::dry},
        {"pl-reset", "pic:rinse-shower", QStringLiteral("Цэвэрлэх"), m_lab.canReset(), &PrecipLabSimulator::cleanUp},
    };
    const double width = m_body->actionWidth(m_compact);
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const Action& a : actions) {
        auto* face = new ui::Column;
        face->setSpacing(1);
        face->setMainAlign(ui::MainAlign::Center);
        face->add(new EmojiIcon(QString::fromLatin1(a.icon), 20), ui::CrossAlign::Center);
        auto* label = simText(a.label, AppText::display(11, {.color = AppColors::ink, .height = 1.0, .weight = 900}),
                              m_compact ? 2 : 1, 7.0);
        label->setTextAlign(Qt::AlignHCenter);
        face->add(label, ui::CrossAlign::Stretch);
        const QColor fill = a.enabled ? argb(kCream) : ui::withAlpha(argb(kCream), 0.5);
        auto* card = simCard(face, simBox(fill, ink(), a.enabled ? 2.4 : 1.8, 14), QMarginsF(4, 3, 4, 3));
        auto run = a.run;
        auto* area = tapArea(card, QString::fromLatin1(a.key), zirvel::tr(a.label), [this, run] { (this->*run)(); },
                             false, a.enabled);
        if (!a.enabled)
            area->setOpacity(0.42);
        row->add(new ui::SizedBox(QSizeF(width, -1), area), ui::CrossAlign::Stretch);
    }
    return row;
}

QGraphicsWidget* PrecipLabSimulator::buildRules()
{
    const bool narrow = m_body->narrowRules();
    const PlReagent& anion = plAnions()[size_t(m_lab.an())];
    auto* column = new ui::Column;
    column->setSpacing(2);
    auto* head = new ui::Row;
    head->setSpacing(5);
    head->setCrossAlign(ui::CrossAlign::Center);
    head->add(new EmojiIcon(QStringLiteral("pic:lab-instructions"), 14));
    auto* heading = simText(trArgs(QStringLiteral("УУСАХ ЧАНАРЫН ДҮРЭМ · {0}"), {zirvel::tr(anion.name)}),
                            AppText::display(10, {.color = kAccent, .weight = 900}), m_compact ? 3 : 1, 7.0);
    heading->setObjectName(QStringLiteral("pl-rule-heading"));
    head->addFlex(heading, 1, ui::FlexFit::Tight);
    column->add(head, ui::CrossAlign::Stretch);
    auto* rule = simText(plRules()[size_t(m_lab.an())],
                         AppText::body(narrow ? 9.5 : 11, {.color = AppColors::ink, .weight = 800}), 6, 7.0);
    rule->setObjectName(QStringLiteral("pl-rule"));
    column->add(rule, ui::CrossAlign::Stretch);
    auto* footer = simText(QStringLiteral("Нитрат бүгд уусна · Na⁺, K⁺, NH₄⁺-ийн бүх давс уусна."),
                           AppText::body(narrow ? 8.5 : 9.5, {.color = AppColors::muted, .weight = 700}), 4, 7.0);
    footer->setObjectName(QStringLiteral("pl-rule-footer"));
    column->add(footer, ui::CrossAlign::Stretch);
    auto* scroll = new FillOrScroll(new ui::Align(Qt::AlignLeft | Qt::AlignVCenter, column));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setScrollBarStyle(3, 1.5, ui::withAlpha(ink(), 0.45));
    scroll->setObjectName(QStringLiteral("pl-rules-scroll"));
    auto* card = simCard(scroll, simBox(ui::withAlpha(Qt::white, 0.7), ink(), 2, 12), QMarginsF(10, 4, 10, 4));
    card->setClipInner(true);
    card->setObjectName(QStringLiteral("pl-rules"));
    return card;
}

}  // namespace zirvel::pl
