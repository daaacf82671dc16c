#pragma once

#include "FakeSockets.h"

#include "model/IInternalSocketInfo.h"
#include "model/ILocalSocketFactory.h"
#include "model/IMeter.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

// One internal socket the factories asked for.
struct SocketRequest
{
    bool receiver = false;
    int kind = -1;
    QString address;
    OrvennaCore::IInternalSocketInfo *nameSource = nullptr;
    std::shared_ptr<OrvennaCore::IMeter> meter;
    int side = -1;
    int dataScope = -1;
    std::shared_ptr<QObject> socket;
};

class RecordingSocketFactory : public Orvenna::Core::ILocalSocketFactory
{
public:
    std::shared_ptr<OrvennaCore::IReceiverSocket>
    createReceiverSocket(const Orvenna::Core::SocketConfiguration &) override
    {
        return std::make_shared<FakeReceiverSocket>();
    }
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createSenderSocket(const Orvenna::Core::SocketConfiguration &) override
    {
        return std::make_shared<FakeSenderSocket>();
    }
    std::shared_ptr<OrvennaCore::IReceiverSocket>
    createInternalReceiverSocket(int kind, const QString &address,
                                 OrvennaCore::IInternalSocketInfo *nameSource,
                                 std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override
    {
        auto socket = std::make_shared<FakeReceiverSocket>(int(requests.size()));
        requests.push_back({true, kind, address, nameSource, std::move(meter), side, dataScope, socket});
        return socket;
    }
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createInternalSenderSocket(int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
                               std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override
    {
        auto socket = std::make_shared<FakeSenderSocket>(int(requests.size()));
        requests.push_back({false, kind, address, nameSource, std::move(meter), side, dataScope, socket});
        return socket;
    }
    std::shared_ptr<OrvennaCore::ISenderSocket> createSignalGeneratorSenderSocket(int, int, int,
                                                                                  const QString &) override
    {
        return nullptr;
    }

    const SocketRequest *find(const QString &address) const
    {
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const SocketRequest &request) {
            return request.address == address;
        });
        return it == requests.end() ? nullptr : &*it;
    }

    std::vector<SocketRequest> requests;
};
