/*
 * Declares the UI item of one graphic equaliser, with its switches, trim, meters, sockets, bands
 * and gang membership. Meters, sockets and the band model are handed in ready made and returned
 * unchanged, while switches, trim and gang state are read from the core equaliser whenever asked.
 * GraphicEqGang, the gang type that assignToGang() accepts, is named after the class because it
 * takes the item as a template argument.
 */
#pragma once

#include "ui/channels/channels/Gang.h"
#include "ui/channels/equalisers/IGraphicEqItem.h"
#include "ui/channels/scopes/AbstractCopyable.h"

namespace OrvennaCore {
class IGraphicEqualiser;
}

namespace UserInterface {

// The QObject-based interface has to stay first in the base list, as Qt's meta-object compiler
// requires.
class GraphicEqItem : public IGraphicEqItem, public AbstractCopyable
{
    Q_OBJECT

public:
    GraphicEqItem(OrvennaCore::IGraphicEqualiser *equaliser, GraphicEqBandModel *bands, IMeter *inputMeter,
                  IMeter *outputMeter, ReceiverSocket *receiverSocket, SenderSocket *senderSocket,
                  QObject *parent);

    bool enabled() const override;
    void setEnabled(bool enabled) override;
    float outputTrim() const override;
    // The core clamps to -18 .. +18 dB.
    void setOutputTrim(float trim) override;
    IMeter *inputMeter() const override { return m_inputMeter; }
    IMeter *outputMeter() const override { return m_outputMeter; }
    ReceiverSocket *receiverSocket() const override { return m_receiverSocket; }
    SenderSocket *senderSocket() const override { return m_senderSocket; }
    GraphicEqBandModel *bands() const override { return m_bands; }
    bool safeEnabled() const override;
    void setSafeEnabled(bool safe) override;
    void flatten() override;

    bool belongsToGang() const override;
    QColor gangColor() const override;
    quint64 gangId() const override;
    // Null when the item is in no gang.
    Q_INVOKABLE UserInterface::IGang *currentGang() const override;
    Q_INVOKABLE bool assignToGang(UserInterface::IGang *gang) override;
    // False when the equaliser has no gang controller; otherwise the controller's own answer.
    Q_INVOKABLE bool removeFromGang() override;

    // Switch, trim and band gains of another graphic equaliser.
    Q_INVOKABLE bool copyFrom(QObject *source) override;

private:
    // Must outlive the item, which reads through it for each state query and also emits its gang
    // signal.
    OrvennaCore::IGraphicEqualiser *const m_equaliser;
    GraphicEqBandModel *const m_bands;
    IMeter *const m_inputMeter;
    IMeter *const m_outputMeter;
    ReceiverSocket *const m_receiverSocket;
    SenderSocket *const m_senderSocket;
};

// A graphic-equaliser gang as QML sees it.
using GraphicEqGang = Gang<OrvennaCore::IGraphicEqualiser, GraphicEqItem>;

} // namespace UserInterface
