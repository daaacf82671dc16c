#pragma once

#include "recall/mapping/MappingData.h"
#include "recall/mapping/RecordValue.h"

#include "model/property/IValueChangeObserver.h"
#include "model/property/Property.h"

#include <functional>
#include <memory>

namespace Orvenna::Core {

// A field held in a Property: observes it and writes the notified value. A recalled value
// (origin 5) reaches the session record only.
template <typename Entity, typename Data, typename RecordSetter, typename T>
class PropertyChangedMapping : public Common::IValueChangeObserver<T>
{
public:
    PropertyChangedMapping(Entity *entity, RecordSetter recordSetter, std::shared_ptr<MappingData<Data>> data)
        : m_entity(entity), m_recordSetter(recordSetter), m_data(std::move(data))
    {}

    void valueChanged(const T &value, const T &, Common::ValueChangeOrigin origin) override
    {
        write(value, origin);
    }
    void valueChanged(const T &value, Common::ValueChangeOrigin origin) override { write(value, origin); }

private:
    void write(const T &value, Common::ValueChangeOrigin origin)
    {
        const int scope = origin == Common::LoadedOrigin ? 1 : m_entity->dataScope();
        const auto stored = convertValue<SetterValue<RecordSetter>>(value);
        m_data->apply([this, &stored](Data &record) { std::invoke(m_recordSetter, record, stored); }, scope);
    }

    Entity *m_entity;
    RecordSetter m_recordSetter;
    std::shared_ptr<MappingData<Data>> m_data;
};

} // namespace Orvenna::Core
