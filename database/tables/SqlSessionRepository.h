#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/SqlSessionData.h"

#include "model/repositories/ISessionRepository.h"

namespace Orvenna {
namespace Database {

// Table Session: its one row of session-wide settings.
class SqlSessionRepository : public BaseRepository<OrvennaDatabase::SqlSessionData>,
                             public Orvenna::Core::ISessionRepository
{
public:
    explicit SqlSessionRepository(ISessionDatabase &database);

    std::weak_ptr<Orvenna::Core::ISessionData> create(const QString &name) override;
    std::weak_ptr<Orvenna::Core::ISessionData> sessionData() override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(SqLiteBindings &bindings, const OrvennaDatabase::SqlSessionData &record) const override;
    std::shared_ptr<OrvennaDatabase::SqlSessionData> read(const SqLiteRow &row) const override;
    // The session row replaces whatever was tracked: the last row read wins.
    void track(const std::shared_ptr<OrvennaDatabase::SqlSessionData> &record) override;
};

} // namespace Database
} // namespace Orvenna
