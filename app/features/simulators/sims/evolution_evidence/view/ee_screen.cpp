#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_not_yet.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kNote = 0xFF4F3E38;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kPinkPanel = 0xFFFDE3E1;

constexpr EeFind kChipOrder[] = {EeFind::archaeopteryx, EeFind::stromatolite, EeFind::eohippus,
                                 EeFind::fish,          EeFind::protoceratops, EeFind::tiktaalik};

QString src(const char* text)
{
    return QString::fromUtf8(text);
}

QGraphicsWidget* sized(QGraphicsWidget* child, double w, double h)
{
    return new ui::SizedBox(QSizeF(w, h), child);
}

QColor colour(quint32 c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(alpha);
    return q;
}

QGraphicsWidget* boxed(QGraphicsWidget* child, const QColor& fill, const QColor& border,
                       double width, double radius, const QMarginsF& padding)
{
    return simCard(child, simBox(fill, border, width, radius), padding);
}

// Lets taps fall through to the cut below.
QGraphicsWidget* passThrough(QGraphicsWidget* w)
{
    w->setAcceptedMouseButtons(Qt::NoButton);
    w->setAcceptHoverEvents(false);
    for (QGraphicsItem* child : w->childItems())
        child->setAcceptedMouseButtons(Qt::NoButton);
    return w;
}

// The name of a find and its layer, as the card and the reading page head it.
QString cardName(EeFind f)
{
    return eeTextArgs("{0} · давхарга {1}", {eeFindName(f), QString::number(eeLayerNumber(f))});
}

QString ageText(EeFind f)
{
    return zirvel::tr(src(eeFind(f).age));
}

ui::PainterView* painterView(ui::PainterPtr painter, const QString& key)
{
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setPreferredPainterSize(QSizeF(60, 60));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}


}  // namespace

BioEvolutionEvidenceSimulator::BioEvolutionEvidenceSimulator(Simulator record,
                                                             EeController::SoundSink sounds,
                                                             QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<EeController>(std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-evolution-evidence"));
    m_title = eeTitleFor(1000);
    newFrame();
    m_key = layoutKey();
    connect(m_controller.get(), &EeController::changed, this, [this] { sync(); });
}

BioEvolutionEvidenceSimulator::~BioEvolutionEvidenceSimulator() = default;

void BioEvolutionEvidenceSimulator::newFrame()
{
    auto* old = m_frame;
    m_frame = adopted(new BioSimFrame(m_title, header(), body()));
    if (old)
        old->deleteLater();
    ++m_builds;
}

QSizeF BioEvolutionEvidenceSimulator::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void BioEvolutionEvidenceSimulator::arrange(const QRectF& content)
{
    const bool compact = ccCompactFor(content.width(), content.height());
    const QString title = eeTitleFor(content.width());
    if (title != m_title) {
        m_title = title;
        m_compact = compact;
        if (m_frame) {
            m_frame->hide();
            m_frame->setParentItem(nullptr);
            m_frame->deleteLater();
            m_frame = nullptr;
        }
        m_frame = adopted(new BioSimFrame(m_title, header(), body()));
        ++m_builds;
        m_frame->rebuilt();
    } else if (compact != m_compact) {
        m_compact = compact;
        build();
    }
    place(m_frame, content);
}

QString BioEvolutionEvidenceSimulator::layoutKey() const
{
    const EeController& c = *m_controller;
    const EeDig& d = c.dig();
    return QStringList{QString::number(int(c.mode())), QString::number(m_compact),
                       QString::number(d.found().size()),
                       c.selectedFind() ? QString::number(int(*c.selectedFind())) : QString(),
                       QString::number(d.ordering()), QString::number(d.seeking()),
                       QString::number(d.order().size()), QString::number(d.transFound().size()),
                       c.notice().value_or(QString()), QString::number(c.noticeOk())}
        .join(QChar(0x1F));
}

void BioEvolutionEvidenceSimulator::sync()
{
    const QString key = layoutKey();
    // A brush stroke or a flash only gives the cut a new picture. While the brush is down the
    // layout waits for the release: a rebuild would take the stage away from under the finger
    // and end the drag.
    if (key == m_key || m_controller->brushPoint()) {
        refreshDig();
        return;
    }
    m_key = key;
    build();
}

void BioEvolutionEvidenceSimulator::build()
{
    ++m_builds;
    m_frame->setContent(header(), body());
    m_frame->rebuilt();
}

void BioEvolutionEvidenceSimulator::refreshDig()
{
    if (!m_digView)
        return;
    const EeController& c = *m_controller;
    EeDigPainter::Inputs in;
    in.dig = &c.dig();
    in.version = c.digVersion();
    in.selected = c.selectedFind();
    in.flagged = c.wrongFind();
    in.brushPoint = c.brushPoint();
    in.ordered = c.dig().ordered();
    in.labelSize = m_compact ? 12.1 : 0;
    m_digView->setPainter(std::make_shared<EeDigPainter>(in));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::header()
{
    QStringList labels;
    for (int i = 0; i < kEeModeCount; ++i)
        labels << src(eeModeLabel(EeMode(i)));
    return new BioModePills(labels, int(m_controller->mode()),
                            [this](int i) { m_controller->setMode(EeMode(i)); },
                            QStringLiteral("ee-mode"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::stageCard(QGraphicsWidget* child, quint32 fill)
{
    auto* card = boxed(child, colour(fill), colour(AppColors::ink), 2.5, 16, QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return card;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::body()
{
    m_digView = nullptr;
    m_digArea = nullptr;
    const EeMode mode = m_controller->mode();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    if (!(mode == EeMode::dig)) {
        auto* stage = stageCard(new BioNotYetStage(src(eeModeLabel(mode))), 0xFFFFFBF4);
        row->addFlex(new BioFootColumn(stage, bottomBar(), 0.17, 46, 58), 1);
        return row;
    }
    const auto [stageShare, controlsShare] = eeBodyShares(mode, m_compact);
    row->addFlex(new BioFootColumn(digStage(), bottomBar(), 0.17, 46, 58), stageShare);
    row->addSpacing(7);
    row->addFlex(new BioCard(digControls(), QMarginsF(7, 7, 7, 7)), controlsShare);
    return row;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::digStage()
{
    EeController& c = *m_controller;
    auto* view = painterView(nullptr, QStringLiteral("ee-dig-view"));
    m_digView = view;
    refreshDig();
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-stage"));
    area->setContent(view);
    area->setPanSlop(4);
    area->setOnTapUp([this, area](QPointF at) { m_controller->digTapUp(at, area->size()); });
    area->setOnTap([] {});
    area->setOnPanStart([this, area](QPointF at) { m_controller->brushStart(at, area->size()); });
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) {
        m_controller->brushUpdate(u.local, area->size());
    });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->brushEnd(); });
    m_digArea = area;

    auto* stack = new ui::Stack;
    stack->add(area);
    // Chips over the cut; taps go through them to the cut.
    const auto chip = [stack](QGraphicsWidget* w, const QString& key, const QMarginsF& at,
                              Qt::Alignment align) {
        w->setObjectName(key);
        stack->add(passThrough(new ui::Padding(at, passThrough(w))), align);
    };
    chip(new BioChip(src("Загварын зүсэлт")), QStringLiteral("ee-dig-model"), QMarginsF(26, 5, 0, 0),
         Qt::AlignTop | Qt::AlignLeft);
    chip(new BioChip(c.foundChip(), true), QStringLiteral("ee-found-count"), QMarginsF(0, 5, 6, 0),
         Qt::AlignTop | Qt::AlignRight);
    if (!c.dig().ordered())
        chip(new BioChip(src("Доод давхарга — хуучин")), QStringLiteral("ee-dig-rule"),
             QMarginsF(26, 0, 0, 5), Qt::AlignBottom | Qt::AlignLeft);
    return stageCard(stack, 0xFFD5EAF4);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::findChip(EeFind f)
{
    const EeController& c = *m_controller;
    const EeDig& d = c.dig();
    const bool exposed = d.isFound(f);
    const bool selected = c.selectedFind() == f;
    const bool trans = d.isTransFound(f);
    const QColor fill = selected ? colour(AppColors::ink) : exposed ? colour(AppColors::white) : colour(kCream);
    const QColor border = trans ? colour(kBlue) : exposed ? colour(AppColors::ink) : colour(AppColors::ink, 0.3);
    const double width = trans || selected ? 2.2 : 1.4;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    if (const int n = d.placeOf(f)) {
        const double dsz = m_compact ? 17 : 15;
        auto* num = bioFitText(QString::number(n), m_compact ? 12.1 : 9.5, 900, AppColors::white, 1, 7,
                               Qt::AlignCenter);
        row->add(sized(boxed(num, colour(kGreen), colour(kGreen), 0, dsz / 2, {}), dsz, dsz));
        row->addSpacing(3);
    }
    const quint32 ink = selected ? AppColors::white : exposed ? AppColors::ink : kMuted;
    auto* label = m_compact ? bioFitText(exposed ? eeFindName(f) : QStringLiteral("?"), 12.1, 900, ink, 2, 12.1)
                            : bioFitText(exposed ? eeFindName(f) : QStringLiteral("?"), 10.5, 900, ink, 1, 7);
    row->addFlex(label, 1);
    auto* card = boxed(row, fill, border, width, 9, QMarginsF(5, 0, 4, 0));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-find-") + eeFindMember(f));
    area->setContent(card);
    if (exposed)
        area->setOnTap([this, f] { m_controller->tapFind(f); });
    return area;
}

SimReadableContent BioEvolutionEvidenceSimulator::findReadable(EeFind f) const
{
    const EeDig& d = m_controller->dig();
    SimReadableContent page;
    page.heading = cardName(f);
    page.paragraphs << eeText(eeFind(f).fact);
    if (eeFind(f).place)
        page.paragraphs << eeTextArgs("Олдсон газар: {0}.", {eeText(eeFind(f).place)});
    if (d.ordered())
        page.paragraphs << eeTextArgs("Нас: {0}ийн өмнө.", {ageText(f)});
    return page;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::findCard(EeFind f)
{
    const EeDig& d = m_controller->dig();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    auto* name = bioFitText(cardName(f), m_compact ? 12.1 : 11.5, 900, AppColors::ink, 1, 7);
    name->setObjectName(QStringLiteral("ee-card-name"));
    head->addFlex(name, 1);
    head->add(new SimReadableIcon(20));
    col->add(sized(head, -1, 22));
    if (d.ordered()) {
        auto* age = bioFitText(eeTextArgs("Нас: {0}ийн өмнө", {ageText(f)}), m_compact ? 12.1 : 11, 900,
                               kGreen, 1, 7);
        age->setObjectName(QStringLiteral("ee-card-age"));
        col->add(sized(age, -1, m_compact ? 17 : 16));
    }
    const double size = m_compact ? 12.1 : 11;
    col->addFlex(simBarText(eeText(eeFind(f).fact),
                            AppText::body(size, {.color = kNote, .weight = 800}), 8, m_compact ? 12.1 : 8,
                            1, QStringLiteral("ee-card-fact")),
                 1);
    auto* card = boxed(col, colour(AppColors::white), colour(AppColors::ink), 2, 12, QMarginsF(8, 4, 6, 6));
    return new BioReadableTap([this, f] { return findReadable(f); }, card, QStringLiteral("ee-card-open"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::emptyCard()
{
    const QString text = eeText("Үлдэгдэл ил гарахад энд тайлбар нь гарна. Эвдрээгүй хаданд доод "
                                "давхарга хуучин, дээд нь шинэ.");
    auto* note = simBarText(text, AppText::body(m_compact ? 12.1 : 11, {.color = kNote, .weight = 800}), 8,
                            m_compact ? 12.1 : 8, 1, QStringLiteral("ee-card-empty"));
    auto* card = boxed(note, colour(AppColors::white), colour(AppColors::ink, 0.35), 1.6, 12,
                       QMarginsF(8, 6, 8, 6));
    return new BioReadableTap([text] { return simReadablePage({text}); }, card,
                              QStringLiteral("ee-card-empty-open"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::digControls()
{
    EeController& c = *m_controller;
    const EeDig& d = c.dig();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(13, new BioPanelTitle(c.digTitle())));
    col->addSpacing(3);
    const double rowH = m_compact ? 30 : 26;
    for (int r = 0; r < 3; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(findChip(kChipOrder[2 * r]), 1);
        row->addFlex(findChip(kChipOrder[2 * r + 1]), 1);
        if (r)
            col->addSpacing(3);
        col->add(new BioSlot(rowH, row));
    }
    col->addSpacing(5);
    const auto sel = c.selectedFind();
    col->addFlex(sel && d.isFound(*sel) ? findCard(*sel) : emptyCard(), 1);
    col->addSpacing(5);
    auto* buttons = new ui::Row;
    buttons->setSpacing(4);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    const bool ready = d.allFound();
    const double size = m_compact ? 12.1 : 10.5;
    buttons->addFlex(new BioButton({.label = src("Насаар эрэмбэлэх"),
                                    .onTap = ready ? std::function<void()>([this] { m_controller->startOrdering(); })
                                                   : std::function<void()>(),
                                    .background = d.ordering() ? AppColors::yellow : AppColors::white,
                                    .foreground = AppColors::ink,
                                    .fontSize = size,
                                    .maxLines = 2,
                                    .key = QStringLiteral("ee-order")}),
                     1);
    buttons->addFlex(new BioButton({.label = src("Завсрын хэлбэр хайх"),
                                    .onTap = ready ? std::function<void()>([this] { m_controller->startSeeking(); })
                                                   : std::function<void()>(),
                                    .background = d.seeking() ? AppColors::yellow : AppColors::white,
                                    .foreground = AppColors::ink,
                                    .fontSize = size,
                                    .maxLines = 2,
                                    .key = QStringLiteral("ee-seek")}),
                     1);
    // A strip that grows with its buttons when the frame's shrink raises their text.
    col->add(new BioSlot(m_compact ? 34 : 30, buttons));
    return col;
}

QString BioEvolutionEvidenceSimulator::hintText() const
{
    const QString hint = m_controller->hint();
    if (!hint.isEmpty())
        return hint;
    return zirvel::tr(src(BioNotYetStage::note()));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::bottomBar()
{
    const EeController& c = *m_controller;
    const bool correcting = c.correcting();
    const QString hint = hintText();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(KitIcon::infoOutline, 18,
                     correcting ? AppColors::red : AppColors::blue));
    row->addSpacing(6);
    // Four lines: the first hint of the dig takes them in the longer languages at 1280 × 720.
    row->addFlex(simBarText(hint, AppText::body(m_compact ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                            4, m_compact ? 12.1 : 8.5, 3, QStringLiteral("ee-hint")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    auto* panel = boxed(row, colour(correcting ? kPinkPanel : AppColors::white), colour(AppColors::ink), 2.5, 14,
                        QMarginsF(m_compact ? 7 : 9, 2, m_compact ? 5 : 7, 2));
    auto* left = new BioReadableTap([hint] { return simReadablePage({hint}); }, panel,
                                    QStringLiteral("ee-hint-open"));
    QGraphicsWidget* button = nullptr;
    const QString label = c.actionLabel();
    if (!label.isEmpty() && c.mode() == EeMode::dig)
        button = new BioButton({.label = src("Дахин булах"),
                                .onTap = [this] { m_controller->action(); },
                                .background = AppColors::yellow,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("ee-action")});
    // The hint panel fills the row; the button column beside it is 112 wide.
    return new BioBarRow(left, button, [button](double) { return button ? 112.0 : 0.0; });
}

namespace {

class EePreviewDig : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const EeDig dug = [] {
            EeDig d;
            d.clearAll();
            return d;
        }();
        EeDigPainter::Inputs in;
        in.dig = &dug;
        EeDigPainter(in).paint(p, size);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioEvolutionEvidencePreview()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* dig = painterView(std::make_shared<EePreviewDig>(), QStringLiteral("ee-preview-dig"));
    dig->setClipToBounds(true);
    row->addFlex(dig, 1);
    std::set<EeBoneGroup> all{EeBoneGroup::humerus, EeBoneGroup::forearm, EeBoneGroup::carpus,
                              EeBoneGroup::metacarpal, EeBoneGroup::phalanx};
    auto* limb = painterView(std::make_shared<EeLimbPainter>(EeAnimal::bat, 1.0, all, std::nullopt, false),
                             QStringLiteral("ee-preview-limb"));
    row->addFlex(boxed(limb, QColor::fromRgba(0xFFFFFDF8), QColor::fromRgba(0xFFFFFDF8), 0, 0, {}), 1);
    return row;
}

}  // namespace zirvel
