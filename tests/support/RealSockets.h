/*
 * Builds real sender and receiver sockets, each with a database record attached before it is
 * returned. The sockets share one console state and are given its address, so this object has to
 * stay alive as long as they are in use. It also owns the records.
 */
#pragma once

#include "database/tables/SqlSocketInfo.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "model/ConsoleState.h"

#include <QString>

#include <memory>
#include <vector>

namespace TestSupport {

// Real local sockets of the I/O model for the tests of their neighbours, each bound to its own session
// record: the socket-information id is the hardware number, the record names the device type and the
// socket number. Without a controller nothing reaches the engine.
class RealSockets
{
public:
    static constexpr int LocalAnalogInput = 2;
    static constexpr int LocalAnalogOutput = 3;
    static constexpr int HeadphoneOutput = 4;

    // Another socket type can be named, such as a subclass that records calls, if it takes the
    // same constructor arguments.
    template <typename Socket = OrvennaCore::SenderSocket>
    std::shared_ptr<Socket> sender(int hardwareNumber = 0, quint16 socketNumber = 0, int deviceType = 1,
                                   int dataScope = 3, int socketType = LocalAnalogInput)
    {
        // The hardware number becomes part of the address: 5 gives "/io/local/input/5/signal".
        auto socket = std::make_shared<Socket>(
            &state, nullptr, QStringLiteral("/io/local/input/%1/signal").arg(hardwareNumber), hardwareNumber,
            socketType, socketNumber, nullptr, 0, dataScope);
        socket->setSocketInfo(record(hardwareNumber, socketNumber, deviceType, socketType));
        return socket;
    }

    template <typename Socket = OrvennaCore::ReceiverSocket>
    std::shared_ptr<Socket> receiver(int hardwareNumber = 0, quint16 socketNumber = 0, int deviceType = 1,
                                     int dataScope = 3, int socketType = LocalAnalogOutput)
    {
        // Takes one more null argument before the address than a sender does, so the two calls
        // can't share their argument list.
        auto socket = std::make_shared<Socket>(
            &state, nullptr, nullptr, QStringLiteral("/io/local/output/%1/source").arg(hardwareNumber),
            hardwareNumber, socketType, socketNumber, nullptr, 0, dataScope);
        socket->setSocketInfo(record(hardwareNumber, socketNumber, deviceType, socketType));
        return socket;
    }

    OrvennaCore::ConsoleState state{nullptr};

private:
    std::shared_ptr<OrvennaDatabase::SqlSocketInfo> record(int hardwareNumber, quint16 socketNumber,
                                                           int deviceType, int socketType)
    {
        constexpr int LocalPort = 1;
        constexpr int LocalIOPortDeviceType = 2;
        // The hardware number goes in twice, as the 64-bit id and narrowed to 16 bits, so the two
        // agree only from 0 to 65535.
        auto row = std::make_shared<OrvennaDatabase::SqlSocketInfo>(
            quint64(hardwareNumber), 1, LocalPort, 1, socketType, quint16(hardwareNumber), socketNumber, 0,
            LocalIOPortDeviceType, deviceType, 0, 0, 0);
        // The socket interface takes its record as a weak pointer; without this list the record
        // would be gone soon after the socket is returned.
        m_records.push_back(row);
        return row;
    }

    std::vector<std::shared_ptr<OrvennaDatabase::SqlSocketInfo>> m_records;
};

} // namespace TestSupport
