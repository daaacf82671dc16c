/*
 * Read-only access to one dynamics processor's values, so that a copy can take them through the
 * same getters whatever object implements them.
 */
#pragma once

namespace Orvenna::Core {

// What a processor copy or preset reads.
class ICopyableDynamicsProcessor
{
public:
    // Virtual, so deleting through this interface destroys the implementing object.
    virtual ~ICopyableDynamicsProcessor() = default;
    virtual bool listen() const = 0;
    virtual bool enabled() const = 0;
    virtual float gain() const = 0;
    virtual float range() const = 0;
    virtual float threshold() const = 0;
    virtual int knee() const = 0;
    virtual float ratio() const = 0;
    virtual float attack() const = 0;
    virtual float release() const = 0;
    virtual float hold() const = 0;
};

} // namespace Orvenna::Core
