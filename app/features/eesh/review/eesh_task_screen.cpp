#include "app/features/eesh/review/eesh_task_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/state/eesh_providers.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace eesh_task_screen {

double sideWidth(double width)
{
    return std::clamp(width * 0.3, 190.0, 280.0);
}

bool isNotFound(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const platform::http::HttpError& e) {
        return e.status() == 404;
    } catch (...) {
        return false;
    }
}

}  // namespace eesh_task_screen

EeshTaskScreen::EeshTaskScreen(QString taskId, platform::state::ProviderContainer& container,
                               platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent), m_id(std::move(taskId))
{
    setObjectName(QStringLiteral("eesh-task-screen"));
    watchProviders();
}

void EeshTaskScreen::build(platform::state::Consumer& c)
{
    const auto detail = c.watch(eeshTaskProvider(m_id));
    m_error = nullptr;
    // A detail at hand stays shown while a reload runs (the value is kept while loading).
    if (const EeshTaskDetail* d = detail.valueOrNull())
        m_detail = *d;
    else if (const auto* e = detail.error()) {
        m_detail.reset();
        m_error = e->exception;
    } else {
        m_detail.reset();
    }
    rebuild();
}

QGraphicsWidget* EeshTaskScreen::buildContent(QSizeF size)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    const double inner = std::max(0.0, size.width() - 28);
    if (m_detail) {
        column->addFlex(buildTask(*m_detail, inner));
    } else {
        column->add(eeshBackRow(eeshBack({}, QStringLiteral("/eesh"), m_router)));
        if (m_error && eesh_task_screen::isNotFound(m_error))
            column->addFlex(eeshMessage(zirvel::tr(QStringLiteral("Даалгавар олдсонгүй.")), EeshIcon::info));
        else
            column->addFlex(eeshLoadFace(m_error, reloading(eeshTaskProvider(m_id))));
    }
    return new EeshPage(column);
}

QGraphicsWidget* EeshTaskScreen::buildTask(const EeshTaskDetail& d, double width)
{
    auto* container = m_container.get();
    const double layoutWidth = std::min(width, 1240.0);
    const double side = eesh_task_screen::sideWidth(layoutWidth);
    auto* title = new FitText(QString(), eeshHead(17));
    title->setText(eeshTaskLabel(d.task));
    title->setMinFontSize(12);
    title->setObjectName(QStringLiteral("eesh-task-title"));
    auto* header = eeshHeader(eeshBack({}, QStringLiteral("/eesh"), m_router), title, 8);
    if (d.result.answer && d.result.answer->choice()) {
        header->addSpacing(6);
        auto* chip = eeshChip(trArgs(QStringLiteral("Зөв: {0}"), {*d.result.answer->choice()}), kLightGreen);
        chip->setObjectName(QStringLiteral("eesh-task-correct"));
        header->add(chip);
    }
    QGraphicsWidget* footer = makeEeshSolution(d.task, &d.result, std::nullopt);
    QGraphicsWidget* body = container ? static_cast<QGraphicsWidget*>(makeEeshTaskBody(
                                            d.task, {}, footer, *container, eeshTaskLabel(d.task)))
                                      : footer;
    auto* card = eeshCard(body, std::nullopt, {}, 4, QMarginsF(4, 4, 4, 4));
    card->setObjectName(QStringLiteral("eesh-task-") + d.task.id);
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->add(header);
    left->addSpacing(8);
    left->addFlex(card);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->setObjectName(QStringLiteral("eesh-task-row"));
    row->addFlex(left);
    row->addSpacing(12);
    QGraphicsWidget* links = container ? makeEeshLinksColumn(d.result.links, *container, m_router) : new SizedBox;
    auto* sideBox = new SizedBox(QSizeF(side, -1), links);
    sideBox->setObjectName(QStringLiteral("eesh-task-side"));
    row->add(sideBox);
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1240, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(row);
    return box;
}

QGraphicsWidget* makeEeshTaskScreen(const QString& taskId, platform::state::ProviderContainer& container,
                                    platform::router::Router* router)
{
    return new EeshTaskScreen(taskId, container, router);
}

}  // namespace zirvel
