#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/ISocketDeleteListener.h"
#include "database/tables/SqlSocketInfo.h"

#include "model/repositories/ISocketInfoRepository.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace OrvennaDatabase {

// Table SocketInfo: the stored settings of each audio socket, found by port, device and card.
class SqlSocketInfoRepository : public Orvenna::Database::BaseRepository<SqlSocketInfo>,
                                public Orvenna::Core::ISocketInfoRepository
{
public:
    SqlSocketInfoRepository(Orvenna::Database::ISessionDatabase &database,
                            std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    // Null and repeated listeners are ignored; the others are told in registration order.
    void addSocketDeleteListener(ISocketDeleteListener *listener);
    std::vector<ISocketDeleteListener *> socketDeleteListeners() const;

    std::vector<std::weak_ptr<Orvenna::Core::ISocketInfo>> socketInfosOfPort(int portType,
                                                                             quint16 portNumber) override;
    void removePort(int portType, quint16 portNumber) override;
    void remove(const std::weak_ptr<Orvenna::Core::ISocketInfo> &info) override;
    std::weak_ptr<Orvenna::Core::ISocketInfo> find(const Orvenna::Core::SocketInfoKey &key) override;
    std::weak_ptr<Orvenna::Core::ISocketInfo> create(const Orvenna::Core::SocketInfoKey &key) override;
    std::weak_ptr<Orvenna::Core::ISocketInfo>
    createOrUpdate(const std::weak_ptr<Orvenna::Core::ISocketInfo> &existing,
                   const Orvenna::Core::SocketInfoKey &key) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlSocketInfo &record) const override;
    std::shared_ptr<SqlSocketInfo> read(const Orvenna::Database::SqLiteRow &row) const override;
    void registerDeleteQueries(Orvenna::Database::IQueryRepository &queries) override;
    void forgetDeleteQueries() override;
    void track(const std::shared_ptr<SqlSocketInfo> &record) override;
    void clear() override;

private:
    using PortKey = std::pair<int, quint16>;
    static PortKey portOf(const SqlSocketInfo &record);
    // Rebuilds the port index from the list. Call under the exclusive list lock.
    void reindexLocked();

    struct Deleted
    {
        std::uint64_t id;
        int socketType;
    };
    void announce(const std::vector<Deleted> &deleted);

    mutable std::mutex m_listenerMutex;
    std::vector<ISocketDeleteListener *> m_listeners;
    Orvenna::Database::QueryId m_deleteByPortQueryId = Orvenna::Database::noQueryId;
    Orvenna::Database::QueryId m_deleteByIdQueryId = Orvenna::Database::noQueryId;
    // The tracked records of each port in list order: a record serves a key only on the key's
    // port, so a look-up reads that port's records alone. Kept under the list lock.
    std::map<PortKey, std::vector<std::shared_ptr<SqlSocketInfo>>> m_byPort;
};

} // namespace OrvennaDatabase
