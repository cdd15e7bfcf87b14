#include "app/features/simulators/sims/diffusion_lab/view/dl_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_painter.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_texts.h"
#include "platform/time/ticker.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_scale.h"

#include <QConicalGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::dl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kGreen = 0xFF1A936F;

QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

QString oneDecimal(double value)
{
    return numText(value, 1);
}

QString degrees(double tempC)
{
    return QString::number(std::lround(tempC)) + QStringLiteral("°C");
}

// A section heading: a long one takes a second line rather than shrinking past reading.
FitText* caption(const QString& source)
{
    auto* text = simText(source,
                         AppText::body(10, {.color = AppColors::muted, .letterSpacing = 0.8, .weight = 900}),
                         2, 8.0);
    text->setWholeWords(true);
    return text;
}

DecoratedBox* panelCard(QGraphicsWidget* child, const QMarginsF& padding = QMarginsF(8, 8, 8, 8))
{
    return simCard(child, simBox(ui::withAlpha(Qt::white, 0.6), ink(), 2.5, 16), padding);
}

QGraphicsWidget* tappable(QGraphicsWidget* content, const QString& key, const QString& label,
                          std::function<void()> onTap)
{
    auto* area = new ui::GestureArea;
    area->setContent(content);
    if (onTap)
        area->setOnTap(std::move(onTap));
    area->setObjectName(key);
    ui::setSemantics(area, {.label = label, .role = ui::SemanticsRole::Button});
    return area;
}

// The substance's swatch: its colour, or for one the eye cannot see a sweep of its colour and
// white around the circle.
class SwatchPainter final : public ui::Painter {
public:
    SwatchPainter(QColor colour, bool sweep) : m_colour(colour), m_sweep(sweep) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const double r = std::min(size.width(), size.height()) / 2 - 0.75;
        const QPointF c(size.width() / 2, size.height() / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(), 1.5));
        if (m_sweep) {
            // Qt's conical gradient runs counter-clockwise from its angle; the stops are
            // symmetric, so the direction does not change the picture.
            QConicalGradient sweep(c, 90);
            sweep.setColorAt(0, m_colour);
            sweep.setColorAt(0.25, Qt::white);
            sweep.setColorAt(0.5, m_colour);
            sweep.setColorAt(0.75, Qt::white);
            sweep.setColorAt(1, m_colour);
            p.setBrush(sweep);
        } else {
            p.setBrush(m_colour);
        }
        p.drawEllipse(c, r, r);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const SwatchPainter&>(old);
        return o.m_colour != m_colour || o.m_sweep != m_sweep;
    }

private:
    QColor m_colour;
    bool m_sweep;
};

QGraphicsWidget* swatch(const DlSubstance& s, double size)
{
    auto* view = new ui::PainterView(
        std::make_shared<SwatchPainter>(argb(s.color), s.detector != DlDetector::none));
    return new ui::SizedBox(QSizeF(size, size), view);
}

class BarPainter final : public ui::Painter {
public:
    explicit BarPainter(double share) : m_share(std::clamp(share, 0.0, 1.0)) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(QPointF(), size).adjusted(0.9, 0.9, -0.9, -0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        if (m_share > 0) {
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(box, box.height() / 2, box.height() / 2);
            p.setClipPath(clip);
            p.setBrush(argb(kGreen));
            p.drawRect(QRectF(box.left(), box.top(), box.width() * m_share, box.height()));
            p.restore();
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink(), 1.8));
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const BarPainter&>(old).m_share != m_share;
    }

private:
    double m_share;
};

// A box of two segments.
// The least size a segment's label reads at.
constexpr double kSegmentMinText = 9;

TextStyle segmentStyle(bool selected)
{
    return AppText::body(12, {.color = selected ? AppColors::white : AppColors::ink, .weight = 900});
}

struct SegmentDef {
    QString key;
    QString label;  // a source text
    bool selected = false;
    quint32 colour = 0;
    std::optional<quint32> dot = {};
    std::function<void()> onTap = {};
};

QGraphicsWidget* segment(const SegmentDef& def, bool withDot, bool compact)
{
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Center);
    if (def.dot && withDot) {
        auto* d = new DecoratedBox(new ui::SizedBox(QSizeF(9, 9)));
        d->setBoxStyle(simBox(argb(*def.dot), def.selected ? QColor(Qt::white) : ink(), 1.5, 4.5));
        row->add(d);
    }
    auto* text = simText(def.label, segmentStyle(def.selected), 2, kSegmentMinText);
    text->setWholeWords(true);
    text->setTextAlign(Qt::AlignCenter);
    row->addFlex(text, 1, ui::FlexFit::Tight);
    auto* box = simCard(row, simBox(def.selected ? argb(def.colour) : QColor(Qt::white), ink(), 2, 10),
                        QMarginsF(6, 0, 6, 0));
    return tappable(new ui::SizedBox(QSizeF(-1, compact ? 26 : 30), box), def.key, def.label, def.onTap);
}

// Two segments side by side, each with its dot. Where a label's longest word would not read at
// the least size beside its dot the dots go; where it would not even then (a long word in a
// narrow panel) the two stand one over the other, each the panel's width.
QGraphicsWidget* segmentPair(std::array<SegmentDef, 2> defs, bool compact)
{
    return new ui::LayoutBuilder([defs = std::move(defs), compact](QSizeF space, QGraphicsWidget*) {
        // The card's padding and frame at each side, and the dot with its rim and the gap after it.
        constexpr double gap = 5, frame = 2 * (6 + 2), dot = 9 + 2 * 1.5 + 5;
        double word = 0;
        for (const SegmentDef& def : defs)
            for (const QString& w : zirvel::tr(def.label).split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, ui::singleLineWidth(w, segmentStyle(def.selected).toUi().withSize(kSegmentMinText),
                                                          ui::TextScale::app()));
        const double room = space.width() < 0 ? ui::kUnbounded : (space.width() - gap) / 2 - frame;
        word = std::ceil(word);
        if (word <= room) {
            const bool dots = !compact && word <= room - dot;
            auto* row = new ui::Row;
            row->setSpacing(gap);
            for (const SegmentDef& def : defs)
                row->addFlex(segment(def, dots, compact), 1, ui::FlexFit::Tight);
            return static_cast<QGraphicsWidget*>(row);
        }
        auto* column = new ui::Column;
        column->setSpacing(gap);
        for (const SegmentDef& def : defs)
            column->add(segment(def, false, compact), ui::CrossAlign::Stretch);
        return static_cast<QGraphicsWidget*>(column);
    });
}

// A chip laid over the stage: strong (the name, the temperature) or plain.
QGraphicsWidget* stageChip(const QString& text, bool strong, quint32 colour = AppColors::ink)
{
    auto* label = simText(text, AppText::body(10.5, {.color = colour, .weight = strong ? 900 : 700}));
    return simCard(label,
                   strong ? simBox(ui::withAlpha(Qt::white, 0.92), ink(0.9), 1.8, 999)
                          : simBox(ui::withAlpha(Qt::white, 0.8), ink(0.35), 1.2, 999),
                   QMarginsF(8, 3, 8, 3));
}

QGraphicsWidget* badge(const QString& text, quint32 colour, const QString& key)
{
    auto* label = simText(text, AppText::display(14, {.color = AppColors::white, .weight = 800}), 1, 9.0);
    label->setTextAlign(Qt::AlignCenter);
    auto* box = simCard(label, simBox(argb(colour), ink(), 2.2, 12, 2.5), QMarginsF(12, 6, 12, 6));
    box->setObjectName(key);
    return box;
}

}  // namespace

// The screen's frame: the back button at the corner, the header and the main row centred.
class DiffusionLabSimulator::Frame : public ui::LayoutBox {
public:
    Frame(QGraphicsWidget* back, QGraphicsWidget* header, QGraphicsWidget* main)
        : m_back(back), m_header(header), m_main(main)
    {
        adopt(back);
        adopt(header);
        adopt(main);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        place(m_back, QRectF(content.topLeft() + QPointF(12, 12), QSizeF(54, 54)));
        const QRectF room = content.adjusted(76, 10, -76, -8);
        const double mainH = std::max(0.0, std::min(0.6 * room.width(), room.height() - 40));
        const double top = room.top() + (room.height() - 40 - mainH) / 2;
        place(m_header, QRectF(room.left(), top, room.width(), 34));
        place(m_main, QRectF(room.left(), top + 40, room.width(), mainH));
    }

private:
    QGraphicsWidget* m_back;
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_main;
};

// Left, centre and right by flex, 7 apart.
class DiffusionLabSimulator::MainRow : public ui::LayoutBox {
public:
    MainRow(QGraphicsWidget* left, QGraphicsWidget* centre, QGraphicsWidget* right)
        : m_parts{left, centre, right}
    {
        for (QGraphicsWidget* part : m_parts)
            adopt(part);
    }
    void setFlex(std::array<double, 3> flex)
    {
        if (flex == m_flex)
            return;
        m_flex = flex;
        relayout();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const double room = std::max(0.0, content.width() - 14);
        const double sum = m_flex[0] + m_flex[1] + m_flex[2];
        double x = content.left();
        for (size_t i = 0; i < 3; ++i) {
            const double w = room * m_flex[i] / sum;
            place(m_parts[i], QRectF(x, content.top(), w, content.height()));
            x += w + 7;
        }
    }

private:
    std::array<QGraphicsWidget*, 3> m_parts;
    std::array<double, 3> m_flex{24, 48, 28};
};

// The stage's painters with the overlays over them, placed by the stage's geometry.
class DiffusionLabSimulator::StageBox : public ui::LayoutBox {
public:
    StageBox(ui::PainterView* view, platform::ui::Slot* overlays) : m_view(view), m_overlays(overlays)
    {
        adopt(view);
        adopt(overlays);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        place(m_view, content);
        place(m_overlays, content);
    }

private:
    ui::PainterView* m_view;
    platform::ui::Slot* m_overlays;
};

namespace {

// Items at places over the stage; each place is worked out from the stage size and the item's
// own size.
class OverlayLayer : public ui::LayoutBox {
public:
    using Place = std::function<QPointF(QSizeF stage, QSizeF item)>;
    // A `span` item is as wide as the stage less `span` on both sides; any other is at most as
    // wide as the stage less 6 and `room` on the right, and less the widest of `beside` (the
    // chips down the right edge that it must keep clear of).
    void put(QGraphicsWidget* item, Place place, double span = -1, double room = 6,
             std::vector<QGraphicsWidget*> beside = {})
    {
        adopt(item);
        m_items.push_back({item, std::move(place), span, room, std::move(beside), {}});
    }
    // The item last put keeps left of `right(stage)` as well (a picture drawn on the stage). Where
    // that room is narrower than the widest of `whole` (texts that must read whole), the item goes
    // down to `below(stage)` instead, clear of the picture, as wide as the chips on the right that
    // reach that low leave it.
    void keepLeftOf(std::function<double(QSizeF stage)> right,
                    std::function<double(QSizeF stage)> below = {},
                    std::vector<QGraphicsWidget*> whole = {})
    {
        m_items.back().right = std::move(right);
        m_items.back().below = std::move(below);
        m_items.back().whole = std::move(whole);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        for (const Entry& e : m_items) {
            double room = e.room;
            for (QGraphicsWidget* other : e.beside)
                room = std::max(room, measure(other).width() + 6 + 6);
            double maxW = e.span >= 0 ? content.width() - 2 * e.span : content.width() - 6 - room;
            bool under = false;
            if (e.right) {
                const double beside = e.right(content.size()) - e.place(content.size(), {}).x();
                double widest = 0;
                for (QGraphicsWidget* w : e.whole)
                    widest = std::max(widest, measure(w).width());
                under = e.below && beside < widest;
                if (!under)
                    maxW = std::min(maxW, beside);
            }
            if (under) {
                // Down there only the chips on the right that reach that low take room.
                const double top = content.top() + e.below(content.size());
                double lowRoom = 6;
                for (QGraphicsWidget* other : e.beside)
                    if (other->y() + other->size().height() > top)
                        lowRoom = std::max(lowRoom, measure(other).width() + 6 + 6);
                maxW = content.width() - 6 - lowRoom;
            }
            QSizeF size = measure(e.item);
            if (e.span >= 0 || size.width() > maxW) {
                size.setWidth(std::max(maxW, 0.0));
                size.setHeight(measure(e.item, QSizeF(size.width(), -1)).height());
            }
            QPointF at = e.place(content.size(), size);
            if (under)
                at.setY(e.below(content.size()));
            place(e.item, QRectF(content.topLeft() + at, size));
        }
    }

private:
    struct Entry {
        QGraphicsWidget* item;
        Place place;
        double span;
        double room;
        std::vector<QGraphicsWidget*> beside;
        std::function<double(QSizeF)> right;
        std::function<double(QSizeF)> below;
        std::vector<QGraphicsWidget*> whole;
    };
    std::vector<Entry> m_items;
};

}  // namespace

DiffusionLabSimulator::DiffusionLabSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_run(m_record.kind == QLatin1String("diffusion_lab_rate"))
{
    setObjectName(QStringLiteral("diffusion-lab"));
    m_stage = new ui::PainterView(std::make_shared<DlStagePainter>(m_run));
    m_stage->setObjectName(QStringLiteral("dl-stage"));
    m_stage->setBackgroundPainter(dlStageBack(m_run));
    m_stage->setRepaintNotifier(&m_frame);
    m_stage->setClipToBounds(true);
    m_overlays = new platform::ui::Slot;
    auto* stageCard = simCard(new StageBox(m_stage, m_overlays),
                              simBox(ui::withAlpha(Qt::white, 0.6), ink(), 2.5, 16),
                              QMarginsF(3, 3, 3, 3));
    m_bar = new platform::ui::Slot;
    auto* centre = new ui::Column;
    centre->setSpacing(6);
    centre->addFlex(stageCard, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    centre->add(new ui::SizedBox(QSizeF(-1, 44), m_bar), ui::CrossAlign::Stretch);

    m_left = new platform::ui::Slot;
    m_right = new platform::ui::Slot;
    m_main = new MainRow(m_left, centre, m_right);

    m_pills = new platform::ui::Slot;
    auto* header = new ui::Row;
    header->setSpacing(10);
    header->setCrossAlign(ui::CrossAlign::Center);
    header->addFlex(simText(QStringLiteral("Диффузийн лаборатори"),
                            AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 10.0),
                    1, ui::FlexFit::Tight);
    header->add(m_pills);

    m_body = new Frame(simLoneBackButton(), header, m_main);
    m_host = minLayoutSize(m_body, 592, 360);
    adopt(m_host);

    m_run.onRebuild = [this] { rebuild(); };
    rebuild();

    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

DiffusionLabSimulator::~DiffusionLabSimulator()
{
    m_run.onRebuild = {};
}

QSizeF DiffusionLabSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 592 : constraint.width(),
            constraint.height() < 0 ? 360 : constraint.height()};
}

void DiffusionLabSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    if (simCompactWidth(this) != m_compact)
        QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void DiffusionLabSimulator::tick(platform::time::Micros elapsed)
{
    m_run.tick(elapsed);
    m_frame.notify();
    showProgress();
}

QString DiffusionLabSimulator::evennessText() const
{
    return trArgs(QStringLiteral("Жигдрэлт {0}%"),
                  {QString::number(std::lround(100 * m_run.uniformity()))});
}

QString DiffusionLabSimulator::timeText() const
{
    return trArgs(QStringLiteral("Хугацаа {0}"), {dlFormatTime(m_run.shownElapsed())});
}

QString DiffusionLabSimulator::rateText() const
{
    return m_rate ? m_rate->text() : QString();
}

QString DiffusionLabSimulator::predictedText() const
{
    return m_predicted ? m_predicted->text() : QString();
}

void DiffusionLabSimulator::showProgress()
{
    if (m_even && !m_time)
        m_even->setText(evennessText() + QStringLiteral(" · ") + timeText());
    if (m_even && m_time) {
        m_even->setText(evennessText());
        m_time->setText(timeText());
    }
    if (m_progressBar)
        m_progressBar->setPainter(std::make_shared<BarPainter>(m_run.uniformity()));
}

void DiffusionLabSimulator::rebuild()
{
    ++m_rebuilds;
    m_compact = simCompactWidth(this);
    m_main->setFlex(m_compact ? std::array<double, 3>{30, 42, 28} : std::array<double, 3>{24, 48, 28});
    m_stage->setBackgroundPainter(dlStageBack(m_run));
    m_pills->setChild(buildHeaderPills());
    m_left->setChild(buildLeft(m_compact));
    m_right->setChild(buildRight());
    m_bar->setChild(buildBar(m_compact));
    m_overlays->setChild(buildOverlays());
    showProgress();
    m_frame.notify();
    simReadableSimRebuilt();
}

QGraphicsWidget* DiffusionLabSimulator::buildHeaderPills()
{
    auto pill = [this](const QString& key, const QString& label, bool rate) {
        const bool on = m_run.rate() == rate;
        auto* text = simText(label, AppText::body(11.5, {.color = on ? AppColors::white : AppColors::inkSoft,
                                                          .weight = 900}));
        auto* box = simCard(text, simBox(on ? ink() : QColor(Qt::transparent), Qt::transparent, 0, 999),
                            QMarginsF(10, 4, 10, 4));
        return tappable(box, key, label, [this, rate] { m_run.setMode(rate); });
    };
    auto* row = new ui::Row;
    row->setSpacing(2);
    row->add(pill(QStringLiteral("dl-mode-basic"), QStringLiteral("Энгийн"), false));
    row->add(pill(QStringLiteral("dl-mode-rate"), QStringLiteral("Хурд · V p T"), true));
    return simCard(row, simBox(argb(kCream), ink(), 2, 999), QMarginsF(3, 3, 3, 3));
}

QGraphicsWidget* DiffusionLabSimulator::buildLeft(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(5);
    column->add(caption(QStringLiteral("ОРЧИН")), ui::CrossAlign::Stretch);
    const bool water = m_run.medium() == DlMedium::water;
    column->add(segmentPair({SegmentDef{QStringLiteral("dl-medium-water"), QStringLiteral("Ус"), water,
                                        AppColors::ink, 0xFF3D84C6, [this] { m_run.pickMedium(DlMedium::water); }},
                             SegmentDef{QStringLiteral("dl-medium-air"), QStringLiteral("Агаар"), !water,
                                        AppColors::ink, 0xFFB9AFA6, [this] { m_run.pickMedium(DlMedium::air); }}},
                            compact),
                ui::CrossAlign::Stretch);
    if (!m_run.rate()) {
        column->add(caption(QStringLiteral("ТЕМПЕРАТУР")), ui::CrossAlign::Stretch);
        column->add(segmentPair({SegmentDef{QStringLiteral("dl-temp-hot"), QStringLiteral("Халуун"), m_run.hot(),
                                            0xFFE05A24, std::nullopt, [this] { m_run.setHot(true); }},
                                 SegmentDef{QStringLiteral("dl-temp-cold"), QStringLiteral("Хүйтэн"), !m_run.hot(),
                                            0xFF3D84C6, std::nullopt, [this] { m_run.setHot(false); }}},
                                compact),
                    ui::CrossAlign::Stretch);
    }
    column->add(caption(QStringLiteral("БОДИС")), ui::CrossAlign::Stretch);
    auto* list = new ui::Column;
    list->setSpacing(4);
    for (const DlSubstance& s : dlSubstancesOf(m_run.medium())) {
        const QString id = QString::fromLatin1(s.id);
        const bool on = id == m_run.subId();
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(swatch(s, compact ? 9 : 13));
        // Names break between words only («Lebensmittelfarbe» is one word), over up to three lines.
        // The list leaves the formula to the chip on the stage (and to the row's spoken name), so
        // that a long name («Potassium permanganate») keeps a size that reads in its row.
        const QString shown = zirvel::tr(dlWords(QString::fromLatin1(s.id)).name);
        auto* name = simText(shown, AppText::body(11, {.color = AppColors::ink, .weight = on ? 900 : 700}),
                             3, 9.0);
        name->setWholeWords(true);
        row->addFlex(name, 1, ui::FlexFit::Tight);
        auto* box = simCard(row,
                            on ? simBox(ui::overWhite(argb(kOrange), 0.2), ink(), 2, 10)
                               : simBox(ui::withAlpha(Qt::white, 0.6), ink(0.3), 1.3, 10),
                            QMarginsF(6, 2, 6, 2));
        auto* sized = new ui::SizedBox(QSizeF(-1, 38), box);
        list->addFlex(tappable(sized, QStringLiteral("dl-sub-") + id, dlNameLine(s),
                               [this, id] { m_run.pickSubstance(id); }),
                      1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
    }
    // Where the card is too short for every row at its height (the small window zoomed in, a
    // long name on two lines), the list scrolls, its bar showing, rather than squeeze the rows
    // until their names lose a line.
    column->addFlex(new FillOrScroll(list), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return panelCard(column);
}

QGraphicsWidget* DiffusionLabSimulator::explanationCard()
{
    const QString general = zirvel::tr(dlGeneralSentence(m_run.rate(), m_run.medium(), m_run.hot()));
    const QString why = zirvel::tr(dlWords(m_run.subId()).why);
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(simText(QStringLiteral("Яагаад?"),
                        AppText::display(13.5, {.color = AppColors::ink, .weight = 800})),
                ui::CrossAlign::Stretch);
    column->addFlex(simReadableText(general + QStringLiteral(" ") + why,
                                    AppText::body(11.5, {.color = AppColors::inkSoft, .height = 1.25,
                                                         .weight = 600}),
                                    {.maxLines = 12,
                                     .paragraphs = QStringList{general, why},
                                     .tapKey = QStringLiteral("dl-why")}),
                    1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return simCard(column, simBox(argb(kCream), ink(), 2.5, 16), QMarginsF(10, 8, 10, 8));
}

QGraphicsWidget* DiffusionLabSimulator::buildRight()
{
    auto* column = new ui::Column;
    column->setSpacing(7);
    m_rate = nullptr;
    m_predicted = nullptr;
    if (m_run.rate()) {
        const bool water = m_run.medium() == DlMedium::water;
        auto slider = [](const QString& key, const QString& name, const QString& value, double v,
                         double min, double max, int divisions, std::function<void(double)> onChanged) {
            return simSliderRow({.key = key,
                                 .label = name,
                                 .valueLine = value,
                                 .value = v,
                                 .min = min,
                                 .max = max,
                                 .divisions = divisions,
                                 .colour = argb(kOrange),
                                 .onChanged = std::move(onChanged),
                                 .layout = SimSliderRowDef::Layout::nameAbove,
                                 .fitValue = true,
                                 .inactiveAlpha = 0.15});
        };
        auto* controls = new ui::Column;
        controls->setSpacing(3);
        controls->add(slider(QStringLiteral("dl-slider-t"), QStringLiteral("Температур"),
                             degrees(m_run.tempSetting()), m_run.tempSetting(), 0, 100, 20,
                             [this](double v) { m_run.setTemp(v); }),
                      ui::CrossAlign::Stretch);
        controls->add(slider(QStringLiteral("dl-slider-v"), QStringLiteral("Эзлэхүүн"),
                             trArgs(QStringLiteral("{0} л"), {oneDecimal(m_run.volSetting())}),
                             m_run.volSetting(), 0.5, 2, 15, [this](double v) { m_run.setVolume(v); }),
                      ui::CrossAlign::Stretch);
        controls->add(slider(QStringLiteral("dl-slider-p"), QStringLiteral("Даралт"),
                             water ? QStringLiteral("—")
                                   : trArgs(QStringLiteral("{0} атм"), {oneDecimal(m_run.pressureSetting())}),
                             m_run.pressureSetting(), 0.5, 3, 25,
                             water ? std::function<void(double)>{}
                                   : std::function<void(double)>([this](double v) { m_run.setPressure(v); })),
                      ui::CrossAlign::Stretch);
        // Why the pressure slider rests in water; in air the pressure does work and the note
        // would say the opposite of what the slider shows.
        if (water)
            controls->add(simReadableText(zirvel::tr(QStringLiteral("Шингэн бараг шахагддаггүй тул даралт "
                                                                     "диффузэд бараг нөлөөлөхгүй.")),
                                          AppText::body(9.5, {.color = AppColors::muted, .weight = 600}),
                                          {.maxLines = 2, .tapKey = QStringLiteral("dl-pressure-note")}),
                          ui::CrossAlign::Stretch);
        column->add(panelCard(controls, QMarginsF(8, 5, 8, 5)), ui::CrossAlign::Stretch);

        const TextStyle captionStyle =
            AppText::body(9, {.color = AppColors::muted, .letterSpacing = 0.6, .weight = 900});
        const TextStyle valueStyle = AppText::display(17, {.color = AppColors::ink, .weight = 800});
        m_rate = simText(QStringLiteral("×") +
                             oneDecimal(dlRateFactor(m_run.medium(), m_run.tempC(), m_run.pAtm())),
                         valueStyle);
        m_rate->setObjectName(QStringLiteral("dl-gauge-rate"));
        m_predicted = simText(
            QStringLiteral("≈ ") + dlFormatTime(dlPredictedEvenSeconds(m_run.substance(), m_run.tempC(),
                                                                       m_run.pAtm(), m_run.volL())),
            valueStyle);
        m_predicted->setObjectName(QStringLiteral("dl-gauge-time"));
        m_predicted->setTextAlign(Qt::AlignRight);
        // Each reading on a line of its own beside its caption, the caption taking what the
        // value leaves; where that is too narrow for a word, the value goes under it.
        const auto reading = [&](const QString& source, FitText* value) {
            auto* name = simText(source, captionStyle, 2, 8.0);
            name->setWholeWords(true);
            auto* line = new ui::Flow;
            line->setSpacing(6);
            line->setRunSpacing(0);
            line->add(name);
            line->add(value);
            return line;
        };
        auto* gauge = new ui::Column;
        gauge->setSpacing(2);
        gauge->add(reading(QStringLiteral("ДИФФУЗИЙН ХУРД"), m_rate), ui::CrossAlign::Stretch);
        gauge->add(reading(QStringLiteral("ЖИГДРЭХ"), m_predicted), ui::CrossAlign::Stretch);
        column->add(panelCard(gauge, QMarginsF(8, 4, 8, 4)), ui::CrossAlign::Stretch);
        column->addFlex(explanationCard(), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        return column;
    }

    auto* results = new ui::Column;
    results->setSpacing(4);
    results->add(caption(QStringLiteral("ТУРШИЛТЫН ДҮН")), ui::CrossAlign::Stretch);
    if (m_run.results().empty()) {
        results->addStretch();
        results->add(simReadableText(zirvel::tr(QStringLiteral("Туршилт хийгээд дүнгээ харьцуулаарай")),
                                     AppText::body(11, {.color = AppColors::muted, .weight = 700}),
                                     {.maxLines = 3,
                                      .align = Qt::AlignHCenter,
                                      .tapKey = QStringLiteral("dl-results-hint")}),
                     ui::CrossAlign::Stretch);
        results->addStretch();
    } else {
        const auto& list = m_run.results();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const DlResult& r = *it;
            const DlSubstance& s = dlSubstance(r.subId);
            QString detail = zirvel::tr(r.medium == DlMedium::water ? QStringLiteral("ус")
                                                                    : QStringLiteral("агаар")) +
                             QStringLiteral(" · ") + degrees(r.tempC);
            if (r.rate) {
                detail += QStringLiteral(" · ") + trArgs(QStringLiteral("{0} л"), {oneDecimal(r.volL)});
                if (r.medium == DlMedium::air)
                    detail += QStringLiteral(" · ") +
                              trArgs(QStringLiteral("{0} атм"), {oneDecimal(r.pAtm)});
            }
            auto* lines = new ui::Column;
            lines->add(simText(zirvel::tr(dlWords(r.subId).name),
                               AppText::body(10.5, {.color = AppColors::ink, .weight = 900})),
                       ui::CrossAlign::Stretch);
            auto* detailText = simText(detail, AppText::body(9, {.color = AppColors::muted, .weight = 700}));
            detailText->setObjectName(QStringLiteral("dl-result-detail"));
            lines->add(detailText, ui::CrossAlign::Stretch);
            auto* row = new ui::Row;
            row->setSpacing(6);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(swatch(s, 11));
            row->addFlex(lines, 1, ui::FlexFit::Tight);
            row->add(simText(dlFormatTime(r.seconds),
                             AppText::body(11.5, {.color = AppColors::ink, .weight = 900})));
            row->setObjectName(QStringLiteral("dl-result"));
            results->addFlex(new ui::SizedBox(QSizeF(-1, 30), row), 1, ui::FlexFit::Loose,
                             ui::CrossAlign::Stretch);
        }
        results->addStretch();
    }
    auto* resultsCard = panelCard(results);
    resultsCard->setObjectName(QStringLiteral("dl-results"));
    column->addFlex(resultsCard, 46, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addFlex(explanationCard(), 54, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* DiffusionLabSimulator::buildBar(bool compact)
{
    const DlPhase phase = m_run.phase();
    const bool busy = phase == DlPhase::prep || phase == DlPhase::running;
    const QString label = busy                     ? QStringLiteral("Ажиглаж байна…")
                          : phase == DlPhase::done ? QStringLiteral("Дахин")
                                                   : dlWords(m_run.subId()).action;
    auto* startText = simText(label, AppText::body(13, {.color = AppColors::white, .weight = 900}), 2, 8.0);
    startText->setTextAlign(Qt::AlignCenter);
    startText->setObjectName(QStringLiteral("dl-start-text"));
    startText->setWholeWords(true);
    std::function<void()> onStart;
    if (!busy)
        onStart = [this] { m_run.start(); };
    auto* start = new StickerButton(startText, onStart);
    start->setObjectName(QStringLiteral("dl-start"));
    start->setBackground(busy ? ui::overWhite(argb(kOrange), 0.45).rgba() : kOrange);
    start->setForeground(AppColors::white);
    start->setBorderWidth(2.2);
    start->setRadius(12);
    start->setDepth(busy ? 0 : 2.5);
    start->setPadding(QMarginsF(6, 2, 6, 2));
    start->setFullWidth(true);
    start->setEnabled(!busy);

    m_even = simText({}, AppText::body(11, {.color = AppColors::ink, .weight = 800}), 1, 8.0);
    m_even->setObjectName(QStringLiteral("dl-evenness"));
    m_time = simText({}, AppText::body(11, {.color = AppColors::ink, .weight = 800}), 1, 8.0);
    m_time->setObjectName(QStringLiteral("dl-time"));
    m_progressBar = new ui::PainterView(std::make_shared<BarPainter>(0));
    m_progressBar->setObjectName(QStringLiteral("dl-progress"));
    auto* progress = new ui::Column;
    progress->setSpacing(2);
    if (compact) {
        // Too narrow for both readings on one line: the evenness over the bar, the time under
        // it, where the note on the sped-up time would go.
        progress->add(m_even, ui::CrossAlign::Stretch);
        progress->add(new ui::SizedBox(QSizeF(-1, 9), m_progressBar), ui::CrossAlign::Stretch);
        progress->add(m_time, ui::CrossAlign::Stretch);
    } else {
        // The evenness takes what the time leaves: the time is short in every language.
        auto* texts = new ui::Row;
        texts->setSpacing(6);
        texts->addFlex(m_even, 1, ui::FlexFit::Tight);
        m_time->setTextAlign(Qt::AlignRight);
        texts->add(m_time);
        progress->add(texts, ui::CrossAlign::Stretch);
        progress->add(new ui::SizedBox(QSizeF(-1, 9), m_progressBar), ui::CrossAlign::Stretch);
        progress->add(simReadableText(zirvel::tr(QStringLiteral("Дэлгэцийн хугацааг хурдасгасан")),
                                      AppText::body(8.5, {.color = AppColors::muted, .weight = 600}),
                                      {.maxLines = 1, .minFontSize = 8.0,
                                       .tapKey = QStringLiteral("dl-speed-note")}),
                      ui::CrossAlign::Stretch);
    }

    // In a compact window the reset button and the gaps give up a little, and the start button
    // takes a larger share of the row, so its one-word action («Тамчылатуу») keeps its line
    // rather than breaking inside the word while the evenness beside it still reads whole.
    const double resetSide = compact ? 34 : 42;
    auto* reset = kitIconButton(KitIcon::refresh, [this] { m_run.reset(); }, AppColors::white,
                                AppColors::ink, resetSide);
    reset->setObjectName(QStringLiteral("dl-reset"));

    auto* bar = new ui::Row;
    bar->setSpacing(compact ? 6 : 8);
    bar->setCrossAlign(ui::CrossAlign::Center);
    bar->addFlex(new ui::SizedBox(QSizeF(-1, 42), start), compact ? 52 : 26, ui::FlexFit::Tight);
    bar->addFlex(progress, compact ? 69 : 64, ui::FlexFit::Tight);
    bar->add(new ui::SizedBox(QSizeF(resetSide, resetSide), reset));
    return bar;
}

QGraphicsWidget* DiffusionLabSimulator::buildOverlays()
{
    auto* layer = new OverlayLayer;
    const DlSubstance& s = m_run.substance();
    const bool rate = m_run.rate();
    const DlMedium medium = m_run.medium();
    const double volL = m_run.volL();

    // The name and its hint wrap onto a second line rather than run under the chips on the right.
    auto* nameRow = new ui::Flow;
    nameRow->setSpacing(4);
    nameRow->setRunSpacing(4);
    std::vector<QGraphicsWidget*> nameChips{nameRow->add(stageChip(dlNameLine(s), true))};
    if (s.detector != DlDetector::none) {
        auto* hidden = nameRow->add(stageChip(QStringLiteral("нүдэнд харагдахгүй"), false));
        hidden->setObjectName(QStringLiteral("dl-invisible"));
        nameChips.push_back(hidden);
    }
    nameRow->setObjectName(QStringLiteral("dl-name"));

    auto* particles = simChoiceChip({.key = QStringLiteral("dl-particles"),
                                     .label = QStringLiteral("Бөөмс"),
                                     .selected = m_run.showParticles(),
                                     .accent = argb(0xFFFFD166),
                                     .selectedAlpha = 1,
                                     .borderWidth = 1.8,
                                     .selectedBorderWidth = 1.8,
                                     .accentBorder = false,
                                     .whiteOnSelected = false,
                                     .dot = argb(0xFF7A6B63),
                                     .textSize = 10.5,
                                     .padding = QMarginsF(8, 3, 8, 3),
                                     .onTap = [this] { m_run.toggleParticles(); }});
    layer->put(particles, [](QSizeF stage, QSizeF item) {
        return QPointF(stage.width() - 6 - item.width(), 6);
    });

    const double t = m_run.tempC();
    const quint32 tempColour = t >= 40 ? 0xFFE05A24 : t <= 10 ? 0xFF3D84C6 : AppColors::ink;
    auto* temp = stageChip(degrees(t), true, tempColour);
    temp->setObjectName(QStringLiteral("dl-temp-chip"));
    layer->put(temp, [](QSizeF stage, QSizeF item) {
        return QPointF(stage.width() - 6 - item.width(), 34);
    });
    layer->put(nameRow, [](QSizeF, QSizeF) { return QPointF(6, 6); }, -1, 70, {particles, temp});
    // In air the rate run shows its pressure gauge over the vessel: the name and its «invisible»
    // hint wrap left of it rather than lie over its dial, and where that room cannot hold a chip
    // whole (a small window) they go under the gauge.
    if (rate && medium == DlMedium::air)
        layer->keepLeftOf(
            [medium, volL](QSizeF stage) {
                const DlGeom g = dlStageGeom(stage, medium, volL);
                return g.gauge.x() - g.gaugeR - 6;
            },
            [medium, volL](QSizeF stage) {
                const DlGeom g = dlStageGeom(stage, medium, volL);
                return g.gauge.y() + g.gaugeR + 6;
            },
            nameChips);

    if (rate && medium == DlMedium::air) {
        auto* pressure = stageChip(trArgs(QStringLiteral("{0} атм"), {oneDecimal(m_run.pAtm())}), false);
        layer->put(pressure, [medium, volL](QSizeF stage, QSizeF) {
            const DlGeom g = dlStageGeom(stage, medium, volL);
            return QPointF(g.gauge.x() + g.gaugeR + 4, g.gauge.y() - 10);
        });
    }
    if (rate) {
        auto* volume = stageChip(
            trArgs(QStringLiteral("V = {0}"), {trArgs(QStringLiteral("{0} л"), {oneDecimal(volL)})}),
            false);
        layer->put(volume, [](QSizeF stage, QSizeF item) {
            return QPointF(6, stage.height() - 6 - item.height());
        });
    }
    if (s.detector == DlDetector::nose) {
        auto* nose = new EmojiIcon(m_run.smellAt() ? QStringLiteral("pic:nose-smell")
                                                   : QStringLiteral("pic:nose"),
                                   32);
        nose->setObjectName(m_run.smellAt() ? QStringLiteral("dl-nose-smell") : QStringLiteral("dl-nose"));
        layer->put(nose, [medium, volL](QSizeF stage, QSizeF) {
            const DlGeom g = dlStageGeom(stage, medium, volL);
            return g.nose - QPointF(16, 16);
        });
    }
    if (m_run.smellAt() && m_run.phase() != DlPhase::done) {
        auto* smell = badge(trArgs(QStringLiteral("Үнэр мэдрэгдлээ! {0}"), {dlFormatTime(*m_run.smellAt())}),
                            0xFFE95A8F, QStringLiteral("dl-smell"));
        layer->put(smell, [](QSizeF stage, QSizeF item) {
            return QPointF(stage.width() - 6 - item.width(), stage.height() - 6 - item.height());
        });
    }
    if (m_run.phase() == DlPhase::done) {
        auto* even = badge(trArgs(QStringLiteral("Жигд тархлаа! {0}"), {dlFormatTime(m_run.elapsed())}),
                           kGreen, QStringLiteral("dl-even"));
        layer->put(
            even,
            [](QSizeF stage, QSizeF item) {
                return QPointF((stage.width() - item.width()) / 2, 0.42 * stage.height() - item.height());
            },
            8);
    }
    return layer;
}

}  // namespace zirvel::dl
