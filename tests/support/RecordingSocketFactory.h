/*
 * Passes each request on to a real local socket factory and notes the internal sender and receiver
 * sockets it makes, together with the arguments. A test runs the code that builds sockets, then
 * looks up a request by address or walks the list in creation order. Ordinary and signal generator
 * sockets are passed on without a note.
 */
#pragma once

#include "io/ports/InternalPort.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketRegistry.h"

#include "model/ConsoleState.h"
#include "model/io/IInternalSocketInfo.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

// One internal socket the factories asked for.
struct SocketRequest
{
    // True for a receiver and false for a sender; the socket field has the same type for both.
    bool receiver = false;
    int kind = -1;
    QString address;
    // Not owned: the pointer is good only while the object that supplied the name lives.
    OrvennaCore::IInternalSocketInfo *nameSource = nullptr;
    std::shared_ptr<OrvennaCore::IMeter> meter;
    // The -1 here and in the other numbers marks a request that was not filled in.
    int side = -1;
    int dataScope = -1;
    // Held as a QObject so that one field fits senders and receivers. It shares ownership, so a
    // recorded socket lives at least as long as its request.
    std::shared_ptr<QObject> socket;
};

// The real local socket factory, recording what the block factories ask of it: the requests say how
// each internal socket was made, which the socket itself does not tell.
class RecordingSocketFactory : public Orvenna::Core::ILocalSocketFactory
{
public:
    std::shared_ptr<OrvennaCore::IReceiverSocket>
    createReceiverSocket(const Orvenna::Core::SocketConfiguration &configuration) override
    {
        return m_sockets.createReceiverSocket(configuration);
    }
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createSenderSocket(const Orvenna::Core::SocketConfiguration &configuration) override
    {
        return m_sockets.createSenderSocket(configuration);
    }
    std::shared_ptr<OrvennaCore::IReceiverSocket>
    createInternalReceiverSocket(int kind, const QString &address,
                                 OrvennaCore::IInternalSocketInfo *nameSource,
                                 std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override
    {
        // The meter is passed as a copy here because the request below still needs it; moving it
        // in this call would record a null meter.
        auto socket =
            m_sockets.createInternalReceiverSocket(kind, address, nameSource, meter, side, dataScope);
        // Noted only after the socket exists, so the request can hold it and a call that throws
        // leaves no entry.
        requests.push_back({true, kind, address, nameSource, std::move(meter), side, dataScope, socket});
        return socket;
    }
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createInternalSenderSocket(int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
                               std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override
    {
        auto socket = m_sockets.createInternalSenderSocket(kind, address, nameSource, meter, side, dataScope);
        requests.push_back({false, kind, address, nameSource, std::move(meter), side, dataScope, socket});
        return socket;
    }
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber, int displayNumber,
                                      const QString &address) override
    {
        return m_sockets.createSignalGeneratorSenderSocket(generatorIndex, nameNumber, displayNumber,
                                                           address);
    }

    // Gives the first request with exactly this address, or null if there is none; later ones with
    // the same address are found only by walking the list. The pointer goes into the vector, so
    // don't keep it across the creation of another internal socket, which may move the entries.
    const SocketRequest *find(const QString &address) const
    {
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const SocketRequest &request) {
            return request.address == address;
        });
        return it == requests.end() ? nullptr : &*it;
    }

    std::vector<SocketRequest> requests;

private:
    // Declared before the factory, which takes its address: members are built in order and
    // destroyed in reverse, so the state is there for the factory's whole life.
    OrvennaCore::ConsoleState m_state{nullptr};
    Orvenna::Core::LocalSocketFactory m_sockets{
        std::make_shared<OrvennaCore::MeterFactory>(std::make_shared<Orvenna::Core::MeterStore>(), true),
        std::make_shared<Orvenna::Core::InternalPort>(),
        std::make_shared<Orvenna::Core::SocketRegistry>(),
        nullptr,
        nullptr,
        &m_state,
        nullptr};
};
