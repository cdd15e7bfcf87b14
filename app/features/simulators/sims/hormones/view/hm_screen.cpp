#include "app/features/simulators/sims/hormones/view/hm_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/hormones/model/hm_layout.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_body_painter.h"
#include "app/features/simulators/sims/hormones/view/hm_charts.h"
#include "app/features/simulators/sims/hormones/view/hm_loop_parts.h"
#include "app/features/simulators/sims/hormones/view/hm_signal_parts.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;
using namespace hormones;

namespace {

constexpr quint32 kDark = 0xFF2A1F1D;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kGreenFill = 0xFFE8F5EE;
constexpr quint32 kRed = 0xFFE05A24;
constexpr quint32 kRedFill = 0xFFFBE3DA;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kMuted = 0xFF7A6B63;

QString t(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QString dirLabel(HmDir dir)
{
    switch (dir) {
    case HmDir::up: return t("Ихэснэ");
    case HmDir::down: return t("Буурна");
    case HmDir::same: return t("Хэвээр");
    }
    return {};
}

}  // namespace

BioHormonesSimulator::BioHormonesSimulator(Simulator record, HmController::SoundSink sounds, bool ticking,
                                           QGraphicsItem* parent)
    : BioLabScreen(TextSizes{.atLeast = true, .leastRegular = 7}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<HmController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-hormones"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &HmController::rebuilt);
}

BioHormonesSimulator::~BioHormonesSimulator() = default;

QString BioHormonesSimulator::titleFor(double width) const
{
    return hmTitleFor(hmTitleTwoLines(width));
}

bool BioHormonesSimulator::compactFor(double width, double) const
{
    m_controller->setViewWidth(width);
    return hmCompact(width);
}

QString BioHormonesSimulator::layoutKey() const
{
    const HmController& c = *m_controller;
    const auto opt = [](auto v) { return v ? QString::number(int(*v)) : QStringLiteral("-"); };
    QStringList parts{QString::number(int(c.mode())), QString::number(compact()),
                      QString::number(c.tasks().tasksOn()), QString::number(c.tasks().taskIndex()),
                      QString::number(c.tasks().taskDone()), QString::number(c.tasks().allDone()),
                      c.tasks().notice(), QString::number(c.tasks().noticeGood()), c.hint().success ? "s" : "-"};
    switch (c.mode()) {
    case HmMode::targets:
        parts << opt(c.gland()) << opt(c.hormone()) << opt(c.guessOrgan())
              << (c.release() ? (c.spreading() ? QStringLiteral("r") : QStringLiteral("f")) : QStringLiteral("-"))
              << QString::number(c.release() ? hmOrganTags(&*c.release(), QSizeF(360, 540), compact()).size() : 0);
        break;
    case HmMode::loop:
        parts << QString::number(c.loop().iodine) << QString::number(c.loop().feedback) << opt(c.tshGuess())
              << opt(c.t4Guess()) << (c.loopRun() ? QString::number(c.loopRunning()) : QStringLiteral("-"));
        break;
    case HmMode::signal:
        parts << opt(c.firstGuess()) << (c.signalRun() ? QString::number(c.signalRunning()) : QStringLiteral("-"));
        break;
    }
    return parts.join(QChar(0x1F));
}

void BioHormonesSimulator::refresh()
{
    renewParts();
    repaintLive();
    // An open reading page follows the run; it is built again only when its words change.
    simReadableSimRebuilt();
}

// ---- Frame ----

QGraphicsWidget* BioHormonesSimulator::header()
{
    HmController& c = *m_controller;
    const QStringList modes{t("Зорилтот эрхтэн"), t("Эргэх холбоо"), t("Мэдрэл, даавар")};
    return bioModeHeader(modes, int(c.mode()), [this](int i) { m_controller->setMode(HmMode(i)); },
                         c.tasks().toggleText(), c.tasks().tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("hm"), hmTitleTwoLines(size().width() > 0 ? size().width() : 1280) ? 4 : 6);
}

void BioHormonesSimulator::built()
{
    m_choicesScroll.restore();
}

QGraphicsWidget* BioHormonesSimulator::body()
{
    clearLive();
    // A new layout of the same mode keeps where the choices were scrolled; another starts at the
    // top.
    const int mode = int(m_controller->mode());
    m_choicesScroll.startLayout(mode == m_scrolledMode);
    m_scrolledMode = mode;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.16, 48, 58);
    column->setFootGrowsTo(0.3);
    // The control card is a little wider than the other labs': two gland or organ names stand
    // side by side in it, and the longest (Kyrgyz, German) need that room at 854 × 480.
    // Compact, the gland and organ names keep their words whole only in a wider card: the
    // target-organs controls take more of the width.
    const bool wideControls = compact() && m_controller->mode() == HmMode::targets;
    row->addFlex(column, wideControls ? 61 : compact() ? 65 : 62);
    row->addSpacing(7);
    const double inset = compact() ? 5 : 7;
    auto* card = new BioCard(controls(), QMarginsF(inset, inset, inset, inset));
    row->addFlex(card, wideControls ? 37 : compact() ? 33 : 36);
    return row;
}

QGraphicsWidget* BioHormonesSimulator::stage()
{
    HmController& c = *m_controller;
    QGraphicsWidget* content = nullptr;
    const HmKeep keep = [this](QObject* part, std::function<void()> renew) { keepRenewed(part, std::move(renew)); };
    switch (c.mode()) {
    case HmMode::targets: {
        auto* body = new ui::PositionedStack;
        body->add(picture(
            [this] {
                const HmController& cc = *m_controller;
                return std::make_shared<HmBodyPainter>(HmMode::targets, cc.gland(), cc.release(), std::nullopt,
                                                       cc.clock());
            },
            QStringLiteral("hm-body")));
        // A name tag beside each organ that has answered the hormone; the tags move with the
        // body's canvas, and a new tag lays the screen out again (at most eight a release).
        if (c.release()) {
            const bool small = compact();
            for (const HmOrganTag& tag : hmOrganTags(&*c.release(), QSizeF(360, 540), small)) {
                const HmOrgan organ = tag.organ;
                auto* chip = bioKeyed(new BioChip(hmOrganName(organ), true), QStringLiteral("hm-tag-%1").arg(int(organ)));
                body->addPlaced(bioPassThrough(chip), [this, organ, small](QSizeF size) {
                    const std::optional<HmRelease>& release = m_controller->release();
                    if (release)
                        for (const HmOrganTag& now : hmOrganTags(&*release, size, small))
                            if (now.organ == organ)
                                return now.box;
                    return QRectF();
                });
            }
        }
        // The body beside the hormone table, whose rows fill in as releases finish.
        const bool small = compact();
        // A compact table takes the larger share: its rows need two whole lines of 12 px type,
        // while the body picture keeps its height in a narrower card. It takes more where a
        // row's longest word asks for it, and the body keeps at least a third.
        QGraphicsWidget* table = hmHormoneTable(c, small, keep, this);
        auto* row = new HmSplitRow(hmTitledCard(body, t("ХҮНИЙ БИЕ · ЦУС")),
                                   hmTitledCard(table, small ? QString() : t("ДААВАР БА ЭРХТЭН"),
                                                QStringLiteral("hm-table-card")),
                                   small ? 0.58 : 0.43, small ? 0.33 : 0.5, 6,
                                   [table] { return hmTableCardWholeWidth(table); });
        content = row;
        break;
    }
    case HmMode::loop:
        content = hmLoopStage(c, compact(), keep);
        break;
    case HmMode::signal: {
        // The body beside the timeline over the comparison, which opens a column as each
        // signal arrives.
        const bool small = compact();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        auto* body = picture(
            [this] {
                const HmController& cc = *m_controller;
                return std::make_shared<HmBodyPainter>(HmMode::signal, std::nullopt, std::nullopt, cc.signalRun(),
                                                       cc.clock());
            },
            QStringLiteral("hm-sigbody"));
        row->addFlex(hmTitledCard(body, small ? QString() : t("ХҮНИЙ БИЕ")), small ? 26 : 38);
        row->addSpacing(6);
        auto* right = new ui::Column;
        right->setCrossAlign(ui::CrossAlign::Stretch);
        const double labels = small ? 12.5 : 10;
        auto* timeline = picture(
            [this, labels] { return std::make_shared<HmTimelinePainter>(m_controller->signalRun(), labels); },
            QStringLiteral("hm-timeline"));
        // The times on the axis are the model's: the chip says so beside the title, or alone
        // above the timeline in the compact card.
        right->addFlex(hmTitledCard(timeline, small ? QString() : t("ХУГАЦАА"), QStringLiteral("hm-timeline-card"),
                                    bioKeyed(hmModelChip(small, small ? 10 : 9), QStringLiteral("hm-timeline-model"))),
                       small ? 40 : 44);
        right->addSpacing(5);
        right->addFlex(hmCompareCard(c, small, keep, this), small ? 60 : 56);
        row->addFlex(right, small ? 74 : 62);
        content = row;
        break;
    }
    }
    const QString& notice = c.tasks().notice();
    auto* stack = new ui::PositionedStack;
    stack->setObjectName(QStringLiteral("hm-stage"));
    // The target-organs and signal stages stand in cards of their own.
    if (c.mode() == HmMode::loop)
        stack->add(new BioCard(content, QMarginsF(4, 4, 4, 4), AppColors::white));
    else
        stack->add(content);
    // The loop's stage has texts down to its foot: it gives the notice its own room.
    if (!notice.isEmpty() && c.mode() != HmMode::loop) {
        auto* badge = bioKeyed(new BioBadge(notice, c.tasks().noticeGood() ? kGreen : kRed, 12.5, 3),
                               QStringLiteral("hm-notice"));
        // Over the foot of a picture, never over the texts of the table or the comparison: the
        // body card in the target stage, the timeline card in the signal stage.
        const HmMode mode = c.mode();
        const bool small = compact();
        stack->addPlaced(bioPassThrough(badge), [badge, mode, small](QSizeF size) {
            QRectF area(QPointF(0, 0), size);
            if (mode == HmMode::targets) {
                area.setWidth((size.width() - 6) * (small ? 42 : 57) / 100);
            } else if (mode == HmMode::signal) {
                const double left = (size.width() - 6) * (small ? 26 : 38) / 100 + 6;
                area = QRectF(left, 0, size.width() - left, (size.height() - 5) * (small ? 40 : 44) / 100);
            }
            const double w = std::max(0.0, area.width() - 20);
            const double h = badge->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
            return QRectF(area.left() + 10, area.bottom() - 10 - h, w, h);
        });
    }
    return stack;
}

// ---- Controls ----

QGraphicsWidget* BioHormonesSimulator::seg(const QString& label, bool on, std::function<void()> onTap,
                                           const QString& key, std::optional<bool> marked)
{
    // A chosen segment that is locked while a run goes still shows as chosen (a tap does nothing).
    if (!onTap && (on || marked))
        onTap = [] {};
    quint32 bg = AppColors::white;
    quint32 fg = AppColors::ink;
    if (on) {
        bg = kDark;
        fg = AppColors::white;
    } else if (marked) {
        bg = *marked ? kGreenFill : kRedFill;
    }
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = bg,
                          .foreground = fg,
                          .fontSize = textSize(10.5),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true});
}

QGraphicsWidget* BioHormonesSimulator::segRow(const std::vector<QGraphicsWidget*>& items, double height)
{
    // A name that would break inside its word at an equal share ("Unterbrochen" zoomed in) takes a
    // row of its own, and a row is as tall as a name of two lines needs.
    auto* rows = new BioSegmentRows({items}, height);
    rows->setKeepsWordsWhole(true);
    rows->setGrowsToLabels(true);
    return rows;
}

QGraphicsWidget* BioHormonesSimulator::action(const QString& label, std::function<void()> onTap, const QString& key,
                                              double height)
{
    const bool on = bool(onTap);
    return bioSized(new BioButton({.label = label,
                                   .onTap = std::move(onTap),
                                   .background = on ? kYellow : kCream,
                                   .foreground = on ? AppColors::ink : kMuted,
                                   .fontSize = 12.5,
                                   .maxLines = 1,
                                   .key = key}),
                    -1, height);
}

QGraphicsWidget* BioHormonesSimulator::section(const QString& title)
{
    return new BioPanelTitle(title, 14.0, 1);
}

QGraphicsWidget* BioHormonesSimulator::controls()
{
    switch (m_controller->mode()) {
    case HmMode::targets: return targetsControls();
    case HmMode::loop: return loopControls();
    case HmMode::signal: return signalControls();
    }
    return nullptr;
}

QGraphicsWidget* BioHormonesSimulator::targetsControls()
{
    HmController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // The gland and organ names may take two lines; rows of one line are lower in the compact
    // layout, with smaller gaps, so the action stays inside a zoomed 667 × 375 window.
    const double glandRow = compact() ? 33 : 32;
    const double h = 28;
    const double oneLine = compact() ? 24 : h;
    const double gap = compact() ? 2 : 3;
    const double apart = compact() ? 4 : 6;
    col->add(section(t("Булчирхай сонго")));
    col->addSpacing(3);
    std::vector<QGraphicsWidget*> glands;
    for (int g = 0; g <= int(HmGland::pancreas); ++g) {
        const auto gland = HmGland(g);
        glands.push_back(seg(hmGlandName(gland), c.gland() == gland, [this, gland] { m_controller->selectGland(gland); },
                             QStringLiteral("hm-gland-%1").arg(g)));
    }
    // The adrenal gland has the longest name in several languages: it stands alone in the last
    // row. A pair whose names would break inside a word takes a row each.
    auto* glandRows = new BioSegmentRows({{glands[0], glands[1]}, {glands[2], glands[4]}, {glands[3]}}, glandRow, gap);
    glandRows->setKeepsWordsWhole(true);
    glandRows->setOneLineHeight(oneLine);
    col->add(glandRows);
    col->addSpacing(apart);
    col->add(section(t("ДААВАР")));
    col->addSpacing(3);
    if (c.gland()) {
        std::vector<QGraphicsWidget*> hormones;
        for (HmHormone hormone : hmHormonesOf(*c.gland()))
            hormones.push_back(seg(hmHormoneName(hormone), c.hormone() == hormone,
                                   [this, hormone] { m_controller->selectHormone(hormone); },
                                   QStringLiteral("hm-hormone-%1").arg(int(hormone))));
        auto* hormoneRow = new BioSegmentRows({hormones}, glandRow, gap);
        hormoneRow->setKeepsWordsWhole(true);
        hormoneRow->setOneLineHeight(oneLine);
        col->add(hormoneRow);
    } else {
        col->add(bioSized(new FitText(t("Булчирхай сонго"), AppText::body(textSize(10), {.color = kMuted})), -1, h));
    }
    col->addSpacing(apart);
    col->add(section(t("ТААМАГ: АЛЬ ЭРХТЭН?")));
    col->addSpacing(3);
    const std::optional<HmRelease>& release = c.release();
    std::vector<std::vector<QGraphicsWidget*>> organRows;
    for (int first = 0; first <= int(HmOrgan::bone); first += 2) {
        std::vector<QGraphicsWidget*>& organs = organRows.emplace_back();
        for (int o = first; o < first + 2; ++o) {
            const auto organ = HmOrgan(o);
            std::optional<bool> marked;
            if (release && !release->spreading() && c.guessOrgan() == organ)
                marked = hmResponds(release->hormone, organ);
            organs.push_back(seg(hmOrganName(organ), c.guessOrgan() == organ && !marked,
                                 c.hormone() ? std::function<void()>([this, organ] { m_controller->selectGuess(organ); })
                                             : std::function<void()>(),
                                 QStringLiteral("hm-organ-%1").arg(o), marked));
        }
    }
    // Two-line organ names need the gland rows' height.
    auto* organGrid = new BioSegmentRows(std::move(organRows), glandRow, gap);
    organGrid->setKeepsWordsWhole(true);
    organGrid->setOneLineHeight(oneLine);
    col->add(organGrid);
    // In a short card (a small window, or a long header on a row of its own) the choices scroll
    // and the release button stays at the card's foot.
    auto* outer = new ui::Column;
    outer->setCrossAlign(ui::CrossAlign::Stretch);
    outer->addFlex(m_choicesScroll.wrap(col, QStringLiteral("hm-targets-scroll")), 1);
    outer->addSpacing(3);
    const bool ready = c.hormone().has_value() && !c.spreading();
    const QString label = c.spreading() ? t("Цусаар тарж байна")
                          : c.release() ? t("Дахин ялгаруулах")
                                        : t("Цусанд ялгаруулах");
    outer->add(action(label, ready ? std::function<void()>([this] { m_controller->releaseNow(); }) : std::function<void()>(),
                      QStringLiteral("hm-release"), compact() ? 30 : 36));
    return outer;
}

QGraphicsWidget* BioHormonesSimulator::loopControls()
{
    HmController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // Compact, the four rows of choices, reset and run share a short card: rows of 28 with small
    // gaps leave the whole column inside a window of 854 × 480 zoomed to 120 %.
    const double h = 28;
    const double gap = compact() ? 4 : 6;
    const double under = compact() ? 2 : 3;
    const bool free = !c.loopRunning();
    const auto when = [free](std::function<void()> f) { return free ? std::move(f) : std::function<void()>(); };
    col->add(section(t("ХООЛОНД ИОД")));
    col->addSpacing(under);
    col->add(segRow({seg(t("Хангалттай"), c.loop().iodine, when([this] { m_controller->setIodine(true); }),
                         QStringLiteral("hm-iodine-on")),
                     seg(t("Дутуу"), !c.loop().iodine, when([this] { m_controller->setIodine(false); }),
                         QStringLiteral("hm-iodine-off"))},
                    h));
    col->addSpacing(gap);
    col->add(section(t("«−» СУМ")));
    col->addSpacing(under);
    col->add(segRow({seg(t("Бүрэн бүтэн"), c.loop().feedback, when([this] { m_controller->setFeedback(true); }),
                         QStringLiteral("hm-feedback-on")),
                     seg(t("Тасалсан"), !c.loop().feedback, when([this] { m_controller->setFeedback(false); }),
                         QStringLiteral("hm-feedback-off"))},
                    h));
    const auto guessRow = [&](const QString& title, std::optional<HmDir> now, std::optional<bool> right,
                              std::function<void(HmDir)> set, const QString& key) {
        col->addSpacing(gap);
        col->add(section(title));
        col->addSpacing(under);
        std::vector<QGraphicsWidget*> items;
        for (HmDir dir : {HmDir::up, HmDir::down, HmDir::same}) {
            const bool chosen = now == dir;
            const std::optional<bool> marked = chosen && right ? right : std::nullopt;
            // A guess belongs to its run: it can be chosen again once the loop is made normal.
            items.push_back(seg(dirLabel(dir), chosen && !marked,
                                c.loopRun() ? std::function<void()>() : std::function<void()>([set, dir] { set(dir); }),
                                QStringLiteral("%1-%2").arg(key).arg(int(dir)), marked));
        }
        // Two a row: a one-word direction ("Unverändert") does not fit a third of the card.
        col->add(segRow({items[0], items[1]}, h));
        col->addSpacing(under);
        col->add(segRow({items[2]}, h));
    };
    const HmLoopRun* run = c.loopRun() && c.loopRun()->finished() ? &*c.loopRun() : nullptr;
    guessRow(t("ТААМАГ: TSH"), c.tshGuess(), run ? run->tshRight() : std::nullopt,
             [this](HmDir d) { m_controller->setTshGuess(d); }, QStringLiteral("hm-tsh"));
    guessRow(t("ТААМАГ: ТИРОКСИН"), c.t4Guess(), run ? run->t4Right() : std::nullopt,
             [this](HmDir d) { m_controller->setT4Guess(d); }, QStringLiteral("hm-t4"));
    col->addStretch(1);
    col->addSpacing(gap);
    col->add(bioSized(new BioButton({.label = t("Хэвийн болгох"),
                                     .onTap = when([this] { m_controller->resetLoop(); }),
                                     .background = AppColors::white,
                                     .foreground = AppColors::ink,
                                     .fontSize = 12.5,
                                     .maxLines = 1,
                                     .key = QStringLiteral("hm-loop-reset")}),
                      -1, compact() ? 30 : 28));
    col->addSpacing(4);
    col->add(action(c.loopRunning() ? t("Явж байна") : t("Хугацаа гүйлгэх"),
                    free ? std::function<void()>([this] { m_controller->runLoop(); }) : std::function<void()>(),
                    QStringLiteral("hm-loop-run")));
    return col;
}

QGraphicsWidget* BioHormonesSimulator::signalControls()
{
    HmController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const double h = compact() ? 36 : 30;
    const bool free = !c.signalRunning();
    col->add(section(t("АЛЬ НЬ ТҮРҮҮЛЭХ ВЭ?")));
    col->addSpacing(3);
    const bool finished = c.signalRun() && c.signalRun()->finished();
    std::vector<QGraphicsWidget*> items;
    for (HmFirst first : {HmFirst::nerve, HmFirst::hormone}) {
        const bool chosen = c.firstGuess() == first;
        const std::optional<bool> marked =
            chosen && finished ? std::optional<bool>(c.signalRun()->first() == first) : std::nullopt;
        items.push_back(seg(first == HmFirst::nerve ? t("Мэдрэл") : t("Даавар"), chosen && !marked,
                            free ? std::function<void()>([this, first] { m_controller->setFirstGuess(first); })
                                 : std::function<void()>(),
                            QStringLiteral("hm-first-%1").arg(int(first)), marked));
    }
    col->add(segRow(items, h));
    col->addSpacing(6);
    col->add(section(t("АДРЕНАЛИНЫ НӨЛӨӨ")));
    col->addSpacing(3);
    const HmKeep keep = [this](QObject* part, std::function<void()> renew) { keepRenewed(part, std::move(renew)); };
    col->addFlex(hmEffectList(c, compact(), keep, this), 1);
    col->addSpacing(6);
    const QString label = c.signalRunning() ? t("Явж байна") : c.signalRun() ? t("Дахин илгээх") : t("Хоёр замаар илгээх");
    col->add(action(label, free ? std::function<void()>([this] { m_controller->send(); }) : std::function<void()>(),
                    QStringLiteral("hm-send")));
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioHormonesSimulator::bottomBar()
{
    HmController& c = *m_controller;
    if (c.tasks().tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.2, 12.2, 12.2, 12.2} : BioTaskLook{11, 11, 10, 10, 9};
        QGraphicsWidget* strip = bioTaskStrip(c.tasks(), look, compact());
        QGraphicsWidget* next = bioTaskNextButton(c.tasks(), textSize(11));
        if (!next)
            return strip;
        return new BioBarRow(strip, next, [](double) { return 112.0; });
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const bool success = c.hint().success;
    row->add(kitIcon(success ? KitIcon::checkCircle : KitIcon::infoOutline, 18, success ? kGreen : AppColors::blue));
    row->addSpacing(6);
    const auto hint = [this] { return m_controller->hint().text; };
    auto* text = live(simBarText(hint(), AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3,
                                 minSize(7), 3, QStringLiteral("hm-hint")),
                      hint);
    row->addFlex(text, 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(22));
    // A tap reads the whole hint with the mode's further paragraphs; the page follows the hint
    // while it is open, across the layouts that replace the strip.
    auto* tap = new BioReadableTap(
        [this] {
            QStringList paragraphs{m_controller->hint().text};
            paragraphs << m_controller->hintMore();
            return simReadablePage(paragraphs);
        },
        row, QStringLiteral("hm-hint-open"));
    tap->setCardOwner(this);
    return bioBarMessageBox(tap, false, compact());
}

// ---- Preview ----

QGraphicsWidget* bioHormonesPreview()
{
    return bioPreviewView(std::make_shared<HmBodyPainter>(HmBodyPainter::preview()), QStringLiteral("hm-preview"));
}

}  // namespace zirvel
