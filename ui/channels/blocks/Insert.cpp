/*
 * Forwards an insert's switches and trims to the core insert and keeps no copy of them. Setters
 * emit no signal; the interface hears of a change once the core reports it and the connection made
 * by InsertFactory passes it on.
 */
#include "ui/channels/blocks/Insert.h"

#include "model/blocks/IInsert.h"

namespace UserInterface {

Insert::Insert(OrvennaCore::IInsert *insert, AudioReceiver *returnReceiver, AudioSource *sendSource,
               QObject *parent)
    : QObject(parent), m_insert(insert), m_returnReceiver(returnReceiver), m_sendSource(sendSource)
{}

bool Insert::enabled() const
{
    return m_insert->enabled();
}

void Insert::setEnabled(bool enabled)
{
    m_insert->setEnabled(enabled);
}

float Insert::sendTrim() const
{
    return m_insert->sendTrim();
}

void Insert::setSendTrim(float trim)
{
    m_insert->setSendTrim(trim);
}

float Insert::returnTrim() const
{
    return m_insert->returnTrim();
}

void Insert::setReturnTrim(float trim)
{
    m_insert->setReturnTrim(trim);
}

bool Insert::safeEnabled() const
{
    return m_insert->isSafeEnabled();
}

void Insert::setSafeEnabled(bool safe)
{
    m_insert->setSafeEnabled(safe);
}

} // namespace UserInterface
