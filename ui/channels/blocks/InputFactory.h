/*
 * Declares the factory for input wrappers; it borrows a meter factory, which must stay valid while
 * create() is used.
 */
#pragma once

#include "ui/channels/blocks/IInputFactory.h"

#include <QObject>

namespace UserInterface {

class IMeterFactory;

class InputFactory : public QObject, public IInputFactory
{
    Q_OBJECT

public:
    explicit InputFactory(IMeterFactory *meters, QObject *parent = nullptr);

    Input *create(OrvennaCore::IInput *input, QObject *parent) override;

private:
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
