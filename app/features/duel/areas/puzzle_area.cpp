#include "app/features/duel/areas/puzzle_area.h"

#include "app/core/content/content_store.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/duel/areas/older_area_parts.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "app/state/duel/duel_controller.h"
#include "platform/ui/image/image_decode.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {

namespace ui = platform::ui;

// The board: nine tiles cut from the picture, drawn in one item; taps swap through `tap`.
class PuzzleBoard : public QGraphicsWidget {
public:
    explicit PuzzleBoard(QImage picture)
        : m_picture(std::move(picture))
    {
        setObjectName(QStringLiteral("duel-puzzle-board"));
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    void set(const QList<int>& arrangement, std::optional<int> selected, bool finished,
             std::function<void(int)> tap)
    {
        m_arrangement = arrangement;
        m_selected = selected;
        m_finished = finished;
        m_tap = std::move(tap);
        update();
    }
    // Draws the whole picture instead of tiles (the goal).
    void setWhole(bool whole) { m_whole = whole; }
    QRectF square() const
    {
        const double side = std::min(size().width(), size().height());
        return QRectF((size().width() - side) / 2, (size().height() - side) / 2, side, side);
    }
    QRectF tileRect(int i) const
    {
        const QRectF sq = square().adjusted(3, 3, -3, -3);
        const double t = sq.width() / 3;
        return QRectF(sq.left() + (i % 3) * t, sq.top() + (i / 3) * t, t, t);
    }
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF&) const override
    {
        return which == Qt::MinimumSize ? QSizeF(120, 120) : QSizeF(360, 360);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF sq = square();
        QPainterPath outline;
        outline.addRoundedRect(sq, 18, 18);
        p->fillPath(outline.translated(0, 5), QColor::fromRgba(AppColors::ink));
        p->fillPath(outline, Qt::white);
        p->save();
        p->setClipPath(outline);
        if (m_whole && !m_picture.isNull()) {
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            ui::paintCover(p, m_picture, sq);
        }
        for (int i = 0; !m_whole && i < m_arrangement.size(); ++i) {
            const int part = m_arrangement[i];
            const QRectF r = tileRect(i);
            if (!m_picture.isNull()) {
                const QPointF align((part % 3) - 1, (part / 3) - 1);
                p->save();
                p->setRenderHint(QPainter::SmoothPixmapTransform);
                ui::paintCover(p, m_picture, r, align, 3);
                p->restore();
            }
            const bool chosen = m_selected == i;
            p->setPen(QPen(QColor::fromRgba(chosen ? AppColors::orange : AppColors::ink),
                           chosen ? 3.5 : 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            if (part == i) {
                const QRectF check(r.right() - 18, r.top() + 3, 15, 15);
                p->setPen(Qt::NoPen);
                p->setBrush(QColor::fromRgba(AppColors::green));
                p->drawEllipse(check);
                p->setPen(QPen(Qt::white, 2));
                p->drawPolyline(QPolygonF({check.topLeft() + QPointF(4, 7.5),
                                           check.topLeft() + QPointF(6.5, 10.5),
                                           check.topLeft() + QPointF(11, 4.5)}));
            }
        }
        p->restore();
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), m_whole ? 2.5 : 3));
        p->setBrush(Qt::NoBrush);
        p->drawPath(outline);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->accept();
        if (m_finished || !m_tap)
            return;
        for (int i = 0; i < m_arrangement.size(); ++i)
            if (tileRect(i).contains(event->pos())) {
                m_tap(i);
                return;
            }
    }

private:
    QImage m_picture;
    QList<int> m_arrangement;
    std::optional<int> m_selected;
    bool m_finished = false;
    bool m_whole = false;
    std::function<void(int)> m_tap;
};

// A rounded bar filled from the left.
class ProgressBar : public QGraphicsWidget {
public:
    ProgressBar(quint32 colour, double fill, const QString& key)
        : m_colour(colour)
        , m_fill(fill)
    {
        setObjectName(key);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    double fill() const { return m_fill; }
    QSizeF sizeHint(Qt::SizeHint, const QSizeF&) const override { return {120, 14}; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r(QPointF(1, 1), size() - QSizeF(2, 2));
        QPainterPath path;
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p->fillPath(path, Qt::white);
        p->save();
        p->setClipPath(path);
        p->fillRect(QRectF(r.left(), r.top(), r.width() * m_fill, r.height()),
                    QColor::fromRgba(m_colour));
        p->restore();
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p->drawPath(path);
    }

private:
    quint32 m_colour;
    double m_fill;
};

QGraphicsWidget* scoreRow(const QString& name, bool translate, int placed, quint32 colour,
                          const QString& key)
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* who = areaText(translate ? name : QString(),
                         AppText::body(15, {.color = AppColors::ink, .weight = 800}));
    if (!translate)
        who->setText(name);
    row->addFlex(who);
    auto* count = areaText(QString(), AppText::display(20, {.color = colour, .weight = 900}), 1,
                           false, key + QStringLiteral("-count"));
    count->setText(QString::number(placed) + QStringLiteral("/9"));
    row->add(count);
    column->add(row);
    column->add(new ProgressBar(colour == AppColors::orangeDeep ? AppColors::orange : colour,
                                puzzleBarFill(placed), key + QStringLiteral("-bar")));
    return column;
}

class PuzzleBody : public DuelLiveView {
public:
    PuzzleBody(const DuelState& state, PuzzleActions actions)
        : m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("duel-puzzle-area"));
        setState(state);
    }
    void setState(const DuelState& s) override
    {
        const std::optional<QString> path = puzzlePicture(s);
        Face f{path, s.arrangement, s.selectedTile, s.oppScore,
               s.opponent ? std::optional<QString>(s.opponent->name) : std::nullopt};
        if (child() && f == m_face)
            return;
        m_face = f;
        setChild(build(s, path));
    }

private:
    struct Face {
        std::optional<QString> path;
        QList<int> arrangement;
        std::optional<int> selected;
        int opp = 0;
        std::optional<QString> oppName;
        bool operator==(const Face&) const = default;
    };

    QImage picture(const QString& path)
    {
        if (path != m_picturePath) {
            m_picturePath = path;
            m_picture = m_actions.loadPicture
                            ? m_actions.loadPicture(path)
                            : service(contentStoreServiceProvider).image(path).load();
        }
        return m_picture;
    }

    QGraphicsWidget* build(const DuelState& s, const std::optional<QString>& path)
    {
        if (!path)
            return new ui::SizedBox(QSizeF(0, 0));
        const bool finished = puzzleFinished(s);
        auto* board = new PuzzleBoard(picture(*path));
        board->set(s.arrangement, s.selectedTile, finished, m_actions.tap);
        auto* boardStack = new ui::Stack;
        boardStack->add(board);
        if (finished) {
            auto* done = new ui::Column;
            done->setCrossAlign(ui::CrossAlign::Center);
            done->setSpacing(6);
            done->add(areaText(QStringLiteral("🎆"), AppText::body(40)));  // l10n: source only
            done->add(areaText(QStringLiteral("Дууслаа!"),
                               AppText::display(26, {.color = AppColors::white, .weight = 900}), 1,
                               true, QStringLiteral("duel-puzzle-done")));
            QColor veil = QColor::fromRgba(AppColors::ink);
            auto* cover = areaBox(new ui::Align(Qt::AlignCenter, done),
                                  AreaBox{qRgba(veil.red(), veil.green(), veil.blue(), 140),
                                          0x00000000, 0, 18, 0, QMarginsF()},
                                  QStringLiteral("duel-puzzle-finished"));
            boardStack->add(cover);
        }

        auto* side = new ui::Column;
        side->setSpacing(10);
        side->setCrossAlign(ui::CrossAlign::Stretch);
        side->setMainAlign(ui::MainAlign::Center);
        side->add(areaText(QStringLiteral("ЗОРИЛТ"),
                           AppText::body(10, {.color = AppColors::muted, .weight = 900})));
        auto* goal = new PuzzleBoard(picture(*path));
        goal->setWhole(true);
        goal->set({}, std::nullopt, true, {});
        goal->setObjectName(QStringLiteral("duel-puzzle-goal"));
        side->add(new ui::SizedBox(QSizeF(-1, 130), goal));
        side->add(scoreRow(QStringLiteral("Би"), true, s.myPlaced(), AppColors::orangeDeep,
                           QStringLiteral("duel-puzzle-mine")));
        const bool named = s.opponent && !s.opponent->name.isEmpty();
        side->add(scoreRow(named ? s.opponent->name : QStringLiteral("Тэр"), !named, s.oppScore,
                           AppColors::blue, QStringLiteral("duel-puzzle-theirs")));
        side->add(areaText(QStringLiteral("Хоёр хэсэг дээр дараад солино 👆"),
                           AppText::body(11.5, {.color = AppColors::muted, .weight = 700}), 2));

        auto* row = new ui::Row;
        row->setSpacing(18);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(boardStack, 11);
        row->addFlex(side, 8);
        return row;
    }

    PuzzleActions m_actions;
    Face m_face;
    QString m_picturePath;
    QImage m_picture;
};

}  // namespace

DuelLiveView* makePuzzleArea(const DuelState& state, PuzzleActions actions)
{
    return new PuzzleBody(state, std::move(actions));
}

QGraphicsWidget* makePuzzleArea(const DuelState& state,
                                const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    PuzzleActions actions;
    actions.tap = [weak](int position) {
        if (auto c = weak.lock())
            c->puzzleTap(position);
    };
    return makePuzzleArea(state, std::move(actions));
}

}  // namespace zirvel
