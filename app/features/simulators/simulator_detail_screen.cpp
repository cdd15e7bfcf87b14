#include "app/features/simulators/simulator_detail_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/subjects/subject_icon.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sim_guide.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/location.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace zirvel {

namespace {

using namespace platform::ui;

// A play triangle or a question mark, drawn at the icon size given.
class GlyphIcon : public QGraphicsWidget {
public:
    enum Kind { play, help };
    GlyphIcon(Kind kind, double size, quint32 color)
        : m_kind(kind)
        , m_color(color)
    {
        setPreferredSize(size, size);
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        const QColor colour = QColor::fromRgba(m_color);
        if (m_kind == play) {
            QPolygonF triangle;
            triangle << QPointF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.18)
                     << QPointF(r.left() + r.width() * 0.82, r.center().y())
                     << QPointF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.82);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawPolygon(triangle);
        } else {
            painter->setPen(QPen(colour, r.width() * 0.1));
            painter->drawEllipse(r.adjusted(r.width() * 0.08, r.width() * 0.08, -r.width() * 0.08,
                                            -r.width() * 0.08));
            QFont font = AppText::display(r.height() * 0.62, {.weight = 900}).font();
            painter->setFont(font);
            painter->drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        }
        painter->restore();
    }

private:
    Kind m_kind;
    quint32 m_color;
};

// The description scrolls; its bottom 16 % fades into the page. `tail` is the empty space the
// content keeps after its words: a text that ends above the fade draws no fade at all, so a short
// description leaves no paper band over the page's dots.
class FadingScroll : public LayoutBox {
public:
    FadingScroll(QGraphicsWidget* content, double tail)
        : m_tail(tail)
    {
        m_scroll = new ScrollView(Qt::Vertical);
        m_scroll->setContent(content);
        adopt(m_scroll);
        m_fade = new FadeOver;
        m_fade->setParentItem(this);
        m_fade->setZValue(1);
        m_fade->setObjectName(QStringLiteral("sim-description-fade"));
    }
    ScrollView* scroll() const { return m_scroll; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return measure(m_scroll, constraint);
    }
    void arrange(const QRectF& content) override
    {
        place(m_scroll, content);
        const QRectF fade(content.left(), content.top() + content.height() * 0.84, content.width(),
                          content.height() * 0.16);
        m_fade->setGeometry(fade);
        const double words = measure(m_scroll, {content.width(), -1}).height() - m_tail;
        m_fade->setVisible(content.top() + words > fade.top());
    }

private:
    struct FadeOver : QGraphicsWidget {
        FadeOver() { setAcceptedMouseButtons(Qt::NoButton); }
        void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            QLinearGradient g(rect().topLeft(), rect().bottomLeft());
            QColor paper = QColor::fromRgba(AppColors::paper);
            QColor clear = paper;
            clear.setAlpha(0);
            g.setColorAt(0, clear);
            g.setColorAt(1, paper);
            painter->fillRect(rect(), g);
        }
    };
    ScrollView* m_scroll;
    QGraphicsWidget* m_fade;
    double m_tail;
};

// A pill with an icon and a short translated label.
QGraphicsWidget* metaChip(QGraphicsWidget* icon, const QString& label)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(icon);
    row->addSpacing(5);
    row->add(new FitText(label, AppText::body(11, {.color = AppColors::inkSoft, .weight = 800})));
    auto* pill = new DecoratedBox(row);
    BoxStyle style;
    style.fill = QColor::fromRgba(AppColors::cream);
    style.borderColor = QColor::fromRgba(0x2E2A1F1D);  // ink at 18 %
    style.borderWidth = 1.6;
    style.radius = 999;
    pill->setBoxStyle(style);
    pill->setPadding(QMarginsF(10, 5, 10, 5));
    return pill;
}

StickerButton* actionButton(QGraphicsWidget* icon, const QString& label, quint32 face, quint32 text,
                            QMarginsF padding, std::function<void()> onPressed)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(icon);
    row->addSpacing(8);
    row->add(new FitText(label,
                         AppText::body(16, {.color = text, .letterSpacing = 1.8, .weight = 900})));
    auto* fit = new FitBox(FitBox::Fit::ScaleDown, row);
    auto* button = new StickerButton(fit, std::move(onPressed));
    button->setBackground(face);
    button->setForeground(text);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(6);
    button->setPadding(padding);
    return button;
}

}  // namespace

SimDetailLayout simDetailLayout(QSizeF page, double topInset)
{
    SimDetailLayout layout;
    const double available = page.height() - topInset;
    layout.tall = available >= 500;
    layout.leftFlex = layout.tall ? 5 : 4;
    layout.rightFlex = layout.tall ? 6 : 7;
    const double width = std::min(page.width(), 1100.0);
    const double height = std::min(std::max(0.0, available), 560.0);
    const QRectF box((page.width() - width) / 2, topInset + (available - height) / 2, width,
                     height);
    layout.content = box.adjusted(20, 14, -22, -16);
    return layout;
}

bool simLessonVisible(const QString& topic, bool hasViewer, const QSet<QString>* hiddenTopicSlugs)
{
    if (topic.isEmpty())
        return false;
    const bool hidden = hasViewer && hiddenTopicSlugs && hiddenTopicSlugs->contains(topic);
    return !hidden;
}

// ---- body ----

SimDetailBody::SimDetailBody(Simulator simulator, bool showLesson, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_sim(std::move(simulator))
    , m_showLesson(showLesson)
{
    setObjectName(QStringLiteral("sim-detail-body"));
}

QSizeF SimDetailBody::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void SimDetailBody::arrange(const QRectF& content)
{
    // The page gives the whole page; the body keeps to its centred, bounded box.
    const SimDetailLayout layout = simDetailLayout(content.size());
    m_tall = layout.tall;
    if (m_builtTall != layout.tall)
        rebuild(layout.tall);
    const QRectF box = layout.content.translated(content.topLeft());
    const double total = std::max(0.0, box.width() - 22);
    const double left = total * layout.leftFlex / (layout.leftFlex + layout.rightFlex);
    place(m_left, QRectF(box.left(), box.top(), left, box.height()));
    place(m_right, QRectF(box.left() + left + 22, box.top(), total - left, box.height()));
}

void SimDetailBody::play()
{
    service(analyticsProvider).simulatorOpen(m_sim.kind);
    if (auto* page = SimShellPage::of(this))
        page->push(QStringLiteral("/simulator/") + platform::router::encodeSegment(m_sim.id)
                   + QStringLiteral("/run"));
}

void SimDetailBody::rebuild(bool tall)
{
    m_builtTall = tall;
    for (QGraphicsWidget* old : {m_left, m_right}) {
        if (old) {
            release(old);
            old->setParentItem(nullptr);
            old->setVisible(false);
            old->deleteLater();
        }
    }

    // Left: back and guide, then the preview box.
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(
        QString::fromUtf8("←"),
        [this] {
            if (auto* page = SimShellPage::of(this))
                page->leave(QStringLiteral("/simulators"));
        },
        AppColors::white, AppColors::ink, 46);
    back->setObjectName(QStringLiteral("sim-detail-back"));
    top->add(back);
    top->addSpacing(10);
    auto* guideRow = new Row;
    guideRow->setCrossAlign(CrossAlign::Center);
    guideRow->add(new GlyphIcon(GlyphIcon::help, 20, AppColors::ink));
    guideRow->addSpacing(8);
    guideRow->add(new FitText(
        QStringLiteral("ЗААВАР"),
        AppText::body(14, {.color = AppColors::ink, .letterSpacing = 1.4, .weight = 900})));
    auto* guide = new StickerButton(guideRow);
    guide->setOnPressed(
        platform::ui::asyncAction([guide, sim = m_sim] { return openSimGuide(guide, sim); }));
    guide->setBackground(AppColors::white);
    guide->setForeground(AppColors::ink);
    guide->setPadding(QMarginsF(16, 10, 16, 10));
    guide->setObjectName(QStringLiteral("sim-guide"));
    auto* guideFit = new FitBox(FitBox::Fit::ScaleDown, guide);
    guideFit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addFlex(guideFit, 1, FlexFit::Tight, CrossAlign::Stretch);
    left->add(top);
    left->addSpacing(10);
    auto* preview = new DecoratedBox(simulatorPreviewFor(m_sim));
    BoxStyle box;
    box.fill = QColor::fromRgba(AppColors::white);
    box.borderColor = QColor::fromRgba(AppColors::ink);
    box.borderWidth = 2.5;
    box.radius = 32;
    box.shadows = AppShadows::sticker(AppColors::ink, {0, 6});
    preview->setBoxStyle(box);
    preview->setPadsBorder(false);
    preview->setPadding(10);
    preview->setClipInner(true);
    preview->setObjectName(QStringLiteral("sim-preview"));
    left->addFlex(preview);
    m_left = left;
    adopt(left);

    // Right: label, title, facts, description, actions.
    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    right->addSpacing(2);
    right->add(new FitText(
        QStringLiteral("СИМУЛЯТОР"),
        AppText::body(10.5, {.color = AppColors::muted, .letterSpacing = 2.5, .weight = 900})));
    right->addSpacing(6);
    auto* title = new FitText(
        m_sim.title,
        AppText::display(
            28, {.color = AppColors::ink, .height = 1.02, .letterSpacing = -1, .weight = 900}));
    title->setMaxLines(2);
    title->setMinFontSize(16);
    title->setObjectName(QStringLiteral("sim-detail-title"));
    right->add(title);
    right->addSpacing(12);
    auto* facts = new Row;
    facts->add(metaChip(new EmojiIcon(QString::fromUtf8("✋"), 13), QStringLiteral("Интерактив")));
    if (!m_sim.subjectLabel.isEmpty()) {
        facts->addSpacing(8);
        // The subject the simulator belongs to, with that subject's own icon.
        facts->add(metaChip(subjectIcon(subjectById(m_sim.subjectId), 13, 10.66), m_sim.subjectLabel));
    }
    right->add(new Align(Qt::AlignLeft | Qt::AlignTop, facts));
    right->addSpacing(12);
    auto* description = new FitText(
        m_sim.description, AppText::body(14.5, {.color = AppColors::inkSoft, .height = 1.45}));
    description->setMaxLines(1000);
    description->setMinFontSize(14.5);
    auto* region = new FadingScroll(new Padding(QMarginsF(0, 0, 0, 22), description), 22);
    region->setObjectName(QStringLiteral("sim-description"));
    right->addFlex(region, 1, tall ? FlexFit::Loose : FlexFit::Tight);
    right->addSpacing(10);

    const double across = tall ? 28 : 12;
    const double down = tall ? 15 : 12;
    auto* playButton =
        actionButton(new GlyphIcon(GlyphIcon::play, 24, AppColors::white), QStringLiteral("ТОГЛОХ"),
                     m_sim.accent() | 0xFF000000u, AppColors::white,
                     QMarginsF(across, down, across, down), [this] { play(); });
    playButton->setObjectName(QStringLiteral("sim-play"));
    m_play = playButton;
    m_lesson = nullptr;
    if (m_showLesson) {
        const double lessonAcross = tall ? 22 : 12;
        auto* lesson = actionButton(
            new EmojiIcon(QString::fromUtf8("📖"), 22), QStringLiteral("ХИЧЭЭЛ ҮЗЭХ"),
            AppColors::white, AppColors::ink, QMarginsF(lessonAcross, down, lessonAcross, down),
            [this, topic = m_sim.topic] {
                if (auto* page = SimShellPage::of(this))
                    page->push(QStringLiteral("/topic/") + platform::router::encodeSegment(topic));
            });
        lesson->setObjectName(QStringLiteral("sim-lesson"));
        m_lesson = lesson;
    }
    if (tall) {
        auto* flow = new Flow;
        flow->setSpacing(12);
        flow->setRunSpacing(10);
        flow->add(playButton);
        if (m_lesson)
            flow->add(m_lesson);
        right->add(flow);
    } else {
        auto* row = new Row;
        row->setSpacing(12);
        row->addFlex(playButton);
        if (m_lesson)
            row->addFlex(m_lesson);
        right->add(row);
    }
    m_right = right;
    adopt(right);
}

// ---- page ----

SimulatorDetailScreen::SimulatorDetailScreen(SimShell shell, QString id, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopRightTealBottomLeft, parent)
    , m_id(std::move(id))
{
    setObjectName(QStringLiteral("simulator-detail"));
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

void SimulatorDetailScreen::build(platform::state::Consumer& consumer)
{
    const auto record = consumer.watch(simulatorByIdProvider(m_id));
    const auto viewer = consumer.watch(minAgeViewerProvider);
    const auto hidden = consumer.watch(minAgeHiddenProvider);
    record.when(
        [&](const std::optional<Simulator>& sim) {
            if (!sim) {
                setContent(simNotFoundView([this] { go(QStringLiteral("/simulators")); }));
                return;
            }
            const MinAgeHidden* sets = hidden.isLoading() ? nullptr : hidden.valueOrNull();
            const bool lesson = simLessonVisible(sim->topic, viewer.has_value(),
                                                 sets ? &sets->topicSlugs : nullptr);
            setContent(new SimDetailBody(*sim, lesson));
        },
        [&](const platform::state::AsyncError& e) { setContent(simErrorView(e.message)); },
        [&] { setContent(simLoadingView()); });
}

QGraphicsWidget* makeSimulatorDetailScreen(SimShell shell, const QString& id)
{
    return new SimulatorDetailScreen(shell, id);
}

}  // namespace zirvel
