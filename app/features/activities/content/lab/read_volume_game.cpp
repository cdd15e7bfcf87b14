#include "app/features/activities/content/lab/read_volume_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/activities/content/kit/answer_mark.h"
#include "app/features/activities/content/kit/page_dots_bar.h"
#include "app/features/activities/content/lab/volume_reading.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

namespace {

class CylinderPainter : public Painter {
public:
    CylinderPainter(int volume, int max, int step)
        : m_volume(volume)
        , m_max(max)
        , m_step(step)
    {
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const CylinderPainter&>(old);
        return o.m_volume != m_volume || o.m_max != m_max || o.m_step != m_step;
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        if (size.width() <= 0 || size.height() <= 0)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        const volume::Cylinder c = volume::cylinder(size, m_volume, m_max, m_step);
        const QRectF tube = c.tube;
        QPainterPath outline;
        outline.moveTo(tube.left(), tube.top() + 6);
        outline.quadTo(tube.topLeft(), tube.topLeft() + QPointF(6, 0));
        outline.lineTo(tube.right() - 6, tube.top());
        outline.quadTo(tube.topRight(), tube.topRight() + QPointF(0, 6));
        outline.lineTo(tube.right(), tube.bottom() - 14);
        outline.quadTo(tube.bottomRight(), tube.bottomRight() - QPointF(14, 0));
        outline.lineTo(tube.left() + 14, tube.bottom());
        outline.quadTo(tube.bottomLeft(), tube.bottomLeft() - QPointF(0, 14));
        outline.closeSubpath();

        p.save();
        p.setClipPath(outline);
        p.fillRect(QRectF(tube.left(), c.surface, tube.width(), tube.bottom() - c.surface),
                   QColor::fromRgba(0xFF8FD3F0));
        p.fillRect(QRectF(tube.left(), c.surface, tube.width(), 5), QColor::fromRgba(0xFF6FC2E6));
        p.restore();

        const QColor ink = QColor::fromRgba(AppColors::ink);
        const QFont font = AppText::display(10, {.weight = 700}).font();
        const QFontMetricsF metrics(font);
        p.setFont(font);
        for (const volume::Tick& tick : c.ticks) {
            p.setPen(QPen(ink, tick.width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(tube.left(), tick.y), QPointF(tube.left() + tick.length, tick.y));
            if (tick.label) {
                const QString text = QString::number(*tick.label);
                const double w = metrics.horizontalAdvance(text);
                p.drawText(QRectF(tube.right() - 5 - w, tick.y - metrics.height() / 2, w,
                                  metrics.height()),
                           Qt::AlignRight | Qt::AlignVCenter, text);
            }
        }
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        QPainterPath spout;
        spout.moveTo(tube.left(), tube.top() + 4);
        spout.quadTo(QPointF(tube.left() - 8, tube.top() - 4), QPointF(tube.left() - 2, tube.top() - 8));
        p.drawPath(spout);
    }

private:
    int m_volume;
    int m_max;
    int m_step;
};

}  // namespace

// One answer: a letter badge, the volume and, when picked, a tick (a cross once refused).
class VolumeOptionTile : public GestureArea {
public:
    VolumeOptionTile(const QString& label, int index)
        : m_label(label)
        , m_letter(volume::optionLetter(index))
        , m_color(volume::optionColor(index))
    {
        setFlag(ItemHasNoContents, false);
        setPreferredSize(220, 60);
        setMinimumSize(40, 20);
        m_look.onChanged([this] { update(); });
    }
    void setPicked(bool picked)
    {
        if (picked == m_picked)
            return;
        m_picked = picked;
        m_look.animateTo(picked ? 1.0 : 0.0);
    }
    bool picked() const { return m_picked; }
    void setWrong(bool wrong)
    {
        if (wrong == m_wrong)
            return;
        m_wrong = wrong;
        update();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        using platform::ui::lerpColor;
        // 0 unpicked, 1 picked; between the two while the look changes.
        const double t = m_look.value();
        p->setRenderHint(QPainter::Antialiasing);
        const QColor ink = QColor::fromRgba(AppColors::ink);
        const QColor white(Qt::white);
        const double border = 2 + t;
        const QRectF r = rect().adjusted(border / 2, border / 2, -border / 2, -border / 2);
        // A pick a check found wrong: pale red with a red border.
        const QColor red = QColor::fromRgba(AppColors::red);
        p->setPen(m_wrong ? QPen(red, 3.5) : QPen(ink, border));
        p->setBrush(m_wrong ? QColor::fromRgba(0xFFFBE2DF)
                            : lerpColor(overWhite(m_color.rgba(), 0.18), m_color, t));
        p->drawRoundedRect(r, 14, 14);
        const bool compact = r.height() < 46;
        const double badge = compact ? std::clamp(r.height() - 8, 18.0, 28.0) : 28;
        const QRectF badgeRect(r.left() + 10, r.center().y() - badge / 2, badge, badge);
        p->setPen(Qt::NoPen);
        p->setBrush(lerpColor(m_color, white, t));
        p->drawEllipse(badgeRect);
        p->setFont(AppText::display(compact ? 12 : 14, {.weight = 900}).font());
        p->setPen(lerpColor(white, m_color, t));
        p->drawText(badgeRect, Qt::AlignCenter, zirvel::tr(m_letter));
        const QFont font = AppText::display(compact ? 14 : 17, {.weight = 900}).font();
        p->setFont(font);
        p->setPen(m_wrong ? red : lerpColor(ink, white, t));
        const double right = r.right() - (m_picked ? 40 : 10);
        const QRectF text(badgeRect.right() + 10, r.top(), std::max(0.0, right - badgeRect.right() - 10),
                          r.height());
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(font).elidedText(m_label, Qt::ElideRight, text.width()));
        if (t > 0) {
            p->setOpacity(t);
            const QRectF check(r.right() - 34, r.center().y() - 12, 24, 24);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            p->drawEllipse(check);
            // A pick the check refused carries a red cross, as the quiz's does, never a tick.
            p->setPen(QPen(m_wrong ? red : m_color, 2.6, Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPath(answerMarkPath(check, m_wrong));
            p->setOpacity(1);
        }
    }
    // How far the look has turned to picked.
    double lookOfPicked() const { return m_look.value(); }

private:
    QString m_label;
    QString m_letter;
    QColor m_color;
    bool m_picked = false;
    bool m_wrong = false;
    platform::ui::AnimatedValue<double> m_look{0.0, std::chrono::milliseconds(140),
                                               platform::time::curves::easeOut};
};

ReadVolumeGame::ReadVolumeGame(const QString& title, const QString& successLabel,
                               std::vector<content::VolumeItem> items, ActivityGameInputs inputs,
                               QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_items(std::move(items))
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("read-volume-game"));
    m_title = new FitText(title, AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    adopt(m_title);

    m_pager = new Pager;
    m_pager->setObjectName(QStringLiteral("volume-pager"));
    m_tiles.resize(m_items.size());
    for (int i = 0; i < int(m_items.size()); ++i)
        m_pager->addPage(makeCard(i));
    connect(m_pager, &Pager::currentPageChanged, this, [this](int page) {
        m_current = page;
        refresh();
    });
    adopt(m_pager);

    m_dots = new PageDotsBar(
        QStringLiteral("volume"), int(m_items.size()),
        {[this] { return m_current; },
         [this](int i) -> quint32 {
             if (i == m_current)
                 return AppColors::purple;
             return m_picks.contains(i) ? AppColors::green : AppColors::white;
         },
         [this](int i) {
             if (i >= 0 && i < int(m_items.size()))
                 m_pager->animateToPage(i, kDotMs);
         }},
        PageDotsBar::Look{.chevrons = false});
    adopt(m_dots);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, successLabel);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("volume-done"), [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
    refresh();
}

QGraphicsWidget* ReadVolumeGame::makeCard(int index)
{
    const content::VolumeItem& item = m_items[size_t(index)];
    auto* chart = new PainterView(std::make_shared<CylinderPainter>(item.volume, item.max,
                                                                          volume::tickStep(item)));
    chart->setObjectName(QStringLiteral("volume-cylinder-%1").arg(index));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setMainAlign(MainAlign::Center);
    auto* question = column->add(new FitText(
        trArgs(QStringLiteral("Хэдэн мл ус байна вэ? ({0}/{1})"),
               {QString::number(index + 1), QString::number(m_items.size())}),
        AppText::display(16, {.color = AppColors::ink, .weight = 900})));
    question->setMaxLines(2);
    column->addSpacing(10);
    for (int o = 0; o < int(item.options.size()); ++o) {
        auto* tile = new VolumeOptionTile(
            trArgs(QStringLiteral("{0} мл"), {QString::number(item.options[o])}), o);
        tile->setObjectName(QStringLiteral("volume-option-%1-%2").arg(index).arg(o));
        tile->setOnTap([this, index, o] { select(index, o); });
        tile->setMaximumHeight(60);
        column->addFlex(tile, 1, FlexFit::Loose);
        if (o + 1 < int(item.options.size()))
            column->addSpacing(6);
        m_tiles[size_t(index)].push_back(tile);
    }
    // The cylinder four parts, the answers six, 14 apart.
    auto* body = new ArrangeBox([chart, column](const QRectF& r) {
        const double part = std::max(0.0, r.width() - 14) / 10;
        ArrangeBox::place(chart, QRectF(r.left(), r.top(), 4 * part, r.height()));
        const QRectF answers(r.left() + 4 * part + 14, r.top(), 6 * part, r.height());
        const double h = std::min(answers.height(),
                                  ArrangeBox::measure(column, QSizeF(answers.width(), -1)).height());
        ArrangeBox::place(column, QRectF(answers.left(), answers.center().y() - h / 2,
                                         answers.width(), h));
    });
    body->adopt(chart);
    body->adopt(column);
    auto* card = whiteCard(body, 14, 24);
    auto* page = new SizedBox;
    page->setChild(card);
    page->setMaxSize(QSizeF(640, -1));
    page->setAlignment(Qt::AlignCenter);
    return page;
}

std::optional<int> ReadVolumeGame::pick(int item) const
{
    if (auto it = m_picks.find(item); it != m_picks.end())
        return it->second;
    return std::nullopt;
}

AnswerWalk ReadVolumeGame::walk() const
{
    return {m_current, int(m_items.size()), [this](int i) { return m_picks.contains(i); },
            [this](int i) { return pick(i) == m_items[size_t(i)].correct; }};
}

void ReadVolumeGame::select(int item, int option)
{
    if (item < 0 || item >= int(m_items.size()) || option < 0
        || option >= int(m_items[size_t(item)].options.size()))
        return;
    m_picks[item] = option;
    m_cycle.clearWrong();
    m_wrongMarked = false;
    refresh();
}

void ReadVolumeGame::pressDone()
{
    m_cycle.pressPaged(walk(), [this](int page) { m_pager->animateToPage(page, kMoveMs); });
    m_wrongMarked = m_cycle.feedback() == FeedbackState::wrong;
    refresh();
}

void ReadVolumeGame::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const double v = std::max(0.0, (h - 154 - 540) / 2);
    const double titleWidth = std::max(0.0, w - 180);
    const double titleHeight = measure(m_title, QSizeF(titleWidth, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 20, titleWidth, titleHeight));
    // The cards start under the pill's band.
    const double headerBottom = content.top() + 20 + titleHeight;
    const double top =
        std::max(content.top() + 58 + v, headerBottom + feedbackBandHeight(m_banner, content));
    place(m_pager, QRectF(QPointF(content.left() + 70, top),
                          QPointF(std::max(content.left() + 70, content.right() - 24),
                                  std::max(top, content.bottom() - 96 - v))));
    const double dotsHeight = measure(m_dots).height();
    place(m_dots, QRectF(content.left() + 70, content.bottom() - 60 - v - dotsHeight,
                         std::max(0.0, w - 94), dotsHeight));
    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - done.height(), done.width(),
                         done.height()));
}

void ReadVolumeGame::refresh()
{
    for (int i = 0; i < int(m_tiles.size()); ++i)
        for (int o = 0; o < int(m_tiles[size_t(i)].size()); ++o) {
            VolumeOptionTile* tile = m_tiles[size_t(i)][size_t(o)];
            tile->setPicked(pick(i) == o);
            tile->setWrong(m_wrongMarked && pick(i) == o && o != m_items[size_t(i)].correct);
        }
    m_dots->refresh();
}

void registerReadVolumeKind()
{
    registerActivityKind(
        QStringLiteral("read_volume"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<content::VolumeItem> items = volume::readItems(*c.data);
            if (items.empty())
                return nullptr;
            return new ReadVolumeGame(c.title, c.successLabel, std::move(items), c.inputs,
                                      c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
