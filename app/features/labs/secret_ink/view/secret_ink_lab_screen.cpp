#include "app/features/labs/secret_ink/view/secret_ink_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::secret_ink {

namespace ui = platform::ui;
namespace curves = platform::time::curves;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kPeach = 0xFFFDE2D6;
constexpr quint32 kWonGoal = 0xFFFFF6EA;

QString inkName(SecretInkKind kind)
{
    return zirvel::tr(QString::fromUtf8(secretInkName(kind)));
}

QString wordText(int index)
{
    return zirvel::tr(QString::fromUtf8(kSecretInkWords[std::clamp(index, 0, 2)]));
}

TextStyle brownBody(double size, int weight = 600)
{
    return AppText::body(size, {.color = kBrown, .height = 1.25, .weight = weight});
}

// A filled circle `d` across with a dark outline, for an ink's swatch or the dried badge.
class DotPainter : public ui::Painter {
public:
    DotPainter(QColor fill, double outline, bool check)
        : m_fill(fill)
        , m_outline(outline)
        , m_check(check)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double r = std::min(size.width(), size.height()) / 2;
        const QPointF c(size.width() / 2, size.height() / 2);
        p.setBrush(m_fill);
        p.setPen(m_outline > 0 ? QPen(QColor::fromRgba(kInk), m_outline) : Qt::NoPen);
        p.drawEllipse(c, r - m_outline / 2, r - m_outline / 2);
        if (m_check) {
            QPainterPath tick(c + QPointF(-0.45 * r, 0));
            tick.lineTo(c + QPointF(-0.1 * r, 0.35 * r));
            tick.lineTo(c + QPointF(0.5 * r, -0.35 * r));
            p.strokePath(tick, QPen(Qt::white, std::max(1.5, 0.25 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto* o = dynamic_cast<const DotPainter*>(&old);
        return !o || o->m_fill != m_fill || o->m_check != m_check;
    }

private:
    QColor m_fill;
    double m_outline;
    bool m_check;
};

QGraphicsWidget* dot(QColor fill, double d, double outline, bool check = false)
{
    return new ui::SizedBox(QSizeF(d, d), new ui::PainterView(std::make_shared<DotPainter>(fill, outline, check)));
}

}  // namespace

double SecretInkLabScreen::Run::at(double now, double seconds) const
{
    if (start < 0)
        return fixed;
    return std::clamp((now - start) / seconds, 0.0, 1.0);
}

double SecretInkLabScreen::Glide::at(double now) const
{
    if (seconds <= 0)
        return to;
    const double k = std::clamp((now - start) / seconds, 0.0, 1.0);
    return from + (to - from) * curve(k);
}

void SecretInkLabScreen::Glide::toward(double now, double target, double secs, platform::time::Curve c)
{
    if (target == to)
        return;
    from = at(now);
    to = target;
    start = now;
    seconds = secs;
    curve = std::move(c);
}

SecretInkLabScreen::SecretInkLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("secret-ink"), parent)
    , m_clock(this, [this](double) { tick(); })
    , m_steps({{.step = SecretInkStep::write,
                .next = SecretInkStep::heat,
                .ready = [this] { return !m_lab.papers().empty(); },
                // Every visit to the lamp starts cold.
                .undo = {}},
               {.step = SecretInkStep::heat,
                .next = SecretInkStep::result,
                .back = SecretInkStep::write,
                .ready = [this] { return m_lab.heat > 0; },
                .undo = [this] { m_lab.resetHeat(); }},
               // Back from the result keeps the heat it was given.
               {.step = SecretInkStep::result, .back = SecretInkStep::heat}},
              stepMoves<SecretInkStep>(
                  m_flashTimer, [this](SecretInkStep step) { go(step); }, [this] { showFlash(); }))
{
    for (SecretInkKind k : kSecretInks)
        m_cards[k];
    // The system back (Escape) closes the result page as it closes every lab's; the header's
    // arrow still steps back to the lamp.
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_step == SecretInkStep::result || m_steps.backLeaves(m_step); },
                         [this] { back(); });
    m_clock.start();
}

SecretInkLabScreen::~SecretInkLabScreen()
{
    m_flashTimer.cancel();
    m_clock.stop();
}

void SecretInkLabScreen::rebuild()
{
    retarget();
    m_scaled->rebuild();
}

// Sets where the animated looks are heading for the lab's state now.
void SecretInkLabScreen::retarget()
{
    const double t = m_clock.value();
    const SecretInkPhase phase = m_lab.phase;
    const double opacity = phase == SecretInkPhase::blank ? 0 : phase == SecretInkPhase::wet ? 0.75 : 0.06;
    if (phase == SecretInkPhase::dry)
        m_wordOpacity.toward(t, opacity, kDryS, platform::time::interval(0.9, 1.0));
    else
        m_wordOpacity.toward(t, opacity, 0.15);
    m_glow.toward(t, m_lab.heat, 0.5);
    const bool scorched = m_lab.heat >= SecretInkLab::kMaxHeat;
    const double toast = m_lab.heat >= 5 ? 1 : m_lab.heat == 4 ? 0.3 : 0;
    for (auto& [kind, g] : m_cards) {
        g.toast.toward(t, toast, 0.5);
        g.edge.toward(t, scorched ? 1 : 0, 0.5);
        g.scorch.toward(t, scorched ? 1 : 0, 0.6, curves::easeInOut);
        g.level.toward(t, secretInkDevLevel(kind, m_lab.heat), 0.8, curves::easeOut);
        g.opacity.toward(t, m_lab.paperOpacity(kind), 0.7, curves::easeOut);
        const double tilt = kind == SecretInkKind::lemon ? -2 : kind == SecretInkKind::milk ? 1.5 : -1;
        g.tilt.toward(t, scorched ? 1.6 * tilt : tilt, 0.6, curves::easeInOut);
    }
}

SecretInkCardLook SecretInkLabScreen::cardLook(SecretInkKind kind, double fontSize) const
{
    const double t = m_clock.value();
    const CardGlides& g = m_cards.at(kind);
    const bool scorched = m_lab.heat >= SecretInkLab::kMaxHeat;
    SecretInkCardLook look;
    look.kind = kind;
    look.word = wordText(m_lab.wordOf(kind));
    look.fontSize = fontSize;
    look.fill = ui::blendToward(QColor::fromRgba(0xFFFFFDF7), QColor::fromRgba(0xFFEBC995), g.toast.at(t));
    look.border = ui::blendToward(QColor::fromRgba(kInk), secretInkScorchedEdge(), g.edge.at(t));
    look.text = scorched ? secretInkScorchedText() : secretInkBrown(kind);
    look.scorch = g.scorch.at(t);
    look.level = g.level.at(t);
    look.opacity = g.opacity.at(t);
    look.tilt = g.tilt.at(t);
    return look;
}

void SecretInkLabScreen::tick()
{
    showStage();
}

void SecretInkLabScreen::showStage()
{
    if (!m_stageView || m_stageSize.isEmpty())
        return;
    const double t = m_clock.value();
    SecretInkStageLook look;
    look.step = m_step;
    look.ink = m_lab.ink;
    look.word = wordText(m_lab.word);
    look.phase = m_lab.phase;
    look.wordOpacity = m_wordOpacity.at(t);
    look.stroke = m_writeAnim.at(t, kStrokeS);
    look.drying = m_dryAnim.at(t, kDryS);
    look.seed = m_writes;
    look.heat = m_lab.heat;
    look.glow = m_glow.at(t);
    look.loop = m_loopStart >= 0 ? std::fmod((t - m_loopStart) / kLoopS, 1.0) : 0;
    if (m_step == SecretInkStep::heat)
        for (SecretInkKind k : m_lab.papers())
            look.cards.push_back(cardLook(k, 30));
    m_stagePainter = std::make_shared<SecretInkStagePainter>(std::move(look), m_cache);
    m_stageView->setPainter(m_stagePainter);
}

void SecretInkLabScreen::go(SecretInkStep step)
{
    m_flashTimer.cancel();
    m_flash = false;
    if (step == SecretInkStep::heat && m_step == SecretInkStep::write)
        m_lab.resetHeat();
    m_step = step;
    if (step == SecretInkStep::heat) {
        if (m_loopStart < 0)
            m_loopStart = m_clock.value();
    } else {
        m_loopStart = -1;
    }
    if (step == SecretInkStep::result)
        labPlay(LabSound::ding);
    rebuild();
}

void SecretInkLabScreen::next()
{
    m_steps.next(m_step);
}

void SecretInkLabScreen::back()
{
    m_steps.back(m_step);
}

void SecretInkLabScreen::restart()
{
    m_writeAnim.set(0);
    m_dryAnim.set(0);
    m_lab.reset();
    go(SecretInkStep::write);
}

void SecretInkLabScreen::showFlash()
{
    m_flashTimer.show(m_flash, this, [this] { rebuild(); });
    rebuild();
}

void SecretInkLabScreen::pickInk(SecretInkKind kind)
{
    if (kind == m_lab.ink) {
        labHaptic(Haptic::SelectionClick);
        return;
    }
    m_writeAnim.set(0);
    m_dryAnim.set(0);
    m_lab.pickInk(kind);
    labPlay(LabSound::drip);
    rebuild();
}

void SecretInkLabScreen::pickWord(int index)
{
    labHaptic(Haptic::SelectionClick);
    if (index == m_lab.word)
        return;
    m_writeAnim.set(0);
    m_dryAnim.set(0);
    m_lab.pickWord(index);
    rebuild();
}

void SecretInkLabScreen::write()
{
    m_dryAnim.set(0);
    m_lab.write();
    ++m_writes;
    m_writeAnim.run(m_clock.value());
    labPlay(LabSound::drip);
    labHaptic(Haptic::LightImpact);
    rebuild();
}

void SecretInkLabScreen::dry()
{
    switch (m_lab.phase) {
    case SecretInkPhase::blank:
        showFlash();
        return;
    case SecretInkPhase::dry:
        labHaptic(Haptic::SelectionClick);
        return;
    case SecretInkPhase::wet:
        break;
    }
    // A running stroke ends at once: the swab goes back to rest.
    m_writeAnim.set(1);
    m_lab.dry();
    m_dryAnim.run(m_clock.value());
    labPlay(LabSound::whoosh);
    rebuild();
}

void SecretInkLabScreen::heatUp()
{
    if (!m_lab.heatUp()) {
        labHaptic(Haptic::HeavyImpact);
        return;
    }
    m_flashTimer.cancel();
    m_flash = false;
    labPlay(LabSound::hiss);
    labHaptic(m_lab.heat < SecretInkLab::kMaxHeat ? Haptic::LightImpact : Haptic::HeavyImpact);
    rebuild();
}

void SecretInkLabScreen::resetHeat()
{
    m_lab.resetHeat();
    m_flashTimer.cancel();
    m_flash = false;
    labPlay(LabSound::whoosh);
    rebuild();
}

QGraphicsWidget* SecretInkLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_stageSize = {};
    m_stagePainter.reset();
    const bool result = m_step == SecretInkStep::result;
    const QStringList steps{zirvel::tr(QStringLiteral("Бичих")), zirvel::tr(QStringLiteral("Халаах"))};
    auto* header = labHeader({.backKey = QStringLiteral("ink-back"),
                              .title = zirvel::tr(QStringLiteral("Нууц бичиг")),
                              .steps = steps,
                              .current = result ? int(steps.size()) - 1 : int(m_step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = false});
    // The panel's body is built compact when less than 190 is left for it.
    const double designH = m_scaled && m_scaled->scale() > 0 ? m_scaled->size().height() / m_scaled->scale() : 400;
    const bool compact = designH - 78 - 24 - 23 - 16 - 46 < 190;
    const double panelW = std::clamp(0.35 * (w - 32), 250.0, 300.0);
    return labPageColumn(header, labStageRow(stage(), panel(panelW, compact), panelW), 8);
}

QGraphicsWidget* SecretInkLabScreen::nextButton(const char* label, bool strong)
{
    const QString key = QStringLiteral("ink-next");
    if (strong)
        return labNextButton(key, QString::fromUtf8(label), [this] { next(); });
    // Pale until the next step can be reached; a press still asks, and flashes the pill.
    auto* text = labFitText(zirvel::tr(QString::fromUtf8(label)),
                            AppText::display(15, {.color = kGreyBrown, .letterSpacing = 0.8, .weight = 900}), 1, 9,
                            Qt::AlignCenter);
    auto* row = new ui::Row;
    row->setMainAlign(ui::MainAlign::Center);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(text, 1, ui::FlexFit::Loose);
    auto* arrow = new EmojiIcon(QStringLiteral("→"), 19);
    row->addSpacing(6);
    row->add(arrow);
    auto* button = new StickerButton(row, [this] { next(); });
    button->setFullWidth(true);
    button->setBackground(kCream);
    button->setForeground(kGreyBrown);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(4);
    button->setPadding(QMarginsF(8, 0, 8, 0));
    button->setObjectName(key);
    button->setData(0, false);
    ui::setSemantics(button, {.label = zirvel::tr(QString::fromUtf8(label)), .role = ui::SemanticsRole::Button});
    return new ui::SizedBox(QSizeF(-1, 44), button);
}

QGraphicsWidget* SecretInkLabScreen::panel(double panelW, bool compact)
{
    const double innerW = panelW - 28;
    QString title;
    QGraphicsWidget* body = nullptr;
    QGraphicsWidget* bottom = nullptr;
    switch (m_step) {
    case SecretInkStep::write:
        title = QStringLiteral("1. Бэх сонгоод бич");
        body = writeBody(compact, innerW);
        bottom = nextButton("ДАРААХ", !m_lab.papers().empty());
        break;
    case SecretInkStep::heat:
        title = QStringLiteral("2. Халааж илрүүл");
        body = heatBody(compact);
        bottom = labAgainRow(innerW, QStringLiteral("ink-reset"), [this] { resetHeat(); },
                             nextButton("ДҮН ХАРАХ", m_lab.heat > 0), QStringLiteral("ДҮН ХАРАХ"));
        break;
    case SecretInkStep::result:
        title = QStringLiteral("Од бүр юуных вэ?");
        body = resultBody(compact);
        bottom = labAgainRow(innerW, QStringLiteral("ink-restart"), [this] { restart(); },
                             labFlexButton(QStringLiteral("ink-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                                           [this] { SimShellPage::go(QStringLiteral("/labs")); },
                                           {.bg = kOrange, .fg = 0xFFFFFFFF, .strong = true}),
                             QStringLiteral("БУСАД ЛАБ"));
        break;
    }
    return labStepPanel(title, QStringLiteral("ink-panel-title"), body, bottom);
}

QGraphicsWidget* SecretInkLabScreen::writeBody(bool compact, double innerW)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* inks = new ui::Row;
    inks->setSpacing(6);
    for (SecretInkKind kind : kSecretInks) {
        const QString key = QString::fromLatin1(secretInkKey(kind));
        auto* inside = new ui::Column;
        inside->setCrossAlign(ui::CrossAlign::Center);
        inside->setMainAlign(ui::MainAlign::Center);
        inside->add(dot(secretInkColour(kind), compact ? 12 : 14, 2));
        inside->addSpacing(2);
        inside->add(labFitText(QString::fromUtf8(secretInkName(kind)), AppText::body(11.5, {.color = kInk, .weight = 800}),
                               1, 8, Qt::AlignCenter));
        QGraphicsWidget* content = inside;
        if (m_lab.isDried(kind)) {
            auto* badge = dot(QColor::fromRgba(kGreen), 15, 0, true);
            badge->setObjectName(QStringLiteral("ink-dried-") + key);
            badge->setAcceptedMouseButtons(Qt::NoButton);
            auto* corner = new ui::Row;
            corner->setMainAlign(ui::MainAlign::End);
            corner->setCrossAlign(ui::CrossAlign::Start);
            corner->add(badge);
            auto* stack = new ui::Stack;
            stack->add(inside);
            stack->add(corner);
            content = stack;
        }
        const bool chosen = kind == m_lab.ink;
        auto* tile = labTile(content, QStringLiteral("ink-ink-") + key, [this, kind] { pickInk(kind); }, chosen,
                             compact ? 40 : 48, 4);
        ui::setSemantics(tile, {.label = inkName(kind), .role = ui::SemanticsRole::Button, .selected = chosen});
        inks->addFlex(tile);
    }
    column->add(inks);
    column->addSpacing(6);
    auto* words = new ui::Row;
    words->setSpacing(4);
    for (int i = 0; i < 3; ++i) {
        auto* text = labFitText(QString::fromUtf8(kSecretInkWords[i]), AppText::display(13, {.color = kInk, .weight = 900}),
                                1, 8, Qt::AlignCenter);
        words->addFlex(labTile(text, QStringLiteral("ink-word-") + QString::number(i), [this, i] { pickWord(i); },
                               i == m_lab.word, compact ? 32 : 34, 2));
    }
    column->add(words);
    column->addSpacing(compact ? 6 : 8);
    const double half = (innerW - 6) / 2;
    auto* actions = new ui::Row;
    actions->setSpacing(6);
    actions->addFlex(labHalfButton(half, kOrange, 0xFFFFFFFF, QStringLiteral("✏"), QStringLiteral("ink-write"),
                                QStringLiteral("БИЧИХ"), [this] { write(); }));
    actions->addFlex(labHalfButton(half, 0xFFFFFFFF, kInk, QStringLiteral("💨"), QStringLiteral("ink-dry"),
                                QStringLiteral("ХАТААХ"), [this] { dry(); }));
    column->add(actions);
    column->addSpacing(compact ? 6 : 8);
    column->add(labFitText(QStringLiteral("Хатахаар бичиг алга болно. Гурван бэхээр бичээд харьцуул!"),
                           brownBody(compact ? 11 : 11.5), 4, 8));
    return column;
}

QGraphicsWidget* SecretInkLabScreen::heatBody(bool compact)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const size_t papers = m_lab.papers().size();
    const char* prompt = papers >= 3   ? "Гурван цаасаа чийдэнгийн доор зөөлөн халаа. Аль бичиг нь гарч ирэх вэ?"
                         : papers == 2 ? "Хоёр цаасаа чийдэнгийн доор зөөлөн халаа. Аль бичиг нь гарч ирэх вэ?"
                                       : "Цаасаа чийдэнгийн доор зөөлөн халаа. Бичиг нь гарч ирэх үү?";
    auto* lead = labFitText(QString::fromUtf8(prompt), brownBody(compact ? 11 : 12), 4, 8);
    lead->setObjectName(QStringLiteral("ink-prompt"));
    column->add(lead);
    column->addSpacing(compact ? 5 : 8);
    column->add(labBigButton(kOrange, 0xFFFFFFFF, QStringLiteral("🔥"), QStringLiteral("ink-heat"),
                             QStringLiteral("ХАЛААХ"), [this] { heatUp(); }));
    column->addSpacing(compact ? 5 : 8);
    auto* bar = new ui::Row;
    bar->setSpacing(3);
    for (int i = 1; i <= SecretInkLab::kMaxHeat; ++i) {
        const bool on = m_lab.heat >= i;
        const quint32 fill = !on ? kCream : i == 5 ? kRed : secretInkHeatOrange().rgba();
        auto* cell = labBox(new QGraphicsWidget, {.fill = fill, .borderWidth = 2, .radius = 5});
        cell->setObjectName(QStringLiteral("ink-heat-cell-%1-%2").arg(i).arg(on ? "true" : "false"));
        bar->addFlex(new ui::SizedBox(QSizeF(-1, compact ? 12 : 14), cell));
    }
    column->add(bar);
    column->addSpacing(compact ? 1 : 3);
    auto* scale = new ui::Row;
    const TextStyle scaleStyle = brownBody(compact ? 10 : 11, 700);
    scale->addFlex(labFitText(QStringLiteral("сул"), scaleStyle, 1, 8));
    scale->addSpacing(8);
    scale->addFlex(labFitText(QStringLiteral("хэт халуун"), scaleStyle, 1, 8, Qt::AlignRight | Qt::AlignVCenter));
    column->add(scale);
    column->addSpacing(compact ? 5 : 8);
    column->add(labBox(labFitText(QStringLiteral("Халуун чийдэн, индүүг томчуудтай. Ил гал БҮҮ."),
                                  AppText::body(compact ? 10.5 : 11, {.color = kInk, .height = 1.25, .weight = 700}), 4, 8),
                       {.fill = kPeach, .borderWidth = 2.5, .radius = 12, .padding = QMarginsF(10, 6, 10, 6)}));
    return column;
}

QGraphicsWidget* SecretInkLabScreen::resultBody(bool compact)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const char* goals[] = {"Нууц бичгээ илрүүлсэн", "Цаасыг түлэлгүй халаасан", "Устай харьцуулж шалгасан"};
    const auto stars = m_lab.stars();
    for (int i = 0; i < 3; ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new ui::SizedBox(QSizeF(18, 18), new ui::PainterView(std::make_shared<LabStarPainter>(stars[i]))));
        row->addSpacing(8);
        row->addFlex(labFitText(QString::fromUtf8(goals[i]),
                                AppText::body(compact ? 11.5 : 12, {.color = kInk, .height = 1.2, .weight = 700}), 2, 8));
        auto* goal = labBox(row, {.fill = stars[i] ? kWonGoal : 0xFFFFFFFF,
                                  .borderWidth = 2.5,
                                  .radius = 12,
                                  .padding = QMarginsF(8, 5, 8, 5)});
        goal->setObjectName(QStringLiteral("ink-goal-%1-%2").arg(i).arg(stars[i] ? "true" : "false"));
        column->add(goal);
        column->addSpacing(compact ? 5 : 6);
    }
    column->addSpacing(2 - (compact ? 5 : 6) > 0 ? 2 - (compact ? 5 : 6) : 0);
    column->add(labFitText(QStringLiteral("Дараагийн нууц: содоор бичээд хүрэн байцааны шүүсээр будвал бичиг цэнхэр болно."),
                           brownBody(compact ? 10.5 : 11), 4, 8));
    return column;
}

QGraphicsWidget* SecretInkLabScreen::statusPill()
{
    const SecretInkStatus status = secretInkStatus(m_lab, m_step);
    const quint32 fill = m_flash ? kRed : status.fill;
    auto* pill = labPill(zirvel::tr(QString::fromUtf8(status.text)), fill, m_flash ? 0xFFFFFFFF : kInk, 12,
                         QStringLiteral("ink-status"));
    pill->setData(0, m_flash);
    return pill;
}

QGraphicsWidget* SecretInkLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    // The stage is a few large blended fills and images, not many middling shapes: handing them
    // to the fill thread costs more in the hand-offs than it saves.
    m_stageView->setPaintOnFillThread(false);
    m_stageView->setObjectName(QStringLiteral("ink-stage-drawing"));
    LabStageBoxDef def{.view = m_stageView,
                       .onSize =
                           [this](QSizeF size) {
                               m_stageSize = size;
                               showStage();
                           },
                       .chipMaxW = [](QSizeF size) { return std::max(0.42 * size.width(), 120.0); },
                       .floorH = [](QSizeF) { return SecretInkWriteGeo::kBench; }};
    switch (m_step) {
    case SecretInkStep::write:
        def.chip = labInfoChip(m_lab.ink == SecretInkKind::water ? zirvel::tr(QStringLiteral("Ус (харьцуулах)"))
                                                                 : inkName(m_lab.ink),
                               zirvel::tr(QStringLiteral("хөвөн саваагаар бичнэ")), QStringLiteral("ink-chip"), 17, 1e6);
        def.pill = statusPill();
        break;
    case SecretInkStep::heat: {
        def.pill = statusPill();
        // The inks' names under their papers.
        const std::vector<SecretInkKind> papers = m_lab.papers();
        def.overlays = [papers](QSizeF size, LabStageBox& b) {
            const auto slots = secretInkPaperSlots(size, int(papers.size()));
            for (size_t i = 0; i < slots.size(); ++i) {
                auto* name = labFitText(inkName(papers[i]), AppText::body(12, {.color = kInk, .weight = 800}), 1, 8,
                                        Qt::AlignCenter);
                name->setObjectName(QStringLiteral("ink-paper-") + QString::fromLatin1(secretInkKey(papers[i])));
                b.add(new ui::SizedBox(QSizeF(slots[i].name.width(), 18), name), slots[i].name);
            }
        };
        break;
    }
    case SecretInkStep::result:
        def.overlays = [this](QSizeF size, LabStageBox& b) {
            b.add(resultScene(size), QRectF(0, 0, size.width(), size.height()));
        };
        break;
    }
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("ink-stage-card"));
}

QGraphicsWidget* SecretInkLabScreen::resultScene(QSizeF size)
{
    recordResult(m_lab.stars());
    const double W = size.width();
    const double H = size.height();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("ink")));
    column->addSpacing(4);
    const int count = m_lab.starCount();
    auto* headline = labFitText(count == 3 ? zirvel::tr(QStringLiteral("Гурван од!"))
                                           : zirvel::trCount(QStringLiteral("{0} од"), count),
                                AppText::display(24, {.color = kInk, .weight = 900}), 1, 12, Qt::AlignCenter);
    headline->setObjectName(QStringLiteral("ink-headline"));
    column->add(headline);
    column->addSpacing(3);
    column->add(labFitText(QStringLiteral("Нимбэгний хүчил, сахар цааснаас түрүүлж хүрэн болдог"),
                           AppText::body(12.5, {.color = kBrown, .height = 1.2, .weight = 700}), 2, 8, Qt::AlignCenter));
    column->addSpacing(8);
    const std::optional<SecretInkKind> best = m_lab.bestPaper();
    SecretInkCardLook look = cardLook(best.value_or(SecretInkKind::lemon), 46);
    look.tilt = -2;
    if (!best)
        look.opacity = 0;
    auto* paper = new ui::PainterView(std::make_shared<SecretInkCardPainter>(look, m_cache));
    paper->setObjectName(QStringLiteral("ink-result-paper"));
    const double availW = W - 24;
    const double paperH = std::clamp(H - 12 - 50 - 150, 0.0, 96.0);
    auto* paperRow = new ui::Row;
    paperRow->setMainAlign(ui::MainAlign::Center);
    paperRow->setCrossAlign(ui::CrossAlign::End);
    paperRow->add(new ui::SizedBox(QSizeF(std::max(std::min(availW - 16, 300.0), 0.0), paperH), paper));
    column->addFlex(paperRow);

    // The summary on the bench: each paper's ink and what its writing came to.
    auto* summary = new ui::Row;
    summary->setMainAlign(ui::MainAlign::Center);
    summary->setCrossAlign(ui::CrossAlign::Center);
    summary->setObjectName(QStringLiteral("ink-summary"));
    bool first = true;
    const TextStyle style = AppText::body(12, {.color = kInk, .weight = 800});
    for (SecretInkKind kind : m_lab.papers()) {
        if (!first)
            summary->add(labFitText(QStringLiteral("  ·  "), style, 1, 8));
        first = false;
        if (m_lab.paperRevealed(kind)) {
            summary->add(labFitText(inkName(kind), style, 1, 8));
            summary->addSpacing(3);
            summary->add(dot(QColor::fromRgba(kGreen), 14, 0, true));
        } else {
            const char* text = m_lab.paperOpacity(kind) > 0 ? "{0} — бүдэг гарсан" : "{0} — юу ч гараагүй";
            summary->add(labFitText(zirvel::trArgs(QString::fromUtf8(text), {inkName(kind)}), style, 1, 8));
        }
    }
    auto* scene = new ui::Column;
    scene->setCrossAlign(ui::CrossAlign::Stretch);
    scene->add(new ui::SizedBox(QSizeF(-1, 12)));
    auto* padded = new ui::Row;
    padded->addSpacing(12);
    padded->addFlex(column);
    padded->addSpacing(12);
    scene->addFlex(padded);
    scene->addSpacing(50 - SecretInkWriteGeo::kBench);
    auto* bench = new ui::Row;
    bench->setCrossAlign(ui::CrossAlign::Center);
    bench->addSpacing(10);
    bench->addFlex(summary);
    bench->addSpacing(10);
    scene->add(new ui::SizedBox(QSizeF(-1, SecretInkWriteGeo::kBench), bench));
    return new ui::SizedBox(size, scene);
}

QGraphicsWidget* makeSecretInkLabScreen(SimShell shell)
{
    return new SecretInkLabScreen(shell);
}

}  // namespace zirvel::labs::secret_ink
