/*
 * Passes on the repository's full list of macro records as weak pointers, so a caller must lock
 * each one before using it.
 */
#include "assembly/macros/MacroDataLoader.h"

#include "model/records/IMacroData.h"
#include "model/repositories/IMacroRepository.h"

namespace Orvenna::Core {

MacroDataLoader::MacroDataLoader(OrvennaCore::IMacroRepository *repository) : m_repository(repository) {}

QList<std::weak_ptr<OrvennaCore::IMacroData>> MacroDataLoader::load() const
{
    if (!m_repository)
        return {};
    return m_repository->all();
}

} // namespace Orvenna::Core
