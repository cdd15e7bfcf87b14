#include "app/features/simulators/sims/field_sampling/view/fs_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"
#include "app/features/simulators/sims/field_sampling/view/fs_painters.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace fieldsampling;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kNote = 0xFF4F3E38;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kOrange = 0xFFE05A24;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kMoist = 0xFF3D84C6;
constexpr quint32 kPaper = 0xFFF6F1E2;
// A text shrunk below this is too small to read once the 854×480 window scales the screen.
constexpr double kLeast = 7.5;

QString t(const char* text)
{
    return fsText(QString::fromUtf8(text));
}

QString tArgs(const char* text, const QStringList& args)
{
    return fsTextArgs(text, args);
}

QGraphicsWidget* spacer()
{
    return bioPassThrough(new QGraphicsWidget);
}

// A row whose first part takes a width (and, for a square, a height) that follows from the
// room the row has; the second part takes the rest, `gap` to its right.
class FsSplit final : public ui::LayoutBox {
public:
    using Side = std::function<QSizeF(QSizeF room)>;
    FsSplit(QGraphicsWidget* left, QGraphicsWidget* right, Side side, double gap)
        : m_left(left)
        , m_right(right)
        , m_side(std::move(side))
        , m_gap(gap)
    {
        adopt(left);
        adopt(right);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF side = m_side(content.size());
        const double w = std::clamp(side.width(), 0.0, content.width());
        const double h = std::clamp(side.height(), 0.0, content.height());
        // The picture sits on whole window pixels: its kept images (beetles, plants) are then
        // copied as they are instead of being resampled at a fraction of a pixel every frame.
        QRectF left(content.left(), content.top() + (content.height() - h) / 2, w, h);
        const QTransform toScene = sceneTransform();
        if (toScene.type() <= QTransform::TxScale && toScene.m11() > 0 && toScene.m22() > 0) {
            const QPointF at = toScene.map(left.topLeft());
            left.translate((std::round(at.x()) - at.x()) / toScene.m11(),
                           (std::round(at.y()) - at.y()) / toScene.m22());
        }
        place(m_left, left);
        const double x = content.left() + w + m_gap;
        place(m_right, QRectF(x, content.top(), std::max(0.0, content.right() - x), content.height()));
    }

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_right;
    Side m_side;
    double m_gap;
};

// A picture with a tap area laid over it: taps come with their place in the picture and its size.
QGraphicsWidget* tappedPicture(ui::PainterView* view, const QString& key,
                               std::function<void(QPointF, QSizeF)> onTap)
{
    auto* stack = new ui::Stack;
    stack->add(view);
    auto* area = new ui::PointerArea;
    area->setObjectName(key);
    area->setOnUp([area, onTap = std::move(onTap)](const ui::PointerEvent& e) {
        if (area->rect().contains(e.local))
            onTap(e.local, area->size());
    });
    stack->add(area);
    return stack;
}

// The last estimate of a history entry, with its error once the truth is shown.
QString histText(const FsHistoryEntry& entry, const FsQuadratSim& quad)
{
    QString text = entry.label() + QStringLiteral(": ")
                   + fsInt(std::round(entry.estimate.density() * 400));
    if (quad.revealed())
        text += QStringLiteral(" (") + fsSignedPct(quad.errorPct(entry.estimate)) + QStringLiteral(")");
    return text;
}

}  // namespace

BioFieldSamplingSimulator::BioFieldSamplingSimulator(Simulator record, FsController::SoundSink sounds,
                                                     QGraphicsItem* parent)
    : BioLabScreen("Талбайн судалгаа", {.compact = 12.1, .atLeast = true}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<FsController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-field-sampling"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &FsController::rebuilt, &FsController::repainted);
}

BioFieldSamplingSimulator::~BioFieldSamplingSimulator() = default;

bool BioFieldSamplingSimulator::compactFor(double width, double height) const
{
    const bool small = ccCompactFor(width, height);
    m_controller->setCompact(small);
    return small;
}

QString BioFieldSamplingSimulator::layoutKey() const
{
    // Every action is laid out again; a frame of the mixing animation is not (its texts and the
    // beetles' picture are renewed in place).
    const FsController& c = *m_controller;
    return QStringLiteral("%1|%2|%3").arg(c.changeCount()).arg(compact()).arg(c.mixing());
}

void BioFieldSamplingSimulator::refresh()
{
    // The status texts; the beetles' picture is repainted on every frame.
    renewParts();
}

// ---- Shared controls ----

QString BioFieldSamplingSimulator::keep(const QString& text) const
{
    return compact() ? fsKeep(text) : text;
}


FitText* BioFieldSamplingSimulator::line(const QString& text, const QString& key, quint32 colour, double size,
                                         bool strong, bool wrap)
{
    const bool small = compact();
    auto* f = new FitText(keep(text), AppText::body(textSize(size), {.color = colour, .height = 1.1,
                                                                      .weight = strong ? 900 : 800}));
    f->setMaxLines(small && wrap ? 2 : 1);
    f->setMinFontSize(small ? 12.1 : kLeast);
    f->setWholeWords(small && wrap);
    if (!key.isEmpty())
        f->setObjectName(key);
    return f;
}

FitText* BioFieldSamplingSimulator::caption(const QString& text, const QString& key, int lines, double size,
                                            quint32 colour)
{
    const bool small = compact();
    auto* f = new FitText(keep(text), AppText::body(textSize(size), {.color = colour, .height = 1.15, .weight = 700}));
    f->setMaxLines(small ? lines + 2 : lines);
    f->setMinFontSize(small ? 9 : kLeast);
    f->setWholeWords(true);
    if (!key.isEmpty())
        f->setObjectName(key);
    return f;
}

QGraphicsWidget* BioFieldSamplingSimulator::title(const QString& text, const QString& key)
{
    QGraphicsWidget* w = nullptr;
    if (compact()) {
        auto* f = new FitText(text, AppText::body(12.1, {.color = kGrey, .letterSpacing = 0.8, .weight = 900}));
        f->setMaxLines(2);
        f->setWholeWords(true);
        f->setMinFontSize(9);
        w = f;
    } else {
        w = new BioPanelTitle(text, 12.0);
    }
    if (!key.isEmpty())
        w->setObjectName(key);
    return w;
}

QGraphicsWidget* BioFieldSamplingSimulator::toggle(const QString& label, bool value, std::function<void()> onTap,
                                                   const QString& key)
{
    const bool enabled = bool(onTap);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    QGraphicsWidget* mark = value ? kitIcon(KitIcon::check, 13, AppColors::white) : new QGraphicsWidget;
    auto* box = bioBoxed(mark, bioColour(value ? kInk : enabled ? AppColors::white : kCream),
                         bioColour(enabled ? kInk : kGrey), 2, 5, QMarginsF(2.5, 2.5, 2.5, 2.5));
    row->add(bioSized(box, 18, 18));
    row->addSpacing(6);
    // In the large text a long label ("Compter automatiquement") takes a second line.
    row->addFlex(line(label, {}, enabled ? kInk : kGrey, 10.5, false, true), 1);
    auto* sized = bioSized(row, -1, compact() ? 28 : 24);
    if (!enabled)
        return bioKeyed(sized, key);
    return bioTappable(sized, key, std::move(onTap));
}

QGraphicsWidget* BioFieldSamplingSimulator::seg(const QString& label, bool selected, std::function<void()> onTap,
                                                const QString& key, quint32 onColour)
{
    const bool enabled = bool(onTap);
    return new BioButton({.label = keep(label),
                          .onTap = std::move(onTap),
                          .background = selected ? onColour : enabled ? AppColors::white : kCream,
                          .foreground = selected ? AppColors::white : enabled ? kInk : kGrey,
                          .fontSize = textSize(10.5),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioFieldSamplingSimulator::segRow(const std::vector<QGraphicsWidget*>& children, double height,
                                                   const std::vector<int>&)
{
    // Each segment at least as wide as its label on one line, the rest shared; segments whose
    // labels cannot stand whole side by side (a zoomed window, a long language) take rows of
    // their own instead of breaking a word.
    return new BioSegmentRows({children}, compact() ? std::max(height, 36.0) : height);
}

BioButton* BioFieldSamplingSimulator::plainButton(const QString& label, std::function<void()> onTap,
                                                  const QString& key, quint32 background, quint32 foreground)
{
    const bool enabled = bool(onTap);
    return new BioButton({.label = keep(label),
                          .onTap = std::move(onTap),
                          .background = enabled ? background : kCream,
                          .foreground = enabled ? foreground : kGrey,
                          .fontSize = textSize(11),
                          .maxLines = compact() ? 2 : 1,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioFieldSamplingSimulator::button(const QString& label, std::function<void()> onTap,
                                                   const QString& key, quint32 background, quint32 foreground,
                                                   double h)
{
    return bioSized(plainButton(label, std::move(onTap), key, background, foreground), -1, h);
}

QGraphicsWidget* BioFieldSamplingSimulator::buttonPair(BioButton* a, BioButton* b, double h)
{
    if (compact()) {
        // Side by side while both labels stand whole at the widths their words ask for; else one
        // above the other.
        return new BioSegmentRows({{a, b}}, 40, 4);
    }
    // One above the other, each as tall as its label asks where the frame shrinks and the label
    // takes a second line («Показать настоящее число» zoomed in).
    auto* rows = new BioSegmentRows({{a}, {b}}, h, 5);
    rows->setGrowsToLabels(true);
    return rows;
}

QGraphicsWidget* BioFieldSamplingSimulator::chip(const QString& text, const QString& key)
{
    auto* f = new FitText(keep(text), AppText::body(textSize(10), {.color = AppColors::white, .weight = 900}));
    f->setMaxLines(1);
    f->setMinFontSize(compact() ? 9 : kLeast);
    f->setObjectName(key);
    return bioPassThrough(bioBoxed(f, bioColour(kInk), bioColour(kInk), 1.3, 10, QMarginsF(7, 2, 7, 2)));
}

// ---- Frame ----

QGraphicsWidget* BioFieldSamplingSimulator::header()
{
    FsController& c = *m_controller;
    const QStringList modes{t("Квадрат"), t("Трансект"), t("Тэмдэглэж дахин барих")};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->setMode(FsMode(i)); },
                         c.taskChipText(), c.tasksOn(), [this] { m_controller->toggleTasks(); },
                         QStringLiteral("fs"));
}

QGraphicsWidget* BioFieldSamplingSimulator::body()
{
    clearLive();
    m_area = nullptr;
    m_controller->setCompact(compact());
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* column = new BioFootColumn(stageBox(), bottomBar(), 0.16, 48, 58);
    column->setFootGrowsTo(0.3);
    row->addFlex(column, compact() ? 61 : 64);
    row->addSpacing(7);
    const double margin = compact() ? 5 : 7;
    row->addFlex(new BioCard(panel(), QMarginsF(margin, margin, margin, margin)), compact() ? 33 : 30);
    return row;
}

QGraphicsWidget* BioFieldSamplingSimulator::stageBox()
{
    FsController& c = *m_controller;
    QGraphicsWidget* content = nullptr;
    switch (c.mode()) {
    case FsMode::quadrat: content = quadratStage(); break;
    case FsMode::transect: content = transectStage(); break;
    case FsMode::recapture: content = recaptureStage(); break;
    }
    auto* stack = new ui::Stack;
    stack->add(content);
    if (c.showSuccess()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(spacer(), 1);
        col->add(bioKeyed(new BioBadge(keep(c.successText()), kGreen, textSize(11.5), 5),
                          QStringLiteral("fs-task-success")));
        col->addSpacing(5);
        col->add(button(c.taskIndex() < kFsTaskCount - 1 ? t("Дараагийн даалгавар ›") : t("Дуусгах"),
                        [this] { m_controller->nextTask(); }, QStringLiteral("fs-task-next")));
        col->addSpacing(6);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addSpacing(6);
        row->addFlex(col, 1);
        row->addSpacing(6);
        stack->add(row);
    } else if (c.tasksOn() && c.allTasksDone()) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Center);
        col->addFlex(spacer(), 1);
        col->add(bioAllTasksDoneBadge());
        col->addSpacing(10);
        stack->add(col);
    }
    auto* card = bioBoxed(stack, bioColour(AppColors::white), bioColour(kInk), 2.5, 16,
                          QMarginsF(4, 4, 4, 4));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return bioKeyed(card, QStringLiteral("fs-stage"));
}

// ---- Quadrat stage ----

QGraphicsWidget* BioFieldSamplingSimulator::fieldBox()
{
    const FsController& c = *m_controller;
    const FsQuadratSim& quad = c.quad();
    auto* view = bioPainterView(std::make_shared<FsFieldPainter>(quad.field(), quad.quadrats(), quad.lastPair(),
                                                                  true, compact()),
                                QStringLiteral("fs-field-view"));
    auto* stack = new ui::Stack;
    stack->add(tappedPicture(view, QStringLiteral("fs-field"),
                             [this](QPointF at, QSizeF size) { m_controller->fieldTap(at, size); }));
    if (quad.random() && quad.lastPair()) {
        auto* chips = new ui::PositionedStack;
        const auto pair = *quad.lastPair();
        auto* pill = chip(QStringLiteral("(%1; %2)").arg(pair.first).arg(pair.second), QStringLiteral("fs-pair"));
        const bool small = compact();
        chips->addPlaced(pill, [pill, small](QSizeF size) {
            const QRectF rect = fsFieldRect(size, small);
            const QSizeF own = pill->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
            return QRectF(rect.left() + 4, rect.top() + 4, own.width(), own.height());
        });
        stack->add(bioPassThrough(chips));
    }
    return stack;
}

QGraphicsWidget* BioFieldSamplingSimulator::meanChart()
{
    const FsQuadratSim& quad = m_controller->quad();
    auto* view = bioPainterView(
        std::make_shared<FsMeanChartPainter>(quad.runningMeans(),
                                             quad.revealed() ? std::optional<double>(quad.trueMeanPerQuadrat())
                                                             : std::nullopt,
                                             compact()),
        QStringLiteral("fs-mean-view"));
    return bioKeyed(bioBoxed(view, bioColour(AppColors::white), bioColour(kInk), 2, 10, QMarginsF(3, 3, 3, 3)),
                    QStringLiteral("fs-mean-chart"));
}

QGraphicsWidget* BioFieldSamplingSimulator::calcColumn()
{
    const FsQuadratSim& quad = m_controller->quad();
    const bool small = compact();
    const FsEstimate e = quad.estimate();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(e.n > 0 ? fsTextCount("ТООЦОО · {0} КВАДРАТ", e.n, {QString::number(e.n)})
                           : t("ТООЦОО"),
                   QStringLiteral("fs-calc-title")));
    col->addSpacing(3);
    if (e.n == 0) {
        col->add(caption(t("Квадрат тавиад тоолоход нягтшил, популяцын хэмжээ энд алхам алхмаар гарна."),
                         QStringLiteral("fs-calc-empty"), small ? 2 : 3));
    } else {
        const QStringList steps = e.steps();
        for (int i = 0; i < int(steps.size()); ++i) {
            const QString key = QStringLiteral("fs-step-%1").arg(i);
            if (i == 4 && !small) {
                auto* f = new FitText(steps[i], AppText::body(10.5, {.color = kInk, .height = 1.1, .weight = 900}));
                f->setMaxLines(2);
                f->setWholeWords(true);
                f->setMinFontSize(kLeast);
                f->setObjectName(key);
                col->add(bioSized(f, -1, 26));
            } else if (small) {
                col->add(line(steps[i], key, kInk, 10.5, i == 2 || i == 4, true));
            } else {
                col->add(bioSized(line(steps[i], key, kInk, 10.5, i == 2), -1, 14));
            }
        }
    }
    if (quad.revealed()) {
        col->addSpacing(3);
        col->add(
            line(fsTextCount("Жинхэнэ: {0} бут, бүрхэц {1}", qint64(quad.field()->bushes().size()),
                             {fsInt(double(quad.field()->bushes().size())),
                              fsPct(quad.field()->trueCover())}),
                 QStringLiteral("fs-truth"), kGreen, 10.5, true, true));
    }
    return col;
}

QGraphicsWidget* BioFieldSamplingSimulator::quadratStage()
{
    if (m_controller->pending())
        return zoomStage();
    if (!compact()) {
        auto* right = new ui::Column;
        right->setCrossAlign(ui::CrossAlign::Stretch);
        right->add(calcColumn());
        right->addSpacing(5);
        right->add(title(t("ДАРААЛСАН ДУНДАЖ")));
        right->addSpacing(2);
        right->addFlex(meanChart(), 1);
        return new FsSplit(fieldBox(), right,
                           [](QSizeF room) {
                               return QSizeF(std::min(room.height() + 20, room.width() * 0.54), room.height());
                           },
                           8);
    }
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->addFlex(fieldBox(), 3);
    left->addSpacing(4);
    left->add(title(t("ДАРААЛСАН ДУНДАЖ")));
    left->addSpacing(2);
    left->addFlex(meanChart(), 2);
    return new FsSplit(left, calcColumn(), [](QSizeF room) { return QSizeF(room.width() * 0.44, room.height()); },
                       8);
}

QGraphicsWidget* BioFieldSamplingSimulator::zoomStage()
{
    const FsController& c = *m_controller;
    const FsQuadrat& q = *c.pending();
    const bool small = compact();
    auto* view = bioPainterView(std::make_shared<FsZoomPainter>(c.quad().field(), q, c.counted(), c.coverView(),
                                                                 c.coverMarks()),
                                QStringLiteral("fs-zoom-view"));
    QGraphicsWidget* square = tappedPicture(view, QStringLiteral("fs-zoom"), [this](QPointF at, QSizeF size) {
        m_controller->zoomTap(at, std::min(size.width(), size.height()));
    });

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(line(tArgs("{0}-Р КВАДРАТ · {1} · {2}", {QString::number(c.quad().quadrats().size() + 1),
                                                       q.coordText(), fsQuadAreaText(q.size)}),
                  QStringLiteral("fs-zoom-title"), kInk, 10.5, true, true));
    col->addSpacing(4);
    col->add(segRow({seg(t("Шарилжийн тоо"), !c.coverView(), [this] { m_controller->setCoverView(false); },
                         QStringLiteral("fs-zoom-count")),
                     seg(t("Хялганын бүрхэц"), c.coverView(), [this] { m_controller->setCoverView(true); },
                         QStringLiteral("fs-zoom-cover"))},
                    30));
    col->addSpacing(4);
    col->add(caption(c.coverView() ? t("Хялгана нүдний талаас илүүг эзэлсэн нүдийг дар: 42 нүд → 42%.")
                                   : t("Квадрат доторх бут бүрийг дарж тоол."),
                     QStringLiteral("fs-zoom-help"), 3, 10.5));
    col->addSpacing(4);
    const QString counter =
        c.coverView() ? fsTextCount("{0} нүд → {1}", c.rightMarks(),
                                    {QString::number(c.rightMarks()), fsPct(c.rightMarks())})
                      : fsTextCount("{0} бут тоолсон", qint64(c.counted().size()));
    auto* count = new FitText(keep(counter), AppText::display(20, {.color = kInk, .weight = 900}));
    count->setMaxLines(1);
    count->setMinFontSize(9);
    count->setObjectName(QStringLiteral("fs-zoom-counter"));
    col->add(bioSized(count, -1, small ? 26 : 34));
    if (c.coverView() && !c.countComplete())
        col->add(caption(t("Бутаа тоолж дуусаад хүснэгтэд бичнэ."), QStringLiteral("fs-zoom-need-count"), 2, 9.5,
                         kOrange));
    if (c.coverView() && c.wrongMarks() > 0)
        col->add(caption(t("Улаан нүдэнд хялгана талаас бага — тоолохгүй."), QStringLiteral("fs-zoom-wrong"), 2, 9.5,
                         kRed));
    else if (!c.coverView() && c.remainingBushes() > 0 && !c.counted().empty())
        col->add(caption(t("Тоолоогүй бут үлдлээ."), QStringLiteral("fs-zoom-left"), 2, 9.5, kOrange));
    col->addFlex(spacer(), 1);
    auto* all = plainButton(c.coverView() ? t("Бүгдийг тэмдэглэх") : t("Бүгдийг тоолох"),
                            [this] { m_controller->countAll(); }, QStringLiteral("fs-count-all"));
    auto* rec = plainButton(t("Хүснэгтэд бичих"),
                            c.countComplete() ? std::function<void()>([this] { m_controller->record(); })
                                              : std::function<void()>(),
                            QStringLiteral("fs-record"), kYellow, kInk);
    if (small) {
        col->add(buttonPair(all, rec, 40));
    } else {
        col->add(bioSized(all, -1, 30));
        col->addSpacing(5);
        col->add(bioSized(rec, -1, 34));
    }
    const double share = small ? 0.44 : 0.56;
    return new FsSplit(square, col,
                       [share](QSizeF room) {
                           const double d = std::min(room.height(), room.width() * share);
                           return QSizeF(d, d);
                       },
                       10);
}

// ---- Transect stage ----

QGraphicsWidget* BioFieldSamplingSimulator::transectStage()
{
    const FsController& c = *m_controller;
    const FsTransectSim& tr = c.transect();
    auto* view = bioPainterView(std::make_shared<FsTransectPainter>(tr, tr.selected(), compact()),
                                QStringLiteral("fs-kite-view"));
    auto* stack = new ui::Stack;
    stack->add(tappedPicture(view, QStringLiteral("fs-kite"),
                             [this](QPointF at, QSizeF size) { m_controller->kiteTap(at, size); }));
    const int stations = int(tr.stations().size());
    const QString progress =
        tr.readings().empty()
            ? fsTextCount("{0} квадрат", stations)
            : fsTextCount("{0} м · {1}/{2} квадрат", stations,
                          {fsDec(tr.readings().back().dist), QString::number(tr.readings().size()),
                           QString::number(stations)});
    auto* pill = chip(progress, QStringLiteral("fs-tr-progress"));
    auto* chips = new ui::PositionedStack;
    chips->addPlaced(pill, [pill](QSizeF size) {
        const QSizeF own = pill->effectiveSizeHint(Qt::PreferredSize).boundedTo(size);
        return QRectF(size.width() - 6 - own.width(), 6, own.width(), own.height());
    });
    stack->add(bioPassThrough(chips));
    return stack;
}

// ---- Recapture stage ----

QGraphicsWidget* BioFieldSamplingSimulator::lincolnBox()
{
    const FsController& c = *m_controller;
    const FsRecaptureSim& mr = c.mr();
    const bool small = compact();
    const std::optional<FsMrResult> result =
        mr.step() == FsMrStep::caught2 ? mr.last() : std::optional<FsMrResult>();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!result) {
        col->add(line(t("N = n₁ × n₂ ÷ m₂"), {}, kInk, 11, true));
        col->addSpacing(3);
        col->add(caption(t("n₁ — эхний барилт, n₂ — хоёр дахь барилт, m₂ — тэрний тэмдэгтэй нь."), {}, 3, 10));
    } else {
        const QStringList steps = result->steps();
        for (int i = 0; i < int(steps.size()); ++i) {
            const bool main = i == 2 && result->m2 > 0;
            auto* f = line(steps[i], QStringLiteral("fs-mr-line-%1").arg(i), kInk, main ? 14 : 10.5, main, true);
            col->add(small ? static_cast<QGraphicsWidget*>(f) : bioSized(f, -1, main ? 20 : 15));
        }
        // The check and Chapman's line run long: two lines each rather than too small a text.
        if (const auto check = result->checkText())
            col->add(caption(*check, QStringLiteral("fs-mr-check"), 2, 9.5, kNote));
        col->add(caption(result->chapmanText(), QStringLiteral("fs-mr-chapman"), 2, 9.5, kNote));
    }
    col->addFlex(spacer(), 1);
    const auto lincoln = result ? result->lincoln() : std::nullopt;
    if (mr.revealed()) {
        const QString truth =
            lincoln ? fsTextCount("Жинхэнэ: {0} цох (зөрүү {1})", mr.trueN(),
                                  {fsInt(mr.trueN()), fsSignedPct(mr.errorPct(double(*lincoln)))})
                    : fsTextCount("Жинхэнэ: {0} цох", mr.trueN(), {fsInt(mr.trueN())});
        col->add(line(truth, QStringLiteral("fs-mr-truth"), kGreen, 10.5, true, true));
    }
    QGraphicsWidget* box = bioKeyed(bioBoxed(col, bioColour(AppColors::white), bioColour(kInk), 2, 10,
                                             QMarginsF(7, 5, 7, 5)),
                                    QStringLiteral("fs-lincoln"));
    if (!small || !result)
        return box;
    const FsMrResult r = *result;
    return new BioReadableTap(
        [r] {
            SimReadableContent page;
            page.heading = t("ЛИНКОЛЬНЫ ИНДЕКС");
            page.paragraphs = r.steps();
            if (const auto check = r.checkText())
                page.paragraphs << *check;
            page.paragraphs << r.chapmanText();
            return page;
        },
        box, QStringLiteral("fs-lincoln-open"));
}

QGraphicsWidget* BioFieldSamplingSimulator::recaptureStage()
{
    const FsController& c = *m_controller;
    const bool small = compact();
    auto* view = picture(
        [this] {
            const FsController& c = *m_controller;
            return std::make_shared<FsRecapturePainter>(c.mrShared(), c.hoursShown(), c.mixAnim(), c.clock(),
                                                        compact());
        },
        QStringLiteral("fs-area"));
    m_area = view;
    // In the compact layout a number keeps its unit on its line.
    const auto status = [this] { return keep(m_controller->mrStatus()); };
    QGraphicsWidget* left = nullptr;
    if (small) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addFlex(view, 1);
        col->addSpacing(6);
        auto* f = live(new FitText(status(), AppText::body(12.1, {.color = AppColors::white, .weight = 900})),
                       status);
        f->setMaxLines(2);
        f->setMinFontSize(9);
        f->setWholeWords(true);
        f->setObjectName(QStringLiteral("fs-mr-status"));
        col->add(bioBoxed(f, bioColour(kInk), bioColour(kInk), 0, 8, QMarginsF(6, 3, 6, 3)));
        left = col;
    } else {
        auto* stack = new ui::Stack;
        stack->add(view);
        auto* f = live(new FitText(status(), AppText::body(10, {.color = AppColors::white, .weight = 900})), status);
        f->setMaxLines(1);
        f->setMinFontSize(kLeast);
        f->setObjectName(QStringLiteral("fs-mr-status"));
        auto* pill = bioBoxed(f, bioColour(kInk), bioColour(kInk), 1.3, 10, QMarginsF(7, 2, 7, 2));
        auto* chips = new ui::PositionedStack;
        const double widest =
            FitText(tArgs("{0} цаг · холилдсон {1}", {QStringLiteral("72"), fsPct(100)}), f->style())
                .preferredSizeFor({-1, -1})
                .width()
            + 20;
        chips->addPlaced(pill, [pill, widest](QSizeF size) {
            const double w = std::min(widest, size.width() - 16);
            return QRectF(8, 8, w, pill->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height());
        });
        stack->add(bioPassThrough(chips));
        left = stack;
    }

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!small) {
        col->add(title(t("АЛХАМ")));
        col->addSpacing(2);
    }
    const QStringList steps = c.mrStepTexts(small);
    const int done = c.mrDoneCount();
    for (int i = 0; i < int(steps.size()); ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(i < done ? kitIcon(KitIcon::check, 12, kGreen)
                          : bioSized(bioBoxed(new QGraphicsWidget, bioColour(AppColors::white), bioColour(kGrey), 1.5, 6,
                                              {}),
                                     12, 12));
        row->addSpacing(4);
        // A step may take a second line (a long language in a zoomed window) rather than shrink
        // past reading or lose its end.
        auto* text = new FitText(keep(QString::number(i + 1) + QStringLiteral(". ") + steps[i]),
                                 AppText::body(textSize(10), {.color = kInk, .height = 1.1, .weight = 800}));
        text->setMaxLines(2);
        text->setWholeWords(true);
        text->setMinFontSize(small ? 9 : kLeast);
        text->setObjectName(QStringLiteral("fs-mr-step-%1").arg(i));
        row->addFlex(text, 1);
        col->add(row);
    }
    col->addSpacing(5);
    col->add(title(t("ЛИНКОЛЬНЫ ИНДЕКС")));
    col->addSpacing(2);
    col->addFlex(lincolnBox(), 1);
    const double share = small ? 0.4 : 0.56;
    return new FsSplit(left, col,
                       [share, small](QSizeF room) {
                           const double a = std::min(room.height(), room.width() * share);
                           return QSizeF(a, small ? room.height() : room.height());
                       },
                       8);
}

// ---- Panels ----

QGraphicsWidget* BioFieldSamplingSimulator::panel()
{
    switch (m_controller->mode()) {
    case FsMode::quadrat: return quadratPanel();
    case FsMode::transect: return transectPanel();
    case FsMode::recapture: return recapturePanel();
    }
    return quadratPanel();
}

QGraphicsWidget* BioFieldSamplingSimulator::quadTable()
{
    const FsController& c = *m_controller;
    const FsQuadratSim& quad = c.quad();
    const bool small = compact();
    const std::vector<FsQuadrat> quadrats = quad.quadrats();
    const std::vector<FsHistoryEntry> history = quad.history();

    // The rows that fit are known once the box has its height.
    class Table final : public ui::LayoutBox {
    public:
        Table(BioFieldSamplingSimulator* owner, std::vector<FsQuadrat> quadrats, std::vector<FsHistoryEntry> history,
              bool small)
            : m_owner(owner)
            , m_quadrats(std::move(quadrats))
            , m_history(std::move(history))
            , m_small(small)
        {
        }

    protected:
        QSizeF measureContent(QSizeF constraint) const override
        {
            return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
        }
        void arrange(const QRectF& content) override
        {
            if (content.width() != m_measuredWidth) {
                m_measuredWidth = content.width();
                m_headHeight = rows(content.width()).headHeight;
            }
            // A head of two lines takes the room of the rows below it.
            const FsTableFit fit =
                fsTableFit(content.height() - (m_headHeight - rowHeight()), m_small, int(m_history.size()));
            const int shown = std::min(fit.rows, int(m_quadrats.size()));
            const QString key = QStringLiteral("%1|%2|%3").arg(shown).arg(fit.historyShown).arg(content.width());
            if (key != m_built) {
                m_built = key;
                for (QGraphicsItem* child : childItems())
                    delete child;
                Rows laid = rows(content.width());
                m_body = build(fit, shown, laid);
                laid.holder.reset();
                adopt(m_body);
            }
            place(m_body, content);
        }

    private:
        // A cell of the table: heads in grey, values in ink; the numbers to the right.
        FitText* cell(const QString& text, bool head, int column) const
        {
            const double size = head ? (m_small ? 12.1 : 9) : (m_small ? 12.1 : 9.5);
            auto* f = new FitText(text, AppText::body(size, {.color = head ? kGrey : kInk, .height = 1.1,
                                                             .weight = head ? 800 : 700}));
            // A head of two words ("Feather grass") may take two lines in the large text.
            f->setMaxLines(head && m_small ? 2 : 1);
            f->setWholeWords(head && m_small);
            f->setMinFontSize(m_small ? 11 : kLeast);
            if (column >= 2)
                f->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
            return f;
        }
        // The least width at which the text stands whole in `height`: its one line, or for a
        // head its longest word, found by halving between nothing and its one line.
        double leastWidth(FitText* f, double height) const
        {
            double high = measure(f, QSizeF(-1, -1)).width() + 1;
            if (f->maxLines() <= 1)
                return high;
            double low = 0;
            for (int i = 0; i < 10; ++i) {
                const double mid = (low + high) / 2;
                (f->exceedsAt(QSizeF(mid, height)) ? low : high) = mid;
            }
            return high;
        }
        // The columns' widths: each at least what its head and its values need, the room left
        // shared as the columns' usual shares; too narrow for that, each its need scaled down
        // alike (its texts shrink alike).
        std::array<double, 4> columnWidths(const std::vector<std::array<FitText*, 4>>& cells, double width,
                                           double headHeight) const
        {
            const std::array<double, 4> shares = m_small ? std::array<double, 4>{20, 64, 34, 62}
                                                         : std::array<double, 4>{16, 54, 40, 66};
            const double gap = 4;
            const double room = std::max(0.0, width - 3 * gap);
            std::array<double, 4> need{};
            for (size_t r = 0; r < cells.size(); ++r)
                for (size_t i = 0; i < 4; ++i)
                    need[i] = std::max(need[i], leastWidth(cells[r][i], r == 0 ? headHeight : rowHeight()));
            const double needed = need[0] + need[1] + need[2] + need[3];
            const double shareSum = shares[0] + shares[1] + shares[2] + shares[3];
            std::array<double, 4> out{};
            for (size_t i = 0; i < 4; ++i)
                out[i] = needed <= room ? need[i] + (room - needed) * shares[i] / shareSum
                                        : need[i] * room / needed;
            return out;
        }
        double rowHeight() const { return m_small ? 17 : 13; }
        // The head is one row high, or two lines of its text where a head needs them.
        double headHeight(const std::array<FitText*, 4>& head, const std::array<double, 4>& widths) const
        {
            for (size_t i = 0; i < 4; ++i)
                if (measure(head[i], QSizeF(widths[i], -1)).height() > rowHeight() + 0.5)
                    return std::ceil(measure(head[i], QSizeF(widths[i], -1)).height());
            return rowHeight();
        }
        QGraphicsWidget* row(const std::array<FitText*, 4>& cells, const std::array<double, 4>& widths, double height,
                             const QString& key) const
        {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Center);
            for (size_t i = 0; i < 4; ++i) {
                if (i > 0)
                    r->addSpacing(4);
                r->add(bioSized(cells[i], widths[i], -1));
            }
            if (!key.isEmpty())
                r->setObjectName(key);
            return bioSized(r, -1, height);
        }
        // The head and the quadrats' rows, oldest first, with the room they take.
        struct Rows {
            std::vector<std::array<FitText*, 4>> cells;
            std::array<double, 4> widths{};
            double headHeight = 0;
            // Holds the cells while they are measured and those no row takes; deleted with them.
            std::unique_ptr<QGraphicsWidget> holder;
        };
        Rows rows(double width) const
        {
            Rows out;
            out.cells.push_back({cell(QStringLiteral("№"), true, 0), cell(QStringLiteral("(x; y)"), true, 1),
                                 cell(t("Бут"), true, 2), cell(t("Хялгана"), true, 3)});
            for (size_t i = 0; i < m_quadrats.size(); ++i) {
                const FsQuadrat& q = m_quadrats[i];
                out.cells.push_back({cell(QString::number(i + 1), false, 0), cell(q.coordText(), false, 1),
                                     cell(QString::number(q.bushIdx.size()), false, 2),
                                     cell(QString::number(q.coverCells()) + QStringLiteral("%"), false, 3)});
            }
            // Measured where they will stand, under the screen's text scale.
            out.holder = std::make_unique<QGraphicsWidget>(const_cast<Table*>(this));
            out.holder->setVisible(false);
            for (auto& line : out.cells)
                for (FitText* f : line)
                    f->setParentItem(out.holder.get());
            const double tallHead = 2 * 12.1 * 1.1 + 2;
            out.widths = columnWidths(out.cells, width, m_small ? tallHead : rowHeight());
            out.headHeight = headHeight(out.cells.front(), out.widths);
            return out;
        }
        QGraphicsWidget* build(const FsTableFit& fit, int shown, Rows& rows) const
        {
            const FsQuadratSim& quad = m_owner->m_controller->quad();
            auto* col = new ui::Column;
            col->setCrossAlign(ui::CrossAlign::Stretch);
            col->add(row(rows.cells.front(), rows.widths, rows.headHeight, {}));
            const int first = int(m_quadrats.size()) - shown;
            for (int i = first; i < int(m_quadrats.size()); ++i)
                col->add(row(rows.cells[size_t(i) + 1], rows.widths, rowHeight(), QStringLiteral("fs-row-%1").arg(i)));
            col->addFlex(spacer(), 1);
            if (fit.historyShown > 0) {
                auto* head = new FitText(fsKeepIf(t("ӨМНӨХ ТООЦОО, БУТ")),
                                         AppText::body(m_small ? 11 : 9, {.color = kGrey, .weight = 900}));
                head->setMaxLines(1);
                head->setMinFontSize(kLeast);
                col->add(bioSized(head, -1, m_small ? 14 : 13));
                for (int k = int(m_history.size()) - fit.historyShown; k < int(m_history.size()); ++k) {
                    const FsHistoryEntry& e = m_history[size_t(k)];
                    auto* f = new FitText(fsKeepIf(histText(e, quad)),
                                          AppText::body(m_small ? 11 : 9.5, {.color = kInk, .height = 1.1,
                                                                             .weight = m_small ? 900 : 700}));
                    f->setMaxLines(m_small ? 2 : 1);
                    f->setWholeWords(m_small);
                    f->setMinFontSize(m_small ? 9 : kLeast);
                    f->setObjectName(QStringLiteral("fs-hist-%1-%2").arg(e.series).arg(e.estimate.n));
                    col->add(bioSized(f, -1, m_small ? 26 : 13));
                }
            }
            return col;
        }
        QString fsKeepIf(const QString& text) const { return m_small ? fsKeep(text) : text; }

        BioFieldSamplingSimulator* m_owner;
        std::vector<FsQuadrat> m_quadrats;
        std::vector<FsHistoryEntry> m_history;
        bool m_small;
        QString m_built;
        QGraphicsWidget* m_body = nullptr;
        double m_measuredWidth = -1;
        double m_headHeight = 0;
    };

    auto* table = new Table(this, quadrats, history, small);
    QGraphicsWidget* box = bioKeyed(bioBoxed(table, bioColour(AppColors::white), bioColour(kInk), 2, 10,
                                             QMarginsF(5, 3, 5, 3)),
                                    QStringLiteral("fs-table"));
    if (!small || quadrats.empty())
        return box;
    return new BioReadableTap(
        [quadrats, history, this] {
            SimReadableContent page;
            page.heading = t("КВАДРАТ");
            for (int i = 0; i < int(quadrats.size()); ++i) {
                const FsQuadrat& q = quadrats[size_t(i)];
                page.paragraphs << tArgs("{0}. {1} — бут {2}, хялгана {3}",
                                         {QString::number(i + 1), q.coordText(), QString::number(q.bushIdx.size()),
                                          QString::number(q.coverCells()) + QStringLiteral("%")});
            }
            if (!history.empty()) {
                QStringList texts;
                for (const FsHistoryEntry& e : history)
                    texts << histText(e, m_controller->quad());
                page.paragraphs << tArgs("ӨМНӨХ ТООЦОО, БУТ: {0}", {texts.join(QStringLiteral("; "))});
            }
            return page;
        },
        box, QStringLiteral("fs-table-open"));
}

QGraphicsWidget* BioFieldSamplingSimulator::quadratPanel()
{
    FsController& c = *m_controller;
    const FsQuadratSim& quad = c.quad();
    const bool free = !c.pending();
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(t("КВАДРАТЫН ХЭМЖЭЭ")));
    col->addSpacing(3);
    const auto sizeTap = [this, free](FsQuadSize size) {
        return free ? std::function<void()>([this, size] { m_controller->setSize(size); }) : std::function<void()>();
    };
    col->add(segRow({seg(fsQuadAreaText(FsQuadSize::small), quad.size() == FsQuadSize::small, sizeTap(FsQuadSize::small),
                         QStringLiteral("fs-size-0")),
                     seg(fsQuadAreaText(FsQuadSize::large), quad.size() == FsQuadSize::large, sizeTap(FsQuadSize::large),
                         QStringLiteral("fs-size-1"))},
                    28));
    col->addSpacing(4);
    col->add(title(t("БАЙРЛУУЛАХ")));
    col->addSpacing(3);
    const auto placeTap = [this, free](bool random) {
        return free ? std::function<void()>([this, random] { m_controller->setRandom(random); })
                    : std::function<void()>();
    };
    col->add(segRow({seg(t("Санамсаргүй"), quad.random(), placeTap(true), QStringLiteral("fs-place-0")),
                     seg(t("Өөрөө сонгох"), !quad.random(), placeTap(false), QStringLiteral("fs-place-1"))},
                    28, small ? std::vector<int>{3, 2} : std::vector<int>{1, 1}));
    col->addSpacing(3);
    col->add(toggle(t("Автоматаар тоолох"), c.autoCount(), [this] { m_controller->toggleAutoCount(); },
                    QStringLiteral("fs-auto")));
    col->addSpacing(3);
    col->addFlex(quadTable(), 1);
    col->addSpacing(5);
    const double h = small ? 40 : 30;
    BioButton* first =
        !quad.revealed()
            ? plainButton(t("Жинхэнэ тоог харах"), [this] { m_controller->revealQuad(); }, QStringLiteral("fs-reveal"),
                          kGreen, AppColors::white)
            : plainButton(t("Шинэ талбай"), free ? std::function<void()>([this] { m_controller->newField(); }) : nullptr,
                          QStringLiteral("fs-new-field"), AppColors::white, kInk);
    col->add(buttonPair(first, plainButton(t("Дахин эхлүүлэх"), [this] { m_controller->quadReset(); },
                                           QStringLiteral("fs-reset"), AppColors::white, kInk),
                        h));
    return col;
}

QGraphicsWidget* BioFieldSamplingSimulator::transectPanel()
{
    FsController& c = *m_controller;
    const FsTransectSim& tr = c.transect();
    const bool small = compact();
    const std::optional<FsReading> reading = c.shownReading();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(t("КВАДРАТ ХООРОНДЫН ЗАЙ")));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> segs;
    const std::array<double, 3> intervals = {2, 5, 10};
    for (int i = 0; i < 3; ++i) {
        const double v = intervals[size_t(i)];
        segs.push_back(seg(tArgs("{0} м", {fsDec(v)}), tr.interval() == v, [this, v] { m_controller->setInterval(v); },
                           QStringLiteral("fs-int-%1").arg(i)));
    }
    col->add(segRow(segs, 28));
    col->addSpacing(5);
    col->add(title(reading ? tArgs("{0} М · 1 м² КВАДРАТ", {fsDec(reading->dist)}) : t("ХЭМЖИЛТ · 1 м² КВАДРАТ"),
                   QStringLiteral("fs-read-title")));
    col->addSpacing(3);
    auto* rows = new ui::Column;
    rows->setCrossAlign(ui::CrossAlign::Stretch);
    const auto valueRow = [&](const QString& label, std::optional<int> value, quint32 labelColour, quint32 valueColour,
                              const QString& key) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Center);
        auto* l = new FitText(keep(label), AppText::body(textSize(10.5), {.color = labelColour, .weight = 800}));
        l->setMaxLines(1);
        l->setMinFontSize(small ? 9 : kLeast);
        r->addFlex(l, 1);
        r->addSpacing(4);
        auto* v = new FitText(value ? fsPct(*value) : QStringLiteral("—"),
                              AppText::body(small ? 12.1 : 10.5, {.color = valueColour, .weight = 900}));
        v->setMaxLines(1);
        v->setObjectName(key);
        r->add(v);
        rows->add(bioSized(r, -1, small ? 16 : 15));
    };
    valueRow(t("Хөрсний чийг"), reading ? std::optional<int>(reading->moisture) : std::nullopt, kMoist, kMoist,
             QStringLiteral("fs-read-moist"));
    const QStringList names{t("Улалж"), t("Үетэн өвс"), t("Шарилж")};
    for (int i = 0; i < 3; ++i) {
        const quint32 colour = kFsSpeciesColors[size_t(i)];
        valueRow(tArgs("{0}, бүрхэц", {names[i]}),
                 reading ? std::optional<int>(reading->cover[size_t(i)]) : std::nullopt, colour,
                 i == 1 ? kFsGrassLabel : colour, QStringLiteral("fs-read-%1").arg(i));
    }
    col->add(bioBoxed(rows, bioColour(AppColors::white), bioColour(kInk), 2, 10, QMarginsF(6, 3, 6, 3)));
    col->addSpacing(4);
    col->add(caption(t("Цаасан шувууны өргөн нь бүрхэцийг заана: төв шугамаас дээш, доош тэнцүү. Цэгийг дарж утгыг нь хар."),
                     {}, 4));
    col->addFlex(spacer(), 1);
    const double h = small ? 40 : 30;
    col->add(buttonPair(plainButton(t("Бүгдийг хэмжих"),
                                    tr.complete() ? std::function<void()>()
                                                  : std::function<void()>([this] { m_controller->measureAll(); }),
                                    QStringLiteral("fs-all"), AppColors::white, kInk),
                        plainButton(t("Дахин эхлүүлэх"), [this] { m_controller->transectReset(); },
                                    QStringLiteral("fs-reset"), AppColors::white, kInk),
                        h));
    return col;
}

QGraphicsWidget* BioFieldSamplingSimulator::recapturePanel()
{
    FsController& c = *m_controller;
    const FsRecaptureSim& mr = c.mr();
    const bool small = compact();
    const FsMrStep step = mr.step();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const bool trapsOpen = step == FsMrStep::start && !c.mixing();
    const bool hoursOpen = (step == FsMrStep::start || step == FsMrStep::caught1 || step == FsMrStep::released)
                           && !c.mixing();
    col->add(new BioSlider({.label = t("Нүхэн хавх"),
                            .valueText = QString::number(mr.trapCount()),
                            .value = double(mr.trapCount()),
                            .min = 2,
                            .max = 20,
                            .divisions = 18,
                            .onChanged = trapsOpen ? std::function<void(double)>([this](double v) {
                                m_controller->setTraps(int(std::lround(v)));
                            })
                                                   : std::function<void(double)>(),
                            .keyText = QStringLiteral("fs-traps")}));
    col->add(new BioSlider({.label = t("Холилдох хугацаа"),
                            .valueText = tArgs("{0} цаг", {fsInt(mr.hours())}),
                            .value = mr.hours(),
                            .min = 1,
                            .max = 72,
                            .divisions = 71,
                            .onChanged = hoursOpen ? std::function<void(double)>([this](double v) {
                                m_controller->setHours(v);
                            })
                                                   : std::function<void(double)>(),
                            .keyText = QStringLiteral("fs-hours")}));
    col->addSpacing(4);
    if (c.mixingAsked()) {
        col->add(title(t("ТООЦОО ЖИНХЭНЭ ТООНООС…")));
        col->addSpacing(3);
        const QStringList answers{t("Хэт бага"), t("Бараг тэнцүү"), t("Хэт их")};
        const std::optional<int> right = c.mixingRight();
        std::vector<QGraphicsWidget*> segs;
        for (int a = 0; a < 3; ++a)
            segs.push_back(seg(answers[a], c.answer() == a, [this, a] { m_controller->setAnswer(a); },
                               QStringLiteral("fs-answer-%1").arg(a), right == a ? kGreen : kRed));
        col->add(segRow(segs, 30));
    } else {
        col->add(title(t("НӨХЦӨЛ ЗӨРЧИХ")));
        col->addSpacing(2);
        const bool open = step != FsMrStep::caught2;
        col->add(toggle(t("Будаг угаагдсан"), mr.marksLost(),
                        open ? std::function<void()>([this] { m_controller->setMarksLost(!m_controller->mr().marksLost()); })
                             : std::function<void()>(),
                        QStringLiteral("fs-wash")));
        col->add(toggle(t("Хавханд дассан"), mr.trapHappy(),
                        open ? std::function<void()>([this] { m_controller->setTrapHappy(!m_controller->mr().trapHappy()); })
                             : std::function<void()>(),
                        QStringLiteral("fs-happy")));
    }
    col->addSpacing(4);
    auto* hist = new ui::Column;
    hist->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new FitText(t("ДАВТАЛТ · N, ЦОХ"), AppText::body(small ? 11 : 9, {.color = kGrey, .weight = 900}));
    head->setMaxLines(1);
    head->setMinFontSize(kLeast);
    hist->add(bioSized(head, -1, small ? 15 : 12));
    if (mr.results().empty()) {
        hist->add(caption(t("Тооцоо бүр энд бичигдэнэ. Дахин давтаж дунджийг ав."), {}, 3));
    } else {
        auto* list = new FitText(keep(c.mrHistoryText()),
                                 AppText::body(small ? 12.1 : 10, {.color = kInk, .height = 1.1, .weight = 900}));
        list->setMaxLines(small ? 4 : 3);
        list->setWholeWords(true);
        list->setMinFontSize(small ? 9 : kLeast);
        list->setObjectName(QStringLiteral("fs-mr-list"));
        hist->add(list);
        const QString mean = c.mrMeanText();
        if (!mean.isEmpty())
            hist->add(line(mean, QStringLiteral("fs-mr-mean"), kInk, 10.5, true, true));
    }
    hist->addFlex(spacer(), 1);
    col->addFlex(bioKeyed(bioBoxed(hist, bioColour(AppColors::white), bioColour(kInk), 2, 10, QMarginsF(6, 3, 6, 3)),
                          QStringLiteral("fs-mr-history")),
                 1);
    col->addSpacing(5);
    const double h = small ? 40 : 30;
    col->add(buttonPair(plainButton(t("Жинхэнэ тоог харах"),
                                    mr.revealed() ? std::function<void()>()
                                                  : std::function<void()>([this] { m_controller->revealMr(); }),
                                    QStringLiteral("fs-reveal"), kGreen, AppColors::white),
                        plainButton(t("Дахин эхлүүлэх"), [this] { m_controller->mrReset(); },
                                    QStringLiteral("fs-reset"), AppColors::white, kInk),
                        h));
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioFieldSamplingSimulator::bottomBar()
{
    FsController& c = *m_controller;
    const bool small = compact();
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = small ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{11, 11, 10, 10, 9};
        left = bioTaskColumn(
            [this] {
                FsController& cc = *m_controller;
                BioTaskState s{.index = std::min(cc.taskIndex(), kFsTaskCount - 1),
                               .count = kFsTaskCount,
                               .done = cc.allTasksDone(),
                               .solved = cc.taskSolved(),
                               .next = [this] { m_controller->nextTask(); },
                               .restart = [this] { m_controller->restartTasks(); }};
                if (const auto task = cc.currentTask()) {
                    s.text = fsTaskText(*task);
                    s.solvedText = cc.successText();
                    if (!cc.taskSolved())
                        if (const auto check = cc.check())
                            s.hint = check->hint.value_or(QString());
                }
                return s;
            },
            look, QStringLiteral("fs"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(6);
        const auto hint = [this] { return keep(m_controller->modeHint()); };
        auto* text = simBarText(hint(), AppText::body(small ? 12.1 : 11.5, {.color = kInk, .weight = 800}), 3,
                                small ? 12.1 : 7, 3, QStringLiteral("fs-hint"));
        live(text, hint);
        row->addFlex(text, 1);
        left = row;
        // Compact, the hint is cut at three lines of large text: the box opens it whole.
        if (small) {
            row->addSpacing(4);
            row->add(new SimReadableIcon(24));
            left = new BioReadableTap([this] { return simReadablePage({keep(m_controller->modeHint())}); }, row,
                                      QStringLiteral("fs-hint-open"));
        }
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), small);
    const bool enabled = c.mainEnabled();
    auto* main = new BioButton({.label = c.mainLabel(),
                                .onTap = enabled ? std::function<void()>([this] { m_controller->main(); })
                                                 : std::function<void()>(),
                                .background = enabled ? kYellow : kCream,
                                .foreground = enabled ? kInk : kGrey,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("fs-main"),
                                .wholeWords = true});
    return new BioBarRow(box, main, [](double) { return 124.0; });
}

// ---- Preview ----

namespace {

// The catalogue's demonstration: the field of seed 35 with eight random quadrats, built once.
const FsQuadratSim& previewDemo()
{
    static const FsQuadratSim demo = [] {
        FsQuadratSim sim;
        for (int i = 0; i < 8; ++i)
            sim.commit(sim.prepareRandom());
        return sim;
    }();
    return demo;
}

}  // namespace

QGraphicsWidget* bioFieldSamplingPreview()
{
    const FsQuadratSim& demo = previewDemo();
    auto* view = bioPreviewView(std::make_shared<FsPreviewPainter>(demo.field(), demo.quadrats()),
                                QStringLiteral("fs-preview"));
    return bioBoxed(view, bioColour(kPaper), bioColour(kPaper), 0, 0, {});
}

}  // namespace zirvel
