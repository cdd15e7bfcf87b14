#include "app/features/activities/content/lab/calc_game.h"

#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

const QString kBackspace = QString::fromUtf8("⌫");
const QString kSign = QString::fromUtf8("±");

// One key of the pad; the whole box takes taps.
class CalcKey : public GestureArea {
public:
    CalcKey(QString label, bool tinted)
        : m_label(std::move(label))
        , m_tinted(tinted)
    {
        setFlag(ItemHasNoContents, false);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
        if (r.width() <= 0 || r.height() <= 0)
            return;
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        p->setBrush(m_tinted ? overWhite(AppColors::orange, 0.16) : QColor(Qt::white));
        const double radius = std::min(14.0, r.height() / 2);
        p->drawRoundedRect(r, radius, radius);
        const double size = std::clamp(r.height() * 0.45, 10.0, 26.0);
        p->setFont(AppText::display(size, {.weight = 900}).font());
        p->setPen(QColor::fromRgba(AppColors::ink));
        p->drawText(r, Qt::AlignCenter, zirvel::tr(m_label));
    }

private:
    QString m_label;
    bool m_tinted;
};

}  // namespace

// The answer line of a card: "= ", the answer or a grey "?", the unit; green when solved, red
// when a check found it wrong (until it is changed).
class CalcAnswerBox : public QGraphicsWidget {
public:
    explicit CalcAnswerBox(QString unit)
        : m_unit(std::move(unit))
    {
        setFlag(ItemHasNoContents, false);
        setPreferredSize(200, 56);
        setMinimumSize(40, 56);
        setMaximumHeight(56);
    }
    void show(const QString& text, bool solved, bool wrong)
    {
        if (text == m_text && solved == m_solved && wrong == m_wrong)
            return;
        m_text = text;
        m_solved = solved;
        m_wrong = wrong && !solved;
        update();
    }
    const QString& text() const { return m_text; }
    bool solved() const { return m_solved; }
    bool wrong() const { return m_wrong; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
        const QColor green = QColor::fromRgba(AppColors::green);
        const QColor red = QColor::fromRgba(AppColors::red);
        p->setPen(QPen(m_solved ? green : m_wrong ? red : QColor::fromRgba(AppColors::ink), 2.5));
        p->setBrush(m_solved  ? overWhite(AppColors::green, 0.16)
                    : m_wrong ? overWhite(AppColors::red, 0.12)
                              : QColor::fromRgba(AppColors::cream));
        p->drawRoundedRect(r, 16, 16);
        const QFont big = AppText::display(24, {.weight = 900}).font();
        const QFont unit = AppText::display(16, {.weight = 800}).font();
        double x = r.left() + 16;
        auto draw = [&](const QString& text, const QFont& font, QColor colour) {
            p->setFont(font);
            p->setPen(colour);
            const double w = QFontMetricsF(font).horizontalAdvance(text);
            p->drawText(QRectF(x, r.top(), w + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += w;
        };
        const QColor ink = QColor::fromRgba(AppColors::ink);
        draw(QStringLiteral("= "), big, ink);
        if (m_text.isEmpty())
            draw(QStringLiteral("?"), big, QColor::fromRgba(AppColors::muted));
        else
            draw(zirvel::tr(m_text), big, ink);
        if (!m_unit.isEmpty()) {
            x += 8;
            draw(unitText(m_unit), unit, QColor::fromRgba(AppColors::inkSoft));
        }
        if (m_solved) {
            const QRectF check(r.right() - 38, r.center().y() - 13, 26, 26);
            p->setPen(Qt::NoPen);
            p->setBrush(green);
            p->drawEllipse(check);
            QPainterPath mark;
            mark.moveTo(check.left() + 7, check.center().y());
            mark.lineTo(check.left() + 11.5, check.bottom() - 8);
            mark.lineTo(check.right() - 7, check.top() + 8);
            p->setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPath(mark);
        }
    }

private:
    QString m_unit;
    QString m_text;
    bool m_solved = false;
    bool m_wrong = false;
};

// A block shrunk, down to 0.6, to fit a height; laid out wider as it shrinks so its text wraps
// into fewer lines. It is drawn and hit through the same scale.
class CalcFitDown : public LayoutBox {
public:
    explicit CalcFitDown(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
        child->setTransformOriginPoint(0, 0);
    }
    void setMaxHeight(double maxHeight)
    {
        if (maxHeight == m_maxHeight)
            return;
        m_maxHeight = maxHeight;
        updateGeometry();
    }
    double scale() const { return m_fit.scale; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = constraint.width() < 0 ? measure(m_child).width() : constraint.width();
        const calc::FitDown fit = calc::fitDown(width, m_maxHeight, [this](double w) {
            return measure(m_child, QSizeF(w, -1)).height();
        });
        return {width, fit.height()};
    }
    void arrange(const QRectF& content) override
    {
        m_fit = calc::fitDown(content.width(), m_maxHeight, [this](double w) {
            return measure(m_child, QSizeF(w, -1)).height();
        });
        place(m_child, QRectF(content.left(), content.top(), m_fit.layoutWidth, m_fit.childHeight));
        m_child->setScale(m_fit.scale);
    }

private:
    QGraphicsWidget* m_child;
    double m_maxHeight = std::numeric_limits<double>::infinity();
    calc::FitDown m_fit;
};

CalcGame::CalcGame(const QString& title, const QString& successLabel,
                   std::vector<content::CalcProblem> problems, bool decimalComma,
                   bool fitProblemText, ActivityGameInputs inputs, QGraphicsWidget* backButton,
                   QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_problems(std::move(problems))
    , m_decimalComma(decimalComma)
    , m_fitText(fitProblemText)
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("calc-game"));
    m_title = new FitText(title, AppText::display(21, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    adopt(m_title);

    m_pager = new Pager;
    m_pager->setObjectName(QStringLiteral("calc-pager"));
    for (int i = 0; i < int(m_problems.size()); ++i)
        m_pager->addPage(makeCard(i));
    connect(m_pager, &Pager::currentPageChanged, this, [this](int page) {
        m_current = page;
        refresh();
    });
    if (m_problems.size() > 1)
        m_dots = new PageDotsBar(QStringLiteral("calc"), int(m_problems.size()),
                                 {[this] { return m_current; },
                                  [this](int i) -> quint32 {
                                      if (i == m_current)
                                          return AppColors::teal;
                                      if (ExamAttempt::isActive(this))
                                          return m_answers.contains(i) && !answer(i).isEmpty()
                                                     ? AppColors::yellow
                                                     : AppColors::white;
                                      return walk().right(i) ? AppColors::green : AppColors::white;
                                  },
                                  [this](int i) { goTo(i); }},
                                 // Dots only show the way; the chevrons and swipes turn.
                                 PageDotsBar::Look{.height = 10, .currentWidth = 20,
                                                   .otherWidth = 10, .dotsTakeTaps = false});
    m_keypad = makeKeypad();
    m_stage = new ArrangeBox([this](const QRectF& r) {
        const double part = std::max(0.0, r.width() - 14) / 9;
        const QRectF column(r.left(), r.top(), 5 * part, r.height());
        double dotsHeight = 0;
        if (m_dots) {
            dotsHeight = ArrangeBox::measure(m_dots).height();
            ArrangeBox::place(m_dots, QRectF(column.left(), column.bottom() - dotsHeight,
                                             column.width(), dotsHeight));
            dotsHeight += 8;
        }
        ArrangeBox::place(m_pager, QRectF(column.left(), column.top(), column.width(),
                                          std::max(0.0, column.height() - dotsHeight)));
        ArrangeBox::place(m_keypad, QRectF(r.left() + 5 * part + 14, r.top(), 4 * part, r.height()));
    });
    m_stage->adopt(m_pager);
    if (m_dots)
        m_stage->adopt(m_dots);
    m_stage->adopt(m_keypad);
    adopt(m_stage);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, successLabel);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("calc-done"), [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
    refresh();
}

QGraphicsWidget* CalcGame::makeCard(int index)
{
    const content::CalcProblem& problem = m_problems[size_t(index)];
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    auto* count = new FitText(trArgs(QStringLiteral("БОДЛОГО {0} / {1}"),
                                     {QString::number(index + 1), QString::number(m_problems.size())}),
                              AppText::display(12, {.color = AppColors::teal, .letterSpacing = 1.5,
                                                    .weight = 900}));
    if (m_fitText)
        header->addFlex(count, 1, FlexFit::Loose);
    else
        header->add(count);
    header->addStretch();
    const QString hint = problem.hint.value_or(QString()).trimmed();
    if (!hint.isEmpty()) {
        auto* hintPill = new ChoicePill(QString::fromUtf8("💡 Заавар харах"),
                                        AppText::display(12, {.weight = 900}), 1, 14,
                                        QMarginsF(10, 4, 10, 4));
        ChoicePill::Look look;
        look.fill = QColor::fromRgba(AppColors::yellow);
        hintPill->setLook(look);
        hintPill->setObjectName(QStringLiteral("calc-hint-%1").arg(index));
        hintPill->setOnTap([this, index] { showHint(index); });
        header->add(hintPill);
        m_hintPills.push_back(hintPill);
    }

    auto* body = new Column;
    body->setCrossAlign(CrossAlign::Stretch);
    auto* prompt = body->add(
        new FitText(problem.prompt, AppText::display(17, {.color = AppColors::ink, .weight = 800})));
    // Long statements wrap in full: the card scrolls (or, for biology, scales) rather than shrink
    // the type line by line.
    prompt->setMaxLines(400);
    if (!problem.given.isEmpty()) {
        body->addSpacing(10);
        auto* given = new Flow;
        given->setSpacing(6);
        given->setRunSpacing(6);
        for (const QString& item : problem.given) {
            auto* chip = new ChoicePill(item, AppText::body(13, {.weight = 700}), 2, 12,
                                        QMarginsF(10, 4, 10, 4));
            ChoicePill::Look look;
            look.fill = QColor::fromRgba(AppColors::cream);
            look.borderWidth = 1.5;
            chip->setLook(look);
            given->add(chip);
        }
        body->add(given);
    }
    if (!problem.formula.value_or(QString()).isEmpty()) {
        body->addSpacing(10);
        // A formula is written as given, never translated.
        auto* formula = body->add(new FitText({}, AppText::display(15, {.color = AppColors::inkSoft,
                                                                        .weight = 800})));
        formula->setText(QString::fromUtf8("🔑 ") + *problem.formula);
        formula->setMaxLines(3);
        formula->setObjectName(QStringLiteral("calc-formula-%1").arg(index));
    }
    QGraphicsWidget* scrolled = body;
    CalcFitDown* fit = nullptr;
    if (m_fitText) {
        fit = new CalcFitDown(body);
        scrolled = fit;
    }
    m_bodies.push_back(fit);
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(scrolled);

    auto* answerBox = new CalcAnswerBox(problem.unit);
    answerBox->setObjectName(QStringLiteral("calc-answer-%1").arg(index));
    m_answerBoxes.push_back(answerBox);

    auto* inside = new ArrangeBox([header, scroll, answerBox, fit](const QRectF& r) {
        const double headerHeight = ArrangeBox::measure(header, QSizeF(r.width(), -1)).height();
        ArrangeBox::place(header, QRectF(r.left(), r.top(), r.width(), headerHeight));
        const double answerHeight = 56;
        ArrangeBox::place(answerBox, QRectF(r.left(), r.bottom() - answerHeight, r.width(), answerHeight));
        const QRectF bodyRect(r.left(), r.top() + headerHeight + 10, r.width(),
                              std::max(0.0, r.height() - headerHeight - 10 - answerHeight - 10));
        if (fit)
            fit->setMaxHeight(bodyRect.height());
        ArrangeBox::place(scroll, bodyRect);
    });
    inside->adopt(header);
    inside->adopt(scroll);
    inside->adopt(answerBox);
    auto* card = whiteCard(inside, 14, 22);
    card->setObjectName(QStringLiteral("calc-card-%1").arg(index));
    // A little room so the card's shadow is not cut by the neighbouring page.
    auto* page = new SizedBox;
    page->setChild(card);
    page->setPadding(QMarginsF(4, 2, 4, 8));
    return page;
}

QGraphicsWidget* CalcGame::makeKeypad()
{
    std::vector<CalcKey*> keys;
    for (const QString& key : calc::keypadKeys()) {
        const QString label = key == QLatin1String(".") && m_decimalComma ? QStringLiteral(",") : key;
        auto* button = new CalcKey(label, key == kBackspace || key == kSign);
        button->setObjectName(QStringLiteral("calc-key-") + key);
        button->setOnTap([this, key] { tapKey(key); });
        keys.push_back(button);
    }
    auto* pad = new ArrangeBox([keys](const QRectF& r) {
        const QSizeF cell = calc::keypadCell(r.size());
        for (int i = 0; i < int(keys.size()); ++i) {
            const int row = i / 3;
            const int col = i % 3;
            ArrangeBox::place(keys[size_t(i)], QRectF(r.left() + col * (cell.width() + 8),
                                                      r.top() + row * (cell.height() + 8),
                                                      cell.width(), cell.height()));
        }
    });
    pad->setObjectName(QStringLiteral("calc-keypad"));
    for (CalcKey* key : keys)
        key->setParentItem(pad);
    return pad;
}

QGraphicsWidget* CalcGame::stage() const
{
    return m_stage;
}

Overlay* CalcGame::hintDialog() const
{
    return static_cast<Overlay*>(m_hint.data());
}

QString CalcGame::answer(int problem) const
{
    if (auto it = m_answers.find(problem); it != m_answers.end())
        return it->second;
    return {};
}

QString CalcGame::shownAnswer(int problem) const
{
    return m_answerBoxes[size_t(problem)]->text();
}

bool CalcGame::solvedShown(int problem) const
{
    return m_answerBoxes[size_t(problem)]->solved();
}

bool CalcGame::wrongShown(int problem) const
{
    return m_answerBoxes[size_t(problem)]->wrong();
}

double CalcGame::bodyScale(int problem) const
{
    const CalcFitDown* fit = m_bodies[size_t(problem)];
    return fit ? fit->scale() : 1.0;
}

AnswerWalk CalcGame::walk() const
{
    return {m_current, int(m_problems.size()), [this](int i) { return !answer(i).isEmpty(); },
            [this](int i) { return calc::isRight(answer(i), m_problems[size_t(i)]); }};
}

void CalcGame::tapKey(const QString& key)
{
    m_answers[m_current] = calc::applyKey(answer(m_current), key);
    m_checkedWrong.erase(m_current);
    m_cycle.clearWrong();
    refresh();
}

void CalcGame::goTo(int index)
{
    m_pager->animateToPage(std::clamp(index, 0, int(m_problems.size()) - 1), kTurnMs);
}

void CalcGame::pressDone()
{
    const AnswerWalk w = walk();
    m_cycle.pressPaged(w, [this](int page) { goTo(page); }, [this, &w] {
        // Every answer the check found wrong stays red until it is changed.
        for (int i = 0; i < w.count; ++i)
            if (w.answered(i) && !w.right(i))
                m_checkedWrong.insert(i);
        refresh();
    });
}

void CalcGame::showHint(int problem)
{
    OverlayHost* host = OverlayHost::of(this);
    const QString hint = m_problems[size_t(problem)].hint.value_or(QString()).trimmed();
    if (!host || hint.isEmpty() || m_hint)
        return;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(new FitText(QString::fromUtf8("💡 Заавар — бодолт"),
                            AppText::display(18, {.color = AppColors::ink, .weight = 900})));
    column->addSpacing(10);
    auto* text = new FitText(hint, AppText::body(15, {.color = AppColors::inkSoft, .weight = 600}));
    text->setMaxLines(40);
    text->setObjectName(QStringLiteral("calc-hint-text"));
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setContent(text);
    column->addFlex(scroll, 1, FlexFit::Loose);
    column->addSpacing(12);
    auto* close = new ChoicePill(QStringLiteral("Ойлголоо"), AppText::display(15, {.weight = 900}), 1,
                                 20, QMarginsF(18, 8, 18, 8));
    ChoicePill::Look look;
    look.fill = QColor::fromRgba(AppColors::teal);
    look.text = AppColors::white;
    look.borderWidth = 2.5;
    close->setLook(look);
    close->setObjectName(QStringLiteral("calc-hint-close"));
    close->setOnTap([this] {
        if (Overlay* dialog = hintDialog())
            dialog->close();
    });
    column->add(close, CrossAlign::End);
    auto* panel = new SizedBox;
    panel->setChild(whiteCard(column, 18, 24));
    panel->setMaxSize(QSizeF(640, 360));
    DialogOptions options;
    options.opener = this;
    Overlay* dialog = host->openDialog(panel, options);
    m_hint = dialog;
    dialog->onClosed([this](const OverlayValue&) { m_hint = nullptr; });
}

void CalcGame::arrange(const QRectF& content)
{
    const double w = content.width();
    const double titleWidth = std::max(0.0, w - 180);
    const double titleHeight = measure(m_title, QSizeF(titleWidth, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 18, titleWidth, titleHeight));
    // The stage starts under the pill's band.
    const double headerBottom = content.top() + 18 + titleHeight;
    QRectF stage = calc::stageRect(content.size()).translated(content.topLeft());
    stage.setTop(std::min(stage.bottom(),
                          std::max(stage.top(), headerBottom + feedbackBandHeight(m_banner, content))));
    place(m_stage, stage);
    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - done.height(), done.width(),
                         done.height()));
    if (!m_placed) {
        m_placed = true;
        refresh();
    }
}

void CalcGame::refresh()
{
    const bool exam = ExamAttempt::isActive(this);
    const AnswerWalk w = walk();
    for (int i = 0; i < int(m_problems.size()); ++i)
        m_answerBoxes[size_t(i)]->show(calc::shown(answer(i), m_decimalComma), !exam && w.right(i),
                                       !exam && m_checkedWrong.count(i) > 0);
    // An exam gives no hints; the game learns it runs in one once it is placed.
    for (QGraphicsWidget* pill : m_hintPills)
        pill->setVisible(!exam);
    if (m_dots)
        m_dots->refresh();
}

bool CalcGame::keyPressed(const platform::ui::KeyPress& press)
{
    if (press.isEnter()) {
        pressDone();
        return true;
    }
    const auto key = biokit::keypadKeyOf(press);
    if (!key)
        return false;
    tapKey(*key);
    return true;
}

void registerCalcKind()
{
    registerActivityKind(
        QStringLiteral("calc"),
        [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<content::CalcProblem> problems = calc::readProblems(*c.data);
            if (problems.empty())
                return nullptr;
            return new CalcGame(c.title, c.successLabel, std::move(problems), c.decimalComma,
                                c.bioSubject, c.inputs, c.backButton ? c.backButton() : nullptr);
        },
        [](const boost::json::object& data) { return !calc::readProblems(data).empty(); });
}

}  // namespace zirvel
