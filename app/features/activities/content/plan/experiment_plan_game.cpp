#include "app/features/activities/content/plan/experiment_plan_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/kit/choice_button.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/kit/game_card.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QPainter>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kStrike = 0xFFD94B3D;
constexpr quint32 kMeanFill = 0xFFFFF1DD;

quint32 roleColour(EpRole role)
{
    switch (role) {
    case EpRole::iv:
        return 0xFFE97A2B;
    case EpRole::dv:
        return 0xFF3D84C6;
    case EpRole::cv:
        break;
    }
    return 0xFF4F9E53;
}

QString roleName(EpRole role)
{
    switch (role) {
    case EpRole::iv:
        return QStringLiteral("iv");
    case EpRole::dv:
        return QStringLiteral("dv");
    case EpRole::cv:
        break;
    }
    return QStringLiteral("cv");
}

// Children placed in a grid of weighted columns and rows of given heights.
class GridBox : public LayoutBox {
public:
    GridBox(std::vector<double> columns, double gap)
        : m_columns(std::move(columns))
        , m_gap(gap)
    {
    }
    void addRow(double height, std::vector<QGraphicsWidget*> cells)
    {
        for (QGraphicsWidget* c : cells)
            if (c)
                adopt(c);
        m_rows.push_back({height, std::move(cells)});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        double h = 0;
        for (const auto& r : m_rows)
            h += r.height + m_gap;
        return {std::max(0.0, constraint.width()), std::max(0.0, h - m_gap)};
    }
    void arrange(const QRectF& content) override
    {
        double total = 0;
        for (double w : m_columns)
            total += w;
        const double free = content.width() - m_gap * (m_columns.size() - 1);
        double top = content.top();
        for (const auto& r : m_rows) {
            double left = content.left();
            for (size_t i = 0; i < m_columns.size(); ++i) {
                const double w = free * m_columns[i] / total;
                if (i < r.cells.size() && r.cells[i])
                    place(r.cells[i], QRectF(left, top, w, r.height));
                left += w + m_gap;
            }
            top += r.height + m_gap;
        }
    }

private:
    struct Row {
        double height;
        std::vector<QGraphicsWidget*> cells;
    };
    std::vector<double> m_columns;
    double m_gap;
    std::vector<Row> m_rows;
};

// A coloured header cell or a plain box with centred, shrinking text.
class TextCell : public LayoutBox {
public:
    TextCell(const QString& text, TextStyle style, int lines, double minSize, QColor fill,
             QColor edge)
        : m_fill(fill)
        , m_edge(edge)
    {
        m_text = new FitText(text, style);
        m_text->setMaxLines(lines);
        m_text->setMinFontSize(minSize);
        m_text->setTextAlign(Qt::AlignCenter);
        adopt(m_text);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
        p->setPen(m_edge.isValid() ? QPen(m_edge, 2) : QPen(Qt::NoPen));
        p->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 8, 8);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(3, 1, -3, -1)); }

private:
    QColor m_fill;
    QColor m_edge;
    FitText* m_text;
};

// The red line through an outlier, drawn over its text.
class StrikeLine : public QGraphicsWidget {
public:
    explicit StrikeLine(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setZValue(1);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor::fromRgba(kStrike), 1.6));
        const QRectF r = rect();
        p->drawLine(QPointF(r.left() + r.width() * 0.2, r.center().y()),
                    QPointF(r.right() - r.width() * 0.2, r.center().y()));
    }
};

class StruckCell : public LayoutBox {
public:
    StruckCell(TextCell* cell)
        : m_cell(cell)
        , m_line(new StrikeLine(this))
    {
        adopt(cell);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        place(m_cell, content);
        m_line->setGeometry(content);
    }

private:
    TextCell* m_cell;
    StrikeLine* m_line;
};

// Fills its height by rows whose height depends on the height it gets.
class FillRows : public LayoutBox {
public:
    using Build = std::function<QGraphicsWidget*(double height)>;
    explicit FillRows(Build build)
        : m_build(std::move(build))
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        if (!m_child || m_builtFor != content.height()) {
            if (m_child) {
                release(m_child);
                m_child->deleteLater();
            }
            m_child = m_build(content.height());
            m_builtFor = content.height();
            adopt(m_child);
        }
        place(m_child, content);
    }

private:
    Build m_build;
    QGraphicsWidget* m_child = nullptr;
    double m_builtFor = -1;
};

}  // namespace

ExperimentPlanGame::ExperimentPlanGame(Content content, ActivityGameInputs inputs,
                                       QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_c(std::move(content))
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] { update(); },
              [this] {
                  m_wrongRows.clear();
                  m_wrongChoices.clear();
              }})
{
    setObjectName(QStringLiteral("experiment-plan-game"));
    freshRoles();
    adopt(m_frame);
    update();
}

void ExperimentPlanGame::freshRoles()
{
    m_roles.clear();
    if (const EpVariablesPart* v = part().variables())
        m_roles.assign(v->rows.size(), std::nullopt);
}

QString ExperimentPlanGame::stepHeading() const
{
    const int count = int(m_c.def.parts.size());
    if (count < 2)
        return {};
    return trArgs(QStringLiteral("Алхам {0} / {1}"),
                  {QString::number(m_partIndex + 1), QString::number(count)});
}

void ExperimentPlanGame::tapRole(int row, EpRole role)
{
    if (m_flow.solved() || row < 0 || row >= int(m_roles.size()))
        return;
    m_roles[size_t(row)] = m_roles[size_t(row)] == role ? std::nullopt : std::optional(role);
    m_flow.clearWrong();
    update();
}

void ExperimentPlanGame::tapLine(int index)
{
    if (m_flow.solved())
        return;
    if (!m_picked.erase(index))
        m_picked.insert(index);
    m_flow.clearWrong();
    update();
}

void ExperimentPlanGame::tapOption(int index)
{
    if (m_flow.solved())
        return;
    m_chosen = index;
    m_flow.clearWrong();
    update();
}

bool ExperimentPlanGame::answered() const
{
    if (const EpVariablesPart* v = part().variables())
        return v->complete(m_roles);
    if (part().pick())
        return !m_picked.empty();
    return m_chosen.has_value();
}

bool ExperimentPlanGame::right() const
{
    if (!answered())
        return false;
    if (const EpVariablesPart* v = part().variables())
        return v->check(m_roles);
    if (const EpPickPart* p = part().pick())
        return p->check(m_picked);
    return m_chosen == part().choice()->correct;
}

void ExperimentPlanGame::nextStep()
{
    ++m_partIndex;
    freshRoles();
    m_picked.clear();
    m_chosen.reset();
    m_wrongRows.clear();
    m_wrongChoices.clear();
}

void ExperimentPlanGame::pressDone()
{
    const bool isAnswered = answered();
    const bool isRight = right();
    if (ExamAttempt::isActive(this)) {
        if (isAnswered)
            m_examResults.insert(m_partIndex, isRight);
        if (isAnswered && !isLast()) {
            nextStep();
            update();
            return;
        }
        ExamAttempt::report(this, int(std::count(m_examResults.begin(), m_examResults.end(), true)),
                            int(m_c.def.parts.size()));
        return;
    }
    if (m_flow.solved())
        return;
    if (isRight && !isLast()) {
        nextStep();
        m_flow.flashCorrect(zirvel::tr(QStringLiteral("Зөв!")));
    } else if (isRight) {
        const bool review = std::any_of(m_c.def.parts.begin(), m_c.def.parts.end(),
                                        [](const EpPart& p) { return !p.explain.isEmpty(); });
        if (review)
            m_flow.finishWithReview();
        else
            m_flow.finishCorrect(this);
    } else {
        if (const EpVariablesPart* v = part().variables())
            m_wrongRows = v->wrongRows(m_roles);
        m_wrongChoices.clear();
        if (const EpPickPart* p = part().pick()) {
            for (int line : m_picked)
                if (!p->answer.count(line))
                    m_wrongChoices.insert(line);
        } else if (part().choice() && m_chosen) {
            m_wrongChoices.insert(*m_chosen);
        }
        m_flow.showWrong();
    }
    update();
}

std::vector<BioReviewItem> ExperimentPlanGame::reviewItems() const
{
    std::vector<BioReviewItem> items;
    for (const EpPart& p : m_c.def.parts)
        items.push_back({p.prompt, p.answerText(m_c.def.simpleTerms), p.explain});
    return items;
}

void ExperimentPlanGame::inputsChanged()
{
    update();
}

void ExperimentPlanGame::update()
{
    BioActivityFrame::Inputs in;
    in.title = m_c.title;
    in.instruction = m_c.instruction;
    in.stage = [this](const BioLayout& layout) { return stage(layout.wide, layout.stageWidth); };
    in.stageFollowsWidth = true;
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

QGraphicsWidget* ExperimentPlanGame::stage(bool wide, double width)
{
    const EpChoicePart* choice = part().choice();
    const bool withResults = choice && choice->results;
    double leftWidth = withResults ? std::clamp(width / 2, 220.0, 560.0)
                                   : std::clamp(width * (part().variables() ? 0.26 : 0.30), 128.0, 330.0);
    auto* left = new LinearBox(Qt::Vertical);
    auto* question = buildBioPromptCard(zirvel::tr(QStringLiteral("Асуулт")), m_c.def.question, {},
                                        wide);
    question->setObjectName(QStringLiteral("ep-question"));
    left->add(question, CrossAlign::Stretch);
    left->addSpacing(wide ? 10 : 7);
    left->addFlex(withResults ? resultsCard(*choice->results, wide) : stepCard(wide, false), 1,
                  FlexFit::Tight, CrossAlign::Stretch);

    QGraphicsWidget* answer = nullptr;
    if (part().variables()) {
        answer = variablesTable(wide);
    } else if (part().pick()) {
        answer = lineList(wide);
    } else if (withResults) {
        auto* column = new LinearBox(Qt::Vertical);
        column->add(stepCard(wide, true), CrossAlign::Stretch);
        column->addSpacing(wide ? 10 : 6);
        column->addFlex(options(wide), 1, FlexFit::Tight, CrossAlign::Stretch);
        answer = column;
    } else {
        answer = options(wide);
    }
    auto* row = new LinearBox(Qt::Horizontal);
    row->setObjectName(QStringLiteral("ep-part-%1").arg(m_partIndex));
    row->add(new SizedBox(QSizeF(leftWidth, -1), left), CrossAlign::Stretch);
    row->addSpacing(wide ? 16 : 10);
    row->addFlex(answer, 1, FlexFit::Tight, CrossAlign::Stretch);
    return row;
}

QGraphicsWidget* ExperimentPlanGame::stepCard(bool wide, bool compact)
{
    auto* column = new LinearBox(Qt::Vertical);
    if (const QString heading = stepHeading(); !heading.isEmpty()) {
        auto* h = new FitText(heading, AppText::body(wide ? 13 : 11.5, {.color = AppColors::inkSoft,
                                                                         .letterSpacing = 0.4,
                                                                         .weight = 800}));
        h->setObjectName(QStringLiteral("ep-step"));
        column->add(h, CrossAlign::Stretch);
        column->addSpacing(4);
    }
    auto* prompt = new FitText(part().prompt, AppText::display(wide ? 18 : 14.5,
                                                               {.color = AppColors::ink, .weight = 900}));
    prompt->setObjectName(QStringLiteral("ep-prompt"));
    prompt->setMaxLines(compact ? 3 : 6);
    prompt->setMinFontSize(10);
    column->add(prompt, CrossAlign::Stretch);
    return buildGameCard(column, {}, 0, wide);
}

QGraphicsWidget* ExperimentPlanGame::variablesTable(bool wide)
{
    const EpVariablesPart& v = *part().variables();
    const bool exam = ExamAttempt::isActive(this);
    auto* rows = new FillRows([this, &v, wide, exam](double height) -> QGraphicsWidget* {
        const double header = wide ? 50 : 40;
        const double gap = wide ? 6 : 4;
        const int n = int(v.rows.size());
        const double line = std::max(0.0, std::min((height - header - gap * n) / n, wide ? 60.0 : 46.0));
        auto* grid = new GridBox({13, 11, 11, 11}, gap);
        std::vector<QGraphicsWidget*> head{nullptr};
        for (EpRole role : {EpRole::iv, EpRole::dv, EpRole::cv}) {
            const QColor colour = QColor::fromRgba(roleColour(role));
            // The role colour at 18 % over white.
            const QColor fill = QColor::fromRgbF(1 - 0.18f * (1 - colour.redF()), 1 - 0.18f * (1 - colour.greenF()),
                                    1 - 0.18f * (1 - colour.blueF()));
            auto* cell = new TextCell(epRoleTitle(role, m_c.def.simpleTerms),
                                      AppText::body(wide ? 14 : 11.5, {.color = AppColors::ink, .weight = 900}),
                                      3, 8, fill, colour);
            cell->setObjectName(QStringLiteral("ep-head-") + roleName(role));
            head.push_back(cell);
        }
        grid->addRow(header, head);
        for (int i = 0; i < n; ++i) {
            const bool wrong = !exam && m_wrongRows.count(i);
            auto* label = new TextCell(v.rows[size_t(i)].label,
                                       AppText::body(wide ? 15 : 12.5,
                                                     {.color = wrong ? 0xFFD94B3D : AppColors::ink,
                                                      .weight = 800}),
                                       3, 8.5, wrong ? QColor::fromRgba(0xFFFDE3DE) : QColor(Qt::white),
                                       QColor::fromRgba(0x8C7A6B63));
            label->setObjectName(QStringLiteral("ep-row-%1").arg(i));
            std::vector<QGraphicsWidget*> cells{label};
            for (EpRole role : {EpRole::iv, EpRole::dv, EpRole::cv}) {
                ChoiceButton::Look look;
                look.radius = 12;
                look.chosenFill = QColor::fromRgba(roleColour(role));
                look.centreCheck = true;
                const bool chosen = i < int(m_roles.size()) && m_roles[size_t(i)] == role;
                auto* b = new ChoiceButton({}, chosen, look, [this, i, role] {
                    QMetaObject::invokeMethod(this, [this, i, role] { tapRole(i, role); },
                                              Qt::QueuedConnection);
                });
                setSemantics(b, {.label = epRoleTitle(role, m_c.def.simpleTerms),
                                 .role = SemanticsRole::Button,
                                 .selected = chosen});
                b->setObjectName(QStringLiteral("ep-var-%1-").arg(i) + roleName(role));
                cells.push_back(b);
            }
            grid->addRow(line, cells);
        }
        return grid;
    });
    rows->setObjectName(QStringLiteral("ep-variables"));
    return rows;
}

QGraphicsWidget* ExperimentPlanGame::lineList(bool wide)
{
    const EpPickPart& p = *part().pick();
    auto* grid = new ChoiceGrid(int(p.lines.size()),
                                {.gap = wide ? 8.0 : 5.0, .columnMax = wide ? 66.0 : 52.0,
                                 .gridMax = 0, .allowGrid = false},
                                [this, &p, wide](int i, bool) -> QGraphicsWidget* {
                                    ChoiceButton::Look look;
                                    look.fontSize = wide ? 16 : 13;
                                    look.radius = 14;
                                    look.checkBox = true;
                                    look.maxHeight = wide ? 66 : 52;
                                    look.wrong = m_wrongChoices.count(i) > 0;
                                    auto* b = new ChoiceButton(p.lines[i], m_picked.count(i) > 0, look, [this, i] {
                                        QMetaObject::invokeMethod(this, [this, i] { tapLine(i); },
                                                                  Qt::QueuedConnection);
                                    });
                                    b->setObjectName(QStringLiteral("ep-line-%1").arg(i));
                                    return b;
                                });
    grid->setObjectName(QStringLiteral("ep-pick"));
    return grid;
}

QGraphicsWidget* ExperimentPlanGame::options(bool wide)
{
    const EpChoicePart& c = *part().choice();
    auto* grid = new ChoiceGrid(int(c.options.size()),
                                {.gap = wide ? 8.0 : 6.0, .columnMax = wide ? 70.0 : 56.0,
                                 .gridMax = 0, .allowGrid = false},
                                [this, &c, wide](int i, bool) -> QGraphicsWidget* {
                                    ChoiceButton::Look look;
                                    look.fontSize = wide ? 17 : 13.5;
                                    look.radius = 16;
                                    look.maxHeight = wide ? 70 : 56;
                                    look.wrong = m_wrongChoices.count(i) > 0;
                                    auto* b = new ChoiceButton(c.options[i], m_chosen == i, look, [this, i] {
                                        QMetaObject::invokeMethod(this, [this, i] { tapOption(i); },
                                                                  Qt::QueuedConnection);
                                    });
                                    b->setObjectName(QStringLiteral("ep-opt-%1").arg(i));
                                    return b;
                                });
    grid->setObjectName(QStringLiteral("ep-options"));
    return grid;
}

QGraphicsWidget* ExperimentPlanGame::resultsCard(const EpResults& r, bool wide)
{
    const bool comma = m_c.decimalComma;
    auto* table = new FillRows([r, wide, comma](double height) -> QGraphicsWidget* {
        const int repeats = r.repeats();
        const double header = wide ? 44 : 32;
        const int n = int(r.rows.size());
        const double line = std::max(0.0, std::min((height - header - 3.0 * n) / std::max(1, n),
                                                    wide ? 44.0 : 34.0));
        std::vector<double> columns{14};
        if (repeats < 2) {
            columns.push_back(14);
        } else {
            for (int j = 0; j < repeats; ++j)
                columns.push_back(7);
            columns.push_back(11);
        }
        auto* grid = new GridBox(columns, 3);
        const TextStyle headStyle = AppText::body(wide ? 13 : 10.5, {.color = AppColors::ink, .weight = 900});
        const TextStyle cellStyle = AppText::body(wide ? 16 : 13, {.color = AppColors::ink, .weight = 700});
        const QColor meanFill = QColor::fromRgba(kMeanFill);
        auto withUnitText = [&r](const QString& text) {
            return r.unit.trimmed().isEmpty() ? text : text + QStringLiteral(" (") + r.unit + u')';
        };
        std::vector<QGraphicsWidget*> head{new TextCell(r.head, headStyle, 2, 7.5, {}, {})};
        if (repeats < 2) {
            head.push_back(new TextCell(withUnitText(r.measure), headStyle, 2, 7.5, {}, {}));
        } else {
            for (int j = 0; j < repeats; ++j)
                head.push_back(new TextCell(trArgs(QStringLiteral("{0}-р"), {QString::number(j + 1)}),
                                            headStyle, 1, 7.5, {}, {}));
            head.push_back(new TextCell(withUnitText(zirvel::tr(QStringLiteral("Дундаж"))), headStyle,
                                        2, 7.5, meanFill, {}));
        }
        grid->addRow(header, head);
        for (int i = 0; i < n; ++i) {
            std::vector<QGraphicsWidget*> cells{new TextCell(r.rows[size_t(i)].label, cellStyle, 1,
                                                             7.5, {}, {})};
            cells.back()->setObjectName(QStringLiteral("ep-res-row-%1").arg(i));
            for (size_t j = 0; j < r.rows[size_t(i)].values.size(); ++j) {
                const bool outlier = r.outliers.count({i, int(j)}) > 0;
                TextStyle style = cellStyle;
                if (outlier)
                    style = AppText::body(wide ? 16 : 13, {.color = kGrey, .weight = 700});
                auto* cell = new TextCell(r.format(comma, r.rows[size_t(i)].values[j]), style, 1, 7.5,
                                          {}, {});
                QGraphicsWidget* shown = outlier ? static_cast<QGraphicsWidget*>(new StruckCell(cell))
                                                 : cell;
                shown->setObjectName(QStringLiteral("ep-res-%1-%2").arg(i).arg(j));
                cells.push_back(shown);
            }
            if (repeats >= 2) {
                auto* mean = new TextCell(r.format(comma, r.meanRounded(i)),
                                          AppText::body(wide ? 16 : 13, {.color = AppColors::ink, .weight = 900}),
                                          1, 7.5, meanFill, {});
                mean->setObjectName(QStringLiteral("ep-mean-%1").arg(i));
                cells.push_back(mean);
            }
            grid->addRow(line, cells);
        }
        return grid;
    });
    const bool anyOutlier = !r.outliers.empty();
    auto* note = new FitText(anyOutlier ? QStringLiteral("Жишээ өгөгдөл. Зурааслсан нь гажиг утга.")
                                        : QStringLiteral("Жишээ өгөгдөл."),
                             AppText::body(wide ? 13 : 10.5, {.color = AppColors::inkSoft, .weight = 600}));
    note->setMaxLines(1);
    note->setMinFontSize(8);
    note->setObjectName(QStringLiteral("ep-results-note"));
    auto* column = new LinearBox(Qt::Vertical);
    column->addFlex(table, 1, FlexFit::Tight, CrossAlign::Stretch);
    column->addSpacing(4);
    column->add(note, CrossAlign::Stretch);
    auto* card = buildGameCard(column, {}, 0, wide);
    card->setObjectName(QStringLiteral("ep-results"));
    return card;
}

QSizeF ExperimentPlanGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void ExperimentPlanGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void registerExperimentPlanKind()
{
    registerActivityKind(QStringLiteral("experiment_plan"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             auto def = ExperimentPlanDef::tryParse(*c.data);
                             if (!def)
                                 return nullptr;
                             ExperimentPlanGame::Content content{
                                 c.title, content::str(*c.data, "instruction"), c.successLabel,
                                 std::move(*def), c.decimalComma};
                             return new ExperimentPlanGame(std::move(content), c.inputs,
                                                           c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel::biokit
