#pragma once
// A view over a benchmark's scene set up as the app's root view is (platform/ui/engine.cpp): no
// item index, a white background, minimal viewport updates, no frame or scroll bars, shown in
// its own window. A frame is painted by the view itself, as on screen: only the region the
// scene's changes asked for. It counts its paints and the pixels they covered.
#include "replaced_parts.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>

namespace bench {

class AppView : public QObject {
public:
    AppView(QGraphicsScene& scene, QSize size)
        : m_view(&scene)
    {
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene.setBackgroundBrush(Qt::white);
        m_view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                              | QPainter::SmoothPixmapTransform);
        m_view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        m_view.setFrameShape(QFrame::NoFrame);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_view.resize(size);
        m_view.viewport()->installEventFilter(this);
        m_view.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QGraphicsView& view() { return m_view; }

    // Paints what changed since the last frame: the scene's queued passes ask the view for the
    // changed region, and the view paints it. Parts replaced since the last frame are deleted
    // first, as the app's event loop deletes them after the event that replaced them (a bench
    // runs no event loop, and the events sent here leave deferred deletes alone).
    void paintChanged()
    {
        freeReplacedParts();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void resetCounts()
    {
        m_paints = 0;
        m_pixels = 0;
    }
    long paints() const { return m_paints; }
    long pixels() const { return m_pixels; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++m_paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                m_pixels += long(r.width()) * r.height();
        }
        return false;
    }

private:
    QGraphicsView m_view;
    long m_paints = 0;
    long m_pixels = 0;
};

}  // namespace bench
