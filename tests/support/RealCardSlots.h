#pragma once

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/EmulatedConnections.h"
#include "tests/io/FakeFamilyFactory.h"
#include "tests/io/RecordingLibraryCards.h"

#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaController.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/cardslots/WrexaSettings.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/IOHardwareFactory.h"
#include "model/blocks/IAutomixer.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace TestSupport {

// Every call and signal of a scenario, in the order they happened, from any thread.
class EventLog
{
public:
    void add(const QString &event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<QString> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_events, {});
    }

private:
    std::mutex m_mutex;
    std::vector<QString> m_events;
};

// The console's two card slots as the composition root builds them: the card-slot controller, started
// over the library's card emulator, with each slot's card state, card controller, port with its sockets,
// and scanner. The library is not polled: a test brings cards in and out through the scanners' library
// callbacks, with library cards that note the calls made on them.
class RealCardSlots
{
public:
    static constexpr int AmmCardType = 33;
    static constexpr int AutomixerPortDeviceType = 14;

    // With an automixer, each new scanner is handed to it, as the composition root does.
    explicit RealCardSlots(std::shared_ptr<Orvenna::Core::IAutomixer> automixer = nullptr)
        : controller(std::make_shared<Orvenna::Core::WrexaController>(
              std::make_shared<Orvenna::Core::WrexaSettings>(m_environment.settings, logger), logger,
              std::make_shared<EmulatedConnections>(logger), std::move(automixer),
              std::make_shared<Orvenna::Core::WrexaPortFactory>(m_environment.settings,
                                                                m_environment.sockets),
              std::make_shared<Orvenna::Core::IOHardwareFactory>(),
              std::make_shared<Orvenna::Core::SamplerateSource>(), nullptr, portConformer(),
              std::make_shared<Orvenna::Core::MeterStore>()))
    {
        rebuild();
    }

    // A new pair of slots, as a further start of the controller makes; the previous pair lives on with
    // whoever holds it.
    void rebuild()
    {
        controller->start();
        controller->stop();
        const auto scanners = controller->createPortScanners();
        for (std::size_t index = 0; index < m_scanners.size(); ++index)
            m_scanners[index] =
                std::static_pointer_cast<Orvenna::Core::WrexaPortScanner>(scanners.at(int(index)));
    }

    std::shared_ptr<Orvenna::Core::WrexaPortScanner> scanner(int slotIndex) const
    {
        return m_scanners.at(std::size_t(slotIndex));
    }
    std::shared_ptr<Orvenna::Core::WrexaPort> port(int slotIndex) const
    {
        return std::static_pointer_cast<Orvenna::Core::WrexaPort>(scanner(slotIndex)->port());
    }

    // The library reports an automixer card in the scanner's slot.
    static std::shared_ptr<RecordingAmmCard> insertAmmCard(Orvenna::Core::WrexaPortScanner &scanner)
    {
        FakeFamilyFactory<Tervane::Wrexa::IWrexaAmmCard, Tervane::Wrexa::IWrexaAmmCardListener,
                          RecordingAmmCard>
            factory(std::make_shared<RecordingAmmCard>());
        scanner.ammCardDetected(factory);
        return factory.card;
    }
    std::shared_ptr<RecordingAmmCard> insertAmmCard(int slotIndex) const
    {
        return insertAmmCard(*scanner(slotIndex));
    }
    void removeCard(int slotIndex) const { scanner(slotIndex)->cardRemoved(); }

    // Sets the port device type, and the card type when given, without a signal of either.
    static void setUpSilently(Orvenna::Core::WrexaPortScanner &scanner, std::optional<int> cardType,
                              int portDeviceType)
    {
        const auto port = std::static_pointer_cast<Orvenna::Core::WrexaPort>(scanner.port());
        const QSignalBlocker portSignals(port.get());
        const QSignalBlocker cardSignals(scanner.cardState().get());
        if (cardType)
            scanner.cardState()->setCardType(*cardType);
        port->setPortDeviceType(portDeviceType);
    }

    // A slot's port as the port factory makes it when handed no card state or card controller.
    std::shared_ptr<Orvenna::Core::IWrexaPort> portWithoutCard() const
    {
        return Orvenna::Core::WrexaPortFactory(m_environment.settings, m_environment.sockets)
            .create(1, nullptr, nullptr, nullptr);
    }

    // The HARD conforms that passed or were refused, by slot number, in order.
    std::vector<int> hardConforms() const
    {
        std::vector<int> slotNumbers;
        for (const auto &line : logger->lines()) {
            if (line.text == "Conform started with type: HARD")
                slotNumbers.push_back(line.slotNumber);
        }
        return slotNumbers;
    }

private:
    static std::shared_ptr<Orvenna::Core::IPortStructureConformer> portConformer()
    {
        using namespace Orvenna::Core;
        auto cards = std::make_shared<CardStructureConformer>(nullptr, std::make_shared<WrexaCardFactory>());
        auto devices =
            std::make_shared<DeviceStructureConformer>(cards, std::make_shared<WrexaIODeviceFactory>());
        return std::make_shared<PortStructureConformer>(nullptr, devices);
    }

    // Before the controller: the settings, the sockets and the home folder of the slots.
    CardSlotEnvironment m_environment;

public:
    const std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    const std::shared_ptr<Orvenna::Core::WrexaController> controller;

private:
    std::array<std::shared_ptr<Orvenna::Core::WrexaPortScanner>, 2> m_scanners;
};

// What the automixer asks of the cards, as each watched scanner takes it over: "<name> floor|mode|weight
// <first> <second>", in call order; and whether any request came from another thread than the
// application's.
class AutomixerRequestLog : public QObject
{
public:
    enum class Requests
    {
        All,
        MemberRequestsOnly
    };

    explicit AutomixerRequestLog(EventLog &log) : m_log(log) {}

    void watch(Orvenna::Core::WrexaPortScanner &scanner, const QString &name,
               Requests requests = Requests::All)
    {
        using Orvenna::Core::WrexaPortScanner;
        if (requests == Requests::All)
            connect(
                &scanner, &WrexaPortScanner::notifyChangeAmmCardFloor, this,
                [this, name](Orvenna::Core::MixerType group, float floor) {
                    add(name, QStringLiteral("floor %1 %2").arg(int(group)).arg(double(floor)));
                },
                Qt::DirectConnection);
        connect(
            &scanner, &WrexaPortScanner::notifyChangeAutomixerMemberMode, this,
            [this, name](quint16 member, Orvenna::Core::AutomixerMode mode) {
                add(name, QStringLiteral("mode %1 %2").arg(member).arg(int(mode)));
            },
            Qt::DirectConnection);
        connect(
            &scanner, &WrexaPortScanner::notifyChangeAutomixerMemberWeight, this,
            [this, name](quint16 member, float weight) {
                add(name, QStringLiteral("weight %1 %2").arg(member).arg(double(weight)));
            },
            Qt::DirectConnection);
    }

    // Notes a request the scanner takes over without a trace.
    void add(const QString &name, const QString &request)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            calledOffOwnerThread = true;
        m_log.add(name + QLatin1Char(' ') + request);
    }

    std::atomic<bool> calledOffOwnerThread{false};

private:
    EventLog &m_log;
};

} // namespace TestSupport
