#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace zirvel {

namespace ui = platform::ui;
using namespace plant;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kPaleGreen = 0xFFE3F2EC;
constexpr double kSideMargins = 152;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

const char* lightKey(PtLight l)
{
    static const char* keys[] = {"dark", "dim", "bright"};
    return keys[int(l)];
}

// The body's three columns: the controls and the results keep the widths the body's width gives
// them, the middle takes the rest.
class PtColumnsBox final : public ui::LayoutBox {
public:
    PtColumnsBox(QGraphicsWidget* left, QGraphicsWidget* middle, QGraphicsWidget* right)
        : m_left(adopted(left))
        , m_middle(adopted(middle))
        , m_right(adopted(right))
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 1000 : constraint.width(),
                constraint.height() < 0 ? 10000 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const PtColumns c = ptColumns(content.width());
        const double gap = 7;
        const double middle = std::max(0.0, content.width() - c.controls - c.results - 2 * gap);
        place(m_left, QRectF(content.left(), content.top(), c.controls, content.height()));
        place(m_middle, QRectF(content.left() + c.controls + gap, content.top(), middle,
                               content.height()));
        place(m_right, QRectF(content.right() - c.results, content.top(), c.results,
                              content.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_middle;
    QGraphicsWidget* m_right;
};

// A thin upright line between the clock and the status.
class PtDividerPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF((size.width() - 1.5) / 2, 0, 1.5, size.height()),
                   bioColour(AppColors::ink, 0.25));
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

// The status and the count beside it in the status box. The status takes the room its words
// need on one line and the count the rest; where the two do not fit side by side at their sizes,
// the count goes under the status and both take the whole width, so neither is cut.
class PtStatusTexts final : public ui::LayoutBox {
public:
    PtStatusTexts(FitText* status, FitText* sub)
        : m_status(adopted(status))
        , m_sub(sub ? adopted(sub) : nullptr)
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = constraint.width() < 0
                                 ? natural(m_status) + (m_sub ? kGap + natural(m_sub) : 0)
                                 : constraint.width();
        // A row that asks before it gives a width gets the height of the two stacked: it gives
        // the box no more than the row's height, and the texts shrink into what they get.
        double height = measure(m_status, {width, -1}).height();
        if (m_sub && (constraint.width() < 0 || stacked(width)))
            height += measure(m_sub, {width, -1}).height();
        return {width, constraint.height() < 0 ? height : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        if (!m_sub) {
            place(m_status, content);
            return;
        }
        const double status = natural(m_status);
        const double sub = natural(m_sub);
        if (!stacked(content.width())) {
            // The status takes what its words need, the count at least two fifths.
            const double subWidth =
                std::max(sub, std::min((content.width() - kGap) * 2 / 5, content.width() - kGap - status));
            place(m_status, QRectF(content.left(), content.top(), content.width() - kGap - subWidth,
                                   content.height()));
            place(m_sub, QRectF(content.right() - subWidth, content.top(), subWidth, content.height()));
            return;
        }
        // One above the other: the split of the height that keeps both whole at the largest
        // letters, the smaller of the two counting.
        const auto whole = [](FitText* text, QSizeF box) {
            return !text->exceedsAt(box) && measure(text, box).height() <= box.height() + 0.5;
        };
        double subHeight = content.height() / 2;
        double best = -1;
        // The fifths of the height, and the split the two measure at their own sizes (a box grown
        // to hold a sub text of three lines).
        const double own = measure(m_sub, {content.width(), -1}).height();
        for (int step = 0; step <= 9; ++step) {
            const double h = step < 9 ? content.height() * (0.3 + 0.05 * step) : std::min(own, content.height());
            const QSizeF subBox(content.width(), h);
            const QSizeF statusBox(content.width(), content.height() - h);
            const bool both = whole(m_sub, subBox) && whole(m_status, statusBox);
            const double letters = std::min(m_status->fittedSizeAt(statusBox) / m_status->style().size,
                                            m_sub->fittedSizeAt(subBox) / m_sub->style().size)
                                   + (both ? 10 : 0);
            if (letters > best) {
                best = letters;
                subHeight = h;
            }
        }
        place(m_status, QRectF(content.left(), content.top(), content.width(),
                               content.height() - subHeight));
        place(m_sub, QRectF(content.left(), content.bottom() - subHeight, content.width(), subHeight));
    }

private:
    static constexpr double kGap = 4;
    static double natural(const QGraphicsWidget* text) { return measure(text, {-1, -1}).width(); }
    bool stacked(double width) const
    {
        return natural(m_status) + kGap + natural(m_sub) > width;
    }

    FitText* m_status;
    FitText* m_sub;
};

// The results table's column widths, the same for its heading and every row: each column takes
// its share of the width, but the condition's column widens into the room the number's and the
// mean's columns can spare until every condition shown reads whole in a row without breaking a
// word; what still does not fit shrinks (the readings keep their room).
class PtTableColumns {
public:
    PtTableColumns(std::vector<double> shares, std::size_t condition, double textHeight)
        : m_shares(std::move(shares))
        , m_condition(condition)
        , m_textHeight(textHeight)
    {
    }
    void addCondition(FitText* text) { m_conditions.emplace_back(text); }
    // The heading of each column, `height` high.
    void setHeadings(const std::vector<QGraphicsWidget*>& headings, double height)
    {
        m_headings.clear();
        for (QGraphicsWidget* h : headings)
            m_headings.emplace_back(qobject_cast<FitText*>(h));
        m_headingHeight = height;
    }

    std::vector<double> widths(double width) const
    {
        if (width == m_width)
            return m_widths;
        double total = 0;
        for (double share : m_shares)
            total += share;
        std::vector<double> out;
        for (double share : m_shares)
            out.push_back(width * share / total);
        // The number's and the mean's columns give what keeps their headings at the size they
        // have at their share, a third of their width at most.
        const auto spare = [this](std::size_t column, double w) {
            const FitText* head = column < m_headings.size() ? m_headings[column].data() : nullptr;
            if (!head)
                return 0.0;
            const QSizeF box(w, m_headingHeight);
            const double size = head->fittedSizeAt(box);
            double d = 0;
            while (d + 1 <= w / 3) {
                const QSizeF less(w - d - 1, m_headingHeight);
                if (head->exceedsAt(less) || head->fittedSizeAt(less) < size - 0.01)
                    break;
                d += 1;
            }
            return d;
        };
        const double spareNumber = spare(0, out.front());
        const double spareMean = spare(out.size() - 1, out.back());
        if (spareNumber + spareMean <= 0) {
            m_width = width;
            m_widths = out;
            return out;
        }
        const double given = out[m_condition];
        const auto whole = [this](double w) {
            const QSizeF box(w, m_textHeight);
            return std::none_of(m_conditions.begin(), m_conditions.end(), [box](const QPointer<FitText>& t) {
                return t && (t->exceedsAt(box) || t->breaksAWordAt(box) || t->fittedSizeAt(box) < t->style().size);
            });
        };
        double wanted = given;
        while (wanted < given + spareNumber + spareMean && !whole(wanted))
            wanted += 1;
        const double more = wanted - given;
        const double fromNumber = more * spareNumber / (spareNumber + spareMean);
        out.front() -= fromNumber;
        out.back() -= more - fromNumber;
        out[m_condition] = wanted;
        m_width = width;
        m_widths = out;
        return out;
    }

private:
    std::vector<double> m_shares;
    std::size_t m_condition;
    double m_textHeight;
    std::vector<QPointer<FitText>> m_conditions;
    std::vector<QPointer<FitText>> m_headings;
    double m_headingHeight = 15;
    mutable double m_width = -1;
    mutable std::vector<double> m_widths;
};

// A row of the results table: its cells side by side at the table's column widths.
class PtTableRow final : public ui::LayoutBox {
public:
    PtTableRow(std::shared_ptr<const PtTableColumns> columns, const std::vector<QGraphicsWidget*>& cells)
        : m_columns(std::move(columns))
    {
        for (QGraphicsWidget* cell : cells)
            m_cells.push_back(adopted(cell));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        double height = 0;
        for (const QGraphicsWidget* cell : m_cells)
            height = std::max(height, measure(cell, {-1, -1}).height());
        return {constraint.width() < 0 ? 200 : constraint.width(),
                constraint.height() < 0 ? height : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const std::vector<double> widths = m_columns->widths(content.width());
        double x = content.left();
        for (std::size_t i = 0; i < m_cells.size() && i < widths.size(); ++i) {
            place(m_cells[i], QRectF(x, content.top(), widths[i], content.height()));
            x += widths[i];
        }
    }

private:
    std::shared_ptr<const PtTableColumns> m_columns;
    std::vector<QGraphicsWidget*> m_cells;
};

}  // namespace

BioPlantTransportSimulator::BioPlantTransportSimulator(Simulator record, BioSoundSink sounds,
                                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12, .atLeast = true, .leastCompact = 11},
                         parent)
{
    setObjectName(QStringLiteral("bio-plant-transport"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioPlantTransportSimulator::titleFor(double width) const
{
    // On a narrow window the title takes two lines rather than shrinking past reading.
    if (!std::isfinite(width) || width - kSideMargins >= 700)
        return say("Ургамлын зөөвөрлөлт");
    return say("Ургамлын\nзөөвөрлөлт");
}

bool BioPlantTransportSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && ptCompact(width - kSideMargins);
}

QString BioPlantTransportSimulator::layoutKey() const
{
    const PtController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),          QString::number(int(c.mode())),
                      QString::number(int(c.leafLab())),   QString::number(int(c.pathLab())),
                      c.cond().key(),                      QString::number(int(c.phase())),
                      QString::number(c.canReset()),       QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),  QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),    c.notice(),
                      QString::number(c.noticeWarn())};
    for (const PtRow& row : c.table().rows()) {
        QString readings = row.cond.key();
        for (int r : row.readings)
            readings += u',' + QString::number(r);
        parts << readings;
    }
    addLeafLayoutKey(parts);
    parts << pathKey();
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioPlantTransportSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    // The pills give way before the help button leaves the window.
    row->addFlex(bioModeHeader(
        {say("Потометр"), say("Навч ба амсар"), say("Ус ба шим")}, int(m_controller->mode()),
        [this](int i) { m_controller->setMode(PtMode(i)); }, tasks.toggleText(), tasks.tasksOn(),
        [this] { m_controller->tasks().toggleTasks(); }, QStringLiteral("pt"), 6),
                 1);
    row->addSpacing(6);
    auto* mark = bioFitText(QStringLiteral("?"), 15, 900, AppColors::ink, 1, 10, Qt::AlignCenter);
    auto* round = bioSized(bioBoxed(mark, bioColour(AppColors::white), bioColour(AppColors::ink),
                                    2, 15, QMarginsF(0, 0, 0, 0)),
                           30, 30);
    row->add(new BioReadableTap([this] { return helpPage(); }, round, QStringLiteral("pt-help")));
    return row;
}

SimReadableContent BioPlantTransportSimulator::helpPage() const
{
    SimReadableContent page;
    page.heading = say("ТАЙЛБАР");
    page.paragraphs = {
        say("Потометр навчтай мөчрийн ус ШИНГЭЭХ хурдыг хэмжинэ. Мөчир шингээсэн усныхаа бараг "
            "бүгдийг ууршуулдаг тул энэ нь транспирацын хурдтай ойролцоо. Шингэсэн усны бага хэсэг "
            "фотосинтез, тургорт зарцуулагдана."),
        say("Нөхцөл солигдвол ургамал эхлээд 5 минут дасна. Дараа нь бөмбөлөг 5 минутад хэдэн мм "
            "явсныг хэмжинэ. Хэмжилт бүрийн дараа цоргыг нээж бөмбөлгийг эхэнд нь буцаана. 3 удаа "
            "хэмжиж дунджийг ав."),
        say("Шударга туршилт: нэг удаад зөвхөн нэг нөхцөл өөрчил. Хоёр нөхцөл хамт өөрчлөгдвөл аль "
            "нь нөлөөлснийг мэдэхгүй."),
        bioSayArgs("Шингэсэн ус: V = {0} × {1}² × бөмбөлөг явсан зай (хоолойн радиус {1} мм).",
                   {bioNum(std::numbers::pi, 2), bioNum(kPtCapillaryRadiusMm, 1)}),
        say("Амсар: хос амсрын эсийн дундах нүх. Эсүүд ус авч тургоржвол сүв нээгдэнэ, ус алдаж "
            "сулбал хаагдана."),
        say("Ксилем ус, эрдэс бодисыг дээш зөөнө; флоэм сахарыг эх үүсвэрээс хүлээн авагч руу — "
            "дээш ч, доош ч зөөнө."),
        say("Тоо нь хичээлийн жишээ өгөгдөлтэй таарсан загвар: тасалгаа 12, сэнс 27, чийдэн 21, уут "
            "4 мм / 5 мин."),
    };
    return page;
}

QGraphicsWidget* BioPlantTransportSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    m_tableScroll.startLayout(true);
    m_leafScroll.startLayout(true);
    m_controlsScroll.startLayout(true);
    QGraphicsWidget* middle = stage();
    const bool tasksOn = m_controller->tasks().tasksOn();
    if (tasksOn && !compact()) {
        auto* column = new BioFootColumn(middle, taskBar(), 0.16, 48, 58);
        column->setObjectName(QStringLiteral("pt-stage-column"));
        column->setFootGrowsTo(0.4);
        middle = column;
    }
    auto* controlsCard = new BioCard(controls(), QMarginsF(7, 7, 7, 7));
    controlsCard->setObjectName(QStringLiteral("pt-controls"));
    const double inset = compact() ? 4 : 7;
    auto* resultsCard = new BioCard(results(), QMarginsF(inset, inset, inset, inset));
    resultsCard->setObjectName(QStringLiteral("pt-results"));
    QGraphicsWidget* body = new PtColumnsBox(controlsCard, middle, resultsCard);
    if (tasksOn && compact()) {
        // The compact middle column is too narrow for the task's words: the strip spans the
        // three columns under them and takes the lines the task needs.
        auto* column = new BioFootColumn(body, taskBar(), 0.14, 40, 52, 4);
        column->setObjectName(QStringLiteral("pt-stage-column"));
        column->setFootGrowsTo(0.3);
        body = column;
    }
    renewLive();
    return body;
}

QGraphicsWidget* BioPlantTransportSimulator::taskBar()
{
    return bioTaskBottomBar(m_controller->tasks(), compact(),
                            {.compactTextSize = 12,
                             .ownMessage = [] { return new QGraphicsWidget; },
                             .nextFontSize = textSize(11),
                             .buttonWidth = [](double width) { return std::min(width * 0.3, 112.0); },
                             // The strip grows for a long task and its hint rather than
                             // cutting them (a tap still opens the whole task).
                             .look = BioTaskLook{.taskLines = compact() ? 3 : 4, .hintLines = compact() ? 3 : 5}});
}

// ---- By mode ----

QGraphicsWidget* BioPlantTransportSimulator::controls()
{
    switch (m_controller->mode()) {
    case PtMode::potometer: return potControls();
    case PtMode::leaf: return leafControls();
    case PtMode::path: return pathControls();
    }
    return potControls();
}

QGraphicsWidget* BioPlantTransportSimulator::stage()
{
    switch (m_controller->mode()) {
    case PtMode::potometer: return potStage();
    case PtMode::leaf: return leafStage();
    case PtMode::path: return pathStage();
    }
    return potStage();
}

QGraphicsWidget* BioPlantTransportSimulator::results()
{
    switch (m_controller->mode()) {
    case PtMode::potometer: return potResults();
    case PtMode::leaf: return leafResults();
    case PtMode::path: return pathResults();
    }
    return potResults();
}

// ---- Shared controls ----

QGraphicsWidget* BioPlantTransportSimulator::button(const QString& key, const QString& label,
                                                    std::function<void()> onTap, bool primary,
                                                    int lines)
{
    BioButton::Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    params.background = primary ? bioColour(kOrange, 0.85).rgba() : AppColors::white;
    params.fontSize = textSize(12);
    params.maxLines = lines > 0 ? lines : compact() ? 2 : 1;
    params.key = key;
    params.wholeWords = true;
    return new BioButton(std::move(params));
}

QGraphicsWidget* BioPlantTransportSimulator::chip(const QString& key, const QString& label,
                                                  std::function<void()> onTap, bool selected)
{
    BioButton::Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    // Opaque, as the button's shadow lies under its face: the chosen chip dark, as in the other labs.
    params.background = selected ? AppColors::ink : AppColors::white;
    params.foreground = selected ? AppColors::white : AppColors::ink;
    params.fontSize = textSize(11);
    // A long label takes a second line rather than shrinking past reading.
    params.maxLines = compact() || label.size() > 12 ? 2 : 1;
    params.key = key;
    params.wholeWords = true;
    // While a run holds the choices, the chosen one keeps its colours: it still says what runs.
    params.settled = selected;
    auto* b = new BioButton(std::move(params));
    return bioBoxed(b, Qt::transparent,
                    selected ? bioColour(AppColors::ink) : bioColour(AppColors::ink, 0.3),
                    selected ? 2.0 : 1.3, 13, QMarginsF(0, 0, 0, 0));
}

QGraphicsWidget* BioPlantTransportSimulator::choiceRow(const std::vector<QGraphicsWidget*>& chips,
                                                       const QStringList& labels, bool stacked)
{
    // Side by side only where every label is short: the controls column is 150 wide at most
    // (Polish «W worku» shrinks under 9 px in half of it at the small window).
    const bool longLabel = std::any_of(labels.begin(), labels.end(),
                                       [](const QString& l) { return l.size() > 6; });
    if (stacked || compact() || longLabel) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = 0; i < chips.size(); ++i) {
            if (i > 0)
                col->addSpacing(3);
            const bool twoLines = labels[qsizetype(i)].size() > 12;
            // The compact layout's larger letters need the taller chips.
            col->add(bioSized(chips[i], -1, compact() ? (twoLines ? 42 : 31) : twoLines ? 32 : 28));
        }
        return col;
    }
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < chips.size(); ++i) {
        if (i > 0)
            r->addSpacing(3);
        r->addFlex(chips[i], 1);
    }
    return bioSized(r, -1, 28);
}

QGraphicsWidget* BioPlantTransportSimulator::label(const char* text)
{
    return bioSized(bioFitText(say(text), textSize(11.5), 800, AppColors::ink, 1, minSize(7)), -1,
                    compact() ? 16 : 14);
}

QGraphicsWidget* BioPlantTransportSimulator::titleRow(const QString& title, QGraphicsWidget* trailing)
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Center);
    // A long title ("РЕЗУЛЬТАТЫ · ММ / 5 МИН") takes a second line.
    const bool twoLines = title.size() > 22;
    r->addFlex(new BioPanelTitle(title, twoLines ? 30 : 22, twoLines ? 2 : 1), 1);
    if (trailing) {
        r->addSpacing(4);
        r->add(trailing);
    }
    // A button beside the title holds its label whole at the compact layout's larger letters,
    // and at 9 px at the small window.
    return bioSized(r, -1, twoLines || (trailing && compact()) ? 30 : trailing ? 26 : 22);
}

QGraphicsWidget* BioPlantTransportSimulator::note(const QString& text, const QString& key,
                                                  int maxLines, double size)
{
    FitText* t = bioFitText(text, size, 800, 0xFF6B5247, maxLines, minSize(7));
    t->setWholeWords(true);
    return bioKeyed(t, key);
}

QGraphicsWidget* BioPlantTransportSimulator::infoBox(const QString& text, bool ok, const QString& key)
{
    FitText* t = bioFitText(text, textSize(10.5), 800, ok ? 0xFF0F5C45 : 0xFF8E2219, compact() ? 4 : 3,
                            minSize(7));
    t->setWholeWords(true);
    return bioKeyed(bioBoxed(t, bioColour(ok ? kPaleGreen : 0xFFFDE3DE),
                             bioColour(ok ? kGreen : kRed), 1.5, 8, QMarginsF(6, 3, 6, 3)),
                    key);
}

QGraphicsWidget* BioPlantTransportSimulator::cell(const QString& text, bool head, Qt::Alignment align,
                                                  int lines)
{
    // The headings keep one small size in both layouts: they name narrow columns.
    FitText* t = head ? bioFitText(text, 10, 800, kMuted, lines, 7, align | Qt::AlignVCenter)
                      : bioFitText(text, textSize(10.5), 900, AppColors::ink, lines, minSize(6.5),
                                   align | Qt::AlignVCenter);
    t->setWholeWords(true);
    return t;
}

// ---- The stage card ----

QGraphicsWidget* BioPlantTransportSimulator::overlays(QGraphicsWidget* drawing)
{
    const PtController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    auto* stack = new ui::PositionedStack;
    stack->addPlaced(drawing, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    QGraphicsWidget* badge = nullptr;
    double side = 8, bottom = 4;
    if (tasks.tasksOn() && tasks.taskDone() && !tasks.allDone()) {
        const QString text = tasks.successText();
        auto* b = bioKeyed(new BioBadge(text, kGreen, textSize(12), 4),
                           QStringLiteral("pt-task-success"));
        badge = new BioReadableTap(
            [text] {
                SimReadableContent page;
                page.heading = say("Биеллээ!");
                page.paragraphs = {text};
                return page;
            },
            b, QStringLiteral("pt-success-open"));
        side = 4;
        bottom = 2;
    } else if (!c.notice().isEmpty()) {
        badge = bioPassThrough(bioKeyed(
            new BioBadge(c.notice(), c.noticeWarn() ? kRed : kBlue, textSize(12), 2),
            QStringLiteral("pt-notice")));
    }
    if (badge) {
        stack->addPlaced(badge, [badge, side, bottom](QSizeF size) {
            const double w = std::min(ui::LayoutBox::measure(badge, {-1, -1}).width(),
                                      std::max(0.0, size.width() - 2 * side));
            const double h = ui::LayoutBox::measure(badge, {w, -1}).height();
            return QRectF((size.width() - w) / 2, size.height() - bottom - h, w, h);
        });
    }
    return stack;
}

QGraphicsWidget* BioPlantTransportSimulator::stageCard(const std::vector<QGraphicsWidget*>& chips,
                                                       const std::vector<int>& chipFlex,
                                                       QGraphicsWidget* drawing,
                                                       QGraphicsWidget* actions)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!chips.empty()) {
        if (compact() || chipFlex.empty()) {
            // Without shares the chips share a row while their words stand whole there, the
            // next going to a row of its own («Spaltöffnungen offen» under «Wasseraufnahme ≈
            // Transpiration» at the small window) rather than shrinking past reading.
            auto* flow = new ui::Flow;
            flow->setSpacing(3);
            flow->setRunSpacing(3);
            for (QGraphicsWidget* c : chips)
                flow->add(compact() ? c : bioSized(c, -1, 26));
            col->add(flow);
        } else {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Stretch);
            for (std::size_t i = 0; i < chips.size(); ++i) {
                if (i > 0)
                    r->addSpacing(3);
                r->addFlex(chips[i], i < chipFlex.size() ? chipFlex[i] : 1);
            }
            col->add(bioSized(r, -1, 26));
        }
        col->addSpacing(3);
    }
    col->addFlex(overlays(drawing), 1);
    col->addSpacing(4);
    col->add(actions);
    auto* card = new BioCard(col, QMarginsF(6, 6, 6, 6), AppColors::white);
    card->setObjectName(QStringLiteral("pt-stage"));
    return card;
}

QGraphicsWidget* BioPlantTransportSimulator::actionRow(const std::vector<QGraphicsWidget*>& buttons,
                                                       std::function<QString()> status,
                                                       std::function<QString()> time,
                                                       std::function<QString()> sub,
                                                       double timeWidth,
                                                       std::function<QString()> nextTime)
{
    const bool hasSub = sub && !sub().isEmpty();
    auto* line = new ui::Row;
    line->setCrossAlign(ui::CrossAlign::Center);
    FitText* clock = bioFitText(time(), textSize(14), 900, AppColors::ink, 1, minSize(9),
                                Qt::AlignCenter);
    clock->setObjectName(QStringLiteral("pt-time"));
    // Its width is set: a new time at the same size is painted without a new layout.
    clock->setRoomKept(true);
    live(clock, std::move(time));
    // The clock's next reading is fitted while the present one stands, not in the frame that
    // shows it.
    if (nextTime)
        keepRenewed(clock, [clock, nextTime = std::move(nextTime)] { clock->fitAhead(nextTime()); });
    line->add(bioSized(clock, timeWidth, -1));
    line->add(bioSized(bioPainterView(std::make_shared<PtDividerPainter>(), QString(), {4, 18}), 4,
                       compact() ? 22 : 18));
    line->addSpacing(4);
    // Beside a wide clock ("3 долоо хоног") the compact status may take a third line.
    FitText* statusText = bioFitText(status(), textSize(13), 900, AppColors::ink,
                                     compact() && timeWidth > 60 ? 3 : 2, minSize(8));
    statusText->setWholeWords(true);
    statusText->setObjectName(QStringLiteral("pt-status"));
    // Alone, it takes the whole box beside the clock whatever it says.
    statusText->setRoomKept(!hasSub);
    live(statusText, std::move(status));
    FitText* subText = nullptr;
    if (hasSub) {
        // Two lines when it stands under the status on a narrow box, three on the compact one: a
        // count that keeps its word («5 minutos de adaptación») leaves it fewer places to break.
        subText = bioFitText(sub(), textSize(11), 800, kMuted, compact() ? 3 : 2, minSize(7),
                             (compact() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        subText->setWholeWords(true);
        subText->setObjectName(QStringLiteral("pt-sub"));
        live(subText, std::move(sub));
    }
    line->addFlex(new PtStatusTexts(statusText, subText), 1);
    line->addSpacing(6);
    // Room for the status on two lines, when a long language needs them; the compact box grows
    // where the status and the sub text under it need more at their letters' floor.
    const double boxHeight = compact() ? (hasSub ? 58 : 44) : 40;
    QGraphicsWidget* boxed = bioBoxed(line, bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, 10,
                                      QMarginsF(2, 2, 2, 2));
    auto* box = compact() && hasSub ? bioAtLeast(boxed, boxHeight) : bioSized(boxed, -1, boxHeight);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(box);
    if (!buttons.empty()) {
        col->addSpacing(5);
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (i > 0)
                r->addSpacing(5);
            r->addFlex(buttons[i], 1);
        }
        col->add(bioSized(r, -1, compact() ? 40 : 36));
    }
    return col;
}

// ---- The potometer ----

QGraphicsWidget* BioPlantTransportSimulator::potControls()
{
    const PtController& c = *m_controller;
    const PtCond cond = c.cond();
    const bool busy = c.busy();
    const auto set = [this, busy](PtCond next) -> std::function<void()> {
        if (busy)
            return {};
        return [this, next] { m_controller->setCond(next); };
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The compact card scrolls: its chips are taller for the larger letters.
    const auto gap = [&] {
        if (compact())
            col->addSpacing(6);
        else
            col->addFlex(new QGraphicsWidget, 1);
    };
    col->add(titleRow(say("НӨХЦӨЛ")));
    gap();
    col->add(label("Гэрэл"));
    col->addSpacing(2);
    const std::pair<PtLight, const char*> lights[] = {
        {PtLight::bright, "Хурц"}, {PtLight::dim, "Бүдэг"}, {PtLight::dark, "Харанхуй"}};
    for (std::size_t i = 0; i < std::size(lights); ++i) {
        const auto& [light, text] = lights[i];
        if (i > 0)
            col->addSpacing(3);
        col->add(bioSized(chip(QStringLiteral("pt-light-%1").arg(lightKey(light)), say(text),
                               set(cond.withLight(light)), cond.light == light),
                          -1, compact() ? 31 : 29));
    }
    gap();
    col->add(label("Салхи"));
    col->addSpacing(2);
    col->add(choiceRow({chip(QStringLiteral("pt-fan-off"), say("Сэнсгүй"), set(cond.withFan(false)),
                             !cond.fan),
                        chip(QStringLiteral("pt-fan-on"), say("Сэнстэй"), set(cond.withFan(true)),
                             cond.fan)},
                       {say("Сэнсгүй"), say("Сэнстэй")}));
    gap();
    col->add(label("Агаар"));
    col->addSpacing(2);
    col->add(choiceRow({chip(QStringLiteral("pt-air-dry"), say("Хуурай"), set(cond.withBag(false)),
                             !cond.bag),
                        chip(QStringLiteral("pt-air-bag"), say("Уутанд"), set(cond.withBag(true)),
                             cond.bag)},
                       {say("Хуурай"), say("Уутанд")}));
    gap();
    BioSlider::Params slider;
    slider.label = say("Температур");
    slider.valueText = QStringLiteral("%1 °C").arg(cond.temp);
    slider.valueTexts = {QStringLiteral("10 °C"), QStringLiteral("30 °C")};
    slider.value = cond.temp;
    slider.min = kPtTempMin;
    slider.max = kPtTempMax;
    slider.divisions = 4;
    slider.keyText = QStringLiteral("pt-temp");
    if (!busy) {
        slider.onChanged = [this](double v) {
            const int t = int(std::lround(v / 5)) * 5;
            m_controller->setCond(m_controller->cond().withTemp(t));
        };
    }
    auto* temp = new BioSlider(std::move(slider));
    keepRenewed(temp, [this, temp] {
        temp->setValueText(QStringLiteral("%1 °C").arg(m_controller->cond().temp));
    });
    col->add(temp);
    if (compact())
        return m_controlsScroll.wrap(col, QStringLiteral("pt-controls-scroll"));
    return col;
}

QGraphicsWidget* BioPlantTransportSimulator::potStage()
{
    const PtController& c = *m_controller;
    const bool dark = c.cond().light == PtLight::dark;
    auto* uptake = bioKeyed(new BioChip(say("Ус шингээлт ≈ транспирац"), false),
                            QStringLiteral("pt-uptake-chip"));
    auto* stomata = bioKeyed(dark ? new BioChip(say("Амсар хаалттай"), true, AppColors::white,
                                                AppColors::ink)
                                  : new BioChip(say("Амсар нээлттэй"), false),
                             QStringLiteral("pt-stomata-chip"));
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            return std::make_shared<PtPotometerPainter>(cc.cond(), cc.bubble(), cc.time(),
                                                        cc.resetting().has_value());
        },
        QStringLiteral("pt-stage-view"));
    m_stage = view;
    const bool busy = c.busy();
    QGraphicsWidget* reset = button(QStringLiteral("pt-reset"), say("Бөмбөлөг буцаах"),
                                    c.canReset() ? std::function<void()>([this] {
                                        m_controller->resetBubble();
                                    })
                                                 : std::function<void()>());
    QGraphicsWidget* run = button(QStringLiteral("pt-run"), c.runText(),
                                  busy ? std::function<void()>()
                                       : std::function<void()>([this] { m_controller->startRun(); }),
                                  true);
    QGraphicsWidget* actions = actionRow(
        {reset, run}, [this] { return m_controller->statusText(); },
        [this] { return m_controller->clockText(); }, [this] { return m_controller->subText(); });
    return stageCard({uptake, stomata}, {}, view, actions);
}

QGraphicsWidget* BioPlantTransportSimulator::potResults()
{
    const PtController& c = *m_controller;
    const PtTable& table = c.table();
    // The mean's column is wide enough for its heading in every language ("Mittelwert").
    const double meanFlex = compact() ? 1.55 : 1.4;
    const double condFlex = 1.7;
    const double numFlex = compact() ? 0.5 : 0.45;
    const double readFlex = compact() ? 0.5 : 0.6;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    BioButton::Params clear;
    clear.label = say("Цэвэрлэх");
    if (!c.busy())
        clear.onTap = [this] { m_controller->clearTable(); };
    clear.fontSize = compact() ? 12 : 10.5;
    clear.key = QStringLiteral("pt-clear");
    col->add(titleRow(say("ҮР ДҮН · ММ / 5 МИН"), new BioButton(std::move(clear))));
    col->addSpacing(3);
    const std::optional<QString> constants = ptConstantsText(table);
    col->add(note(constants ? *constants : say("Нөхцлөө сонгоод «5 минут хэмжих» дар."),
                  QStringLiteral("pt-constants"), 2, textSize(compact() ? 12 : 10.5)));
    col->addSpacing(3);
    const PtFair fair = ptFair(table);
    if (fair.state == PtFairState::fair || fair.state == PtFairState::fairMulti
        || fair.state == PtFairState::unfair) {
        col->add(infoBox(ptFairText(fair), fair.state != PtFairState::unfair,
                         QStringLiteral("pt-fair")));
        col->addSpacing(3);
    }

    // The condition takes up to three lines where its words need them; a chosen row's box keeps
    // 2 of its height on either side.
    const double rowHeight = compact() ? 40 : 32;
    auto columns = std::make_shared<PtTableColumns>(
        std::vector<double>{numFlex, condFlex, readFlex, readFlex, readFlex, meanFlex}, 1, rowHeight - 4);
    const auto rowOf = [&](const std::vector<QGraphicsWidget*>& cells) {
        return new PtTableRow(columns, cells);
    };
    const std::vector<QGraphicsWidget*> headings{
        cell(QStringLiteral("№"), true),   cell(say("Нөхцөл"), true, Qt::AlignLeft),
        cell(QStringLiteral("1"), true),   cell(QStringLiteral("2"), true),
        cell(QStringLiteral("3"), true),   cell(say("Дундаж"), true)};
    const double headingHeight = compact() ? 17 : 15;
    columns->setHeadings(headings, headingHeight);
    col->add(bioSized(rowOf(headings), -1, headingHeight));

    const std::optional<int> selected = c.selectedRow();
    QGraphicsWidget* tablePart = nullptr;
    if (table.isEmpty()) {
        tablePart = bioFitText(say("Хоосон"), textSize(10.5), 800, kMuted, 1, minSize(7),
                               Qt::AlignCenter);
    } else {
        auto* list = new ui::Column;
        list->setCrossAlign(ui::CrossAlign::Stretch);
        const QString dash = QStringLiteral("—");
        for (int i = 0; i < int(table.rows().size()); ++i) {
            const PtRow& row = table.rows()[std::size_t(i)];
            auto* condition = static_cast<FitText*>(cell(ptRowLabel(row.cond), false, Qt::AlignLeft, 3));
            // A word too long for the widest column shrinks rather than breaks.
            if (compact())
                condition->setMinFontSize(9);
            columns->addCondition(condition);
            std::vector<QGraphicsWidget*> cells{cell(QString::number(i + 1), false), condition};
            for (int k = 0; k < kPtMaxReadings; ++k)
                cells.push_back(cell(k < int(row.readings.size())
                                         ? QString::number(row.readings[std::size_t(k)])
                                         : dash,
                                     false));
            const std::optional<int> mean = row.mean();
            cells.push_back(bioKeyed(bioBoxed(cell(mean ? QString::number(*mean) : dash, false),
                                              bioColour(kPaleGreen), bioColour(kPaleGreen), 0, 4,
                                              QMarginsF(0, 0, 0, 0)),
                                     QStringLiteral("pt-mean-%1").arg(i)));
            QGraphicsWidget* line = rowOf(cells);
            if (selected == i)
                line = bioBoxed(line, bioColour(kCream), bioColour(kCream), 0, 4, QMarginsF(0, 0, 0, 0));
            list->add(bioKeyed(bioSized(line, -1, rowHeight), QStringLiteral("pt-row-%1").arg(i)));
        }
        tablePart = m_tableScroll.wrap(list, QStringLiteral("pt-table"));
    }
    col->addFlex(tablePart, 5);
    col->addSpacing(4);

    QStringList labels;
    for (const PtRow& row : table.rows())
        labels << ptRowLabel(row.cond);
    auto* bars = picture(
        [this, labels]() -> ui::PainterPtr {
            const PtController& cc = *m_controller;
            return std::make_shared<PtBarsPainter>(cc.table().rows(), labels, cc.selectedRow(),
                                                   compact() ? 24.0 / 17 : 1);
        },
        QStringLiteral("pt-bars"));
    col->addFlex(bioBoxed(bars, bioColour(AppColors::white), bioColour(AppColors::ink), 1.5, 10,
                          QMarginsF(2, 2, 2, 2)),
                 6);
    return col;
}

}  // namespace zirvel
