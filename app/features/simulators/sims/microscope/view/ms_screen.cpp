#include "app/features/simulators/sims/microscope/view/ms_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"
#include "app/features/simulators/sims/microscope/view/ms_field_painter.h"
#include "app/features/simulators/sims/microscope/view/ms_focus_wheel.h"
#include "app/features/simulators/sims/microscope/view/ms_side_painter.h"
#include "app/features/simulators/sims/microscope/view/ms_stage_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace microscope;

namespace {

constexpr quint32 kDark = 0xFF1F1A18;
constexpr quint32 kAlertRed = 0xFFD94B3D;
constexpr quint32 kAlertPink = 0xFFFDE3DE;
constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCreamFill = 0xFFFFF6E8;
constexpr int kTaskCount = 5;

QString say(const char* text)
{
    return bioSay(text);
}

const char* slideKey(MsSlide slide)
{
    static const char* keys[] = {"onion", "cheek", "pond", "leaf", "letter"};
    return keys[int(slide)];
}

const char* stainKey(MsStain stain)
{
    static const char* keys[] = {"none", "iodine", "methylene"};
    return keys[int(stain)];
}

const char* objectiveKey(MsObjective objective)
{
    static const char* keys[] = {"x4", "x10", "x40"};
    return keys[int(objective)];
}

bool alertWarning(MsWarning w)
{
    return w == MsWarning::crash || w == MsWarning::turretBlocked;
}

// A column of a side panel: each part takes the height its rule gives for the column's height
// (none: what it asks for at the column's width; a growing part: the more of the two), and one
// part takes what is left, never less than nothing.
class MsPanelColumn final : public ui::LayoutBox {
public:
    using Height = std::function<double(double columnHeight)>;
    void add(QGraphicsWidget* part, Height height = {}) { addPart(part, std::move(height), false); }
    void addGrowing(QGraphicsWidget* part, Height height)
    {
        addPart(part, std::move(height), false);
        m_parts.back().grows = true;
    }
    void addGap(double gap) { m_parts.push_back({nullptr, [gap](double) { return gap; }, false}); }
    void addRest(QGraphicsWidget* part) { addPart(part, {}, true); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 200;
        const double h = constraint.height() >= 0 ? constraint.height() : 400;
        return {w, h};
    }
    void arrange(const QRectF& content) override
    {
        std::vector<double> heights(m_parts.size(), 0);
        double used = 0;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            const Part& p = m_parts[i];
            if (p.rest)
                continue;
            const double ruled = p.height ? p.height(content.height()) : -1;
            const double asked = !p.height || p.grows ? measure(p.part, {content.width(), -1}).height() : 0;
            heights[i] = std::max({0.0, ruled, asked});
            used += heights[i];
        }
        for (size_t i = 0; i < m_parts.size(); ++i)
            if (m_parts[i].rest)
                heights[i] = std::max(0.0, content.height() - used);
        double y = content.top();
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (m_parts[i].part)
                place(m_parts[i].part, QRectF(content.left(), y, content.width(), heights[i]));
            y += heights[i];
        }
    }

private:
    struct Part {
        QGraphicsWidget* part;
        Height height;
        bool rest;
        bool grows = false;
    };
    void addPart(QGraphicsWidget* part, Height height, bool rest)
    {
        adopt(part);
        m_parts.push_back({part, std::move(height), rest});
    }
    std::vector<Part> m_parts;
};

// How long a frame may spend on a blank field's tiles: after the first two bands, more only while
// they have taken less than this (cheap bands of a low-power field, not the costly ones at ×40).
constexpr double kFillMs = 1.5;

// The field of view as the screen shows it: the scene painted with at most one new band of the
// slide's tiles a paint, so that a new slide, stain or objective fills in over a few frames
// instead of stalling one. Says through `more` whether tiles are still missing.
class MsFieldViewPainter final : public ui::Painter {
public:
    MsFieldViewPainter(const MsController& c, int bands, double bandMs, QPointF pushed,
                       std::function<void(bool)> more)
        : m_bands(bands)
        , m_bandMs(bandMs)
        , m_pushed(pushed)
        , m_scope(c.scope())
        , m_pond(&c.pond())
        , m_ticks(c.ticks())
        , m_rulerA(c.rulerA())
        , m_rulerB(c.rulerB())
        , m_cell(c.measuredCell())
        , m_more(std::move(more))
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        MsFieldScene scene;
        scene.scope = &m_scope;
        scene.pond = m_pond;
        scene.rulerA = m_rulerA;
        scene.rulerB = m_rulerB;
        scene.measuredCell = m_cell;
        scene.newBands = m_bands;
        scene.pushed = m_pushed;
        scene.bandMs = m_bandMs;
        const int missing = msPaintField(p, size, scene);
        if (m_more)
            m_more(missing > 0);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const MsFieldViewPainter&>(old);
        const MsScope& a = m_scope;
        const MsScope& b = o.m_scope;
        return m_ticks != o.m_ticks || a.slide != b.slide || a.stain != b.stain ||
               a.objective != b.objective || a.stageUm != b.stageUm || a.diaphragm != b.diaphragm ||
               a.slideOffset != b.slideOffset || m_rulerA != o.m_rulerA || m_rulerB != o.m_rulerB ||
               m_cell != o.m_cell;
    }

private:
    int m_bands;
    double m_bandMs;
    QPointF m_pushed;
    MsScope m_scope;
    const MsPond* m_pond;
    int m_ticks;
    std::optional<QPointF> m_rulerA, m_rulerB;
    bool m_cell;
    std::function<void(bool)> m_more;
};

class MsStageViewPainter final : public ui::Painter {
public:
    explicit MsStageViewPainter(const MsScope& s)
        : m_slide(s.slide)
        , m_stain(s.stain)
        , m_offset(s.slideOffset)
        , m_light(s.effectiveLight())
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        msPaintStage(p, size, m_slide, m_stain, m_offset, m_light);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const MsStageViewPainter&>(old);
        return m_slide != o.m_slide || m_stain != o.m_stain || m_offset != o.m_offset || m_light != o.m_light;
    }

private:
    MsSlide m_slide;
    MsStain m_stain;
    QPointF m_offset;
    double m_light;
};

class MsSideViewPainter final : public ui::Painter {
public:
    explicit MsSideViewPainter(const MsSideView& v)
        : m_view(v)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(QRectF(QPointF(0, 0), size), 8, 8);
        p.setClipPath(clip);
        msPaintSide(p, size, m_view);
        p.restore();
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const MsSideView& a = m_view;
        const MsSideView& b = static_cast<const MsSideViewPainter&>(old).m_view;
        return a.objective != b.objective || a.gapUm != b.gapUm || a.danger != b.danger ||
               a.light != b.light || a.slide != b.slide || a.stain != b.stain || a.labelSize != b.labelSize;
    }

private:
    MsSideView m_view;
};

// The scale bar: a white bar 4 px high across the painter's width.
class MsBarPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(0, 0, size.width(), std::min(4.0, size.height())), Qt::white);
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

quint32 slideSwatch(MsSlide slide)
{
    static const quint32 colours[] = {0xFFF3E3B5, 0xFFF4D9D2, 0xFFCFE6C8, 0xFFBFE0A6, 0xFFFFFFFF};
    return colours[int(slide)];
}

quint32 stainSwatch(MsStain stain)
{
    static const quint32 colours[] = {0xFFFFFFFF, 0xFFB9772A, 0xFF2F6FD0};
    return colours[int(stain)];
}

QGraphicsWidget* darkTag(QGraphicsWidget* content)
{
    return bioBoxed(content, bioColour(kDark, 0.78), Qt::transparent, 0, 8, QMarginsF(7, 4, 7, 4));
}

// A part laid over the field: its natural size, no wider than the field leaves it.
QRectF placedAt(QGraphicsWidget* part, double maxWidth, const std::function<QPointF(QSizeF)>& at)
{
    const double want = ui::LayoutBox::measure(part, {-1, -1}).width();
    const double w = std::clamp(want, 0.0, std::max(0.0, maxWidth));
    const double h = ui::LayoutBox::measure(part, {w, -1}).height();
    return QRectF(at({w, h}), QSizeF(w, h));
}

}  // namespace

BioMicroscopeSimulator::BioMicroscopeSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                               QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         "Виртуал микроскоп",
                         TextSizes{.compact = 12.5, .atLeast = false, .leastCompact = 10, .leastRegular = 7},
                         parent)
{
    setObjectName(QStringLiteral("bio-microscope"));
    // A pond frame repaints the field only.
    connect(m_controller.get(), &MsController::ticked, this, [this] { fieldFrame(); });
    setEntryTitle(m_record.title);
    startFrame();
}

bool BioMicroscopeSimulator::compactFor(double width, double) const
{
    // The body lies between the frame's insets.
    const double body = std::isfinite(width) ? width - kBioInsetLeft - kBioInsetRight : 10000;
    m_controller->setBodyWidth(body);
    return m_controller->compact();
}

QString BioMicroscopeSimulator::layoutKey() const
{
    const MsController& c = *m_controller;
    const MsScope& s = c.scope();
    QStringList parts{QString::number(compact()),       QString::number(c.tasksMode()),
                      QString::number(c.taskIndex()),   QString::number(c.met()),
                      QString::number(c.allDone()),     QString::number(c.measuring()),
                      QString::number(int(s.slide)),    QString::number(int(s.stain)),
                      QString::number(int(s.objective))};
    // The open task's hint line shows while it is unmet.
    if (c.tasksMode() && !c.met() && !c.allDone())
        parts << c.check().message;
    return parts.join(QChar(0x1F));
}

void BioMicroscopeSimulator::hold(bool on)
{
    m_holds = std::max(0, m_holds + (on ? 1 : -1));
    setHolding(m_holds > 0);
}

QGraphicsWidget* BioMicroscopeSimulator::header()
{
    const MsController& c = *m_controller;
    const QString tasks = c.tasksMode()
                              ? bioSayArgs("Даалгавар {0}/{1}", {QString::number(c.shownTaskNumber()),
                                                                 QString::number(kTaskCount)})
                              : say("Даалгаврууд");
    return new BioModePills({say("Судлах"), tasks}, c.tasksMode() ? 1 : 0,
                            [this](int i) { m_controller->setMode(i); }, QStringLiteral("ms-mode"));
}

QGraphicsWidget* BioMicroscopeSimulator::body()
{
    clearLive();
    m_field = nullptr;
    // A layout for a new size while a part was held: the held part is gone, and so is its hold.
    if (m_holds > 0) {
        m_holds = 0;
        QMetaObject::invokeMethod(this, [this] { setHolding(false); }, Qt::QueuedConnection);
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* left = new BioCard(leftPanel(), QMarginsF(7, 7, 7, 7));
    left->setObjectName(QStringLiteral("ms-left"));
    auto* right = new BioCard(rightPanel(), QMarginsF(7, 7, 7, 7));
    right->setObjectName(QStringLiteral("ms-right"));
    row->addFlex(left, compact() ? 28 : 25);
    row->addSpacing(7);
    row->addFlex(centerPanel(), compact() ? 41 : 44);
    row->addSpacing(7);
    row->addFlex(right, 31);
    renewLive();
    return row;
}

// ---- Left: slides, stains, the stage from above ----

QGraphicsWidget* BioMicroscopeSimulator::leftPanel()
{
    const MsScope& s = m_controller->scope();
    auto* col = new MsPanelColumn;
    const auto rest = [](double h) { return h - 39 - 12; };
    const auto slideRow = [rest](double h) { return std::min(0.47 * std::max(0.0, rest(h)) / 5, 40.0); };
    const auto stainRow = [rest](double h) { return std::min(0.25 * std::max(0.0, rest(h)) / 3, 36.0); };

    col->add(new BioPanelTitle(say("БЭЛДМЭЛ"), 13));
    for (MsSlide slide : {MsSlide::onion, MsSlide::cheek, MsSlide::pond, MsSlide::leaf, MsSlide::letter}) {
        auto* pick = new BioPickRow(msSlideName(slide), slideSwatch(slide),
                                    slide == MsSlide::cheek || slide == MsSlide::pond, s.slide == slide,
                                    [this, slide] { m_controller->pickSlide(slide); },
                                    compact() ? 12.5 : 11);
        // A name of two lines ("Жаактын клеткалары") takes its row's height from the stage view.
        col->addGrowing(bioKeyed(pick, QStringLiteral("ms-slide-%1").arg(slideKey(slide))), slideRow);
    }
    col->addGap(6);
    col->add(new BioPanelTitle(say("БУДАГ"), 13));
    for (MsStain stain : {MsStain::none, MsStain::iodine, MsStain::methylene}) {
        auto* pick = new BioPickRow(msStainName(stain), stainSwatch(stain), true, s.stain == stain,
                                    [this, stain] { m_controller->pickStain(stain); },
                                    compact() ? 12.5 : 10.5);
        col->addGrowing(bioKeyed(pick, QStringLiteral("ms-stain-%1").arg(stainKey(stain))), stainRow);
    }
    col->addGap(6);
    col->add(new BioPanelTitle(say("БЭЛДМЭЛИЙН ШИРЭЭ · ЧИР"), std::nullopt, 2));
    col->addGap(3);

    auto* stage = picture([this] { return std::make_shared<MsStageViewPainter>(m_controller->scope()); },
                          QStringLiteral("ms-stage-view"));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ms-stage"));
    area->setContent(bioBoxed(stage, bioColour(kCreamFill), bioColour(AppColors::ink), 2, 10,
                              QMarginsF(2, 2, 2, 2)));
    area->setPanSlop(0);
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) {
        m_controller->stageDrag(u.delta, area->size());
    });
    col->addRest(area);
    return col;
}

// ---- Right: objectives, eyepiece, side view and wheels, light ----

QGraphicsWidget* BioMicroscopeSimulator::rightPanel()
{
    const MsScope& s = m_controller->scope();
    auto* col = new MsPanelColumn;
    col->add(new BioPanelTitle(say("ОБЪЕКТИВ"), 13));
    col->addGap(3);
    auto* turret = new ui::Row;
    turret->setCrossAlign(ui::CrossAlign::Stretch);
    for (MsObjective objective : {MsObjective::x4, MsObjective::x10, MsObjective::x40}) {
        if (objective != MsObjective::x4)
            turret->addSpacing(4);
        const bool on = s.objective == objective;
        static const char* labels[] = {"×4", "×10", "×40"};
        turret->addFlex(new BioButton({.label = QString::fromUtf8(labels[int(objective)]),
                                       .onTap = [this, objective] { m_controller->pickObjective(objective); },
                                       .background = on ? AppColors::ink : AppColors::white,
                                       .foreground = on ? AppColors::white : AppColors::ink,
                                       .fontSize = 13,
                                       .key = QStringLiteral("ms-objective-%1").arg(objectiveKey(objective))}),
                        1);
    }
    col->add(turret, [](double h) { return std::clamp(0.11 * h, 32.0, 46.0); });
    col->addGap(4);
    const QString total = QString::number(msTotalMag(s.objective));
    if (compact()) {
        auto* text = bioFitText(bioSayArgs("Окуляр ×10\nНийт өсгөлт ×{0}", {total}), 12, 800, AppColors::ink,
                                3, minSize(10), Qt::AlignLeft | Qt::AlignVCenter);
        text->setWholeWords(true);
        col->add(bioKeyed(text, QStringLiteral("ms-eyepiece")));
    } else {
        auto* text = bioFitText(bioSayArgs("Окуляр ×10 · Нийт өсгөлт ×{0}", {total}), 10.5, 800,
                                AppColors::ink, 2, 7, Qt::AlignLeft | Qt::AlignVCenter);
        text->setWholeWords(true);
        col->add(bioKeyed(text, QStringLiteral("ms-eyepiece")));
    }
    col->addGap(5);
    col->add(new BioPanelTitle(say("ФОКУС · ДУГУЙГ ДЭЭШ, ДООШ ЧИР"), std::nullopt, 2));
    col->addGap(3);
    col->addRest(focusRow());
    col->addGap(4);
    auto* light = new BioSlider({.label = say("Гэрэл · диафрагм"),
                                 .valueText = QStringLiteral("%1%").arg(std::lround(s.diaphragm * 100)),
                                 .value = s.diaphragm,
                                 .min = 0.05,
                                 .max = 1,
                                 .onChanged = [this](double v) { m_controller->setLight(v); },
                                 .keyText = QStringLiteral("ms-light")});
    light->setObjectName(QStringLiteral("ms-light"));
    keepRenewed(light, [this, light] {
        const double d = m_controller->scope().diaphragm;
        light->setValue(d, QStringLiteral("%1%").arg(std::lround(d * 100)));
    });
    col->add(light);
    return col;
}

QGraphicsWidget* BioMicroscopeSimulator::focusRow()
{
    const MsController& c = *m_controller;
    const bool small = compact();
    const auto sideView = [this, small] {
        const MsScope& sc = m_controller->scope();
        const bool alert = alertWarning(sc.warning);
        return MsSideView{.objective = sc.objective,
                          .gapUm = sc.gapUm(),
                          .danger = alert || sc.gapUm() < 200,
                          .light = sc.effectiveLight(),
                          .slide = sc.slide,
                          .stain = sc.stain,
                          .labelSize = small ? 12.0 : 10.0};
    };
    auto* side = picture([sideView] { return std::make_shared<MsSideViewPainter>(sideView()); },
                         QStringLiteral("ms-side-view"));
    const auto boxStyle = [](bool alert) {
        return simBox(bioColour(alert ? kAlertPink : kCreamFill), bioColour(alert ? kAlertRed : AppColors::ink), 2, 10);
    };
    auto* box = simCard(side, boxStyle(alertWarning(c.scope().warning)), QMarginsF(2, 2, 2, 2));
    box->setObjectName(QStringLiteral("ms-side"));
    keepRenewed(box, [this, box, boxStyle] { box->setBoxStyle(boxStyle(alertWarning(m_controller->scope().warning))); });

    const auto held = [this](bool on) { hold(on); };
    auto* coarse = new MsFocusWheel({.id = QStringLiteral("coarse"),
                                     .label = QStringLiteral("Том @focus"),
                                     .turn = c.coarseTurn(),
                                     .ribGap = 7,
                                     .thin = false,
                                     .alert = false,
                                     .fontSize = small ? 12.5 : 10,
                                     .onDrag = [this](double d) { m_controller->coarseDrag(d); },
                                     .onStep = [this](int s) { m_controller->coarseStep(s); }});
    coarse->setOnHeld(held);
    keepRenewed(coarse, [this, coarse] {
        const MsWarning w = m_controller->scope().warning;
        coarse->setTurn(m_controller->coarseTurn());
        coarse->setAlert(w == MsWarning::coarseAtHigh || w == MsWarning::crash);
    });
    auto* fine = new MsFocusWheel({.id = QStringLiteral("fine"),
                                   .label = QStringLiteral("Жижиг @focus"),
                                   .turn = c.fineTurn(),
                                   .ribGap = 4.5,
                                   .thin = true,
                                   .alert = false,
                                   .fontSize = small ? 12.5 : 10,
                                   .onDrag = [this](double d) { m_controller->fineDrag(d); },
                                   .onStep = [this](int s) { m_controller->fineStep(s); }});
    fine->setOnHeld(held);
    keepRenewed(fine, [this, fine] { fine->setTurn(m_controller->fineTurn()); });

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(box, 1);
    row->addSpacing(5);
    // Each wheel at least as wide as its caption ("Pequeñas") at its size.
    const auto wheelWidth = [](MsFocusWheel* wheel, double least) {
        return std::max(least, std::ceil(ui::LayoutBox::measure(wheel, {-1, -1}).width()));
    };
    row->add(bioSized(coarse, wheelWidth(coarse, 42), -1));
    row->addSpacing(4);
    row->add(bioSized(fine, wheelWidth(fine, small ? 46 : 38), -1));
    return row;
}

// ---- Middle: the field of view and the bar ----

QGraphicsWidget* BioMicroscopeSimulator::centerPanel()
{
    auto* column = new BioFootColumn(field(), bottomBar(), 0.13, 44, 60);
    column->setObjectName(QStringLiteral("ms-center"));
    // A long hint or task takes the lines it needs.
    column->setFootGrowsTo(0.3);
    return column;
}

ui::PainterPtr BioMicroscopeSimulator::fieldPainter()
{
    QPointer<BioMicroscopeSimulator> self(this);
    const MsScope& scope = m_controller->scope();
    const QPointF pushed = scope.slideOffset - m_paintedOffset;
    m_paintedOffset = scope.slideOffset;
    // While tiles are missing, each shown frame draws more bands of them and asks for the next.
    // While the slide is pushed, one band a frame, for the tiles the field is heading for or has
    // brought in at its edge, so that the drag stays smooth. Otherwise (a new slide, stain,
    // objective or focus, whose field is blank until they come) at least two, and more while the
    // frame has time for them: a low-power field meets a hundred small tiles.
    const bool pushing = !pushed.isNull();
    return std::make_shared<MsFieldViewPainter>(*m_controller, pushing ? 1 : 2, pushing ? 0.0 : kFillMs, pushed,
                                                [self](bool more) {
        if (!self || !more)
            return;
        QMetaObject::invokeMethod(
            self, [self] {
                if (self && self->m_field) {
                    ++self->m_bandFrames;
                    self->m_field->update();
                }
            },
            Qt::QueuedConnection);
    });
}

void BioMicroscopeSimulator::fieldFrame()
{
    if (m_field)
        m_field->setPainter(fieldPainter());
}

QGraphicsWidget* BioMicroscopeSimulator::field()
{
    const MsController& c = *m_controller;
    const MsScope& s = c.scope();
    const bool small = compact();
    auto* stack = new ui::PositionedStack;

    // The field painter keeps the slide's tiles itself: no still face on top.
    auto* view = picture([this] { return fieldPainter(); }, QStringLiteral("ms-field-view"));
    view->setStillFaceCached(false);
    m_field = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ms-field"));
    area->setContent(view);
    area->setPanSlop(0);
    area->setOnPanStart([this](QPointF at) { m_controller->panStart(at); });
    area->setOnPanUpdate([this](const ui::PanUpdate& u) { m_controller->panUpdate(u.local, u.delta); });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->panEnd(); });
    stack->addPlaced(area, [this](QSizeF size) {
        m_controller->setFieldSize(size);
        return QRectF(QPointF(0, 0), size);
    });

    auto* chip = new BioChip(msSlideName(s.slide) + QStringLiteral(" · ") + msStainName(s.stain).toLower(), true);
    chip->setObjectName(QStringLiteral("ms-chip"));
    stack->addPlaced(bioPassThrough(chip), [chip](QSizeF size) {
        return placedAt(chip, size.width() - 7 - 70, [](QSizeF) { return QPointF(7, 7); });
    });

    auto* total = bioBoxed(bioFitText(QStringLiteral("×%1").arg(msTotalMag(s.objective)), 17, 900, AppColors::ink),
                           bioColour(kYellow), bioColour(AppColors::ink), 2, 8, QMarginsF(7, 0, 7, 0));
    total->setObjectName(QStringLiteral("ms-total"));
    stack->addPlaced(bioPassThrough(total), [total](QSizeF size) {
        return placedAt(total, size.width() / 2, [size](QSizeF own) {
            return QPointF(size.width() - 7 - own.width(), 6);
        });
    });

    // The scale bar: its width follows the field's scale.
    auto* barView = bioPainterView(std::make_shared<MsBarPainter>(), QStringLiteral("ms-scale-bar"), {32, 4});
    auto* bar = new ui::SizedBox(QSizeF(c.scaleBarPx(), 4), barView);
    auto* scaleCol = new ui::Column;
    scaleCol->setCrossAlign(ui::CrossAlign::Start);
    scaleCol->add(bar);
    scaleCol->addSpacing(3);
    scaleCol->add(bioFitText(bioSayArgs("{0} мкм", {QString::number(c.scaleBarUm())}), small ? 12.5 : 10, 900,
                             0xFFFFFFFF));
    auto* scaleTag = darkTag(scaleCol);
    scaleTag->setObjectName(QStringLiteral("ms-scale"));
    stack->addPlaced(bioPassThrough(scaleTag), [this, bar, scaleTag](QSizeF size) {
        bar->setFixedSize(QSizeF(std::max(1.0, MsView(size, m_controller->scope()).scale * m_controller->scaleBarUm()), 4));
        return placedAt(scaleTag, size.width() / 2 - 9, [size](QSizeF own) {
            return QPointF(6, size.height() - 6 - own.height());
        });
    });

    const int digits = s.objective == MsObjective::x40 ? 2 : 1;
    auto* fovText = bioFitText(bioSayArgs("Харааны талбай\n⌀ {0} мм", {bioNum(msFieldDiameterUm(s.objective) / 1000, digits)}),
                               small ? 12.5 : 10, 800, 0xFFFFFFFF, 3, minSize(7), Qt::AlignRight | Qt::AlignVCenter);
    // A small field breaks its name over two lines rather than cut it.
    fovText->setWholeWords(true);
    auto* fov = darkTag(fovText);
    fov->setObjectName(QStringLiteral("ms-fov"));
    stack->addPlaced(bioPassThrough(fov), [fov](QSizeF size) {
        return placedAt(fov, size.width() / 2 - 9, [size](QSizeF own) {
            return QPointF(size.width() - 6 - own.width(), size.height() - 6 - own.height());
        });
    });
    // Living swimmers move slower than in life so the eye can follow them; the field says by
    // how much, just above its size.
    if (s.slide == MsSlide::pond && s.stain == MsStain::none) {
        auto* slowText = bioFitText(bioSayArgs("×{0} удаашруулсан", {QString::number(kMsSwimSlowdown)}),
                                    small ? 12.5 : 10, 800, 0xFFFFFFFF, 2, minSize(7), Qt::AlignRight | Qt::AlignVCenter);
        slowText->setWholeWords(true);
        auto* slow = darkTag(slowText);
        slow->setObjectName(QStringLiteral("ms-slowed"));
        stack->addPlaced(bioPassThrough(slow), [slow, fov](QSizeF size) {
            const double fovHeight = placedAt(fov, size.width() / 2 - 9, [](QSizeF) { return QPointF(); }).height();
            return placedAt(slow, size.width() / 2 - 9, [size, fovHeight](QSizeF own) {
                return QPointF(size.width() - 6 - own.width(), size.height() - 6 - fovHeight - 4 - own.height());
            });
        });
    }

    // The ruler's reading, shown while both ends exist; green once it measured a cell.
    const auto rulerText = [this]() -> QString {
        const std::optional<double> um = m_controller->rulerLengthUm();
        if (!um)
            return {};
        const QString n = QString::number(std::lround(*um));
        return m_controller->measuredCell() ? bioSayArgs("Эсийн урт ≈ {0} мкм", {n}) : bioSayArgs("Урт ≈ {0} мкм", {n});
    };
    auto* ruler = new BioChip(rulerText().isEmpty() ? QStringLiteral(" ") : rulerText(), true,
                              c.measuredCell() ? kGreen : AppColors::ink);
    ruler->setObjectName(QStringLiteral("ms-ruler"));
    ruler->setVisible(bool(c.rulerLengthUm()));
    stack->addPlaced(bioPassThrough(ruler), [ruler](QSizeF size) {
        return placedAt(ruler, size.width() - 28, [size](QSizeF own) {
            return QPointF((size.width() - own.width()) / 2, 34);
        });
    });

    const auto warningColour = [](MsWarning w) { return w == MsWarning::coarseAtHigh ? kOrange : kAlertRed; };
    const auto warningText = [this] {
        const MsScope& sc = m_controller->scope();
        return msWarningText(sc.warning, sc.blockedObjective);
    };
    auto* warning = new BioBadge(warningText().isEmpty() ? QStringLiteral(" ") : warningText(),
                                 warningColour(s.warning), 12.5, 2);
    warning->setObjectName(QStringLiteral("ms-warning"));
    warning->setVisible(s.warning != MsWarning::none);
    stack->addPlaced(bioPassThrough(warning), [this, warning](QSizeF size) {
        const double top = m_controller->rulerLengthUm() ? 62 : 38;
        return placedAt(warning, size.width() - 28, [size, top](QSizeF own) {
            return QPointF((size.width() - own.width()) / 2, top);
        });
    });
    keepRenewed(ruler, [this, ruler, warning, stack, rulerText, warningText, warningColour] {
        // The chips are placed again only when one appears, goes or reads otherwise: a slide
        // pushed under a standing warning repaints the field alone.
        const QString r = rulerText();
        const bool rulerShown = !r.isEmpty();
        bool moved = rulerShown != ruler->isVisible();
        if (rulerShown) {
            moved = moved || r != ruler->label();
            ruler->setLabel(r);
            ruler->setColours(m_controller->measuredCell() ? kGreen : AppColors::ink, std::nullopt);
        }
        ruler->setVisible(rulerShown);
        const QString w = warningText();
        moved = moved || w.isEmpty() == warning->isVisible();
        if (!w.isEmpty()) {
            moved = moved || w != warning->label();
            warning->setLabel(w, warningColour(m_controller->scope().warning));
        }
        warning->setVisible(!w.isEmpty());
        if (moved)
            stack->updateGeometry();
    });

    if (c.tasksMode() && c.met() && !c.allDone()) {
        auto* done = new ui::Column;
        done->setCrossAlign(ui::CrossAlign::Center);
        done->add(bioKeyed(new BioBadge(msTaskSuccess(c.task(), c.rulerLengthUm()), kGreen, 13.5, 2),
                           QStringLiteral("ms-task-success")));
        done->addSpacing(6);
        const bool last = c.taskIndex() == kTaskCount - 1;
        done->add(bioSized(new BioButton({.label = say(last ? "Дуусгах" : "Дараагийн даалгавар ›"),
                                          .onTap = [this] { m_controller->nextTask(); },
                                          .fontSize = 12.5,
                                          .key = QStringLiteral("ms-task-next")}),
                           -1, 32));
        stack->addPlaced(done, [done](QSizeF size) {
            return placedAt(done, size.width() - 32, [size](QSizeF own) {
                return QPointF((size.width() - own.width()) / 2, size.height() - 40 - own.height());
            });
        });
    } else if (c.tasksMode() && c.allDone()) {
        auto* all = bioAllTasksDoneBadge();
        all->setObjectName(QStringLiteral("ms-all-done"));
        stack->addPlaced(bioPassThrough(all), [all](QSizeF size) {
            return placedAt(all, size.width() - 32, [size](QSizeF own) {
                return QPointF((size.width() - own.width()) / 2, size.height() - 40 - own.height());
            });
        });
    }

    // The field paints its own dark surround, so nothing is clipped: its corners lie on the
    // border's dark ink.
    auto* box = simCard(stack, simBox(bioColour(kDark), bioColour(AppColors::ink), 2.5, 16), QMarginsF(5, 5, 5, 5));
    box->setObjectName(QStringLiteral("ms-field-box"));
    return box;
}

QGraphicsWidget* BioMicroscopeSimulator::bottomBar()
{
    const MsController& c = *m_controller;
    const bool small = compact();
    QGraphicsWidget* message = nullptr;
    if (c.tasksMode()) {
        const auto state = [this] {
            MsController& cc = *m_controller;
            BioTaskState st;
            st.index = cc.taskIndex();
            st.count = kTaskCount;
            st.done = cc.allDone();
            st.solved = cc.met();
            st.text = msTaskText(cc.task());
            st.hint = cc.met() || cc.allDone() ? QString() : cc.check().message;
            st.solvedText = cc.met() ? msTaskSuccess(cc.task(), cc.rulerLengthUm()) : QString();
            st.next = [this] { m_controller->nextTask(); };
            st.restart = [this] { m_controller->restartTasks(); };
            return st;
        };
        const double t = small ? 11 : 11.5;
        message = bioBarMessageBox(bioTaskColumn(state, {.label = small ? 11 : 12.5, .text = t, .textMin = minSize(10),
                                                         .hint = 10, .hintMin = minSize(9)},
                                                 QStringLiteral("ms")),
                                   true, small);
    } else {
        HintRow hint;
        hint.key = QStringLiteral("ms-hint");
        hint.text = [this] { return m_controller->hint().text; };
        hint.good = [this] { return m_controller->hint().kind == MsHintKind::ok; };
        hint.warn = [this] { return m_controller->hint().kind == MsHintKind::warn; };
        hint.size = small ? 12.5 : 11.5;
        hint.least = small ? 12 : 10;
        // A long hint reads whole on its page.
        hint.page = [this] { return simReadablePage({m_controller->hint().text}); };
        hint.pageKey = QStringLiteral("ms-hint-open");
        message = bioBarMessageBox(taskHintRow(hint), false, small);
    }
    const bool on = c.measuring();
    auto* measure = new BioButton({.label = say("Хэмжих"),
                                   .onTap = [this] { m_controller->toggleMeasuring(); },
                                   .background = on ? AppColors::ink : AppColors::white,
                                   .foreground = on ? AppColors::white : AppColors::ink,
                                   // The ruler's picture only where the bar leaves it room.
                                   .icon = small ? std::nullopt : std::optional<KitIcon>(KitIcon::ruler),
                                   .fontSize = small ? 12.5 : 11.5,
                                   .maxLines = 2,
                                   .key = QStringLiteral("ms-measure"),
                                   .wholeWords = true});
    auto* row = new BioBarRow(message, measure, [small](double) { return small ? 78.0 : 84.0; });
    row->setFollowsMessage(true);
    return row;
}

}  // namespace zirvel
