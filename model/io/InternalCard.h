#pragma once

#include "model/io/SocketCard.h"

namespace OrvennaCore {

// The one card of the internal I/O device: type 6, no hardware, it only keeps its sockets.
class InternalCard : public SocketCard
{
    Q_OBJECT
public:
    explicit InternalCard(int number, QObject *parent = nullptr);

    static constexpr int CardType = 6;
    static constexpr int InternalDeviceType = 1;

    int cardType() const override;
    void setCardType(int type) override;
    // Every socket of the internal device counts as held here.
    bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const override;
    bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const override;
    bool conformsTo(const Orvenna::Core::HardwareCard &card) const override;
};

} // namespace OrvennaCore
