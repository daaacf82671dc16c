/*
 * Declares an internal device whose number, type and card are fixed at construction. Lookups hand
 * out weak pointers, so a caller that keeps one does not by itself keep the card alive.
 */
#pragma once

#include "model/io/IInternalIODevice.h"

namespace OrvennaCore {

class InternalCard;

// One device of the internal port, with its one internal card.
class InternalIODevice : public IInternalIODevice
{
    Q_OBJECT
public:
    InternalIODevice(quint16 number, int deviceType);

    quint16 number() const override;
    int deviceType() const override;
    int portDeviceType() const override;
    int portNumber() const override;
    bool isEmpty() const override;
    int cardCount() const override;
    std::weak_ptr<ICard> card(int index) const override;
    std::weak_ptr<ICard> cardByNumber(quint16 number) const override;
    void unrouteAll() override;
    void addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) override;
    void addSenderSocket(const std::shared_ptr<ISenderSocket> &socket) override;

private:
    const quint16 m_number;
    const int m_deviceType;
    // Made in the constructor and never replaced, so the methods use it without a null check.
    const std::shared_ptr<InternalCard> m_card;
};

} // namespace OrvennaCore
