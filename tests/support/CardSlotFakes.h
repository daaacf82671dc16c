#pragma once

#include "model/IWrexaCardState.h"
#include "model/IWrexaPort.h"
#include "model/IWrexaPortScanner.h"
#include "model/WrexaPortSignals.h"

#include <QCoreApplication>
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
        return std::exchange(m_events, {});
    }

private:
    std::mutex m_mutex;
    std::vector<QString> m_events;
};

class FakeCard : public Orvenna::Core::IWrexaCardState
{
public:
    static constexpr int AmmCardType = 33;

    int type = 0;
    int cardType() const override { return type; }
    void change(int newType)
    {
        type = newType;
        emit connectedCardChanged();
    }
};

class FakeWrexaPort : public Orvenna::Core::IWrexaPort
{
public:
    explicit FakeWrexaPort(int slot, bool withCard = true, bool withSignals = true) : slot(slot)
    {
        if (withCard)
            cardObject = std::make_unique<FakeCard>();
        if (withSignals)
            signalObject = std::make_unique<Orvenna::Core::WrexaPortSignals>();
    }

    int deviceType() const override { return deviceTypeValue; }
    QString name() const override { return {}; }
    int portType() const override { return 2; }
    quint16 number() const override { return quint16(slot + 1); }
    int portDeviceType() const override { return deviceTypeValue; }
    int deviceCount() const override { return 0; }
    std::shared_ptr<OrvennaCore::IIODevice> device(int) const override { return nullptr; }
    int slotIndex() const override { return slot; }
    Orvenna::Core::IWrexaCardState *card() const override { return cardObject.get(); }
    Orvenna::Core::WrexaPortSignals *portSignals() const override { return signalObject.get(); }

    void changeDeviceType(int type)
    {
        deviceTypeValue = type;
        emit signalObject->portDeviceTypeChanged();
    }
    // Sets both without a signal.
    void setUp(int cardType, int deviceType)
    {
        cardObject->type = cardType;
        deviceTypeValue = deviceType;
    }

    int slot;
    int deviceTypeValue = 0;
    std::unique_ptr<FakeCard> cardObject;
    std::unique_ptr<Orvenna::Core::WrexaPortSignals> signalObject;
};

// Logs the calls handed to a card slot, as "<name> <call>".
class FakeScanner : public Orvenna::Core::IWrexaPortScanner
{
public:
    enum class Logs
    {
        AllCalls,
        MemberCallsOnly
    };

    FakeScanner(std::shared_ptr<Orvenna::Core::IPort> port, EventLog &log, QString name,
                Logs logs = Logs::AllCalls)
        : portValue(std::move(port)), m_log(log), m_name(std::move(name)), m_logs(logs)
    {}

    std::shared_ptr<Orvenna::Core::IPort> port() const override { return portValue; }
    void start() override {}
    void prepareSessionLoad() override {}
    void applySessionData(std::weak_ptr<Orvenna::Core::ISessionData>) override {}
    void sessionLoaded() override {}
    void conformPort() override { recordCardCall(QStringLiteral("conform")); }
    void changeAmmCardFloor(int mixer, float floor) override
    {
        recordCardCall(QStringLiteral("floor %1 %2").arg(mixer).arg(double(floor)));
    }
    void changeAutomixerMemberMode(quint16 member, Orvenna::Core::AutomixerMode mode) override
    {
        record(QStringLiteral("mode %1 %2").arg(member).arg(int(mode)));
    }
    void changeAutomixerMemberWeight(quint16 member, float weight) override
    {
        record(QStringLiteral("weight %1 %2").arg(member).arg(double(weight)));
    }
    void changeAmmCardMixerEnabled(int mixer, bool enabled) override
    {
        recordCardCall(QStringLiteral("enabled %1 %2").arg(mixer).arg(enabled ? "true" : "false"));
    }

    std::shared_ptr<Orvenna::Core::IPort> portValue;
    std::atomic<bool> calledOffOwnerThread{false};

private:
    void recordCardCall(const QString &call)
    {
        if (m_logs == Logs::AllCalls)
            record(call);
    }
    void record(const QString &call)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            calledOffOwnerThread = true;
        m_log.add(m_name + QLatin1Char(' ') + call);
    }

    EventLog &m_log;
    QString m_name;
    Logs m_logs;
};
