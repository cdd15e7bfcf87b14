#include "app/features/simulators/sims/photosynthesis/view/ps_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/photosynthesis/model/ps_texts.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_graph_painter.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/local_cover.h"
#include "platform/ui/view/positioned_stack.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel {

namespace ui = platform::ui;
using namespace photosynthesis;

namespace {

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kMeanGreen = 0xFFE6F2E2;

quint32 swatchOf(PsColour colour)
{
    switch (colour) {
    case PsColour::yellow: return 0xFFF2C12E;
    case PsColour::red: return 0xFFE4573D;
    case PsColour::purple: return 0xFF8E5CD4;
    }
    return 0xFFE4573D;
}


// A filled round box behind its content: the kit's cells, swatches and the fair-test box.
class PsFill final : public ui::LayoutBox {
public:
    PsFill(QGraphicsWidget* child, quint32 fill, std::optional<quint32> border, double radius, QMarginsF pad)
        : m_child(adopted(child)), m_fill(fill), m_border(border), m_radius(radius), m_pad(pad)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(m_border ? QPen(bioColour(*m_border), 1.2) : QPen(Qt::NoPen));
        p->setBrush(bioColour(m_fill));
        p->drawRoundedRect(rect().adjusted(0.6, 0.6, -0.6, -0.6), m_radius, m_radius);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF inner(constraint.width() < 0 ? -1 : std::max(0.0, constraint.width() - m_pad.left() - m_pad.right()),
                           -1);
        const QSizeF s = measure(m_child, inner);
        return {s.width() + m_pad.left() + m_pad.right(), s.height() + m_pad.top() + m_pad.bottom()};
    }
    void arrange(const QRectF& content) override { place(m_child, content.marginsRemoved(m_pad)); }

private:
    QGraphicsWidget* m_child;
    quint32 m_fill;
    std::optional<quint32> m_border;
    double m_radius;
    QMarginsF m_pad;
};

// The badge over the stage: the task's success words, or else the notice, or nothing. It renews
// its words, colour and visibility in place, so a notice coming or going lays nothing out again.
class PsStageBadge final : public ui::LayoutBox {
public:
    explicit PsStageBadge(FitText* text) : m_text(adopted(text)) { setAcceptedMouseButtons(Qt::NoButton); }
    void show(const QString& text, quint32 fill)
    {
        setVisible(!text.isEmpty());
        if (text.isEmpty())
            return;
        if (m_text->text() != text)
            m_text->setText(text);
        if (fill != m_fill) {
            m_fill = fill;
            update();
        }
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The pill hugs the words: the box keeps the room of the longest notice.
        const QSizeF words = measure(m_text, {std::max(0.0, size().width() - 20), -1});
        const double w = std::min(size().width(), std::ceil(std::min(words.width(), size().width() - 20)) + 20);
        const double h = std::min(size().height(), words.height() + 8);
        const QRectF r((size().width() - w) / 2, (size().height() - h) / 2, w, h);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(bioColour(AppColors::ink), 1.5));
        p->setBrush(bioColour(m_fill));
        p->drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), std::min(14.0, h / 2), std::min(14.0, h / 2));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 200.0 : constraint.width(), 50};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(10, 4, -10, -4)); }

private:
    FitText* m_text;
    quint32 m_fill = kBlue;
};

// A small round dot of a light's colour before a chip's label.
class PsDotPainter final : public ui::Painter {
public:
    explicit PsDotPainter(quint32 colour) : m_colour(colour) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double d = std::min(size.width(), size.height()) - 2;
        p.setPen(QPen(bioColour(AppColors::ink), 1));
        p.setBrush(bioColour(m_colour));
        p.drawEllipse(QRectF((size.width() - d) / 2, (size.height() - d) / 2, d, d));
    }
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    quint32 m_colour;
};

// A rate bar: its share of the area, never narrower than 3.
class PsBarPainter final : public ui::Painter {
public:
    PsBarPainter(double share, quint32 colour) : m_share(share), m_colour(colour) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double w = std::max(3.0, size.width() * std::clamp(m_share, 0.0, 1.0));
        p.setPen(QPen(bioColour(AppColors::ink), 1.2));
        p.setBrush(bioColour(m_colour));
        p.drawRoundedRect(QRectF(0.6, 0.6, std::max(1.8, w - 1.2), size.height() - 1.2), 3, 3);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const PsBarPainter&>(old);
        return o.m_share != m_share || o.m_colour != m_colour;
    }

private:
    double m_share;
    quint32 m_colour;
};

// The three columns at the body's full height: the conditions card and the results card take
// their shares of the width (fixed ones in the compact layout), the centre the rest.
class PsColumns final : public ui::LayoutBox {
public:
    PsColumns(QGraphicsWidget* left, QGraphicsWidget* middle, QGraphicsWidget* right, bool compact,
              std::function<void(double)> onWidth)
        : m_left(adopted(left)), m_middle(adopted(middle)), m_right(adopted(right)), m_compact(compact),
          m_onWidth(std::move(onWidth))
    {
        setObjectName(QStringLiteral("ps-columns"));
    }
    static std::pair<double, double> sides(double width, bool compact)
    {
        if (compact)
            return {150, 238};
        return {std::clamp(0.255 * width, 140.0, 166.0), std::clamp(0.35 * width, 196.0, 250.0)};
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 900.0 : constraint.width(), constraint.height() < 0 ? 500.0 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        if (m_onWidth)
            m_onWidth(content.width());
        const auto [l, r] = sides(content.width(), m_compact);
        const double mid = std::max(0.0, content.width() - l - r - 2 * kGap);
        place(m_left, QRectF(content.left(), content.top(), l, content.height()));
        place(m_middle, QRectF(content.left() + l + kGap, content.top(), mid, content.height()));
        place(m_right, QRectF(content.right() - r, content.top(), r, content.height()));
    }

private:
    static constexpr double kGap = 7;
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_middle;
    QGraphicsWidget* m_right;
    bool m_compact;
    std::function<void(double)> m_onWidth;
};

SimReadableContent helpReadable()
{
    SimReadableContent content;
    content.heading = psWord(PsWord::helpPage);
    for (const PsHelpItem& item : psHelpItems())
        content.paragraphs << item.heading + QStringLiteral(" — ") + item.text;
    return content;
}

QString boldHelp(const PsHelpItem& item)
{
    return item.heading + QStringLiteral("  ") + item.text;
}

}  // namespace

BioPhotosynthesisSimulator::BioPhotosynthesisSimulator(Simulator record, PsController::SoundSink sounds,
                                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreen("Фотосинтезийн лаборатори", TextSizes{.compact = 11, .atLeast = false, .leastCompact = 10.4},
                       parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<PsController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-photosynthesis"));
    // A click on the lab gives it the keys, so that Escape closes the help card before it leaves.
    setFocusPolicy(Qt::ClickFocus);
    setEntryTitle(m_record.title);
    startFrame();
    m_controller->onRebuild = [this] { changed(); };
}

BioPhotosynthesisSimulator::~BioPhotosynthesisSimulator()
{
    m_controller->onRebuild = nullptr;
    // The pictures and texts read the controller: they go before it.
    clearLive();
}

bool BioPhotosynthesisSimulator::narrow() const
{
    return m_controller->compact();
}

void BioPhotosynthesisSimulator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_controller->helpOpen()) {
        m_controller->closeHelp();
        event->accept();
        return;
    }
    BioTaskLabScreen::keyPressEvent(event);
}

QString BioPhotosynthesisSimulator::layoutKey() const
{
    const PsController& c = *m_controller;
    QStringList parts{QString::number(compact()),
                      QString::number(c.compact()),
                      QString::number(c.layoutRevision()),
                      QString::number(int(c.lab())),
                      QString::number(c.helpOpen()),
                      QString::number(c.busy()),
                      QString::number(c.tasksOn()),
                      QString::number(c.taskIndex()),
                      QString::number(c.taskDone()),
                      QString::number(c.allDone()),
                      QString::number(int(c.xVar())),
                      QString::number(c.runs().size()),
                      c.conditions().key()};
    for (const PsRow& row : c.table().rows()) {
        QStringList counts;
        for (int n : row.counts)
            counts << QString::number(n);
        parts << row.conditions.key() + QLatin1Char(':') + counts.join(QLatin1Char(','));
    }
    if (c.tasksOn())
        parts << c.taskProgress();
    return parts.join(QChar(0x1F));
}

// ---- Small parts ----

BioButton* BioPhotosynthesisSimulator::chip(const QString& key, const QString& shown, std::function<void()> onTap,
                                            bool selected, std::optional<quint32> swatch)
{
    const bool busy = m_controller->busy();
    BioButton::Params params{.label = shown,
                             .onTap = busy ? std::function<void()>([] {}) : std::move(onTap),
                             .background = selected ? kOrange : 0xFFF7F1EA,
                             .foreground = AppColors::ink,
                             .fontSize = textSize(10.5),
                             .maxLines = 2,
                             .key = key,
                             .wholeWords = true,
                             .leastSize = minSize(7)};
    if (swatch) {
        params.figure = std::make_shared<PsDotPainter>(*swatch);
        params.figureSize = 11;
    }
    return new BioButton(params);
}

QGraphicsWidget* BioPhotosynthesisSimulator::label(const QString& text)
{
    return bioFitText(text, textSize(10.5), 900, AppColors::ink, 1, minSize(7));
}

QGraphicsWidget* BioPhotosynthesisSimulator::cell(const QString& text, double, std::optional<quint32> bg, bool head,
                                                  const QString& key)
{
    // A heading may break between its words; a value stands on one line.
    auto* t = bioFitText(text, textSize(head ? 9 : 10), head ? 800 : 900, head ? kGrey : AppColors::ink, head ? 2 : 1,
                         minSize(7), Qt::AlignCenter);
    t->setWholeWords(head);
    QGraphicsWidget* box = bg ? static_cast<QGraphicsWidget*>(new PsFill(t, *bg, std::nullopt, 4, QMarginsF(2, 1, 2, 1)))
                              : t;
    if (!key.isEmpty())
        box->setObjectName(key);
    else if (!bg)
        t->setObjectName(QStringLiteral("ps-cell"));
    return box;
}

QGraphicsWidget* BioPhotosynthesisSimulator::stageChip(const QString& text, const QString& key, quint32 background,
                                                       quint32 colour)
{
    auto* t = bioFitText(text, textSize(10), 900, colour, 1, minSize(7), Qt::AlignCenter);
    t->setObjectName(key + QStringLiteral("-text"));
    return bioKeyed(new PsFill(t, background, AppColors::ink, 11, QMarginsF(8, 3, 8, 3)), key);
}

QGraphicsWidget* BioPhotosynthesisSimulator::slider(const QString& labelText, const QString& value, double at,
                                                    double min, double max, int divisions, const QString& key,
                                                    std::function<void(int)> set)
{
    const bool busy = m_controller->busy();
    return new BioSlider({.label = labelText,
                          .valueText = value,
                          .value = at,
                          .min = min,
                          .max = max,
                          .divisions = divisions,
                          .onChanged = busy ? std::function<void(double)>()
                                            : std::function<void(double)>([set](double v) { set(int(std::lround(v))); }),
                          .keyText = key});
}

// ---- Header and body ----

QGraphicsWidget* BioPhotosynthesisSimulator::header()
{
    PsController& c = *m_controller;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills({psWord(PsWord::labBubbles), psWord(PsWord::labIndicator)}, int(c.lab()),
                              [this](int i) { m_controller->setLab(PsLab(i)); }, QStringLiteral("ps-lab")));
    row->addSpacing(6);
    row->add(bioSized(new BioButton({.label = c.taskButtonText(),
                                     .onTap = [this] { m_controller->toggleTasks(); },
                                     .background = c.tasksOn() ? kOrange : AppColors::white,
                                     .foreground = AppColors::ink,
                                     .fontSize = textSize(11.5),
                                     .key = QStringLiteral("ps-task")}),
                      -1, 32));
    row->addSpacing(6);
    row->add(bioSized(new BioButton({.label = QStringLiteral("?"),
                                     .onTap = [this] { m_controller->toggleHelp(); },
                                     .background = c.helpOpen() ? AppColors::ink : AppColors::white,
                                     .foreground = c.helpOpen() ? AppColors::white : AppColors::ink,
                                     .fontSize = 15,
                                     .key = QStringLiteral("ps-help"),
                                     .accessibleName = QStringLiteral("Тайлбар")}),
                      32, 32));
    return row;
}

QGraphicsWidget* BioPhotosynthesisSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    PsController& c = *m_controller;
    const bool small = narrow();
    auto* left = new BioCard(controls(), QMarginsF(7, 7, 7, 7));
    left->setObjectName(QStringLiteral("ps-controls"));
    QGraphicsWidget* middle = center();
    auto* right = new BioCard(c.lab() == PsLab::bubbles ? results() : indicatorResults(), QMarginsF(7, 7, 7, 7));
    right->setObjectName(QStringLiteral("ps-results"));
    // The body's own width says whether it is compact: a change lays the screen out once more.
    auto* row = new PsColumns(left, middle, right, small, [this](double width) {
        if (psCompact(width) == m_controller->compact())
            return;
        m_controller->setBodyWidth(width);
        QMetaObject::invokeMethod(this, [this] { changed(); }, Qt::QueuedConnection);
    });
    renewLive();
    if (!c.helpOpen())
        return row;
    auto* stack = new ui::Stack;
    stack->add(row);
    stack->add(helpCard());
    return stack;
}

QGraphicsWidget* BioPhotosynthesisSimulator::helpCard()
{
    const bool small = narrow();
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(new BioPanelTitle(psWord(PsWord::help)), 1);
    head->addSpacing(6);
    head->add(bioSized(new BioButton({.label = psWord(PsWord::close),
                                      .onTap = [this] { m_controller->closeHelp(); },
                                      .icon = KitIcon::close,
                                      .fontSize = small ? 12 : 11.5,
                                      .key = QStringLiteral("ps-help-close")}),
                       -1, 30));
    auto* paragraphs = new ui::Column;
    paragraphs->setCrossAlign(ui::CrossAlign::Stretch);
    int i = 0;
    for (const PsHelpItem& item : psHelpItems()) {
        auto* text = bioFitText(boldHelp(item), textSize(11), 600, AppColors::ink, 12, minSize(7.5),
                                Qt::AlignLeft | Qt::AlignTop);
        text->setWholeWords(true);
        text->setObjectName(QStringLiteral("ps-help-%1").arg(i++));
        paragraphs->add(text);
        paragraphs->addSpacing(6);
    }
    auto* scroll = new ui::ScrollView;
    scroll->setContent(paragraphs);
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(head);
    column->addSpacing(8);
    column->addFlex(new BioReadableTap([] { return helpReadable(); }, scroll, QStringLiteral("ps-help-open")), 1);
    auto* card = new BioCard(column, QMarginsF(12, 10, 12, 10), bioColour(AppColors::white).rgba());
    card->setObjectName(QStringLiteral("ps-help-card"));
    auto* holder = new ui::SizedBox({-1, -1}, card);
    holder->setMaxSize(QSizeF(560, -1));
    auto* cover = new ui::LocalCover(bioColour(0xFFFFF6E8, 0.85));
    cover->setObjectName(QStringLiteral("ps-help-layer"));
    cover->setOnBarrierTap([this] { m_controller->closeHelp(); });
    cover->add(holder, Qt::AlignCenter);
    return cover;
}

// ---- Conditions ----

QGraphicsWidget* BioPhotosynthesisSimulator::controls()
{
    PsController& c = *m_controller;
    const PsConditions& k = c.conditions();
    const bool small = narrow();
    const auto set = [this](PsChange change) { m_controller->change(change); };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(psWord(PsWord::conditions)));
    col->addStretch(1);
    col->add(slider(psWord(PsWord::distance), bioSayArgs("{0} см", {QString::number(k.distance)}), k.distance, 2, 40,
                    38, QStringLiteral("ps-distance"), [set](int v) { set({.distance = v}); }));
    col->addStretch(1);
    if (c.lab() == PsLab::bubbles) {
        col->add(slider(psWord(PsWord::soda), psSodaText(k.soda), k.soda, 0, 10, 10, QStringLiteral("ps-soda"),
                        [set](int v) { set({.soda = v}); }));
    } else {
        auto* note = bioFitText(psWord(PsWord::indicatorNote), textSize(9.5), 700, kGrey, 5, minSize(7));
        
        note->setWholeWords(false);
        note->setObjectName(QStringLiteral("ps-ind-note"));
        col->add(note);
    }
    col->addStretch(1);
    col->add(slider(psWord(PsWord::temperature), QString::number(k.temp) + QStringLiteral(" °C"), k.temp, 5, 50, 45,
                    QStringLiteral("ps-temp"), [set](int v) { set({.temp = v}); }));
    col->addStretch(1);
    col->add(label(psWord(PsWord::lightColour)));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> lightChips;
    for (const PsLight which : {PsLight::white, PsLight::red, PsLight::blue, PsLight::green}) {
        const quint32 dot = psFilterColour(which).value_or(0xFFFFF4C9);
        lightChips.push_back(chip(QStringLiteral("ps-light-") + psLightKey(which), psLightName(which),
                                  [set, which] { set({.light = which}); }, k.light == which, dot));
    }
    // Chips share a row two by two while their words stand whole at a readable size; otherwise
    // (always in the compact layout) each takes a row of its own.
    const auto rows = [small](std::vector<QGraphicsWidget*> chips) {
        std::vector<std::vector<QGraphicsWidget*>> lines;
        for (size_t i = 0; i < chips.size(); i += small ? 1 : 2)
            lines.push_back(small ? std::vector{chips[i]} : std::vector{chips[i], chips[i + 1]});
        auto* segments = new BioSegmentRows(std::move(lines), small ? 34 : 26, small ? 3 : 4);
        segments->setKeepsWordsWhole(true);
        return segments;
    };
    col->add(rows(lightChips));
    col->addStretch(1);
    col->add(label(psWord(PsWord::lamp)));
    col->addSpacing(3);
    col->add(rows({chip(QStringLiteral("ps-lamp-hot"), psWord(PsWord::lampHot), [set] { set({.lamp = PsLamp::hot}); },
                        k.lamp == PsLamp::hot),
                   chip(QStringLiteral("ps-lamp-led"), QStringLiteral("LED"), [set] { set({.lamp = PsLamp::led}); },
                        k.lamp == PsLamp::led),
                   chip(QStringLiteral("ps-shield"), psShieldChip(k.shield), [set, k] { set({.shield = !k.shield}); },
                        k.shield),
                   chip(QStringLiteral("ps-lamp-toggle"), psWord(PsWord::dark), [set, k] { set({.lampOn = !k.lampOn}); },
                        !k.lampOn)}));
    col->addStretch(1);
    // On a short window (or with chips a row each) the column scrolls rather than run past its
    // card, and keeps its spread when it fits.
    auto* scroll = new ui::ScrollView;
    scroll->setFillViewport(true);
    scroll->setContent(col);
    scroll->setObjectName(QStringLiteral("ps-controls-scroll"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    return scroll;
}

// ---- Centre ----

QGraphicsWidget* BioPhotosynthesisSimulator::center()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setObjectName(QStringLiteral("ps-center"));
    col->addFlex(m_controller->lab() == PsLab::bubbles ? bubbleStage() : indicatorStage(), 1);
    if (m_controller->tasksOn()) {
        col->addSpacing(6);
        col->add(taskBar());
    }
    return col;
}

QGraphicsWidget* BioPhotosynthesisSimulator::stageTop()
{
    const PsController& c = *m_controller;
    auto* light = stageChip(c.lightChipText(), QStringLiteral("ps-light-chip"), AppColors::white, AppColors::ink);
    const bool hot = c.waterHeated();
    auto* water = stageChip(c.waterChipText(), QStringLiteral("ps-water-chip"), hot ? kRed : AppColors::white,
                            hot ? AppColors::white : AppColors::ink);
    if (narrow()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->add(light);
        col->addSpacing(3);
        col->add(water);
        return col;
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(light, 1);
    row->addSpacing(6);
    row->addFlex(water, 1);
    return row;
}

QGraphicsWidget* BioPhotosynthesisSimulator::overlays()
{
    auto* text = bioFitText(QStringLiteral(" "), textSize(10.5), 800, AppColors::white, 2, minSize(7),
                            Qt::AlignCenter);
    text->setWholeWords(true);
    auto* badge = new PsStageBadge(text);
    keepRenewed(badge, [this, badge, text] {
        const PsController& c = *m_controller;
        if (c.successShown()) {
            badge->setObjectName(QStringLiteral("ps-task-success"));
            text->setObjectName(QStringLiteral("ps-task-success-text"));
            badge->show(c.successText(), kGreen);
        } else {
            badge->setObjectName(QStringLiteral("ps-notice"));
            text->setObjectName(QStringLiteral("ps-notice-text"));
            badge->show(c.notice().value_or(QString()), c.noticeWarn() ? kRed : kBlue);
        }
    });
    return badge;
}

namespace {

ui::PositionedStack::Placer atCorner(QGraphicsWidget* part, bool right, bool bottom, double inset)
{
    return [part, right, bottom, inset](QSizeF size) {
        const QSizeF want = ui::LayoutBox::measure(part, {-1, -1});
        const double w = std::min(want.width(), std::max(0.0, size.width() / 2 - inset));
        const double h = ui::LayoutBox::measure(part, {w, -1}).height();
        return QRectF(right ? size.width() - inset - w : inset, bottom ? size.height() - inset - h : inset, w, h);
    };
}

}  // namespace

QGraphicsWidget* BioPhotosynthesisSimulator::bubbleStage()
{
    auto* stack = new ui::PositionedStack;
    m_stage = picture(
        [this]() -> ui::PainterPtr {
            return std::make_shared<PsBubbleStagePainter>(m_controller->conditions(), m_controller->stageBubbles());
        },
        QStringLiteral("ps-stage"));
    stack->addPlaced(m_stage.data(), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* distance = stageChip(bioSayArgs("{0} см", {QString::number(m_controller->conditions().distance)}),
                               QStringLiteral("ps-distance-chip"), AppColors::white, AppColors::ink);
    stack->addPlaced(distance, atCorner(distance, false, true, 6));
    auto* badge = overlays();
    stack->addPlaced(badge, [](QSizeF size) { return QRectF(8, std::max(0.0, size.height() - 86), std::max(0.0, size.width() - 16), 50); });

    auto* counter = new ui::Column;
    counter->setCrossAlign(ui::CrossAlign::Stretch);
    counter->setObjectName(QStringLiteral("ps-counter"));
    auto* count = live(bioFitText(m_controller->counterText(), textSize(10.5), 900, AppColors::ink, 2, minSize(7)),
                       [this] { return m_controller->counterText(); });
    count->setWholeWords(true);
    count->setObjectName(QStringLiteral("ps-counter-text"));
    counter->add(count);
    // The repeats may take two lines where the words are long and the box narrow.
    auto* repeats = live(bioFitText(m_controller->repeatsText(), textSize(9), 800, kGrey, 2, minSize(7)),
                         [this] { return m_controller->repeatsText(); });
    repeats->setObjectName(QStringLiteral("ps-repeats"));
    counter->add(repeats);

    const bool small = narrow();
    const auto speedNote = [this] {
        auto* note = bioFitText(psWord(PsWord::speedNote), textSize(9), 700, kGrey, 2, minSize(7));
        note->setWholeWords(true);
        note->setObjectName(QStringLiteral("ps-speed-note"));
        return note;
    };
    const bool counting = m_controller->counting();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(stageTop());
    col->addSpacing(5);
    col->addFlex(stack, 1);
    col->addSpacing(5);
    // The counter grows a digit now and then, and the card gives the row its width: the row is
    // laid out again in place, the page not.
    col->add(new ui::SteadyBox(actionRow(
        QStringLiteral("ps-count"), psWord(counting ? PsWord::counting : PsWord::countMinute),
        counting ? std::function<void()>() : [this] { m_controller->startCount(); }, counter,
        QStringLiteral("ps-stopwatch"), [this] { return m_controller->stopwatchText(); }, small ? speedNote() : nullptr)));
    if (!small) {
        col->addSpacing(3);
        col->add(speedNote());
    }
    auto* card = new BioCard(col, QMarginsF(7, 7, 7, 7));
    card->setObjectName(QStringLiteral("ps-stage-card"));
    return card;
}

QGraphicsWidget* BioPhotosynthesisSimulator::indicatorStage()
{
    auto* stack = new ui::PositionedStack;
    m_stage = picture(
        [this]() -> ui::PainterPtr {
            return std::make_shared<PsIndicatorStagePainter>(m_controller->conditions(), m_controller->shownShift());
        },
        QStringLiteral("ps-stage"));
    stack->addPlaced(m_stage.data(), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    auto* distance = stageChip(bioSayArgs("{0} см", {QString::number(m_controller->conditions().distance)}),
                               QStringLiteral("ps-distance-chip"), AppColors::white, AppColors::ink);
    stack->addPlaced(distance, atCorner(distance, false, true, 6));
    auto* tubes = new ui::Row;
    tubes->setCrossAlign(ui::CrossAlign::Center);
    tubes->add(stageChip(psWord(PsWord::withPlant), QStringLiteral("ps-plant-chip"), AppColors::white, AppColors::ink));
    tubes->addSpacing(3);
    tubes->add(stageChip(psWord(PsWord::control), QStringLiteral("ps-control-chip"), AppColors::white, AppColors::ink));
    stack->addPlaced(tubes, [tubes](QSizeF size) {
        const QSizeF want = ui::LayoutBox::measure(tubes, {-1, -1});
        const double w = std::min(want.width(), std::max(0.0, size.width() - 12));
        return QRectF(size.width() - 6 - w, 6, w, want.height());
    });
    auto* badge = overlays();
    stack->addPlaced(badge, [](QSizeF size) { return QRectF(8, std::max(0.0, size.height() - 86), std::max(0.0, size.width() - 16), 50); });

    // A long colour name may take three short lines beside the hours, breaking after its hyphen
    // («Оранжево-/красный») rather than shrinking below 9 px at the small window.
    auto* status = live(bioFitText(m_controller->indicatorStatus(), textSize(10.5), 800, AppColors::ink, 3, minSize(8.5)),
                        [this] { return m_controller->indicatorStatus(); });
    status->setWholeWords(true);
    status->setBreakAfterHyphen(true);
    status->setObjectName(QStringLiteral("ps-ind-status"));

    const bool running = m_controller->runProgress().has_value();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(stageTop());
    col->addSpacing(5);
    col->addFlex(stack, 1);
    if (!narrow()) {
        col->addSpacing(4);
        col->add(indicatorLegend(false));
    }
    col->addSpacing(5);
    col->add(actionRow(QStringLiteral("ps-run"), psWord(running ? PsWord::waiting : PsWord::keepTwoHours),
                       running ? std::function<void()>() : [this] { m_controller->startRun(); }, status,
                       QStringLiteral("ps-hours"), [this] { return m_controller->hoursText(); }));
    auto* card = new BioCard(col, QMarginsF(7, 7, 7, 7));
    card->setObjectName(QStringLiteral("ps-stage-card"));
    return card;
}

QGraphicsWidget* BioPhotosynthesisSimulator::actionRow(const QString& buttonKey, const QString& shown,
                                                       std::function<void()> onTap, QGraphicsWidget* info,
                                                       const QString& valueKey, std::function<QString()> value,
                                                       QGraphicsWidget* below)
{
    const bool small = narrow();
    auto* valueText = live(bioFitText(value(), textSize(13), 900, AppColors::ink, 1, minSize(8), Qt::AlignCenter), value);
    valueText->setObjectName(valueKey);
    auto* box = new ui::Row;
    box->setCrossAlign(ui::CrossAlign::Stretch);
    // The stopwatch's digits differ in width second by second; its box keeps its size.
    box->add(bioSized(new ui::SteadyBox(valueText), small ? 50 : 46, -1));
    box->addSpacing(4);
    box->add(bioSized(new PsFill(new ui::SizedBox({1, 1}), bioColour(AppColors::ink, 0.3).rgba(), std::nullopt, 0, {}),
                      1.2, -1));
    box->addSpacing(6);
    box->addFlex(info, 1);
    // The box grows when long words take a second line.
    auto* valueBox = new ui::SizedBox({-1, -1}, new PsFill(box, 0xFFFBF6EF, bioColour(AppColors::ink, 0.4).rgba(), 10,
                                                         QMarginsF(4, 3, 6, 3)));
    valueBox->setMinSize(QSizeF(-1, 42));
    auto* button = new BioButton({.label = shown,
                                  .onTap = std::move(onTap),
                                  .background = kOrange,
                                  .foreground = AppColors::ink,
                                  .fontSize = textSize(11.5),
                                  .maxLines = 2,
                                  .key = buttonKey,
                                  .wholeWords = true});
    if (!small) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(valueBox, 1);
        row->addSpacing(6);
        // The button is as wide as its longest word needs (within bounds): the rest goes to the
        // status beside the value, where a colour name may be long.
        row->add(bioSized(button, std::clamp(button->wordRoom(), 72.0, 96.0), 42));
        return row;
    }
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(valueBox);
    col->addSpacing(4);
    if (below) {
        // The column is too narrow for the note beside the button: it stands below it.
        col->add(bioSized(button, -1, 40));
        col->addSpacing(3);
        col->add(below);
    } else {
        col->add(bioSized(button, -1, 40));
    }
    return col;
}

// ---- Task bar ----

QGraphicsWidget* BioPhotosynthesisSimulator::taskBar()
{
    PsController& c = *m_controller;
    const bool small = narrow();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* counter = bioFitText(c.taskCounterText(), textSize(11), 900, AppColors::white, 1, minSize(8), Qt::AlignCenter);
    row->add(bioSized(new PsFill(counter, AppColors::ink, std::nullopt, 11, QMarginsF(8, 3, 8, 3)), 46, 26));
    row->addSpacing(8);
    if (c.allDone()) {
        auto* done = new BioBadge(psWord(PsWord::allDone), kGreen, textSize(11.5), 1);
        done->setObjectName(QStringLiteral("ps-all-done"));
        row->addFlex(done, 1);
    } else if (c.taskDone()) {
        auto* solved = bioFitText(psWord(PsWord::solved), textSize(12), 900, kGreen, 1, minSize(8));
        solved->setObjectName(QStringLiteral("ps-task-solved"));
        auto* next = new BioButton({.label = psWord(c.taskIndex() < kPsTaskCount - 1 ? PsWord::next : PsWord::finish),
                                    .onTap = [this] { m_controller->nextTask(); },
                                    .background = kOrange,
                                    .fontSize = textSize(11.5),
                                    .key = QStringLiteral("ps-task-next"),
                                    .wholeWords = true});
        if (small) {
            auto* col = new ui::Column;
            col->setCrossAlign(ui::CrossAlign::Stretch);
            col->add(solved);
            col->addSpacing(3);
            col->add(bioSized(next, -1, 34));
            row->addFlex(col, 1);
        } else {
            row->addFlex(solved, 1);
            row->add(bioSized(next, 130, 32));
        }
    } else {
        auto* text = new ui::Column;
        text->setCrossAlign(ui::CrossAlign::Stretch);
        const std::optional<PsTask> task = c.currentTask();
        // At no less than 9 px at the small window the task reads whole: two lines hold it in
        // Mongolian, a third holds the longer languages («…przy 5 różnych odległościach. Gdzie
        // tempo się wyrównuje?»); the stage above gives up that line.
        text->add(simBarText(task ? psTaskTitle(*task) : QString(),
                             AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}),
                             3, minSize(8.5), 1, QStringLiteral("ps-task-title")));
        text->add(simBarText(c.taskProgress(), AppText::body(textSize(10), {.color = kGrey, .weight = 700}), 2,
                             minSize(7), 3, QStringLiteral("ps-task-progress")));
        row->addFlex(text, 1);
        row->addSpacing(4);
        row->add(new SimReadableIcon(18));
    }
    auto* bar = new PsFill(row, 0xFFFFF4DC, bioColour(AppColors::ink, 0.5).rgba(), 12, QMarginsF(8, 5, 8, 5));
    bar->setObjectName(QStringLiteral("ps-task-bar"));
    const auto readable = [this]() {
        PsController& cc = *m_controller;
        SimReadableContent content;
        const std::optional<PsTask> task = cc.currentTask();
        if (!task) {
            content.badge = bioSayArgs("Даалгавар {0}/{1}", {QString::number(kPsTaskCount), QString::number(kPsTaskCount)});
            content.paragraphs << psWord(PsWord::allDone);
            return content;
        }
        content.badge = bioSayArgs("Даалгавар {0}/{1}", {QString::number(cc.taskIndex() + 1), QString::number(kPsTaskCount)});
        content.paragraphs << psTaskTitle(*task);
        if (cc.taskDone()) {
            if (!cc.successText().isEmpty())
                content.paragraphs << cc.successText();
            content.action = [this] { m_controller->nextTask(); };
            content.actionLabel = psWord(cc.taskIndex() < kPsTaskCount - 1 ? PsWord::nextTask : PsWord::finish);
        } else {
            content.hint = cc.taskProgress();
        }
        return content;
    };
    return new BioReadableTap(readable, bar, QStringLiteral("ps-task-open"));
}

// ---- Results ----

namespace {

// The height of a value row of the results table.
constexpr double kRowHeight = 20;

// A row of cells, each taking its width factor's share.
ui::Row* cellRow()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    return row;
}

int flexOf(double factor)
{
    return int(std::lround(factor * 100));
}

// The widths of the results table's columns: each its weight's share of the row, and a column
// whose heading's longest word needs more («Distance», «Baking» at the heading's least size), or
// one of whose values does on its one line («Czerwony», «20» at the value's least size), that
// much, the others sharing what is left by their weights. The heading row and every value row
// read the same widths, so the columns stay one above the other.
class PsColumnRoom {
public:
    PsColumnRoom(std::vector<double> weights, double headHeight)
        : m_weights(std::move(weights))
        , m_heads(m_weights.size())
        , m_headHeight(headHeight)
    {
    }
    void setHead(std::size_t column, FitText* head) { m_heads[column] = head; }
    void addValue(std::size_t column, FitText* value)
    {
        if (value && column < size())
            m_values.push_back({column, value});
    }
    std::size_t size() const { return m_weights.size(); }

    const std::vector<double>& widths(double total) const
    {
        if (total == m_total && !m_widths.empty())
            return m_widths;
        m_total = total;
        std::vector<double> least(size(), 0);
        for (std::size_t i = 0; i < size(); ++i)
            if (m_heads[i])
                least[i] = leastWidth(*m_heads[i], total);
        for (const auto& [column, value] : m_values)
            if (value)
                least[column] = std::max(least[column], leastValueWidth(*value, total));
        // Columns held at their least width leave the rest to the others, until none is below.
        std::vector<bool> held(size(), false);
        m_widths.assign(size(), 0);
        for (bool again = true; again;) {
            again = false;
            double free = total, weight = 0;
            for (std::size_t i = 0; i < size(); ++i)
                held[i] ? void(free -= least[i]) : void(weight += m_weights[i]);
            for (std::size_t i = 0; i < size(); ++i) {
                if (held[i]) {
                    m_widths[i] = least[i];
                    continue;
                }
                m_widths[i] = weight > 0 ? std::max(0.0, free) * m_weights[i] / weight : 0;
                if (m_widths[i] + 1e-6 < least[i]) {
                    held[i] = true;
                    again = true;
                }
            }
        }
        return m_widths;
    }

private:
    // The least width at which the heading breaks none of its words (it shrinks to its least
    // size first): found by halving, to the quarter pixel.
    double leastWidth(const FitText& head, double most) const
    {
        if (!head.breaksWordAt({most, m_headHeight}))
            for (double low = 0, high = most;;) {
                if (high - low < 0.25)
                    return high;
                const double mid = (low + high) / 2;
                (head.breaksWordAt({mid, m_headHeight}) ? low : high) = mid;
            }
        return 0;  // no width of the row holds it: the weights decide
    }

    // The least width at which a value stands whole on its line at its least size, found as the
    // heading's is.
    static double leastValueWidth(const FitText& value, double most)
    {
        const double height = kRowHeight;
        if (value.exceedsAt({most, height}))
            return 0;  // no width of the row holds it: the weights decide
        for (double low = 0, high = most;;) {
            if (high - low < 0.25)
                return high;
            const double mid = (low + high) / 2;
            (value.exceedsAt({mid, height}) ? low : high) = mid;
        }
    }

    std::vector<double> m_weights;
    std::vector<QPointer<FitText>> m_heads;
    std::vector<std::pair<std::size_t, QPointer<FitText>>> m_values;
    double m_headHeight;
    mutable double m_total = -1;
    mutable std::vector<double> m_widths;
};

// A row of the results table: its cells side by side at the widths of their columns.
class PsCellRow final : public ui::LayoutBox {
public:
    PsCellRow(std::shared_ptr<const PsColumnRoom> room, const std::vector<QGraphicsWidget*>& cells)
        : m_room(std::move(room))
    {
        for (QGraphicsWidget* cell : cells)
            m_cells.push_back(adopted(cell));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        double width = 0, height = 0;
        for (const QGraphicsWidget* cell : m_cells) {
            const QSizeF size = measure(cell, {-1, constraint.height()});
            width += size.width();
            height = std::max(height, size.height());
        }
        return {constraint.width() < 0 ? width : constraint.width(), constraint.height() < 0 ? height : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const std::vector<double>& widths = m_room->widths(content.width());
        double x = content.left();
        for (std::size_t i = 0; i < m_cells.size() && i < widths.size(); ++i) {
            place(m_cells[i], QRectF(x, content.top(), widths[i], content.height()));
            x += widths[i];
        }
    }

private:
    std::shared_ptr<const PsColumnRoom> m_room;
    std::vector<QGraphicsWidget*> m_cells;
};

}  // namespace

QGraphicsWidget* BioPhotosynthesisSimulator::results()
{
    const PsController& c = *m_controller;
    const PsTable& table = c.table();
    const bool small = narrow();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(new BioPanelTitle(psWord(PsWord::bubbleResults), std::nullopt, 2), 1);
    head->addSpacing(4);
    head->add(bioSized(new BioButton({.label = psWord(PsWord::clear),
                                      .onTap = [this] { m_controller->clearTable(); },
                                      .fontSize = textSize(10),
                                      .key = QStringLiteral("ps-clear"),
                                      .wholeWords = true}),
                       -1, 26));
    col->add(head);
    col->addSpacing(3);
    auto* constants = bioFitText(psConstantsText(table).value_or(psWord(PsWord::bubbleEmptyHint)), textSize(9.5), 700,
                                 kGrey, 2, minSize(6.5));
    constants->setWholeWords(true);
    constants->setObjectName(QStringLiteral("ps-constants"));
    col->add(constants);
    const PsFair fair = psFair(table);
    if (fair.state == PsFairState::fair || fair.state == PsFairState::fairMulti || fair.state == PsFairState::unfair) {
        const bool ok = fair.state != PsFairState::unfair;
        // Three lines: with four conditions changed together the verdict names them all before it
        // says the test is not fair, and two lines cut that last word off.
        auto* text = bioFitText(fair.text(), textSize(9.5), 800, ok ? 0xFF0F5C45 : 0xFF8E2219, 3,
                                minSize(6.5));
        text->setWholeWords(true);
        text->setObjectName(QStringLiteral("ps-fair-text"));
        col->addSpacing(3);
        col->add(bioKeyed(new PsFill(text, ok ? 0xFFE3F2EC : 0xFFFDE3DE, ok ? kGreen : kRed, 7, QMarginsF(6, 3, 6, 3)),
                          QStringLiteral("ps-fair")));
    }
    col->addSpacing(4);
    const std::vector<PsCol> columns = psColumns(table);
    std::vector<double> weights;
    for (PsCol column : columns)
        weights.push_back(psColFlex(column, small));
    for (int k = 0; k < kPsMaxCounts; ++k)
        weights.push_back(psCountFlex(small));
    weights.push_back(psMeanFlex(small));
    // Two lines of headings at the compact layout's larger letters.
    const double headHeight = small ? 30 : 26;
    auto room = std::make_shared<PsColumnRoom>(weights, headHeight);
    std::vector<QGraphicsWidget*> headCells;
    for (PsCol column : columns)
        headCells.push_back(cell(psColTitle(column), psColFlex(column, small), std::nullopt, true));
    for (const char* n : {"1", "2", "3"})
        headCells.push_back(cell(QString::fromLatin1(n), psCountFlex(small), std::nullopt, true));
    headCells.push_back(cell(bioSay("Дундаж"), psMeanFlex(small), std::nullopt, true));
    for (std::size_t i = 0; i < headCells.size(); ++i)
        room->setHead(i, qobject_cast<FitText*>(headCells[i]));
    col->add(bioSized(new PsCellRow(room, headCells), -1, headHeight));

    QGraphicsWidget* list = nullptr;
    if (table.rows().empty()) {
        auto* empty = bioFitText(psWord(PsWord::empty), textSize(10), 700, kGrey, 1, minSize(7), Qt::AlignCenter);
        empty->setObjectName(QStringLiteral("ps-table-empty"));
        list = empty;
    } else {
        const PsRow* current = table.rowFor(c.conditions());
        auto* rows = new ui::Column;
        rows->setCrossAlign(ui::CrossAlign::Stretch);
        int i = 0;
        for (const PsRow& row : table.rows()) {
            std::vector<QGraphicsWidget*> cells;
            for (PsCol column : columns)
                cells.push_back(cell(psColValue(row, column), psColFlex(column, small)));
            for (int k = 0; k < kPsMaxCounts; ++k)
                cells.push_back(cell(k < int(row.counts.size()) ? QString::number(row.counts[k]) : QStringLiteral("—"),
                                     psCountFlex(small)));
            for (std::size_t k = 0; k < cells.size(); ++k)
                room->addValue(k, qobject_cast<FitText*>(cells[k]));
            const std::optional<int> mean = row.mean();
            cells.push_back(cell(mean ? QString::number(*mean) : QStringLiteral("—"), psMeanFlex(small), kMeanGreen, false,
                                 QStringLiteral("ps-mean-%1").arg(i)));
            auto* line = new PsCellRow(room, cells);
            QGraphicsWidget* shown = &row == current
                                         ? static_cast<QGraphicsWidget*>(new PsFill(line, kCream, std::nullopt, 4, {}))
                                         : line;
            shown->setObjectName(QStringLiteral("ps-row-%1").arg(i++));
            rows->add(bioSized(shown, -1, kRowHeight));
            rows->addSpacing(1);
        }
        auto* scroll = new ui::ScrollView;
        scroll->setContent(rows);
        list = scroll;
    }
    list = bioKeyed(new ui::SizedBox({-1, -1}, list), QStringLiteral("ps-table"));
    col->addFlex(list, 5);
    col->addSpacing(4);

    // The x pills share a row while their words stand whole; otherwise they take two rows.
    std::vector<QGraphicsWidget*> xs;
    // The compact card has no room to spare for the "X:" label: the pills say enough.
    if (!small)
        xs.push_back(bioFitText(psWord(PsWord::xLabel), textSize(10), 800, kGrey, 1, minSize(7)));
    for (const auto& [var, word] : {std::pair{PsVar::light, PsWord::xLight}, std::pair{PsVar::soda, PsWord::xSoda},
                                    std::pair{PsVar::temp, PsWord::xTemp}}) {
        const PsVar which = var;
        const bool on = c.xVar() == which;
        const QString key = which == PsVar::light ? QStringLiteral("light") : which == PsVar::soda ? QStringLiteral("soda")
                                                                                                  : QStringLiteral("temp");
        xs.push_back(new BioButton({.label = psWord(word),
                                    .onTap = [this, which] { m_controller->setXVar(which); },
                                    .background = on ? AppColors::ink : AppColors::white,
                                    .foreground = on ? AppColors::white : AppColors::ink,
                                    .fontSize = textSize(9.5),
                                    .maxLines = 2,
                                    .key = QStringLiteral("ps-x-") + key,
                                    .wholeWords = true,
                                    .leastSize = minSize(7)}));
    }
    auto* xRows = new BioSegmentRows({xs}, small ? 32 : 28, 3);
    xRows->setKeepsWordsWhole(true);
    col->add(xRows);
    col->addSpacing(4);

    std::vector<PsSeries> series = psSeries(table, c.xVar());
    auto* graphStack = new ui::PositionedStack;
    graphStack->setObjectName(QStringLiteral("ps-graph-box"));
    auto* graph = bioPainterView(std::make_shared<PsGraphPainter>(series, c.xVar(), small ? 4.0 / 3 : 1.0),
                                 QStringLiteral("ps-graph"));
    graphStack->addPlaced(graph, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    if (series.size() >= 2) {
        auto* legend = new ui::Column;
        legend->setCrossAlign(ui::CrossAlign::Stretch);
        legend->setObjectName(QStringLiteral("ps-legend"));
        const std::vector<QRgb> colours = psSeriesColours(series);
        for (size_t i = 0; i < series.size(); ++i) {
            auto* line = bioFitText(series[i].label, textSize(8.5), 800, colours[i], 1, minSize(6.5));
            line->setObjectName(QStringLiteral("ps-legend-%1").arg(i));
            legend->add(line);
        }
        graphStack->addPlaced(bioPassThrough(legend), [legend](QSizeF size) {
            const QSizeF want = ui::LayoutBox::measure(legend, {-1, -1});
            const double w = std::min(want.width(), size.width() * 0.6);
            return QRectF(34, 4, w, ui::LayoutBox::measure(legend, {w, -1}).height());
        });
    }
    col->addFlex(graphStack, 6);
    return col;
}

QGraphicsWidget* BioPhotosynthesisSimulator::indicatorLegend(bool compactForm)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(picture([this] { return std::make_shared<PsIndicatorScalePainter>(m_controller->shownShift()); },
                              QStringLiteral("ps-ind-scale")),
                      -1, 16));
    col->addSpacing(2);
    const std::tuple<PsColour, PsWord, Qt::Alignment> parts[] = {
        {PsColour::yellow, PsWord::legendMore, Qt::AlignLeft | Qt::AlignVCenter},
        {PsColour::red, PsWord::legendSame, Qt::AlignHCenter | Qt::AlignVCenter},
        {PsColour::purple, PsWord::legendLess, Qt::AlignRight | Qt::AlignVCenter}};
    if (compactForm) {
        for (const auto& [colour, meaning, align] : parts) {
            Q_UNUSED(align);
            auto* line = bioFitText(psColourName(colour) + QStringLiteral(" ") + psWord(meaning), textSize(9.5), 800,
                                    AppColors::ink, 2, minSize(6.5));
            line->setWholeWords(true);
            line->setObjectName(QStringLiteral("ps-legend-line"));
            col->add(line);
        }
        return col;
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const auto& [colour, meaning, align] : parts) {
        auto* text = bioFitText(psColourName(colour) + QLatin1Char('\n') + psWord(meaning), textSize(9), 800,
                                AppColors::ink, 6, minSize(6.5), align);
        // A long compound colour name may break where it must.
        text->setWholeWords(false);
        text->setObjectName(QStringLiteral("ps-legend-") + QString::number(int(colour)));
        row->addFlex(text, 1);
    }
    col->add(row);
    return col;
}

QGraphicsWidget* BioPhotosynthesisSimulator::indicatorResults()
{
    const PsController& c = *m_controller;
    const bool small = narrow();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(psWord(PsWord::gasExchange), std::nullopt, 2));
    col->addSpacing(3);
    const auto bar = [&](PsWord word, double share, quint32 colour, const QString& key) {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        auto* name = bioFitText(psWord(word), textSize(9.5), 800, AppColors::ink, 2, minSize(6.5));
        name->setWholeWords(true);
        name->setObjectName(key + QStringLiteral("-label"));
        line->addFlex(name, 2);
        line->addSpacing(4);
        line->addFlex(bioSized(bioPainterView(std::make_shared<PsBarPainter>(share, colour), key), -1, 12), 3);
        return bioSized(line, -1, 26);
    };
    col->add(bar(PsWord::photosynthesis, c.photoBarShare(), 0xFF4F9E53, QStringLiteral("ps-bar-photo")));
    col->add(bar(PsWord::respiration, c.respBarShare(), kRed, QStringLiteral("ps-bar-resp")));
    col->addSpacing(3);
    auto* net = bioFitText(c.balanceText(), textSize(9.5), 700, AppColors::ink, 5, minSize(6.5));
    net->setWholeWords(true);
    net->setObjectName(QStringLiteral("ps-ind-net"));
    col->add(net);
    if (small) {
        col->addSpacing(4);
        col->add(indicatorLegend(true));
    }
    col->addSpacing(6);
    col->add(new BioPanelTitle(psWord(PsWord::indicatorResults), std::nullopt, 2));
    col->addSpacing(3);
    const double lightFactor = small ? 1.2 : 1.1;
    auto* heads = cellRow();
    heads->addFlex(cell(psWord(PsWord::light), lightFactor, std::nullopt, true), flexOf(lightFactor));
    heads->addFlex(cell(psWord(PsWord::plantTube), 1.5, std::nullopt, true), 150);
    heads->addFlex(cell(psWord(PsWord::controlTube), 1.5, std::nullopt, true), 150);
    col->add(bioSized(heads, -1, 26));
    if (c.runs().empty()) {
        auto* hint = bioFitText(psWord(PsWord::indicatorEmptyHint), textSize(9.5), 700, kGrey, 2, minSize(6.5),
                                Qt::AlignCenter);
        hint->setWholeWords(true);
        hint->setObjectName(QStringLiteral("ps-ind-empty"));
        col->addFlex(hint, 1);
        return col;
    }
    const auto swatch = [](PsColour colour, const QString& key) {
        auto* text = bioFitText(psColourName(colour), 9.5, 800, colour == PsColour::yellow ? AppColors::ink : AppColors::white,
                                3, 7.5, Qt::AlignCenter);
        text->setWholeWords(false);
        text->setObjectName(key + QStringLiteral("-text"));
        return bioKeyed(new PsFill(text, swatchOf(colour), AppColors::ink, 5, QMarginsF(3, 1, 3, 1)), key);
    };
    auto* rows = new ui::Column;
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    int i = 0;
    for (const PsIndicatorRun& run : c.runs()) {
        auto* line = cellRow();
        line->addFlex(cell(run.lightLabel(), lightFactor), flexOf(lightFactor));
        line->addFlex(swatch(run.plantColour(), QStringLiteral("ps-ind-plant-%1").arg(i)), 150);
        line->addSpacing(2);
        line->addFlex(swatch(PsColour::red, QStringLiteral("ps-ind-control-%1").arg(i)), 150);
        line->setObjectName(QStringLiteral("ps-ind-row-%1").arg(i++));
        rows->addSpacing(1.5);
        // A long colour name takes the lines it needs: the row grows with it.
        auto* sized = new ui::SizedBox({-1, -1}, line);
        sized->setMinSize(QSizeF(-1, 30));
        rows->add(sized);
        rows->addSpacing(1.5);
    }
    auto* scroll = new ui::ScrollView;
    scroll->setContent(rows);
    col->addFlex(scroll, 1);
    return col;
}

}  // namespace zirvel
