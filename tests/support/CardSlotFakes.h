/*
 * Fakes for card slot scenarios that gather calls and signals from several objects in one ordered
 * log. A port with real card state lets a test change the card or device type and decide whether
 * that is announced, while a scanner double turns the automixer's calls into text lines. The log
 * is locked, so lines may come from different threads; the scanner also remembers whether a call
 * arrived outside the application's thread. The scanner keeps a reference to the log, so the log
 * must outlive it.
 */
#pragma once

#include "io/WrexaCard.h"
#include "io/WrexaPort.h"
#include "model/IWrexaPortScanner.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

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
        // Hands over the events and leaves an empty list in one locked step, so an event added
        // meanwhile lands in this batch or the next, but is never lost or given twice.
        return std::exchange(m_events, {});
    }

private:
    std::mutex m_mutex;
    std::vector<QString> m_events;
};

// The real port of a card slot with its real card state, without sockets or card controller.
class CardSlotPort : public Orvenna::Core::WrexaPort
{
public:
    static constexpr int AmmCardType = 33;
    static constexpr int AutomixerPortDeviceType = 14;

    // Slots count from 0 and port and card numbers from 1: slot 1 gives port 2, named "WREXA 2",
    // with card number 2. Slot 0 is the only one that passes false as the second argument.
    explicit CardSlotPort(int slot, bool withCard = true)
        : WrexaPort(quint16(slot + 1), slot != 0, QStringLiteral("WREXA %1").arg(slot + 1), {}, {},
                    withCard ? std::make_shared<Orvenna::Core::WrexaCard>(nullptr, nullptr, quint8(slot + 1))
                             : nullptr,
                    nullptr)
    {}

    // The cast fits because the constructor puts in a WrexaCard or nothing. Without a card the
    // result is null.
    Orvenna::Core::WrexaCard *cardState() const { return static_cast<Orvenna::Core::WrexaCard *>(card()); }
    // Each announces the new value even when it is the stored one.
    void changeCard(int cardType)
    {
        // setUp() keeps both objects quiet, so the emit below is the only announcement. It goes
        // through the card, so this method needs a port built with one.
        setUp(cardType, portDeviceType());
        emit cardState()->connectedCardChanged();
    }
    void changeDeviceType(int deviceType)
    {
        // Works without a card too: the 0 passed then is never used, as setUp() returns before it
        // reaches the card.
        setUp(card() ? cardState()->cardType() : 0, deviceType);
        emit portDeviceTypeChanged();
    }
    // Sets both without a signal.
    void setUp(int cardType, int deviceType)
    {
        // The blockers lift when setUp() returns, which is what lets the callers emit straight
        // afterwards.
        const QSignalBlocker portBlocker(this);
        setPortDeviceType(deviceType);
        if (!card())
            return;
        const QSignalBlocker cardBlocker(cardState());
        cardState()->setCardType(cardType);
    }
};

// Logs the automixer's calls handed to a card slot, as "<name> <call>"; the real scanner passes them on
// to the library card only.
class RecordingScanner : public Orvenna::Core::IWrexaPortScanner
{
public:
    enum class Logs
    {
        AllCalls,
        // Drops the conform, floor and enabled lines and keeps mode and weight.
        MemberCallsOnly
    };

    RecordingScanner(std::shared_ptr<Orvenna::Core::IPort> port, EventLog &log, QString name,
                     Logs logs = Logs::AllCalls)
        : portValue(std::move(port)), m_log(log), m_name(std::move(name)), m_logs(logs)
    {}

    std::shared_ptr<Orvenna::Core::IPort> port() const override { return portValue; }
    void start() override {}
    void prepareSessionLoad() override {}
    void applySessionData(std::weak_ptr<Orvenna::Core::ISessionData>) override {}
    void sessionLoaded() override {}
    std::shared_ptr<Orvenna::Core::IWrexaCardState> card() const override { return nullptr; }
    void setCurrentSyncSource(quint8) override {}
    bool conformsToHardware() const override { return true; }
    bool connectedDeviceSupported() const override { return true; }
    void requestCardStatus() override {}
    void conformToHardware() override { recordCardCall(QStringLiteral("conform")); }
    void resetPortData() override {}
    void changeAmmCardFloor(Orvenna::Core::MixerType mixer, float floor) override
    {
        recordCardCall(QStringLiteral("floor %1 %2").arg(int(mixer)).arg(double(floor)));
    }
    void changeAutomixerMemberMode(quint16 member, Orvenna::Core::AutomixerMode mode) override
    {
        record(QStringLiteral("mode %1 %2").arg(member).arg(int(mode)));
    }
    void changeAutomixerMemberWeight(quint16 member, float weight) override
    {
        // For a scanner named "lib", member 3 and weight 0.5 this logs "lib weight 3 0.5".
        record(QStringLiteral("weight %1 %2").arg(member).arg(double(weight)));
    }
    void changeAmmCardEnabled(Orvenna::Core::MixerType mixer, bool enabled) override
    {
        recordCardCall(QStringLiteral("enabled %1 %2").arg(int(mixer)).arg(enabled ? "true" : "false"));
    }

    std::shared_ptr<Orvenna::Core::IPort> portValue;
    // Once set it stays set, so one stray call anywhere in a scenario is enough to show. Calls
    // dropped by the logging mode are not checked.
    std::atomic<bool> calledOffOwnerThread{false};

private:
    void recordCardCall(const QString &call)
    {
        if (m_logs == Logs::AllCalls)
            record(call);
    }
    void record(const QString &call)
    {
        // Needs an existing QCoreApplication object, since its thread is the one compared against.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            calledOffOwnerThread = true;
        m_log.add(m_name + QLatin1Char(' ') + call);
    }

    EventLog &m_log;
    QString m_name;
    Logs m_logs;
};
