#include "app/features/simulators/sims/genetic_cross/view/gc_screen.h"

#include "app/core/l10n/l10n_count.h"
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
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_layout.h"
#include "app/features/simulators/sims/genetic_cross/view/gc_paint.h"
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kFather = AppColors::blue;
constexpr quint32 kMother = 0xFFC2185B;
// The height the pickers are built for before the card is given its own.
constexpr double kControlsNaturalHeight = 330;

QString upper(const QString& shown)
{
    return shown.toUpper();
}

QGraphicsWidget* boxed(QGraphicsWidget* child, quint32 fill, quint32 border, double width,
                       double radius, const QMarginsF& padding)
{
    QColor f = QColor::fromRgba(fill);
    return simCard(child, simBox(f, QColor::fromRgba(border), width, radius), padding);
}

QGraphicsWidget* keyed(QGraphicsWidget* w, const QString& key)
{
    w->setObjectName(key);
    return w;
}

QString sexName(std::optional<GcSex> sex)
{
    return !sex ? QString() : *sex == GcSex::male ? QStringLiteral("male") : QStringLiteral("female");
}

ui::PainterView* paintView(ui::PainterPtr painter, const QString& key,
                           ui::RepaintNotifier* repaint = nullptr)
{
    auto* view = new ui::PainterView(std::move(painter));
    if (!key.isEmpty())
        view->setObjectName(key);
    view->setPreferredPainterSize(QSizeF(20, 20));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (repaint)
        view->setRepaintNotifier(repaint);
    return view;
}

QGraphicsWidget* glyph(const GcGene& gene, const GcGenotype& genotype, double size,
                       double maxAspect)
{
    const QSizeF box = gcGlyphBox(gene.id, size, maxAspect);
    auto* view = new ui::PainterView(std::make_shared<GcGlyphPainter>(gene, genotype));
    view->setPreferredPainterSize(box);
    return bioSized(view, box.width(), box.height());
}

// The bar of one class: the observed share filled in its colour, the expected share a rule that
// stands out above and below.
class GcBarPainter : public ui::Painter {
public:
    GcBarPainter(double observed, double expected, quint32 colour)
        : m_observed(observed)
        , m_expected(expected)
        , m_colour(colour)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double h = std::max(0.0, size.height() - 6);
        const GcBarGeometry g = gcBar(size.width(), h, m_observed, m_expected);
        p.save();
        p.translate(0, 3);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, h - 1));
        p.fillRect(g.fill, QColor::fromRgba(m_colour));
        p.fillRect(g.mark, QColor::fromRgba(AppColors::ink));
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const GcBarPainter&>(old);
        return o.m_observed != m_observed || o.m_expected != m_expected || o.m_colour != m_colour;
    }

private:
    double m_observed;
    double m_expected;
    quint32 m_colour;
};

// One Punnett cell: the glyph at its height from the cell's, then the notation and the caption.
class GcCell : public ui::LayoutBox {
public:
    GcCell(const GcGene& gene, const GcGenotype& genotype, const GcOrganism& organism, bool compact)
        : m_gene(gene)
        , m_genotype(genotype)
    {
        auto* name = bioFitText(genotype.notation(gene), 14, 900, AppColors::ink, 1, 7,
                                Qt::AlignCenter);
        // Two lines for a caption of two words ("Junge, farbenblind") in a narrow cell.
        auto* cap = bioFitText(gcCellCaption(organism, gene, genotype), compact ? 12.5 : 9, 700,
                               kNote, 2, compact ? 5 : 6, Qt::AlignCenter);
        m_name = adopted(name);
        m_caption = adopted(cap);
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        return {c.width() < 0 ? 60 : c.width(), c.height() < 0 ? 60 : c.height()};
    }
    void arrange(const QRectF& r) override
    {
        const double s = gcPunnettGlyph(r.height());
        const QSizeF box = gcGlyphBox(m_gene.id, s, r.width() / s);
        if (!m_glyph || m_glyphSize != box) {
            delete m_glyph;
            auto* view = new ui::PainterView(std::make_shared<GcGlyphPainter>(m_gene, m_genotype));
            view->setPreferredPainterSize(box);
            m_glyph = adopted(view);
            m_glyphSize = box;
        }
        const double gap = r.height() > 50 ? 2 : 0;
        const double rest = std::max(0.0, r.height() - box.height() - gap);
        const double nameH = rest * 0.55;
        const double top = r.top();
        place(m_glyph, QRectF(r.left() + (r.width() - box.width()) / 2, top, box.width(),
                              std::min(box.height(), r.height())));
        place(m_name, QRectF(r.left(), top + box.height() + gap, r.width(), nameH));
        place(m_caption, QRectF(r.left(), top + box.height() + gap + nameH, r.width(), rest - nameH));
    }

private:
    GcGene m_gene;
    GcGenotype m_genotype;
    QGraphicsWidget* m_glyph = nullptr;
    QSizeF m_glyphSize;
    QGraphicsWidget* m_name = nullptr;
    QGraphicsWidget* m_caption = nullptr;
};

// The test's newest offspring on the pasture, each looking as its genotype does.
std::shared_ptr<GcFieldPainter> pastureOf(const GcTestSubject& sj, const GcTestCross& t)
{
    const GcGenotype het = *gcParseGenotype(sj.gene, sj.het());
    const GcGenotype rec = *gcParseGenotype(sj.gene, sj.homRec());
    auto shown = std::make_shared<std::vector<GcGenotype>>();
    for (bool r : t.recent)
        shown->push_back(r ? rec : het);
    return std::make_shared<GcFieldPainter>(sj.gene, shown, 1.0, 22, 4);
}

QString gameteLabel(const GcGene& gene, const GcGamete& g)
{
    if (!gene.xLinked())
        return g.allele.value_or(QString());
    return g.allele ? QLatin1Char('X') + *g.allele : QStringLiteral("Y");
}

}  // namespace

BioGeneticCrossSimulator::BioGeneticCrossSimulator(Simulator record,
                                                   GcController::SoundSink sounds,
                                                   QGraphicsItem* parent)
    : BioLabScreen("Эрлийзжүүлгийн лаборатори", {}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<GcController>(std::move(sounds)))
    , m_grow(std::make_unique<platform::time::AnimationController>(
          std::chrono::milliseconds(kGcGrowMs), 1.0))
    , m_repaint(std::make_unique<ui::RepaintNotifier>())
{
    setObjectName(QStringLiteral("bio-genetic-cross"));
    m_controller->start(gcStartForSlug(m_record.slug));
    m_bornKey = QStringLiteral("gc-born-%1").arg(m_controller->brood().total);
    setEntryTitle(m_record.title);
    startFrame();
    connect(m_controller.get(), &GcController::changed, this, [this] {
        noteBrood();
        changed();
    });
    // A grow-in frame gives the field a new value at the new scale; the field repaints the
    // newest glyph's cell alone.
    m_grow->addListener([this] {
        if (m_fieldView && m_fieldOffspring)
            m_fieldView->setPainter(std::make_shared<GcFieldPainter>(
                m_controller->gene(), m_fieldOffspring, growScale(), 17, 3,
                GcFieldPainter::Part::newest));
    });
}

BioGeneticCrossSimulator::~BioGeneticCrossSimulator() = default;

double BioGeneticCrossSimulator::growScale() const
{
    return 0.3 + 0.7 * platform::time::curves::easeOutBack(m_grow->value());
}

bool BioGeneticCrossSimulator::compactFor(double width, double) const
{
    return gcCompactFor(width);
}

void BioGeneticCrossSimulator::noteBrood()
{
    const QString born = QStringLiteral("gc-born-%1").arg(m_controller->brood().total);
    if (born != m_bornKey) {
        m_bornKey = born;
        if (m_controller->brood().total > 0)
            m_grow->forward(0.0);
    }
}

void BioGeneticCrossSimulator::refresh()
{
    if (!m_resultsSlot || !m_barSlot) {
        build();
        return;
    }
    ++m_partBuilds;
    bool made = false;
    if (refreshResults()) {
        ++m_inPlace;
    } else {
        m_fieldView = nullptr;
        m_fieldOffspring.reset();
        m_resultsSlot->setChild(m_controller->mode() == GcMode::cross ? resultsCard()
                                                                      : testResultsCard());
        made = true;
    }
    if (const QString bar = barKey(); bar != m_barKey) {
        m_barSlot->setChild(bottomBar());
        made = true;
    } else if (m_hintLabel) {
        m_hintLabel->setText(m_controller->freeHint());
    }
    // New controls learn the frame's scale and an open reading card its new text; items
    // given new values in place need neither.
    if (made)
        frame()->rebuilt();
}

void BioGeneticCrossSimulator::rebuildAll()
{
    build();
}

QString BioGeneticCrossSimulator::resultsShape() const
{
    const GcController& c = *m_controller;
    if (c.mode() == GcMode::cross)
        return QStringLiteral("cross|%1").arg(c.brood().total > 0);
    const GcTestCross& t = c.test();
    const QChar note = t.result ? u'r' : testNoteText() ? u'p' : u'-';
    return QStringLiteral("test|%1|").arg(t.total() > 0) + note;
}

QString BioGeneticCrossSimulator::barKey() const
{
    const GcController& c = *m_controller;
    QStringList parts{QString::number(int(c.canAdd())), QString::number(int(c.canClear()))};
    if (c.tasksOn()) {
        const auto check = c.currentCheck();
        parts << QStringLiteral("task") << QString::number(int(c.tasksDone()))
              << QString::number(c.taskIndex()) << QString::number(int(c.taskSolved()))
              << c.successNote().value_or(QStringLiteral("-"))
              << (c.currentTask() ? gcTaskText(*c.currentTask()) : QString())
              << (check && check->hint ? *check->hint : QStringLiteral("-"));
    } else {
        // The regular layout's hint is a text of its own, given the new hint in place.
        parts << QStringLiteral("hint") << (compact() ? c.freeHint() : QString());
    }
    return parts.join(QChar(0x1F));
}

QString BioGeneticCrossSimulator::totalText() const
{
    const GcController& c = *m_controller;
    if (c.mode() == GcMode::cross)
        return gcYoungCount(c.organism().youngWord, c.brood().total, gcInt(c.brood().total));
    return gcYoungCount(c.subject().youngWord, c.test().total(), QString::number(c.test().total()));
}

QString BioGeneticCrossSimulator::genotypeCountsText() const
{
    const GcController& c = *m_controller;
    const GcBrood& brood = c.brood();
    if (brood.total == 0)
        return zirvel::tr(src("Генотип: —"));
    QStringList items;
    for (const auto& [g, n] : brood.cross.genotypeCounts()) {
        for (const auto& [bg, count] : brood.genotypeCounts) {
            if (bg == g)
                items << gcInt(count) + QLatin1Char(' ') + g.notation(c.gene());
        }
    }
    return trArgs(src("Генотип: {0}"), {items.join(QStringLiteral(" · "))});
}

// The chance note of a test still running: with the recessive partner and no recessive-looking
// offspring yet, how likely that would be from a heterozygote.
std::optional<QString> BioGeneticCrossSimulator::testNoteText() const
{
    const GcController& c = *m_controller;
    const GcTestSubject& sj = c.subject();
    const GcTestCross& t = c.test();
    if (t.result || !t.partnerRecessive || t.total() == 0 || t.recessive > 0)
        return std::nullopt;
    return trCount(src("Хэрэв {0} {1} бол {2} {3} бүгд {4} гарах магадлал {5}."), t.total(),
                   {zirvel::tr(sj.subjectWord), sj.het(), QString::number(t.total()),
                    zirvel::tr(sj.youngWord), zirvel::tr(sj.domPheno()), allDominantText(t.total())});
}

void BioGeneticCrossSimulator::setFieldPainters()
{
    const GcController& c = *m_controller;
    using Part = GcFieldPainter::Part;
    m_fieldOffspring = std::make_shared<const std::vector<GcGenotype>>(c.brood().recent);
    m_fieldView->setBackgroundPainter(
        std::make_shared<GcFieldPainter>(c.gene(), m_fieldOffspring, 1.0, 17, 3, Part::still));
    m_fieldView->setPainter(std::make_shared<GcFieldPainter>(c.gene(), m_fieldOffspring,
                                                             growScale(), 17, 3, Part::newest));
}

bool BioGeneticCrossSimulator::refreshResults()
{
    if (resultsShape() != m_resultsShape || !m_live.total)
        return false;
    const GcController& c = *m_controller;
    if (c.mode() == GcMode::cross) {
        const GcBrood& brood = c.brood();
        const GcCross& cross = brood.cross;
        const auto classes = cross.classCounts();
        const size_t n = classes.size();
        if (!m_live.genotypes || m_live.counts.size() != n || m_live.shares.size() != n ||
            m_live.bars.size() != n || (brood.total > 0 && !m_fieldView))
            return false;
        for (size_t i = 0; i < n; ++i)
            if (!m_live.counts[i] || !m_live.shares[i] || !m_live.bars[i])
                return false;
        m_live.total->setText(totalText());
        m_live.genotypes->setText(genotypeCountsText());
        for (size_t i = 0; i < n; ++i) {
            const GcClass& cls = classes[i].first;
            m_live.counts[i]->setText(gcInt(brood.count(cls)));
            m_live.shares[i]->setText(brood.total == 0 ? QStringLiteral("—")
                                                       : gcPct(brood.observed(cls)));
            m_live.bars[i]->setPainter(std::make_shared<GcBarPainter>(
                brood.observed(cls), cross.expected(cls), gcPhenotypeColor(c.gene().id, cls.phenotype)));
        }
        if (brood.total > 0)
            setFieldPainters();
        return true;
    }
    const GcTestCross& t = c.test();
    const auto note = testNoteText();
    if (!m_live.dominant || !m_live.recessive || (t.total() > 0 && !m_live.pasture) ||
        (note && !m_live.note))
        return false;
    m_live.total->setText(totalText());
    m_live.dominant->setText(QString::number(t.dominant));
    m_live.recessive->setText(QString::number(t.recessive));
    if (note)
        m_live.note->setText(*note);
    if (t.total() > 0)
        m_live.pasture->setPainter(pastureOf(c.subject(), t));
    return true;
}

QString BioGeneticCrossSimulator::arrangementKey() const
{
    const GcController& c = *m_controller;
    const GcTestCross& t = c.test();
    const auto genotype = [&c](const GcGenotype& g) { return g.notation(c.gene()); };
    QStringList parts{QString::number(int(c.mode())),
                      QString::number(int(compact())),
                      QString::number(int(c.tasksOn())),
                      QString::number(c.taskIndex()),
                      QString::number(int(c.taskSolved())),
                      QString::number(int(c.tasksDone())),
                      c.taskChipText(),
                      c.gene().id,
                      genotype(c.mom()),
                      genotype(c.dad()),
                      c.subject().id,
                      QString::number(int(t.partnerRecessive)),
                      QString::number(int(t.locked())),
                      QString::number(int(t.hiddenHet))};
    return parts.join(QChar(0x1F));
}

double BioGeneticCrossSimulator::fs(double size) const
{
    return compact() ? std::max(size, 12.5) : size;
}

QGraphicsWidget* BioGeneticCrossSimulator::header()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills({src("Эрлийзжүүлэг"), src("Шинжилгээ")},
                              int(m_controller->mode()),
                              [this](int i) { m_controller->setMode(GcMode(i)); },
                              QStringLiteral("gc-mode")));
    row->addSpacing(6);
    const bool on = m_controller->tasksOn();
    row->add(bioSized(new BioButton({.label = m_controller->taskChipText(),
                                  .onTap = [this] { m_controller->toggleTasks(); },
                                  .background = on ? AppColors::ink : AppColors::white,
                                  .foreground = on ? AppColors::white : AppColors::ink,
                                  .fontSize = compact() ? 12.5 : 12,
                                  .key = QStringLiteral("gc-task")}),
                   -1, 32));
    row->addSpacing(4);
    return row;
}

QGraphicsWidget* BioGeneticCrossSimulator::body()
{
    m_fieldView = nullptr;
    m_fieldOffspring.reset();
    const bool cross = m_controller->mode() == GcMode::cross;
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Stretch);
    top->addFlex(cross ? punnettCard() : optionsCard(), compact() ? 48 : 47);
    top->addSpacing(6);
    auto* results = new SimSlot;
    results->setChild(cross ? resultsCard() : testResultsCard());
    m_resultsSlot = results;
    top->addFlex(results, compact() ? 52 : 53);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // The pickers' rows follow the height the card gets; the compact pickers scroll at fixed
    // heights instead.
    QGraphicsWidget* controls = nullptr;
    if (cross && compact()) {
        controls = crossControls(0);
    } else {
        controls = new ui::LayoutBuilder([this, cross](QSizeF space, QGraphicsWidget*) {
            const double h = space.height() > 0 ? space.height() : kControlsNaturalHeight;
            return cross ? crossControls(h) : testControls(h);
        });
    }
    row->addFlex(
        card(controls, cross ? QStringLiteral("gc-controls") : QStringLiteral("gc-test-controls")),
        compact() ? 38 : 33);
    row->addSpacing(7);
    auto* bar = new SimSlot;
    bar->setChild(bottomBar());
    m_barSlot = bar;
    row->addFlex(new BioFootColumn(top, bar, 0.15, 44, 56), compact() ? 62 : 67);
    return row;
}

QGraphicsWidget* BioGeneticCrossSimulator::card(QGraphicsWidget* child, const QString& key)
{
    return keyed(new BioCard(child, QMarginsF(7, 7, 7, 7)), key);
}

QGraphicsWidget* BioGeneticCrossSimulator::title(const QString& shown)
{
    return new BioPanelTitle(shown);
}

QGraphicsWidget* BioGeneticCrossSimulator::caption(const QString& shown, int maxLines,
                                                   quint32 colour, bool label, double size)
{
    const double s = label && compact() ? std::max(size, 12.5) : size;
    return bioFitText(shown, s, 700, colour, maxLines, label && compact() ? 12.1 : 6.5);
}

QGraphicsWidget* BioGeneticCrossSimulator::seg(const QString& label, bool selected,
                                               std::function<void()> onTap, const QString& key,
                                               double fontSize)
{
    const QColor ink = QColor::fromRgba(AppColors::ink);
    QColor border = ink;
    if (!selected)
        border.setAlphaF(0.4);
    auto* t = bioFitText(label, compact() ? std::max(fontSize, 12.5) : fontSize, 900,
                         selected ? AppColors::white : AppColors::ink, 2,
                         compact() ? 12.1 : 7, Qt::AlignCenter);
    auto* box = simCard(t, simBox(selected ? ink : QColor(Qt::white), border, selected ? 2.0 : 1.6, 9),
                        QMarginsF(compact() ? 1 : 3, 0, compact() ? 1 : 3, 0));
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(box);
    if (onTap)
        area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* BioGeneticCrossSimulator::gtChip(const QString& notation, const QString& caption,
                                                  bool selected, std::function<void()> onTap,
                                                  const QString& key)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* name = bioFitText(notation, 13, 900, AppColors::ink, 1, compact() ? 12.1 : 7,
                            Qt::AlignCenter);
    // The notation keeps one line; the caption takes the rest, room for two lines when it has
    // two words ("алып жүрүүчү") or two parts joined by a hyphen ("тёмно-серый"), which it may
    // break after. It shrinks no further than 9 px at the small window.
    const bool twoWords = caption.contains(QLatin1Char(' ')) || caption.contains(QLatin1Char('-'));
    auto* under =
        bioFitText(caption, compact() ? 12.5 : 8.5, 700, kNote, compact() || twoWords ? 2 : 1,
                   compact() ? 12.1 : 8.5, Qt::AlignCenter);
    under->setWholeWords(true);
    under->setBreakAfterHyphen(true);
    if (compact()) {
        col->add(bioSized(name, -1, 15));
        col->addFlex(under, 1);
    } else if (twoWords) {
        col->add(bioSized(name, -1, 13));
        col->addFlex(under, 1);
    } else {
        col->addFlex(name, 6);
        col->addFlex(under, 4);
    }
    QColor border = QColor::fromRgba(AppColors::ink);
    if (!selected)
        border.setAlphaF(0.4);
    const QColor fill = selected ? QColor(0xF0, 0x66, 0x2B, 56) : QColor(Qt::white);
    // The picked chip's thicker outline takes nothing from its caption's room.
    const double side = selected ? 1.4 : 2;
    auto* box =
        simCard(col, simBox(fill, border, selected ? 2.2 : 1.6, 9), QMarginsF(side, 1, side, 1));
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(box);
    if (onTap)
        area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* BioGeneticCrossSimulator::crossControls(double h)
{
    GcController& c = *m_controller;
    const GcGene gene = c.gene();
    const QString organism = c.organism().id;
    const auto& genesShown = gcOrganismOf(gene).genes;
    GcCrossRows rows = gcCrossRows(gene, h, compact());
    if (compact()) {
        // A shown caption that may break into two lines ("Gruppe A") needs the taller chip rows
        // as a long one does.
        for (const GcSex sex : {GcSex::female, GcSex::male})
            for (const GcGenotype& g : gcGenotypeOptions(gene, sex)) {
                const QString shown = zirvel::tr(gcGenotypeCaption(gene, g));
                if (shown.size() > 8 || shown.contains(QLatin1Char(' ')))
                    rows.chip = 46;
            }
    }
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ОРГАНИЗМ"))));
    col->addSpacing(3);
    const auto& organisms = gcOrganisms();
    for (size_t i = 0; i < organisms.size(); i += 2) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (size_t j = i; j < std::min(i + 2, organisms.size()); ++j) {
            const QString id = organisms[j].id;
            row->addFlex(seg(zirvel::tr(organisms[j].name), id == organism,
                             [this, id] { m_controller->pickOrganism(id); },
                             QStringLiteral("gc-org-") + id),
                         1);
        }
        if (i > 0)
            col->addSpacing(3);
        col->add(bioSized(row, -1, rows.organism));
    }
    col->addSpacing(4);
    auto* genes = new ui::Row;
    genes->setSpacing(3);
    genes->setCrossAlign(ui::CrossAlign::Stretch);
    std::vector<QGraphicsWidget*> geneSegments;
    for (const GcGene& g : genesShown) {
        const QString id = g.id;
        QGraphicsWidget* segment = seg(
            zirvel::tr(g.trait), id == gene.id, [this, id] { m_controller->pickGene(id); },
            QStringLiteral("gc-gene-") + id, 10);
        if (compact())
            geneSegments.push_back(segment);
        else
            genes->addFlex(segment, gcGeneSegmentWeight(zirvel::tr(g.trait), compact()));
    }
    if (compact()) {
        // A trait that would break its word beside the others («Альбинизм» zoomed in) takes a row
        // of its own; the compact pickers scroll.
        delete genes;
        auto* geneRows = new BioSegmentRows({geneSegments}, rows.gene);
        geneRows->setGrowsToLabels(true);
        col->add(geneRows);
    } else {
        col->add(bioSized(genes, -1, rows.gene));
    }
    col->addSpacing(3);
    if (compact())
        col->add(keyed(bioFitText(zirvel::tr(gene.note), 13.5, 700, kNote, 6, 13.4),
                       QStringLiteral("gc-rule")));
    else
        col->add(bioSized(keyed(caption(zirvel::tr(gene.note), 3, kNote, false), QStringLiteral("gc-rule")),
                       -1, rows.rule));
    // A regular chip's share of its row: the width of its notation or of its caption's longest
    // word, whichever is wider, with the chip's frame.
    const QFontMetricsF notationMetrics(AppText::body(13, {.weight = 900}).font());
    const QFontMetricsF captionMetrics(AppText::body(8.5, {.weight = 700}).font());
    const auto chipRoom = [&](const QString& notation, const QString& caption) {
        double widest = notationMetrics.horizontalAdvance(notation);
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (const QString& part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
                widest =
                    std::max(widest, captionMetrics.horizontalAdvance(part + QLatin1Char('-')));
        return widest + 10;
    };
    const auto chips = [&](bool mother) {
        const auto options = gcGenotypeOptions(gene, mother ? GcSex::female : GcSex::male);
        const GcGenotype current = mother ? c.mom() : c.dad();
        auto* box = new ui::Column;
        box->setSpacing(3);
        box->setCrossAlign(ui::CrossAlign::Stretch);
        // Compact rows take a chip whose caption would not stand whole beside the others to a row
        // of its own («гималайский», «нормалдуу» zoomed in), each row as tall as its chips ask.
        std::vector<std::vector<QGraphicsWidget*>> compactRows;
        for (size_t i = 0; i < options.size(); i += 3) {
            auto* row = new ui::Row;
            row->setSpacing(3);
            row->setCrossAlign(ui::CrossAlign::Stretch);
            if (compact())
                compactRows.emplace_back();
            // Regular rows keep three columns, shared by the chips' longest words (an empty
            // column as wide as the row's chips on average); compact rows share their width by
            // the chips' words, with no empty column.
            double rowWeight = 0;
            for (size_t j = i; j < std::min(i + 3, options.size()); ++j)
                rowWeight += chipRoom(options[j].notation(gene),
                                      zirvel::tr(gcGenotypeCaption(gene, options[j])));
            rowWeight /= double(std::min<size_t>(3, options.size() - i));
            for (size_t j = i; j < i + 3; ++j) {
                if (j >= options.size()) {
                    if (!compact())
                        row->addFlex(new ui::SizedBox(QSizeF(1, 1)), rowWeight);
                    continue;
                }
                const GcGenotype g = options[j];
                const QString n = g.notation(gene);
                const QString shownCaption = zirvel::tr(gcGenotypeCaption(gene, g));
                QGraphicsWidget* chip = gtChip(
                    n, shownCaption, g == current,
                    [this, g, mother] {
                        if (mother)
                            m_controller->setMom(g);
                        else
                            m_controller->setDad(g);
                    },
                    QStringLiteral("gc-%1-%2")
                        .arg(mother ? QStringLiteral("mom") : QStringLiteral("dad"), n));
                if (compact())
                    compactRows.back().push_back(chip);
                else
                    row->addFlex(chip, chipRoom(n, shownCaption));
            }
            if (compact())
                delete row;
            else
                box->add(bioSized(row, -1, rows.chip));
        }
        if (compact()) {
            auto* chipRows = new BioSegmentRows(std::move(compactRows), rows.chip);
            chipRows->setGrowsToLabels(true);
            box->add(chipRows);
        }
        return box;
    };
    col->addSpacing(4);
    col->add(title(zirvel::tr(src("ЭХ"))));
    col->add(chips(true));
    col->addSpacing(4);
    col->add(title(zirvel::tr(src("ЭЦЭГ"))));
    col->add(chips(false));
    col->addStretch(1);
    if (!compact())
        return col;
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("gc-controls-scroll"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(col);
    return scroll;
}

QGraphicsWidget* BioGeneticCrossSimulator::testControls(double h)
{
    GcController& c = *m_controller;
    const GcTestSubject& sj = c.subject();
    const GcTestCross& t = c.test();
    const bool locked = t.locked();
    const GcTestRows rows = gcTestRows(h, compact());
    const double g = rows.pair;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ШАЛГАХ БОДГАЛЬ"))));
    col->addSpacing(3);
    auto* subjects = new ui::Row;
    subjects->setSpacing(3);
    subjects->setCrossAlign(ui::CrossAlign::Stretch);
    for (const GcTestSubject& s : gcTestSubjects()) {
        const QString id = s.id;
        subjects->addFlex(seg(zirvel::tr(s.name), id == sj.id,
                              [this, id] { m_controller->pickSubject(id); },
                              QStringLiteral("gc-sub-") + id),
                          1);
    }
    col->add(bioSized(subjects, -1, rows.subject));
    col->addSpacing(4);

    const QString hidden = t.hidden().notation(sj.gene);
    auto* lines = new ui::Column;
    lines->setCrossAlign(ui::CrossAlign::Stretch);
    lines->addStretch(1);
    lines->add(keyed(bioFitText(zirvel::tr(sj.title) + QStringLiteral(": ") +
                                    (locked ? hidden : sj.dom() + QLatin1Char('_')),
                                compact() ? 12.5 : 12, 900, AppColors::ink, 1, 7, Qt::AlignCenter),
                     QStringLiteral("gc-subject")));
    lines->add(caption(locked ? trArgs(src("Генотип нь: {0}"), {hidden})
                              : trArgs(src("Нууц: {0} уу, {1} уу?"), {sj.homDom(), sj.het()}),
                       1, kNote, locked));
    lines->addStretch(1);
    auto* subjectRow = new ui::Row;
    subjectRow->setCrossAlign(ui::CrossAlign::Center);
    subjectRow->add(glyph(sj.gene, *gcParseGenotype(sj.gene, sj.het()), 26, 1));
    subjectRow->addSpacing(6);
    subjectRow->addFlex(lines, 1);
    col->add(bioSized(boxed(subjectRow, AppColors::white, AppColors::ink, 2, 10, QMarginsF(6, 3, 6, 3)),
                   -1, rows.box));
    col->addSpacing(3);
    col->add(bioSized(caption(zirvel::tr(sj.gene.note), 2, kNote, false), -1, compact() ? 36 : 22));
    col->addSpacing(4);
    col->add(title(upper(trArgs(src("ХОСЛОХ {0}"), {zirvel::tr(sj.partnerWord)}))));
    col->addSpacing(2);
    auto* partners = new ui::Row;
    partners->setSpacing(3);
    partners->setCrossAlign(ui::CrossAlign::Stretch);
    const auto partnerTap = [this, locked](bool rec) -> std::function<void()> {
        if (locked)
            return {};
        return [this, rec] { m_controller->setPartner(rec); };
    };
    partners->addFlex(gtChip(sj.homRec(), zirvel::tr(sj.recPheno()), t.partnerRecessive,
                             partnerTap(true), QStringLiteral("gc-partner-rec")),
                      1);
    partners->addFlex(gtChip(sj.homDom(), zirvel::tr(sj.domPheno()), !t.partnerRecessive,
                             partnerTap(false), QStringLiteral("gc-partner-dom")),
                      1);
    col->add(bioSized(partners, -1, g));
    col->addSpacing(4);
    col->add(title(upper(trArgs(src("{0} ЯМАР ГЕНОТИПТЭЙ ВЭ?"), {zirvel::tr(sj.subjectWord)}))));
    col->addSpacing(2);
    auto* guesses = new ui::Row;
    guesses->setSpacing(4);
    guesses->setCrossAlign(ui::CrossAlign::Stretch);
    const auto guess = [this, locked](bool het) -> std::function<void()> {
        if (locked)
            return {};
        return [this, het] { m_controller->judge(het); };
    };
    guesses->addFlex(new BioButton({.label = sj.homDom(),
                                    .onTap = guess(false),
                                    .background = locked ? kCream : AppColors::white,
                                    .foreground = locked ? kMuted : AppColors::ink,
                                    .fontSize = 14,
                                    .key = QStringLiteral("gc-guess-hom")}),
                     1);
    guesses->addFlex(new BioButton({.label = sj.het(),
                                    .onTap = guess(true),
                                    .background = locked ? kCream : AppColors::white,
                                    .foreground = locked ? kMuted : AppColors::ink,
                                    .fontSize = 14,
                                    .key = QStringLiteral("gc-guess-het")}),
                     1);
    col->add(bioSized(guesses, -1, g));
    col->addStretch(1);
    col->add(bioSized(new BioButton({.label = trArgs(src("Шинэ {0}"), {zirvel::tr(sj.subjectWord)}),
                                  .onTap = [this] { m_controller->newTest(); },
                                  .fontSize = compact() ? 12.5 : 11.5,
                                  .key = QStringLiteral("gc-new")}),
                   -1, 30));
    return col;
}

QGraphicsWidget* BioGeneticCrossSimulator::punnettCard()
{
    GcController& c = *m_controller;
    const GcCross& cross = c.brood().cross;
    const GcGene& gene = cross.gene();
    const GcOrganism organism = c.organism();
    const auto parentText = [&](const GcGenotype& g) -> QString {
        return g.notation(gene) + QStringLiteral(" (") + zirvel::tr(gcGenotypeCaption(gene, g)) +
               QLatin1Char(')');
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ПЕННЕТИЙН ТОР"))));
    col->addSpacing(2);
    // A long cross («P: Aa (алып жүрүүчү) × Aa (алып жүрүүчү)») takes a second line of a readable
    // size in the regular card.
    auto* parents = bioFitText(
        QStringLiteral("P: ") + parentText(c.mom()) + QStringLiteral(" × ") + parentText(c.dad()),
        compact() ? 12.5 : 11.5, 800, AppColors::ink, compact() ? 3 : 2, compact() ? 12.1 : 8.5);
    parents->setWholeWords(true);
    col->add(compact() ? bioSized(keyed(parents, QStringLiteral("gc-p")), -1, 42)
                       : bioAtLeast(keyed(parents, QStringLiteral("gc-p")), 15));
    col->addSpacing(3);

    const auto pill = [this](const QString& label, quint32 colour) {
        auto* t = bioFitText(label, compact() ? 12.5 : 12, 900, AppColors::ink, 1, 6, Qt::AlignCenter);
        return bioSized(boxed(t, 0xFFFFF6DC, colour, 2, 12, QMarginsF(6, 0, 6, 0)), 44, 24);
    };
    const double corner = compact() ? 48 : 40;
    const auto sperm = gcGametes(cross.dad());
    const auto eggs = cross.eggs();
    const auto grid = cross.grid();
    auto* gridCol = new ui::Column;
    gridCol->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    auto* cornerCol = new ui::Column;
    cornerCol->setCrossAlign(ui::CrossAlign::Stretch);
    cornerCol->addFlex(bioFitText(zirvel::tr(src("эцэг ›")), compact() ? 12.5 : 8.5, 900, kFather, 1,
                                  6, Qt::AlignCenter),
                       1);
    cornerCol->addFlex(bioFitText(zirvel::tr(src("эх ˅")), compact() ? 12.5 : 8.5, 900, kMother, 1,
                                  6, Qt::AlignCenter),
                       1);
    head->add(bioSized(cornerCol, corner, compact() ? 32 : 28));
    for (const GcGamete& s : sperm) {
        head->addSpacing(3);
        auto* holder = new ui::Row;
        holder->setCrossAlign(ui::CrossAlign::Center);
        holder->addStretch(1);
        holder->add(pill(gameteLabel(gene, s), kFather));
        holder->addStretch(1);
        head->addFlex(holder, 1);
    }
    gridCol->add(bioSized(head, -1, compact() ? 32 : 28));
    for (size_t i = 0; i < 2; ++i) {
        gridCol->addSpacing(3);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        auto* eggCol = new ui::Column;
        eggCol->setCrossAlign(ui::CrossAlign::Center);
        eggCol->addStretch(1);
        eggCol->add(pill(gameteLabel(gene, eggs[i]), kMother));
        eggCol->addStretch(1);
        row->add(bioSized(eggCol, corner, -1));
        for (size_t j = 0; j < 2; ++j) {
            row->addSpacing(3);
            auto* cell = boxed(new GcCell(gene, grid[i][j], organism, compact()), AppColors::white,
                               AppColors::ink, 2, 8, QMarginsF(2, 2, 2, 2));
            row->addFlex(keyed(cell, QStringLiteral("gc-cell-%1-%2").arg(i).arg(j)), 1);
        }
        gridCol->addFlex(row, 1);
    }
    col->addFlex(gridCol, 1);
    col->addSpacing(3);
    auto* ratios = new ui::Column;
    ratios->setCrossAlign(ui::CrossAlign::Stretch);
    ratios->addFlex(keyed(bioFitText(trArgs(src("Генотип: {0}"), {cross.genotypeRatioText()}),
                                     compact() ? 12.5 : 10, 800, AppColors::ink, 2,
                                     compact() ? 5 : 7),
                          QStringLiteral("gc-gt-ratio")),
                    1);
    ratios->addFlex(keyed(bioFitText(trArgs(src("Фенотип: {0}"),
                                            {cross.phenotypeRatioText(organism.femaleWord,
                                                                      organism.maleWord)}),
                                     compact() ? 12.5 : 10, 800, AppColors::ink, 2,
                                     compact() ? 5 : 7),
                          QStringLiteral("gc-ph-ratio")),
                    1);
    col->add(bioSized(ratios, -1, compact() ? 60 : 40));
    return card(col, QStringLiteral("gc-grid"));
}

QGraphicsWidget* BioGeneticCrossSimulator::optionsCard()
{
    GcController& c = *m_controller;
    const GcTestSubject& sj = c.subject();
    const GcTestCross& t = c.test();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ХОЁР БОЛОМЖ"))));
    col->addSpacing(2);
    const auto option = [&](bool het) {
        const GcCross cross = t.crossFor(het);
        const GcGene& gene = cross.gene();
        auto* box = new ui::Column;
        box->setCrossAlign(ui::CrossAlign::Stretch);
        box->add(bioSized(bioFitText(trArgs(src("Хэрэв {0} {1} бол"),
                                         {zirvel::tr(sj.subjectWord), het ? sj.het() : sj.homDom()}),
                                  11, 800, AppColors::ink, 1, 7),
                       -1, 14));
        box->addSpacing(2);
        const double labelSize = compact() ? 12.5 : 11;
        auto* mini = new ui::Column;
        mini->setCrossAlign(ui::CrossAlign::Stretch);
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Stretch);
        head->add(bioSized(new ui::SizedBox(QSizeF(1, 1)), 26, -1));
        for (const GcGamete& s : gcGametes(cross.dad()))
            head->addFlex(bioFitText(gameteLabel(gene, s), labelSize, 900, kFather, 1, 6,
                                     Qt::AlignCenter),
                          1);
        mini->add(bioSized(head, -1, 14));
        const auto grid = cross.grid();
        const auto eggs = cross.eggs();
        for (size_t i = 0; i < 2; ++i) {
            mini->addSpacing(2);
            auto* row = new ui::Row;
            row->setSpacing(2);
            row->setCrossAlign(ui::CrossAlign::Stretch);
            row->add(bioSized(bioFitText(gameteLabel(gene, eggs[i]), labelSize, 900, kMother, 1, 6,
                                      Qt::AlignCenter),
                           24, -1));
            for (size_t j = 0; j < 2; ++j) {
                const GcGenotype& g = grid[i][j];
                const bool recessiveLooking = gcPhenotype(gene, g) == sj.recPheno();
                row->addFlex(boxed(bioFitText(g.notation(gene), compact() ? 12.5 : 12, 900,
                                              AppColors::ink, 1, compact() ? 12.1 : 6,
                                              Qt::AlignCenter),
                                   recessiveLooking ? 0xFFF6E7C4 : AppColors::white, AppColors::ink,
                                   1.4, 6, QMarginsF(2, 0, 2, 0)),
                             1);
            }
            mini->addFlex(row, 1);
        }
        box->addFlex(mini, 1);
        box->addSpacing(2);
        // Two compact lines, for a ratio of two long words ("1 мүйүзсүз : 1 мүйүздүү").
        box->add(bioSized(bioFitText(cross.phenotypeRatioText(), compact() ? 12.5 : 10, 800,
                                  AppColors::ink, compact() ? 2 : 1, compact() ? 12.1 : 6.5),
                       -1, compact() ? 27 : 13));
        const bool marked = t.locked() && het == t.hiddenHet;
        QGraphicsWidget* shown = box;
        if (marked)
            shown = simCard(box, simBox(QColor(0x1A, 0x93, 0x6F, 36), QColor::fromRgba(kGreen), 2, 8),
                            QMarginsF(4, 2, 4, 2));
        else
            shown = new ui::Padding(QMarginsF(4, 2, 4, 2), box);
        return keyed(shown, het ? QStringLiteral("gc-option-het") : QStringLiteral("gc-option-hom"));
    };
    col->addFlex(option(false), 1);
    col->addSpacing(3);
    col->addFlex(option(true), 1);
    return card(col, QStringLiteral("gc-options"));
}

QGraphicsWidget* BioGeneticCrossSimulator::field()
{
    GcController& c = *m_controller;
    const GcBrood& brood = c.brood();
    QGraphicsWidget* inside = nullptr;
    if (brood.total == 0) {
        auto* centre = new ui::Column;
        centre->setCrossAlign(ui::CrossAlign::Stretch);
        centre->addStretch(1);
        auto* t = bioFitText(trArgs(src("«+1» дарж {0} гарга"), {zirvel::tr(c.organism().youngWord)}),
                             compact() ? 12.5 : 10.5, 700, kMuted, compact() ? 3 : 2,
                             compact() ? 12.1 : 6.5, Qt::AlignCenter);
        centre->add(t);
        centre->addStretch(1);
        inside = centre;
    } else {
        auto* view = paintView(nullptr, QStringLiteral("gc-field-view"));
        view->setStillFaceCached(false);
        m_fieldView = view;
        setFieldPainters();
        inside = view;
    }
    return keyed(boxed(inside, AppColors::white, AppColors::ink, 2, 8, QMarginsF(5, 5, 5, 5)),
                 QStringLiteral("gc-field"));
}

QGraphicsWidget* BioGeneticCrossSimulator::resultsCard()
{
    GcController& c = *m_controller;
    const GcBrood& brood = c.brood();
    const GcCross& cross = brood.cross;
    const GcGene& gene = cross.gene();
    const GcOrganism organism = c.organism();
    m_live = {};
    m_resultsShape = resultsShape();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The compact head stands the count under the title: side by side a long title («NACHKOMMEN»
    // beside «0 Kaninchen») would break its word.
    ui::LinearBox* head = compact() ? static_cast<ui::LinearBox*>(new ui::Column) : new ui::Row;
    head->setCrossAlign(compact() ? ui::CrossAlign::Stretch : ui::CrossAlign::Center);
    if (compact())
        head->add(title(zirvel::tr(src("ҮР ТӨЛ"))));
    else
        head->addFlex(title(zirvel::tr(src("ҮР ТӨЛ"))), 1);
    m_live.total =
        bioFitText(totalText(), compact() ? 12.5 : 12, 900, AppColors::ink, 1, compact() ? 12.1 : 7,
                   compact() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    head->add(keyed(m_live.total, QStringLiteral("gc-total")));
    // A compact title may take more lines: the head grows to them.
    col->add(compact() ? head : bioSized(head, -1, 15));
    col->addSpacing(compact() ? 3 : 4);
    const auto classes = cross.classCounts();
    const auto classLabel = [&](const GcClass& cls) {
        QString label = zirvel::tr(cls.phenotype);
        if (cls.sex)
            label = zirvel::tr(*cls.sex == GcSex::female ? organism.femaleWord : organism.maleWord) +
                    QStringLiteral(" — ") + label;
        return label;
    };
    // The labels stand in a column of their own width; where one would not fit it on a line at
    // reading size («dziewczynka — prawidłowy», «qoramtir kulrang») every label may take two
    // lines, broken between words, and the rows grow to hold them.
    // (The compact card, zoomed, has the room for a wider column instead.)
    const double labelWidth = gene.xLinked() ? (compact() ? 118 : 96) : 66;
    const QFontMetricsF labelMetrics(AppText::body(9.5, {.weight = 800}).font());
    const QFontMetricsF leastMetrics(AppText::body(8.5, {.weight = 800}).font());
    // Two lines where one would not hold the label at reading size and each of its words holds a
    // line («гималайский» alone shrinks on its one line, as before).
    const auto onTwoLines = [&](const QString& label) {
        if (compact() || labelMetrics.horizontalAdvance(label) <= labelWidth)
            return false;
        const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return words.size() > 1 && std::all_of(words.begin(), words.end(), [&](const QString& w) {
                   return leastMetrics.horizontalAdvance(w) <= labelWidth - 2;
               });
    };
    bool twoLineLabels = false;
    for (const auto& entry : classes)
        twoLineLabels = twoLineLabels || onTwoLines(classLabel(entry.first));
    QStringList expected;
    for (const auto& [cls, n] : classes) {
        const quint32 colour = gcPhenotypeColor(gene.id, cls.phenotype);
        const double e = cross.expected(cls);
        expected << gcPct(e, 0);
        const QString key = sexName(cls.sex) + QLatin1Char('|') + cls.phenotype;
        const QString label = classLabel(cls);
        const bool square = cls.sex == GcSex::male;
        auto* swatch = bioSized(boxed(new ui::SizedBox(QSizeF(1, 1)), colour, AppColors::ink, 1.4,
                                   square ? 3 : 6, {}),
                             12, 12);
        auto* count = bioFitText(gcInt(brood.count(cls)), compact() ? 12.5 : 11.5, 900,
                                 AppColors::ink, 1, 6.5, Qt::AlignRight | Qt::AlignVCenter);
        keyed(count, QStringLiteral("gc-count-") + key);
        auto* pct = bioFitText(brood.total == 0 ? QStringLiteral("—") : gcPct(brood.observed(cls)),
                               compact() ? 12.5 : 11, 800, AppColors::ink, 1, 6.5,
                               Qt::AlignRight | Qt::AlignVCenter);
        keyed(pct, QStringLiteral("gc-pct-") + key);
        auto* bar = paintView(std::make_shared<GcBarPainter>(brood.observed(cls), e, colour), {});
        m_live.counts.emplace_back(count);
        m_live.shares.emplace_back(pct);
        m_live.bars.emplace_back(bar);
        const double rowH = twoLineLabels ? 21 : classes.size() < 4 ? 17 : 15;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(swatch);
        row->addSpacing(4);
        row->add(bioSized(onTwoLines(label)
                              ? bioFitText(label, 9.5, 800, AppColors::ink, 2, 8.5)
                              : bioFitText(label, compact() ? 12.5 : 11, 800, AppColors::ink, 1, 6.5),
                          labelWidth, rowH));
        row->add(bioSized(count, 34, rowH));
        row->addSpacing(5);
        row->addFlex(bioSized(bar, -1, rowH), 1);
        row->add(bioSized(pct, compact() ? 48 : 42, rowH));
        col->add(bioSized(row, -1, rowH));
        col->addSpacing(3);
    }
    // Four expected shares may take a second line in a longer language.
    const bool many = classes.size() >= 4;
    col->add(bioSized(caption(trArgs(src("Хар зураас — хүлээгдэх: {0}"),
                                  {expected.join(QStringLiteral(", "))}),
                           compact() ? 3 : many ? 2 : 1, kNote, true, compact() ? 12.5 : 9.5),
                   -1, compact() ? 43 : many ? 22 : 12));
    col->addSpacing(2);
    m_live.genotypes = bioFitText(genotypeCountsText(), compact() ? 12.5 : 10, 800, AppColors::ink,
                                  1, compact() ? 5 : 6.5);
    col->add(bioSized(keyed(m_live.genotypes, QStringLiteral("gc-gt-counts")), -1, compact() ? 14 : 13));
    col->addSpacing(3);
    col->addFlex(withDoneBadge(field()), 1);
    col->addSpacing(2);
    QString note;
    if (gene.id == u"human-abo")
        note = zirvel::tr(src("Ромб — хүүхэд (хүйс заагаагүй), үсэг — бүлэг."));
    else if (gene.id == u"human-albinism")
        note = zirvel::tr(src("Ромб — хүүхэд; будсан — альбинизм, цэгтэй — тээгч."));
    else if (gene.id == u"human-colour-vision")
        note = zirvel::tr(src("Дөрвөлжин — хүү, дугуй — охин; будсан — гажигтай, цэгтэй — тээгч."));
    else
        note = trArgs(src("Шинэ {0} хамгийн сүүлд нэмэгдэнэ."), {zirvel::tr(organism.youngWord)});
    // The compact card's key («Квадрат — мальчик, круг — девочка; …») takes the lines it needs.
    col->add(compact() ? caption(note, 4, kNote, false)
                       : bioSized(caption(note, 2, kNote, false), -1, 22));
    return card(col, QStringLiteral("gc-results"));
}

QGraphicsWidget* BioGeneticCrossSimulator::testResultsCard()
{
    GcController& c = *m_controller;
    const GcTestSubject& sj = c.subject();
    const GcTestCross& t = c.test();
    m_live = {};
    m_resultsShape = resultsShape();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(title(zirvel::tr(src("ҮР ТӨЛ"))), 1);
    m_live.total = bioFitText(totalText(), compact() ? 12.5 : 12, 900, AppColors::ink, 1, 7);
    head->add(keyed(m_live.total, QStringLiteral("gc-test-total")));
    col->add(compact() ? head : bioSized(head, -1, 15));
    col->addSpacing(4);
    const auto countRow = [&](const QString& phenotype, int n, const QString& key,
                              QPointer<FitText>& live) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(boxed(new ui::SizedBox(QSizeF(1, 1)), gcPhenotypeColor(sj.gene.id, phenotype),
                             AppColors::ink, 1.4, 3, {}),
                       12, 12));
        row->addSpacing(5);
        row->addFlex(bioFitText(zirvel::tr(phenotype), compact() ? 12.5 : 11.5, 900, AppColors::ink,
                                1, 6.5),
                     1);
        live = bioFitText(QString::number(n), compact() ? 12.5 : 12, 900, AppColors::ink, 1, 6.5,
                          Qt::AlignRight | Qt::AlignVCenter);
        row->add(keyed(live, key));
        return bioSized(row, -1, 17);
    };
    col->add(countRow(sj.domPheno(), t.dominant, QStringLiteral("gc-test-dom"), m_live.dominant));
    col->addSpacing(3);
    col->add(countRow(sj.recPheno(), t.recessive, QStringLiteral("gc-test-rec"), m_live.recessive));
    col->addSpacing(4);

    const bool pea = sj.gene.id.startsWith(QLatin1String("pea-"));
    auto* stack = new ui::Stack;
    if (!pea)
        stack->add(paintView(std::make_shared<GcPasturePainter>(), QStringLiteral("gc-pasture-bg")));
    if (t.total() == 0) {
        auto* centre = new ui::Column;
        centre->setCrossAlign(ui::CrossAlign::Stretch);
        centre->addStretch(1);
        centre->add(bioFitText(trArgs(src("«+1» дарж {0} гарга"), {zirvel::tr(sj.youngWord)}),
                               compact() ? 12.5 : 10.5, 700, kMuted, compact() ? 3 : 2,
                               compact() ? 12.1 : 6.5, Qt::AlignCenter));
        centre->addStretch(1);
        stack->add(new ui::Padding(QMarginsF(5, 5, 5, 5), centre));
    } else {
        auto* pasture = paintView(pastureOf(sj, t), QStringLiteral("gc-pasture"));
        m_live.pasture = pasture;
        stack->add(new ui::Padding(QMarginsF(5, 5, 5, 5), pasture));
    }
    col->addFlex(
        withDoneBadge(boxed(stack, pea ? AppColors::white : 0x00FFFFFF, AppColors::ink, 2, 8, {})),
        1);

    std::optional<std::pair<QString, quint32>> note;
    if (t.result) {
        const GcVerdict v = t.result->verdict;
        note = {t.result->text, v == GcVerdict::correct ? kGreen : v == GcVerdict::wrong ? kRed : kHint};
    } else if (const auto chance = testNoteText()) {
        note = {*chance, kHint};
    }
    if (note) {
        col->addSpacing(4);
        QGraphicsWidget* inside = nullptr;
        if (compact()) {
            // The compact note keeps the compact reading size; a verdict longer than its three
            // lines opens whole on a reading page.
            m_live.note = bioFitText(note->first, 12.5, 900, note->second, 3, 12.1);
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->addFlex(m_live.note.data(), 1);
            row->addSpacing(2);
            row->add(new SimReadableIcon(22));
            inside = new BioReadableTap(
                [this] {
                    const GcTestCross& now = m_controller->test();
                    return simReadablePage(
                        {now.result ? now.result->text : testNoteText().value_or(QString())});
                },
                row, QStringLiteral("gc-verdict-open"));
        } else {
            m_live.note = bioFitText(note->first, 10.5, 900, note->second, 3, 6.5);
            inside = m_live.note;
        }
        col->add(keyed(bioSized(boxed(inside, AppColors::white, note->second, 2, 10, QMarginsF(7, 4, 7, 4)),
                             -1, 48),
                       QStringLiteral("gc-verdict")));
    }
    return card(col, QStringLiteral("gc-test-results"));
}

QGraphicsWidget* BioGeneticCrossSimulator::withDoneBadge(QGraphicsWidget* picture)
{
    GcController& c = *m_controller;
    if (!c.tasksOn() || !c.tasksDone())
        return picture;
    // Over the offspring's picture, where it hides no text: over the Punnett card's foot it hid
    // the ratio lines.
    auto* stack = new ui::Stack;
    stack->add(picture);
    stack->add(new ui::Padding(QMarginsF(6, 0, 6, 6), bioAllTasksDoneBadge()),
               Qt::AlignBottom | Qt::AlignHCenter);
    return stack;
}

BioTaskState BioGeneticCrossSimulator::taskState()
{
    GcController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kGcTaskCount,
                   .done = c.tasksDone(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done) {
        s.text = gcTaskText(*c.currentTask());
        const auto check = c.currentCheck();
        if (check && check->hint)
            s.hint = *check->hint;
    }
    return s;
}

QGraphicsWidget* BioGeneticCrossSimulator::taskPanel()
{
    // The compact bar keeps every task text at the compact layout's reading size.
    const BioTaskLook look = compact() ? BioTaskLook{12.5, 12.5, 12.5, 12.5, 12.5} : BioTaskLook{};
    return bioTaskColumn([this] { return taskState(); }, look, QStringLiteral("gc"));
}

QGraphicsWidget* BioGeneticCrossSimulator::actions()
{
    GcController& c = *m_controller;
    const bool cross = c.mode() == GcMode::cross;
    const bool canAdd = c.canAdd();
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // The buttons share the row by their longest words, so «+100» keeps its room beside «+1» and
    // «+10» beside «+1 телёнок», which takes two lines; no label shrinks under 9 px at the small
    // window.
    const auto add = [&](const QString& label, int n, const QString& key) {
        auto* button = new BioButton(
            {.label = label,
             .onTap = canAdd ? std::function<void()>([this, n] { m_controller->add(n); })
                             : std::function<void()>(),
             .background = canAdd ? AppColors::yellow : kCream,
             .foreground = canAdd ? AppColors::ink : kMuted,
             .fontSize = 12.5,
             .maxLines = 2,
             .key = key,
             .wholeWords = true,
             .leastSize = 8.5});
        row->addFlex(button, button->wordRoom());
    };
    if (cross) {
        add(QStringLiteral("+1"), 1, QStringLiteral("gc-add1"));
        add(QStringLiteral("+10"), 10, QStringLiteral("gc-add10"));
        add(QStringLiteral("+100"), 100, QStringLiteral("gc-add100"));
    } else {
        add(QStringLiteral("+1 ") + zirvel::tr(c.subject().youngWord), 1,
            QStringLiteral("gc-add1"));
        add(QStringLiteral("+10"), 10, QStringLiteral("gc-add10"));
    }
    const bool canClear = c.canClear();
    row->add(bioSized(keyed(new BioButton({.label = QString(),
                                        .onTap = canClear ? std::function<void()>([this] { m_controller->clear(); })
                                                          : std::function<void()>(),
                                        .background = canClear ? AppColors::white : kCream,
                                        .foreground = canClear ? AppColors::ink : kMuted,
                                        .icon = KitIcon::refresh,
                                        .key = QStringLiteral("gc-clear"),
                                        .accessibleName = src("Үр төлийг арилгах")}),
                         QStringLiteral("gc-clear")),
                   38, -1));
    return row;
}

QGraphicsWidget* BioGeneticCrossSimulator::bottomBar()
{
    GcController& c = *m_controller;
    m_barKey = barKey();
    m_hintLabel = nullptr;
    QGraphicsWidget* left = nullptr;
    const std::optional<QString> note = c.tasksOn() ? c.successNote() : std::nullopt;
    if (note) {
        // A met task's words stand in the bar where the task stood, with its way on where the
        // skip arrow stood, and the offspring buttons stay, since a learner may breed on before
        // moving to the next task: over the Punnett card the words hid its ratio lines, and under
        // it they took the cells' room.
        const QString text = note->isEmpty() ? taskState().text : *note;
        const bool last = c.taskIndex() == kGcTaskCount - 1;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        // The compact bar leaves its words the check mark's room: the green way on says it.
        if (!compact()) {
            row->add(kitIcon(KitIcon::checkCircle, 18, kGreen));
            row->addSpacing(7);
        }
        row->addFlex(simBarText(text,
                                AppText::body(compact() ? 12.5 : 11,
                                              {.color = AppColors::ink, .weight = 800}),
                                3, compact() ? 12.5 : 8.5, 1, QStringLiteral("gc-task-success")),
                     1);
        row->addSpacing(2);
        row->add(new SimReadableIcon(22));
        // The page the words open names the way on in full; the arrow beside them is a button of
        // its own, announced by its name.
        auto* way = new ui::Row;
        way->setCrossAlign(ui::CrossAlign::Center);
        way->addFlex(new BioReadableTap(
                         [this, text] {
                             BioTaskState s = taskState();
                             s.solvedText = text;
                             return bioTaskReadable(s);
                         },
                         row, QStringLiteral("gc-task-success-open")),
                     1);
        way->addSpacing(4);
        way->add(bioSized(new BioButton({.label = QString(),
                                         .onTap = [this] { m_controller->nextTask(); },
                                         .background = kGreen,
                                         .foreground = AppColors::white,
                                         .icon = KitIcon::arrowForward,
                                         .key = QStringLiteral("gc-task-next"),
                                         .accessibleName = last ? src("Дуусгах")
                                                                : src("Дараагийн даалгавар")}),
                          compact() ? 32 : 40, 36));
        left = way;
    } else if (c.tasksOn()) {
        left = taskPanel();
    } else {
        const QString hint = c.freeHint();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        if (compact()) {
            m_hintText = hint;
            row->addFlex(simBarText(hint, AppText::body(12.5, {.color = AppColors::ink, .weight = 800}),
                                    3, 12.5, 1, QStringLiteral("gc-hint")),
                         1);
            row->addSpacing(2);
            row->add(new SimReadableIcon(22));
            left = new BioReadableTap([hint] { return simReadablePage({hint}); }, row,
                                      QStringLiteral("gc-hint-open"));
        } else {
            row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
            row->addSpacing(7);
            // Up to four lines, so that the longest hint of the test mode stays legible (9 px) in
            // the smallest window the regular layout meets.
            m_hintLabel = bioFitText(hint, 11, 800, AppColors::ink, 4, 8.5);
            row->addFlex(keyed(m_hintLabel, QStringLiteral("gc-hint")), 1);
            left = row;
        }
    }
    auto* leftBox = bioBarMessageBox(left, c.tasksOn(), compact());

    return new BioBarRow(leftBox, actions(),
                         [compact = compact()](double width) { return gcActionAreaWidth(width, compact); });
}

QGraphicsWidget* bioGeneticCrossPreview()
{
    auto* view = new ui::PainterView(std::make_shared<GcPreviewPainter>());
    view->setObjectName(QStringLiteral("gc-preview"));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return new ui::Padding(QMarginsF(6, 6, 6, 6), view);
}

}  // namespace zirvel
