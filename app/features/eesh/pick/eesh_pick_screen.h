#pragma once
// The paper picker: a year and one of its variants chosen from the catalogue's grid, shown in a
// side panel with what the learner did on it before, and started as a full timed paper.
#include "app/core/subjects/subject.h"
#include "app/data/models/eesh_catalog.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/pick/eesh_pick_rules.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

// One variant of a year: a rounded square, yellow when chosen, green with a check when done.
class EeshPickChip : public QGraphicsWidget {
    Q_OBJECT
public:
    EeshPickChip(const EeshVariantInfo& info, bool selected, bool forecast, double side,
                 std::function<void()> onTap, QGraphicsItem* parent = nullptr);
    bool done() const { return m_done; }
    bool selected() const { return m_selected; }
    double side() const { return m_side; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString m_name;
    bool m_selected;
    bool m_done;
    double m_side;
    std::function<void()> m_onTap;
};

class EeshPickScreen : public EeshScreen {
    Q_OBJECT
public:
    using Starter = std::function<void(QGraphicsWidget* view, platform::state::ProviderContainer&,
                                       platform::router::Router*, EeshStartRequest,
                                       std::function<void(bool)> setBusy)>;

    EeshPickScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                   QGraphicsItem* parent = nullptr);

    void setStarter(Starter starter) { m_starter = std::move(starter); }
    const EeshPickChoice& choice() const { return m_choice; }
    void pick(int year, const QString& variant);
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    // The grid's measures at the last layout.
    const EeshGridDims& dims() const { return m_dims; }
    // Starts the chosen paper without asking (the start pill asks first).
    void startConfirmed();

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    void askAndStart();
    QGraphicsWidget* buildBody(double width);
    QGraphicsWidget* buildGrid(double width);
    QGraphicsWidget* buildSide();

    Starter m_starter;
    bool m_busy = false;
    EeshPickChoice m_choice;
    Subject m_subject;
    std::optional<EeshCatalog> m_catalog;
    std::exception_ptr m_error;
    EeshGridDims m_dims;
};

// The width of "2026" in the heading style at `size` with the text scale at `item`, plus 8.
double eeshPickYearWidth(double size, const QGraphicsItem* item);

QGraphicsWidget* makeEeshPickScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router);

}  // namespace zirvel
