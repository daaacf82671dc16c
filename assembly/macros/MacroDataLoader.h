#pragma once

#include "assembly/macros/IMacroDataLoader.h"

namespace OrvennaCore {
class IMacroRepository;
}

namespace Orvenna::Core {

class MacroDataLoader : public IMacroDataLoader
{
public:
    // Not owned.
    explicit MacroDataLoader(OrvennaCore::IMacroRepository *repository);

    // Every stored macro record; empty without a repository.
    QList<std::weak_ptr<OrvennaCore::IMacroData>> load() const override;

private:
    OrvennaCore::IMacroRepository *const m_repository;
};

} // namespace Orvenna::Core
