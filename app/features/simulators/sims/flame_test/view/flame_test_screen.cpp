#include "app/features/simulators/sims/flame_test/view/flame_test_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/flame_test/view/flame_test_stage_painter.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/app/random.h"
#include "platform/time/curves.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QRandomGenerator>
#include <algorithm>

namespace zirvel::ft {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kStageFill = 0xFF0B0B13;
constexpr quint32 kCardFill = 0xFF141B2A;
constexpr quint32 kPink = 0xFFFF3D77;
constexpr quint32 kScoreOrange = 0xFFE05A24;
constexpr double kHeader = 40;
constexpr double kBottom = 58;
constexpr double kGap = 8;

QGraphicsWidget* squareButton(const QString& key, const QString& icon, const QString& name,
                              std::function<void()> onTap)
{
    auto* face = simCard(new ui::Align(Qt::AlignCenter, new EmojiIcon(icon, 22)),
                         simBox(ui::withAlpha(Qt::white, 0.9), QColor::fromRgba(AppColors::ink), 2, 10),
                         QMarginsF());
    return lab_panel::tappable(new ui::SizedBox(QSizeF(42, 42), face), key, zirvel::tr(name),
                               std::move(onTap));
}

// The header, then the stage and the right panel side by side no higher than 0.6 of the width,
// then (in the lab) the trays; the whole column centred in the height it gets.
class FtBody : public ui::LayoutBox {
public:
    FtBody(QGraphicsWidget* header, QGraphicsWidget* stage, QGraphicsWidget* right,
           QGraphicsWidget* bottom, std::function<bool()> quiz)
        : m_header(header), m_stage(stage), m_right(right), m_bottom(bottom), m_quiz(std::move(quiz))
    {
        for (QGraphicsWidget* w : {header, stage, right, bottom})
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() < 0 ? 1000 : constraint.width();
        return {w, kHeader + kGap + 0.6 * w + (m_quiz() ? 0 : kGap + kBottom)};
    }
    void arrange(const QRectF& content) override
    {
        const bool quiz = m_quiz();
        const double w = content.width();
        const double below = quiz ? 0 : kGap + kBottom;
        const double main = std::max(0.0, std::min(0.6 * w, content.height() - kHeader - kGap - below));
        const double top = content.top() + std::max(0.0, (content.height() - (kHeader + kGap + main + below)) / 2);
        place(m_header, QRectF(content.left(), top, w, kHeader));
        const double stageWidth = (w - 10) * 57 / 100;
        const double y = top + kHeader + kGap;
        place(m_stage, QRectF(content.left(), y, stageWidth, main));
        place(m_right, QRectF(content.left() + stageWidth + 10, y, w - 10 - stageWidth, main));
        place(m_bottom, quiz ? QRectF(content.left(), y + main, w, 0)
                             : QRectF(content.left(), y + main + kGap, w, kBottom));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_stage;
    QGraphicsWidget* m_right;
    QGraphicsWidget* m_bottom;
    std::function<bool()> m_quiz;
};

}  // namespace

FlameTestSimulator::FlameTestSimulator(QGraphicsItem* parent, std::optional<std::uint64_t> seed)
    : SimBareScreen(parent, 10)
    , m_rng(std::make_unique<platform::app::SeededRandom>(
          seed.value_or(QRandomGenerator::global()->generate64())))
    , m_lab(*m_rng)
    , m_flick(2000ms)
    , m_drop(550ms)
    , m_color(QColor::fromRgba(kFtEthanolFlame), 900ms, platform::time::curves::easeOut)
{
    setObjectName(QStringLiteral("flame-test"));
    const auto muted = ui::mutedWhileHidden(this);
    m_flick.setMuteQuery(muted);
    m_drop.setMuteQuery(muted);
    m_color.setMuteQuery(muted);
    m_flick.addListener([this] {
        burnFrame();
        showStage();
    });
    m_drop.addListener([this] { showStage(); });
    m_color.onChanged([this] { showStage(); });
    m_flick.repeat();

    m_header = new ui::Slot;
    m_overlay = new ui::Slot;
    m_right = new ui::Slot;
    m_bottom = new ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ft-stage"));
    auto* stageStack = new ui::Stack;
    stageStack->add(m_stage);
    stageStack->add(m_overlay);
    ui::BoxStyle stageStyle = simBox(QColor::fromRgba(kStageFill), QColor::fromRgba(AppColors::ink), 2.5, 18);
    auto* stageCard = simCard(stageStack, stageStyle, QMarginsF());
    stageCard->setClipInner(true);
    stageCard->setObjectName(QStringLiteral("ft-stage-card"));

    auto* body = new FtBody(m_header, stageCard, m_right, m_bottom, [this] { return m_lab.quiz(); });
    setBody(body);
    changed();
    m_color.jumpTo(QColor::fromRgba(kFtEthanolFlame));
}

FlameTestSimulator::~FlameTestSimulator() = default;

void FlameTestSimulator::drip()
{
    if (m_lab.quiz())
        return;
    m_lab.drip();
    m_drop.forward(0.0);
    changed();
}

void FlameTestSimulator::ignite()
{
    m_lab.ignite();
    changed();
}

void FlameTestSimulator::wash()
{
    m_lab.wash();
    changed();
}

void FlameTestSimulator::setTab(int tab)
{
    m_lab.setTab(tab);
    changed();
}

void FlameTestSimulator::select(const QString& id)
{
    m_lab.select(id);
    changed();
}

void FlameTestSimulator::toggleQuiz()
{
    m_lab.toggleQuiz();
    changed();
}

void FlameTestSimulator::answer(const QString& saltId)
{
    m_lab.answer(saltId);
    changed();
}

void FlameTestSimulator::next()
{
    m_lab.next();
    changed();
}

void FlameTestSimulator::restartQuiz()
{
    m_lab.restartQuiz();
    changed();
}

void FlameTestSimulator::changed()
{
    m_header->setChild(buildHeader());
    m_overlay->setChild(buildOverlay());
    m_right->setChild(buildRight());
    m_bottom->setChild(m_lab.quiz() ? nullptr : buildBottom());
    m_color.animateTo(QColor::fromRgba(m_lab.flameColor()));
    showStage();
    updateGeometry();
}

void FlameTestSimulator::burnFrame()
{
    if (!m_lab.lit() || m_lab.quiz()) {
        m_burnFrom.reset();
        return;
    }
    const platform::time::Micros now = platform::time::monotonicUs();
    if (m_burnFrom) {
        const std::vector<FtAmountRow> before = m_lab.amountRows();
        m_lab.burn(double(now - *m_burnFrom) / 1e6);
        if (!m_lab.lit()) {
            m_burnFrom.reset();
            changed();
            return;
        }
        const std::vector<FtAmountRow> after = m_lab.amountRows();
        if (after.size() != before.size() || after.front().amount != before.front().amount)
            m_right->setChild(buildRight());
    }
    m_burnFrom = now;
}

void FlameTestSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<FtStagePainter>(m_lab.stageInputs(), m_color.value(),
                                                         m_flick.value(), m_drop.value()));
}

QGraphicsWidget* FlameTestSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* title = simText(QStringLiteral("Дөлний будгийн туршилт"),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setObjectName(QStringLiteral("ft-title"));
    row->addFlex(title, 1);
    row->add(simIconPill({.key = QStringLiteral("ft-quiz-toggle"),
                          .icon = QStringLiteral("pic:dartboard-target"),
                          .label = QStringLiteral("Сорил"),
                          .active = m_lab.quiz(),
                          .onTap = [this] { toggleQuiz(); }}));
    if (!m_lab.quiz())
        row->add(simIconPill({.key = QStringLiteral("ft-wash"),
                              .icon = QStringLiteral("pic:rinse-shower"),
                              .label = QStringLiteral("Угаах"),
                              .onTap = [this] { wash(); }}));
    return row;
}

QGraphicsWidget* FlameTestSimulator::buildOverlay()
{
    auto* stack = new ui::Stack;
    if (m_lab.quiz()) {
        if (!m_lab.done()) {
            const QString line = trArgs(QStringLiteral("Оноо {0} · Асуулт {1}/10"),
                                        {QString::number(m_lab.score()),
                                         QString::number(m_lab.questionIndex() + 1)});
            auto* pill = simReadoutChip(line, QColor::fromRgba(kScoreOrange),
                                        QStringLiteral("ft-score"));
            stack->add(new ui::Padding(QMarginsF(0, 10, 0, 0), pill),
                       Qt::AlignTop | Qt::AlignHCenter);
        }
        return stack;
    }
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ft-drip-area"));
    area->setContent(new ui::SizedBox(QSizeF(120, 84)));
    area->setOnTap([this] { drip(); });
    ui::setSemantics(area, {.label = zirvel::tr(QStringLiteral("Дусаах")), .role = ui::SemanticsRole::Button});
    stack->add(area, Qt::AlignTop | Qt::AlignHCenter);
    auto* buttons = new ui::Column;
    buttons->setSpacing(8);
    buttons->add(squareButton(QStringLiteral("ft-drip"), QStringLiteral("pic:water-droplet"),
                              QStringLiteral("Дусаах"), [this] { drip(); }));
    buttons->add(squareButton(QStringLiteral("ft-ignite"), QStringLiteral("pic:flame"),
                              QStringLiteral("Асаах"), [this] { ignite(); }));
    stack->add(new ui::Padding(QMarginsF(0, 0, 10, 10), buttons), Qt::AlignBottom | Qt::AlignRight);
    return stack;
}

QGraphicsWidget* FlameTestSimulator::buildRight()
{
    if (m_lab.quiz())
        return buildQuiz();
    auto* column = new ui::Column;
    column->setSpacing(kGap);
    column->addFlex(buildAmounts(), 54, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addFlex(buildExplain(), 46, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* FlameTestSimulator::buildAmounts()
{
    const TextStyle heading = AppText::display(13, {.color = kPink, .weight = 900});
    const TextStyle cell = AppText::body(13, {.color = 0xFFFFFFFF, .weight = 700});
    auto* headings = new ui::Row;
    headings->addFlex(simText(QStringLiteral("Урвалж"), heading, 1, 9.0), 1);
    auto* amountHeading = simText(QStringLiteral("Хэмжээ"), heading, 1, 9.0);
    amountHeading->setTextAlign(Qt::AlignRight);
    headings->addFlex(amountHeading, 1);
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(headings, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 1), simCard(new ui::SizedBox(QSizeF(-1, 1)),
                                                       simBox(ui::withAlpha(Qt::white, 0.25), Qt::transparent, 0, 0),
                                                       QMarginsF())),
                ui::CrossAlign::Stretch);
    const std::vector<FtAmountRow> rows = m_lab.amountRows();
    if (rows.empty()) {
        auto* empty = simText(QStringLiteral("Таваг хоосон"),
                              AppText::body(13, {.color = 0xFF9AA3B5, .weight = 700}), 2, 9.0);
        empty->setTextAlign(Qt::AlignCenter);
        empty->setObjectName(QStringLiteral("ft-amounts-empty"));
        column->addFlex(new ui::Align(Qt::AlignCenter, empty), 1, ui::FlexFit::Tight,
                        ui::CrossAlign::Stretch);
    } else {
        auto* list = new ui::Column;
        list->setSpacing(4);
        for (const FtAmountRow& r : rows) {
            auto* line = new ui::Row;
            line->setObjectName(QStringLiteral("ft-amount-") + r.formula);
            line->addFlex(simText(r.formula, cell, 1, 9.0), 1);
            auto* amount = simText(r.amount, cell, 1, 9.0);
            amount->setTextAlign(Qt::AlignRight);
            line->addFlex(amount, 1);
            list->add(line, ui::CrossAlign::Stretch);
        }
        auto* scroll = simScrollArea(list);
        scroll->setObjectName(QStringLiteral("ft-amounts-list"));
        column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    auto* card = simCard(column, simBox(QColor::fromRgba(kCardFill), QColor::fromRgba(AppColors::ink), 2, 14),
                         QMarginsF(12, 10, 12, 10));
    card->setObjectName(QStringLiteral("ft-amounts"));
    return card;
}

QGraphicsWidget* FlameTestSimulator::buildExplain()
{
    const QColor dotColour = m_lab.lit() ? QColor::fromRgba(m_lab.flameColor())
                                         : QColor::fromRgba(0xFFFFF1DD);
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Start);
    auto* dot = simCard(new ui::SizedBox(QSizeF(12, 12)),
                        simBox(dotColour, QColor::fromRgba(AppColors::ink), 1.5, 7), QMarginsF());
    dot->setObjectName(QStringLiteral("ft-explain-dot"));
    row->add(new ui::Padding(QMarginsF(0, 3, 0, 0), dot));
    auto* text = lab_panel::label(m_lab.explain(), 12.5, 700, 0xFFFFFFFF);
    text->setObjectName(QStringLiteral("ft-explain"));
    auto* scroll = simScrollArea(text);
    row->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return simCard(row, simBox(QColor::fromRgba(kCardFill), QColor::fromRgba(AppColors::ink), 2, 14),
                   QMarginsF(12, 10, 12, 10));
}

QGraphicsWidget* FlameTestSimulator::buildQuiz()
{
    if (m_lab.done()) {
        const int score = m_lab.score();
        return simQuizResultCard(
            {.title = QStringLiteral("Сорил дууслаа"),
             .scoreLine = trArgs(QStringLiteral("Оноо: {0}/10"), {QString::number(score)}),
             .verdict = simQuizVerdict(score, kFtQuestions),
             .again = {.key = QStringLiteral("ft-restart"),
                       .icon = QStringLiteral("pic:dartboard-target"),
                       .label = QStringLiteral("Дахин"),
                       .active = true,
                       .onTap = [this] { restartQuiz(); }},
             .back = SimPillDef{.key = QStringLiteral("ft-exit"),
                                .icon = QStringLiteral("pic:stop-sign"),
                                .label = QStringLiteral("Гарах"),
                                .onTap = [this] { toggleQuiz(); }}});
    }
    auto* column = new ui::Column;
    column->setSpacing(8);
    auto* top = new ui::Row;
    top->setSpacing(8);
    top->addFlex(simText(QStringLiteral("Дөл ямар ионы өнгөтэй вэ?"),
                         AppText::display(16, {.color = AppColors::ink, .weight = 900}), 2, 10.0),
                 1);
    // The counter is digits only, the same in every language.
    auto* counter = new FitText(QString::number(m_lab.questionIndex() + 1) + QStringLiteral("/10"),
                                AppText::display(16, {.color = kScoreOrange, .weight = 900}));
    top->add(counter);
    column->add(top, ui::CrossAlign::Stretch);
    auto* hidden = new ui::SizedBox(QSizeF(-1, 4));
    hidden->setObjectName(QStringLiteral("ft-hidden-") + (m_lab.target() ? m_lab.target()->id : QString()));
    column->add(hidden, ui::CrossAlign::Stretch);
    const auto& choices = m_lab.choices();
    for (size_t r = 0; r < 2; ++r) {
        auto* line = new ui::Row;
        line->setSpacing(8);
        line->setCrossAlign(ui::CrossAlign::Stretch);
        for (size_t c = 0; c < 2; ++c) {
            const size_t index = 2 * r + c;
            if (index >= choices.size())
                break;
            const FtSalt* salt = choices[index];
            auto* pill = new ChoicePill(salt->ion, AppText::display(20, {.weight = 900}), 1, 14,
                                        QMarginsF(6, 6, 6, 6));
            pill->label()->setTextAlign(Qt::AlignHCenter);
            pill->label()->setMinFontSize(11);
            pill->setSubText(salt->element, AppText::body(11, {.weight = 700}));
            pill->subLabel()->setMinFontSize(8);
            const bool answered = m_lab.answered();
            pill->setLook(simChoiceLook(simChoiceState(answered, salt == m_lab.target(),
                                                       m_lab.picked() == salt->id)));
            pill->setObjectName(QStringLiteral("ft-choice-") + salt->id);
            ui::setSemantics(pill, {.label = zirvel::tr(salt->ion) + QLatin1Char(' ') + zirvel::tr(salt->element),
                                    .role = ui::SemanticsRole::Button,
                                    .enabled = !answered});
            if (!answered) {
                const QString id = salt->id;
                pill->setOnTap([this, id] { answer(id); });
            }
            line->addFlex(pill, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        }
        column->addFlex(line, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    const quint32 feedbackColour = !m_lab.answered() ? kSimQuizMuted
                                   : m_lab.answeredRight() ? kSimQuizRight
                                                           : kSimQuizWrong;
    auto* feedbackRow = new ui::Row;
    feedbackRow->setSpacing(8);
    feedbackRow->setCrossAlign(ui::CrossAlign::Center);
    auto* feedback = simText(m_lab.feedback(),
                             AppText::body(12.5, {.color = feedbackColour, .weight = 800}), 2, 8.0);
    feedback->setObjectName(QStringLiteral("ft-feedback"));
    feedbackRow->addFlex(feedback, 1);
    if (m_lab.answered())
        feedbackRow->add(simIconPill({.key = QStringLiteral("ft-next"),
                                      .icon = QStringLiteral("pic:dartboard-target"),
                                      .label = m_lab.questionIndex() == kFtQuestions - 1
                                                   ? QStringLiteral("Дүн харах")
                                                   : QStringLiteral("Дараах ▶"),
                                      .active = true,
                                      .onTap = [this] { next(); },
                                      .height = 30,
                                      .textSize = 12}));
    column->add(new ui::SizedBox(QSizeF(-1, 34), feedbackRow), ui::CrossAlign::Stretch);
    auto* card = whiteCard(column, 12, 18);
    card->setObjectName(QStringLiteral("ft-quiz"));
    return card;
}

QGraphicsWidget* FlameTestSimulator::buildTile(const QString& id, const QString& formula,
                                               const QString& name, quint32 color)
{
    const bool selected = m_lab.selected() == id;
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->add(simCard(new ui::SizedBox(QSizeF(-1, 5)),
                        simBox(QColor::fromRgba(color), Qt::transparent, 0, 2.5), QMarginsF()),
                ui::CrossAlign::Stretch);
    auto* f = simText(formula, AppText::display(13, {.color = AppColors::ink, .weight = 900}), 1, 8.0);
    f->setTextAlign(Qt::AlignHCenter);
    column->add(f, ui::CrossAlign::Stretch);
    // Salt names run long in some languages: two lines, shrinking, rather than cut.
    auto* n = simText(name, AppText::body(9, {.color = AppColors::muted, .height = 1.0, .weight = 700}), 2, 5.5);
    n->setTextAlign(Qt::AlignHCenter);
    column->add(n, ui::CrossAlign::Stretch);
    const QColor fill = selected ? ui::overWhite(QColor::fromRgba(color), 0.28) : QColor(Qt::white);
    auto* card = simCard(column, simBox(fill, QColor::fromRgba(AppColors::ink), selected ? 2.4 : 1.4, 10),
                         QMarginsF(4, 4, 4, 3));
    return lab_panel::tappable(card, QStringLiteral("ft-tile-") + id, zirvel::tr(formula) + QLatin1Char(' ') + zirvel::tr(name),
                               [this, id] { select(id); }, selected);
}

QGraphicsWidget* FlameTestSimulator::buildBottom()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* tabs = new ui::Column;
    tabs->setSpacing(4);
    tabs->addFlex(simIconPill({.key = QStringLiteral("ft-tab-ethanol"),
                               .label = QStringLiteral("Этанол"),
                               .active = m_lab.tab() == 0,
                               .onTap = [this] { setTab(0); },
                               .height = 27,
                               .textSize = 11}),
                  1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    tabs->addFlex(simIconPill({.key = QStringLiteral("ft-tab-salts"),
                               .label = QStringLiteral("Давснууд"),
                               .active = m_lab.tab() == 1,
                               .onTap = [this] { setTab(1); },
                               .height = 27,
                               .textSize = 11}),
                  1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->add(new ui::SizedBox(QSizeF(90, -1), tabs), ui::CrossAlign::Stretch);
    if (m_lab.tab() == 1) {
        for (const FtSalt& salt : ftSalts())
            row->addFlex(buildTile(salt.id, salt.formula, salt.name, salt.color), 1,
                         ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    } else {
        row->add(new ui::SizedBox(QSizeF(150, -1),
                                  buildTile(kFtEthanol, QStringLiteral("C₂H₅OH"),
                                            QStringLiteral("этанол"), kFtEthanolFlame)),
                 ui::CrossAlign::Stretch);
        row->addFlex(simReadableText(zirvel::tr(QStringLiteral("Спирт хөх дөлөөр шатна. Дуслын товчоор "
                                                       "таваг руу дусаагаад асаа.")),
                                     AppText::body(12, {.color = AppColors::ink, .weight = 700}),
                                     {.maxLines = 3, .minFontSize = 8.0,
                                      .align = Qt::AlignLeft | Qt::AlignVCenter,
                                      .tapKey = QStringLiteral("ft-ethanol-hint")}),
                     1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    }
    return row;
}

}  // namespace zirvel::ft
