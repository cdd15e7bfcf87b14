#include "app/features/activities/content/drag/label_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/drag/drag_tray.h"
#include "app/features/activities/content/kit/sticker_box.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/shadow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <cmath>
#include <utility>

namespace zirvel {

using namespace platform::ui;

namespace {

QColor over(const QColor& c, double alpha)
{
    return QColor::fromRgbF(1 - (1 - c.redF()) * alpha, 1 - (1 - c.greenF()) * alpha,
                            1 - (1 - c.blueF()) * alpha);
}

// The look of a chip: the label on white, or blue-tinted while highlighted.
class LabelChipFace : public StickerBounded<LayoutBox, 14> {
public:
    LabelChipFace(const QString& label, bool roomy)
    {
        m_text = new FitText(
            label, AppText::body(roomy ? 15 : 13, {.color = AppColors::ink, .weight = 800}));
        adopt(m_text);
        setPadding(roomy ? QMarginsF(16, 14, 16, 14) : QMarginsF(14, 12, 14, 12));
    }
    void setHighlighted(bool on)
    {
        m_on = on;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QColor blue = QColor::fromRgba(AppColors::blue);
        stickerBox(painter, rect(), 14, m_on ? over(blue, 0.2) : QColor(Qt::white),
                   m_on ? blue : QColor::fromRgba(AppColors::ink), m_on ? 3.5 : 2.5);
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        // As wide as the label on one line, up to a limit past which it wraps.
        const double natural = measure(m_text).width();
        return measure(m_text, QSizeF(std::min(220.0, std::ceil(natural)), -1));
    }
    void arrange(const QRectF& content) override { place(m_text, content); }

private:
    QString m_label;
    FitText* m_text;
    bool m_on = false;
};

}  // namespace

class LabelChipSource : public DragSource {
public:
    LabelChipSource(LabelGame* game, const QString& id, bool roomy)
        : m_game(game)
        , m_id(id)
    {
        setObjectName(QStringLiteral("label-chip/") + id);
        m_face = new LabelChipFace(game->board().labelFor(id), roomy);
        setContent(m_face);
        setPayload(id);
        setDraggingOpacity(0.32);
        setOnTap([this] { m_game->tapChip(m_id); });
        connect(this, &DragSource::dragStarted, this, [this] { m_game->m_play.dragStarted(); });
    }
    const QString& id() const { return m_id; }
    LabelChipFace* face() const { return m_face; }

private:
    LabelGame* m_game;
    QString m_id;
    LabelChipFace* m_face;
};

namespace {

// The ball the picture draws a particle with, standing for it on its target.
class BallMark final : public Painter {
public:
    explicit BallMark(QColor colour)
        : m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        paintSimSphere(painter, QPointF(size.width() / 2, size.height() / 2), m_colour,
                       0.36 * std::min(size.width(), size.height()));
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const BallMark&>(old).m_colour != m_colour;
    }

private:
    QColor m_colour;
};

// The colour the picture `name` draws the part `id` in, for the parts it draws as balls.
std::optional<QColor> labelPictureBall(const QString& name, const QString& id)
{
    if (name != QLatin1String("atom"))
        return std::nullopt;
    if (id == QLatin1String("proton"))
        return QColor::fromRgba(kProtonColor);
    if (id == QLatin1String("neutron"))
        return QColor::fromRgba(kNeutronColor);
    if (id == QLatin1String("electron"))
        return QColor::fromRgba(kElectronColor);
    return std::nullopt;
}

}  // namespace

// A target: the picture over its slot, tinted blue while a chip hovers over it.
class LabelTargetFace : public StickerBounded<LayoutBox, 22> {
public:
    LabelTargetFace(const LabelTarget& target, bool roomy, std::optional<QColor> ball)
        : m_roomy(roomy)
    {
        const double side = roomy ? 72 : 50;
        if (ball) {
            auto* view = new PainterView(std::make_shared<BallMark>(*ball));
            view->setObjectName(QStringLiteral("label-mark/") + target.id);
            view->setAcceptedMouseButtons(Qt::NoButton);
            m_icon = new SizedBox(QSizeF(side, side), view);
        } else {
            m_icon = new EmojiIcon(target.emoji, side, roomy ? 62 : 44);
        }
        adopt(m_icon);
        m_slotText = new FitText(
            {}, AppText::body(roomy ? 15 : 13, {.color = AppColors::ink, .weight = 800}));
        m_slotText->setMaxLines(2);
        m_slotText->setMinFontSize(8);
        m_slotText->setTextAlign(Qt::AlignCenter);
        adopt(m_slotText);
        setPadding(QMarginsF(8, 12, 8, 12));
    }
    void setState(bool hot, const std::optional<QString>& label, bool marked)
    {
        m_hot = hot;
        m_marked = marked;
        m_filled = label.has_value();
        if (label)
            m_slotText->setText(*label);
        m_slotText->setVisible(m_filled);
        setTransformOriginPoint(rect().center());
        setScale(hot ? 1.03 : 1);
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QColor blue = QColor::fromRgba(AppColors::blue);
        stickerBox(painter, rect(), 22, over(blue, m_hot ? 0.2 : 0.1),
                   m_hot ? blue : QColor::fromRgba(AppColors::ink), m_hot ? 3.5 : 2.5);
        QColor edge = QColor::fromRgba(AppColors::muted);
        if (!m_filled)
            edge.setAlphaF(0.5);
        // A slot the last check found wrong (or left empty) is ringed red until it changes.
        const QColor red = QColor::fromRgba(0xFFD94B3D);
        if (m_marked) {
            painter->setPen(QPen(red, 3));
            painter->setBrush(QColor::fromRgba(0xFFFBE2DF));
        } else {
            painter->setPen(QPen(m_filled ? QColor::fromRgba(AppColors::ink) : edge, 2));
            painter->setBrush(m_filled ? QColor(Qt::white) : QColor::fromRgba(AppColors::cream));
        }
        painter->drawRoundedRect(m_slot.adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
        if (!m_filled) {
            painter->setFont(AppText::display(18, {.weight = 900}).font());
            painter->setPen(m_marked ? red : QColor::fromRgba(AppColors::muted));
            painter->drawText(m_slot, Qt::AlignCenter, QStringLiteral("?"));
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 200;
        return {w, measure(m_icon).height() + 12 + slotHeight()};
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF icon = measure(m_icon);
        place(m_icon, QRectF(content.center().x() - icon.width() / 2, content.top(), icon.width(),
                             icon.height()));
        m_slot = QRectF(content.left(), content.top() + icon.height() + 12, content.width(),
                        slotHeight());
        place(m_slotText, m_slot.adjusted(6, 2, -6, -2));
        setTransformOriginPoint(rect().center());
    }

private:
    double slotHeight() const { return m_roomy ? 50 : 42; }
    bool m_roomy;
    QGraphicsWidget* m_icon;
    FitText* m_slotText;
    QRectF m_slot;
    bool m_hot = false;
    bool m_marked = false;
    bool m_filled = false;
};

class LabelTargetView : public DropTarget {
public:
    LabelTargetView(LabelGame* game, const LabelTarget& target, bool roomy)
        : m_id(target.id)
    {
        setObjectName(QStringLiteral("label-target/") + target.id);
        m_face = new LabelTargetFace(target, roomy, labelPictureBall(game->m_pictureName, target.id));
        game->m_play.holdPlace(this, m_face, target.id,
                               [game, id = target.id] { game->tapTarget(id); });
    }
    const QString& id() const { return m_id; }
    void refresh(const LabelGame& game)
    {
        const auto chip = game.board().chipIn(m_id);
        m_face->setState(game.hoverTarget() == m_id || isHovered(),
                         chip ? std::optional<QString>(game.board().labelFor(*chip)) : std::nullopt,
                         game.board().marks().marked(m_id));
    }

private:
    QString m_id;
    LabelTargetFace* m_face;
};

// The tray's chips, each hidden once placed and blue while picked.
class LabelTray : public DragTray {
public:
    LabelTray(LabelGame* game, bool roomy)
        : DragTray({.name = QStringLiteral("label-tray"),
                    .emptyText = QStringLiteral("Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!")})
    {
        for (const QString& id : game->board().trayOrder()) {
            auto* chip = new LabelChipSource(game, id, roomy);
            m_chips.push_back(chip);
            addCard(chip);
        }
    }
    void refresh(const LabelGame& game)
    {
        for (LabelChipSource* chip : m_chips) {
            chip->setVisible(game.board().inTray(chip->id()));
            chip->face()->setHighlighted(game.selectedChip() == chip->id());
        }
        showCards(game.board().trayEmpty());
    }

private:
    std::vector<LabelChipSource*> m_chips;
};

namespace {

std::vector<QString> shuffledIds(const std::vector<LabelTarget>& targets)
{
    std::vector<QString> ids;
    for (const LabelTarget& t : targets)
        ids.push_back(t.id);
    platform::app::unseededRandom().shuffle(ids);
    return ids;
}

// The whole a game's targets are parts of, drawn from its name; none for a name not known.
QGraphicsWidget* labelPicture(const QString& name)
{
    if (name != QLatin1String("atom"))
        return nullptr;
    // A lithium atom: three protons and four neutrons in the nucleus, three electrons on two
    // shells, standing still while the learner reads it.
    auto* view = new PainterView(std::make_shared<AtomPainter>(3, 4, 3, 0.0));
    view->setObjectName(QStringLiteral("label-picture"));
    view->setAcceptedMouseButtons(Qt::NoButton);
    return view;
}

}  // namespace

LabelGame::LabelGame(QString title, QString successLabel, std::vector<LabelTarget> targets,
                     ActivityGameInputs inputs, QGraphicsWidget* backButton, QGraphicsItem* parent,
                     QString picture)
    : ActivityGame(std::move(inputs), parent)
    , m_successLabel(std::move(successLabel))
    , m_board(targets, shuffledIds(targets))
    , m_back(backButton)
{
    setObjectName(QStringLiteral("label-game"));
    m_title = new FitText(std::move(title),
                          AppText::display(21, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
    if ((m_picture = labelPicture(picture)))
        m_pictureName = picture;
    if (m_picture)
        adopt(m_picture);
    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_successLabel,
                                          ActivityFeedbackBanner::defaultWrongText(), {});
    m_play.cycle().setBanner(m_banner);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("label-done"), [this] { pressDone(); });
}

void LabelGame::arrange(const QRectF& content)
{
    const double w = content.width();
    m_layout = labelLayout(w, content.height(), int(m_board.targets().size()));
    if (m_builtRoomy != m_layout.roomy) {
        // Sizes follow the layout; a resize across it builds the targets and chips again.
        m_builtRoomy = m_layout.roomy;
        for (LabelTargetView* t : std::exchange(m_targets, {}))
            discard(t);
        discard(m_tray);
        for (const LabelTarget& t : m_board.targets())
            m_targets.push_back(adopted(new LabelTargetView(this, t, m_layout.roomy)));
        m_tray = adopted(new LabelTray(this, m_layout.roomy));
    }
    const double th = measure(m_title, QSizeF(w, -1)).height();
    LayoutBox::place(m_title, QRectF(content.left(), content.top() + 20, w, th));
    // The board starts under the pill's band.
    const double headerBottom = content.top() + 20 + th;
    const double bandBottom = headerBottom + feedbackBandHeight(m_banner, content);
    const auto rowOf = [&] {
        QRectF r = m_layout.row.translated(content.topLeft());
        if (r.top() < bandBottom)
            r.setTop(std::min(bandBottom, r.bottom()));
        return r;
    };
    QRectF row = rowOf();
    // The whole stands over the row in the page's room above it on a tall window, and as the
    // row's first cell on a short one.
    if (m_picture) {
        constexpr double kGap = 8;
        QRectF at;
        if (m_layout.roomy) {
            const double top = std::max(bandBottom, content.top() + 20 + th + kGap);
            const double side = std::min(row.top() - kGap - top, 220.0);
            at = QRectF(content.left() + (w - side) / 2, row.top() - kGap - side, side, side);
        } else {
            const double side = std::min({row.height(), row.width() / 4, 220.0});
            at = QRectF(row.left(), row.top() + (row.height() - side) / 2, side, side);
            row.setLeft(row.left() + side + 12);
        }
        m_picture->setVisible(at.height() >= 64);
        if (m_picture->isVisible())
            LayoutBox::place(m_picture, at);
        else if (!m_layout.roomy)
            row = rowOf();
    }
    const int n = int(m_targets.size());
    const double cw = n ? (row.width() - 12 * (n - 1)) / n : 0;
    for (int i = 0; i < n; ++i) {
        const double h = std::min(row.height(), measure(m_targets[i], QSizeF(cw, -1)).height());
        LayoutBox::place(m_targets[i], QRectF(row.left() + i * (cw + 12),
                                              row.top() + (row.height() - h) / 2, cw, h));
    }
    LayoutBox::place(m_tray, m_layout.tray.translated(content.topLeft()));
    placeFeedbackPill(m_banner, content, headerBottom);
    placeFrameCorners(content, m_back, m_done);
    refresh();
}

void LabelGame::tapChip(const QString& chipId)
{
    m_play.tapCard(chipId);
}

void LabelGame::tapTarget(const QString& targetId)
{
    if (m_play.placePicked(targetId))
        return;
    if (m_board.chipIn(targetId)) {
        m_board.returnChip(targetId);
        m_play.moved();
    }
}

void LabelGame::place(const QString& chipId, const QString& targetId)
{
    m_play.place(chipId, targetId);
}

void LabelGame::pressDone()
{
    m_play.pressDone(int(m_board.targets().size()));
}

void LabelGame::refresh()
{
    for (LabelTargetView* t : m_targets)
        t->refresh(*this);
    if (m_tray)
        m_tray->refresh(*this);
}

void registerLabelKind()
{
    registerActivityKind(
        QStringLiteral("label"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<LabelTarget> targets = content::records<LabelTarget>(*c.data, "targets");
            if (targets.size() < 2)
                return nullptr;
            QSet<QString> ids;
            for (const LabelTarget& t : targets)
                ids.insert(t.id);
            // Two targets under one id share one chip, so one slot always stays empty.
            if (ids.size() != int(targets.size())) {
                ErrorReporter::report(QStringLiteral("UnwinnableLabel"),
                                      QStringLiteral("label targets share an id"), {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            return new LabelGame(c.title, c.successLabel, std::move(targets), c.inputs,
                                 c.backButton ? c.backButton() : nullptr, nullptr,
                                 content::str(*c.data, "picture"));
        });
}

}  // namespace zirvel
