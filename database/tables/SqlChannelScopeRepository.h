/*
 * Supplies what KeyedRepository asks of a table: three SQL statements, the binding of a record,
 * the conversion of a row and the key of a record. One public lookup takes a channel type with a
 * number, the other a channel type alone; the private scope also takes a scopeType. Both lookups
 * give out weak pointers, so a caller must lock the result before use and must not expect it to
 * keep the record alive.
 */
#pragma once

#include "database/tables/KeyedRepository.h"
#include "database/tables/SqlChannelLoadScopeData.h"

#include "model/repositories/IChannelScopeRepository.h"

namespace OrvennaDatabase {

// Table ChannelLoadScope: which parts of a channel a recall may change.
class SqlChannelScopeRepository : public Orvenna::Database::KeyedRepository<SqlChannelLoadScopeData>,
                                  public OrvennaCore::IChannelScopeRepository
{
public:
    SqlChannelScopeRepository(Orvenna::Database::ISessionDatabase &database,
                              std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    // The number has 16 bits, so a larger argument wraps on conversion: 65536 would ask for
    // channel 0.
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> channelScope(int channelType,
                                                                   quint16 channelNumber) override;
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> channelTypeScope(int channelType) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings,
              const SqlChannelLoadScopeData &record) const override;
    std::shared_ptr<SqlChannelLoadScopeData> read(const Orvenna::Database::SqLiteRow &row) const override;
    Orvenna::Database::ScopeKey keyOf(const SqlChannelLoadScopeData &record) const override;

private:
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> scope(int scopeType, int channelType,
                                                            quint16 channelNumber);
};

} // namespace OrvennaDatabase
