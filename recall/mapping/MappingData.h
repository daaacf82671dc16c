#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Orvenna::Core {

// The records one entity's binding writes to: the session record (current target) and the
// snapshot records (extra targets). Every read and write of these records' fields runs
// under the mutex; the repository's cache owns the records, so dead references are skipped.
// The extra targets of every binding sharing a generation are dropped at once by a step of it.
template <typename Data> class MappingData
{
public:
    using Generation = std::atomic<std::uint64_t>;

    MappingData() = default;
    explicit MappingData(std::shared_ptr<const Generation> generation)
        : m_generation(std::move(generation)), m_targetsGeneration(m_generation->load())
    {}

    // Writes the current target and, for data scope 3, every extra target.
    template <typename Write> void apply(const Write &write, int dataScope)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto record = m_currentTarget.lock())
            write(*record);
        if (dataScope != 3)
            return;
        dropStaleTargets();
        for (const auto &target : m_extraTargets) {
            if (const auto record = target.lock())
                write(*record);
        }
    }

    // Runs an access to a record of this binding's entity under the binding's lock.
    template <typename Access> auto access(Data &record, const Access &function)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return function(record);
    }

    bool hasCurrentTarget() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_currentTarget.expired();
    }
    std::weak_ptr<Data> currentTarget() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_currentTarget;
    }
    void setCurrentTarget(const std::weak_ptr<Data> &target)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_currentTarget = target;
    }
    void clearExtraTargets()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropStaleTargets();
        m_extraTargets.clear();
    }
    void addExtraTarget(const std::weak_ptr<Data> &target)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropStaleTargets();
        m_extraTargets.push_back(target);
    }
    // Drops the record and every dead reference; nothing when the record itself is gone.
    void removeExtraTarget(const std::weak_ptr<Data> &target)
    {
        const auto record = target.lock();
        if (!record)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        dropStaleTargets();
        m_extraTargets.erase(std::remove_if(m_extraTargets.begin(), m_extraTargets.end(),
                                            [&record](const std::weak_ptr<Data> &extra) {
                                                const auto alive = extra.lock();
                                                return !alive || alive == record;
                                            }),
                             m_extraTargets.end());
    }
    std::vector<std::weak_ptr<Data>> extraTargets() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropStaleTargets();
        return m_extraTargets;
    }

private:
    // Under the mutex: the extra targets taken before the generation last stepped are gone.
    void dropStaleTargets() const
    {
        if (!m_generation)
            return;
        const std::uint64_t current = m_generation->load(std::memory_order_acquire);
        if (current == m_targetsGeneration)
            return;
        m_extraTargets.clear();
        m_targetsGeneration = current;
    }

    const std::shared_ptr<const Generation> m_generation;
    mutable std::uint64_t m_targetsGeneration = 0;
    mutable std::mutex m_mutex;
    std::weak_ptr<Data> m_currentTarget;
    mutable std::vector<std::weak_ptr<Data>> m_extraTargets;
};

// A record of one binding, reached only under that binding's lock.
template <typename Data> class GuardedRecord
{
public:
    GuardedRecord(Data &record, MappingData<Data> &binding) : m_record(record), m_binding(binding) {}

    template <typename Access> auto access(const Access &function) const
    {
        return m_binding.access(m_record, function);
    }

private:
    Data &m_record;
    MappingData<Data> &m_binding;
};

} // namespace Orvenna::Core
