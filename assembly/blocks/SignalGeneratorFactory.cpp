/*
 * Makes one sender socket for each entry in a fixed table of name numbers and collects those the
 * socket factory returns.
 */
#include "assembly/blocks/SignalGeneratorFactory.h"

#include "model/CommonHelpers.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/io/ISenderSocket.h"

namespace Orvenna::Core {

namespace {

// The generator's outputs skip the name numbers 3 and 6.
constexpr int GeneratorNameNumbers[] = {0, 1, 2, 4, 5, 7, 8};

} // namespace

SignalGeneratorFactory::SignalGeneratorFactory(std::shared_ptr<ILocalSocketFactory> socketFactory)
    : m_socketFactory(std::move(socketFactory))
{}

QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> SignalGeneratorFactory::createSignalGeneratorSockets()
{
    QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> sockets;
    if (!m_socketFactory)
        return sockets;
    const QString base = Common::normalisePath(QStringLiteral("/io/oscillator/input/"));
    // Counts table entries, not names: name number 4 has index 3, passes 5 as the third argument
    // and joins 4/signal to the base.
    int generatorIndex = 0;
    for (const int nameNumber : GeneratorNameNumbers) {
        const QString address = Common::joinPath(base, QStringLiteral("%1/signal").arg(nameNumber));
        if (auto socket = m_socketFactory->createSignalGeneratorSenderSocket(generatorIndex, nameNumber,
                                                                             nameNumber + 1, address))
            sockets.append(std::move(socket));
        // Advances even when no socket was made, so a gap does not shift the indexes of later
        // sockets.
        ++generatorIndex;
    }
    return sockets;
}

} // namespace Orvenna::Core
