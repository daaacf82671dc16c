#pragma once

namespace Orvenna::Core {

// How a loader resets an entity before a missing snapshot record is made from it. Entities
// that are not console-model objects specialise it.
template <typename Entity> struct EntityDefaults
{
    static void apply(Entity &entity) { entity.setDefaults(); }
};

} // namespace Orvenna::Core
