#include "app/features/activities/content/quiz/quiz_game.h"

#include "app/features/activities/content/kit/answer_mark.h"
#include "app/features/activities/content/kit/page_dots_bar.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/quiz/quiz_image.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/animated_value.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kOptionColors[] = {0xFFE95A8F, 0xFF3D84C6, 0xFFE97A2B, 0xFF0D9D88};

QColor over(quint32 argb, double alpha)
{
    const QColor c = QColor::fromRgba(argb);
    return QColor::fromRgbF(1 - (1 - c.redF()) * alpha, 1 - (1 - c.greenF()) * alpha,
                            1 - (1 - c.blueF()) * alpha);
}

// Tap = press and release inside the item, however the pager moved in between.
class Tappable : public LayoutBox {
public:
    std::function<void()> onTap;
    bool enabled = true;

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF&) override {}
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->setAccepted(enabled && event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (enabled && onTap && rect().contains(event->pos()))
            onTap();
    }
};

}  // namespace

// One answer: a letter disc in the option's colour and the text, filled when chosen.
class QuizOptionTile : public Tappable {
public:
    QuizOptionTile(int index, const QString& text, bool wholeWords)
        : m_index(index)
    {
        m_text = new FitText(text, AppText::body(15, {.color = AppColors::ink, .weight = 800}));
        m_text->setMinFontSize(9.5);
        m_text->setWholeWords(wholeWords);
        m_text->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        adopt(m_text);
        m_on.onChanged([this] { update(); });
    }
    void setSelected(bool selected)
    {
        if (selected == m_selected)
            return;
        m_selected = selected;
        TextStyle style = m_text->style();
        style.color = selected ? AppColors::white : AppColors::ink;
        m_text->setStyle(style);
        // A tile built already chosen shows it at once; a choice on screen fades in.
        if (scene())
            m_on.animateTo(selected ? 1 : 0);
        else
            m_on.jumpTo(selected ? 1 : 0);
        update();
    }
    void setMinTileHeight(double h)
    {
        m_minHeight = h;
        updateGeometry();
    }
    bool selected() const { return m_selected; }
    // The chosen answer the last hand-in found wrong: ringed red, its tick a cross.
    void setMarkedWrong(bool wrong)
    {
        if (wrong == m_wrong)
            return;
        m_wrong = wrong;
        update();
    }
    bool markedWrong() const { return m_wrong; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const quint32 colour = kOptionColors[m_index % 4];
        const quint32 readable = AppColors::readable(colour);
        // 0 unchosen, 1 chosen; in between while the change animates.
        const double on = m_on.value();
        const double opacity = painter->opacity();
        const QColor readableColour = QColor::fromRgba(readable);
        const QColor white(Qt::white);
        const double border = m_wrong ? 4.5 : 2.5 + on;
        const QRectF r = rect().adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter->setPen(
            QPen(QColor::fromRgba(m_wrong ? AppColors::red : AppColors::ink), border));
        painter->setBrush(platform::ui::interpolate(over(colour, 0.18), readableColour, on));
        painter->drawRoundedRect(r, 16, 16);
        const QRectF disc = discRect();
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter->setBrush(platform::ui::interpolate(readableColour, white, on));
        painter->drawEllipse(disc);
        QFont font = AppText::display(disc.height() * 0.5, {.weight = 900}).font();
        painter->setFont(font);
        painter->setPen(platform::ui::interpolate(white, readableColour, on));
        painter->drawText(disc, Qt::AlignCenter, zirvel::tr(QString(QChar(65 + m_index))));
        if (m_selected && on > 0) {
            painter->setOpacity(opacity * on);
            const double s = small() ? 18 : 24;
            const QRectF check(rect().right() - 12 - s, rect().center().y() - s / 2, s, s);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawEllipse(check);
            const QPainterPath tick = answerMarkPath(check, m_wrong);
            painter->setPen(QPen(QColor::fromRgba(m_wrong ? AppColors::red : readable), s * 0.13,
                                 Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
        painter->setOpacity(opacity);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 300;
        const QSizeF t = measure(m_text, QSizeF(std::max(0.0, w - 60 - checkRoom()), -1));
        return {w, std::max({m_minHeight, t.height() + 16, 48.0})};
    }
    void arrange(const QRectF& content) override
    {
        const double h = content.height();
        const double inset = small() ? 2 : 8;
        const int lines = std::clamp(int(std::floor((h - 2 * inset) / 10.925)), 1, 5);
        m_text->setMaxLines(lines);
        TextStyle style = m_text->style();
        const double size = small() ? 12.5 : 15;
        if (style.size != size) {
            style.size = size;
            m_text->setStyle(style);
        }
        const QRectF disc = discRect();
        const double left = disc.right() + 10;
        place(m_text, QRectF(left, content.top() + inset,
                             std::max(0.0, content.right() - 10 - checkRoom() - left),
                             std::max(0.0, h - 2 * inset)));
    }

private:
    bool small() const { return size().height() < 52; }
    double checkRoom() const { return m_selected ? (small() ? 24 : 32) : 0; }
    QRectF discRect() const
    {
        const double h = size().height();
        const double d = small() ? std::clamp(h - 10, 20.0, 32.0) : 32;
        return QRectF(10, h / 2 - d / 2, d, d);
    }
    int m_index;
    FitText* m_text;
    bool m_selected = false;
    bool m_wrong = false;
    double m_minHeight = 0;
    platform::ui::AnimatedValue<double> m_on{0, std::chrono::milliseconds(140),
                                             platform::time::curves::easeOut};
};

// One page: the purple band with the counter, prompt and symbol, then the options.
class QuizQuestionCard : public LayoutBox {
public:
    QuizQuestionCard(int index, int count, const QuizQuestion& question, bool roomy,
                     std::function<void(int)> onSelect, EeshImageSource images)
        : m_roomy(roomy)
        , m_withImage(question.image.has_value())
    {
        setObjectName(m_withImage ? QStringLiteral("quiz-card-with-image")
                                  : QStringLiteral("quiz-card/%1").arg(index));
        // The band's square corners stay inside the card's round ones.
        setFlag(ItemClipsChildrenToShape);
        // Band.
        auto* band = new Row;
        band->setCrossAlign(CrossAlign::Center);
        auto* counter = new DecoratedBox(
            new FitText(QString::fromUtf8("🧠 ") + QString::number(index + 1) + QLatin1Char('/')
                            + QString::number(count),
                        AppText::body(13, {.color = AppColors::ink, .weight = 900})));
        BoxStyle pill;
        pill.fill = Qt::white;
        pill.borderColor = QColor::fromRgba(AppColors::ink);
        pill.borderWidth = 2;
        pill.radius = 999;
        counter->setBoxStyle(pill);
        counter->setPadding(QMarginsF(10, 4, 10, 4));
        band->add(counter);
        band->addSpacing(12);
        auto* prompt = new FitText(
            question.prompt, AppText::display(18, {.color = AppColors::white, .weight = 900}));
        prompt->setMaxLines(m_withImage ? 4 : 6);
        prompt->setMinFontSize(m_withImage ? 12 : 18);
        prompt->setObjectName(QStringLiteral("quiz-prompt"));
        band->addFlex(prompt, 1, FlexFit::Tight);
        if (question.symbol && !question.symbol->isEmpty()) {
            band->addSpacing(12);
            // A picture the question asks about is drawn large enough to read its figure; an
            // emoji beside the prompt stays a small sign.
            const double side = !isImageToken(*question.symbol) ? 46 : roomy ? 150 : 112;
            auto* tile = new DecoratedBox(new EmojiIcon(*question.symbol, side));
            BoxStyle s;
            s.fill = Qt::white;
            s.borderColor = QColor::fromRgba(AppColors::ink);
            s.borderWidth = 2;
            s.radius = 14;
            tile->setBoxStyle(s);
            tile->setPadding(4);
            tile->setObjectName(QStringLiteral("quiz-symbol"));
            band->add(tile);
        }
        m_band = new DecoratedBox(band);
        BoxStyle b;
        b.fill = QColor::fromRgba(AppColors::readable(AppColors::purple));
        m_band->setBoxStyle(b);
        m_band->setPadding(QMarginsF(14, 12, 14, 12));
        adopt(m_band);
        for (int o = 0; o < question.options.size(); ++o) {
            auto* tile = new QuizOptionTile(o, question.options[o], m_withImage);
            tile->setObjectName(QStringLiteral("quiz-option/%1/%2").arg(index).arg(o));
            tile->onTap = [onSelect, o] { onSelect(o); };
            if (m_roomy)
                tile->setMinTileHeight(56);
            m_tiles.push_back(tile);
            adopt(tile);
        }
        if (m_withImage) {
            m_pane = new QuizImagePane(*question.image, std::move(images));
            adopt(m_pane);
        }
    }

    // The chosen option, and whether the last hand-in marked it wrong.
    void setChosen(std::optional<int> chosen, bool markedWrong)
    {
        for (int o = 0; o < int(m_tiles.size()); ++o) {
            m_tiles[o]->setSelected(chosen && *chosen == o);
            m_tiles[o]->setMarkedWrong(markedWrong && chosen && *chosen == o);
        }
    }
    QuizOptionTile* tile(int o) const { return m_tiles[o]; }

    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(m_box.adjusted(1.5, 1.5, -1.5, -1.5), 22, 22);
        return path;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(m_box.adjusted(1.5, 1.5, -1.5, -1.5), 22, 22);
        if (m_withImage) {
            QPainterPath clip;
            clip.addRoundedRect(m_box.adjusted(3, 3, -3, -3), 20, 20);
            painter->save();
            painter->setClipPath(clip, Qt::IntersectClip);
            painter->fillRect(m_paneBox, QColor::fromRgba(0xFFFFF1DD));
            painter->restore();
            painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
            painter->drawLine(QPointF(m_paneBox.right(), m_box.top() + 1.5),
                              QPointF(m_paneBox.right(), m_box.bottom() - 1.5));
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const bool compact = !m_roomy;
        const double maxWidth = m_withImage ? (compact ? 760 : 980) : (m_roomy ? 660 : 740);
        const double width = std::min(content.width(), maxWidth);
        const double left = content.center().x() - width / 2;
        const double inset = 3;
        QRectF inner;
        if (m_withImage) {
            m_box = QRectF(left, content.top(), width, content.height());
            const double paneWidth = compact ? std::clamp(width * 0.38, 140.0, 300.0)
                                             : std::clamp(width * 0.46, 140.0, 470.0);
            m_paneBox = QRectF(left + inset, content.top() + inset, paneWidth,
                               content.height() - 2 * inset);
            place(m_pane, m_paneBox.adjusted(10, 10, -10, -10));
            inner = QRectF(m_paneBox.right() + 1.5, content.top() + inset,
                           m_box.right() - inset - m_paneBox.right() - 1.5,
                           content.height() - 2 * inset);
        } else {
            const double natural = naturalHeight(width - 2 * inset) + 2 * inset;
            const double height = m_roomy ? std::min(natural, content.height()) : content.height();
            m_box = QRectF(left, content.top() + (m_roomy ? (content.height() - height) / 2 : 0),
                           width, height);
            inner = m_box.adjusted(inset, inset, -inset, -inset);
        }
        const double bandHeight = measure(m_band, QSizeF(inner.width(), -1)).height();
        place(m_band, QRectF(inner.left(), inner.top(), inner.width(), bandHeight));
        QRectF options(inner.left() + 12, inner.top() + bandHeight + 12, inner.width() - 24,
                       inner.height() - bandHeight - 24);
        const int n = int(m_tiles.size());
        if (compact) {
            const int rows = (n + 1) / 2;
            const double gap = 10;
            const double rowHeight = rows ? (options.height() - gap * (rows - 1)) / rows : 0;
            for (int o = 0; o < n; ++o) {
                const int row = o / 2;
                const bool spans = o == n - 1 && o % 2 == 0;
                const double w = spans ? options.width() : (options.width() - gap) / 2;
                const double x = options.left() + (o % 2) * ((options.width() + gap) / 2);
                place(m_tiles[o], QRectF(x, options.top() + row * (rowHeight + gap), w,
                                         std::max(0.0, rowHeight)));
            }
        } else {
            double y = options.top();
            double total = 0;
            for (auto* t : m_tiles)
                total += measure(t, QSizeF(options.width(), -1)).height() + 10;
            if (m_withImage)
                y = options.top() + std::max(0.0, (options.height() - total + 10) / 2);
            for (auto* t : m_tiles) {
                const double h = measure(t, QSizeF(options.width(), -1)).height();
                place(t, QRectF(options.left(), y, options.width(), h));
                y += h + 10;
            }
        }
        prepareGeometryChange();
        update();
    }

private:
    double naturalHeight(double width) const
    {
        double h = measure(m_band, QSizeF(width, -1)).height() + 24;
        for (auto* t : m_tiles)
            h += measure(t, QSizeF(width - 24, -1)).height() + 10;
        return h;
    }
    bool m_roomy;
    bool m_withImage;
    DecoratedBox* m_band;
    std::vector<QuizOptionTile*> m_tiles;
    QuizImagePane* m_pane = nullptr;
    QRectF m_box;
    QRectF m_paneBox;
};

namespace {

// The answers after a hand-in that was all right: each question with its right option and,
// where given, the explanation; "ЦААШ" finishes.
QGraphicsWidget* reviewPanel(const QString& successLabel,
                             const std::vector<QuizQuestion>& questions, bool completing,
                             std::function<void()> onContinue)
{
    auto* list = new Column;
    list->setCrossAlign(CrossAlign::Stretch);
    list->setSpacing(10);
    for (int i = 0; i < int(questions.size()); ++i) {
        const QuizQuestion& q = questions[i];
        auto* entry = new Column;
        entry->setCrossAlign(CrossAlign::Stretch);
        // A question's picture beside its lines: prompts of one wording ("Which stage does the
        // picture show?") differ only by it.
        QGraphicsWidget* line = entry;
        if (q.symbol && !q.symbol->isEmpty()) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Start);
            auto* picture = new EmojiIcon(*q.symbol, 44);
            picture->setObjectName(QStringLiteral("quiz-review-symbol/%1").arg(i));
            row->add(picture);
            row->addSpacing(10);
            row->addFlex(entry, 1, FlexFit::Tight);
            line = row;
        }
        auto* prompt = new FitText(QString::number(i + 1) + QStringLiteral(". ") + tr(q.prompt),
                                   AppText::body(13.5, {.color = AppColors::ink, .weight = 900}));
        prompt->setMaxLines(10);
        prompt->setMinFontSize(13.5);
        entry->add(prompt);
        const QString right =
            q.correct >= 0 && q.correct < q.options.size() ? tr(q.options[q.correct]) : QString();
        auto* answer = new FitText(QString::fromUtf8("✅ ") + right,
                                   AppText::body(13.5, {.color = AppColors::green, .weight = 800}));
        answer->setMaxLines(10);
        answer->setMinFontSize(13.5);
        entry->add(answer);
        if (q.hasExplanation()) {
            auto* why = new FitText(QString::fromUtf8("💡 ") + tr(q.explain->trimmed()),
                                    AppText::body(13, {.color = AppColors::inkSoft}));
            why->setMaxLines(20);
            why->setMinFontSize(13);
            entry->add(why);
        }
        list->add(line);
    }
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(new Padding(QMarginsF(16, 12, 16, 12), list));

    auto* heading = new DecoratedBox(new FitText(
        successLabel, AppText::display(17, {.color = AppColors::white, .weight = 900})));
    BoxStyle h;
    h.fill = QColor::fromRgba(AppColors::green);
    heading->setBoxStyle(h);
    heading->setPadding(QMarginsF(16, 10, 16, 10));

    auto* button = new StickerButton(
        new FitText(
            QStringLiteral("ЦААШ"),
            AppText::body(15, {.color = AppColors::white, .letterSpacing = 1.2, .weight = 900})),
        completing ? std::function<void()>() : std::move(onContinue));
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setPadding(QMarginsF(22, 10, 22, 10));
    button->setObjectName(QStringLiteral("quiz-continue"));

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(heading);
    column->addFlex(scroll, 1, FlexFit::Tight);
    column->add(new Padding(QMarginsF(12, 8, 12, 12), new Align(Qt::AlignRight, button)));
    auto* card = new DecoratedBox(column);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 22;
    style.shadows = AppShadows::sticker(AppColors::ink, {0, 5});
    card->setBoxStyle(style);
    card->setClipInner(true);
    auto* bounded = new BoundedPanel(660, card);
    bounded->setObjectName(QStringLiteral("quiz-review"));
    return bounded;
}

}  // namespace

bool quizRoomy(double height)
{
    const double spare = height >= 0 && std::isfinite(height) ? height - 156 : 0;
    return spare > 460;
}

QuizGame::QuizGame(QString title, QString successLabel, std::vector<QuizQuestion> questions,
                   ActivityGameInputs inputs, QGraphicsWidget* backButton, OnScored onScored,
                   OnAnswered onAnswered, ImageLoaderSource images, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(title))
    , m_successLabel(std::move(successLabel))
    , m_questions(std::move(questions))
    , m_onScored(std::move(onScored))
    , m_onAnswered(std::move(onAnswered))
    , m_images(std::move(images))
    , m_back(backButton)
{
    setObjectName(QStringLiteral("quiz-game"));
    m_titleText =
        new FitText(m_title, AppText::display(20, {.color = AppColors::ink, .weight = 900}));
    m_titleText->setTextAlign(Qt::AlignCenter);
    m_titleText->setMinFontSize(20);
    m_titleText->setObjectName(QStringLiteral("quiz-title"));
    adopt(m_titleText);
    m_nav = new PageDotsBar(QStringLiteral("quiz"), int(m_questions.size()),
                            {[this] { return m_current; }, [this](int i) { return dotColor(i); },
                             [this](int i) { goTo(i); }});
    adopt(m_nav);
    m_banner =
        new ActivityFeedbackBanner(FeedbackState::none, m_successLabel,
                                   noRevealMode() ? QStringLiteral("Бүх асуултад хариулаарай")
                                                  : ActivityFeedbackBanner::defaultWrongText());
    adopt(m_banner);
    m_banner->setZValue(4);
    m_done = new ActivityDoneSticker(
        this->inputs().alreadyDone, this->inputs().completing, [this] { pressDone(); }, 54);
    m_done->setObjectName(QStringLiteral("quiz-done"));
    adopt(m_done);
    m_done->setZValue(5);
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(6);
    }
}

QuizGame::~QuizGame()
{
    // Leaving during the success pause finishes the activity rather than dropping it.
    if (m_finishPending) {
        m_finishPending = false;
        m_timer.cancel();
        finish();
    }
}

void QuizGame::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
    if (m_reviewOpen)
        setReviewOpen(true);
}

bool QuizGame::isCorrect(int question) const
{
    auto it = m_answers.find(question);
    return it != m_answers.end() && m_questions[question].correct >= 0
           && it.value() == m_questions[question].correct;
}

bool QuizGame::allCorrect() const
{
    for (int i = 0; i < int(m_questions.size()); ++i)
        if (!isCorrect(i))
            return false;
    return true;
}

std::optional<int> QuizGame::firstUnanswered() const
{
    for (int i = 0; i < int(m_questions.size()); ++i)
        if (!m_answers.contains(i))
            return i;
    return std::nullopt;
}

std::optional<int> QuizGame::nextUnanswered() const
{
    const int n = int(m_questions.size());
    for (int k = 1; k < n; ++k) {
        const int i = (m_current + k) % n;
        if (!m_answers.contains(i))
            return i;
    }
    return std::nullopt;
}

bool QuizGame::hasExplanations() const
{
    return std::any_of(m_questions.begin(), m_questions.end(),
                       [](const QuizQuestion& q) { return q.hasExplanation(); });
}

quint32 QuizGame::dotColor(int i) const
{
    if (m_reveal)
        return isCorrect(i) ? AppColors::green : AppColors::red;
    if (i == m_current)
        return AppColors::purple;
    return m_answers.contains(i) ? AppColors::green : AppColors::white;
}

void QuizGame::setFeedback(FeedbackState state, int resetAfterMs)
{
    m_timer.cancel();
    m_finishPending = false;
    m_feedback = state;
    m_banner->setState(state);
    if (resetAfterMs > 0) {
        m_timer = platform::time::after(std::chrono::milliseconds(resetAfterMs), [this] {
            m_feedback = FeedbackState::none;
            m_banner->setState(FeedbackState::none);
        });
    }
}

void QuizGame::select(int question, int option)
{
    if (question < 0 || question >= int(m_questions.size()))
        return;
    m_answers[question] = option;
    m_marked.remove(question);
    m_reveal = false;
    if (m_reviewOpen)
        setReviewOpen(false);
    if (m_feedback == FeedbackState::wrong)
        setFeedback(FeedbackState::none);
    refresh();
}

void QuizGame::goTo(int index, int durationMs)
{
    const int n = int(m_questions.size());
    if (n == 0)
        return;
    index = std::clamp(index, 0, n - 1);
    if (m_pager)
        m_pager->animateToPage(index, durationMs, platform::time::curves::easeOut);
    if (!m_pager || m_pager->size().isEmpty()) {
        m_current = index;
        refresh();
    }
}

void QuizGame::pressDone()
{
    const int n = int(m_questions.size());
    // 1: an answered page moves on to the next open question first, in every use.
    if (m_answers.contains(m_current)) {
        if (auto next = nextUnanswered()) {
            if (m_feedback == FeedbackState::wrong)
                setFeedback(FeedbackState::none);
            goTo(*next, kJumpMs);
            return;
        }
    }
    // 2: inside a teacher exam the score goes to the exam, gaps counted wrong.
    if (ExamAttempt::isActive(this)) {
        int right = 0;
        for (int i = 0; i < n; ++i)
            right += isCorrect(i);
        ExamAttempt::report(this, right, n);
        return;
    }
    // 3, 4: the hand-ins of exam parts and topic tests.
    if (m_onAnswered) {
        if (requireAllAnswered())
            m_onAnswered(answerList());
        return;
    }
    if (m_onScored) {
        if (requireAllAnswered()) {
            int right = 0;
            for (int i = 0; i < n; ++i)
                right += isCorrect(i);
            m_onScored(right, n, answerList());
        }
        return;
    }
    // 5: the success pause is running.
    if (m_feedback == FeedbackState::correct)
        return;
    if (allCorrect()) {
        endAnswering();
        if (hasExplanations()) {
            setFeedback(FeedbackState::none);
            m_reveal = true;
            setReviewOpen(true);
            refresh();
            return;
        }
        setFeedback(FeedbackState::correct);
        m_finishPending = true;
        finishAhead();
        m_timer = platform::time::after(std::chrono::milliseconds(kSuccessMs), [this] {
            m_finishPending = false;
            m_feedback = FeedbackState::none;
            m_banner->setState(FeedbackState::none);
            finish();
        });
        return;
    }
    // The pill stands over the first question to mend: an open one, else the first wrong one,
    // whose chosen option is ringed until it changes.
    m_marked.clear();
    std::optional<int> mend = firstUnanswered();
    for (int i = 0; i < n; ++i) {
        if (!m_answers.contains(i) || isCorrect(i))
            continue;
        m_marked.insert(i);
        if (!mend)
            mend = i;
    }
    if (mend && *mend != m_current)
        goTo(*mend, kJumpMs);
    setFeedback(FeedbackState::wrong, kWrongMs);
    m_reveal = true;
    refresh();
}

void QuizGame::pressContinue()
{
    finish();
}

bool QuizGame::requireAllAnswered()
{
    auto first = firstUnanswered();
    if (!first)
        return true;
    if (*first != m_current)
        goTo(*first, kJumpMs);
    setFeedback(FeedbackState::wrong, kWrongMs);
    return false;
}

QList<int> QuizGame::answerList() const
{
    QList<int> out;
    for (int i = 0; i < int(m_questions.size()); ++i)
        out << m_answers.value(i, -1);
    return out;
}

void QuizGame::setReviewOpen(bool open)
{
    m_reviewOpen = open;
    if (m_review) {
        release(m_review);
        m_review->setParentItem(nullptr);
        m_review->setVisible(false);
        m_review->deleteLater();
        m_review = nullptr;
    }
    if (open) {
        m_review = reviewPanel(m_successLabel, m_questions, inputs().completing,
                               [this] { pressContinue(); });
        adopt(m_review);
        m_review->setZValue(3);
    }
    relayout();
}

void QuizGame::refresh()
{
    for (int i = 0; i < int(m_cards.size()); ++i) {
        auto it = m_answers.find(i);
        m_cards[i]->setChosen(it == m_answers.end() ? std::nullopt
                                                    : std::optional<int>(it.value()),
                              m_marked.contains(i));
    }
    m_nav->refresh();
}

void QuizGame::rebuildPages(bool roomy)
{
    const int page = m_current;
    if (m_pager) {
        release(m_pager);
        m_pager->setParentItem(nullptr);
        m_pager->setVisible(false);
        m_pager->deleteLater();
    }
    m_cards.clear();
    m_builtRoomy = roomy;
    m_pager = new Pager(Qt::Horizontal);
    m_pager->setObjectName(QStringLiteral("quiz-pages"));
    m_pager->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    const int n = int(m_questions.size());
    for (int i = 0; i < n; ++i) {
        auto* card = new QuizQuestionCard(
            i, n, m_questions[i], roomy, [this, i](int o) { select(i, o); }, m_images);
        m_cards.push_back(card);
        m_pager->addPage(card);
    }
    connect(m_pager, &Pager::currentPageChanged, this, [this](int index) {
        if (index == m_current)
            return;
        m_current = index;
        m_nav->refresh();
    });
    adopt(m_pager);
    m_pager->jumpToPage(page);
    refresh();
}

void QuizGame::arrange(const QRectF& content)
{
    const double H = content.height();
    m_roomy = quizRoomy(H);
    if (m_builtRoomy != m_roomy)
        rebuildPages(m_roomy);
    const double m = m_roomy ? (H - 156 - 460) / 2 : 0;
    const double left = content.left() + 70;
    const double width = std::max(0.0, content.width() - 70 - 24);

    TextStyle titleStyle = m_titleText->style();
    const double titleSize = m_roomy ? 22 : 20;
    if (titleStyle.size != titleSize) {
        titleStyle.size = titleSize;
        m_titleText->setStyle(titleStyle);
        m_titleText->setMinFontSize(titleSize);
    }
    const double titleTop = m_roomy ? 20 : 8;
    const double titleHeight = measure(m_titleText, QSizeF(width, -1)).height();
    place(m_titleText, QRectF(left, content.top() + titleTop, width, titleHeight));
    // The question cards start under the pill's band.
    const double headerBottom = content.top() + titleTop + titleHeight;
    const double bandBottom = headerBottom + feedbackBandHeight(m_banner, content);

    const double nav = 6;
    QRectF pages;
    QRectF navBox;
    if (m_roomy) {
        pages = QRectF(left, content.top() + m + 60, width, H - (m + 60) - (m + 96));
        navBox = QRectF(left, content.bottom() - (m + 60) - 38, width, 38);
    } else {
        pages = QRectF(left, content.top() + 42, width, H - 42 - (48 + nav));
        navBox = QRectF(left, content.bottom() - nav - 38, width, 38);
    }
    pages.setTop(std::min(pages.bottom(), std::max(pages.top(), bandBottom)));
    place(m_pager, pages.adjusted(0, 0, 0, 0).normalized());
    place(m_nav, navBox);

    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_review) {
        const double top = content.top() + m + 56;
        const double bottom = m_roomy ? content.bottom() - (m + 56) : content.bottom() - 14;
        place(m_review, QRectF(left, top, width, std::max(0.0, bottom - top)));
    }
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - 54, 54, 54));
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

void registerQuizKind()
{
    registerActivityKind(
        QStringLiteral("quiz"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<QuizQuestion> questions = parseQuizQuestions(*c.data);
            if (questions.empty())
                return nullptr;
            // A question no answer can satisfy would leave the learner stuck forever.
            for (const QuizQuestion& q : questions) {
                if (q.correct < 0 || q.correct >= q.options.size()) {
                    ErrorReporter::report(QStringLiteral("UnwinnableQuiz"),
                                          QStringLiteral("a quiz question without a right option"),
                                          {}, QStringLiteral("content"));
                    return nullptr;
                }
            }
            return new QuizGame(c.title, c.successLabel, std::move(questions), c.inputs,
                                c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
