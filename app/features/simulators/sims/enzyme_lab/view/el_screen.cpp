#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_chart_paint.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"
#include "platform/state/services.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/held_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kStageFill = 0xFFEAF4F8;

constexpr ElEnzyme kEnzymes[] = {ElEnzyme::amylase, ElEnzyme::catalase, ElEnzyme::pepsin,
                                 ElEnzyme::trypsin};
constexpr ElVar kSliderVars[] = {ElVar::temp, ElVar::ph, ElVar::amount, ElVar::substrate};

QGraphicsWidget* boxed(QGraphicsWidget* child, quint32 fill, double width, double radius,
                       const QMarginsF& padding)
{
    return bioBoxed(child, bioColour(fill), bioColour(AppColors::ink), width, radius, padding);
}

ui::PainterView* painterView(const QString& key)
{
    return bioPainterView({}, key, QSizeF(40, 40));
}

// A button of a choice row: ink while chosen.
QGraphicsWidget* choice(const QString& label, bool chosen, std::function<void()> onTap,
                        const QString& key, double size)
{
    return new BioButton({.label = label,
                          .onTap = chosen ? std::function<void()>([] {}) : std::move(onTap),
                          .background = chosen ? AppColors::ink : AppColors::white,
                          .foreground = chosen ? AppColors::white : AppColors::ink,
                          .fontSize = size,
                          .maxLines = 2,
                          .key = key});
}

QString num(double v)
{
    return QString::number(v, 'g', 12);
}

// A part of the screen whose size its parent alone decides (a flex share, a fixed strip): a new
// child is laid out inside it, and the screen around it is not laid out again.
class PartSlot : public SimSlot {
public:
    explicit PartSlot(bool sizedByParent) : m_sizedByParent(sizedByParent) {}
    void updateGeometry() override
    {
        if (!m_sizedByParent) {
            SimSlot::updateGeometry();
            return;
        }
        // The hints below are dropped at once; the parts inside are laid out once, however many
        // of them asked.
        QGraphicsLayoutItem::updateGeometry();
        if (!m_posted) {
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        }
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && m_sizedByParent) {
            m_posted = false;
            relayout();
            return true;
        }
        return SimSlot::event(event);
    }

private:
    bool m_sizedByParent;
    bool m_posted = false;
};

// The stage's key, over the field: it takes the whole stage and places its one picture where the
// pills fall, so the picture is no larger than the pills and is kept between frames while the
// particles move under it.
class StageLegend : public ui::LayoutBox {
public:
    StageLegend(std::vector<ElStageLegendItem> items, bool compact)
        : m_items(std::move(items))
        , m_compact(compact)
    {
        setObjectName(QStringLiteral("el-legend-box"));
        m_view = adopted(new ui::PainterView());
        m_view->setObjectName(QStringLiteral("el-legend"));
        m_view->setRepaintBoundary(true);
        setAcceptedMouseButtons(Qt::NoButton);
        m_view->setAcceptedMouseButtons(Qt::NoButton);
        connect(&ui::TextScale::instance(), &ui::TextScale::changed, this, [this] { relayout(); });
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {0, 0}; }
    void arrange(const QRectF& content) override
    {
        ElStageLegendLayout layout =
            elStageLegendLayout(m_items, content.size(), m_compact, ui::TextScale::at(this));
        const QRectF at = layout.bounds.translated(content.topLeft());
        m_view->setPainter(std::make_shared<ElStageLegendPainter>(m_items, std::move(layout)));
        place(m_view, at);
    }

private:
    std::vector<ElStageLegendItem> m_items;
    bool m_compact;
    ui::PainterView* m_view = nullptr;
};

TextStyle captionStyle(bool strong, bool compact)
{
    return AppText::body(compact ? 12.1 : 10,
                         {.color = strong ? kGreen : AppColors::ink, .height = 1.05, .weight = 900});
}

}  // namespace

BioEnzymeLabSimulator::BioEnzymeLabSimulator(Simulator record, std::function<void(LabSound)> sounds,
                                             QGraphicsItem* parent)
    : BioLabScreen("Энзимийн лаборатори", {}, parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("bio-enzyme-lab"));
    if (!sounds)
        sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_model = std::make_unique<ElScreenModel>(m_record.slug, std::move(sounds));
    // The painters share the tube without owning it: the model outlives every picture.
    m_field = std::shared_ptr<ElField>(&m_model->field(), [](ElField*) {});
    setEntryTitle(m_record.title);
    startFrame();
    m_loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                         [this](double dt) { frameStep(dt); });
    m_loop->start();
}

BioEnzymeLabSimulator::~BioEnzymeLabSimulator()
{
    m_noticeTimer.cancel();
    m_loop->stop();
}

void BioEnzymeLabSimulator::setTicking(bool on)
{
    if (on)
        m_loop->start();
    else
        m_loop->stop();
}

void BioEnzymeLabSimulator::rebuildAll()
{
    build();
}

void BioEnzymeLabSimulator::frameStep(double dt)
{
    m_model->tick(dt);
    sync();
}

bool BioEnzymeLabSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioEnzymeLabSimulator::layoutKey() const
{
    // What the whole screen lays out: the conditions panel, the header and the size class. A
    // run's clock, readout and events renew their own parts (the keys below) or are written in
    // place.
    const ElScreenModel& m = *m_model;
    const ElCond& c = m.cond();
    return QStringList{QString::number(compact()), QString::number(int(c.enzyme)),
                       QString::number(int(c.source)), QString::number(int(c.pretreat)),
                       QString::number(int(c.inhibitor)), num(c.temp), num(c.ph), num(c.amount),
                       num(c.substrate), QString::number(m.tasksOn()), m.modeTaskLabel()}
        .join(QChar(0x1F));
}

QString BioEnzymeLabSimulator::stageKey() const
{
    const ElScreenModel& m = *m_model;
    return QStringList{QString::number(int(m.shown().enzyme)), QString::number(m.lab().run().has_value()),
                       m.placeTagText(),
                       m.notice().value_or(QString()), QString::number(m.tasksOn()),
                       QString::number(m.tasksDone()), m.successText().value_or(QString())}
        .join(QChar(0x1F));
}

QString BioEnzymeLabSimulator::actionKey() const
{
    const ElScreenModel& m = *m_model;
    return QStringList{m.startLabel(), QString::number(m.running()), m.fastLabel(),
                       QString::number(m.fast())}
        .join(QChar(0x1F));
}

QString BioEnzymeLabSimulator::infoKey() const
{
    const ElScreenModel& m = *m_model;
    if (m.tasksOn())
        return QStringList{QStringLiteral("tasks"), QString::number(m.taskIndex()),
                           QString::number(m.taskSolved()), QString::number(m.tasksDone()),
                           m.taskText(), m.taskHint().value_or(QString()),
                           m.successText().value_or(QString())}
            .join(QChar(0x1F));
    const ElHint hint = m.hint();
    return QStringList{QStringLiteral("explore"), hint.text, QString::number(int(hint.icon)),
                       QString::number(hint.color)}
        .join(QChar(0x1F));
}

QString BioEnzymeLabSimulator::graphKey() const
{
    const ElScreenModel& m = *m_model;
    QStringList key{QString::number(m.view()), QString::number(int(m.lab().graphVar())),
                    QString::number(int(m.shown().enzyme))};
    if (m.view() == 1)
        for (const ElLegendItem& item : elSeriesLegendItems(m.graph()))
            key << item.text << QString::number(item.color);
    return key.join(QChar(0x1F));
}

QString BioEnzymeLabSimulator::resultKey() const
{
    return m_model->resultLine() + QChar(0x1F) + m_model->resultNote();
}

void BioEnzymeLabSimulator::change(const std::function<void()>& step)
{
    step();
    sync();
}

void BioEnzymeLabSimulator::sync()
{
    watchNotice();
    changed();
}

void BioEnzymeLabSimulator::refresh()
{
    // A held thumb: nothing is laid out under it until it is let go.
    if (!holding() && renewParts()) {
        frame()->rebuilt();
        // The renewed parts are laid out before the frame is painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    refreshPictures();
}

bool BioEnzymeLabSimulator::renewParts()
{
    bool made = false;
    const auto renew = [&](QPointer<SimSlot>& slot, QString& key, const QString& now,
                           const std::function<QGraphicsWidget*()>& make) {
        if (!slot || now == key)
            return;
        key = now;
        slot->setChild(make());
        ++m_partBuilds;
        made = true;
    };
    renew(m_stageSlot, m_stageKey, stageKey(), [this] { return stageCard(); });
    renew(m_actionSlot, m_actionKey, actionKey(), [this] { return actionRow(); });
    renew(m_infoSlot, m_infoKey, infoKey(), [this] { return infoBar(); });
    renew(m_graphSlot, m_graphKey, graphKey(),
          [this] { return new BioCard(graphCard(), QMarginsF(7, 7, 7, 7)); });
    renew(m_resultSlot, m_resultKey, resultKey(), [this] { return resultBox(); });
    return made;
}

void BioEnzymeLabSimulator::watchNotice()
{
    const int serial = m_model->noticeSerial();
    if (serial == m_noticeSerial)
        return;
    m_noticeSerial = serial;
    if (!m_model->notice())
        return;
    // Only the latest notice's timer clears it; an older one finds its serial gone.
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(ElScreenModel::kNoticeMs), [this, serial] {
        m_model->clearNotice(serial);
        sync();
    });
}

void BioEnzymeLabSimulator::built()
{
    // A new layout keeps where the learner scrolled the conditions to.
    const qreal offset = m_keptOffset;
    if (offset > 0 && m_conditionsScroll) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_conditionsScroll->setOffset(offset);
    }
}

void BioEnzymeLabSimulator::refreshPictures()
{
    const ElScreenModel& m = *m_model;
    const ElCond& c = m.shown();
    const auto& run = m.lab().run();
    if (m_statusText)
        m_statusText->setText(m.statusText());
    if (m_captionText) {
        bool strong = false;
        m_captionText->setText(m.readoutCaption(&strong));
        if (strong != m_captionStrong) {
            m_captionStrong = strong;
            m_captionText->setStyle(captionStyle(strong, compact()));
        }
    }
    if (m_stageView)
        m_stageView->setPainter(
            std::make_shared<ElStagePainter>(m_field, c.enzyme == ElEnzyme::catalase, m.frame()));
    if (m_readoutView) {
        switch (c.enzyme) {
        case ElEnzyme::amylase:
            m_readoutView->setPainter(std::make_shared<ElSpotPlatePainter>(
                run ? run->spots : std::vector<quint32>{}, run ? run->endSec.has_value()
                                                                  ? std::optional<int>(int(run->spots.size()) - 1)
                                                                  : std::nullopt
                                                            : std::nullopt));
            break;
        case ElEnzyme::catalase: {
            ElFoamTube t;
            t.foamMm = run ? run->foam() : 0;
            t.tissue = ElScreenModel::tissueColor(c.source);
            t.boiled = c.pretreat == ElPretreat::boiled;
            t.labelSize = compact() ? 12.1 : 9.5;
            t.bubbleVigor = m.bubbleVigor();
            t.phase = m.foamPhase();
            m_readoutView->setPainter(std::make_shared<ElFoamTubePainter>(t));
            break;
        }
        case ElEnzyme::pepsin:
        case ElEnzyme::trypsin:
            m_readoutView->setPainter(
                std::make_shared<ElProductBarPainter>(run ? run->productFraction() : 0));
            break;
        }
    }
    if (m_legendView)
        m_legendView->setPainter(m.view() == 0 ? std::make_shared<ElLegendPainter>(
                                                     elProgressLegendItems(c.info().color),
                                                     elProgressLegendStyle(compact()))
                                               : std::make_shared<ElLegendPainter>(
                                                     elSeriesLegendItems(m.graph()),
                                                     elSeriesLegendStyle(compact())));
    if (m_chartView) {
        const double label = compact() ? 12.1 : 9.5;
        if (m.view() == 0)
            m_chartView->setPainter(std::make_shared<ElProgressPainter>(run, label));
        else
            m_chartView->setPainter(std::make_shared<ElResultsPainter>(
                m.graph(), run ? run->resultNo : std::nullopt, label));
    }
}

QGraphicsWidget* BioEnzymeLabSimulator::header()
{
    return new BioModePills({src("Судлах"), m_model->modeTaskLabel()}, m_model->tasksOn() ? 1 : 0,
                            [this](int i) { change([this, i] { m_model->setMode(i); }); },
                            QStringLiteral("el-mode"));
}

QGraphicsWidget* BioEnzymeLabSimulator::body()
{
    m_keptOffset = m_conditionsOffset;
    m_stageView = nullptr;
    m_readoutView = nullptr;
    m_chartView = nullptr;
    m_legendView = nullptr;
    m_statusText = nullptr;
    m_captionText = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // The conditions scroll when the window is too short for them all: a row is never cut.
    // A new layout keeps where the learner scrolled them to.
    auto* conditions = new ui::ScrollView(Qt::Vertical);
    conditions->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    conditions->setContent(conditionsPanel());
    connect(conditions, &ui::ScrollView::offsetChanged, this, [this](qreal at) { m_conditionsOffset = at; });
    m_conditionsScroll = conditions;
    row->addFlex(new BioCard(conditions, QMarginsF(7, 7, 7, 7)), 29);
    row->addSpacing(7);
    row->addFlex(centreColumn(), 40);
    row->addSpacing(7);
    auto* graph = new PartSlot(true);
    graph->setChild(new BioCard(graphCard(), QMarginsF(7, 7, 7, 7)));
    m_graphSlot = graph;
    m_graphKey = graphKey();
    row->addFlex(graph, 31);
    refreshPictures();
    return row;
}

QGraphicsWidget* BioEnzymeLabSimulator::conditionsPanel()
{
    const ElCond c = m_model->cond();
    const double size = compact() ? 12.1 : 10.5;
    const double rowH = compact() ? 30 : 24;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(14, new BioPanelTitle(src("Нөхцөл"))));
    col->addSpacing(3);
    // The enzymes, two to a row.
    std::vector<std::vector<QGraphicsWidget*>> enzymes(2);
    for (int i = 0; i < 4; ++i) {
        ElCond other = c;
        other.enzyme = kEnzymes[i];
        enzymes[i / 2].push_back(choice(elEnzymeLabelText(ElCond{.enzyme = kEnzymes[i]}),
                                        c.enzyme == kEnzymes[i],
                                        [this, other] { change([this, other] { m_model->setCond(other); }); },
                                        QStringLiteral("el-enzyme-%1").arg(i), size));
    }
    col->add(new BioSegmentRows(enzymes, rowH));
    if (c.enzyme == ElEnzyme::catalase) {
        std::vector<QGraphicsWidget*> sources;
        for (ElSource s : {ElSource::liver, ElSource::potato, ElSource::yeast}) {
            ElCond other = c;
            other.source = s;
            sources.push_back(choice(elSourceText(s), c.source == s,
                                     [this, other] { change([this, other] { m_model->setCond(other); }); },
                                     QStringLiteral("el-source-%1").arg(int(s)), size));
        }
        col->addSpacing(3);
        col->add(new BioSegmentRows({sources}, rowH));
    }
    col->addSpacing(4);
    const auto sliders = elSliders(c);
    m_sliders.clear();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const ElSliderInfo& s = sliders[i];
        const ElVar var = kSliderVars[i];
        // A drag renews the pictures and the sliders' values in place and lays the screen out
        // again when the thumb is let go: a new layout under the held thumb would end the drag.
        auto* slider = new BioSlider({.label = s.label,
                                      .valueText = s.value,
                                      .value = s.current,
                                      .min = s.min,
                                      .max = s.max,
                                      .divisions = int(std::lround((s.max - s.min) / s.step)),
                                      .onChanged =
                                          [this, var](double v) {
                                              if (!holding()) {
                                                  change([this, var, v] {
                                                      m_model->setCond(elSliderSet(m_model->cond(), var, v));
                                                  });
                                                  return;
                                              }
                                              m_model->setCond(elSliderSet(m_model->cond(), var, v));
                                              const auto now = elSliders(m_model->cond());
                                              for (std::size_t k = 0; k < m_sliders.size() && k < now.size(); ++k)
                                                  if (m_sliders[k])
                                                      m_sliders[k]->setValueText(now[k].value);
                                              watchNotice();
                                              refreshPictures();
                                          },
                                      .keyText = s.key});
        slider->setObjectName(s.key);
        m_sliders.push_back(slider);
        col->add(slider);
    }
    col->addSpacing(4);
    std::vector<QGraphicsWidget*> pre;
    for (ElPretreat p : {ElPretreat::fresh, ElPretreat::chilled, ElPretreat::boiled}) {
        ElCond other = c;
        other.pretreat = p;
        pre.push_back(choice(elPretreatName(p, c.enzyme), c.pretreat == p,
                             [this, other] { change([this, other] { m_model->setCond(other); }); },
                             QStringLiteral("el-pre-%1").arg(int(p)), size));
    }
    col->add(new BioSlot(compact() ? 16 : 12,
                         new BioPanelTitle(c.enzyme == ElEnzyme::catalase ? src("Дээжийг урьдчилан")
                                                                          : src("Энзимийг урьдчилан"))));
    col->addSpacing(3);
    col->add(new BioSegmentRows({pre}, rowH));
    col->addSpacing(compact() ? 2 : 4);
    col->add(new BioSlot(compact() ? 16 : 12, new BioPanelTitle(src("Дарангуйлагч"))));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> inh;
    for (ElInhibitor n : {ElInhibitor::none, ElInhibitor::competitive, ElInhibitor::noncompetitive}) {
        ElCond other = c;
        other.inhibitor = n;
        inh.push_back(choice(elInhibitorName(n), c.inhibitor == n,
                             [this, other] { change([this, other] { m_model->setCond(other); }); },
                             QStringLiteral("el-inh-%1").arg(int(n)), size));
    }
    col->add(new BioSegmentRows({inh}, rowH));
    return col;
}

QGraphicsWidget* BioEnzymeLabSimulator::centreColumn()
{
    auto* top = new ui::Column;
    top->setCrossAlign(ui::CrossAlign::Stretch);
    auto* stage = new PartSlot(true);
    stage->setChild(stageCard());
    m_stageSlot = stage;
    m_stageKey = stageKey();
    top->addFlex(stage, 1);
    top->addSpacing(5);
    // In the compact layout the action strip grows to its buttons.
    auto* actions = new PartSlot(!compact());
    actions->setChild(actionRow());
    m_actionSlot = actions;
    m_actionKey = actionKey();
    top->add(new BioSlot(compact() ? 40 : 36, actions));
    auto* info = new PartSlot(true);
    info->setChild(infoBar());
    m_infoSlot = info;
    m_infoKey = infoKey();
    return new BioFootColumn(top, info, 0.14, 40, 52);
}

QGraphicsWidget* BioEnzymeLabSimulator::stageCard()
{
    const ElScreenModel& m = *m_model;
    auto* stage = painterView(QStringLiteral("el-stage"));
    m_stageView = stage;
    auto* stack = new ui::Stack;
    stack->add(stage);
    // The clock's tag wraps under the place's when both do not fit the stage, so neither lies
    // over the readout beside it.
    auto* tagBox = new ui::Flow;
    tagBox->setSpacing(4);
    tagBox->setRunSpacing(3);
    const auto addTag = [tagBox](QGraphicsWidget* w) { tagBox->add(w); };
    const QString place = m.placeTagText();
    if (!place.isEmpty())
        addTag(new BioChip(place, true));
    auto* status = bioFitText(m.statusText(), compact() ? 12.1 : 10, 900, AppColors::ink, 1, 7,
                              Qt::AlignCenter);
    status->setObjectName(QStringLiteral("el-status"));
    m_statusText = status;
    // The clock's digits change its width on every frame of a run: the chip keeps its first
    // width (and a little more), so a tick lays out only the chip's text.
    QString typical = m.statusText();
    for (QChar& c : typical)
        if (c.isDigit())
            c = u'0';
    auto* standIn = bioFitText(typical, compact() ? 12.1 : 10, 900, AppColors::ink, 1, 7);
    addTag(boxed(new ui::HeldBox(status, 0.12, standIn), AppColors::white, 1.4, 9, QMarginsF(6, 2, 6, 2)));
    tagBox->setObjectName(QStringLiteral("el-tags"));
    stack->add(new ui::Padding(QMarginsF(6, 6, 6, 0), tagBox), Qt::AlignTop | Qt::AlignLeft);
    if (m.stageLegendShown(compact()))
        stack->add(new StageLegend(elStageLegendItems(m.shown().enzyme), compact()));
    if (const auto& notice = m.notice()) {
        auto* badge = new BioChip(*notice, true, AppColors::white, 0xFFD94B3D);
        badge->setObjectName(QStringLiteral("el-notice"));
        stack->add(new ui::Padding(QMarginsF(6, 30, 6, 0), badge), Qt::AlignTop | Qt::AlignHCenter);
    }
    if (m.tasksOn() && m.tasksDone()) {
        stack->add(new ui::Padding(QMarginsF(10, 0, 10, 10), bioAllTasksDoneBadge()),
                   Qt::AlignBottom | Qt::AlignHCenter);
    } else if (m.tasksOn() && m.successText()) {
        // The solved task's words over the button to the next one: the bar drops its skip arrow
        // once the task is solved, so this is where the series goes on.
        auto* panel = new ui::Column;
        panel->setCrossAlign(ui::CrossAlign::Stretch);
        auto* ok = new BioBadge(*m.successText(), kGreen, 12.5, 4);
        ok->setObjectName(QStringLiteral("el-task-success"));
        panel->add(ok);
        panel->addSpacing(5);
        panel->add(bioSized(new BioButton({.label = m.nextButtonLabel(),
                                           .onTap = [this] { change([this] { m_model->nextTask(); }); },
                                           .fontSize = compact() ? 12.5 : 11.5,
                                           .maxLines = 2,
                                           .key = QStringLiteral("el-task-next"),
                                           .wholeWords = true}),
                            -1, compact() ? 36 : 30));
        // Across the stage's foot, over its key.
        stack->add(new ui::Padding(QMarginsF(4, 0, 4, 4), panel), Qt::AlignBottom);
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(stack, 70);
    row->addSpacing(4);
    row->addFlex(readout(), 30);
    auto* card = boxed(row, kStageFill, 2.5, 16, QMarginsF(3, 3, 3, 3));
    return card;
}

QGraphicsWidget* BioEnzymeLabSimulator::readout()
{
    bool strong = false;
    const QString caption = m_model->readoutCaption(&strong);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const QString title = m_model->readoutTitle();
    if (!title.isEmpty()) {
        auto* head = bioFitText(title, compact() ? 12.1 : 9.5, 800, kMuted, 2, 7, Qt::AlignCenter);
        head->setWholeWords(true);
        head->setObjectName(QStringLiteral("el-readout-title"));
        col->add(new BioSlot(compact() ? 30 : 24, head));
        col->addSpacing(2);
    }
    auto* view = painterView(QStringLiteral("el-readout"));
    m_readoutView = view;
    col->addFlex(view, 1);
    auto* text = bioFitText(caption, compact() ? 12.1 : 10, 900, strong ? kGreen : AppColors::ink, 3, 7,
                            Qt::AlignCenter);
    // The narrow column shrinks a long colour word («żółtobrązowy») rather than break it, and breaks
    // a compound one after its hyphen («sarg‘ish-jigarrang»).
    text->setWholeWords(true);
    text->setBreakAfterHyphen(true);
    text->setObjectName(QStringLiteral("el-readout-caption"));
    m_captionText = text;
    m_captionStrong = strong;
    col->add(new BioSlot(compact() ? 44 : 36, text));
    return col;
}

QGraphicsWidget* BioEnzymeLabSimulator::actionRow()
{
    const ElScreenModel& m = *m_model;
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(new BioButton({.label = m.startLabel(),
                                .onTap = [this] { change([this] { m_model->startStop(); }); },
                                .background = m.running() ? AppColors::white : AppColors::yellow,
                                .fontSize = compact() ? 12.1 : 13,
                                .key = QStringLiteral("el-start")}),
                 3);
    row->addFlex(new BioButton({.label = m.fastLabel(),
                                .onTap = [this] { change([this] { m_model->setFast(!m_model->fast()); }); },
                                .background = m.fast() ? AppColors::ink : AppColors::white,
                                .foreground = m.fast() ? AppColors::white : AppColors::ink,
                                .fontSize = compact() ? 12.1 : 12,
                                .key = QStringLiteral("el-fast")}),
                 2);
    return row;
}

BioTaskState BioEnzymeLabSimulator::taskState()
{
    const ElScreenModel& m = *m_model;
    BioTaskState s{.index = m.taskIndex(),
                   .count = ElScreenModel::kTasks,
                   .done = m.tasksDone(),
                   .solved = m.taskSolved(),
                   .next = [this] { change([this] { m_model->nextTask(); }); },
                   .restart = [this] { change([this] { m_model->restartTasks(); }); }};
    if (!s.done) {
        s.text = m.taskText();
        s.hint = m.taskHint().value_or(QString());
        s.solvedText = m.successText().value_or(QString());
    }
    return s;
}

QGraphicsWidget* BioEnzymeLabSimulator::infoBar()
{
    const ElScreenModel& m = *m_model;
    QGraphicsWidget* left = nullptr;
    if (m.tasksOn()) {
        left = bioTaskColumn([this] { return taskState(); },
                             {.label = compact() ? 12.1 : 11, .hint = compact() ? 12.1 : 10},
                             QStringLiteral("el"));
    } else {
        const ElHint hint = m.hint();
        const KitIcon icon = hint.icon == ElHintIcon::error ? KitIcon::infoOutline
                             : hint.icon == ElHintIcon::check ? KitIcon::check
                                                              : KitIcon::infoOutline;
        const QString text = elBindNumbers(hint.text, compact());
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(icon, 18, hint.color));
        row->addSpacing(6);
        row->addFlex(simBarText(text, AppText::body(compact() ? 12.1 : 11, {.color = AppColors::ink, .weight = 800}),
                                3, compact() ? 12.1 : 8.5, 3, QStringLiteral("el-hint")),
                     1);
        row->addSpacing(2);
        row->add(new SimReadableIcon(24));
        left = new BioReadableTap([text] { return simReadablePage({text}); }, row,
                                  QStringLiteral("el-hint-open"));
    }
    return bioBarMessageBox(left, m.tasksOn(), compact());
}

QGraphicsWidget* BioEnzymeLabSimulator::graphCard()
{
    const ElScreenModel& m = *m_model;
    m_legendView = nullptr;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // Where the two names are longer than the card is wide the pills shrink as one, never past it.
    auto* views = new ui::FitBox(ui::FitBox::Fit::ScaleDown,
                                 new BioModePills({src("Явц"), src("Үр дүн")}, m.view(),
                                                  [this](int i) { change([this, i] { m_model->setView(i); }); },
                                                  QStringLiteral("el-view")));
    views->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    col->add(new BioSlot(30, views));
    col->addSpacing(4);
    if (m.view() == 1) {
        std::vector<std::vector<QGraphicsWidget*>> axes(compact() ? 2 : 1);
        int i = 0;
        for (ElVar v : {ElVar::temp, ElVar::ph, ElVar::substrate, ElVar::amount}) {
            axes[compact() ? i / 2 : 0].push_back(
                choice(elVarName(v), m.lab().graphVar() == v,
                       [this, v] { change([this, v] { m_model->setGraphVar(v); }); },
                       QStringLiteral("el-axis-%1").arg(int(v)), compact() ? 12.1 : 9.5));
            ++i;
        }
        col->add(new BioSegmentRows(axes, compact() ? 30 : 24));
        col->addSpacing(4);
    } else {
        // The key of the progress chart's two lines.
        auto* legend = painterView(QStringLiteral("el-progress-legend"));
        m_legendView = legend;
        col->add(new BioSlot(24, legend));
        col->addSpacing(4);
    }
    auto* chart = painterView(QStringLiteral("el-chart"));
    m_chartView = chart;
    col->addFlex(boxed(chart, AppColors::white, 1.4, 10, QMarginsF(2, 2, 2, 2)), 1);
    col->addSpacing(4);
    if (m.view() == 1 && m.graph().series.size() > 1) {
        // The series' key, when there is more than one to tell apart.
        auto* legend = painterView(QStringLiteral("el-series-legend"));
        m_legendView = legend;
        col->add(new BioSlot(compact() ? 30 : 16, legend));
        col->addSpacing(2);
    }
    // The last result and its note, renewed on their own when a run records a result.
    auto* result = new PartSlot(!compact());
    result->setChild(resultBox());
    m_resultSlot = result;
    m_resultKey = resultKey();
    col->add(result);
    return col;
}

QGraphicsWidget* BioEnzymeLabSimulator::resultBox()
{
    const ElScreenModel& m = *m_model;
    const double size = compact() ? 12.1 : 10.5;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(compact() ? 48 : 40,
                         simBarText(m.resultLine(), AppText::body(size, {.color = AppColors::ink, .weight = 900}), 3,
                                    size, 1, QStringLiteral("el-result-line"))));
    const QString note = m.resultNote();
    if (!note.isEmpty())
        col->add(new BioSlot(compact() ? 34 : 28,
                             simBarText(note, AppText::body(size - 0.5, {.color = kMuted, .weight = 800}), 2,
                                        size - 0.5, 1, QStringLiteral("el-result-note"))));
    return col;
}

namespace {

class ElPreviewPainter : public ui::Painter {
public:
    // The still scene was made for a tube of its own width ÷ height: it is drawn at that shape,
    // as large as the box allows and centred, over the tube's water filling the box, so no
    // particle falls outside a tall or a wide card.
    void paint(QPainter& p, QSizeF size) const override
    {
        if (!(size.width() > 0) || !(size.height() > 0))
            return;
        ElField* field = elPreviewField().get();
        const double ratio = field->width;
        const QSizeF fitted = size.width() / size.height() > ratio ? QSizeF(size.height() * ratio, size.height())
                                                                   : QSizeF(size.width(), size.width() / ratio);
        QPainterPath box;
        box.addRoundedRect(QRectF(QPointF(0, 0), size), 10, 10);
        p.fillPath(box, QColor::fromRgba(0xFFF2F8FC));
        p.save();
        p.translate((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
        elPaintStage(p, fitted, field);
        p.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioEnzymeLabPreview()
{
    return bioPreviewView(std::make_shared<ElPreviewPainter>(), QStringLiteral("el-preview"));
}

}  // namespace zirvel
