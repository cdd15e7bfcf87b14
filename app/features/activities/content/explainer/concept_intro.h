#pragma once
// The concept intro: a large round picture of the concept (its icon, else its emoji) beside one
// caption per point of the content; while the subject has intro videos for the activity, step k
// plays video k in place of the picture and each step waits longer.
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <QGraphicsWidget>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

constexpr std::chrono::milliseconds kConceptIntroVideoWait{13000};

struct ConceptIntroContent {
    std::optional<QString> iconAsset;
    QString emoji;
    std::vector<ExplainerStep> steps;
};

// A non-text icon or a non-list set of points counts as absent; no points gives one step of
// the title.
ConceptIntroContent conceptIntroContent(const QString& title, const boost::json::object& data);

// The concept's picture on a tinted disc, sized by the shorter side of its box.
class ConceptVisual : public QGraphicsWidget {
    Q_OBJECT
public:
    ConceptVisual(const std::optional<QString>& iconAsset, const QString& emoji, quint32 color,
                  QGraphicsItem* parent = nullptr);
    quint32 color() const { return m_color; }
    QGraphicsWidget* icon() const { return m_icon; }
    // Bobs 7 up and down once per loop.
    void setLoopPhase(double t);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    quint32 m_color;
    std::optional<QString> m_iconAsset;
    QString m_emoji;
    QGraphicsWidget* m_icon = nullptr;
    double m_iconSide = 0;
};

void registerConceptIntroKind();

}  // namespace zirvel
