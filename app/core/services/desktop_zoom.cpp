#include "app/core/services/desktop_zoom.h"

#include "app/core/services/device_kind.h"
#include "app/core/theme/app_theme.h"
#include "platform/state/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/engine.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

const QString DesktopZoom::prefsKey = QStringLiteral("desktop_zoom_level_v1");

namespace {

struct ZoomState {
    platform::state::Notifier<bool> isComputer{false};
    platform::state::Notifier<int> level{100};
    platform::state::Notifier<double> current{1.0};
    platform::state::Notifier<int> flash{0};
    QSizeF windowSize;
};

const platform::state::ServiceProvider<ZoomState>
    zoomStateProvider("desktopZoom",
                      [](platform::state::Ref&) { return std::make_shared<ZoomState>(); });

ZoomState& zoomState()
{
    return service(zoomStateProvider);
}

bool isLevel(qint64 value)
{
    return std::find(DesktopZoom::levels.begin(), DesktopZoom::levels.end(), value)
           != DesktopZoom::levels.end();
}

QCoro::Task<void> storeLevel(int level)
{
    try {
        co_await platform::storage::preferences().setInt(DesktopZoom::prefsKey, level);
    } catch (...) {
    }
}

// Sees every key press before the focused control. Shift is not examined: Ctrl+Shift+= zooms in.
class ZoomKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || !DesktopZoom::isComputer().value())
            return false;
        const std::optional<int> delta = zoomStepForKey(
            key->key(), key->modifiers(), key->nativeScanCode(), QGuiApplication::platformName());
        if (!delta)
            return false;
        DesktopZoom::step(*delta);
        return true;
    }
};

void installKeyHandler()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    auto* filter = new ZoomKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace

platform::state::Notifier<bool>& DesktopZoom::isComputer()
{
    return zoomState().isComputer;
}
platform::state::Notifier<int>& DesktopZoom::level()
{
    return zoomState().level;
}
platform::state::Notifier<double>& DesktopZoom::current()
{
    return zoomState().current;
}
platform::state::Notifier<int>& DesktopZoom::flashCounter()
{
    return zoomState().flash;
}
QSizeF DesktopZoom::windowSize()
{
    return zoomState().windowSize;
}
void DesktopZoom::setWindowSize(QSizeF size)
{
    zoomState().windowSize = size;
}

std::optional<int> zoomStepForKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                                  const QString& platformName)
{
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || (modifiers & Qt::AltModifier))
        return std::nullopt;
    // The physical keys first, by where they sit whatever the layout types there: the X server's
    // key codes (evdev + 8) and the PC scan codes Windows reports.
    struct Physical {
        quint32 equal, minus, zero, padPlus, padMinus, padZero;
    };
    std::optional<Physical> physical;
    if (platformName == QLatin1String("xcb"))
        physical = Physical{21, 20, 19, 86, 82, 90};
    else if (platformName == QLatin1String("windows"))
        physical = Physical{0x0D, 0x0C, 0x0B, 0x4E, 0x4A, 0x52};
    if (physical && scanCode != 0) {
        if (scanCode == physical->equal || scanCode == physical->padPlus)
            return +1;
        if (scanCode == physical->minus || scanCode == physical->padMinus)
            return -1;
        if (scanCode == physical->zero || scanCode == physical->padZero)
            return 0;
    }
    // Then what the key means on the present layout.
    switch (key) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return +1;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return -1;
    case Qt::Key_0:
    case Qt::Key_ParenRight:
        return 0;
    default:
        return std::nullopt;
    }
}

double desktopZoomFor(QSizeF windowSize, int level)
{
    const double w = windowSize.width();
    const double h = windowSize.height();
    if (w <= 0 || h <= 0)
        return 1.0;
    const double base = std::min(h / 450.0, w / 667.0);
    const double cap = std::min(h / 360.0, w / 667.0);
    double factor = base * level / 100.0;
    factor = std::min(factor, cap);
    factor = std::min(factor, 3.0);
    return std::max(factor, 1.0);
}

bool DesktopZoom::computerFrom(bool desktopTarget, const std::optional<QString>& kind,
                               const QStringList& reasons)
{
    if (desktopTarget)
        return true;
    return kind == QStringLiteral("emulator")
           && reasons != QStringList{QStringLiteral("simulator")};
}

QCoro::Task<void> DesktopZoom::init()
{
    try {
        co_await DeviceKind::get();
    } catch (...) {
    }
    const auto& device = DeviceKind::instance();
    isComputer().setValue(computerFrom(true, device.kind(), device.reasons()));
    if (!isComputer().value())
        co_return;
    try {
        const std::optional<qint64> stored =
            co_await platform::storage::preferences().getInt(prefsKey);
        if (stored && isLevel(*stored))
            level().setValue(int(*stored));
    } catch (...) {
    }
    installKeyHandler();
}

std::optional<int> DesktopZoom::nextLevel(int direction)
{
    const auto found = std::find(levels.begin(), levels.end(), level().value());
    const int at =
        int((found != levels.end() ? found : std::find(levels.begin(), levels.end(), 100))
            - levels.begin());
    const int n = int(levels.size());
    const QSizeF size = windowSize();
    if (size.isEmpty()) {
        const int next = at + direction;
        if (next < 0 || next >= n)
            return std::nullopt;
        return levels[size_t(next)];
    }
    const double present = desktopZoomFor(size, level().value());
    for (int i = at + direction; i >= 0 && i < n; i += direction) {
        const double f = desktopZoomFor(size, levels[size_t(i)]);
        if (direction > 0 ? f > present + 0.001 : f < present - 0.001)
            return levels[size_t(i)];
    }
    return std::nullopt;
}

bool DesktopZoom::canZoomIn()
{
    return nextLevel(+1).has_value();
}

bool DesktopZoom::canZoomOut()
{
    return nextLevel(-1).has_value();
}

void DesktopZoom::step(int delta)
{
    const std::optional<int> target = delta == 0 ? std::optional<int>(100) : nextLevel(delta);
    flashCounter().setValue(flashCounter().value() + 1);
    if (!target || *target == level().value())
        return;
    level().setValue(*target);
    storeLevel(*target);
}

// ---- scope ----

DesktopZoomScope::DesktopZoomScope(platform::ui::Engine* engine)
    : m_engine(engine)
    , m_view(engine->view())
{
    m_flash = new ZoomFlash();
    engine->scene()->addItem(m_flash);
    m_computerSub = DesktopZoom::isComputer().listen([this](const bool&) { relayout(); });
    m_levelSub = DesktopZoom::level().listen([this](const int&) { relayout(); });
    // The engine asks on every layout of the root, with the viewport's size at that moment.
    engine->setZoomRule([this](QSizeF size) { return factorFor(size); });
}

DesktopZoomScope::~DesktopZoomScope()
{
    *m_alive = false;
    if (m_engine)
        m_engine->setZoomRule({});
    if (m_engine && m_engine->scene() && m_flash && m_flash->scene())
        delete m_flash;
}

void DesktopZoomScope::relayout()
{
    if (m_engine)
        m_engine->relayout();
}

double DesktopZoomScope::factorFor(QSizeF size)
{
    if (!DesktopZoom::isComputer().value()) {
        m_flash->placeIn(size.width());
        return 1.0;
    }
    DesktopZoom::setWindowSize(size);
    const double factor = desktopZoomFor(size, DesktopZoom::level().value());
    if (factor != DesktopZoom::current().value()) {
        // The layout uses the factor at once; its readers hear of it once the present work is
        // done, never in the middle of a layout.
        platform::time::defer([alive = std::weak_ptr<bool>(m_alive), factor] {
            if (alive.lock())
                DesktopZoom::current().setValue(factor);
        });
    }
    m_flash->placeIn(size.width() / factor);
    return factor;
}

// ---- indicator ----

namespace {
constexpr double kFlashTop = 18;
constexpr int kFlashShowMs = 1300;
constexpr double kFadeUs = 180000;

QFont flashFont()
{
    return AppText::body(22, {.color = AppColors::white, .weight = 900}).font();
}
}  // namespace

ZoomFlash::ZoomFlash(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("desktop-zoom-flash"));
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(1e6);
    setOpacity(0);
    setVisible(false);
    m_flashSub = DesktopZoom::flashCounter().listen([this](const int&) { flash(); });
    m_currentSub = DesktopZoom::current().listen([this](const double&) {
        prepareGeometryChange();
        update();
    });
}

ZoomFlash::~ZoomFlash() = default;

QString ZoomFlash::text() const
{
    return QStringLiteral("🔍 ") + QString::number(std::lround(DesktopZoom::current().value() * 100))
           + QLatin1Char('%');
}

QRectF ZoomFlash::boundingRect() const
{
    const QFontMetricsF metrics(flashFont());
    const double w = metrics.horizontalAdvance(text()) + 36;
    const double h = metrics.height() + 16;
    return QRectF(-w / 2, 0, w, h);
}

void ZoomFlash::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor pill = AppColors::color(AppColors::ink);
    pill.setAlphaF(0.86);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pill);
    painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    painter->setFont(flashFont());
    painter->setPen(AppColors::color(AppColors::white));
    painter->drawText(r, Qt::AlignCenter, text());
}

void ZoomFlash::placeIn(double canvasWidth)
{
    setPos(canvasWidth / 2, kFlashTop);
}

void ZoomFlash::flash()
{
    prepareGeometryChange();
    fadeTo(1.0);
    m_hide =
        platform::time::after(std::chrono::milliseconds(kFlashShowMs), [this] { fadeTo(0.0); });
}

void ZoomFlash::fadeTo(double target)
{
    m_shown = target > 0;
    if (m_shown)
        setVisible(true);
    m_fadeFrom = opacity();
    m_fadeTarget = target;
    m_fadeStartUs = platform::time::monotonicUs();
    m_fadeTimer = platform::time::every(std::chrono::milliseconds(16), [this] {
        const double t =
            std::clamp(double(platform::time::monotonicUs() - m_fadeStartUs) / kFadeUs, 0.0, 1.0);
        setOpacity(m_fadeFrom + (m_fadeTarget - m_fadeFrom) * t);
        if (t >= 1.0) {
            if (m_fadeTarget <= 0)
                setVisible(false);
            m_fadeTimer.cancel();
        }
    });
}

}  // namespace zirvel
