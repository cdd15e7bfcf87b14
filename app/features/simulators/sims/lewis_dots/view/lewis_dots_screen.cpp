#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"
#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <cstring>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr std::array<const char*, 8> kGroupLabels{"IA",  "IIA", "IIIA", "IVA",
                                                  "VA",  "VIA", "VIIA", "VIIIA"};

class LewisDotsPainter final : public ui::Painter {
public:
    explicit LewisDotsPainter(LewisDotsPicture picture) : m_picture(std::move(picture)) {}
    void paint(QPainter& painter, QSizeF size) const override
    {
        if (size.width() > 0 && size.height() > 0)
            paintLewisDots(painter, size, m_picture);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return !(static_cast<const LewisDotsPainter&>(old).m_picture == m_picture);
    }

private:
    LewisDotsPicture m_picture;
};

QGraphicsWidget* keyed(QGraphicsWidget* w, const QString& key)
{
    w->setObjectName(key);
    return w;
}

FitText* caption(const QString& source)
{
    return simText(source, AppText::body(10, {.color = kMuted, .letterSpacing = 1.5, .weight = 900}),
                   1, 8.0);
}

// "Label: value" on one line, shrinking before it cuts.
QGraphicsWidget* infoRow(const QString& label, const QString& value, const QString& key)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Baseline);
    row->add(simText(zirvel::tr(label) + QStringLiteral(": "),
                     AppText::body(11.5, {.color = kBrown, .weight = 800})));
    row->addFlex(keyed(simText(value, AppText::display(13.5, {.color = AppColors::ink, .weight = 900}),
                               1, 9.0),
                       key),
                 1, ui::FlexFit::Tight);
    return new ui::Padding(QMarginsF(0, 0, 0, 3), row);
}

QGraphicsWidget* ruleBox(QGraphicsWidget* text)
{
    return simCard(text,
                   simBox(ui::withAlpha(QColor::fromRgba(0xFFFFF1DD), 0.8), ink(0.2), 1.5, 12),
                   QMarginsF(8, 8, 8, 8));
}

QGraphicsWidget* ruleText(const QString& source, quint32 colour = kBrown, int weight = 700)
{
    return simReadableText(zirvel::tr(source),
                           AppText::body(10.5, {.color = colour, .height = 1.3, .weight = weight}),
                           {.maxLines = 0, .tappable = false});
}

// The right or left card's frame: a scrolling, start-aligned column.
QGraphicsWidget* sideCard(QGraphicsWidget* column, double alpha)
{
    return simCard(new FillOrScroll(new ui::Padding(QMarginsF(12, 10, 12, 12), column)),
                   simBox(ui::withAlpha(Qt::white, alpha), ink(alpha > 0.5 ? 1.0 : 0.2),
                          alpha > 0.5 ? 2 : 1.5, 24),
                   QMarginsF());
}

// The stage row: the left panel as wide as the height allows (262 … 340), the centre taking the
// width left and the right card 208 wide, 10 apart.
class LewisStageRow final : public ui::LayoutBox {
public:
    LewisStageRow(QGraphicsWidget* left, QGraphicsWidget* centre, QGraphicsWidget* right)
        : m_left(left)
        , m_centre(centre)
        , m_right(right)
    {
        for (QGraphicsWidget* w : {left, centre, right})
            w->setParentItem(this);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double left = std::clamp(c.height() * 262 / 300, 262.0, 340.0);
        const double right = 208;
        const double centre = std::max(0.0, c.width() - left - right - 20);
        place(m_left, QRectF(c.left(), c.top(), left, c.height()));
        place(m_centre, QRectF(c.left() + left + 10, c.top(), centre, c.height()));
        place(m_right, QRectF(c.right() - right, c.top(), right, c.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_centre;
    QGraphicsWidget* m_right;
};

}  // namespace

LewisDotsSimulator::LewisDotsSimulator(Simulator record, platform::app::RandomSource& random,
                                       QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_test(random)
{
    setObjectName(QStringLiteral("lewis-dots"));
    m_chips = new ui::Slot;
    m_stage = new ui::Slot;
    m_bar = new ui::Slot;
    auto* stageBox = new ui::SizedBox;
    stageBox->setMaxSize(QSizeF(-1, 660));
    stageBox->setChild(m_stage);
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(m_chips, ui::CrossAlign::Stretch);
    column->addFlex(stageBox, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_bar, ui::CrossAlign::Stretch);
    setHeaderBody(new SimHeader(m_record, [this] { reset(); },
                                {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty}),
                  column, nullptr);
    m_dots.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_dots.addListener([this] { showStudy(); });
    rebuild();
    restartDots();
}

LewisDotsSimulator::~LewisDotsSimulator()
{
    cancelTimers();
}

void LewisDotsSimulator::cancelTimers()
{
    m_advance.cancel();
    m_clearWrong.cancel();
}

void LewisDotsSimulator::restartDots()
{
    const int valence = kLewisElements[size_t(m_sel)].valence;
    m_dots.setDuration(kDotTime * std::max(1, valence));
    m_dots.forward(0.0);
    showStudy();
}

void LewisDotsSimulator::select(int index)
{
    if (index < 0 || index >= int(kLewisElements.size()))
        return;
    m_sel = index;
    m_mode = LewisMode::explore;
    rebuild();
    restartDots();
}

void LewisDotsSimulator::setMode(LewisMode mode)
{
    if (mode == m_mode)
        return;
    cancelTimers();
    m_mode = mode;
    if (mode == LewisMode::game)
        m_test.next();
    else
        m_test.clearVerdict();
    rebuild();
    if (mode == LewisMode::explore)
        restartDots();
}

void LewisDotsSimulator::tapSide(int side)
{
    if (m_test.locked())
        return;
    m_clearWrong.cancel();
    m_test.tapSide(side);
    showGame();
}

void LewisDotsSimulator::check()
{
    if (m_test.locked())
        return;
    m_clearWrong.cancel();
    if (m_test.check() == LewisVerdict::correct) {
        m_advance = platform::time::after(kLock, [this] {
            m_test.next();
            rebuild();
        });
    } else {
        m_clearWrong = platform::time::after(kWrong, [this] {
            m_test.clearWrong();
            showGame();
        });
    }
    showGame();
    rebuildBar();
}

void LewisDotsSimulator::skip()
{
    cancelTimers();
    m_test.next();
    rebuild();
}

void LewisDotsSimulator::reset()
{
    cancelTimers();
    m_sel = 0;
    m_mode = LewisMode::explore;
    m_test.reset();
    rebuild();
    restartDots();
}

void LewisDotsSimulator::showStudy()
{
    if (!m_study)
        return;
    const LewisElement& e = kLewisElements[size_t(m_sel)];
    LewisDotsPicture picture{.symbol = QString::fromUtf8(e.symbol),
                             .electrons = e.valence,
                             .progress = m_dots.value(),
                             .color = SimHeader::accent(m_record)};
    if (e.z == 2)
        picture.sides = std::array<int, 4>{2, 0, 0, 0};
    m_study->setPainter(std::make_shared<LewisDotsPainter>(picture));
}

void LewisDotsSimulator::rebuild()
{
    const QColor accent = SimHeader::accent(m_record);
    const LewisElement& studied = kLewisElements[size_t(m_sel)];

    // Mode chips.
    auto* chips = new ui::Row;
    chips->setSpacing(8);
    chips->setMainAlign(ui::MainAlign::Center);
    const std::array<std::pair<LewisMode, const char*>, 3> modes{
        {{LewisMode::explore, "Судлах"}, {LewisMode::game, "Өөрөө хийх"},
         {LewisMode::groups, "Бүлгийн загвар"}}};
    const std::array<const char*, 3> modeKeys{"lewis-mode-explore", "lewis-mode-game",
                                              "lewis-mode-groups"};
    for (size_t i = 0; i < modes.size(); ++i) {
        const LewisMode mode = modes[i].first;
        chips->add(simChoiceChip({.key = QString::fromLatin1(modeKeys[i]),
                                  .label = QString::fromUtf8(modes[i].second),
                                  .selected = mode == m_mode,
                                  .accent = accent,
                                  .borderAlpha = 0.3,
                                  .borderWidth = 1.5,
                                  .accentBorder = false,
                                  .textSize = 11.5,
                                  .padding = QMarginsF(13, 7, 13, 7),
                                  .onTap = [this, mode] { setMode(mode); }}));
    }
    m_chips->setChild(chips);

    // The element picker.
    const auto pickerCell = [&](const LewisElement& e, double w, double h, double symSize) {
        const bool on = e.z == studied.z;
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Center);
        column->add(new FitText(QString::number(e.z),
                                AppText::body(8.5, {.color = on ? 0xFFFFFFFF : kRed,
                                                    .height = 1.0,
                                                    .weight = 800})));
        column->add(new FitText(QString::fromUtf8(e.symbol),
                                AppText::display(symSize, {.color = on ? 0xFFFFFFFF
                                                                       : AppColors::ink,
                                                           .weight = 900})));
        auto* face = simCard(new ui::FitBox(ui::FitBox::Fit::ScaleDown, column),
                             on ? simBox(ui::overWhite(accent, 0.9), ink(), 2, 8)
                                : simBox(ui::withAlpha(Qt::white, 0.85), ink(0.3), 1.5, 8),
                             QMarginsF(1, 1, 1, 1));
        const int index = e.z - 1;
        return new ui::Padding(
            QMarginsF(1.5, 1.5, 1.5, 1.5),
            lab_panel::tappable(new ui::SizedBox(QSizeF(w, h), face),
                                QStringLiteral("lewis-el-") + QLatin1String(e.symbol),
                                zirvel::tr(QString::fromUtf8(e.name)), [this, index] { select(index); },
                                on));
    };
    const auto picker = [&] {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Center);
        column->add(simText(QStringLiteral("ЭЛЕМЕНТ СОНГО"),
                            AppText::body(9, {.color = kMuted, .letterSpacing = 1.5, .weight = 900})));
        column->addSpacing(5);
        auto* labels = new ui::Row;
        for (const char* g : kGroupLabels)
            labels->add(new ui::SizedBox(
                QSizeF(30, 14),
                new ui::Align(Qt::AlignCenter,
                              new FitText(QString::fromLatin1(g),
                                          AppText::body(8, {.color = kMuted, .weight = 900})))));
        column->add(labels);
        for (int period = 1; period <= 4; ++period) {
            auto* row = new ui::Row;
            for (const char* g : kGroupLabels) {
                const LewisElement* found = nullptr;
                for (const LewisElement& e : kLewisElements)
                    if (e.period == period && std::strcmp(e.group, g) == 0) {
                        found = &e;
                        break;
                    }
                row->add(found ? pickerCell(*found, 27, 29, 11.5)
                               : static_cast<QGraphicsWidget*>(new ui::SizedBox(QSizeF(30, 32))));
            }
            column->add(row);
        }
        column->addSpacing(5);
        auto* note = simReadableText(
            zirvel::tr(QStringLiteral("Sc–Zn · үе 4 (B бүлгүүд)")),
            AppText::body(9, {.color = kMuted, .letterSpacing = 0.6, .weight = 900}),
            {.maxLines = 1, .tapKey = QStringLiteral("lewis-transition-note")});
        column->add(note, ui::CrossAlign::Stretch);
        column->addSpacing(3);
        for (int r = 0; r < 2; ++r) {
            auto* row = new ui::Row;
            int n = 0;
            for (const LewisElement& e : kLewisElements) {
                if (!e.isTransition())
                    continue;
                if (n / 5 == r)
                    row->add(pickerCell(e, 42, 25, 10.5));
                ++n;
            }
            column->add(row);
        }
        auto* fit = new ui::FitBox(ui::FitBox::Fit::Contain, column);
        return simCard(fit, simBox(ui::withAlpha(Qt::white, 0.45), ink(0.2), 1.5, 24),
                       QMarginsF(8, 8, 8, 8));
    };

    const auto infoCard = [&] {
        auto* column = new ui::Column;
        column->add(caption(QStringLiteral("МЭДЭЭЛЭЛ")), ui::CrossAlign::Stretch);
        column->addSpacing(2);
        column->add(keyed(simText(QString::fromUtf8(studied.name),
                                  AppText::display(18, {.color = AppColors::ink, .weight = 900}),
                                  1, 11.0),
                          QStringLiteral("lewis-name")),
                    ui::CrossAlign::Stretch);
        column->addSpacing(8);
        column->add(infoRow(QStringLiteral("Бүлэг"), QString::fromLatin1(studied.group),
                            QStringLiteral("lewis-group")),
                    ui::CrossAlign::Stretch);
        column->add(infoRow(QStringLiteral("Үе"), QString::number(studied.period),
                            QStringLiteral("lewis-period")),
                    ui::CrossAlign::Stretch);
        column->add(infoRow(QStringLiteral("Электрон давхраа"), QString::fromUtf8(studied.shells),
                            QStringLiteral("lewis-shells")),
                    ui::CrossAlign::Stretch);
        column->addSpacing(8);
        auto* rule = keyed(
            ruleText(studied.isTransition()
                         ? QStringLiteral("Шилжилтийн металл: цэгийн тоо = гадаад давхрааны электрон")
                         : QStringLiteral("Бүлгийн дугаар = валентын электроны тоо = цэгийн тоо "
                                          "(He-ээс бусад)")),
            QStringLiteral("lewis-rule"));
        column->add(ruleBox(rule), ui::CrossAlign::Stretch);
        if (studied.z == 24 || studied.z == 29) {
            column->addSpacing(6);
            column->add(keyed(ruleText(QStringLiteral("⚠ Онцгой: гадаад давхраад 1 электрон"), kRed,
                                       800),
                              QStringLiteral("lewis-exception")),
                        ui::CrossAlign::Stretch);
        }
        return sideCard(column, 0.6);
    };

    QGraphicsWidget* left = nullptr;
    QGraphicsWidget* centre = nullptr;
    QGraphicsWidget* right = nullptr;
    m_study = nullptr;
    m_gamePicture = nullptr;
    m_verdict = nullptr;
    if (m_mode == LewisMode::explore) {
        left = picker();
        m_study = new ui::PainterView;
        m_study->setObjectName(QStringLiteral("lewis-study"));
        auto* stack = new ui::Stack;
        stack->add(m_study);
        stack->add(new ui::Padding(QMarginsF(0, 0, 0, 4),
                                   keyed(simText(trArgs(QStringLiteral("валентын электрон: {0}"),
                                                        {QString::number(studied.valence)}),
                                                 AppText::body(13, {.color = kBrown, .weight = 800}),
                                                 2, 9.0),
                                         QStringLiteral("lewis-valence"))),
                   Qt::AlignHCenter | Qt::AlignBottom);
        centre = stack;
        right = infoCard();
    } else if (m_mode == LewisMode::groups) {
        left = picker();
        auto* grid = new ui::Column;
        for (int r = 0; r < 2; ++r) {
            auto* row = new ui::Row;
            for (int c = 0; c < 4; ++c) {
                const int count = r * 4 + c + 1;
                const QString text =
                    count < 8 ? trCount(QStringLiteral("{0} электронтой — {1} бүлгийн бүх элемент"),
                                        count,
                                        {QString::number(count),
                                         QString::fromLatin1(kGroupLabels[size_t(count - 1)])})
                              : zirvel::tr(QStringLiteral("8 электронтой — VIIIA бүлэг (He: 2)"));
                auto* cell = new ui::Column;
                auto* picture = new ui::PainterView(std::make_shared<LewisDotsPainter>(
                    LewisDotsPicture{.symbol = QStringLiteral("X"),
                                     .electrons = count,
                                     .progress = 1,
                                     .color = accent}));
                cell->addFlex(picture, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
                // The sentence where two lines hold it. A cell too narrow for that (a zoomed or
                // small window) would cut it to its first word or two, losing the group: there
                // it names the group alone.
                const QString group = QString::fromLatin1(kGroupLabels[size_t(count - 1)]);
                auto* caption = new ui::LayoutBuilder(
                    [text, group, count](QSizeF space, QGraphicsWidget*) -> QGraphicsWidget* {
                        const auto words = [&](const QString& shown) {
                            auto* label = lab_panel::label(shown, 8.5, 700, kBrown, 0);
                            label->setLineHeight(1.15);
                            return label;
                        };
                        ui::TextBlock* sentence = words(text);
                        QGraphicsWidget* shown = sentence;
                        if (space.width() >= 0 && sentence->lineCountForWidth(space.width()) > 2) {
                            delete sentence;
                            // One line, shrunk to the cell rather than broken or cut.
                            auto* label = simText(
                                group, AppText::body(8.5, {.color = kBrown, .weight = 700}), 1, 5.0);
                            label->setTextAlign(Qt::AlignHCenter);
                            shown = label;
                        } else {
                            sentence->setMaxLines(2);
                            sentence->setAlignment(Qt::AlignHCenter);
                        }
                        shown->setObjectName(QStringLiteral("lewis-pattern-%1").arg(count));
                        return shown;
                    });
                cell->add(caption, ui::CrossAlign::Stretch);
                row->addFlex(new ui::Padding(4, simCard(cell,
                                                        simBox(ui::withAlpha(Qt::white, 0.45),
                                                               ink(0.25), 1.5, 18),
                                                        QMarginsF(4, 2, 4, 5))),
                             1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
            }
            grid->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        }
        centre = grid;
        right = infoCard();
    } else {
        const LewisElement& t = m_test.targetElement();
        auto* task = new ui::Column;
        task->add(caption(QStringLiteral("ДААЛГАВАР")), ui::CrossAlign::Stretch);
        task->addSpacing(2);
        task->add(keyed(simText(QString::fromUtf8(t.name),
                                AppText::display(19, {.color = AppColors::ink, .weight = 900}), 1,
                                11.0),
                        QStringLiteral("lewis-target")),
                  ui::CrossAlign::Stretch);
        task->addSpacing(8);
        task->add(infoRow(QStringLiteral("Z"), QString::number(t.z), QStringLiteral("lewis-target-z")),
                  ui::CrossAlign::Stretch);
        task->add(infoRow(QStringLiteral("Үе"), QString::number(t.period),
                          QStringLiteral("lewis-target-period")),
                  ui::CrossAlign::Stretch);
        task->add(infoRow(QStringLiteral("Бүлэг"), QString::fromLatin1(t.group),
                          QStringLiteral("lewis-target-group")),
                  ui::CrossAlign::Stretch);
        task->addSpacing(8);
        task->add(ruleBox(ruleText(QStringLiteral(
                      "Энэ элементийн валентын электроны цэгүүдийг 4 талд нь байрлуулаад «Шалгах» дар!"))),
                  ui::CrossAlign::Stretch);
        left = sideCard(task, 0.45);

        m_gamePicture = new ui::PainterView;
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("lewis-game-stage"));
        area->setContent(m_gamePicture);
        area->setTapOnPointerDown(true);
        area->setOnTapDown([this, area](QPointF local) {
            tapSide(lewisSideAt(local - area->rect().center()));
        });
        area->setOnTap([] {});
        m_verdict = new ui::Slot;
        auto* stack = new ui::Stack;
        stack->add(area);
        stack->add(new ui::Padding(QMarginsF(0, 6, 0, 0), m_verdict), Qt::AlignHCenter | Qt::AlignTop);
        stack->add(new ui::Padding(QMarginsF(0, 0, 0, 4),
                                   simText(QStringLiteral("Тал дээр дарж цэг нэм (3 дахь удаа "
                                                          "дарахад арилна)"),
                                           AppText::body(11, {.color = kMuted, .weight = 700}), 2,
                                           8.0)),
                   Qt::AlignHCenter | Qt::AlignBottom);
        centre = stack;

        auto* help = new ui::Column;
        help->add(caption(QStringLiteral("ЗААВАР")), ui::CrossAlign::Stretch);
        help->addSpacing(6);
        for (const char* line : {"• Талын бүс дээр дарж цэг нэмнэ", "• Нэг талд хамгийн ихдээ 2 цэг",
                                 "• 3 дахь удаа дарахад тал цэвэрлэгдэнэ"}) {
            help->add(ruleText(QString::fromUtf8(line)), ui::CrossAlign::Stretch);
            help->addSpacing(5);
        }
        help->addSpacing(2);
        help->add(ruleBox(ruleText(
                      QStringLiteral("Дүрэм: эхлээд 4 талд нэг нэгээр, дараа нь хосолж байрлуулна."))),
                  ui::CrossAlign::Stretch);
        right = sideCard(help, 0.6);
    }
    m_stage->setChild(new LewisStageRow(left, centre, right));
    rebuildBar();
    showGame();
    showStudy();
}

void LewisDotsSimulator::showGame()
{
    if (!m_gamePicture)
        return;
    const LewisElement& t = m_test.targetElement();
    m_gamePicture->setPainter(std::make_shared<LewisDotsPainter>(
        LewisDotsPicture{.symbol = QString::fromUtf8(t.symbol),
                         .electrons = 0,
                         .progress = 1,
                         .color = SimHeader::accent(m_record),
                         .sides = m_test.sides(),
                         .showZones = true}));
    if (m_test.verdict() == LewisVerdict::none) {
        m_verdict->setChild(nullptr);
        return;
    }
    const bool right = m_test.verdict() == LewisVerdict::correct;
    auto* pill = simCard(simText(right ? QStringLiteral("Зөв! +1 оноо")
                                       : QStringLiteral("Буруу байна. Дахин үзээрэй."),
                                 AppText::body(12.5, {.color = 0xFFFFFFFF, .weight = 900})),
                         simBox(QColor::fromRgba(right ? kGreen : kRed), ink(), 2, 999),
                         QMarginsF(16, 7, 16, 7));
    pill->setObjectName(QStringLiteral("lewis-verdict"));
    m_verdict->setChild(pill);
}

void LewisDotsSimulator::rebuildBar()
{
    // The self-test's bar.
    if (m_mode != LewisMode::game) {
        m_bar->setChild(nullptr);
    } else {
        auto* bar = new ui::Row;
        bar->setSpacing(14);
        bar->setMainAlign(ui::MainAlign::Center);
        bar->setCrossAlign(ui::CrossAlign::Center);
        auto* score = simCard(
            keyed(simText(trArgs(QStringLiteral("Оноо: {0}"), {QString::number(m_test.score())}),
                          AppText::display(14, {.color = AppColors::ink, .weight = 900})),
                  QStringLiteral("lewis-score")),
            simBox(ui::withAlpha(Qt::white, 0.85), ink(0.3), 1.5, 999), QMarginsF(14, 8, 14, 8));
        bar->add(score);
        const auto button = [&](const QString& key, const QString& icon, const QString& label,
                                quint32 fill, quint32 ink, double size, int weight, double gap,
                                QMarginsF padding, std::function<void()> onTap) {
            auto* row = new ui::Row;
            row->setSpacing(gap);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(new FitText(icon, AppText::display(size + 4, {.color = ink, .weight = 900})));
            row->add(simText(label, AppText::body(size, {.color = ink, .weight = weight})));
            // The button's own inner margin, in place of its wide default one.
            auto* b = new StickerButton(row, m_test.locked() ? std::function<void()>{} : onTap);
            b->setPadding(padding);
            b->setObjectName(key);
            b->setBackground(fill);
            b->setForeground(ink);
            b->setBorderWidth(3);
            b->setDepth(4);
            b->setEnabled(!m_test.locked());
            return b;
        };
        bar->add(button(QStringLiteral("lewis-check"), QStringLiteral("✓"),
                        QStringLiteral("Шалгах"), kGreen, 0xFFFFFFFF, 14, 900, 8,
                        QMarginsF(22, 10, 22, 10), [this] { check(); }));
        bar->add(button(QStringLiteral("lewis-skip"), QStringLiteral("⏭"),
                        QStringLiteral("Алгасах"), 0xFFFFFFFF, AppColors::ink, 12, 800, 6,
                        QMarginsF(14, 8, 14, 8), [this] { skip(); }));
        m_bar->setChild(bar);
    }
}

QGraphicsWidget* lewisDotsPreview()
{
    auto* view = new ui::PainterView(std::make_shared<LewisDotsPainter>(
        LewisDotsPicture{.symbol = QStringLiteral("X"),
                         .electrons = 5,
                         .progress = 1,
                         .color = QColor::fromRgba(0xFFF0662B)}));
    view->setObjectName(QStringLiteral("lewis-dots-preview"));
    return view;
}

}  // namespace zirvel
