#include "app/features/simulators/sims/population/view/pop_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/population/model/pop_panel.h"
#include "app/features/simulators/sims/population/model/pop_scene.h"
#include "app/features/simulators/sims/population/model/pop_texts.h"
#include "app/features/simulators/sims/population/view/pop_chart_content.h"
#include "app/features/simulators/sims/population/view/pop_chart_painter.h"
#include "app/features/simulators/sims/population/view/pop_scene_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <QRegularExpression>
#include <memory>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace population;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kYellow = 0xFFFFD166;

// A legend swatch: a short thick line for a series, a bordered square for a band or bars.
class PopSwatchPainter final : public ui::Painter {
public:
    PopSwatchPainter(QColor colour, bool box)
        : m_colour(colour)
        , m_box(box)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        if (m_box) {
            const double s = std::min({10.0, size.width(), size.height()});
            const QRectF r((size.width() - s) / 2, (size.height() - s) / 2, s, s);
            p.setPen(QPen(bioColour(AppColors::ink, 0.6), 0.8));
            p.setBrush(m_colour);
            p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(0, (size.height() - 3.5) / 2, size.width(), 3.5), 1.75, 1.75);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const PopSwatchPainter&>(old);
        return o.m_colour != m_colour || o.m_box != m_box;
    }

private:
    QColor m_colour;
    bool m_box;
};

// The widest a live count of the panel can read in a run, for the room kept for it: a share
// reads at most 100 %, a count at most four figures (the voles' boom after the buzzards go, a
// herd, a day's paramecia), and a text without figures (the lake's "–" before a run ends) turns
// into a quota in tonnes.
QString widestLike(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d[\\d\\x{00A0}]*"));
    if (!text.contains(number))
        return popTonnes(200);
    QString out = text;
    if (text.contains(QLatin1Char('%')))
        return out.replace(number, QStringLiteral("100"));
    return out.replace(number, popInt(8888).replace(QLatin1Char('8'), QLatin1Char('0')));
}

// The natural width of `part`, which is then deleted.
double widthOf(QGraphicsWidget* part)
{
    const std::unique_ptr<QGraphicsWidget> owned(part);
    return std::ceil(ui::LayoutBox::measure(owned.get(), {-1, -1}).width());
}

QFont chartFont(double size)
{
    QFont font = AppText::body(size, {.weight = 800}).font();
    return font;
}

}  // namespace

BioPopulationSimulator::BioPopulationSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                               QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12, .atLeast = true, .leastCompact = 9.5}, parent)
{
    setObjectName(QStringLiteral("bio-population"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioPopulationSimulator::titleFor(double width) const
{
    return popTitleFor(std::isfinite(width) ? width : 10000);
}

bool BioPopulationSimulator::compactFor(double width, double height) const
{
    // The body is narrower than 592 about where the frame's controls take their compact sizes;
    // the screen follows the controls, so that its compact shares give them the room they need.
    return BioLabScreen::compactFor(width, height) || (std::isfinite(width) && popCompact(width));
}

PopPanel BioPopulationSimulator::panel(bool tall) const
{
    return popPanel(*m_controller, compact(), tall);
}

QString BioPopulationSimulator::layoutKey() const
{
    const PopController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()), QString::number(int(c.mode())),
                      QString::number(c.harvest().takhi), c.actionText()};
    // Which buttons stand, chosen or not and enabled or not, and the slider's value.
    for (const PopPanelItem& item : panel().items) {
        for (const PopPanelButton& b : item.buttons)
            parts << b.key + QString::number(b.selected) + QString::number(bool(b.onTap));
        if (item.kind == PopPanelItem::Kind::slider)
            parts << item.slider.valueText;
    }
    for (const PopLegendItem& item : popLegendFor(c))
        parts << item.label;
    for (const auto& [key, text] : popSceneChips(c))
        parts << key;
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioPopulationSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    QStringList modes;
    for (PopMode mode : {PopMode::growth, PopMode::predator, PopMode::compete, PopMode::harvest})
        modes << popModeName(mode);
    const bool twoLines = title().contains(QLatin1Char('\n'));
    return bioModeHeader(
        modes, int(m_controller->mode()), [this](int i) { m_controller->goMode(PopMode(i)); },
        tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
        QStringLiteral("pop"), twoLines ? 4 : 6);
}

QGraphicsWidget* BioPopulationSimulator::body()
{
    clearLive();
    m_scene = nullptr;
    m_chart = nullptr;
    auto* column = new BioFootColumn(stageCard(), bottomBar(), 0.17, 48, 60);
    column->setObjectName(QStringLiteral("pop-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    // Compact, the panel takes more of the row: its labels keep the size a scaled-down frame
    // reads at, and three guesses share a row.
    body->addFlex(column, compact() ? 62 : 68);
    body->addSpacing(7);
    auto* card = new BioCard(controls(), QMarginsF(7, 7, 7, 7));
    card->setObjectName(QStringLiteral("pop-controls"));
    body->addFlex(card, compact() ? 38 : 30);
    renewLive();
    return body;
}

// ---- Stage ----

QGraphicsWidget* BioPopulationSimulator::stageCard()
{
    const PopController& c = *m_controller;
    const double chipSize = compact() ? 12 : 11;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);

    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    const auto makeStep = [](const QString& label) {
        return new BioChip(label, true, AppColors::white, AppColors::ink);
    };
    auto* step = bioKeyed(makeStep(c.stepLabel()), QStringLiteral("pop-step"));
    keepRenewed(step, [this, step] { step->setLabel(m_controller->stepLabel()); });
    // The year or day (at most two figures in every run) keeps the room of two: a new one renews
    // the chip alone, and the title beside it stays where it is for the whole run.
    QString widestStep = c.stepLabel();
    widestStep.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("00"));
    const QSizeF stepRoom = ui::LayoutBox::measure(std::unique_ptr<BioChip>(makeStep(widestStep)).get(), {-1, -1});
    head->add(bioSteady(step, std::ceil(stepRoom.width()), std::ceil(stepRoom.height())));
    head->addSpacing(6);
    head->addFlex(live(bioFitText(c.stageTitle(), textSize(11), 900, kMuted, compact() ? 2 : 1, minSize(7)),
                       [this] { return m_controller->stageTitle(); }),
                  1);
    head->addSpacing(4);
    auto* example = bioKeyed(new BioChip(c.exampleText(), false, kBrown), QStringLiteral("pop-example"));
    example->setDashed(true);
    head->add(example);
    Q_UNUSED(chipSize);
    col->add(bioSized(head, -1, compact() ? 28 : 22));
    col->addSpacing(4);

    auto* stack = new ui::PositionedStack;
    auto* scene = picture([this]() -> ui::PainterPtr {
        return std::make_shared<PopScenePainter>(popSceneFor(*m_controller));
    },
                          QStringLiteral("pop-scene"));
    m_scene = scene;
    stack->addPlaced(scene, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* chips = new ui::Flow;
    chips->setSpacing(3);
    chips->setRunSpacing(3);
    for (const auto& [key, text] : popSceneChips(c)) {
        const auto make = [](const QString& label) {
            return new BioChip(label, false, AppColors::ink, AppColors::white);
        };
        auto* chip = bioKeyed(make(text), key);
        const QString k = key;
        keepRenewed(chip, [this, chip, k] {
            for (const auto& [kk, t] : popSceneChips(*m_controller))
                if (kk == k)
                    chip->setLabel(t);
        });
        // A caption with a share (the pasture's, which moves with every step) keeps the room of
        // 100 %, so that a step renews the chip alone.
        if (text.contains(QLatin1Char('%'))) {
            QString widest = text;
            widest.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("100"));
            const QSizeF room = ui::LayoutBox::measure(std::unique_ptr<BioChip>(make(widest)).get(), {-1, -1});
            chips->add(bioSteady(chip, std::ceil(room.width()), std::ceil(room.height())));
        } else {
            chips->add(chip);
        }
    }
    stack->addPlaced(bioPassThrough(chips), [chips](QSizeF size) {
        const double w = std::max(0.0, size.width() - 8);
        const double h = ui::LayoutBox::measure(chips, {w, -1}).height();
        return QRectF(4, size.height() - 4 - h, w, h);
    });
    auto* sceneBox = new BioCard(stack, QMarginsF(1.5, 1.5, 1.5, 1.5), AppColors::white,
                                 bioColour(AppColors::ink, 0.35).rgba());
    sceneBox->setObjectName(QStringLiteral("pop-scene-box"));

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(sceneBox, 40);
    row->addSpacing(6);
    row->addFlex(chartBox(), 60);
    col->addFlex(row, 1);
    auto* card = new BioCard(col, QMarginsF(6, 6, 6, 6), AppColors::white);
    card->setObjectName(QStringLiteral("pop-stage"));
    return card;
}

QGraphicsWidget* BioPopulationSimulator::chartBox()
{
    const double size = compact() ? 12 : 11;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The legend wraps to a second line where a language's names need it.
    auto* legend = new ui::Flow;
    legend->setSpacing(compact() ? 5 : 6);
    legend->setRunSpacing(1);
    for (const PopLegendItem& item : popLegendFor(*m_controller)) {
        auto* entry = new ui::Row;
        entry->setCrossAlign(ui::CrossAlign::Center);
        if (!item.plain) {
            const QSizeF swatch = item.box ? QSizeF(10, 10) : QSizeF(compact() ? 9 : 12, 3.5);
            entry->add(bioSized(bioPainterView(std::make_shared<PopSwatchPainter>(item.color, item.box),
                                               QString(), swatch),
                                swatch.width(), 10));
            entry->addSpacing(compact() ? 2 : 3);
        }
        entry->add(bioFitText(item.label, textSize(size), item.plain ? 800 : 900,
                              item.plain ? kBrown : AppColors::ink, 1, minSize(7)));
        legend->add(bioSized(entry, -1, compact() ? 16 : 15));
    }
    col->add(bioKeyed(legend, QStringLiteral("pop-legend")));
    col->addSpacing(2);
    auto* chart = picture([this, size]() -> ui::PainterPtr {
        return std::make_shared<PopChartPainter>(popChartFor(*m_controller, chartFont(textSize(size))));
    },
                          QStringLiteral("pop-chart"));
    m_chart = chart;
    col->addFlex(chart, 1);
    auto* box = new BioCard(col, QMarginsF(6, 5, 6, 4), AppColors::white,
                            bioColour(AppColors::ink, 0.35).rgba());
    box->setObjectName(QStringLiteral("pop-chart-box"));
    return box;
}

// ---- Controls ----

QGraphicsWidget* BioPopulationSimulator::panelRow(const PopPanelItem& item)
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    for (std::size_t i = 0; i < item.buttons.size(); ++i) {
        const PopPanelButton& b = item.buttons[i];
        if (i > 0)
            r->addSpacing(3);
        BioButton::Params params;
        params.label = b.label;
        params.onTap = b.onTap;
        const bool filled = b.selected && b.onTap;
        params.background = filled ? (b.look == PopButtonLook::guess ? kOrange : AppColors::ink)
                                    : AppColors::white;
        params.foreground = filled ? AppColors::white : AppColors::ink;
        params.fontSize = b.look == PopButtonLook::plain ? (compact() ? std::max(12.0, textSize(11.5)) : 11.5)
                                                         : textSize(11);
        params.maxLines = 2;
        params.key = b.key;
        params.wholeWords = true;
        // Read at the small window at no less than 9 px.
        params.leastSize = 8.5;
        // Buttons without set shares take them by their longest word, so that a long one
        // ("жалғастырады") keeps whole beside a short one.
        int flex = 1;
        if (i < item.flex.size()) {
            flex = item.flex[i];
        } else {
            qsizetype most = 5;
            for (const QString& word : b.label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                most = std::max(most, word.size());
            flex = int(most);
        }
        r->addFlex(new BioButton(std::move(params)), flex);
    }
    // A name on two lines («Без ограничений», «Keeps growing» zoomed in) keeps both.
    return bioAtLeast(r, item.height);
}

QGraphicsWidget* BioPopulationSimulator::valuesBox(const PopPanelItem& item, bool tall)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const bool low = !tall;
    for (std::size_t i = 0; i < item.values.size(); ++i) {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->addFlex(bioFitText(item.values[i].first, textSize(10.5), 800, kMuted, 1, minSize(7)), 1);
        line->addSpacing(4);
        const auto make = [this](const QString& text) {
            return bioFitText(text, textSize(11.5), 900, AppColors::ink, 1, minSize(8),
                              Qt::AlignRight | Qt::AlignVCenter);
        };
        FitText* value = make(item.values[i].second);
        value->setObjectName(QStringLiteral("pop-values-%1").arg(i));
        live(value, [this, i] {
            const auto values = panel().values();
            return i < values.size() ? values[i].second : QString();
        });
        // The value keeps the room of the widest it can read in the run: a step renews it alone.
        const double room = std::max(std::ceil(ui::LayoutBox::measure(value, {-1, -1}).width()),
                                     widthOf(make(widestLike(item.values[i].second))));
        line->add(bioSteady(value, room));
        col->add(bioSized(line, -1, low ? 17 : 19));
    }
    return bioKeyed(bioBoxed(col, bioColour(kCream), bioColour(kCream), 0, 8, QMarginsF(7, 2, 7, 2)),
                    QStringLiteral("pop-values"));
}

QGraphicsWidget* BioPopulationSimulator::controls()
{
    // The panel is built for the height it is given: above 290 its rows and gaps are taller.
    // Measured before its first layout it has no bound, and is tall.
    return new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) {
        return controlsColumn(!(space.height() >= 0) || space.height() > 290);
    });
}

QGraphicsWidget* BioPopulationSimulator::controlsColumn(bool tall)
{
    const PopPanel p = panel(tall);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    for (const PopPanelItem& item : p.items) {
        if (item.gapBefore > 0)
            col->addSpacing(item.gapBefore);
        switch (item.kind) {
        case PopPanelItem::Kind::title:
            col->add(new BioPanelTitle(item.title, compact() ? std::optional<double>() : 13.0,
                                       compact() ? 2 : 1));
            break;
        case PopPanelItem::Kind::row: col->add(panelRow(item)); break;
        case PopPanelItem::Kind::values: col->add(valuesBox(item, tall)); break;
        case PopPanelItem::Kind::slider: {
            const PopPanelSlider& s = item.slider;
            BioSlider::Params params;
            params.label = s.label;
            params.valueText = s.valueText;
            params.value = s.value;
            params.max = s.max;
            params.divisions = s.divisions;
            params.onChanged = s.onChange;
            params.keyText = s.key;
            for (int q = 0; q <= int(s.max); q += int(s.max) / s.divisions)
                params.valueTexts << popTonnes(q);
            col->add(new BioSlider(std::move(params)));
            break;
        }
        }
    }
    col->addSpacing(3);
    FitText* note = bioFitText(p.note, textSize(10), 700, kMuted, 6, minSize(7),
                               Qt::AlignLeft | Qt::AlignBottom);
    note->setWholeWords(true);
    note->setObjectName(QStringLiteral("pop-note"));
    col->addFlex(note, 1);
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioPopulationSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("pop-info");
    hint.text = [this] { return m_controller->infoText(); };
    // A run that has ended tells how it ended: the green tick instead of the info sign.
    hint.good = [this] { return m_controller->finished(); };
    hint.size = 11.5;
    hint.page = [this] {
        SimReadableContent page = simReadablePage({m_controller->infoText()});
        page.heading = bioSay("ЯВЦ");
        return page;
    };
    hint.pageKey = QStringLiteral("pop-info-open");
    return bioTaskBottomBar(
        m_controller->tasks(), compact(),
        {.compactTextSize = 12,
         .ownMessage = [this, hint] { return taskHintRow(hint); },
         .nextFontSize = textSize(11),
         .ownButton =
             [this] {
                 const QString label = m_controller->actionText();
                 return new BioButton({.label = label,
                                       .onTap = [this] { m_controller->action(); },
                                       .background = kYellow,
                                       .fontSize = textSize(12),
                                       .maxLines = label.contains(QLatin1Char(' ')) ? 2 : 1,
                                       .key = QStringLiteral("pop-action"),
                                       .wholeWords = true,
                                       .leastSize = 7.5});
             },
         .buttonWidth = [](double width) { return std::min(width * 0.28, 120.0); }});
}

// ---- Preview ----

namespace population {

namespace {

class PopPreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const PopScenePainter scene(popPreviewScene());
        static const PopPreviewCurvePainter curve([] {
            std::vector<QPointF> points;
            const auto& years = popPreviewYears();
            for (std::size_t i = 0; i < years.size(); ++i)
                points.emplace_back(double(i), double(years[i].count));
            return points;
        }());
        const double gap = 6;
        const double left = (size.width() - gap) * 0.45;
        p.save();
        p.setClipRect(QRectF(0, 0, left, size.height()));
        scene.paint(p, QSizeF(left, size.height()));
        p.restore();
        p.save();
        p.translate(left + gap, 0);
        curve.paint(p, QSizeF(size.width() - left - gap, size.height()));
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioPopulationPreview()
{
    return bioPreviewView(std::make_shared<PopPreviewPainter>(), QStringLiteral("pop-preview"));
}

}  // namespace population

}  // namespace zirvel
