/*
 * Lets callers obtain Headphones objects without depending on a concrete factory.
 */
#pragma once

class QObject;

namespace UserInterface {

class Headphones;

class IHeadphonesFactory
{
public:
    virtual ~IHeadphonesFactory() = default;

    virtual Headphones *create(QObject *parent) = 0;
};

} // namespace UserInterface
