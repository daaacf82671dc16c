#pragma once

#include "cardslot/IWrexaCardUpdateListener.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Tervane::Wrexa {
class IWrexaSlot;
}

namespace Orvenna::Core {

class CardUpgradeContext;
class IWrexaCardUpgradeFinishedListener;
class WrexaCard;

// Runs one firmware update request for the card in one slot: the microcontroller ("TIVA"), the FPGA or
// both, retrying while the slot is not ready. Lives on the engine thread and must be owned by a shared
// pointer, since it hands the library shared pointers to itself.
class WrexaCardUpgrader : public QObject,
                          public std::enable_shared_from_this<WrexaCardUpgrader>,
                          public Tervane::Wrexa::IWrexaCardUpdateListener
{
    Q_OBJECT
public:
    enum UpdateKind : int
    {
        Nothing = 0,
        Microcontroller = 1,
        Fpga = 2,
        Both = 3,
    };

    static constexpr std::chrono::milliseconds DefaultRetryInterval{5000};

    WrexaCardUpgrader(int slotIndex, UpdateKind kind, std::shared_ptr<Tervane::Wrexa::IWrexaSlot> slot,
                      std::shared_ptr<WrexaCard> card, IWrexaCardUpgradeFinishedListener *finishedListener,
                      std::shared_ptr<CardUpgradeContext> context,
                      std::chrono::milliseconds retryInterval = DefaultRetryInterval);

    UpdateKind kind() const;
    // Called when the request is replaced or its controller goes: nothing more is started or reported
    // to the finished listener; an update the library runs still reports its progress to the card state.
    void release();

    void updateStarted(uint8_t target, uint8_t rackId) override;
    void updateFinished(uint8_t target, uint8_t rackId, bool success) override;
    void updateProgress(uint8_t target, uint8_t rackId, uint8_t percent) override;

public slots:
    void startUpdate();

private:
    // False when the library refused to start it.
    bool start(int target, const char *name);
    void finish();

    QTimer m_retryTimer;
    int m_slotIndex;
    UpdateKind m_kind;
    quint8 m_retryCount = 0;
    bool m_released = false;
    std::shared_ptr<Tervane::Wrexa::IWrexaSlot> m_slot;
    std::shared_ptr<WrexaCard> m_card;
    IWrexaCardUpgradeFinishedListener *m_finishedListener;
    std::shared_ptr<CardUpgradeContext> m_context;
    std::chrono::milliseconds m_retryInterval;
};

} // namespace Orvenna::Core
