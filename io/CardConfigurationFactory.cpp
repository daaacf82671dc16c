/*
 * Builds the configuration of a card by asking the socket factory for one entry per input and then
 * per output. The card type decides the socket types, and the descriptor gives the counts and the
 * number of the first output.
 */
#include "CardConfigurationFactory.h"

namespace Orvenna::Core {

namespace {

constexpr int AesCard = 9;
constexpr int HeadphoneCard = 5;
constexpr int OmblerMadiCard = 11;

int inputSocketType(int cardType)
{
    if (cardType == AesCard)
        return 5;
    // A headphone card has no case of its own here, so its inputs would get the default type 2.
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

CardConfiguration CardConfigurationFactory::createCardConfiguration(int firstNumber, quint16 cardNumber,
                                                                    const CardDescriptor &descriptor,
                                                                    const QString &baseAddress)
{
    std::vector<SocketConfiguration> sockets;
    // Socket numbers start at 0 while the last argument starts at 1.
    for (quint16 i = 0; i < descriptor.inputCount; ++i)
        sockets.push_back(m_socketFactory->createSocketConfiguration(
            {i, inputSocketType(descriptor.cardType)}, baseAddress, quint16(i + 1)));
    // The last argument restarts at 1 for outputs: with a first output number of 8, the second
    // output gets socket number 9 and position 2.
    for (quint16 j = 0; j < descriptor.outputCount; ++j)
        sockets.push_back(m_socketFactory->createSocketConfiguration(
            {quint16(descriptor.firstOutputSocketNumber + j), outputSocketType(descriptor.cardType)},
            baseAddress, quint16(j + 1)));
    return {firstNumber, cardNumber, descriptor.cardType, baseAddress, std::move(sockets)};
}

} // namespace Orvenna::Core
