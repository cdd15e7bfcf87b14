#include "app/features/gates/exam_prompt_gate.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/features/gates/exam_prompt_scenes.h"
#include "platform/router/location.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QUrl>

namespace zirvel {

using namespace platform::ui;

QString examPromptWire(ExamPromptKind kind)
{
    return kind == ExamPromptKind::exam ? QStringLiteral("exam") : QStringLiteral("eesh");
}

namespace {

struct KindColours {
    quint32 accent;
    quint32 art;
    quint32 start;
    quint32 chip;
};

KindColours coloursOf(ExamPromptKind kind)
{
    if (kind == ExamPromptKind::exam)
        return {AppColors::purple, AppColors::purple, AppColors::orange, AppColors::cream};
    return {0xFF2B6CA8, AppColors::sky, 0xFF2B6CA8, 0xFFDCEBFA};
}

// The left pane: dots, the kind's scene and the badge, painted.
class ExamPromptArt : public LayoutBox {
public:
    ExamPromptArt(const PendingExamPrompt& prompt, double width, bool compact, bool wide)
        : m_prompt(prompt)
        , m_width(width)
        , m_compact(compact)
        , m_wide(wide)
    {
        setObjectName(QStringLiteral("exam-prompt-art"));
        setFlag(ItemClipsToShape);
    }
    double sceneSide() const { return m_compact ? 112 : m_wide ? 176 : 160; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r = rect();
        const KindColours colours = coloursOf(m_prompt.kind);
        painter->fillRect(r, AppColors::color(colours.art));
        paintExamPromptDots(painter, r.size());

        const double s = sceneSide();
        const double h = s * 150 / 176;
        const QPointF align = m_wide ? QPointF(-0.2, -0.55) : QPointF(0, -0.35);
        const double x = (r.width() - s) / 2 * (1 + align.x());
        const double y = 16 + std::max(0.0, r.height() - 32 - h) / 2 * (1 + align.y());
        const QRectF box(x, y, s, h);
        if (m_prompt.kind == ExamPromptKind::exam)
            paintExamSheetScene(painter, box);
        else
            paintAnswerSheetScene(painter, box);

        if (m_prompt.texts.bigNumber)
            paintBadge(painter, r);

        painter->fillRect(QRectF(r.right() - 2.5, r.top(), 2.5, r.height()),
                          AppColors::color(AppColors::ink));
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        const double s = sceneSide();
        return {m_width, s * 150 / 176 + 32};
    }
    void arrange(const QRectF&) override {}

private:
    void paintBadge(QPainter* painter, const QRectF& pane) const
    {
        const double d = m_compact ? 62 : m_wide ? 88 : 74;
        const QPointF centre(pane.right() - 14 - d / 2,
                             pane.bottom() - (m_compact ? 10 : 14) - d / 2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(centre);
        painter->rotate(8);
        const QRectF circle(-d / 2, -d / 2, d, d);
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::color(AppColors::ink));
        painter->drawEllipse(circle.translated(0, 4));
        painter->setBrush(Qt::white);
        painter->drawEllipse(circle);
        painter->setPen(QPen(AppColors::color(AppColors::ink), 2.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(circle.adjusted(1.25, 1.25, -1.25, -1.25));

        const double room = d - 16;
        const TextStyle numberStyle =
            AppText::display(m_compact ? 26
                             : m_wide  ? 38
                                       : 32,
                             {.color = AppColors::ink, .height = 0.95, .weight = 900});
        const TextStyle unitStyle =
            AppText::body(10, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 900});
        const QString number = QString::number(m_prompt.texts.bigNumber->number);
        const QString unit = m_prompt.texts.bigNumber->unit;  // worded by the prompt
        auto fitted = [room](const TextStyle& style, const QString& text) {
            QFont font = style.font();
            for (double size = style.size; size > 4; size -= 0.5) {
                font = style.fontAt(size);
                if (QFontMetricsF(font).horizontalAdvance(text) <= room)
                    break;
            }
            return font;
        };
        const QFont numberFont = fitted(numberStyle, number);
        const QFont unitFont = fitted(unitStyle, unit);
        const QFontMetricsF nm(numberFont), um(unitFont);
        const double total = nm.ascent() + nm.descent() * 0.5 + um.height();
        double top = -total / 2;
        painter->setPen(AppColors::color(AppColors::readable(AppColors::ink)));
        painter->setFont(numberFont);
        painter->drawText(QPointF(-nm.horizontalAdvance(number) / 2, top + nm.ascent()), number);
        top += nm.ascent() + nm.descent() * 0.5;
        painter->setFont(unitFont);
        painter->drawText(QPointF(-um.horizontalAdvance(unit) / 2, top + um.ascent()), unit);
        painter->restore();
    }

    PendingExamPrompt m_prompt;
    double m_width;
    bool m_compact;
    bool m_wide;
};

DecoratedBox* chip(const QString& text, quint32 background, quint32 colour = AppColors::ink)
{
    auto* box =
        new DecoratedBox(kitText(text, AppText::body(12, {.color = colour, .weight = 800})));
    BoxStyle style;
    style.fill = AppColors::color(background);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(10, 4, 10, 4));
    return box;
}

QCoro::Task<void> skipExamPrompt(ExamPromptSource* source,
                                 std::function<void(const QString&, const QString&, int)> log,
                                 QString examId, QString kind)
{
    auto task = source->skip();
    const int skips = co_await std::move(task);
    if (log)
        log(examId, kind, skips);
}

}  // namespace

ExamPromptEvents ExamPromptEvents::analytics()
{
    ExamPromptEvents events;
    events.view = [](const QString& id, const QString& kind) {
        service(analyticsProvider).examPromptView(id, kind);
    };
    events.start = [](const QString& id, const QString& kind) {
        service(analyticsProvider).examPromptStart(id, kind);
    };
    events.skip = [](const QString& id, const QString& kind, int skips) {
        service(analyticsProvider).examPromptSkip(id, kind, skips);
    };
    return events;
}

// --- ExamPromptView ---

ExamPromptView::ExamPromptView(const PendingExamPrompt& prompt, std::function<void()> onStart,
                               std::function<void()> onSkip, const ExamPromptEvents& events,
                               QGraphicsItem* parent)
    : GateCover(AppColors::ink, 0.55, parent)
    , m_prompt(prompt)
    , m_onStart(std::move(onStart))
    , m_onSkip(std::move(onSkip))
    , m_intro([this](platform::time::Micros elapsed) { applyIntro(double(elapsed) / 1000.0); })
{
    setObjectName(
        QStringLiteral("exam-prompt-%1-%2").arg(examPromptWire(prompt.kind), prompt.examId));
    m_slot = new Slot;
    setCard(m_slot);
    build(false, false);
    applyIntro(0);
    m_intro.start();
    if (events.view)
        events.view(prompt.examId, examPromptWire(prompt.kind));
}

ExamPromptView::Measures ExamPromptView::measuresFor(QSizeF window)
{
    Measures m;
    const double w = window.width(), h = window.height();
    m.compact = h < 340;
    m.wide = !m.compact && w >= 1000 && h >= 600;
    m.margin = m.compact ? 8 : 12;
    m.cardWidth = std::max(0.0, std::min(m.wide ? 780.0 : 660.0, w - 32));
    m.cardMaxHeight = std::max(0.0, h - 2 * m.margin);
    m.artWidth = std::clamp(m.cardWidth * (m.compact ? 0.30 : 0.34), 140.0, m.wide ? 260.0 : 220.0);
    return m;
}

void ExamPromptView::applyIntro(double ms)
{
    static const platform::time::CubicBezier pop(0.175, 0.885, 0.32, 1.275);
    static const platform::time::CubicBezier fade(0, 0, 0.58, 1);
    const double t = std::clamp(ms / 320.0, 0.0, 1.0);
    m_slot->setTransformOriginPoint(m_slot->rect().center());
    m_slot->setScale(0.9 + 0.1 * pop(t));
    m_slot->setOpacity(fade(std::clamp(ms / 192.0, 0.0, 1.0)));
    if (t >= 1)
        m_intro.stop();
}

void ExamPromptView::arrange(const QRectF& content)
{
    const Measures m = measuresFor(content.size());
    if (!m_built || m.compact != m_compact || m.wide != m_wide || m.artWidth != m_artWidth)
        build(m.compact, m.wide);
    GateCover::arrange(content);
    m_slot->setTransformOriginPoint(m_slot->rect().center());
}

void ExamPromptView::dismiss()
{
    if (m_onSkip) {
        auto action = m_onSkip;
        action();
    }
}

QRectF ExamPromptView::cardRect(QSizeF window) const
{
    const Measures m = measuresFor(window);
    return centredCard(m_slot, window, m.cardWidth, m.cardMaxHeight);
}

void ExamPromptView::build(bool compact, bool wide)
{
    m_built = true;
    m_compact = compact;
    m_wide = wide;
    const KindColours colours = coloursOf(m_prompt.kind);
    const ExamPromptTexts& texts = m_prompt.texts;
    const QSizeF window = size().isEmpty() ? QSizeF(800, 600) : size();
    const Measures m = measuresFor(window);
    m_artWidth = m.artWidth;

    auto* inner = new Column;
    inner->setCrossAlign(CrossAlign::Stretch);
    auto* kickerRow = new Row;
    kickerRow->setCrossAlign(CrossAlign::Center);
    kickerRow->add(kitIcon(KitIcon::assignmentDone, 16, colours.accent));
    kickerRow->addSpacing(6);
    // One line that fades out at its end when too long.
    const TextStyle kickerStyle =
        AppText::body(11, {.color = colours.accent, .letterSpacing = 2, .weight = 900});
    auto* kicker = new TextBlock(texts.kicker);
    kicker->setFont(kickerStyle.font());
    kicker->setColor(AppColors::color(kickerStyle.color));
    kicker->setMaxLines(1);
    kicker->setOverflowFade(24);
    kicker->setObjectName(QStringLiteral("exam-prompt-kicker"));
    kickerRow->addFlex(kicker);
    inner->add(kickerRow);
    inner->addSpacing(compact ? 4 : 6);
    auto* title = kitText(
        texts.title,
        AppText::display(
            compact ? 22 : 26,
            {.color = AppColors::ink, .height = 1.12, .letterSpacing = -0.5, .weight = 900}),
        4);
    title->setObjectName(QStringLiteral("exam-prompt-title"));
    inner->add(title);
    if (!texts.subtitle.isEmpty()) {
        inner->addSpacing(3);
        auto* sub = kitText(texts.subtitle,
                            AppText::body(14, {.color = AppColors::muted, .weight = 700}), 3);
        sub->setObjectName(QStringLiteral("exam-prompt-sub"));
        inner->add(sub);
    }
    const double gap = compact ? 6 : 9;
    inner->addSpacing(gap);
    auto* chips = new Flow;
    chips->setObjectName(QStringLiteral("exam-prompt-chips"));
    chips->setSpacing(8);
    chips->setRunSpacing(6);
    for (const QString& detail : texts.details)
        chips->add(chip(detail, colours.chip));
    if (texts.deadline)
        chips->add(chip(*texts.deadline, AppColors::cream, AppColors::orangeDeep));
    inner->add(chips);
    inner->addSpacing(gap);
    auto* note =
        kitText(texts.note,
                AppText::body(14, {.color = AppColors::inkSoft, .height = 1.4, .weight = 600}), 12);
    note->setObjectName(QStringLiteral("exam-prompt-body"));
    inner->add(note);

    auto* scroll = new ScrollView;
    scroll->setContent(inner);

    auto* skip = new StickerButton(
        kitText(
            zirvel::tr(QString::fromUtf8("Алгасах")).toUpper(),
            AppText::display(
                14, {.color = AppColors::ink, .height = 1.2, .letterSpacing = 0.3, .weight = 800})),
        [this] { dismiss(); });
    skip->setObjectName(QStringLiteral("exam-prompt-skip"));
    skip->setBackground(AppColors::white);
    skip->setForeground(AppColors::ink);
    skip->setPadding(compact ? QMarginsF(14, 9, 14, 9) : QMarginsF(20, 11, 20, 11));
    skip->setRadius(14);
    skip->setBorderWidth(2.5);
    skip->setDepth(2);

    auto* startContent = new Row;
    startContent->setCrossAlign(CrossAlign::Center);
    startContent->add(kitText(
        texts.startLabel,
        AppText::body(14, {.color = AppColors::white, .letterSpacing = 1.4, .weight = 900})));
    startContent->addSpacing(8);
    startContent->add(kitIcon(KitIcon::arrowForward, 18, AppColors::white));
    auto* start = new StickerButton(new FitBox(FitBox::Fit::ScaleDown, startContent), [this] {
        if (m_onStart) {
            auto action = m_onStart;
            action();
        }
    });
    start->setObjectName(QStringLiteral("exam-prompt-start"));
    start->setBackground(colours.start);
    start->setForeground(AppColors::white);
    start->setPadding(compact ? QMarginsF(16, 10, 16, 10) : QMarginsF(22, 12, 22, 12));
    start->setRadius(999);
    start->setBorderWidth(3);
    start->setDepth(6);

    auto* buttons = new Row;
    buttons->setMainAlign(MainAlign::End);
    buttons->setCrossAlign(CrossAlign::Center);
    buttons->add(skip);
    buttons->addSpacing(10);
    buttons->addFlex(start, 1, FlexFit::Loose);

    auto* textPane = new Column;
    textPane->setCrossAlign(CrossAlign::Stretch);
    textPane->setPadding(compact ? QMarginsF(22, 14, 22, 12) : QMarginsF(22, 20, 22, 18));
    textPane->addFlex(scroll, 1, FlexFit::Loose);
    textPane->addSpacing(compact ? 8 : 12);
    textPane->add(buttons);

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    auto* art = new ExamPromptArt(m_prompt, m.artWidth, compact, wide);
    row->add(art);
    row->addFlex(textPane);

    auto* card = new DecoratedBox(row);
    card->setObjectName(QStringLiteral("exam-prompt-card"));
    BoxStyle style;
    style.fill = AppColors::color(AppColors::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 24;
    style.shadows = AppShadows::sticker();
    card->setBoxStyle(style);
    card->setClipInner(true);
    m_slot->setBody(card);
}

// --- ExamPromptGate ---

ExamPromptGate::ExamPromptGate(QGraphicsWidget* child, platform::state::Notifier<QString>& location,
                               std::function<void(const QString&)> onOpen, ExamPromptSource& source,
                               ExamPromptEvents events, QGraphicsItem* parent)
    : OverlayGate(child, parent)
    , m_location(location)
    , m_onOpen(std::move(onOpen))
    , m_source(source)
    , m_events(std::move(events))
{
    setObjectName(QStringLiteral("exam-prompt-gate"));
    m_promptWatch = m_source.pending().listen([this](const auto&) { update(); });
    m_locationWatch = m_location.listen([this](const QString&) { update(); });
    update();
}

bool ExamPromptGate::shownOn(const QString& path)
{
    return path.section(u'?', 0, 0) == QLatin1String("/");
}

QString ExamPromptGate::locationOf(const PendingExamPrompt& prompt, const QString& currentSubjectId)
{
    if (prompt.kind == ExamPromptKind::exam)
        return QStringLiteral("/exam/") + platform::router::encodeSegment(prompt.examId);
    return eeshAssignmentLocation(prompt.examId, currentSubjectId, prompt.assignmentSubjectId);
}

ExamPromptView* ExamPromptGate::view() const
{
    return qobject_cast<ExamPromptView*>(cover());
}

void ExamPromptGate::update()
{
    const auto& prompt = m_source.pending().value();
    if (!prompt || !shownOn(m_location.value())) {
        setCover(nullptr);
        return;
    }
    // The same prompt keeps its card (and its entrance); another one builds a fresh card.
    if (auto* shown = view();
        shown && shown->prompt().kind == prompt->kind && shown->prompt().examId == prompt->examId)
        return;
    const PendingExamPrompt copy = *prompt;
    setCover(new ExamPromptView(
        copy, [this, copy] { start(copy); },
        [this, copy] {
            skipExamPrompt(&m_source, m_events.skip, copy.examId, examPromptWire(copy.kind));
        },
        m_events));
}

void ExamPromptGate::start(const PendingExamPrompt& prompt)
{
    if (m_events.start)
        m_events.start(prompt.examId, examPromptWire(prompt.kind));
    m_source.started();
    const QString subject = m_source.eeshSubjectId();
    if (m_onOpen)
        m_onOpen(locationOf(prompt, subject));
}

}  // namespace zirvel
