#pragma once

#include "database/IIdentityProvider.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Orvenna {
namespace Database {

class ISessionDatabase;

// Ids of one table: MAX(id) + 1 read on first use, then one atomic step per id.
// Call from any thread but the database thread.
class IdentityProvider : public IIdentityProvider
{
public:
    // The table must be one of the session schema's tables with an integer id.
    IdentityProvider(std::string tableName, ISessionDatabase *database);

    void reset() override;
    std::uint64_t nextId() override;

    static bool isIdentityTable(const std::string &tableName);

private:
    // Reads the largest stored id; false when it could not be read for the current open.
    // `loadedIn` becomes the generation it was read in.
    bool loadLargestId(std::uint64_t &loadedIn);
    // The generation once no reset is under way.
    std::uint64_t settledGeneration() const;

    std::atomic<bool> m_loaded{false};
    const std::string m_tableName;
    ISessionDatabase *const m_database;
    std::atomic<std::uint64_t> m_counter{1};
    // Counts resets twice, odd while one is under way, so that neither a read answered from a
    // file closed meanwhile nor an id counted across a reset is handed out.
    std::atomic<std::uint64_t> m_generation{0};
    std::mutex m_loadMutex;
};

} // namespace Database
} // namespace Orvenna
