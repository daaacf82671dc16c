/*
 * Stores the port model, headphones and port updaters it is handed; it creates none of them.
 */
#include "ui/io/iotree/IOModel.h"

namespace UserInterface {

IOModel::IOModel(PortModel *ports, Headphones *headphones, QList<PortUpdater *> updaters, QObject *parent)
    : QObject(parent), m_ports(ports), m_headphones(headphones), m_updaters(std::move(updaters))
{}

} // namespace UserInterface
