#pragma once

#include <QString>

#include <memory>

namespace OrvennaCore {
class IMeter;
}

namespace Orvenna::Core {

// Finds meters again by the 32-bit hash of their full address or by id. Never keeps a meter alive.
class IMeterStore
{
public:
    virtual ~IMeterStore() = default;

    // Replaces whatever is stored under key; address is the full address the key was made from.
    virtual void insert(uint key, const QString &address,
                        const std::shared_ptr<OrvennaCore::IMeter> &meter) = 0;
    virtual std::weak_ptr<OrvennaCore::IMeter> find(uint key) const = 0;
    // Walks every entry: keep it off the meter tick.
    virtual std::weak_ptr<OrvennaCore::IMeter> findById(quint64 id) const = 0;
    virtual void refreshAll() = 0;
};

} // namespace Orvenna::Core
