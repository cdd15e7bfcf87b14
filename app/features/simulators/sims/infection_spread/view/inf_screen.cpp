#include "app/features/simulators/sims/infection_spread/view/inf_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/infection_spread/view/inf_curve_painter.h"
#include "app/features/simulators/sims/infection_spread/view/inf_map_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel {

namespace ui = platform::ui;
using namespace infection;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kHeadBrown = 0xFF7A4A2A;

QString say(const char* text)
{
    return bioSay(text);
}

// A legend's sign: a person's colour as a circle (with the latent dot), a baby's square, or the
// bar that ends a blocked chain.
class InfSwatchPainter final : public ui::Painter {
public:
    enum class Kind { circle, latent, square, blocked };
    InfSwatchPainter(Kind kind, QRgb fill)
        : m_kind(kind)
        , m_fill(fill)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(size.width(), size.height()) - 2;
        const QRectF box((size.width() - s) / 2, (size.height() - s) / 2, s, s);
        const QColor ink = bioColour(kInfInk);
        if (m_kind == Kind::blocked) {
            QPen pen(ink, 2);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right() - 2, box.center().y()));
            p.drawLine(QPointF(box.right() - 2, box.top() + 1), QPointF(box.right() - 2, box.bottom() - 1));
            return;
        }
        p.setPen(QPen(ink, 1));
        p.setBrush(bioColour(m_fill));
        if (m_kind == Kind::square)
            p.drawRoundedRect(box, 2.5, 2.5);
        else
            p.drawEllipse(box);
        if (m_kind == Kind::latent) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(box.center(), s * 0.17, s * 0.17);
        }
    }
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    Kind m_kind;
    QRgb m_fill;
};

// The total column's bar: `share` of the width from the left, in the ill colour.
class InfBarPainter final : public ui::Painter {
public:
    explicit InfBarPainter(double share)
        : m_share(share)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double h = std::min(10.0, size.height());
        const QRectF bar(0.5, (size.height() - h) / 2, std::max(1.0, (size.width() - 1) * m_share), h);
        p.setPen(QPen(bioColour(kInfInk, 0.6), 0.8));
        p.setBrush(bioColour(kInfCurveRed));
        p.drawRoundedRect(bar, 2, 2);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const InfBarPainter&>(old).m_share != m_share;
    }

private:
    double m_share;
};

// The note under the controls: as large as fits, and left out rather than cut where even its
// least size does not fit.
class InfNoteBox final : public ui::LayoutBox {
public:
    explicit InfNoteBox(FitText* text)
        : m_text(adopted(text))
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double h = std::min(measure(m_text, {content.width(), -1}).height(), content.height());
        m_text->setVisible(!m_text->exceedsAt(QSizeF(content.width(), content.height())));
        place(m_text, QRectF(content.left(), content.bottom() - h, content.width(), h));
    }

private:
    FitText* m_text;
};

// The table's lines, each min(42, height / lines) high from the top.
class InfTableBox final : public ui::LayoutBox {
public:
    explicit InfTableBox(const std::vector<QGraphicsWidget*>& lines)
    {
        for (QGraphicsWidget* line : lines)
            m_lines.push_back(adopted(line));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const double h = infTableRowHeight(content.height(), int(m_lines.size()) - 1);
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            place(m_lines[i], QRectF(content.left(), content.top() + h * double(i), content.width(), h));
    }

private:
    std::vector<QGraphicsWidget*> m_lines;
};

// A line of the results: its name beside its two values where the name stands on one line in
// the room they leave, else above them (a long name in a narrow card, "Бул жолу" in the Kyrgyz
// window of 854), so that the name is never shrunk into pieces of its words.
class InfResultLine final : public ui::LayoutBox {
public:
    InfResultLine(QGraphicsWidget* label, QGraphicsWidget* a, QGraphicsWidget* b, double widthA, double widthB,
                  bool above)
        : m_label(adopted(label))
        , m_a(adopted(a))
        , m_b(adopted(b))
        , m_widthA(widthA)
        , m_widthB(widthB)
        , m_above(above)
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : labelWidth() + valuesWidth() + kGap;
        const double values = std::max(measure(m_a, {m_widthA, -1}).height(), measure(m_b, {m_widthB, -1}).height());
        if (beside(w))
            return {w, std::max(values, measure(m_label, {w - valuesWidth() - kGap, -1}).height())};
        return {w, measure(m_label, {w, -1}).height() + values};
    }
    void arrange(const QRectF& r) override
    {
        const double values = std::max(measure(m_a, {m_widthA, -1}).height(), measure(m_b, {m_widthB, -1}).height());
        double top = r.top();
        double height = r.height();
        if (beside(r.width())) {
            place(m_label, QRectF(r.left(), r.top(), std::max(0.0, r.width() - valuesWidth() - kGap), r.height()));
        } else {
            const double h = measure(m_label, {r.width(), -1}).height();
            place(m_label, QRectF(r.left(), r.top(), r.width(), h));
            top += h;
            height = std::max(values, r.height() - h);
        }
        place(m_b, QRectF(r.right() - m_widthB, top, m_widthB, height));
        place(m_a, QRectF(r.right() - m_widthB - kValueGap - m_widthA, top, m_widthA, height));
    }

private:
    static constexpr double kGap = 4;
    static constexpr double kValueGap = 6;
    double valuesWidth() const { return m_widthA + kValueGap + m_widthB; }
    double labelWidth() const { return measure(m_label, {-1, -1}).width(); }
    bool beside(double width) const { return !m_above && labelWidth() <= width - valuesWidth() - kGap + 0.5; }

    QGraphicsWidget* m_label;
    QGraphicsWidget* m_a;
    QGraphicsWidget* m_b;
    double m_widthA;
    double m_widthB;
    bool m_above;
};

}  // namespace

BioInfectionSimulator::BioInfectionSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                             QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 12.2}, parent)
{
    setObjectName(QStringLiteral("bio-infection-spread"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioInfectionSimulator::titleFor(double width) const
{
    // Beside the mode pills a narrower window takes the title on two lines.
    if (!std::isfinite(width) || width >= 1000)
        return say("Халдвар тархалт ба сүргийн дархлаа");
    return say("Халдвар тархалт ба\nсүргийн дархлаа");
}

bool BioInfectionSimulator::compactFor(double width, double) const
{
    m_controller->setViewWidth(width);
    return infCompact(width);
}

QString BioInfectionSimulator::layoutKey() const
{
    const InfController& c = *m_controller;
    const InfLab& lab = c.lab();
    const BioTaskCycle& tasks = c.tasks();
    const InfRecord* record = lab.currentRecord();
    QStringList parts{QString::number(compact()),
                      lab.config().key(),
                      QString::number(int(lab.mode())),
                      QString::number(c.showTable()),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone())};
    // The run counts change what the table lists; beside the map the results renew in place, as
    // the day chip and the main button do when an outbreak runs, pauses or ends.
    if (c.showTable())
        parts << QString::number(record ? int(record->runs.size()) : 0) << QString::number(lab.runCount());
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioInfectionSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return bioModeHeader(
        {say("Анги"), say("Сүргийн дархлаа")}, int(m_controller->lab().mode()),
        [this](int i) { m_controller->setMode(InfMode(i)); }, tasks.toggleText(), tasks.tasksOn(),
        [this] { m_controller->tasks().toggleTasks(); }, QStringLiteral("inf"), 6);
}

QGraphicsWidget* BioInfectionSimulator::body()
{
    clearLive();
    m_map = nullptr;
    m_vaccine = nullptr;
    // A new layout of the same mode keeps where the controls were scrolled; another starts at the
    // top.
    const int mode = int(m_controller->lab().mode());
    m_controlsScroll.startLayout(mode == m_scrolledMode && compact());
    m_scrolledMode = mode;
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.16, 46, 60);
    column->setObjectName(QStringLiteral("inf-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    body->addFlex(column, compact() ? 66 : 68);
    body->addSpacing(7);
    body->addFlex(new BioCard(controls(), QMarginsF(7, 7, 7, 7)), compact() ? 32 : 30);
    renewLive();
    return body;
}

void BioInfectionSimulator::built()
{
    m_controlsScroll.restore();
}

// ---- Small parts ----

QGraphicsWidget* BioInfectionSimulator::chip(const QString& text, const QString& key, bool dark,
                                             std::function<void()> onTap, std::function<QString()> value,
                                             const QString& widest)
{
    const auto make = [dark](const QString& label) {
        return new BioChip(label, true, dark ? AppColors::white : AppColors::ink,
                           dark ? AppColors::ink : AppColors::white);
    };
    auto* c = bioKeyed(make(text), key);
    if (value) {
        keepRenewed(c, [c, value = std::move(value)] { c->setLabel(value()); });
        // A live chip keeps the size of its widest label, so that a new day or count renews the
        // chip alone and lays nothing else out again.
        std::unique_ptr<BioChip> sample(make(widest.isEmpty() ? text : widest));
        const QSizeF size = ui::LayoutBox::measure(sample.get(), {-1, -1});
        // Its size is fixed, so whatever its label measures the place given stays as it is.
        return bioSteady(c, std::ceil(size.width()), std::ceil(size.height()));
    }
    if (!onTap)
        return c;
    return bioTappable(c, key + QStringLiteral("-btn"), std::move(onTap));
}

QGraphicsWidget* BioInfectionSimulator::seg(const QString& label, bool selected, std::function<void()> onTap,
                                            const QString& key, double size)
{
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(onTap), key, textSize(size));
    // Read at the small window at no less than 9 px.
    params.leastSize = 8.5;
    return new BioButton(std::move(params));
}

QGraphicsWidget* BioInfectionSimulator::cell(const QString& text, Qt::Alignment align, bool head,
                                             const QString& key)
{
    // Five columns share the compact table: its words may shrink below the compact size, never
    // below what reads at the smallest window.
    FitText* t = bioFitText(text, textSize(head ? 10.5 : 11), head ? 900 : 800, head ? kHeadBrown : AppColors::ink,
                            2, compact() ? 9 : minSize(7), align | Qt::AlignVCenter);
    t->setWholeWords(true);
    if (!key.isEmpty())
        t->setObjectName(key);
    return t;
}

QGraphicsWidget* BioInfectionSimulator::tableLine(const std::vector<QGraphicsWidget*>& cells, bool head)
{
    const bool herd = m_controller->lab().mode() == InfMode::herd;
    static const int classFlex[] = {36, 10, 13, 30};
    static const int herdFlex[] = {34, 10, 12, 22, 15};
    static const int herdCompactFlex[] = {26, 10, 12, 19, 19};
    const int* flex = !herd ? classFlex : compact() ? herdCompactFlex : herdFlex;
    auto* line = new ui::Row;
    line->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line->addSpacing(3);
        line->addFlex(cells[i], flex[i]);
    }
    // The head on cream; the other lines under a faint rule.
    QGraphicsWidget* boxed = head ? bioBoxed(line, bioColour(kCream), bioColour(kCream), 0, 0, QMarginsF(4, 0, 4, 0))
                                  : bioBoxed(line, QColor(Qt::transparent), bioColour(AppColors::ink, 0.12), 0.5, 0,
                                             QMarginsF(4, 0, 4, 0));
    return boxed;
}

// ---- Stage ----

QGraphicsWidget* BioInfectionSimulator::stage()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The day chip takes another width when an outbreak ends: only the head, as high as ever and
    // as wide as the card, is laid out then.
    auto* head = new ui::SteadyBox(bioSized(stageHead(), -1, 22));
    head->setPlacedByParent(true);
    col->add(head);
    col->addSpacing(5);
    col->addFlex(m_controller->showTable() ? tableView() : pictureView(), 1);
    auto* card = new BioCard(col, QMarginsF(6, 6, 6, 6));
    card->setObjectName(QStringLiteral("inf-stage"));
    return card;
}

QGraphicsWidget* BioInfectionSimulator::stageHead()
{
    const InfController& c = *m_controller;
    const bool herd = c.lab().mode() == InfMode::herd;
    const qint64 peopleCount = c.lab().outbreak().size();
    const QString people = QString::number(peopleCount);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(dayChip());
    row->addSpacing(6);
    row->addFlex(new BioPanelTitle(herd ? bioSayCount("ХОРООЛОЛ · {0} ХҮН", peopleCount, {people})
                                        : bioSayCount("АНГИ · {0} СУРАГЧ", peopleCount, {people}),
                                   20),
                 1);
    row->addSpacing(4);
    row->add(chip(say("Зураг"), QStringLiteral("inf-view-pic"), !c.showTable(),
                  [this] { m_controller->setShowTable(false); }));
    row->addSpacing(4);
    row->add(chip(say("Хүснэгт"), QStringLiteral("inf-view-table"), c.showTable(),
                  [this] { m_controller->setShowTable(true); }));
    return row;
}

QGraphicsWidget* BioInfectionSimulator::dayChip()
{
    const auto make = [](const QString& label) {
        return new BioChip(label, true, AppColors::white, AppColors::ink);
    };
    const auto sizeOf = [&make](const QString& label) {
        const std::unique_ptr<BioChip> sample(make(label));
        const QSizeF size = ui::LayoutBox::measure(sample.get(), {-1, -1});
        return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
    };
    // As wide as the longest day while the outbreak runs (two figures at most) and as the longest
    // finished label once it has ended, so that a new day renews the chip alone.
    const QString most = QString::number(kInfDayCap);
    const QSizeF running = sizeOf(bioSayArgs("{0}-р өдөр", {most}));
    const QSizeF ended = sizeOf(bioSayArgs("Дууссан · {0} өдөр", {most}));
    const auto sizeNow = [this, running, ended] { return m_controller->lab().outbreak().finished() ? ended : running; };
    auto* chip = bioKeyed(make(m_controller->dayText()), QStringLiteral("inf-day"));
    auto* sized = new ui::SizedBox(sizeNow(), chip);
    keepRenewed(chip, [this, chip, sized, sizeNow] {
        chip->setLabel(m_controller->dayText());
        sized->setFixedSize(sizeNow());
    });
    return sized;
}

QGraphicsWidget* BioInfectionSimulator::pictureView()
{
    auto* map = picture(
        [this]() -> ui::PainterPtr {
            const InfController& c = *m_controller;
            return std::make_shared<InfMapPainter>(c.lab().outbreak(), c.pulse(), c.nextDay());
        },
        QStringLiteral("inf-map"));
    // The map keeps its own pictures of what stays still.
    map->setStillFaceCached(false);
    m_map = map;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(map, 56);
    row->addSpacing(6);
    row->addFlex(chartBox(), 44);
    return row;
}

QGraphicsWidget* BioInfectionSimulator::chartBox()
{
    const InfController& c = *m_controller;
    const bool herd = c.lab().mode() == InfMode::herd;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(say("ӨНӨӨДӨР ӨВЧТЭЙ")));
    col->addSpacing(3);
    const double labelSize = compact() ? 12.5 : 9.5;
    col->addFlex(picture(
                     [this, labelSize]() -> ui::PainterPtr {
                         const InfLab& lab = m_controller->lab();
                         auto past = infPastCurves(lab);
                         const int maxY = infChartMaxY(lab, past);
                         return std::make_shared<InfCurvePainter>(lab.outbreak().illByDay(), std::move(past), maxY,
                                                                  labelSize);
                     },
                     QStringLiteral("inf-chart")),
                 1);
    col->addSpacing(3);
    const auto count = [this](const char* text, const char* key, int (InfOutbreak::*value)() const) {
        const auto now = [this, text, value] {
            return bioSayArgs(text, {QString::number((m_controller->lab().outbreak().*value)())});
        };
        return chip(now(), QString::fromLatin1(key), false, {}, now,
                    bioSayArgs(text, {QString::number(m_controller->lab().outbreak().size())}));
    };
    std::vector<QGraphicsWidget*> chips{count("Өвчтэй {0}", "inf-ill", &InfOutbreak::illNow),
                                        count("Нийт {0}", "inf-total", &InfOutbreak::totalInfected)};
    if (herd)
        chips.push_back(count("Нярай {0}", "inf-babies", &InfOutbreak::babiesInfected));
    auto* flow = new ui::Flow;
    flow->setSpacing(4);
    flow->setRunSpacing(3);
    for (QGraphicsWidget* w : chips)
        flow->add(w);
    col->add(flow);
    auto* box = bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, 0.25), 1, 8,
                         QMarginsF(6, 5, 6, 5));
    box->setObjectName(QStringLiteral("inf-chart-box"));
    return box;
}

QGraphicsWidget* BioInfectionSimulator::tableView()
{
    const InfLab& lab = m_controller->lab();
    const bool herd = lab.mode() == InfMode::herd;
    const std::vector<const InfRecord*> rows = lab.tableRows();
    if (rows.empty()) {
        FitText* empty = bioFitText(
            say("Хүснэгт хоосон байна. «Эхлүүлэх» эсвэл «5 удаа давтах» дарж дүн цуглуул."),
            textSize(compact() ? 12.5 : 12), 800, AppColors::ink, 4, minSize(8), Qt::AlignCenter);
        empty->setWholeWords(true);
        empty->setObjectName(QStringLiteral("inf-table-empty"));
        return empty;
    }
    const Qt::Alignment left = Qt::AlignLeft;
    std::vector<QGraphicsWidget*> lines;
    std::vector<QGraphicsWidget*> head{cell(say("Нөхцөл"), left, true), cell(say("Удаа"), Qt::AlignHCenter, true),
                                       cell(say("Оргил"), Qt::AlignHCenter, true),
                                       cell(say("Нийт өвчилсөн"), left, true)};
    if (herd)
        head.push_back(cell(say("Нярай"), Qt::AlignHCenter, true));
    lines.push_back(tableLine(head, true));
    const int people = lab.outbreak().size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfRecord& r = *rows[i];
        const QString n = QString::number(i);
        auto* total = new ui::Row;
        total->setCrossAlign(ui::CrossAlign::Stretch);
        total->addSpacing(4);
        total->addFlex(bioPainterView(std::make_shared<InfBarPainter>(infBarShare(r.meanTotal(), people)),
                                      QStringLiteral("inf-row-bar-") + n, {40, 10}),
                       1);
        total->add(bioSized(cell(infNum(r.meanTotal()), Qt::AlignRight, false, QStringLiteral("inf-row-total-") + n),
                            38, -1));
        std::vector<QGraphicsWidget*> cells{cell(infLabel(r.config), left, false, QStringLiteral("inf-row-") + n),
                                            cell(QString::number(r.runs.size()), Qt::AlignHCenter, false,
                                                 QStringLiteral("inf-row-n-") + n),
                                            cell(infNum(r.meanPeak())), total};
        if (herd)
            cells.push_back(cell(infNum(r.meanBabies())));
        lines.push_back(tableLine(cells, false));
    }
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* table = bioBoxed(new InfTableBox(lines), bioColour(AppColors::white), bioColour(AppColors::ink), 1, 8,
                           QMarginsF(1, 1, 1, 1));
    table->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    table->setObjectName(QStringLiteral("inf-table"));
    col->addFlex(table, 1);
    col->addSpacing(3);
    FitText* caption = bioFitText(say("Тоо бүр — тэр нөхцлийн бүх давталтын дундаж"),
                                  textSize(compact() ? 12.5 : 10.5), 700, kMuted, compact() ? 2 : 1, minSize(7));
    caption->setWholeWords(true);
    col->add(bioSized(caption, -1, compact() ? 34 : 14));
    return col;
}

// ---- Controls ----

QGraphicsWidget* BioInfectionSimulator::vaccineSlider(int most)
{
    const int pct = m_controller->lab().config().vaccinePct;
    QStringList texts;
    for (int v = 0; v <= most; v += 5)
        texts << QString::number(v) + QLatin1Char('%');
    auto* slider = new BioSlider({.label = say("Вакцинтай"),
                                  .valueText = QString::number(pct) + QLatin1Char('%'),
                                  .value = double(pct),
                                  .min = 0,
                                  .max = double(most),
                                  .divisions = most / 5,
                                  .onChanged = [this](double v) { m_controller->setVaccine(v); },
                                  .keyText = QStringLiteral("inf-vaccine"),
                                  .valueTexts = texts});
    slider->setObjectName(QStringLiteral("inf-vaccine"));
    m_vaccine = slider;
    keepRenewed(slider, [this, slider] {
        slider->setValueText(QString::number(m_controller->lab().config().vaccinePct) + QLatin1Char('%'));
    });
    return slider;
}

QGraphicsWidget* BioInfectionSimulator::controls()
{
    const InfController& c = *m_controller;
    const InfConfig& config = c.lab().config();
    const bool herd = config.mode == InfMode::herd;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto row = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->addFlex(a, 1);
        r->addSpacing(4);
        r->addFlex(b, 1);
        return r;
    };
    const double toggleHeight = compact() ? 30 : 30;
    if (!herd) {
        col->add(vaccineSlider(100));
        col->addSpacing(4);
        col->add(new BioPanelTitle(say("ХАМГААЛАЛТ")));
        col->addSpacing(3);
        // The measures' words as the results table names them, capitalised.
        const auto capital = [](const char* words) {
            QString text = say(words);
            if (!text.isEmpty())
                text[0] = text[0].toUpper();
            return text;
        };
        const auto toggle = [this](const QString& label, bool on, void (InfController::*flip)(), const char* key) {
            const QString text = on ? label + QStringLiteral(" ✓") : label;
            return seg(text, on, [this, flip] { (m_controller.get()->*flip)(); }, QString::fromLatin1(key));
        };
        QGraphicsWidget* toggles[] = {
            toggle(capital("гар угаах"), config.hand, &InfController::toggleHand, "inf-hand"),
            toggle(capital("салхивчлах"), config.air, &InfController::toggleAir, "inf-air"),
            toggle(capital("амны хаалт"), config.mask, &InfController::toggleMask, "inf-mask"),
            toggle(say("Өвчтэй бол гэртээ"), config.home, &InfController::toggleHome, "inf-home")};
        if (compact()) {
            // Too narrow for two a row at the compact size ("Проветривание", "Händewaschen").
            for (std::size_t i = 0; i < 4; ++i) {
                if (i > 0)
                    col->addSpacing(3);
                col->add(bioSized(toggles[i], -1, 26));
            }
        } else {
            // Two a row; a name too long for half the row («Проветривание») takes a row alone.
            auto* rows = new BioSegmentRows({{toggles[0], toggles[1]}, {toggles[2], toggles[3]}}, toggleHeight, 4);
            rows->setKeepsWordsWhole(true);
            col->add(rows);
        }
    } else {
        col->add(new BioPanelTitle(say("ӨВЧНИЙ R₀")));
        col->addSpacing(3);
        auto* r0s = new ui::Row;
        r0s->setCrossAlign(ui::CrossAlign::Stretch);
        for (const int r0 : {2, 4, 10}) {
            if (r0 != 2)
                r0s->addSpacing(4);
            r0s->addFlex(seg(QString::number(r0), config.r0 == r0, [this, r0] { m_controller->setR0(r0); },
                             QStringLiteral("inf-r0-%1").arg(r0), 13),
                         1);
        }
        col->add(bioSized(r0s, -1, toggleHeight));
        col->addSpacing(4);
        col->add(vaccineSlider(95));
        col->addSpacing(2);
        FitText* threshold = bioFitText(infThresholdText(config.r0), textSize(11), 800, AppColors::ink, 1, minSize(7));
        threshold->setObjectName(QStringLiteral("inf-threshold"));
        col->add(threshold);
    }
    col->addSpacing(6);
    col->add(results());
    col->addSpacing(6);
    col->add(legend());
    col->addSpacing(4);
    col->setObjectName(QStringLiteral("inf-controls"));
    if (!compact()) {
        col->addFlex(note(), 1);
        return col;
    }
    // The compact column is taller than its card: it scrolls, the note at its end.
    FitText* text = bioFitText(infNote(config), textSize(10.5), 700, kMuted, 12, minSize(9.5));
    text->setWholeWords(true);
    text->setObjectName(QStringLiteral("inf-note"));
    col->add(text);
    return m_controlsScroll.wrap(col, QStringLiteral("inf-controls-scroll"));
}

QGraphicsWidget* BioInfectionSimulator::results()
{
    const InfLab& lab = m_controller->lab();
    const bool herd = lab.mode() == InfMode::herd;
    const auto runs = [this] {
        const InfRecord* record = m_controller->lab().currentRecord();
        return record ? int(record->runs.size()) : 0;
    };
    const auto titleText = [runs] { return bioSayArgs("ЭНЭ НӨХЦӨЛ · {0} УДАА", {QString::number(runs())}); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* title = new BioPanelTitle(titleText());
    title->setObjectName(QStringLiteral("inf-results-title"));
    keepRenewed(title, [title, titleText] { title->setText(titleText()); });
    // The run count's digits seldom change the title's size: it renews inside its steady box then.
    col->add(new ui::SteadyBox(title));
    col->addSpacing(3);
    // The values are read on every renewal, so that a repeat renews them in place.
    const auto value = [this, herd](int line, int column) {
        const InfLab& lab = m_controller->lab();
        const InfRecord* record = lab.currentRecord();
        if (!record || record->runs.empty())
            return QStringLiteral("–");
        if (line == 1) {
            if (!lab.outbreak().finished())
                return QStringLiteral("–");
            const InfRun& last = record->runs.back();
            return QString::number(column == 0 ? (herd ? last.total : last.peak) : (herd ? last.babies : last.total));
        }
        return infNum(column == 0 ? (herd ? record->meanTotal() : record->meanPeak())
                                  : (herd ? record->meanBabies() : record->meanTotal()));
    };
    struct Line {
        QString label, a, b;
        quint32 colour;
        int weight;
    };
    const Line lines[] = {{{}, herd ? say("Нийт") : say("Оргил"), herd ? say("Нярай") : say("Нийт"), kMuted, 800},
                          {say("Энэ удаа"), value(1, 0), value(1, 1), AppColors::ink, 700},
                          {say("Дундаж"), value(2, 0), value(2, 1), AppColors::ink, 900}};
    const auto text = [this](const QString& t, const Line& l, Qt::Alignment align, int lines = 1) {
        FitText* f = bioFitText(t, textSize(10.5), l.weight, l.colour, lines, minSize(7), align | Qt::AlignVCenter);
        f->setWholeWords(true);
        return f;
    };
    // Each value column as wide as its widest text, a name or the widest count the outbreak can
    // reach, so that the values stand under their names and a new value keeps the layout.
    const int people = std::max(1, lab.outbreak().size());
    const int digits = int(QString::number(people).size());
    const QString widestCount = infNum(std::pow(10.0, digits) - 0.1);
    const auto widthOf = [&text](const QString& t, const Line& l) {
        const std::unique_ptr<FitText> sample(text(t, l, Qt::AlignRight));
        return ui::LayoutBox::measure(sample.get(), {-1, -1}).width();
    };
    double widthA = 28, widthB = 28;
    for (const Line& l : lines) {
        widthA = std::max({widthA, widthOf(l.a, l), widthOf(widestCount, l)});
        widthB = std::max({widthB, widthOf(l.b, l), widthOf(widestCount, l)});
    }
    auto* box = new ui::Column;
    box->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < 3; ++i) {
        const Line& l = lines[i];
        FitText* a = text(l.a, l, Qt::AlignRight);
        FitText* b = text(l.b, l, Qt::AlignRight);
        if (i > 0) {
            live(a, [value, i] { return value(int(i), 0); });
            live(b, [value, i] { return value(int(i), 1); });
        }
        if (i == 2)
            b->setObjectName(QStringLiteral("inf-mean"));
        // The columns are as wide as the widest value: a new value is laid out in its place alone.
        const auto steady = [](QGraphicsWidget* w) {
            auto* box = new ui::SteadyBox(w);
            box->setPlacedByParent(true);
            return box;
        };
        // The compact card is too narrow for a name beside two values: the name over them.
        FitText* name = text(l.label, l, Qt::AlignLeft, 2);
        if (i > 0)
            name->setObjectName(QStringLiteral("inf-result-name-%1").arg(i));
        auto* line = new InfResultLine(name, steady(a), steady(b), widthA, widthB, compact() && i > 0);
        box->add(line);
        if (i < 2)
            box->addSpacing(1);
    }
    auto* cream = bioBoxed(box, bioColour(kCream), bioColour(kCream), 0, 6, QMarginsF(6, 3, 6, 3));
    cream->setObjectName(QStringLiteral("inf-results"));
    col->add(cream);
    col->addSpacing(4);
    col->add(bioSized(new BioButton({.label = say("5 удаа давтах"),
                                     .onTap = [this] { m_controller->repeat(); },
                                     .fontSize = textSize(11),
                                     .maxLines = 2,
                                     .key = QStringLiteral("inf-repeat"),
                                     .wholeWords = true}),
                      -1, compact() ? 34 : 30));
    return col;
}

QGraphicsWidget* BioInfectionSimulator::legend()
{
    const bool herd = m_controller->lab().mode() == InfMode::herd;
    using Kind = InfSwatchPainter::Kind;
    struct Item {
        const char* label;
        Kind kind;
        QRgb fill;
    };
    std::vector<Item> items{{herd ? "Вакцингүй" : "Эрүүл", Kind::circle, kInfHealthy},
                            {"Вакцинтай", Kind::circle, kInfVaccinated},
                            {"Нууц үе", Kind::latent, kInfLatent},
                            {"Өвчтэй", Kind::circle, kInfIll},
                            {"Эдгэрсэн", Kind::circle, kInfRecovered}};
    if (herd)
        items.push_back({"Нярай", Kind::square, kInfBaby});
    const Item blocked{"Гинж зогссон", Kind::blocked, 0};
    const auto entry = [this](const Item& item) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Center);
        r->add(bioSized(bioPainterView(std::make_shared<InfSwatchPainter>(item.kind, item.fill), QString(), {12, 12}),
                        12, 12));
        r->addSpacing(4);
        r->add(bioFitText(say(item.label), textSize(10), 800, AppColors::ink, 1, minSize(7)));
        return r;
    };
    items.push_back(blocked);
    if (compact()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        for (const Item& item : items) {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Center);
            r->add(bioSized(bioPainterView(std::make_shared<InfSwatchPainter>(item.kind, item.fill), QString(), {12, 12}),
                            12, 12));
            r->addSpacing(4);
            FitText* label = bioFitText(say(item.label), textSize(10), 800, AppColors::ink, 2, minSize(7));
            label->setWholeWords(true);
            r->addFlex(label, 1);
            col->add(r);
            col->addSpacing(2);
        }
        col->setObjectName(QStringLiteral("inf-legend"));
        return col;
    }
    // The items in the order given, as many to a row as their words allow.
    auto* col = new ui::Flow;
    col->setSpacing(8);
    col->setRunSpacing(3);
    for (const Item& item : items)
        col->add(entry(item));
    col->setObjectName(QStringLiteral("inf-legend"));
    return col;
}

QGraphicsWidget* BioInfectionSimulator::note()
{
    FitText* text = bioFitText(infNote(m_controller->lab().config()), 10.5, 700, kMuted, 12, 9.5,
                               Qt::AlignLeft | Qt::AlignBottom);
    text->setWholeWords(true);
    text->setObjectName(QStringLiteral("inf-note"));
    return new InfNoteBox(text);
}

// ---- Bottom bar ----

QGraphicsWidget* BioInfectionSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("inf-hint");
    hint.text = [this] { return infInfo(m_controller->lab()); };
    hint.good = [this] { return m_controller->lab().outbreak().finished(); };
    hint.size = 11.5;
    hint.page = [this] {
        SimReadableContent page;
        page.heading = say("ЯВЦ");
        page.paragraphs = {infInfo(m_controller->lab())};
        return page;
    };
    hint.pageKey = QStringLiteral("inf-hint-open");
    return bioTaskBottomBar(
        m_controller->tasks(), compact(),
        {.compactTextSize = 12.5,
         .ownMessage = [this, hint] { return taskHintRow(hint); },
         .nextFontSize = textSize(11),
         .ownButton =
             [this] {
                 const auto lines = [](const QString& label) { return label.contains(QChar(' ')) ? 2 : 1; };
                 const auto background = [this] { return m_controller->running() ? AppColors::white : kYellow; };
                 const QString label = m_controller->actionLabel();
                 auto* button = new BioButton({.label = label,
                                               .onTap = [this] { m_controller->action(); },
                                               .background = background(),
                                               .fontSize = textSize(12.5),
                                               .maxLines = lines(label),
                                               .key = QStringLiteral("inf-action"),
                                               .wholeWords = true});
                 // Its words follow the outbreak (start, pause, go on, again): renewed in the
                 // place the bar gives it.
                 keepRenewed(button, [this, button, lines, background] {
                     const QString now = m_controller->actionLabel();
                     button->setLabel(now, lines(now));
                     button->setColours(background(), AppColors::ink);
                 });
                 auto* steady = new ui::SteadyBox(button);
                 steady->setPlacedByParent(true);
                 return steady;
             },
         .buttonWidth = [](double width) { return std::min(width * 0.3, 112.0); }});
}

}  // namespace zirvel
