#pragma once

#include "model/io/SocketInfoKey.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Orvenna::Core {

class ISocketInfo;

// The stored socket rows of a session.
class ISocketInfoRepository
{
public:
    virtual ~ISocketInfoRepository() = default;

    // Every row of the port, in the repository's order.
    virtual std::vector<std::weak_ptr<ISocketInfo>> socketInfosOfPort(int portType, quint16 portNumber) = 0;
    // Deletes every row of the port; the delete listeners hear of each tracked one.
    virtual void removePort(int portType, quint16 portNumber) = 0;
    virtual void remove(const std::weak_ptr<ISocketInfo> &info) = 0;
    // The first row that serves the key; empty when none does.
    virtual std::weak_ptr<ISocketInfo> find(const SocketInfoKey &key) = 0;
    // A new row for the key; empty when none could be made.
    virtual std::weak_ptr<ISocketInfo> create(const SocketInfoKey &key) = 0;
    // Rewrites the tracked row of `existing` from the key, or creates one.
    virtual std::weak_ptr<ISocketInfo> createOrUpdate(const std::weak_ptr<ISocketInfo> &existing,
                                                      const SocketInfoKey &key) = 0;
};

} // namespace Orvenna::Core
