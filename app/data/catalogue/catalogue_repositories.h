#pragma once
// Screens ask these for the records of one subject, of every subject, or one record by id or
// slug. They read through StaticData, hide what the viewer may not see and keep no records
// between calls (the providers cache lists).
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/catalogue_visibility.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace zirvel {

class StaticData;

struct CatalogueSource {
    StaticData* data = nullptr;
    // The whole registry: lookups find their subject by the id's prefix.
    std::vector<Subject> subjects = kSubjects;
    // No viewer hides nothing by age.
    std::optional<MinAgeViewer> viewer;
};

class GroupRepository {
public:
    explicit GroupRepository(CatalogueSource source)
        : m_src(std::move(source))
    {
    }
    QCoro::Task<std::vector<Group>> listFor(Subject subject) const;
    QCoro::Task<std::vector<Group>> listAll() const;
    QCoro::Task<std::optional<Group>> bySlug(QString slug) const;

private:
    CatalogueSource m_src;
};

class TopicRepository {
public:
    explicit TopicRepository(CatalogueSource source)
        : m_src(std::move(source))
    {
    }
    QCoro::Task<std::vector<Topic>> listFor(Subject subject) const;
    QCoro::Task<std::vector<Topic>> listAll() const;
    QCoro::Task<std::optional<Topic>> bySlug(QString slug) const;
    QCoro::Task<std::vector<Topic>> listByGroupSlug(QString groupSlug) const;

private:
    CatalogueSource m_src;
};

class ActivityRepository {
public:
    explicit ActivityRepository(CatalogueSource source)
        : m_src(std::move(source))
    {
    }
    QCoro::Task<std::vector<Activity>> listFor(Subject subject) const;
    QCoro::Task<std::vector<Activity>> listAll() const;
    QCoro::Task<std::optional<Activity>> byId(QString id) const;
    QCoro::Task<std::vector<Activity>> listByTopicSlug(QString topicSlug) const;

private:
    // The topic ids whose activities are shown; none means no limit.
    QCoro::Task<std::optional<QSet<QString>>> shownTopics(Subject subject) const;
    CatalogueSource m_src;
};

class SimulatorRepository {
public:
    explicit SimulatorRepository(CatalogueSource source)
        : m_src(std::move(source))
    {
    }
    QCoro::Task<std::vector<Simulator>> listFor(Subject subject) const;
    QCoro::Task<std::vector<Simulator>> listAll() const;
    QCoro::Task<std::optional<Simulator>> byId(QString id) const;

private:
    CatalogueSource m_src;
};

class ActivityContentRepository {
public:
    explicit ActivityContentRepository(CatalogueSource source)
        : m_src(std::move(source))
    {
    }
    // None when the activity has no content; throws DataTypeError when it has some and none of
    // it (nor a built-in entry of the same id) can be read.
    QCoro::Task<std::optional<ActivityContent>> byId(QString activityId) const;

private:
    CatalogueSource m_src;
};

}  // namespace zirvel
