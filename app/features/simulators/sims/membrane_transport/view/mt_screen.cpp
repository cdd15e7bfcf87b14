#include "app/features/simulators/sims/membrane_transport/view/mt_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_scroll.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_count_card.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_chart_painter.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace membrane_transport;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kNotice = 0xFFE05A24;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

const char* speciesKey(MtSpecies species)
{
    static const char* keys[] = {"o2", "co2", "na", "k", "glucose", "nitrate"};
    return keys[int(species)];
}

const char* kindKey(MtKind kind)
{
    static const char* keys[] = {"naChannel", "kChannel",      "carrier",
                                 "pump",      "cotransporter", "ionPump"};
    return keys[int(kind)];
}

const char* caseKey(MtCase which)
{
    static const char* keys[] = {"root", "gut", "kidney"};
    return keys[int(which)];
}

// A check box at the end of a protein's toggle: ticked in green while the lab has the protein.
class MtTickPainter final : public ui::Painter {
public:
    explicit MtTickPainter(bool on)
        : m_on(on)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(size.width(), size.height()) - 2;
        const QRectF box((size.width() - s) / 2, (size.height() - s) / 2, s, s);
        const QColor colour = bioColour(m_on ? kGreen : kMuted);
        p.setPen(QPen(colour, 1.6));
        p.setBrush(m_on ? QBrush(colour) : QBrush(Qt::white));
        p.drawRoundedRect(box, 3, 3);
        if (m_on) {
            QPen tick(Qt::white, 1.8);
            tick.setCapStyle(Qt::RoundCap);
            tick.setJoinStyle(Qt::RoundJoin);
            p.setPen(tick);
            p.setBrush(Qt::NoBrush);
            const QPolygonF mark{box.topLeft() + QPointF(0.22 * s, 0.52 * s),
                                 box.topLeft() + QPointF(0.42 * s, 0.72 * s),
                                 box.topLeft() + QPointF(0.78 * s, 0.3 * s)};
            p.drawPolyline(mark);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const MtTickPainter&>(old).m_on != m_on;
    }

private:
    bool m_on;
};

// The legend's short colour bar.
class MtBarPainter final : public ui::Painter {
public:
    explicit MtBarPainter(QRgb colour)
        : m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(0, (size.height() - 3) / 2, size.width(), 3), bioColour(m_colour));
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const MtBarPainter&>(old).m_colour != m_colour;
    }

private:
    QRgb m_colour;
};

}  // namespace

BioMembraneTransportSimulator::BioMembraneTransportSimulator(Simulator record, BioSoundSink sounds,
                                                             bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 12.2}, parent)
{
    setObjectName(QStringLiteral("bio-membrane-transport"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioMembraneTransportSimulator::titleFor(double width) const
{
    return mtTitleFor(std::isfinite(width) ? width : 10000);
}

bool BioMembraneTransportSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && mtCompact(width);
}

QString BioMembraneTransportSimulator::layoutKey() const
{
    const MtController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    const MtWorld& w = c.world();
    QStringList parts{QString::number(compact()),         QString::number(int(c.mode())),
                      QString::number(int(c.caseKind())), QString::number(int(c.species())),
                      QString::number(w.energy),          QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()), QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),   c.notice()};
    int kinds = 0;
    for (MtKind kind : {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump})
        kinds = 2 * kinds + int(c.lab().hasKind(kind));
    parts << QString::number(kinds);
    // The count card lists the lab's species that are picked or present.
    QString listed;
    for (const MtSpeciesRow& r : mtCountCard(w, c.species(), compact()).speciesRows)
        listed += QString::number(int(r.species));
    parts << listed;
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioMembraneTransportSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return bioModeHeader(
        {say("Мембран"), say("Эсүүдэд")}, int(m_controller->mode()),
        [this](int i) { m_controller->setMode(MtMode(i)); }, tasks.toggleText(), tasks.tasksOn(),
        [this] { m_controller->tasks().toggleTasks(); }, QStringLiteral("mt"), 6);
}

QGraphicsWidget* BioMembraneTransportSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    auto* column = new BioFootColumn(stageRow(), bottomBar(), 0.16, 48, 58);
    column->setObjectName(QStringLiteral("mt-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    body->addFlex(column, compact() ? 65 : 68);
    body->addSpacing(7);
    QGraphicsWidget* controlColumn = controls();
    if (compact()) {
        // A short window's rows take the lines their names need, and the column scrolls when
        // they need more than it has; when they fit they spread over it.
        controlColumn = bioScrollingControls(controlColumn, QStringLiteral("mt-controls-scroll"));
    }
    body->addFlex(new BioCard(controlColumn, QMarginsF(7, 7, 7, 7)), compact() ? 33 : 30);
    renewLive();
    return body;
}

// ---- Shared helpers ----

QGraphicsWidget* BioMembraneTransportSimulator::title(const char* text)
{
    return new BioPanelTitle(say(text), 12);
}

QGraphicsWidget* BioMembraneTransportSimulator::seg(const QString& label, bool selected,
                                                    std::function<void()> onTap, const QString& key,
                                                    ui::PainterPtr figure, int maxLines,
                                                    double size)
{
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(onTap), key, textSize(size), maxLines);
    params.figure = std::move(figure);
    return new BioButton(std::move(params));
}

void BioMembraneTransportSimulator::addRow(ui::Column* col, QGraphicsWidget* row, double flex)
{
    if (!compact()) {
        col->addFlex(row, flex);
        return;
    }
    // Compact, the column scrolls: a row is as tall as its lines, and never less than a share
    // of a short window would give it; the empty room of a column that fits goes between rows.
    auto* box = new ui::SizedBox(QSizeF(-1, -1), row);
    box->setMinSize(QSizeF(-1, 2.4 * flex));
    col->add(box);
    col->addStretch(flex);
}

QGraphicsWidget* BioMembraneTransportSimulator::row(const std::vector<QGraphicsWidget*>& parts)
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            r->addSpacing(3);
        r->addFlex(parts[i], 1);
    }
    return r;
}

QGraphicsWidget* BioMembraneTransportSimulator::countText(std::function<QString()> value,
                                                          Qt::Alignment align, const QString& key)
{
    FitText* text = bioFitText(value(), textSize(11.5), 900, AppColors::ink, 1, minSize(8),
                               align | Qt::AlignVCenter);
    if (!key.isEmpty())
        text->setObjectName(key);
    live(text, std::move(value));
    return text;
}

// ---- Stage ----

QGraphicsWidget* BioMembraneTransportSimulator::stageRow()
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    // Compact, the count card takes nearly half the row: its column names keep their compact
    // size and need the room ("Tashqarida", "Na zewnątrz"), down to the window zoomed in; on the
    // small regular window too the longest name keeps 9 px.
    r->addFlex(stageCard(), compact() ? 52 : 56);
    r->addSpacing(6);
    r->addFlex(countCard(), compact() ? 48 : 44);
    return r;
}

QGraphicsWidget* BioMembraneTransportSimulator::stageCard()
{
    const MtController& c = *m_controller;
    auto* stack = new ui::PositionedStack;
    const double labelSize = compact() ? 12.5 : 10.5;
    auto* view = picture(
        [this, labelSize]() -> ui::PainterPtr {
            const MtController& cc = *m_controller;
            const MtWorld& w = cc.world();
            return std::make_shared<MtStagePainter>(w, cc.time(), labelSize,
                                                    mtCompartmentNames(w.mode, w.caseKind));
        },
        QStringLiteral("mt-stage-view"));
    // The stage's own kept pictures hold what stays still; a recorded still face would find
    // none of it at the start of the drawing and only cost a frame in every few dozen.
    view->setStillFaceCached(false);
    m_stage = view;
    stack->addPlaced(view, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });

    // The pump's chips at the bottom right: splitting ATP, or stopped for want of it.
    const auto addChip = [&](const char* text, quint32 background, const QString& key,
                             bool (MtController::*shown)() const) {
        auto* chip = bioKeyed(new BioChip(say(text), true, AppColors::ink, background), key);
        keepRenewed(chip,
                    [this, chip, shown] { chip->setVisible((m_controller.get()->*shown)()); });
        chip->setVisible((c.*shown)());
        stack->addPlaced(bioPassThrough(chip), [chip](QSizeF size) {
            const double w = std::min(ui::LayoutBox::measure(chip, {-1, -1}).width(),
                                      std::max(0.0, size.width() - 12));
            const double h = ui::LayoutBox::measure(chip, {w, -1}).height();
            return QRectF(size.width() - 6 - w, size.height() - 6 - h, w, h);
        });
    };
    addChip("ГФА → ХФА + фосфат", 0xFFE8F5EE, QStringLiteral("mt-atp-chip"),
            &MtController::atpChip);
    addChip("ГФА алга — шахуурга зогслоо", 0xFFFBE3DA, QStringLiteral("mt-stuck-chip"),
            &MtController::stuckChip);

    if (!c.notice().isEmpty()) {
        auto* badge = bioKeyed(new BioBadge(c.notice(), kNotice, textSize(12), 3),
                               QStringLiteral("mt-notice"));
        stack->addPlaced(bioPassThrough(badge), [badge](QSizeF size) {
            const double w = std::min(ui::LayoutBox::measure(badge, {-1, -1}).width(),
                                      std::max(0.0, size.width() - 24));
            const double h = ui::LayoutBox::measure(badge, {w, -1}).height();
            return QRectF((size.width() - w) / 2, 8, w, h);
        });
    }
    auto* card = new BioCard(stack, QMarginsF(2, 2, 2, 2), AppColors::white);
    card->setObjectName(QStringLiteral("mt-stage"));
    return card;
}

QGraphicsWidget* BioMembraneTransportSimulator::countCard()
{
    const MtController& c = *m_controller;
    const MtCountCard card = mtCountCard(c.world(), c.species(), compact());
    const double rowHeight = compact() ? 19 : 18;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);

    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(title("ТОО"), 1);
    if (!compact())
        top->add(bioBoxed(bioFitText(say("загварын тоо"), textSize(9), 800, kMuted, 1, minSize(7)),
                          bioColour(kCream), bioColour(kCream), 0, 8, QMarginsF(6, 1, 6, 1)));
    col->add(bioSized(top, -1, 16));
    col->addSpacing(3);

    const auto icon = [](MtSpecies species, double side) {
        return bioSized(bioPainterView(std::make_shared<MtSpeciesIconPainter>(species), QString(),
                                       {side, side}),
                        side, side);
    };
    const auto card_ = [this] {
        return mtCountCard(m_controller->world(), m_controller->species(), compact());
    };

    if (!card.header.isEmpty()) {
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Center);
        head->addSpacing(14);
        if (!compact())
            head->addFlex(new QGraphicsWidget, 10);
        for (const QString& name : card.header) {
            // A long column name ("Na zewnątrz") takes a second line rather than shrinking past
            // legibility.
            FitText* text =
                bioFitText(name, textSize(10), 800, kMuted, 2, minSize(6.5), Qt::AlignCenter);
            text->setWholeWords(true);
            head->addFlex(text, 9);
        }
        // As tall as a row, or as the names where one takes two lines.
        auto* headBox = new ui::SizedBox(QSizeF(-1, -1), head);
        headBox->setMinSize(QSizeF(-1, rowHeight));
        col->add(headBox);
        for (size_t i = 0; i < card.speciesRows.size(); ++i) {
            const MtSpeciesRow& r = card.speciesRows[i];
            auto* line = new ui::Row;
            line->setCrossAlign(ui::CrossAlign::Center);
            line->add(icon(r.species, 14));
            if (!compact()) {
                line->addSpacing(4);
                line->addFlex(
                    bioFitText(r.label, textSize(11.5), 800, AppColors::ink, 1, minSize(7)), 10);
            }
            // A cell is the species' free count in its compartment; the rows are laid out again
            // when they change, so each cell renews from the world alone, without the whole card.
            for (size_t j = 0; j < r.cells.size(); ++j) {
                line->addFlex(countText(
                                  [this, species = r.species, j] {
                                      return QString::number(
                                          m_controller->world().count(species, int(j)));
                                  },
                                  Qt::AlignHCenter),
                              9);
            }
            col->add(bioKeyed(bioSized(line, -1, rowHeight),
                              QStringLiteral("mt-row-%1").arg(speciesKey(r.species))));
        }
    }
    for (size_t i = 0; i < card.compartmentRows.size(); ++i) {
        const MtCompartmentRow& r = card.compartmentRows[i];
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->addFlex(bioFitText(r.name, textSize(11.5), 800, AppColors::ink, 1, minSize(7)), 1);
        for (size_t j = 0; j < r.pairs.size(); ++j) {
            line->add(bioSized(countText(
                                   [this, species = r.pairs[j].first, i] {
                                       return QString::number(
                                           m_controller->world().count(species, int(i)));
                                   },
                                   Qt::AlignRight),
                               compact() ? 20 : 22, rowHeight));
            line->addSpacing(2);
            line->add(icon(r.pairs[j].first, 13));
        }
        col->add(bioKeyed(bioSized(line, -1, rowHeight), QStringLiteral("mt-row-%1").arg(i)));
    }
    col->addSpacing(3);

    // A long label (the absorbed glucose) may take two lines on any window.
    const auto single = [&](const QString& label, std::function<QString()> value,
                            const QString& key, bool mayWrap) {
        const bool twoLines = compact() || mayWrap;
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        auto* text =
            bioFitText(label, textSize(10.5), 800, AppColors::ink, twoLines ? 2 : 1, minSize(7));
        text->setWholeWords(true);
        line->addFlex(text, 1);
        line->addSpacing(4);
        line->add(countText(std::move(value), Qt::AlignRight, key));
        col->add(bioSized(
            bioBoxed(line, bioColour(kCream), bioColour(kCream), 0, 6, QMarginsF(6, 0, 6, 0)), -1,
            twoLines ? 30 : 19));
        col->addSpacing(3);
    };
    if (!card.absorbedLabel.isEmpty())
        single(
            card.absorbedLabel, [card_] { return QString::number(card_().absorbed); },
            QStringLiteral("mt-absorbed"), true);
    single(
        card.atpLabel, [card_] { return QString::number(card_().atp); }, QStringLiteral("mt-atp"),
        false);

    auto* chart = picture(
        [card_]() -> ui::PainterPtr {
            MtCountCard now = card_();
            return std::make_shared<MtChartPainter>(std::move(now.series), now.level);
        },
        QStringLiteral("mt-chart"));
    col->addFlex(chart, 1);
    col->addSpacing(3);

    auto* legend = new ui::Flow;
    for (const MtLegendEntry& e : card.legend) {
        auto* entry = new ui::Row;
        entry->setCrossAlign(ui::CrossAlign::Center);
        entry->add(bioSized(
            bioPainterView(std::make_shared<MtBarPainter>(e.colour), QString(), {12, 3}), 12, 3));
        entry->addSpacing(3);
        entry->add(bioFitText(e.text, textSize(9.5), 800, AppColors::ink, 1, minSize(7)));
        entry->addSpacing(8);
        legend->add(entry);
    }
    col->add(legend);
    auto* box = new BioCard(col, QMarginsF(6, 6, 6, 6));
    box->setObjectName(QStringLiteral("mt-count"));
    return box;
}

// ---- Controls ----

QGraphicsWidget* BioMembraneTransportSimulator::controls()
{
    QGraphicsWidget* content = m_controller->mode() == MtMode::lab ? labControls() : caseControls();
    content->setObjectName(QStringLiteral("mt-controls"));
    return content;
}

QGraphicsWidget* BioMembraneTransportSimulator::energySeg()
{
    const MtWorld& w = m_controller->world();
    const bool root = w.mode == MtMode::cases && w.caseKind == MtCase::root;
    const QString on = say(root ? "Хөрсөнд агаар бий" : "Явагдана");
    const QString off = say(root ? "Ус тогтсон" : "Зогссон");
    // Each half as wide as its longest word asks, so that a long single word ("Остановлено",
    // "Waterlogged") keeps whole in a narrow column beside a short one.
    const auto longestWord = [](const QString& text) {
        qsizetype most = 7;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            most = std::max(most, word.size());
        return int(most);
    };
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    r->addFlex(seg(
                   on, w.energy, [this] { m_controller->setEnergy(true); },
                   QStringLiteral("mt-energy-on"), {}, 3),
               longestWord(on));
    r->addSpacing(3);
    r->addFlex(seg(
                   off, !w.energy, [this] { m_controller->setEnergy(false); },
                   QStringLiteral("mt-energy-off"), {}, 3),
               longestWord(off));
    return r;
}

QGraphicsWidget* BioMembraneTransportSimulator::labControls()
{
    const MtController& c = *m_controller;
    const double gap = compact() ? 3 : 4;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto chip = [this, &c](MtSpecies species) {
        return seg(
            mtSpeciesName(species), c.species() == species,
            [this, species] { m_controller->pick(species); },
            QStringLiteral("mt-pick-%1").arg(speciesKey(species)),
            std::make_shared<MtSpeciesIconPainter>(species), 1, 11);
    };
    col->add(title("БӨӨМ СОНГОХ"));
    col->addSpacing(gap);
    addRow(col, row({chip(MtSpecies::o2), chip(MtSpecies::co2), chip(MtSpecies::na)}), 10);
    col->addSpacing(gap);
    {
        auto* second = new ui::Row;
        second->setCrossAlign(ui::CrossAlign::Stretch);
        second->addFlex(chip(MtSpecies::k), 1);
        second->addSpacing(3);
        second->addFlex(chip(MtSpecies::glucose), 2);
        addRow(col, second, 10);
    }
    col->addSpacing(gap);
    const auto add = [this](const char* label, int side, const QString& key) {
        return new BioButton({.label = say(label),
                              .onTap = [this, side] { m_controller->add(side); },
                              .background = kYellow,
                              .fontSize = textSize(11),
                              // "+5 na zewnątrz" takes two lines rather than shrinking past 9 px.
                              .maxLines = 2,
                              .key = key,
                              .wholeWords = true});
    };
    addRow(col,
           row({add("+5 гадна", 0, QStringLiteral("mt-add-out")),
                add("+5 дотор", 1, QStringLiteral("mt-add-in"))}),
           10);
    col->addSpacing(gap);
    col->add(title("МЕМБРАНЫ УУРАГ"));
    col->addSpacing(gap);
    for (MtKind kind : {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump}) {
        // The protein's toggle, and beside it its box, ticked while the lab has it; a tap on
        // either adds or removes the protein.
        const QString key = QStringLiteral("mt-kind-%1").arg(kindKey(kind));
        const auto toggle = [this, kind] { m_controller->toggleKind(kind); };
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Stretch);
        line->addFlex(seg(mtKindName(kind), false, toggle, key,
                          std::make_shared<MtProteinIconPainter>(kind),
                          kind == MtKind::carrier ? 3 : 2),
                      1);
        line->addSpacing(3);
        auto* tick = bioPainterView(std::make_shared<MtTickPainter>(c.lab().hasKind(kind)),
                                    key + QStringLiteral("-tick"), {20, 20});
        line->add(bioSized(bioTappable(tick, key + QStringLiteral("-box"), toggle), 20, -1));
        // The carrier's name takes two or three lines in most languages.
        addRow(col, line, kind == MtKind::carrier ? 11 : 9);
        col->addSpacing(3);
    }
    col->addSpacing(gap - 3);
    col->add(title("ЭСИЙН АМЬСГАЛ (ГФА)"));
    col->addSpacing(gap);
    addRow(col, energySeg(), 10);
    col->addSpacing(gap);
    addRow(col,
           new BioButton({.label = say("Хоослох"),
                          .onTap = [this] { m_controller->clear(); },
                          .fontSize = textSize(11),
                          .key = QStringLiteral("mt-clear")}),
           9);
    return col;
}

QGraphicsWidget* BioMembraneTransportSimulator::caseControls()
{
    const MtController& c = *m_controller;
    const double gap = compact() ? 3 : 4;
    const bool root = c.caseKind() == MtCase::root;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title("ЭС СОНГОХ"));
    col->addSpacing(gap);
    const std::pair<MtCase, const char*> cases[] = {{MtCase::root, "Үндэсний үсэнцэр"},
                                                    {MtCase::gut, "Гэдэсний хучуур эс"},
                                                    {MtCase::kidney, "Бөөрний сувганцар"}};
    for (const auto& [cell, label] : cases) {
        const MtCase which = cell;
        addRow(col,
               seg(say(label), c.caseKind() == which,
                   [this, which] { m_controller->selectCase(which); },
                   QStringLiteral("mt-case-%1").arg(caseKey(which)), {}, 2, 11),
               10);
        col->addSpacing(3);
    }
    col->addSpacing(gap - 3);
    col->add(title("ЭСИЙН АМЬСГАЛ (ГФА)"));
    col->addSpacing(gap);
    // The root's halves are phrases that may take two or three lines.
    addRow(col, energySeg(), 12);
    col->addSpacing(gap);
    col->add(title("ТЭМДЭГ"));
    col->addSpacing(gap);
    const auto key = [this, col](std::optional<MtKind> kind, const char* label) {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(bioSized(
            bioPainterView(std::make_shared<MtProteinIconPainter>(kind), QString(), {24, 18}), 24,
            18));
        line->addSpacing(5);
        auto* text = bioFitText(say(label), textSize(10.5), 800, AppColors::ink, compact() ? 2 : 1,
                                minSize(7));
        text->setWholeWords(true);
        line->addFlex(text, 1);
        col->add(bioSized(line, -1, compact() ? 27 : 20));
    };
    if (root) {
        key(MtKind::ionPump, "Ионы шахуурга");
    } else {
        key(MtKind::cotransporter, "Хамтын зөөврийн уураг");
        key(MtKind::pump, "Na⁺/K⁺ шахуурга");
        key(MtKind::carrier, "Зөөврийн уураг");
    }
    key(std::nullopt, "Митохондри");
    col->addSpacing(gap);

    auto* note = new ui::Row;
    note->setCrossAlign(ui::CrossAlign::Center);
    note->addFlex(simBarText(say(root ? "Хялбарчилсан загвар" : "K⁺-ийг энд зураагүй"),
                             AppText::body(textSize(10), {.color = kMuted, .weight = 800}), 1,
                             minSize(7), 1, QStringLiteral("mt-note")),
                  1);
    note->addSpacing(4);
    note->add(new SimReadableIcon(22));
    col->add(new BioReadableTap(
        [root] {
            SimReadableContent page;
            page.heading = say("ТЭМДЭГ");
            page.paragraphs = {
                root
                    ? say(
                        "Жинхэнэ үсэнцэрт H⁺-ийн шахуурга ба хамтын зөөврийн уураг хамт ажилладаг. "
                        "Энд нэг ионы шахуургаар хялбарчилсан.")
                    : say("K⁺-ийг энд зураагүй: шахуурга 3 Na⁺-ийг цус руу гаргахдаа 2 K⁺-ийг эсэд "
                          "оруулдаг.")};
            return page;
        },
        note, QStringLiteral("mt-note-open")));
    col->addFlex(new QGraphicsWidget, 2);
    addRow(col,
           new BioButton({.label = say("Дахин эхлүүлэх"),
                          .onTap = [this] { m_controller->restartCase(); },
                          .fontSize = textSize(11),
                          .key = QStringLiteral("mt-restart")}),
           9);
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioMembraneTransportSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("mt-hint");
    hint.text = [this] { return m_controller->hint().text; };
    hint.good = [this] { return m_controller->hint().good; };
    hint.size = 11.5;
    hint.page = [this] {
        QStringList paragraphs{m_controller->hint().text};
        paragraphs << m_controller->hintMore();
        return simReadablePage(paragraphs);
    };
    hint.pageKey = QStringLiteral("mt-hint-open");
    return bioTaskBottomBar(
        m_controller->tasks(), compact(),
        {.compactTextSize = 12.5,
         .ownMessage = [this, hint] { return taskHintRow(hint); },
         .nextFontSize = textSize(11),
         .buttonWidth = [](double width) { return std::min(width * 0.26, 112.0); }});
}

}  // namespace zirvel
