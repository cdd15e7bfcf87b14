#include "app/features/activities/content/quiz/order_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "platform/app/random.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/lists/reorderable_list.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

namespace zirvel {

using namespace platform::ui;

namespace {

// Three grip lines.
class HandleIcon : public QGraphicsWidget {
public:
    HandleIcon() { setPreferredSize(28, 28); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::muted), 3, Qt::SolidLine, Qt::RoundCap));
        for (double y : {9.0, 14.0, 19.0})
            painter->drawLine(QPointF(6, y), QPointF(22, y));
    }
};

}  // namespace

// One row: the position badge, the picture, the label and the handle.
class OrderRow : public LayoutBox {
public:
    OrderRow(const OrderItem& item, bool roomy)
        : m_roomy(roomy)
    {
        setObjectName(QStringLiteral("order-row/") + item.id);
        setFlag(ItemClipsChildrenToShape);
        m_number =
            new FitText({}, AppText::display(20, {.color = AppColors::white, .weight = 900}));
        m_number->setTextAlign(Qt::AlignCenter);
        adopt(m_number);
        if (!item.emoji.isEmpty()) {
            const bool picture = isImageToken(item.emoji);
            const double s = roomy ? 1.25 : 1;
            m_icon = new EmojiIcon(item.emoji, (picture ? 40 : 28) * s, roomy ? 30 : 24);
            adopt(m_icon);
        }
        m_label = new FitText(
            item.label, AppText::body(15, {.color = AppColors::ink, .height = 1.1, .weight = 800}));
        m_label->setMaxLines(4);
        adopt(m_label);
        m_handle = new ReorderHandle(new HandleIcon);
        m_handle->setObjectName(QStringLiteral("order-handle/") + item.id);
        adopt(m_handle);
    }
    void setPosition(int index, bool wrong)
    {
        m_index = index;
        m_wrong = wrong;
        m_number->setText(QString::number(index + 1));
        update();
    }
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRoundedRect(rect(), 18, 18);
        return p;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect().adjusted(1.25, 1.25, -1.25, -1.25);
        QPainterPath clip;
        clip.addRoundedRect(box, 18, 18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawPath(clip);
        painter->save();
        painter->setClipPath(clip);
        painter->fillRect(QRectF(0, 0, badgeWidth(), rect().height()),
                          QColor::fromRgba(orderBadgeColor(m_index)));
        painter->restore();
        painter->setPen(m_wrong ? QPen(QColor::fromRgba(AppColors::red), 3.5)
                                : QPen(QColor::fromRgba(AppColors::ink), 2.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(clip);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 500;
        const double number = measure(m_number).height() + 2 * (m_roomy ? 17 : 12);
        const double icon = m_icon ? measure(m_icon).height() : 0;
        const double label = measure(m_label, QSizeF(labelWidth(w), -1)).height() + 16;
        return {w, std::max({number, icon, label, 48.0})};
    }
    void arrange(const QRectF& content) override
    {
        const double h = content.height();
        const double bw = badgeWidth();
        LayoutBox::place(m_number, QRectF(0, 0, bw, h));
        double x = bw + 12;
        if (m_icon) {
            const QSizeF s = measure(m_icon);
            LayoutBox::place(m_icon, QRectF(x, (h - s.height()) / 2, s.width(), s.height()));
            x += s.width() + 10;
        }
        const double lw = std::max(0.0, content.width() - x - 44);
        const double lh = measure(m_label, QSizeF(lw, -1)).height();
        LayoutBox::place(m_label, QRectF(x, (h - lh) / 2, lw, lh));
        LayoutBox::place(m_handle, QRectF(content.width() - 40, (h - 32) / 2, 32, 32));
    }

private:
    double badgeWidth() const { return m_roomy ? 56 : 48; }
    double labelWidth(double w) const
    {
        const double icon = m_icon ? measure(m_icon).width() + 10 : 0;
        return std::max(0.0, w - badgeWidth() - 12 - icon - 44);
    }
    bool m_roomy;
    int m_index = 0;
    bool m_wrong = false;
    FitText* m_number;
    EmojiIcon* m_icon = nullptr;
    FitText* m_label;
    ReorderHandle* m_handle;
};

OrderGame::OrderGame(QString title, QString instruction, QString successLabel,
                     std::vector<OrderItem> items, ActivityGameInputs inputs,
                     QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_items(std::move(items))
    , m_successLabel(std::move(successLabel))
    , m_back(backButton)
{
    setObjectName(QStringLiteral("order-game"));
    m_title = new FitText(std::move(title),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
    if (!instruction.isEmpty()) {
        m_instruction = new FitText(
            instruction,
            AppText::body(13, {.color = AppColors::muted, .height = 1.2, .weight = 700}));
        m_instruction->setMaxLines(2);
        m_instruction->setMinFontSize(10);
        m_instruction->setTextAlign(Qt::AlignCenter);
        adopt(m_instruction);
    }
    m_list = new ReorderableList;
    m_list->setSpacing(10);
    m_list->setObjectName(QStringLiteral("order-list"));
    m_list->setOnReorder([this](int from, int to) {
        // The list has moved the row already.
        orderMove(m_order, from, to);
        m_misplacedMarked = false;
        renumber();
        m_cycle.clearWrong();
    });
    m_scroll = new ScrollView(Qt::Vertical);
    m_scroll->setContent(m_list);
    adopt(m_scroll);
    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_successLabel);
    m_cycle.setBanner(m_banner);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("order-done"), [this] { pressDone(); });
}

void OrderGame::ensureStarted()
{
    if (m_started)
        return;
    m_started = true;
    m_order =
        orderStartingOrder(m_items, ExamAttempt::isActive(this), platform::app::unseededRandom());
    for (const OrderItem& item : m_order)
        m_dealt << item.id;
}

bool OrderGame::holdsAnswers() const
{
    if (answeringEnded() || !m_started)
        return false;
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i].id != m_dealt.value(qsizetype(i)))
            return true;
    return false;
}

void OrderGame::rebuildRows()
{
    m_list->clear();
    for (const OrderItem& item : m_order)
        m_list->addRow(new OrderRow(item, m_roomy));
    renumber();
}

void OrderGame::renumber()
{
    for (int i = 0; i < m_list->count(); ++i)
        if (auto* row = dynamic_cast<OrderRow*>(m_list->rowAt(i)))
            row->setPosition(i, m_misplacedMarked && size_t(i) < m_order.size()
                                    && size_t(i) < m_items.size()
                                    && m_order[size_t(i)].id != m_items[size_t(i)].id);
}

void OrderGame::arrange(const QRectF& content)
{
    ensureStarted();
    const double w = content.width();
    double y = content.top() + 10;
    const double th = measure(m_title, QSizeF(w, -1)).height();
    LayoutBox::place(m_title, QRectF(content.left(), y, w, th));
    double headerBottom = y + th;
    if (m_instruction) {
        const double iw = std::max(0.0, w - 140);
        const double ih = measure(m_instruction, QSizeF(iw, -1)).height();
        LayoutBox::place(m_instruction, QRectF(content.left() + 70, y + th + 2, iw, ih));
        headerBottom = y + th + 2 + ih;
    }
    // The list starts under the pill's band.
    const double left = std::max(0.0, activityPanelLeft(this) - 20);
    const double areaTop =
        std::max(content.top() + 76, headerBottom + feedbackBandHeight(m_banner, content));
    m_area = QRectF(content.left() + left, areaTop, std::max(0.0, w - left),
                    std::max(0.0, content.bottom() - 18 - areaTop));
    m_roomy = orderRoomy(m_area.height());
    if (m_builtRoomy != m_roomy) {
        m_builtRoomy = m_roomy;
        rebuildRows();
    }
    const double listWidth = std::max(0.0, std::min(m_area.width() - 40, m_roomy ? 640.0 : 560.0));
    const double x = m_area.center().x() - listWidth / 2;
    const double inner = std::max(0.0, m_area.height() - 8);
    double h = inner;
    if (m_roomy)
        h = std::min(inner, measure(m_list, QSizeF(listWidth, -1)).height());
    const double top = m_roomy ? m_area.top() + (inner - h) / 2 : m_area.top();
    LayoutBox::place(m_scroll, QRectF(x, top, listWidth, h));
    placeFeedbackPill(m_banner, content, headerBottom);
    placeFrameCorners(content, m_back, m_done);
}

void OrderGame::reorder(int oldIndex, int newIndex)
{
    ensureStarted();
    orderMove(m_order, oldIndex, newIndex);
    m_misplacedMarked = false;
    rebuildRows();
    m_cycle.clearWrong();
}

void OrderGame::pressDone()
{
    ensureStarted();
    m_cycle.pressStandard(orderInPlaceCount(m_order, m_items), int(m_items.size()),
                          orderIsSorted(m_order, m_items));
    m_misplacedMarked = m_cycle.feedback() == FeedbackState::wrong;
    renumber();
}

void registerOrderKind()
{
    registerActivityKind(
        QStringLiteral("order"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<OrderItem> items = content::records<OrderItem>(*c.data, "ordered");
            if (items.size() < 2)
                return nullptr;
            QSet<QString> ids;
            for (const OrderItem& item : items)
                ids.insert(item.id);
            // Two rows under one id could stand in either place.
            if (ids.size() != int(items.size())) {
                ErrorReporter::report(QStringLiteral("UnwinnableOrder"),
                                      QStringLiteral("ordered rows share an id"), {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            return new OrderGame(c.title, content::str(*c.data, "instruction"), c.successLabel,
                                 std::move(items), c.inputs,
                                 c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
