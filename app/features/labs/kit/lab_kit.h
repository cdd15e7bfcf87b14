#pragma once
// What every fun lab page is built from, so the labs look and behave alike:
//  - the page frame (`LabScaffold`: cream paper, dots, two blobs, the lab's view), the scaled
//    layout (`LabScaled`: one design between 400 and 680 units high, scaled with the window) and
//    the header (`LabHeader`: back or close control, title, step pills);
//  - the controls: big, next and flexible buttons, selectable tiles, pills, meters, stat tiles,
//    star-criterion chips, the result stars, the "what did you learn" box, the card look;
//  - the motion inputs (`ShakeDetector`, `TiltDetector`), which on the desktop read no sensor.
// A lab rebuilds these from its state; none of them holds state of its own.
#include "app/features/labs/kit/lab_step_flow.h"
#include "app/features/simulators/sim_shell.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"
#include "platform/ui/paint/painter_view.h"

#include <QMarginsF>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class ScaledHost;
}

namespace zirvel {

class FitText;
struct TextStyle;
class StickerButton;

// A lab's text: whole words, at most `lines` lines, shrinking down to `minSize` before it is cut.
FitText* labFitText(const QString& source, const TextStyle& style, int lines = 1, double minSize = 9,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

namespace lab_kit {
inline constexpr quint32 kInk = 0xFF2A1F1D;
inline constexpr quint32 kOrange = 0xFFF0662B;
inline constexpr quint32 kYellow = 0xFFFFD166;
inline constexpr quint32 kCream = 0xFFFFF1DD;
inline constexpr quint32 kBrown = 0xFF4F3E38;
inline constexpr quint32 kGreen = 0xFF1A936F;
inline constexpr quint32 kRed = 0xFFD94B3D;
inline constexpr quint32 kBlue = 0xFF3D84C6;
inline constexpr quint32 kPink = 0xFFE95A8F;
inline constexpr quint32 kGreyBrown = 0xFF7A6B63;
}  // namespace lab_kit

// The scale of a lab's design for the height it gets: clamp(height / 400, 1, 1.7).
double labScaleFor(double height);

class LabScaled;
class LabWarnTimer;

// The page of one lab. `view` fills it.
class LabScaffold : public SimShellPage {
    Q_OBJECT
public:
    LabScaffold(SimShell shell, QString labId, QGraphicsItem* parent = nullptr);
    const QString& labId() const { return m_labId; }
    void setView(QGraphicsWidget* view) { setContent(view); }
    // Leaves the lab: back where the learner came from, or to the labs screen.
    void leaveLab() { leave(QStringLiteral("/labs")); }
    // The lab shows its result with these stars: the lab counts as done on the labs list, which
    // shows the best stars it has given.
    void recordResult(const std::array<bool, 3>& stars);
    // Sets the page's view up: `build` lays the lab out for the design width it is given (the
    // returned view calls it again on `rebuild`), and a system back request (Escape) closes the
    // page when `backLeaves` says so, else runs `stepBack`.
    LabScaled* buildPage(std::function<QGraphicsWidget*(double designWidth)> build,
                         std::function<bool()> backLeaves, std::function<void()> stepBack);
    // What the page's step table does: `go` shows a step, a refused step shows the page's
    // warning through `warn`, and leaving cancels the warning's time first.
    template <class Step>
    LabStepActions<Step> stepMoves(LabWarnTimer& timer, std::function<void(Step)> go,
                                   std::function<void()> warn);

private:
    QString m_labId;
};

// Lays out `builder(W / s)` at (W / s) × (H / s) and shows it scaled by s = labScaleFor(H).
// `rebuild` calls the builder again (after a change of the lab's state).
class LabScaled : public QGraphicsWidget {
    Q_OBJECT
public:
    using Builder = std::function<QGraphicsWidget*(double designWidth)>;
    explicit LabScaled(Builder builder, QGraphicsItem* parent = nullptr);
    void rebuild();
    double scale() const { return m_scale; }
    double designWidth() const { return m_designWidth; }
    QGraphicsWidget* content() const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;

private:
    Builder m_builder;
    platform::ui::ScaledHost* m_host;
    double m_scale = 1;
    double m_designWidth = -1;
};

struct LabHeaderDef {
    QString backKey;
    QString title;       // translated
    QStringList steps;   // translated
    int current = 0;
    std::function<void()> onBack;
    bool showSteps = true;
    bool closeIcon = false;
};
QGraphicsWidget* labHeader(const LabHeaderDef& def);
// The step pills alone; pill i carries the key "lab-step-<i>".
QGraphicsWidget* labStepper(const QStringList& steps, int current);

// A lab page's content: the header 48 high over `body`, `gap` below it, inside margins of 16 at
// the sides, 10 above and 12 below.
QGraphicsWidget* labPageColumn(QGraphicsWidget* header, QGraphicsWidget* body, double gap);
// A working step's row: the stage takes the free width, the panel `panelW` at its right, 12
// between them.
QGraphicsWidget* labStageRow(QGraphicsWidget* stage, QGraphicsWidget* panel, double panelW);
// The content of a lab page `w` wide whose numbered steps end in a result: the header (back on
// the steps, close and no step pills on the result) over the working step's stage and panel
// (the panel 32 % of the width inside the margins, within 250 … 330), or over the result built
// for the width inside the margins.
struct LabStepsContentDef {
    QString backKey;
    QString title;      // translated
    QStringList steps;  // translated
    int step = 0;       // the current step; the result comes after the last numbered one
    bool result = false;
    std::function<void()> onBack;
    std::function<QGraphicsWidget*()> stage, panel;
    std::function<QGraphicsWidget*(double w)> resultBody;
};
QGraphicsWidget* labStepsContent(double w, const LabStepsContentDef& def);

// Sets up the view a lab's stage painter draws in. A stage is many middling smooth shapes, and Qt
// hands each of them to its raster fill thread on its own; the view paints there instead, which
// costs one hand-off a frame (the stage painters touch nothing bound to the GUI thread).
void labStageViewSetUp(platform::ui::PainterView* view);

// ---- controls ----
platform::ui::BoxStyle labCardDeco();
QPen labStroke(double width, quint32 colour = lab_kit::kInk);

QGraphicsWidget* labBigButton(quint32 fill, quint32 content, const QString& icon,
                              const QString& key, const QString& label, std::function<void()> onTap);
// A big button sharing a row with another: the big button from 128 wide, else the same sticker
// showing only its label.
QGraphicsWidget* labHalfButton(double width, quint32 fill, quint32 content, const QString& icon,
                               const QString& key, const QString& label, std::function<void()> onTap);
QGraphicsWidget* labNextButton(const QString& key, const QString& label, std::function<void()> onTap);
// A white square 46 × 46 sticker button holding an icon (a stepper's minus or plus); `label`, a
// source text, is its accessible name.
QGraphicsWidget* labSquareButton(const QString& icon, const QString& key, const QString& label,
                                 std::function<void()> onTap);
// Whether the next button shows its arrow at this inner width.
bool labNextShowsArrow(double innerWidth);
struct LabFlexOptions {
    quint32 bg = 0xFFFFFFFF;
    quint32 fg = lab_kit::kInk;
    bool strong = false;
};
QGraphicsWidget* labFlexButton(const QString& key, const QString& label, std::function<void()> onTap,
                               LabFlexOptions options = {});
// A selectable tile: `content` `sidePadding` in from the 3-wide outline at the left and right.
QGraphicsWidget* labTile(QGraphicsWidget* content, const QString& key, std::function<void()> onTap,
                         bool selected, double height = 42, double sidePadding = 10);
// The look a tile shows now: 0 not selected … 1 selected (150 ms between the two).
double labTileLook(const QGraphicsItem* tile);
// `text` is shown as given (translate it first).
QGraphicsWidget* labPill(const QString& text, quint32 fill, quint32 textColour, double size,
                         const QString& key = {});
struct LabMeterDef {
    QString label;  // source text
    quint32 colour = lab_kit::kBlue;
    double fraction = 0;
    double labelW = 0;
    std::optional<QString> trailing;  // shown as given
    double trailingW = 0;
    QString key;
};
// A lab's sound through the app's lab sound service, and a haptic.
void labPlay(LabSound sound);
void labHaptic(platform::media::Haptic haptic);

QGraphicsWidget* labMeter(const LabMeterDef& def);
// The filled share of a meter's bar.
double labMeterFill(double fraction);
// Sets a meter's fraction (its bar moves there in 260 ms) and its trailing text in place, for a
// page that keeps its items while a control is held.
void labMeterUpdate(QGraphicsWidget* meter, double fraction, const QString& trailing);
// The share a keyed meter's bar (key "<key>-bar") shows now; a new fraction takes 260 ms.
double labMeterShown(const QGraphicsItem* bar);

// A page rebuilds its controls on every change of its lab, so a control that animates between
// two looks takes the look its predecessor of the same key was showing and moves on from there.
// `LabScaled::rebuild` hands the old page's keyed controls to the new ones.
class LabLookCarrier {
public:
    virtual ~LabLookCarrier() = default;
    virtual void carryFrom(const LabLookCarrier& old) = 0;
};
void labCarryLooks(QGraphicsItem* from, QGraphicsItem* to);
QGraphicsWidget* labStat(const QString& value, const QString& caption, quint32 fill,
                         const QString& key = {});
QGraphicsWidget* labCritChip(const QString& text, bool met, const QString& key = {});
// The result stars; star i keyed "<prefix>-star-<i>-<true|false>", 44 wide in the middle of
// three and 36 otherwise.
QGraphicsWidget* labStars(const std::vector<bool>& stars, const QString& keyPrefix);
// The ten-point star of a box: point k at k·36° − 90° from (w/2, 0.54h), radius 0.47w (even k)
// or 0.48 of that (odd k).
QPainterPath labStarPath(QSizeF size);
class LabStarPainter : public platform::ui::Painter {
public:
    explicit LabStarPainter(bool filled) : m_filled(filled) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    bool m_filled;
};
QGraphicsWidget* labLearnedBox(const QStringList& sources);

// A step's bottom row: the "ДАХИН" control (key `againKey`), 8, and `main` filling the rest of
// `rowW`. The control is the strong flexible button as wide as its label plus 24 (at most 0.42 of
// the row); when that does not fit beside `mainLabel` (a source text in the next button's style)
// it turns into a round 46 × 46 refresh button that keeps "ДАХИН" as its accessible name.
QGraphicsWidget* labAgainRow(double rowW, const QString& againKey, std::function<void()> onAgain,
                             QGraphicsWidget* main, const QString& mainLabel);
// A white information chip at most `maxW` wide: a one-line value over a caption (both shown as
// given); the chip takes `key`, its value `key` + "-title" and its caption `key` + "-caption".
QGraphicsWidget* labInfoChip(const QString& value, const QString& caption, const QString& key,
                             double valueSize, double maxW);
// The chip's title or caption (or any fitted text) keyed `key` under `root`, to update its text in
// place while a value counts; null when there is none.
FitText* labKeyedText(QGraphicsItem* root, const QString& key);

// A wait's clock chip on yellow: the clock face at `turn` (LabClockFacePainter) beside the time
// gone by (`value`, translated, keyed `valueKey`) over the wait's scale (`scale`, a source text).
// `face` receives the face's view, for the ticks to move its hand.
struct LabClockChipDef {
    double turn = 0;
    QString value;
    QString valueKey;
    QString scale;
    QString chipKey;
    QString faceKey;  // none when empty
};
QGraphicsWidget* labClockChip(const LabClockChipDef& def, platform::ui::PainterView*& face);
// Moves a clock chip on: its face to `turn` and its time to `value`.
void labClockChipSet(QGraphicsItem* root, platform::ui::PainterView* face, double turn, const QString& valueKey,
                     const QString& value);

// The result panel's row of three buttons in widths 2 : 3 : 2: start over (strong), try a
// variation (yellow) and "БУСАД ЛАБ" (orange, strong), each with its key and action.
struct LabResultAction {
    QString key;
    QString label;  // source text
    std::function<void()> onTap;
};
QGraphicsWidget* labResultButtons(const LabResultAction& restart, const LabResultAction& variation,
                                  const LabResultAction& otherLabs);
// Any row of result buttons, 8 apart, each `weight` parts of the row's width in its own look.
struct LabResultButton {
    LabResultAction action;
    LabFlexOptions look;
    int weight = 1;
};
QGraphicsWidget* labResultButtons(const std::vector<LabResultButton>& buttons);

// ---- the parts every lab page repeats ----
// `text` with its first letter in upper case (a word the tables keep in lower case, "сода").
QString labUpperFirst(QString text);

// A framed box around `child`: fill, an ink border, rounded corners and padding.
struct LabBoxLook {
    quint32 fill = 0xFFFFFFFF;
    quint32 border = lab_kit::kInk;
    double borderWidth = 2.5;
    double radius = 12;
    QMarginsF padding;
    double shadow = 0;  // the sticker shadow's drop, none at 0
};
QGraphicsWidget* labBox(QGraphicsWidget* child, const LabBoxLook& look);
// The white lab card (`labCardDeco`) around `child`, 14 in at the sides and 12 above and below.
QGraphicsWidget* labPanelCard(QGraphicsWidget* child,
                              const QMarginsF& padding = QMarginsF(14, 12, 14, 12));
// The stage's card: the lab card around `inside`, keyed `key`. Nothing clips `inside`: a clip with
// curves would turn the raster engine's fast paths off for the whole stage on every frame, so the
// stage keeps within the card's rounded inside itself (its floor in `labFloorShape`).
QGraphicsWidget* labStageCard(QGraphicsWidget* inside, const QString& key);

// A working step's panel: the step's title (a source text, keyed `titleKey`; `trailing` at its
// right when given), 8, `body` in the free height, 8 and `bottom` (the step's buttons). A body
// taller than its room scrolls ("lab-step-scroll") and shows it: a bar in the card's margin
// ("lab-step-bar"), a fade over each edge with more beyond it ("lab-step-fade-start",
// "lab-step-fade-end"), and the wheel, a drag and the keyboard (a stop of the focus order) move it.
QGraphicsWidget* labStepPanel(const QString& title, const QString& titleKey, QGraphicsWidget* body,
                              QGraphicsWidget* bottom, QGraphicsWidget* trailing = nullptr);

// `body` in a vertical scroll that says so when it is taller than its room, as a step's body does:
// a bar beside it, a fade over an edge with more beyond it, and the keyboard moves it; keyed
// `prefix` + "-scroll", "-bar", "-fade-start" and "-fade-end".
QGraphicsWidget* labScrollBody(QGraphicsWidget* body, const QString& prefix);

// The result's row: `left` `leftW` wide, 12, `right` in the rest.
QGraphicsWidget* labSplitRow(QGraphicsWidget* left, QGraphicsWidget* right, double leftW);

// The result's card: the stars (keyed by `keyPrefix`), `picture` in the free height, the name
// (a source text, keyed `nameKey` when given), the stat tiles in rows of two (an odd last one
// takes its row alone) and `buttons` below them, 8 apart, when given.
struct LabResultCardDef {
    std::array<bool, 3> stars{};
    QString keyPrefix;
    QGraphicsWidget* picture = nullptr;
    QString name;
    QString nameKey;
    std::vector<QGraphicsWidget*> stats;
    std::vector<QGraphicsWidget*> buttons;
};
QGraphicsWidget* labResultCard(const LabResultCardDef& def);

// The result's information card: "{0} од авлаа!" (keyed "<keyPrefix>-stars-title"), 8, then
// scrolling `chips` (none when null), 10 and the learned box (none without texts); `footer` 8
// below the scroll when given; 10 and the result buttons. The scroll ("lab-result-scroll") shows
// that it does, as a step's body does ("lab-result-bar", "lab-result-fade-start", "-fade-end").
struct LabResultInfoDef {
    QString keyPrefix;
    int starCount = 0;
    QGraphicsWidget* chips = nullptr;
    QStringList learned;  // source texts
    QGraphicsWidget* footer = nullptr;
    LabResultAction restart, variation, otherLabs;
    // When given, the row of buttons instead of the three above.
    std::vector<LabResultButton> buttons;
};
QGraphicsWidget* labResultInfo(const LabResultInfoDef& def);

// Where the status pill stands on the floor strip of a stage `stage` whose floor is `floorH`
// high: 12 in from the left, `width` wide, between 22 and 28 high, centred in the strip (3 … 9
// above the card's bottom).
QRectF labFloorPillRect(const QRectF& stage, double floorH, double width);
double labFloorPillHeight(double floorH);

// ---- time ----
// A lab stage's clock: seconds since it started, 0 on its first tick, at most 0.1 s a tick (a
// stalled frame does not make the stage jump), standing still while `owner` is hidden.
class LabStageClock {
public:
    LabStageClock(const QGraphicsItem* owner, std::function<void(double seconds)> onTick);
    // A restart's first tick adds nothing: the time the clock stood still is not counted.
    void start()
    {
        m_last = -1;
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    bool running() const { return m_ticker.isActive(); }
    double value() const { return m_value; }

private:
    platform::time::Ticker m_ticker;
    std::function<void(double)> m_onTick;
    double m_value = 0;
    platform::time::Micros m_last = -1;
};

// The warning pill's time: each `restart` cancels the running one and calls `expired` after
// 2200 ms (or the time it was made with) unless it is restarted or cancelled first (also when
// its owner goes).
class LabWarnTimer {
public:
    static constexpr int kMs = 2200;
    explicit LabWarnTimer(int ms = kMs)
        : m_ms(ms)
    {
    }
    int ms() const { return m_ms; }
    void restart(std::function<void()> expired);
    // A step's warning: a medium haptic and `shown` true until the time runs out, then `shown`
    // false and `changed` (nothing once `owner` has left its scene). The caller shows it.
    void show(bool& shown, const QGraphicsItem* owner, std::function<void()> changed);
    void cancel() { m_timer.cancel(); }
    bool running() const { return m_timer.isActive(); }

private:
    platform::time::Timer m_timer;
    int m_ms = kMs;
};

template <class Step>
LabStepActions<Step> LabScaffold::stepMoves(LabWarnTimer& timer, std::function<void(Step)> go,
                                            std::function<void()> warn)
{
    return {.go = std::move(go),
            .warn = [warn = std::move(warn)](const char*) { warn(); },
            .leave =
                [this, &timer] {
                    timer.cancel();
                    leaveLab();
                }};
}

// ---- motion input ----
// A lab starts these while the step that takes the motion shows and stops them when it leaves.
// On the desktop there is no sensor: start and stop do nothing and the handler is never called;
// the labs' on-screen buttons do the same actions.
class ShakeDetector {
public:
    explicit ShakeDetector(std::function<void()> onShake) : m_onShake(std::move(onShake)) {}
    void start() { m_running = true; }
    void stop() { m_running = false; }
    bool running() const { return m_running; }

private:
    std::function<void()> m_onShake;
    bool m_running = false;
};
class TiltDetector {
public:
    explicit TiltDetector(std::function<void(bool tilted)> onTilt) : m_onTilt(std::move(onTilt)) {}
    void start() { m_running = true; }
    void stop() { m_running = false; }
    bool running() const { return m_running; }

private:
    std::function<void(bool)> m_onTilt;
    bool m_running = false;
};

}  // namespace zirvel
