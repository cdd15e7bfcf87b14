#include "app/features/periodic/periodic_quiz_screens.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/periodic/periodic_quiz_board.h"
#include "platform/router/router.h"
#include "platform/state/services.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <boost/json/object.hpp>

namespace zirvel {

using namespace platform::ui;

// A colour at 18 % over white.
quint32 periodicTint(quint32 colour);

namespace {

TextStyle textStyle(double size, int weight, quint32 colour)
{
    TextStyle s = AppText::display(size, {.color = colour, .weight = weight});
    s.color = colour;
    return s;
}

// One line of text, as high as its size needs (a fit text alone takes all the height it gets).
QGraphicsWidget* label(const QString& source, const TextStyle& s,
                       Qt::Alignment align = Qt::AlignLeft)
{
    FitText* t = kitText(source, s);
    t->setTextAlign(align | Qt::AlignVCenter);
    return new SizedBox(QSizeF(-1, std::ceil(s.size * 1.3)), t);
}

QGraphicsWidget* sectionLabel(const QString& source)
{
    TextStyle s = textStyle(11, 800, AppColors::muted);
    s.letterSpacing = 1.5;
    return label(source, s);
}

// The cream page with its dots and two blobs, behind the content.
void addPaper(QGraphicsWidget* page, QGraphicsWidget*& background, QGraphicsWidget*& a,
              QGraphicsWidget*& b)
{
    background = new DotPaperBackground(AppColors::ink, 28, 1.4, page);
    a = new Blob(260, AppColors::purple, 0.31, 0.22, page);
    b = new Blob(300, AppColors::sky, 0.72, 0.22, page);
}

void placePaper(QSizeF s, QGraphicsWidget* background, QGraphicsWidget* a, QGraphicsWidget* b)
{
    background->setGeometry(QRectF(QPointF(0, 0), s));
    a->setPos(s.width() + 60 - 260, -100);
    b->setPos(-80, s.height() + 120 - 300);
}

boost::json::object toJson(const QVariantMap& props)
{
    boost::json::object o;
    for (auto it = props.begin(); it != props.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (it.value().typeId() == QMetaType::Int)
            o[key] = it.value().toInt();
        else
            o[key] = it.value().toString().toStdString();
    }
    return o;
}

// Takes every tap so only its own buttons work.
class TapEater : public QGraphicsWidget {
public:
    using QGraphicsWidget::QGraphicsWidget;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QColor c = QColor::fromRgba(AppColors::ink);
        c.setAlphaF(0.45);
        p->fillRect(rect(), c);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
};

QGraphicsWidget* countChip(KitIcon icon, quint32 colour, int count)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(6);
    auto* box = new PaperCard(new Align(Qt::AlignCenter, kitIcon(icon, 20, colour)));
    box->setColor(periodicTint(colour));
    box->setRadius(9);
    box->setBorderWidth(2);
    box->setShadowOffset(QPointF(0, 0));
    box->setPadding(QMarginsF(0, 0, 0, 0));
    row->add(new SizedBox(QSizeF(30, 30), box));
    row->add(label(QString::number(count), textStyle(24, 900, AppColors::ink)));
    return row;
}

}  // namespace

// --- Setup ---

PeriodicQuizSetupScreen::PeriodicQuizSetupScreen(platform::router::Router* router,
                                                 QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_router(router)
{
    setObjectName(QStringLiteral("periodic-quiz-setup"));
    QGraphicsWidget *bg = nullptr, *a = nullptr, *b = nullptr;
    addPaper(this, bg, a, b);
    bg->setObjectName(QStringLiteral("bg"));
    a->setObjectName(QStringLiteral("blob-a"));
    b->setObjectName(QStringLiteral("blob-b"));
    rebuild();
}

void PeriodicQuizSetupScreen::selectType(PeriodicQuizType type)
{
    if (type == m_type)
        return;
    m_type = type;
    rebuild();
}

void PeriodicQuizSetupScreen::selectScope(const QString& id)
{
    if (id == m_scopeId)
        return;
    m_scopeId = quizScopeById(id).id;
    rebuild();
}

QString PeriodicQuizSetupScreen::playLocation() const
{
    return QStringLiteral("/periodic/quiz/play?type=%1&scope=%2").arg(m_type.id(), scope().id);
}

void PeriodicQuizSetupScreen::start()
{
    if (m_router)
        m_router->push(playLocation());
}

void PeriodicQuizSetupScreen::back()
{
    if (m_router)
        m_router->popOrGo(QStringLiteral("/periodic"));
}

void PeriodicQuizSetupScreen::rebuild()
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);

    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(12);
    auto* backButton = kitIconButton(KitIcon::arrowBack, [this] { back(); }, AppColors::white,
                                     AppColors::ink, 46);
    backButton->setObjectName(QStringLiteral("periodic-quiz-back"));
    header->add(backButton);
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    titles->add(label(QStringLiteral("Үелэх хүснэгтийн сорил"), textStyle(24, 900, AppColors::ink)));
    titles->add(label(QStringLiteral("Төрөл, хүрээгээ сонгоод эхлээрэй"),
                      textStyle(12, 600, AppColors::muted)));
    header->addFlex(titles);
    auto* battle = new StickerButton(
        new Padding(QMarginsF(16, 10, 16, 10),
                    label(QStringLiteral("⚔️ БАТТЛ"), textStyle(15, 900, AppColors::ink))),
        [this] {
            if (m_router)
                m_router->push(QStringLiteral("/duel"));
        });
    battle->setPadding(0);
    battle->setObjectName(QStringLiteral("periodic-quiz-battle"));
    header->add(battle);
    column->add(header);

    auto* columns = new Row;
    columns->setCrossAlign(CrossAlign::Stretch);
    columns->setSpacing(20);
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->setSpacing(10);
    left->add(sectionLabel(QStringLiteral("ТӨРӨЛ")));
    for (const PeriodicQuizType& t : PeriodicQuizType::all()) {
        const bool selected = t == m_type;
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(12);
        row->add(label(t.emoji(), AppText::body(26)));
        auto* texts = new Column;
        texts->setCrossAlign(CrossAlign::Stretch);
        texts->add(label(t.title(), textStyle(17, 900, AppColors::ink)));
        texts->add(label(t.subtitle(), textStyle(11.5, 600, AppColors::muted)));
        row->addFlex(texts);
        if (selected)
            row->add(kitIcon(KitIcon::check, 24, AppColors::green));
        auto* card = new PaperCard(new Padding(QMarginsF(16, 8, 16, 8), row),
                                   [this, t] { selectType(t); });
        card->setObjectName(QStringLiteral("periodic-quiz-type-") + t.id());
        card->setRadius(24);
        card->setBorderWidth(selected ? 3.5 : 2.5);
        card->setShadowOffset(QPointF(0, 6));
        card->setColor(selected ? periodicTint(AppColors::purple) : AppColors::white);
        left->addFlex(card);
    }
    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    right->setSpacing(10);
    right->add(sectionLabel(QStringLiteral("ХҮРЭЭ")));
    auto* chips = new Flow;
    chips->setSpacing(10);
    chips->setRunSpacing(10);
    for (const PeriodicQuizScope& s : periodicQuizScopes()) {
        const bool selected = s.id == m_scopeId;
        auto* chip = new StickerButton(
            new Padding(QMarginsF(16, 8, 16, 8),
                        label(s.label, textStyle(13.5, 800, selected ? AppColors::white
                                                                     : AppColors::ink))),
            [this, id = s.id] { selectScope(id); });
        chip->setPadding(0);
        chip->setObjectName(QStringLiteral("periodic-quiz-scope-") + s.id);
        chip->setBackground(selected ? AppColors::purple : AppColors::white);
        chip->setBorderWidth(2.5);
        chip->setDepth(3);
        chips->add(chip);
    }
    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(chips);
    right->addFlex(scroll);
    auto* startButton = new StickerButton(
        new Padding(QMarginsF(18, 12, 18, 12),
                    label(QStringLiteral("ЭХЛЭХ"), textStyle(18, 900, AppColors::white),
                          Qt::AlignCenter)),
        [this] { start(); });
    startButton->setPadding(0);
    startButton->setObjectName(QStringLiteral("periodic-quiz-start"));
    startButton->setBackground(AppColors::orange);
    startButton->setForeground(AppColors::white);
    startButton->setFullWidth(true);
    right->add(startButton);
    columns->addFlex(left, 5);
    columns->addFlex(right, 7);
    column->addFlex(columns);

    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new Padding(QMarginsF(20, 16, 20, 16), column);
    m_content->setParentItem(this);
    resizeEvent(nullptr);
}

void PeriodicQuizSetupScreen::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    if (event)
        QGraphicsWidget::resizeEvent(event);
    const QSizeF s = size();
    for (QGraphicsItem* child : childItems()) {
        auto* w = static_cast<QGraphicsWidget*>(child->toGraphicsObject());
        if (!w)
            continue;
        if (w->objectName() == QLatin1String("bg"))
            w->setGeometry(QRectF(QPointF(0, 0), s));
        else if (w->objectName() == QLatin1String("blob-a"))
            w->setPos(s.width() + 60 - 260, -100);
        else if (w->objectName() == QLatin1String("blob-b"))
            w->setPos(-80, s.height() + 120 - 300);
    }
    if (m_content) {
        const double w = std::min(1040.0 + 40, s.width());
        const double h = std::min(440.0 + 32, s.height());
        m_content->setGeometry(QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h));
    }
}

// --- Play ---

quint32 periodicTint(quint32 colour)
{
    const QColor c = QColor::fromRgba(colour);
    const auto mix = [](int v, double a) { return int(std::lround(255 + (v - 255) * a)); };
    return QColor(mix(c.red(), 0.18), mix(c.green(), 0.18), mix(c.blue(), 0.18)).rgba();
}

PeriodicQuizPlayScreen::PeriodicQuizPlayScreen(platform::router::Router* router,
                                               PeriodicQuizType type, QString scope,
                                               Loader loader, PeriodicQuizGame::Log log,
                                               QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_router(router)
    , m_loader(std::move(loader))
{
    setObjectName(QStringLiteral("periodic-quiz-play"));
    setFlag(ItemClipsChildrenToShape);
    if (!log)
        log = [](const QString& event, const QVariantMap& props) {
            platform::state::service(analyticsProvider).log(event, toJson(props));
        };
    m_game = std::make_unique<PeriodicQuizGame>(type, std::move(scope), std::move(log));
    m_game->setOnChanged([this] { refresh(); });
    addPaper(this, m_background, m_blobA, m_blobB);
    m_spinner = new Spinner(QColor::fromRgba(AppColors::orange), 28, this);
    m_header = new QGraphicsWidget(this);
    m_boardBox = new QGraphicsWidget(this);
    m_board = new PeriodicQuizBoard({}, m_boardBox);
    m_prompt = new QuizPromptCard({}, type, 0, 0, false, m_boardBox);
    m_prompt->setGeometry(QuizGrid::promptRect());
    m_prompt->hide();
    m_boardBox->hide();
    m_back = kitIconButton(KitIcon::arrowBack, [this] { leave(); }, AppColors::white,
                           AppColors::ink, 46);
    m_back->setObjectName(QStringLiteral("periodic-play-back"));
    m_back->setParentItem(this);
    m_restart = kitIconButton(KitIcon::refresh, [this] { restart(); }, AppColors::white,
                              AppColors::ink, 46);
    m_restart->setObjectName(QStringLiteral("periodic-play-restart"));
    m_restart->setParentItem(this);
    m_ticker = platform::time::every(std::chrono::milliseconds(500), [this] { tick(); });
    m_game->open();
    load();
}

PeriodicQuizPlayScreen::~PeriodicQuizPlayScreen()
{
    m_alive.reset();
    if (m_frameSub)
        platform::time::source().unsubscribeFrames(m_frameSub);
}

void PeriodicQuizPlayScreen::load()
{
    m_error.clear();
    if (m_errorBox) {
        m_errorBox->hide();
        m_errorBox->deleteLater();
        m_errorBox = nullptr;
    }
    m_spinner->show();
    auto future = m_loader();
    const std::weak_ptr<bool> alive = m_alive;
    future.then([this, alive, future] {
        if (alive.expired())
            return;
        m_spinner->hide();
        if (future.hasError()) {
            try {
                std::rethrow_exception(future.error());
            } catch (const std::exception& e) {
                m_error = QString::fromUtf8(e.what());
            } catch (...) {
                m_error = QStringLiteral("?");
            }
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Center);
            column->setSpacing(12);
            FitText* text = kitText(zirvel::trArgs(QStringLiteral("Алдаа: {0}"), {m_error}),
                                    AppText::body(14, {.color = AppColors::muted}), 4);
            text->setTextAlign(Qt::AlignCenter);
            column->add(new SizedBox(QSizeF(-1, 60), text));
            auto* retryButton = new StickerButton(
                new Padding(QMarginsF(18, 10, 18, 10),
                            label(QStringLiteral("Дахин оролдох"),
                                  textStyle(15, 900, AppColors::white), Qt::AlignCenter)),
                [this] { retry(); });
            retryButton->setPadding(0);
            retryButton->setObjectName(QStringLiteral("periodic-play-retry"));
            retryButton->setBackground(AppColors::orange);
            retryButton->setForeground(AppColors::white);
            column->add(retryButton);
            m_errorBox = column;
            m_errorBox->setParentItem(this);
            m_errorBox->setObjectName(QStringLiteral("periodic-play-error"));
            layoutAll();
            return;
        }
        m_game->setElements(future.value());
    });
    layoutAll();
}

void PeriodicQuizPlayScreen::retry()
{
    if (!m_game->loaded())
        load();
}

void PeriodicQuizPlayScreen::restart()
{
    if (m_game->loaded())
        m_game->restart();
    else if (!m_error.isEmpty())
        load();
}

void PeriodicQuizPlayScreen::leave()
{
    if (m_router)
        m_router->popOrGo(QStringLiteral("/periodic"));
}

bool PeriodicQuizPlayScreen::resultsShown() const
{
    return m_results && m_results->isVisible();
}

QString PeriodicQuizPlayScreen::clockText() const
{
    return quizClockLabel(m_game->elapsedMs());
}

QString PeriodicQuizPlayScreen::shareText() const
{
    return zirvel::trArgs(QStringLiteral("Зөв хариулт: {0}%"),
                          {QString::number(quizSharePercent(m_game->correct(), m_game->wrong()))});
}

void PeriodicQuizPlayScreen::tick()
{
    if (m_game->clockRunning())
        refresh();
}

void PeriodicQuizPlayScreen::refresh()
{
    const PeriodicQuizGame& g = *m_game;
    if (!g.loaded())
        return;
    m_boardBox->show();
    PeriodicQuizBoard::Params params;
    params.elements = g.elements();
    params.playable = g.inScope();
    params.found = g.found();
    params.hint = g.type().value == PeriodicQuizType::number ? QuizCellHint::number
                                                              : QuizCellHint::symbol;
    params.showMass = g.type().value == PeriodicQuizType::mass;
    params.wrongNumber = g.wrongNumber();
    params.popNumber = g.lastRight();
    params.locked = g.locked();
    params.rows = 9;
    params.onTap = [this](int n) { m_game->tap(n); };
    m_board->setParams(std::move(params));

    const std::optional<QuizElement> asked = g.prompt();
    if (asked && !g.flight() && !g.done()) {
        m_prompt->set(*asked, g.type(), g.index(), int(g.order().size()), false);
        m_prompt->show();
    } else {
        m_prompt->hide();
    }

    if (g.flight()) {
        if (!m_flying || m_flyingSerial != g.flight()->serial) {
            delete m_flying;
            m_flying = new QuizFlyingCell(g.flight()->element, m_boardBox);
            m_flyingSerial = g.flight()->serial;
        }
        if (!m_frameSub)
            m_frameSub = platform::time::source().subscribeFrames([this](platform::time::Micros) {
                if (!m_game->flight() || !m_flying)
                    return;
                const double t = m_game->flightProgress();
                const QRectF a = m_game->flight()->from;
                const QRectF b = m_game->flight()->to;
                m_flying->setGeometry(QRectF(a.left() + (b.left() - a.left()) * t,
                                             a.top() + (b.top() - a.top()) * t,
                                             a.width() + (b.width() - a.width()) * t,
                                             a.height() + (b.height() - a.height()) * t));
            });
        m_flying->setGeometry(g.flight()->from);
    } else {
        delete m_flying;
        m_flying = nullptr;
        if (m_frameSub) {
            platform::time::source().unsubscribeFrames(m_frameSub);
            m_frameSub = 0;
        }
    }

    // Header.
    for (QGraphicsItem* child : m_header->childItems())
        delete child;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(countChip(KitIcon::check, AppColors::green, g.correct()));
    row->addSpacing(14);
    row->add(countChip(KitIcon::close, AppColors::red, g.wrong()));
    row->addStretch();
    if (!g.done() && !g.order().empty()) {
        row->add(label(QStringLiteral("%1 / %2").arg(g.index() + 1).arg(g.order().size()),
                       textStyle(16, 800, AppColors::muted)));
        row->addSpacing(18);
    }
    auto* clock = label(quizClockLabel(g.elapsedMs()), textStyle(26, 900, AppColors::ink));
    clock->setObjectName(QStringLiteral("periodic-play-clock"));
    row->add(clock);
    row->setParentItem(m_header);
    row->setGeometry(QRectF(QPointF(0, 0), m_header->size()));

    // Results.
    if (g.done() && !m_results) {
        auto* layer = new TapEater(this);
        layer->setObjectName(QStringLiteral("periodic-play-results"));
        auto* card = new Column;
        card->setCrossAlign(CrossAlign::Stretch);
        card->setSpacing(14);
        card->add(label(QStringLiteral("Дууслаа! 🎉"), textStyle(28, 900, AppColors::ink),
                        Qt::AlignCenter));
        auto* stats = new Row;
        stats->setMainAlign(MainAlign::Center);
        stats->setCrossAlign(CrossAlign::Center);
        stats->setSpacing(22);
        const auto stat = [](KitIcon icon, quint32 colour, const QString& text) {
            auto* r = new Row;
            r->setCrossAlign(CrossAlign::Center);
            r->setSpacing(5);
            r->add(kitIcon(icon, 24, colour));
            r->add(label(text, textStyle(24, 900, AppColors::ink)));
            return r;
        };
        stats->add(stat(KitIcon::check, AppColors::green, QString::number(g.correct())));
        stats->add(stat(KitIcon::close, AppColors::red, QString::number(g.wrong())));
        stats->add(stat(KitIcon::refresh, AppColors::purple, quizClockLabel(g.elapsedMs())));
        card->add(stats);
        card->add(label(shareText(), textStyle(18, 800, AppColors::inkSoft), Qt::AlignCenter));
        auto* buttons = new Row;
        buttons->setSpacing(12);
        auto* again = new StickerButton(
            new Padding(QMarginsF(14, 10, 14, 10),
                        label(QStringLiteral("ДАХИН"), textStyle(16, 900, AppColors::white),
                              Qt::AlignCenter)),
            [this] { restart(); });
        again->setPadding(0);
        again->setObjectName(QStringLiteral("periodic-play-again"));
        again->setBackground(AppColors::orange);
        again->setForeground(AppColors::white);
        again->setFullWidth(true);
        auto* close = new StickerButton(
            new Padding(QMarginsF(14, 10, 14, 10),
                        label(QStringLiteral("ХААХ"), textStyle(16, 900, AppColors::ink),
                              Qt::AlignCenter)),
            [this] { leave(); });
        close->setPadding(0);
        close->setObjectName(QStringLiteral("periodic-play-close"));
        close->setFullWidth(true);
        buttons->addFlex(again);
        buttons->addFlex(close);
        card->add(buttons);
        auto* paper = new PaperCard(new Padding(QMarginsF(24, 22, 24, 22), card));
        paper->setRadius(32);
        paper->setBorderWidth(3);
        paper->setObjectName(QStringLiteral("periodic-play-card"));
        auto* sized = new SizedBox(QSizeF(440, -1), paper);
        auto* centred = new Align(Qt::AlignCenter, sized);
        centred->setParentItem(layer);
        m_results = layer;
        layoutAll();
    } else if (!g.done() && m_results) {
        m_results->hide();
        m_results->deleteLater();
        m_results = nullptr;
    }
    layoutAll();
}

QTransform PeriodicQuizPlayScreen::boardTransform() const
{
    return m_boardBox->sceneTransform() * sceneTransform().inverted();
}

void PeriodicQuizPlayScreen::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    layoutAll();
}

void PeriodicQuizPlayScreen::layoutAll()
{
    const QSizeF s = size();
    if (s.isEmpty())
        return;
    placePaper(s, m_background, m_blobA, m_blobB);
    m_spinner->setPos(s.width() / 2 - 14, s.height() / 2 - 14);
    if (m_errorBox) {
        const double w = std::min(520.0, s.width() - 40);
        m_errorBox->setGeometry(QRectF((s.width() - w) / 2, s.height() / 2 - 60, w, 120));
    }
    const double headerHeight = 44;
    m_header->setGeometry(QRectF(16, 10, s.width() - 32, headerHeight));
    for (QGraphicsItem* child : m_header->childItems())
        if (auto* w = static_cast<QGraphicsWidget*>(child->toGraphicsObject()))
            w->setGeometry(QRectF(QPointF(0, 0), m_header->size()));
    const QRectF area(12, 10 + headerHeight + 6, s.width() - 24, s.height() - headerHeight - 16 - 66);
    const QSizeF board(QuizGrid::width, QuizGrid::height);
    const double scale = std::max(0.05, std::min(area.width() / board.width(),
                                                 area.height() / board.height()));
    m_boardBox->resize(board);
    m_boardBox->setScale(scale);
    m_boardBox->setPos(area.left() + (area.width() - board.width() * scale) / 2,
                       area.top() + (area.height() - board.height() * scale) / 2);
    m_back->setGeometry(QRectF(12, s.height() - 10 - 46, 46, 46));
    m_restart->setGeometry(QRectF(s.width() - 12 - 46, s.height() - 10 - 46, 46, 46));
    if (m_results) {
        m_results->setGeometry(QRectF(QPointF(0, 0), s));
        for (QGraphicsItem* child : m_results->childItems())
            if (auto* w = static_cast<QGraphicsWidget*>(child->toGraphicsObject()))
                w->setGeometry(QRectF(QPointF(0, 0), s));
    }
}

void PeriodicQuizPlayScreen::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QGraphicsWidget* makePeriodicQuizSetupScreen(platform::router::Router* router)
{
    return new PeriodicQuizSetupScreen(router);
}

QGraphicsWidget* makePeriodicQuizPlayScreen(platform::router::Router* router, const QString& type,
                                            const QString& scope)
{
    return new PeriodicQuizPlayScreen(router, PeriodicQuizType::fromId(type), scope);
}

}  // namespace zirvel
