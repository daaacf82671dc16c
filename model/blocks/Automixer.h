/*
 * Declares the automixer block, which holds up to two scanners and remembers which slot is active.
 * Public calls reach the hardware through deviceScanner, so they take effect only while a slot
 * qualifies.
 */
#pragma once

#include "model/blocks/IAutomixer.h"

#include <QMetaObject>

#include <array>
#include <atomic>
#include <mutex>

namespace Orvenna::Core {

class IWrexaPort;

class Automixer : public IAutomixer
{
    Q_OBJECT
public:
    explicit Automixer(OrvennaCore::IConsoleState *consoleState);
    ~Automixer() override;

    AutomixerDevice automixerDevice() const override;
    AutomixerDevice automixerDeviceToConform() const override;
    void requestMemberWeightReset(MixerType mixer) override;
    void requestAllMemberWeightsReset() override;
    void conformAutomixerCard() override;
    void setMemberMode(quint16 member, AutomixerMode mode) override;
    void setMemberWeight(quint16 member, float weight) override;
    void addPortScanner(std::shared_ptr<IWrexaPortScanner> scanner) override;

public slots:
    void setDefaults() override;
    // Chooses the active device again; it must run after a card or port type changes, since slot
    // states are computed on demand and not stored.
    void onWrexaDeviceChanged();
    void onMixerAFloorChanged(float floor);
    void onMixerBFloorChanged(float floor);
    void onMixerAEnabledChanged(bool enabled);
    void onMixerBEnabledChanged(bool enabled);

private:
    // NeedsConforming means the right card is present but its port has another device type.
    enum class SlotState
    {
        Unusable,
        NeedsConforming,
        Qualifies,
    };

    // The connections are kept beside the scanner so they can be cut when it is replaced.
    struct Slot
    {
        std::shared_ptr<IWrexaPortScanner> scanner;
        QMetaObject::Connection deviceTypeConnection;
        QMetaObject::Connection cardConnection;
    };

    static SlotState slotState(const std::shared_ptr<IWrexaPortScanner> &scanner);
    std::shared_ptr<IWrexaPortScanner> slotScanner(AutomixerDevice device) const;
    std::shared_ptr<IWrexaPortScanner> deviceScanner() const;
    void sendSettings(IWrexaPortScanner &scanner) const;

    // Scanners are added from the card-slot thread while the automixer's thread reads them.
    mutable std::mutex m_slotsMutex;
    // Index 0 belongs to FirstSlotAutomixer and index 1 to SecondSlotAutomixer.
    std::array<Slot, 2> m_slots;
    // Written only by onWrexaDeviceChanged.
    std::atomic<AutomixerDevice> m_device{NoAutomixerDevice};
};

} // namespace Orvenna::Core
