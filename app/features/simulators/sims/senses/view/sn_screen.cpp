#include "app/features/simulators/sims/senses/view/sn_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"
#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"
#include "app/features/simulators/sims/senses/view/sn_stage_painters.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace senses;

namespace {

using namespace bio_names;

constexpr quint32 kLightCream = 0xFFFFF8EC;
constexpr quint32 kPaleCream = 0xFFF7EEDC;
constexpr quint32 kSharpGreen = 0xFF2E9E4F;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGrey = 0xFF9A8F88;
// The body is laid out compact when it is narrower than this, the frame's side margins aside.
constexpr double kSideMargins = 152;

// A colour swatch of a legend: a 12 x 6 bar or a 9 x 9 dot.
class SnSwatch final : public QGraphicsWidget {
public:
    SnSwatch(quint32 colour, bool round)
        : m_colour(colour)
        , m_round(round)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(bioColour(AppColors::ink, 0.6), 0.8));
        p->setBrush(bioColour(m_colour));
        const QSizeF box = m_round ? QSizeF(9, 9) : QSizeF(12, 6);
        const QRectF r(QPointF((size().width() - box.width()) / 2, (size().height() - box.height()) / 2), box);
        if (m_round)
            p->drawEllipse(r);
        else
            p->drawRect(r);
    }

private:
    quint32 m_colour;
    bool m_round;
};

// A row of a step list (the reflex arc's stations, the sound's steps) whose fill and text colour
// follow the moving model, renewed in place.
class SnLitRow final : public ui::LayoutBox {
public:
    explicit SnLitRow(FitText* text)
        : m_text(adopted(text))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    FitText* text() const { return m_text; }
    void setLook(quint32 fill, const TextStyle& style)
    {
        if (fill == m_fill && style.color == m_ink && style.weight == m_weight)
            return;
        m_fill = fill;
        m_ink = style.color;
        m_weight = style.weight;
        m_text->setStyle(style);
        update();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (qAlpha(m_fill) == 0)
            return;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(bioColour(m_fill));
        p->drawRoundedRect(rect(), 5, 5);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() > 0 ? constraint.width() : 120.0;
        return {w, std::ceil(ui::LayoutBox::measure(m_text, {std::max(0.0, w - 10), -1}).height()) + 2};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(5, 1, -5, -1)); }

private:
    FitText* m_text;
    quint32 m_fill = 0;
    quint32 m_ink = 0;
    int m_weight = 0;
};

// A stage's frame: a cream rounded box with a thick ink border, the stage inside the border.
// Nothing inside reaches past the rounded box (the pupils' room is rounded as the box is), so the
// box sets no clip; it is kept as an image per size and scale, as the pictures over it repaint
// every frame of a movement, and it with them.
class SnStageBox final : public ui::LayoutBox {
public:
    explicit SnStageBox(QGraphicsWidget* content)
        : m_content(adopted(content))
    {
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box = rect();
        const std::array<double, 2> key{box.width(), box.height()};
        p->setRenderHint(QPainter::Antialiasing);
        ui::paintKeptPart(*p, key, box.topLeft(), box.adjusted(-1, -1, 1, 1), [box](QPainter& q) {
            const double half = kSnStageBorder / 2;
            q.setPen(QPen(bioColour(AppColors::ink), kSnStageBorder));
            q.setBrush(bioColour(kLightCream));
            q.drawRoundedRect(box.adjusted(half, half, -half, -half), kSnStageRadius - half, kSnStageRadius - half);
        });
    }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(rect(), kSnStageRadius, kSnStageRadius);
        return path;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 120.0, 120};
    }
    void arrange(const QRectF& content) override
    {
        const double b = kSnStageBorder;
        place(m_content, content.adjusted(b, b, -b, -b));
    }

private:
    QGraphicsWidget* m_content;
};

// A part at a corner of its stack, 6 from the edges, at most `most` wide.
ui::PositionedStack::Placer corner(QGraphicsWidget* part, bool right, bool bottom, std::function<double(QSizeF)> most)
{
    return [part, right, bottom, most](QSizeF size) {
        const double natural = std::ceil(ui::LayoutBox::measure(part, {-1, -1}).width()) + 1;
        const double w = std::max(0.0, std::min(natural, most(size)));
        const double h = ui::LayoutBox::measure(part, {w, -1}).height();
        const double x = right ? size.width() - 6 - w : 6;
        const double y = bottom ? size.height() - 6 - h : 6;
        return QRectF(x, y, w, h);
    };
}

BioChip* chipOf(const QString& shown, quint32 fill, quint32 ink, const QString& key)
{
    return bioKeyed(new BioChip(shown, true, ink, fill), key);
}

void renewChip(BioChip* chip, const QString& shown)
{
    if (chip->label() != shown)
        chip->setLabel(shown);
}

// The retina picture's box beside the eye: w wide, clamped to 58..96 (at least 76 compact), and
// never narrower than the caption's longest word.
double retinaWidth(QSizeF stage, bool compact, double longestWord)
{
    const double w = std::clamp(0.17 * stage.width(), 58.0, 96.0);
    return std::max(compact ? std::max(w, 76.0) : w, longestWord);
}

QString triesKey(const SnSkinLog& log)
{
    QStringList parts;
    for (int i = 0; i < kSnSkinParts; ++i)
        parts << QString::number(log.of(SnSkin(i)).size()) << log.foundText(SnSkin(i));
    return parts.join(QChar(','));
}

const char* memberName(SnEyeball e)
{
    static const char* names[] = {"normal", "long", "short"};
    return names[int(e)];
}

const char* memberName(SnGlasses g)
{
    static const char* names[] = {"none", "diverging", "converging"};
    return names[int(g)];
}

const char* memberName(SnSkin s)
{
    static const char* names[] = {"fingertip", "lip", "palm", "cheek", "forehead", "back"};
    return names[int(s)];
}

const char* memberName(SnChain c)
{
    static const char* names[] = {"muscle", "ring", "ligament", "lens", "power"};
    return names[int(c)];
}

const char* memberName(SnListener l)
{
    static const char* names[] = {"human", "dog", "bat"};
    return names[int(l)];
}

QString hearsText(std::optional<bool> hears)
{
    if (!hears)
        return QStringLiteral("—");
    return *hears ? bioSay("сонсоно") : bioSay("сонсохгүй");
}

// Whether a passed, the current or a later step: the mark before a step row.
QString stepMark(const SnEar& ear, int n)
{
    if (n < ear.step || (n == ear.step && ear.phase >= 1.0))
        return QStringLiteral("✓");
    if (n == ear.step)
        return QStringLiteral("›");
    return QStringLiteral("\u2007");
}

}  // namespace

BioSensesSimulator::BioSensesSimulator(Simulator record, SnController::SoundSink sounds,
                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking, "Нүд, чих, мэдрэхүйн лаб",
                         TextSizes{.compact = 12, .atLeast = true, .leastCompact = 10.5}, parent)
{
    setObjectName(QStringLiteral("bio-senses"));
    setEntryTitle(m_record.title);
    startFrame();
    // A moving frame renews the stage in place; a step whose summary or marks change in kind
    // (the sound reaching its next part) lays the screen out again.
    m_controller->onStageMoved = [this] { changed(); };
}

BioSensesSimulator::~BioSensesSimulator()
{
    m_controller->onStageMoved = nullptr;
}

bool BioSensesSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && width - kSideMargins < kSnCompactBelow;
}

QString BioSensesSimulator::layoutKey() const
{
    const SnController& c = *m_controller;
    const SnLab& lab = c.lab();
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),
                      QString::number(int(c.mode())),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone())};
    switch (c.mode()) {
    case SnMode::eye:
        // The sharpness and the chain's bands are renewed in place: a band's text that needs
        // another line lays out only its table.
        parts << QString::number(int(lab.eye.eyeball)) << QString::number(int(lab.eye.glasses));
        break;
    case SnMode::pupil:
        parts << QString::number(lab.pupil.torch);
        break;
    case SnMode::skin:
        parts << QString::number(int(lab.part)) << QString::number(lab.touched) << QString::number(lab.mm)
              << triesKey(lab.log);
        break;
    case SnMode::ear:
        parts << QString::number(lab.ear.playing) << QString::number(lab.ear.step >= 1);
        for (int i = 0; i < kSnListeners; ++i)
            parts << hearsText(snHears(SnListener(i), c.hz()));
        break;
    }
    // Without the tasks the summary is renewed in place; one that needs more lines than the last
    // (the sound's next step) lays out the strip again by itself.
    if (tasks.tasksOn()) {
        parts << tasks.stripText();
        if (const auto check = tasks.check())
            parts << check->hint;
    }
    return parts.join(QChar(0x1F));
}

void BioSensesSimulator::refresh()
{
    renewLive();
}


QGraphicsWidget* BioSensesSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    QStringList modes;
    for (int i = 0; i < kSnModes; ++i)
        modes << snModeName(SnMode(i));
    return bioModeHeader(modes, int(m_controller->mode()), [this](int i) { m_controller->setMode(SnMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("sn"), 6);
}

QGraphicsWidget* BioSensesSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    m_controller->setViewWidth(compact() ? 0 : 10000);
    const bool wide = compact() || m_controller->mode() == SnMode::skin;
    auto* column = new BioFootColumn(stage(), strip(), 0.16, 46, 58);
    column->setObjectName(QStringLiteral("sn-stage-column"));
    // The task box, or a summary that needs more lines in a longer language, takes the room it
    // asks for from the stage.
    column->setFootGrowsTo(m_controller->tasks().tasksOn() ? 0.4 : 0.3);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, wide ? 58 : 63);
    row->addSpacing(7);
    auto* card = new BioCard(controls(), QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("sn-controls"));
    row->addFlex(card, wide ? 42 : 37);
    renewLive();
    return row;
}

// ---- Shared parts ----

QGraphicsWidget* BioSensesSimulator::clippedFrameBox(QGraphicsWidget* content, const QString& key)
{
    auto* clip = new ui::RoundedClip(kSnStageRadius);
    clip->setBackground(bioColour(kLightCream));
    clip->setBorder(kSnStageBorder, bioColour(AppColors::ink));
    clip->add(content);
    clip->setObjectName(key);
    return clip;
}

QGraphicsWidget* BioSensesSimulator::frameBox(QGraphicsWidget* content, const QString& key)
{
    auto* box = new SnStageBox(content);
    box->setObjectName(key);
    return box;
}

QGraphicsWidget* BioSensesSimulator::title(const QString& shown)
{
    return new BioPanelTitle(shown, 12.0, 2);
}

QGraphicsWidget* BioSensesSimulator::pill(const QString& label, bool selected, std::function<void()> onTap,
                                          const QString& key, double size)
{
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(onTap), key, textSize(size));
    params.leastSize = 7.5;
    return new BioButton(params);
}

QGraphicsWidget* BioSensesSimulator::button(const QString& label, quint32 fill, quint32 ink,
                                            std::function<void()> onTap, const QString& key, double height)
{
    BioButton::Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    params.background = fill;
    params.foreground = ink;
    params.fontSize = textSize(11.5);
    params.maxLines = 2;
    params.key = key;
    params.wholeWords = true;
    params.leastSize = 7.5;
    return bioSized(new BioButton(params), -1, height);
}

QGraphicsWidget* BioSensesSimulator::legend(const std::vector<std::tuple<QString, quint32, bool>>& rows,
                                            const QString& key)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [label, colour, round] = rows[i];
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(new SnSwatch(colour, round), 13, 10));
        row->addSpacing(4);
        auto* text = bioFitText(label, textSize(9.5), 800, AppColors::ink, 2, minSize(7));
        text->setWholeWords(true);
        text->setObjectName(key + QStringLiteral("-%1").arg(i));
        row->addFlex(text, 1);
        if (i > 0)
            column->addSpacing(1);
        column->add(row);
    }
    auto* box = bioBoxed(column, bioColour(AppColors::white, 0.92), Qt::transparent, 0, 6, QMarginsF(6, 4, 6, 4));
    box->setObjectName(key);
    return bioPassThrough(box);
}

QGraphicsWidget* BioSensesSimulator::slider(const char* label, const QString& key, double value, double min,
                                            double max, int divisions, std::function<void(double)> onChanged,
                                            std::function<double()> now, std::function<QString()> text)
{
    auto* s = new BioSlider({.label = src(label),
                             .valueText = text(),
                             .value = value,
                             .min = min,
                             .max = max,
                             .divisions = divisions,
                             .onChanged = std::move(onChanged),
                             .keyText = key});
    keepRenewed(s, [s, now = std::move(now), text = std::move(text)] { s->setValue(now(), text()); });
    // A new value text ("40%", "25 см") keeps the slider's height: it is laid out within its place.
    return new ui::SteadyBox(s);
}

// ---- Stages ----

QGraphicsWidget* BioSensesSimulator::stage()
{
    switch (m_controller->mode()) {
    case SnMode::eye:
        return eyeStage();
    case SnMode::pupil:
        return pupilStage();
    case SnMode::skin:
        return skinStage();
    case SnMode::ear:
        return earStage();
    }
    return eyeStage();
}

QGraphicsWidget* BioSensesSimulator::eyeStage()
{
    const bool small = compact();
    const SnEye& eye = m_controller->lab().eye;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            return std::make_shared<SnEyePainter>(m_controller->lab().eye, compact() ? 12.0 : 11.0);
        },
        QStringLiteral("sn-eye-picture"));
    m_stage = view;
    stack->addPlaced(bioPassThrough(view), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });

    // The retina's picture at the top right, its caption on a white band below it: up to three
    // lines in a narrow box or large type, the band growing with them.
    const QString captionText = bioSay("Торлог дээрх дүрс");
    auto* caption = bioFitText(captionText, textSize(9), 800, AppColors::ink, 3, minSize(7), Qt::AlignCenter);
    double word = 0;
    for (const QString& part : captionText.split(QChar(' '), Qt::SkipEmptyParts)) {
        const std::unique_ptr<FitText> probe(bioFitText(part, minSize(7), 800, AppColors::ink, 1, minSize(7)));
        word = std::max(word, ui::LayoutBox::measure(probe.get(), {-1, -1}).width());
    }
    word = std::ceil(word) + 8;
    auto* retina = picture(
        [this]() -> ui::PainterPtr {
            const SnEye& e = m_controller->lab().eye;
            return std::make_shared<SnRetinaImagePainter>(e.sharp() ? 0.0 : e.blur());
        },
        QStringLiteral("sn-retina-image"));
    auto* retinaFrame = new ui::RoundedClip(6);
    retinaFrame->setBackground(bioColour(AppColors::white));
    retinaFrame->setBorder(1.5, bioColour(AppColors::ink));
    retinaFrame->add(retina);
    retinaFrame->setObjectName(QStringLiteral("sn-retina"));
    stack->addPlaced(bioPassThrough(retinaFrame), [small, word](QSizeF size) {
        const double w = retinaWidth(size, small, word);
        return QRectF(size.width() - 6 - w, 6, w, 0.86 * w);
    });
    caption->setWholeWords(true);
    caption->setObjectName(QStringLiteral("sn-retina-caption"));
    auto* band = bioBoxed(caption, bioColour(AppColors::white, 0.9), Qt::transparent, 0, 4, QMarginsF(2, 1, 2, 1));
    stack->addPlaced(bioPassThrough(band), [small, band, word](QSizeF size) {
        const double w = retinaWidth(size, small, word);
        const double h = std::max(small ? 27.0 : 22.0, ui::LayoutBox::measure(band, {w, -1}).height());
        return QRectF(size.width() - 6 - w, 6 + 0.86 * w + 2, w, h);
    });

    auto* dist = chipOf(bioSayArgs("Мод · {0} ←", {snDistanceText(eye.distance)}), AppColors::white, AppColors::ink,
                        QStringLiteral("sn-eye-dist"));
    keepRenewed(dist, [this, dist] {
        renewChip(dist, bioSayArgs("Мод · {0} ←", {snDistanceText(m_controller->lab().eye.distance)}));
    });
    stack->addPlaced(bioPassThrough(dist), corner(dist, false, false, [small, word](QSizeF size) {
                         return std::min(170.0, size.width() - retinaWidth(size, small, word) - 18);
                     }));

    auto* parts = legend({{bioSay("Сормослог бие"), 0xFFE8735F, false},
                          {bioSay("Циннийн шандас"), 0xFFB8A07E, false},
                          {bioSay("Болор"), 0xFFEEF0B8, false},
                          {bioSay("Торлог"), 0xFFE98AB1, false}},
                         QStringLiteral("sn-eye-legend"));
    stack->addPlaced(parts, corner(parts, false, true, [](QSizeF size) { return 0.5 * size.width() - 12; }));
    const bool sharp = eye.sharp();
    auto* focus = chipOf(snFocusLabel(eye.focus()), sharp ? kSharpGreen : AppColors::white,
                         sharp ? AppColors::white : AppColors::ink, QStringLiteral("sn-eye-focus"));
    keepRenewed(focus, [this, focus] {
        const SnEye& e = m_controller->lab().eye;
        const bool met = e.sharp();
        focus->setColours(met ? AppColors::white : AppColors::ink, met ? kSharpGreen : AppColors::white);
        renewChip(focus, snFocusLabel(e.focus()));
    });
    // The focus chip takes what the legend leaves of the bottom edge, at least 0.42 of it.
    stack->addPlaced(bioPassThrough(focus), corner(focus, true, true, [parts](QSizeF size) {
                         const double legendWidth = std::min(0.5 * size.width() - 12,
                                                             ui::LayoutBox::measure(parts, {-1, -1}).width() + 1);
                         return std::max(0.42 * size.width(), size.width() - legendWidth - 18);
                     }));
    return frameBox(stack, QStringLiteral("sn-eye-stage"));
}

QGraphicsWidget* BioSensesSimulator::pupilStage()
{
    const SnPupil& pupil = m_controller->lab().pupil;
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const SnPupil& p = m_controller->lab().pupil;
            return std::make_shared<SnPupilPainter>(p.left, p.right, p.room, p.torch);
        },
        QStringLiteral("sn-pupil-picture"));
    m_stage = view;
    stack->addPlaced(bioPassThrough(view), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* left = chipOf(bioSayArgs("1-р нүд · {0}", {snMm(pupil.left)}), AppColors::white, AppColors::ink,
                        QStringLiteral("sn-pupil-left"));
    keepRenewed(left,
                [this, left] { renewChip(left, bioSayArgs("1-р нүд · {0}", {snMm(m_controller->lab().pupil.left)})); });
    auto* right = chipOf(bioSayArgs("2-р нүд · {0}", {snMm(pupil.right)}), AppColors::white, AppColors::ink,
                         QStringLiteral("sn-pupil-right"));
    keepRenewed(right, [this, right] {
        renewChip(right, bioSayArgs("2-р нүд · {0}", {snMm(m_controller->lab().pupil.right)}));
    });
    const auto half = [](QSizeF size) { return std::min(170.0, size.width() / 2 - 9); };
    stack->addPlaced(bioPassThrough(left), corner(left, false, false, half));
    stack->addPlaced(bioPassThrough(right), corner(right, true, false, half));
    auto* muscles = legend({{bioSay("агшсан булчин"), 0xFFC8283A, false}, {bioSay("сул булчин"), 0xFFF2B7B4, false}},
                           QStringLiteral("sn-pupil-legend"));
    stack->addPlaced(muscles, corner(muscles, false, true, [](QSizeF size) { return 0.5 * size.width(); }));
    return frameBox(stack, QStringLiteral("sn-pupil-stage"));
}

QGraphicsWidget* BioSensesSimulator::skinStage()
{
    const SnLab& lab = m_controller->lab();
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const SnLab& l = m_controller->lab();
            return std::make_shared<SnSkinPainter>(l.part, l.mm, l.touched);
        },
        QStringLiteral("sn-skin-picture"));
    m_stage = view;
    stack->addPlaced(bioPassThrough(view), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* part = chipOf(bioSayArgs("{0} · {1} мм", {snSkinName(lab.part), QString::number(lab.mm)}), AppColors::white,
                        AppColors::ink, QStringLiteral("sn-skin-part"));
    const auto half = [](QSizeF size) { return std::min(170.0, size.width() / 2 - 9); };
    stack->addPlaced(bioPassThrough(part), corner(part, false, false, half));
    if (lab.touched) {
        const bool two = snFeltTwo(lab.part, lab.mm);
        auto* result = chipOf(two ? bioSay("«Хоёр» гэж мэдэрлээ") : bioSay("«Нэг» гэж мэдэрлээ"),
                              two ? kSharpGreen : AppColors::white, two ? AppColors::white : AppColors::ink,
                              QStringLiteral("sn-skin-result"));
        stack->addPlaced(bioPassThrough(result), corner(result, true, false, half));
    }
    auto* marks = legend({{bioSay("рецептор (схем)"), kBlue, true}, {bioSay("хэрэгслийн үзүүр"), 0xFFE8873A, true}},
                         QStringLiteral("sn-skin-legend"));
    stack->addPlaced(marks, corner(marks, false, true, [](QSizeF size) { return 0.5 * size.width(); }));
    return clippedFrameBox(stack, QStringLiteral("sn-skin-stage"));
}

QGraphicsWidget* BioSensesSimulator::earStage()
{
    const SnController& c = *m_controller;
    const bool small = compact();
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            const SnController& cc = *m_controller;
            const SnEar& ear = cc.lab().ear;
            return std::make_shared<SnEarPainter>(ear.step, ear.phase, snCochleaPlace(cc.hz()));
        },
        QStringLiteral("sn-ear-picture"));
    m_stage = view;
    stack->addPlaced(bioPassThrough(view), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    // The three regions named on the ear figure, each centred on its point.
    const std::array<std::pair<const char*, QPointF>, 3> regions{{{"Гадна чих", QPointF(114, 28)},
                                                                 {"Дунд чих", QPointF(211, 28)},
                                                                 {"Дотор чих", QPointF(318, 177)}}};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        auto* label = bioFitText(bioSay(regions[i].first), textSize(10.5), 900, kBrown, 2, minSize(7), Qt::AlignCenter);
        label->setWholeWords(true);
        label->setObjectName(QStringLiteral("sn-ear-region-%1").arg(i));
        const QPointF at = regions[i].second;
        // The outer and middle ear's names stand side by side: each keeps within the room between
        // their points, taking a second line in large type.
        const bool paired = i < 2;
        stack->addPlaced(bioPassThrough(label), [label, at, small, paired](QSizeF size) {
            const SnEarFit fit = SnEarFit::of(size);
            const QPointF p = fit.to(at);
            const QSizeF want = ui::LayoutBox::measure(label, {-1, -1});
            double w = std::min(want.width() + 2, size.width() - 8);
            if (paired)
                w = std::min(w, std::max(24.0, (211 - 114) * fit.scale - 6));
            const double h = ui::LayoutBox::measure(label, {w, -1}).height();
            double x = p.x();
            if (small)
                x = std::clamp(x, w / 2 + 4, std::max(w / 2 + 4, size.width() - w / 2 - 4));
            return QRectF(x - w / 2, p.y() - h / 2, w, h);
        });
    }
    const auto partText = [this]() -> QString {
        const SnEar& ear = m_controller->lab().ear;
        return QString::number(std::max(1, ear.step)) + QStringLiteral(" · ") + snEarStep(std::max(1, ear.step));
    };
    auto* part = chipOf(partText(), AppColors::white, AppColors::ink, QStringLiteral("sn-ear-part"));
    part->setVisible(c.lab().ear.step >= 1);
    keepRenewed(part, [this, part, partText] {
        part->setVisible(m_controller->lab().ear.step >= 1);
        renewChip(part, partText());
    });
    stack->addPlaced(bioPassThrough(part), corner(part, false, false, [](QSizeF size) {
                         return std::min(220.0, size.width() - 12);
                     }));
    const auto placeText = [this]() -> QString {
        const double hz = m_controller->hz();
        return snHz(hz) + QStringLiteral(" · ") + snCochleaText(hz);
    };
    auto* place = chipOf(placeText(), AppColors::white, AppColors::ink, QStringLiteral("sn-ear-place"));
    keepRenewed(place, [place, placeText] { renewChip(place, placeText()); });
    stack->addPlaced(bioPassThrough(place), corner(place, true, true, [](QSizeF size) {
                         return std::min(220.0, size.width() - 12);
                     }));
    return clippedFrameBox(stack, QStringLiteral("sn-ear-stage"));
}

// ---- Controls ----

QGraphicsWidget* BioSensesSimulator::controls()
{
    switch (m_controller->mode()) {
    case SnMode::eye:
        return eyeControls();
    case SnMode::pupil:
        return pupilControls();
    case SnMode::skin:
        return skinControls();
    case SnMode::ear:
        return earControls();
    }
    return eyeControls();
}

QGraphicsWidget* BioSensesSimulator::eyeControls()
{
    const SnEye& eye = m_controller->lab().eye;
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(bioSay("ЮМНЫ ЗАЙ")));
    const auto index = [this] {
        const double d = m_controller->lab().eye.distance;
        const auto at = std::find_if(kSnDistances.begin(), kSnDistances.end(),
                                     [d](double v) { return std::abs(v - d) < 1e-9; });
        return double(at == kSnDistances.end() ? 0 : at - kSnDistances.begin());
    };
    col->add(slider("Нүднээс", QStringLiteral("sn-distance"), index(), 0, 14, 14,
                    [this](double v) { m_controller->setDistanceIndex(int(std::lround(v))); }, index,
                    [this] { return snDistanceText(m_controller->lab().eye.distance); }));
    col->addSpacing(4);
    col->add(title(bioSay("СОРМОСЛОГ БУЛЧИН")));
    const auto percent = [this]() -> QString {
        return QString::number(std::lround(m_controller->lab().eye.contraction() * 100)) + QStringLiteral("%");
    };
    col->add(slider("Агшилт", QStringLiteral("sn-muscle"), eye.acc, 0, 10, 40,
                    [this](double v) { m_controller->setAcc(v); }, [this] { return m_controller->lab().eye.acc; },
                    percent));
    col->addSpacing(4);
    col->addFlex(chainTable(), 1);
    col->addSpacing(5);
    // A pill whose name does not stand whole beside the others takes a row of its own.
    const double rowHeight = small ? 25 : 28;
    col->add(title(bioSay("НҮДНИЙ АЛИМ")));
    std::vector<QGraphicsWidget*> balls;
    for (int i = 0; i < kSnEyeballs; ++i) {
        const SnEyeball kind = SnEyeball(i);
        balls.push_back(pill(snEyeballName(kind), eye.eyeball == kind, [this, kind] { m_controller->setEyeball(kind); },
                             QStringLiteral("sn-eyeball-") + QLatin1String(memberName(kind)), 10.5));
    }
    auto* ballRows = new BioSegmentRows({balls}, rowHeight);
    ballRows->setKeepsWordsWhole(true);
    col->add(ballRows);
    col->addSpacing(4);
    col->add(title(bioSay("ШИЛ (ЛИНЗ)")));
    std::vector<QGraphicsWidget*> glasses;
    for (int i = 0; i < kSnGlassesKinds; ++i) {
        const SnGlasses kind = SnGlasses(i);
        glasses.push_back(pill(snGlassesName(kind), eye.glasses == kind,
                               [this, kind] { m_controller->setGlasses(kind); },
                               QStringLiteral("sn-glasses-") + QLatin1String(memberName(kind)), 10));
    }
    auto* glassRows = new BioSegmentRows({glasses}, rowHeight);
    glassRows->setKeepsWordsWhole(true);
    col->add(glassRows);
    return col;
}

QGraphicsWidget* BioSensesSimulator::chainTable()
{
    const double contraction = m_controller->lab().eye.contraction();
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    for (int i = 0; i < kSnChainLinks; ++i) {
        const SnChain link = SnChain(i);
        // A long one-word name (a ligament's) shrinks a little further than the other texts
        // rather than break inside the word.
        const double least = small ? 8.5 : minSize(7);
        auto* name = bioFitText(snChainName(link), textSize(10), 900, AppColors::ink, 2, least);
        name->setWholeWords(true);
        auto* value = bioFitText(snChainValue(link, contraction), textSize(10), 800, AppColors::ink, 2, least);
        value->setWholeWords(true);
        // Its room is the row's share of the chain, whatever it reads: a new value that shows
        // as large as the last is renewed there without laying the page out.
        value->setRoomKept(true);
        value->setObjectName(QStringLiteral("sn-chain-") + QLatin1String(memberName(link)));
        live(value, [this, link] { return snChainValue(link, m_controller->lab().eye.contraction()); });
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        const QMarginsF pad = small ? QMarginsF(3, 1, 2, 1) : QMarginsF(4, 1, 4, 1);
        row->addFlex(bioBoxed(name, bioColour(kLightCream), Qt::transparent, 0, 0, pad), 60);
        row->addSpacing(1);
        row->addFlex(bioBoxed(value, bioColour(AppColors::white), Qt::transparent, 0, 0, pad), 40);
        if (i > 0)
            column->addSpacing(1);
        column->addFlex(row, 1);
    }
    auto* box = bioBoxed(column, bioColour(AppColors::ink), bioColour(AppColors::ink), 1, 4, QMarginsF(1, 1, 1, 1));
    box->setObjectName(QStringLiteral("sn-chain"));
    return new BioReadableTap(
        [this] {
            SimReadableContent page;
            page.heading = bioSay("Болорын хэлбэр (аккомодаци)");
            const double k = m_controller->lab().eye.contraction();
            for (int i = 0; i < kSnChainLinks; ++i)
                page.paragraphs << snChainName(SnChain(i)) + QStringLiteral(": ") + snChainValue(SnChain(i), k);
            return page;
        },
        box, QStringLiteral("sn-chain-open"));
}

QGraphicsWidget* BioSensesSimulator::pupilControls()
{
    const SnPupil& pupil = m_controller->lab().pupil;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(bioSay("ӨРӨӨНИЙ ГЭРЭЛ")));
    col->add(slider("Гэрэл", QStringLiteral("sn-light"), pupil.room, 0, 1, 20,
                    [this](double v) { m_controller->setRoom(v); }, [this] { return m_controller->lab().pupil.room; },
                    [this] { return snLightName(m_controller->lab().pupil.room); }));
    col->addSpacing(5);
    col->add(pupil.torch ? button(bioSay("Гэрэл унтраах"), AppColors::white, AppColors::ink,
                                  [this] { m_controller->toggleTorch(); }, QStringLiteral("sn-torch"), 30)
                         : button(bioSay("2-р нүдэнд гэрэл"), kOrange, AppColors::white,
                                  [this] { m_controller->toggleTorch(); }, QStringLiteral("sn-torch"), 30));
    col->addSpacing(6);
    col->add(title(bioSay("ГЭРЭЛ — ХҮҮХЭН ХАРАА")));
    auto* chart = new ui::PositionedStack;
    chart->addPlaced(bioPassThrough(picture(
                         [this]() -> ui::PainterPtr {
                             const SnPupil& p = m_controller->lab().pupil;
                             return std::make_shared<SnPupilChartPainter>(p.lit(), p.left);
                         },
                         QStringLiteral("sn-pupil-chart"))),
                     [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    const double axis = compact() ? 12 : 9.5;
    const auto axisText = [&](const QString& shown, bool right, bool bottom, const QString& key) {
        auto* t = bioFitText(shown, axis, 800, kMuted, 1, std::min(axis, 7.0),
                             (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        t->setObjectName(key);
        chart->addPlaced(bioPassThrough(t), corner(t, right, bottom, [](QSizeF size) { return size.width() / 2 - 8; }));
    };
    axisText(snMm(8), false, false, QStringLiteral("sn-axis-top"));
    axisText(snMm(2), false, true, QStringLiteral("sn-axis-bottom"));
    axisText(bioSay("тод →"), true, true, QStringLiteral("sn-axis-bright"));
    col->addFlex(bioBoxed(chart, bioColour(AppColors::white), bioColour(AppColors::ink, 0.4), 1, 6,
                          QMarginsF(1, 1, 1, 1)),
                 40);
    col->addSpacing(6);
    col->add(title(bioSay("РЕФЛЕКСИЙН НУМ")));
    col->addFlex(arcBox(), 60);
    return col;
}

namespace {

// The reflex arc's stations, one under another: each takes the height its name needs at the
// box's width (a long name two lines), and what is left over is shared equally; a box too short
// for all of them gives each its share of what it needs.
class SnArcRows : public ui::LayoutBox {
public:
    void add(QGraphicsWidget* row) { m_rows.push_back(adopted(row)); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = constraint.width() > 0 ? constraint.width() : 200;
        double h = 0;
        for (double need : needs(width))
            h += need;
        return {width, h};
    }
    void arrange(const QRectF& content) override
    {
        const std::vector<double> need = needs(content.width());
        double total = 0;
        for (double n : need)
            total += n;
        const double spare = content.height() - total;
        double y = content.top();
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const double h = spare >= 0 ? need[i] + spare / double(m_rows.size())
                                        : (total > 0 ? content.height() * need[i] / total : 0);
            place(m_rows[i], QRectF(content.left(), y, content.width(), h));
            y += h;
        }
    }

private:
    std::vector<double> needs(double width) const
    {
        std::vector<double> out;
        for (QGraphicsWidget* row : m_rows)
            out.push_back(measure(row, QSizeF(width, -1)).height());
        return out;
    }

    std::vector<QGraphicsWidget*> m_rows;
};

}  // namespace

QGraphicsWidget* BioSensesSimulator::arcBox()
{
    auto* rows = new SnArcRows;
    const double size = textSize(10);
    for (int i = 0; i < kSnArcStations; ++i) {
        const QString shown = QString::number(i + 1) + QChar(' ') + snArcStep(i);
        auto* text = bioFitText(shown, size, 800, AppColors::ink, compact() ? 2 : 1, minSize(7));
        text->setWholeWords(true);
        auto* row = bioKeyed(new SnLitRow(text), QStringLiteral("sn-arc-%1").arg(i));
        keepRenewed(row, [this, row, i, size] {
            const bool lit = m_controller->lab().pupil.arcStep() == i;
            row->setLook(lit ? 0xFFC8283A : 0u,
                         AppText::body(size, {.color = lit ? AppColors::white : AppColors::ink,
                                              .weight = lit ? 900 : 800}));
        });
        rows->add(row);
    }
    auto* inner = new ui::Row;
    inner->setCrossAlign(ui::CrossAlign::Stretch);
    inner->addFlex(rows, 1);
    inner->addSpacing(4);
    inner->add(new SimReadableIcon(20));
    auto* box = bioBoxed(inner, bioColour(AppColors::white), bioColour(AppColors::ink, 0.4), 1, 6,
                         QMarginsF(3, 3, 3, 3));
    box->setObjectName(QStringLiteral("sn-arc"));
    return new BioReadableTap(
        [] {
            SimReadableContent page;
            page.heading = bioSay("Хүүхэн харааны рефлекс");
            for (int i = 0; i < kSnArcStations; ++i)
                page.paragraphs << QString::number(i + 1) + QStringLiteral(". ") + snArcStep(i);
            page.paragraphs << bioSay("Нэг нүд рүү гэрэл тусгахад хоёр нүдний хүүхэн хараа хоёулаа нарийсна.");
            return page;
        },
        box, QStringLiteral("sn-arc-open"));
}

QGraphicsWidget* BioSensesSimulator::skinControls()
{
    const SnLab& lab = m_controller->lab();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(bioSay("АРЬСНЫ ХЭСЭГ · ОЛСОН ХИЛ")));
    const double rowHeight = small ? 32 : 26;
    for (int r = 0; r < 3; ++r) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int k = 0; k < 2; ++k) {
            const SnSkin part = SnSkin(r * 2 + k);
            const bool on = lab.part == part;
            const quint32 ink = on ? AppColors::white : AppColors::ink;
            auto* name = bioFitText(snSkinName(part), textSize(10), 900, ink, 1, minSize(7));
            auto* found = bioFitText(lab.log.foundText(part), textSize(10), 800, on ? AppColors::white : kMuted, 1,
                                     minSize(7), Qt::AlignRight | Qt::AlignVCenter);
            found->setObjectName(QStringLiteral("sn-found-") + QLatin1String(memberName(part)));
            QGraphicsWidget* inside = nullptr;
            if (small) {
                auto* lines = new ui::Column;
                lines->setCrossAlign(ui::CrossAlign::Stretch);
                lines->add(name);
                lines->add(found);
                inside = lines;
            } else {
                auto* line = new ui::Row;
                line->setCrossAlign(ui::CrossAlign::Center);
                line->addFlex(name, 1);
                line->addSpacing(3);
                line->add(found);
                inside = line;
            }
            auto* box = bioBoxed(inside, bioColour(on ? AppColors::ink : AppColors::white), bioColour(AppColors::ink),
                                 1.2, 8, QMarginsF(6, 1, 6, 1));
            if (k > 0)
                row->addSpacing(3);
            row->addFlex(bioTappable(box, QStringLiteral("sn-part-") + QLatin1String(memberName(part)),
                                     [this, part] { m_controller->setPart(part); }),
                         1);
        }
        if (r > 0)
            col->addSpacing(3);
        col->add(bioSized(row, -1, rowHeight));
    }
    col->addSpacing(6);
    col->add(title(bioSay("ХОЁР ҮЗҮҮРИЙН ЗАЙ")));
    col->add(slider("Зай", QStringLiteral("sn-mm"), lab.mm, 1, 20, 19,
                    [this](double v) { m_controller->setMm(int(std::lround(v))); },
                    [this] { return double(m_controller->lab().mm); },
                    [this] { return bioSayArgs("{0} мм", {QString::number(m_controller->lab().mm)}); }));
    col->addSpacing(5);
    col->add(button(bioSay("Арьсанд хүргэх"), kOrange, AppColors::white, [this] { m_controller->touch(); },
                    QStringLiteral("sn-touch"), 32));
    col->addSpacing(6);
    col->add(title(bioSayArgs("СОРИЛ · {0}", {snSkinName(lab.part).toUpper()})));
    auto* tries = new ui::Flow;
    tries->setSpacing(3);
    tries->setRunSpacing(3);
    const SnSkinLog::Tries& all = lab.log.of(lab.part);
    const std::size_t from = all.size() > 6 ? all.size() - 6 : 0;
    for (std::size_t i = from; i < all.size(); ++i) {
        const auto& [mm, two] = all[i];
        auto* text = bioFitText(bioSayArgs("{0} мм — {1}", {QString::number(mm), two ? bioSay("хоёр") : bioSay("нэг")}),
                                textSize(10), 800, AppColors::ink, 1, minSize(7));
        text->setObjectName(QStringLiteral("sn-try-%1").arg(i - from));
        tries->add(bioBoxed(text, bioColour(two ? AppColors::white : kPaleCream), bioColour(AppColors::ink, 0.5), 1, 5,
                            QMarginsF(5, 2, 5, 2)));
    }
    tries->setObjectName(QStringLiteral("sn-tries"));
    col->add(tries);
    col->addStretch(1);
    return col;
}

QGraphicsWidget* BioSensesSimulator::earControls()
{
    const SnController& c = *m_controller;
    const SnEar& ear = c.lab().ear;
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(bioSay("ДУУНЫ АЯЛАЛ")));
    auto* steps = new ui::Column;
    steps->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = textSize(10);
    for (int n = 1; n <= kSnEarStepCount; ++n) {
        const auto shown = [this, n]() -> QString {
            return stepMark(m_controller->lab().ear, n) + QChar(' ') + QString::number(n) + QChar(' ') + snEarStep(n);
        };
        // Compact, a long step («Молоточек, наковальня, стремечко») shrinks to 9 px on its one
        // line rather than take a second line its row has no room for.
        auto* text = bioFitText(shown(), size, 800, AppColors::ink, 2, small ? 9 : minSize(7));
        text->setWholeWords(true);
        live(text, shown);
        auto* row = bioKeyed(new SnLitRow(text), QStringLiteral("sn-step-%1").arg(n - 1));
        keepRenewed(row, [this, row, n, size] {
            const SnEar& e = m_controller->lab().ear;
            const bool current = n == e.step;
            const bool later = n > e.step;
            row->setLook(current ? kLightCream : 0u,
                         AppText::body(size, {.color = later ? kGrey : AppColors::ink, .weight = current ? 900 : 800}));
        });
        steps->addFlex(row, 1);
    }
    col->addFlex(steps, small ? 50 : 58);
    col->addSpacing(5);
    auto* buttons = new ui::Row;
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->addFlex(ear.playing ? button(bioSay("Түр зогсоох"), AppColors::white, AppColors::ink,
                                          [this] { m_controller->playOrPause(); }, QStringLiteral("sn-ear-play"), 30)
                                 : button(bioSay("Дуу илгээх"), kOrange, AppColors::white,
                                          [this] { m_controller->playOrPause(); }, QStringLiteral("sn-ear-play"), 30),
                     1);
    buttons->addSpacing(4);
    buttons->addFlex(button(bioSay("Алхмаар ›"), AppColors::white, AppColors::ink, [this] { m_controller->stepEar(); },
                            QStringLiteral("sn-ear-next"), 30),
                     1);
    col->add(buttons);
    col->addSpacing(6);
    col->add(title(bioSay("ДУУНЫ ӨНДӨР")));
    col->add(slider("Давтамж", QStringLiteral("sn-hz"), c.hzIndex(), 0, 19, 19,
                    [this](double v) { m_controller->setHzIndex(int(std::lround(v))); },
                    [this] { return double(m_controller->hzIndex()); }, [this] { return snHz(m_controller->hz()); }));
    col->addSpacing(4);
    auto* listeners = new ui::Column;
    listeners->setCrossAlign(ui::CrossAlign::Stretch);
    for (int i = 0; i < kSnListeners; ++i) {
        const SnListener who = SnListener(i);
        const std::optional<bool> hears = snHears(who, c.hz());
        auto* answer = bioFitText(hearsText(hears), textSize(10), 900, hears.value_or(false) ? kGreen : kMuted, 1,
                                  minSize(7), Qt::AlignRight | Qt::AlignVCenter);
        answer->setObjectName(QStringLiteral("sn-hears-") + QLatin1String(memberName(who)));
        QGraphicsWidget* line = nullptr;
        if (small) {
            auto* two = new ui::Column;
            two->setCrossAlign(ui::CrossAlign::Stretch);
            two->add(bioFitText(snListenerName(who), textSize(10), 900, AppColors::ink, 1, minSize(7)));
            auto* second = new ui::Row;
            second->setCrossAlign(ui::CrossAlign::Center);
            second->addFlex(bioFitText(snHz(snHighestHz(who)), textSize(10), 800, kMuted, 1, minSize(7)), 1);
            second->add(answer);
            two->add(second);
            line = two;
        } else {
            auto* one = new ui::Row;
            one->setCrossAlign(ui::CrossAlign::Center);
            auto* name = bioFitText(snListenerName(who) + QStringLiteral(" · ") + snHz(snHighestHz(who)), textSize(10),
                                    800, AppColors::ink, 1, minSize(7));
            one->addFlex(name, 1);
            one->addSpacing(4);
            one->add(answer);
            line = one;
        }
        if (i > 0)
            listeners->addSpacing(2);
        listeners->addFlex(bioBoxed(line, bioColour(AppColors::white), bioColour(AppColors::ink, 0.3), 1, 5,
                                    QMarginsF(5, 1, 5, 1)),
                           1);
    }
    col->addFlex(listeners, small ? 38 : 30);
    return col;
}

// ---- Strip ----

QGraphicsWidget* BioSensesSimulator::strip()
{
    const bool small = compact();
    return bioTaskBottomBar(
        m_controller->tasks(), small,
        {.compactTextSize = 12,
         .ownMessage =
             [this]() -> QGraphicsWidget* {
                 const auto goalIcon = [](bool reached) { return reached ? KitIcon::checkCircle : KitIcon::infoOutline; };
                 const auto goalColour = [](bool reached) { return reached ? kGreen : kBlue; };
                 auto* row = new ui::Row;
                 row->setCrossAlign(ui::CrossAlign::Center);
                 const bool reachedNow = m_controller->goalReached();
                 auto* goal = new KitIconView(goalIcon(reachedNow), 18, goalColour(reachedNow));
                 goal->setObjectName(QStringLiteral("sn-goal"));
                 keepRenewed(goal, [this, goal, goalIcon, goalColour] {
                     const bool reached = m_controller->goalReached();
                     goal->setIcon(goalIcon(reached));
                     goal->setColor(goalColour(reached));
                 });
                 row->add(goal);
                 row->addSpacing(6);
                 auto* text = simBarText(m_controller->modeHint(),
                                         AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 5,
                                         minSize(8.5), 1, QStringLiteral("sn-hint"));
                 // Set as a new text, not in place: a sentence needing another line lays out the
                 // strip. One that measures as the last did (the hint turning as the picture
                 // comes sharp while the muscle moves) is laid out in its place alone.
                 keepRenewed(text, [this, text] { text->setText(m_controller->modeHint()); });
                 row->addFlex(new ui::SteadyBox(text), 1);
                 row->addSpacing(4);
                 row->add(new SimReadableIcon(22));
                 return new BioReadableTap([this] { return simReadablePage({m_controller->modeHint()}); }, row,
                                           QStringLiteral("sn-hint-open"));
             },
         .nextFontSize = small ? 12.0 : 11.0,
         .buttonWidth = [small](double width) { return std::min(width * 0.26, small ? 120.0 : 112.0); }});
}

}  // namespace zirvel
