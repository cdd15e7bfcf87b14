#include "app/features/activities/content/chem_build/molecule_builder.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/chem_build/bonds_painter.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/chem_build/element_tray.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

const QColor kBlue = QColor::fromRgba(0xFF3D84C6);
const QColor kRed = QColor::fromRgba(0xFFD94B3D);

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}

}  // namespace

// The drop zone: a soft box with a dashed border that turns blue while a tray atom is over it.
class MoleculeZone : public DropTarget {
public:
    explicit MoleculeZone(MoleculeBuilder* game)
        : m_game(game)
    {
        setObjectName(QStringLiteral("molecule-zone"));
        setFlag(ItemHasNoContents, false);
        setWillAccept([this](const DragInfo& info) {
            m_game->trayHover(zonePoint(info));
            return true;
        });
        setOnMove([this](const DragInfo& info) { m_game->trayHover(zonePoint(info)); });
        setOnLeave([this](const DragInfo&) { m_game->trayLeave(); });
        setOnAccept([this](const DragInfo& info) {
            m_game->trayLeave();
            if (const auto p = zonePoint(info))
                m_game->dropAtom(info.payload.toString(), *p);
        });
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const bool over = m_game->dragOver();
        const double width = over ? 3 : 2;
        const QRectF box = rect();
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(Qt::white, over ? 0.6 : 0.45));
        painter->drawRoundedRect(box, 28, 28);
        QPainterPath outline;
        outline.addRoundedRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2), 28, 28);
        painter->setPen(QPen(over ? kBlue : withAlpha(QColor::fromRgba(AppColors::ink), 0.25),
                             width, Qt::SolidLine, Qt::FlatCap));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(biokit::dashedOutline(outline, 12, 8));
    }

private:
    // The dragged ball's centre in zone coordinates; none before the zone has a size.
    std::optional<QPointF> zonePoint(const DragInfo& info) const
    {
        if (!m_game->board().zoneSize())
            return std::nullopt;
        return mapFromScene(info.pointer);
    }

    MoleculeBuilder* m_game;
};

// One atom on the board: a tap deletes it, a drag moves its cluster.
class PlacedAtomView : public GestureArea {
public:
    PlacedAtomView(MoleculeBuilder* game, const PlacedAtom& atom)
        : m_game(game)
        , m_id(atom.id)
        , m_symbol(atom.symbol)
        , m_color(atom.color)
    {
        setObjectName(QStringLiteral("placed-atom/") + m_id);
        setFlag(ItemHasNoContents, false);
        resize(48, 48);
        setTransformOriginPoint(24, 24);
        setPanSlop(4);
        m_scale.onChanged([this] { setScale(m_scale.value()); });
        setOnTap([this] { m_game->tapAtom(m_id); });
        setOnPanStart([this](QPointF local) {
            m_last = mapToItem(m_game->zone(), local);
            m_game->panAtomStart(m_id);
        });
        setOnPanUpdate([this](const PanUpdate& u) {
            const QPointF now = mapToItem(m_game->zone(), u.local);
            const QPointF delta = now - m_last;
            m_last = now;
            m_game->panAtomUpdate(delta);
        });
        setOnPanEnd([this](const PanEnd& e) {
            if (e.cancelled)
                m_game->panAtomCancel();
            else
                m_game->panAtomEnd();
        });
    }

    // Its larger bounds leave the scene's index while it is still itself.
    ~PlacedAtomView() override { prepareGeometryChange(); }

    void setMarked(bool marked)
    {
        if (marked == m_marked)
            return;
        m_marked = marked;
        update();
    }

    void setGlow(std::optional<QColor> glow)
    {
        if (glow == m_glow)
            return;
        m_glow = glow;
        m_scale.animateTo(glow ? 1.18 : 1.0);
        update();
    }

    // The glow, the ball's shadow and the mark's ring, whichever is shown.
    QRectF boundingRect() const override
    {
        const QRectF r = rect();
        return glowingAtomSphereArea(r) | r.adjusted(-6, -6, 6, 6);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (m_glow)
            paintShadow(painter, ShadowShape::ellipse(r), atomGlow(*m_glow));
        paintAtomSphere(*painter, r, m_symbol, m_color);
        if (m_marked) {
            painter->setPen(QPen(kRed, 3.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(r.adjusted(-3, -3, 3, 3));
        }
    }

private:
    MoleculeBuilder* m_game;
    QString m_id;
    QString m_symbol;
    QColor m_color;
    std::optional<QColor> m_glow;
    bool m_marked = false;
    QPointF m_last;
    AnimatedValue<double> m_scale{1.0, std::chrono::milliseconds(140),
                                  platform::time::curves::easeOutBack};
};

MoleculeBuilder::MoleculeBuilder(QString title, QString successLabel, MoleculeTarget target,
                                 ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                 QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_successLabel(std::move(successLabel))
    , m_target(std::move(target))
    , m_board(m_target.expectedCounts, m_target.expectedDegree)
    , m_back(backButton)
    , m_cycle(this)
{
    setObjectName(QStringLiteral("molecule-builder"));
    m_title = new FitText(std::move(title),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(2);
    adopt(m_title);

    m_zone = new MoleculeZone(this);
    m_zone->setParentItem(this);
    m_hint = new FitText(QStringLiteral("Атомыг чирээд өөр атом дээр тавихад холбогдоно"),
                         AppText::body(15, {.color = AppColors::ink, .weight = 700}));
    m_hint->setTextAlign(Qt::AlignCenter);
    m_hint->setMaxLines(2);
    m_hint->setMinFontSize(10);
    m_hint->setAcceptedMouseButtons(Qt::NoButton);
    m_hint->setParentItem(m_zone);
    m_bonds = new PainterView({}, m_zone);
    m_bonds->setAcceptedMouseButtons(Qt::NoButton);

    m_tray = new ElementTray(QColor::fromRgba(0xFFFFF1DD));
    std::vector<ElementChip*> chips;
    for (const QString& symbol : m_target.trayElements)
        chips.push_back(new ElementChip(symbol, builderElementColor(symbol), 48));
    m_tray->setChips(std::move(chips));
    adopt(m_tray);

    m_banner = new ActivityFeedbackBanner(
        FeedbackState::none, m_successLabel, ActivityFeedbackBanner::defaultWrongText(),
        QStringLiteral("Энэ атомын хажууд сул зай алга. Өөр атом дээр тавиарай."));
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("molecule-done"), [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
    boardChanged();
}

MoleculeBuilder::~MoleculeBuilder() = default;

QGraphicsWidget* MoleculeBuilder::zone() const
{
    return m_zone;
}

void MoleculeBuilder::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const bool tall = std::isfinite(h) && h >= kTallHeight;
    if (tall != m_tall || m_tray->chips().empty() || !m_board.zoneSize()) {
        m_tall = tall;
        for (ElementChip* chip : m_tray->chips())
            chip->setLook(chipSide(), m_tall ? 12 : 10);
        m_hint->setStyle(AppText::body(m_tall ? 17 : 15, {.color = AppColors::ink, .weight = 700}));
        m_tray->updateGeometry();
    }
    const double titleHeight = measure(m_title, QSizeF(w - 180, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 24, std::max(0.0, w - 180),
                          titleHeight));

    // The board starts under the pill's band.
    const double headerBottom = content.top() + 24 + titleHeight;
    const double top =
        std::max(72.0, headerBottom - content.top() + feedbackBandHeight(m_banner, content));
    const QRectF zone(content.left() + 24, content.top() + top, std::max(0.0, w - 48),
                      std::max(0.0, h - top - (m_tall ? 128 : 110)));
    m_zone->setGeometry(zone);
    m_board.setZoneSize(zone.size());
    const QRectF inner(0, 0, zone.width(), zone.height());
    const double hintHeight = measure(m_hint, QSizeF(std::max(0.0, zone.width() - 32), -1)).height();
    m_hint->setGeometry(QRectF(16, zone.height() - 10 - hintHeight,
                               std::max(0.0, zone.width() - 32), hintHeight));
    m_bonds->setGeometry(inner);

    const double trayWidth = std::max(0.0, w - 96 - 24);
    const double trayHeight = measure(m_tray, QSizeF(trayWidth, -1)).height();
    place(m_tray, QRectF(content.left() + 96, content.bottom() - 18 - trayHeight, trayWidth,
                         trayHeight));

    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 18 - done.height(), done.width(),
                         done.height()));
    syncAtoms();
}

void MoleculeBuilder::trayHover(std::optional<QPointF> zonePoint)
{
    const bool wasOver = m_dragOver;
    m_dragOver = true;
    const std::optional<QString> hover = zonePoint ? m_board.hitAtomAt(*zonePoint) : std::nullopt;
    if (!wasOver)
        m_zone->update();
    if (hover != m_hoverId) {
        m_hoverId = hover;
        syncAtoms();
    }
}

void MoleculeBuilder::trayLeave()
{
    if (m_dragOver)
        m_zone->update();
    m_dragOver = false;
    if (m_hoverId) {
        m_hoverId.reset();
        syncAtoms();
    }
}

void MoleculeBuilder::dropAtom(const QString& symbol, QPointF zonePoint)
{
    if (!m_board.zoneSize())
        return;
    if (!m_board.drop(symbol, zonePoint)) {
        // Every side of the atom it came down on is taken: nothing lands on top of another.
        m_cycle.tell();
        return;
    }
    boardChanged();
}

void MoleculeBuilder::tapAtom(const QString& id)
{
    if (m_board.dragging())
        return;
    m_board.remove(id);
    boardChanged();
}

void MoleculeBuilder::panAtomStart(const QString& id)
{
    m_board.panStart(id);
    syncAtoms();
}

void MoleculeBuilder::panAtomUpdate(QPointF zoneDelta)
{
    if (!m_board.dragging())
        return;
    m_board.panUpdate(zoneDelta);
    syncAtoms();
}

void MoleculeBuilder::panAtomEnd()
{
    if (!m_board.dragging())
        return;
    m_board.panEnd();
    boardChanged();
}

void MoleculeBuilder::panAtomCancel()
{
    m_board.panCancel();
    syncAtoms();
}

void MoleculeBuilder::boardChanged()
{
    // Any change of the board answers a red pill and its marks; a success under way stays.
    m_cycle.clearWrong();
    m_marked.clear();
    syncAtoms();
}

void MoleculeBuilder::pressDone()
{
    const bool solved = m_board.solved();
    m_cycle.pressExamFirst(
        [this] {
            const auto [correct, total] = m_board.examScore();
            ExamAttempt::report(this, correct, total);
        },
        solved);
    if (!solved && m_cycle.feedback() == FeedbackState::wrong) {
        m_marked = m_board.wrongAtoms();
        syncAtoms();
    }
}

std::optional<QColor> MoleculeBuilder::glowOf(const QString& id) const
{
    if (m_board.dragOutside() && m_board.grabbed() == id)
        return kRed;
    if (m_hoverId == id || m_board.nearIds().contains(id))
        return kBlue;
    return std::nullopt;
}

void MoleculeBuilder::syncAtoms()
{
    QSet<QString> live;
    int z = 1;
    for (const PlacedAtom& atom : m_board.atoms()) {
        live.insert(atom.id);
        PlacedAtomView*& view = m_atomViews[atom.id];
        if (!view) {
            view = new PlacedAtomView(this, atom);
            view->setParentItem(m_zone);
        }
        view->setZValue(++z);
        view->setPos(atom.position - QPointF(24, 24));
        view->setGlow(glowOf(atom.id));
        view->setMarked(m_marked.contains(atom.id));
    }
    for (auto it = m_atomViews.begin(); it != m_atomViews.end();) {
        if (live.contains(it.key())) {
            ++it;
            continue;
        }
        // The view may be the one whose tap removed it: it goes once its event is over.
        it.value()->hide();
        it.value()->deleteLater();
        it = m_atomViews.erase(it);
    }
    m_bonds->setPainter(std::make_shared<BondsPainter>(
        std::make_shared<const std::vector<AtomPlacement>>(m_board.placements()),
        std::make_shared<const std::vector<Bond>>(m_board.bonds())));
}

namespace {

struct BuiltInBuild {
    const char* id;
    const char* title;
    const char* success;
    QMap<QString, int> counts;
    QMap<QString, int> degree;
    QStringList tray;
};

const std::vector<BuiltInBuild>& builtInBuilds()
{
    static const QStringList common{"H", "O", "Na", "Cl", "Al", "C"};
    static const std::vector<BuiltInBuild> builds{
        {"986a6309-953b-4353-8662-ff87668abb96", "Усны молекул бүтээцгээе",
         "Баяр хүргэе! Ус (H₂O) ✨", {{"O", 1}, {"H", 2}}, {{"O", 2}, {"H", 1}}, common},
        {"aaec3e55-4a9d-4083-82a6-ab2ae04f87b2", "Давсны (NaCl) бүтцийг угсарцгаая",
         "Баяр хүргэе! Давс (NaCl) ✨", {{"Na", 1}, {"Cl", 1}}, {{"Na", 1}, {"Cl", 1}}, common},
        {"3af5b427-ba51-4489-a914-7ffe83e6a02e", "Хийжүүлсэн ундааны хийний молекул бүтээцгээе",
         "Баяр хүргэе! Нүүрсхүчлийн хий (CO₂) ✨", {{"C", 1}, {"O", 2}}, {{"C", 2}, {"O", 1}},
         common},
        {"65c87957-36a7-4a3d-b6ff-0832a5a8e0c7", "Шилний (SiO₂) бүтцийг угсарцгаая",
         "Баяр хүргэе! Шил (SiO₂) ✨", {{"Si", 1}, {"O", 2}}, {{"Si", 2}, {"O", 1}},
         common + QStringList{"Si"}},
    };
    return builds;
}

}  // namespace

void registerMoleculeBuiltIns()
{
    for (const BuiltInBuild& b : builtInBuilds()) {
        registerBuiltInActivity(
            QString::fromLatin1(b.id),
            [&b](ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
                return new MoleculeBuilder(QString::fromUtf8(b.title), QString::fromUtf8(b.success),
                                           {b.tray, b.counts, b.degree}, std::move(inputs),
                                           back ? back() : nullptr);
            });
    }
}

void registerMoleculeKind()
{
    registerActivityKind(
        QStringLiteral("molecule"), [](const ActivityBuildContext& c) -> ActivityGame* {
            MoleculeTarget target;
            target.trayElements = content::textList(content::at(*c.data, "trayElements"));
            target.expectedCounts = content::intMap(content::at(*c.data, "expectedCounts"));
            target.expectedDegree = content::intMap(content::at(*c.data, "expectedDegree"));
            if (target.trayElements.isEmpty() || target.expectedCounts.isEmpty())
                return nullptr;
            // A molecule whose element has no chip or no bond count could never be built.
            const QString why = MoleculeBoard(target.expectedCounts, target.expectedDegree)
                                    .whyUnbuildable(target.trayElements);
            if (!why.isEmpty()) {
                ErrorReporter::report(QStringLiteral("UnbuildableMolecule"), why, {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            return new MoleculeBuilder(c.title, c.successLabel, std::move(target), c.inputs,
                                       c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
