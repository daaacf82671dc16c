/*
 * Declares the factory that turns a core panner into a Pan owned by the given parent.
 */
#pragma once

#include "ui/channels/blocks/IPanFactory.h"

#include <QObject>

namespace UserInterface {

class PanFactory : public QObject, public IPanFactory
{
    Q_OBJECT

public:
    explicit PanFactory(QObject *parent = nullptr);

    Pan *create(Orvenna::Core::IPanner *panner, QObject *parent) override;
};

} // namespace UserInterface
