#pragma once

#include <QList>

#include <memory>

namespace OrvennaCore {
class IMacroData;
}

namespace Orvenna::Core {

// Hands the stored macros to the session loader.
class IMacroDataLoader
{
public:
    virtual ~IMacroDataLoader() = default;

    virtual QList<std::weak_ptr<OrvennaCore::IMacroData>> load() const = 0;
};

} // namespace Orvenna::Core
