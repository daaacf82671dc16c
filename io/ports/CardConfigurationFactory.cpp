/*
 * Expands a card descriptor into a full card configuration. The card type selects one socket type
 * for the inputs and one for the outputs, and the socket factory then builds each socket with the
 * card's address as its base.
 */
#include "io/ports/CardConfigurationFactory.h"

namespace Orvenna::Core {

namespace {

constexpr int AesCard = 9;
constexpr int HeadphoneCard = 5;
constexpr int OmblerMadiCard = 11;

// Types without a case of their own, which includes the headphone card, fall back to 2.
int inputSocketType(int cardType)
{
    if (cardType == AesCard)
        return 5;
    return cardType == OmblerMadiCard ? 8 : 2;
}

int outputSocketType(int cardType)
{
    switch (cardType) {
    case AesCard:
        return 6;
    case HeadphoneCard:
        return 4;
    case OmblerMadiCard:
        return 9;
    default:
        return 3;
    }
}

} // namespace

CardConfigurationFactory::CardConfigurationFactory(
    std::shared_ptr<OrvennaCore::ISocketConfigurationFactory> socketFactory)
    : m_socketFactory(std::move(socketFactory))
{}

CardConfiguration CardConfigurationFactory::createCardConfiguration(int deviceSideNumber, int cardIndex,
                                                                    const CardDescriptor &descriptor,
                                                                    const QString &address)
{
    std::vector<SocketConfiguration> sockets;
    const int cardType = descriptor.cardType();
    for (int i = 0; i < descriptor.inputCount(); ++i)
        sockets.push_back(m_socketFactory->createSocketConfiguration({i, inputSocketType(cardType)}, address,
                                                                     quint16(i + 1)));
    // Hardware numbers continue from the descriptor's first output number while socket numbers
    // restart at 1. With a first output number of 20 and two outputs, the hardware numbers are 20
    // and 21 and the socket numbers 1 and 2.
    for (int j = 0; j < descriptor.outputCount(); ++j)
        sockets.push_back(m_socketFactory->createSocketConfiguration(
            {descriptor.firstOutputSocketNumber() + j, outputSocketType(cardType)}, address, quint16(j + 1)));
    return CardConfiguration(deviceSideNumber, cardIndex, cardType, address, std::move(sockets));
}

} // namespace Orvenna::Core
