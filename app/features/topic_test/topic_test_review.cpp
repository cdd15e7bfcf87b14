#include "app/features/topic_test/topic_test_review.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "app/features/topic_test/test_page.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;

enum class Mark { none, correct, chosenRight, chosenWrong };

QString markName(Mark m)
{
    switch (m) {
    case Mark::correct:
        return QStringLiteral("correct");
    case Mark::chosenRight:
        return QStringLiteral("chosenRight");
    case Mark::chosenWrong:
        return QStringLiteral("chosenWrong");
    case Mark::none:
        break;
    }
    return QStringLiteral("none");
}

BoxStyle boxStyle(QColor fill, double border, double radius, double shadow = 0)
{
    BoxStyle s;
    s.fill = fill;
    s.borderColor = QColor::fromRgba(AppColors::ink);
    s.borderWidth = border;
    s.radius = radius;
    if (shadow > 0)
        s.shadows = {BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, shadow), 0, 0}};
    return s;
}

DecoratedBox* box(QGraphicsWidget* child, const BoxStyle& style, QMarginsF padding)
{
    auto* b = new DecoratedBox(child);
    b->setBoxStyle(style);
    b->setPadding(padding);
    return b;
}

// An option tile with its label pill laid across the tile's top edge near the right corner;
// the pill never changes the tile's size.
class LabelledTile : public LayoutBox {
public:
    LabelledTile(QGraphicsWidget* tile, QGraphicsWidget* label)
        : m_tile(tile)
        , m_label(label)
    {
        adopt(m_tile);
        if (m_label)
            adopt(m_label);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_tile, constraint); }
    void arrange(const QRectF& content) override
    {
        place(m_tile, content);
        if (!m_label)
            return;
        const QSizeF size = measure(m_label);
        const double inside = 10;  // how far the pill reaches down over the tile
        place(m_label, QRectF(std::max(content.left(), content.right() - 14 - size.width()),
                              content.top() + inside - size.height(), size.width(), size.height()));
    }

private:
    QGraphicsWidget* m_tile;
    QGraphicsWidget* m_label;
};

QGraphicsWidget* optionTile(int i, const QString& text, Mark mark)
{
    const bool marked = mark != Mark::none;
    const quint32 fill = mark == Mark::chosenWrong ? AppColors::readable(AppColors::red)
                         : marked                  ? AppColors::readable(AppColors::green)
                                                   : AppColors::white;
    const quint32 ink = marked ? AppColors::white : AppColors::muted;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(10);
    auto* letter = box(pageText(QString(QChar(65 + i)),
                                AppText::body(13, {.color = AppColors::ink, .weight = 900}), 1, 9,
                                Qt::AlignCenter),
                       boxStyle(QColor::fromRgba(marked ? AppColors::white : kCream), 2, 14),
                       QMarginsF(8, 4, 8, 4));
    row->add(letter);
    row->addFlex(pageText(text, AppText::body(14, {.color = ink, .weight = marked ? 800 : 600}), 3,
                          10));
    if (marked)
        row->add(pageText(mark == Mark::chosenWrong ? QStringLiteral("✕") : QStringLiteral("✓"),
                          AppText::body(16, {.color = AppColors::white, .weight = 900}), 1, 12));
    auto* tile = box(row, boxStyle(QColor::fromRgba(fill), marked ? 3 : 1.5, 16, marked ? 3 : 0),
                     QMarginsF(12, 10, 12, 10));
    QGraphicsWidget* label = nullptr;
    if (marked) {
        const QString text = mark == Mark::chosenRight ? QStringLiteral("Чиний хариулт — зөв")
                             : mark == Mark::correct   ? QStringLiteral("Зөв хариулт")
                                                       : QStringLiteral("Чиний хариулт");
        label = box(pageText(text, AppText::body(10, {.color = fill, .weight = 900}), 1, 8),
                    boxStyle(Qt::white, 1.5, 999), QMarginsF(8, 2, 8, 2));
        label->setObjectName(QStringLiteral("topic-review-option-label"));
    }
    auto* labelled = new LabelledTile(tile, label);
    labelled->setObjectName(QStringLiteral("topic-review-option-%1-%2").arg(i).arg(markName(mark)));
    return labelled;
}

QGraphicsWidget* reviewCard(int q, int count, const QuizQuestion& question,
                            std::optional<int> chosen)
{
    auto* band = new Row;
    band->setCrossAlign(CrossAlign::Center);
    band->setSpacing(10);
    band->add(box(pageText(QStringLiteral("%1/%2").arg(q + 1).arg(count),
                           AppText::body(12, {.color = AppColors::ink, .weight = 900}), 1, 9),
                  boxStyle(Qt::white, 1.5, 999), QMarginsF(8, 2, 8, 2)));
    band->addFlex(pageText(question.prompt,
                           AppText::body(17, {.color = AppColors::white, .weight = 800}), 4, 11));
    if (question.symbol && !question.symbol->isEmpty())
        band->add(box(new EmojiIcon(*question.symbol, 36), boxStyle(Qt::white, 2, 10),
                      QMarginsF(4, 4, 4, 4)));
    auto* bandBox = box(band, boxStyle(QColor::fromRgba(AppColors::readable(AppColors::purple)), 0, 14),
                        QMarginsF(14, 12, 14, 12));

    auto* body = new Column;
    body->setCrossAlign(CrossAlign::Stretch);
    body->setSpacing(12);
    body->add(bandBox);
    for (int i = 0; i < question.options.size(); i += 2) {
        auto* pair = new Row;
        pair->setCrossAlign(CrossAlign::Stretch);
        pair->setSpacing(10);
        for (int k = i; k < i + 2; ++k) {
            if (k >= question.options.size()) {
                pair->addFlex(new SizedBox(QSizeF(0, 0)));
                continue;
            }
            const bool isChosen = chosen && *chosen == k;
            const bool isRight = question.correct == k;
            const Mark mark = isChosen && isRight ? Mark::chosenRight
                              : isChosen          ? Mark::chosenWrong
                              : isRight           ? Mark::correct
                                                  : Mark::none;
            pair->addFlex(optionTile(k, question.options[k], mark));
        }
        body->add(pair);
    }
    if (question.hasExplanation()) {
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Start);
        line->setSpacing(8);
        line->add(new EmojiIcon(QString::fromUtf8("💡"), 18));
        line->addFlex(pageText(zirvel::tr(QStringLiteral("Тайлбар:")) + QLatin1Char(' ')
                                   + zirvel::tr(question.explain->trimmed()),
                               AppText::body(13, {.color = AppColors::ink, .weight = 600}), 8, 10));
        auto* explain = box(line, boxStyle(QColor::fromRgba(kCream), 1.5, 12), QMarginsF(12, 10, 12, 10));
        explain->setObjectName(QStringLiteral("topic-review-explain"));
        body->add(explain);
    }
    auto* card = box(body, boxStyle(Qt::white, 2.5, 20, 4), QMarginsF(14, 14, 14, 14));
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(card);
    auto* holder = new Stack;
    holder->add(scroll);
    holder->setObjectName(QStringLiteral("topic-review-card-%1").arg(q));
    return holder;
}

QGraphicsWidget* segment(const QString& label, bool selected, const QString& key,
                         std::function<void()> onTap)
{
    const quint32 fill = AppColors::readable(AppColors::purple);
    auto* text = pageText(label,
                          AppText::body(12, {.color = selected ? AppColors::white : AppColors::ink,
                                             .weight = 900}),
                          1, 9, Qt::AlignCenter);
    auto* b = box(text, boxStyle(selected ? QColor::fromRgba(fill) : QColor(Qt::transparent), 0, 999),
                  QMarginsF(10, 7, 10, 7));
    auto* press = tapArea(b, std::move(onTap), key);
    return new SizedBox(QSizeF(-1, 32), press);
}

QGraphicsWidget* chevron(const QString& label, bool left, bool enabled, std::function<void()> go)
{
    auto* button = makeStickerIconButton(left ? QStringLiteral("‹") : QStringLiteral("›"),
                                         enabled ? std::move(go) : std::function<void()>(),
                                         enabled ? AppColors::white : kCream,
                                         enabled ? AppColors::ink : AppColors::muted, 36);
    button->setEnabled(enabled);
    button->setObjectName(left ? QStringLiteral("topic-review-prev")
                               : QStringLiteral("topic-review-next"));
    button->setToolTip(zirvel::tr(label));
    return button;
}

}  // namespace

TopicTestReview::TopicTestReview(QString title, std::vector<QuizQuestion> questions,
                                 QList<int> answers, int initialIndex, bool onlyWrong,
                                 QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_title(std::move(title))
    , m_questions(std::move(questions))
    , m_answers(std::move(answers))
    , m_nav(int(m_questions.size()), topicTestWrongIndexes(m_questions, m_answers), initialIndex,
            onlyWrong)
{
    setObjectName(QStringLiteral("topic-test-review-view"));
    rebuildPager();
    rebuildChrome();
}

int TopicTestReview::shownPage() const
{
    return m_pager ? m_pager->currentPage() : 0;
}

void TopicTestReview::goTo(int position)
{
    m_nav.goTo(position);
    if (m_pager)
        m_pager->animateToPage(m_nav.position(), 260, platform::time::curves::easeOut);
    rebuildChrome();
}

void TopicTestReview::setFilter(bool onlyWrong)
{
    const bool before = m_nav.onlyWrong();
    m_nav.setOnlyWrong(onlyWrong);
    if (m_nav.onlyWrong() == before)
        return;
    // A fresh pager over the other list, already on the position of the shown question.
    rebuildPager();
    rebuildChrome();
}

void TopicTestReview::discard(QGraphicsWidget*& old)
{
    if (!old)
        return;
    release(old);
    old->setParentItem(nullptr);
    old->setVisible(false);
    old->deleteLater();
    old = nullptr;
}

void TopicTestReview::rebuildPager()
{
    QGraphicsWidget* old = m_pager;
    discard(old);
    m_pager = new Pager(Qt::Horizontal);
    m_pager->setObjectName(QStringLiteral("topic-review-pager"));
    m_pager->setSettleDuration(260);
    for (const int q : m_nav.list()) {
        std::optional<int> chosen;
        if (q < m_answers.size())
            chosen = m_answers[q];
        m_pager->addPage(reviewCard(q, int(m_questions.size()), m_questions[std::size_t(q)], chosen));
    }
    m_pager->jumpToPage(m_nav.position());
    adopt(m_pager);
    // A fresh row of dots for the new list; the old one counted the old list.
    if (auto* row = static_cast<Row*>(m_navRow); row && m_dots)
        row->remove(m_dots);
    QGraphicsWidget* oldDots = m_dots;
    discard(oldDots);
    PageDotsBar::Look look;
    look.chevrons = false;
    m_dots = new PageDotsBar(
        QStringLiteral("topic-review"), int(m_nav.list().size()),
        {.current = [this] { return m_nav.position(); },
         .dotColor =
             [this](int k) {
                 return m_nav.isWrong(m_nav.list()[std::size_t(k)]) ? AppColors::red
                                                                    : AppColors::green;
             },
         .goTo = [this](int k) { goTo(k); }},
        look);
    relayout();
    // A pager only keeps a page once it has its size: jump again after this frame's layout, and
    // only then let its page drive the position.
    QMetaObject::invokeMethod(
        this,
        [this, pager = QPointer<Pager>(m_pager)] {
            if (!pager || pager != m_pager)
                return;
            pager->jumpToPage(m_nav.position());
            connect(pager, &Pager::currentPageChanged, this, [this](int page) {
                if (page == m_nav.position())
                    return;
                m_nav.goTo(page);
                // Rebuilt after the pager's own signal has run, as a chevron may have started it.
                QMetaObject::invokeMethod(this, [this] { rebuildChrome(); }, Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
}

void TopicTestReview::rebuildChrome()
{
    discard(m_header);
    if (auto* row = static_cast<Row*>(m_navRow); row && m_dots)
        row->remove(m_dots);
    discard(m_navRow);
    const TopicTestText head = m_nav.header(m_title);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(10);
    auto* headerText = pageText(trArgs(head.source, head.args),
                                AppText::display(m_tall ? 22 : 19, {.color = AppColors::ink,
                                                                    .weight = 900}),
                                1, 12);
    headerText->setObjectName(QStringLiteral("topic-review-header"));
    header->addFlex(headerText);
    if (!m_nav.wrong().empty()) {
        auto* toggle = new Row;
        toggle->setSpacing(0);
        toggle->add(segment(trArgs(QStringLiteral("Алдсан {0}"),
                                   {QString::number(m_nav.wrong().size())}),
                            m_nav.onlyWrong(), QStringLiteral("topic-review-only-wrong"),
                            [this] { setFilter(true); }));
        toggle->add(segment(trArgs(QStringLiteral("Бүгд {0}"),
                                   {QString::number(m_questions.size())}),
                            !m_nav.onlyWrong(), QStringLiteral("topic-review-all"),
                            [this] { setFilter(false); }));
        header->add(box(toggle, boxStyle(Qt::white, 2, 999), QMarginsF(2, 2, 2, 2)));
    }
    m_header = header;

    auto* nav = new Row;
    nav->setCrossAlign(CrossAlign::Center);
    nav->setMainAlign(MainAlign::Center);
    nav->setSpacing(6);
    const int pos = m_nav.position();
    nav->add(chevron(QStringLiteral("Өмнөх"), true, m_nav.canGoBack(), [this, pos] { goTo(pos - 1); }));
    nav->add(m_dots);
    m_dots->refresh();
    nav->add(chevron(QStringLiteral("Дараах"), false, m_nav.canGoOn(), [this, pos] { goTo(pos + 1); }));
    m_navRow = nav;
    adopt(m_header);
    adopt(m_navRow);
    relayout();
}

QSizeF TopicTestReview::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void TopicTestReview::arrange(const QRectF& content)
{
    if (!m_header || !m_pager || !m_navRow)
        return;  // still being built
    const double H = content.height();
    const bool tall = topicReviewTall(H);
    if (tall != m_tall) {
        m_tall = tall;
        QMetaObject::invokeMethod(this, [this] { rebuildChrome(); }, Qt::QueuedConnection);
    }
    const double left = content.left();
    const double W = content.width();
    double headerTop, bandTop, bandHeight, navGap;
    if (tall) {
        bandHeight = std::min(H - 200, 520.0);
        bandTop = std::max((H - bandHeight - 56) / 2, 76.0);
        navGap = 10;
        headerTop = 22;
    } else {
        headerTop = 12;
        bandTop = 48;
        bandHeight = std::max(0.0, H - 52 - bandTop);
        navGap = 6;
    }
    const double headerWidth = std::max(0.0, W - 86 - 24);
    const double headerH = measure(m_header, QSizeF(headerWidth, -1)).height();
    place(m_header, QRectF(left + 86, content.top() + headerTop, headerWidth, headerH));
    const double cardWidth = std::max(0.0, W - 70 - 24);
    const double cardW = std::min(cardWidth, 740.0);
    place(m_pager, QRectF(left + 70 + (cardWidth - cardW) / 2, content.top() + bandTop, cardW,
                         bandHeight));
    const double navH = measure(m_navRow, QSizeF(cardWidth, -1)).height();
    place(m_navRow,
          QRectF(left + 70, content.top() + bandTop + bandHeight + navGap, cardWidth, navH));
}

}  // namespace zirvel
