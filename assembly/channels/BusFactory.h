/*
 * Declares the factory that creates the console's buses in one call and registers them.
 */
#pragma once

#include "assembly/channels/IBusFactory.h"

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IBusRepository;

class BusFactory : public IBusFactory
{
public:
    BusFactory(std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
               std::shared_ptr<IBusRepository> busRepository);

    // Makes new buses on each call, so a second call would register a second set.
    void createBuses(QObject *parent) override;

private:
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_settings;
    const std::shared_ptr<IBusRepository> m_busRepository;
};

} // namespace OrvennaCore
