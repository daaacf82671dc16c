/*
 * Joins two roles in one object: the settings that the console model reads, and the register of
 * server connection ids in use. Most getters return fixed numbers and work at any time. The two
 * preferences hold their defaults until load() has run, and each setter updates both the member
 * and the store. The card-slot level is atomic for use across threads; the other members are plain
 * and need callers on one thread.
 */
#pragma once

#include "model/IConsoleSettings.h"
#include "model/io/IServerConnectionManager.h"

#include <QSettings>
#include <QVector>

#include <atomic>
#include <memory>

namespace Orvenna::Core {

class IConsoleInfo;

// The console family's fixed layout and limits, and the two preferences kept
// in the "CoreConsoleSettings" store.
class ConsoleSettings : public IConsoleSettings, public Orvenna::IServerConnectionManager
{
public:
    static const char *const OrganisationName;
    static const char *const ApplicationName;
    static const char *const RackAutoUpdateKey;
    static const char *const CardSlotLoggingLevelKey;

    explicit ConsoleSettings(std::shared_ptr<IConsoleInfo> consoleInfo);

    // Reads the stored preferences; called once after construction.
    void load();

    bool rackAutoUpdate() const override;
    // Returns 1 outside developer mode, whatever level is stored.
    int cardSlotLoggingLevel() const override;
    quint16 firstInputChannelNumber() const override;
    quint16 firstBusChannelNumber() const override;
    quint16 masterChannelNumber() const override;
    quint16 firstSoloChannelNumber() const override;
    quint16 masterBusNumber() const override;
    quint16 inputChannelCount() const override;
    quint16 busChannelCount() const override;
    quint16 soloChannelCount() const override;
    quint16 matrixChannelCount() const override;
    quint16 matrixInputCount() const override;

    // False when no console info was given.
    bool isQeskConsole() const override;
    // The console's name, or an empty string without console info.
    QString consoleIdentityText() const override;
    quint16 equaliserBandCount() const override;
    quint16 controlGroupCount() const override;
    quint16 firstMatrixChannelNumber() const override;
    quint16 firstControlGroupNumber() const override;
    quint16 graphicEqualiserCount() const override;
    quint16 effectCount() const override;
    quint16 valvixLimit() const override;
    quint16 multibandDynamicsLimit() const override;
    quint16 sharcDelayLimit() const override;
    quint16 maxChannelsInGang() const override;
    quint16 dynamicEqualiserLimit() const override;
    quint16 maxPresetCount() const override;
    // The "plugins" folder beside the executable, never the working directory.
    QString pluginDirectory() const override;
    quint16 wrexaPortSenderSocketCount() const override;
    quint16 wrexaPortReceiverSocketCount() const override;
    void setRackAutoUpdate(bool enabled) override;
    // Stores the level in any mode, but the getter returns it only in developer mode.
    void setCardSlotLoggingLevel(int level) override;

    // Returns true if the id was free and is now taken, false if it was already held. Only a
    // caller that got true should release it, because a release frees the id whoever holds it.
    bool acquireServerConnection(quint16 id) override;
    void releaseServerConnection(quint16 id) override;
    // Returns a copy in the order of acquiring; later changes do not show in it.
    QVector<quint16> serverConnections() const;

private:
    QSettings m_store;
    // May be null; the methods that use it check first.
    std::shared_ptr<IConsoleInfo> m_consoleInfo;
    QVector<quint16> m_serverConnections;
    // Also the fallback in load() when the store has no value.
    bool m_rackAutoUpdate = true;
    // Read by the card-slot logger on "EngineThread" while the developer menu may change it.
    std::atomic<int> m_cardSlotLoggingLevel{1};
};

} // namespace Orvenna::Core
