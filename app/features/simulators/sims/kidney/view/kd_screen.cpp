#include "app/features/simulators/sims/kidney/view/kd_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/kidney/model/kd_screen_texts.h"
#include "app/features/simulators/sims/kidney/view/kd_dialyser_painter.h"
#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"
#include "app/features/simulators/sims/kidney/view/kd_nephron_painter.h"
#include "app/features/simulators/sims/kidney/view/kd_water_painters.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"
#include "platform/ui/view/layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel {

namespace ui = platform::ui;
using namespace kidney;

namespace {

constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kStagePink = 0xFFFBF2F1;
constexpr quint32 kCream = 0xFFFFF8EC;
constexpr quint32 kPaleBlue = 0xFFEEF5FB;
constexpr quint32 kBeige = 0xFFEDE3D6;
constexpr quint32 kPurple = 0xFF8E5CD4;
// The least size of a regular layout's text: 9 px at the small window (854×480, drawn at 480/450).
constexpr double kLeastRegular = 8.5;

constexpr std::array<quint32, 6> kSwatches{0xFFF6F3E0, 0xFFF7EBAF, 0xFFF7ED8C,
                                           0xFFFADD3B, 0xFFF4BE14, 0xFFE18E26};

// A fraction shown as a rounded bar on beige (the ADH level, what dialysis leaves in the blood).
class KdBarPainter final : public ui::Painter {
public:
    KdBarPainter(double value, quint32 colour)
        : m_value(std::clamp(value, 0.0, 1.0))
        , m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double h = std::min(10.0, size.height());
        const QRectF track(0, (size.height() - h) / 2, size.width(), h);
        p.setPen(Qt::NoPen);
        p.setBrush(bioColour(kBeige));
        p.drawRoundedRect(track, h / 2, h / 2);
        if (m_value <= 0)
            return;
        p.setBrush(bioColour(m_colour));
        p.drawRoundedRect(QRectF(track.topLeft(), QSizeF(std::max(h, track.width() * m_value), h)), h / 2, h / 2);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const KdBarPainter*>(&old);
        return !o || o->m_value != m_value || o->m_colour != m_colour;
    }

private:
    double m_value;
    quint32 m_colour;
};

// The six urine colours, the one the day has reached outlined thickly once it has started.
class KdSwatchPainter final : public ui::Painter {
public:
    explicit KdSwatchPainter(int marked)
        : m_marked(marked)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double gap = 3;
        const double w = (size.width() - gap * 5) / 6;
        if (w <= 0 || size.height() <= 4)
            return;
        for (int i = 0; i < 6; ++i) {
            const double border = i == m_marked ? 3 : 1.1;
            const QRectF r(i * (w + gap) + border / 2, border / 2, w - border, size.height() - border);
            p.setPen(QPen(bioColour(AppColors::ink), border));
            p.setBrush(bioColour(kSwatches[std::size_t(i)]));
            p.drawRoundedRect(r, 4, 4);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const KdSwatchPainter*>(&old);
        return !o || o->m_marked != m_marked;
    }

private:
    int m_marked;
};

// A test pad of the urine strip.
class KdPadPainter final : public ui::Painter {
public:
    explicit KdPadPainter(quint32 colour)
        : m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double side = std::min({16.0, size.width(), size.height()}) - 1.5;
        if (side <= 0)
            return;
        p.setPen(QPen(bioColour(AppColors::ink), 1.5));
        p.setBrush(bioColour(m_colour));
        p.drawRoundedRect(QRectF(0.75, (size.height() - side) / 2, side, side), 3, 3);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const KdPadPainter*>(&old);
        return !o || o->m_colour != m_colour;
    }

private:
    quint32 m_colour;
};

QString modeKey(KdMode mode)
{
    return QString::number(int(mode));
}

}  // namespace

BioKidneySimulator::BioKidneySimulator(Simulator record, KdController::SoundSink sounds,
                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking, parent)
{
    setObjectName(QStringLiteral("bio-kidney"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioKidneySimulator::titleFor(double width) const
{
    return kdTitleFor(width);
}

bool BioKidneySimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && kdCompactFor(width);
}

double BioKidneySimulator::size(double wide) const
{
    return compact() ? 12.5 : wide;
}

double BioKidneySimulator::floor(double wide) const
{
    // Nothing shrinks below what a learner can still read at the smallest window.
    return compact() ? 12.2 : std::max(wide, kLeastRegular);
}

QString BioKidneySimulator::layoutKey() const
{
    const KdController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    const KdWaterDay& day = c.day();
    QStringList parts{QString::number(compact()),
                      modeKey(c.mode()),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),
                      tasks.notice(),
                      QString::number(tasks.noticeGood()),
                      QString::number(c.modeReached())};
    switch (c.mode()) {
    case KdMode::nephron: {
        parts << QString::number(c.followed() ? int(c.followed()->route().kind) : -1)
              << (c.lastRoute() ? kdFollowResult(*c.lastRoute()) : QString())
              << QString::number(c.cardPart().has_value());
        for (KdKind kind : c.doneKinds())
            parts << QString::number(int(kind));
        break;
    }
    case KdMode::water:
        parts << QString::number(int(c.drink())) << QString::number(c.hot()) << QString::number(c.salty())
              << kdDayButton(day, c.dayRunning())
              << kdResultLines(day).join(QChar(0x1E));
        break;
    case KdMode::analysis:
        // The strip card and the glucose slider follow the glucose in place.
        parts << QString::number(c.analysis().damaged);
        break;
    case KdMode::dialysis: {
        const KdDialysis& d = c.dialysis();
        parts << QString::number(d.matched()) << kdDialysisButton(d, c.dialysisRunning());
        break;
    }
    }
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioKidneySimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    QStringList modes;
    for (int i = 0; i < kKdModeCount; ++i)
        modes << kdModeName(KdMode(i));
    return bioModeHeader(modes, int(m_controller->mode()), [this](int i) { m_controller->setMode(KdMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("kd"), 6);
}

QGraphicsWidget* BioKidneySimulator::body()
{
    clearLive();
    m_stage = nullptr;
    const bool small = compact();
    auto* column = new BioFootColumn(mainView(), infoBar(), 0.16, 46, 58);
    column->setObjectName(QStringLiteral("kd-main-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    const bool nephron = m_controller->mode() == KdMode::nephron;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, nephron ? (small ? 44 : 56) : (small ? 63 : 66));
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(8, 8, 8, 8)), nephron ? (small ? 56 : 44) : (small ? 33 : 30));
    renewLive();
    return row;
}

QGraphicsWidget* BioKidneySimulator::mainView()
{
    QGraphicsWidget* view = nullptr;
    switch (m_controller->mode()) {
    case KdMode::nephron:
        view = nephronStage(false);
        break;
    case KdMode::water:
        view = waterMain();
        break;
    case KdMode::analysis:
        view = analysisMain();
        break;
    case KdMode::dialysis:
        view = dialysisMain();
        break;
    }
    const BioTaskCycle& tasks = m_controller->tasks();
    if (tasks.notice().isEmpty())
        return view;
    auto* stack = new ui::PositionedStack;
    stack->add(view);
    auto* badge = bioKeyed(new BioBadge(tasks.notice(),
                                        tasks.noticeGood() ? BioTaskCycle::kGoodColour : BioTaskCycle::kWarnColour,
                                        12.5, 3),
                           QStringLiteral("kd-notice"));
    stack->addPlaced(bioPassThrough(badge), [badge](QSizeF area) {
        const double band = std::max(0.0, area.width() - 20);
        const double w = std::min(band, LayoutBox::measure(badge, {-1, -1}).width());
        const double h = LayoutBox::measure(badge, {w, -1}).height();
        return QRectF(10 + (band - w) / 2, area.height() - 10 - h, w, h);
    });
    return stack;
}

QGraphicsWidget* BioKidneySimulator::controls()
{
    switch (m_controller->mode()) {
    case KdMode::nephron:
        return nephronControls();
    case KdMode::water:
        return waterControls();
    case KdMode::analysis:
        return analysisControls();
    case KdMode::dialysis:
        return dialysisControls();
    }
    return nullptr;
}

QGraphicsWidget* BioKidneySimulator::infoBar()
{
    KdController& c = *m_controller;
    BioTaskCycle& tasks = c.tasks();
    const bool small = compact();
    QGraphicsWidget* message = nullptr;
    if (tasks.tasksOn()) {
        const BioTaskLook look = small ? BioTaskLook{12.5, 12.5, 12.5, 12.5, 12.5} : BioTaskLook{};
        message = bioTaskStrip(tasks, look, small);
    } else {
        const bool reached = c.modeReached();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(reached ? KitIcon::checkCircle : KitIcon::infoOutline, 18, reached ? kGreen : kBlue));
        row->addSpacing(6);
        auto* text = simBarText(c.modeHint(), AppText::body(size(11), {.color = AppColors::ink, .weight = 800}), 3,
                                floor(8), 1, QStringLiteral("kd-hint"));
        live(text, [this] { return m_controller->modeHint(); });
        row->addFlex(text, 1);
        row->addSpacing(4);
        row->add(new SimReadableIcon(26));
        auto* open = new BioReadableTap([this] { return simReadablePage({m_controller->modeHint()}); }, row,
                                        QStringLiteral("kd-hint-open"));
        message = bioBarMessageBox(open, false, small);
    }
    QGraphicsWidget* next = bioTaskNextButton(tasks, small ? 12.5 : 11);
    if (!next)
        return message;
    return new BioBarRow(message, next, [small](double width) { return std::min(width * 0.26, small ? 120.0 : 112.0); });
}

// ---- Shared helpers ----

QGraphicsWidget* BioKidneySimulator::pill(const QString& label, bool selected, std::function<void()> onTap,
                                          const QString& key, platform::ui::PainterPtr figure)
{
    BioButton::Params params;
    params.label = label;
    params.figure = std::move(figure);
    // The compact layout's larger text leaves the glyph less room beside a short name.
    params.figureSize = params.figure ? (compact() ? 10 : kKdIconSide) : 0;
    params.onTap = std::move(onTap);
    params.background = selected ? AppColors::ink : AppColors::white;
    params.foreground = selected ? AppColors::white : AppColors::ink;
    params.fontSize = size(10.5);
    params.maxLines = 2;
    params.key = key;
    params.wholeWords = true;
    params.leastSize = kLeastRegular;
    return new BioButton(params);
}

QGraphicsWidget* BioKidneySimulator::title(const char* source)
{
    return new BioPanelTitle(bioSay(source), 12.0);
}

QGraphicsWidget* BioKidneySimulator::runButton(const QString& label, bool running, std::function<void()> onTap,
                                               const QString& key)
{
    BioButton::Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    params.background = running ? AppColors::white : kOrange;
    params.foreground = running ? AppColors::ink : AppColors::white;
    params.fontSize = size(12);
    params.maxLines = label.contains(QLatin1Char(' ')) ? 2 : 1;
    params.key = key;
    params.leastSize = kLeastRegular;
    return new BioButton(params);
}

QGraphicsWidget* BioKidneySimulator::frameBox(QGraphicsWidget* child, const QString& key, quint32 colour)
{
    auto* clip = new ui::RoundedClip(14);
    clip->setBackground(bioColour(colour));
    clip->setBorder(2.5, bioColour(AppColors::ink));
    clip->add(child);
    clip->setObjectName(key);
    return clip;
}

void BioKidneySimulator::stageChip(ui::PositionedStack* stack, const QString& text, const QString& key,
                                   std::function<double(QSizeF)> maxWidth, std::function<QPointF(QSizeF, QSizeF)> at)
{
    auto* chip = bioKeyed(new BioChip(text, true), key);
    stack->addPlaced(bioPassThrough(chip), [chip, maxWidth = std::move(maxWidth), at = std::move(at)](QSizeF area) {
        const double room = maxWidth(area);
        double w = std::min(room, std::ceil(LayoutBox::measure(chip, {-1, -1}).width()));
        const QSizeF size(w, LayoutBox::measure(chip, {w, -1}).height());
        // A label that would not stand whole in its room (a long name on a small stage) is left
        // out like one without room.
        const QMarginsF pad = chip->padding();
        const bool shown = room >= 62 && !(chip->textBox() && chip->textBox()->exceedsAt(
                                                               QSizeF(w - pad.left() - pad.right(),
                                                                      size.height() - pad.top() - pad.bottom())));
        chip->setVisible(shown);
        if (!shown)
            return QRectF();
        return QRectF(at(area, size), size);
    });
}

// ---- Nephron and urine test ----

QGraphicsWidget* BioKidneySimulator::nephronStage(bool analysis)
{
    auto* view = picture(
        [this, analysis] {
            const KdController& c = *m_controller;
            if (analysis)
                return std::make_shared<KdNephronPainter>(&c.analysisStream().particles(), std::nullopt,
                                                          std::nullopt);
            return std::make_shared<KdNephronPainter>(&c.stream().particles(), c.followed(), c.selected());
        },
        analysis ? QStringLiteral("kd-analysis-picture") : QStringLiteral("kd-stage-picture"));
    m_stage = view;
    auto* stack = new ui::PositionedStack;
    if (analysis) {
        stack->add(bioPassThrough(view));
    } else {
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("kd-stage-tap"));
        area->setContent(view);
        area->setOnTapUp([this, area](QPointF at) { m_controller->tapStage(at, area->size()); });
        stack->add(area);
    }
    // The zones over the nephron, placed on its fit: on a small stage the urine label goes
    // first, then the medulla's, then the cortex's. The compact stage is too small for them.
    if (compact())
        return frameBox(stack, analysis ? QStringLiteral("kd-analysis-stage") : QStringLiteral("kd-stage"), kStagePink);
    const QString prefix = analysis ? QStringLiteral("kd-analysis-zone-") : QStringLiteral("kd-zone-");
    stageChip(stack, bioSay("Холтослог"), prefix + QStringLiteral("cortex"),
              [](QSizeF area) { return 0.36 * KdFit::of(area).scale; },
              [](QSizeF area, QSizeF) { return KdFit::of(area).to({0.64, 0.0}) + QPointF(0, 3); });
    stageChip(stack, bioSay("Тархилаг"), prefix + QStringLiteral("medulla"),
              [](QSizeF area) { return 6 + 0.22 * KdFit::of(area).scale; },
              [](QSizeF area, QSizeF) { return KdFit::of(area).to({0.8, 0.47}) + QPointF(0, 3); });
    stageChip(stack, bioSay("Шээс ↓"), prefix + QStringLiteral("urine"),
              [](QSizeF area) { return 0.22 * KdFit::of(area).scale; },
              [](QSizeF area, QSizeF) {
                  const QPointF at = KdFit::of(area).to({0.84, 0.9});
                  return QPointF(at.x(), std::min(at.y(), area.height() - 24));
              });
    return frameBox(stack, analysis ? QStringLiteral("kd-analysis-stage") : QStringLiteral("kd-stage"), kStagePink);
}

namespace {

// The chips' boxes in a row of `area`, `gap` apart: each keeps its frame's room and shares the
// rest by the width of its longest word (all by their whole rooms when the frames alone do not fit).
std::vector<QRectF> kdShareRow(const std::vector<BioButton*>& chips, QSizeF area, double gap)
{
    double frames = 0, words = 0;
    for (const BioButton* chip : chips) {
        frames += chip->frameRoom();
        words += std::max(1.0, chip->wordRoom() - chip->frameRoom());
    }
    const double room = std::max(0.0, area.width() - gap * double(chips.size() - 1));
    const double rest = room - frames;
    std::vector<QRectF> boxes;
    double x = 0;
    for (const BioButton* chip : chips) {
        const double word = std::max(1.0, chip->wordRoom() - chip->frameRoom());
        const double w = rest > 0 ? chip->frameRoom() + rest * word / words
                                  : room * (chip->frameRoom() + word) / (frames + words);
        boxes.emplace_back(x, 0, w, area.height());
        x += w + gap;
    }
    return boxes;
}

// Pills in rows, in their order, each row shared as above, at least `height` high and as tall as
// a pill whose name takes two lines of a larger text needs at its share. At most `perRow` pills
// share a row, and fewer where a name would break its word beside the others (Kyrgyz «Мочевина»
// beside «Глюкоза» and «Туздар» at the small window).
class KdPillRow : public ui::LayoutBox {
public:
    KdPillRow(std::vector<QGraphicsWidget*> pills, double height, std::size_t perRow = 4)
        : m_height(height)
        , m_perRow(perRow)
    {
        for (QGraphicsWidget* pill : pills)
            m_chips.push_back(static_cast<BioButton*>(adopted(pill)));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = constraint.width() > 0 ? constraint.width() : 200;
        double h = 0;
        for (const Line& line : lines(width))
            h += line.height + (h > 0 ? kGap : 0);
        return {width, h};
    }
    void arrange(const QRectF& content) override
    {
        double y = content.top();
        for (const Line& line : lines(content.width())) {
            const std::vector<QRectF> shares =
                kdShareRow(line.chips, QSizeF(content.width(), line.height), kGap);
            for (std::size_t i = 0; i < line.chips.size(); ++i)
                place(line.chips[i], shares[i].translated(content.left(), y));
            y += line.height + kGap;
        }
    }

private:
    static constexpr double kGap = 3;
    struct Line {
        std::vector<BioButton*> chips;
        double height = 0;
    };

    bool keepsWords(const std::vector<BioButton*>& chips, double width) const
    {
        // Tall enough for any count of lines: only the width may break a word.
        const std::vector<QRectF> shares = kdShareRow(chips, QSizeF(width, 1000), kGap);
        for (std::size_t i = 0; i < chips.size(); ++i)
            if (chips[i]->labelBreaksWordAt(shares[i].size()))
                return false;
        return true;
    }
    // The fewest rows, as even as they can be (the first ones a pill longer), that keep every
    // word whole: seven chips take four and three, else three, two and two.
    std::vector<Line> lines(double width) const
    {
        const std::size_t count = m_chips.size();
        std::vector<Line> out;
        for (std::size_t rows = std::max<std::size_t>(1, (count + m_perRow - 1) / m_perRow);
             rows <= count; ++rows) {
            out.clear();
            bool whole = true;
            std::size_t next = 0;
            for (std::size_t r = 0; r < rows; ++r) {
                const std::size_t n = count / rows + (r < count % rows ? 1 : 0);
                out.push_back({std::vector<BioButton*>(m_chips.begin() + long(next),
                                                       m_chips.begin() + long(next + n)),
                               0});
                next += n;
                whole = whole && keepsWords(out.back().chips, width);
            }
            if (whole)
                break;
        }
        for (Line& line : out) {
            const std::vector<QRectF> shares =
                kdShareRow(line.chips, QSizeF(width, m_height), kGap);
            line.height = m_height;
            for (std::size_t i = 0; i < line.chips.size(); ++i)
                if (!line.chips[i]->labelFitsAt(shares[i].size()))
                    line.height =
                        std::max(line.height,
                                 measure(line.chips[i], QSizeF(shares[i].width(), -1)).height());
        }
        return out;
    }

    std::vector<BioButton*> m_chips;
    double m_height;
    std::size_t m_perRow;
};

// A row of pills shared as above, so that no pill breaks a word while the row has room.
ui::PositionedStack* kdPillRow(std::vector<QGraphicsWidget*> pills)
{
    auto chips = std::make_shared<std::vector<BioButton*>>();
    for (QGraphicsWidget* pill : pills)
        chips->push_back(static_cast<BioButton*>(pill));
    auto* row = new ui::PositionedStack;
    for (std::size_t i = 0; i < chips->size(); ++i)
        row->addPlaced((*chips)[i], [chips, i](QSizeF area) { return kdShareRow(*chips, area, 3)[i]; });
    return row;
}

}  // namespace

QGraphicsWidget* BioKidneySimulator::nephronControls()
{
    KdController& c = *m_controller;
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!small) {
        column->add(title("НЭГ БӨӨМИЙГ ДАГА"));
        column->addSpacing(3);
    }
    const double rowHeight = small ? 36 : 26;
    // Each chip keeps the room of its glyph and margins, and the rest of the row is shared by the
    // widths of the chips' longest words (a name may take two lines): a row with room for every
    // name breaks none of them, and a short name never loses its room to a long one. Four chips
    // to a row at most, fewer where a name would break beside the others.
    std::vector<QGraphicsWidget*> chips;
    for (const KdKind kind : kKdKinds) {
        const bool on = c.followed() && c.followed()->route().kind == kind;
        QString label = kdKindName(kind);
        if (c.doneKinds().count(kind))
            label += QStringLiteral(" ✓");
        chips.push_back(pill(
            label, on, [this, kind] { m_controller->follow(kind); },
            QStringLiteral("kd-follow-") + QLatin1String(kdKindKey(kind)),
            std::make_shared<KdParticleIcon>(kind)));
    }
    column->add(new KdPillRow(std::move(chips), rowHeight, 4));
    column->addSpacing(3);
    if (!small)
        column->add(title("СИЙВЭН → АНХДАГЧ → ЭЦСИЙН ШЭЭС"));
    column->addSpacing(3);
    // The table's cells and the part card are renewed in place as a followed particle moves on;
    // their shares of the column do not hang on their texts, so a new value, name or crossing
    // stays inside them.
    const auto steady = [](QGraphicsWidget* part) {
        auto* box = new ui::SteadyBox(part);
        box->setPlacedByParent(true);
        return box;
    };
    column->addFlex(steady(table()), 52);
    column->addSpacing(6);
    column->addFlex(steady(partCard()), 40);
    return column;
}

QGraphicsWidget* BioKidneySimulator::table()
{
    const KdController& c = *m_controller;
    const bool small = compact();
    // Each column is as wide as its longest word asks, beside the others' (a kind's name
    // «Аминокислота», a heading «Биринчилик», a value «beaucoup»), measured on the texts it shows
    // once every kind is followed: a table too narrow for them shrinks every column's words alike
    // instead of breaking the longest.
    std::array<QStringList, 4> columns{QStringList{bioSay("Бодис")}, QStringList{bioSay("Сийвэн")},
                                       QStringList{bioSay("Анхдагч")},
                                       QStringList{bioSay("Эцсийн")}};
    for (const KdTableRow& r : kKdTableRows) {
        columns[0] << kdKindName(r.kind);
        columns[1] << bioSay(r.plasma);
        columns[2] << bioSay(r.primaryUrine);
        columns[3] << bioSay(r.finalUrine);
    }
    const QFontMetricsF metrics(AppText::body(size(10), {.weight = 900}).font());
    std::array<double, 4> flex{};
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const QString& text : columns[i])
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                flex[i] =
                    std::max(flex[i], std::ceil(metrics.horizontalAdvance(word)) + (small ? 4 : 6));
    const auto cell = [this, small](const QString& text, quint32 bg, quint32 fg, bool bold,
                                    const QString& key) {
        // A long single word (a kind's name, a heading: «Вторичная», «Биринчилик») shrinks a
        // little further in the compact table rather than break across its lines.
        auto* t = bioFitText(text, size(10), bold ? 900 : 700, fg, 2, small ? 9.5 : floor(6.5));
        t->setWholeWords(true);
        if (!key.isEmpty())
            t->setObjectName(key);
        return bioBoxed(t, bioColour(bg), Qt::transparent, 0, 0, QMarginsF(small ? 2 : 4, 0, 2, 0));
    };
    const auto line = [&](const std::array<QGraphicsWidget*, 4>& cells) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                row->addSpacing(1);
            row->addFlex(cells[i], flex[i]);
        }
        return row;
    };
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->addFlex(line({cell(bioSay("Бодис"), kCream, AppColors::ink, true, {}),
                          cell(bioSay("Сийвэн"), kRed, AppColors::white, true, {}),
                          cell(bioSay("Анхдагч"), 0xFFF1C27D, AppColors::ink, true, {}),
                          cell(bioSay("Эцсийн"), 0xFFF4D35E, AppColors::ink, true, {})}),
                    1);
    for (const KdTableRow& r : kKdTableRows) {
        const bool known = c.doneKinds().count(r.kind) > 0;
        const QString key = QStringLiteral("kd-cell-") + QLatin1String(kdKindKey(r.kind));
        const auto hidden = [&](const char* text, const char* end) {
            return known ? cell(bioSay(text), AppColors::white, AppColors::ink, false, key + QLatin1String(end))
                         : cell(QStringLiteral("?"), 0xFFF4EEE6, kGrey, true, key + QLatin1String(end));
        };
        column->addSpacing(1);
        // A row opens its whole sentence in the reading view.
        const KdTableRow row = r;
        column->addFlex(new BioReadableTap(
                            [row, known] {
                                SimReadableContent page = simReadablePage({kdTableRowText(row, known)});
                                page.heading = bioSay("СИЙВЭН → АНХДАГЧ ШЭЭС → ЭЦСИЙН ШЭЭС");
                                return page;
                            },
                            line({cell(kdKindName(r.kind), AppColors::white, AppColors::ink, false, {}),
                                  cell(bioSay(r.plasma), AppColors::white, AppColors::ink, false, {}),
                                  hidden(r.primaryUrine, "-1"), hidden(r.finalUrine, "-2")}),
                            QStringLiteral("kd-row-") + QLatin1String(kdKindKey(r.kind)) + QStringLiteral("-open")),
                        1);
    }
    auto* box = bioBoxed(column, bioColour(AppColors::ink), bioColour(AppColors::ink), 1, 3, QMarginsF(1, 1, 1, 1));
    box->setObjectName(QStringLiteral("kd-table"));
    return box;
}

QGraphicsWidget* BioKidneySimulator::partCard()
{
    const KdController& c = *m_controller;
    const bool small = compact();
    const std::optional<KdPart> part = c.cardPart();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!small) {
        const QString heading = c.followed()
                                    ? bioSayArgs("ДАГАЖ БАЙНА · {0}", {kdKindName(c.followed()->route().kind).toUpper()})
                                    : bioSay("ДАРСАН ХЭСЭГ");
        column->add(new BioPanelTitle(heading, 12.0));
        column->addSpacing(3);
    }
    auto* inside = new ui::Column;
    inside->setCrossAlign(ui::CrossAlign::Stretch);
    if (!part) {
        const QString note = c.lastRoute() ? kdFollowResult(*c.lastRoute())
                                           : bioSay("Нефроны хэсгийг дарж, тэнд юу нэвтэрдгийг үзээрэй.");
        inside->addFlex(simBarText(note, AppText::body(size(11), {.color = AppColors::ink, .weight = 700}), 6,
                                   floor(8), 1, QStringLiteral("kd-part-note")),
                        1);
    } else {
        // The card follows the part in place (a followed particle moving on through the
        // nephron): its name, its three crossings and its border colour are renewed, never laid
        // out again.
        const auto partName = [this]() -> QString {
            const std::optional<KdPart> now = m_controller->cardPart();
            return now ? kdPartName(*now) : QString();
        };
        auto* name = bioFitText(partName(), size(11.5), 900, AppColors::ink, 1, floor(7));
        name->setObjectName(QStringLiteral("kd-part-title"));
        live(name, partName);
        inside->add(bioSized(name, -1, small ? 17 : 15));
        for (std::size_t i = 0; i < 3; ++i) {
            const auto crossing = [this, i](bool symbol) -> QString {
                const std::optional<KdPart> now = m_controller->cardPart();
                if (!now)
                    return {};
                const std::vector<KdCross> all = kdPartCrossings(*now);
                if (i >= all.size())
                    return {};
                return symbol ? all[i].symbol : all[i].text;
            };
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Stretch);
            // The symbol stands beside the first line of its note.
            auto* symbol = bioFitText(crossing(true), size(10.5), 900, AppColors::ink, 1, floor(7),
                                      Qt::AlignLeft | Qt::AlignTop);
            live(symbol, [crossing] { return crossing(true); });
            row->add(bioSized(symbol, small ? 16 : 14, -1));
            auto* note = simBarText(crossing(false), AppText::body(size(10.5), {.color = AppColors::ink, .weight = 700}),
                                    2, floor(7), 1, QStringLiteral("kd-part-cross-%1").arg(i));
            live(note, [crossing] { return crossing(false); });
            row->addFlex(note, 1);
            inside->addFlex(row, 1);
        }
    }
    const quint32 border = part ? quint32(kdPartColour(*part)) : 0x66000000u | (AppColors::ink & 0xFFFFFF);
    auto* withIcon = new ui::Row;
    withIcon->setCrossAlign(ui::CrossAlign::Stretch);
    withIcon->addFlex(inside, 1);
    withIcon->addSpacing(4);
    auto* icon = new ui::Column;
    icon->add(new SimReadableIcon(22));
    icon->addStretch(1);
    withIcon->add(icon);
    auto* card = bioBoxed(withIcon, bioColour(AppColors::white), bioColour(border), 2, 10, QMarginsF(7, 5, 7, 5));
    card->setObjectName(QStringLiteral("kd-part"));
    if (auto* box = dynamic_cast<DecoratedBox*>(card); box && part) {
        keepRenewed(box, [this, box] {
            const std::optional<KdPart> now = m_controller->cardPart();
            if (!now)
                return;
            const QColor colour = bioColour(quint32(kdPartColour(*now)));
            if (box->boxStyle().borderColor == colour)
                return;
            platform::ui::BoxStyle style = box->boxStyle();
            style.borderColor = colour;
            box->setBoxStyle(style);
        });
    }
    column->addFlex(new BioReadableTap([this] { return partReadable(); }, card, QStringLiteral("kd-part-open")), 1);
    return column;
}

SimReadableContent BioKidneySimulator::partReadable() const
{
    const KdController& c = *m_controller;
    SimReadableContent page;
    page.heading = c.followed() ? bioSayArgs("ДАГАЖ БАЙНА · {0}", {kdKindName(c.followed()->route().kind).toUpper()})
                                : bioSay("ДАРСАН ХЭСЭГ");
    const std::optional<KdPart> part = c.cardPart();
    if (!part) {
        page.paragraphs << (c.lastRoute() ? kdFollowResult(*c.lastRoute())
                                          : bioSay("Нефроны хэсгийг дарж, тэнд юу нэвтэрдгийг үзээрэй."));
        return page;
    }
    page.paragraphs << kdPartName(*part);
    for (const KdCross& crossing : kdPartCrossings(*part))
        page.paragraphs << crossing.symbol + QLatin1Char(' ') + crossing.text;
    page.hint = bioSay("↓ цуснаас шүүгдэнэ · ↺ цус руу буцна · ✕ нэвтрэхгүй");
    return page;
}

QGraphicsWidget* BioKidneySimulator::analysisMain()
{
    const bool small = compact();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(nephronStage(true), small ? 54 : 62);
    row->addSpacing(6);
    row->addFlex(stripCard(), small ? 46 : 38);
    return row;
}

QGraphicsWidget* BioKidneySimulator::stripCard()
{
    const bool small = compact();
    // The pads and texts follow the glucose slider in place, so a drag along it is never cut
    // short by a new layout.
    const auto glucoseShown = [this] { return kdGlucoseDetected(m_controller->analysis().glucose); };
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(title("ШЭЭСНИЙ ШИНЖИЛГЭЭ"));
    column->addSpacing(4);
    const auto stripRow = [&](const char* label, std::function<bool()> detected, quint32 colour, const QString& key) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->add(bioSized(picture([detected, colour] {
                                      return std::make_shared<KdPadPainter>(detected() ? colour : 0xFFF4F1E4);
                                  },
                                  key + QStringLiteral("-pad")),
                          18, -1));
        row->addSpacing(5);
        const auto line = [label, detected]() -> QString {
            return bioSay(label) + QStringLiteral(": ") + (detected() ? bioSay("илэрлээ") : bioSay("илрээгүй"));
        };
        auto* text = bioFitText(line(), size(11), 800, AppColors::ink, 2, floor(7));
        text->setWholeWords(true);
        text->setObjectName(key);
        live(text, line);
        row->addFlex(text, 1);
        return bioSized(row, -1, small ? 34 : 26);
    };
    column->add(stripRow("Глюкоз", glucoseShown, 0xFF8A6A2E, QStringLiteral("kd-strip-glucose")));
    column->addSpacing(3);
    column->add(stripRow("Уураг", [this] { return m_controller->analysis().damaged; }, 0xFF4F9A6A,
                         QStringLiteral("kd-strip-protein")));
    column->addSpacing(3);
    const auto volumeText = [glucoseShown]() -> QString {
        return glucoseShown() ? bioSay("Шээсний хэмжээ: ихэснэ ↑") : QString();
    };
    auto* volume = bioFitText(volumeText(), size(11), 900, kRed, small ? 2 : 1, floor(7));
    volume->setObjectName(QStringLiteral("kd-strip-volume"));
    live(volume, volumeText);
    volume->setVisible(glucoseShown());
    keepRenewed(volume, [volume, glucoseShown] { volume->setVisible(glucoseShown()); });
    column->add(bioSized(volume, -1, small ? 30 : 18));
    const auto noteText = [glucoseShown]() -> QString {
        return glucoseShown()
                   ? bioSay("Зөөврийн уургийн тоо хязгаартай: 10 ммоль/л-ээс давбал бүгдийг буцааж амжихгүй. Глюкоз "
                            "усыг барьж шээс ихэснэ.")
                   : bioSay("Ойрын тахир сувагт зөөврийн уураг шүүгдсэн глюкозыг бүгдийг нь цус руу буцааж байна.");
    };
    auto* note = simBarText(noteText(), AppText::body(size(10.5), {.color = kBrown, .weight = 700}), 12, floor(8), 1,
                            QStringLiteral("kd-strip-note"));
    live(note, noteText);
    column->addFlex(note, 1);
    auto* card = bioBoxed(column, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 12, QMarginsF(8, 6, 8, 6));
    card->setObjectName(QStringLiteral("kd-strip"));
    return card;
}

QGraphicsWidget* BioKidneySimulator::analysisControls()
{
    const KdAnalysis a = m_controller->analysis();
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(title("ЦУСАН ДАХЬ ГЛЮКОЗ"));
    BioSlider::Params slider;
    slider.label = bioSay("ммоль/л");
    slider.valueText = bioNum(a.glucose, 1);
    slider.value = a.glucose;
    slider.min = 4;
    slider.max = 16;
    slider.divisions = 24;
    slider.keyText = QStringLiteral("kd-glucose");
    slider.onChanged = [this](double v) { m_controller->setGlucose(v); };
    auto* glucose = new BioSlider(slider);
    keepRenewed(glucose, [this, glucose] {
        const double g = m_controller->analysis().glucose;
        glucose->setValue(g, bioNum(g, 1));
    });
    column->add(glucose);
    auto* threshold = bioFitText(bioSay("бөөрний босго 10"), size(10.5), 800, kRed, 1, floor(7));
    column->add(bioSized(threshold, -1, small ? 16 : 14));
    column->addSpacing(6);
    column->add(title("ТҮҮДГЭНЦРИЙН ШҮҮЛТҮҮР"));
    column->addSpacing(3);
    // As tall as a name that takes two lines («Не повреждён» zoomed in) needs.
    column->add(new KdPillRow(
        {pill(
             bioSay("Гэмтээгүй"), !a.damaged, [this] { m_controller->setDamaged(false); },
             QStringLiteral("kd-filter-ok")),
         pill(
             bioSay("Гэмтсэн"), a.damaged, [this] { m_controller->setDamaged(true); },
             QStringLiteral("kd-filter-bad"))},
        small ? 31 : 28));
    column->addStretch(1);
    BioButton::Params reset;
    reset.label = bioSay("Анхны байдал");
    reset.onTap = [this] { m_controller->resetAnalysis(); };
    reset.fontSize = size(11.5);
    reset.maxLines = 2;
    reset.key = QStringLiteral("kd-reset");
    reset.leastSize = kLeastRegular;
    column->add(bioSized(new BioButton(reset), -1, 32));
    return column;
}

// ---- Water balance ----

QGraphicsWidget* BioKidneySimulator::waterMain()
{
    const bool small = compact();
    // The loop of the hypothalamus, ADH and the duct.
    auto* loop = new ui::Column;
    loop->setCrossAlign(ui::CrossAlign::Stretch);
    {
        auto* hypoTitle = bioFitText(bioSay("Гипоталамус"), size(10.5), 900, AppColors::ink, 1, floor(7));
        auto* hypo = bioFitText(kdHypoText(m_controller->day().blood()), size(10.5), 700, AppColors::ink, 2, floor(7));
        hypo->setWholeWords(true);
        hypo->setObjectName(QStringLiteral("kd-hypo"));
        live(hypo, [this] { return kdHypoText(m_controller->day().blood()); });
        ui::LinearBox* box = small ? static_cast<ui::LinearBox*>(new ui::Column) : new ui::Row;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->addFlex(hypoTitle, 1);
        box->addFlex(hypo, 1);
        loop->add(bioSized(bioBoxed(box, bioColour(AppColors::white), bioColour(AppColors::ink, 0.4), 1, 6,
                                    QMarginsF(5, 1, 5, 1)),
                           -1, small ? 38 : 26));
    }
    const auto arrow = [&] {
        return bioSized(bioFitText(QStringLiteral("↓"), size(11), 900, kPurple, 1, floor(7), Qt::AlignCenter), -1,
                        small ? 13 : 12);
    };
    loop->add(arrow());
    {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->add(bioSized(bioFitText(QStringLiteral("ADH"), size(10.5), 900, AppColors::ink, 1, floor(7)), small ? 40 : 32,
                          -1));
        row->addFlex(picture([this] { return std::make_shared<KdBarPainter>(m_controller->day().adh(), kPurple); },
                             QStringLiteral("kd-adh")),
                     1);
        row->addSpacing(4);
        auto* level = bioFitText(kdAdhLevel(m_controller->day().adh()), size(10.5), 800, AppColors::ink, 1, floor(7));
        level->setObjectName(QStringLiteral("kd-adh-level"));
        live(level, [this] { return kdAdhLevel(m_controller->day().adh()); });
        row->add(bioSized(level, small ? 70 : 52, -1));
        loop->add(bioSized(row, -1, small ? 24 : 22));
    }
    loop->add(arrow());
    {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        auto* duct = picture(
            [this] { return std::make_shared<KdDuctPainter>(m_controller->day().adh(), m_controller->phase()); },
            QStringLiteral("kd-duct"));
        m_stage = duct;
        row->add(bioSized(duct, 64, -1));
        row->addSpacing(6);
        auto* words = new ui::Column;
        words->setCrossAlign(ui::CrossAlign::Stretch);
        words->add(bioSized(bioFitText(bioSay("Цуглуулах цорго"), size(10.5), 900, AppColors::ink, small ? 2 : 1,
                                       floor(7)),
                            -1, small ? 32 : 15));
        // Shrinks a little rather than put a word's comma on a line of its own («zurückgezogen,»
        // zoomed in).
        auto* note = bioFitText(kdDuctNote(m_controller->day().adh()), size(10.5), 700,
                                AppColors::ink, 8, floor(8), Qt::AlignLeft | Qt::AlignTop);
        note->setWholeWords(true);
        note->setObjectName(QStringLiteral("kd-duct-note"));
        live(note, [this] { return kdDuctNote(m_controller->day().adh()); });
        words->addFlex(note, 1);
        row->addFlex(words, 1);
        loop->addFlex(row, 1);
    }
    auto* left = frameBox(new ui::Padding(QMarginsF(6, 6, 6, 6), loop), QStringLiteral("kd-loop"), kCream);

    // The chart over the urine card.
    auto* chart = new ui::Column;
    chart->setCrossAlign(ui::CrossAlign::Stretch);
    {
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Stretch);
        head->addFlex(new BioPanelTitle(bioSay("ЦУС БА ADH · 24 ЦАГ"), 12.0), 1);
        auto* hour = bioFitText(QStringLiteral("0/24"), size(10), 900, AppColors::ink, 1, floor(7),
                                Qt::AlignRight | Qt::AlignVCenter);
        hour->setObjectName(QStringLiteral("kd-hour"));
        live(hour, [this]() -> QString { return QString::number(int(std::floor(m_controller->day().hour()))) + QStringLiteral("/24"); });
        head->add(bioSized(hour, small ? 44 : 36, -1));
        // The compact title may take two lines of its larger text.
        chart->add(small ? bioAtLeast(head, 16) : bioSized(head, -1, 12));
        chart->addFlex(picture(
                           [this] {
                               const KdWaterDay& day = m_controller->day();
                               return std::make_shared<KdDayChartPainter>(&day.bloodHistory(), &day.adhHistory());
                           },
                           QStringLiteral("kd-chart")),
                       1);
        const auto legend = [&](const QString& symbol, quint32 colour, const QString& label) {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Stretch);
            r->add(bioFitText(symbol, size(10), 900, colour, 1, floor(7)));
            r->addSpacing(3);
            r->add(bioFitText(label, size(10), 700, AppColors::ink, 1, floor(7)));
            return r;
        };
        auto* first = new ui::Row;
        first->setCrossAlign(ui::CrossAlign::Stretch);
        first->add(legend(QStringLiteral("—"), kRed, bioSay("цус")));
        first->addSpacing(10);
        first->add(legend(QStringLiteral("- -"), kPurple, QStringLiteral("ADH")));
        if (small) {
            chart->add(bioSized(first, -1, 16));
            chart->add(bioSized(legend(QStringLiteral("▬"), 0xFF4CAF6A, bioSay("бараг тогтмол")), -1, 16));
        } else {
            first->addSpacing(10);
            first->add(legend(QStringLiteral("▬"), 0xFF4CAF6A, bioSay("бараг тогтмол")));
            chart->add(bioSized(first, -1, 13));
        }
    }
    auto* urine = new ui::Column;
    urine->setCrossAlign(ui::CrossAlign::Stretch);
    {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Stretch);
        line->add(bioFitText(bioSay("Шээс"), size(10.5), 900, AppColors::ink, 1, floor(7)));
        line->addSpacing(6);
        auto* volume = bioFitText(kdUrineLine(m_controller->day()), size(10.5), 800, AppColors::ink, 1, floor(7),
                                  Qt::AlignRight | Qt::AlignVCenter);
        volume->setObjectName(QStringLiteral("kd-urine-volume"));
        live(volume, [this] { return kdUrineLine(m_controller->day()); });
        line->addFlex(volume, 1);
        urine->add(bioSized(line, -1, small ? 18 : 15));
        urine->addSpacing(2);
        urine->addFlex(picture(
                           [this] {
                               const KdWaterDay& day = m_controller->day();
                               return std::make_shared<KdSwatchPainter>(day.started() ? day.colourIndex() : -1);
                           },
                           QStringLiteral("kd-urine-colour")),
                       1);
        urine->addSpacing(2);
        auto* ends = new ui::Row;
        ends->setCrossAlign(ui::CrossAlign::Stretch);
        auto* pale = bioFitText(bioSay("цайвар"), size(9.5), 700, kGrey, small ? 2 : 1, floor(7));
        auto* dark = bioFitText(bioSay("хар шар"), size(9.5), 700, kGrey, small ? 2 : 1, floor(7),
                                Qt::AlignRight | Qt::AlignVCenter);
        for (FitText* t : {pale, dark})
            t->setWholeWords(true);
        ends->addFlex(pale, 1);
        ends->addSpacing(4);
        ends->addFlex(dark, 1);
        urine->add(bioSized(ends, -1, small ? 30 : 12));
    }
    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    right->addFlex(new BioCard(chart, QMarginsF(7, 6, 7, 6)), 1);
    right->addSpacing(6);
    right->add(bioSized(bioBoxed(urine, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 12,
                                 QMarginsF(7, 4, 7, 4)),
                        -1, small ? 98 : 70));

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(left, 50);
    row->addSpacing(6);
    row->addFlex(right, 50);
    return row;
}

QGraphicsWidget* BioKidneySimulator::waterControls()
{
    const KdController& c = *m_controller;
    const bool small = compact();
    const double pillRow = small ? 31 : 28;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(title("УУСАН УС"));
    column->addSpacing(3);
    std::vector<QGraphicsWidget*> drinkPills;
    for (KdDrink drink : {KdDrink::little, KdDrink::normal, KdDrink::much})
        drinkPills.push_back(pill(kdDrinkName(drink), c.drink() == drink, [this, drink] { m_controller->setDrink(drink); },
                                  QStringLiteral("kd-drink-") + QLatin1String(kdDrinkKey(drink))));
    column->add(new KdPillRow(std::move(drinkPills), pillRow));
    column->addSpacing(6);
    column->add(title("ӨДӨР"));
    column->addSpacing(3);
    column->add(bioSized(pill(c.hot() ? bioSay("Халуун, хөлөрнө ✓") : bioSay("Халуун, хөлөрнө"), c.hot(),
                              [this] { m_controller->setHot(!m_controller->hot()); }, QStringLiteral("kd-hot")),
                         -1, pillRow));
    column->addSpacing(3);
    column->add(bioSized(pill(c.salty() ? bioSay("Давслаг хоол ✓") : bioSay("Давслаг хоол"), c.salty(),
                              [this] { m_controller->setSalty(!m_controller->salty()); }, QStringLiteral("kd-salty")),
                         -1, pillRow));
    column->addSpacing(6);
    column->add(title("ДҮН"));
    const QStringList lines = kdResultLines(c.day());
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = bioFitText(lines[i], size(11), 800, AppColors::ink, small ? 2 : 1, floor(7));
        line->setWholeWords(true);
        line->setObjectName(QStringLiteral("kd-result-%1").arg(i));
        column->add(bioSized(line, -1, small ? (lines[i].size() <= 20 ? 17 : 31) : 15));
    }
    column->addStretch(1);
    column->add(bioSized(runButton(kdDayButton(c.day(), c.dayRunning()), c.dayRunning(),
                                   [this] { m_controller->dayAction(); }, QStringLiteral("kd-day")),
                         -1, 34));
    return column;
}

// ---- Dialysis ----

QGraphicsWidget* BioKidneySimulator::dialysisMain()
{
    const bool small = compact();
    auto* view = picture(
        [this] { return std::make_shared<KdDialyserPainter>(m_controller->dialysis(), m_controller->phase()); },
        QStringLiteral("kd-dialyser-picture"));
    m_stage = view;
    // The labels of the dialyser, placed on its housing: the solution over and under the fibre,
    // the blood through it, and its membrane.
    auto* stack = new ui::PositionedStack;
    stack->add(bioPassThrough(view));
    const auto housing = [](QSizeF area) { return KdDialyserLayout::of(area).housing; };
    const auto upTo = [](double most) { return [most](QSizeF) { return most; }; };
    stageChip(stack, bioSay("← Уусмал"), QStringLiteral("kd-dial-label-solution-in"), upTo(90),
              [housing](QSizeF area, QSizeF) { return housing(area).topLeft() + QPointF(6, 5); });
    stageChip(stack, bioSay("← Уусмал"), QStringLiteral("kd-dial-label-solution-out"), upTo(90),
              [housing](QSizeF area, QSizeF chip) {
                  return QPointF(housing(area).left() + 6, housing(area).bottom() - 5 - chip.height());
              });
    stageChip(stack, bioSay("Цус →"), QStringLiteral("kd-dial-label-blood"), upTo(90),
              [housing](QSizeF area, QSizeF chip) {
                  return QPointF(housing(area).left() + 18,
                                 KdDialyserLayout::of(area).fibre.center().y() - chip.height() / 2);
              });
    stageChip(stack, bioSay("┅ мембран"), QStringLiteral("kd-dial-label-membrane"), upTo(100),
              [housing](QSizeF area, QSizeF chip) {
                  return QPointF(housing(area).right() - 6 - chip.width(), housing(area).top() + 5);
              });
    auto* top = frameBox(stack, QStringLiteral("kd-dialyser"), kPaleBlue);

    auto* card = new ui::Column;
    card->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Stretch);
    head->addFlex(new BioPanelTitle(bioSay("ЦУСАНД ҮЛДСЭН · ЭХЭНТЭЙ ХАРЬЦУУЛБАЛ"), 12.0, small ? 2 : 1), 1);
    const auto hoursText = [this] { return bioSayArgs("{0} цаг", {bioNum(m_controller->dialysis().hours(), 1)}); };
    auto* hours = bioFitText(hoursText(), size(10), 900, AppColors::ink, 1, floor(7), Qt::AlignRight | Qt::AlignVCenter);
    hours->setObjectName(QStringLiteral("kd-dial-hours"));
    live(hours, hoursText);
    head->add(bioSized(hours, small ? 62 : 50, -1));
    card->add(bioSized(head, -1, small ? 30 : 12));
    const std::array<std::tuple<const char*, const char*, KdKind>, 3> bars{
        {{"Шээг", "kd-dial-urea", KdKind::urea},
         {"Глюкоз", "kd-dial-glucose", KdKind::glucose},
         {"Уураг, эс", "kd-dial-protein", KdKind::protein}}};
    // The labels share one column as wide as the longest of them needs, within a limit.
    std::vector<FitText*> labels;
    double labelWidth = 0;
    for (const auto& bar : bars) {
        labels.push_back(bioFitText(bioSay(std::get<0>(bar)), size(10.5), 800, AppColors::ink, 1, floor(7)));
        labelWidth = std::max(labelWidth, std::ceil(LayoutBox::measure(labels.back(), {-1, -1}).width()) + 4);
    }
    labelWidth = std::clamp(labelWidth, small ? 96.0 : 66.0, small ? 150.0 : 110.0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& [label, key, kind] = bars[i];
        card->addStretch(1);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->add(bioSized(labels[i], labelWidth, -1));
        const KdKind k = kind;
        const quint32 colour = kdKindColor(kind).rgba();
        row->addFlex(picture([this, k, colour] {
                                 return std::make_shared<KdBarPainter>(m_controller->dialysis().bloodLeft(k), colour);
                             },
                             QString::fromLatin1(key)),
                     1);
        card->add(bioSized(row, -1, small ? 18 : 14));
    }
    card->addStretch(1);

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->addFlex(top, 56);
    column->addSpacing(6);
    column->addFlex(new BioCard(card, QMarginsF(8, 6, 8, 6)), 44);
    return column;
}

QGraphicsWidget* BioKidneySimulator::dialysisControls()
{
    const KdController& c = *m_controller;
    const KdDialysis& d = c.dialysis();
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    // Two lines of a readable size where the head («GLUCOSE AND SALT IN THE SOLUTION») is long.
    column->add(new BioPanelTitle(bioSay("УУСМАЛД ГЛЮКОЗ, ДАВС"), std::nullopt, 2));
    column->addSpacing(3);
    auto* row = kdPillRow({pill(bioSay("Сийвэнтэй ижил"), d.matched(), [this] { m_controller->setMatched(true); },
                                QStringLiteral("kd-dial-matched")),
                           pill(bioSay("Байхгүй"), !d.matched(), [this] { m_controller->setMatched(false); },
                                QStringLiteral("kd-dial-none"))});
    column->add(bioSized(row, -1, small ? 40 : 32));
    column->addSpacing(6);
    column->add(title("ХУГАЦАА"));
    BioSlider::Params params;
    params.label = bioSay("Цаг");
    params.valueText = bioNum(d.hours(), 1);
    params.value = d.hours();
    params.min = 0;
    params.max = KdDialysis::kMaxHours;
    params.divisions = 8;
    params.keyText = QStringLiteral("kd-dial-time");
    params.onChanged = [this](double v) { m_controller->setDialysisHours(v); };
    auto* slider = new BioSlider(params);
    keepRenewed(slider, [this, slider] {
        const double h = m_controller->dialysis().hours();
        slider->setValue(h, bioNum(h, 1));
    });
    column->add(slider);
    column->addStretch(1);
    column->add(bioSized(runButton(kdDialysisButton(d, c.dialysisRunning()), c.dialysisRunning(),
                                   [this] { m_controller->dialysisAction(); }, QStringLiteral("kd-dial-run")),
                         -1, 34));
    return column;
}

}  // namespace zirvel
