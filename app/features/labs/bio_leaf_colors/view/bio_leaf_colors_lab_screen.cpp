#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_lab_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::leaf {

namespace ui = platform::ui;
using namespace lab_kit;
using platform::media::Haptic;

namespace {

constexpr quint32 kMint = 0xFFD6F1E7;
constexpr quint32 kPaleYellow = 0xFFFFF4D6;
constexpr quint32 kPaleBlue = 0xFFDCEFFA;
constexpr quint32 kWhite = 0xFFFFFFFF;

TextStyle noteStyle()
{
    return AppText::body(13, {.color = kBrown, .height = 1.35, .weight = 600});
}

const char* seasonWord(LeafSeason s)
{
    return s == LeafSeason::summer ? "Зун" : "Намар";
}

// The season button's label: always the other season's.
const char* seasonButton(LeafSeason first)
{
    return first == LeafSeason::summer ? "НАМАР" : "ЗУН";
}

QGraphicsWidget* statusBox(const QString& source, const QString& key, quint32 fill, quint32 border)
{
    auto* box = labBox(labFitText(source, AppText::body(12.5, {.color = kInk, .height = 1.3, .weight = 800}), 4, 9),
                       {.fill = fill, .border = border, .borderWidth = 2.5, .radius = 12,
                        .padding = QMarginsF(10, 8, 10, 8)});
    box->setObjectName(key);
    return box;
}

QGraphicsWidget* dot(quint32 colour, double side)
{
    auto* box = labBox(new ui::SizedBox(QSizeF(0, 0)), {.fill = colour, .borderWidth = 1.5, .radius = side / 2});
    return new ui::SizedBox(QSizeF(side, side), box);
}

// A white rounded pill: `inside` with the given border.
QGraphicsWidget* whitePill(QGraphicsWidget* inside, quint32 border, const QString& key, const QMarginsF& padding)
{
    auto* pill = labBox(inside, {.fill = kWhite, .border = border, .borderWidth = 2, .radius = 999, .padding = padding});
    pill->setObjectName(key);
    ui::setIgnoresPointer(pill);
    return pill;
}

}  // namespace

BioLeafColorsLabScreen::BioLeafColorsLabScreen(SimShell shell, QGraphicsItem* parent)
    : LabScaffold(shell, QStringLiteral("bio-leaf-colors"), parent)
    , m_clock(this, [this](double) { tick(); })
    , m_steps({{.step = LeafStep::rub,
                .next = LeafStep::dip,
                .ready = [this] { return m_lab.canAdvance(now()); }},
               {.step = LeafStep::dip,
                .next = LeafStep::compare,
                .back = LeafStep::rub,
                .ready = [this] { return m_lab.canAdvance(now()); },
                .undo =
                    [this] {
                        m_lab.strip.clear();
                        m_runNoticed = false;
                    }},
               {.step = LeafStep::compare,
                .next = LeafStep::result,
                .back = LeafStep::dip,
                .ready = [this] { return m_lab.canAdvance(now()); },
                .undo =
                    [this] {
                        m_lab.compareAt.reset();
                        m_lab.compared = false;
                        m_lab.other.clear();
                        m_compareNoticed = false;
                    }},
               {.step = LeafStep::result}},
              stepMoves<LeafStep>(
                  m_warnTimer, [this](LeafStep step) { go(step); }, [this] { showWarn(); }))
{
    m_scaled = buildPage([this](double w) { return content(w); },
                         [this] { return m_steps.backLeaves(m_lab.step); }, [this] { back(); });
    m_clock.start();
}

BioLeafColorsLabScreen::~BioLeafColorsLabScreen()
{
    m_warnTimer.cancel();
    m_clock.stop();
}

void BioLeafColorsLabScreen::rebuild()
{
    // Laying the page out again would take the press away from a rubbing finger: the stage
    // follows every move, the panel catches up when the finger lifts.
    if (m_finger && m_lab.step == LeafStep::rub) {
        m_panelStale = true;
        return;
    }
    m_scaled->rebuild();
}

void BioLeafColorsLabScreen::go(LeafStep step)
{
    m_finger.reset();
    m_warnTimer.cancel();
    // "ДҮН ХАРАХ" looks once more whether the second strip has finished.
    if (step == LeafStep::result && m_lab.step == LeafStep::compare)
        m_lab.checkCompare(now());
    m_lab.step = step;
    m_warn = false;
    if (step == LeafStep::result)
        labPlay(LabSound::ding);
    rebuild();
}

void BioLeafColorsLabScreen::next()
{
    m_steps.next(m_lab.step);
}

void BioLeafColorsLabScreen::back()
{
    m_steps.back(m_lab.step);
}

void BioLeafColorsLabScreen::restart(std::optional<LeafSeason> first)
{
    m_runNoticed = false;
    m_compareNoticed = false;
    m_lab.reset(first);
    go(LeafStep::rub);
}

QString BioLeafColorsLabScreen::warningText() const
{
    const double t = now();
    switch (m_lab.step) {
    case LeafStep::rub:
        return zirvel::tr(QStringLiteral("Эхлээд навчаа үр!"));
    case LeafStep::dip:
        if (!m_lab.strip.startAt)
            return zirvel::tr(QStringLiteral("Эхлээд туузаа дүр!"));
        if (m_lab.paleRun(t))
            return zirvel::tr(QStringLiteral("Толбо цайвар — дахин үр!"));
        return zirvel::tr(QStringLiteral("Уусгагч өгсөж дуустал хүлээ!"));
    case LeafStep::compare:
        return zirvel::trArgs(QStringLiteral("Эхлээд {0} товчийг дар!"),
                              {zirvel::tr(QString::fromUtf8(seasonButton(m_lab.first)))});
    case LeafStep::result:
        break;
    }
    return {};
}

void BioLeafColorsLabScreen::showWarn()
{
    m_warnText = warningText();
    m_warnTimer.show(m_warn, this, [this] { rebuild(); });
    rebuild();
}

void BioLeafColorsLabScreen::tick()
{
    const double t = now();
    if (m_lab.step == LeafStep::dip && !m_runNoticed && m_lab.runDone(t)) {
        m_runNoticed = true;
        if (!m_lab.paleRun(t)) {
            labPlay(LabSound::bubble);
            labHaptic(Haptic::HeavyImpact);
        }
        rebuild();
    } else if (m_lab.step == LeafStep::compare && !m_compareNoticed && m_lab.checkCompare(t)) {
        m_compareNoticed = true;
        labHaptic(Haptic::MediumImpact);
        rebuild();
    }
    showStage();
    moveLabels();
}

void BioLeafColorsLabScreen::showStage()
{
    if (!m_stageView || !m_geo)
        return;
    const auto hint = leafHintFor(m_lab, *m_geo);
    // The still part is kept as an image and drawn again only when it changes; what moves with
    // the clock is drawn every frame in its own band of the stage, so a frame repaints that band.
    m_stageView->setBackgroundPainter(
        std::make_shared<LeafStagePainter>(*m_geo, m_lab, now(), hint, LeafStageLayer::still));
    if (!m_moveView)
        return;
    const QRectF band = m_geo->movingBand(m_lab.step);
    m_stagePainter =
        std::make_shared<LeafStagePainter>(*m_geo, m_lab, now(), hint, LeafStageLayer::moving, band.topLeft());
    m_moveView->setPainter(m_stagePainter);
}

// The labels move with the bands on every tick: the four pills and the leaders stay the same
// items, only their places and the leaders' ends change.
void BioLeafColorsLabScreen::moveLabels()
{
    if (!m_geo || !m_leaderView)
        return;
    m_labels = leafLabels(m_lab, *m_geo, now());
    std::vector<std::pair<QPointF, QPointF>> leaders;
    const double left = m_geo->labelLeft();
    for (int k = 0; k < 4; ++k) {
        QGraphicsWidget* pill = m_labelPills[k];
        if (!pill)
            continue;
        const auto it = std::find_if(m_labels.begin(), m_labels.end(),
                                     [k](const LeafLabel& l) { return int(l.pigment) == k; });
        if (it == m_labels.end()) {
            pill->setVisible(false);
            continue;
        }
        const double room = std::max(40.0, m_geo->size.width() - 4 - left);
        const double w = std::min(pill->effectiveSizeHint(Qt::PreferredSize).width(), room);
        pill->setGeometry(QRectF(left, it->top, w, 24));
        pill->setVisible(true);
        leaders.emplace_back(it->anchor, QPointF(left, it->top + 12));
    }
    m_leaderView->setPainter(
        std::make_shared<LeafLeaderPainter>(std::move(leaders), m_geo->movingBand(m_lab.step).topLeft()));
}

void BioLeafColorsLabScreen::onStroke(bool wasEnough)
{
    if (m_lab.spotFull() || (m_lab.spotEnough() && !wasEnough)) {
        labPlay(LabSound::pop);
        labHaptic(Haptic::MediumImpact);
    } else {
        labHaptic(Haptic::SelectionClick);
    }
}

void BioLeafColorsLabScreen::rubButton()
{
    const bool noted = m_lab.spotEnough();
    if (m_lab.rubOnce()) {
        onStroke(noted);
        rebuild();
    }
}

void BioLeafColorsLabScreen::rubTravel(double pixels)
{
    if (!m_geo || pixels <= 0)
        return;
    const bool noted = m_lab.spotEnough();
    if (m_lab.rub(pixels / m_geo->rubLeafLength()))
        onStroke(noted);
    showStage();
    rebuild();
}

void BioLeafColorsLabScreen::dip()
{
    if (m_lab.dip(now())) {
        m_runNoticed = false;
        labPlay(LabSound::drip);
        labHaptic(Haptic::MediumImpact);
        rebuild();
    }
}

void BioLeafColorsLabScreen::retry()
{
    m_runNoticed = false;
    m_lab.retryRub();
    go(LeafStep::rub);
}

void BioLeafColorsLabScreen::season()
{
    if (m_lab.startCompare(now())) {
        m_compareNoticed = false;
        labPlay(LabSound::whoosh);
        labHaptic(Haptic::LightImpact);
        rebuild();
    }
}

void BioLeafColorsLabScreen::pointerDown(int id, QPointF at)
{
    if (!m_geo)
        return;
    if (m_lab.step == LeafStep::rub) {
        if (m_geo->rubZone().contains(at))
            m_finger = Finger{id, at, at};
    } else if (m_lab.step == LeafStep::dip && !m_lab.strip.startAt) {
        if (m_geo->dipZone().contains(at))
            m_finger = Finger{id, at, at};
    }
}

void BioLeafColorsLabScreen::pointerMove(int id, QPointF at)
{
    if (!m_finger || m_finger->pointer != id || !m_geo)
        return;
    if (m_lab.step == LeafStep::rub) {
        const QRectF zone = m_geo->rubMoveZone();
        const QPointF last = m_finger->last;
        m_finger->last = at;
        if (zone.contains(at) && zone.contains(last))
            rubTravel(QLineF(last, at).length());
    } else if (m_lab.step == LeafStep::dip) {
        m_finger->last = at;
        if (at.y() - m_finger->start.y() >= m_geo->dipDrag()) {
            m_finger.reset();
            dip();
        }
    }
}

void BioLeafColorsLabScreen::pointerUp(int id)
{
    if (!m_finger || m_finger->pointer != id)
        return;
    m_finger.reset();
    if (m_panelStale)
        rebuild();
}

QGraphicsWidget* BioLeafColorsLabScreen::content(double w)
{
    m_stageView = nullptr;
    m_moveView = nullptr;
    m_leaderView = nullptr;
    m_labelPills = {};
    m_panelStale = false;
    const bool result = m_lab.step == LeafStep::result;
    auto* header = labHeader({.backKey = QStringLiteral("bio-leaf-colors-back"),
                              .title = zirvel::tr(QStringLiteral("Навчны нууц өнгө")),
                              .steps = {zirvel::tr(QStringLiteral("Үрэх")), zirvel::tr(QStringLiteral("Дүрэх")),
                                        zirvel::tr(QString::fromUtf8(seasonWord(otherSeason(m_lab.first))))},
                              .current = int(m_lab.step),
                              .onBack = [this] { back(); },
                              .showSteps = !result,
                              .closeIcon = result});
    QGraphicsWidget* body = nullptr;
    if (result) {
        body = this->result(w - 32);
    } else {
        const double panelW = std::clamp(0.32 * (w - 32), 250.0, 330.0);
        body = labStageRow(stage(), panel(), panelW);
    }
    return labPageColumn(header, body, 8);
}

QGraphicsWidget* BioLeafColorsLabScreen::panel()
{
    const double t = now();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    QString title;
    const QString next = m_lab.step == LeafStep::compare ? QStringLiteral("ДҮН ХАРАХ") : QStringLiteral("ДАРААХ");
    const auto running = [] {
        return statusBox(QStringLiteral("Уусгагч цаасаар дээшээ өгсөж байна."), QStringLiteral("bio-leaf-colors-running"),
                         kPaleBlue, kInk);
    };
    const auto success = [](const char* text) {
        return statusBox(QString::fromUtf8(text), QStringLiteral("bio-leaf-colors-status"), kMint, kGreen);
    };
    switch (m_lab.step) {
    case LeafStep::rub:
        title = QStringLiteral("1. Навчаа үр");
        column->add(labFitText(
            QStringLiteral("Навчин дээгүүр нааш цааш чирж үрээрэй. Олон үрэх тусам толбо тод болно."), noteStyle(), 5,
            10));
        column->addSpacing(10);
        column->add(labMeter({.label = QStringLiteral("Толбо"),
                              .colour = m_lab.first == LeafSeason::summer ? 0xFF427027u : 0xFFE3A21Eu,
                              .fraction = m_lab.spot(),
                              .trailing = zirvel::tr(QString::fromUtf8(m_lab.spotWord())),
                              .trailingW = 84,
                              .key = QStringLiteral("bio-leaf-colors-meter")}));
        column->addSpacing(10);
        column->add(labBigButton(kWhite, kInk, QStringLiteral("↔"), QStringLiteral("bio-leaf-colors-rub"),
                                 QStringLiteral("ҮРЭХ"), [this] { rubButton(); }));
        if (m_lab.spotEnough()) {
            column->addSpacing(10);
            column->add(success(m_lab.spotFull() ? "Толбо маш тод боллоо!" : "Толбо тод боллоо!"));
        }
        break;
    case LeafStep::dip:
        title = QStringLiteral("2. Туузаа дүр");
        if (!m_lab.strip.startAt) {
            column->add(labFitText(QStringLiteral("Туузыг доош чирж уусгагчид дүрээрэй, эсвэл товчийг дараарай."),
                                   noteStyle(), 5, 10));
            column->addSpacing(10);
            column->add(labBigButton(kYellow, kInk, QStringLiteral("⬇"), QStringLiteral("bio-leaf-colors-dip"),
                                     QStringLiteral("ДҮРЭХ"), [this] { dip(); }));
        } else if (!m_lab.runDone(t)) {
            column->add(running());
        } else if (!m_lab.paleRun(t)) {
            column->add(success(m_lab.first == LeafSeason::summer ? "Ногоон толбо 4 өнгө болж ялгарлаа!"
                                                                  : "Шар толбо 2 өнгө болж ялгарлаа!"));
        } else {
            column->add(statusBox(QStringLiteral("Толбо цайвар байсан тул өнгө бараг харагдсангүй. Навчаа олон удаа "
                                                 "үрээрэй."),
                                  QStringLiteral("bio-leaf-colors-pale"), kPaleYellow, kInk));
            column->addSpacing(10);
            column->add(labBigButton(kYellow, kInk, QStringLiteral("🔁"), QStringLiteral("bio-leaf-colors-retry"),
                                     QStringLiteral("ДАХИН ҮРЭХ"), [this] { retry(); }));
        }
        break;
    case LeafStep::compare: {
        const bool toAutumn = otherSeason(m_lab.first) == LeafSeason::autumn;
        title = QStringLiteral("3. ") + zirvel::tr(QString::fromUtf8(seasonWord(otherSeason(m_lab.first))));
        if (!m_lab.compareAt) {
            column->add(labFitText(toAutumn ? QStringLiteral("Намар навч яагаад шарладаг вэ? НАМАР товчийг дараарай.")
                                            : QStringLiteral("Ногоон навчинд юу байдаг вэ? ЗУН товчийг дараарай."),
                                   noteStyle(), 5, 10));
            column->addSpacing(10);
            column->add(labBigButton(kYellow, kInk, toAutumn ? QStringLiteral("🍂") : QStringLiteral("☀"),
                                     QStringLiteral("bio-leaf-colors-season"),
                                     QString::fromUtf8(seasonButton(m_lab.first)), [this] { season(); }));
        } else if (m_lab.compared) {
            column->add(success(toAutumn ? "Хлорофилл задарч алга болов. Шар, улбар шар өнгө зун ч байсан!"
                                         : "Ногоон навчинд хлорофилл бий. Шар, улбар шар өнгө ч бас байсан!"));
        } else {
            column->add(running());
        }
        break;
    }
    case LeafStep::result:
        break;
    }
    column->setObjectName(QStringLiteral("bio-leaf-colors-scroll"));
    return labStepPanel(title, QStringLiteral("bio-leaf-colors-panel-title"), column,
                        labNextButton(QStringLiteral("bio-leaf-colors-next"), next, [this] { this->next(); }));
}

QGraphicsWidget* BioLeafColorsLabScreen::stage()
{
    m_stageView = new ui::PainterView;
    labStageViewSetUp(m_stageView);
    m_stageView->setObjectName(QStringLiteral("bio-leaf-colors-stage-drawing"));
    LabStageBoxDef def;
    def.view = m_stageView;
    def.onSize = [this](QSizeF size) { m_geo = LeafGeo(size); };
    def.overlays = [this](QSizeF size, LabStageBox& box) { stageOverlays(size, box); };
    return labStageCard(new LabStageBox(std::move(def)), QStringLiteral("bio-leaf-colors-stage-card"));
}

// What lies over the stage's drawing, for a stage `size` big, bottom to top: the finger's area
// (it takes presses where nothing is drawn), the band where things move and its leaders, the
// pigment labels, the season tags, the hint and the warning (these let presses through).
void BioLeafColorsLabScreen::stageOverlays(QSizeF size, LabStageBox& box)
{
    const LeafGeo geo(size);
    const QRectF whole(QPointF(), size);
    auto* area = new ui::PointerArea;
    area->setObjectName(QStringLiteral("bio-leaf-colors-stage"));
    area->setContent(new ui::SizedBox(size));
    area->setOnDown([this](const ui::PointerEvent& e) { pointerDown(e.id, e.local); });
    area->setOnMove([this](const ui::PointerEvent& e) { pointerMove(e.id, e.local); });
    area->setOnUp([this](const ui::PointerEvent& e) { pointerUp(e.id); });
    area->setOnCancel([this](int id) { pointerUp(id); });
    box.add(area, whole);
    m_moveView = nullptr;
    m_leaderView = nullptr;
    m_labelPills = {};
    const LeafStep step = m_lab.step;
    if (step != LeafStep::rub) {
        const QRectF band = geo.movingBand(step);
        const auto bandView = [&] {
            auto* view = new ui::PainterView;
            view->setPreferredPainterSize(band.size());
            ui::setIgnoresPointer(view);
            box.add(view, band);
            return view;
        };
        // No still face for either: what a frame repaints of them is small, and recorded, the
        // dashes would be drawn by Qt's outlines instead of from their pixels' distances.
        m_moveView = bandView();
        m_moveView->setStillFaceCached(false);
        m_moveView->setClipToBounds(true);
        m_moveView->setObjectName(QStringLiteral("bio-leaf-colors-stage-motion"));
        m_leaderView = bandView();
        m_leaderView->setStillFaceCached(false);
        for (LeafPigment p : kLeafPigments) {
            const LeafPigmentInfo& info = leafPigmentInfo(p);
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(dot(info.colour, 11));
            row->addSpacing(5);
            auto* name = new FitText(zirvel::tr(QString::fromUtf8(info.label)),
                                     AppText::display(12.5, {.color = kInk, .weight = 800}));
            name->setMaxLines(1);
            name->setMinFontSize(10);
            row->addFlex(name, 1, ui::FlexFit::Loose);
            auto* pill = whitePill(row, kInk, QStringLiteral("bio-leaf-colors-label-") + QString::fromLatin1(info.key),
                                   QMarginsF(7, 2, 9, 2));
            pill->setVisible(false);
            m_labelPills[int(p)] = pill;
            const double left = geo.labelLeft();
            box.add(pill, QRectF(left, 0, std::max(40.0, size.width() - 4 - left), 24));
        }
        const auto tag = [&](int i, LeafSeason season) {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->setMainAlign(ui::MainAlign::Center);
            row->add(new ui::SizedBox(QSizeF(18, 16), new ui::PainterView(std::make_shared<LeafGlyphPainter>(season))));
            row->addSpacing(3);
            auto* word = new FitText(zirvel::tr(QString::fromUtf8(seasonWord(season))),
                                     AppText::display(12.5, {.color = kInk, .weight = 800}));
            word->setMaxLines(1);
            word->setMinFontSize(9);
            row->addFlex(word, 1, ui::FlexFit::Loose);
            auto* pill = whitePill(row, kInk, QStringLiteral("bio-leaf-colors-tag-") + QString::number(i),
                                   QMarginsF(6, 0, 6, 0));
            const QPointF c = geo.tagCenter(i);
            const double left = std::clamp(c.x() - 43, 2.0, std::max(2.0, size.width() - 88));
            const QRectF at(left, std::max(2.0, c.y() - 12), 86, 24);
            box.add(new ui::SizedBox(at.size(), pill), at);
        };
        tag(0, m_lab.first);
        if (step == LeafStep::compare)
            tag(1, otherSeason(m_lab.first));
    }
    const bool rub = step == LeafStep::rub;
    if ((rub && !m_lab.spotEnough()) || (step == LeafStep::dip && !m_lab.strip.startAt)) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new EmojiIcon(rub ? QStringLiteral("↔") : QStringLiteral("⬇"), 14));
        row->addSpacing(5);
        auto* text = new FitText(zirvel::tr(rub ? QStringLiteral("Нааш цааш үр") : QStringLiteral("Доош чир")),
                                 AppText::display(13, {.color = kInk, .weight = 800}));
        text->setMaxLines(1);
        text->setMinFontSize(9);
        row->addFlex(text, 1, ui::FlexFit::Loose);
        auto* pill = whitePill(row, kOrange, QStringLiteral("bio-leaf-colors-hint"), QMarginsF(10, 4, 12, 4));
        double left = geo.offsetX + 250 * geo.scale - (rub ? 10 : 0);
        left = std::min(left, size.width() - 150);
        const double top = rub ? geo.offsetY + 128 * geo.scale : geo.strip(0, 0).center().y() - 14;
        box.add(pill, QRectF(left, top, size.width() - 4 - left, -1));
    }
    if (m_warn) {
        auto* pill = labPill(m_warnText, kRed, kWhite, 13, QStringLiteral("bio-leaf-colors-warn"));
        ui::setIgnoresPointer(pill);
        box.add(pill, QRectF(12, 10, size.width() - 24, -1), Qt::AlignHCenter | Qt::AlignTop);
    }
    // The stage shows at once, not a tick later.
    showStage();
    moveLabels();
}

QGraphicsWidget* BioLeafColorsLabScreen::result(double w)
{
    return labSplitRow(resultCard(), resultInfo(), std::clamp(0.36 * w, 230.0, 340.0));
}

QGraphicsWidget* BioLeafColorsLabScreen::resultCard()
{
    recordResult(m_lab.stars());
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto stars = m_lab.stars();
    column->add(labStars({stars[0], stars[1], stars[2]}, QStringLiteral("bio-leaf-colors")));
    column->addSpacing(6);
    auto* drawing = new ui::PainterView(std::make_shared<LeafResultPainter>(m_lab));
    drawing->setStillFaceCached(false);  // drawn once; its links as on the stage
    drawing->setObjectName(QStringLiteral("bio-leaf-colors-strips"));
    column->addFlex(drawing);
    column->addSpacing(6);
    column->add(labFitText(QStringLiteral("Чиний тууз"), AppText::display(21, {.color = kInk, .weight = 900}), 1, 12,
                           Qt::AlignCenter));
    column->addSpacing(4);
    auto* home = labFitText(QStringLiteral("Гэртээ хийхгүй — уусгагч (ацетон) шатамхай, хортой. Харин намар өөр өнгийн "
                                           "навч цуглуулж харьцуул."),
                            AppText::body(12, {.color = kBrown, .height = 1.25, .weight = 700}), 4, 8, Qt::AlignCenter);
    home->setObjectName(QStringLiteral("bio-leaf-colors-home"));
    column->add(home);
    return labPanelCard(column);
}

QGraphicsWidget* BioLeafColorsLabScreen::resultInfo()
{
    auto* chips = new ui::Flow;
    chips->setSpacing(6);
    chips->setRunSpacing(6);
    const auto stars = m_lab.stars();
    const char* names[] = {"Толбо маш тод", "Өнгө ялгарсан", "Зун, намрыг харьцуулсан"};
    for (int i = 0; i < 3; ++i)
        chips->add(labCritChip(zirvel::tr(QString::fromUtf8(names[i])), stars[i],
                               QStringLiteral("bio-leaf-colors-crit-%1-%2").arg(i).arg(stars[i] ? "true" : "false")));
    const LeafSeason second = otherSeason(m_lab.first);
    return labResultInfo(
        {.keyPrefix = QStringLiteral("bio-leaf-colors"),
         .starCount = m_lab.starCount(),
         .chips = chips,
         .learned = {QStringLiteral("Навчинд хлорофилл a (хөх ногоон), хлорофилл b (шар ногоон), каротин (улбар шар), "
                                    "ксантофилл (шар) бий."),
                     QStringLiteral("Пигментүүд уусгагчаар өөр хурдаар явж ялгарна."),
                     QStringLiteral("Намар хлорофилл задарч, нуугдаж байсан шар, улбар шар өнгө харагдана.")},
         .restart = {QStringLiteral("bio-leaf-colors-restart"), QStringLiteral("ДАХИН ХИЙХ"),
                     [this] { restart(std::nullopt); }},
         .variation = {QStringLiteral("bio-leaf-colors-try"),
                       second == LeafSeason::autumn ? QStringLiteral("Намрын навчаар туршаад үз")
                                                    : QStringLiteral("Зуны навчаар туршаад үз"),
                       [this, second] { restart(second); }},
         .otherLabs = {QStringLiteral("bio-leaf-colors-other-labs"), QStringLiteral("БУСАД ЛАБ"),
                       [this] { SimShellPage::go(QStringLiteral("/labs")); }}});
}

QGraphicsWidget* makeBioLeafColorsLabScreen(SimShell shell)
{
    return new BioLeafColorsLabScreen(shell);
}

}  // namespace zirvel::labs::leaf
