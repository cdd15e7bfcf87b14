#include "app/features/activities/content/chem_build/balance_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

namespace {

const QString kWrongText = QStringLiteral("Буруу байна. Дахин үзээрэй.");
const QString kNotSmallestText =
    QStringLiteral("Тэнцсэн байна, гэхдээ коэффициент хамгийн бага бүхэл тоо байх ёстой. Бүгдийг "
                   "нь нэг тоонд хувааж үзээрэй.");

quint32 termColor(bool product)
{
    return product ? AppColors::pink : AppColors::blue;
}

QColor mixedOverWhite(quint32 argb, double alpha)
{
    const QColor c = QColor::fromRgba(argb);
    return QColor::fromRgbF(1 - alpha + c.redF() * alpha, 1 - alpha + c.greenF() * alpha,
                            1 - alpha + c.blueF() * alpha);
}

// An up or down arrow button of one term.
class BalanceStep : public GestureArea {
public:
    BalanceStep(quint32 color, bool up)
        : m_color(color)
        , m_up(up)
    {
        setFlag(ItemHasNoContents, false);
        setMinimumSize(44, 32);
        setPreferredSize(44, 32);
        setMaximumSize(44, 32);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p->setBrush(QColor::fromRgba(m_color));
        p->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 10, 10);
        const QPointF c = rect().center();
        const double s = m_up ? -1 : 1;
        QPainterPath arrow;
        arrow.moveTo(c + QPointF(-7, -s * 3.5));
        arrow.lineTo(c + QPointF(0, s * 3.5));
        arrow.lineTo(c + QPointF(7, -s * 3.5));
        p->setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPath(arrow);
    }

private:
    quint32 m_color;
    bool m_up;
};

}  // namespace

// The chosen coefficient in its tinted box.
class BalanceCoefficient : public QGraphicsWidget {
public:
    explicit BalanceCoefficient(quint32 color)
        : m_color(color)
    {
        setMinimumSize(44, 44);
        setPreferredSize(44, 44);
        setMaximumSize(44, 44);
    }
    void setValue(int value)
    {
        if (value == m_value)
            return;
        m_value = value;
        update();
    }
    int value() const { return m_value; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        p->setBrush(mixedOverWhite(m_color, 0.18));
        p->drawRoundedRect(rect().adjusted(1.25, 1.25, -1.25, -1.25), 12, 12);
        p->setFont(AppText::display(22, {.weight = 900}).font());
        p->setPen(QColor::fromRgba(AppColors::ink));
        p->drawText(rect(), Qt::AlignCenter, QString::number(m_value));
    }

private:
    quint32 m_color;
    int m_value = 1;
};

BalanceGame::BalanceGame(const QString& title, const QString& successLabel,
                         BalanceEquation equation, ActivityGameInputs inputs,
                         QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_equation(std::move(equation))
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("balance-game"));
    m_title = new FitText(title, AppText::display(21, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    adopt(m_title);
    m_instruction = new FitText(QStringLiteral("Тоон коэффициентийг тааруулж тэгшитгэлийг тэнцүүл"),
                                AppText::body(12, {.color = AppColors::muted, .weight = 700}));
    m_instruction->setTextAlign(Qt::AlignCenter);
    m_instruction->setMaxLines(2);
    adopt(m_instruction);

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    auto symbol = [row](const QString& text) {
        row->addSpacing(8);
        row->add(new FitText(text, AppText::display(30, {.color = AppColors::ink, .weight = 900})));
        row->addSpacing(8);
    };
    for (const BalanceEquation::RowPart& part : m_equation.row()) {
        if (part.kind == BalanceEquation::RowPart::arrow) {
            symbol(QString::fromUtf8("→"));
            continue;
        }
        if (part.kind == BalanceEquation::RowPart::plus) {
            symbol(QStringLiteral("+"));
            continue;
        }
        const int i = part.index;
        const quint32 color = termColor(m_equation.isProduct(i));
        row->addSpacing(4);
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Center);
        auto* up = column->add(new BalanceStep(color, true));
        up->setObjectName(QStringLiteral("balance-up-%1").arg(i));
        up->setOnTap([this, i] { bump(i, +1); });
        column->addSpacing(4);
        auto* box = column->add(new BalanceCoefficient(color));
        box->setObjectName(QStringLiteral("balance-coeff-%1").arg(i));
        m_boxes.push_back(box);
        column->addSpacing(4);
        auto* down = column->add(new BalanceStep(color, false));
        down->setObjectName(QStringLiteral("balance-down-%1").arg(i));
        down->setOnTap([this, i] { bump(i, -1); });
        row->add(column);
        row->addSpacing(6);
        auto* formula = row->add(new FitText(
            m_equation.term(i).formula, AppText::display(26, {.color = AppColors::ink, .weight = 900})));
        formula->setObjectName(QStringLiteral("balance-formula-%1").arg(i));
        row->addSpacing(4);
    }
    row->setObjectName(QStringLiteral("balance-row"));
    m_row = row;

    // Scaled into its band on a tall stage; at its own size, scrolling sideways, on a low one.
    m_scaled = new ScaledHost(ScaledHost::Mode::Contain, measure(row), row);
    m_rowBox = new SizedBox(measure(row), m_scaled);
    m_scroll = new ScrollView(Qt::Horizontal);
    m_scroll->setObjectName(QStringLiteral("balance-scroll"));
    m_scroll->setContent(m_rowBox);
    m_scroll->setParentItem(this);

    // The atoms of each element on either side at the chosen coefficients, read while adjusting.
    auto* tally = new Row;
    tally->setSpacing(18);
    for (const BalanceEquation::Tally& t : m_equation.tally()) {
        auto* text = tally->add(new FitText({}, AppText::display(17, {.weight = 900})));
        text->setObjectName(QStringLiteral("balance-tally-") + t.symbol);
        m_tally.push_back(text);
    }
    tally->setObjectName(QStringLiteral("balance-tally"));
    tally->setParentItem(this);
    m_tallyRow = tally;

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, successLabel, kWrongText);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("balance-done"), [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
    refresh();
}

double BalanceGame::rowScale() const
{
    return m_scaled->contentScale();
}

void BalanceGame::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const double textWidth = std::max(0.0, w - 180);
    const double titleHeight = measure(m_title, QSizeF(textWidth, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 20, textWidth, titleHeight));
    const double instructionHeight = measure(m_instruction, QSizeF(textWidth, -1)).height();
    place(m_instruction, QRectF(content.left() + 90, content.top() + 22 + titleHeight, textWidth,
                                instructionHeight));

    // The equation starts under the pill's band.
    const double headerBottom = content.top() + 22 + titleHeight + instructionHeight;
    const double top =
        std::max(84.0, headerBottom - content.top() + feedbackBandHeight(m_banner, content));
    const QRectF area(content.left() + 24, content.top() + top, std::max(0.0, w - 48),
                      std::max(0.0, h - top - 18));
    const QSizeF natural = measure(m_row);
    m_scaled->setDesignSize(natural);
    if (area.height() >= kScaledFrom) {
        m_rowBox->setFixedSize(QSizeF(area.width(), kBandHeight));
        place(m_scroll, QRectF(area.left(), area.center().y() - kBandHeight / 2, area.width(),
                               kBandHeight));
    } else {
        m_rowBox->setFixedSize(natural);
        const double rowWidth = std::min(area.width(), natural.width());
        place(m_scroll, QRectF(area.left() + (area.width() - rowWidth) / 2,
                               area.center().y() - natural.height() / 2, rowWidth,
                               natural.height()));
    }

    const QSizeF tally = measure(m_tallyRow);
    const double tallyWidth = std::min(tally.width(), area.width());
    place(m_tallyRow, QRectF(area.left() + (area.width() - tallyWidth) / 2,
                             m_scroll->geometry().bottom() + 14, tallyWidth, tally.height()));

    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 18 - done.height(), done.width(),
                         done.height()));
}

void BalanceGame::bump(int term, int delta)
{
    if (!m_equation.bump(term, delta))
        return;
    if (m_cycle.feedback() == FeedbackState::wrong)
        m_cycle.clearWrong();
    m_unevenMarked = false;
    refresh();
}

void BalanceGame::pressDone()
{
    m_banner->setWrongText(m_equation.isMultipleOfAnswer() ? kNotSmallestText : kWrongText);
    m_cycle.pressStandard(m_equation.isBalanced() ? 1 : 0, 1, m_equation.isBalanced());
    m_unevenMarked = m_cycle.feedback() == FeedbackState::wrong;
    refresh();
}

void BalanceGame::refresh()
{
    for (int i = 0; i < int(m_boxes.size()); ++i)
        m_boxes[size_t(i)]->setValue(m_equation.chosen(i));
    const std::vector<BalanceEquation::Tally> counts = m_equation.tally();
    for (size_t i = 0; i < counts.size() && i < m_tally.size(); ++i) {
        const BalanceEquation::Tally& t = counts[i];
        const bool even = t.left == t.right;
        m_tally[i]->setText(QStringLiteral("%1 %2 %3 %4")
                                .arg(t.symbol)
                                .arg(t.left)
                                .arg(even ? QStringLiteral("=") : QString::fromUtf8("≠"))
                                .arg(t.right));
        const quint32 colour = even ? AppColors::green
                               : m_unevenMarked ? AppColors::red
                                                : AppColors::inkSoft;
        m_tally[i]->setStyle(AppText::display(17, {.color = colour, .weight = 900}));
    }
}

void registerBalanceKind()
{
    registerActivityKind(
        QStringLiteral("balance"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::optional<BalanceEquation> equation = BalanceEquation::read(*c.data);
            if (!equation)
                return nullptr;
            if (!equation->winnable()) {
                ErrorReporter::report(QStringLiteral("UnwinnableBalance"),
                                      QStringLiteral("a coefficient lies above 12"), {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            return new BalanceGame(c.title, c.successLabel, std::move(*equation), c.inputs,
                                   c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
