#pragma once

#include "recall/mapping/EntityToDataStorageMapping.h"
#include "recall/mapping/IEntityToDataStorageMappingFactory.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Orvenna::Core {

// Binds each entry of the field table: signal rows by a direct connection with the entity
// as context, Property rows by an observer the Property owns.
template <typename Entity, typename Data, typename... Entry>
class EntityToDataStorageMappingFactory : public IEntityToDataStorageMappingFactory<Entity, Data>
{
public:
    explicit EntityToDataStorageMappingFactory(std::tuple<Entry...> entries) : m_entries(std::move(entries))
    {}

    std::unique_ptr<IEntityToDataStorageMapping<Data>> create(Entity *entity) override
    {
        auto data = std::make_shared<MappingData<Data>>(m_generation);
        std::vector<std::shared_ptr<IDataChangedMapping<Data>>> mappings;
        std::apply([&](const auto &...entry) { (entry.bind(entity, data, mappings), ...); }, m_entries);
        return std::make_unique<EntityToDataStorageMapping<Data>>(std::move(data), std::move(mappings));
    }

    void clearAllExtraTargets() override { m_generation->fetch_add(1, std::memory_order_release); }

private:
    std::tuple<Entry...> m_entries;
    const std::shared_ptr<typename MappingData<Data>::Generation> m_generation =
        std::make_shared<typename MappingData<Data>::Generation>(0);
};

} // namespace Orvenna::Core
