/*
 * Finds and creates channel placements by channel number and type on top of a generic table
 * repository. Callers use the three public methods; the protected overrides are the table-specific
 * pieces for the base class. Records go out as weak pointers, so lock and test one before each
 * use.
 */
#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/IUiChannelRepository.h"
#include "database/tables/SqlUiChannelData.h"

namespace OrvennaDatabase {

// Table UiChannels: each channel's place in the user interface's banks.
class SqlUiChannelRepository : public Orvenna::Database::BaseRepository<SqlUiChannelData>,
                               public IUiChannelRepository
{
public:
    SqlUiChannelRepository(Orvenna::Database::ISessionDatabase &database,
                           std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    bool hasChannelData() override;
    std::weak_ptr<IUiChannelData> channelData(quint16 channelNumber, int channelType) override;
    // Does not itself look for an existing record of the channel; ask channelData first where only
    // one is wanted.
    std::weak_ptr<IUiChannelData> createChannelData(quint16 channelNumber, int channelType,
                                                    const Initialiser &initialiser) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlUiChannelData &record) const override;
    std::shared_ptr<SqlUiChannelData> read(const Orvenna::Database::SqLiteRow &row) const override;
};

} // namespace OrvennaDatabase
