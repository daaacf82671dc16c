#pragma once

#include "database/tables/BaseRepository.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace Orvenna {
namespace Database {

// The key of a recall-scope row: scope type, the kind of channel or object, and its number.
struct ScopeKey
{
    int scopeType = 0;
    int kind = 0;
    std::uint64_t number = 0;

    bool operator==(const ScopeKey &other) const
    {
        return scopeType == other.scopeType && kind == other.kind && number == other.number;
    }
};

struct ScopeKeyHash
{
    std::size_t operator()(const ScopeKey &key) const
    {
        const std::uint64_t mixed = (std::uint64_t(std::uint32_t(key.kind)) << 33) ^
                                    (std::uint64_t(std::uint32_t(key.scopeType)) << 61) ^ key.number;
        return std::hash<std::uint64_t>()(mixed * 0x9E3779B97F4A7C15ull);
    }
};

// A repository whose look-ups by key create the missing row. An index keeps, per key, the
// first record in list order, so look-ups need not scan the list.
template <typename T> class KeyedRepository : public BaseRepository<T>
{
public:
    // A close clears the index: it must not be called while the index goes.
    ~KeyedRepository() override { this->stopObservingDatabase(); }

protected:
    using Base = BaseRepository<T>;
    using Base::Base;

    virtual ScopeKey keyOf(const T &record) const = 0;

    void track(const std::shared_ptr<T> &record) override
    {
        Base::track(record);
        if (record)
            m_index.emplace(keyOf(*record), record);
    }

    void clear() override
    {
        Base::clear();
        m_index.clear();
    }

    // The record of the key, made with `make` (given the new id) and queued when it is
    // missing. Empty while this open's rows could not be read or no id could be had.
    template <typename Make> std::weak_ptr<T> findOrCreate(const ScopeKey &key, const Make &make)
    {
        {
            std::shared_lock lock(this->m_listLock);
            if (!this->m_records.empty())
                if (const std::shared_ptr<T> *found = indexed(key))
                    return *found;
        }
        const std::uint64_t generation = this->ensureLoaded();
        if (generation == 0)
            return {};
        {
            std::shared_lock lock(this->m_listLock);
            if (this->loadedGenerationLocked() != generation)
                return {};
            if (const std::shared_ptr<T> *found = indexed(key))
                return *found;
        }
        const std::uint64_t id = this->nextId();
        if (id == 0)
            return {};
        std::unique_lock lock(this->m_listLock);
        if (const std::shared_ptr<T> *found = indexed(key);
            found && this->loadedGenerationLocked() == generation)
            return *found;
        const auto record = make(id);
        if (!this->insertAndTrack(record, generation))
            return {};
        return record;
    }

private:
    // Points into the index: call under either list lock.
    const std::shared_ptr<T> *indexed(const ScopeKey &key) const
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second;
    }

    std::unordered_map<ScopeKey, std::shared_ptr<T>, ScopeKeyHash> m_index;
};

} // namespace Database
} // namespace Orvenna
