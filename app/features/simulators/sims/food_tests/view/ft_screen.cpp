#include "app/features/simulators/sims/food_tests/view/ft_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/food_tests/model/ft_text.h"
#include "app/features/simulators/sims/food_tests/view/ft_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/text_scale.h"
#include "platform/ui/text/unicode.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kSelect = 0xFFF0662B;

// The painter views of the bench ask for little room: the layout gives them theirs.
ui::PainterView* ftView(ui::PainterPtr painter, const QString& key)
{
    return bioPainterView(std::move(painter), key, QSizeF(20, 20));
}

FitText* wholeWords(FitText* text)
{
    text->setWholeWords(true);
    return text;
}

// The bench's own button: a rounded face with the ink border, its label bold and shrunk so whole
// words fit on at most two lines; disabled it turns cream and grey; a done step carries a check.
QGraphicsWidget* ftButton(const QString& label, std::function<void()> onTap, quint32 face, double size,
                          double minSize, bool done, bool checkBelow, double inset, const QString& key)
{
    const bool enabled = bool(onTap);
    // A done step gives its check a corner: where its words then no longer fit whole at the
    // smallest size, they shrink further rather than break in two.
    auto* text = wholeWords(bioFitText(label, size, 900, enabled ? AppColors::ink : kMuted, 2,
                                       done ? std::min(minSize, 6.0) : minSize, Qt::AlignCenter));
    auto* stack = new ui::Stack;
    // A done step keeps the check's corner free of its label.
    constexpr double kCheck = 13, kCheckInset = 4;
    const double right = done ? std::max(inset, kCheck + kCheckInset + 1) : inset;
    stack->add(new ui::Padding(QMarginsF(inset, 1, right, 1), text));
    if (done)
        stack->add(new ui::Padding(QMarginsF(0, checkBelow ? 0 : 3, kCheckInset, checkBelow ? 3 : 0),
                                   kitIcon(KitIcon::check, kCheck, AppColors::green)),
                   (checkBelow ? Qt::AlignBottom : Qt::AlignTop) | Qt::AlignRight);
    auto* card = bioBoxed(stack, bioColour(enabled ? face : kCream), bioColour(enabled ? AppColors::ink : kMuted), 2, 10, {});
    return bioTappable(card, key, std::move(onTap));
}

quint32 noticeColour(FtNoticeKind kind)
{
    switch (kind) {
    case FtNoticeKind::info: return AppColors::blue;
    case FtNoticeKind::warn: return kOrange;
    case FtNoticeKind::danger: return AppColors::red;
    case FtNoticeKind::ok: return AppColors::green;
    }
    return AppColors::blue;
}

// The bath's clock: "80 °C" over the minutes, drawn as a picture so a heating frame renews only
// this and the bath.
class FtClockPainter : public ui::Painter {
public:
    FtClockPainter(QString text, quint32 color, double size)
        : m_text(std::move(text))
        , m_color(color)
        , m_size(size)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setFont(AppText::display(m_size, {.color = m_color, .weight = 900}).font());
        p.setPen(bioColour(m_color));
        p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, m_text);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const FtClockPainter&>(old);
        return m_text != o.m_text || m_color != o.m_color || m_size != o.m_size;
    }

private:
    QString m_text;
    quint32 m_color;
    double m_size;
};

// A column head: the test's name read upwards, then the reagent's dot.
class FtHeadPainter : public ui::Painter {
public:
    FtHeadPainter(QString name, quint32 dot, double size)
        : m_name(std::move(name))
        , m_dot(dot)
        , m_size(size)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF dotCentre(size.width() / 2, size.height() - 6);
        p.setPen(QPen(bioColour(AppColors::ink), 1.2));
        p.setBrush(bioColour(m_dot));
        p.drawEllipse(dotCentre, 5, 5);
        const ui::TextStyle style = AppText::display(m_size, {.color = kNote, .weight = 900}).toUi();
        ui::drawRotatedText(&p, m_name, style, bioColour(kNote),
                            QPointF(size.width() / 2, size.height() - 14), -90,
                            Qt::AlignLeft | Qt::AlignVCenter);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const FtHeadPainter&>(old);
        return m_name != o.m_name || m_dot != o.m_dot || m_size != o.m_size;
    }

private:
    QString m_name;
    quint32 m_dot;
    double m_size;
};

// The rack's name pills, each centred under its tube as far as the rack allows; when they do not
// fit side by side every other one stands a row lower.
class FtLabelStrip : public ui::LayoutBox {
public:
    FtLabelStrip(std::vector<std::pair<QGraphicsWidget*, double>> pills, bool staggered)
        : m_pills(std::move(pills))
        , m_staggered(staggered)
    {
        for (auto& [pill, width] : m_pills)
            adopt(pill);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), m_staggered ? 34.0 : 18.0};
    }
    void arrange(const QRectF& content) override
    {
        const int n = int(m_pills.size());
        for (int i = 0; i < n; ++i) {
            const double w = std::min(m_pills[i].second, content.width());
            const double left = ftLabelLeft(i, n, content.width(), w);
            place(m_pills[i].first,
                  QRectF(content.left() + left, content.top() + (m_staggered && i % 2 ? 16 : 0), w, 18));
        }
    }

private:
    std::vector<std::pair<QGraphicsWidget*, double>> m_pills;
    bool m_staggered;
};

// The word standing in the slot of a tube that is in the bath, its middle 22.5 % of the slot's
// height below the top.
class FtBathWord : public ui::LayoutBox {
public:
    explicit FtBathWord(QGraphicsWidget* word)
        : m_word(adopted(word))
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const double h = std::min(measure(m_word, {content.width(), -1}).height(), content.height());
        const double middle = ftBathWordCentre(content.height(), h);
        place(m_word, QRectF(content.left(), content.top() + middle - h / 2, content.width(), h));
    }

private:
    QGraphicsWidget* m_word;
};

// In the compact layout the word reads upwards, turned a quarter, so a narrow slot holds it; it
// shrinks only when the slot is shorter than the word.
class FtTurnedWordPainter : public ui::Painter {
public:
    FtTurnedWordPainter(QString word, double size)
        : m_word(std::move(word))
        , m_size(size)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        ui::TextStyle style = AppText::display(m_size, {.color = kMuted, .weight = 800}).toUi();
        const double length = ui::singleLineWidth(m_word, style, 1);
        if (length > size.height() && length > 0)
            style = AppText::display(std::max(6.0, m_size * size.height() / length), {.color = kMuted, .weight = 800}).toUi();
        const double extent = std::min(ui::singleLineWidth(m_word, style, 1), size.height());
        ui::drawRotatedText(&p, m_word, style, bioColour(kMuted),
                            QPointF(size.width() / 2, ftBathWordCentre(size.height(), extent)), -90);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const FtTurnedWordPainter&>(old);
        return m_word != o.m_word || m_size != o.m_size;
    }

private:
    QString m_word;
    double m_size;
};

// The legend's top rule.
class FtHairlinePainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(QPointF(0, 0), size), bioColour(AppColors::ink, 0.2));
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

BioFoodTestsSimulator::BioFoodTestsSimulator(Simulator record, FtController::SoundSink sounds,
                                             QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<FtController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-food-tests"));
    follow(m_controller.get(), &FtController::changed);
    setEntryTitle(m_record.title);
    startFrame();
}

BioFoodTestsSimulator::~BioFoodTestsSimulator() = default;

QString BioFoodTestsSimulator::titleFor(double) const
{
    return ftFocusTitle(m_controller->lab().focus());
}

bool BioFoodTestsSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioFoodTestsSimulator::layoutKey() const
{
    const FtController& c = *m_controller;
    const FtLab& lab = c.lab();
    QStringList parts{QString::number(compact()), QString::number(int(lab.food())),
                      QString::number(int(lab.selected())), QString::number(lab.needsPrep()),
                      QString::number(c.tasksOn()),
                      QString::number(c.taskIndex()), QString::number(c.taskSolved()),
                      QString::number(c.tasksFinished()), c.feedback().value_or(QString()),
                      QString::number(quintptr(&lab))};
    // What a heating tick may change is left to the parts renewed in place: the bath's time, the
    // readings of tubes in the bath, the results and the step buttons.
    for (FtTest t : lab.tests()) {
        const FtTube& tube = lab.tubeOf(t);
        parts << QString::number(tube.steps.size()) << QString::number(tube.cuDrops)
              << QString::number(tube.drops) << QString::number(tube.inBath) << QString::number(tube.dirty)
              << QString::number(tube.food ? int(*tube.food) : -1);
    }
    return parts.join(QChar(0x1F));
}

QString BioFoodTestsSimulator::actionsKey() const
{
    const FtController& c = *m_controller;
    const FtLab& lab = c.lab();
    QStringList parts{QString::number(c.showsPrepare()),
                      c.nextStep() ? ftActionId(*c.nextStep()) : QString(),
                      QString::number(lab.tube().isEmpty())};
    for (FtAction a : ftStepsOf(lab.selected()))
        parts << c.actionText(a) << QString::number(lab.done(a));
    return parts.join(QChar(0x1F));
}

QString BioFoodTestsSimulator::tableKey() const
{
    const FtLab& lab = m_controller->lab();
    QStringList parts;
    for (FtFood f : lab.testedFoods())
        for (FtTest t : lab.tests())
            if (const auto r = lab.result(f, t))
                // An unreliable cell is a red "?" whatever colour the tube had.
                parts << QString::number(int(f)) + r->mark() + (r->valid ? QString::number(r->color, 16) : QString());
    return parts.join(QChar(0x1F));
}

void BioFoodTestsSimulator::refresh()
{
    // Each part renewed in place tells only its own new controls the frame's scale.
    std::vector<QGraphicsItem*> renewed;
    if (const QString k = tableKey(); k != m_tableKey && m_tableSlot) {
        m_tableKey = k;
        renewTable();
        renewed.push_back(m_tableSlot);
    }
    if (const QString k = actionsKey(); k != m_actionsKey && m_actionsSlot) {
        m_actionsKey = k;
        renewActions();
        renewed.push_back(m_actionsSlot);
    }
    refreshBath();
    if (const QString notice = m_controller->notice() ? m_controller->notice()->text : QString();
        notice != m_notice && m_noticeSlot) {
        if (notice.isEmpty() && m_noticeSlot->child()) {
            // The notice goes, its box stays: the stage under it is drawn again, not laid out.
            m_notice.clear();
            m_noticeSlot->child()->setVisible(false);
        } else {
            m_noticeSlot->setChild(noticeBadge());
            renewed.push_back(m_noticeSlot);
        }
    }
    const QString hint = m_controller->lab().hint().text;
    if (hint != m_hint && m_hintSlot && !m_controller->tasksOn()) {
        m_hintSlot->setChild(hintContent());
        renewed.push_back(m_hintSlot);
    }
    for (QGraphicsItem* part : renewed)
        frame()->renewed(part);
}

void BioFoodTestsSimulator::refreshBath()
{
    const FtController& c = *m_controller;
    if (m_bathView) {
        std::vector<FtReading> readings;
        for (FtTest t : c.bathTubes())
            readings.push_back(c.lab().reading(t));
        m_bathView->setPainter(std::make_shared<FtBathPainter>(std::move(readings), c.bathMinutes()));
    }
    if (m_bathTime) {
        const bool heating = !c.bathTubes().empty();
        m_bathTime->setPainter(std::make_shared<FtClockPainter>(
            c.bathTimeText(), heating ? kOrange : kNote, compact() ? 12.1 : 10));
    }
}

QGraphicsWidget* BioFoodTestsSimulator::header()
{
    FtController& c = *m_controller;
    if (!c.tasksOffered())
        return nullptr;
    const QStringList labels{src("Судлах"), c.tasksOn() ? c.taskPillText() : src("Даалгаврууд")};
    return new BioModePills(labels, c.tasksOn() ? 1 : 0,
                            [this](int i) { m_controller->setMode(i == 1); }, QStringLiteral("ft-mode"));
}

QGraphicsWidget* BioFoodTestsSimulator::body()
{
    m_bathView = nullptr;
    m_bathTime = nullptr;
    m_hintSlot = nullptr;
    m_tableSlot = new SimSlot;
    m_tableSlot->setChild(table());
    m_actionsSlot = new SimSlot;
    m_actionsSlot->setChild(actions());
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(shelf(), compact() ? 27 : 25);
    row->addSpacing(compact() ? 5 : 7);
    auto* centre = new ui::Column;
    centre->setCrossAlign(ui::CrossAlign::Stretch);
    centre->addFlex(stage(), 1);
    centre->addSpacing(6);
    centre->add(new BioSlot(compact() ? 44 : 40, new ui::SteadyBox(m_actionsSlot.data())));
    centre->addSpacing(6);
    centre->add(new BioSlot(compact() || m_controller->tasksOn() ? 52 : 46, infoBar()));
    row->addFlex(centre, compact() ? 48 : 49);
    row->addSpacing(compact() ? 5 : 7);
    // A row renewed, or the rows laid out again, stay inside the table's column.
    row->addFlex(new ui::SteadyBox(m_tableSlot.data()), compact() ? 25 : 26);
    // The bench takes the frame's whole height whatever its shelf and table hold: a lesson with
    // four foods and one test stands as tall as the whole lab.
    auto* fill = new ui::SizedBox({-1, -1}, row);
    fill->setMinSize({-1, kBioDesignSize.height()});
    return fill;
}

QGraphicsWidget* BioFoodTestsSimulator::shelf()
{
    const FtLab& lab = m_controller->lab();
    const auto& foods = lab.foods();
    // Two columns when more than seven foods and the widest word of a name fits half the card
    // (the card is about 129 design units wide inside at every window size: the frame scales).
    double widest = 0;
    {
        const QFontMetricsF metrics(AppText::display(compact() ? 12.1 : 9, {.weight = 900}).font());
        for (FtFood f : foods)
            for (const QString& word : ftText(ftFoodInfo(f).name).split(QLatin1Char(' ')))
                widest = std::max(widest, std::ceil(metrics.horizontalAdvance(word)));
    }
    const double cardInner = compact() ? 0.27 * (588 - 10) - 10 : 0.25 * (588 - 14) - 14;
    const int cols = foods.size() > 7 && widest <= (cardInner - 3) / 2 - 15 ? 2 : 1;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(14, new BioPanelTitle(src("ДЭЭЖ"))));
    col->addSpacing(3);
    const int rows = (int(foods.size()) + cols - 1) / cols;
    for (int r = 0; r < rows; ++r) {
        auto* line = new ui::Row;
        line->setSpacing(3);
        line->setCrossAlign(ui::CrossAlign::Stretch);
        for (int k = 0; k < cols; ++k) {
            const int i = r * cols + k;
            if (i >= int(foods.size())) {
                line->addFlex(new ui::SizedBox(QSizeF(0, 0), nullptr), 1);
                continue;
            }
            const FtFood f = foods[i];
            const bool selected = f == lab.food();
            const QString name = ftText(ftFoodInfo(f).name);
            const bool twoLines = cols == 2 && name.contains(QLatin1Char(' '));
            auto* text = wholeWords(bioFitText(twoLines ? ui::twoBalancedLines(name) : name,
                                               compact() ? 12.1 : (cols == 2 ? 11 : 12), selected ? 900 : 800,
                                               AppColors::ink, twoLines ? 2 : 1, 7));
            auto* card = bioBoxed(text, selected ? bioColour(kSelect, 0.22) : bioColour(AppColors::white, 0.55),
                               selected ? bioColour(AppColors::ink) : bioColour(AppColors::ink, 0.25),
                               selected ? 2 : 1, 8, QMarginsF(5, 1, 3, 1));
            line->addFlex(bioTappable(card, QStringLiteral("ft-food-") + ftFoodId(f),
                                   [this, f] { m_controller->selectFood(f); }),
                          1);
        }
        if (r)
            col->addSpacing(3);
        col->addFlex(line, 1);
    }
    if (rows < 8)
        col->addStretch(8 - rows);
    return new BioCard(col, compact() ? QMarginsF(5, 5, 5, 5) : QMarginsF(7, 7, 7, 7));
}

QGraphicsWidget* BioFoodTestsSimulator::stage()
{
    FtController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Stretch);
    auto* pillText = bioFitText(c.samplePill(compact()), compact() ? 12.1 : 10.5, 800, AppColors::ink,
                                compact() ? 3 : 2, compact() ? 12.1 : 9);
    head->addFlex(bioBoxed(pillText, bioColour(AppColors::white), bioColour(AppColors::ink), 1.2, 13,
                        QMarginsF(9, 0, 6, 0)),
                  1)
        ->setObjectName(QStringLiteral("ft-sample"));
    head->addSpacing(5);
    head->add(bioSized(ftButton(ftText("Бүгдийг угаах"), [this] { m_controller->washAll(); }, AppColors::white,
                             compact() ? 12.1 : 10.5, compact() ? 9 : 9, false, false, 3,
                             QStringLiteral("ft-wash-all")),
                    compact() ? 80 : 92, -1));
    col->add(bioSized(head, -1, compact() ? 31 : 26));
    col->addSpacing(3);
    // The notice stands over the rack; the bath beside it keeps heating in view, and its frames
    // never repaint the notice's text.
    auto* rackStack = new ui::Stack;
    rackStack->add(rack());
    // A notice comes and goes in place: the stage around it is not laid out again.
    m_noticeSlot = new SimSlot;
    m_noticeSlot->setChild(noticeBadge());
    rackStack->add(bioPassThrough(new ui::Padding(QMarginsF(4, 2, 4, 0), new ui::SteadyBox(m_noticeSlot.data()))),
                   Qt::AlignTop);
    auto* area = new ui::Row;
    area->setCrossAlign(ui::CrossAlign::Stretch);
    area->addFlex(rackStack, 1);
    if (c.hasBath()) {
        area->addSpacing(6);
        area->add(bioSized(bath(), c.bathWidth(compact()), -1));
    }
    auto* areaStack = new ui::Stack;
    areaStack->add(area);
    if (c.answerRoom())
        areaStack->add(answers(), Qt::AlignBottom);
    if (c.taskSolved() && c.currentTask()) {
        auto* done = new ui::Column;
        done->setCrossAlign(ui::CrossAlign::Stretch);
        auto* badge = new BioBadge(ftTaskSuccess(*c.currentTask(), c.lab()), AppColors::green, 12.5, 3);
        badge->setObjectName(QStringLiteral("ft-task-success"));
        done->add(badge);
        done->addSpacing(5);
        done->add(bioSized(new BioButton({.label = c.taskIndex() < 4 ? src("Дараагийн даалгавар ›") : src("Дуусгах"),
                                       .onTap = [this] { m_controller->nextTask(); },
                                       .fontSize = compact() ? 12.1 : 11.5,
                                       .maxLines = 2,
                                       .key = QStringLiteral("ft-task-next")}),
                        -1, 30));
        areaStack->add(new ui::Padding(QMarginsF(4, 0, 4, 2), done), Qt::AlignBottom);
    }
    if (c.tasksOn() && c.tasksFinished()) {
        auto* badge = bioAllTasksDoneBadge();
        badge->setObjectName(QStringLiteral("ft-all-done"));
        areaStack->add(new ui::Padding(QMarginsF(0, 0, 0, 4), badge), Qt::AlignBottom | Qt::AlignHCenter);
    }
    col->addFlex(areaStack, 1);
    auto* inner = new ui::Padding(QMarginsF(7, 6, 7, 5), col);
    auto* stack = new ui::Stack;
    // The bench's top lies just under the rack's labels, which take two rows when they stagger.
    auto* band = new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget* previous) -> QGraphicsWidget* {
        const FtController& c = *m_controller;
        const double rackWidth = space.width() - 14 - (c.hasBath() ? c.bathWidth(compact()) + 6 : 0);
        const double h = (c.answerRoom() ? ftAnswerBarHeight(compact()) : 0) + 5
                         + rackLayout(rackWidth).labelHeight + 3 + 7 + 14;
        if (previous && previous->property("ft-band").toDouble() == h)
            return previous;
        auto* bench = ftView(std::make_shared<FtBenchPainter>(13.5), QStringLiteral("ft-bench"));
        bench->setAcceptedMouseButtons(Qt::NoButton);
        // The bath heats in front of it: the bench keeps its picture instead of drawing it again.
        bench->setRepaintBoundary(true);
        auto* col = new ui::Column;
        col->setProperty("ft-band", h);
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addStretch(1);
        col->add(bioSized(bench, -1, h));
        return col;
    });
    band->setAcceptedMouseButtons(Qt::NoButton);
    stack->add(band);
    stack->add(inner);
    auto* card = new BioCard(stack, QMarginsF(0, 0, 0, 0));
    // The bath heats inside the card: its face is kept as a device image rather than stroked
    // again under every heating frame.
    card->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return card;
}

QGraphicsWidget* BioFoodTestsSimulator::noticeBadge()
{
    const FtController& c = *m_controller;
    m_notice = c.notice() ? c.notice()->text : QString();
    if (!c.notice())
        return nullptr;
    auto* badge = new BioBadge(c.notice()->text, noticeColour(c.notice()->kind), compact() ? 12.1 : 12, 3);
    badge->setObjectName(QStringLiteral("ft-notice"));
    badge->setAcceptedMouseButtons(Qt::NoButton);
    return badge;
}

QGraphicsWidget* BioFoodTestsSimulator::rack()
{
    return new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) { return rackContent(space); });
}

ui::TextStyle BioFoodTestsSimulator::rackLabelStyle() const
{
    return AppText::body(compact() ? 12.1 : 10.5, {.height = 1.05, .weight = 900}).toUi();
}

FtRackLayout BioFoodTestsSimulator::rackLayout(double width) const
{
    const double scale = ui::TextScale::at(this);
    double widest = 0;
    for (FtTest t : m_controller->lab().tests())
        widest = std::max(widest, std::ceil(ui::singleLineWidth(ftTestName(t), rackLabelStyle(), scale)));
    return ftRackLayout(width, int(m_controller->lab().tests().size()), widest);
}

QGraphicsWidget* BioFoodTestsSimulator::rackContent(QSizeF space)
{
    const double width = space.width();
    FtController& c = *m_controller;
    const FtLab& lab = c.lab();
    const int n = int(lab.tests().size());
    std::set<int> away;
    for (int i = 0; i < n; ++i)
        if (lab.tubeOf(lab.tests()[i]).inBath)
            away.insert(i);
    const FtRackLayout layout = rackLayout(width);
    const double scale = ui::TextScale::at(this);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addStretch(1);
    // The tube row and the rack drawn behind and over it, standing on the labels at the foot of
    // the stage.
    const double tubeHeight = ftTubeHeight(space.height(), layout.labelHeight,
                                           c.answerRoom() ? ftAnswerBarHeight(compact()) : 0);
    auto* tubes = new ui::Row;
    tubes->setCrossAlign(ui::CrossAlign::Stretch);
    for (int i = 0; i < n; ++i) {
        const FtTest t = lab.tests()[i];
        const bool selected = t == lab.selected();
        QGraphicsWidget* content = nullptr;
        if (lab.tubeOf(t).inBath) {
            if (compact())
                content = ftView(std::make_shared<FtTurnedWordPainter>(ftText("баннд"), 12.1 * scale),
                                      QStringLiteral("ft-bath-word-") + ftTestId(t));
            else
                content = new FtBathWord(bioFitText(src("баннд"), 10, 800, kMuted, 1, 6, Qt::AlignCenter));
        } else {
            auto* tube = ftView(std::make_shared<FtTubePainter>(lab.reading(t), c.stale(t), selected),
                                     QStringLiteral("ft-tube-view-") + ftTestId(t));
            // A notice over the rack comes and goes: the tubes under it keep their pictures.
            tube->setRepaintBoundary(true);
            content = tube;
        }
        auto* slot = bioBoxed(new ui::Padding(QMarginsF(2, 0, 2, 0), content),
                           selected ? bioColour(kSelect, 0.16) : bioColour(0, 0), bioColour(0, 0), 0, 6, {});
        tubes->addFlex(bioTappable(slot, QStringLiteral("ft-tube-") + ftTestId(t),
                                [this, t] { m_controller->selectTest(t); }),
                       1);
    }
    auto* tubeArea = new ui::Stack;
    auto* back = ftView(std::make_shared<FtRackPainter>(n, -1, 2, away, false), QStringLiteral("ft-rack-back"));
    back->setRepaintBoundary(true);
    tubeArea->add(back);
    tubeArea->add(new ui::Padding(QMarginsF(0, 0, 0, 7), tubes));
    auto* front = ftView(std::make_shared<FtRackPainter>(n, -1, 2, away, true), QStringLiteral("ft-rack-front"));
    front->setRepaintBoundary(true);
    front->setAcceptedMouseButtons(Qt::NoButton);
    tubeArea->add(front);
    col->add(bioSized(tubeArea, -1, tubeHeight + 7));
    col->addSpacing(3);
    std::vector<std::pair<QGraphicsWidget*, double>> pills;
    for (FtTest t : lab.tests()) {
        const bool selected = t == lab.selected();
        auto* text = bioFitText(ftTestName(t), compact() ? 12.1 : 10.5, 900,
                                selected ? AppColors::white : AppColors::ink, 1, 6, Qt::AlignCenter);
        auto* pill = bioBoxed(text, selected ? bioColour(AppColors::ink) : bioColour(0, 0),
                           selected ? bioColour(AppColors::ink) : bioColour(0, 0), 0, 9, QMarginsF(4, 0, 4, 0));
        // Side by side a pill keeps to its slot; staggered it may reach over the neighbours in
        // the other row, but not into the next pill of its own, even one held at the rack's edge.
        const double room = layout.width / std::max(n, 1) * (layout.staggered ? 1.6 : 1.0);
        const double w = std::min(std::ceil(ui::singleLineWidth(ftTestName(t), rackLabelStyle(), scale)) + 8, room);
        pills.emplace_back(bioTappable(pill, QStringLiteral("ft-label-") + ftTestId(t),
                                    [this, t] { m_controller->selectTest(t); }),
                           w);
    }
    col->add(bioSized(new FtLabelStrip(std::move(pills), layout.staggered), -1, layout.labelHeight));
    if (c.answerRoom())
        col->addSpacing(ftAnswerBarHeight(compact()));
    auto* centred = new ui::Row;
    centred->setCrossAlign(ui::CrossAlign::Stretch);
    centred->addStretch(1);
    centred->add(bioSized(col, layout.width, -1));
    centred->addStretch(1);
    return centred;
}

QGraphicsWidget* BioFoodTestsSimulator::bath()
{
    FtController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* time = ftView(nullptr, QStringLiteral("ft-bath-time"));
    m_bathTime = time;
    col->add(bioSized(time, -1, compact() ? 28 : 26));
    auto* view = ftView(nullptr, QStringLiteral("ft-bath-view"));
    m_bathView = view;
    col->addFlex(view, 1);
    col->add(bioSized(bioFitText(src("Усан банн"), compact() ? 12.1 : 10.5, 800, kNote, 1, 9, Qt::AlignCenter), -1, 16));
    if (c.answerRoom())
        col->addSpacing(ftAnswerBarHeight(compact()));
    refreshBath();
    const bool any = !c.bathTubes().empty();
    return bioTappable(col, QStringLiteral("ft-bath"), any ? std::function<void()>([this] { m_controller->tapBath(); })
                                                        : std::function<void()>());
}

QGraphicsWidget* BioFoodTestsSimulator::actions()
{
    m_actionsKey = actionsKey();
    m_stepSlots.clear();
    FtController& c = *m_controller;
    const FtLab& lab = c.lab();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const double gap = compact() ? 4 : 5;
    if (c.showsPrepare()) {
        row->addFlex(new BioButton({.label = c.prepareLabel(),
                                    .onTap = [this] { m_controller->prepare(); },
                                    .background = AppColors::yellow,
                                    .fontSize = compact() ? 12.1 : 12,
                                    .maxLines = 2,
                                    .key = QStringLiteral("ft-prep")}),
                     1);
        row->addSpacing(5);
    } else {
        for (FtAction a : ftStepsOf(lab.selected())) {
            auto* slot = new SimSlot;
            slot->setChild(stepButton(a));
            m_stepSlots.push_back({a, slot, stepKey(a)});
            // A step renewed in the bath lays out only its own button.
            row->addFlex(new ui::SteadyBox(slot), 1);
            row->addSpacing(gap);
        }
    }
    m_washSlot = new SimSlot;
    m_washSlot->setChild(washButton());
    m_washKey = lab.tube().isEmpty();
    row->add(bioSized(new ui::SteadyBox(m_washSlot.data()), compact() ? 52 : 56, -1));
    return row;
}

QString BioFoodTestsSimulator::stepKey(FtAction a) const
{
    const FtController& c = *m_controller;
    const bool done = c.lab().done(a);
    return c.actionText(a) + QLatin1Char('|') + QString::number(done) + QString::number(!done && c.nextStep() == a);
}

QGraphicsWidget* BioFoodTestsSimulator::stepButton(FtAction a)
{
    const FtController& c = *m_controller;
    const bool done = c.lab().done(a);
    return ftButton(c.actionText(a),
                    done ? std::function<void()>() : std::function<void()>([this, a] { m_controller->act(a); }),
                    !done && c.nextStep() == a ? AppColors::yellow : AppColors::white, compact() ? 12.1 : 11,
                    compact() ? 12.1 : 9, done, compact(), compact() ? 1 : 3, QStringLiteral("ft-act-") + ftActionId(a));
}

QGraphicsWidget* BioFoodTestsSimulator::washButton()
{
    const FtLab& lab = m_controller->lab();
    return ftButton(ftText("Угаах"),
                    lab.tube().isEmpty() ? std::function<void()>()
                                         : std::function<void()>([this] { m_controller->wash(); }),
                    AppColors::white, compact() ? 12.1 : 11, compact() ? 8 : 9, false, false, compact() ? 1 : 3,
                    QStringLiteral("ft-wash"));
}

// A step that finishes in the bath changes its own button (and the one marked next): only those
// are made again; a new set of steps makes the row again.
void BioFoodTestsSimulator::renewActions()
{
    const FtController& c = *m_controller;
    const auto steps = ftStepsOf(c.lab().selected());
    bool same = !c.showsPrepare() && m_washSlot && m_stepSlots.size() == steps.size();
    for (size_t i = 0; same && i < steps.size(); ++i)
        same = m_stepSlots[i].slot && m_stepSlots[i].action == steps[i];
    if (!same) {
        m_actionsSlot->setChild(actions());
        return;
    }
    for (StepSlot& step : m_stepSlots)
        if (const QString key = stepKey(step.action); key != step.key) {
            step.key = key;
            step.slot->setChild(stepButton(step.action));
        }
    if (c.lab().tube().isEmpty() != m_washKey) {
        m_washKey = c.lab().tube().isEmpty();
        m_washSlot->setChild(washButton());
    }
}

QGraphicsWidget* BioFoodTestsSimulator::hintContent()
{
    const FtNotice hint = m_controller->lab().hint();
    m_hint = hint.text;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const KitIcon icon = hint.kind == FtNoticeKind::ok     ? KitIcon::checkCircle
                         : hint.kind == FtNoticeKind::info ? KitIcon::infoOutline
                                                           : KitIcon::exclamation;
    row->add(kitIcon(icon, 18, noticeColour(hint.kind)));
    row->addSpacing(7);
    row->addFlex(simBarText(hint.text, AppText::body(compact() ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                            3, compact() ? 12.1 : 9, 1, QStringLiteral("ft-hint")),
                 1);
    return row;
}

QGraphicsWidget* BioFoodTestsSimulator::infoBar()
{
    FtController& c = *m_controller;
    if (!c.tasksOn()) {
        auto* slot = new SimSlot;
        m_hintSlot = slot;
        slot->setChild(hintContent());
        return new BioReadableTap([this] { return simReadablePage({m_controller->lab().hint().text}); },
                                  bioBarMessageBox(new ui::SteadyBox(slot), false, compact()),
                                  QStringLiteral("ft-hint-open"));
    }
    const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{11, 11.5, 8, 10, 9};
    return bioBarMessageBox(bioTaskColumn([this] { return taskState(); }, look, QStringLiteral("ft")), true,
                            compact());
}

BioTaskState BioFoodTestsSimulator::taskState() const
{
    const FtController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kFtTaskCount,
                   .done = c.tasksFinished(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (s.done)
        return s;
    const FtTask task = FtTask(c.taskIndex());
    s.text = ftTaskText(task);
    if (s.solved)
        s.solvedText = ftTaskSuccess(task, c.lab());
    else if (const auto hint = c.taskHint())
        s.hint = *hint;
    return s;
}

QGraphicsWidget* BioFoodTestsSimulator::answers()
{
    FtController& c = *m_controller;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->setSpacing(4);
    if (!compact())
        row->add(bioSized(bioFitText(src("Хариулт:"), 11, 900, AppColors::ink, 1, 8), 50, -1));
    const auto options = ftTaskOptions(*c.currentTask());
    for (int i = 0; options && i < options->size(); ++i)
        row->addFlex(new BioButton({.label = (*options)[i],
                                    .onTap = [this, i] { m_controller->pickAnswer(i); },
                                    .fontSize = compact() ? 12.1 : 11,
                                    .maxLines = 2,
                                    .key = QStringLiteral("ft-answer-") + QString::number(i),
                                    // «Алимны шүүс» keeps its words and its 9 (compact 12.1) on
                                    // two lines that take the button's whole height, and most of
                                    // its width in a small window.
                                    .wholeWords = true,
                                    .leastSize = 9,
                                    .sideRoom = 4,
                                    .endRoom = 0}),
                     1);
    return bioSized(
        bioBoxed(row, bioColour(kCream), bioColour(AppColors::ink), 1.2, 9, QMarginsF(5, 2, 5, 2)),
        -1, ftAnswerBarHeight(compact()));
}

QGraphicsWidget* BioFoodTestsSimulator::table()
{
    m_tableKey = tableKey();
    m_rowSlots.clear();
    auto* builder = new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) { return tableContent(space); });
    m_tableBuilder = builder;
    return new BioCard(builder, compact() ? QMarginsF(5, 5, 5, 5) : QMarginsF(7, 7, 7, 7));
}

// A reading that finishes changes one row: only that row is made again, unless the rows
// themselves changed (a new food, one scrolled out of view, a row that grows in the compact
// layout), when the table is laid out again.
void BioFoodTestsSimulator::renewTable()
{
    const std::vector<FtFood> rows = ftTableRows(m_controller->lab(), m_tableRoom);
    bool same = m_tableBuilder && rows == m_tableRows && m_rowSlots.size() == rows.size();
    for (size_t i = 0; same && i < rows.size(); ++i)
        same = m_rowSlots[i] && !(compact() && m_rowTested[i] != tested(rows[i]));
    if (!same) {
        if (m_rowsSlot)
            m_rowsSlot->setChild(tableRows());
        else if (m_tableBuilder)
            m_tableBuilder->rebuild();
        else
            m_tableSlot->setChild(table());
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = rowKey(rows[i]);
        if (key == m_rowKeys[int(i)])
            continue;
        m_rowKeys[int(i)] = key;
        m_rowSlots[i]->setChild(tableRow(rows[i]));
    }
}

QGraphicsWidget* BioFoodTestsSimulator::tableContent(QSizeF space)
{
    const FtLab& lab = m_controller->lab();
    const double scale = ui::TextScale::at(this);
    const double fs = compact() ? 12.1 : 10.5;
    const double width = std::max(space.width(), 0.0);
    // The head is as tall as the longest test name read upwards, and the legend as its grid
    // needs; the rows share what is left.
    const ui::TextStyle headStyle = AppText::display(fs, {.color = kNote, .weight = 900}).toUi();
    double widestName = 0;
    for (FtTest t : lab.tests())
        widestName = std::max(widestName, std::ceil(ui::singleLineWidth(ftTestName(t), headStyle, scale)));
    const double headH = widestName + 18;
    const double k = ftLegendScale(compact());
    const double legendH = ftLegendHeight(lab.offers(FtTest::dcpip), scale, width, widestMeaning(k, scale), k);
    const double budget = space.height() - 14 - headH - (legendH + 2) - 8;
    const FtTableSizes sizes = ftTableSizes(std::max(budget, 0.0), compact());
    m_tableRoom = sizes.rows;
    m_rowHeight = sizes.rowHeight;

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(14, new BioPanelTitle(src("ҮР ДҮНГИЙН ХҮСНЭГТ"))));
    col->addSpacing(3);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Stretch);
    head->addSpacing(tableFoodWidth());
    for (FtTest t : lab.tests()) {
        auto* v = ftView(std::make_shared<FtHeadPainter>(ftTestName(t), ftReagentColor(t), fs * scale),
                              QStringLiteral("ft-head-") + ftTestId(t));
        head->addFlex(v, 1);
    }
    col->add(bioSized(head, -1, headH));
    // A food tested anew brings its row: the rows, which take all the room between the heads and
    // the legend, are made again and nothing around them moves.
    m_rowsSlot = new SimSlot;
    m_rowsSlot->setChild(tableRows());
    col->add(bioSized(m_rowsSlot.data(), -1, std::max(0.0, space.height() - 14 - 3 - headH - (legendH + 2))));
    col->addStretch(1);
    auto* legendKey = legend(k, width);
    legendKey->setObjectName(QStringLiteral("ft-legend-key"));
    col->add(new BioReadableTap(
        [this] {
            SimReadableContent page;
            page.heading = ftText("ТЭМДЭГЛЭГЭЭ");
            page.extra = legend(1.6, -1);
            return page;
        },
        bioSized(legendKey, -1, legendH + 2), QStringLiteral("ft-legend")));
    return col;
}

QGraphicsWidget* BioFoodTestsSimulator::tableRows()
{
    m_tableRows = ftTableRows(m_controller->lab(), m_tableRoom);
    m_rowSlots.clear();
    m_rowKeys.clear();
    m_rowTested.clear();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    for (FtFood f : m_tableRows) {
        auto* slot = new SimSlot;
        slot->setChild(tableRow(f));
        m_rowSlots.push_back(slot);
        m_rowKeys << rowKey(f);
        m_rowTested.push_back(tested(f));
        const bool tall = compact() && !tested(f);
        col->add(bioSized(new ui::SteadyBox(slot), -1, tall ? 26 : m_rowHeight));
        col->addSpacing(1);
    }
    return col;
}

double BioFoodTestsSimulator::tableFoodWidth() const
{
    return m_controller->lab().tests().size() < 4 ? 84 : (compact() ? 60 : 64);
}

bool BioFoodTestsSimulator::tested(FtFood food) const
{
    const FtLab& lab = m_controller->lab();
    for (FtTest t : lab.tests())
        if (lab.result(food, t))
            return true;
    return false;
}

QString BioFoodTestsSimulator::rowKey(FtFood food) const
{
    const FtLab& lab = m_controller->lab();
    QString key = QString::number(int(food));
    for (FtTest t : lab.tests())
        if (const auto r = lab.result(food, t))
            key += QLatin1Char('|') + r->mark() + (r->valid ? QString::number(r->color, 16) : QString());
        else
            key += QLatin1Char('|');
    return key;
}

QGraphicsWidget* BioFoodTestsSimulator::tableRow(FtFood f)
{
    const FtLab& lab = m_controller->lab();
    const double foodW = tableFoodWidth();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addSpacing(3);
    row->add(bioSized(wholeWords(bioFitText(ftTableName(f), compact() ? 12.1 : 10.5, 900, AppColors::ink, 2,
                                         compact() ? 11 : 9)),
                   foodW - 3, -1));
    for (FtTest t : lab.tests()) {
        const auto r = lab.result(f, t);
        QGraphicsWidget* cell = nullptr;
        if (!r) {
            cell = bioFitText(QStringLiteral("·"), compact() ? 12.1 : 12, 900, kMuted, 1, 9, Qt::AlignCenter);
        } else if (r->valid) {
            cell = bioBoxed(bioFitText(r->mark(), compact() ? 12.1 : 11, 900,
                                    ftDarkMark(r->color) ? AppColors::ink : AppColors::white, 1, compact() ? 11 : 9,
                                    Qt::AlignCenter),
                         bioColour(r->color), bioColour(AppColors::ink), 1.2, 6, {});
            cell->setObjectName(QStringLiteral("ft-cell-") + ftFoodId(f) + QLatin1Char('-') + ftTestId(t));
        } else {
            cell = bioBoxed(bioFitText(QStringLiteral("?"), compact() ? 12.1 : 11, 900, AppColors::red, 1,
                                    compact() ? 11 : 9, Qt::AlignCenter),
                         bioColour(AppColors::white), bioColour(AppColors::red), 2, 6, {});
            cell->setObjectName(QStringLiteral("ft-cell-") + ftFoodId(f) + QLatin1Char('-') + ftTestId(t));
        }
        row->addFlex(new ui::Padding(QMarginsF(1, 2, 1, 2), cell), 1);
    }
    const quint32 fill = f == lab.food() ? kSelect : f == FtFood::water ? AppColors::blue : 0;
    QGraphicsWidget* line = bioBoxed(row, bioColour(fill, fill ? (f == lab.food() ? 0.16 : 0.12) : 0), bioColour(0, 0), 0, 5, {});
    // In the compact layout the cells are small: a tap reads the row out as one sentence.
    if (compact() && tested(f))
        line = new BioReadableTap(
            [this, f] {
                SimReadableContent page;
                page.heading = ftText("ҮР ДҮНГИЙН ХҮСНЭГТ");
                page.paragraphs = {ftRowSentence(m_controller->lab(), f)};
                return page;
            },
            line, QStringLiteral("ft-row-") + ftFoodId(f));
    return line;
}

double BioFoodTestsSimulator::widestMeaning(double k, double scale) const
{
    const ui::TextStyle style = legendStyle(k).toUi();
    double widest = 0;
    for (const FtLegendSign& s : ftLegendSigns())
        widest = std::max(widest, std::ceil(ui::singleLineWidth(ftText(s.meaning), style, scale)));
    return widest;
}

TextStyle BioFoodTestsSimulator::legendStyle(double k)
{
    return AppText::body(10.5 * k, {.color = kNote, .height = 1.1, .weight = 800});
}

QGraphicsWidget* BioFoodTestsSimulator::legend(double k, double width) const
{
    const FtLab& lab = m_controller->lab();
    const double scale = ui::TextScale::at(this);
    const double wMax = widestMeaning(k, scale);
    const int perRow = width < 0 ? 2 : ftLegendPerRow(width, wMax, k);
    const double itemH = std::max(16 * k, scale * 10.5 * k * 1.1);
    const double lineH = scale * 10.5 * k * 1.1;
    const TextStyle style = legendStyle(k);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* hairline = ftView(std::make_shared<FtHairlinePainter>(), QStringLiteral("ft-legend-line"));
    col->add(bioSized(hairline, -1, 1.5));
    col->addSpacing(4 * k);
    const auto& signs = ftLegendSigns();
    for (size_t i = 0; i < signs.size(); i += size_t(perRow)) {
        if (i)
            col->addSpacing(3 * k);
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        for (size_t j = i; j < std::min(signs.size(), i + size_t(perRow)); ++j) {
            if (j > i)
                line->addSpacing(8 * k);
            const bool unreliable = QString::fromUtf8(signs[j].mark) == QLatin1String("?");
            auto* mark = bioBoxed(bioFitText(QString::fromUtf8(signs[j].mark), 12 * k, 900,
                                          unreliable ? AppColors::red : AppColors::ink, 1, 9, Qt::AlignCenter),
                               bioColour(AppColors::white), bioColour(unreliable ? AppColors::red : AppColors::ink),
                               unreliable ? 2 : 1.4, 5 * k, {});
            line->add(bioSized(mark, 18 * k, 16 * k));
            line->addSpacing(4 * k);
            auto* meaning = new FitText(QString::fromUtf8(signs[j].meaning), style);
            meaning->setMaxLines(1);
            line->add(bioSized(meaning, wMax + 1, -1));
        }
        line->addStretch(1);
        col->add(bioSized(line, -1, itemH));
    }
    col->addSpacing(k);
    const auto textLine = [&](const QString& name, const QString& meaning) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        const TextStyle nameStyle = AppText::body(10.5 * k, {.color = AppColors::ink, .height = 1.1, .weight = 900});
        // Both parts shrink alike when the line is short of room.
        const QString head = name + QStringLiteral(" — ");
        auto* nameText = new FitText(head, nameStyle);
        nameText->setMaxLines(1);
        nameText->setMinFontSize(6);
        auto* meaningText = new FitText(meaning, style);
        meaningText->setMaxLines(1);
        meaningText->setMinFontSize(6);
        const double scale = ui::TextScale::at(this);
        row->addFlex(nameText, std::max(1, int(std::ceil(ui::singleLineWidth(head, nameStyle.toUi(), scale)))),
                     ui::FlexFit::Loose);
        row->addFlex(meaningText, std::max(1, int(std::ceil(ui::singleLineWidth(meaning, style.toUi(), scale)) + 2)),
                     ui::FlexFit::Loose);
        col->addSpacing(2 * k);
        col->add(bioSized(row, -1, lineH));
    };
    if (lab.offers(FtTest::dcpip))
        textLine(QStringLiteral("DCPIP"), ftText("дуслын тоо"));
    textLine(ftText("Ус"), ftText("хяналт"));
    return col;
}

// ---- Preview ----

namespace {

class FtPreviewPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        // A box of aspect 1.7 centred, inset 10, 6, 10, 8.
        double w = size.width(), h = w / 1.7;
        if (h > size.height()) {
            h = size.height();
            w = h * 1.7;
        }
        const QRectF box(QPointF((size.width() - w) / 2 + 10, (size.height() - h) / 2 + 6),
                         QSizeF(std::max(0.0, w - 20), std::max(0.0, h - 14)));
        const double row = std::max(0.0, box.height() - 7);
        const auto& readings = ftPreviewReadings();
        p.save();
        p.translate(box.topLeft());
        FtRackPainter(kFtTestCount, row, 0, {}, false).paint(p, box.size());
        const double slot = box.width() / kFtTestCount;
        for (int i = 0; i < kFtTestCount; ++i)
            paintFtTube(p, QRectF(i * slot, 0, slot, row), readings[i], false, false);
        FtRackPainter(kFtTestCount, row, 0, {}, true).paint(p, box.size());
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioFoodTestsPreview()
{
    return bioPreviewView(std::make_shared<FtPreviewPainter>(), QStringLiteral("ft-preview"));
}

}  // namespace zirvel
