#include "app/features/activities/content/chart/graph_read_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/kit/choice_button.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/kit/game_card.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QPainter>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kWrongRed = 0xFFD94B3D;

// "= 3,5 мл" in a rounded box; "?" in grey while nothing is typed.
class AnswerBox : public LayoutBox {
public:
    AnswerBox(const QString& shown, const QString& unit, bool wrong, bool wide)
        : m_wrong(wrong)
        , m_wide(wide)
    {
        const double size = wide ? 26 : 21;
        auto* row = new LinearBox(Qt::Horizontal);
        row->setMainAlign(MainAlign::Center);
        // l10n: source only
        row->add(new FitText(QStringLiteral("= "), AppText::display(size, {.weight = 900})),
                 CrossAlign::Center);
        auto* value = new FitText(shown.isEmpty() ? QStringLiteral("?") : shown,  // l10n: source only
                                  AppText::display(size, {.color = shown.isEmpty() ? 0xFF9A8C86
                                                                                   : AppColors::ink,
                                                          .weight = 900}));
        value->setMaxLines(1);
        value->setMinFontSize(12);
        row->addFlex(value, 1, FlexFit::Loose, CrossAlign::Center);
        if (!unit.isEmpty()) {
            row->addSpacing(6);
            row->add(new FitText(unit, AppText::display(size * 0.8, {.weight = 800})),
                     CrossAlign::Center);
        }
        m_row = row;
        adopt(row);
        setObjectName(QStringLiteral("graph-answer"));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(Qt::white);
        p->setPen(QPen(QColor::fromRgba(m_wrong ? kWrongRed : AppColors::ink), 2.5));
        p->drawRoundedRect(rect().adjusted(1.25, 1.25, -1.25, -1.25), 16, 16);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 200, m_wide ? 64.0 : 52.0};
    }
    void arrange(const QRectF& content) override { place(m_row, content.adjusted(12, 4, -12, -4)); }

private:
    bool m_wrong;
    bool m_wide;
    QGraphicsWidget* m_row;
};

}  // namespace

GraphReadGame::GraphReadGame(Content content, ActivityGameInputs inputs,
                             QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_c(std::move(content))
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] {
                  // The typed answer's box and the chosen option show the wrong state; a pick
                  // drag keeps its area.
                  if (!current().pickX())
                      rebuild();
                  else {
                      refreshPick();
                      update();
                  }
              },
              [] {}})
{
    setObjectName(QStringLiteral("graph-read-game"));
    adopt(m_frame);
    update();
}

QString GraphReadGame::num(double x, int decimals) const
{
    return fmtNum(m_c.decimalComma, decimals, x);
}

void GraphReadGame::pointer(QPointF p, QSizeF size)
{
    if (!current().pickX() || m_flow.solved())
        return;
    const ChartStyle style{.wide = m_wide, .decimalComma = m_c.decimalComma};
    const QRectF plot = chartPlotRect(m_c.chart, size, style);
    if (m_c.chart.isBar()) {
        if (const auto c = chartCategoryAt(m_c.chart, plot, p.x()))
            m_pickCat = *c;
    } else {
        const double px = std::clamp(p.x(), plot.left(), plot.right());
        m_pickX = m_c.chart.x.snapValue(chartPxToX(m_c.chart.x, plot, px));
    }
    m_flow.clearWrong();
    update();
    refreshPick();
}

bool GraphReadGame::pickRefused() const
{
    return !ExamAttempt::isActive(this) && m_flow.feedback() == FeedbackState::wrong;
}

void GraphReadGame::refreshPick()
{
    if (auto* view = static_cast<GraphChartView*>(m_view.data()))
        view->setPick(m_pickX, m_pickCat, pickRefused());
    if (m_readout) {
        const auto text = pickText();
        m_readout->setVisible(text.has_value());
        if (text)
            static_cast<FitText*>(static_cast<DecoratedBox*>(m_readout.data())->child())
                ->setText(zirvel::tr(QStringLiteral("Таны сонголт:")) + u' ' + *text);
    }
}

void GraphReadGame::key(const QString& k)
{
    if (!current().value() || m_flow.solved())
        return;
    m_entry = applyKeypadKey(m_entry, k);
    m_flow.clearWrong();
    rebuild();
}

void GraphReadGame::choose(int option)
{
    if (!current().mcq() || m_flow.solved())
        return;
    m_choice = option;
    m_flow.clearWrong();
    rebuild();
}

bool GraphReadGame::answered() const
{
    const GraphQuestion& q = current();
    if (q.pickX())
        return m_c.chart.isBar() ? m_pickCat.has_value() : m_pickX.has_value();
    if (q.value())
        return parseEntry(m_entry).has_value();
    return m_choice.has_value();
}

bool GraphReadGame::correct() const
{
    const GraphQuestion& q = current();
    if (const PickXQuestion* p = q.pickX())
        return p->check(m_pickCat, m_pickX);
    if (const ValueQuestion* v = q.value())
        return v->check(m_entry);
    return m_choice == q.mcq()->correct;
}

void GraphReadGame::nextStep()
{
    ++m_index;
    m_pickX.reset();
    m_pickCat.reset();
    m_choice.reset();
    m_entry.clear();
}

void GraphReadGame::pressDone()
{
    const bool isAnswered = answered();
    const bool right = isAnswered && correct();
    if (ExamAttempt::isActive(this)) {
        if (isAnswered)
            m_examResults.insert(m_index, right);
        if (isAnswered && !isLast()) {
            nextStep();
            rebuild();
            return;
        }
        // A done without an answer ends the attempt with the points so far.
        ExamAttempt::report(this, int(std::count(m_examResults.begin(), m_examResults.end(), true)),
                            int(m_c.questions.size()));
        return;
    }
    if (m_flow.solved())
        return;
    if (right && isLast()) {
        const bool review = std::any_of(m_c.questions.begin(), m_c.questions.end(),
                                        [](const GraphQuestion& q) { return !q.explain.isEmpty(); });
        if (review)
            m_flow.finishWithReview();
        else
            m_flow.finishCorrect(this);
    } else if (right) {
        nextStep();
        m_flow.flashCorrect(zirvel::tr(QStringLiteral("Зөв!")));
    } else {
        m_flow.showWrong();
    }
    rebuild();
}

std::optional<QString> GraphReadGame::pickText() const
{
    if (m_c.chart.isBar()) {
        if (!m_pickCat)
            return std::nullopt;
        return zirvel::tr(m_c.chart.x.categories.value(*m_pickCat));
    }
    if (!m_pickX)
        return std::nullopt;
    return withUnit(num(*m_pickX, m_c.chart.x.snapDecimals()), m_c.chart.x.unit);
}

QString GraphReadGame::answerText(const GraphQuestion& q) const
{
    if (const PickXQuestion* p = q.pickX()) {
        if (p->category)
            return m_c.chart.x.categories.value(*p->category);
        return withUnit(num(p->x, m_c.chart.x.snapDecimals()), m_c.chart.x.unit);
    }
    if (const ValueQuestion* v = q.value())
        return withUnit(num(v->answer), v->unit);
    return q.mcq()->options.value(q.mcq()->correct);
}

std::vector<BioReviewItem> GraphReadGame::reviewItems() const
{
    std::vector<BioReviewItem> items;
    for (const GraphQuestion& q : m_c.questions)
        items.push_back({q.prompt, answerText(q), q.explain});
    return items;
}

void GraphReadGame::inputsChanged()
{
    update();
}

void GraphReadGame::rebuild()
{
    ++m_generation;
    update();
}

void GraphReadGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_c.title;
    in.instruction = m_c.instruction;
    in.stage = [this](const BioLayout& layout) -> QGraphicsWidget* {
        const auto key = std::tuple(m_index, layout.wide, m_generation);
        if (m_stage && key == m_stageKey)
            return m_stage;
        m_stageKey = key;
        m_stage = stage(layout.wide);
        return m_stage;
    };
    const bool anyValue = std::any_of(m_c.questions.begin(), m_c.questions.end(),
                                      [](const GraphQuestion& q) { return q.value() != nullptr; });
    in.reserveTray = anyValue;
    if (current().value()) {
        in.tray = [this](const BioLayout& layout) -> QGraphicsWidget* {
            auto* keypad = new BioKeypad(
                [this](const QString& k) {
                    QMetaObject::invokeMethod(this, [this, k] { key(k); }, Qt::QueuedConnection);
                },
                m_c.decimalComma);
            keypad->setObjectName(QStringLiteral("graph-keypad"));
            return buildBioTray(new SizedBox(QSizeF(-1, layout.wide ? 56 : 46), keypad));
        };
    }
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_c.successLabel);
    in.feedbackText = m_flow.feedbackText();
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    if (m_flow.reviewing())
        in.review = BioReview{zirvel::tr(m_c.successLabel), reviewItems(), inputs().completing,
                              [this] { finish(); }};
    m_frame->setInputs(std::move(in));
}

QGraphicsWidget* GraphReadGame::stage(bool wide)
{
    m_wide = wide;
    const bool pick = current().pickX() != nullptr;
    auto* view = new GraphChartView(m_c.chart, ChartStyle{.wide = wide, .decimalComma = m_c.decimalComma});
    view->setObjectName(QStringLiteral("graph-area"));
    if (pick)
        view->setPick(m_pickX, m_pickCat, pickRefused());
    m_view = pick ? view : nullptr;
    auto* area = new GestureArea;
    area->setContent(view);
    if (pick) {
        auto at = [this, area](QPointF p) {
            const QSizeF size = area->size();
            QMetaObject::invokeMethod(this, [this, p, size] { pointer(p, size); },
                                      Qt::QueuedConnection);
        };
        area->setOnTapDown(at);
        area->setOnPanStart(at);
        area->setOnPanUpdate([at](const PanUpdate& u) { at(u.local); });
        area->setOnPanEnd([](const PanEnd&) {});
    }
    m_area = area;
    auto* row = new LinearBox(Qt::Horizontal);
    row->addFlex(buildGameCard(area, m_c.intro, 2, wide), 150, FlexFit::Tight, CrossAlign::Stretch);
    row->addSpacing(wide ? 18 : 12);
    row->addFlex(panel(wide), 100, FlexFit::Tight, CrossAlign::Stretch);
    return row;
}

QGraphicsWidget* GraphReadGame::panel(bool wide)
{
    const GraphQuestion& q = current();
    auto* column = new LinearBox(Qt::Vertical);
    column->add(buildBioPromptCard(QStringLiteral("%1 / %2").arg(m_index + 1).arg(m_c.questions.size()),
                                   q.prompt, {}, wide),
                CrossAlign::Stretch);
    column->addSpacing(wide ? 12 : 8);
    if (q.pickX()) {
        auto* hint = new FitText(m_c.chart.isBar()
                                     ? QStringLiteral("Багана дээр дарахад сонгогдоно.")
                                     : QStringLiteral("График дээр дарахад цэг тавигдана. Цэгийг чирж байрыг нь засаж болно."),
                                 AppText::body(wide ? 14 : 12.5, {.color = 0xFF6B5A55, .weight = 600}));
        hint->setMaxLines(3);
        hint->setMinFontSize(10);
        hint->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        column->add(hint, CrossAlign::Stretch);
        auto* readout = buildPickReadout(pickText().value_or(QString()), wide);
        readout->setVisible(pickText().has_value());
        m_readout = readout;
        column->addSpacing(8);
        column->add(readout, CrossAlign::Center);
    } else if (const ValueQuestion* v = q.value()) {
        column->add(new AnswerBox(showEntry(m_entry, m_c.decimalComma), v->unit,
                                  m_flow.feedback() == FeedbackState::wrong, wide),
                    CrossAlign::Stretch);
    } else if (const McqQuestion* m = q.mcq()) {
        const int count = int(m->options.size());
        auto* grid = new ChoiceGrid(
            count, {.gap = 6, .columnMax = wide ? 64.0 : 52.0, .gridMax = wide ? 76.0 : 64.0},
            [this, m, wide](int i, bool inGrid) -> QGraphicsWidget* {
                ChoiceButton::Look look;
                look.fontSize = wide ? 16 : 13.5;
                look.maxLines = inGrid ? 3 : 2;
                look.radius = inGrid ? 14 : -1;
                look.maxHeight = inGrid ? (wide ? 76 : 64) : (wide ? 64 : 52);
                look.wrong = m_choice == i && m_flow.feedback() == FeedbackState::wrong;
                auto* b = new ChoiceButton(m->options[i], m_choice == i, look, [this, i] {
                    QMetaObject::invokeMethod(this, [this, i] { choose(i); }, Qt::QueuedConnection);
                });
                b->setObjectName(QStringLiteral("graph-opt-%1").arg(i));
                return b;
            });
        grid->setObjectName(QStringLiteral("graph-options"));
        column->addFlex(grid, 1, FlexFit::Tight, CrossAlign::Stretch);
    }
    return column;
}

QSizeF GraphReadGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void GraphReadGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

bool GraphReadGame::keyPressed(const platform::ui::KeyPress& press)
{
    if (press.isEnter()) {
        pressDone();
        return true;
    }
    const auto k = keypadKeyOf(press);
    if (!k || !current().value())
        return false;
    key(*k);
    return true;
}

void registerGraphReadKind()
{
    registerActivityKind(
        QStringLiteral("graph_read"), [](const ActivityBuildContext& c) -> ActivityGame* {
            const boost::json::value* chartValue = c.data->if_contains("chart");
            auto chart = chartValue ? GraphChart::tryParse(*chartValue) : std::nullopt;
            if (!chart)
                return nullptr;
            const boost::json::value* list = c.data->if_contains("questions");
            auto questions = list ? GraphQuestion::parseAll(*list, *chart)
                                  : std::vector<GraphQuestion>{};
            if (questions.empty())
                return nullptr;
            GraphReadGame::Content content;
            content.title = c.title;
            content.instruction = content::str(*c.data, "instruction");
            content.intro = bioStr(c.data->if_contains("intro"));
            content.successLabel = c.successLabel;
            content.chart = std::move(*chart);
            content.questions = std::move(questions);
            content.decimalComma = c.decimalComma;
            return new GraphReadGame(std::move(content), c.inputs,
                                     c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel::biokit
