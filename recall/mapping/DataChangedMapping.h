/*
 * Carries one signal-driven field from a live entity into the records bound to it. On a change it
 * hands MappingData a writer that reads the getter and puts the converted value through the record
 * setter, so the getter and the record may use different types.
 */
#pragma once

#include "recall/mapping/IDataChangedMapping.h"
#include "recall/mapping/MappingData.h"
#include "recall/mapping/RecordValue.h"

#include <functional>
#include <memory>

namespace Orvenna::Core {

// A field reached through a change signal: every emission writes the getter's value.
template <typename Entity, typename Data, typename Getter, typename RecordSetter>
class DataChangedMapping : public IDataChangedMapping<Data>
{
public:
    DataChangedMapping(Entity *entity, Getter getter, RecordSetter recordSetter,
                       std::shared_ptr<MappingData<Data>> data)
        : m_entity(entity), m_getter(getter), m_recordSetter(recordSetter), m_data(std::move(data))
    {}

    void dataChanged() override
    {
        // The getter runs inside the writer, so each call of the writer reads the entity's value
        // afresh.
        m_data->apply(
            [this](Data &record) {
                std::invoke(m_recordSetter, record,
                            convertValue<SetterValue<RecordSetter>>(std::invoke(m_getter, *m_entity)));
            },
            m_entity->dataScope());
    }

private:
    // Not owned; the entity must outlive every dataChanged call.
    Entity *m_entity;
    Getter m_getter;
    RecordSetter m_recordSetter;
    std::shared_ptr<MappingData<Data>> m_data;
};

} // namespace Orvenna::Core
