/*
 * Ties one entity to the records that mirror it. Target calls are forwarded to a MappingData which
 * the field mappings share, so a change of target here also redirects what those mappings write.
 */
#pragma once

#include "recall/mapping/IDataChangedMapping.h"
#include "recall/mapping/IEntityToDataStorageMapping.h"

#include <memory>
#include <vector>

namespace Orvenna::Core {

// Holds the targets and the signal-driven field mappings of one entity; the Property
// mappings belong to their Properties.
template <typename Data> class EntityToDataStorageMapping : public IEntityToDataStorageMapping<Data>
{
public:
    EntityToDataStorageMapping(std::shared_ptr<MappingData<Data>> data,
                               std::vector<std::shared_ptr<IDataChangedMapping<Data>>> fieldMappings)
        : m_data(std::move(data)), m_fieldMappings(std::move(fieldMappings))
    {}

    bool hasCurrentTarget() const override { return m_data->hasCurrentTarget(); }
    std::weak_ptr<Data> currentTarget() const override { return m_data->currentTarget(); }
    void clearExtraTargets() override { m_data->clearExtraTargets(); }
    void addExtraTarget(const std::weak_ptr<Data> &target) override { m_data->addExtraTarget(target); }
    void removeExtraTarget(const std::weak_ptr<Data> &target) override { m_data->removeExtraTarget(target); }
    void setCurrentTarget(const std::weak_ptr<Data> &target) override { m_data->setCurrentTarget(target); }
    // This class keeps no multi-edit state, so starting or ending one changes nothing.
    void multiEditStarted() override {}
    void multiEditEnded() override {}
    // Pairs the given record with this binding's MappingData; whether it is a current or extra
    // target is not checked here.
    GuardedRecord<Data> guard(Data &record) override { return GuardedRecord<Data>(record, *m_data); }

private:
    std::shared_ptr<MappingData<Data>> m_data;
    // A mapping made by Detail::bindFunction is also held by its signal connection, so emptying
    // this list alone would not stop it writing.
    std::vector<std::shared_ptr<IDataChangedMapping<Data>>> m_fieldMappings;
};

} // namespace Orvenna::Core
