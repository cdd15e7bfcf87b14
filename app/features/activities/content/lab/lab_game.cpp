#include "app/features/activities/content/lab/lab_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <QPainter>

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

DecoratedBox* boxed(QGraphicsWidget* child, QColor fill, double radius, QMarginsF padding)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = fill;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2;
    style.radius = radius;
    box->setBoxStyle(style);
    box->setPadding(padding);
    return box;
}

FitText* heading(const QString& text)
{
    auto* t = new FitText(
        text, AppText::body(10, {.color = AppColors::teal, .letterSpacing = 2, .weight = 900}));
    t->setTextAlign(Qt::AlignCenter);
    return t;
}

FitText* text(const QString& source, const TextStyle& style, Qt::Alignment align, int lines = 12)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(style.size);
    t->setTextAlign(align);
    return t;
}

StickerButton* pageButton(const QString& label, bool arrow, double size,
                          std::function<void()> onPressed)
{
    auto* button = new StickerButton(
        new FitText(
            arrow ? tr(label) + QStringLiteral("  →") : tr(label),
            AppText::body(size, {.color = AppColors::white, .letterSpacing = 1, .weight = 900})),
        std::move(onPressed));
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setRadius(999);
    button->setPadding(QMarginsF(22, 10, 22, 10));
    return button;
}

}  // namespace

// One answer of the question: tinted, or filled with its colour once chosen.
class LabOption : public GestureArea {
public:
    LabOption(int index, const QString& label, std::function<void()> onTap)
        : m_index(index)
    {
        setObjectName(QStringLiteral("lab-option/%1").arg(index));
        setFlag(ItemHasNoContents, false);
        m_text =
            text(label, AppText::body(15, {.color = AppColors::ink, .height = 1.15, .weight = 800}),
                 Qt::AlignLeft | Qt::AlignVCenter, 4);
        m_text->setParentItem(this);
        setOnTap(std::move(onTap));
    }
    void setPicked(bool picked)
    {
        m_picked = picked;
        TextStyle style = m_text->style();
        style.color = picked ? AppColors::white : AppColors::ink;
        m_text->setStyle(style);
        update();
    }
    double heightFor(double width) const
    {
        return LayoutBox::measure(m_text, QSizeF(std::max(0.0, width - 56), -1)).height() + 24;
    }
    void setGeometry(const QRectF& rect) override
    {
        GestureArea::setGeometry(rect);
        LayoutBox::place(m_text, QRectF(14, 12, std::max(0.0, rect.width() - 56),
                                        std::max(0.0, rect.height() - 24)));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const quint32 colour = kOptionColors[m_index % 4];
        const double border = m_picked ? 3.5 : 2.5;
        const QRectF r = rect().adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), border));
        painter->setBrush(m_picked ? QColor::fromRgba(colour) : over(colour, 0.16));
        painter->drawRoundedRect(r, 16, 16);
        if (m_picked) {
            const QRectF check(r.right() - 34, r.center().y() - 11, 22, 22);
            painter->setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(check);
            painter->drawPolyline(QPolygonF{check.topLeft() + QPointF(6, 11.5),
                                            check.topLeft() + QPointF(10, 15.5),
                                            check.topLeft() + QPointF(16.5, 7.5)});
        }
    }

private:
    int m_index;
    FitText* m_text;
    bool m_picked = false;
};

// The option rows of the question page, laid out from `LabGame::optionRows`.
class LabOptionRows : public LayoutBox {
public:
    LabOptionRows(std::vector<std::vector<int>> rows, std::vector<LabOption*> options)
        : m_rows(std::move(rows))
        , m_options(std::move(options))
    {
        for (LabOption* o : m_options)
            o->setParentItem(this);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 500;
        double h = 0;
        for (const auto& row : m_rows)
            h += rowHeight(row, w) + 8;
        return {w, std::max(0.0, h - 8)};
    }
    void arrange(const QRectF& content) override
    {
        double y = content.top();
        for (const auto& row : m_rows) {
            const double h = rowHeight(row, content.width());
            const double w = row.size() == 2 ? (content.width() - 10) / 2 : content.width();
            for (size_t k = 0; k < row.size(); ++k)
                m_options[size_t(row[k])]->setGeometry(
                    QRectF(content.left() + k * (w + 10), y, w, h));
            y += h + 8;
        }
    }

private:
    double rowHeight(const std::vector<int>& row, double width) const
    {
        const double w = row.size() == 2 ? (width - 10) / 2 : width;
        double h = 0;
        for (int i : row)
            h = std::max(h, m_options[size_t(i)]->heightFor(w));
        return h;
    }
    std::vector<std::vector<int>> m_rows;
    std::vector<LabOption*> m_options;
};

LabGame::LabGame(QString title, QString successLabel, LabContent content, ActivityGameInputs inputs,
                 QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_content(std::move(content))
    , m_successLabel(std::move(successLabel))
    , m_back(backButton)
{
    setObjectName(QStringLiteral("lab-game"));
    m_title = new FitText(std::move(title),
                          AppText::display(21, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
    m_scroll = new ScrollView(Qt::Vertical);
    adopt(m_scroll);
    m_banner = new ActivityFeedbackBanner(
        FeedbackState::none, m_successLabel, ActivityFeedbackBanner::defaultWrongText(),
        QStringLiteral("Туршилтаа дуусгаад асуултад хариулаарай 🔬"));
    m_done = adoptFrameParts(m_banner, m_back, QStringLiteral("lab-done"), [this] { pressDone(); });
}

LabGame::~LabGame()
{
    if (m_finishPending) {
        m_finishPending = false;
        m_timer.cancel();
        finish();
    }
}

void LabGame::ensureWalk()
{
    // Made once the game sits in its final place, where an exam scope can be seen.
    if (!m_walk)
        m_walk =
            std::make_unique<LabWalk>(m_content.steps, m_content.why, ExamAttempt::isActive(this));
}

void LabGame::arrange(const QRectF& content)
{
    ensureWalk();
    const QSizeF window = windowSizeOf(this);
    m_phone = labPhone(window.height() > 0 ? window.height() : content.height());
    if (!m_card || m_builtPhone != m_phone)
        rebuildCard();
    const double w = content.width();
    const double tw = std::max(0.0, w - 94);
    const double titleTop = content.top() + (m_phone ? 10 : 18);
    const double titleHeight = measure(m_title, QSizeF(tw, -1)).height();
    LayoutBox::place(m_title, QRectF(content.left() + 70, titleTop, tw, titleHeight));
    // The card starts under the pill's band.
    const double headerBottom = titleTop + titleHeight;
    const double left = activityPanelLeft(this);
    const double top = std::max(content.top() + (m_phone ? 42 : 56),
                                headerBottom + feedbackBandHeight(m_banner, content));
    const double bottom = content.bottom() - (m_phone ? 12 : 20);
    const QRectF area(content.left() + left, top, std::max(0.0, w - left - 24),
                      std::max(0.0, bottom - top));
    const double cw = std::min(area.width(), m_phone ? 760.0 : 660.0);
    const double ch = std::min(area.height(), measure(m_scroll, QSizeF(cw, -1)).height());
    LayoutBox::place(m_scroll, QRectF(area.center().x() - cw / 2,
                                      area.top() + (area.height() - ch) / 2, cw, ch));
    placeFeedbackPill(m_banner, content, headerBottom);
    const QSizeF done = measure(m_done);
    LayoutBox::place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - done.height(),
                                    done.width(), done.height()));
    if (m_back) {
        const QSizeF back = measure(m_back);
        LayoutBox::place(
            m_back, QRectF(content.left() + 14, content.top() + 12, back.width(), back.height()));
    }
}

void LabGame::rebuildCard()
{
    m_builtPhone = m_phone;
    if (m_card) {
        // The press that moved on may come from a button inside the old card.
        m_card->setVisible(false);
        m_card->setParentItem(nullptr);
        m_card->deleteLater();
    }
    m_options.clear();
    auto* column = new Column;
    column->setSpacing(12);
    const LabWalk& walk = *m_walk;
    using Phase = LabWalk::Phase;
    switch (walk.phase()) {
    case Phase::intro: {
        column->setCrossAlign(CrossAlign::Center);
        column->add(new EmojiIcon(QString::fromUtf8("🔬"), m_phone ? 34 : 52));
        column->add(text(m_content.intro,
                         AppText::body(m_phone ? 15 : 16,
                                       {.color = AppColors::ink, .height = 1.4, .weight = 700}),
                         Qt::AlignCenter));
        if (m_content.homeSafe) {
            const bool home = *m_content.homeSafe;
            auto* badge = boxed(
                text(home ? QStringLiteral("🏠 Гэрт хийж болно")
                          : QStringLiteral(
                              "🧑‍🔬 Зөвхөн томчуудын хяналттай"),
                     AppText::body(12.5, {.color = AppColors::ink, .weight = 900}), Qt::AlignCenter,
                     2),
                over(home ? AppColors::green : AppColors::red, 0.16), 999, QMarginsF(12, 5, 12, 5));
            badge->setObjectName(home ? QStringLiteral("lab-home-safe")
                                      : QStringLiteral("lab-adults-only"));
            column->add(badge);
        }
        if (!m_content.materials.isEmpty()) {
            column->add(heading(QStringLiteral("ХЭРЭГЛЭГДЭХҮҮН")));
            auto* chips = new Flow;
            chips->setSpacing(8);
            chips->setRunSpacing(8);
            chips->setRunAlign(MainAlign::Center);
            for (const QString& m : m_content.materials)
                chips->add(
                    boxed(text(m, AppText::body(13, {.color = AppColors::ink, .weight = 800}),
                               Qt::AlignCenter, 2),
                          over(AppColors::teal, 0.12), 12, QMarginsF(10, 5, 10, 5)));
            column->add(chips);
        }
        if (m_content.safety && !m_content.safety->trimmed().isEmpty()) {
            auto* row = new Row;
            row->setSpacing(8);
            row->add(new EmojiIcon(QString::fromUtf8("⚠️"), 22));
            row->addFlex(
                text(m_content.safety->trimmed(),
                     AppText::body(13.5, {.color = AppColors::ink, .height = 1.3, .weight = 800}),
                     Qt::AlignLeft | Qt::AlignVCenter),
                1, FlexFit::Tight);
            column->add(boxed(row, over(AppColors::gold, 0.18), 14, QMarginsF(12, 8, 12, 8)));
        }
        auto* start =
            pageButton(QStringLiteral("Туршилт эхлүүлэх"), false, 15, [this] { nextStep(); });
        start->setObjectName(QStringLiteral("lab-next"));
        column->add(start);
        break;
    }
    case Phase::steps: {
        column->setCrossAlign(CrossAlign::Center);
        auto* h =
            heading(trArgs(QStringLiteral("АЛХАМ {0} / {1}"),
                           {QString::number(walk.step() + 1), QString::number(walk.stepCount())}));
        h->setObjectName(QStringLiteral("lab-step-heading"));
        column->add(h);
        column->add(new EmojiIcon(walk.currentStep().emoji, 62, 56));
        column->add(
            text(walk.currentStep().text,
                 AppText::display(18, {.color = AppColors::ink, .height = 1.25, .weight = 800}),
                 Qt::AlignCenter));
        auto* next = pageButton(walk.onLastStep() ? QStringLiteral("Үр дүнг харах")
                                                  : QStringLiteral("Дараах"),
                                true, 14, [this] { nextStep(); });
        next->setObjectName(QStringLiteral("lab-next"));
        column->add(next);
        break;
    }
    case Phase::why: {
        column->setCrossAlign(CrossAlign::Stretch);
        column->add(heading(QStringLiteral("ЯАГААД ИНГЭДЭГ ВЭ? 🤔")));
        column->add(
            text(m_content.why->trimmed(),
                 AppText::body(15.5, {.color = AppColors::ink, .height = 1.45, .weight = 700}),
                 Qt::AlignLeft));
        auto* next =
            pageButton(QStringLiteral("Асуултад хариулах"), true, 14, [this] { nextStep(); });
        next->setObjectName(QStringLiteral("lab-next"));
        auto* centred = new Row;
        centred->setMainAlign(MainAlign::Center);
        centred->add(next);
        column->add(centred);
        break;
    }
    case Phase::quiz: {
        column->setCrossAlign(CrossAlign::Stretch);
        column->add(heading(QStringLiteral("ҮР ДҮН 🔎")));
        column->add(
            text(m_content.question.prompt,
                 AppText::display(18, {.color = AppColors::ink, .height = 1.15, .weight = 900}),
                 Qt::AlignLeft));
        for (int i = 0; i < m_content.question.options.size(); ++i) {
            auto* option = new LabOption(i, m_content.question.options[i], [this, i] { pick(i); });
            option->setPicked(m_picked == i);
            m_options.push_back(option);
        }
        m_rows = labOptionRows(int(m_options.size()), m_phone);
        column->add(new LabOptionRows(m_rows, m_options));
        break;
    }
    }
    auto* card = new DecoratedBox(column);
    BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 26;
    style.shadows = AppShadows::sticker();
    card->setBoxStyle(style);
    card->setPadding(QMarginsF(20, 18, 20, 20));
    card->setObjectName(QStringLiteral("lab-card"));
    // Room below the card for its sticker shadow, which the scrolling area would clip.
    auto* holder = new Padding(QMarginsF(4, 2, 4, 10), card);
    m_card = holder;
    m_scroll->setContent(holder);
    relayout();
}

void LabGame::nextStep()
{
    ensureWalk();
    const auto before = std::make_pair(m_walk->phase(), m_walk->step());
    m_walk->advance();
    if (before != std::make_pair(m_walk->phase(), m_walk->step()))
        rebuildCard();
}

void LabGame::pick(int option)
{
    m_picked = option;
    for (int i = 0; i < int(m_options.size()); ++i)
        m_options[size_t(i)]->setPicked(i == option);
    if (m_feedback == FeedbackState::wrong)
        setFeedback(FeedbackState::none, 0);
}

void LabGame::setFeedback(FeedbackState state, int resetAfterMs)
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

void LabGame::pressDone()
{
    ensureWalk();
    if (m_walk->phase() != LabWalk::Phase::quiz) {
        nextStep();
        return;
    }
    const bool right = m_picked && *m_picked == m_content.question.correct;
    if (ExamAttempt::report(this, right ? 1 : 0, 1))
        return;
    if (m_feedback == FeedbackState::correct)
        return;
    if (!m_picked) {
        setFeedback(FeedbackState::info, kInfoMs);
        return;
    }
    if (right) {
        setFeedback(FeedbackState::correct, 0);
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
    setFeedback(FeedbackState::wrong, kWrongMs);
}

void registerLabKind()
{
    registerActivityKind(QStringLiteral("lab"), [](const ActivityBuildContext& c) -> ActivityGame* {
        const auto* q = content::at(*c.data, "question");
        if (!q || !q->is_object())
            return nullptr;
        LabContent lab;
        lab.question = LabQuestion::fromMap(q->as_object());
        if (lab.question.options.size() < 2)
            return nullptr;
        // A question no option answers could never be finished.
        if (lab.question.correct < 0 || lab.question.correct >= lab.question.options.size()) {
            ErrorReporter::report(QStringLiteral("UnwinnableLab"),
                                  QStringLiteral("a lab question without a right option"), {},
                                  QStringLiteral("content"));
            return nullptr;
        }
        lab.intro = content::str(*c.data, "intro");
        lab.steps = content::records<LabStep>(*c.data, "steps");
        for (const QString& m : content::textList(content::at(*c.data, "materials")))
            if (!m.trimmed().isEmpty())
                lab.materials << m;
        lab.safety = content::optText(content::at(*c.data, "safety"));
        lab.why = content::optText(content::at(*c.data, "why"));
        if (const auto* home = content::at(*c.data, "homeSafe"); home && home->is_bool())
            lab.homeSafe = home->as_bool();
        return new LabGame(c.title, c.successLabel, std::move(lab), c.inputs,
                           c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
