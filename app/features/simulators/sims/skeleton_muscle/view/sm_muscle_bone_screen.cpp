// The muscle and bone modes of the skeleton and muscle screen: the arm with its two muscles, the
// forearm as a lever, and the bone bench with its three stations and the press stand, each with
// its control panel. Every part that moves under a finger or on the clock (the pictures, the
// pills, the value texts, the sliders and the drive segments) is built once per layout and
// renewed in place.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_composition.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_mode_texts.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_corner.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_lever_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_stand_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_station_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <array>

namespace zirvel {

namespace ui = platform::ui;
using namespace sm;

namespace {

constexpr quint32 kStationWhite = 0xFFFFFBF5;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kBrown = 0xFF6B4F3F;
constexpr quint32 kGrey = 0xFF8A7F78;
constexpr quint32 kContracted = 0xFFA52A22;
constexpr quint32 kRelaxed = 0xFFE59A91;
constexpr quint32 kStone = 0xFF8D969C;
constexpr quint32 kCollagen = 0xFFE7B93E;

constexpr std::array<SmMuscle, 2> kMuscles{SmMuscle::biceps, SmMuscle::triceps};

QString muscleKey(SmMuscle m)
{
    return m == SmMuscle::biceps ? QStringLiteral("biceps") : QStringLiteral("triceps");
}

QString driveKey(SmDrive d)
{
    static const char* names[] = {"biceps", "rest", "triceps"};
    return QString::fromLatin1(names[int(d)]);
}

QString boneKey(SmBoneKind k)
{
    static const char* names[] = {"vinegar", "normal", "heated"};
    return QString::fromLatin1(names[int(k)]);
}

// A picture that starts `top` below the top of its area.
QGraphicsWidget* belowTop(QGraphicsWidget* picture, double top)
{
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->addSpacing(top);
    column->addFlex(picture, 1);
    return column;
}

// The bone bench: the row of station cards 0.34 of the stage's height (64 to 96 px) over the
// stand card, 6 apart.
class SmBenchColumn final : public ui::LayoutBox {
public:
    SmBenchColumn(QGraphicsWidget* stations, QGraphicsWidget* stand)
        : m_stations(adopted(stations))
        , m_stand(adopted(stand))
    {
        setObjectName(QStringLiteral("sm-bench"));
    }
    static double stationHeight(double height) { return std::clamp(0.34 * height, 64.0, 96.0); }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        const double h = stationHeight(content.height());
        place(m_stations, QRectF(content.topLeft(), QSizeF(content.width(), h)));
        place(m_stand, QRectF(content.left(), content.top() + h + 6, content.width(),
                              std::max(0.0, content.height() - h - 6)));
    }

private:
    QGraphicsWidget* m_stations;
    QGraphicsWidget* m_stand;
};

}  // namespace

// ---- Small controls of these panels ----

// A text of one line in a box 1.45 of its size high; one that may take more lines takes them in
// both layouts and is as high as its lines at the width it is given.
QGraphicsWidget* BioSkeletonMuscleSimulator::line(const QString& text, const QString& key, double size,
                                                  quint32 colour, int lines, FitText** shown)
{
    const double s = textSize(size);
    FitText* fit = bioFitText(text, s, 900, colour, lines, minSize(7));
    fit->setObjectName(key);
    if (shown)
        *shown = fit;
    if (lines > 1)
        return fit;
    return bioSized(fit, -1, 1.45 * s);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::note(const char* source, const QString& key)
{
    return simBarText(bioSay(source), AppText::body(textSize(10.5), {.color = kBrown, .weight = 700}), 8,
                      minSize(8), 1, key);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::button(const QString& label, std::function<void()> onTap,
                                                    const QString& key, double height)
{
    return bioSized(new BioButton({.label = label,
                                   .onTap = std::move(onTap),
                                   .fontSize = textSize(11.5),
                                   .maxLines = 1,
                                   .key = key,
                                   .wholeWords = true,
                                   .leastSize = 7}),
                    -1, height);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::muscleChips()
{
    const SmMuscleScene scene = m_controller->muscleScene();
    auto* row = new ui::Row;
    row->add(chip(bioSay("Хос булчин"), scene == SmMuscleScene::pair, QStringLiteral("sm-mscene-pair"),
                  [this] { m_controller->setMuscleScene(SmMuscleScene::pair); }));
    row->addSpacing(4);
    row->add(chip(bioSay("Хөшүүрэг"), scene == SmMuscleScene::lever, QStringLiteral("sm-mscene-lever"),
                  [this] { m_controller->setMuscleScene(SmMuscleScene::lever); }));
    return row;
}

// ---- Muscle pair ----

QGraphicsWidget* BioSkeletonMuscleSimulator::armStage()
{
    auto* view = picture(
        [this] { return std::make_shared<SmArmPainter>(SmArmPainter::of(m_controller->arm(), compact())); },
        QStringLiteral("sm-arm-picture"));
    m_stage = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("sm-stage"));
    area->setContent(belowTop(view, kSmArmTop));
    area->setPanFromPress(true);
    // The forearm follows the finger about the elbow.
    area->setOnPanStart([this, area](QPointF at) { m_controller->armPan(at, area->size()); });
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) { m_controller->armPan(u.local, area->size()); });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->armRelease(); });

    auto* stack = new ui::PositionedStack;
    stack->add(area);
    placeCorner(stack, muscleChips(), Qt::AlignLeft | Qt::AlignTop);
    // The elbow's angle, or red while a push the switched-off muscle would make is refused.
    auto* pill = new BioChip(QString(), true);
    pill->setObjectName(QStringLiteral("sm-angle"));
    keepRenewed(pill, [this, pill] {
        const SmArm& arm = m_controller->arm();
        const bool refused = smArmRefusalShown(arm);
        pill->setObjectName(refused ? QStringLiteral("sm-arm-stop") : QStringLiteral("sm-angle"));
        pill->setColours(refused ? AppColors::white : AppColors::ink,
                         refused ? std::optional<quint32>(kRed) : std::nullopt);
        pill->setLabel(smArmPill(arm));
    });
    placeCorner(stack, pill, Qt::AlignLeft | Qt::AlignBottom);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(stageCard(stack), 64);
    row->addSpacing(6);
    row->addFlex(armSideCard(), 36);
    return row;
}

QGraphicsWidget* BioSkeletonMuscleSimulator::armSideCard()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(musclePanel(SmMuscle::biceps));
    col->addSpacing(6);
    col->add(musclePanel(SmMuscle::triceps));
    col->addSpacing(6);
    col->addFlex(note("Шөрмөс булчинг ястай холбож, булчингийн хүчийг ясанд дамжуулна. Шөрмөс агшдаггүй.",
                      QStringLiteral("sm-tendon-note")),
                 1);
    auto* card = bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 16,
                          QMarginsF(8, 6, 8, 6));
    card->setObjectName(QStringLiteral("sm-side"));
    return card;
}

// One muscle's name, its state (dark red contracted, brown relaxed, grey off) and its belly's
// length as a bar, renewed in place as the arm moves.
QGraphicsWidget* BioSkeletonMuscleSimulator::musclePanel(SmMuscle muscle)
{
    const auto colour = [this, muscle] {
        const SmArm& arm = m_controller->arm();
        if (!arm.isOn(muscle))
            return kGrey;
        return arm.active == muscle ? kContracted : kBrown;
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(smMuscleName(muscle).toUpper(), 11.0));
    const QString key = QStringLiteral("sm-state-") + muscleKey(muscle);
    FitText* text = nullptr;
    // Up to three lines: the longer languages' states stand whole in the narrow card.
    col->add(line(m_controller->arm().stateOf(muscle), key, 10.5, colour(), 3, &text));
    live(text, [this, muscle] { return m_controller->arm().stateOf(muscle); });
    keepRenewed(text, [text, colour] {
        TextStyle style = text->style();
        if (style.color == colour())
            return;
        style.color = colour();
        text->setStyle(style);
    });
    col->addSpacing(2);
    auto* bar = picture(
        [this, muscle] {
            const SmArm& arm = m_controller->arm();
            const bool contracted = arm.isOn(muscle) && arm.active == muscle;
            return std::make_shared<BioFillBarPainter>(smBellyShare(muscle, arm.angle),
                                                       contracted ? kContracted : kRelaxed, !arm.isOn(muscle));
        },
        QStringLiteral("sm-belly-") + muscleKey(muscle));
    col->add(bioSized(bar, -1, 10));
    return new ui::SteadyBox(col);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::armControls(double height, double gap)
{
    SmController& c = *m_controller;
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(sectionTitle("ТОХОЙН ӨНЦӨГ"));
    col->addSpacing(2);
    // The slider's own line carries the two ends.
    auto* slider = new BioSlider({.label = QStringLiteral("Тэнийлгэх"),
                                  .valueText = QStringLiteral("Нугалах"),
                                  .value = c.arm().angle,
                                  .min = 0,
                                  .max = SmArm::kMaxAngle,
                                  .onChanged = [this](double v) { m_controller->armMoveTo(v); },
                                  .keyText = QStringLiteral("sm-arm-angle"),
                                  .onChangeEnd = [this](double) { m_controller->armRelease(); }});
    // A move the switched-off muscle would make is refused: the thumb springs back.
    slider->setProperty("refusable", true);
    keepRenewed(slider, [this, slider] { slider->setValue(m_controller->arm().angle, QStringLiteral("Нугалах")); });
    col->add(new ui::SteadyBox(slider));
    col->addSpacing(gap);
    col->add(sectionTitle("АГШААХ"));
    col->addSpacing(2);
    const std::array<std::pair<SmDrive, const char*>, 3> drives{
        {{SmDrive::biceps, "Хоёр толгойт"}, {SmDrive::rest, "Тайван"}, {SmDrive::triceps, "Гурван толгойт"}}};
    std::vector<QGraphicsWidget*> segs;
    for (const auto& [drive, label] : drives) {
        auto* s = static_cast<BioButton*>(seg(bioSay(label), c.arm().drive == drive,
                                              [this, d = drive] { m_controller->armDrive(d); },
                                              QStringLiteral("sm-drive-") + driveKey(drive), 10));
        // The drive shown follows the arm (a drag sets it back to rest) without a layout.
        keepRenewed(s, [this, s, d = drive] {
            const bool on = m_controller->arm().drive == d;
            s->setColours(on ? AppColors::ink : AppColors::white, on ? AppColors::white : AppColors::ink);
        });
        segs.push_back(s);
    }
    std::vector<std::vector<QGraphicsWidget*>> driveRows;
    if (small)
        driveRows = {{segs[0], segs[1]}, {segs[2]}};
    else
        driveRows = {segs};
    auto* driveGrid = new BioSegmentRows(std::move(driveRows), small ? height : height + 4);
    // A drive whose name is too long for a third of the row («Тынчтык») takes a row of its own.
    driveGrid->setKeepsWordsWhole(true);
    // A name of two lines in the larger text (zoomed in) keeps both.
    driveGrid->setGrowsToLabels(true);
    driveGrid->setObjectName(QStringLiteral("sm-drives"));
    col->add(driveGrid);
    col->addSpacing(gap + 1);
    col->add(sectionTitle("БУЛЧИН АЖИЛЛАХ"));
    col->addSpacing(2);
    std::vector<std::vector<QGraphicsWidget*>> onRows;
    for (SmMuscle m : kMuscles) {
        const bool on = c.arm().isOn(m);
        QGraphicsWidget* s = seg(smMuscleSwitchLabel(m, on), !on, [this, m, on] { m_controller->setMuscleOn(m, !on); },
                                 QStringLiteral("sm-on-") + muscleKey(m), 10, kRed);
        if (small)
            onRows.push_back({s});
        else if (onRows.empty())
            onRows.push_back({s});
        else
            onRows.front().push_back(s);
    }
    auto* onGrid = new BioSegmentRows(std::move(onRows), small ? height + 4 : height + 2);
    onGrid->setGrowsToLabels(true);
    onGrid->setObjectName(QStringLiteral("sm-switches"));
    col->add(onGrid);
    col->addSpacing(gap);
    col->addFlex(note("Булчин зөвхөн татна. Буцааж хөдөлгөхөд эсрэг талын булчин хэрэгтэй.",
                      QStringLiteral("sm-pull-note")),
                 1);
    return col;
}

// ---- Lever ----

QGraphicsWidget* BioSkeletonMuscleSimulator::leverStage()
{
    auto* view = picture(
        [this] { return std::make_shared<SmLeverPainter>(SmLeverPainter::of(m_controller->lever(), compact())); },
        QStringLiteral("sm-lever-picture"));
    m_stage = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("sm-stage"));
    area->setContent(belowTop(view, kSmLeverTop));
    // A tap or a drag puts the book at the 5 cm mark under the finger.
    area->setOnTapUp([this, area](QPointF at) { m_controller->leverPoint(at, area->size()); });
    area->setOnTap([] {});  // the area takes taps only with a tap action; the tap-up does the work
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) { m_controller->leverPoint(u.local, area->size()); });
    auto* stack = new ui::PositionedStack;
    stack->add(area);
    placeCorner(stack, muscleChips(), Qt::AlignLeft | Qt::AlignTop);

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addFlex(stageCard(stack), 1);
    col->addSpacing(6);
    col->add(leverResult());
    return col;
}

// The force the muscle needs and why, beside how far the palm moves.
QGraphicsWidget* BioSkeletonMuscleSimulator::leverResult()
{
    const auto lines = [this](int i) { return smLeverLines(m_controller->lever()).value(i); };
    const auto liveLine = [this, &lines](int i, double size, quint32 colour, int weight) {
        auto* text = bioFitText(lines(i), textSize(size), weight, colour, 1, minSize(7));
        text->setObjectName(QStringLiteral("sm-lever-") + QString::number(i));
        live(text, [lines, i] { return lines(i); });
        return text;
    };
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->setMainAlign(ui::MainAlign::Center);
    left->add(liveLine(0, 12.5, AppColors::ink, 900));
    left->add(liveLine(1, 13.5, kRed, 900));
    auto* right = new ui::Column;
    right->setCrossAlign(ui::CrossAlign::Stretch);
    right->setMainAlign(ui::MainAlign::Center);
    right->add(liveLine(2, 11, kBrown, 800));
    auto* palm = bioFitText(smPalmLine(m_controller->lever()), textSize(11), 900, AppColors::ink, 1, minSize(7));
    palm->setObjectName(QStringLiteral("sm-lever-path"));
    right->add(palm);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(left, 11);
    row->addSpacing(8);
    row->addFlex(right, 12);
    auto* box = bioSized(bioBoxed(row, bioColour(AppColors::white), bioColour(AppColors::ink), 2.5, 14,
                                  QMarginsF(10, 4, 10, 4)),
                         -1, 52);
    box->setObjectName(QStringLiteral("sm-lever-result"));
    // Its lines change with every move of the book; the box keeps its size.
    return new ui::SteadyBox(box);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::leverControls(double height, double gap)
{
    const SmLever& lever = m_controller->lever();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(sectionTitle("АЧАА (НОМ)"));
    col->addSpacing(2);
    std::vector<QGraphicsWidget*> masses;
    for (int kg : {1, 2})
        masses.push_back(seg(smMassLabel(kg), lever.massKg == kg, [this, kg] { m_controller->setMassKg(kg); },
                             QStringLiteral("sm-mass-") + QString::number(kg), 10));
    auto* massRow = new BioSegmentRows({masses}, height);
    massRow->setObjectName(QStringLiteral("sm-masses"));
    col->add(massRow);
    col->addSpacing(gap);
    col->add(sectionTitle("БУЛЧИН БЭХЛЭГДСЭН ЗАЙ"));
    col->addSpacing(2);
    std::vector<QGraphicsWidget*> distances;
    for (int cm : {4, 5})
        distances.push_back(seg(bioSayArgs("{0} см", {QString::number(cm)}), lever.insertionCm == cm,
                                [this, cm] { m_controller->setInsertionCm(cm); },
                                QStringLiteral("sm-dm-") + QString::number(cm), 10.5));
    auto* distanceRow = new BioSegmentRows({distances}, height);
    distanceRow->setObjectName(QStringLiteral("sm-distances"));
    col->add(distanceRow);
    col->addSpacing(gap);
    col->add(sectionTitle("НОМЫН ЗАЙ ТОХОЙГООС"));
    // The slider's line: the nearest place at the left, the book's place now at the right.
    const auto loadText = [this] { return bioSayArgs("{0} см", {smNum(m_controller->lever().loadCm)}); };
    // Every mark's text, so that moving the book renews the value without a page layout.
    QStringList marks;
    for (double cm = 5; cm <= SmLever::kPalmCm + 1e-9; cm += 5)
        marks << bioSayArgs("{0} см", {smNum(cm)});
    auto* slider = new BioSlider({.label = bioSayArgs("{0} см", {QString::number(5)}),
                                  .valueText = loadText(),
                                  .value = lever.loadCm,
                                  .min = 5,
                                  .max = SmLever::kPalmCm,
                                  .divisions = 5,
                                  .onChanged = [this](double v) { m_controller->setLoadCm(v); },
                                  .keyText = QStringLiteral("sm-load"),
                                  .valueTexts = marks});
    keepRenewed(slider, [this, slider, loadText] { slider->setValue(m_controller->lever().loadCm, loadText()); });
    col->add(new ui::SteadyBox(slider));
    col->addSpacing(gap);
    col->addFlex(note("Хүчинд ашиггүй ч хурдад ашигтай: гар хурдан, өргөн хүрээнд хөдөлнө. Номыг тайзан дээр "
                      "чирж зөөж болно.",
                      QStringLiteral("sm-lever-help")),
                 1);
    return col;
}

// ---- Bone ----

QGraphicsWidget* BioSkeletonMuscleSimulator::boneStage()
{
    auto* stations = new ui::Row;
    stations->setCrossAlign(ui::CrossAlign::Stretch);
    for (SmBoneKind kind : kSmBoneKinds) {
        if (kind != kSmBoneKinds.front())
            stations->addSpacing(6);
        stations->addFlex(station(kind), 1);
    }
    return new SmBenchColumn(stations, standCard());
}

QGraphicsWidget* BioSkeletonMuscleSimulator::station(SmBoneKind kind)
{
    const bool chosen = m_controller->lab().selected() == kind;
    auto* view = picture(
        [this, kind] { return std::make_shared<SmStationPainter>(SmStationPainter::of(kind, m_controller->lab())); },
        QStringLiteral("sm-station-picture-") + boneKey(kind));
    const bool small = compact();
    FitText* label = bioFitText(smStationLabel(kind, m_controller->lab()), textSize(10.5), 900, AppColors::ink,
                                small ? 2 : 1, minSize(7), Qt::AlignLeft | Qt::AlignTop);
    // Lines tall enough for the marks over a capital («Ättika»), which would rise above a tighter
    // line into the card's border.
    label->setStyle(AppText::body(textSize(10.5), {.color = AppColors::ink, .height = 1.3, .weight = 900}));
    label->setObjectName(QStringLiteral("sm-station-label-") + boneKey(kind));
    live(label, [this, kind] { return smStationLabel(kind, m_controller->lab()); });
    auto* stack = new ui::PositionedStack;
    stack->add(view);
    stack->addPlaced(label, [label](QSizeF area) {
        // Clear of the card's border and its rounded corner.
        const double w = std::max(0.0, area.width() - 16);
        return QRectF(8, 5, w, ui::LayoutBox::measure(label, {w, -1}).height());
    });
    auto* clip = new ui::RoundedClip(14);
    clip->setBackground(bioColour(kStationWhite));
    clip->setBorder(chosen ? 3 : 2, bioColour(AppColors::ink));
    clip->add(stack);
    return bioTappable(clip, QStringLiteral("sm-station-") + boneKey(kind),
                       [this, kind] { m_controller->selectBone(kind); });
}

QGraphicsWidget* BioSkeletonMuscleSimulator::standCard()
{
    auto* view = picture([this] { return std::make_shared<SmStandPainter>(SmStandPainter::of(m_controller->lab())); },
                         QStringLiteral("sm-stand-picture"));
    m_stage = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("sm-stage"));
    area->setContent(belowTop(view, kSmStandTop));
    area->setPanFromPress(true);
    // Down presses harder, up eases; letting go eases an unbroken bone. The layout waits for the
    // finger to lift.
    area->setOnPanStart([this](QPointF at) { m_controller->standDragStart(at.y()); });
    area->setOnPanUpdate(
        [this, area](const ui::PanUpdate& u) { m_controller->standDragUpdate(u.local.y(), area->size().height()); });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->standDragEnd(); });
    auto* stack = new ui::PositionedStack;
    stack->add(area);

    auto* name = new BioChip(QString(), true);
    name->setObjectName(QStringLiteral("sm-stand-label"));
    keepRenewed(name, [this, name] {
        const SmBoneLab& lab = m_controller->lab();
        name->setLabel(smBoneName(lab.selected(), lab.bone()));
    });
    placeCorner(stack, name, Qt::AlignLeft | Qt::AlignTop);

    // What the press showed: red once broken, green while the bone bends, plain otherwise.
    auto* result = new BioChip(QString(), true);
    result->setObjectName(QStringLiteral("sm-result"));
    keepRenewed(result, [this, result] {
        const SmBoneLab& lab = m_controller->lab();
        const std::optional<QString> text = smBoneResult(lab);
        result->setVisible(text.has_value());
        if (!text)
            return;
        if (lab.bone().broken)
            result->setColours(AppColors::white, kRed);
        else if (lab.bone().mineral < 0.5)
            result->setColours(AppColors::white, kGreen);
        else
            result->setColours(AppColors::ink, std::nullopt);
        result->setLabel(*text);
    });
    placeCorner(stack, result, Qt::AlignRight | Qt::AlignBottom);
    return stageCard(stack);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::compRow(const char* label, quint32 colour, const QString& key,
                                                     std::function<double()> fraction, std::function<QString()> value)
{
    const bool small = compact();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(bioFitText(bioSay(label), small ? 12.5 : 10, 900, AppColors::ink, 1, 7), small ? 88 : 76,
                      small ? 18 : 16));
    auto* bar = picture(
        [fraction, colour] {
            const double f = fraction();
            return std::make_shared<BioFillBarPainter>(f, colour, f < 0.01);
        },
        key + QStringLiteral("-bar"));
    row->addFlex(bioSized(bar, -1, 10), 1);
    row->addSpacing(4);
    FitText* text = bioFitText(value(), small ? 12.5 : 10.5, 900, AppColors::ink, 1, 7,
                               Qt::AlignRight | Qt::AlignVCenter);
    text->setObjectName(key);
    live(text, value);
    row->add(bioSized(text, 22, small ? 18 : 16));
    return bioSized(row, -1, small ? 18 : 16);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::boneControls(double height, double gap)
{
    SmController& c = *m_controller;
    const SmBoneLab& lab = c.lab();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(sectionTitle("БЭЛДЭХ"));
    col->addSpacing(2);
    const SmPrepButton soak = smSoakButton(lab);
    col->add(button(soak.label, soak.enabled ? std::function<void()>([this] { m_controller->startSoak(); }) : nullptr,
                    QStringLiteral("sm-soak"), height));
    col->addSpacing(gap);
    const SmPrepButton heat = smHeatButton(lab);
    col->add(button(heat.label, heat.enabled ? std::function<void()>([this] { m_controller->startHeat(); }) : nullptr,
                    QStringLiteral("sm-heat"), height));
    col->addSpacing(gap + 1);
    col->add(sectionTitle("СОРИХ ЯС"));
    col->addSpacing(2);
    std::vector<QGraphicsWidget*> bones;
    for (SmBoneKind kind : kSmBoneKinds) {
        const QString label = kind == SmBoneKind::heated ? bioSay("Халаасан") : smBoneStation(kind);
        bones.push_back(seg(label, lab.selected() == kind, [this, kind] { m_controller->selectBone(kind); },
                            QStringLiteral("sm-bone-") + boneKey(kind), 10));
    }
    std::vector<std::vector<QGraphicsWidget*>> boneRows;
    if (small)
        boneRows = {{bones[0], bones[1]}, {bones[2]}};
    else
        boneRows = {bones};
    auto* boneGrid = new BioSegmentRows(std::move(boneRows), height - 2);
    boneGrid->setObjectName(QStringLiteral("sm-bones"));
    col->add(boneGrid);
    col->addSpacing(gap);
    col->add(sectionTitle("ДАРАХ ХҮЧ"));
    auto* slider = new BioSlider({.label = QStringLiteral("Бага"),
                                  .valueText = QStringLiteral("Их"),
                                  .value = lab.force(),
                                  .min = 0,
                                  .max = 1,
                                  .onChanged = [this](double v) { m_controller->setForce(v); },
                                  .keyText = QStringLiteral("sm-force")});
    // A bone in the vinegar or the oven cannot be pressed: the thumb springs back.
    slider->setProperty("refusable", true);
    keepRenewed(slider, [this, slider] { slider->setValue(m_controller->lab().force(), QStringLiteral("Их")); });
    col->add(new ui::SteadyBox(slider));
    col->addSpacing(gap);
    col->add(sectionTitle("НАЙРЛАГА"));
    col->addSpacing(2);
    col->add(compRow(
        "Эрдэс бодис", kStone, QStringLiteral("sm-mineral"),
        [this] { return smMineralShare(m_controller->lab().bone()); },
        [this] { return smMineralText(m_controller->lab().bone()); }));
    col->addSpacing(2);
    col->add(compRow(
        "Коллаген", kCollagen, QStringLiteral("sm-collagen"),
        [this] { return smCollagenShare(m_controller->lab().bone()); },
        [this] { return smCollagenText(m_controller->lab().bone()); }));
    col->addFlex(new ui::Column, 1);
    col->add(button(bioSay("Шинэ яс"), [this] { m_controller->resetLab(); }, QStringLiteral("sm-new-bone"), height));
    return col;
}

}  // namespace zirvel
