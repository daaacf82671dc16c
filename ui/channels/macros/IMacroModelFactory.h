/*
 * Abstracts the making of a MacroModel from a starting list of core macros, which may be empty.
 */
#pragma once

#include <QList>

class QObject;

namespace OrvennaCore {
class IMacro;
}

namespace UserInterface {

class MacroModel;

class IMacroModelFactory
{
public:
    virtual ~IMacroModelFactory() = default;

    virtual MacroModel *create(const QList<OrvennaCore::IMacro *> &macros, QObject *parent) = 0;
};

} // namespace UserInterface
