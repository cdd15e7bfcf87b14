#include "app/features/activities/content/quiz/lesson_cards.h"

#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

QColor overWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(std::lround(255 + (v - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

}  // namespace

// One lesson card: a white card with an accent strip, the emoji tile on the left and the
// number, heading and body on the right.
class LessonCardView : public LayoutBox {
public:
    LessonCardView(const content::LessonCard& card, quint32 accent, int index, int count, bool tall)
        : m_card(card)
        , m_accent(accent)
        , m_tall(tall)
    {
        setObjectName(QStringLiteral("lesson-card/%1").arg(index));
        auto* pillText =
            new FitText(QString::number(index + 1) + QStringLiteral(" / ") + QString::number(count),
                        AppText::body(10, {.color = accent, .weight = 900}));
        m_pill = new DecoratedBox(pillText);
        BoxStyle pillStyle;
        pillStyle.fill = overWhite(accent, 0.18);
        pillStyle.borderColor = QColor::fromRgba(accent);
        pillStyle.borderWidth = 1.5;
        pillStyle.radius = 999;
        m_pill->setBoxStyle(pillStyle);
        m_pill->setPadding(QMarginsF(9, 3, 9, 3));
        adopt(m_pill);
        m_heading = new FitText(zirvel::tr(card.heading),
                                AppText::display(23, {.color = AppColors::ink, .weight = 900}));
        m_heading->setMaxLines(3);
        m_heading->setMinFontSize(15);
        m_heading->setObjectName(QStringLiteral("lesson-heading"));
        adopt(m_heading);
        m_wave = new WavyUnderline(76, accent, 3);
        m_wave->setParentItem(this);
        auto* body =
            new FitText(zirvel::tr(card.body),
                        AppText::body(16, {.color = 0xFF4F3E38, .height = 1.45, .weight = 600}));
        body->setMaxLines(1000);
        body->setMinFontSize(16);
        body->setObjectName(QStringLiteral("lesson-body"));
        m_body = new ScrollView;
        m_body->setContent(body);
        adopt(m_body);
        setTall(tall);
    }
    void setTall(bool tall)
    {
        m_tall = tall;
        const double s = tall ? 120 : 96;
        if (m_tile) {
            release(m_tile);
            delete m_tile;
        }
        const bool picture = isImageToken(m_card.emoji);
        auto* icon = picture ? new EmojiIcon(m_card.emoji, 82 * s / 96)
                             : new EmojiIcon(m_card.emoji, 56 * s / 96, 50 * s / 96);
        m_tile = new DecoratedBox(new Align(Qt::AlignCenter, icon));
        BoxStyle style;
        style.fill = overWhite(m_accent, 0.24);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 3;
        style.radius = 26;
        m_tile->setBoxStyle(style);
        adopt(m_tile);
        relayout();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = m_cardRect.adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(AppColors::ink));
        painter->drawRoundedRect(card.translated(0, 5), 28, 28);
        QPainterPath shape;
        shape.addRoundedRect(card, 28, 28);
        painter->fillPath(shape, Qt::white);
        painter->save();
        painter->setClipPath(shape);
        painter->fillRect(QRectF(card.left(), card.top(), card.width(), 10),
                          QColor::fromRgba(m_accent));
        painter->restore();
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(shape);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double s = m_tall ? 120 : 96;
        const double width = std::min(content.width(), m_tall ? 760.0 : 660.0);
        const double pad = 22;
        const double textWidth = std::max(0.0, width - 2 * pad - s - 20);
        const double pillH = measure(m_pill, QSizeF(textWidth, -1)).height();
        const double headH = measure(m_heading, QSizeF(textWidth, -1)).height();
        const double bodyNeed =
            m_body->content() ? measure(m_body->content(), QSizeF(textWidth, -1)).height() : 0;
        const double fixed = pillH + 8 + headH + 6 + 12 + 10;
        double height;
        if (m_tall) {
            const double inner = std::max({220.0, s, fixed + bodyNeed});
            height = std::min(content.height(), inner + 10 + 2 * pad);
        } else {
            height = content.height();
        }
        m_cardRect = QRectF(content.center().x() - width / 2, content.center().y() - height / 2,
                            width, height);
        const double top = m_cardRect.top() + 10 + pad;
        place(m_tile, QRectF(m_cardRect.left() + pad, top, s, s));
        setTilt(m_tile, -0.05 * 180 / M_PI);
        const double x = m_cardRect.left() + pad + s + 20;
        const QSizeF pill = measure(m_pill, QSizeF(-1, -1));
        place(m_pill, QRectF(x, top, std::min(pill.width(), textWidth), pill.height()));
        place(m_heading, QRectF(x, top + pillH + 8, textWidth, headH));
        m_wave->setPos(x, top + pillH + 8 + headH + 4);
        const double bodyTop = top + fixed - 10;
        place(m_body,
              QRectF(x, bodyTop, textWidth, std::max(0.0, m_cardRect.bottom() - pad - bodyTop)));
        update();
    }

private:
    content::LessonCard m_card;
    quint32 m_accent;
    bool m_tall;
    QRectF m_cardRect;
    DecoratedBox* m_pill;
    FitText* m_heading;
    QGraphicsWidget* m_wave;
    ScrollView* m_body;
    DecoratedBox* m_tile = nullptr;
};

LessonCards::LessonCards(const QString& title, const QString& successLabel,
                         std::vector<content::LessonCard> cards, ActivityGameInputs inputs,
                         QGraphicsWidget* backButton)
    : PagedCardsGame(QStringLiteral("lesson"), title, successLabel,
                     QString::fromUtf8("Бүх хуудсыг гүйлгэж үзээрэй 👉"), int(cards.size()),
                     Stage{148, 420, 20, 70, 24, 58, 90, 54, 280}, std::move(inputs),
                     backButton)
    , m_cards(std::move(cards))
{
}

quint32 LessonCards::cardColor(int index) const
{
    return kAccents[std::size_t(index) % kAccents.size()];
}

QGraphicsWidget* LessonCards::makePage(int index)
{
    auto* page = new LessonCardView(m_cards[std::size_t(index)], cardColor(index), index,
                                    int(m_cards.size()), tall());
    m_pages.push_back(page);
    return page;
}

void LessonCards::tallChanged()
{
    for (LessonCardView* page : m_pages)
        page->setTall(tall());
}

void registerLessonKind()
{
    registerActivityKind(QStringLiteral("lesson"), [](const ActivityBuildContext& c) {
        std::vector<content::LessonCard> cards =
            content::records<content::LessonCard>(*c.data, "cards");
        if (cards.empty())
            cards.push_back({QString::fromUtf8("📘"), c.title, content::str(*c.data, "body")});
        return static_cast<ActivityGame*>(new LessonCards(c.title, c.successLabel, std::move(cards),
                                                          c.inputs,
                                                          c.backButton ? c.backButton() : nullptr));
    });
}

}  // namespace zirvel
