#pragma once

namespace UserInterface {

// The composition root's command-line flags, fixed when the root is built.
class IDependencyResolverOptions
{
public:
    virtual ~IDependencyResolverOptions() = default;

    virtual bool engineLoggingEnabled() const = 0;
    virtual bool oscLoggingEnabled() const = 0;
    virtual bool useOldLocalIo() const = 0;
    virtual bool warmBoot() const = 0;
};

} // namespace UserInterface
