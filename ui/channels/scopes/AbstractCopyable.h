#pragma once

class QObject;

namespace UserInterface {

// Copies the state of another object of the same kind.
class AbstractCopyable
{
public:
    virtual ~AbstractCopyable() = default;

    // False when the source is not of this kind.
    virtual bool copyFrom(QObject *source) = 0;
};

} // namespace UserInterface
