/*
 * Interface for building a GlobalScope, so callers need not know its parts or the concrete
 * factory.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IGlobalScope;
}

namespace UserInterface {

class GlobalScope;

class IGlobalScopeFactory
{
public:
    virtual ~IGlobalScopeFactory() = default;
    virtual GlobalScope *createGlobalScope(OrvennaCore::IGlobalScope *scope, QObject *parent) = 0;
};

} // namespace UserInterface
