/*
 * Abstract creator that turns a core input into its interface wrapper.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IInput;
}

namespace UserInterface {

class Input;

class IInputFactory
{
public:
    virtual ~IInputFactory() = default;

    virtual Input *create(OrvennaCore::IInput *input, QObject *parent) = 0;
};

} // namespace UserInterface
