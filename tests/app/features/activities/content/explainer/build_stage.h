#pragma once
// One concept build played untouched on a 1280 × 720 frame under fake time, and what its picture
// draws at any moment, read from a recording device.
#include "app/features/activities/content/explainer/explainer_frame.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProcess>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace zirvel::explainer::testing {

class BuildStage {
public:
    explicit BuildStage(const char* kind)
    {
        registerActivityKits();
        const ActivityContent content{QString::fromLatin1(kind),
                                      boost::json::parse("{}").as_object()};
        m_frame.reset(qobject_cast<ExplainerFrame*>(
            buildActivityContent({QStringLiteral("act-build"), {false, false, {}}, content, {}})));
        if (m_frame)
            m_frame->resize(1280, 720);
    }
    ExplainerFrame* frame() const { return m_frame.get(); }
    void advanceTo(qint64 ms)
    {
        while (m_now < ms) {
            const qint64 by = std::min<qint64>(20, ms - m_now);
            m_time.advanceMs(by);
            m_now += by;
        }
        QCoreApplication::processEvents();
    }
    // Untouched, step k has settled 2.6 s after it began.
    void settleOn(int k) { advanceTo(5200 * k + 2600); }
    QSizeF box() const { return m_frame->pictureView()->size(); }
    // The picture on screen now.
    std::unique_ptr<platform::ui::RecordingDevice> record() const
    {
        return recordAt(box(), m_frame->setup().painter, m_frame->motion().value(),
                        m_frame->entrance().value(), m_frame->step());
    }
    template <class Builder>
    static std::unique_ptr<platform::ui::RecordingDevice> recordAt(QSizeF size, Builder builder,
                                                                   double t, double e, int step)
    {
        auto device = std::make_unique<platform::ui::RecordingDevice>(size.toSize());
        QPainter painter(device.get());
        builder(t, e, step)->paint(painter, size);
        return device;
    }

private:
    test_support::TestEnv m_env;
    platform::time::FakeTime& m_time = m_env.fakeTime();
    std::unique_ptr<ExplainerFrame> m_frame;
    qint64 m_now = 0;
};

// Filled ellipses of a colour (its alpha left aside) drawn at an opacity above `least`.
inline std::vector<const platform::ui::PaintRecord*>
discsOf(const platform::ui::RecordingDevice& device, quint32 rgb, double least = 0.01)
{
    std::vector<const platform::ui::PaintRecord*> found;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Ellipse))
        if (r->filled() && (r->fillColor().rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF)
            && r->fillColor().alphaF() * r->opacity > least)
            found.push_back(r);
    return found;
}

// The five-pointed stars: polygons of ten corners.
inline int starsIn(const platform::ui::RecordingDevice& device)
{
    int n = 0;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Polygon))
        n += r->points.size() == 10;
    return n;
}

// What Debian's python3 prints for the script; nothing when it or the module is missing.
inline std::optional<QString> pythonSays(const char* script)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
    if (!python.waitForStarted(5000) || !python.waitForFinished(30000) || python.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

inline QPointF centreOf(const platform::ui::PaintRecord* r)
{
    return r->rect.center();
}

inline double radiusOf(const platform::ui::PaintRecord* r)
{
    return r->rect.width() / 2;
}

}  // namespace zirvel::explainer::testing
