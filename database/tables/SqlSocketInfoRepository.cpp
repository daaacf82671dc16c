/*
 * Keeps the socket rows in a list and, beside it, in an index by port, so that a lookup scans only
 * the rows of one port. The list and the index must change together under the list lock: track,
 * clear, removePort and reindexLocked each keep them in step. Lookups match a key against a row
 * with serves, and createOrUpdate either rewrites a tracked row or creates a new one. Deletions
 * are queued under the lock and announced to the listeners after it is released.
 */
#include "database/tables/SqlSocketInfoRepository.h"

#include "database/sqlite/SqLiteRow.h"

#include <algorithm>

namespace OrvennaDatabase {

using namespace Orvenna::Database;
using Orvenna::Core::ISocketInfo;
using Orvenna::Core::SocketInfoKey;

namespace {

// The port test shared by key matching, the listing of a port and the removal of a port.
bool samePort(const SqlSocketInfo &record, int portType, quint16 portNumber)
{
    return record.portType() == portType && record.portNumber() == portNumber;
}

// Compares the five device and card fields; the socket's own type and numbers are left to the
// caller.
bool sameDeviceAndCard(const SqlSocketInfo &record, const SocketInfoKey &key)
{
    return record.portDeviceType() == key.portDeviceType && record.deviceType() == key.deviceType &&
           record.deviceNumber() == key.deviceNumber && record.cardType() == key.cardType &&
           record.cardNumber() == key.cardNumber;
}

// A row of the key's own type matches on port and hardware number (and, unless only the port
// counts, on device and card); a row of type 0 serves any type when everything but the
// socket number agrees.
bool serves(const SqlSocketInfo &record, const SocketInfoKey &key)
{
    // Equal types are decided entirely in this branch, so a row that fails here does not get a
    // second chance under the type 0 rule. A key that is itself of type 0 is judged here as well.
    if (record.socketInfoType() == key.socketInfoType) {
        if (!samePort(record, key.portType, key.portNumber) || record.socketHWNumber() != key.socketHWNumber)
            return false;
        return key.matchPortOnly || sameDeviceAndCard(record, key);
    }
    // matchPortOnly has no effect here: a type 0 row on card 1 does not serve a key for card 2,
    // even with the flag set.
    return record.socketInfoType() == 0 && samePort(record, key.portType, key.portNumber) &&
           sameDeviceAndCard(record, key) && record.socketType() == key.socketType &&
           record.socketHWNumber() == key.socketHWNumber;
}

// Copies every key field into the record but leaves its id and control mode alone. The port may
// change and no signal is emitted, so the caller has to rebuild the index and queue the update
// itself.
void refresh(SqlSocketInfo &record, const SocketInfoKey &key)
{
    record.setSocketInfoType(key.socketInfoType);
    record.setSocketType(key.socketType);
    record.setSocketHWNumber(key.socketHWNumber);
    record.setSocketNumber(key.socketNumber);
    record.setPortType(key.portType);
    record.setPortNumber(key.portNumber);
    record.setPortDeviceType(key.portDeviceType);
    record.setDeviceType(key.deviceType);
    record.setDeviceNumber(key.deviceNumber);
    record.setCardType(key.cardType);
    record.setCardNumber(key.cardNumber);
}

} // namespace

SqlSocketInfoRepository::SqlSocketInfoRepository(ISessionDatabase &database,
                                                 std::unique_ptr<IIdentityProvider> identityProvider)
    : BaseRepository(database, QStringLiteral("SocketInfo"), std::move(identityProvider))
{}

// Computed from the record's present values, so the result changes when the record's port does.
SqlSocketInfoRepository::PortKey SqlSocketInfoRepository::portOf(const SqlSocketInfo &record)
{
    return {record.portType(), record.portNumber()};
}

// The change in size shows whether the base really added the record. Only then is it indexed,
// which keeps a record that was not added from appearing in the index.
void SqlSocketInfoRepository::track(const std::shared_ptr<SqlSocketInfo> &record)
{
    const std::size_t before = m_records.size();
    BaseRepository::track(record);
    if (m_records.size() != before)
        m_byPort[portOf(*record)].push_back(record);
}

// The index holds shared pointers too; without clearing it, find would go on returning records
// that have left the list.
void SqlSocketInfoRepository::clear()
{
    BaseRepository::clear();
    m_byPort.clear();
}

// Rebuilds the index from the list, so each port's rows stand in list order. The caller must hold
// m_listLock exclusively. The cost grows with the number of all records, not just those of one
// port.
void SqlSocketInfoRepository::reindexLocked()
{
    m_byPort.clear();
    for (const auto &record : m_records)
        m_byPort[portOf(*record)].push_back(record);
}

// Ignores null and a listener that is already registered, so nobody is told twice of one deletion.
// The pointers are not owned, so a listener must stay alive for as long as it can be called.
void SqlSocketInfoRepository::addSocketDeleteListener(ISocketDeleteListener *listener)
{
    std::lock_guard lock(m_listenerMutex);
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

// Returns a copy, so the caller can walk it without holding the mutex.
std::vector<ISocketDeleteListener *> SqlSocketInfoRepository::socketDeleteListeners() const
{
    std::lock_guard lock(m_listenerMutex);
    return m_listeners;
}

// Selects records by their port and returns them as weak pointers; a port without sockets gives an
// empty vector.
std::vector<std::weak_ptr<ISocketInfo>> SqlSocketInfoRepository::socketInfosOfPort(int portType,
                                                                                   quint16 portNumber)
{
    ensureLoaded();
    return copies<ISocketInfo>([portType, portNumber](const SqlSocketInfo &record) {
        return samePort(record, portType, portNumber);
    });
}

// Removes all sockets of a port with a single DELETE, then tells the listeners about each tracked
// row that went.
void SqlSocketInfoRepository::removePort(int portType, quint16 portNumber)
{
    ensureLoaded();
    std::vector<Deleted> deleted;
    {
        std::unique_lock lock(m_listLock);
        // Moves the rows to be removed to the end and keeps the order of the others: ports A, B,
        // A, C with A removed become B, C, followed by the two A rows.
        const auto kept = std::stable_partition(m_records.begin(), m_records.end(), [&](const auto &record) {
            return !samePort(*record, portType, portNumber);
        });
        // Id and socket type are noted before the erase, since the records may be destroyed by it.
        for (auto it = kept; it != m_records.end(); ++it)
            deleted.push_back({(*it)->id(), (*it)->socketType()});
        m_records.erase(kept, m_records.end());
        // Dropping this one entry is enough, because the other ports kept both their rows and
        // their order.
        m_byPort.erase({portType, portNumber});
        SqLiteBindings bindings(0, 2);
        bindings.bind(":portType", portType);
        bindings.bind(":portNumber", portNumber);
        // Queued while the list is still locked, so no other holder of the lock can get in between
        // the change in memory and its DELETE.
        queue(m_deleteByPortQueryId, std::move(bindings));
    }
    // Called after the lock is released, so a listener may call back into methods that take the
    // list lock.
    announce(deleted);
}

void SqlSocketInfoRepository::remove(const std::weak_ptr<ISocketInfo> &info)
{
    ensureLoaded();
    // Holds the record until the end of the method, so its socket type can still be read after it
    // has left the list. An expired pointer ends the call without effect.
    const auto locked = info.lock();
    if (!locked)
        return;
    const std::uint64_t id = locked->id();
    {
        std::unique_lock lock(m_listLock);
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                       [id](const auto &record) { return record->id() == id; }),
                        m_records.end());
        // Without this, the index would still hold the erased record and find could return it.
        reindexLocked();
        SqLiteBindings bindings(0, 1);
        bindings.bind(":id", static_cast<unsigned long long>(id));
        queue(m_deleteByIdQueryId, std::move(bindings));
    }
    announce({{id, locked->socketType()}});
}

// Calls every listener for every deleted row, row by row in the given order.
void SqlSocketInfoRepository::announce(const std::vector<Deleted> &deleted)
{
    std::vector<ISocketDeleteListener *> listeners;
    {
        std::lock_guard lock(m_listenerMutex);
        // Works on a copy so that the mutex is free during the calls: a listener may register
        // another one, which is first told at the next announcement.
        listeners = m_listeners;
    }
    for (const Deleted &row : deleted)
        for (ISocketDeleteListener *listener : listeners)
            listener->socketInfoDeleted(row.id, row.socketType);
}

// Returns the first row of the key's port that serves the key, or an empty pointer.
std::weak_ptr<ISocketInfo> SqlSocketInfoRepository::find(const SocketInfoKey &key)
{
    ensureLoaded();
    std::shared_lock lock(m_listLock);
    const auto port = m_byPort.find({key.portType, key.portNumber});
    if (port == m_byPort.end())
        return {};
    // The order of tracking decides between several matches; a row of the key's own type is not
    // preferred over an earlier type 0 row that also fits.
    for (const auto &record : port->second) {
        if (serves(*record, key))
            return record;
    }
    return {};
}

// Creates a row from the key with control mode 0, since the key does not supply one. The lambda
// borrows the key, so it must run before this call returns.
std::weak_ptr<ISocketInfo> SqlSocketInfoRepository::create(const SocketInfoKey &key)
{
    return createRecord([&key](std::uint64_t id) {
        return std::make_shared<SqlSocketInfo>(id, key.socketInfoType, key.portType, key.portNumber,
                                               key.socketType, key.socketHWNumber, key.socketNumber, 0,
                                               key.portDeviceType, key.deviceType, key.deviceNumber,
                                               key.cardType, key.cardNumber);
    });
}

// Rewrites the given row if it is still tracked and otherwise creates a new one, so an expired or
// already removed record also leads to a usable row.
std::weak_ptr<ISocketInfo> SqlSocketInfoRepository::createOrUpdate(const std::weak_ptr<ISocketInfo> &existing,
                                                                   const SocketInfoKey &key)
{
    if (const auto locked = existing.lock()) {
        const std::uint64_t id = locked->id();
        std::unique_lock lock(m_listLock);
        // Looks the record up again by id, because a live pointer does not prove that the record
        // is still in the list, and refresh needs the concrete type.
        if (const auto tracked =
                firstLocked([id](const SqlSocketInfo &record) { return record.id() == id; })) {
            refresh(*tracked, key);
            // The key may have moved the record to another port, so its old index entry can be
            // wrong now.
            reindexLocked();
            // The silent setters used by refresh emit no dataChanged, so the write has to be
            // queued here.
            queueUpdate(*tracked, loadedGenerationLocked());
            return tracked;
        }
    }
    // The list lock was released with the block above, so create starts without it.
    return create(key);
}

std::string SqlSocketInfoRepository::insertStatement() const
{
    return "INSERT INTO SocketInfo (id, socketInfoType, portType, portNumber, portDeviceType, deviceType, "
           "deviceNumber, cardType, cardNumber, socketType, socketHWNumber, socketNumber, socketControlMode) "
           "VALUES "
           "(:id, :socketInfoType, :portType, :portNumber, :portDeviceType, :deviceType, :deviceNumber, "
           ":cardType, "
           ":cardNumber, :socketType, :socketHWNumber, :socketNumber, :socketControlMode)";
}

std::string SqlSocketInfoRepository::updateStatement() const
{
    return "UPDATE SocketInfo SET socketInfoType = :socketInfoType, portType = :portType, portNumber = "
           ":portNumber, portDeviceType = :portDeviceType, deviceType = :deviceType, deviceNumber = "
           ":deviceNumber, "
           "cardType = :cardType, cardNumber = :cardNumber, socketType = :socketType, socketHWNumber = "
           ":socketHWNumber, socketNumber = :socketNumber, socketControlMode = :socketControlMode WHERE id = "
           ":id";
}

std::string SqlSocketInfoRepository::selectStatement() const
{
    return "SELECT * FROM SocketInfo";
}

// Serves the insert and the update alike, since both use the same thirteen parameter names.
void SqlSocketInfoRepository::bind(SqLiteBindings &bindings, const SqlSocketInfo &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":socketInfoType", record.socketInfoType());
    bindings.bind(":portType", record.portType());
    bindings.bind(":portNumber", record.portNumber());
    bindings.bind(":portDeviceType", record.portDeviceType());
    bindings.bind(":deviceType", record.deviceType());
    bindings.bind(":deviceNumber", record.deviceNumber());
    bindings.bind(":cardType", record.cardType());
    bindings.bind(":cardNumber", record.cardNumber());
    bindings.bind(":socketType", record.socketType());
    bindings.bind(":socketHWNumber", record.socketHWNumber());
    bindings.bind(":socketNumber", record.socketNumber());
    bindings.bind(":socketControlMode", record.socketControlMode());
}

std::shared_ptr<SqlSocketInfo> SqlSocketInfoRepository::read(const SqLiteRow &row) const
{
    // Narrows the number columns to 16 bits in one place; 65537 in the table would become 1.
    const auto number = [&row](const char *column) { return static_cast<quint16>(row.getInt(column)); };
    // The arguments follow the constructor's order, not that of the SQL column lists: the socket
    // fields come before the device fields here.
    return std::make_shared<SqlSocketInfo>(
        static_cast<std::uint64_t>(row.getInt64("id")), row.getInt("socketInfoType"), row.getInt("portType"),
        number("portNumber"), row.getInt("socketType"), number("socketHWNumber"), number("socketNumber"),
        row.getInt("socketControlMode"), row.getInt("portDeviceType"), row.getInt("deviceType"),
        number("deviceNumber"), row.getInt("cardType"), number("cardNumber"));
}

// Registers one statement for a whole port and one for a single row; removePort and remove bind
// exactly the parameters named in them.
void SqlSocketInfoRepository::registerDeleteQueries(IQueryRepository &queries)
{
    m_deleteByPortQueryId = queries.registerQuery(
        QueryType::Delete, "DELETE FROM SocketInfo WHERE portType = :portType AND portNumber = :portNumber");
    m_deleteByIdQueryId = queries.registerQuery(QueryType::Delete, "DELETE FROM SocketInfo WHERE id = :id");
}

// Resets both ids together, so neither delete statement can be named after its registration has
// ended.
void SqlSocketInfoRepository::forgetDeleteQueries()
{
    m_deleteByPortQueryId = noQueryId;
    m_deleteByIdQueryId = noQueryId;
}

} // namespace OrvennaDatabase
