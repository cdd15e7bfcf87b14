#include "app/features/simulators/sims/mixture_separate/view/mx_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::mx {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kInk = kMxInk;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kOff = 0xFFF4EEE6;
constexpr quint32 kBlue = 0xFFDCEBFA;
constexpr quint32 kBlueText = 0xFF1D4F7A;
constexpr quint32 kPeach = 0xFFFFE3CF;
constexpr quint32 kPeachText = 0xFF8A3A0E;
constexpr quint32 kRedFill = 0xFFFDE2E1;
constexpr quint32 kRedText = 0xFF9B1C1C;
constexpr quint32 kGreenFill = 0xFFDDF3EC;
constexpr quint32 kGreenText = 0xFF0B5C49;
constexpr quint32 kDone = 0xFF1A936F;
constexpr quint32 kAmberText = 0xFF7A4A12;
constexpr double kHeaderH = 40;
constexpr double kBarH = 50;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor inkAt(double alpha)
{
    return ui::withAlpha(argb(kInk), alpha);
}

QString tx(const QString& s)
{
    return zirvel::tr(s);
}

// A card of the lab: white (or `fill`), rounded, ink border, hard shadow unless `flat`.
DecoratedBox* mxCard(QGraphicsWidget* child, quint32 fill = 0xFFFFFFFF, bool flat = false)
{
    return simCard(child, simBox(argb(fill), argb(kInk), 2.5, 18, flat ? 0 : 3), QMarginsF(10, 8, 10, 8));
}

QGraphicsWidget* panelTitle(const QString& source, bool compact)
{
    // A title too long for its panel's width takes a second line rather than shrinking past
    // what a learner reads.
    auto* text = simText(tx(source).toUpper(),
                         AppText::body(10, {.color = kGrey, .letterSpacing = 1.1, .weight = 900}),
                         2, 8.5);
    text->setWholeWords(true);
    if (!compact)
        return text;
    return new ui::SizedBox(QSizeF(-1, 26), text);
}

QGraphicsWidget* pill(const QString& text, quint32 fill, quint32 colour, const QString& key)
{
    auto* label = simText(text, AppText::body(11.5, {.color = colour, .weight = 900}), 1, 7.0);
    label->setObjectName(key);
    return simCard(label, simBox(argb(fill), argb(kInk), 2, 999), QMarginsF(10, 3, 10, 3));
}

// The swatch of a substance: a circle for a liquid, a rounded square for a solid.
class SwatchPainter final : public ui::Painter {
public:
    explicit SwatchPainter(MxSub sub) : m_sub(sub) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const double side = std::min(size.width(), size.height()) - 2;
        if (side <= 0)
            return;
        const QRectF r((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(mxEdge(m_sub), 2));
        p.setBrush(mxColor(m_sub));
        if (mxInfo(m_sub).liquid)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, side > 12 ? 3 : 2.5, side > 12 ? 3 : 2.5);
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto* o = dynamic_cast<const SwatchPainter*>(&old);
        return !o || o->m_sub != m_sub;
    }

private:
    MxSub m_sub;
};

QGraphicsWidget* swatch(MxSub sub, double size)
{
    auto* view = new ui::PainterView(std::make_shared<SwatchPainter>(sub));
    return new ui::SizedBox(QSizeF(size, size), view);
}

// Buttons stacked from the top, each min((H − gaps) / n, most) high.
class ButtonList : public ui::LayoutBox {
public:
    ButtonList(std::vector<QGraphicsWidget*> items, double most, double gap)
        : m_items(std::move(items)), m_most(most), m_gap(gap)
    {
        for (QGraphicsWidget* w : m_items)
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double n = double(m_items.size());
        return {std::max(constraint.width(), 0.0), n * std::min(m_most, 20.0) + (n - 1) * m_gap};
    }
    void arrange(const QRectF& content) override
    {
        const double n = double(m_items.size());
        const double h = std::max(0.0, std::min((content.height() - (n - 1) * m_gap) / n, m_most));
        double y = content.top();
        for (QGraphicsWidget* w : m_items) {
            place(w, QRectF(content.left(), y, content.width(), h));
            y += h + m_gap;
        }
    }

private:
    std::vector<QGraphicsWidget*> m_items;
    double m_most, m_gap;
};

// The header, then the working row no higher than 0.6 of the width: substances, the stage over
// the action bar, and the methods over the recovered substances; centred in the height.
class MxBody : public ui::LayoutBox {
public:
    MxBody(QGraphicsWidget* header, QGraphicsWidget* left, QGraphicsWidget* stage,
           QGraphicsWidget* bar, QGraphicsWidget* methods, QGraphicsWidget* records,
           std::function<bool()> compact)
        : m_parts{header, left, stage, bar, methods, records}, m_compact(std::move(compact))
    {
        for (QGraphicsWidget* w : m_parts)
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() < 0 ? 1000 : constraint.width();
        return {w, kHeaderH + 14 + 0.6 * w};
    }
    void arrange(const QRectF& content) override
    {
        const bool compact = m_compact();
        const double gap = compact ? 14 : 6;
        const double w = content.width();
        const double rowH = std::max(0.0, std::min(0.6 * w, content.height() - kHeaderH - gap));
        const double top = content.top() + std::max(0.0, (content.height() - kHeaderH - gap - rowH) / 2);
        place(m_parts[0], QRectF(content.left(), top, std::max(0.0, w - (compact ? 56 : 0)), kHeaderH));
        const double flex[3] = {compact ? 30.0 : 25.0, compact ? 38.0 : 48.0, compact ? 32.0 : 27.0};
        const double inner = std::max(0.0, w - 16);
        const double y = top + kHeaderH + gap;
        double x = content.left();
        const double lw = inner * flex[0] / 100, mw = inner * flex[1] / 100, rw = inner * flex[2] / 100;
        place(m_parts[1], QRectF(x, y, lw, rowH));
        x += lw + 8;
        const double stageH = std::max(0.0, rowH - 6 - kBarH);
        place(m_parts[2], QRectF(x, y, mw, stageH));
        place(m_parts[3], QRectF(x, y + stageH + 6, mw, kBarH));
        x += mw + 8;
        const double methodsH = std::max(0.0, (rowH - 8) * 64 / 100);
        place(m_parts[4], QRectF(x, y, rw, methodsH));
        place(m_parts[5], QRectF(x, y + methodsH + 8, rw, std::max(0.0, rowH - 8 - methodsH)));
    }

private:
    std::array<QGraphicsWidget*, 6> m_parts;
    std::function<bool()> m_compact;
};

}  // namespace

MixtureSeparateSimulator::MixtureSeparateSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent, 8)
    , m_loop(std::chrono::milliseconds(kMxLoopMs))
    , m_run(std::chrono::milliseconds(kMxRunMs))
{
    setObjectName(QStringLiteral("mixture-separate"));
    setFlag(QGraphicsItem::ItemIsFocusable);
    const auto muted = ui::mutedWhileHidden(this);
    m_loop.setMuteQuery(muted);
    m_run.setMuteQuery(muted);
    setRebuildOnLayout([this] { rebuild(); });
    m_loop.addListener([this] {
        if (builtStale())
            rebuild();
        showStage();
    });
    m_run.addListener([this] { showStage(); });
    m_loop.repeat();

    m_header = new ui::Slot;
    m_substances = new ui::Slot;
    m_overlay = new ui::Slot;
    m_bar = new ui::Slot;
    m_methods = new ui::Slot;
    m_records = new ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("mx-stage"));
    auto* stack = new ui::Stack;
    stack->add(m_stage);
    stack->add(m_overlay);
    auto* stageCard = simCard(stack, simBox(Qt::white, argb(kInk), 2.5, 18, 3), QMarginsF());
    stageCard->setClipInner(true);
    stageCard->setObjectName(QStringLiteral("mx-stage-card"));
    setBody(new MxBody(m_header, m_substances, stageCard, m_bar, m_methods, m_records,
                       [this] { return m_compact; }));
    rebuild();
}

MixtureSeparateSimulator::~MixtureSeparateSimulator()
{
    m_run.stop();
    m_loop.stop();
}

QRectF MixtureSeparateSimulator::bodyRect(const QRectF& content) const
{
    return content.adjusted(76, 10, simCompactWidth(this) ? -20 : -76, -8);
}

void MixtureSeparateSimulator::tapSub(MxSub sub)
{
    apply(m_lab.tapSub(sub));
}

void MixtureSeparateSimulator::mix()
{
    apply(m_lab.mix());
}

void MixtureSeparateSimulator::guess(bool homogeneous)
{
    apply(m_lab.guess(homogeneous));
}

void MixtureSeparateSimulator::method(MxMethod method)
{
    apply(m_lab.method(method));
}

void MixtureSeparateSimulator::reset()
{
    apply(m_lab.reset());
}

void MixtureSeparateSimulator::apply(MxRunCue cue)
{
    switch (cue) {
    case MxRunCue::none: break;
    case MxRunCue::restart: m_run.forward(0.0); break;
    case MxRunCue::finish:
        m_run.stop();
        m_run.setValue(1);
        break;
    case MxRunCue::stop:
        m_run.stop();
        m_run.setValue(0);
        break;
    }
    rebuild();
}

void MixtureSeparateSimulator::rebuild()
{
    m_compact = markBuilt();
    m_header->setChild(buildHeader());
    m_substances->setChild(buildSubstances());
    m_overlay->setChild(buildOverlay());
    m_bar->setChild(buildActionBar());
    m_methods->setChild(buildMethods());
    m_records->setChild(buildRecords());
    showStage();
    updateGeometry();
}

void MixtureSeparateSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<MxStagePainter>(m_lab.stageData(), m_run.value(), m_loop.value()));
}

QGraphicsWidget* MixtureSeparateSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* title = simText(QStringLiteral("Холих ба ялгах"),
                          AppText::display(19, {.color = kInk, .weight = 900}), 1, m_compact ? 10.0 : 12.0);
    title->setObjectName(QStringLiteral("mx-title"));
    row->addFlex(title, 1);
    QString phase;
    switch (m_lab.phase()) {
    case MxPhase::pick: phase = QStringLiteral("1 · Бодис сонгох"); break;
    case MxPhase::mixed: phase = QStringLiteral("2 · Ангилах"); break;
    case MxPhase::separate: phase = QStringLiteral("3 · Ялгах"); break;
    case MxPhase::done: phase = QStringLiteral("Дууслаа"); break;
    }
    const bool done = m_lab.phase() == MxPhase::done;
    row->add(pill(tx(phase), done ? ui::overWhite(argb(kDone), 0.18).rgba() : kCream, done ? kDone : kBrown,
                  QStringLiteral("mx-phase")));
    auto* scores = new ui::Row;
    scores->setSpacing(6);
    scores->add(pill(trArgs(QStringLiteral("Нэгэн төрлийн · {0}"), {QString::number(m_lab.homoCount())}),
                     kBlue, kBlueText, QStringLiteral("mx-homo-count")));
    scores->add(pill(trArgs(QStringLiteral("Нэгэн төрлийн биш · {0}"), {QString::number(m_lab.heteroCount())}),
                     kPeach, kPeachText, QStringLiteral("mx-hetero-count")));
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, scores);
    fit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addFlex(fit, 1);
    return row;
}

QGraphicsWidget* MixtureSeparateSimulator::buildSubstances()
{
    std::vector<QGraphicsWidget*> buttons;
    for (MxSub sub : kMxSubs) {
        const bool picked = m_lab.isPicked(sub);
        auto* content = new ui::Row;
        content->setSpacing(6);
        content->setCrossAlign(ui::CrossAlign::Center);
        content->add(swatch(sub, 13));
        content->addFlex(simText(mxInfo(sub).label,
                                 AppText::body(12, {.color = kInk, .weight = picked ? 900 : 600}), 1,
                                 m_compact ? 8.0 : 7.0),
                         1);
        auto* face = simCard(content,
                             picked ? simBox(argb(kCream), argb(kInk), 2.2, 10, 2)
                                    : simBox(Qt::white, inkAt(0.28), 1.5, 10),
                             QMarginsF(6, 2, 6, 2));
        buttons.push_back(lab_panel::tappable(face, QStringLiteral("mx-sub-") + mxSubName(sub),
                                              tx(mxInfo(sub).label), [this, sub] { tapSub(sub); }, picked));
    }
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(panelTitle(QStringLiteral("Бодис · хоёрыг сонго"), m_compact), ui::CrossAlign::Stretch);
    column->addFlex(new ButtonList(std::move(buttons), 34, 4), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* picked = simText(m_lab.pickedLabel(tx), AppText::body(11, {.color = kBrown, .weight = 800}), 1, 7.0);
    picked->setObjectName(QStringLiteral("mx-picked"));
    column->add(picked, ui::CrossAlign::Stretch);

    const bool can = m_lab.canMix();
    auto* mixLabel = simText(QStringLiteral("Холих"),
                             AppText::display(15, {.color = can ? 0xFFFFFFFFU : kGrey, .weight = 900}), 1, 9.0);
    mixLabel->setTextAlign(Qt::AlignCenter);
    auto* mixFace = simCard(mixLabel, can ? simBox(argb(kOrange), argb(kInk), 2.5, 12, 3)
                                          : simBox(argb(kOff), inkAt(0.3), 2.5, 12),
                            QMarginsF(6, 4, 6, 4));
    auto* mixButton = lab_panel::tappable(mixFace, QStringLiteral("mx-mix"), tx(QStringLiteral("Холих")),
                                          [this] { mix(); });
    mixButton->setEnabled(can);
    auto* resetFace = simCard(new ui::Align(Qt::AlignCenter, kitIcon(KitIcon::refresh, 20, kInk)),
                              simBox(Qt::white, argb(kInk), 2.5, 12, 3), QMarginsF());
    auto* resetButton = lab_panel::tappable(new ui::SizedBox(QSizeF(40, 40), resetFace), QStringLiteral("mx-reset"),
                                            tx(QStringLiteral("Шинээр эхлэх")), [this] { reset(); });
    auto* bottom = new ui::Row;
    bottom->setSpacing(6);
    bottom->addFlex(mixButton, 1);
    bottom->add(resetButton);
    column->add(new ui::SizedBox(QSizeF(-1, 40), bottom), ui::CrossAlign::Stretch);
    auto* card = mxCard(column);
    card->setObjectName(QStringLiteral("mx-substances"));
    return card;
}

QGraphicsWidget* MixtureSeparateSimulator::buildOverlay()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    auto* caption = simText(m_lab.caption(tx), AppText::body(11, {.color = kInk, .weight = 700}), 1, 7.0);
    caption->setObjectName(QStringLiteral("mx-caption"));
    column->add(simCard(caption, simBox(ui::withAlpha(Qt::white, 0.9), Qt::transparent, 0, 999),
                        QMarginsF(10, 3, 10, 3)));
    if (m_lab.phase() == MxPhase::mixed && m_lab.hint()) {
        auto* hint = simText(tx(*m_lab.hint()), AppText::body(12, {.color = kRedText, .weight = 700}), 3, 7.5);
        auto* box = simCard(hint, simBox(argb(kRedFill), Qt::transparent, 0, 10), QMarginsF(8, 4, 8, 4));
        box->setObjectName(QStringLiteral("mx-hint"));
        column->add(box, ui::CrossAlign::Stretch);
    }
    return new ui::Padding(QMarginsF(8, 8, 8, 8), new ui::Align(Qt::AlignTop | Qt::AlignLeft, column));
}

QGraphicsWidget* MixtureSeparateSimulator::buildActionBar()
{
    if (m_lab.phase() == MxPhase::mixed) {
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        auto* question = simText(QStringLiteral("Ямар холимог болов?"),
                                 AppText::body(12, {.color = kInk, .weight = 900}), 3, 7.5);
        row->addFlex(new ui::Align(Qt::AlignVCenter | Qt::AlignLeft, question), 3);
        const auto answer = [this](bool homo) {
            const QString text = homo ? QStringLiteral("Нэгэн төрлийн") : QStringLiteral("Нэгэн төрлийн биш");
            // Whole words: «Heterogeneous» shrinks or takes the second line, never splits.
            auto* label = simText(text, AppText::body(12, {.color = homo ? kBlueText : kPeachText, .weight = 900}),
                                  2, 8.5);
            label->setWholeWords(true);
            label->setTextAlign(Qt::AlignCenter);
            auto* face = simCard(label, simBox(argb(homo ? kBlue : kPeach), argb(kInk), 2.5, 14, 3),
                                 QMarginsF(6, 2, 6, 2));
            return lab_panel::tappable(face, homo ? QStringLiteral("mx-homo") : QStringLiteral("mx-hetero"),
                                       tx(text), [this, homo] { guess(homo); });
        };
        row->addFlex(answer(true), 5);
        row->addFlex(answer(false), 5);
        return row;
    }
    QStringList lines;
    for (const QString& line : m_lab.messageLines())
        lines << tx(line);
    const QString text = lines.join(QLatin1Char(' '));
    quint32 fill = 0xFFFFFFFF, colour = kBrown;
    if (m_lab.phase() != MxPhase::pick && m_lab.kind()) {
        switch (*m_lab.kind()) {
        case MxKind::ok: fill = kGreenFill, colour = kGreenText; break;
        case MxKind::part: fill = kCream, colour = kAmberText; break;
        case MxKind::bad: fill = kRedFill, colour = kRedText; break;
        case MxKind::step: break;
        }
    }
    const TextStyle style = AppText::body(12, {.color = colour, .weight = 700});
    QGraphicsWidget* message = m_compact
                                   ? simReadableText(text, style, {.maxLines = 3, .minFontSize = 7.5,
                                                                   .tapKey = QStringLiteral("mx-message-open")})
                                   : static_cast<QGraphicsWidget*>(simText(text, style, 3, 7.5));
    message->setObjectName(QStringLiteral("mx-message"));
    auto* box = simCard(new ui::Align(Qt::AlignVCenter | Qt::AlignLeft, message),
                        simBox(argb(fill), argb(kInk), 2.5, 14), QMarginsF(10, 2, 10, 2));
    box->setObjectName(QStringLiteral("mx-message-box"));
    return box;
}

QGraphicsWidget* MixtureSeparateSimulator::buildMethods()
{
    std::vector<QGraphicsWidget*> buttons;
    const bool enabled = m_lab.methodsEnabled();
    for (MxMethod m : kMxMethods) {
        const bool marked = m_lab.isMarked(m);
        const bool live = marked || enabled;
        const quint32 colour = live ? kInk : kGrey;
        auto* content = new ui::Row;
        content->setSpacing(6);
        content->setCrossAlign(ui::CrossAlign::Center);
        const double icon = m_compact ? 14 : 18;
        content->add(new ui::SizedBox(QSizeF(icon, icon),
                                      new ui::PainterView(std::make_shared<MxMethodIconPainter>(m, argb(colour)))));
        // A long method name (German, Spanish) takes two lines rather than shrinking past reading.
        content->addFlex(simText(mxMethodLabel(m), AppText::body(12, {.color = colour, .weight = 800}), 2, 8.0), 1);
        quint32 fill = enabled ? 0xFFFFFFFF : kOff;
        if (marked)
            fill = m_lab.lastBad() ? kRedFill : kGreenFill;
        auto* face = simCard(content, live ? simBox(argb(fill), argb(kInk), 2, 10) : simBox(argb(fill), inkAt(0.25), 1.5, 10),
                             QMarginsF(6, 2, 6, 2));
        auto* button = lab_panel::tappable(face, QStringLiteral("mx-m-") + mxMethodName(m), tx(mxMethodLabel(m)),
                                           [this, m] { method(m); }, marked);
        button->setEnabled(enabled);
        buttons.push_back(button);
    }
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(panelTitle(QStringLiteral("Ялгах арга"), m_compact), ui::CrossAlign::Stretch);
    column->addFlex(new ButtonList(std::move(buttons), 36, 4), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = mxCard(column);
    card->setObjectName(QStringLiteral("mx-methods"));
    return card;
}

QGraphicsWidget* MixtureSeparateSimulator::buildRecords()
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(panelTitle(QStringLiteral("Ялгасан бодис"), m_compact), ui::CrossAlign::Stretch);
    if (m_lab.recs().empty()) {
        auto* none = simText(QStringLiteral("Одоогоор алга."), AppText::body(11, {.color = kGrey, .weight = 700}), 1, 7.0);
        none->setObjectName(QStringLiteral("mx-recs-empty"));
        column->add(none, ui::CrossAlign::Stretch);
    } else {
        // Two notes of two lines can be taller than a low card: the list scrolls.
        auto* rows = new ui::Column;
        rows->setSpacing(4);
        int i = 0;
        for (const MxRec& rec : m_lab.recs()) {
            auto* row = new ui::Row;
            row->setSpacing(5);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(swatch(rec.sub, 11));
            auto* text = simText(tx(mxInfo(rec.sub).label) + QStringLiteral(" — ") + tx(rec.note),
                                 AppText::body(11, {.color = kInk, .weight = 700}), 2, 7.0);
            row->addFlex(text, 1);
            row->setObjectName(QStringLiteral("mx-rec-") + QString::number(i++));
            rows->add(row, ui::CrossAlign::Stretch);
        }
        auto* scroll = new ui::ScrollView;
        scroll->setObjectName(QStringLiteral("mx-recs"));
        scroll->setContent(rows);
        column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    auto* card = mxCard(column, kCream, true);
    card->setObjectName(QStringLiteral("mx-records"));
    return card;
}

QGraphicsWidget* mixtureSeparatePreview()
{
    auto* view = new ui::PainterView(std::make_shared<MxPreviewPainter>());
    view->setObjectName(QStringLiteral("mixture-separate-preview"));
    return view;
}

}  // namespace zirvel::mx
