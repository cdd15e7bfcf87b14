#include "app/features/simulators/sims/color_vision/view/cv_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/color_vision/model/cv_stage.h"
#include "app/features/simulators/sims/color_vision/view/cv_painters.h"
#include "app/features/simulators/sims/color_vision/view/cv_parts.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/text/text_scale.h"
#include "platform/ui/view/positioned_stack.h"

#include <QFontMetricsF>
#include <QMetaObject>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace colorvision;

namespace {

using namespace bio_names;

constexpr quint32 kStageDark = 0xFF10151F;
constexpr quint32 kOffRed = 0xFFD94B3D;
constexpr quint32 kGreenOk = 0xFF1A936F;
constexpr quint32 kInfoBlue = 0xFF3D84C6;
constexpr quint32 kRodAccent = 0xFF8B939C;

bool cellOff(CvCell cell, CvEye eye)
{
    return (cell == CvCell::red && eye == CvEye::noRed) ||
           (cell == CvCell::green && eye == CvEye::noGreen);
}

quint32 cellAccent(CvCell cell)
{
    return cell == CvCell::rod ? kRodAccent : cvCellColors(cell).accent;
}

// A box or chip that lies under or over what a slider step repaints (the stage's frame, its
// chips, the strip's and the controls' cards): its own drawing is kept as an image, so a repaint
// through it blits instead of drawing its rounded body and shadow again.
template <class Part> Part* keptLook(Part* part)
{
    part->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return part;
}

QString pctText(double answer)
{
    return QString::number(cvPct(answer)) + QLatin1Char('%');
}

QString cellShort(CvCell cell)
{
    static const char* const names[] = {"Улаан", "Ногоон", "Хөх", "Савханцар"};
    return src(names[int(cell)]);
}

}  // namespace

BioColorVisionSimulator::BioColorVisionSimulator(Simulator record, std::function<void()> ding,
                                                 QGraphicsItem* parent)
    : BioLabScreen("Өнгө ялгах лаб", {}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<CvController>(m_record.slug, std::move(ding)))
{
    setObjectName(QStringLiteral("bio-color-vision"));
    m_controller->onChanged = [this] { changed(); };
    setEntryTitle(m_record.title);
    startFrame();
}

BioColorVisionSimulator::~BioColorVisionSimulator()
{
    m_controller->onChanged = nullptr;
}

QString BioColorVisionSimulator::layoutKey() const
{
    const CvController& c = *m_controller;
    const CvState& s = c.state();
    // The filter is left out: a tap on one renews the stage, the strip, the bar and the two pills
    // in place. The task panel's hint is not renewed, so it keys the layout while tasks show.
    const QList<int> parts{int(s.mode), int(s.eye), s.r, s.g, s.b, s.white,
                           int(s.lampA), int(s.lampB), s.pctA, s.pctB, int(c.tasksOn()),
                           c.taskIndex(), int(c.taskDone()), int(c.allDone())};
    QStringList text;
    for (int p : parts)
        text << QString::number(p);
    if (c.tasksOn())
        text << c.taskHint().value_or(QString());
    return text.join(u',');
}

QGraphicsWidget* BioColorVisionSimulator::header()
{
    const CvController& c = *m_controller;
    QStringList modes;
    for (CvMode m : {CvMode::mix, CvMode::filter, CvMode::compare})
        modes << src(m == CvMode::mix ? "Гэрэл холих" : m == CvMode::filter ? "Шүүлтүүр" : "Харьцуулах");
    return bioModeHeader(modes, int(c.state().mode),
                         [this](int i) { m_controller->setMode(CvMode(i)); }, c.taskPillText(),
                         c.tasksOn(), [this] { m_controller->toggleTasks(); }, QStringLiteral("cv"));
}

QGraphicsWidget* BioColorVisionSimulator::body()
{
    return new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget* previous) -> QGraphicsWidget* {
        const bool narrow = space.width() >= 0 && space.width() < 592;
        if (previous && narrow == m_narrow)
            return previous;
        m_narrow = narrow;
        return content(narrow);
    });
}

QGraphicsWidget* BioColorVisionSimulator::content(bool narrow)
{
    m_stage = nullptr;
    m_cellBars = {};
    m_cellValues = {};
    m_hBars = {};
    m_hValues = {};
    m_patches = {};
    m_hint = nullptr;
    m_nameSlot = nullptr;
    m_verdictSlot = nullptr;
    m_iconSlot = nullptr;
    m_filterChip = nullptr;
    m_filterPills = {};
    m_shownFilter = m_controller->state().filter;
    m_sliders.clear();
    const bool compare = m_controller->state().mode == CvMode::compare;
    auto* top = new ui::Column;
    top->setCrossAlign(ui::CrossAlign::Stretch);
    top->addFlex(stage(), 1);
    top->addSpacing(5);
    top->add(bioSized(compare ? compareStrip() : cellStrip(), -1, narrow ? 100 : 106));
    auto* column = new BioFootColumn(top, info(), 0.16, 46, 58, 5);
    column->setFootGrowsTo(0.24);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // A bar that grows or shrinks for new words lays out this column only.
    row->addFlex(new ui::SteadyBox(column), narrow ? 66 : 64);
    row->addSpacing(7);
    row->addFlex(keptLook(new BioCard(controls(), QMarginsF(7, 6, 7, 6))), narrow ? 34 : 36);
    return row;
}

// ---- Stage ----

QGraphicsWidget* BioColorVisionSimulator::chip(const QString& source, const QString& key)
{
    auto* c = keptLook(new BioChip(source, true));
    if (!key.isEmpty())
        c->setObjectName(key);
    return bioPassThrough(c);
}

QGraphicsWidget* BioColorVisionSimulator::stage()
{
    const CvState& s = m_controller->state();
    auto* view = bioPainterView(std::make_shared<CvStagePainter>(s, true), QStringLiteral("cv-stage-picture"));
    // Its still parts are kept pictures already and a change repaints only the areas the light
    // reaches: drawn directly, nothing is recorded to find what stays.
    view->setStillFaceCached(false);
    m_stage = view;
    auto* over = new ui::PositionedStack;
    over->add(view);
    struct Chip {
        const char* label;
        QPointF at;
        QPointF anchor;
        const char* key;
        bool filter = false;
    };
    std::vector<Chip> chips = {
        {"Цагаан цаас", {4, 2}, {0, 0}, "cv-chip-paper"},
        {"Гар чийдэн", {215, 58}, {0.5, 0}, ""},
        {"Нүдний зүсэлт", {436, 4}, {1, 0}, ""},
        {"Шар толбо", {436, 141}, {1, 0}, "cv-chip-fovea"},
    };
    if (s.mode == CvMode::filter) {
        // Hidden while no filter stands: a tap on a filter shows it without a new layout.
        const QPointF f = cvFilterPoint();
        chips.push_back({"Шүүлтүүр", {f.x(), f.y() - 30}, {0.5, 1}, "cv-chip-filter", true});
    }
    if (s.mode == CvMode::compare) {
        chips.push_back({"А", {2, 60}, {0, 0.5}, "cv-chip-a"});
        chips.push_back({"Б", {2, 110}, {0, 0.5}, "cv-chip-b"});
    }
    for (const Chip& c : chips) {
        QGraphicsWidget* w = chip(src(c.label), QString::fromLatin1(c.key));
        if (c.filter) {
            m_filterChip = w;
            w->setVisible(s.filter != CvFilter::none);
        }
        const QPointF at = c.at;
        const QPointF anchor = c.anchor;
        over->addPlaced(w, [w, at, anchor](QSizeF size) {
            const CvStageFit fit = CvStageFit::of(size);
            QSizeF own = w->effectiveSizeHint(Qt::PreferredSize);
            own.setWidth(std::min(own.width(), 150.0));
            own = own.boundedTo(size);
            const QPointF p = fit.to(at.x(), at.y());
            QRectF r(p - QPointF(anchor.x() * own.width(), anchor.y() * own.height()), own);
            r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, size.width() - own.width())));
            r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, size.height() - own.height())));
            return r;
        });
    }
    auto* box = bioBoxed(over, bioColour(kStageDark), bioColour(AppColors::ink), 2.5, 14,
                         QMarginsF(2.5, 2.5, 2.5, 2.5));
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(keptLook(box), QStringLiteral("cv-stage"));
}

// ---- Strips ----

QGraphicsWidget* BioColorVisionSimulator::stripBox(QGraphicsWidget* left, QGraphicsWidget* right)
{
    auto* title = new ui::Row;
    title->setCrossAlign(ui::CrossAlign::Center);
    title->addFlex(new BioPanelTitle(src("ТОРЛОГИЙН ЭСИЙН ХАРИУ")), 1);
    title->addSpacing(4);
    title->add(bioKeyed(bioFitText(zirvel::tr(src("хялбаршуулсан загвар")), 9.5, 700, kMuted, 1, 8),
                        QStringLiteral("cv-simplified")));
    auto* parts = new ui::Row;
    parts->setCrossAlign(ui::CrossAlign::Stretch);
    parts->addFlex(left, 1);
    parts->addSpacing(6);
    parts->add(bioSized(right, m_narrow ? 94 : 104, -1));
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title);
    col->addSpacing(2);
    col->addFlex(parts, 1);
    return bioKeyed(keptLook(bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, 10,
                                      QMarginsF(7, 4, 7, 4))),
                    QStringLiteral("cv-strip"));
}

QGraphicsWidget* BioColorVisionSimulator::patch(const CvSeen& seen, const QString& key, double height,
                                                std::size_t at)
{
    auto* w = bioBoxed(new QGraphicsWidget, QColor::fromRgba(cvSeenColor(seen)), bioColour(AppColors::ink),
                       1.2, 6, QMarginsF());
    m_patches[at] = qobject_cast<DecoratedBox*>(w);
    // Its colour is renewed while a thumb is held: the steady box keeps that from laying the
    // page out again.
    return bioKeyed(bioSized(new ui::SteadyBox(w), -1, height), key);
}

// What the brain sees is renewed with the light while a thumb is held: a patch takes its new
// colour in place, and a name or verdict is made again only when its words change.
void BioColorVisionSimulator::renewSeen(std::vector<QGraphicsItem*>& renewed)
{
    const CvState& s = m_controller->state();
    const CvSeen seen[] = {cvSeen(s.light(), s.eye), s.readingA().seen(), s.readingB().seen()};
    for (std::size_t i = 0; i < m_patches.size(); ++i) {
        if (!m_patches[i])
            continue;
        ui::BoxStyle style = m_patches[i]->boxStyle();
        const QColor fill = QColor::fromRgba(cvSeenColor(seen[i]));
        if (style.fill != fill) {
            style.fill = fill;
            m_patches[i]->setBoxStyle(style);
        }
    }
    // The bar's explanation too: while a thumb is held fitted to the bar as it stands; after a
    // tap the bar takes the height the new words need, as a bar built for them would.
    if (m_hint && m_shownHint != m_controller->modeHint()) {
        m_shownHint = m_controller->modeHint();
        if (holding())
            m_hint->setTextInPlace(m_shownHint);
        else
            m_hint->setText(m_shownHint);
    }
    if (m_iconSlot && m_shownWell != m_controller->allWell()) {
        m_iconSlot->setChild(hintIcon(m_controller->allWell()));
        renewed.push_back(m_iconSlot);
    }
    if (m_nameSlot && m_shownName != cvColorName(seen[0])) {
        m_nameSlot->setChild(nameChip(seen[0]));
        renewed.push_back(m_nameSlot);
    }
    if (m_verdictSlot && m_shownSame != s.abSame()) {
        m_verdictSlot->setChild(verdictChip(s.abSame()));
        renewed.push_back(m_verdictSlot);
    }
}

// A filter tap: the chip over the stand, and the pill let go and the pill taken, made again in
// their own places.
void BioColorVisionSimulator::renewFilter(std::vector<QGraphicsItem*>& renewed)
{
    const CvFilter filter = m_controller->state().filter;
    if (m_filterChip)
        m_filterChip->setVisible(filter != CvFilter::none);
    if (filter == m_shownFilter)
        return;
    const CvFilter old = m_shownFilter;
    m_shownFilter = filter;
    for (const CvFilter f : {old, filter}) {
        SimSlot* slot = m_filterPills[std::size_t(f)];
        if (!slot)
            continue;
        slot->setChild(filterPill(f));
        renewed.push_back(slot);
    }
}

QGraphicsWidget* BioColorVisionSimulator::nameChip(const CvSeen& seen)
{
    m_shownName = cvColorName(seen);
    auto* c = new BioChip(m_shownName, true);
    c->setObjectName(QStringLiteral("cv-name"));
    return c;
}

QGraphicsWidget* BioColorVisionSimulator::verdictChip(bool same)
{
    m_shownSame = same;
    auto* verdict = same ? new BioChip(src("Адилхан"), true, AppColors::white, kGreenOk)
                         : new BioChip(src("Ялгаатай"), true, AppColors::ink, AppColors::white);
    verdict->setObjectName(QStringLiteral("cv-verdict"));
    return verdict;
}

QGraphicsWidget* BioColorVisionSimulator::cellStrip()
{
    const CvState& s = m_controller->state();
    const CvReading reading = s.reading();
    auto* cells = new ui::Row;
    cells->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < kCvCells.size(); ++i) {
        const CvCell cell = kCvCells[i];
        const bool off = cellOff(cell, s.eye);
        const double answer = reading.response(cell);
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        auto* bar = bioPainterView(std::make_shared<CvCellBarPainter>(cell, answer, off),
                                   QStringLiteral("cv-cell-") + cvCellKey(cell), {30, 30});
        m_cellBars[i] = bar;
        // The strip's card does not stretch what it holds: the bars take a fixed height.
        col->add(bioSized(bar, -1, m_narrow ? 30 : 34));
        const QString value = off ? (m_narrow ? QStringLiteral("—") : zirvel::tr(src("ажиллахгүй"))) : pctText(answer);
        auto* valueText = bioFitText(value, 10.5, 900, off ? kOffRed : AppColors::ink, 1, 8,
                                     Qt::AlignHCenter | Qt::AlignVCenter);
        valueText->setObjectName(QStringLiteral("cv-pct-") + cvCellKey(cell));
        m_cellValues[i] = valueText;
        // A value renewed in place while a thumb is held is measured as wide as it is asked to
        // be: a new number leaves the measure as it was and never lays the page out again.
        col->add(new ui::SteadyBox(bioSized(valueText, -1, -1)));
        col->add(bioFitText(zirvel::tr(cellShort(cell)), 9.5, 700, off ? kOffRed : kMuted, 1, 8.5,
                            Qt::AlignHCenter | Qt::AlignVCenter));
        cells->addFlex(col, cell == CvCell::rod && m_narrow ? 1.2 : 1);
        if (i + 1 < kCvCells.size())
            cells->addSpacing(3);
    }
    // "лонхонцор" under the three cone columns, under a thin rule.
    auto* under = new ui::Row;
    auto* cones = bioBoxed(bioFitText(zirvel::tr(src("лонхонцор")), 9, 700, kMuted, 1, 8.5,
                                      Qt::AlignHCenter | Qt::AlignVCenter),
                           Qt::transparent, Qt::transparent, 0, 0, QMarginsF(0, 1, 0, 0));
    auto* rule = new ui::Column;
    rule->setCrossAlign(ui::CrossAlign::Stretch);
    rule->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(kMuted, 0.6), Qt::transparent, 0, 0, QMarginsF()), -1, 1));
    rule->add(cones);
    under->addFlex(rule, 3 * 1 + 2 * 3.0 / 100);
    under->addSpacing(3);
    under->addFlex(new QGraphicsWidget, m_narrow ? 1.2 : 1);
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->add(bioSized(cells, -1, (m_narrow ? 30 : 34) + 28));
    left->add(bioSized(under, -1, 13));
    left->addStretch();

    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    right->add(new BioPanelTitle(src("ТАРХИ ХАРНА")));
    right->addSpacing(3);
    const CvSeen seen = cvSeen(s.light(), s.eye);
    right->add(patch(seen, QStringLiteral("cv-patch"), m_narrow ? 30 : 38, 0));
    if (s.eye == CvEye::normal) {
        right->addSpacing(4);
        auto* name = new ui::Row;
        name->setMainAlign(ui::MainAlign::Center);
        m_nameSlot = new SimSlot;
        m_nameSlot->setChild(nameChip(seen));
        name->add(m_nameSlot.data());
        // As wide as the column at every name: a new name is laid out inside the row only.
        right->add(new ui::SteadyBox(bioSized(name, -1, -1)));
    }
    right->addStretch();
    return stripBox(left, right);
}

double BioColorVisionSimulator::textWidth(const QString& shown, double size) const
{
    return ui::singleLineWidth(shown, AppText::body(size, {.weight = 800}).toUi(), ui::TextScale::at(this));
}

QGraphicsWidget* BioColorVisionSimulator::compareStrip()
{
    const CvState& s = m_controller->state();
    const CvReading readings[] = {s.readingA(), s.readingB()};
    const double rowH = m_narrow ? 16 : 15;
    const double labelSize = 9.5;
    double labelW = 0;
    for (CvCell cell : kCvCells)
        labelW = std::max(labelW, textWidth(cvCellName(cell), labelSize));
    labelW += 4;
    const double valueW = textWidth(QStringLiteral("100%"), labelSize) + 2;

    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->add(bioSized(new QGraphicsWidget, labelW, rowH));
    for (const char* side : {"А", "Б"}) {
        head->addFlex(bioFitText(src(side), 9, 900, AppColors::ink, 1, 8, Qt::AlignHCenter | Qt::AlignVCenter), 1);
        head->addSpacing(valueW + 4);
    }
    // The column's head («NÄTHINNECELL») runs on over the first bar, up to its letter: the cells'
    // names are shorter than it in several languages.
    auto* heads = new ui::PositionedStack;
    heads->add(head);
    const double letterW = textWidth(src("А"), 9);
    heads->addPlaced(bioFitText(zirvel::tr(src("ТОРЛОГИЙН ЭС")), 8.5, 900, kMuted, 1, 8.5),
                     [labelW, valueW, letterW](QSizeF size) {
                         const double bar = std::max(0.0, (size.width() - labelW - 2 * (valueW + 4)) / 2);
                         return QRectF(0, 0, labelW + bar / 2 - letterW / 2 - 4, size.height());
                     });
    left->add(bioSized(heads, -1, rowH));
    for (std::size_t i = 0; i < kCvCells.size(); ++i) {
        const CvCell cell = kCvCells[i];
        const bool off = cellOff(cell, s.eye);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(bioFitText(cvCellName(cell), labelSize, 800, off ? kOffRed : AppColors::ink, 1, 8),
                          labelW, rowH));
        for (int k = 0; k < 2; ++k) {
            const double answer = readings[k].response(cell);
            const QString side = k == 0 ? QStringLiteral("a") : QStringLiteral("b");
            auto* bar = bioPainterView(std::make_shared<CvHBarPainter>(answer, cellAccent(cell), off),
                                       QStringLiteral("cv-bar-") + side + u'-' + cvCellKey(cell), {30, rowH - 5});
            m_hBars[std::size_t(k * 4) + i] = bar;
            row->addFlex(bioSized(bar, -1, rowH - 5), 1);
            row->addSpacing(2);
            auto* value = bioFitText(off ? QStringLiteral("—") : pctText(answer), labelSize, 800,
                                     off ? kOffRed : AppColors::ink, 1, 8, Qt::AlignRight | Qt::AlignVCenter);
            value->setObjectName(QStringLiteral("cv-") + side + u'-' + cvCellKey(cell));
            m_hValues[std::size_t(k * 4) + i] = value;
            row->add(new ui::SteadyBox(bioSized(value, valueW, rowH)));
            row->addSpacing(k == 0 ? 4 : 0);
        }
        left->add(row);
    }
    left->addStretch();

    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    right->add(new BioPanelTitle(src("ТАРХИ ХАРНА")));
    right->addSpacing(3);
    auto* patches = new ui::Row;
    patches->setCrossAlign(ui::CrossAlign::Stretch);
    patches->addFlex(patch(readings[0].seen(), QStringLiteral("cv-patch-a"), m_narrow ? 26 : 30, 1), 1);
    patches->addSpacing(4);
    patches->addFlex(patch(readings[1].seen(), QStringLiteral("cv-patch-b"), m_narrow ? 26 : 30, 2), 1);
    right->add(patches);
    auto* names = new ui::Row;
    names->addFlex(bioFitText(src("А"), 9, 900, AppColors::ink, 1, 8, Qt::AlignHCenter | Qt::AlignVCenter), 1);
    names->addSpacing(4);
    names->addFlex(bioFitText(src("Б"), 9, 900, AppColors::ink, 1, 8, Qt::AlignHCenter | Qt::AlignVCenter), 1);
    right->add(names);
    right->addSpacing(2);
    auto* verdictRow = new ui::Row;
    verdictRow->setMainAlign(ui::MainAlign::Center);
    m_verdictSlot = new SimSlot;
    m_verdictSlot->setChild(verdictChip(s.abSame()));
    verdictRow->add(m_verdictSlot.data());
    right->add(verdictRow);
    right->addStretch();
    return stripBox(left, right);
}

// ---- Bar ----

QGraphicsWidget* BioColorVisionSimulator::info()
{
    CvController& c = *m_controller;
    QGraphicsWidget* message = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = m_narrow ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
        message = bioTaskColumn(
            [this] {
                CvController& cc = *m_controller;
                BioTaskState s{.index = cc.allDone() ? 4 : cc.taskIndex(),
                               .count = 5,
                               .done = cc.allDone(),
                               .solved = cc.taskDone(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = cvTaskText(*task);
                    s.solvedText = cvTaskSuccess(*task);
                    s.hint = cc.taskHint().value_or(QString());
                }
                return s;
            },
            look, QStringLiteral("cv"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        m_iconSlot = new SimSlot;
        m_iconSlot->setChild(hintIcon(c.allWell()));
        row->add(new ui::SteadyBox(bioSized(m_iconSlot.data(), 18, 18)));
        row->addSpacing(6);
        m_hint = simBarText(c.modeHint(),
                            AppText::body(m_narrow ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}), 3,
                            m_narrow ? 12.1 : 8.5, 3, QStringLiteral("cv-hint"));
        m_shownHint = c.modeHint();
        row->addFlex(m_hint.data(), 1);
        row->addSpacing(4);
        row->add(new SimReadableIcon(26));
        message = new BioReadableTap(
            [this] {
                const CvPage p = m_controller->page();
                return simReadablePage(p.paragraphs);
            },
            row, QStringLiteral("cv-hint-open"));
    }
    auto* box = bioBarMessageBox(message, c.tasksOn(), m_narrow);
    if (!(c.tasksOn() && !c.allDone() && c.taskDone()))
        return new BioBarRow(box, nullptr, [](double) { return 0.0; });
    auto* button = new BioButton({.label = c.taskIndex() < 4 ? zirvel::tr(src("Дараагийн ›")) : zirvel::tr(src("Дуусгах")),
                                  .onTap = [this] { m_controller->nextTask(); },
                                  .background = AppColors::yellow,
                                  .fontSize = 12.5,
                                  .maxLines = 2,
                                  .key = QStringLiteral("cv-task-next")});
    // Wide enough for "Дараагийн ›" on one line.
    return new BioBarRow(box, button, [this](double) { return m_narrow ? 110.0 : 124.0; });
}

// ---- Controls ----

QGraphicsWidget* BioColorVisionSimulator::slider(const char* label, int value, const QString& key,
                                                 std::function<void(double)> onChanged)
{
    auto* s = new BioSlider({.label = src(label),
                             .valueText = QString::number(value) + QLatin1Char('%'),
                             .value = double(value),
                             .min = 0,
                             .max = 100,
                             .divisions = 20,
                             .onChanged = std::move(onChanged),
                             .keyText = key});
    m_sliders.insert(key, s);
    // Its value is renewed while the thumb is held: measured as wide as it is asked to be, a
    // new number leaves its measure as it was and does not lay the page out again.
    return new ui::SteadyBox(bioSized(s, -1, -1));
}

QGraphicsWidget* BioColorVisionSimulator::swatchPill(const QString& label, quint32 swatch, bool selected,
                                                     std::function<void()> onTap, const QString& key, double least)
{
    const quint32 ink = AppColors::ink;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    if (!selected && !m_narrow) {
        row->add(bioSized(bioBoxed(new QGraphicsWidget, QColor::fromRgba(swatch), bioColour(ink, 0.4), 1, 3,
                                   QMarginsF()),
                          6, 6));
        row->addSpacing(2);
    }
    auto* text = bioFitText(zirvel::tr(label), 10.5, 800, selected ? AppColors::white : ink, 2, least,
                            Qt::AlignHCenter | Qt::AlignVCenter);
    // Two-word names ("Хөх ногоон") take two lines rather than shrink past reading.
    text->setWholeWords(true);
    row->addFlex(text,
                 1, ui::FlexFit::Loose);
    QColor fill = bioColour(AppColors::white);
    if (selected) {
        fill = bioColour(ink);
    } else if (m_narrow) {
        const QColor sw = QColor::fromRgba(swatch);
        fill = QColor::fromRgbF(0.28f * sw.redF() + 0.72f, 0.28f * sw.greenF() + 0.72f, 0.28f * sw.blueF() + 0.72f);
    }
    auto* pill = bioBoxed(row, fill, selected ? bioColour(ink) : bioColour(ink, 0.4), selected ? 1.6 : 1.2, 12,
                          QMarginsF(3, 1, 3, 1));
    return bioTappable(pill, key, std::move(onTap));
}

QGraphicsWidget* BioColorVisionSimulator::filterPill(CvFilter f)
{
    return swatchPill(cvFilterName(f), cvFilterColor(f), m_controller->state().filter == f,
                      [this, f] { m_controller->setFilter(f); }, QStringLiteral("cv-filter-") + cvFilterKey(f));
}

QGraphicsWidget* BioColorVisionSimulator::hintIcon(bool well)
{
    m_shownWell = well;
    return kitIcon(well ? KitIcon::checkCircle : KitIcon::infoOutline, 18, well ? kGreenOk : kInfoBlue);
}

QGraphicsWidget* BioColorVisionSimulator::lampSection(const char* title, bool sideA)
{
    const CvState& s = m_controller->state();
    const CvLamp current = sideA ? s.lampA : s.lampB;
    const QString side = sideA ? QStringLiteral("a") : QStringLiteral("b");
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(src(title)));
    col->addSpacing(3);
    // Each pill's share of its row follows its name's longest word as drawn, with the pill's
    // room around it, so that a long name («Жёлтый») is not broken while a short one has spare.
    // The wide layout draws a swatch beside each name and sets the lamps two to a row; the
    // narrow one (the window zoomed in) keeps them in one row, the names shrinking down to 7
    // there rather than breaking, still read at twice the size.
    const QFontMetricsF metrics(AppText::body(10.5, {.weight = 800}).font());
    const std::size_t perRow = m_narrow ? kCvLamps.size() : 2;
    auto* rows = new ui::Column;
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    ui::Row* pills = nullptr;
    for (std::size_t i = 0; i < kCvLamps.size(); ++i) {
        if (i % perRow == 0) {
            if (pills)
                rows->addSpacing(3);
            pills = new ui::Row;
            pills->setCrossAlign(ui::CrossAlign::Stretch);
            rows->add(bioSized(pills, -1, perRow < kCvLamps.size() ? 24 : 26));
        } else {
            pills->addSpacing(3);
        }
        const CvLamp lamp = kCvLamps[i];
        const QString name = cvLampName(lamp);
        double word = 0;
        for (const QString& w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            word = std::max(word, metrics.horizontalAdvance(w));
        pills->addFlex(swatchPill(name, cvLampFilm(lamp), lamp == current,
                                  [this, sideA, lamp] { m_controller->setLamp(sideA, lamp); },
                                  QStringLiteral("cv-lamp-") + side + u'-' + cvLampKey(lamp), m_narrow ? 7 : 8.5),
                       word + 16);
    }
    col->add(rows);
    col->addSpacing(2);
    col->add(slider("Тод @lamp", sideA ? s.pctA : s.pctB, QStringLiteral("cv-pct-") + side,
                    [this, sideA](double v) { m_controller->setLampPct(sideA, v); }));
    return col;
}

QGraphicsWidget* BioColorVisionSimulator::eyeRows()
{
    const CvState& s = m_controller->state();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(src("ЛОНХОНЦОР")));
    col->addSpacing(3);
    const quint32 swatches[] = {AppColors::white, kCvRedColor, kCvGreenColor};
    for (std::size_t i = 0; i < kCvEyes.size(); ++i) {
        const CvEye eye = kCvEyes[i];
        static const char* const names[] = {"Гурван төрөл ажиллана", "Улаан лонхонцор ажиллахгүй",
                                            "Ногоон лонхонцор ажиллахгүй"};
        auto* pick = new BioPickRow(src(names[i]), swatches[i], true, s.eye == eye,
                                    [this, eye] { m_controller->setEye(eye); });
        pick->setObjectName(QStringLiteral("cv-eye-") + cvEyeKey(eye));
        // At least 26 high; taller where the name takes two lines of a larger text (zoomed in).
        auto* box = new ui::SizedBox(QSizeF(-1, -1), pick);
        box->setMinSize(QSizeF(-1, 26));
        col->add(box);
        col->addSpacing(2);
    }
    return col;
}

QGraphicsWidget* BioColorVisionSimulator::cellKey()
{
    const double rowH = m_narrow ? 30 : 28;
    return new ui::LayoutBuilder([rowH](QSizeF space, QGraphicsWidget*) -> QGraphicsWidget* {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        if (space.height() >= 0 && space.height() < 2 * rowH + 18)
            return col;
        col->addStretch();
        col->add(new BioPanelTitle(src("ЭСҮҮД")));
        const std::pair<CvCell, const char*> rows[] = {{CvCell::green, "Лонхонцор · тод гэрэлд"},
                                                       {CvCell::rod, "Савханцар · бүдэг гэрэлд"}};
        for (const auto& [cell, label] : rows) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(bioSized(new ui::PainterView(std::make_shared<CvCellIconPainter>(cell)), 13, 26));
            row->addSpacing(6);
            auto* text = bioFitText(zirvel::tr(src(label)), 10, 700, AppColors::ink, 2, 8);
            text->setWholeWords(true);
            row->addFlex(text, 1);
            col->add(bioSized(row, -1, rowH));
        }
        return col;
    });
}

QGraphicsWidget* BioColorVisionSimulator::controls()
{
    CvController& c = *m_controller;
    const CvState& s = c.state();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    switch (s.mode) {
    case CvMode::mix:
        col->add(new BioPanelTitle(src("ГАР ЧИЙДЭН")));
        col->add(slider("Улаан", s.r, QStringLiteral("cv-r"), [this](double v) { m_controller->setMix(0, v); }));
        col->add(slider("Ногоон", s.g, QStringLiteral("cv-g"), [this](double v) { m_controller->setMix(1, v); }));
        col->add(slider("Хөх", s.b, QStringLiteral("cv-b"), [this](double v) { m_controller->setMix(2, v); }));
        col->addSpacing(4);
        col->add(eyeRows());
        col->addFlex(cellKey(), 1);
        break;
    case CvMode::filter: {
        col->add(new BioPanelTitle(src("ГАР ЧИЙДЭН")));
        col->add(slider("Цагаан гэрэл", s.white, QStringLiteral("cv-white"),
                        [this](double v) { m_controller->setWhite(v); }));
        col->addSpacing(3);
        col->add(new BioPanelTitle(src("ГЭРЛИЙН ШҮҮЛТҮҮР")));
        col->addSpacing(3);
        const std::array<std::array<int, 3>, 3> rows = {{{0, 1, 2}, {3, 4, 5}, {6, -1, -1}}};
        for (const auto& r : rows) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Stretch);
            for (int k = 0; k < 3; ++k) {
                if (r[std::size_t(k)] < 0) {
                    row->addFlex(new QGraphicsWidget, 1);
                } else {
                    const CvFilter f = kCvFilters[std::size_t(r[std::size_t(k)])];
                    auto* slot = new SimSlot;
                    slot->setChild(filterPill(f));
                    m_filterPills[std::size_t(f)] = slot;
                    // Taken or let go, a pill is made again inside its own share of the row.
                    row->addFlex(new ui::SteadyBox(bioSized(slot, -1, -1)), 1);
                }
                if (k < 2)
                    row->addSpacing(3);
            }
            col->add(bioSized(row, -1, 26));
            col->addSpacing(2);
        }
        col->add(eyeRows());
        col->addFlex(cellKey(), 1);
        break;
    }
    case CvMode::compare:
        col->add(lampSection("А ГАР ЧИЙДЭН", true));
        col->addSpacing(4);
        col->add(lampSection("Б ГАР ЧИЙДЭН", false));
        col->addSpacing(4);
        col->add(eyeRows());
        col->addStretch();
        break;
    }
    return col;
}

// ---- Renewal while a thumb is held ----

void BioColorVisionSimulator::refresh()
{
    const CvState& s = m_controller->state();
    if (m_stage)
        m_stage->setPainter(std::make_shared<CvStagePainter>(s, true));
    const CvReading reading = s.reading();
    for (std::size_t i = 0; i < kCvCells.size(); ++i) {
        const CvCell cell = kCvCells[i];
        const bool off = cellOff(cell, s.eye);
        const double answer = reading.response(cell);
        if (m_cellBars[i])
            m_cellBars[i]->setPainter(std::make_shared<CvCellBarPainter>(cell, answer, off));
        if (m_cellValues[i] && !off && m_cellValues[i]->text() != pctText(answer))
            m_cellValues[i]->setText(pctText(answer));
        const CvReading sides[] = {s.readingA(), s.readingB()};
        for (int k = 0; k < 2; ++k) {
            const std::size_t at = std::size_t(k * 4) + i;
            const double a = sides[k].response(cell);
            if (m_hBars[at])
                m_hBars[at]->setPainter(std::make_shared<CvHBarPainter>(a, cellAccent(cell), off));
            if (m_hValues[at] && !off && m_hValues[at]->text() != pctText(a))
                m_hValues[at]->setText(pctText(a));
        }
    }
    const std::pair<const char*, int> values[] = {{"cv-r", s.r},           {"cv-g", s.g},
                                                  {"cv-b", s.b},           {"cv-white", s.white},
                                                  {"cv-pct-a", s.pctA},    {"cv-pct-b", s.pctB}};
    for (const auto& [key, value] : values)
        if (auto slider = m_sliders.value(QString::fromLatin1(key)))
            slider->setValueText(QString::number(value) + QLatin1Char('%'));
    std::vector<QGraphicsItem*> renewed;
    renewSeen(renewed);
    renewFilter(renewed);
    // Only what was made again learns the frame's scale.
    for (QGraphicsItem* part : renewed)
        frame()->renewed(part);
    // Each is laid out in its place now, not only after this event: a frame painted before then
    // would show a new chip or pill where its box had not been placed yet.
    for (QGraphicsItem* part : renewed)
        if (auto* box = qobject_cast<ui::LayoutBox*>(part->parentWidget()))
            box->setGeometry(box->geometry());
}

QGraphicsWidget* bioColorVisionPreview()
{
    CvState s;
    s.r = 100;
    s.g = 100;
    s.b = 0;
    return bioPreviewView(std::make_shared<CvStagePainter>(s, false), QStringLiteral("cv-preview"));
}

}  // namespace zirvel
