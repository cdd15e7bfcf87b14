#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_not_yet.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/dna_protein/view/dp_stage_paint.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::dp {

namespace ui = platform::ui;

namespace {

constexpr quint32 kWarmWhite = 0xFFFFFBF4;
constexpr quint32 kGood = 0xFF1A936F;
constexpr quint32 kBad = 0xFFC2410C;

QString src(const char* text)
{
    return QString::fromUtf8(text);
}

FitText* text(const QString& source, double size, int weight, quint32 colour, int lines = 1,
              double minSize = 8, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* t = new FitText(source, AppText::body(size, {.color = colour, .height = 1.05, .weight = weight}));
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setWholeWords(lines > 1);
    t->setTextAlign(align);
    return t;
}

QGraphicsWidget* sized(QGraphicsWidget* child, double w, double h)
{
    return new ui::SizedBox(QSizeF(w, h), child);
}

// A box that paints a rounded, bordered background and clips what it holds.
class DpBox : public ui::LayoutBox {
public:
    DpBox(QGraphicsWidget* child, ui::BoxStyle style, const QMarginsF& padding = {}, bool clip = false)
        : m_child(child)
        , m_style(std::move(style))
    {
        setPadding(padding);
        adopt(child);
        if (clip)
            setFlag(ItemClipsChildrenToShape);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ui::paintBox(painter, rect(), m_style);
    }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(rect(), m_style.radius, m_style.radius);
        return path;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_child, constraint); }
    void arrange(const QRectF& content) override { place(m_child, content); }

private:
    QGraphicsWidget* m_child;
    ui::BoxStyle m_style;
};

// A pill label on a stage: dark or light, with an optional colour bar before the text.
class DpChip : public ui::LayoutBox {
public:
    DpChip(const QString& label, bool dark, std::optional<QRgb> dot, const QString& key, bool compact)
        : m_dark(dark)
        , m_dot(dot)
    {
        const double size = compact ? 12.1 : 11;
        // A second line rather than a cut when the chip's column is narrow.
        m_text = adopted(text(label, size, 900, dark ? AppColors::white : AppColors::ink, 2,
                              compact ? 12.1 : 9));
        if (!key.isEmpty())
            m_text->setObjectName(key);
        setPadding(QMarginsF(dot ? 30 : 9, 4, 9, 4));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ui::paintBox(painter, rect(),
                     {.fill = m_dark ? AppColors::color(AppColors::ink) : QColor(255, 255, 255, 240),
                      .borderColor = AppColors::color(AppColors::ink),
                      .borderWidth = 1.6,
                      .radius = std::min(rect().height() / 2, 12.0)});
        if (m_dot) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor::fromRgba(*m_dot));
            painter->drawRoundedRect(QRectF(9, rect().height() / 2 - 2.5, 16, 5), 2.5, 2.5);
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        // One line as long as it fits, else the lines the offered width gives.
        const double natural =
            QFontMetricsF(m_text->style().font()).horizontalAdvance(zirvel::tr(m_text->text())) *
                m_text->effectiveTextScale() +
            2;
        const double w = constraint.width() < 0 ? natural : std::min(natural, constraint.width());
        return {w, measure(m_text, QSizeF(w, -1)).height()};
    }
    void arrange(const QRectF& content) override { place(m_text, content); }

private:
    FitText* m_text;
    bool m_dark;
    std::optional<QRgb> m_dot;
};

// The stage column: the stage takes the height left by the bottom bar, which is 15 % of the
// column clamped to 46..56.
class DpStageColumn : public ui::LayoutBox {
public:
    DpStageColumn(QGraphicsWidget* stage, QGraphicsWidget* bar)
        : m_stage(adopted(stage))
        , m_bar(adopted(bar))
    {
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 300 : constraint.width(), 200};
    }
    void arrange(const QRectF& content) override
    {
        const double bar = std::clamp(0.15 * content.height(), 46.0, 56.0);
        place(m_stage, QRectF(content.left(), content.top(), content.width(),
                              std::max(0.0, content.height() - bar - 6)));
        place(m_bar, QRectF(content.left(), content.bottom() - bar, content.width(), bar));
    }

private:
    QGraphicsWidget* m_stage;
    QGraphicsWidget* m_bar;
};

// Children placed in fractions of the box: each (rect in 0..1 of the box, or pinned by margins).
class DpPlaced : public ui::LayoutBox {
public:
    using Place = std::function<QRectF(const QRectF& box, QSizeF natural)>;
    void add(QGraphicsWidget* child, Place place)
    {
        adopt(child);
        m_items.push_back({child, std::move(place)});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 200 : constraint.width(),
                constraint.height() < 0 ? 120 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        for (auto& [child, at] : m_items) {
            // The natural size, and the lines the box's width gives when that is wider.
            QSizeF natural = measure(child, QSizeF(-1, -1));
            if (natural.width() > content.width())
                natural = measure(child, QSizeF(content.width(), -1));
            place(child, at(content, natural));
        }
    }

private:
    std::vector<std::pair<QGraphicsWidget*, Place>> m_items;
};

// The density scale beside the tubes: the words at the heights of their bands.
class DpScalePainter : public ui::Painter {
public:
    explicit DpScalePainter(bool compact)
        : m_compact(compact)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const double t = m_compact ? 12.1 : 10.5;
        const std::pair<const char*, double> rows[] = {
            {"хөнгөн", 0}, {"дунд", 0.5}, {"хүнд", 1}};
        for (const auto& [word, d] : rows) {
            const double top = (size.height() - 24) * (0.3 + 0.4 * d) - 7;
            QFont font(AppText::bodyFamily);
            font.setPixelSize(int(std::round(t)));
            font.setWeight(QFont::Black);
            p.setFont(font);
            p.setPen(QColor::fromRgba(AppColors::muted));
            p.drawText(QRectF(0, top, size.width() - 2, 14 + t - 10), Qt::AlignRight | Qt::AlignVCenter,
                       zirvel::tr(QString::fromUtf8(word)));
        }
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const DpScalePainter&>(old).m_compact != m_compact;
    }

private:
    bool m_compact;
};

ui::PainterView* painterView(ui::PainterPtr painter, const QString& key)
{
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setPreferredPainterSize(QSizeF(40, 40));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

}  // namespace

BioDnaProteinSimulator::BioDnaProteinSimulator(Simulator record, DpController::SoundSink sounds,
                                               QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<DpController>(std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-dna-protein"));
    m_title = dpTitleFor(800);
    m_frame = adopted(new BioSimFrame(m_title, header(), body()));
    m_controller->applyStart(dpStartForSlug(m_record.slug));
    connect(m_controller.get(), &DpController::changed, this, [this] { sync(); });
    m_key = layoutKey();
    m_controller->start();
}

BioDnaProteinSimulator::~BioDnaProteinSimulator()
{
    m_controller->dispose();
}

QSizeF BioDnaProteinSimulator::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void BioDnaProteinSimulator::arrange(const QRectF& content)
{
    const bool compact = ccCompactFor(content.width(), content.height());
    const bool narrow = content.width() < 760;
    if (compact != m_compact || narrow != m_narrow) {
        m_compact = compact;
        m_narrow = narrow;
        m_width = content.width();
        build();
    }
    place(m_frame, content);
}

QString BioDnaProteinSimulator::layoutKey() const
{
    const DpController& c = *m_controller;
    const DpReplication& r = c.rep();
    QStringList parts{QString::number(int(c.mode())), QString::number(int(c.repView())),
                      QString::number(c.repIndex()), QString::number(r.opened()),
                      QString::number(r.filledOne()), QString::number(r.filledTwo()),
                      QString::number(c.openT() >= 1), QString::number(c.gen()),
                      QString::number(c.spun()), c.notice().value_or(QStringLiteral("\x01")),
                      QString::number(c.noticeGood()), QString::number(c.tasksOn()),
                      c.hint().text, c.taskPillText()};
    for (DpBandKind k : c.bandGuess().items())
        parts << dpBandKindName(k);
    return parts.join(QChar(0x1F));
}

void BioDnaProteinSimulator::sync()
{
    const QString key = layoutKey();
    if (key == m_key && m_fork) {
        // Only the unzipping moved: the fork picture takes a new painter, nothing is laid out.
        m_fork->setPainter(forkPainter());
        return;
    }
    m_key = key;
    build();
}

void BioDnaProteinSimulator::build()
{
    ++m_builds;
    m_fork = nullptr;
    const QString title = dpTitleFor(m_width);
    if (title != m_title) {
        // The title is the frame's own: a new line break takes a new frame.
        m_title = title;
        discard(m_frame);
        m_frame = adopted(new BioSimFrame(m_title, header(), body()));
        if (!rect().isEmpty())
            place(m_frame, rect());
    } else {
        m_frame->setContent(header(), body());
    }
    m_frame->rebuilt();
}

QGraphicsWidget* BioDnaProteinSimulator::header()
{
    QStringList labels;
    for (DpMode m : kDpModes)
        labels << dpModeLabel(m);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills(labels, int(m_controller->mode()),
                              [this](int i) { m_controller->setMode(kDpModes[std::size_t(i)]); },
                              QStringLiteral("dp-mode")));
    row->addSpacing(m_narrow ? 4 : 6);
    const bool on = m_controller->tasksOn();
    row->add(sized(new BioButton({.label = m_controller->taskPillText(),
                                  .onTap = [this] { m_controller->toggleTasks(); },
                                  .background = on ? AppColors::ink : AppColors::white,
                                  .foreground = on ? AppColors::white : AppColors::ink,
                                  .fontSize = 12,
                                  .key = QStringLiteral("dp-task")}),
                   -1, 32));
    row->addSpacing(4);
    return row;
}

QGraphicsWidget* BioDnaProteinSimulator::body()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(new DpStageColumn(stage(), bottomBar()), 68);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(8, 8, 8, 8)), 30);
    return row;
}

QGraphicsWidget* BioDnaProteinSimulator::stage()
{
    QGraphicsWidget* inner = nullptr;
    const DpMode mode = m_controller->mode();
    if (mode != DpMode::replication)
        inner = new BioNotYetStage(dpModeLabel(mode));
    else if (m_controller->repView() == DpRepView::fork)
        inner = forkStage();
    else
        inner = meselsonStage();
    auto* stack = new ui::Stack;
    stack->setObjectName(QStringLiteral("dp-stage"));
    stack->add(new DpBox(inner,
                         {.fill = AppColors::color(kWarmWhite),
                          .borderColor = AppColors::color(AppColors::ink),
                          .borderWidth = 2.5,
                          .radius = 16},
                         QMarginsF(2.5, 2.5, 2.5, 2.5), true));
    if (const auto& notice = m_controller->notice()) {
        const QString shown = *notice;
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* line = text(shown, 12.5, 900, AppColors::white, 3, m_compact ? 12.1 : 9);
        row->addFlex(line, 1);
        row->addSpacing(6);
        row->add(new SimReadableIcon(14));
        auto* box = new DpBox(row,
                              {.fill = AppColors::color(m_controller->noticeGood() ? kGood : kBad),
                               .borderColor = AppColors::color(AppColors::ink),
                               .borderWidth = 2,
                               .radius = 12},
                              QMarginsF(10, 6, 10, 6));
        box->setObjectName(QStringLiteral("dp-notice"));
        auto* tap = new BioReadableTap([shown] { return simReadablePage({shown}); }, box,
                                       QStringLiteral("dp-notice-open"));
        stack->add(new ui::Padding(QMarginsF(10, 0, 10, 8), tap), Qt::AlignBottom | Qt::AlignHCenter);
    }
    return stack;
}

std::shared_ptr<const ui::Painter> BioDnaProteinSimulator::forkPainter() const
{
    return std::make_shared<DpForkPainter>(m_controller->rep(), m_controller->forkProgress(),
                                           m_compact);
}

QGraphicsWidget* BioDnaProteinSimulator::forkStage()
{
    const DpReplication& rep = m_controller->rep();
    auto* placed = new DpPlaced;
    // The band above the picture holds the chips, the band under it the legend. Once copied, the
    // second molecule (the lower pair) has its chip beside the legend, or, when the two do not
    // fit side by side, under the first molecule's chip with the band above grown to hold both.
    // The picture is placed last, in what the bands leave.
    auto head = std::make_shared<double>(26);
    auto* legend = new ui::Row;
    legend->add(new DpChip(src("хуучин гинж"), false, kDpOldBlue, {}, m_compact));
    legend->addSpacing(6);
    legend->add(new DpChip(src("шинэ гинж"), false, kDpNewOrange, {}, m_compact));
    placed->add(legend, [head](const QRectF& b, QSizeF n) {
        *head = 26;
        return QRectF(b.left() + 6, b.bottom() - 6 - n.height(), std::min(n.width(), b.width() - 12),
                      n.height());
    });
    auto* chip = new DpChip(m_controller->repChipText(), true, std::nullopt,
                            QStringLiteral("dp-rep-chip"), m_compact);
    placed->add(chip, [](const QRectF& b, QSizeF n) {
        const double w = std::min(n.width(), b.width() - 12);
        return QRectF(b.right() - 6 - w, b.top() + 4, w, n.height());
    });
    if (rep.complete()) {
        auto* first = new DpChip(src("1-р молекул: хуучин + шинэ"), false, std::nullopt,
                                 QStringLiteral("dp-mol-1"), m_compact);
        placed->add(first, [](const QRectF& b, QSizeF n) {
            return QRectF(b.left() + 6, b.top() + 4, std::min(n.width(), b.width() / 2), n.height());
        });
        placed->add(new DpChip(src("2-р молекул: шинэ + хуучин"), false, std::nullopt,
                               QStringLiteral("dp-mol-2"), m_compact),
                    [first, legend, head](const QRectF& b, QSizeF size) {
                        const double w = std::min(size.width(), b.width() / 2);
                        // Beside the legend, so the picture keeps its height (its letters are
                        // near the smallest readable size); a notice covers that band for a while.
                        const double room = b.right() - 6 - legend->geometry().right() - 8;
                        if (room >= size.width())
                            return QRectF(b.right() - 6 - size.width(), b.bottom() - 6 - size.height(),
                                          size.width(), size.height());
                        const QRectF r(b.left() + 6, first->geometry().bottom() + 4, w,
                                       size.height());
                        *head = r.bottom() - b.top() + 2;
                        return r;
                    });
    }
    m_fork = painterView(forkPainter(), QStringLiteral("dp-fork"));
    m_fork->setZValue(-1);
    placed->add(m_fork, [head](const QRectF& b, QSizeF) {
        return b.adjusted(4, std::max(26.0, *head), -4, -30);
    });
    return placed;
}

QGraphicsWidget* BioDnaProteinSimulator::meselsonStage()
{
    const DpController& c = *m_controller;
    const bool spun = c.spun();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);

    auto* info = new ui::Column;
    info->setCrossAlign(ui::CrossAlign::Start);
    info->add(new DpChip(c.genChipText(), true, std::nullopt, QStringLiteral("dp-gen-chip"), m_compact));
    info->addSpacing(6);
    if (spun) {
        info->addFlex(painterView(std::make_shared<DpMoleculesPainter>(c.gen()),
                                  QStringLiteral("dp-molecules")),
                      1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    } else {
        info->addFlex(text(QStringLiteral("?"), 54, 900, 0xFFB7AAA2, 1, 20, Qt::AlignCenter), 1,
                      ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    info->addSpacing(6);
    auto* heavy = new DpChip(src("хүнд ¹⁵N"), false, kDpOldBlue, {}, m_compact);
    auto* light = new DpChip(src("хөнгөн ¹⁴N"), false, kDpNewOrange, {}, m_compact);
    if (m_compact) {
        info->add(heavy);
        info->addSpacing(4);
        info->add(light);
    } else {
        // Side by side, or one under the other when the column is too narrow for both.
        auto* legend = new ui::Flow;
        legend->setSpacing(4);
        legend->setRunSpacing(4);
        legend->add(heavy);
        legend->add(light);
        info->add(legend, ui::CrossAlign::Stretch);
    }
    row->addFlex(info, m_compact ? 23 : 33);
    row->addSpacing(8);

    auto* tubes = new ui::Row;
    tubes->setCrossAlign(ui::CrossAlign::Stretch);
    auto* scale = painterView(std::make_shared<DpScalePainter>(m_compact), QStringLiteral("dp-scale"));
    tubes->add(sized(scale, m_compact ? 48 : 44, -1));
    auto tube = [&](const QString& label, std::vector<DpBand> bands, DpBandKindSet guesses,
                    const QString& key, bool small, std::optional<bool> fits) {
        auto* col = new ui::Column;
        col->setObjectName(key);
        col->setCrossAlign(ui::CrossAlign::Center);
        if (fits) {
            auto* mark = kitIcon(*fits ? KitIcon::check : KitIcon::close, 16,
                                 *fits ? kGood : AppColors::red);
            mark->setObjectName(key + (*fits ? QStringLiteral("-fits") : QStringLiteral("-no")));
            col->add(sized(mark, 16, 18));
        }
        auto* view = painterView(std::make_shared<DpTubePainter>(std::move(bands), std::move(guesses)),
                                 key + QStringLiteral("-picture"));
        if (m_compact)
            col->addFlex(sized(view, small ? 36 : 32, -1), 1);
        else
            col->addFlex(view, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        // Two short lines when a narrow tube's label does not fit one.
        col->add(sized(text(label, m_compact ? 12.1 : 11, 900, AppColors::ink, 2,
                            m_compact ? 12.1 : 9, Qt::AlignHCenter | Qt::AlignTop),
                       -1, m_compact ? 30 : 26),
                 ui::CrossAlign::Stretch);
        return col;
    };
    const bool cs = m_compact && spun;
    tubes->addFlex(tube(src("Миний таамаг"), {}, c.bandGuess(), QStringLiteral("dp-tube-guess"), false,
                        std::nullopt),
                   cs ? 49 : 10);
    tubes->addFlex(tube(src("Үр дүн"), spun ? dpObservedBands(c.gen()) : std::vector<DpBand>{}, {},
                        QStringLiteral("dp-tube-result"), false, std::nullopt),
                   cs ? 32 : 10);
    if (spun) {
        tubes->addSpacing(6);
        const char* names[] = {"Хагас", "Бүрэн", "Тархмал"};
        for (std::size_t i = 0; i < kDpHypotheses.size(); ++i) {
            const DpHypothesis h = kDpHypotheses[i];
            const double flex = m_compact ? (h == DpHypothesis::dispersive ? 58 : 38) : 10;
            tubes->addFlex(tube(src(names[i]), dpBands(h, c.gen()), {},
                                QStringLiteral("dp-tube-") + dpHypothesisName(h), true,
                                dpHypothesisFits(h, c.gen())),
                           flex);
        }
    }
    row->addFlex(tubes, m_compact ? 77 : 67);
    return new ui::Padding(QMarginsF(8, 8, 8, 42), row);
}

QGraphicsWidget* BioDnaProteinSimulator::bottomBar()
{
    DpHint hint = m_controller->hint();
    // A mode still to come has no hint of its own: the box says that it comes soon.
    if (hint.text.isEmpty())
        hint.text = zirvel::tr(QString::fromUtf8(BioNotYetStage::note()));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(hint.good ? KitIcon::check : KitIcon::infoOutline, 20,
                     hint.good ? kGood : AppColors::blue));
    row->addSpacing(8);
    auto* line = text(hint.text, 12, 700, AppColors::ink, 3, m_compact ? 12.1 : 8);
    line->setObjectName(QStringLiteral("dp-hint"));
    row->addFlex(line, 1);
    row->addSpacing(6);
    row->add(new SimReadableIcon(14));
    auto* box = new DpBox(row,
                          {.fill = AppColors::color(AppColors::white),
                           .borderColor = AppColors::color(AppColors::ink),
                           .borderWidth = 2,
                           .radius = 12},
                          QMarginsF(10, 4, 10, 4));
    const QString shown = hint.text;
    return new BioReadableTap([shown] { return simReadablePage({shown}); }, box,
                              QStringLiteral("dp-hint-open"));
}

QGraphicsWidget* BioDnaProteinSimulator::repTabs()
{
    const bool fork = m_controller->repView() == DpRepView::fork;
    auto seg = [&](const QString& label, bool selected, DpRepView view, const QString& key,
                   double size, int lines) {
        return new BioButton({.label = label,
                              .onTap = [this, view] { m_controller->setRepView(view); },
                              .background = selected ? AppColors::ink : AppColors::white,
                              .foreground = selected ? AppColors::white : AppColors::ink,
                              .fontSize = size,
                              .maxLines = lines,
                              .key = key});
    };
    auto* row = new ui::Row;
    row->setSpacing(3);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(seg(src("Салаа"), fork, DpRepView::fork, QStringLiteral("dp-rep-0"), 11.5, 1),
                 m_compact ? 2 : 1);
    row->addFlex(seg(src("Месельсон, Сталь"), !fork, DpRepView::meselson, QStringLiteral("dp-rep-1"),
                     11, 2),
                 m_compact ? 3 : 1);
    return sized(row, -1, m_compact ? 36 : 34);
}

QGraphicsWidget* BioDnaProteinSimulator::controls()
{
    DpController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (c.mode() != DpMode::replication) {
        col->add(new BioPanelTitle(dpModeLabel(c.mode()), 12));
        col->addStretch();
        return col;
    }
    col->add(repTabs());
    col->addSpacing(6);
    if (c.repView() == DpRepView::fork) {
        col->add(new BioPanelTitle(src("СУУРЬ СОНГО"), 12));
        col->addSpacing(4);
        const auto& bases = dpPaletteBases();
        for (std::size_t r = 0; r < 2; ++r) {
            auto* line = new ui::Row;
            line->setSpacing(5);
            line->setCrossAlign(ui::CrossAlign::Stretch);
            for (std::size_t i = 3 * r; i < 3 * r + 3; ++i) {
                if (i >= bases.size()) {
                    line->addStretch(1);
                    continue;
                }
                const QString base = bases[i];
                line->addFlex(new BioButton({.label = base,
                                             .onTap = [this, base] { m_controller->repBase(base); },
                                             .background = dpBaseColor(base),
                                             .foreground = dpBaseInk(base),
                                             .fontSize = 18,
                                             .key = QStringLiteral("dp-base-") + dpBaseKey(base)}),
                              1);
            }
            col->add(sized(line, -1, m_compact ? 44 : 40));
            col->addSpacing(5);
        }
        col->add(text(src("А — Т, Г — Ц. У нь зөвхөн РНХ-д."), 10.5, 800, AppColors::inkSoft, 2,
                      m_compact ? 12.1 : 7));
        col->addStretch();
        if (!c.rep().opened()) {
            col->add(sized(new BioButton({.label = src("Гинжийг салгах"),
                                          .onTap = [this] { m_controller->repOpen(); },
                                          .background = AppColors::yellow,
                                          .fontSize = 12.5,
                                          .maxLines = 2,
                                          .key = QStringLiteral("dp-open")}),
                           -1, 36));
        } else {
            auto* row = new ui::Row;
            row->setSpacing(5);
            row->setCrossAlign(ui::CrossAlign::Stretch);
            row->addFlex(new BioButton({.label = src("Шинэ ДНХ"),
                                        .onTap = [this] { m_controller->newRep(); },
                                        .fontSize = 12.5,
                                        .maxLines = 2,
                                        .key = QStringLiteral("dp-rep-new")}),
                         1);
            row->addFlex(new BioButton({.label = src("Дахин"),
                                        .onTap = [this] { m_controller->resetRep(); },
                                        .fontSize = 12.5,
                                        .maxLines = 2,
                                        .key = QStringLiteral("dp-reset")}),
                         1);
            col->add(sized(row, -1, 36));
        }
        return col;
    }

    col->add(new BioPanelTitle(src("ҮЕ"), 12));
    col->addSpacing(4);
    auto* gens = new ui::Row;
    gens->setSpacing(3);
    gens->setCrossAlign(ui::CrossAlign::Stretch);
    for (int g = 0; g <= 3; ++g) {
        const bool selected = c.gen() == g;
        gens->addFlex(new BioButton({.label = QString::number(g),
                                     .onTap = [this, g] { m_controller->setGen(g); },
                                     .background = selected ? AppColors::ink : AppColors::white,
                                     .foreground = selected ? AppColors::white : AppColors::ink,
                                     .fontSize = 14,
                                     .key = QStringLiteral("dp-gen-%1").arg(g)}),
                      1);
    }
    col->add(sized(gens, -1, m_compact ? 34 : 34));
    col->addSpacing(6);
    col->add(new BioPanelTitle(src("ТААМАГ: ЗУРВАС ХААНА?"), 12));
    col->addSpacing(4);
    const std::pair<DpBandKind, const char*> bands[] = {
        {DpBandKind::light, "Хөнгөн"}, {DpBandKind::mid, "Дунд"}, {DpBandKind::heavy, "Хүнд"}};
    for (const auto& [kind, label] : bands) {
        const DpBandKind k = kind;
        auto* pick = new BioPickRow(src(label), dpBandColor(dpBandKindDensity(k)), false,
                                    c.bandGuess().contains(k), [this, k] { m_controller->toggleBand(k); });
        pick->setObjectName(QStringLiteral("dp-band-") + dpBandKindName(k));
        col->add(sized(pick, -1, 32));
        col->addSpacing(3);
    }
    col->addStretch();
    if (!c.spun()) {
        col->add(sized(new BioButton({.label = src("Центрифуг"),
                                      .onTap = [this] { m_controller->spin(); },
                                      .background = AppColors::yellow,
                                      .fontSize = 12.5,
                                      .maxLines = 2,
                                      .key = QStringLiteral("dp-spin")}),
                       -1, 36));
    } else {
        const int g = c.gen();
        col->add(sized(new BioButton({.label = src("Дахин таамаглах"),
                                      .onTap = [this, g] { m_controller->setGen(g); },
                                      .fontSize = 12.5,
                                      .maxLines = 2,
                                      .key = QStringLiteral("dp-spin")}),
                       -1, 36));
    }
    return col;
}

QGraphicsWidget* bioDnaProteinPreview()
{
    auto* view = new ui::PainterView(std::make_shared<DpPreviewPainter>());
    view->setObjectName(QStringLiteral("dp-preview"));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return new ui::Padding(QMarginsF(6, 6, 6, 6), view);
}

}  // namespace zirvel::dp
