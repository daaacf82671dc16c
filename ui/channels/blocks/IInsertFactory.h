/*
 * Abstract creator that turns a core insert into its wrapper under a given parent.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IInsert;
}

namespace UserInterface {

class Insert;

class IInsertFactory
{
public:
    virtual ~IInsertFactory() = default;

    virtual Insert *create(OrvennaCore::IInsert *insert, QObject *parent) = 0;
};

} // namespace UserInterface
