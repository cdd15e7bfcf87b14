#include "app/features/activities/content/drag/solvent_solute_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "platform/ui/motion/drag_drop.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr std::array<quint32, 2> kZoneColors{AppColors::blue, AppColors::teal};

// A drop target painting its own rounded fill.
class TintedTarget : public DropTarget {
public:
    TintedTarget(double radius)
        : m_radius(radius)
    {
        setFlag(ItemHasNoContents, false);
    }
    void setFill(QColor fill)
    {
        if (fill == m_fill)
            return;
        m_fill = fill;
        update();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        QColor border = QColor::fromRgba(AppColors::ink);
        border.setAlphaF(0.25f);
        p->setPen(QPen(border, 2, Qt::DashLine));
        p->setBrush(m_fill);
        p->drawRoundedRect(rect().adjusted(1, 1, -1, -1), m_radius, m_radius);
    }

private:
    double m_radius;
    QColor m_fill = Qt::transparent;
};

QColor whiteAt(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace

SolventSoluteGame::SolventSoluteGame(const QString& title, const QString& successLabel,
                                     ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                     QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_successLabel(successLabel)
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("solvent-solute-game"));
    m_frame = new ArrangeBox([this](const QRectF& r) { layoutFrame(r); });

    m_title = new FitText(title, AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    m_frame->adopt(m_title);

    // The solution: counter, picture and name.
    m_pictureBox = new ArrangeBox([this](const QRectF& r) {
        const QSizeF counter = ArrangeBox::measure(m_counter);
        ArrangeBox::place(m_counter, QRectF(r.right() - counter.width(), r.top(), counter.width(),
                                            counter.height()));
        const QSizeF name = ArrangeBox::measure(m_namePill, QSizeF(r.width(), -1));
        const double nameWidth = std::min(r.width(), name.width());
        ArrangeBox::place(m_namePill, QRectF(r.center().x() - nameWidth / 2, r.bottom() - name.height(),
                                         nameWidth, name.height()));
        if (m_picture) {
            const double side = std::max(0.0, std::min({116.0, r.width(),
                                                        r.height() - name.height() - counter.height() - 8}));
            const double mid = (r.top() + counter.height() + r.bottom() - name.height()) / 2;
            m_picture->setScale(side / 116);
            m_picture->setPos(r.center().x() - side / 2, mid - side / 2);
        }
    });
    m_counter = new FitText({}, AppText::display(14, {.color = AppColors::muted, .weight = 900}));
    m_pictureBox->adopt(m_counter);
    m_name = new FitText({}, AppText::display(16, {.color = AppColors::ink, .weight = 900}));
    m_name->setTextAlign(Qt::AlignCenter);
    auto* namePill = new DecoratedBox(m_name);
    BoxStyle pillStyle;
    pillStyle.fill = Qt::white;
    pillStyle.borderColor = QColor::fromRgba(AppColors::ink);
    pillStyle.borderWidth = 2;
    pillStyle.radius = 18;
    namePill->setBoxStyle(pillStyle);
    namePill->setPadding(QMarginsF(14, 6, 14, 6));
    m_namePill = namePill;
    m_pictureBox->adopt(namePill);
    m_card = whiteCard(m_pictureBox, 14, 24);
    m_frame->adopt(m_card);

    for (int z = 0; z < 2; ++z) {
        auto* target = new TintedTarget(22);
        target->setObjectName(QStringLiteral("solvent-zone-%1").arg(z));
        target->setWillAccept([this, z](const DragInfo& info) {
            const bool ok = m_board.accepts(z, info.payload.toInt());
            m_zoneHover[size_t(z)] = ok;
            refresh();
            return ok;
        });
        target->setOnLeave([this, z](const DragInfo&) {
            m_zoneHover[size_t(z)] = false;
            refresh();
        });
        target->setOnAccept([this, z](const DragInfo& info) {
            m_zoneHover[size_t(z)] = false;
            dropOnZone(info.payload.toInt(), z);
        });
        auto* box = new ArrangeBox([this, z](const QRectF& r) { layoutZone(z, r); });
        target->setContent(box);
        auto* tapArea = new GestureArea(box);
        tapArea->setObjectName(QStringLiteral("solvent-zone-tap-%1").arg(z));
        tapArea->setOnTap([this, z] { tapZone(z); });
        tapArea->setZValue(-1);
        m_zoneTitles[size_t(z)] = new FitText(
            z == 0 ? QStringLiteral("УУСГАГЧ") : QStringLiteral("УУССАН БОДИС"),
            AppText::display(16, {.color = kZoneColors[size_t(z)], .weight = 900}));
        m_zoneSubtitles[size_t(z)] = new FitText(
            z == 0 ? QStringLiteral("Ихэнх хэсэг нь") : QStringLiteral("Дотор нь ууссан нь"),
            AppText::body(12, {.color = AppColors::muted, .weight = 700}));
        m_placeholders[size_t(z)] = new FitText(
            QStringLiteral("Энд тавь"), AppText::body(13, {.color = AppColors::muted, .weight = 700}));
        for (FitText* text : {m_zoneTitles[size_t(z)], m_zoneSubtitles[size_t(z)],
                              m_placeholders[size_t(z)]}) {
            text->setTextAlign(Qt::AlignCenter);
            text->setAcceptedMouseButtons(Qt::NoButton);
            box->adopt(text);
        }
        m_zones[size_t(z)] = target;
        m_zoneBoxes[size_t(z)] = box;
        m_frame->adopt(target);
    }

    auto* tray = new TintedTarget(18);
    tray->setObjectName(QStringLiteral("solvent-tray"));
    tray->setWillAccept([this](const DragInfo&) {
        m_trayHover = true;
        refresh();
        return true;
    });
    tray->setOnLeave([this](const DragInfo&) {
        m_trayHover = false;
        refresh();
    });
    tray->setOnAccept([this](const DragInfo& info) {
        m_trayHover = false;
        dropOnTray(info.payload.toInt());
    });
    m_trayBox = new ArrangeBox([this](const QRectF& r) { layoutTray(r); });
    tray->setContent(m_trayBox);
    m_trayLabel = new FitText(QStringLiteral("Бүрэлдэхүүн:"),
                              AppText::body(13, {.color = AppColors::inkSoft, .weight = 800}));
    m_trayDone = new FitText(QStringLiteral("Хоёулаа бүсэндээ байна — ✓ товчийг дараарай!"),
                             AppText::body(13, {.color = AppColors::green, .weight = 800}));
    m_trayDone->setTextAlign(Qt::AlignCenter);
    m_trayBox->adopt(m_trayLabel);
    m_trayBox->adopt(m_trayDone);
    m_tray = tray;
    m_frame->adopt(tray);

    for (int c = 0; c < 2; ++c) {
        auto* source = new DragSource;
        source->setObjectName(QStringLiteral("solvent-chip-%1").arg(c));
        source->setPayload(c);
        source->setDraggingOpacity(0.25);
        auto* face = new ChoicePill({}, AppText::display(15, {.weight = 900}), 1, 20,
                                    QMarginsF(16, 8, 16, 8));
        source->setContent(face);
        source->setOnTap([this, c] { tapChip(c); });
        connect(source, &DragSource::dragEnded, this, [this, c](bool accepted) {
            if (!accepted)
                dragEndedOutside(c);
        });
        // A chip that flew back after a drag takes its place only then.
        connect(source, &DragSource::draggingChanged, this, [this](bool dragging) {
            if (!dragging)
                QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
        });
        m_chips[size_t(c)] = source;
        m_chipFaces[size_t(c)] = face;
        source->setParentItem(m_trayBox);
    }

    m_dots = new DotRow(6, 2);
    m_frame->adopt(m_dots);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_board.current().fact);
    m_done = adoptFrameParts(
        m_banner, m_back, QStringLiteral("solvent-done"), [this] { pressDone(); }, m_frame);
    m_cycle.setBanner(m_banner);
    adopt(m_frame);
    refresh();
}

void SolventSoluteGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void SolventSoluteGame::layoutFrame(const QRectF& r)
{
    const double w = r.width();
    const double titleWidth = std::max(0.0, w - 180);
    const double titleHeight = ArrangeBox::measure(m_title, QSizeF(titleWidth, -1)).height();
    ArrangeBox::place(m_title, QRectF(r.left() + 90, r.top() + 18, titleWidth, titleHeight));

    // The board starts under the pill's band.
    const double headerBottom = r.top() + 18 + titleHeight;
    const double top = std::max(70.0, headerBottom - r.top() + feedbackBandHeight(m_banner, r));
    const QSizeF dots = ArrangeBox::measure(m_dots);
    const QRectF free(r.left() + 84, r.top() + top, std::max(0.0, w - 84 - 24),
                      std::max(0.0, r.height() - top - 24 - dots.height() - 6));
    const QSizeF areaSize(std::min(1000.0, free.width()), std::min(420.0, free.height()));
    const QRectF area(free.center() - QPointF(areaSize.width(), areaSize.height()) / 2, areaSize);
    const double part = std::max(0.0, area.width() - 14) / 14;
    ArrangeBox::place(m_card, QRectF(area.left(), area.top(), 5 * part, area.height()));
    const QRectF right(area.left() + 5 * part + 14, area.top(), 9 * part, area.height());
    const double trayHeight = 60;
    const double zoneHeight = std::max(0.0, right.height() - trayHeight - 10);
    const double zoneWidth = std::max(0.0, (right.width() - 10) / 2);
    for (int z = 0; z < 2; ++z)
        ArrangeBox::place(m_zones[size_t(z)], QRectF(right.left() + z * (zoneWidth + 10), right.top(),
                                                     zoneWidth, zoneHeight));
    ArrangeBox::place(m_tray, QRectF(right.left(), right.bottom() - trayHeight, right.width(),
                                     trayHeight));
    ArrangeBox::place(m_dots, QRectF(r.left() + (w - dots.width()) / 2, area.bottom() + 6 + 6,
                                     dots.width(), dots.height()));

    placeFeedbackPill(m_banner, r, headerBottom);
    if (m_back) {
        const QSizeF back = ArrangeBox::measure(m_back);
        ArrangeBox::place(m_back, QRectF(r.left() + 16, r.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = ArrangeBox::measure(m_done);
    ArrangeBox::place(m_done, QRectF(r.left() + 20, r.bottom() - 14 - done.height(), done.width(),
                                     done.height()));
}

void SolventSoluteGame::layoutZone(int zone, const QRectF& r)
{
    const QRectF inner = r.adjusted(10, 10, -10, -10);
    FitText* title = m_zoneTitles[size_t(zone)];
    FitText* subtitle = m_zoneSubtitles[size_t(zone)];
    const double titleHeight = ArrangeBox::measure(title, QSizeF(inner.width(), -1)).height();
    ArrangeBox::place(title, QRectF(inner.left(), inner.top(), inner.width(), titleHeight));
    const double subHeight = ArrangeBox::measure(subtitle, QSizeF(inner.width(), -1)).height();
    ArrangeBox::place(subtitle, QRectF(inner.left(), inner.top() + titleHeight + 2, inner.width(),
                                       subHeight));
    const QRectF slot(inner.left(), inner.top() + titleHeight + subHeight + 8, inner.width(),
                      std::max(0.0, inner.height() - titleHeight - subHeight - 8));
    for (QGraphicsItem* child : m_zoneBoxes[size_t(zone)]->childItems())
        if (auto* area = dynamic_cast<GestureArea*>(child))
            area->setGeometry(r);
    const auto chip = m_board.chipInZone(zone);
    FitText* placeholder = m_placeholders[size_t(zone)];
    placeholder->setVisible(!chip);
    const double phHeight = ArrangeBox::measure(placeholder, QSizeF(slot.width(), -1)).height();
    ArrangeBox::place(placeholder, QRectF(slot.left(), slot.center().y() - phHeight / 2,
                                          slot.width(), phHeight));
    if (chip) {
        DragSource* source = m_chips[size_t(*chip)];
        // The face, not the holder: the holder keeps the size hint of its first text.
        const QSizeF size = ArrangeBox::measure(m_chipFaces[size_t(*chip)]);
        const double width = std::min(slot.width(), size.width());
        ArrangeBox::place(source, QRectF(slot.center().x() - width / 2,
                                         slot.center().y() - size.height() / 2, width, size.height()));
    }
}

void SolventSoluteGame::layoutTray(const QRectF& r)
{
    const QRectF inner = r.adjusted(12, 6, -12, -6);
    const QList<int> chips = m_board.trayChips();
    m_trayLabel->setVisible(!chips.isEmpty());
    m_trayDone->setVisible(chips.isEmpty());
    const double doneHeight = ArrangeBox::measure(m_trayDone, QSizeF(inner.width(), -1)).height();
    ArrangeBox::place(m_trayDone, QRectF(inner.left(), inner.center().y() - doneHeight / 2,
                                         inner.width(), doneHeight));
    const QSizeF label = ArrangeBox::measure(m_trayLabel);
    ArrangeBox::place(m_trayLabel, QRectF(inner.left(), inner.center().y() - label.height() / 2,
                                          label.width(), label.height()));
    // The chips in one row, scaled down together when the row is too wide.
    const double left = inner.left() + label.width() + 10;
    const double room = std::max(0.0, inner.right() - left);
    double total = 0;
    for (int c : chips)
        total += ArrangeBox::measure(m_chipFaces[size_t(c)]).width();
    total += chips.size() > 1 ? 10 : 0;
    const double scale = total > room && total > 0 ? room / total : 1.0;
    double x = left;
    for (int c : chips) {
        DragSource* source = m_chips[size_t(c)];
        const QSizeF size = ArrangeBox::measure(m_chipFaces[size_t(c)]);
        ArrangeBox::place(source, QRectF(x, r.center().y() - size.height() * scale / 2, size.width(),
                                         size.height()));
        source->setScale(scale);
        x += (size.width() + 10) * scale;
    }
    for (int c = 0; c < 2; ++c)
        if (!chips.contains(c))
            m_chips[size_t(c)]->setScale(1);
}

void SolventSoluteGame::moved(int chip, bool changed)
{
    if (!changed)
        return;
    m_marked[size_t(chip)] = false;
    m_cycle.clearWrong();
    // A drop ends inside the chip's own drag: the chip moves to its new place after it.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void SolventSoluteGame::dropOnZone(int chip, int zone)
{
    moved(chip, m_board.drop(chip, zone));
}

void SolventSoluteGame::dropOnTray(int chip)
{
    moved(chip, m_board.returnToTray(chip));
}

void SolventSoluteGame::dragEndedOutside(int chip)
{
    moved(chip, m_board.returnToTray(chip));
}

void SolventSoluteGame::tapChip(int chip)
{
    if (m_board.zoneOf(chip)) {
        moved(chip, m_board.returnToTray(chip));
        return;
    }
    m_board.tapTrayChip(chip);
    refresh();
}

void SolventSoluteGame::tapZone(int zone)
{
    const auto chip = m_board.selected();
    const bool changed = m_board.tapZone(zone);
    if (chip)
        moved(*chip, changed);
}

void SolventSoluteGame::pressDone()
{
    if (ExamAttempt::isActive(this)) {
        m_board.recordExamRound();
        if (m_board.placedCount() < 2 || m_board.isLast()) {
            ExamAttempt::report(this, m_board.examSolved(), SolventSoluteBoard::kRounds);
            return;
        }
        m_board.nextRound();
        refresh();
        return;
    }
    if (m_cycle.feedback() == FeedbackState::correct)
        return;
    const bool solved = m_board.solved();
    m_marked = {};
    if (!solved)
        for (int chip : m_board.misplacedChips())
            m_marked[size_t(chip)] = true;
    m_cycle.pressRound({}, solved,
                       m_board.isLast() ? std::function<void()>() : [this] {
                           m_board.nextRound();
                           m_marked = {};
                           refresh();
                       });
    refresh();
}

void SolventSoluteGame::refresh()
{
    const SolventRound& round = m_board.current();
    m_counter->setText(QStringLiteral("%1 / %2").arg(m_board.round() + 1).arg(SolventSoluteBoard::kRounds));
    m_name->setText(round.name);
    if (!m_picture || m_picture->objectName() != round.pic) {
        delete m_picture;
        m_picture = new EmojiIcon(round.pic, 116);
        m_picture->setObjectName(round.pic);
        m_picture->setParentItem(m_pictureBox);
    }
    for (int z = 0; z < 2; ++z)
        static_cast<TintedTarget*>(m_zones[size_t(z)])
            ->setFill(m_zoneHover[size_t(z)] ? [z] {
                  QColor c = overWhite(kZoneColors[size_t(z)], 0.18);
                  c.setAlphaF(0.7f);
                  return c;
              }()
                                             : whiteAt(0.45));
    static_cast<TintedTarget*>(m_tray)->setFill(whiteAt(m_trayHover ? 0.75 : 0.55));

    for (int c = 0; c < 2; ++c) {
        DragSource* source = m_chips[size_t(c)];
        ChoicePill* face = m_chipFaces[size_t(c)];
        face->label()->setText(m_board.chipText(c));
        const bool selected = !m_board.zoneOf(c) && m_board.selected() == c;
        ChoicePill::Look look;
        look.borderWidth = 2.5;
        if (selected) {
            look.fill = overWhite(AppColors::orange, 0.18);
            look.border = QColor::fromRgba(AppColors::orange);
        } else if (m_marked[size_t(c)]) {
            look.fill = overWhite(AppColors::red, 0.14);
            look.border = QColor::fromRgba(AppColors::red);
            look.borderWidth = 3.5;
        }
        face->setLook(look);
        face->updateGeometry();
        const auto zone = m_board.zoneOf(c);
        QGraphicsItem* home = zone ? static_cast<QGraphicsItem*>(m_zoneBoxes[size_t(*zone)])
                                   : static_cast<QGraphicsItem*>(m_trayBox);
        if (source->parentItem() != home && !source->isDragging())
            source->setParentItem(home);
    }
    for (int z = 0; z < 2; ++z)
        layoutZone(z, m_zoneBoxes[size_t(z)]->rect());
    layoutTray(m_trayBox->rect());
    m_pictureBox->updateGeometry();

    const bool exam = ExamAttempt::isActive(this);
    std::vector<DotRow::Dot> dots;
    for (int i = 0; i < SolventSoluteBoard::kRounds; ++i) {
        if (i == m_board.round())
            dots.push_back({{20, 10}, QColor::fromRgba(AppColors::blue)});
        else if (i < m_board.round())
            dots.push_back({{10, 10}, QColor::fromRgba(exam ? AppColors::yellow : AppColors::green)});
        else
            dots.push_back({{10, 10}, Qt::white});
    }
    m_dots->setDots(std::move(dots));
    m_banner->setTexts(m_board.isLast() ? m_successLabel : round.fact,
                       ActivityFeedbackBanner::defaultWrongText(), {});
}

void registerSolventSoluteKind()
{
    registerActivityKind(QStringLiteral("solvent_solute"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             return new SolventSoluteGame(c.title, c.successLabel, c.inputs,
                                                          c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel
