#include "app/features/chat/chat_cards.h"
#include "app/features/chat/direct_chat_rules.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/state/duel/duel_mode_offer.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPointer>

namespace zirvel {

QGraphicsWidget* composerWithLimitNote(QGraphicsWidget* row, platform::ui::LineInput* input)
{
    auto* column = new platform::ui::Column;
    column->setCrossAlign(platform::ui::CrossAlign::Stretch);
    column->setSpacing(4);
    column->add(row);
    auto* note = kitText(composerLimitText(QString(kDirectChatMaxGraphemes, QLatin1Char(' '))),
                         AppText::body(12, {.color = AppColors::red, .weight = 700}), 2);
    note->setObjectName(QStringLiteral("chat-limit-note"));
    auto* slot = column->add(new Collapsible(note, !composerLimitText(input->text()).isEmpty()));
    QObject::connect(input, &platform::ui::LineInput::textChanged, slot,
                     [slot](const QString& text) { slot->setOpen(!composerLimitText(text).isEmpty()); });
    return column;
}

using namespace platform::ui;

namespace {

constexpr quint32 kMuted = AppColors::muted;
constexpr quint32 kGreyFill = 0xFFF1E9E0;

// The colour at `alpha` laid over white, opaque.
quint32 tint(quint32 colour, double alpha)
{
    const QColor c = QColor::fromRgba(colour);
    auto mix = [alpha](int v) { return int(std::lround(255 + (v - 255) * alpha)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue())).rgba();
}

DecoratedBox* filledBox(QGraphicsWidget* child, std::optional<quint32> fill, double radius,
                        const QMarginsF& padding, quint32 border = 0, double borderWidth = 0)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    if (fill)
        style.fill = QColor::fromRgba(*fill);
    style.radius = radius;
    if (borderWidth > 0) {
        style.borderColor = QColor::fromRgba(border);
        style.borderWidth = borderWidth;
    }
    box->setBoxStyle(style);
    box->setPadding(padding);
    return box;
}

QGraphicsWidget* iconBox(QGraphicsWidget* icon, quint32 fill)
{
    auto* sized = new SizedBox(QSizeF(34, 34), new Align(Qt::AlignCenter, icon));
    return filledBox(sized, fill, 8.5, {});
}

QGraphicsWidget* kicker(const QString& shown, quint32 colour)
{
    auto* text = new FitText(shown, AppText::body(10.5, {.color = colour, .letterSpacing = 1.6,
                                                         .weight = 900}));
    text->setMinFontSize(8);
    return text;
}

FitText* line(const QString& shown, const TextStyle& style, double minSize, int lines = 1)
{
    auto* text = new FitText(shown, style);
    text->setMinFontSize(minSize);
    text->setMaxLines(lines);
    return text;
}

TextStyle titleStyle()
{
    return AppText::display(15.5, {.color = AppColors::ink, .height = 1.15, .weight = 900});
}

QGraphicsWidget* glyph(const QString& text, double size, quint32 colour)
{
    return verbatimText(text, AppText::body(size, {.color = colour, .weight = 800}), 1);
}

QGraphicsWidget* statusChip(const QString& shown, quint32 fill, quint32 colour, const QString& key,
                            const QString& icon = {})
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(5);
    if (!icon.isEmpty())
        row->add(glyph(icon, 14, colour));
    auto* text = line(shown, AppText::body(12, {.color = colour, .weight = 900}), 9);
    text->setTextAlign(Qt::AlignHCenter);
    row->addFlex(text, 1, FlexFit::Loose);
    auto* chip = filledBox(row, fill, 9, QMarginsF(10, 5, 10, 5));
    chip->setObjectName(key);
    return chip;
}

StickerButton* cardButton(quint32 fill, quint32 colour, const QString& key, const QString& shown,
                          std::function<void()> action, const QString& trailing = {})
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6);
    auto* text = line(shown, AppText::body(13, {.color = colour, .letterSpacing = 1.2,
                                                .weight = 900}),
                      10);
    text->setTextAlign(Qt::AlignHCenter);
    row->addFlex(text, 1, FlexFit::Loose);
    if (!trailing.isEmpty())
        row->add(glyph(trailing, 17, colour));
    auto* button = new StickerButton(new Padding(QMarginsF(13, 8, 13, 8), row), std::move(action));
    button->setBackground(fill);
    button->setForeground(colour);
    button->setRadius(12);
    button->setPadding(0);
    button->setObjectName(key);
    return button;
}

}  // namespace

ChallengeChatCard::ChallengeChatCard(QString messageId, RoomChallenge challenge, DuelMode mode,
                                     bool own, bool mayPlay, std::function<void()> onPlay,
                                     std::function<void()> onCancel, QGraphicsItem* parent)
    : SizedBox(QSizeF(-1, -1), nullptr, parent)
    , m_id(std::move(messageId))
    , m_challenge(std::move(challenge))
    , m_mode(mode)
    , m_own(own)
    , m_mayPlay(mayPlay)
    , m_onPlay(std::move(onPlay))
    , m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("challenge-card-") + m_id);
    rebuild();
    syncTicker();
}

ChallengeChatCard::~ChallengeChatCard() = default;

void ChallengeChatCard::setChallenge(RoomChallenge challenge)
{
    m_challenge = std::move(challenge);
    rebuild();
    syncTicker();
}

void ChallengeChatCard::syncTicker()
{
    if (!m_look.live) {
        m_tick.cancel();
        return;
    }
    if (m_tick.isActive())
        return;
    m_tick = platform::time::subscribeSecondTick([this] {
        tick();
        if (!m_look.live)
            m_tick.cancel();
    });
}

void ChallengeChatCard::tick()
{
    const ChallengeLook next = challengeLook(m_challenge, m_own, m_mayPlay, platform::time::now());
    const bool sameCard = next.live == m_look.live && next.grey == m_look.grey
                          && next.action == m_look.action && next.kicker == m_look.kicker
                          && next.chipText == m_look.chipText;
    if (!sameCard || !m_countdown) {
        rebuild();
        return;
    }
    m_look = next;
    m_countdown->setText(m_look.sideNote);
}

void ChallengeChatCard::rebuild()
{
    using Action = ChallengeLook::Action;
    m_look = challengeLook(m_challenge, m_own, m_mayPlay, platform::time::now());
    m_countdown = nullptr;
    const bool grey = m_look.grey;

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(9);
    row->add(iconBox(new DuelModeIcon(m_mode, 26), grey ? kGreyFill : tint(m_mode.color().rgba(), 0.18)));

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(1);
    column->add(kicker(m_look.kicker, grey ? kMuted : 0xFFA8401A));
    auto* titleRow = new Row;
    titleRow->setCrossAlign(CrossAlign::Center);
    titleRow->setSpacing(8);
    QString title = zirvel::tr(m_mode.title());
    if (const auto subject = duelSubjectLabel(m_challenge.subject))
        title += QStringLiteral(" · ") + zirvel::tr(*subject);
    auto* titleText = titleRow->addFlex(line(title, titleStyle(), 11), 1, FlexFit::Loose);
    titleText->setObjectName(QStringLiteral("challenge-mode-") + m_id);
    if (!m_look.sideNote.isEmpty()) {
        auto* note = new Row;
        note->setCrossAlign(CrossAlign::Center);
        note->setSpacing(4);
        if (m_look.live)
            note->add(glyph(QStringLiteral("🕑"), 13, kMuted));
        auto* noteText = verbatimText(m_look.sideNote,
                                      AppText::body(11.5, {.color = kMuted, .weight = 800}), 1);
        note->add(noteText);
        m_countdown = m_look.live ? qobject_cast<platform::ui::TextBlock*>(noteText) : nullptr;
        note->setObjectName((m_look.live ? QStringLiteral("challenge-left-")
                                         : QStringLiteral("challenge-score-"))
                            + m_id);
        titleRow->add(note);
    }
    column->add(titleRow);
    row->addFlex(column);

    QGraphicsWidget* action = nullptr;
    switch (m_look.action) {
    case Action::none:
        break;
    case Action::cancel:
        action = cardButton(AppColors::white, AppColors::ink,
                            QStringLiteral("challenge-cancel-") + m_id,
                            zirvel::tr(QStringLiteral("Болих")).toUpper(), m_onCancel);
        break;
    case Action::play:
        action = cardButton(AppColors::orange, AppColors::white,
                            QStringLiteral("challenge-play-") + m_id, zirvel::tr(QStringLiteral("ТОГЛОХ")),
                            m_onPlay, QStringLiteral("➜"));
        break;
    case Action::takenChip:
        action = statusChip(m_look.chipText, 0xFFE3F3EE, 0xFF0E5E47,
                            QStringLiteral("challenge-taken-") + m_id, QStringLiteral("✓"));
        break;
    case Action::closedChip:
        action = statusChip(m_look.chipText, kGreyFill, 0xFF5E5049,
                            QStringLiteral("challenge-closed-") + m_id);
        break;
    case Action::resultChip:
        action = statusChip(m_look.chipText, 0xFFFFE9A8, 0xFF5C3F00,
                            QStringLiteral("challenge-result-") + m_id, QStringLiteral("🏆"));
        break;
    }
    if (action) {
        auto* bounded = new SizedBox(QSizeF(-1, -1), action);
        bounded->setMaximumWidth(190);
        row->add(bounded);
    }
    if (m_look.live)
        setChild(filledBox(row, tint(AppColors::tangerine, 0.14), 10,
                           QMarginsF(6, 4, 6, 4)));
    else
        setChild(row);
}

QGraphicsWidget* makeRiddleChatCard(const QString& messageId, const RoomRiddle& riddle)
{
    const quint32 kGold = 0xFF7A5200;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(9);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(2);
    std::optional<quint32> fill;
    QMarginsF padding;
    if (riddle.kind == QLatin1String("question")) {
        fill = 0xFFFFF4D6;
        padding = QMarginsF(6, 5, 10, 5);
        row->add(iconBox(new EmojiIcon(QStringLiteral("🧩"), 26), 0xFFFFE39A));
        column->add(kicker(tr(QStringLiteral("ӨДРИЙН ОНЬСОГО")), kGold));
        column->add(verbatimText(riddle.question.value_or(QString()),
                                 AppText::body(14.5, {.color = AppColors::ink, .height = 1.3,
                                                      .weight = 600})));
        auto* hint = new Row;
        hint->setSpacing(5);
        hint->add(glyph(QStringLiteral("✏"), 12, kMuted));
        hint->addFlex(line(tr(QStringLiteral("Хариугаа чатад бичээрэй")),
                           AppText::body(11.5, {.color = kMuted, .weight = 800}), 9));
        column->add(hint);
    } else if (riddle.kind == QLatin1String("solved")) {
        fill = 0xFFFFF4D6;
        padding = QMarginsF(6, 4, 10, 4);
        row->add(iconBox(new EmojiIcon(QStringLiteral("🏆"), 26), 0xFFFFE39A));
        const QString solved = tr(QStringLiteral("ОНЬСОГО ТААГДЛАА"));
        column->add(kicker(riddle.xp >= 1
                               ? trArgs(QStringLiteral("{0} · {1}"),
                                        {solved, trArgs(QStringLiteral("+{0} XP"),
                                                        {QString::number(riddle.xp)})})
                               : solved,
                           kGold));
        auto* title = column->add(line(trArgs(QStringLiteral("{0} хамгийн түрүүнд зөв хариуллаа"),
                                              {riddle.winnerName.value_or(QString())}),
                                       titleStyle(), 11, 2));
        title->setObjectName(QStringLiteral("riddle-title-") + messageId);
        auto* answer = column->add(line(trArgs(QStringLiteral("Хариу: {0}"), {riddle.answerLabel()}),
                                        AppText::body(12, {.color = AppColors::inkSoft,
                                                           .weight = 800}),
                                        9));
        answer->setObjectName(QStringLiteral("riddle-answer-") + messageId);
    } else {
        row->add(iconBox(new EmojiIcon(QStringLiteral("🧩"), 26), kGreyFill));
        column->add(kicker(tr(QStringLiteral("ӨМНӨХ ОНЬСОГЫН ХАРИУ")), kMuted));
        auto* title = column->add(line(riddle.answerLabel(), titleStyle(), 11, 2));
        title->setObjectName(QStringLiteral("riddle-title-") + messageId);
    }
    row->addFlex(column);
    QGraphicsWidget* card = fill ? static_cast<QGraphicsWidget*>(filledBox(row, *fill, 10, padding))
                                 : row;
    card->setObjectName(QStringLiteral("riddle-card-") + messageId);
    return card;
}

namespace {

StickerButton* pill(QGraphicsWidget* content, quint32 fill, quint32 colour, const QString& key,
                    std::function<void()> onTap)
{
    auto* button = new StickerButton(new Padding(QMarginsF(16, 10, 16, 10),
                                                 new Align(Qt::AlignCenter, content)),
                                     std::move(onTap));
    button->setBackground(fill);
    button->setForeground(colour);
    button->setRadius(999);
    button->setPadding(0);
    button->setObjectName(key);
    return button;
}

QGraphicsWidget* pillText(const QString& shown, quint32 colour, const QString& before = {},
                          const QString& after = {})
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6);
    if (!before.isEmpty())
        row->add(glyph(before, 18, colour));
    auto* text = line(shown, AppText::body(14, {.color = colour, .letterSpacing = 1.2,
                                                .weight = 900}),
                      10);
    text->setTextAlign(Qt::AlignHCenter);
    row->add(text);
    if (!after.isEmpty())
        row->add(glyph(after, 18, colour));
    return row;
}

StickerButton* studentButton(TaskCardState state, quint32 action, const QString& key,
                             std::function<void()> onTap)
{
    switch (state) {
    case TaskCardState::finished:
        return pill(pillText(tr(QStringLiteral("ДУУССАН")), AppColors::green, QStringLiteral("✓")),
                    tint(AppColors::green, 0.20), AppColors::green, key, std::move(onTap));
    case TaskCardState::closed:
        return pill(pillText(tr(QStringLiteral("ХААГДСАН")), kMuted), AppColors::cream, kMuted, key,
                    std::move(onTap));
    case TaskCardState::inProgress:
        return pill(pillText(tr(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ")), AppColors::white, {},
                             QStringLiteral("➜")),
                    action, AppColors::white, key, std::move(onTap));
    case TaskCardState::toTake:
        break;
    }
    return pill(pillText(tr(QStringLiteral("ШАЛГАЛТ ӨГӨХ")), AppColors::white, {},
                         QStringLiteral("➜")),
                action, AppColors::white, key, std::move(onTap));
}

QGraphicsWidget* taskCard(const QString& keyBase, const QString& id, QGraphicsWidget* header,
                          const TaskCardLook& look, quint32 fill, QGraphicsWidget* actionPart,
                          double actionGap)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(header);
    column->addSpacing(4);
    auto* title = column->add(verbatimText(look.title, AppText::display(19, {.color = AppColors::ink,
                                                                            .height = 1.1,
                                                                            .weight = 900}),
                                           2));
    title->setObjectName(keyBase + QStringLiteral("-title-") + id);
    if (!look.facts.isEmpty()) {
        column->addSpacing(3);
        auto* facts = column->add(line(look.facts,
                                       AppText::body(12, {.color = look.notStarted ? AppColors::tangerine
                                                                                   : kMuted,
                                                          .weight = 800}),
                                       9, 2));
        facts->setObjectName(keyBase + QStringLiteral("-meta-") + id);
    }
    if (actionPart) {
        column->addSpacing(actionGap);
        column->add(actionPart);
    }
    column->addSpacing(4);
    auto* box = filledBox(column, fill, 18, QMarginsF(14, 11, 14, 8), AppColors::ink, 2);
    box->setObjectName(keyBase + QStringLiteral("-") + id);
    auto* bounded = new SizedBox(QSizeF(-1, -1), box);
    bounded->setMaximumWidth(360);
    return new Padding(QMarginsF(0, 3, 0, 3), bounded);
}

QGraphicsWidget* cardHeader(QGraphicsWidget* icon, const QString& shown, quint32 colour)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6);
    row->add(icon);
    row->addFlex(line(shown, AppText::body(11, {.color = colour, .letterSpacing = 2, .weight = 900}),
                      8));
    return row;
}

}  // namespace

QGraphicsWidget* makeExamChatCard(const RoomExamRef& ref, bool asStudent,
                                  const std::optional<TeacherExam>& record,
                                  std::function<void()> onOpen)
{
    const TaskCardLook look = examCardLook(ref, asStudent ? record : std::nullopt,
                                           platform::time::now());
    QGraphicsWidget* action = asStudent
        ? static_cast<QGraphicsWidget*>(studentButton(
              look.state, AppColors::orange, QStringLiteral("exam-card-open-") + ref.id, onOpen))
        : pill(pillText(tr(QStringLiteral("ТУРШИЖ ҮЗЭХ")), AppColors::white, QStringLiteral("👁")),
               AppColors::orange, AppColors::white, QStringLiteral("exam-card-preview-") + ref.id,
               onOpen);
    return taskCard(QStringLiteral("exam-card"), ref.id,
                    cardHeader(glyph(QStringLiteral("📝"), 15, AppColors::ink),
                               tr(QStringLiteral("БАГШИЙН ШАЛГАЛТ")), AppColors::purple),
                    look, tint(AppColors::purple, 0.12), action, 10);
}

QGraphicsWidget* makeEeshChatCard(const RoomEeshRef& ref, bool asStudent,
                                  const std::optional<EeshAssignment>& record,
                                  std::function<void(std::optional<QString>)> onOpen)
{
    const std::optional<EeshAssignment> own = asStudent ? record : std::nullopt;
    const TaskCardLook look = eeshCardLook(ref, own, platform::time::now());
    constexpr quint32 kBlue = 0xFF2B6CA8;
    QGraphicsWidget* action = nullptr;
    if (asStudent) {
        std::optional<QString> attempt;
        if (look.state == TaskCardState::finished && own && own->myAttempt)
            attempt = own->myAttempt->id;
        action = studentButton(look.state, kBlue, QStringLiteral("eesh-card-open-") + ref.id,
                               [onOpen, attempt] { onOpen(attempt); });
    } else {
        action = line(tr(QStringLiteral("Дүнг багшийн вебээс харна.")),
                      AppText::body(12, {.color = AppColors::inkSoft, .weight = 700}), 9, 2);
    }
    return taskCard(QStringLiteral("eesh-card"), ref.id,
                    cardHeader(glyph(QStringLiteral("📋"), 15, kBlue),
                               tr(QStringLiteral("ЭЕШ-ийн шалгалт")).toUpper(), kBlue),
                    look, tint(AppColors::sky, 0.12), action, asStudent ? 10 : 6);
}

StickerButton* makeChallengeButton(std::function<void()> onTap, double size)
{
    const bool enabled = bool(onTap);
    auto* icon = new SizedBox(QSizeF(size, size),
                              new Align(Qt::AlignCenter, new EmojiIcon(QStringLiteral("⚔️"), size)));
    auto* button = new StickerButton(new Padding(6, icon), std::move(onTap));
    button->setBackground(AppColors::white);
    button->setForeground(AppColors::ink);
    button->setRadius(24);
    button->setPadding(0);
    button->setObjectName(QStringLiteral("challenge-button"));
    button->setToolTip(tr(QStringLiteral("ДУЭЛД УРИХ")));
    button->setEnabled(enabled);
    return button;
}

namespace {

QGraphicsWidget* modeTile(DuelMode mode, std::function<void()> onTap)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(6);
    auto* picture = new SizedBox(QSizeF(-1, 70), new Align(Qt::AlignCenter, new DuelModeIcon(mode, 52)));
    column->add(filledBox(picture, tint(mode.color().rgba(), 0.18), 12, {}));
    auto* title = line(tr(mode.title()), AppText::display(15, {.color = AppColors::ink,
                                                               .height = 1.15, .weight = 900}),
                       10);
    title->setTextAlign(Qt::AlignHCenter);
    column->add(title);
    auto* sub = line(tr(mode.subtitle()), AppText::body(11, {.color = kMuted, .weight = 700}), 8);
    sub->setTextAlign(Qt::AlignHCenter);
    column->add(sub);
    auto* tile = new StickerButton(new Padding(8, column), std::move(onTap));
    tile->setBackground(AppColors::white);
    tile->setRadius(18);
    tile->setPadding(0);
    tile->setObjectName(QStringLiteral("challenge-mode-") + mode.wire());
    return tile;
}

}  // namespace

QCoro::Task<std::optional<DuelMode>> showDuelModePicker(QGraphicsItem* context,
                                                        std::shared_ptr<QString> subject,
                                                        std::vector<Subject> duelSubjects,
                                                        bool examPracticeVisible)
{
    auto* host = OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    auto* sheet = new Column;
    sheet->setObjectName(QStringLiteral("challenge-picker"));
    sheet->setCrossAlign(CrossAlign::Stretch);
    sheet->setPadding(QMarginsF(24, 0, 24, 12));
    sheet->setSpacing(12);
    QPointer<QGraphicsWidget> guard(sheet);
    auto close = [guard](QVariant value) {
        if (guard)
            if (auto* overlay = Overlay::of(guard))
                overlay->close(value);
    };
    auto* header = sheet->add(new Row);
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(12);
    auto* grid = new Grid(4);
    grid->setSpacing(14, 16);
    grid->setEqualRowHeights(true);

    // With one duel subject the picker stands on chemistry.
    const bool several = duelSubjects.size() > 1;
    auto current = [subject, duelSubjects, several]() -> Subject {
        if (!several)
            return subjectById(QStringLiteral("chem"));
        for (const Subject& s : duelSubjects)
            if (s.id == *subject)
                return s;
        return subjectById(QStringLiteral("chem"));
    };
    auto fill = std::make_shared<std::function<void()>>();
    *fill = [grid, header, current, close, several, duelSubjects, subject, examPracticeVisible,
             fill = std::weak_ptr<std::function<void()>>(fill), guard] {
        if (!guard)
            return;
        header->clear();
        header->add(new EmojiIcon(QStringLiteral("⚔️"), 40));
        auto* titles = new Column;
        titles->add(line(tr(QStringLiteral("Тоглоомоо сонгоорой")),
                         AppText::display(21, {.color = AppColors::ink, .weight = 900}), 14));
        titles->add(line(tr(QStringLiteral("Чатад урилга гарна. Хамгийн түрүүнд дарсан хүнтэй тоглоно.")),
                         AppText::body(12.5, {.color = AppColors::inkSoft, .weight = 700}), 10, 2));
        header->addFlex(titles);
        const Subject shown = current();
        if (several) {
            auto* button = header->add(new SubjectButton(shown, 0.95, false, [=] {
                platform::ui::launch([=]() -> QCoro::Task<void> {
                    const std::optional<Subject> chosen =
                        co_await showSubjectSheet(header, shown, duelSubjects);
                    if (!chosen || !guard)
                        co_return;
                    *subject = chosen->id;
                    if (auto again = fill.lock())
                        (*again)();
                });
            }));
            button->setObjectName(QStringLiteral("challenge-picker-subject"));
        }
        auto* closeButton = header->add(makeStickerIconButton(QStringLiteral("✕"),
                                                              [close] { close(QVariant()); },
                                                              AppColors::white, AppColors::ink, 40));
        closeButton->setObjectName(QStringLiteral("challenge-picker-close"));
        grid->clear();
        for (DuelMode mode : challengePickerModes(shown.id, examPracticeVisible))
            grid->add(modeTile(mode, [close, mode] { close(mode.wire()); }));
    };
    (*fill)();
    auto* scroll = new ScrollView;
    scroll->setContent(new Padding(QMarginsF(2, 10, 10, 8), grid));
    sheet->addFlex(scroll);

    SheetOptions options;
    options.background = QColor::fromRgba(AppColors::paper);
    options.maxWidth = 760;
    options.maxHeightFraction = 0.86;
    options.handleColor = QColor::fromRgba(0xFFC9B9AC);
    const OverlayValue value = co_await host->showSheet(sheet, options);
    if (!value || !value->isValid())
        co_return std::nullopt;
    co_return DuelMode::fromWire(value->toString());
}

}  // namespace zirvel
