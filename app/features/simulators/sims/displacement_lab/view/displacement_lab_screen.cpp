#include "app/features/simulators/sims/displacement_lab/view/displacement_lab_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_stage.h"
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

#include <algorithm>

namespace zirvel::disp {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr double kSide = 76;
constexpr double kTop = 12;
constexpr double kBottom = 10;
constexpr double kHeaderHeight = 40;
constexpr double kGap = 8;
constexpr quint32 kOrange = AppColors::orange;
constexpr quint32 kAccent = AppColors::orangeDeep;
constexpr quint32 kTeal = AppColors::teal;
constexpr quint32 kGreen = AppColors::green;
constexpr quint32 kRed = AppColors::red;
constexpr quint32 kCream = AppColors::cream;

QColor ink()
{
    return QColor::fromRgba(AppColors::ink);
}

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QGraphicsWidget* card(QGraphicsWidget* child, const QColor& border = ink(), double padding = 8)
{
    return simCard(child, simBox(ui::withAlpha(Qt::white, 0.6), border, 2.5, 16),
                   QMarginsF(padding, padding, padding, padding));
}

ui::GestureArea* tapArea(QGraphicsWidget* face, const QString& key, const QString& name, std::function<void()> onTap,
                         bool selected)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    ui::setSemantics(area, {.label = name, .role = ui::SemanticsRole::Button, .selected = selected});
    area->setOnTap(std::move(onTap));
    return area;
}

// The body: the header, then the ladder and the right side side by side, 34 : 66 (32 : 68 when
// narrower than 760); centred, at most 1000 wide and 600 high.
class DlBody : public ui::LayoutBox {
public:
    DlBody(QGraphicsWidget* header, QGraphicsWidget* ladder, QGraphicsWidget* right)
        : m_header(header), m_ladder(ladder), m_right(right)
    {
        for (QGraphicsWidget* w : {header, ladder, right}) adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 1000 : constraint.width(), constraint.height() < 0 ? 600 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const double w = std::min(content.width(), 1000.0), h = std::min(content.height(), 600.0);
        const QRectF box(content.left() + (content.width() - w) / 2, content.top() + (content.height() - h) / 2, w, h);
        place(m_header, QRectF(box.left(), box.top(), w, kHeaderHeight));
        const double top = box.top() + kHeaderHeight + kGap, rowH = std::max(0.0, box.bottom() - top);
        const double share = w < 760 ? 0.32 : 0.34;
        const double ladderW = (w - 10) * share;
        place(m_ladder, QRectF(box.left(), top, ladderW, rowH));
        place(m_right, QRectF(box.left() + ladderW + 10, top, w - ladderW - 10, rowH));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_ladder;
    QGraphicsWidget* m_right;
};

// Rows sharing the height equally, at most 80 high each once the ladder is taller than 400.
class DlLadderRows : public ui::LayoutBox {
public:
    explicit DlLadderRows(std::vector<QGraphicsWidget*> rows) : m_rows(std::move(rows))
    {
        for (QGraphicsWidget* r : m_rows) adopt(r);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 30.0 * double(m_rows.size())};
    }
    void arrange(const QRectF& content) override
    {
        if (m_rows.empty()) return;
        double h = content.height() / double(m_rows.size());
        if (content.height() > 400) h = std::min(h, 80.0);
        for (size_t i = 0; i < m_rows.size(); ++i)
            place(m_rows[i], QRectF(content.left(), content.top() + h * double(i), content.width(), h));
    }

private:
    std::vector<QGraphicsWidget*> m_rows;
};

// The stage card 0.36 of the width (130 … 300) and at most 1.35 times as high as wide, centred
// in its column; the result card 8 to its right takes the rest.
class DlStageRow : public ui::LayoutBox {
public:
    DlStageRow(QGraphicsWidget* stage, QGraphicsWidget* result) : m_stage(stage), m_result(result)
    {
        adopt(stage);
        adopt(result);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), 160};
    }
    void arrange(const QRectF& content) override
    {
        const double sw = std::clamp(0.36 * content.width(), 130.0, 300.0);
        const double sh = std::min(content.height(), 1.35 * sw);
        place(m_stage, QRectF(content.left(), content.top() + (content.height() - sh) / 2, sw, sh));
        place(m_result, QRectF(content.left() + sw + 8, content.top(), std::max(0.0, content.width() - sw - 8),
                               content.height()));
    }

private:
    QGraphicsWidget* m_stage;
    QGraphicsWidget* m_result;
};

QString subName(const QString& formula)
{
    return zirvel::tr(dlSub(formula).name);
}

}  // namespace

DisplacementLabSimulator::DisplacementLabSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, kBottom)
    , m_loop(3000ms)
    , m_tint(900ms, 1)
    , m_burnerPaints(buildFlamePaints(argb(0xFFFF9E2C), true, 30))
{
    setObjectName(QStringLiteral("displacement-lab"));
    const auto muted = ui::mutedWhileHidden(this);
    m_loop.setMuteQuery(muted);
    m_tint.setMuteQuery(muted);
    m_loop.addListener([this] {
        // A language picked while the lab is open: every text is told again.
        if (L10n::current().generation() != m_textGeneration) rebuild();
        showStage();
    });
    m_tint.addListener([this] { showStage(); });
    m_loop.repeat();

    m_header = new ui::Slot;
    m_ladder = new ui::Slot;
    m_targets = new ui::Slot;
    m_result = new ui::Slot;
    m_rule = new ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("dl-stage"));
    auto* stageCard = card(m_stage, ink(), 4);
    stageCard->setObjectName(QStringLiteral("dl-stage-card"));

    auto* right = new ui::Column;
    right->setSpacing(kGap);
    right->add(m_targets, ui::CrossAlign::Stretch);
    right->addFlex(new DlStageRow(stageCard, m_result), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    right->add(m_rule, ui::CrossAlign::Stretch);

    auto* body = new DlBody(m_header, m_ladder, right);
    setBody(minLayoutSize(body, 592 - 2 * kSide, 360 - kTop - kBottom));
    rebuild();
}

DisplacementLabSimulator::~DisplacementLabSimulator()
{
    m_loop.stop();
    m_tint.stop();
}

void DisplacementLabSimulator::arrange(const QRectF& content)
{
    if (body()) place(body(), content.adjusted(kSide, kTop, -kSide, -kBottom));
    if (backButton()) place(backButton(), QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
}

QColor DisplacementLabSimulator::liquid() const
{
    return QColor::fromRgba(m_lab.tintAt(m_tint.value()));
}

void DisplacementLabSimulator::pickElement(const QString& formula)
{
    chose(m_lab.select({formula, std::nullopt, std::nullopt}));
}

void DisplacementLabSimulator::pickTarget(const QString& formula)
{
    chose(m_lab.select({std::nullopt, std::nullopt, formula}));
}

void DisplacementLabSimulator::setMode(bool metal)
{
    chose(m_lab.setMode(metal));
}

void DisplacementLabSimulator::chose(bool changed)
{
    if (!changed) return;
    m_tint.forward(0);
    rebuild();
}

const FlamePaints* DisplacementLabSimulator::flamePaintsFor(std::optional<quint32> colour)
{
    if (!colour) return nullptr;
    if (!m_flamePaints || m_flameColor != colour) {
        m_flamePaints = std::make_unique<FlamePaints>(buildFlamePaints(argb(*colour)));
        m_flameColor = colour;
    }
    return m_flamePaints.get();
}

void DisplacementLabSimulator::showStage()
{
    if (!m_stage) return;
    const rl::RlOutcome o = m_lab.outcome();
    m_stage->setPainter(std::make_shared<rl::RlStagePainter>(rl::RlStageInputs{
        .outcome = o,
        .subs = {dlSub(m_lab.element()), dlSub(m_lab.target())},
        .heating = false,
        .wet = true,
        .tint = liquid(),
        .indicator = std::nullopt,
        .drop = 1,
        .t = m_loop.value(),
        .flamePaints = o.reacts ? flamePaintsFor(o.flame) : nullptr,
        .burnerPaints = &m_burnerPaints,
        .marks = LabMarks::ticks,
    }));
}

void DisplacementLabSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    m_header->setChild(buildHeader());
    m_ladder->setChild(buildLadder());
    m_targets->setChild(buildTargets());
    m_result->setChild(buildResult());
    const QString rule =
        m_lab.metalMode()
            ? QStringLiteral("Дүрэм: эгнээнд ДЭЭР байгаа металл доорхоо нэгдлээс нь түрж гаргана. Устөрөгчийн өмнөх "
                             "металл л хүчлээс H₂ түрнэ.")
            : QStringLiteral("Дүрэм: идэвхтэй галоген (F₂ > Cl₂ > Br₂ > I₂) идэвх багатайгаа давснаас нь түрж гаргана.");
    auto* ruleText = simReadableText(zirvel::tr(rule), AppText::body(11, {.color = AppColors::ink, .weight = 700}),
                                     {.maxLines = 2, .minFontSize = 8.0, .tapKey = QStringLiteral("dl-rule")});
    ruleText->setObjectName(QStringLiteral("dl-rule"));
    m_rule->setChild(ruleText);
    showStage();
    updateGeometry();
}

QGraphicsWidget* DisplacementLabSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    // The title leaves the back button's corner free.
    row->addSpacing(0);
    auto* title = simText(QStringLiteral("Халах урвалын лаборатори"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 10.0);
    title->setObjectName(QStringLiteral("dl-title"));
    row->addFlex(title, 1, ui::FlexFit::Tight);
    const bool metal = m_lab.metalMode();
    row->add(simIconPill({.key = QStringLiteral("dl-mode-metal"),
                          .label = QStringLiteral("Металл"),
                          .active = metal,
                          .onTap = [this] { setMode(true); },
                          .height = 34}));
    row->add(simIconPill({.key = QStringLiteral("dl-mode-halogen"),
                          .label = QStringLiteral("Галоген"),
                          .active = !metal,
                          .onTap = [this] { setMode(false); },
                          .height = 34}));
    return row;
}

QGraphicsWidget* DisplacementLabSimulator::buildLadder()
{
    const bool metal = m_lab.metalMode();
    std::vector<QGraphicsWidget*> rows;
    for (const QString& f : dlLadder(metal)) {
        if (f == kHydrogenDivider) {
            auto* label = simText(QStringLiteral("— H₂ (устөрөгч) —"),
                                  AppText::display(11, {.color = AppColors::muted, .weight = 900}), 1, 7.0);
            label->setTextAlign(Qt::AlignCenter);
            auto* band = simCard(new ui::Align(Qt::AlignCenter, label), simBox(argb(kCream), Qt::transparent, 0, 8),
                                 QMarginsF(4, 0, 4, 0));
            band->setObjectName(QStringLiteral("dl-hydrogen"));
            rows.push_back(new ui::Padding(QMarginsF(0, 1.5, 0, 1.5), band));
            continue;
        }
        const bool chosen = f == m_lab.element();
        const QColor text = chosen ? QColor(Qt::white) : ink();
        auto* line = new ui::Row;
        line->setSpacing(6);
        line->setCrossAlign(ui::CrossAlign::Center);
        auto* formula = simText(rl::rlSub(f), AppText::display(14, {.color = text.rgba(), .weight = 900}), 1, 7.0);
        line->add(new ui::SizedBox(QSizeF(40, -1), formula));
        // One line height for both, so the formula and the name stand on the same middle.
        line->addFlex(simText(subName(f), AppText::body(12, {.color = text.rgba(), .height = 1.0, .weight = 800}), 1, 7.0), 1,
                      ui::FlexFit::Tight);
        const QColor fill = chosen ? argb(kOrange) : ui::overWhite(argb(rl::rlColor(f)), 0.3);
        auto* face = simCard(line, simBox(fill, ink(), chosen ? 2.5 : 1.3, 10), QMarginsF(8, 0, 6, 0));
        const QString formulaCopy = f;
        rows.push_back(new ui::Padding(QMarginsF(0, 1.5, 0, 1.5),
                                       tapArea(face, QStringLiteral("dl-el-") + f, rl::rlSub(f) + u' ' + subName(f),
                                               [this, formulaCopy] { pickElement(formulaCopy); }, chosen)));
    }
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->add(simText(QStringLiteral("Идэвхийн эгнээ"), AppText::display(14, {.color = kAccent, .weight = 900}), 1, 8.0),
                ui::CrossAlign::Stretch);
    column->add(simText(QStringLiteral("идэвх их ↓ бага"), AppText::body(10.5, {.color = AppColors::muted, .weight = 800}),
                        1, 7.0),
                ui::CrossAlign::Stretch);
    column->addSpacing(4);
    column->addFlex(new DlLadderRows(std::move(rows)), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* c = card(column);
    c->setObjectName(QStringLiteral("dl-ladder"));
    return c;
}

QGraphicsWidget* DisplacementLabSimulator::buildTargets()
{
    const bool metal = m_lab.metalMode();
    auto* flow = new ui::Flow;
    flow->setSpacing(5);
    flow->setRunSpacing(5);
    for (const QString& f : dlTargets(metal)) {
        const QString copy = f;
        flow->add(simChoiceChip({.key = QStringLiteral("dl-tg-") + f,
                                 .label = rl::rlSub(f),
                                 .selected = f == m_lab.target(),
                                 .accent = argb(kTeal),
                                 .selectedAlpha = 1,
                                 .selectedBorderWidth = 3,
                                 .accentBorder = false,
                                 .textSize = 12,
                                 .padding = QMarginsF(10, 4, 10, 4),
                                 .onTap = [this, copy] { pickTarget(copy); }}));
    }
    auto* column = new ui::Column;
    column->setSpacing(5);
    column->add(simText(metal ? QStringLiteral("Аль нэгдэл рүү хийх вэ? (уусмал)") : QStringLiteral("Аль давсны уусмалд хийх вэ?"),
                        AppText::display(12, {.color = AppColors::ink, .weight = 900}), 1, 8.0),
                ui::CrossAlign::Stretch);
    column->add(flow, ui::CrossAlign::Stretch);
    auto* c = card(column);
    c->setObjectName(QStringLiteral("dl-targets"));
    return c;
}

QGraphicsWidget* DisplacementLabSimulator::buildResult()
{
    const rl::RlOutcome o = m_lab.outcome();
    const QColor tone = argb(o.reacts ? kGreen : kRed);
    auto* column = new ui::Column;
    column->setSpacing(5);

    auto* status = simText(o.reacts ? QStringLiteral("✓ Урвал явагдана") : QStringLiteral("✕ Урвал явагдахгүй"),
                           AppText::display(12, {.color = 0xFFFFFFFF, .weight = 900}), 1, 8.0);
    status->setObjectName(QStringLiteral("dl-status"));
    auto* pill = simCard(status, simBox(tone, tone, 0, 14), QMarginsF(10, 4, 10, 4));
    pill->setObjectName(QStringLiteral("dl-status-pill"));
    column->add(pill, ui::CrossAlign::Start);
    if (o.reacts) {
        column->add(simText(QStringLiteral("Үгэн тэгшитгэл"), AppText::display(10, {.color = kGreen, .weight = 900}), 1, 7.0),
                    ui::CrossAlign::Stretch);
        auto* words = simReadableText(zirvel::tr(o.wordEquation()),
                                      AppText::body(12, {.color = AppColors::ink, .weight = 800}),
                                      {.maxLines = 3, .minFontSize = 8.0, .tapKey = QStringLiteral("dl-word")});
        words->setObjectName(QStringLiteral("dl-word"));
        column->add(words, ui::CrossAlign::Stretch);
        column->add(simText(QStringLiteral("Урвалын тэгшитгэл (тэнцүүлсэн)"),
                            AppText::display(10, {.color = kAccent, .weight = 900}), 1, 7.0),
                    ui::CrossAlign::Stretch);
        auto* balanced = simText(zirvel::tr(o.balancedEquation()),
                                 AppText::display(17, {.color = AppColors::ink, .weight = 900}), 2, 9.0);
        balanced->setObjectName(QStringLiteral("dl-equation"));
        column->add(balanced, ui::CrossAlign::Stretch);
    }
    // A long note under a large text zoom shortens at a word and opens whole on a tap.
    auto* note = simReadableText(o.note, AppText::body(11.5, {.color = AppColors::ink, .weight = 700}),
                                 {.maxLines = 6, .minFontSize = 8.0, .tapKey = QStringLiteral("dl-note")});
    note->setObjectName(QStringLiteral("dl-note"));
    column->add(note, ui::CrossAlign::Stretch);
    auto* c = simCard(new FillOrScroll(column), simBox(ui::withAlpha(Qt::white, 0.6), tone, 2.5, 16),
                      QMarginsF(8, 8, 8, 8));
    c->setClipInner(true);
    c->setObjectName(QStringLiteral("dl-result"));
    return c;
}

}  // namespace zirvel::disp
