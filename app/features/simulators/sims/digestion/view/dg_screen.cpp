#include "app/features/simulators/sims/digestion/view/dg_screen.h"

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
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/digestion/model/dg_text.h"
#include "app/features/simulators/sims/digestion/view/dg_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QFontMetricsF>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kUnknown = 0xFFF4EEE6;
constexpr quint32 kHead = 0xFFFFF1DD;
constexpr quint32 kGood = 0xFF1A936F;

const char* mealLabel(DgMeal meal)
{
    static const char* const labels[] = {"Талх", "Мах", "Цөцгийн тос", "Цуйван"};
    return labels[int(meal)];
}

const char* offLabel(DgOff off, bool isOff)
{
    static const char* const on[] = {"Цөс", "Нойр булчирхайн шүүс", "Ходоодны хүчил", "Зажлах"};
    static const char* const missing[] = {"Цөсгүй", "Нойр булчирхайн шүүсгүй", "Ходоодны хүчилгүй",
                                          "Зажлаагүй"};
    return isOff ? missing[int(off)] : on[int(off)];
}

const char* poseLabel(DgPose pose)
{
    static const char* const labels[] = {"Босоо", "Хэвтээ", "Толгой дээрээ"};
    return labels[int(pose)];
}

QString poseMember(DgPose pose)
{
    static const char* const names[] = {"upright", "lying", "headDown"};
    return QString::fromLatin1(names[int(pose)]);
}

// The stations with a row in the table, and the stop each reads.
constexpr DgStation kTableRows[] = {DgStation::mouth, DgStation::oesophagus, DgStation::stomach,
                                    DgStation::small, DgStation::large};

// A bar with fully rounded ends: the track, and the fill up to a share of it.
class DgBar : public QGraphicsWidget {
public:
    DgBar(double value, quint32 fill, quint32 track, double height)
        : m_value(std::clamp(value, 0.0, 1.0))
        , m_height(height)
        , m_fill(fill)
        , m_track(track)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        // The shown share, readable from the scene.
        setProperty("value", m_value);
    }
    double value() const { return m_value; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r = rect();
        const double radius = r.height() / 2;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(bioColour(m_track));
        p->drawRoundedRect(r, radius, radius);
        if (m_value > 0) {
            p->setBrush(bioColour(m_fill));
            p->drawRoundedRect(QRectF(r.topLeft(), QSizeF(std::max(r.width() * m_value, r.height()), r.height())),
                               radius, radius);
        }
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& = {}) const override
    {
        // Any width its row gives it, its own height.
        return {which == Qt::MaximumSize ? 1e6 : 20.0, m_height};
    }

private:
    double m_value;
    double m_height;
    quint32 m_fill;
    quint32 m_track;
};

// A chip over a stage, no wider than the room it is given (a chip with less than 48 of room is
// not shown): the kit's chip, or a white pill framed in its colour; compact, a rounded box of
// up to two lines of the larger text.
QGraphicsWidget* stageChip(const QString& label, std::optional<quint32> border, bool compact,
                           const QString& key)
{
    // An arrow stays with the word before it when the chip wraps.
    QString text = label;
    text.replace(QStringLiteral(" →"), QStringLiteral("\u00A0→"));
    QGraphicsWidget* chip = nullptr;
    if (compact) {
        auto* t = bioFitText(text, 12.1, 900, AppColors::ink, 2, 12.1);
        t->setObjectName(key);
        chip = bioBoxed(t, bioColour(AppColors::white, border ? 1 : 0.94),
                     border ? bioColour(*border) : bioColour(AppColors::ink, 0.9), 1.8, 10, QMarginsF(6, 2, 6, 2));
    } else if (!border) {
        chip = new BioChip(text, true);
        chip->setObjectName(key);
    } else {
        auto* t = bioFitText(text, 10.5, 900, AppColors::ink, 1, 7);
        t->setObjectName(key);
        chip = bioBoxed(t, bioColour(AppColors::white), bioColour(*border), 1.8, 11, QMarginsF(8, 3, 8, 3));
    }
    return bioPassThrough(chip);
}

// The pieces of a stage laid over each other: the picture fills the panel, and each chip sits
// at its own place worked out from the panel's size.
class DgStageLayers : public ui::LayoutBox {
public:
    struct Chip {
        QGraphicsWidget* item;
        // From the panel's size: the allowed width and the chip's place (left, top) for its size.
        std::function<double(QSizeF)> room;
        std::function<QPointF(QSizeF panel, QSizeF chip)> at;
    };
    explicit DgStageLayers(QGraphicsWidget* picture)
        : m_picture(adopted(picture))
    {
    }
    void addChip(Chip chip)
    {
        adopted(chip.item);
        m_chips.push_back(std::move(chip));
    }
    // Chips flowed in rows along the bottom, `lift` above it for the panel's size.
    void setChipRow(ui::Flow* row, std::function<double(QSizeF)> lift)
    {
        m_row = adopted(row);
        m_lift = std::move(lift);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return QSizeF(std::max(constraint.width(), 60.0), std::max(constraint.height(), 60.0));
    }
    void arrange(const QRectF& content) override
    {
        place(m_picture, content);
        const QSizeF size = content.size();
        for (const Chip& c : m_chips) {
            const double room = c.room(size);
            c.item->setVisible(room >= 48);
            if (room < 48)
                continue;
            // As wide as its text on one line, up to its room (then it wraps).
            const double width = std::min(measure(c.item, QSizeF(-1, -1)).width(), room);
            const QSizeF chip(width, measure(c.item, QSizeF(width, -1)).height());
            place(c.item, QRectF(content.topLeft() + c.at(size, chip), chip));
        }
        if (m_row) {
            const double width = std::max(size.width() - 12, 0.0);
            const QSizeF natural = measure(m_row, QSizeF(width, -1));
            place(m_row, QRectF(content.left() + 6, content.bottom() - m_lift(size) - natural.height(),
                                width, natural.height()));
        }
    }

private:
    QGraphicsWidget* m_picture;
    std::vector<Chip> m_chips;
    ui::Flow* m_row = nullptr;
    std::function<double(QSizeF)> m_lift;
};

// The body panel beside the inside of the tract: as wide as a share of the height allows, up
// to a cap; the inside panel takes the rest.
class DgStageRow : public ui::LayoutBox {
public:
    DgStageRow(QGraphicsWidget* body, QGraphicsWidget* inside, bool compact)
        : m_body(adopted(body))
        , m_inside(adopted(inside))
        , m_compact(compact)
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return QSizeF(std::max(constraint.width(), 120.0), std::max(constraint.height(), 60.0));
    }
    void arrange(const QRectF& content) override
    {
        const double h = content.height();
        const double w = std::min(m_compact ? std::min(0.4 * h, 96.0) : std::min(0.46 * h, 112.0),
                                  content.width() / 3);
        place(m_body, QRectF(content.left(), content.top(), w, h));
        place(m_inside, QRectF(content.left() + w + 6, content.top(),
                               std::max(content.width() - w - 6, 0.0), h));
    }

private:
    QGraphicsWidget* m_body;
    QGraphicsWidget* m_inside;
    bool m_compact;
};

}  // namespace

BioDigestionSimulator::BioDigestionSimulator(Simulator record, DgController::SoundSink sounds,
                                             QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<DgController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-digestion"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &DgController::changed);
}

BioDigestionSimulator::~BioDigestionSimulator() = default;

QString BioDigestionSimulator::titleFor(double width) const
{
    return dgTitleFor(width);
}

bool BioDigestionSimulator::compactFor(double width, double height) const
{
    return dgCompactFor(width, height);
}

QString BioDigestionSimulator::layoutKey() const
{
    const DgController& c = *m_controller;
    const DgPeri& peri = c.peri();
    QStringList parts{QString::number(int(c.mode())), QString::number(compact()),
                      QString::number(int(c.meal())), QString::number(c.station()),
                      QString::number(c.reached()),
                      c.off() ? QString::number(int(*c.off())) : QString(),
                      c.guess() ? QString::number(int(*c.guess())) : QString(),
                      QString::number(c.missTrip().has_value()), QString::number(c.running()),
                      QString::number(c.ran()), QString::number(int(peri.pose)),
                      QString::number(peri.bolus), QString::number(int(peri.outcome)),
                      QString::number(peri.squeezes), QString::number(c.waveOn()),
                      QString::number(c.tasksOn()), QString::number(c.taskIndex()),
                      QString::number(c.taskSolved()), QString::number(c.tasksFinished()),
                      QString::number(c.hintGood())};
    // The cut chips show from 15 % of a stop; the ring-muscle chip while the squeeze glows.
    parts << QString::number(c.stageStop().progress > 0.15) << QString::number(c.squeezeGlow() > 0);
    // The hint follows the stop that plays in a what-if run.
    if (c.mode() == DgMode::missing)
        parts << QString::number(c.missStation());
    return parts.join(QChar(0x1F));
}

void BioDigestionSimulator::refresh()
{
    const DgController& c = *m_controller;
    if (m_posView)
        m_posView->setPainter(std::make_shared<DgPosePainter>(c.peri().pose));
    if (!m_stageView)
        return;
    if (c.mode() == DgMode::peristalsis) {
        DgPeriPainter::Inputs in;
        in.bolusAt = c.bolusAt();
        if (c.squeezeGlow() > 0)
            in.squeezed = c.peri().lastSqueeze;
        in.squeezeGlow = c.squeezeGlow();
        in.pushGlow = c.pushGlow();
        m_stageView->setPainter(std::make_shared<DgPeriPainter>(in));
        return;
    }
    const DgStageStop shown = c.stageStop();
    DgStagePainter::Inputs in;
    in.stop = shown.stop;
    in.off = shown.off;
    in.progress = shown.progress;
    in.phase = c.phase();
    in.crowded = m_crowded;
    // The tissue is kept as an image; each frame repaints only where things move over it.
    m_stageView->setBackgroundPainter(
        std::make_shared<DgStageBackground>(shown.stop.station, c.phase(), shown.off));
    m_stageView->setPainter(std::make_shared<DgStagePainter>(std::move(in)));
    if (m_bodyView)
        m_bodyView->setPainter(std::make_shared<DgBodyPainter>(shown.stop.station, shown.off, c.phase()));
}

QGraphicsWidget* BioDigestionSimulator::header()
{
    QStringList labels;
    for (DgMode m : {DgMode::journey, DgMode::missing, DgMode::peristalsis})
        labels << src(dgModeLabel(m));
    return bioModeHeader(
        labels, int(m_controller->mode()), [this](int i) { m_controller->setMode(DgMode(i)); },
        m_controller->taskPillText(), m_controller->tasksOn(),
        [this] { m_controller->toggleTasks(); }, QStringLiteral("dg"),
        title().contains(QLatin1Char('\n')) ? 4 : 6);
}

QGraphicsWidget* BioDigestionSimulator::panelTitle(const QString& text)
{
    if (compact())
        return bioFitText(text, 12.1, 900, kMuted, 2, 12.1);
    return new BioSlot(12, new BioPanelTitle(text, 12));
}

QGraphicsWidget* BioDigestionSimulator::pill(const QString& label, bool selected,
                                             std::function<void()> onTap, const QString& key,
                                             int maxLines)
{
    // A word too long for its pill shrinks, no further than 9 px at the small window, rather than
    // break («Tsuivan», «Protein» zoomed in).
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = selected ? AppColors::ink : AppColors::white,
                          .foreground = selected ? AppColors::white : AppColors::ink,
                          .fontSize = compact() ? 12.1 : 10.5,
                          .maxLines = maxLines,
                          .key = key,
                          .wholeWords = true,
                          .leastSize = 8.5});
}

QGraphicsWidget* BioDigestionSimulator::body()
{
    m_stageView = nullptr;
    m_bodyView = nullptr;
    m_posView = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const auto [stageShare, controlsShare] = dgBodyShares(m_controller->mode(), compact());
    row->addFlex(new BioFootColumn(stage(), bottomBar(), 0.16, 46, 58), stageShare);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(7, 7, 7, 7)), controlsShare);
    return row;
}

QGraphicsWidget* BioDigestionSimulator::frameBox(QGraphicsWidget* content, quint32 fill,
                                                 const QString& key)
{
    auto* card = bioBoxed(content, bioColour(fill), bioColour(AppColors::ink), 2.5, 16,
                       QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    if (!key.isEmpty())
        card->setObjectName(key + QStringLiteral("-box"));
    return card;
}

QGraphicsWidget* BioDigestionSimulator::stage()
{
    DgController& c = *m_controller;
    m_bodyView = nullptr;
    auto* view = new ui::PainterView(nullptr);
    view->setPreferredPainterSize(QSizeF(60, 60));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stageView = view;
    const bool compact = this->compact();
    if (c.mode() == DgMode::peristalsis) {
        refresh();
        view->setObjectName(QStringLiteral("dg-tube"));
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("dg-stage"));
        area->setContent(view);
        area->setOnTapUp([this, area](QPointF at) {
            if (const auto ring = dgSegmentAt(at, area->size()))
                m_controller->tapRing(*ring);
        });
        area->setOnTap([] {});
        auto* layers = new DgStageLayers(area);
        layers->addChip({stageChip(zirvel::tr(src("Улаан хоолой")), {}, compact, QStringLiteral("dg-peri-mouth")),
                         [](QSizeF p) { return 0.4 * p.width(); },
                         [](QSizeF, QSizeF) { return QPointF(8, 8); }});
        layers->addChip({stageChip(zirvel::tr(src("Ходоод →")), {}, compact, QStringLiteral("dg-peri-stomach")),
                         [](QSizeF p) { return 0.3 * p.width(); },
                         [](QSizeF p, QSizeF chip) { return QPointF(p.width() - 8 - chip.width(), 8); }});
        layers->addChip({stageChip(zirvel::tr(src("Амнаас ирсэн бөөн")), {}, compact, QStringLiteral("dg-peri-bolus")),
                         [](QSizeF p) { return 0.45 * p.width(); },
                         [](QSizeF p, QSizeF chip) { return QPointF(8, p.height() - 8 - chip.height()); }});
        if (const auto ring = c.peri().lastSqueeze; ring && c.squeezeGlow() > 0) {
            const int r = *ring;
            layers->addChip({stageChip(zirvel::tr(src("Цагираг булчин агшив")), 0xFFB8323A, compact,
                                       QStringLiteral("dg-peri-squeeze")),
                             [](QSizeF) { return 160.0; },
                             [r](QSizeF p, QSizeF) {
                                 const double x = dgSegmentX(r, p);
                                 return QPointF(std::clamp(x - 70, 4.0, std::max(p.width() - 164, 4.0)),
                                                dgTube(p).bottom() + 6);
                             }});
        }
        return frameBox(layers, 0xFFFCE6E0, QStringLiteral("dg-tube"));
    }
    const DgStageStop shown = c.stageStop();
    const DgStation station = shown.stop.station;
    // The chips over the inside of the tract, and whether they crowd its passage.
    struct Cut {
        QString text;
        quint32 border;
        bool wide;
    };
    std::vector<Cut> cuts;
    if (shown.progress > 0.15 && station != DgStation::villi) {
        if (shown.stop.emulsified)
            cuts.push_back({zirvel::tr(src("Цөс: жижиг дусал")), 0xFF709048, false});
        for (const DgCut& cut : shown.stop.cuts)
            cuts.push_back({QString::fromUtf8("✂\u00A0") + dgEnzymeName(cut.enzyme), 0xFF9564B0, true});
    }
    m_crowded = cuts.size() > 2;
    refresh();
    view->setObjectName(QStringLiteral("dg-stage"));
    auto* layers = new DgStageLayers(view);
    layers->addChip({stageChip(dgStationName(station), {}, compact, QStringLiteral("dg-station")),
                     [](QSizeF p) { return 0.52 * p.width(); },
                     [](QSizeF p, QSizeF) { return QPointF(6, 0.17 * p.height() + 2); }});
    if (const auto ph = dgStationPh(station, shown.off == DgOff::acid, shown.off == DgOff::pancreas))
        layers->addChip({stageChip(*ph, {}, compact, QStringLiteral("dg-ph")),
                         [](QSizeF p) { return 0.44 * p.width(); },
                         [](QSizeF p, QSizeF chip) {
                             return QPointF(p.width() - 6 - chip.width(), 0.17 * p.height() + 2);
                         }});
    if (!cuts.empty()) {
        auto* row = new ui::Flow;
        row->setSpacing(3);
        row->setRunSpacing(3);
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            auto* chip = stageChip(cuts[i].text, cuts[i].border, compact,
                                   QStringLiteral("dg-cut-%1").arg(i));
            row->add(chip);
        }
        row->setObjectName(QStringLiteral("dg-cuts"));
        const bool many = cuts.size() > 2;
        layers->setChipRow(row, [many](QSizeF p) { return many ? 5 : 0.17 * p.height() + 2; });
    }
    if (station == DgStation::villi) {
        const auto lift = [](QSizeF p) { return std::max(0.14 * p.height() - 26, 3.0); };
        layers->addChip({stageChip(zirvel::tr(src("Хялгасан судас → цус")), 0xFFE5483F, compact,
                                   QStringLiteral("dg-villi-blood")),
                         [](QSizeF p) { return p.width() / 2 - 7; },
                         [lift](QSizeF p, QSizeF chip) { return QPointF(5, p.height() - lift(p) - chip.height()); }});
        layers->addChip({stageChip(zirvel::tr(src("Тунгалгийн судас")), 0xFF9AA3AB, compact,
                                   QStringLiteral("dg-villi-lymph")),
                         [](QSizeF p) { return p.width() / 2 - 7; },
                         [lift](QSizeF p, QSizeF chip) {
                             return QPointF(p.width() - 5 - chip.width(), p.height() - lift(p) - chip.height());
                         }});
    }
    if (station == DgStation::out)
        layers->addChip({stageChip(zirvel::tr(src("Төгсгөлийн сүв →")), {}, compact, QStringLiteral("dg-anus")),
                         [](QSizeF p) { return 0.44 * p.width(); },
                         [](QSizeF p, QSizeF chip) {
                             return QPointF(p.width() - 6 - chip.width(), p.height() - 0.17 * p.height() - 2 - chip.height());
                         }});
    auto* body = new ui::PainterView(nullptr);
    body->setObjectName(QStringLiteral("dg-body"));
    body->setPreferredPainterSize(QSizeF(40, 80));
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_bodyView = body;
    refresh();
    return new DgStageRow(frameBox(bioPassThrough(body), AppColors::white, QStringLiteral("dg-body")),
                          frameBox(layers, dgStageGround(station), QStringLiteral("dg-stage")), compact);
}

QGraphicsWidget* BioDigestionSimulator::controls()
{
    switch (m_controller->mode()) {
    case DgMode::peristalsis:
        return periControls();
    case DgMode::missing:
        return missingControls();
    case DgMode::journey:
        break;
    }
    return journeyControls();
}

QGraphicsWidget* BioDigestionSimulator::journeyControls()
{
    DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(zirvel::tr(src("ХООЛ СОНГО"))));
    col->addSpacing(3);
    // The four meals share a row while their words stand whole there, else take two rows of two
    // («Сливочное масло» and «Tsuivan» zoomed in).
    std::vector<QGraphicsWidget*> meals;
    for (DgMeal meal : kDgMeals)
        meals.push_back(pill(
            src(mealLabel(meal)), c.meal() == meal,
            [this, meal] { m_controller->selectMeal(meal); },
            QStringLiteral("dg-meal-") + dgMember(meal)));
    auto* mealRows = new BioSegmentRows({meals}, compact() ? 32 : 28);
    mealRows->setKeepsWordsWhole(true);
    mealRows->setGrowsToLabels(true);
    col->add(mealRows);
    col->addSpacing(5);
    if (!compact()) {
        // A longer language («CE QUI A ÉTÉ DÉCOMPOSÉ») takes a second line rather than shrink.
        col->add(new BioPanelTitle(zirvel::tr(src("ЭРХТЭН → ЮУ ЗАДРАВ → ЮУ ҮҮСЭВ")), std::nullopt, 2));
        col->addSpacing(3);
    }
    col->addFlex(table(), 1);
    col->addSpacing(5);
    col->add(panelTitle(zirvel::tr(src("ШИМЭГДСЭН · ТОО — ЗАГВАРЫН ЖИШЭЭ"))));
    col->addSpacing(3);
    col->add(absorbBoxes());
    col->addSpacing(5);
    auto* buttons = new ui::Row;
    buttons->setSpacing(4);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = compact() ? 12.1 : 12;
    buttons->addFlex(new BioButton({.label = src("Дахин"),
                                    .onTap = [this] { m_controller->selectMeal(m_controller->meal()); },
                                    .fontSize = size,
                                    .key = QStringLiteral("dg-restart")}),
                     10);
    const bool last = c.station() >= kDgStationCount - 1;
    const QString next = last ? zirvel::tr(src("Дахин эхлэх"))
                              : trArgs(src("Цааш: {0}\u00A0›"),
                                       {dgStationShort(DgStation(c.station() + 1))});
    buttons->addFlex(new BioButton({.label = next,
                                    .onTap = [this] { m_controller->advance(); },
                                    .background = kOrange,
                                    .foreground = AppColors::white,
                                    .fontSize = size,
                                    .maxLines = 2,
                                    .key = QStringLiteral("dg-next")}),
                     22);
    col->add(new BioSlot(34, buttons));
    return col;
}

static QString dgAbsorbText(const DgAbsorbed& in, bool reached, bool blood)
{
    if (!reached)
        return zirvel::tr(src(blood ? "Цусанд: ?" : "Тунгалагт: ?"));
    const qint64 a = blood ? in.glucose : in.glycerol;
    const qint64 b = blood ? in.amino : in.fattyAcid;
    const QString x = QString::number(a), y = QString::number(b);
    if (a > 0 && b > 0)
        return blood ? trArgs(src("Цусанд: {0} глюкоз, {1} амин хүчил"), {x, y})
                     : trArgs(src("Тунгалагт: {0} глицерин, {1} тосны хүчил"), {x, y});
    if (a > 0)
        return blood ? trArgs(src("Цусанд: {0} глюкоз"), {x}) : trArgs(src("Тунгалагт: {0} глицерин"), {x});
    if (b > 0)
        return blood ? trArgs(src("Цусанд: {0} амин хүчил"), {y}) : trArgs(src("Тунгалагт: {0} тосны хүчил"), {y});
    return zirvel::tr(src(blood ? "Цусанд: —" : "Тунгалагт: —"));
}

QGraphicsWidget* BioDigestionSimulator::absorbBoxes()
{
    const DgController& c = *m_controller;
    // Filled once the villi stop has played.
    const bool reached = c.reached() >= int(DgStation::villi);
    const DgAbsorbed& in = c.trip().absorbed();
    const QString blood = dgAbsorbText(in, reached, true);
    const QString lymph = dgAbsorbText(in, reached, false);
    const auto box = [this](const QString& text, quint32 border, const QString& key) {
        // Three lines where a count keeps its word («16 amino acids»): two would shrink it under
        // a readable size.
        auto* t = bioFitText(text, compact() ? 10.8 : 10, 900, AppColors::ink, 3, 6.5);
        t->setObjectName(key);
        return bioBoxed(t, bioColour(AppColors::white), bioColour(border), 1.8, 8, QMarginsF(6, 1, 4, 1));
    };
    ui::LinearBox* pair = compact() ? static_cast<ui::LinearBox*>(new ui::Column) : new ui::Row;
    pair->setSpacing(compact() ? 2 : 4);
    pair->setCrossAlign(ui::CrossAlign::Stretch);
    pair->addFlex(box(blood, 0xFFE5483F, QStringLiteral("dg-absorb-blood")), 1);
    pair->addFlex(box(lymph, 0xFF9AA3AB, QStringLiteral("dg-absorb-lymph")), 1);
    return new BioReadableTap(
        [blood, lymph, reached] {
            SimReadableContent page =
                reached ? simReadablePage({trArgs(src("{0} — хөхлөгийн хялгасан судсаар элэгний үүдэн венд."), {blood}),
                                           trArgs(src("{0} — хөхлөгийн голын тунгалгийн судсаар."), {lymph}),
                                           zirvel::tr(src("Молекулын тоо бол загварын жишээ, бодит тоо биш."))})
                        : simReadablePage({zirvel::tr(src("Хоол хөхлөгт хүрэхэд юу цусанд, юу тунгалагт орсон нь энд гарна."))});
            page.heading = zirvel::tr(src("ШИМЭГДСЭН · ТОО — ЗАГВАРЫН ЖИШЭЭ"));
            return page;
        },
        new BioSlot(compact() ? 40 : 34, pair), QStringLiteral("dg-absorb-open"));
}

QGraphicsWidget* BioDigestionSimulator::table()
{
    const DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(1);
    const int w0 = compact() ? 24 : 27, w1 = compact() ? 32 : 31, w2 = compact() ? 44 : 42;
    const double size = compact() ? 12.1 : 10;
    const auto cell = [&](const QString& text, quint32 bg, quint32 fg, bool bold, const QString& key) {
        // At the small window a long list of products takes a third line between its words
        // rather than shrinking under 9 px.
        const bool list = !compact() && text.size() > 30;
        auto* t = bioFitText(text, size, bold ? 900 : 800, fg, list ? 3 : 2, list ? 8.5 : 7);
        if (list)
            t->setWholeWords(true);
        if (!key.isEmpty())
            t->setObjectName(key);
        return bioBoxed(t, bioColour(bg), bioColour(bg), 0, 0, QMarginsF(4, 1, 3, 1));
    };
    const auto row = [&](QGraphicsWidget* a, QGraphicsWidget* b, QGraphicsWidget* d) {
        auto* r = new ui::Row;
        r->setSpacing(1);
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->addFlex(a, w0);
        r->addFlex(b, w1);
        r->addFlex(d, w2);
        return r;
    };
    col->addFlex(row(cell(zirvel::tr(src("Эрхтэн")), kHead, AppColors::ink, true, {}),
                     cell(zirvel::tr(src("Задрав")), kHead, AppColors::ink, true, {}),
                     cell(zirvel::tr(src("Үүсэв")), kHead, AppColors::ink, true, {})),
                 compact() ? 6 : 7);
    for (DgStation st : kTableRows) {
        const DgStop& stop = c.trip().stop(st);
        const bool reached = c.reached() >= int(st);
        const QString name = dgMember(st);
        const QString broken = reached ? dgTableBroken(stop) : QStringLiteral("?");
        const QString made = reached ? dgTableMade(stop) : QStringLiteral("?");
        auto* r = row(cell(dgTableOrgan(st), AppColors::white, AppColors::ink, true, {}),
                      cell(broken, reached ? AppColors::white : kUnknown,
                           reached ? AppColors::ink : kMuted, false,
                           QStringLiteral("dg-cell-%1-0").arg(name)),
                      cell(made, reached ? AppColors::white : kUnknown,
                           reached ? AppColors::ink : kMuted, false,
                           QStringLiteral("dg-cell-%1-1").arg(name)));
        const QString page = reached ? dgTableRowText(stop)
                                     : trArgs(src("{0}: хоол хараахан хүрээгүй — «Цааш» дарж явуулаарай."),
                                              {dgTableOrgan(st)});
        const bool tall = compact() && reached && (broken.size() > 18 || made.size() > 18);
        col->addFlex(new BioReadableTap(
                         [page] {
                             SimReadableContent content = simReadablePage({page});
                             content.heading = zirvel::tr(src("ЭРХТЭН → ЮУ ЗАДРАВ → ЮУ ҮҮСЭВ"));
                             return content;
                         },
                         r, QStringLiteral("dg-row-%1-open").arg(name)),
                     tall ? 17 : 10);
    }
    auto* panel = bioBoxed(col, bioColour(AppColors::ink), bioColour(AppColors::ink), 1.6, 8,
                        QMarginsF(1.6, 1.6, 1.6, 1.6));
    panel->setObjectName(QStringLiteral("dg-table"));
    panel->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return panel;
}

QGraphicsWidget* BioDigestionSimulator::missingControls()
{
    DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(zirvel::tr(src("1. ЮУГ УНТРААХ ВЭ? · ЦУЙВАН"))));
    col->addSpacing(3);
    for (int r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (DgOff off : {kDgOffs[2 * r], kDgOffs[2 * r + 1]}) {
            const bool isOff = c.off() == off;
            // Three lines: "pancreatic juice" and its "…гүй" form take them when zoomed.
            row->addFlex(pill(src(offLabel(off, isOff)), isOff,
                              [this, off] { m_controller->setOff(off); },
                              QStringLiteral("dg-off-") + dgMember(off), 3),
                         1);
        }
        if (r)
            col->addSpacing(3);
        col->add(new BioSlot(compact() ? 44 : 38, row));
    }
    col->addSpacing(6);
    col->add(panelTitle(zirvel::tr(src("2. ТААМАГ: АЛЬ НЬ ӨӨРЧЛӨГДӨХ ВЭ?"))));
    col->addSpacing(3);
    const DgGuess guesses[] = {DgGuess::starch, DgGuess::protein, DgGuess::fat, DgGuess::all};
    // Each pill is as wide as its word at the pill's text size, the rest of the row shared evenly,
    // so every word reads at one size: shared by letter counts, a long word ("Цардуул") read far
    // smaller than a short one ("Уураг") beside it. Where the four do not stand whole side by
    // side (the compact layout, «Protein» zoomed in) they take two rows of two.
    std::vector<std::vector<QGraphicsWidget*>> guessRows(compact() ? 2 : 1);
    for (std::size_t i = 0; i < std::size(guesses); ++i) {
        const DgGuess g = guesses[i];
        guessRows[compact() ? i / 2 : 0].push_back(pill(
            dgGuessName(g), c.guess() == g, [this, g] { m_controller->setGuess(g); },
            QStringLiteral("dg-guess-") + dgMember(g), 1));
    }
    auto* guessPills = new BioSegmentRows(std::move(guessRows), 28);
    guessPills->setKeepsWordsWhole(true);
    col->add(guessPills);
    col->addSpacing(6);
    col->add(panelTitle(zirvel::tr(src("3. ДҮН · ШИМЭГДСЭН / ЗАДРААГҮЙ ГАРСАН"))));
    col->addSpacing(3);
    auto* results = new ui::Column;
    results->setCrossAlign(ui::CrossAlign::Stretch);
    const struct {
        DgGuess nutrient;
        quint32 colour;
    } rows[] = {{DgGuess::starch, 0xFFE9A23B}, {DgGuess::protein, 0xFF4CAF6A}, {DgGuess::fat, 0xFFF6D55C}};
    for (const auto& r : rows) {
        results->addStretch(1);
        results->add(resultRow(r.nutrient, r.colour));
    }
    results->addStretch(1);
    // The result page reads the controller each time it is renewed, so an open page follows a
    // run to its end.
    const auto page = [this] {
        const DgController& d = *m_controller;
        if (!d.ran() || !d.missTrip()) {
            SimReadableContent content = simReadablePage({zirvel::tr(src(
                "Нэгийг унтрааж, таамаглаад «Явуулах» дар. Цуйван замаар явж, юу шимэгдэх, юу задраагүй гарахыг энд харуулна."))});
            content.heading = zirvel::tr(src("ДҮН"));
            return content;
        }
        // Each count stands after its label, which reads right for any number.
        static const char* const lines[] = {
            "Цардуул: орсон глюкозын нэгж — {0}, шимэгдсэн нь — {1}, задраагүй гарсан нь — {2}.",
            "Уураг: орсон амин хүчлийн нэгж — {0}, шимэгдсэн нь — {1}, задраагүй гарсан нь — {2}.",
            "Өөх тос: орсон өөх тосны молекул — {0}, шимэгдсэн нь — {1}, задраагүй гарсан нь — {2}."};
        QStringList paragraphs;
        for (DgGuess g : {DgGuess::starch, DgGuess::protein, DgGuess::fat}) {
            const DgNutrientResult r = d.missTrip()->result(g);
            paragraphs << trArgs(src(lines[int(g)]), {QString::number(r.eaten), QString::number(r.absorbed),
                                                       QString::number(r.undigested)});
        }
        if (d.off())
            paragraphs << dgOffReason(*d.off());
        SimReadableContent content = simReadablePage(paragraphs);
        content.heading = zirvel::tr(src("ДҮН · ТОО — ЗАГВАРЫН ЖИШЭЭ"));
        return content;
    };
    auto* resultTap = new BioReadableTap(page, results, QStringLiteral("dg-result-open"));
    // The run lays the controls out again at each stop: the page lives with the screen.
    resultTap->setCardOwner(this);
    col->addFlex(resultTap, 1);
    const QString run = c.running() ? zirvel::tr(src("Явж байна"))
                        : c.ran()   ? zirvel::tr(src("Дахин явуулах"))
                                    : zirvel::tr(src("Явуулах"));
    col->add(new BioSlot(34, new BioButton({.label = run,
                                            .onTap = c.canRun() ? std::function<void()>([this] {
                                                m_controller->runMissing();
                                            })
                                                                : std::function<void()>(),
                                            .background = kOrange,
                                            .foreground = AppColors::white,
                                            .fontSize = compact() ? 12.1 : 12,
                                            .key = QStringLiteral("dg-run")})));
    return col;
}

// A nutrient's result: its name, a bar of the share of what was eaten that was absorbed, and
// absorbed / left undigested.
QGraphicsWidget* BioDigestionSimulator::resultRow(DgGuess nutrient, quint32 fill)
{
    const DgController& c = *m_controller;
    std::optional<DgNutrientResult> res;
    if (c.ran() && c.missTrip())
        res = c.missTrip()->result(nutrient);
    const double share = res && res->eaten > 0 ? double(res->absorbed) / double(res->eaten) : 0;
    const double size = compact() ? 12.1 : 10.5;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(compact() ? 62 : 58, -1),
                              bioFitText(dgGuessName(nutrient), size, 900, AppColors::ink, 1, 7)));
    auto* bar = new DgBar(share, fill, 0xFFE8DFC9, 10);
    bar->setObjectName(QStringLiteral("dg-result-") + dgMember(nutrient));
    row->addFlex(bar, 1);
    row->addSpacing(5);
    auto* v = bioFitText(res ? QStringLiteral("%1 / %2").arg(res->absorbed).arg(res->undigested)
                             : QStringLiteral("— / —"),
                         size, 900, AppColors::ink, 1, 7, Qt::AlignRight | Qt::AlignVCenter);
    v->setObjectName(QStringLiteral("dg-result-") + dgMember(nutrient) + QStringLiteral("-text"));
    row->add(new ui::SizedBox(QSizeF(compact() ? 46 : 40, -1), v));
    return new BioSlot(compact() ? 18 : 16, row);
}

// The pose pills are taller when the controls card gives more than 300 of height, so the
// controls are built for the height they are given.
static double dgPosePillHeight(double height)
{
    return height > 300 ? 30 : 27;
}

QGraphicsWidget* BioDigestionSimulator::periControls()
{
    m_posView = nullptr;
    // Before the first layout the height is unknown: the tall pills, as in most windows.
    return new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) {
        return periColumn(space.height() < 0 ? 1e6 : space.height());
    });
}

QGraphicsWidget* BioDigestionSimulator::periColumn(double height)
{
    DgController& c = *m_controller;
    const DgPeri& peri = c.peri();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(panelTitle(zirvel::tr(src("ХҮН ЯАЖ БАЙНА?"))));
    col->addSpacing(3);
    for (DgPose pose : {DgPose::upright, DgPose::lying, DgPose::headDown}) {
        col->add(new BioSlot(dgPosePillHeight(height), pill(src(poseLabel(pose)), peri.pose == pose,
                                      [this, pose] { m_controller->setPose(pose); },
                                      QStringLiteral("dg-pose-") + poseMember(pose), 1)));
        col->addSpacing(3);
    }
    auto* pose = new ui::PainterView(std::make_shared<DgPosePainter>(peri.pose));
    pose->setObjectName(QStringLiteral("dg-pose"));
    pose->setPreferredPainterSize(QSizeF(60, 40));
    pose->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_posView = pose;
    col->addFlex(bioPassThrough(pose), 1);
    col->addSpacing(3);
    static const char* const gravity[] = {"хоолны чиглэлд", "хоолойн хажуу тийш", "хоолны эсрэг"};
    auto* g = bioFitText(trArgs(src("Хүндийн хүч: {0}"), {zirvel::tr(src(gravity[int(peri.pose)]))}),
                         compact() ? 12.1 : 10.5, 800, 0xFF4F3E38, 2, 7);
    g->setObjectName(QStringLiteral("dg-gravity"));
    col->add(new BioSlot(compact() ? 28 : 26, g));
    col->addSpacing(3);
    auto* bolusRow = new ui::Row;
    bolusRow->setCrossAlign(ui::CrossAlign::Center);
    bolusRow->addFlex(panelTitle(zirvel::tr(src("БӨӨН"))), 1);
    auto* where = bioFitText(peri.arrived() ? zirvel::tr(src("ходоодонд"))
                                            : QStringLiteral("%1 / 7").arg(peri.bolus),
                             compact() ? 12.1 : 10.5, 900, peri.arrived() ? kGood : AppColors::ink, 1, 7,
                             Qt::AlignRight | Qt::AlignVCenter);
    where->setObjectName(QStringLiteral("dg-bolus"));
    bolusRow->add(where);
    col->add(new BioSlot(compact() ? 30 : 16, bolusRow));
    col->addSpacing(3);
    auto* progress = new DgBar(double(peri.bolus - 1) / 6, 0xFF9A6840, 0xFFEFE6DA, 8);
    progress->setObjectName(QStringLiteral("dg-bolus-bar"));
    col->add(new BioSlot(8, progress));
    col->addSpacing(6);
    const double size = compact() ? 12.1 : 12;
    col->add(new BioSlot(34, new BioButton({.label = c.waveOn() ? zirvel::tr(src("Зогсоох"))
                                                                : zirvel::tr(src("Долгион")),
                                            .onTap = c.canWave() ? std::function<void()>([this] {
                                                m_controller->toggleWave();
                                            })
                                                                 : std::function<void()>(),
                                            .background = c.waveOn() ? AppColors::white : kOrange,
                                            .foreground = c.waveOn() ? AppColors::ink : AppColors::white,
                                            .fontSize = size,
                                            .key = QStringLiteral("dg-wave")})));
    col->addSpacing(4);
    col->add(new BioSlot(30, new BioButton({.label = src("Дахин залгих"),
                                            .onTap = [this] { m_controller->swallowAgain(); },
                                            .fontSize = size,
                                            .key = QStringLiteral("dg-swallow")})));
    return col;
}

QGraphicsWidget* BioDigestionSimulator::bottomBar()
{
    DgController& c = *m_controller;
    if (c.tasksOn()) {
        const auto state = [this] {
            DgController& d = *m_controller;
            BioTaskState s;
            s.index = d.taskIndex();
            s.count = kDgTaskCount;
            s.done = d.tasksFinished();
            s.solved = d.taskSolved();
            if (s.done) {
                s.text = zirvel::tr(src("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
            } else {
                const DgTask task = DgTask(d.taskIndex());
                s.text = s.solved ? dgTaskSuccess(task) : dgTaskText(task);
                if (!s.solved)
                    s.hint = d.check(task).hint;
                s.solvedText = dgTaskSuccess(task);
            }
            s.next = [this] { m_controller->nextTask(); };
            s.restart = [this] { m_controller->restartTasks(); };
            return s;
        };
        const BioTaskLook look{.label = compact() ? 12.1 : 11,
                               .text = compact() ? 12.1 : 11.5,
                               .textMin = compact() ? 12.1 : 9,
                               .hint = compact() ? 12.1 : 10,
                               .hintMin = compact() ? 12.1 : 8.5};
        return bioBarMessageBox(bioTaskColumn(state, look, QStringLiteral("dg")), true, compact());
    }
    const QString hint = c.modeHint();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(c.hintGood() ? KitIcon::checkCircle : KitIcon::infoOutline, 18,
                     c.hintGood() ? kGood : AppColors::blue));
    row->addSpacing(7);
    row->addFlex(simBarText(hint, AppText::body(compact() ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                            3, compact() ? 12.1 : 8.5, 3, QStringLiteral("dg-hint")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    auto* panel = bioBoxed(row, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 14,
                        QMarginsF(compact() ? 7 : 9, 2, compact() ? 5 : 7, 2));
    const bool journey = c.mode() == DgMode::journey;
    const QString heading = journey ? dgStationName(c.stageStop().stop.station).toUpper() : QString();
    return new BioReadableTap(
        [hint, heading] {
            SimReadableContent page = simReadablePage({hint});
            if (!heading.isEmpty())
                page.heading = heading;
            return page;
        },
        panel, QStringLiteral("dg-hint-open"));
}

namespace {

class DgPreviewPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        // The body map of the stomach in a white box, and the stomach stop of tsuivan played out.
        static const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
        p.fillRect(QRectF(QPointF(0, 0), size), bioColour(0xFFFCE4E8));
        const double gap = 4;
        const QRectF body(gap, gap, size.width() * 0.28 - 1.5 * gap, size.height() - 2 * gap);
        const QRectF inside(body.right() + gap, gap, size.width() - body.right() - 2 * gap,
                            size.height() - 2 * gap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(bioColour(AppColors::ink), 1.5));
        p.setBrush(bioColour(AppColors::white));
        p.drawRoundedRect(body, 8, 8);
        p.save();
        p.translate(body.topLeft());
        DgBodyPainter(DgStation::stomach, std::nullopt, 0).paint(p, body.size());
        p.restore();
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(inside, 8, 8);
        p.setClipPath(clip);
        p.translate(inside.topLeft());
        DgStagePainter::Inputs in;
        in.stop = trip.stop(DgStation::stomach);
        in.progress = 1;
        in.phase = 0.25;
        in.showWater = false;
        DgStagePainter(in).paintWhole(p, inside.size());
        p.restore();
        p.setPen(QPen(bioColour(AppColors::ink), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inside, 8, 8);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioDigestionPreview()
{
    return bioPreviewView(std::make_shared<DgPreviewPainter>(), QStringLiteral("dg-preview"));
}

}  // namespace zirvel
