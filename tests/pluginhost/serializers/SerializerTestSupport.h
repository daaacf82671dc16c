#pragma once

// Real sockets with stored socket information and a real session file, for the preset tests.

#include "tests/database/WorkerTestSupport.h"

#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlPresetRepository.h"
#include "database/tables/SqlSocketInfo.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SocketRegistry.h"
#include "model/ConsoleState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace SerializerTest {

// Where a sender's socket information places it; the defaults are an internal socket.
struct SocketPlace
{
    int portType = 0;
    quint16 portNumber = 0;
    int portDeviceType = 1;
    int deviceType = 3;
    quint16 deviceNumber = 0;
    int cardType = 6;
    quint16 cardNumber = 0;
};

// Sender and receiver sockets of the I/O model, every sender in the registry with its stored row.
class SocketSetup
{
public:
    std::shared_ptr<OrvennaCore::SenderSocket> addSender(int socketType, quint16 hardwareNumber,
                                                         const SocketPlace &place = {})
    {
        auto sender = std::make_shared<OrvennaCore::SenderSocket>(
            &state, controller, QStringLiteral("/io/test/%1/%2").arg(socketType).arg(hardwareNumber),
            hardwareNumber, socketType, hardwareNumber, nullptr, 0, 3);
        auto info = std::make_shared<OrvennaDatabase::SqlSocketInfo>(
            ++m_lastInfoId, 1, place.portType, place.portNumber, socketType, hardwareNumber, hardwareNumber,
            0, place.portDeviceType, place.deviceType, place.deviceNumber, place.cardType, place.cardNumber);
        sender->setSocketInfo(info);
        registry->addSenderSocket(sender);
        infos.push_back(info);
        senders.push_back(sender);
        return sender;
    }

    std::shared_ptr<OrvennaCore::ReceiverSocket> addReceiver()
    {
        auto receiver = std::make_shared<OrvennaCore::ReceiverSocket>(
            &state, controller, controller, QStringLiteral("/io/test/in/%1").arg(receivers.size()),
            int(receivers.size()), 3, quint16(receivers.size()), nullptr, 0, 3);
        receivers.push_back(receiver);
        return receiver;
    }

    OrvennaCore::ConsoleState state{nullptr};
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> controller =
        std::make_shared<Orvenna::Core::LocalAudioSocketController>();
    std::shared_ptr<Orvenna::Core::SocketRegistry> registry =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    std::vector<std::shared_ptr<OrvennaDatabase::SqlSocketInfo>> infos;
    std::vector<std::shared_ptr<OrvennaCore::SenderSocket>> senders;
    std::vector<std::shared_ptr<OrvennaCore::ReceiverSocket>> receivers;

private:
    quint64 m_lastInfoId = 0;
};

// The session's autosave in a temporary folder, opened by the real database thread, with every
// session-level repository over it.
class SessionStore
{
public:
    SessionStore()
    {
        repositories = Orvenna::Database::buildSessionRepositories(worker, {});
        worker.start();
        worker.openSession(false).get();
    }
    ~SessionStore()
    {
        worker.stop();
        worker.wait();
    }
    SessionStore(const SessionStore &) = delete;
    SessionStore &operator=(const SessionStore &) = delete;

    // Writes are queued: waits until the row's data is in the file.
    bool waitForPresetData(qint64 id) const
    {
        QElapsedTimer timer;
        timer.start();
        while (repositories.presets->presetData(id).isEmpty()) {
            if (timer.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        return true;
    }

    DatabaseTest::TemporarySessionDirectory directory;
    DatabaseTest::TestWorker worker{false};
    Orvenna::Database::SessionRepositories repositories;
};

inline QJsonObject parsed(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace SerializerTest
