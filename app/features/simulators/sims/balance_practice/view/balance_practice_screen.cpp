#include "app/features/simulators/sims/balance_practice/view/balance_practice_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kTeal = 0xFF0D9D88;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kNote = 0xFFE05A24;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kMutedBrown = 0xFF7A6B63;

QColor rgb(quint32 c)
{
    return QColor::fromRgba(c);
}

TextStyle display(double size, quint32 colour = AppColors::ink, int weight = 900)
{
    return AppText::display(size, {.color = colour, .weight = weight});
}

QString equationText(const BpTask& t)
{
    QStringList left, right;
    for (const QString& f : t.reactants)
        left << rl::rlSub(f);
    for (const QString& f : t.products)
        right << rl::rlSub(f);
    return left.join(QStringLiteral(" + ")) + QStringLiteral(" → ") +
           right.join(QStringLiteral(" + "));
}

QGraphicsWidget* tapArea(QGraphicsWidget* content, const QString& key, std::function<void()> tap)
{
    auto* area = new ui::GestureArea;
    area->setContent(content);
    area->setOnTap(std::move(tap));
    area->setObjectName(key);
    ui::setSemantics(area, {.role = ui::SemanticsRole::Button});
    return area;
}

// A white chevron pointing up or down.
class ChevronPainter final : public ui::Painter {
public:
    explicit ChevronPainter(bool up) : m_up(up) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        const double s = std::min(size.width(), size.height()) * 0.28;
        const QPointF c(size.width() / 2, size.height() / 2);
        const double d = m_up ? -1 : 1;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, std::max(1.5, s * 0.45), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({c + QPointF(-s, -d * s * 0.5), c + QPointF(0, d * s * 0.5),
                                        c + QPointF(s, -d * s * 0.5)}));
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const ChevronPainter&>(old).m_up != m_up;
    }

private:
    bool m_up;
};

}  // namespace

BalancePracticeSimulator::BalancePracticeSimulator(std::vector<BpTask> tasks, QStringList groups,
                                                   QString title, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_model(std::move(tasks), std::move(groups))
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("balance-practice"));
    m_body = new platform::ui::Slot;
    auto* back = simLoneBackButton();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Start);
    row->add(new ui::Padding(QMarginsF(14, 14, 12, 0), back));
    auto* limited = new ui::SizedBox({-1, -1}, m_body);
    limited->setMaxSize(QSizeF(1100, 640));
    row->addFlex(new ui::Padding(QMarginsF(0, 14, 0, 12), limited), 1, ui::FlexFit::Tight,
                 ui::CrossAlign::Stretch);
    row->addSpacing(80);
    m_host = minLayoutSize(row, kMinSize.width(), kMinSize.height());
    adopt(m_host);
    rebuild();
}

QSizeF BalancePracticeSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void BalancePracticeSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    // The board's height at this size: the screen laid out at no less than the minimum, the
    // content at most 640 high below its margins, less the title row.
    const double scale = std::min({content.width() / kMinSize.width(),
                                   content.height() / kMinSize.height(), 1.0});
    const double height = scale > 0 ? content.height() / scale : 0;
    const bool roomy = std::min(height - 26, 640.0) - 60 > 420;
    if (roomy != m_roomy) {
        m_roomy = roomy;
        QTimer::singleShot(0, this, [this] { rebuild(); });
    }
}

void BalancePracticeSimulator::bump(int index, int step)
{
    m_model.bump(index, step);
    rebuild();
}

void BalancePracticeSimulator::toggleAnswer()
{
    m_model.toggleAnswer();
    rebuild();
}

void BalancePracticeSimulator::chooseGroup(const QString& group)
{
    m_model.chooseGroup(group);
    m_listOffset = 0;
    rebuild();
}

void BalancePracticeSimulator::chooseTask(int index)
{
    m_model.chooseTask(index);
    rebuild();
}

void BalancePracticeSimulator::reset()
{
    m_model.reset();
    rebuild();
}

void BalancePracticeSimulator::rebuild()
{
    if (auto* old = qobject_cast<ui::ScrollView*>(m_list))
        m_listOffset = old->offset();
    m_body->setChild(content());
    // The rebuilt list keeps its place once it is laid out.
    QTimer::singleShot(0, this, [list = QPointer<QObject>(m_list.data()), offset = m_listOffset] {
        if (auto* scroll = qobject_cast<ui::ScrollView*>(list.data()))
            scroll->setOffset(offset);
    });
}

QGraphicsWidget* BalancePracticeSimulator::content()
{
    auto* column = new ui::Column;
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->setSpacing(12);
    top->addFlex(simText(m_title, display(22), 1, 12.0), 1);
    auto* progress = simText(
        trArgs(QStringLiteral("{0} / {1} тэнцүүлсэн"),
               {QString::number(m_model.solved().size()), QString::number(m_model.tasks().size())}),
        AppText::body(13, {.color = kMutedBrown, .weight = 800}));
    progress->setObjectName(QStringLiteral("bp-progress"));
    top->add(progress);
    column->add(new ui::SizedBox(QSizeF(-1, 54), top), ui::CrossAlign::Stretch);
    column->addSpacing(6);
    auto* panels = new ui::Row;
    panels->setSpacing(12);
    panels->addFlex(picker(), 36, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    panels->addFlex(board(m_roomy), 64, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addFlex(panels, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* BalancePracticeSimulator::picker()
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    auto* pills = new ui::Flow;
    pills->setSpacing(6);
    pills->setRunSpacing(6);
    for (const QString& g : m_model.groups()) {
        const bool chosen = g == m_model.group();
        auto* label = simText(g, AppText::body(12, {.color = chosen ? AppColors::white : AppColors::ink,
                                                   .weight = 900}));
        auto* pill = simCard(label,
                             chosen ? simBox(rgb(kTeal), ink(), 2.4, 999)
                                    : simBox(Qt::white, ink(), 1.4, 999),
                             QMarginsF(12, 6, 12, 6));
        pills->add(tapArea(pill, QStringLiteral("bp-group-") + g, [this, g] { chooseGroup(g); }));
    }
    column->add(pills, ui::CrossAlign::Stretch);

    auto* rows = new ui::Column;
    rows->setSpacing(6);
    const auto list = m_model.list();
    const bool compact = simCompactWidth(this);
    for (size_t i = 0; i < list.size(); ++i) {
        const BpTask& t = *list[i];
        const bool chosen = int(i) == std::clamp(m_model.taskIndex(), 0, int(list.size()) - 1);
        auto* lines = new ui::Column;
        auto* title = simText(t.title, AppText::body(12.5, {.color = AppColors::ink, .weight = 900}),
                              compact ? 2 : 1, compact ? 9.0 : 12.5);
        if (compact)
            title->setWholeWords(true);
        lines->add(title, ui::CrossAlign::Stretch);
        lines->add(simText(equationText(t), AppText::body(10.5, {.color = kMutedBrown, .weight = 700}),
                           1, 7.0),
                   ui::CrossAlign::Stretch);
        auto* inner = new ui::Row;
        inner->setCrossAlign(ui::CrossAlign::Center);
        inner->setSpacing(6);
        inner->addFlex(lines, 1);
        if (m_model.solved().contains(t.id)) {
            auto* check = kitIcon(KitIcon::check, 18, kGreen);
            check->setObjectName(QStringLiteral("bp-solved-") + t.id);
            inner->add(check);
        }
        auto* card = simCard(inner,
                             chosen ? simBox(ui::overWhite(rgb(kOrange), 0.18), rgb(kOrange), 2.6, 12)
                                    : simBox(Qt::white, ink(), 1.2, 12),
                             QMarginsF(10, 6, 10, 6));
        rows->add(tapArea(card, QStringLiteral("bp-task-") + t.id,
                          [this, i] { chooseTask(int(i)); }),
                  ui::CrossAlign::Stretch);
    }
    auto* scroll = simScrollArea(rows);
    m_list = scroll;
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return simCard(column, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.25), 1.6, 20),
                   QMarginsF(8, 8, 8, 8));
}

QGraphicsWidget* BalancePracticeSimulator::board(bool roomy)
{
    const double k = roomy ? 1.4 : 1.0;
    const BpTask& t = m_model.task();
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(simText(t.title, display(17), 1, 10.0), ui::CrossAlign::Stretch);
    if (t.note) {
        auto* note = simReadableText(bpNoteText(*t.note),
                                     AppText::body(11.5, {.color = kNote, .weight = 800}),
                                     {.maxLines = 2, .minFontSize = 9.0,
                                      .tapKey = QStringLiteral("bp-note")});
        column->add(note, ui::CrossAlign::Stretch);
    }

    // The equation: one column of buttons and coefficient per term.
    auto* equation = new ui::Row;
    equation->setCrossAlign(ui::CrossAlign::Center);
    equation->setSpacing(6 * k);
    const double buttonHeight = std::clamp((120 * k - 40 * k) / 2, 20 * k, 30 * k);
    const auto sign = [&](const QString& s) {
        equation->add(simText(s, display(20 * k)));
    };
    const auto button = [&](int i, bool up) {
        auto* face = simCard(new ui::PainterView(std::make_shared<ChevronPainter>(up)),
                             simBox(rgb(kBlue), ink(), 1.4, 8), {});
        const QString key = QStringLiteral("bp-coef-%1-%2").arg(i).arg(up ? "up" : "down");
        return tapArea(new ui::SizedBox(QSizeF(34 * k, buttonHeight), face), key,
                       [this, i, up] { bump(i, up ? +1 : -1); });
    };
    const int nr = int(t.reactants.size());
    const QStringList formulas = t.reactants + t.products;
    for (int i = 0; i < formulas.size(); ++i) {
        if (i == nr)
            sign(QStringLiteral("="));
        else if (i > 0)
            sign(QStringLiteral("+"));
        auto* value = simText(QString::number(m_model.coefs().at(size_t(i))), display(16 * k));
        value->setTextAlign(Qt::AlignCenter);
        value->setObjectName(QStringLiteral("bp-coef-%1").arg(i));
        auto* box = simCard(new ui::Align(Qt::AlignCenter, value),
                            simBox(ui::overWhite(rgb(kBlue), 0.18), ink(), 1.8, 8), {});
        auto* middle = new ui::Row;
        middle->setCrossAlign(ui::CrossAlign::Center);
        middle->setSpacing(4);
        middle->add(new ui::SizedBox(QSizeF(34 * k, 34 * k), box));
        middle->add(simText(rl::rlSub(formulas[i]), display(19 * k)));
        auto* term = new ui::Column;
        term->setSpacing(3);
        term->setCrossAlign(ui::CrossAlign::Start);
        term->add(button(i, true));
        term->add(middle);
        term->add(button(i, false));
        equation->add(term);
    }
    // The row scrolls sideways when it is wider than the board (a scaled-down row measured its
    // texts before the app's text scale reached them and overflowed instead of shrinking).
    auto* equationArea = simScrollArea(new ui::Align(Qt::AlignCenter, equation), Qt::Horizontal);

    // The atom table: a header column, then one column per element, on shared line heights.
    const auto line = [](QGraphicsWidget* text, Qt::Alignment align) {
        return new ui::SizedBox(QSizeF(-1, 22), new ui::Align(align | Qt::AlignVCenter, text));
    };
    auto* table = new ui::Row;
    table->setSpacing(14);
    auto* heads = new ui::Column;
    heads->add(line(simText(QStringLiteral("Элемент"), AppText::body(12, {.color = kNote, .weight = 900})),
                    Qt::AlignLeft));
    heads->add(line(simText(QStringLiteral("Зүүн"), AppText::body(12, {.color = kMutedBrown, .weight = 900})),
                    Qt::AlignLeft));
    heads->add(line(simText(QStringLiteral("Баруун"), AppText::body(12, {.color = kMutedBrown, .weight = 900})),
                    Qt::AlignLeft));
    table->add(heads);
    for (const BpElementCount& e : m_model.table()) {
        const quint32 colour = e.left == e.right ? kGreen : kRed;
        auto* cell = new ui::Column;
        cell->add(line(simText(e.symbol, display(14)), Qt::AlignHCenter), ui::CrossAlign::Stretch);
        auto* l = simText(QString::number(e.left), display(14, colour));
        l->setObjectName(QStringLiteral("bp-left-") + e.symbol);
        auto* r = simText(QString::number(e.right), display(14, colour));
        r->setObjectName(QStringLiteral("bp-right-") + e.symbol);
        cell->add(line(l, Qt::AlignHCenter), ui::CrossAlign::Stretch);
        cell->add(line(r, Qt::AlignHCenter), ui::CrossAlign::Stretch);
        table->add(cell);
    }
    table->setObjectName(QStringLiteral("bp-table"));
    auto* tableBox = simCard(new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, {}, table),
                             simBox(rgb(kCream), ink(0.2), 1.4, 12), QMarginsF(10, 6, 10, 6));

    // Status, again and answer.
    const bool ok = m_model.balanced();
    // A balance the shown answer made is not the learner's: the chip says it does not count.
    auto* chipText = simText(ok && m_model.revealed()
                                 ? QStringLiteral("Хариуг харсан тул энэ даалгавар тоологдохгүй")
                             : ok ? QStringLiteral("Тэнцлээ! ⚖️")
                                  : QStringLiteral("Атомын тоог хоёр талд тэнцүүл"),
                             AppText::body(12.5, {.color = ok ? AppColors::white : AppColors::ink,
                                                  .weight = 900}),
                             1, 8.0);
    chipText->setObjectName(QStringLiteral("bp-chip"));
    auto* chip = simCard(chipText,
                         ok ? simBox(rgb(kGreen), rgb(kGreen), 2, 999)
                            : simBox(rgb(kCream), ink(0.2), 1.6, 999),
                         QMarginsF(12, 6, 12, 6));
    const auto textButton = [&](const QString& label, const QString& key, bool filled,
                                std::function<void()> tap) {
        auto* face = simCard(simText(label, AppText::body(12.5, {.color = AppColors::ink, .weight = 900})),
                             simBox(filled ? rgb(kYellow) : QColor(Qt::white), ink(), 2, 999, 2),
                             QMarginsF(12, 6, 12, 6));
        return tapArea(face, key, std::move(tap));
    };
    auto* bottom = new ui::Flow;
    bottom->setSpacing(8);
    bottom->setRunSpacing(6);
    bottom->setRunAlign(ui::MainAlign::SpaceBetween);
    bottom->setCrossAlign(ui::CrossAlign::Center);
    bottom->add(chip);
    auto* buttons = new ui::Row;
    buttons->setSpacing(8);
    buttons->add(textButton(QStringLiteral("↺ Дахин"), QStringLiteral("bp-reset"), false,
                            [this] { reset(); }));
    buttons->add(textButton(QStringLiteral("💡 Хариу"), QStringLiteral("bp-answer"),
                            m_model.shown(), [this] { toggleAnswer(); }));
    bottom->add(buttons);

    auto* rest = new ui::Column;
    rest->setSpacing(8);
    rest->addFlex(equationArea, 46, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    if (roomy)
        rest->add(tableBox, ui::CrossAlign::Stretch);
    else
        rest->addFlex(tableBox, 34, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    rest->add(bottom, ui::CrossAlign::Stretch);
    column->addFlex(rest, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* card = simCard(column, simBox(Qt::white, ink(), 2.4, 22, 4), QMarginsF(14, 10, 14, 10));
    card->setObjectName(roomy ? QStringLiteral("bp-board-roomy") : QStringLiteral("bp-board"));
    return card;
}

QGraphicsWidget* balancePracticePreview()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setSpacing(5);
    const struct {
        const char* coef;
        const char* formula;
        const char* sign;
    } terms[] = {{"2", "H2", "+"}, {"1", "O2", "="}, {"2", "H2O", nullptr}};
    for (const auto& term : terms) {
        auto* value = simText(QString::fromLatin1(term.coef), display(14));
        row->add(simCard(value, simBox(ui::overWhite(rgb(kBlue), 0.2), ink(), 1.6, 6),
                         QMarginsF(6, 2, 6, 2)));
        row->add(simText(rl::rlSub(QString::fromLatin1(term.formula)), display(18)));
        if (term.sign)
            row->add(simText(QString::fromLatin1(term.sign), display(16, kMutedBrown)));
    }
    auto* preview = new ui::Align(Qt::AlignCenter, row);
    preview->setObjectName(QStringLiteral("balance-practice-preview"));
    return preview;
}

}  // namespace zirvel
