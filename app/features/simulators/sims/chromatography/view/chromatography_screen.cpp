#include "app/features/simulators/sims/chromatography/view/chromatography_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace zirvel::chroma {

namespace ui = platform::ui;
using platform::time::AnimationStatus;

namespace {

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGreenOk = 0xFF1A936F;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kBody = 0xFF4F3E38;

QColor white(double alpha)
{
    return ui::withAlpha(Qt::white, alpha);
}

TextStyle body(double size, int weight, quint32 colour, std::optional<double> height = std::nullopt)
{
    return AppText::body(size, {.color = colour, .height = height, .weight = weight});
}

FitText* fitted(const QString& text, const TextStyle& style, int lines, double minSize,
                Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = simText(text, style, lines, minSize);
    t->setTextAlign(align);
    return t;
}

// A flat disc with an ink rim, or a filled bar's pill.
class DiscPainter final : public ui::Painter {
public:
    DiscPainter(QColor fill, double border) : m_fill(fill), m_border(border) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(), m_border));
        p.setBrush(m_fill);
        const double b = m_border / 2;
        p.drawEllipse(QRectF(QPointF(b, b), size - QSizeF(2 * b, 2 * b)));
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const DiscPainter&>(old);
        return o.m_fill != m_fill || o.m_border != m_border;
    }

private:
    QColor m_fill;
    double m_border;
};

QGraphicsWidget* disc(QColor fill, double diameter, double border)
{
    auto* view = new ui::PainterView(std::make_shared<DiscPainter>(fill, border));
    return new ui::SizedBox(QSizeF(diameter, diameter), view);
}

// A filled circle with a check cut out of it.
class CheckPainter final : public ui::Painter {
public:
    explicit CheckPainter(QColor colour) : m_colour(colour) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const double s = std::min(size.width(), size.height());
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        p.drawEllipse(QRectF(0.04 * s, 0.04 * s, 0.92 * s, 0.92 * s));
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.setPen(QPen(Qt::black, 0.14 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{0.28 * s, 0.52 * s}, {0.44 * s, 0.68 * s}, {0.73 * s, 0.36 * s}};
        p.drawPolyline(tick, 3);
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const CheckPainter&>(old).m_colour != m_colour;
    }

private:
    QColor m_colour;
};

// The tested bar: a cream pill with the share n / 10 filled orange from the left.
class BarPainter final : public ui::Painter {
public:
    explicit BarPainter(double share) : m_share(std::clamp(share, 0.0, 1.0)) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const QRectF box = QRectF(QPointF(), size).adjusted(0.8, 0.8, -0.8, -0.8);
        const double r = box.height() / 2;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kCream));
        p.drawRoundedRect(box, r, r);
        if (m_share > 0) {
            p.setBrush(QColor::fromRgba(kOrange));
            p.drawRoundedRect(QRectF(box.topLeft(), QSizeF(box.width() * m_share, box.height())), r, r);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink(), 1.6));
        p.drawRoundedRect(box, r, r);
        p.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const BarPainter&>(old).m_share != m_share;
    }

private:
    double m_share;
};

DecoratedBox* card(QGraphicsWidget* child)
{
    return simCard(child, simBox(white(0.5), ink(), 2.5, 24), QMarginsF(10, 10, 10, 10));
}

QGraphicsWidget* panelTitle(const QString& text)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(QStringLiteral("pic:chroma-spot"), 16, 13));
    row->addSpacing(5);
    row->addFlex(fitted(text, body(11, 900, AppColors::ink), 1, 8), 1);
    return row;
}

QGraphicsWidget* tappable(const QString& key, QGraphicsWidget* content, std::function<void()> onTap)
{
    auto* tap = new ui::GestureArea;
    tap->setContent(content);
    tap->setOnTap(std::move(onTap));
    tap->setObjectName(key);
    return tap;
}

QGraphicsWidget* rfFormula()
{
    auto* text = simReadableText(
        zirvel::tr(QStringLiteral("Rf = a ÷ b\na — толбо явсан зай, b — уусгагч явсан зай")),
        body(9.5, 700, kBody, 1.25), {.tapKey = QStringLiteral("chroma-rf-formula")});
    text->setObjectName(QStringLiteral("chroma-rf"));
    return simCard(text, simBox(QColor::fromRgba(kCream), ink(), 1.8, 12), QMarginsF(8, 6, 8, 6));
}

}  // namespace

// The three panels side by side, 9 apart, their widths 25 : 41 : 34 (32 : 34 : 34 compact).
class ChromatographySimulator::Panels : public ui::LayoutBox {
public:
    Panels(ChromatographySimulator* owner, std::array<QGraphicsWidget*, 3> panels)
        : m_owner(owner), m_panels(panels)
    {
        for (QGraphicsWidget* panel : m_panels)
            adopt(panel);
    }
    // The widths change with the compact form.
    void refresh() { relayout(); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        static constexpr double wide[] = {25, 41, 34}, narrow[] = {32, 34, 34};
        const double* flex = m_owner->m_compact ? narrow : wide;
        const double free = std::max(0.0, content.width() - 18);
        double x = content.left();
        for (int i = 0; i < 3; ++i) {
            const double w = free * flex[i] / 100;
            place(m_panels[size_t(i)], QRectF(x, content.top(), w, content.height()));
            x += w + 9;
        }
    }

private:
    ChromatographySimulator* m_owner;
    std::array<QGraphicsWidget*, 3> m_panels;
};

ChromatographySimulator::ChromatographySimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("chromatography"));

    auto* header = new ui::Row;
    header->setCrossAlign(ui::CrossAlign::Center);
    header->add(new EmojiIcon(QStringLiteral("pic:chromatography-paper"), 22, 18));
    header->addSpacing(7);
    auto* title = fitted(QStringLiteral("Цаасан хроматографи — цэвэр бодис уу, хольц уу?"),
                         AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 11);
    title->setObjectName(QStringLiteral("chroma-title"));
    header->addFlex(title, 1);
    header->addSpacing(8);
    header->addSpacing(76);

    m_samples = new platform::ui::Slot;
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("chroma-stage"));
    m_stage->setRepaintBoundary(true);
    m_caption = new platform::ui::Slot;
    auto* stageColumn = new ui::Column;
    stageColumn->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    stageColumn->addSpacing(3);
    stageColumn->add(new ui::SizedBox(QSizeF(-1, 15), m_caption), ui::CrossAlign::Stretch);
    m_result = new platform::ui::Slot;
    auto* panels = new Panels(this, {m_samples, card(stageColumn), m_result});
    m_panels = panels;

    m_bottom = new platform::ui::Slot;
    auto* column = new ui::Column;
    column->add(header, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(panels, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(new ui::SizedBox(QSizeF(-1, 54), m_bottom), ui::CrossAlign::Stretch);
    auto* bounded = new ui::SizedBox(QSizeF(-1, -1), column);
    bounded->setMaxSize(QSizeF(1180, 680));
    bounded->setAlignment(Qt::AlignCenter);
    m_body = bounded;
    adopt(m_body);
    m_back = simLoneBackButton(this);

    m_run.addListener([this] { showStage(); });
    m_run.addStatusListener([this](AnimationStatus status) { onRun(status); });
    m_run.setMuteQuery([this] { return !isVisible() || !scene(); });
    rebuild();
}

ChromatographySimulator::~ChromatographySimulator() = default;

QSizeF ChromatographySimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void ChromatographySimulator::arrange(const QRectF& content)
{
    // Clear of the back button at (14, 14), 54 wide.
    place(m_body, content.adjusted(76, 14, -14, -12));
    place(m_back, QRectF(content.topLeft() + QPointF(14, 14), QSizeF(54, 54)));
    const bool compact = simCompactWidth(this);
    if (compact != m_compact && !m_rebuildQueued) {
        // The tiles and the caption take their compact forms; not in the middle of a layout.
        m_rebuildQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_rebuildQueued = false;
                rebuild();
            },
            Qt::QueuedConnection);
    }
}

const ChromaSample* ChromatographySimulator::sample() const
{
    return m_sampleIndex ? &chromaSamples()[size_t(*m_sampleIndex)] : nullptr;
}

double ChromatographySimulator::progress() const
{
    return platform::time::curves::easeOutCubic(m_run.value());
}

void ChromatographySimulator::select(int index)
{
    m_sampleIndex = std::clamp(index, 0, int(chromaSamples().size()) - 1);
    m_phase = ChromaPhase::pick;
    m_spotIndex = 0;
    m_run.reset();
    rebuild();
}

void ChromatographySimulator::primary()
{
    if (!primaryOn())
        return;
    switch (m_phase) {
    case ChromaPhase::pick:
        m_phase = ChromaPhase::spotted;
        rebuild();
        break;
    case ChromaPhase::spotted:
        m_phase = ChromaPhase::running;
        rebuild();
        m_run.forward(0);
        break;
    case ChromaPhase::running:
        break;
    case ChromaPhase::done:
        clearPaper();
        break;
    }
}

void ChromatographySimulator::clearPaper()
{
    m_run.reset();
    m_phase = ChromaPhase::pick;
    m_spotIndex = 0;
    rebuild();
}

void ChromatographySimulator::selectSpot(int index)
{
    m_spotIndex = index;
    rebuild();
}

void ChromatographySimulator::onRun(AnimationStatus status)
{
    // Only a finished run counts; a reset to 0 never reports completion.
    if (status != AnimationStatus::Completed || !m_sampleIndex)
        return;
    m_phase = ChromaPhase::done;
    m_spotIndex = 0;
    m_tested.insert(sample()->id);
    rebuild();
}

QString ChromatographySimulator::primaryLabel() const
{
    if (!m_sampleIndex)
        return QStringLiteral("Бодис сонго");
    switch (m_phase) {
    case ChromaPhase::pick:
        return QStringLiteral("Толбо тавих");
    case ChromaPhase::spotted:
        return QStringLiteral("Эхлүүлэх");
    case ChromaPhase::running:
        return QStringLiteral("Явж байна…");
    case ChromaPhase::done:
        break;
    }
    return QStringLiteral("Шинэ цаас");
}

QString ChromatographySimulator::caption() const
{
    const ChromaSample* s = sample();
    if (!s)
        return zirvel::tr(QStringLiteral("Зүүн талаас нэг бодис сонгоно уу."));
    switch (m_phase) {
    case ChromaPhase::pick:
        return trArgs(QStringLiteral("«Толбо тавих» дараад {0}-ыг цаасанд буулга."),
                      {zirvel::tr(s->name).toLower()});
    case ChromaPhase::spotted:
        return zirvel::tr(QStringLiteral("Толбо харандааны шугам дээр бэлэн — «Эхлүүлэх» дар."));
    case ChromaPhase::running:
        return zirvel::tr(QStringLiteral("Уусгагч цаасаар дээш шимэгдэн гарч байна…"));
    case ChromaPhase::done:
        break;
    }
    return zirvel::tr(QStringLiteral("Уусгагчийн фронт зогслоо — толбоны тоог тоолоод дүгнэ."));
}

void ChromatographySimulator::showStage()
{
    m_stage->setPainter(std::make_shared<ChromaPainter>(progress(), sample(), m_phase, m_spotIndex));
}

void ChromatographySimulator::rebuild()
{
    const bool compact = simCompactWidth(this);
    if (compact != m_compact) {
        m_compact = compact;
        m_panels->refresh();
    }
    m_samples->setChild(samplePanel());
    m_caption->setChild(captionText());
    m_result->setChild(resultPanel());
    m_bottom->setChild(bottomBar());
    showStage();
    simReadableSimRebuilt();
}

QGraphicsWidget* ChromatographySimulator::captionText()
{
    const TextStyle style = body(10.5, 600, kMuted, 1);
    QGraphicsWidget* text = nullptr;
    if (m_compact)
        text = simReadableText(caption(), style,
                               {.maxLines = 2, .minFontSize = 7, .align = Qt::AlignHCenter,
                                .tapKey = QStringLiteral("chroma-caption-tap")});
    else
        text = fitted(caption(), style, 1, 7, Qt::AlignHCenter);
    text->setObjectName(QStringLiteral("chroma-caption"));
    return text;
}

QGraphicsWidget* ChromatographySimulator::samplePanel()
{
    auto* list = new ui::Column;
    list->setSpacing(5);
    for (int i = 0; i < int(chromaSamples().size()); ++i) {
        const ChromaSample& s = chromaSamples()[size_t(i)];
        const bool on = m_sampleIndex == i;
        const bool tested = m_tested.contains(s.id);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(disc(QColor::fromRgba(s.color), 12, 1.5));
        row->addSpacing(5);
        const TextStyle style = body(10.5, 700, on ? AppColors::white : AppColors::ink);
        // A long name («Синий пищевой краситель») takes a second line rather than shrinking
        // past reading size.
        auto* name = fitted(s.name, style, 2, 9);
        name->setWholeWords(true);
        row->addFlex(name, 1);
        if (tested) {
            row->addSpacing(3);
            auto* check = new ui::PainterView(std::make_shared<CheckPainter>(
                QColor::fromRgba(on ? AppColors::white : kGreenOk)));
            check->setObjectName(QStringLiteral("chroma-tested-%1").arg(s.id));
            row->add(new ui::SizedBox(QSizeF(13, 13), check));
        }
        auto* pill = simCard(row, on ? simBox(QColor::fromRgba(kOrange), ink(), 2.5, 999)
                                     : simBox(white(0.72), ink(), 1.8, 999),
                             QMarginsF(6, 0, 8, 0));
        auto* box = new ui::SizedBox(QSizeF(-1, -1), pill);
        box->setMinSize(QSizeF(0, 23));
        list->add(tappable(QStringLiteral("chroma-sample-") + s.id, box, [this, i] { select(i); }),
                  ui::CrossAlign::Stretch);
    }
    auto* column = new ui::Column;
    column->add(panelTitle(QStringLiteral("Бодис сонго")), ui::CrossAlign::Stretch);
    column->addSpacing(6);
    column->addFlex(simScrollArea(list), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return card(column);
}

QGraphicsWidget* ChromatographySimulator::resultPanel()
{
    const ChromaSample* s = sample();
    auto* titleRow = new ui::Row;
    titleRow->setCrossAlign(ui::CrossAlign::Center);
    auto* title = fitted(s ? s->name : QStringLiteral("Үр дүн"),
                         AppText::display(14, {.color = AppColors::ink, .weight = 900}), 1, 9);
    title->setObjectName(QStringLiteral("chroma-result-title"));
    titleRow->addFlex(title, 1);
    if (s && m_phase == ChromaPhase::done) {
        titleRow->addSpacing(6);
        auto* verdict = simText(s->pure() ? QStringLiteral("ЦЭВЭР") : QStringLiteral("ХОЛЬЦ"),
                                body(10, 900, AppColors::white));
        verdict->setObjectName(QStringLiteral("chroma-verdict"));
        titleRow->add(simCard(verdict, simBox(QColor::fromRgba(s->pure() ? kGreenOk : kOrange), ink(), 2, 999),
                              QMarginsF(8, 2, 8, 2)));
    }

    auto* list = new ui::Column;
    if (s && m_phase == ChromaPhase::done) {
        auto* count = simText(trArgs(QStringLiteral("Толбоны тоо: {0}"), {QString::number(s->spots.size())}),
                              body(11, 900, AppColors::ink));
        count->setObjectName(QStringLiteral("chroma-spot-count"));
        list->add(count, ui::CrossAlign::Stretch);
        list->addSpacing(5);
        for (int i = 0; i < int(s->spots.size()); ++i) {
            const ChromaSpot& spot = s->spots[size_t(i)];
            const bool on = i == m_spotIndex;
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(disc(QColor::fromRgba(spot.color), 11, 1.4));
            row->addSpacing(5);
            row->addFlex(fitted(spot.name, body(10, 700, AppColors::ink), 1, 7), 1);
            auto* rf = simText(QStringLiteral("Rf ") + numText(spot.rf, 2),
                               body(10, 900, AppColors::ink));
            rf->setObjectName(QStringLiteral("chroma-rf-%1").arg(i));
            row->add(rf);
            auto* pill = simCard(row, on ? simBox(ui::withAlpha(QColor::fromRgba(kYellow), 0.75), ink(), 2.2, 999)
                                         : simBox(white(0.65), ink(), 1.6, 999),
                                 QMarginsF(7, 0, 9, 0));
            list->add(tappable(QStringLiteral("chroma-spot-%1").arg(i),
                               new ui::SizedBox(QSizeF(-1, 22), pill), [this, i] { selectSpot(i); }),
                      ui::CrossAlign::Stretch);
            list->addSpacing(4);
        }
        auto* note = simText(s->note, body(10, 600, kBody, 1.2), 8, 8);
        note->setObjectName(QStringLiteral("chroma-note"));
        list->add(note, ui::CrossAlign::Stretch);
        list->addSpacing(5);
        list->add(rfFormula(), ui::CrossAlign::Stretch);
    } else {
        static const QString steps[] = {
            QStringLiteral("Зүүн талаас бодис сонгоно."),
            QStringLiteral("Харандааны шугам дээр толбо тавина."),
            QStringLiteral("«Эхлүүлэх» — уусгагч дээш гарна."),
            QStringLiteral("Толбо олон бол ХОЛЬЦ, нэг бол ЦЭВЭР."),
        };
        for (int i = 0; i < 4; ++i) {
            auto* step = new ui::Row;
            step->setCrossAlign(ui::CrossAlign::Start);
            auto* number = simCard(new ui::Align(Qt::AlignCenter,
                                                 simText(QString::number(i + 1), body(9, 900, AppColors::ink))),
                                   simBox(QColor::fromRgba(kYellow), ink(), 1.6, 999),
                                   QMarginsF(0, 0, 0, 0));
            step->add(new ui::SizedBox(QSizeF(15, 15), number));
            step->addSpacing(6);
            auto* text = simText(steps[i], body(10.5, 600, kBody, 1.15), 3, 8);
            text->setObjectName(QStringLiteral("chroma-step-%1").arg(i + 1));
            step->addFlex(text, 1);
            list->add(step, ui::CrossAlign::Stretch);
            list->addSpacing(5);
        }
        list->addSpacing(2);
        list->add(rfFormula(), ui::CrossAlign::Stretch);
    }

    const int n = int(m_tested.size());
    QGraphicsWidget* progress = nullptr;
    if (n == int(chromaSamples().size())) {
        progress = fitted(QStringLiteral("Бүх 10 бодис туршигдлаа: 4 нь ЦЭВЭР, 6 нь ХОЛЬЦ."),
                          body(10.5, 900, kGreenOk), 1, 7, Qt::AlignHCenter);
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* count = simText(trArgs(QStringLiteral("Туршсан {0}/10"), {QString::number(n)}),
                              body(10, 800, kBody));
        count->setObjectName(QStringLiteral("chroma-tested-count"));
        row->add(count);
        row->addSpacing(6);
        row->addFlex(new ui::SizedBox(QSizeF(-1, 10),
                                      new ui::PainterView(std::make_shared<BarPainter>(n / 10.0))),
                     1);
        progress = row;
    }
    progress->setObjectName(QStringLiteral("chroma-progress"));

    auto* column = new ui::Column;
    column->add(titleRow, ui::CrossAlign::Stretch);
    column->addSpacing(6);
    column->addFlex(simScrollArea(list), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->addSpacing(5);
    column->add(new ui::SizedBox(QSizeF(-1, 16), progress), ui::CrossAlign::Stretch);
    return card(column);
}

QGraphicsWidget* ChromatographySimulator::bottomBar()
{
    auto* tipRow = new ui::Row;
    tipRow->setCrossAlign(ui::CrossAlign::Center);
    tipRow->add(new EmojiIcon(QStringLiteral("pic:pencil"), 22, 18));
    tipRow->addSpacing(8);
    auto* tipText = simReadableText(
        zirvel::tr(QStringLiteral("Эхлэлийн шугамыг ХАРАНДААГААР зурна — бэхээр зурвал шугамын бэх "
                                  "уусаж толбыг сүйтгэнэ. Толбо уусгагчийн түвшнээс ДЭЭГҮҮР байх ёстой.")),
        body(11, 600, kBody, 1.15),
        {.maxLines = 2, .minFontSize = 8, .tapKey = QStringLiteral("chroma-tip-tap")});
    tipText->setObjectName(QStringLiteral("chroma-tip"));
    tipRow->addFlex(tipText, 1);
    auto* tip = new ui::SizedBox(
        QSizeF(-1, 46), simCard(tipRow, simBox(white(0.55), ink(), 2, 18), QMarginsF(10, 0, 10, 0)));

    const bool on = primaryOn();
    const quint32 fore = on ? AppColors::white : kMuted;
    auto* label = simText(primaryLabel(), AppText::body(14, {.color = fore, .height = 1, .weight = 900}));
    label->setObjectName(QStringLiteral("chroma-primary-label"));
    auto* primaryButton = new StickerButton(label, on ? std::function<void()>([this] { primary(); })
                                                      : std::function<void()>());
    primaryButton->setObjectName(QStringLiteral("chroma-primary"));
    primaryButton->setBackground(on ? kOrange : kCream);
    primaryButton->setForeground(fore);
    primaryButton->setRadius(999);
    primaryButton->setBorderWidth(3);
    primaryButton->setDepth(5);
    primaryButton->setPadding(QMarginsF(18, 10, 18, 10));

    auto* clear = kitIconButton(KitIcon::refresh, [this] { clearPaper(); }, AppColors::white,
                                AppColors::ink, 44);
    clear->setObjectName(QStringLiteral("chroma-clear"));

    auto* bar = new ui::Row;
    bar->setCrossAlign(ui::CrossAlign::Center);
    bar->addFlex(tip, 1);
    bar->addSpacing(10);
    bar->add(primaryButton);
    bar->addSpacing(8);
    bar->add(clear);
    return bar;
}

}  // namespace zirvel::chroma
