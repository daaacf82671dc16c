/*
 * Makes the plug-in interface's enumerations known to Qt's meta-type system and lists the names
 * used for that. The two functions repeat the same names in the same order, so an enumeration
 * added to one has to be added to the other.
 */
#include "pluginhost/InterfaceMetaTypes.h"

#include "pluginhost/interface/InterfaceTypes.h"

#include <QMetaType>

namespace Orvenna {

QStringList interfaceMetaTypeNames()
{
    return {"Orvenna::InterfaceChannelType",
            "Orvenna::InterfaceBusSendType",
            "Orvenna::InterfaceMultiBandDynamicsMode",
            "Orvenna::InterfaceKeyedDynamicsMode",
            "Orvenna::InterfaceEqualiserBandType",
            "Orvenna::InterfaceEqualiserBandDynamicsMode",
            "Orvenna::InterfaceInputPolarity",
            "Orvenna::InterfaceInsertType",
            "Orvenna::InterfaceMeterType"};
}

void registerInterfaceMetaTypes()
{
    // The name is spelled with its namespace, although the code here could leave it out, because
    // Qt may look up a queued argument by the type name written in the signal. Registration has to
    // come before such a signal is first queued.
    qRegisterMetaType<InterfaceChannelType>("Orvenna::InterfaceChannelType");
    qRegisterMetaType<InterfaceBusSendType>("Orvenna::InterfaceBusSendType");
    qRegisterMetaType<InterfaceMultiBandDynamicsMode>("Orvenna::InterfaceMultiBandDynamicsMode");
    qRegisterMetaType<InterfaceKeyedDynamicsMode>("Orvenna::InterfaceKeyedDynamicsMode");
    qRegisterMetaType<InterfaceEqualiserBandType>("Orvenna::InterfaceEqualiserBandType");
    qRegisterMetaType<InterfaceEqualiserBandDynamicsMode>("Orvenna::InterfaceEqualiserBandDynamicsMode");
    qRegisterMetaType<InterfaceInputPolarity>("Orvenna::InterfaceInputPolarity");
    qRegisterMetaType<InterfaceInsertType>("Orvenna::InterfaceInsertType");
    qRegisterMetaType<InterfaceMeterType>("Orvenna::InterfaceMeterType");
}

} // namespace Orvenna
