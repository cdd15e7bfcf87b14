#include "app/features/simulators/sims/reaction_time/view/rt_path_view.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"
#include "app/features/simulators/sims/reaction_time/view/rt_path_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

namespace zirvel::reaction_time {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGreen = 0xFF1A936F;

// Tells the controls of a part built anew what the frame's shrink is now.
void tellControls(QGraphicsItem* part)
{
    for (QGraphicsItem* it = part->parentItem(); it; it = it->parentItem())
        if (auto* frame = qobject_cast<BioCompact*>(it->toGraphicsObject())) {
            frame->notifyControlsBelow(part);
            return;
        }
}

// A legend row's colour: a bar 18 × 5 with round ends.
QGraphicsWidget* legendBar(quint32 colour)
{
    return bioBoxed(new ui::SizedBox(QSizeF(18, 5), new QGraphicsWidget), bioColour(colour), bioColour(colour), 0, 3,
                    QMarginsF(0, 0, 0, 0));
}

// The labels over the drawing. Each stands at its anchor, kept inside the card and below its top
// bar and clear of the slowed-down note; where the card is too small for them to stand apart, a
// label that would cover one placed before it takes the nearest free place just below or above one.
class RtPathLabelLayer final : public ui::LayoutBox {
public:
    // `bar` and `note`: laid out before the labels, which keep clear of them.
    RtPathLabelLayer(std::vector<QGraphicsWidget*> chips, bool reflex, bool viaEar, QGraphicsWidget* bar,
                     QGraphicsWidget* note)
        : m_chips(std::move(chips))
        , m_reflex(reflex)
        , m_viaEar(viaEar)
        , m_bar(bar)
        , m_note(note)
    {
        for (QGraphicsWidget* chip : m_chips)
            adopt(chip);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {0, 0}; }
    void arrange(const QRectF& content) override
    {
        const QSizeF card = content.size();
        const std::vector<RtPathLabel> at = rtPathLabels(m_reflex, m_viaEar, card);
        // The stack's other children stand in its coordinates, as this layer does.
        const double top = std::max(36.0, m_bar ? m_bar->geometry().bottom() - content.top() + 2 : 0.0);
        std::vector<QRectF> placed;
        if (m_note)
            placed.push_back(m_note->geometry().translated(-content.topLeft()).adjusted(-1, -1, 1, 1));
        for (std::size_t i = 0; i < m_chips.size(); ++i) {
            const QSizeF natural = measure(m_chips[i], {-1, -1});
            // The label's width to the whole pixel: a text keeps its words whole where each word's
            // width rounded up to the pixel fits, so a numbered label tied into one word («3 нугас»)
            // given its bare measured width would read as broken.
            const double w = std::min({std::ceil(natural.width()), kRtPathLabelWidth, std::max(0.0, card.width() - 8)});
            const double h = natural.height();
            const QPointF corner = i < at.size() ? at[i].topLeft : QPointF(4, 36);
            QRectF box(corner.x() + std::max(0.0, (kRtPathLabelWidth - w) / 2), std::max(corner.y(), top), w, h);
            const auto free = [&placed](const QRectF& r) {
                return std::none_of(placed.begin(), placed.end(), [&r](const QRectF& o) { return r.intersects(o); });
            };
            if (!free(box)) {
                // The free place nearest the anchor, just below or just above a label placed before.
                const double wanted = box.top();
                std::optional<double> best;
                for (const QRectF& other : placed)
                    for (const double y : {other.bottom() + 2, other.top() - 2 - h}) {
                        if (y < top || y + h > card.height() - 4 || !free(box.translated(0, y - box.top())))
                            continue;
                        if (!best || std::abs(y - wanted) < std::abs(*best - wanted))
                            best = y;
                    }
                if (best)
                    box.moveTop(*best);
            }
            placed.push_back(box);
            place(m_chips[i], box.translated(content.topLeft()));
        }
    }

private:
    std::vector<QGraphicsWidget*> m_chips;
    bool m_reflex;
    bool m_viaEar;
    QPointer<QGraphicsWidget> m_bar;
    QPointer<QGraphicsWidget> m_note;
};

// The route pills and the close button in one row; where the pills would shrink below 85 % of
// their size beside the button, they take a row of their own under it.
class RtPathTopBar final : public ui::LayoutBox {
public:
    RtPathTopBar(QGraphicsWidget* pills, QGraphicsWidget* close)
        : m_close(adopted(close))
    {
        m_fit = adopted(new ui::FitBox(ui::FitBox::Fit::ScaleDown, pills));
        m_fit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pills = pills;
    }
    bool twoRows(double width) const
    {
        const double closeW = measure(m_close, {-1, 30}).width();
        const double pillsW = measure(m_pills, {-1, -1}).width();
        return pillsW > 0 && (width - closeW - 6) < 0.85 * pillsW;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() > 0 ? constraint.width() : 400;
        return {w, twoRows(w) ? 64.0 : 30.0};
    }
    void arrange(const QRectF& content) override
    {
        const double closeW = std::min(content.width(), measure(m_close, {-1, 30}).width());
        place(m_close, QRectF(content.right() - closeW, content.top(), closeW, 30));
        if (twoRows(content.width()))
            place(m_fit, QRectF(content.left(), content.top() + 34, content.width(), 30));
        else
            place(m_fit, QRectF(content.left(), content.top(), std::max(0.0, content.width() - closeW - 6), 30));
    }

private:
    QGraphicsWidget* m_close;
    QGraphicsWidget* m_pills;
    ui::FitBox* m_fit;
};

}  // namespace

RtPathView::RtPathView(RtController& controller, BioLabScreen::TextSizes sizes, bool compact, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_controller(&controller)
    , m_sizes(sizes)
    , m_compact(compact)
{
    setObjectName(QStringLiteral("rt-path-view"));
    m_slot = adopted(new ui::Slot);
    connect(&controller, &RtController::rebuilt, this, [this] {
        if (key() != m_key)
            rebuild();
    });
    connect(&controller, &RtController::repainted, this, [this] { renew(); });
    rebuild();
}

RtPathView::~RtPathView() = default;

RtPathInput RtPathView::input() const
{
    if (!m_controller)
        return {};
    return {.progress = m_controller->pathProgress(),
            .reflex = m_controller->pathReflex(),
            .viaEar = m_controller->pathViaEar()};
}

QString RtPathView::key() const
{
    if (!m_controller)
        return {};
    const RtController& c = *m_controller;
    const bool done = c.tasks().taskIndex() == int(RtTask::path) && c.tasks().taskDone();
    return QStringList{QString::number(c.pathReflex()), QString::number(c.pathViaEar()), QString::number(done),
                       c.pathTimesText()}
        .join(QChar(0x1F));
}

double RtPathView::size(double regular, double compactSize) const
{
    if (!m_compact)
        return regular;
    const double screen = m_sizes.atLeast ? std::max(regular, m_sizes.compact) : m_sizes.compact;
    return std::max(screen, compactSize);
}

double RtPathView::least() const
{
    return m_compact ? m_sizes.leastCompact : std::max(7.0, m_sizes.leastRegular);
}

void RtPathView::rebuild()
{
    if (!m_controller)
        return;
    // A new route starts its text from the top; a new times line or badge keeps the place.
    m_scroll.startLayout(m_builds > 0 && m_controller->pathReflex() == m_reflex);
    m_reflex = m_controller->pathReflex();
    m_key = key();
    ++m_builds;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(drawingCard(), 1);
    row->addSpacing(7);
    row->add(new ui::SizedBox(QSizeF(m_compact ? 200 : 220, -1), sidePanel()));
    // The slot swaps the new layout in once no control of the old one is pressed.
    m_slot->setChild(row);
    tellControls(row);
    m_scroll.restore();
}

void RtPathView::renew()
{
    if (m_drawing)
        m_drawing->setPainter(std::make_shared<RtPathPainter>(input()));
}

QGraphicsWidget* RtPathView::drawingCard()
{
    RtController& c = *m_controller;
    const bool reflex = c.pathReflex();
    const bool viaEar = c.pathViaEar();
    auto* stack = new ui::PositionedStack;

    auto* drawing = bioPainterView(std::make_shared<RtPathPainter>(input()), QStringLiteral("rt-path"));
    drawing->setRepaintBoundary(true);
    m_drawing = drawing;
    stack->add(drawing, ui::Position::fill(3));

    // The top bar: the route pills and the close button.
    const bool small = m_compact;
    auto* pills = new BioModePills({bioSay("Урвал — тархиар"), bioSay("Рефлекс — нугасаар")}, reflex ? 1 : 0,
                                   [this](int i) {
                                       if (m_controller)
                                           m_controller->setPathKind(i);
                                   },
                                   QStringLiteral("rt-path"));
    // The button is as wide as its word needs, and never narrower than the usual close button.
    auto* close = new ui::SizedBox(QSizeF(-1, 30),
                                   new BioButton({.label = bioSay("Хаах"),
                                                  .onTap =
                                                      [this] {
                                                          if (m_controller)
                                                              m_controller->closePath();
                                                      },
                                                  .icon = small ? std::nullopt : std::optional<KitIcon>(KitIcon::close),
                                                  .fontSize = small ? 12.5 : 11,
                                                  .key = QStringLiteral("rt-path-close")}));
    close->setMinSize(QSizeF(small ? 58 : 74, 30));
    auto* bar = new RtPathTopBar(pills, close);
    stack->add(bar, ui::Position{.left = 6, .top = 4, .right = 6});

    // The note that the drawing runs slowed down.
    auto* note = bioFitText(bioSay("10 дахин удаашруулж үзүүлэв"), size(10.5, 12.5), 800, AppColors::white, 1,
                            least());
    note->setObjectName(QStringLiteral("rt-path-slow"));
    auto* noteBox = bioPassThrough(
        bioBoxed(note, bioColour(AppColors::ink, 0.72), bioColour(AppColors::ink, 0), 0, 6, QMarginsF(6, 2, 6, 2)));
    stack->addPlaced(noteBox, [noteBox](QSizeF card) {
        const QSizeF natural = ui::LayoutBox::measure(noteBox, {-1, -1});
        const double w = std::min(natural.width(), std::max(0.0, card.width() - 16));
        return QRectF(8, std::max(0.0, card.height() - 8 - natural.height()), w, natural.height());
    });

    // The numbered labels, each centred in its 160-wide box, clear of the bar and the note.
    std::vector<QGraphicsWidget*> chips;
    const std::vector<RtPathLabel> labels = rtPathLabels(reflex, viaEar, QSizeF(kRtPathWidth, kRtPathHeight));
    for (std::size_t i = 0; i < labels.size(); ++i)
        chips.push_back(bioKeyed(new BioChip(labels[i].text), QStringLiteral("rt-path-label-%1").arg(i)));
    stack->add(bioPassThrough(new RtPathLabelLayer(std::move(chips), reflex, viaEar, bar, noteBox)),
               ui::Position::fill());

    auto* card = new BioCard(stack, QMarginsF(0, 0, 0, 0));
    card->setObjectName(QStringLiteral("rt-path-card"));
    return card;
}

QGraphicsWidget* RtPathView::sidePanel()
{
    RtController& c = *m_controller;
    const bool reflex = c.pathReflex();
    const bool small = m_compact;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioSay("ДОХИОНЫ ЗАМ")));
    column->addSpacing(6);

    // A legend row keeps to one line where its words fit and takes a second where a language's
    // words are longer than the panel is wide.
    for (const RtLegendRow& legend : rtPathLegend(reflex)) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(legendBar(legend.colour));
        row->addSpacing(6);
        auto* text = bioFitText(legend.text, size(10.5, 12.5), 800, AppColors::ink, 2, least());
        text->setWholeWords(true);
        row->addFlex(text, 1);
        auto* box = new ui::SizedBox(QSizeF(-1, -1), row);
        box->setMinSize(QSizeF(-1, small ? 19 : 16));
        column->add(box);
        column->addSpacing(2);
    }
    column->addSpacing(4);
    column->add(bioBoxed(new ui::SizedBox(QSizeF(-1, 0), new QGraphicsWidget), bioColour(AppColors::ink, 0.2),
                         bioColour(AppColors::ink, 0.2), 0.5, 0, QMarginsF(0, 0, 0, 0)));
    column->addSpacing(6);

    // The explanation and the times scroll where the panel is too short for them; the replay
    // button and the done badge stay in view below.
    auto* reading = new ui::Column;
    reading->setCrossAlign(ui::CrossAlign::Stretch);
    auto* text = bioFitText(rtPathExplanation(reflex, c.pathViaEar()), size(11, 12), 700, AppColors::ink, 30,
                            least(), Qt::AlignLeft | Qt::AlignTop);
    text->setWholeWords(true);
    reading->add(bioKeyed(text, QStringLiteral("rt-path-text")));
    reading->addSpacing(6);

    auto* times = new ui::Column;
    times->setCrossAlign(ui::CrossAlign::Stretch);
    auto* mine = bioFitText(c.pathTimesText(), size(11, 12.5), 900, AppColors::ink, 2, least());
    mine->setWholeWords(true);
    times->add(bioKeyed(mine, QStringLiteral("rt-path-times")));
    times->addSpacing(2);
    auto* reflexTime = bioFitText(bioSayArgs("Рефлекс — ихэвчлэн {0}\u00A0с-ээс богино", {bioNum(kRtReflexSec, 1)}), size(11, 12.5), 900, AppColors::ink,
                                  2, least());
    reflexTime->setWholeWords(true);
    times->add(reflexTime);
    reading->add(bioBoxed(times, bioColour(AppColors::yellow, 0.3), bioColour(AppColors::yellow), 1, 8,
                          QMarginsF(8, 5, 8, 5)));
    reading->addSpacing(6);

    auto* why = bioFitText(bioSay("Тархиар дамжиж шийддэг тул урвал рефлексээс удаан."), size(10, 12), 700,
                           AppColors::inkSoft, 4, least());
    why->setWholeWords(true);
    reading->add(bioKeyed(why, QStringLiteral("rt-path-why")));
    column->addFlex(m_scroll.wrap(reading, QStringLiteral("rt-path-scroll")), 1);
    column->addSpacing(6);

    column->add(new ui::SizedBox(QSizeF(-1, 34), new BioButton({.label = bioSay("Дахин үзүүлэх"),
                                                                .onTap =
                                                                    [this] {
                                                                        if (m_controller)
                                                                            m_controller->replayPath();
                                                                    },
                                                                .background = AppColors::yellow,
                                                                .icon = KitIcon::refresh,
                                                                .fontSize = 12,
                                                                .key = QStringLiteral("rt-path-replay"),
                                                                .wholeWords = true})));
    if (c.tasks().taskIndex() == int(RtTask::path) && c.tasks().taskDone()) {
        column->addSpacing(6);
        column->add(bioKeyed(new BioBadge(bioSay("Биеллээ!"), kGreen, 12), QStringLiteral("rt-path-done")));
    }
    return new BioCard(column, QMarginsF(10, 8, 10, 10));
}

QSizeF RtPathView::measureContent(QSizeF constraint) const
{
    return measure(m_slot, constraint);
}

void RtPathView::arrange(const QRectF& content)
{
    place(m_slot, content);
}

}  // namespace zirvel::reaction_time
